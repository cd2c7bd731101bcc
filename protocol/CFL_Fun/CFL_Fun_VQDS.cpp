/*
 * Converts diagnosis tasks and reports between records and XML documents, and frames the messages
 * that carry them. Attribute tables tie record members to XML names, and encode() and decode()
 * share them, so both directions follow one mapping. A sender calls encode(), attaches the buffer,
 * then serialize(), which writes the head alone; a receiver calls deserialize() and hands the body
 * to decode(). Report results need an extra pair of functions for their map.
 */
#include "protocol/CFL_Fun/CFL_Fun_VQDS.h"

#include <string.h>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/codec/CFL_PugiCodec.h"

namespace xml = qrn::pugi;

namespace {

// The encode buffer is never smaller than this; a longer document gets a
// buffer of its own length (up to the allocation cap) rather than being cut.
const size_t kEncodeBufSize = 2097152;

// ---- task document ----

const cfl::PugiAttr<CFLFunVQDSTaskRequest> kOperationRows[] = {
    {"type", &CFLFunVQDSTaskRequest::_operationType},
};
// One record has two tables here because its id and its time sit on different elements.
const cfl::PugiAttr<VQDSTask> kTaskIdRows[] = {
    {"id", &VQDSTask::id},
};
const cfl::PugiAttr<VQDSTask> kTimeRows[] = {
    {"time", &VQDSTask::residentTime},
};
const cfl::PugiAttr<VQDiagnoseItem> kItemRows[] = {
    {"type", &VQDiagnoseItem::item},
    {"warn", &VQDiagnoseItem::warnValue},
    {"alarm", &VQDiagnoseItem::alarmValue},
};
const cfl::PugiList<VQDiagnoseItem> kItems("item", kItemRows);

// Named once for encode() and decode(), which must agree on the spelling.
const char kChannelCode[] = "channelCode";
const char kCode[] = "code";

// Only this operation type carries a task.
const int32 kTaskOperation = 1;

// ---- report document ----

// One "DiagValue": an entry of a result's map.
struct DiagValue {
    VQD_ITEM_TYPE item;
    int32 value;
};
const cfl::PugiAttr<DiagValue> kValueRows[] = {
    {"item", &DiagValue::item},
    {"value", &DiagValue::value},
};
const char kDiagValue[] = "DiagValue";
// What one map entry takes: the value and a tree node's links and colour.
const size_t kMapEntrySize = sizeof(std::map<VQD_ITEM_TYPE, int32>::value_type) + 4 * sizeof(void*);

// The map iterates in ascending key order, so entries for items 7 and 2 are written as 2, then 7,
// whatever order they were inserted in.
bool writeValues(xml::xml_node e, const VQDSTaskResult& r) {
    for (const auto& entry : r.resultMap) {
        // The tables address members of DiagValue, so each map pair is copied into one first.
        const DiagValue v = {entry.first, entry.second};
        if (!cfl::writeAttributes(e.append_child(kDiagValue), v, kValueRows)) return false;
    }
    return true;
}

// A later "DiagValue" of an item replaces the earlier value.
int readValues(const xml::xml_node& e, VQDSTaskResult& r, cfl::RecordBudget& budget) {
    for (xml::xml_node c = e.child(kDiagValue); c; c = c.next_sibling(kDiagValue)) {
        // Zeroed first, so an absent attribute counts as 0: an element with only value="3" stores
        // 3 under item 0.
        DiagValue v = DiagValue();
        cfl::readAttributes(c, v, kValueRows);
        // Looked up before charging: a repeated item reuses its node and costs no budget.
        auto it = r.resultMap.find(v.item);
        if (it != r.resultMap.end()) {
            it->second = v.value;
        } else {
            // Charged before the insertion, so a refused entry is not added. With 4-byte int and
            // 8-byte pointers one entry costs 8 + 4 * 8 = 40 bytes.
            if (!budget.take(kMapEntrySize)) return -1;
            r.resultMap.emplace(v.item, v.value);
        }
    }
    return 0;
}

const cfl::PugiAttr<VQDSTaskResult> kResultRows[] = {
    {"channel", &VQDSTaskResult::channel},
    {"time", &VQDSTaskResult::time},
};
// The rows cover a result's own attributes; the two functions handle its nested map, which no
// single attribute can hold.
const cfl::PugiList<VQDSTaskResult> kResults =
    cfl::PugiList<VQDSTaskResult>("DiagItem", kResultRows).extra(writeValues, readValues);

// ---- both documents ----

// Builds a document (declaration first) with build and prints it into an
// owned buffer: 0, or -1 with buf and len unchanged.
template <class Build>
int encodeDocument(Build&& build, char*& buf, int32& len) {
    // Exceptions end here, so a failed allocation while building or printing reaches the caller as
    // -1.
    try {
        xml::xml_document doc;
        if (!cfl::addDeclaration(doc, "utf-8") || !build(doc)) return -1;
        std::string text;
        if (cfl::printText(doc, text) < 0) return -1;
        // The caller's buffer is first touched here, after building and printing have succeeded. A
        // 500-byte text still gets a buffer of 2097152 bytes, while len becomes 500.
        return cfl::ownText(text, buf, len, cfl::TextLen::Text, kEncodeBufSize);
    } catch (...) {
        return -1;
    }
}

// What a decoder refuses before it changes anything.
bool refusedText(const char* data, int len) { return data == nullptr || len < 0 || len > cfl::kMaxPeerAllocation; }

struct TaskAnswerPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_taskId", &M::_taskId);
        f("_runState", &M::_runState);
        f("_time", &M::_time);
    }
};

}  // namespace

