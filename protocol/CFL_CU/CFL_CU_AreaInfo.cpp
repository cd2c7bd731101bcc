/*
 * Loads, saves and deletes vehicle areas and fetches their points, with field tables that drive
 * both directions of the small messages. Saving works in two steps: the fields and setData() come
 * first, encode() then builds the body in an owned buffer, and serialize() writes only the head.
 * The receiver likewise runs deserialize() for the head and decode() for the body. The load and
 * points answers take their behaviour from the size-and-text base.
 */
#include "protocol/CFL_CU/CFL_CU_AreaInfo.h"

#include <algorithm>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The save body: twelve pairs, then "data" with all the rest.
const int kSavePairs = 13;

// The request type comes first on the wire, although the class declares it second.
struct LoadPairs {
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(512);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("AreaReqType", &M::_reqType);
        f("type", &M::_areaType);
    }
};

// Holds the pair alone; the derived tables inherit fields() and add a buffer size, so the key is
// spelled once for both requests.
struct IdPair {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_areaId);
    }
};
// The delete and points requests read the id through pair buffers of their
// own.
struct DeleteIdPair : IdPair {
    // The delete request's id field has 1024 bytes, so an id that fills it would not fit the 512
    // bytes used for the points request.
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(4224);
};
struct PointsIdPair : IdPair {
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(512);
};

// The save answer's element.
struct IdElement {
    // No presence is set here, and "id" is required on reading, unlike in the delete answer's
    // table.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_areaId);
    }
};

// The delete answer's elements, both optional (read; the writer is below).
struct DeleteAnswerElements {
    static constexpr auto kKnobs = cfl::tinyXml().presence(cfl::Presence::Optional);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("useless", &M::_salt);
        f("id", &M::_areaId);
    }
};

// The save body's pairs in wire order (not the declared order), before the
// raw "data".
struct SavePairs {
    // These twelve entries and "data" make up kSavePairs, by which decode() knows where the raw
    // tail starts. A pair added here must raise that constant too, or the thirteenth pair would
    // swallow "data".
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("type", &M::_areaType);
        f("id", &M::_areaId);
        f("attribute", &M::_areaAttr);
        f("name", &M::_areaName);
        f("speed", &M::_maxSpeed);
        f("carLimit", &M::_carlimit);
        f("count", &M::_len);
        f("Radius", &M::_dRadius);
        f("startTime", &M::_szStartTime);
        f("endtime", &M::_szEndTime);
        f("OverSpeedTime", &M::_nOverspeedTime);
        f("AreaAttr", &M::_nAreaAttr);
    }
};

}  // namespace

// ---- cuLoadAreaInfo ----

CFLCUGetAreaInfoRequest::CFLCUGetAreaInfoRequest() { cfl::initRequest<LoadPairs>(*this, CFL_CU_LOAD_AREA_INFO); }
CFLCUGetAreaInfoRequest::~CFLCUGetAreaInfoRequest() {}

int CFLCUGetAreaInfoRequest::serialize() { return cfl::appendFields<LoadPairs>(*this); }

int CFLCUGetAreaInfoRequest::deserialize(char* data, int len) { return cfl::readForm<LoadPairs>(*this, data, len); }

// For the text "areas" the base's encode() builds size=5&xml=areas.
CFLCUGetAreaInfoResponse::CFLCUGetAreaInfoResponse() : CFLSizeXmlResponse(CFL_CU_LOAD_AREA_INFO) {}
CFLCUGetAreaInfoResponse::~CFLCUGetAreaInfoResponse() {}

// ---- cuSaveAreaInfo ----

CFLCUSaveAreaInfoRequest::CFLCUSaveAreaInfoRequest() {
    cfl::initRequest<SavePairs>(*this, CFL_CU_SAVE_AREA_INFO);
    // Puts the buffer members into their empty state before setData(), encode() or the destructor
    // can release what they point to.
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}

// Both buffers belong to this object, so pointers got from getData() and getEncodeBuf() end with
// it.
CFLCUSaveAreaInfoRequest::~CFLCUSaveAreaInfoRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

int CFLCUSaveAreaInfoRequest::serialize() { return cfl::writeHead(*this, cfl::UrlKind::None); }

int CFLCUSaveAreaInfoRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

void CFLCUSaveAreaInfoRequest::setData(const char* data, uint32 len) { cfl::setPayload(_data, _len, data, len); }

