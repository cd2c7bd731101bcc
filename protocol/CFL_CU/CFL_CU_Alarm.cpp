/*
 * Turns five alarm requests into URL-form bodies and back. For each request one pair list serves
 * the constructor, writeForm() and readForm(), so a field added to the list is initialized, sent
 * and read together. The lists also fix the wire order, independently of the member order in the
 * class. Four of the answers inherit the required salt; the one to CU_AlarmUpdateConfirm works on
 * the head alone.
 */
#include "protocol/CFL_CU/CFL_CU_Alarm.h"

#include <string.h>
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_AlarmFields.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

namespace {

// In wire order, the last one without "&".
struct AlarmPairs {
    // A full _message has 4095 characters; with "message=" that makes 8 + 4095 = 4103 before any
    // escaping, which the 4224-byte pair buffer holds.
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The shared head runs first because the pairs travel in call order. It binds its members
        // by name through M, so renaming a member it refers to stops this from compiling.
        cfl::DeviceAlarmHeadPairs::fields<M>(f);
        f("gpsType", &M::_gpsType);
        f("picPath", &M::_picPath);
        f("lastTime", &M::_lastTime);
        f("message", &M::_message);
    }
};

// In wire order, the last one without "&".
struct UpdatePairs {
    // The longest value is _reserve: 8 + 1999 = 2007 characters with "reserve=", before any
    // escaping, under the 2048 of the pair buffer. Enlarging that field means checking this number
    // again.
    static constexpr auto kKnobs = cfl::urlForm().line(2112).pairBuf(2048);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Keys are spelled per message: the channel is "channelno" here but "channel" in
        // ConfirmPairs, and the device id is "devid" here, "deviceId" there and "id" in
        // OsdAlarmPairs. The member names are the same, so a line copied between the lists
        // compiles and still sends the wrong key.
        f("channelno", &M::_channel);
        f("devid", &M::_deviceId);
        f("type", &M::_type);
        f("status", &M::_status);
        f("alarmLevel", &M::_alarmLevel);
        f("alarmTime", &M::_alarmTime);
        f("userId", &M::_userId);
        f("username", &M::_userName);
        f("confirmTime", &M::_confirmTime);
        f("alarmNewLevel", &M::_alarmNewLevel);
        f("alarmId", &M::_alarmId);
        f("userType", &M::_userType);
        f("reserve", &M::_reserve);
        f("message", &M::_message);
    }
};

// In wire order, every pair ending with "&", the last one too.
struct ConfirmPairs {
    // With WithAmp a _handleMode of 2 ends the body as "handleMode=2&".
    static constexpr auto kKnobs = cfl::urlForm().line(4160).pairBuf(4096).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("channel", &M::_channel);
        f("deviceId", &M::_deviceId);
        f("type", &M::_type);
        f("status", &M::_status);
        f("alarmLevel", &M::_alarmLevel);
        f("alarmTime", &M::_alarmTime);
        f("userId", &M::_userId);
        f("confirmTime", &M::_confirmTime);
        f("alarmNewLevel", &M::_alarmNewLevel);
        // The text is not the final pair here, unlike in the other four lists: alarmId and
        // handleMode follow it, and moving it to the end would change the wire order.
        f("message", &M::_message);
        f("alarmId", &M::_alarmId);
        f("handleMode", &M::_handleMode);
    }
};

// In wire order, the last one without "&".
struct OsdAlarmPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("channelno", &M::_channel);
        f("id", &M::_deviceId);
        f("message", &M::_message);
    }
};

// In wire order, the last one without "&".
struct SystemAlarmPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        cfl::SystemAlarmHeadPairs::fields<M>(f);
        // Comes after the shared head, which has to bind the request's other six members, since
        // this list adds just the text.
        f("message", &M::_message);
    }
};

}  // namespace

// ---- cuAlarm ----

CFLCUAlarmRequest::CFLCUAlarmRequest() {
    cfl::initRequest<AlarmPairs>(*this, CFL_CU_ALARM);
    // Has to follow initRequest(), which empties the listed fields, _lastTime among them; set
    // earlier, the -1 would be lost.
    _lastTime = -1;
}
CFLCUAlarmRequest::~CFLCUAlarmRequest() {}

int CFLCUAlarmRequest::serialize() { return cfl::writeForm<AlarmPairs>(*this); }

int CFLCUAlarmRequest::deserialize(char* data, int len) { return cfl::readForm<AlarmPairs>(*this, data, len); }

CFLCUAlarmResponse::CFLCUAlarmResponse() : CFLSaltRequiredResponse(CFL_CU_ALARM) {}
CFLCUAlarmResponse::~CFLCUAlarmResponse() {}

// ---- cuAlarmUpdate ----

CFLCUAlarmUpdateRequest::CFLCUAlarmUpdateRequest() { cfl::initRequest<UpdatePairs>(*this, CFL_CU_ALARM_UPDATE); }
CFLCUAlarmUpdateRequest::~CFLCUAlarmUpdateRequest() {}