// ---- VQDSTask ----

CFLFunVQDSTaskRequest::CFLFunVQDSTaskRequest() : _operationType(0), _task() {
    cfl::initRequest<cfl::NoFields>(*this, CFL_VQDS_TASK);
    // Puts the buffer members in their empty state, so the destructor can free them even if
    // encode() never ran.
    cfl::noBuffers(_encodebuf, _encodelen);
}
CFLFunVQDSTaskRequest::~CFLFunVQDSTaskRequest() { cfl::freeBuffers(_encodebuf, _encodelen); }

int CFLFunVQDSTaskRequest::serialize() { return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_XML); }

int CFLFunVQDSTaskRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large1);
}

int CFLFunVQDSTaskRequest::encode() {
    return encodeDocument(
        [this](xml::xml_document& doc) {
            if (!cfl::writeAttributes(doc.append_child("OperationType"), *this, kOperationRows)) return false;
            // Any other type ends the document here: type 2 gives the declaration and
            // "OperationType" alone.
            if (_operationType != kTaskOperation) return true;
            xml::xml_node task = doc.append_child("DiagnoseTask");
            if (!cfl::writeAttributes(task.append_child("TaskID"), _task, kTaskIdRows) ||
                !cfl::writeAttributes(task.append_child("Time"), _task, kTimeRows))
                return false;
            xml::xml_node channel = task.append_child("Channel");
            // Checked even when channelVec is empty: the loop would then never run and a failed
            // append would go unnoticed. The empty element must still be written, since decode()
            // requires it.
            if (!channel) return false;
            for (const std::string& code : _task.channelVec) {
                xml::xml_node c = channel.append_child(kChannelCode);
                if (!c || !cfl::setAttribute(c.append_attribute(kCode), code)) return false;
            }
            return kItems.write(task.append_child("DiagItem"), _task.diagItemVec);
        },
        _encodebuf, _encodelen);
}

