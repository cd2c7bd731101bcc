#include "protocol/CFL_CU/CFL_CU_QueryFTPConfig.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Pair line of the writers and pair buffer of the readers. The answer's
// pairs that another pair follows are written whole; its buffer holds the
// longest of them ("url=" and 1023 characters), so the answer reads back
// what it sends.
const int kLine = 256;
const int kRequestPairBuf = 512;
const int kAnswerPairBuf = 1040;

struct QueryPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("picType", cfl::resetIfAbsent(&M::_ftpType));
    }
};

struct AnswerPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("url", &M::_url);
        f("username", &M::_user);
        f("userpsw", &M::_pwd);
        f("picType", cfl::resetIfAbsent(&M::_ftpType));
    }
};

}  // namespace

CFLCUQueryFTPConfigRequest::CFLCUQueryFTPConfigRequest() { cfl::initRequest<QueryPairs>(*this, CFL_QUERY_FTP_CONFIG); }
CFLCUQueryFTPConfigRequest::~CFLCUQueryFTPConfigRequest() {}

int CFLCUQueryFTPConfigRequest::serialize() { return cfl::writeForm<QueryPairs>(*this, kLine); }

int CFLCUQueryFTPConfigRequest::deserialize(char* data, int len) {
    return cfl::readForm<QueryPairs>(*this, kRequestPairBuf, data, len);
}

CFLCUQueryFTPConfigResponse::CFLCUQueryFTPConfigResponse() {
    cfl::clearFields<AnswerPairs>(*this);
    _operation = CFL_QUERY_FTP_CONFIG;
}
CFLCUQueryFTPConfigResponse::~CFLCUQueryFTPConfigResponse() {}

int CFLCUQueryFTPConfigResponse::serialize() {
    cfl::UrlFormWriter w(*this, kLine, cfl::PairCut::LastOnly);
    return cfl::writeFields<AnswerPairs>(w, *this);
}

int CFLCUQueryFTPConfigResponse::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kAnswerPairBuf);
    return cfl::readFields<AnswerPairs>(r, *this).read(data, len, cfl::Shape::Large2, true);
}

CFL_REQUEST_FACTORY(CFLCUQueryFTPConfigRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryFTPConfigResponse)