int32 CFLCUSaveAreaInfoRequest::encode() {
    // Has to come before _len is narrowed to int below, where a value of 2^31 or more would turn
    // negative.
    if (_len > (uint32)cfl::kMaxPeerAllocation) return -1;
    cfl::TwoStepEncoder e(1024);
    // The pairs go first because the data may itself hold "&" and "=": a pair behind it could not
    // be told from the data.
    cfl::putLeadingPairs<SavePairs>(e.pairs(), *this);
    // The text copy ends at the first NUL, while "count" is written from _len: ten bytes with a
    // NUL at index 4 give count=10 and four characters of data. The receiver's decode() then
    // brings its _len down to 4.
    if (e.raw("data", _data, (int)_len, cfl::RawCopy::Text) < 0) return -1;
    // The buffer holds at least the data length + 1024 bytes, the size of
    // the format, and more when the text needs it.
    return e.finish(_encodeBuf, _encodeLen, std::min<int64_t>((int64_t)_len + 1024, cfl::kMaxPeerAllocation));
}

int32 CFLCUSaveAreaInfoRequest::decode(char* text, int32 len) {
    cfl::TwoStepDecoder d(kSavePairs);
    // In a body ending in "&AreaAttr=0&data=a&b=c" the first twelve pairs are split off and
    // "a&b=c" stays whole as the data.
    return cfl::readFields<SavePairs>(d, *this)
        .payload("data", _data, _len, cfl::RawCopy::Text)
        .rawTail("data")
        .decodeInPlace(text, len);
}

CFLCUSaveAreaInfoResponse::CFLCUSaveAreaInfoResponse() { cfl::initResponse<IdElement>(*this, CFL_CU_SAVE_AREA_INFO); }
CFLCUSaveAreaInfoResponse::~CFLCUSaveAreaInfoResponse() {}

int CFLCUSaveAreaInfoResponse::serialize() { return cfl::writeTinyXml<IdElement>(*this); }

int CFLCUSaveAreaInfoResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<IdElement>(*this, data, len);
}

// ---- cuDeleteAreaInfo ----

CFLCUDeleteAreaInfoRequest::CFLCUDeleteAreaInfoRequest() {
    cfl::initRequest<DeleteIdPair>(*this, CFL_CU_DELETE_AREA_INFO);
}
CFLCUDeleteAreaInfoRequest::~CFLCUDeleteAreaInfoRequest() {}

int CFLCUDeleteAreaInfoRequest::serialize() { return cfl::appendFields<DeleteIdPair>(*this); }

int CFLCUDeleteAreaInfoRequest::deserialize(char* data, int len) {
    return cfl::readForm<DeleteIdPair>(*this, data, len);
}

CFLCUDeleteAreaInfoResponse::CFLCUDeleteAreaInfoResponse() {
    cfl::initResponse<DeleteAnswerElements>(*this, CFL_CU_DELETE_AREA_INFO);
}
CFLCUDeleteAreaInfoResponse::~CFLCUDeleteAreaInfoResponse() {}

int CFLCUDeleteAreaInfoResponse::serialize() { return cfl::writeTinyXml<DeleteAnswerElements>(*this); }

int CFLCUDeleteAreaInfoResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<DeleteAnswerElements>(*this, data, len);
}

// ---- cuGetAreaPoints ----

CFLCUGetAreaPointsRequest::CFLCUGetAreaPointsRequest() {
    cfl::initRequest<PointsIdPair>(*this, CFL_CU_GET_AREA_POINTS);
}
CFLCUGetAreaPointsRequest::~CFLCUGetAreaPointsRequest() {}

int CFLCUGetAreaPointsRequest::serialize() { return cfl::appendFields<PointsIdPair>(*this); }

int CFLCUGetAreaPointsRequest::deserialize(char* data, int len) {
    return cfl::readForm<PointsIdPair>(*this, data, len);
}

// Shares the load answer's base, so its text is encoded and decoded in the same way.
CFLCUGetAreaPointsResponse::CFLCUGetAreaPointsResponse() : CFLSizeXmlResponse(CFL_CU_GET_AREA_POINTS) {}
CFLCUGetAreaPointsResponse::~CFLCUGetAreaPointsResponse() {}

CFL_REQUEST_FACTORY(CFLCUGetAreaInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUGetAreaInfoResponse)
CFL_REQUEST_FACTORY(CFLCUSaveAreaInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUSaveAreaInfoResponse)
CFL_REQUEST_FACTORY(CFLCUDeleteAreaInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUDeleteAreaInfoResponse)
CFL_REQUEST_FACTORY(CFLCUGetAreaPointsRequest)
CFL_RESPONSE_FACTORY(CFLCUGetAreaPointsResponse)
