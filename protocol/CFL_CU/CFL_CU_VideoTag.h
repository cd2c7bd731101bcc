// Video tags and log points: "cuSaveVideoTag" saves a tag that marks a
// moment of a camera's recording (the answer returns the kind of save, the
// tag's id and a result code), "cuQueryVideoTag" searches tags by place,
// type, time ranges and a key word, "cuQueryVideoTagType" asks for the tag
// types and "cuQueryLogPoints" for the log points.
//
//   save request    URL-form  type=..&id=..&department=..&devid=..&cameraid=..
//                             &tagTypeId=..&source=..&recordType=..&videoTime=..
//                             &createTime=..&userId=..&modifyTime=..&modifyUser=..
//                             &subject=..&content=..&comment1=..&comment2=..&comment3=..
//   save answer     TinyXML   "result", "id", "type" (all required, no salt)
//   search request  URL-form  type=..&department=..&devid=..&cameraid=..&tagTypeId=..
//                             &source=..&recordType=..&begintime=..&endtime=..
//                             &begintime2=..&endtime2=..&userId=..&keywords=..
//   the others      the head alone: the two requests write no URL, body or
//                   content type of their own (the receiver finds the
//                   operation in the "CFL_Asynch" line); the answers carry
//                   the lists as a body the answering host supplies (the
//                   large body when it is long), passed through unread
//
// 32-bit numbers travel as "%u" (a signed field as the unsigned value of its
// bits) and 64-bit ones as "%llu"; both read back to the same bits. Every
// serialize() rebuilds the body. Keys absent from a request body leave their
// fields as they were.
#ifndef CFL_CU_VIDEOTAG_H
#define CFL_CU_VIDEOTAG_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// Pairs through a 384-byte line (every field travels whole), read through a
// 512-byte buffer. "tagTypeId" travels sixth, behind "cameraid".
class FERRIN_API CFLCUSaveVideoTagRequest : public CFLMessageRequest {
public:
    CFLCUSaveVideoTagRequest();
    ~CFLCUSaveVideoTagRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int _operateType;         // "type"
    int _tagId;               // "id"
    char _departmentId[64];   // "department"
    char _deviceId[64];       // "devid"
    char _cameraId[64];       // "cameraid"
    int _source;              // "source"
    int _recordType;          // "recordType"
    uint64 _videoTime;        // "videoTime"
    uint64 _createTime;       // "createTime"
    uint32 _createUserId;     // "userId"
    uint64 _modifyTime;       // "modifyTime"
    uint32 _modifyUserId;     // "modifyUser"
    char _notesSubject[128];  // "subject"
    char _notesContent[256];  // "content"
    char _comments1[256];     // "comment1"
    char _comments2[256];     // "comment2"
    char _comments3[256];     // "comment3", the last pair
    int _tagTypeId;           // "tagTypeId"
};

class FERRIN_API CFLCUSaveVideoTagResponse : public CFLMessageResponse {
public:
    CFLCUSaveVideoTagResponse();
    ~CFLCUSaveVideoTagResponse() override;
    int serialize() override;
    // Every element is required; a document that does not parse is refused
    // after an "Error in" line on standard output. An element without text
    // leaves its field.
    int deserialize(char* data, int len) override;

    int _result;       // "result"
    int _tagId;        // "id"
    int _operateType;  // "type"
};

// Pairs through a 192-byte line, read through a 256-byte buffer.
// "begintime" and "begintime2" (and "endtime" and "endtime2") are distinct
// keys.
class FERRIN_API CFLCUQueryVideoTagRequest : public CFLMessageRequest {
public:
    CFLCUQueryVideoTagRequest();
    ~CFLCUQueryVideoTagRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _departmentId[64];        // "department"
    char _deviceId[64];            // "devid"
    char _cameraId[64];            // "cameraid"
    int _tagTypeId;                // "tagTypeId"
    int _operateType;              // "type"
    int _source;                   // "source"
    int _recordType;               // "recordType"
    uint64 _searchStartVideoTime;  // "begintime"
    uint64 _searchEndVideoTime;    // "endtime"
    uint64 _searchStartTagTime;    // "begintime2"
    uint64 _searchEndTagTime;      // "endtime2"
    uint32 _loginUserId;           // "userId"
    char _searchKeyWord[128];      // "keywords", the last pair
};

// The head alone, read in the large-2 shape (see CFLHeadResponse).
class FERRIN_API CFLCUQueryVideoTagResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUQueryVideoTagResponse();
    ~CFLCUQueryVideoTagResponse() override;
};

// serialize() writes the frame from the fields as they stand (the URL the
// sender set, empty in a new message; the body the sender left, announced
// by the head-only rule; no content type of its own). deserialize() reads the
// head in the large-2 shape and no body (see CFLHeadRequest).
class FERRIN_API CFLCUQueryVideoTagTypeRequest : public CFLHeadRequest<cfl::UrlKind::None, cfl::Shape::Large2> {
public:
    CFLCUQueryVideoTagTypeRequest();
    ~CFLCUQueryVideoTagTypeRequest() override;
};

class FERRIN_API CFLCUQueryVideoTagTypeResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUQueryVideoTagTypeResponse();
    ~CFLCUQueryVideoTagTypeResponse() override;
};

// As CFLCUQueryVideoTagTypeRequest.
class FERRIN_API CFLCuQueryLotPointsRequest : public CFLHeadRequest<cfl::UrlKind::None, cfl::Shape::Large2> {
public:
    CFLCuQueryLotPointsRequest();
    ~CFLCuQueryLotPointsRequest() override;
};

class FERRIN_API CFLCuQueryLotPointsResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCuQueryLotPointsResponse();
    ~CFLCuQueryLotPointsResponse() override;
};

#endif
