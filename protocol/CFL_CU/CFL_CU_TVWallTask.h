// TV wall tasks of a client unit: a client lists the tasks of a TV wall
// ("querytvwalltasklist"), fetches one task's content ("gettvwalltaskinfo")
// and creates or updates a task ("updatetvwalltask").
//
//   list request     URL-form  tvwallId=..
//   list answer      head only (content type 1); encode() builds a document
//                    without a root element, one per task:
//                    <Task id=".." sortPRI=".." name=".." des=".."/>...
//   info request     URL-form  taskId=..&tvwallId=..&deviceCode=..&type=..
//   info answer      head only; encode() builds count=<len>&data=<content>
//                    (CFLCountDataResponse)
//   update request   URL-form  taskId=..&tvwallId=..&name=..&desc=..&tasksortpri=..
//   update answer    TinyXML   "useless" (the salt), required on reading
//
// Numbers of 32 bits travel as "%u" (a negative int32 as the decimal of its
// bits, read back unchanged). The task content is carried as it is; this
// system gives it no meaning.
#ifndef CFL_CU_TVWALLTASK_H
#define CFL_CU_TVWALLTASK_H

#include <string>
#include <vector>

#include "../CFL_CountDataResponse.h"
#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// One task of a TV wall list, the attributes of one "Task" element.
struct TVWall_Task_Info {
    int32 taskId;          // "id"
    int32 m_iTaskSortPRI;  // "sortPRI": sort priority; -1 when a listed task carries none
    std::string taskName;  // "name"
    std::string taskDes;   // "des": description
};

class FERRIN_API CFLCUQueryTVWallTaskListRequest : public CFLMessageRequest {
public:
    CFLCUQueryTVWallTaskListRequest();
    ~CFLCUQueryTVWallTaskListRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _tvWallId;  // "tvwallId": the wall whose tasks are listed
};

// serialize() writes the head with content type 1 (Content-Length announces
// the attached large body); deserialize() reads the head in the large-2
// shape. The document travels as the large body: the host calls encode()
// and attaches _encodebuf (_encodelen bytes); a receiver gives the large
// body (or the inline body) to decode().
class FERRIN_API CFLCUQueryTVWallTaskListResponse : public CFLHeadResponse<cfl::Shape::Large2, 1> {
public:
    CFLCUQueryTVWallTaskListResponse();
    ~CFLCUQueryTVWallTaskListResponse() override;

    // Builds the document, one top-level "Task" per task in list order ("id"
    // and "sortPRI" as unsigned 32-bit numbers, so -1 travels as
    // 4294967295), also for an empty list (the declaration alone), into a
    // new _encodebuf (the text and a NUL; _encodelen the text's length). 0,
    // or -1 with _encodebuf and _encodelen as they were.
    int encode();
    // Reads the document of len bytes at text (no terminator needed; an
    // earlier NUL ends it) and appends one task per top-level "Task", in
    // document order; tasks already in the list stay. "sortPRI" is read only
    // when present (-1 otherwise), an absent "id", "name" or "des" reads 0
    // or empty. 0; -1 for a null text, a negative len or one above 64 MiB, a
    // text that does not parse (an empty one too), or once the tasks read
    // would pass 64 MiB (the tasks read before stay).
    int decode(char* text, int len);

    char* _encodebuf;                         // the encoded document, owned, or null
    int32 _encodelen;                         // its length without the NUL
    std::vector<TVWall_Task_Info> _taskList;  // the tasks, in order
};

class FERRIN_API CFLCUGetTVWallTaskInfoRequest : public CFLMessageRequest {
public:
    CFLCUGetTVWallTaskInfoRequest();
    ~CFLCUGetTVWallTaskInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _taskId;        // "taskId"
    int32 _tvwallId;      // "tvwallId"
    char _decoderId[64];  // "deviceCode": the decoder's device code
    int32 _type;          // "type": kind of request
};

// The task's content as a count-and-data body (see CFLCountDataResponse).
class FERRIN_API CFLCUGetTVWallTaskInfoResponse : public CFLCountDataResponse {
public:
    CFLCUGetTVWallTaskInfoResponse();
    ~CFLCUGetTVWallTaskInfoResponse() override;
};

class FERRIN_API CFLCUTVWallTaskUpdateRequest : public CFLMessageRequest {
public:
    // Every field zero or empty but the sort priority, -1.
    CFLCUTVWallTaskUpdateRequest();
    ~CFLCUTVWallTaskUpdateRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _taskId;         // "taskId"
    int32 _tvwallId;       // "tvwallId"
    char _taskName[256];   // "name"
    char _taskDes[512];    // "desc"
    int32 m_iTaskSortPRI;  // "tasksortpri": sort priority
};

// The salt alone; "useless" is required on reading.
class FERRIN_API CFLCUTVWallTaskUpdateResponse : public CFLSaltRequiredResponse {
public:
    CFLCUTVWallTaskUpdateResponse();
    ~CFLCUTVWallTaskUpdateResponse() override;
};

#endif
