/*
 * Builds and reads a passed-on alarm in two separate parts, the head and a large body. A sender
 * fills the members, calls encode(), has the encode buffer attached as the large body and then
 * calls serialize(); a receiver calls deserialize() for the head and then decode() for the body.
 * TransferPairs drives both directions of the body, and the attachment and encode buffers are
 * owned by the request from creation to destructor. The answer is a small XML document with its
 * own one-entry list.
 */
#include "protocol/CFL_Alarm/CFL_Alarm_TransferAlarm.h"

#include <string.h>

#include "protocol/CFL_Alarm/detail/CFL_Alarm_Body.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

namespace {

// The body of a transfer, in wire order, for both directions.
struct TransferPairs {
    // The order of the calls is the order on the wire. A pair added here reaches encode() and
    // decode() at once, but its member must also be set in the constructor, which does not use
    // this list.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("srcId", &M::m_srcUserId);
        f("username", &M::m_srcUserName);
        f("dstId", &M::m_dstUserId);
        // A signed entry, so a handle of -1 travels as -1 and not as a large unsigned number.
        f("handle", cfl::signedDecimal(&M::m_handle));
        f("alarmChkMessage", alarm_body::whole(&M::m_alarmMessage));
        f("AlarmID", &M::m_alarmID);
        f("DeviceID", &M::m_deviceID);
        f("DeviceName", &M::m_deviceName);
        f("Channel", cfl::signedDecimal(&M::m_channel));
        f("ChannelName", &M::m_channelName);
        f("Coding", &M::m_coding);
        f("Type", &M::m_type);
        f("channelAlarmType", &M::m_channleAlarmType);
        f("Status", &M::m_status);
        f("Time", &M::m_time);
        f("DeviceType", &M::m_deviceType);
        f("AlarmLevel", &M::m_alarmLevel);
        // Each length goes ahead of its attachment, and both entries use the same length member.
        // After setIVSData() it counts Base64 text, after decode() plain bytes: 3 bytes set give a
        // count of 4, and the receiver ends with 3 again.
        f("count", alarm_body::attachmentLen(&M::m_ivsDataLen));
        f("data", alarm_body::attachment(&M::m_ivsData, &M::m_ivsDataLen));
        f("picDataLen", alarm_body::attachmentLen(&M::m_ivsPicDataLen));
        f("picData", alarm_body::attachment(&M::m_ivsPicData, &M::m_ivsPicDataLen));
        f("Message", alarm_body::whole(&M::m_message));
        // A count followed by the names. Reading appends to the vector, so decoding twice into one
        // object keeps the names of the first body too.
        f("retransCount", alarm_body::names(&M::m_retransUserName, "retransName"));
        f("AlarmSourceType", &M::m_alarmSourceType);
        f("UnitType", &M::m_unitType);
        f("UnitNo", &M::m_unitNo);
        f("UnitName", &M::m_unitName);
        f("UrgentGrade", &M::m_urgentGrade);
        f("LinkInfoId", &M::m_linkInfoID);
        f("FtpUrl", &M::m_ftpURL);
        f("pointName", &M::m_pointName);
        f("DevLocation", &M::m_devLocation);
        f("DevLocpliceStation", &M::m_devLocpliceStation);
        f("Maintainer", &M::m_maintainer);
        f("MaintainerPh", &M::m_maintainerPh);
        f("ContingencyPlan", alarm_body::whole(&M::m_contingencyPlan));
        f("SrcUrgentGrade", &M::m_srcUrgentGrade);
        f("picType", &M::m_picType);
        f("picGroupID", &M::m_picGroupID);
    }
};

struct TransferAnswer {
    // Large2 alone would accept a large length and leave the body apart; inlineOfLarge has the
    // body read from the frame in that case as well.
    static constexpr auto kKnobs = cfl::tinyXml().shape(cfl::Shape::Large2).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The member is a 64-byte array, so 63 characters and the closing null fit.
        f("AlarmID", &M::m_alarmID);
    }
};

}  // namespace

// The request's members are set by its constructor itself: the list above
// takes entries of the alarm body that have nothing to clear.
CFLTransferAlarmRequest::CFLTransferAlarmRequest()
    : m_srcUserId(0),
      m_srcUserName(),
      m_dstUserId(0),
      m_handle(0),
      m_alarmMessage(),
      m_unitType(0),
      m_unitNo(0),
      m_channel(0),
      m_alarmSourceType(0),
      m_type(0),
      m_channleAlarmType(0),
      m_status(0),
      m_time(0),
      m_deviceType(0),
      m_alarmLevel(0),
      m_urgentGrade(0),
      m_srcUrgentGrade(0),
      m_linkInfoID(0),
      m_picType(1),
      m_picGroupID(0),
      m_ivsData(nullptr),
      m_ivsDataLen(0),
      m_ivsPicData(nullptr),
      m_ivsPicDataLen(0),
      m_encodeBuf(nullptr),
      m_encodeLen(0) {
    cfl::initRequest<cfl::NoFields>(*this, CFL_CU_TRANSFER_ALARM);
}

// Frees both attachments and the encode buffer. This relies on the constructor's null pointers
// when nothing was ever set, encoded or decoded.
CFLTransferAlarmRequest::~CFLTransferAlarmRequest() { alarm_body::freeBuffers(alarm_body::buffersOf(*this)); }

// Does not call encode(), so the body must be built and attached first for Content-Length to
// announce it.
int CFLTransferAlarmRequest::serialize() {
    return cfl::writeHead(*this, cfl::UrlKind::None, cfl::kKeepContentType, cfl::HeadBody::Keep);
}

int CFLTransferAlarmRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

void CFLTransferAlarmRequest::setIVSData(const char* data, unsigned int len) {
    cfl::setBase64(m_ivsData, m_ivsDataLen, data, len);
}

void CFLTransferAlarmRequest::setIVSPicData(const char* data, unsigned int len) {
    cfl::setBase64(m_ivsPicData, m_ivsPicDataLen, data, len);
}

int CFLTransferAlarmRequest::encode() {
    // The lambda writes the pairs into the formatter it is handed, which leaves the buffer's size
    // and replacement to encodeBody().
    return alarm_body::encodeBody(alarm_body::buffersOf(*this),
                                  [this](cfl::PairFormatter& p) { alarm_body::putPairs<TransferPairs>(p, *this); });
}

int CFLTransferAlarmRequest::decode(char* text, int len) {
    alarm_body::PairReader<TransferPairs, CFLTransferAlarmRequest> read(*this);
    // std::ref passes the reader itself, so what it gathers between pairs is not lost in a copy.
    return alarm_body::decodeBody(text, len, alarm_body::buffersOf(*this), std::ref(read));
}

CFLTransferAlarmResponse::CFLTransferAlarmResponse() {
    cfl::initResponse<TransferAnswer>(*this, CFL_CU_TRANSFER_ALARM);
}
CFLTransferAlarmResponse::~CFLTransferAlarmResponse() {}

int CFLTransferAlarmResponse::serialize() { return cfl::writeTinyXml<TransferAnswer>(*this); }

int CFLTransferAlarmResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<TransferAnswer>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLTransferAlarmRequest)
CFL_RESPONSE_FACTORY(CFLTransferAlarmResponse)
