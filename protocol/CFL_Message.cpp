#include "protocol/CFL_Message.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "DStr.h"
#include "HTTP/ZQString.h"
#include "Utils/WordHash.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/CFL_Fun/CFL_Fun_UnknownPacket.h"

// ---- the operation table ----------------------------------------------------

// Forward declarations of every class the table names.
#define CFL_ROW(op, name, Req, Res) \
    class Req;                      \
    class Res;
#define CFL_ROW_UNBUILT(op, name)
#include "protocol/CFL_OperationRows.inc"
#undef CFL_ROW
#undef CFL_ROW_UNBUILT

namespace {

const CFL_OPERATION_UNIT CFL_ALL_PROTOCOL_UNITS[] = {
#define CFL_ROW(op, name, Req, Res) {op, name, &protocolPduRequestFatcory<Req>, &protocolPduResponseFatcory<Res>},
#define CFL_ROW_UNBUILT(op, name) {op, name, nullptr, nullptr},
#include "protocol/CFL_OperationRows.inc"
#undef CFL_ROW
#undef CFL_ROW_UNBUILT
};

const int kRowCount = (int)(sizeof CFL_ALL_PROTOCOL_UNITS / sizeof CFL_ALL_PROTOCOL_UNITS[0]);
static_assert(sizeof CFL_ALL_PROTOCOL_UNITS / sizeof CFL_ALL_PROTOCOL_UNITS[0] == 505,
              "the operation table has 505 rows");

// Rows 1 to 504 take part in the searches; row 0 stands for "no row".
// Every received frame looks its row up twice by name and every sent one
// once by code, so both go through hash tables built once on first use
// instead of walking the rows: open addressing over 1024 slots (about twice
// the rows), each slot the index of a row, 0 for an empty slot. A name or
// code that two rows share finds the first of them, as the walk did.
class RowIndex {
public:
    RowIndex() {
        for (int i = 1; i < kRowCount; ++i) {
            m_nameLen[i] = strlen(CFL_ALL_PROTOCOL_UNITS[i]._opStr);
            uint32_t slot = name_hash(CFL_ALL_PROTOCOL_UNITS[i]._opStr, m_nameLen[i]);
            while (m_byName[slot] != 0 && !same_name(m_byName[slot], CFL_ALL_PROTOCOL_UNITS[i]._opStr, m_nameLen[i]))
                slot = (slot + 1) % kSlots;
            if (m_byName[slot] == 0) m_byName[slot] = (uint16_t)i;
            uint32 code = (uint32)CFL_ALL_PROTOCOL_UNITS[i]._opType;
            slot = code_hash(code);
            while (m_byCode[slot] != 0 && (uint32)CFL_ALL_PROTOCOL_UNITS[m_byCode[slot]]._opType != code)
                slot = (slot + 1) % kSlots;
            if (m_byCode[slot] == 0) m_byCode[slot] = (uint16_t)i;
        }
    }
    const CFL_OPERATION_UNIT* byName(const char* name, size_t len) const {
        for (uint32_t slot = name_hash(name, len); m_byName[slot] != 0; slot = (slot + 1) % kSlots)
            if (same_name(m_byName[slot], name, len)) return &CFL_ALL_PROTOCOL_UNITS[m_byName[slot]];
        return nullptr;
    }
    const CFL_OPERATION_UNIT* byCode(uint32 code) const {
        for (uint32_t slot = code_hash(code); m_byCode[slot] != 0; slot = (slot + 1) % kSlots)
            if ((uint32)CFL_ALL_PROTOCOL_UNITS[m_byCode[slot]]._opType == code)
                return &CFL_ALL_PROTOCOL_UNITS[m_byCode[slot]];
        return nullptr;
    }

private:
    static const uint32_t kSlots = 1024;
    static_assert(kSlots > 2 * kRowCount - 2, "the tables stay at most half full");
    // Names are hashed eight bytes at a time (Utils/WordHash.h).
    static uint32_t name_hash(const char* name, size_t len) {
        return (uint32_t)(wordhash::hash(name, len, wordhash::plainWord, wordhash::sameByte) >> 32) % kSlots;
    }
    static uint32_t code_hash(uint32 code) { return (uint32_t)(code * 2654435761u) >> 22; }
    bool same_name(int row, const char* name, size_t len) const {
        return m_nameLen[row] == len && memcmp(CFL_ALL_PROTOCOL_UNITS[row]._opStr, name, len) == 0;
    }

