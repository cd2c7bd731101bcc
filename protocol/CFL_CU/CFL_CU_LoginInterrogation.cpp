/*
 * Two exchanges of a client unit are turned into wire text and back here, driven by tables that
 * pair each wire key with the member it fills. Constructor, serialize() and deserialize() of a
 * message hand the codec the same table, so both directions agree on the keys. The room list of
 * the login answer goes another way: encode_params() and decode_params() share kRooms and work on
 * the parameters of the large body, so the sender fills the list before encode().
 */
#include "protocol/CFL_CU/CFL_CU_LoginInterrogation.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {

// Both requests' last pair keeps its "&"; the login is a query (its URL ends
// in "?").
struct LoginPairs {
    // The key takes 15 characters, "=", "&" and the closing NUL one each, so a 128-byte line
    // leaves 110 for the name, although the field can hold 255.
    static constexpr auto kKnobs =
        cfl::urlForm().line(128).pairBuf(128).url(cfl::UrlKind::Question).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("m_loginUserName", &M::m_loginUserName);
    }
};

struct SeqPairs {
    // "m_caseId=", "&" and the closing NUL take 11 of the 256 bytes, so a full case id of 127
    // characters fits uncut. Without url() the address gets no "?".
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(256).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("m_dbOperator", &M::m_dbOperator);
        f("m_caseId", &M::m_caseId);
    }
};

struct SeqElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("m_caseId", &M::m_caseId, cfl::Presence::Optional);
        // An answer without the sequence number is refused, while one without the case id passes
        // and leaves that field as it was.
        f("m_seq", &M::m_seq, cfl::Presence::Required);
    }
};

// A room's values in record order. The numbers are written signed and read
// through the unsigned getter, which takes a negative decimal as the bits of
// its 32-bit value, so every number comes back as it was sent.
typedef InterrogationRoomInfo Room;
const cfl::CtcRow<Room> kRoomRows[] = {
    cfl::ctcValue("interrogationRoomId", &Room::_interrogationRoomId).readUnsigned(),
    cfl::ctcValue("interrogationRoomName", &Room::_interrogationRoomName),
    cfl::ctcValue("interrogationClientIP", &Room::_interrogationClientIP),
    cfl::ctcValue("deviceId", &Room::_deviceId),
    cfl::ctcValue("devIP", &Room::_devIP),
    cfl::ctcValue("devPort", &Room::_devPort).readUnsigned(),
    cfl::ctcValue("hostLoginName", &Room::_hostLoginName),
    cfl::ctcValue("hostLoginPSW", &Room::_hostLoginPSW),
    cfl::ctcValue("isOnline", &Room::_isOnline).readUnsigned(),
};
// Built from kRoomRows, so it must stay below it: objects of one source file that need run-time
// initialization are set up in order of definition.
const cfl::CtcList<Room> kRooms = cfl::CtcList<Room>("InterrogationRoomInfo", kRoomRows).in("InterrogationRoomList");

}  // namespace

// ---- CU_LoginInterrogation ----

CFLCULoginInterrogationRequest::CFLCULoginInterrogationRequest() {
    cfl::initRequest<LoginPairs>(*this, CFL_CU_LOGIN_INTERROGATION, HTTP_METHOD_GET);
}
CFLCULoginInterrogationRequest::~CFLCULoginInterrogationRequest() {}

int CFLCULoginInterrogationRequest::serialize() { return cfl::writeForm<LoginPairs>(*this); }

int CFLCULoginInterrogationRequest::deserialize(char* data, int len) {
    return cfl::readForm<LoginPairs>(*this, data, len);
}

CFLCULoginInterrogationResponse::CFLCULoginInterrogationResponse() {
    // The table is empty because the one data member is a std::list, which starts empty by its own
    // constructor.
    cfl::initResponse<cfl::NoFields>(*this, CFL_CU_LOGIN_INTERROGATION);
}
CFLCULoginInterrogationResponse::~CFLCULoginInterrogationResponse() {}

int CFLCULoginInterrogationResponse::encode_params(CTCXml& xml) {
    kRooms.write(xml, m_interrogaionRoomInfoList);
    return 0;
}

// Rooms are appended, so empty the list before reusing a response: two rooms decoded over two old
// ones give four.
int CFLCULoginInterrogationResponse::decode_params(CTCXml& xml) { return kRooms.read(xml, m_interrogaionRoomInfoList); }

// ---- CU_InterrogationSeq ----

CFLCUInterrogationSeqRequest::CFLCUInterrogationSeqRequest() {
    cfl::initRequest<SeqPairs>(*this, CFL_CU_INTERROGATION_SEQ, HTTP_METHOD_GET);
}
CFLCUInterrogationSeqRequest::~CFLCUInterrogationSeqRequest() {}

int CFLCUInterrogationSeqRequest::serialize() { return cfl::writeForm<SeqPairs>(*this); }

int CFLCUInterrogationSeqRequest::deserialize(char* data, int len) { return cfl::readForm<SeqPairs>(*this, data, len); }

CFLCUInterrogationSeqResponse::CFLCUInterrogationSeqResponse() {
    cfl::initResponse<SeqElements>(*this, CFL_CU_INTERROGATION_SEQ);
}
CFLCUInterrogationSeqResponse::~CFLCUInterrogationSeqResponse() {}

int CFLCUInterrogationSeqResponse::serialize() { return cfl::writeTinyXml<SeqElements>(*this); }

int CFLCUInterrogationSeqResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<SeqElements>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCULoginInterrogationRequest)
CFL_RESPONSE_FACTORY(CFLCULoginInterrogationResponse)
CFL_REQUEST_FACTORY(CFLCUInterrogationSeqRequest)
CFL_RESPONSE_FACTORY(CFLCUInterrogationSeqResponse)
