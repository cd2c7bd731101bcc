/*
 * Handles a path plan change, a query for a device's area type and version, and the areas notice.
 * The first two travel as complete inline bodies, written and read in one call. The notice takes
 * two steps: setData() and encode() build a body that is attached before serialize() writes the
 * head, and on receipt deserialize() reads the head before decode() takes the body. It owns two
 * buffers, the data and the encoded body.
 */
#include "protocol/CFL_Fun/CFL_Fun_DeviceArea.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The areas body: "id", "count", then all the rest.
const int kAreasPairs = 3;

// Both members hold 63 characters and a NUL, so the members, not the 4224-byte line, bound the
// values.
struct PathPlanPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
        f("address", &M::_address);
    }
};

// The longest pair is "devid=" with 63 characters, 69 bytes and a NUL, which fits both the line
// and the smaller pair buffer.
struct AreaQueryPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(192).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("devid", &M::_deviceId);
    }
};

// Without kKnobs the codec's defaults apply, under which all three elements must be present.
struct AreaInfoElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("devid", &M::_deviceId);
        f("areaType", &M::_areaType);
        f("areaVersion", &M::_areaVersion);
    }
};

// The pairs in front of the areas' raw "data".
struct AreasPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
        // "count" shares its member with the length of the held data, so reading the pair
        // overwrites that length before the payload step limits it.
        f("count", &M::_len);
    }
};

}  // namespace

// ---- funModifyPathPlan ----

CFLModifyPathPlanRequest::CFLModifyPathPlanRequest() {
    cfl::initRequest<PathPlanPairs>(*this, CFL_FUN_MODIFY_PATH_PLAN);
}
CFLModifyPathPlanRequest::~CFLModifyPathPlanRequest() {}

int CFLModifyPathPlanRequest::serialize() { return cfl::writeForm<PathPlanPairs>(*this); }

int CFLModifyPathPlanRequest::deserialize(char* data, int len) {
    return cfl::readForm<PathPlanPairs>(*this, data, len);
}

CFLModifyPathPlanResponse::CFLModifyPathPlanResponse() : CFLSaltRequiredResponse(CFL_FUN_MODIFY_PATH_PLAN) {}
CFLModifyPathPlanResponse::~CFLModifyPathPlanResponse() {}

// ---- funGetDeviceAreaInfos ----

CFLGetDeviceAreaInfosRequest::CFLGetDeviceAreaInfosRequest() {
    cfl::initRequest<AreaQueryPairs>(*this, CFL_FUN_GET_DEVICE_AREA_INFOS);
}
CFLGetDeviceAreaInfosRequest::~CFLGetDeviceAreaInfosRequest() {}

int CFLGetDeviceAreaInfosRequest::serialize() { return cfl::writeForm<AreaQueryPairs>(*this); }

int CFLGetDeviceAreaInfosRequest::deserialize(char* data, int len) {
    return cfl::readForm<AreaQueryPairs>(*this, data, len);
}

CFLGetDeviceAreaInfosResponse::CFLGetDeviceAreaInfosResponse() {
    cfl::initResponse<AreaInfoElements>(*this, CFL_FUN_GET_DEVICE_AREA_INFOS);
}
CFLGetDeviceAreaInfosResponse::~CFLGetDeviceAreaInfosResponse() {}

int CFLGetDeviceAreaInfosResponse::serialize() { return cfl::writeTinyXml<AreaInfoElements>(*this); }

int CFLGetDeviceAreaInfosResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<AreaInfoElements>(*this, data, len);
}

// ---- funAreasNotify ----

CFLNotifyAreasRequest::CFLNotifyAreasRequest() {
    cfl::initRequest<AreasPairs>(*this, CFL_FUN_AREAS_NOTIFY);
    // The field list does not name the pointers or the encoded length. They must start out empty
    // because the destructor frees both buffers whether or not they were ever filled.
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}
CFLNotifyAreasRequest::~CFLNotifyAreasRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

// None of the areas' fields are written here. Content-Length comes from the attached body, so
// encode() and the attaching have to come first.
int CFLNotifyAreasRequest::serialize() { return cfl::writeHead(*this, cfl::UrlKind::None); }

int CFLNotifyAreasRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

// The source may lie inside the held data: with "abcdef" held, setData(getData() + 2, 3) leaves
// "cde" and a length of 3.
void CFLNotifyAreasRequest::setData(const char* data, unsigned int len) { cfl::setPayload(_data, _len, data, len); }

int CFLNotifyAreasRequest::encode() {
    // "count" is the set length, but the text stops at its first NUL: five bytes "ab", NUL, "cd"
    // for device 7 give "id=7&count=5&data=ab", which decode() reads back with a length of 2.
    return cfl::encodeTextTail<AreasPairs>(*this, "data", _data, _len, _encodeBuf, _encodeLen);
}

int CFLNotifyAreasRequest::decode(char* buf, int len) {
    // Only the two cut "&" become NULs, so the buffer still reads "id=..."
    // afterwards; "count" is cut to the data actually received.
    cfl::TwoStepDecoder d(kAreasPairs);
    // With three pairs the splitting ends after the second "&": "id=7&count=9&data=a&b=c" gives
    // the data "a&b=c", and 9 is cut to 5. A count of 3 would stay 3, although the copy holds all
    // five characters.
    return cfl::readFields<AreasPairs>(d, *this)
        .payload("data", _data, _len, cfl::RawCopy::Text, cfl::PayloadLen::Capped)
        .decodeInPlace(buf, len, cfl::InPlaceMarks::CutsOnly);
}

CFLNotifyAreasReponse::CFLNotifyAreasReponse() : CFLSaltRequiredResponse(CFL_FUN_AREAS_NOTIFY) {}
CFLNotifyAreasReponse::~CFLNotifyAreasReponse() {}

CFL_REQUEST_FACTORY(CFLModifyPathPlanRequest)
CFL_RESPONSE_FACTORY(CFLModifyPathPlanResponse)
CFL_REQUEST_FACTORY(CFLGetDeviceAreaInfosRequest)
CFL_RESPONSE_FACTORY(CFLGetDeviceAreaInfosResponse)
CFL_REQUEST_FACTORY(CFLNotifyAreasRequest)
CFL_RESPONSE_FACTORY(CFLNotifyAreasReponse)