int CFLFunVQDSTaskRequest::decode(char* data, int len) {
    if (refusedText(data, len)) return -1;
    try {
        // Emptied before parsing, so a text that fails to parse leaves both lists empty, whereas
        // one turned away by refusedText() leaves them as they were.
        _task.diagItemVec.clear();
        _task.channelVec.clear();
        xml::xml_document doc;
        if (!cfl::loadDocument(doc, data, len)) return -102;
        xml::xml_node op = doc.child("OperationType");
        if (!op) return -1;
        // Without a "type" attribute the member keeps its earlier value, and the next test uses
        // that: a new message stops with 0, but one that last held type 1 goes on to require a
        // task.
        cfl::readAttributes(op, *this, kOperationRows);
        if (_operationType != kTaskOperation) return 0;

        xml::xml_node task = doc.child("DiagnoseTask");
        if (!task) return -1;
        xml::xml_node id = task.child("TaskID");
        if (!id) return -1;
        cfl::readAttributes(id, _task, kTaskIdRows);
        xml::xml_node time = task.child("Time");
        if (!time) return -1;
        cfl::readAttributes(time, _task, kTimeRows);

        xml::xml_node channel = task.child("Channel");
        if (!channel) return -1;
        // One budget serves channels and items together, so long channel codes leave less room for
        // items.
        cfl::RecordBudget budget;
        for (xml::xml_node c = channel.child(kChannelCode); c; c = c.next_sibling(kChannelCode)) {
            xml::xml_attribute code = c.attribute(kCode);
            if (!code) continue;
            const char* text = code.value();
            size_t n = strlen(text);
            // The string object is charged along with its text, so many empty codes still use up
            // the budget. Where std::string takes 32 bytes, "c1" costs 34.
            if (!budget.take(sizeof(std::string) + n)) return -1;
            _task.channelVec.push_back(std::string(text, n));
        }

        xml::xml_node items = task.child("DiagItem");
        if (!items) return -1;
        return kItems.read(items, _task.diagItemVec, budget);
    } catch (...) {
        return -1;
    }
}

CFLFunVQDSTaskResponse::CFLFunVQDSTaskResponse() { cfl::initResponse<TaskAnswerPairs>(*this, CFL_VQDS_TASK); }
CFLFunVQDSTaskResponse::~CFLFunVQDSTaskResponse() {}

int CFLFunVQDSTaskResponse::serialize() { return cfl::writeUrlHelper<TaskAnswerPairs>(*this); }

int CFLFunVQDSTaskResponse::deserialize(char* data, int len) {
    return cfl::readUrlHelper<TaskAnswerPairs>(*this, data, len);
}

// ---- VQDSDiagReport ----

CFLFunVQDSDiagReport::CFLFunVQDSDiagReport() : _result() {
    cfl::initRequest<cfl::NoFields>(*this, CFL_VQDS_DIAG_REPORT);
    cfl::noBuffers(_encodebuf, _encodelen);
}
CFLFunVQDSDiagReport::~CFLFunVQDSDiagReport() { cfl::freeBuffers(_encodebuf, _encodelen); }

int CFLFunVQDSDiagReport::serialize() { return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_XML); }

int CFLFunVQDSDiagReport::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large1);
}

int CFLFunVQDSDiagReport::encode() {
    return encodeDocument(
        [this](xml::xml_document& doc) { return kResults.write(doc.append_child("Diagnose"), _result); }, _encodebuf,
        _encodelen);
}

int CFLFunVQDSDiagReport::decode(char* data, int len) {
    if (refusedText(data, len)) return -1;
    try {
        // The old results go before parsing, so a later failure never leaves them mixed with new
        // ones.
        _result.clear();
        xml::xml_document doc;
        if (!cfl::loadDocument(doc, data, len)) return -1;
        xml::xml_node diagnose = doc.child("Diagnose");
        if (!diagnose) return -1;
        return kResults.read(diagnose, _result);
    } catch (...) {
        return -1;
    }
}

// The base template supplies the reading and writing; only the operation is given here.
CFLFunVQDSDiagReportResponse::CFLFunVQDSDiagReportResponse() : CFLHeadResponse(CFL_VQDS_DIAG_REPORT) {}
CFLFunVQDSDiagReportResponse::~CFLFunVQDSDiagReportResponse() {}

// The report is sent as a request, so it gets a request factory although its class name does not
// say so.
CFL_REQUEST_FACTORY(CFLFunVQDSTaskRequest)
CFL_RESPONSE_FACTORY(CFLFunVQDSTaskResponse)
CFL_REQUEST_FACTORY(CFLFunVQDSDiagReport)
CFL_RESPONSE_FACTORY(CFLFunVQDSDiagReportResponse)
