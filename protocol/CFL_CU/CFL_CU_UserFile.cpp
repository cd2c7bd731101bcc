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
    static void each(M& m, F&& f) {
        f("id", m._userId);
        f("type", m._type);
        f("compresstype", m._compressType);
        f("filename", m._fileName);
        f("_orgCode", m._orgCode);
    }
};

struct QueryFilePairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("id", m._userId);
    }
};

struct DeletePairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("filename", m._filename);
        f("tvwallId", m._tvwallId);
        f("taskId", m._taskId);
    }
};

struct UrlElements {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("lanUrl", m._lanUrl);
        f("wanUrl", m._wanUrl);
    }
};

struct ResultElements {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("result", m._result, cfl::Presence::Optional);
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
