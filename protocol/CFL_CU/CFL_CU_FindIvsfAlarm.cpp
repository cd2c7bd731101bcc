/*
 * Implements the alarm search and picture messages by listing the pairs each one carries and
 * handing the work to shared codecs. In a URL-form message the constructor, serialize() and
 * deserialize() name the same table, so initialising, writing and reading cover the same fields.
 * The data-block messages take their head handling from the base class and add encode() and
 * decode() over two buffers they own. A sender calls setData() before encode(), and a receiver
 * passes the body to decode() after reading the head.
 */
#include "protocol/CFL_CU/CFL_CU_FindIvsfAlarm.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/CFL_CU/detail/CFL_CU_DataBlock.h"
#include "protocol/CFL_CU/detail/CFL_CU_SearchPairs.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

using searchpairs::kLine;

// Large2 and inlineOfLarge stand here and not in StartAnswerPairs: they let the request accept a
// frame announcing 8192 bytes or more from the inline bytes that came.
struct StartPairs {
    static constexpr auto kKnobs = cfl::urlForm()
                                       .line(searchpairs::kLine)
                                       .pairBuf(searchpairs::kLine)
                                       .shape(cfl::Shape::Large2)
                                       .inlineOfLarge(true);
    // M is the message type and f receives each key with its member pointer, so one list serves
    // clearing, writing and reading. The order of the calls is the order of the pairs in the body.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_devId", &M::_devId);
        f("_address", &M::_address);
        f("_startTime", &M::_startTime);
        f("_endTime", &M::_endTime);
        f("_alarmType", &M::_alarmType);
        f("_chnId", &M::_chnId);
    }
};

// The sequence first; the uint32 member travels as its unsigned decimal.
struct StartAnswerPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(searchpairs::kLine).pairBuf(searchpairs::kLine);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_querySequence", &M::_querySequence);
        f("_totalCount", &M::_totalCount);
    }
};

// The picture request's pairs in front of its block, and how many "&" its
// decoder cuts.
struct PicPairs {
    // "data" is left out because it is the opaque tail and not a plain field. "count" is bound to
    // _dataLen, the length belonging to that tail.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_devId", &M::_devId);
        f("count", &M::_dataLen);
    }
};
// With two cuts "_devId=d1&count=3&data=a&b" gives "_devId=d1", "count=3" and "data=a&b", so the
// "&" inside the block survives. A further pair in PicPairs needs one more cut here.
const int kPicCuts = 2;

}  // namespace

// ---- CU_StartFindIvsfAlarm ----

CFLCUStartFindIvsfAlarmRequest::CFLCUStartFindIvsfAlarmRequest() {
    cfl::initRequest<StartPairs>(*this, CFL_CU_START_FIND_IVSF_ALARM);
}
CFLCUStartFindIvsfAlarmRequest::~CFLCUStartFindIvsfAlarmRequest() {}

int CFLCUStartFindIvsfAlarmRequest::serialize() { return cfl::appendFields<StartPairs>(*this); }

int CFLCUStartFindIvsfAlarmRequest::deserialize(char* data, int len) {
    return cfl::readForm<StartPairs>(*this, data, len);
}

CFLCUStartFindIvsfAlarmResponse::CFLCUStartFindIvsfAlarmResponse() {
    cfl::initResponse<StartAnswerPairs>(*this, CFL_CU_START_FIND_IVSF_ALARM);
}
CFLCUStartFindIvsfAlarmResponse::~CFLCUStartFindIvsfAlarmResponse() {}

int CFLCUStartFindIvsfAlarmResponse::serialize() { return cfl::appendFields<StartAnswerPairs>(*this); }

int CFLCUStartFindIvsfAlarmResponse::deserialize(char* data, int len) {
    return cfl::readForm<StartAnswerPairs>(*this, data, len);
}

// ---- CU_DoFindIvsfAlarm ----

CFLCUDoFindIvsfAlarmRequest::CFLCUDoFindIvsfAlarmRequest() {
    cfl::initRequest<searchpairs::Page>(*this, CFL_CU_DO_FIND_IVSF_ALARM);
}
CFLCUDoFindIvsfAlarmRequest::~CFLCUDoFindIvsfAlarmRequest() {}

int CFLCUDoFindIvsfAlarmRequest::serialize() { return cfl::appendFields<searchpairs::Page>(*this); }

int CFLCUDoFindIvsfAlarmRequest::deserialize(char* data, int len) {
    return cfl::readForm<searchpairs::Page>(*this, data, len);
}

CFLCUDoFindIvsfAlarmResponse::CFLCUDoFindIvsfAlarmResponse() : CFLHeadResponse(CFL_CU_DO_FIND_IVSF_ALARM) {
    // The buffer members have no initialisers, so they must be set to "none" before setData(),
    // encode() or the destructor looks at them.
    cfl::noBuffers(_encodeBuf, _encodeLen, _data, _dataLen);
}
CFLCUDoFindIvsfAlarmResponse::~CFLCUDoFindIvsfAlarmResponse() {
    cfl::freeBuffers(_encodeBuf, _encodeLen, _data, _dataLen);
}

