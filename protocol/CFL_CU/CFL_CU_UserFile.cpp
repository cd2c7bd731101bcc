#include "protocol/CFL_CU/CFL_CU_UserFile.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/CFL_CU/detail/CFL_CU_DevStatusReader.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The device-status list among the user files.
const int kDeviceStatusFile = 14;

// Work line of each request's pairs, which is also its reader's pair buffer.
const int kGetFileLine = 384;
const int kQueryFileLine = 128;
const int kDeleteLine = 4224;

struct GetFilePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_userId);
        f("type", &M::_type);
        f("compresstype", &M::_compressType);
        f("filename", &M::_fileName);
        f("_orgCode", &M::_orgCode);
    }
};

struct QueryFilePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_userId);
    }
};

struct DeletePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("filename", &M::_filename);
        f("tvwallId", &M::_tvwallId);
        f("taskId", &M::_taskId);
    }
};

struct UrlElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("lanUrl", &M::_lanUrl);
        f("wanUrl", &M::_wanUrl);
    }
};

struct ResultElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("result", &M::_result, cfl::Presence::Optional);
    }
};

}  // namespace

CFLCUGetFileRequest::CFLCUGetFileRequest() { cfl::initRequest<GetFilePairs>(*this, CFL_CU_GET_FILE); }
CFLCUGetFileRequest::~CFLCUGetFileRequest() {}

int CFLCUGetFileRequest::serialize() {
    return cfl::writeForm<GetFilePairs>(*this, kGetFileLine, cfl::PairCut::LastOnly);
}

int CFLCUGetFileRequest::deserialize(char* data, int len) {
    return cfl::readForm<GetFilePairs>(*this, kGetFileLine, data, len);
}

CFLCUGetFileResponse::CFLCUGetFileResponse() : CFLHeadResponse(CFL_CU_GET_FILE) {}
CFLCUGetFileResponse::~CFLCUGetFileResponse() { _statusMap.clear(); }

int CFLCUGetFileResponse::decode(const char* text, int len, int type) {
    if (text == nullptr || len < 0 || len > cfl::kMaxPeerAllocation) return -1;
    if (type != kDeviceStatusFile) return 0;
    return cfl::readDeviceStatus(text, len, _statusMap, -2);
}

CFLCUQueryFileRequest::CFLCUQueryFileRequest() { cfl::initRequest<QueryFilePairs>(*this, CFL_CU_QUERY_FILE); }
CFLCUQueryFileRequest::~CFLCUQueryFileRequest() {}

int CFLCUQueryFileRequest::serialize() {
    return cfl::writeForm<QueryFilePairs>(*this, kQueryFileLine, cfl::PairCut::LastOnly);
}

int CFLCUQueryFileRequest::deserialize(char* data, int len) {
    return cfl::readForm<QueryFilePairs>(*this, kQueryFileLine, data, len);
}

CFLCUQueryFileResponse::CFLCUQueryFileResponse() {
    cfl::clearFields<UrlElements>(*this);
    _operation = CFL_CU_QUERY_FILE;
}
CFLCUQueryFileResponse::~CFLCUQueryFileResponse() {}

int CFLCUQueryFileResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    return cfl::writeElements<UrlElements>(w, *this);
}

int CFLCUQueryFileResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    return cfl::readElements<UrlElements>(r, *this).read(data, len, cfl::Shape::Large2, true);
}

CFLCUDeleteUserfileRequest::CFLCUDeleteUserfileRequest() {
    cfl::initRequest<DeletePairs>(*this, CFL_DELETUSERFILE);
}
CFLCUDeleteUserfileRequest::~CFLCUDeleteUserfileRequest() {}

int CFLCUDeleteUserfileRequest::serialize() {
    return cfl::writeForm<DeletePairs>(*this, kDeleteLine, cfl::PairCut::LastOnly);
}

int CFLCUDeleteUserfileRequest::deserialize(char* data, int len) {
    return cfl::readForm<DeletePairs>(*this, kDeleteLine, data, len);
}

CFLCUDeleteUserfileResponse::CFLCUDeleteUserfileResponse() {
    cfl::clearFields<ResultElements>(*this);
    _operation = CFL_DELETUSERFILE;
}
CFLCUDeleteUserfileResponse::~CFLCUDeleteUserfileResponse() {}

int CFLCUDeleteUserfileResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    return cfl::writeElements<ResultElements>(w, *this);
}

int CFLCUDeleteUserfileResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    return cfl::readElements<ResultElements>(r, *this).read(data, len);
}

CFL_REQUEST_FACTORY(CFLCUGetFileRequest)
CFL_RESPONSE_FACTORY(CFLCUGetFileResponse)
CFL_REQUEST_FACTORY(CFLCUQueryFileRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryFileResponse)
CFL_REQUEST_FACTORY(CFLCUDeleteUserfileRequest)
CFL_RESPONSE_FACTORY(CFLCUDeleteUserfileResponse)
