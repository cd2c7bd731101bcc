// Video-quality diagnosis: "VQDSTask" hands a diagnosis task to the
// diagnosis service, "VQDSDiagReport" delivers its results.
//
//   requests  the head alone (content type 1, POST, deserialize shape
//             large-1); the body is a document that encode() prints into
//             _encodebuf, which the sender attaches as the large body, and
//             that the receiving host gives to decode()
//   task answer
//             UrlHelper "_taskId", "_runState", "_time" (signed decimals)
//   report answer
//             the head alone, no content type
//
// The task document (every number a signed decimal; "DiagnoseTask" only for
// operation type 1, beside "OperationType" at the top level):
//
//     <?xml version="1.0" encoding="utf-8"?>
//     <OperationType type="1" />
//     <DiagnoseTask>
//         <TaskID id="7" />
//         <Time time="60" />
//         <Channel>
//             <channelCode code="c1" />
//         </Channel>
//         <DiagItem>
//             <item type="2" warn="10" alarm="20" />
//         </DiagItem>
//     </DiagnoseTask>
//
// The report document, one "DiagItem" per result and one "DiagValue" per
// diagnosis item of it, ascending by item:
//
//     <?xml version="1.0" encoding="utf-8"?>
//     <Diagnose>
//         <DiagItem channel="c1" time="1700000000">
//             <DiagValue item="7" value="3" />
//         </DiagItem>
//     </Diagnose>
#ifndef CFL_FUN_VQDS_H
#define CFL_FUN_VQDS_H

#include <map>
#include <string>
#include <vector>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The diagnosis items, by the numbers the documents carry. Declared over
// int, so any number a peer sends is a value of the type.
enum VQD_ITEM_TYPE : int {
    DIAGITEM_SUPPORT_FUNC_TYPE_MOTION = 0,
    DIAGITEM_SUPPORT_FUNC_TYPE_STRIAPE = 1,
    DIAGITEM_SUPPORT_FUNC_TYPE_LOSS = 2,
    DIAGITEM_SUPPORT_FUNC_TYPE_COVERED = 3,
    DIAGITEM_SUPPORT_FUNC_TYPE_FROZEN = 4,
    DIAGITEM_SUPPORT_FUNC_TYPE_HIGHBRIGHT = 5,
    DIAGITEM_SUPPORT_FUNC_TYPE_LOWBRIGHT = 6,
    DIAGITEM_SUPPORT_FUNC_TYPE_NOISE = 7,
    DIAGITEM_SUPPORT_FUNC_TYPE_COLOCR = 8,
    DIAGITEM_SUPPORT_FUNC_TYPE_CLARITY = 9,
    DIAGITEM_SUPPORT_FUNC_TYPE_CHANGED = 10,
    DIAGITEM_SUPPORT_FUNC_TYPE_LOWCONTRAST = 11,
    DIAGITEM_SUPPORT_FUNC_TYPE_FLICKERING = 13,
    DIAGITEM_DIAGVALIDATE = 255,
};

// The warning and alarm thresholds of one diagnosis item.
struct VQDiagnoseItem {
    VQD_ITEM_TYPE item;  // "type"
    int32 warnValue;     // "warn"
    int32 alarmValue;    // "alarm"
};

// A diagnosis task.
struct VQDSTask {
    int32 id;                                 // "TaskID"@"id"
    std::vector<VQDiagnoseItem> diagItemVec;  // "DiagItem"/"item", document order
    std::vector<std::string> channelVec;      // "Channel"/"channelCode"@"code", document order
    int32 residentTime;                       // "Time"@"time"
};

// The results of one channel at one time: the value of each diagnosis item.
struct VQDSTaskResult {
    int32 time;                                // "time"
    std::string channel;                       // "channel"
    std::map<VQD_ITEM_TYPE, int32> resultMap;  // "DiagValue" "item" -> "value"
};

class FERRIN_API CFLFunVQDSTaskRequest : public CFLMessageRequest {
public:
    CFLFunVQDSTaskRequest();
    ~CFLFunVQDSTaskRequest() override;
    // Writes the head: the request URL, content type 1, Content-Length the
    // attached large body's length.
    int serialize() override;
    // Reads the head (large-1): the bytes used, or -1 when the frame does
    // not parse or a body below 8192 bytes has not fully arrived.
    int deserialize(char* data, int len) override;

    // Prints the task document into a new _encodebuf (at least 2097152
    // bytes, more when the text needs them; the text is NUL-terminated) and
    // sets _encodelen to the text's length.
    int encode();
    // Reads the document of len bytes at data (a NUL ends it earlier): the
    // two lists of _task are emptied, then _operationType and, for type 1,
    // the task's id, resident time, channel codes (a "channelCode" without
    // "code" is skipped) and items are read; an absent attribute leaves its
    // member as it was (0 in a new item). 0; -102 for a text that does not
    // parse; -1 for a missing "OperationType" and, for type 1, a missing
    // "DiagnoseTask", "TaskID", "Time", "Channel" or "DiagItem" (what was
    // read before stays). -1 when the entries read would pass 64 MiB or
    // memory runs out (the entries read so far kept).
    int decode(char* data, int len);

    int32 _operationType;  // "OperationType"@"type"; only 1 carries a task
    VQDSTask _task;
    char* _encodebuf;  // the document encode() printed, owned
    int32 _encodelen;  // its length
};

class FERRIN_API CFLFunVQDSTaskResponse : public CFLMessageResponse {
public:
    CFLFunVQDSTaskResponse();
    ~CFLFunVQDSTaskResponse() override;
    // Replaces the body with the three pairs (content type 5).
    int serialize() override;
    // An absent key gives 0.
    int deserialize(char* data, int len) override;

    int32 _taskId;    // "_taskId"
    int32 _runState;  // "_runState"
    int32 _time;      // "_time", the last pair
};

class FERRIN_API CFLFunVQDSDiagReport : public CFLMessageRequest {
public:
    CFLFunVQDSDiagReport();
    ~CFLFunVQDSDiagReport() override;
    // As CFLFunVQDSTaskRequest::serialize() and deserialize().
    int serialize() override;
    int deserialize(char* data, int len) override;

    // Prints the report document into a new _encodebuf, as
    // CFLFunVQDSTaskRequest::encode() does.
    int encode();
    // Reads the document of len bytes at data (a NUL ends it earlier):
    // _result is emptied, then one result per "DiagItem" of "Diagnose", in
    // document order ("channel" and "time" empty and 0 when absent; each
    // "DiagValue" sets the value of its "item", each 0 when absent, a later
    // one of the same item replacing the earlier). 0; -1 for a text that
    // does not parse or has no "Diagnose". -1 when the results read would
    // pass 64 MiB or memory runs out (the results read so far kept).
    int decode(char* data, int len);

    std::vector<VQDSTaskResult> _result;
    char* _encodebuf;  // the document encode() printed, owned
    int32 _encodelen;  // its length
};

// The head alone: the body the caller placed travels as it stands; no
// content type is set. deserialize() reads the head (plain) and no body.
class FERRIN_API CFLFunVQDSDiagReportResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLFunVQDSDiagReportResponse();
    ~CFLFunVQDSDiagReportResponse() override;
};

#endif
