/*
 * Drives the request's constructor, writer and reader from one pair list, so all three agree on
 * the key and the member behind it, while the answer adds nothing but its command to the salt
 * class it derives from.
 */
#include "protocol/CFL_PCSPTS/CFL_Fun_DelItcDevice.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct DeletePair {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The member is named through M, so the list depends on no message type until a codec call
        // supplies one.
        f("id", &M::_sessionId);
    }
};

}  // namespace

CFLDeleteItcDeviceRequest::CFLDeleteItcDeviceRequest() { cfl::initRequest<DeletePair>(*this, CFL_FUN_DEL_ITCDEVICE); }
CFLDeleteItcDeviceRequest::~CFLDeleteItcDeviceRequest() {}

int CFLDeleteItcDeviceRequest::serialize() { return cfl::writeForm<DeletePair>(*this); }

int CFLDeleteItcDeviceRequest::deserialize(char* data, int len) { return cfl::readForm<DeletePair>(*this, data, len); }

CFLDeleteItcDeviceResponse::CFLDeleteItcDeviceResponse() : CFLSaltRequiredResponse(CFL_FUN_DEL_ITCDEVICE) {}
CFLDeleteItcDeviceResponse::~CFLDeleteItcDeviceResponse() {}

CFL_REQUEST_FACTORY(CFLDeleteItcDeviceRequest)
CFL_RESPONSE_FACTORY(CFLDeleteItcDeviceResponse)
