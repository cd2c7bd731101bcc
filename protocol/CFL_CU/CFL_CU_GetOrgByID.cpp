#include "protocol/CFL_CU/CFL_CU_GetOrgByID.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <new>
#include <string>
#include <vector>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_PugiCodec.h"
#include "protocol/codec/CFL_TinyXmlAttributes.h"

namespace {

// The most characters of a record list, written or read.
const size_t kListText = 255;
// The records in one value: each one ends with ",".
const cfl::ListValue kRecords(',', cfl::ListEnd::Terminated, kListText);
// Room an encoded text gets beyond the organisation document, at least.
const size_t kEncodeRoom = 400;

// The request's pairs: its record list "vrpi" travels last, cut to the line.
struct OrgByIDPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(384).pairBuf(384);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("encode", &M::encode);
        f("root_encode", &M::root_encode);
    }
};

// The list text of the first n records: "seq|engine|conn|session|id|," each,
// whole, up to the last one that fits in 255 characters.
std::string recordsText(const std::list<ResponseInfo*>& list, size_t n) {
    std::vector<std::string> items;
    for (const ResponseInfo* r : list) {
        if (items.size() == n) break;
        if (r == nullptr) continue;
        char item[64];
        snprintf(item, sizeof item, "%d|%d|%d|%d|%d|", (int)r->_sequence, (int)r->engineId, (int)r->connId,
                 (int)r->session, (int)r->id);
        items.push_back(item);
    }
    std::string text;
    cfl::joinList(text, kRecords, items);
    return text;
}

// Appends the complete records of a list text (its first 255 characters)
// to list. A "|" ends a value, which goes into the next field in the order
// sequence, engine, connection, session, id; a "," starts the next value's
// text without moving to another field; after the fifth value the record is
// appended. A record without its fifth value at the end is dropped.
void readRecords(const char* text, std::list<ResponseInfo*>& list) {
    if (text == nullptr) return;
    size_t n = strnlen(text, kListText);
    ResponseInfo rec = ResponseInfo();
    int field = 0;
    size_t start = 0;
    for (size_t i = 0; i < n; ++i) {
        if (text[i] == ',') {
            start = i + 1;
            continue;
        }
        if (text[i] != '|') continue;
        std::string value(text + start, i - start);
        // strtol, the low 32 bits kept: "-1" and "4294967295" give one value.
        uint32 v = (uint32)strtol(value.c_str(), nullptr, 10);
        start = i + 1;
        switch (field++) {
            case 0:
                rec._sequence = v;
                break;
            case 1:
                rec.engineId = (int32)v;
                break;
            case 2:
                rec.connId = (int32)v;
                break;
            case 3:
                rec.session = (int32)v;
                break;
            default:
                rec.id = (int32)v;
                break;
        }
        if (field < 5) continue;
        ResponseInfo* r = new (std::nothrow) ResponseInfo(rec);
        if (r == nullptr) return;
        try {
            list.push_back(r);
        } catch (const std::bad_alloc&) {
            delete r;
            return;
        }
        rec = ResponseInfo();
        field = 0;
    }
}

void deleteRecords(std::list<ResponseInfo*>& list) {
    for (ResponseInfo* r : list) delete r;
    list.clear();
}

ResponseInfo* lastRecord(std::list<ResponseInfo*>& list) { return list.empty() ? nullptr : list.back(); }

}  // namespace

CFLCUGetOrgByIDRequest::CFLCUGetOrgByIDRequest() {
    cfl::initRequest<OrgByIDPairs>(*this, CFL_CU_GET_ORG_BY_ID);
    _unit = UNIT_OP_CLIENT;
}

CFLCUGetOrgByIDRequest::~CFLCUGetOrgByIDRequest() { deleteRecords(_v_responseinfo); }

// Hand-written: the last pair, "vrpi", is the text of the response records (recordsText, readRecords).
int CFLCUGetOrgByIDRequest::serialize() {
    std::string records = recordsText(_v_responseinfo, _v_responseinfo.size());
    cfl::UrlFormWriter w(*this, OrgByIDPairs::kKnobs.lineSize, cfl::UrlKind::Plain, cfl::PairCut::LastOnly);
    cfl::putFields<OrgByIDPairs>(w, *this, cfl::LastPair::WithAmp);
    return w.last().text("vrpi", records).finish();
}

int CFLCUGetOrgByIDRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, OrgByIDPairs::kKnobs.pairBufSize);
    return cfl::readFields<OrgByIDPairs>(r, *this)
        .on("vrpi", [this](const char* value) { readRecords(value, _v_responseinfo); })
        .read(data, len, cfl::Shape::Plain);
}

void CFLCUGetOrgByIDRequest::PushResponseInfo(ResponseInfo* info) {
    if (info == nullptr) return;
    try {
        _v_responseinfo.push_back(info);
    } catch (const std::bad_alloc&) {
        delete info;
    }
}

ResponseInfo* CFLCUGetOrgByIDRequest::GetResponseInfo() { return lastRecord(_v_responseinfo); }

CFLCUGetOrgByIDResponse::CFLCUGetOrgByIDResponse() : CFLHeadResponse(CFL_CU_GET_ORG_BY_ID) {
    _unit = UNIT_OP_CLIENT;
    cfl::noBuffers(_orgxml, _orgxmllen, _encodexml, _encodexmllen);
}

CFLCUGetOrgByIDResponse::~CFLCUGetOrgByIDResponse() {
    deleteRecords(_v_responseinfo);
    cfl::freeBuffers(_orgxml, _orgxmllen, _encodexml, _encodexmllen);
}

ResponseInfo* CFLCUGetOrgByIDResponse::GetResponseInfo() { return lastRecord(_v_responseinfo); }

int CFLCUGetOrgByIDResponse::encode(char* orgxml) {
    const char* org = orgxml ? orgxml : "";
    size_t orgLen = strlen(org);
    if (orgLen >= (size_t)cfl::kMaxPeerAllocation) return -1;
    try {
        // The most recent record goes once the text is built: the list text
        // holds the records before it.
        size_t keep = _v_responseinfo.empty() ? 0 : _v_responseinfo.size() - 1;
        TiXmlDocument doc;
        TiXmlElement* orgElement = new TiXmlElement("orgxml");
        doc.LinkEndChild(orgElement);
        orgElement->LinkEndChild(new TiXmlText(org));
        TiXmlElement* vrpi = new TiXmlElement("vrpi");
        doc.LinkEndChild(vrpi);
        vrpi->LinkEndChild(new TiXmlText(recordsText(_v_responseinfo, keep).c_str()));
        std::string text;
        if (cfl::printText(doc, text) < 0) return -1;
        // At least the organisation document's length and 400 bytes, and
        // always the whole printed text.
        size_t room = orgLen + kEncodeRoom;
        if (room > (size_t)cfl::kMaxPeerAllocation) room = (size_t)cfl::kMaxPeerAllocation;
        if (cfl::ownText(text, _encodexml, _encodexmllen, cfl::TextLen::Text, room) < 0) return -1;
    } catch (...) {
        return -1;
    }
    if (!_v_responseinfo.empty()) {
        delete _v_responseinfo.back();
        _v_responseinfo.pop_back();
    }
    return _encodexmllen;
}

int CFLCUGetOrgByIDResponse::dencode(char* data, int len) {
    if (data == nullptr || len < 0 || len > cfl::kMaxPeerAllocation) return -1;
    try {
        TiXmlDocument doc;
        if (!cfl::parseTinyXml(doc, data, len)) return -1;
        const TiXmlElement* org = doc.FirstChildElement("orgxml");
        if (org == nullptr) return -1;
        const TiXmlElement* vrpi = org->NextSiblingElement("vrpi");
        if (vrpi == nullptr) {
            cfl::freeBuffers(_orgxml, _orgxmllen);
            return -1;
        }
        const char* text = cfl::elementText(*org);
        if (cfl::ownText(std::string(text ? text : ""), _orgxml, _orgxmllen) < 0) return -1;
        readRecords(cfl::elementText(*vrpi), _v_responseinfo);
        if (const ResponseInfo* last = lastRecord(_v_responseinfo)) _sequence = last->_sequence;
        return 0;
    } catch (...) {
        return -1;
    }
}

CFL_REQUEST_FACTORY(CFLCUGetOrgByIDRequest)
CFL_RESPONSE_FACTORY(CFLCUGetOrgByIDResponse)
