/*
 * Moves one integer to and from a URL-form body. The constructor, the writer and the reader all
 * take the same pair list, so the key and the member behind it are stated once.
 */
#include "protocol/CFL_PCSPTS/CFL_FUN_PtsWorkNotify.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The one pair, sent with its "&".
struct WorkPair {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The constructor sets _nWork through this entry and nowhere else; a member added to the
        // class without a pair here would start with no value.
        f("workNotify", &M::_nWork);
    }
};

}  // namespace

CFLFUNPtsWorkNotifyRequest::CFLFUNPtsWorkNotifyRequest() { cfl::initRequest<WorkPair>(*this, CFL_FUN_PTS_WORKNOTIFY); }
CFLFUNPtsWorkNotifyRequest::~CFLFUNPtsWorkNotifyRequest() {}

int CFLFUNPtsWorkNotifyRequest::serialize() { return cfl::writeForm<WorkPair>(*this); }

int CFLFUNPtsWorkNotifyRequest::deserialize(char* data, int len) { return cfl::readForm<WorkPair>(*this, data, len); }

CFLFUNPtsWorkNotifyResponse::CFLFUNPtsWorkNotifyResponse() : CFLSaltRequiredResponse(CFL_FUN_PTS_WORKNOTIFY) {}
CFLFUNPtsWorkNotifyResponse::~CFLFUNPtsWorkNotifyResponse() {}

CFL_REQUEST_FACTORY(CFLFUNPtsWorkNotifyRequest)
CFL_RESPONSE_FACTORY(CFLFUNPtsWorkNotifyResponse)
