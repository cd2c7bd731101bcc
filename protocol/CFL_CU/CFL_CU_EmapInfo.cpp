/*
 * Exchanges the address of the electronic-map service. The request has no fields of its own, so
 * both of its directions handle the frame head alone. The answer gives one element list to its
 * constructor, writer and reader, so the two sides agree on names and order by construction.
 */
#include "protocol/CFL_CU/CFL_CU_EmapInfo.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/codec/CFL_XmlHelperCodec.h"

namespace {

// The answer's elements in wire order.
struct EmapElements {
    // The caller names the record type as M and F is deduced, so an element added here reaches
    // construction, writing and reading at once.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("ip", &M::ip);
        f("port", &M::port);
        f("addr", &M::m_addrs);
        f("emapType", &M::m_emapType);
    }
};

}  // namespace

CFLCUGetEmapInfoRequest::CFLCUGetEmapInfoRequest() { cfl::initRequest<cfl::NoFields>(*this, CFL_GET_EMAP_INFO); }
CFLCUGetEmapInfoRequest::~CFLCUGetEmapInfoRequest() {}

int CFLCUGetEmapInfoRequest::serialize() {
    return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_OCTET_STREAM, cfl::HeadBody::Keep);
}

int CFLCUGetEmapInfoRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Plain);
}

CFLCUGetEmapInfoResponse::CFLCUGetEmapInfoResponse() { cfl::initResponse<EmapElements>(*this, CFL_GET_EMAP_INFO); }
CFLCUGetEmapInfoResponse::~CFLCUGetEmapInfoResponse() {}

int CFLCUGetEmapInfoResponse::serialize() {
    cfl::XmlHelperWriter w(*this);
    return cfl::writeFields<EmapElements>(w, *this);
}

int CFLCUGetEmapInfoResponse::deserialize(char* data, int len) {
    cfl::XmlHelperReader r(*this);
    // The fields are bound to the reader first; only the closing read() is given the received
    // bytes and yields the result.
    return cfl::readFields<EmapElements>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFL_REQUEST_FACTORY(CFLCUGetEmapInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUGetEmapInfoResponse)
