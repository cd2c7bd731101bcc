/*
 * Carries three door-rights commands in two styles. The requests hand a pair list, SetPairs or
 * DoorCardPairs, to the shared form writer and reader, so one table fixes both the order sent and
 * the keys recognised. The get answer moves its list through kEntries, which serves
 * encode_params() and decode_params() alike. The set and delete answers add only their command to
 * the base class.
 */
#include "protocol/CFL_CU/CFL_CU_DoorAuth.h"

#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
namespace {

// The pairs of each request in wire order.
struct SetPairs {
    // The longest text pair fits both sizes: "doorID=" (7) and a 63-character id make 70
    // characters, below the 192-byte line and the 127 characters the reader keeps.
    static constexpr auto kKnobs = cfl::urlForm().line(192).pairBuf(128).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("doorID", &M::_doorId);
        f("cardID", &M::_cardId);
        f("tgID", &M::_tgId);
        // The key is "status" here, but the get answer carries its _holidayStatus as "HS", so the
        // keys of one table cannot be reused in the other.
        f("status", &M::_holidayStatus);
    }
};

// Serves the get and the delete request: fields() takes the message class as M, so both classes
// must keep members named _doorId and _cardId.
struct DoorCardPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(192).pairBuf(128).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("doorID", &M::_doorId);
        f("cardID", &M::_cardId);
    }
};

typedef CFLCUGetDoorAuthResponse::DoorAuthInfo DoorAuthInfo;

// A "DAInfo" element: its named values in writing order. The entry id is
// "tgId" here ("tgID" in the requests).
const cfl::CtcRow<DoorAuthInfo> kEntryRows[] = {
    cfl::ctcValue("tgId", &DoorAuthInfo::_tgId),        cfl::ctcValue("tgName", &DoorAuthInfo::_tgName),
    cfl::ctcValue("subName", &DoorAuthInfo::_subName),  cfl::ctcValue("weekDay", &DoorAuthInfo::_weekDay),
    cfl::ctcValue("BT", &DoorAuthInfo::_beginTime),     cfl::ctcValue("ET", &DoorAuthInfo::_endTime),
    cfl::ctcValue("HS", &DoorAuthInfo::_holidayStatus),
};
// Stands behind kEntryRows because it is built from it. Writing and reading share this object, so
// a row changed above changes both directions at once.
const cfl::CtcList<DoorAuthInfo> kEntries = cfl::CtcList<DoorAuthInfo>("DAInfo", kEntryRows).in("DAList");

}  // namespace

// ---- cuSetDoorAuth ----

CFLCUSetDoorAuthRequest::CFLCUSetDoorAuthRequest() { cfl::initRequest<SetPairs>(*this, CFL_CU_SET_DOOR_AUTH); }
CFLCUSetDoorAuthRequest::~CFLCUSetDoorAuthRequest() {}

int CFLCUSetDoorAuthRequest::serialize() { return cfl::writeForm<SetPairs>(*this); }

int CFLCUSetDoorAuthRequest::deserialize(char* data, int len) { return cfl::readForm<SetPairs>(*this, data, len); }

CFLCUSetDoorAuthResponse::CFLCUSetDoorAuthResponse() : CFLSaltRequiredResponse(CFL_CU_SET_DOOR_AUTH) {}
CFLCUSetDoorAuthResponse::~CFLCUSetDoorAuthResponse() {}

// ---- cuGetDoorAuth ----

CFLCUGetDoorAuthRequest::CFLCUGetDoorAuthRequest() { cfl::initRequest<DoorCardPairs>(*this, CFL_CU_GET_DOOR_AUTH); }
CFLCUGetDoorAuthRequest::~CFLCUGetDoorAuthRequest() {}

int CFLCUGetDoorAuthRequest::serialize() { return cfl::writeForm<DoorCardPairs>(*this); }

int CFLCUGetDoorAuthRequest::deserialize(char* data, int len) { return cfl::readForm<DoorCardPairs>(*this, data, len); }

// The empty parentheses zero the whole of each array, so an entry filled only in part holds empty
// texts and not stray bytes.
CFLCUGetDoorAuthResponse::DoorAuthInfo::DoorAuthInfo()
    : _tgId(0), _tgName(), _subName(), _weekDay(0), _beginTime(), _endTime(), _holidayStatus(0) {}

CFLCUGetDoorAuthResponse::CFLCUGetDoorAuthResponse() { cfl::initResponse<cfl::NoFields>(*this, CFL_CU_GET_DOOR_AUTH); }
CFLCUGetDoorAuthResponse::~CFLCUGetDoorAuthResponse() {}

int CFLCUGetDoorAuthResponse::encode_params(CTCXml& xml) {
    kEntries.write(xml, _daList);
    return 0;
}

// The result of read() goes straight to the caller. Decoding an answer of two entries twice into
// one message leaves four in _daList, so clear the list before reusing the message.
int CFLCUGetDoorAuthResponse::decode_params(CTCXml& xml) { return kEntries.read(xml, _daList); }

// ---- cuDelDoorAuth ----

CFLCUDelDoorAuthRequest::CFLCUDelDoorAuthRequest() { cfl::initRequest<DoorCardPairs>(*this, CFL_CU_DEL_DOOR_AUTH); }
CFLCUDelDoorAuthRequest::~CFLCUDelDoorAuthRequest() {}

int CFLCUDelDoorAuthRequest::serialize() { return cfl::writeForm<DoorCardPairs>(*this); }

int CFLCUDelDoorAuthRequest::deserialize(char* data, int len) { return cfl::readForm<DoorCardPairs>(*this, data, len); }

CFLCUDelDoorAuthResponse::CFLCUDelDoorAuthResponse() : CFLSaltRequiredResponse(CFL_CU_DEL_DOOR_AUTH) {}
CFLCUDelDoorAuthResponse::~CFLCUDelDoorAuthResponse() {}

CFL_REQUEST_FACTORY(CFLCUSetDoorAuthRequest)
CFL_RESPONSE_FACTORY(CFLCUSetDoorAuthResponse)
CFL_REQUEST_FACTORY(CFLCUGetDoorAuthRequest)
CFL_RESPONSE_FACTORY(CFLCUGetDoorAuthResponse)
CFL_REQUEST_FACTORY(CFLCUDelDoorAuthRequest)
CFL_RESPONSE_FACTORY(CFLCUDelDoorAuthResponse)
