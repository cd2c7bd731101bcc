/*
 * Ties the pairs and XML elements of three file commands to message members through small tables.
 * Where a class has a table, its constructor, serialize() and deserialize() all name the same one,
 * so a key is changed in one place for both directions. The download answer has no table: its base
 * class handles the head, and the caller passes the file text to decode() once it has arrived.
 */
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

struct GetFilePairs {
    // The longest pairs here are "filename=" and "_orgCode=" with 255 characters behind them, 264
    // in all, which fits the 384-byte line. Enlarging either array calls for a new look at both
    // sizes.
    static constexpr auto kKnobs = cfl::urlForm().line(384).pairBuf(384).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_userId);
        // Signed, but sent as "%u": -1 leaves as 4294967295 and is read back as -1.
        f("type", &M::_type);
        f("compresstype", &M::_compressType);
        f("filename", &M::_fileName);
        f("_orgCode", &M::_orgCode);
    }
};

struct QueryFilePairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_userId);
    }
};

struct DeletePairs {
    // The longest pair is again a full "filename", 9 + 255 = 264 characters, far below these
    // sizes.
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("filename", &M::_filename);
        f("tvwallId", &M::_tvwallId);
        f("taskId", &M::_taskId);
    }
};

struct UrlElements {
    static constexpr auto kKnobs = cfl::tinyXml().shape(cfl::Shape::Large2).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Read before "wanUrl", so after a -1 this field may already hold the new URL while the
        // other still has its old value.
        f("lanUrl", &M::_lanUrl);
        f("wanUrl", &M::_wanUrl);
    }
};

struct ResultElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Because a missing element leaves the member alone, an object read twice can still show
        // the result of the earlier answer.
        f("result", &M::_result, cfl::Presence::Optional);
    }
};

}  // namespace

CFLCUGetFileRequest::CFLCUGetFileRequest() { cfl::initRequest<GetFilePairs>(*this, CFL_CU_GET_FILE); }
CFLCUGetFileRequest::~CFLCUGetFileRequest() {}

int CFLCUGetFileRequest::serialize() { return cfl::writeForm<GetFilePairs>(*this); }

int CFLCUGetFileRequest::deserialize(char* data, int len) { return cfl::readForm<GetFilePairs>(*this, data, len); }

CFLCUGetFileResponse::CFLCUGetFileResponse() : CFLHeadResponse(CFL_CU_GET_FILE) {}
CFLCUGetFileResponse::~CFLCUGetFileResponse() { _statusMap.clear(); }

int CFLCUGetFileResponse::decode(const char* text, int len, int type) {
    // Checked before the type, so a null text gives -1 even for a file type that is not parsed at
    // all.
    if (text == nullptr || len < 0 || len > cfl::kMaxPeerAllocation) return -1;
    // The answer does not carry the type; the caller has to pass the _type it put into the
    // request.
    if (type != kDeviceStatusFile) return 0;
    // The last argument is the result for a document without its list, kept apart from the -1 of a
    // text that does not parse.
    return cfl::readDeviceStatus(text, len, _statusMap, -2);
}

CFLCUQueryFileRequest::CFLCUQueryFileRequest() { cfl::initRequest<QueryFilePairs>(*this, CFL_CU_QUERY_FILE); }
CFLCUQueryFileRequest::~CFLCUQueryFileRequest() {}

int CFLCUQueryFileRequest::serialize() { return cfl::writeForm<QueryFilePairs>(*this); }

int CFLCUQueryFileRequest::deserialize(char* data, int len) { return cfl::readForm<QueryFilePairs>(*this, data, len); }

CFLCUQueryFileResponse::CFLCUQueryFileResponse() { cfl::initResponse<UrlElements>(*this, CFL_CU_QUERY_FILE); }
CFLCUQueryFileResponse::~CFLCUQueryFileResponse() {}

int CFLCUQueryFileResponse::serialize() { return cfl::writeTinyXml<UrlElements>(*this); }

int CFLCUQueryFileResponse::deserialize(char* data, int len) { return cfl::readTinyXml<UrlElements>(*this, data, len); }

CFLCUDeleteUserfileRequest::CFLCUDeleteUserfileRequest() { cfl::initRequest<DeletePairs>(*this, CFL_DELETUSERFILE); }
CFLCUDeleteUserfileRequest::~CFLCUDeleteUserfileRequest() {}

int CFLCUDeleteUserfileRequest::serialize() { return cfl::writeForm<DeletePairs>(*this); }

int CFLCUDeleteUserfileRequest::deserialize(char* data, int len) {
    return cfl::readForm<DeletePairs>(*this, data, len);
}

CFLCUDeleteUserfileResponse::CFLCUDeleteUserfileResponse() {
    cfl::initResponse<ResultElements>(*this, CFL_DELETUSERFILE);
}
CFLCUDeleteUserfileResponse::~CFLCUDeleteUserfileResponse() {}

int CFLCUDeleteUserfileResponse::serialize() { return cfl::writeTinyXml<ResultElements>(*this); }

int CFLCUDeleteUserfileResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<ResultElements>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCUGetFileRequest)
CFL_RESPONSE_FACTORY(CFLCUGetFileResponse)
CFL_REQUEST_FACTORY(CFLCUQueryFileRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryFileResponse)
CFL_REQUEST_FACTORY(CFLCUDeleteUserfileRequest)
CFL_RESPONSE_FACTORY(CFLCUDeleteUserfileResponse)
