#include "protocol/CFL_CU/CFL_CU_BurnerSettings.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// Work line of the requests' pairs, and their readers' pair buffer.
const int kLine = 4224;

// The pairs of each request in wire order.
struct FormatPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
        f("format", &M::_format);
        f("reserved", &M::_reserve);
    }
};

struct StatusPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("deviceId", &M::_deviceId);
        f("burnerName", &M::_burnerName);
        f("status", &M::_status);
        f("totalSpace", &M::_totalSpace);
        f("remainSpace", &M::_remainSpace);
        f("remainTime", &M::_remainTime);
        f("burnErrCode", &M::_burnErrCode);
        f("reserved", &M::_reserve);
    }
};

struct FullConfigPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
        f("burnerId", &M::_burnerId);
        f("isEnable", &M::_isEnable);
        f("lowerLimit", &M::_lowerLimit);
        f("reserve", &M::_reserve);
    }
};

}  // namespace

// ---- CU_SET_BurnRecordFormat ----

CFLCUSetBurnRecordFormatRequest::CFLCUSetBurnRecordFormatRequest() {
    cfl::initRequest<FormatPairs>(*this, CFL_CU_SET_BURN_RECORD_FORMAT);
}
CFLCUSetBurnRecordFormatRequest::~CFLCUSetBurnRecordFormatRequest() {}

int CFLCUSetBurnRecordFormatRequest::serialize() {
    cfl::UrlFormWriter w(*this, kLine);
    return cfl::writeFields<FormatPairs>(w, *this);
}

int CFLCUSetBurnRecordFormatRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kLine);
    return cfl::readFields<FormatPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUSetBurnRecordFormatResponse::CFLCUSetBurnRecordFormatResponse()
    : CFLSaltRequiredResponse(CFL_CU_SET_BURN_RECORD_FORMAT) {}
CFLCUSetBurnRecordFormatResponse::~CFLCUSetBurnRecordFormatResponse() {}

// ---- CU_SET_BurnRecordStatus ----

CFLCUSetBurnRecordStatusRequest::CFLCUSetBurnRecordStatusRequest() {
    cfl::initRequest<StatusPairs>(*this, CFL_CU_SET_BURN_RECORD_STATUS);
    _burnErrCode = 4294967295u;
}
CFLCUSetBurnRecordStatusRequest::~CFLCUSetBurnRecordStatusRequest() {}

int CFLCUSetBurnRecordStatusRequest::serialize() {
    cfl::UrlFormWriter w(*this, kLine);
    return cfl::writeFields<StatusPairs>(w, *this);
}

int CFLCUSetBurnRecordStatusRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kLine);
    return cfl::readFields<StatusPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUSetBurnRecordStatusResponse::CFLCUSetBurnRecordStatusResponse()
    : CFLSaltRequiredResponse(CFL_CU_SET_BURN_RECORD_STATUS) {}
CFLCUSetBurnRecordStatusResponse::~CFLCUSetBurnRecordStatusResponse() {}

// ---- SetBurnerFullConfig ----

CFLCUSetBurnerFullConfigRequest::CFLCUSetBurnerFullConfigRequest() {
    cfl::initRequest<FullConfigPairs>(*this, CFL_SET_BURNER_FULL_CONFIG);
}
CFLCUSetBurnerFullConfigRequest::~CFLCUSetBurnerFullConfigRequest() {}

int CFLCUSetBurnerFullConfigRequest::serialize() {
    cfl::UrlFormWriter w(*this, kLine);
    return cfl::writeFields<FullConfigPairs>(w, *this);
}

int CFLCUSetBurnerFullConfigRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kLine);
    return cfl::readFields<FullConfigPairs>(r, *this).read(data, len, cfl::Shape::Plain);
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
