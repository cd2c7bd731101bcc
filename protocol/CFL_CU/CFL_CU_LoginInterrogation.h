// Interrogation room login and the latest sequence number of a case.
//
//   "CU_LoginInterrogation"  a user name logs in; the answer lists the
//                            interrogation rooms (large message)
//   "CU_InterrogationSeq"    the latest interrogation sequence number of a
//                            case; the answer carries it (TinyXML body)
//
// Requests: GET, URL-form pairs in the inline body, every pair ending with
// "&" (the last one too), numbers as unsigned decimals ("%u": a signed value
// as the decimal of its 32 bits) that read back to the same value. The
// login's URL is "http://<_destIp>:<_destPort>/CU_LoginInterrogation?"; the
// sequence query's has no "?". A pair longer than its class's work line
// (128 bytes for the login, 256 for the sequence query) keeps its "&" and
// loses the end of its value. The reader takes each pair into a buffer of
// the same size, trims key and value, ignores other keys and pairs without
// "=", lets a repeated key overwrite, leaves the fields whose keys do not
// come, and cuts each text to its field's width less one.
//
// The room list travels in the parameters of the login answer:
//
//   <Params><InterrogationRoomList>
//     <InterrogationRoomInfo><interrogationRoomId>..</interrogationRoomId>
//       <interrogationRoomName/><interrogationClientIP/><deviceId/><devIP/>
//       <devPort/><hostLoginName/><hostLoginPSW/><isOnline/>
//     </InterrogationRoomInfo> ...
//   </InterrogationRoomList></Params>
//
// The sender fills m_interrogaionRoomInfoList, calls encode() and attaches
// getEncodeBuf()/getEncodeLen() as the large body; the receiver hands the
// body to decode(). The host login of a room's recording device travels as
// the host gave it (the peer needs it to reach the device); the library
// never logs or prints it.
#ifndef CFL_CU_LOGININTERROGATION_H
#define CFL_CU_LOGININTERROGATION_H

#include <list>

#include "../CFL_LargeMessage.h"
#include "../CFL_Message.h"

// One interrogation room, with the device that records it.
struct InterrogationRoomInfo {
    int32 _interrogationRoomId;       // "interrogationRoomId"
    char _interrogationRoomName[64];  // "interrogationRoomName"
    char _interrogationClientIP[32];  // "interrogationClientIP"
    char _deviceId[32];               // "deviceId"
    char _devIP[32];                  // "devIP"
    int32 _devPort;                   // "devPort"
    char _hostLoginName[32];          // "hostLoginName"
    char _hostLoginPSW[16];           // "hostLoginPSW", a secret
    int32 _isOnline;                  // "isOnline"
};
// The rooms in the order they were added; the list holds them by value, so
// a copy of the list never shares a record.
typedef std::list<InterrogationRoomInfo> InterrogaionRoomInfoList;

// The requests share these operations:
//   constructor   every field zero or empty; method GET.
//   serialize()   writes the URL, the body (rebuilt on every call), content
//                 type 5 and the frame.

// "CU_LoginInterrogation": the one pair "m_loginUserName" (a name of more
// than 110 characters is cut to 110 in its pair).
class FERRIN_API CFLCULoginInterrogationRequest : public CFLMessageRequest {
public:
    CFLCULoginInterrogationRequest();
    ~CFLCULoginInterrogationRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char m_loginUserName[256];
};

class FERRIN_API CFLCULoginInterrogationResponse : public CFLLargeMessageResponse {
public:
    // No rooms.
    CFLCULoginInterrogationResponse();
    ~CFLCULoginInterrogationResponse() override;

    // Writes "InterrogationRoomList" with one "InterrogationRoomInfo" per
    // room in list order, the numbers as signed decimals (an empty list
    // gives an empty "InterrogationRoomList"). 0.
    int encode_params(CTCXml& xml) override;
    // Reads every "InterrogationRoomInfo" of "InterrogationRoomList" and
    // appends it to the list (not emptied first: a text decoded twice gives
    // every room twice). Each room starts all zero; its numbers read back
    // bit for bit whether written signed or unsigned (-1 and 4294967295 both
    // give -1); texts are cut to their field's width less one. 0, also for
    // an empty list; -1 once the records pass the 64 MiB cap (the rooms read
    // before stay). What CTCXml throws (no "InterrogationRoomList", a room
    // without one of its values) makes decode() return -2; the rooms read
    // before stay.
    int decode_params(CTCXml& xml) override;

    InterrogaionRoomInfoList m_interrogaionRoomInfoList;
};

// "CU_InterrogationSeq": pairs "m_dbOperator", "m_caseId".
class FERRIN_API CFLCUInterrogationSeqRequest : public CFLMessageRequest {
public:
    CFLCUInterrogationSeqRequest();
    ~CFLCUInterrogationSeqRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char m_caseId[128];
    int32 m_dbOperator;
};

// The answer: a TinyXML body with root "body" and the elements "m_caseId"
// and "m_seq" ("%u").
class FERRIN_API CFLCUInterrogationSeqResponse : public CFLMessageResponse {
public:
    // Empty case id, sequence 0.
    CFLCUInterrogationSeqResponse();
    ~CFLCUInterrogationSeqResponse() override;
    // Content type 1.
    int serialize() override;
    // Needs "body" and "m_seq"; a document that does not parse is refused
    // after a line "Error in ..." on standard output. "m_caseId" may be
    // missing; an element without text leaves its field; the case id is cut
    // to 127 characters.
    int deserialize(char* data, int len) override;

    char m_caseId[128];
    int32 m_seq;
};

#endif
