// "cuGetOrgByID": a client unit asks for the document of one organisation
// unit by its code. Request and answer carry the return path, a list of
// ResponseInfo records (the last one the most recent): each names the
// connection a request came in on and that request's header values.
//
//   request  URL-form  encode=..&root_encode=..&vrpi=<records>
//   answer   the head alone; encode() builds the text the host attaches as
//            the large body, two TinyXML elements without a declaration:
//              <orgxml>the organisation document, escaped</orgxml>
//              <vrpi>records</vrpi>
//            and dencode() reads a received one back
//
// Records: "seq|engine|conn|session|id|," each, the five values as signed
// decimals, every record whole; a list text holds at most 255 characters and
// ends after the last record that fits. Reading appends the complete records
// of a text to the list (never emptied first) and drops a last one that has
// fewer than five values. The records of a list belong to the message.
#ifndef CFL_CU_GETORGBYID_H
#define CFL_CU_GETORGBYID_H

#include <list>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// One step of the return path.
struct ResponseInfo {
    int32 engineId;    // engine (connection layer) the request came in on; 2nd value
    int32 connId;      // connection on that engine; 3rd value
    uint32 _sequence;  // sequence number of that request; 1st value
    int32 session;     // its session; 4th value
    int32 id;          // its id; 5th value
};

class FERRIN_API CFLCUGetOrgByIDRequest : public CFLMessageRequest {
public:
    CFLCUGetOrgByIDRequest();
    // Deletes the records.
    ~CFLCUGetOrgByIDRequest() override;
    int serialize() override;
    // "encode" and "root_encode" keep at most 31 characters; the records of
    // "vrpi" (its first 255 characters) are appended to the list.
    int deserialize(char* data, int len) override;

    // Appends a record; the message takes it over (null is ignored).
    void PushResponseInfo(ResponseInfo* info);
    // The last record, or null for an empty list; it stays the message's.
    ResponseInfo* GetResponseInfo();

    char encode[32];                           // "encode": code of the unit asked for
    char root_encode[32];                      // "root_encode": code of its tree's root
    std::list<ResponseInfo*> _v_responseinfo;  // "vrpi", the last pair
};

class FERRIN_API CFLCUGetOrgByIDResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUGetOrgByIDResponse();
    // Deletes the records and frees both texts.
    ~CFLCUGetOrgByIDResponse() override;

    // The last record, or null for an empty list; it stays the message's.
    ResponseInfo* GetResponseInfo();
    // Builds _encodexml from the organisation document (a terminated text;
    // null is empty) and the records but the last, which is removed from
    // the list and deleted. Returns _encodexmllen, the printed length; -1
    // with nothing changed when the text would pass 64 MiB or memory runs
    // out.
    int encode(char* orgxml);
    // Reads a received text of len bytes (it ends earlier at a NUL): the
    // text of "orgxml" becomes _orgxml, the records of the "vrpi" element
    // that follows it are appended, and _sequence takes the last record's
    // sequence when the list is not empty. 0; -1 for a null text, a negative
    // len or one above 64 MiB, a text that does not parse (an empty one
    // too), no "orgxml" (the old _orgxml kept), or no "vrpi" behind it
    // (_orgxml then freed and null).
    int dencode(char* data, int len);

    char* _orgxml;                             // the document read by dencode(), owned, terminated
    int32 _orgxmllen;                          // its length
    char* _encodexml;                          // the text built by encode(), owned, terminated
    int32 _encodexmllen;                       // its length
    std::list<ResponseInfo*> _v_responseinfo;  // the return path
};

#endif