void CFLCUDoFindIvsfAlarmResponse::setData(const char* data, unsigned int len) { datablock::setData(*this, data, len); }
int32 CFLCUDoFindIvsfAlarmResponse::encode() { return datablock::encode<datablock::CountPair>(*this); }
int32 CFLCUDoFindIvsfAlarmResponse::decode(char* text, int len) {
    // One cut is enough since only "count" precedes the block: "count=3&data=a&b" splits into
    // "count=3" and "data=a&b".
    return datablock::decode<datablock::CountPair, 1>(*this, text, len);
}

// ---- CU_StopFindIvsfAlarm ----

CFLCUStopFindIvsfAlarmRequest::CFLCUStopFindIvsfAlarmRequest() {
    cfl::initRequest<searchpairs::Stop>(*this, CFL_CU_STOP_FIND_IVSF_ALARM);
}
CFLCUStopFindIvsfAlarmRequest::~CFLCUStopFindIvsfAlarmRequest() {}

int CFLCUStopFindIvsfAlarmRequest::serialize() { return cfl::appendFields<searchpairs::Stop>(*this); }

int CFLCUStopFindIvsfAlarmRequest::deserialize(char* data, int len) {
    return cfl::readForm<searchpairs::Stop>(*this, data, len);
}

// Only the operation code is supplied; without pairs or a block there is nothing to override in
// the base class.
CFLCUStopFindIvsfAlarmResponse::CFLCUStopFindIvsfAlarmResponse() : CFLHeadResponse(CFL_CU_STOP_FIND_IVSF_ALARM) {}
CFLCUStopFindIvsfAlarmResponse::~CFLCUStopFindIvsfAlarmResponse() {}

// ---- CU_GetIvsfAlarmPic ----

CFLCUGetIvsfAlarmPicRequest::CFLCUGetIvsfAlarmPicRequest() : CFLHeadRequest(CFL_CU_GET_IVSF_ALARM_PIC) {
    // The base constructor knows nothing of this class's members, so _devId is cleared through the
    // table and the buffers are then set to none.
    cfl::clearFields<PicPairs>(*this);
    cfl::noBuffers(_encodeBuf, _encodeLen, _data, _dataLen);
}
CFLCUGetIvsfAlarmPicRequest::~CFLCUGetIvsfAlarmPicRequest() {
    cfl::freeBuffers(_encodeBuf, _encodeLen, _data, _dataLen);
}

void CFLCUGetIvsfAlarmPicRequest::setData(const char* data, unsigned int len) { datablock::setData(*this, data, len); }
// encode() and decode() must name the same table, or the pairs written before the block would not
// match those looked for.
int32 CFLCUGetIvsfAlarmPicRequest::encode() { return datablock::encode<PicPairs>(*this); }
int32 CFLCUGetIvsfAlarmPicRequest::decode(char* text, int len) {
    return datablock::decode<PicPairs, kPicCuts>(*this, text, len);
}

CFLCUGetIvsfAlarmPicResponse::CFLCUGetIvsfAlarmPicResponse() : CFLHeadResponse(CFL_CU_GET_IVSF_ALARM_PIC) {
    cfl::noBuffers(_encodeBuf, _encodeLen, _data, _dataLen);
}
CFLCUGetIvsfAlarmPicResponse::~CFLCUGetIvsfAlarmPicResponse() {
    cfl::freeBuffers(_encodeBuf, _encodeLen, _data, _dataLen);
}

void CFLCUGetIvsfAlarmPicResponse::setData(const char* data, unsigned int len) { datablock::setData(*this, data, len); }
int32 CFLCUGetIvsfAlarmPicResponse::encode() { return datablock::encode<datablock::CountPair>(*this); }
int32 CFLCUGetIvsfAlarmPicResponse::decode(char* text, int len) {
    return datablock::decode<datablock::CountPair, 1>(*this, text, len);
}

CFL_REQUEST_FACTORY(CFLCUStartFindIvsfAlarmRequest)
CFL_RESPONSE_FACTORY(CFLCUStartFindIvsfAlarmResponse)
CFL_REQUEST_FACTORY(CFLCUDoFindIvsfAlarmRequest)
CFL_RESPONSE_FACTORY(CFLCUDoFindIvsfAlarmResponse)
CFL_REQUEST_FACTORY(CFLCUStopFindIvsfAlarmRequest)
CFL_RESPONSE_FACTORY(CFLCUStopFindIvsfAlarmResponse)
CFL_REQUEST_FACTORY(CFLCUGetIvsfAlarmPicRequest)
CFL_RESPONSE_FACTORY(CFLCUGetIvsfAlarmPicResponse)
