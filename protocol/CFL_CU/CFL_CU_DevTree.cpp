#include "protocol/CFL_CU/CFL_CU_DevTree.h"

#include <string.h>

#include <string>
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {

// Pair line and pair buffer of the device-tree request.
const int kDevTreeLine = 19328;
// The most ids one request carries, and the most characters of the id list
// the reader takes.
const int kMaxDevIds = 300;
const size_t kMaxDevList = 19199;
// The device ids in one value: "a$b$c".
const cfl::ListValue kDevIds('$', cfl::ListEnd::Joined);

// The pairs in front of "count" and "devid", in wire order.
struct DevTreePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_userId);
        f("compresstype", &M::_compress);
        f("filterRights", &M::_filterRights);
    }
};

struct OrgTreePairs {
    static constexpr auto kKnobs = cfl::urlForm()
                                       .line(384)  // the key, a full code and the "&"
                                       .pairBuf(256)
                                       .cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_userId);
        f("type", &M::_type);
        f("compresstype", &M::_compress);
        f("subType", cfl::signedDecimal(&M::_subType));
        f("code", &M::_code);
        f("time", &M::_modifyTime);
        f("filterRights", &M::_filterRights);
        f("reserved", &M::_reserved);
    }
};

// The ids a request with this count carries.
size_t idsToSend(int32 count) { return count <= 0 ? 0 : count < kMaxDevIds ? (size_t)count : (size_t)kMaxDevIds; }

}  // namespace

CFLCUGetDeviceTreeRequest::CFLCUGetDeviceTreeRequest() {
    cfl::initRequest<DevTreePairs>(*this, CFL_CU_GET_DEV_TREE);
    _devCount = 0;
    memset(_devID, 0, sizeof _devID);
}
CFLCUGetDeviceTreeRequest::~CFLCUGetDeviceTreeRequest() {}

// Hand-written: "count" is the number of ids "devid" joins, and a reading splits no more than it says.
int CFLCUGetDeviceTreeRequest::serialize() {
    std::string ids;
    size_t written = cfl::joinList(ids, kDevIds, _devID, idsToSend(_devCount));
    cfl::UrlFormWriter w(*this, kDevTreeLine, cfl::UrlKind::Plain, cfl::PairCut::LastOnly);
    cfl::putFields<DevTreePairs>(w, *this, cfl::LastPair::WithAmp);
    return w.u32("count", (uint32)written).last().text("devid", ids).finish();
}

int CFLCUGetDeviceTreeRequest::deserialize(char* data, int len) {
    // The ids this body filled, once it carries "count" or "devid": the
    // count read never passes them.
    bool listed = false;
    size_t ids = 0;
    cfl::UrlFormReader r(*this, kDevTreeLine);
    int used = cfl::readFields<DevTreePairs>(r, *this)
                   .on("count",
                       [this, &listed](const char* value) {
                           cfl::convertValue(value, _devCount);
                           listed = true;
                       })
                   .on("devid",
                       [this, &listed, &ids](const char* value) {
                           listed = true;
                           ids = 0;
                           size_t n = idsToSend(_devCount);
                           if (n == 0) return;
                           std::string list(value, strnlen(value, kMaxDevList));
                           ids = cfl::readList(list.c_str(), kDevIds, _devID, n);
                       })
                   .read(data, len, cfl::Shape::Plain);
    if (used > 0 && listed) cfl::capToReceived(_devCount, ids);
    return used;
}

CFLCUGetDeviceTreeResponse::CFLCUGetDeviceTreeResponse() : CFLHeadResponse(CFL_CU_GET_DEV_TREE) {}
CFLCUGetDeviceTreeResponse::~CFLCUGetDeviceTreeResponse() {}

CFLCUGetOrgTreeRequest::CFLCUGetOrgTreeRequest() { cfl::initRequest<OrgTreePairs>(*this, CFL_CU_GET_ORG_TREE); }
CFLCUGetOrgTreeRequest::~CFLCUGetOrgTreeRequest() {}

int CFLCUGetOrgTreeRequest::serialize() { return cfl::writeForm<OrgTreePairs>(*this); }

int CFLCUGetOrgTreeRequest::deserialize(char* data, int len) { return cfl::readForm<OrgTreePairs>(*this, data, len); }

CFLCUGetOrgTreeResponse::CFLCUGetOrgTreeResponse() : CFLHeadResponse(CFL_CU_GET_ORG_TREE) {}
CFLCUGetOrgTreeResponse::~CFLCUGetOrgTreeResponse() {}

CFLCUGetDeviceTreeExRequest::CFLCUGetDeviceTreeExRequest() {
    cfl::initRequest<cfl::NoFields>(*this, CFL_CU_GET_DEV_TREE_EX);
}
CFLCUGetDeviceTreeExRequest::~CFLCUGetDeviceTreeExRequest() {}

int CFLCUGetDeviceTreeExRequest::serialize() {
    return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_OCTET_STREAM, cfl::HeadBody::Keep);
}

int CFLCUGetDeviceTreeExRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

CFLCUGetDeviceTreeExResponse::CFLCUGetDeviceTreeExResponse() : CFLHeadResponse(CFL_CU_GET_DEV_TREE_EX) {}
CFLCUGetDeviceTreeExResponse::~CFLCUGetDeviceTreeExResponse() {}

CFL_REQUEST_FACTORY(CFLCUGetDeviceTreeRequest)
CFL_RESPONSE_FACTORY(CFLCUGetDeviceTreeResponse)
CFL_REQUEST_FACTORY(CFLCUGetOrgTreeRequest)
CFL_RESPONSE_FACTORY(CFLCUGetOrgTreeResponse)
CFL_REQUEST_FACTORY(CFLCUGetDeviceTreeExRequest)
CFL_RESPONSE_FACTORY(CFLCUGetDeviceTreeExResponse)
