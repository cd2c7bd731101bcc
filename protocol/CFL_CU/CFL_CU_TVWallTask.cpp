/*
 * Describes the task messages as tables of keys and members and passes them to shared codecs. The
 * requests are URL forms whose tables also carry the codec's buffer sizes, as kKnobs. The list
 * answer has a separate XML body, which encode() builds from _taskList into a buffer the object
 * owns and decode() appends to _taskList. The task info and update answers add only their command
 * to a base class that does the work.
 */
#include "protocol/CFL_CU/CFL_CU_TVWallTask.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_MatrixFields.h"

namespace {

using cfl::PairCut;

// The pair line of the writers and pair buffer of the readers of the task
// info request, whose list is shared with the matrix family.
const int kShortLine = 128;
// Only the sizes are set here; the pairs come from the base table, so a change to them there also
// changes the matrix messages that use it.
struct InfoPairs : cfl::TVWallTaskInfoPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(kShortLine).pairBuf(kShortLine).cut(PairCut::LastOnly);
};

struct ListPair {
    // The single pair is short: "tvwallId=" and at most ten digits make 19 characters, well inside
    // 128.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("tvwallId", &M::_tvWallId);
    }
};

struct UpdatePairs {
    // The longest pair is "desc=" with 511 characters, 516 in all, so both sizes leave ample room.
    // Widening _taskDes towards 2048 would need a larger pair buffer, or the text would be cut on
    // reading.
    static constexpr auto kKnobs = cfl::urlForm().line(2112).pairBuf(2048).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("taskId", &M::_taskId);
        f("tvwallId", &M::_tvwallId);
        f("name", &M::_taskName);
        f("desc", &M::_taskDes);
        f("tasksortpri", &M::m_iTaskSortPRI);
    }
};

// One top-level "Task" per task; the numbers travel unsigned, and a task
// without "sortPRI" keeps the -1 it starts with.
typedef TVWall_Task_Info Task;
// ifPresent() is what lets the start value of "sortPRI" survive: without it a missing attribute
// would read as 0, as a missing "id" does. Read unsigned, 4294967295 goes back into the int32 as
// -1.
const cfl::CtcRow<Task> kTaskRows[] = {
    cfl::ctcAttr("id", &Task::taskId).writeUnsigned().readUnsigned(),
    cfl::ctcAttr("sortPRI", &Task::m_iTaskSortPRI).writeUnsigned().readUnsigned().ifPresent(),
    cfl::ctcAttr("name", &Task::taskName),
    cfl::ctcAttr("des", &Task::taskDes),
};
// The start value is filled by position, in the member order of TVWall_Task_Info. Its first two
// members are both int32, so swapping them there would still compile but give the -1 to the id.
const cfl::CtcList<Task> kTasks =
    cfl::CtcList<Task>("Task", kTaskRows).start(Task{0, -1, std::string(), std::string()});

}  // namespace

// ---- querytvwalltasklist ----

CFLCUQueryTVWallTaskListRequest::CFLCUQueryTVWallTaskListRequest() {
    cfl::initRequest<ListPair>(*this, CFL_QUERYTVWALLTASKLIST);
}
CFLCUQueryTVWallTaskListRequest::~CFLCUQueryTVWallTaskListRequest() {}

int CFLCUQueryTVWallTaskListRequest::serialize() { return cfl::writeForm<ListPair>(*this); }

int CFLCUQueryTVWallTaskListRequest::deserialize(char* data, int len) {
    return cfl::readForm<ListPair>(*this, data, len);
}

CFLCUQueryTVWallTaskListResponse::CFLCUQueryTVWallTaskListResponse()
    : CFLHeadResponse(CFL_QUERYTVWALLTASKLIST), _taskList() {
    // Sets the pointer before anything can free it, since the destructor releases it whether or
    // not encode() ran.
    cfl::noBuffers(_encodebuf, _encodelen);
}
CFLCUQueryTVWallTaskListResponse::~CFLCUQueryTVWallTaskListResponse() { cfl::freeBuffers(_encodebuf, _encodelen); }

int CFLCUQueryTVWallTaskListResponse::encode() { return kTasks.encodeTo(_encodebuf, _encodelen, _taskList); }

int CFLCUQueryTVWallTaskListResponse::decode(char* text, int len) {
    // The tasks are read from the document itself because they have no root element around them. A
    // text that does not parse fails before any task is taken, unlike the wall list, which accepts
    // the part that parsed.
    return cfl::ctcLoad(text, len, [this](CTCXml& doc) { return kTasks.read(doc, _taskList); });
}

// ---- gettvwalltaskinfo ----

CFLCUGetTVWallTaskInfoRequest::CFLCUGetTVWallTaskInfoRequest() {
    cfl::initRequest<InfoPairs>(*this, CFL_GETTVWALLTASKINFO);
}
CFLCUGetTVWallTaskInfoRequest::~CFLCUGetTVWallTaskInfoRequest() {}

int CFLCUGetTVWallTaskInfoRequest::serialize() { return cfl::writeForm<InfoPairs>(*this); }

int CFLCUGetTVWallTaskInfoRequest::deserialize(char* data, int len) {
    return cfl::readForm<InfoPairs>(*this, data, len);
}

// The count-and-data body is built and read by the base class; only the command is chosen here.
CFLCUGetTVWallTaskInfoResponse::CFLCUGetTVWallTaskInfoResponse() : CFLCountDataResponse(CFL_GETTVWALLTASKINFO) {}
CFLCUGetTVWallTaskInfoResponse::~CFLCUGetTVWallTaskInfoResponse() {}

// ---- updatetvwalltask ----

CFLCUTVWallTaskUpdateRequest::CFLCUTVWallTaskUpdateRequest() {
    cfl::initRequest<UpdatePairs>(*this, CFL_UPDATETVWALLTASK);
    // Must follow initRequest(), which clears every field in UpdatePairs, this one included. If
    // the host leaves it alone, it goes out as tasksortpri=4294967295.
    m_iTaskSortPRI = -1;
}
CFLCUTVWallTaskUpdateRequest::~CFLCUTVWallTaskUpdateRequest() {}

int CFLCUTVWallTaskUpdateRequest::serialize() { return cfl::writeForm<UpdatePairs>(*this); }

int CFLCUTVWallTaskUpdateRequest::deserialize(char* data, int len) {
    return cfl::readForm<UpdatePairs>(*this, data, len);
}

CFLCUTVWallTaskUpdateResponse::CFLCUTVWallTaskUpdateResponse() : CFLSaltRequiredResponse(CFL_UPDATETVWALLTASK) {}
CFLCUTVWallTaskUpdateResponse::~CFLCUTVWallTaskUpdateResponse() {}

CFL_REQUEST_FACTORY(CFLCUQueryTVWallTaskListRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryTVWallTaskListResponse)
CFL_REQUEST_FACTORY(CFLCUGetTVWallTaskInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUGetTVWallTaskInfoResponse)
CFL_REQUEST_FACTORY(CFLCUTVWallTaskUpdateRequest)
CFL_RESPONSE_FACTORY(CFLCUTVWallTaskUpdateResponse)