    uint16_t m_byName[kSlots] = {};
    uint16_t m_byCode[kSlots] = {};
    size_t m_nameLen[kRowCount] = {};
};

const RowIndex& row_index() {
    static const RowIndex index;
    return index;
}

const CFL_OPERATION_UNIT* row_of_code(uint32 code) { return row_index().byCode(code); }

const CFL_OPERATION_UNIT* row_of_name(const char* name, size_t len) { return row_index().byName(name, len); }

const char* name_of_code(uint32 code) {
    const CFL_OPERATION_UNIT* row = row_of_code(code);
    return row ? row->_opStr : CFL_ALL_PROTOCOL_UNITS[0]._opStr;
}

const char* unit_name(uint32 unit) { return CFL_STR_TYPES[unit < (uint32)UNIT_END ? unit : 0]; }

// The first unit of the name of len characters, or 0 (UnKnown).
uint32 unit_of_name(const char* name, size_t len) {
    for (int i = 0; i < UNIT_END; ++i)
        if (strnlen(CFL_STR_TYPES[i], sizeof CFL_STR_TYPES[i]) == len && memcmp(CFL_STR_TYPES[i], name, len) == 0)
            return (uint32)i;
    return 0;
}

// The rows of the "CFL_Asynch" line, in the order the writer puts its keys,
// for the table reader (UrlFormTable): the offsets are those of the members
// in the CFLMessage part of any message.
void set_operation(void* member, const char* value, size_t len, char*) {
    const CFL_OPERATION_UNIT* row = row_of_name(value, len);
    *static_cast<uint32*>(member) = row ? (uint32)row->_opType : 0;
}
void set_unit(void* member, const char* value, size_t len, char*) {
    *static_cast<uint32*>(member) = unit_of_name(value, len);
}
void set_distributed_session(void* member, const char* value, size_t len, char* scratch) {
    memmove(scratch, value, len);
    scratch[len] = 0;
    *static_cast<uint64*>(member) = (uint64)qrn::DStr(scratch).asInt64();
}

const cfl::UrlFormTable& asynch_table(CFLMessage& m) {
    static const cfl::UrlFormTable table = [&m] {
        const char* base = reinterpret_cast<const char*>(&m);
        auto at = [base](const void* member) { return (size_t)(static_cast<const char*>(member) - base); };
        cfl::UrlFormTable t;
        t.add("operation", at(&m._operation), &set_operation);
        t.add("session", at(&m._session), &cfl::TableMember<uint32>::set);
        t.add("sequence", at(&m._sequence), &cfl::TableMember<uint32>::set);
        t.add("unit", at(&m._unit), &set_unit);
        t.add("distributedSession", at(&m._distributedSession), &set_distributed_session);
        t.add("id", at(&m._id), &cfl::TableMember<uint32>::set);
        return t;
    }();
    return table;
}

void copy_bounded(char* dest, size_t destlen, const char* src) {
    if (dest == nullptr || destlen == 0) return;
    size_t n = strlen(src);
    if (n > destlen - 1) n = destlen - 1;
    memcpy(dest, src, n);
    dest[n] = 0;
}

}  // namespace

// ---- CFLMessage -------------------------------------------------------------

qrn::DAtomic CFLMessage::g_cfl_msg_count;

CFLMessage::CFLMessage()
    : _unit(0),
      _operation(0),
      _session(0),
      _sequence(0),
      _distributedSession(0),
      _id(0),
      _sendBuffer(nullptr),
      _sendBufLen(0),
      _largeBody(nullptr),
      _largeBodyLen(0) {
    copy_bounded(_version, sizeof _version, "1.0.0.0");
    memset(_salt, 0, sizeof _salt);
    g_cfl_msg_count.add(1);
}

CFLMessage::~CFLMessage() {
    g_cfl_msg_count.sub(1);
    delete[] _largeBody;
    delete[] _sendBuffer;
}