int CFLCUAlarmUpdateRequest::serialize() { return cfl::writeForm<UpdatePairs>(*this); }

int CFLCUAlarmUpdateRequest::deserialize(char* data, int len) { return cfl::readForm<UpdatePairs>(*this, data, len); }

CFLCUAlarmUpdateResponse::CFLCUAlarmUpdateResponse() : CFLSaltRequiredResponse(CFL_CU_ALARM_UPDATE) {}
CFLCUAlarmUpdateResponse::~CFLCUAlarmUpdateResponse() {}

// ---- CU_AlarmUpdateConfirm ----

CFLCUAlarmUpdateConfirmRequest::CFLCUAlarmUpdateConfirmRequest() {
    cfl::initRequest<ConfirmPairs>(*this, CFL_CU_ALARM_UPDATE_CONFIRM);
}
CFLCUAlarmUpdateConfirmRequest::~CFLCUAlarmUpdateConfirmRequest() {}

int CFLCUAlarmUpdateConfirmRequest::serialize() { return cfl::writeForm<ConfirmPairs>(*this); }

int CFLCUAlarmUpdateConfirmRequest::deserialize(char* data, int len) {
    return cfl::readForm<ConfirmPairs>(*this, data, len);
}

CFLCUAlarmUpdateConfirmResponse::CFLCUAlarmUpdateConfirmResponse() {
    // NoFields fits because the class adds no data members; a member added later would need its
    // own list or clearing by hand.
    cfl::initResponse<cfl::NoFields>(*this, CFL_CU_ALARM_UPDATE_CONFIRM);
}
CFLCUAlarmUpdateConfirmResponse::~CFLCUAlarmUpdateConfirmResponse() {}

int CFLCUAlarmUpdateConfirmResponse::serialize() { return cfl::writeHead(*this); }

int CFLCUAlarmUpdateConfirmResponse::deserialize(char* data, int len) {
    // Large2 tells a short body apart with -2: Content-Length 100 with 60 bytes arrived gives -2,
    // while an announced 9000 is accepted as a large body that follows.
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

// ---- cuSystemAlarm ----

CFLCUSystemAlarmRequest::CFLCUSystemAlarmRequest() { cfl::initRequest<SystemAlarmPairs>(*this, CFL_CU_SYSTEM_ALARM); }
CFLCUSystemAlarmRequest::~CFLCUSystemAlarmRequest() {}

int CFLCUSystemAlarmRequest::serialize() { return cfl::writeForm<SystemAlarmPairs>(*this); }

int CFLCUSystemAlarmRequest::deserialize(char* data, int len) {
    return cfl::readForm<SystemAlarmPairs>(*this, data, len);
}

CFLCUSystemAlarmResponse::CFLCUSystemAlarmResponse() : CFLSaltRequiredResponse(CFL_CU_SYSTEM_ALARM) {}
CFLCUSystemAlarmResponse::~CFLCUSystemAlarmResponse() {}

// ---- cuOsdAlarm ----

CFLCUOSDAlarmRequest::CFLCUOSDAlarmRequest() { cfl::initRequest<OsdAlarmPairs>(*this, CFL_CU_OSD_ALARM); }
CFLCUOSDAlarmRequest::~CFLCUOSDAlarmRequest() {}

int CFLCUOSDAlarmRequest::serialize() { return cfl::writeForm<OsdAlarmPairs>(*this); }

int CFLCUOSDAlarmRequest::deserialize(char* data, int len) { return cfl::readForm<OsdAlarmPairs>(*this, data, len); }

CFLCUOSDAlarmResponse::CFLCUOSDAlarmResponse() : CFLSaltRequiredResponse(CFL_CU_OSD_ALARM) {}
CFLCUOSDAlarmResponse::~CFLCUOSDAlarmResponse() {}

// One entry for each request and one for each answer, ten for the five messages; a new pair of
// classes takes two more.
CFL_REQUEST_FACTORY(CFLCUAlarmRequest)
CFL_RESPONSE_FACTORY(CFLCUAlarmResponse)
CFL_REQUEST_FACTORY(CFLCUAlarmUpdateRequest)
CFL_RESPONSE_FACTORY(CFLCUAlarmUpdateResponse)
CFL_REQUEST_FACTORY(CFLCUAlarmUpdateConfirmRequest)
CFL_RESPONSE_FACTORY(CFLCUAlarmUpdateConfirmResponse)
CFL_REQUEST_FACTORY(CFLCUSystemAlarmRequest)
CFL_RESPONSE_FACTORY(CFLCUSystemAlarmResponse)
CFL_REQUEST_FACTORY(CFLCUOSDAlarmRequest)
CFL_RESPONSE_FACTORY(CFLCUOSDAlarmResponse)
