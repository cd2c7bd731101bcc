/*
 * Maps three burner requests to and from URL-form bodies, each driven by one pair list that its
 * constructor, serialize() and deserialize() share. A member added to a request therefore has to
 * enter its list to be initialised, written and read. The status request alone changes a default
 * after the common initialisation. The answers hand their command to the salt base class and add
 * nothing else.
 */
#include "protocol/CFL_CU/CFL_CU_BurnerSettings.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// The pairs of each request in wire order.
struct FormatPairs {
    // The longest pair, "reserved=" with 1023 characters, takes 1032, so the buffers do not
    // shorten a field that fits its array.
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
        f("format", &M::_format);
        f("reserved", &M::_reserve);
    }
};

struct StatusPairs {
    // Even the whole body fits: texts of 31, 255, 255 and 1023 characters, four numbers of 10
    // digits and 89 characters of keys and separators make 1693.
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("deviceId", &M::_deviceId);
        f("burnerName", &M::_burnerName);
        // A text in this message, while the upload notification sends a number under the same key.
        f("status", &M::_status);
        f("totalSpace", &M::_totalSpace);
        f("remainSpace", &M::_remainSpace);
        f("remainTime", &M::_remainTime);
        f("burnErrCode", &M::_burnErrCode);
        f("reserved", &M::_reserve);
    }
};

struct FullConfigPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
        f("burnerId", &M::_burnerId);
        // A bool keeps only zero or nonzero: a received 2 is stored as true and goes out again as
        // 1.
        f("isEnable", &M::_isEnable);
        f("lowerLimit", &M::_lowerLimit);
        // The key has no final "d", unlike in the two lists above. Aligning the spelling would
        // change the wire format and break peers that use this key.
        f("reserve", &M::_reserve);
    }
};

}  // namespace

// ---- CU_SET_BurnRecordFormat ----

CFLCUSetBurnRecordFormatRequest::CFLCUSetBurnRecordFormatRequest() {
    cfl::initRequest<FormatPairs>(*this, CFL_CU_SET_BURN_RECORD_FORMAT);
}
CFLCUSetBurnRecordFormatRequest::~CFLCUSetBurnRecordFormatRequest() {}

int CFLCUSetBurnRecordFormatRequest::serialize() { return cfl::writeForm<FormatPairs>(*this); }

int CFLCUSetBurnRecordFormatRequest::deserialize(char* data, int len) {
    return cfl::readForm<FormatPairs>(*this, data, len);
}

CFLCUSetBurnRecordFormatResponse::CFLCUSetBurnRecordFormatResponse()
    : CFLSaltRequiredResponse(CFL_CU_SET_BURN_RECORD_FORMAT) {}
CFLCUSetBurnRecordFormatResponse::~CFLCUSetBurnRecordFormatResponse() {}

// ---- CU_SET_BurnRecordStatus ----

CFLCUSetBurnRecordStatusRequest::CFLCUSetBurnRecordStatusRequest() {
    // Sets every listed field to zero or empty, _burnErrCode included.
    cfl::initRequest<StatusPairs>(*this, CFL_CU_SET_BURN_RECORD_STATUS);
    // Must follow initRequest, which would otherwise reset it to 0. A sender that never sets the
    // code thus sends "burnErrCode=4294967295", which stays distinct from an explicit 0.
    _burnErrCode = 4294967295u;
}
CFLCUSetBurnRecordStatusRequest::~CFLCUSetBurnRecordStatusRequest() {}

int CFLCUSetBurnRecordStatusRequest::serialize() { return cfl::writeForm<StatusPairs>(*this); }

int CFLCUSetBurnRecordStatusRequest::deserialize(char* data, int len) {
    return cfl::readForm<StatusPairs>(*this, data, len);
}

CFLCUSetBurnRecordStatusResponse::CFLCUSetBurnRecordStatusResponse()
    : CFLSaltRequiredResponse(CFL_CU_SET_BURN_RECORD_STATUS) {}
CFLCUSetBurnRecordStatusResponse::~CFLCUSetBurnRecordStatusResponse() {}

// ---- SetBurnerFullConfig ----

CFLCUSetBurnerFullConfigRequest::CFLCUSetBurnerFullConfigRequest() {
    // _isEnable starts as false, so a request sent with untouched fields carries "isEnable=0".
    cfl::initRequest<FullConfigPairs>(*this, CFL_SET_BURNER_FULL_CONFIG);
}
CFLCUSetBurnerFullConfigRequest::~CFLCUSetBurnerFullConfigRequest() {}

int CFLCUSetBurnerFullConfigRequest::serialize() { return cfl::writeForm<FullConfigPairs>(*this); }

int CFLCUSetBurnerFullConfigRequest::deserialize(char* data, int len) {
    return cfl::readForm<FullConfigPairs>(*this, data, len);
}

CFLCUSetBurnerFullConfigResponse::CFLCUSetBurnerFullConfigResponse()
    : CFLSaltRequiredResponse(CFL_SET_BURNER_FULL_CONFIG) {}
CFLCUSetBurnerFullConfigResponse::~CFLCUSetBurnerFullConfigResponse() {}

CFL_REQUEST_FACTORY(CFLCUSetBurnRecordFormatRequest)
CFL_RESPONSE_FACTORY(CFLCUSetBurnRecordFormatResponse)
CFL_REQUEST_FACTORY(CFLCUSetBurnRecordStatusRequest)
CFL_RESPONSE_FACTORY(CFLCUSetBurnRecordStatusResponse)
CFL_REQUEST_FACTORY(CFLCUSetBurnerFullConfigRequest)
CFL_RESPONSE_FACTORY(CFLCUSetBurnerFullConfigResponse)
