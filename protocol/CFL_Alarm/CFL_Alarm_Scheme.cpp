/*
 * Turns the alarm scheme query and the two scheme notices into URL-form bodies and back. Two pair
 * lists do the work: one for the query, one shared by both notices, and each request passes its
 * list to the constructor's setup, the writer and the reader, so the three stay in step. The
 * answers need no list here, since their base classes do the reading and writing.
 */
#include "protocol/CFL_Alarm/CFL_Alarm_Scheme.h"

#include <string.h>
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct SchemeQueryPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("Time", &M::m_time);
        f("SchemeID", &M::m_schemeID);
        f("Type", &M::m_type);
    }
};

// Both notices: the same keys, each class with its own member types.
struct SchemeNoticePairs {
    // Unlike the resource query, these knobs do not ask for appending, so the pairs replace the
    // body text.
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    // M is the request class, so &M::m_schemeID takes that class's own type and the conversion
    // follows it. A sent SchemeID of 4294967303 stays so in the change notice, but the information
    // notice keeps its low 32 bits, 7. Both classes must therefore go on naming these three
    // members alike.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("SchemeID", &M::m_schemeID);
        f("NotifyType", &M::m_notifyType);
        f("State", &M::m_state);
    }
};

}  // namespace

CFLGetAlarmSchemeRequest::CFLGetAlarmSchemeRequest() {
    cfl::initRequest<SchemeQueryPairs>(*this, CFL_GET_ALARM_SCHEME);
    // The uuid is in no pair list, so the setup above does not reach it; without this line it
    // would hold leftover memory.
    memset(m_uuid, 0, sizeof m_uuid);
}
CFLGetAlarmSchemeRequest::~CFLGetAlarmSchemeRequest() {}

int CFLGetAlarmSchemeRequest::serialize() { return cfl::writeForm<SchemeQueryPairs>(*this); }

int CFLGetAlarmSchemeRequest::deserialize(char* data, int len) {
    return cfl::readForm<SchemeQueryPairs>(*this, data, len);
}

CFLGetAlarmSchemeResponse::CFLGetAlarmSchemeResponse() : CFLHeadResponse(CFL_GET_ALARM_SCHEME) {}
CFLGetAlarmSchemeResponse::~CFLGetAlarmSchemeResponse() {}

CFLNotifyAlarmSchemeInfoRequest::CFLNotifyAlarmSchemeInfoRequest() {
    cfl::initRequest<SchemeNoticePairs>(*this, CFL_NOTIFY_ALARM_SCHEME_INFO);
}
CFLNotifyAlarmSchemeInfoRequest::~CFLNotifyAlarmSchemeInfoRequest() {}

int CFLNotifyAlarmSchemeInfoRequest::serialize() { return cfl::writeForm<SchemeNoticePairs>(*this); }

int CFLNotifyAlarmSchemeInfoRequest::deserialize(char* data, int len) {
    return cfl::readForm<SchemeNoticePairs>(*this, data, len);
}

CFLNotifyAlarmSchemeInfoResponse::CFLNotifyAlarmSchemeInfoResponse()
    : CFLSaltRequiredResponse(CFL_NOTIFY_ALARM_SCHEME_INFO) {}
CFLNotifyAlarmSchemeInfoResponse::~CFLNotifyAlarmSchemeInfoResponse() {}

CFLNotifyAlarmSchemeChangeRequest::CFLNotifyAlarmSchemeChangeRequest() {
    cfl::initRequest<SchemeNoticePairs>(*this, CFL_NOTIFY_ALARM_SCHEME_CHANGE);
}
CFLNotifyAlarmSchemeChangeRequest::~CFLNotifyAlarmSchemeChangeRequest() {}

int CFLNotifyAlarmSchemeChangeRequest::serialize() { return cfl::writeForm<SchemeNoticePairs>(*this); }

int CFLNotifyAlarmSchemeChangeRequest::deserialize(char* data, int len) {
    return cfl::readForm<SchemeNoticePairs>(*this, data, len);
}

CFLNotifyAlarmSchemeChangeResponse::CFLNotifyAlarmSchemeChangeResponse()
    : CFLSaltRequiredResponse(CFL_NOTIFY_ALARM_SCHEME_CHANGE) {}
CFLNotifyAlarmSchemeChangeResponse::~CFLNotifyAlarmSchemeChangeResponse() {}

CFL_REQUEST_FACTORY(CFLGetAlarmSchemeRequest)
CFL_RESPONSE_FACTORY(CFLGetAlarmSchemeResponse)
CFL_REQUEST_FACTORY(CFLNotifyAlarmSchemeInfoRequest)
CFL_RESPONSE_FACTORY(CFLNotifyAlarmSchemeInfoResponse)
CFL_REQUEST_FACTORY(CFLNotifyAlarmSchemeChangeRequest)
CFL_RESPONSE_FACTORY(CFLNotifyAlarmSchemeChangeResponse)