int CFLMessage::packetLineInside(char* buffer, size_t buffer_len) {
    cfl::PairFormatter pairs(256);
    pairs.text("operation", name_of_code(_operation));
    pairs.u32("session", _session);
    pairs.u32("sequence", _sequence);
    pairs.text("unit", unit_name(_unit));
    if (_distributedSession != 0) pairs.u64("distributedSession", _distributedSession);
    pairs.last().u32("id", _id);

    std::string line = "CFL_Asynch:" + pairs.str();
    if (line.size() > 253) line.resize(253);  // the line's own 256-byte area
    line += "\r\n";
    qrn::DStr::strcat_x(buffer, (int)buffer_len, line.c_str());
    return 0;
}

int CFLMessage::parseLineInside(char* data) {
    if (data == nullptr || strstr(data, "CFL_Asynch") == nullptr) return -1;
    const char* colon = strchr(data, ':');
    if (colon == nullptr || colon == data) return -1;
    const char* text = colon + 1;
    _distributedSession = 0;  // left out of the line when it is 0
    // Every pair of a known key sets its member (the last one of a repeated
    // key stays): "session", "sequence" and "id" as strtoul reads them,
    // "distributedSession" as DStr::asInt64, the operation and the unit by
    // their names.
    cfl::readTablePairs(text, (int)strlen(text), 256, asynch_table(*this), this);
    return 0;
}

int CFLMessage::operationIntToStr(char* dest, size_t destlen) {
    copy_bounded(dest, destlen, name_of_code(_operation));
    return 0;
}

int CFLMessage::operationStrToInt(const char* src) {
    _operation = 0;
    const CFL_OPERATION_UNIT* row = src ? row_of_name(src, strlen(src)) : nullptr;
    if (row) _operation = (uint32)row->_opType;
    return 0;
}

int CFLMessage::unitTypeToName(char* destName, size_t max_len) {
    copy_bounded(destName, max_len, unit_name(_unit));
    return 0;
}

int CFLMessage::unitNameToType(const char* srcName) {
    _unit = srcName != nullptr ? unit_of_name(srcName, strlen(srcName)) : 0;
    return 0;
}

int CFLMessage::attachLargeBody(char* body, int len) {
    if (body == nullptr) return -1;
    if (len < 1) return -2;
    return cfl::keepCopy(body, len, _largeBody, _largeBodyLen);
}

namespace {

// The first "\r\n\r\n" in the len bytes at data, or null: each line feed
// is met once, and the one that ends a CR LF followed by another CR LF marks
// it (a search by the whole four bytes sets up more than a head is long).
const char* find_blank_line(const char* data, size_t len) {
    if (len < 4) return nullptr;
    const char* end = data + len;
    const char* p = data + 1;
    while (end - p >= 3) {
        const char* lf = (const char*)memchr(p, '\n', (size_t)(end - p - 2));
        if (lf == nullptr) return nullptr;
        if (lf[-1] == '\r' && lf[1] == '\r' && lf[2] == '\n') return lf - 1;
        p = lf + 1;
    }
    return nullptr;
}

}  // namespace

CFLMessage* CFLMessage::createPDUFromStream(char* data, int len, int& retLen) {
    if (data == nullptr || len <= 0) return nullptr;
    // The head: up to and including the first blank line, read within len.
    const char* end = find_blank_line(data, (size_t)len);
    if (end == nullptr || end == data) return nullptr;
    size_t headLen = (size_t)(end - data) + 4;
    if (headLen > 1023) headLen = 1023;
    char head[1024];
    memcpy(head, data, headLen);
    head[headLen] = 0;
    String::trim(head);

    bool response;
    if (strncmp(head, "HTTP", 4) == 0)
        response = true;
    else if (strncmp(head, "GET", 3) == 0 || strncmp(head, "POST", 4) == 0)
        response = false;
    else
        return nullptr;

    const CFL_OPERATION_UNIT* row = nullptr;
    const char* op = strstr(head, "operation=");
    if (op != nullptr) {
        op += strlen("operation=");
        const char* amp = strchr(op, '&');
        if (amp != nullptr) row = row_of_name(op, (size_t)(amp - op));
    }

    CFLMessage* msg = nullptr;
    if (response) {
        CFLMessageResponse* r = row && row->_resFactory ? row->_resFactory() : nullptr;
        msg = r ? static_cast<CFLMessage*>(r) : new CFLUnknownPacketResponse;
    } else {
        CFLMessageRequest* r = row && row->_reqFactory ? row->_reqFactory() : nullptr;
        msg = r ? static_cast<CFLMessage*>(r) : new CFLUnknownPacketRequest;
    }

    retLen = msg->deserialize(data, len);
    if (retLen > 0) return msg;
    delete msg;
    return nullptr;
}

