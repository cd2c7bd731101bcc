/*
 * Asks for a file server by kind of file and carries its address, user and password back, both
 * messages as URL-form pairs. A field table per message drives its writing and its reading. The
 * answer's table also settles which pair may be cut to the work line, so the order of its entries
 * matters as much as their keys.
 */
#include "protocol/CFL_CU/CFL_CU_QueryFTPConfig.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct QueryPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(512);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Without the reset, a message object used for a second read would keep the kind of the
        // first when "picType" is missing.
        f("picType", cfl::resetIfAbsent(&M::_ftpType));
    }
};

// The answer's pairs that another pair follows are written whole; its
// buffer holds the longest of them ("url=" and 1023 characters), so the
// answer reads back what it sends.
struct AnswerPairs {
    // LastOnly confines the 256-byte cut to the final pair. The longest earlier one, "url=" with
    // 1023 characters, needs 1027 bytes and a NUL, which pairBuf(1040) holds when it is read.
    static constexpr auto kKnobs = cfl::urlForm()
                                       .line(256)
                                       .pairBuf(1040)
                                       .cut(cfl::PairCut::LastOnly)
                                       .shape(cfl::Shape::Large2)
                                       .inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("url", &M::_url);
        f("username", &M::_user);
        f("userpsw", &M::_pwd);
        // Keep this short number last: a url in this place would come under the 256-byte cut.
        f("picType", cfl::resetIfAbsent(&M::_ftpType));
    }
};

}  // namespace

CFLCUQueryFTPConfigRequest::CFLCUQueryFTPConfigRequest() { cfl::initRequest<QueryPairs>(*this, CFL_QUERY_FTP_CONFIG); }
CFLCUQueryFTPConfigRequest::~CFLCUQueryFTPConfigRequest() {}

int CFLCUQueryFTPConfigRequest::serialize() { return cfl::writeForm<QueryPairs>(*this); }

int CFLCUQueryFTPConfigRequest::deserialize(char* data, int len) { return cfl::readForm<QueryPairs>(*this, data, len); }

CFLCUQueryFTPConfigResponse::CFLCUQueryFTPConfigResponse() {
    cfl::initResponse<AnswerPairs>(*this, CFL_QUERY_FTP_CONFIG);
}
CFLCUQueryFTPConfigResponse::~CFLCUQueryFTPConfigResponse() {}

int CFLCUQueryFTPConfigResponse::serialize() { return cfl::writeForm<AnswerPairs>(*this); }

int CFLCUQueryFTPConfigResponse::deserialize(char* data, int len) {
    return cfl::readForm<AnswerPairs>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCUQueryFTPConfigRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryFTPConfigResponse)
