/*
 * Sends a device id, a channel number and a long lane text as a URL-form body, all three steps
 * working from one ordered pair list. The answer carries the salt alone.
 */
#include "protocol/CFL_PCSPTS/CFL_FUN_Ways.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// In wire order, "way" last; a line holds the widest "way" whole.
struct WayPairs {
    // Enlarging _Ways means checking both sizes here: at present its 4096 bytes, terminator
    // included, fit well within 8320.
    static constexpr auto kKnobs = cfl::urlForm().line(8320).pairBuf(8320);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_devId);
        f("channelno", &M::_chnNum);
        f("way", &M::_Ways);
    }
};

}  // namespace

CFL_FUN_WayRequest::CFL_FUN_WayRequest() { cfl::initRequest<WayPairs>(*this, CFL_FUN_WAY); }
CFL_FUN_WayRequest::~CFL_FUN_WayRequest() {}

int CFL_FUN_WayRequest::serialize() { return cfl::writeForm<WayPairs>(*this); }

int CFL_FUN_WayRequest::deserialize(char* buf, int len) { return cfl::readForm<WayPairs>(*this, buf, len); }

CFL_FUN_WayResponse::CFL_FUN_WayResponse() : CFLSaltRequiredResponse(CFL_FUN_WAY) {}
CFL_FUN_WayResponse::~CFL_FUN_WayResponse() {}

CFL_REQUEST_FACTORY(CFL_FUN_WayRequest)
CFL_RESPONSE_FACTORY(CFL_FUN_WayResponse)