int CFLMessage::parseMutiAddr(std::string& strSrc, std::string& strDestIP, int& port) {
    std::string entry;
    int result;
    size_t bar = strSrc.find('|');
    if (bar != std::string::npos) {
        entry = strSrc.substr(0, bar);
        strSrc = strSrc.substr(bar + 1);
        result = 0;
    } else {
        entry = strSrc;
        result = 1;
    }
    if (entry.empty()) return result;

    std::string host = entry;
    int p = 0;
    size_t colons = 0;
    for (char c : entry) colons += c == ':';
    if (colons == 1) {
        size_t c = entry.find(':');
        p = (int)strtol(entry.c_str() + c + 1, nullptr, 10);
        host = entry.substr(0, c);
    } else if (colons >= 2) {
        size_t lastBracket = entry.rfind(']');
        size_t lastColon = entry.rfind(':');
        if (lastBracket != std::string::npos && lastColon > lastBracket) {
            p = (int)strtol(entry.c_str() + lastColon + 1, nullptr, 10);
            host = entry.substr(0, lastColon);
        }
    }
    size_t open = host.find('[');
    if (open != std::string::npos) {
        size_t close = host.rfind(']');
        if (close != std::string::npos && close > open)
            host = host.substr(open + 1, close - open - 1);
        else
            host = host.substr(open + 1);
    }
    size_t slash = host.rfind('/');
    if (slash != std::string::npos) host = host.substr(0, slash);
    strDestIP = host;
    port = p;
    return result;
}

void* CFLMessage::GetAllProtocol(int& protoNum) {
    protoNum = kRowCount;
    return (void*)CFL_ALL_PROTOCOL_UNITS;
}

int CFLMessage::getAllOperationMap(std::map<int, std::string>& mapProtoOperation) {
    for (int i = 1; i < kRowCount; ++i)
        mapProtoOperation[(int)CFL_ALL_PROTOCOL_UNITS[i]._opType] = CFL_ALL_PROTOCOL_UNITS[i]._opStr;
    return 0;
}

int CFLMessage::GetCFLMsgCount() { return g_cfl_msg_count.get(); }

const char* CFLMessage::GetLibInfo() { return "ferrin message library 1.0.0, built " __DATE__ " " __TIME__; }

// ---- CFLMessageRequest / CFLMessageResponse ----------------------------------

CFLMessageRequest::CFLMessageRequest() : _destPort(0) { memset(_destIp, 0, sizeof _destIp); }
CFLMessageRequest::~CFLMessageRequest() {}

int CFLMessageRequest::parseLine(char* data) { return parseLineInside(data); }
int CFLMessageRequest::packetLine() { return packetLineInside(_buffer, sizeof _buffer); }

CFLMessageResponse* CFLMessageRequest::createResponse(int code, const char* desc) {
    const CFL_OPERATION_UNIT* row = row_of_code(_operation);
    CFLMessageResponse* r = row && row->_resFactory ? row->_resFactory() : nullptr;
    if (r == nullptr) r = new CFLUnknownPacketResponse;
    copy_bounded(r->_version, sizeof r->_version, _version);
    r->_unit = _unit;
    r->_operation = _operation;
    r->_session = _session;
    r->_sequence = _sequence;
    r->_distributedSession = _distributedSession;
    r->_id = _id;
    r->result = code;
    copy_bounded(r->message, sizeof r->message, desc ? desc : "");
    return r;
}

CFLMessageResponse::CFLMessageResponse() {}
CFLMessageResponse::~CFLMessageResponse() {}

int CFLMessageResponse::parseLine(char* data) { return parseLineInside(data); }
int CFLMessageResponse::packetLine() { return packetLineInside(_buffer, sizeof _buffer); }
