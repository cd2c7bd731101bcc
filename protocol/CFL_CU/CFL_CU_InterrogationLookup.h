// Interrogation lookups: the information of a single case given a room,
// label information, and the groups of a user in a role.
//
//   "CU_GetSingleCaseInfo"           GET,  answer: large message, opaque data
//   "CU_GetInterrogateLabelInfo"     GET,  answer: large message, opaque data
//   "CU_GetInterrogationUserGroups"  POST, answer: the head alone
//
// Requests: the URL "http://<_destIp>:<_destPort>/<operation>?" (no query
// behind the "?"), URL-form pairs in the inline body, every pair ending with
// "&" (the last one too), numbers as unsigned decimals ("%u": a signed value
// as the decimal of its 32 bits) that read back to the same value. A pair
// longer than its class's work line (256 bytes for the case and label
// lookups, 128 for the user groups) keeps its "&" and loses the end of its
// value. The reader takes each pair into a buffer of the same size, trims
// key and value, ignores other keys and pairs without "=", lets a repeated
// key overwrite, leaves the fields whose keys do not come, and cuts each
// text to its field's width less one.
//
// The answers with data are sent as the large-message form does it:
// setLargeData(), encode(), then getEncodeBuf()/getEncodeLen() attached as
// the large body; the receiver reads them with decode() and getLargeData() /
// getLargeDataLen(). Their parameter documents hold nothing of their own.
#ifndef CFL_CU_INTERROGATIONLOOKUP_H
#define CFL_CU_INTERROGATIONLOOKUP_H

#include "../CFL_BodyShapes.h"
#include "../CFL_LargeMessage.h"
#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The requests share these operations:
//   constructor   every field zero or empty; the method as stated below.
//   serialize()   writes the URL, the body (rebuilt on every call), content
//                 type 5 and the frame.

// "CU_GetSingleCaseInfo", GET. Pairs in the order "m_roomId", "m_iParam1",
// "m_iParam2", "m_strMsg1", "m_strMsg2".
class FERRIN_API CFLCUGetSingleCaseInfoRequest : public CFLMessageRequest {
public:
    CFLCUGetSingleCaseInfoRequest();
    ~CFLCUGetSingleCaseInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 m_roomId;
    uint32 m_iParam1;
    uint32 m_iParam2;
    char m_strMsg1[64];
    char m_strMsg2[128];
};

// "CU_GetInterrogateLabelInfo", GET. Pairs in the order "m_iParam1",
// "m_iParam2", "m_strMsg1", "m_strMsg2".
class FERRIN_API CFLCUGetInterrogateLabelInfoRequest : public CFLMessageRequest {
public:
    CFLCUGetInterrogateLabelInfoRequest();
    ~CFLCUGetInterrogateLabelInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 m_iParam1;
    uint32 m_iParam2;
    char m_strMsg1[64];
    char m_strMsg2[128];
};

// "CU_GetInterrogationUserGroups", POST. Pairs in the order "m_userId",
// "m_role".
class FERRIN_API CFLCUGetInterrogationUserGroupsRequest : public CFLMessageRequest {
public:
    CFLCUGetInterrogationUserGroupsRequest();
    ~CFLCUGetInterrogationUserGroupsRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 m_userId;
    int32 m_role;
};

// The answers with data: large messages without parameters of their own.
class FERRIN_API CFLCUGetSingleCaseInfoResponse : public CFLLargeMessageResponse {
public:
    CFLCUGetSingleCaseInfoResponse();
    ~CFLCUGetSingleCaseInfoResponse() override;
};

class FERRIN_API CFLCUGetInterrogateLabelInfoResponse : public CFLLargeMessageResponse {
public:
    CFLCUGetInterrogateLabelInfoResponse();
    ~CFLCUGetInterrogateLabelInfoResponse() override;
};

// The user-groups answer: the head alone. serialize() writes it with the
// body the caller left (Content-Length its length, or that of an attached
// large body); deserialize() reads no body: the bytes used at once when
// Content-Length is 8192 or more, -2 while a shorter body has not fully
// arrived, -1 when the frame does not parse.
class FERRIN_API CFLCUGetInterrogationUserGroupsResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUGetInterrogationUserGroupsResponse();
    ~CFLCUGetInterrogationUserGroupsResponse() override;
};

#endif
