/*
 * Turns a list of burner drives and a set of burn settings into XML documents and back, from
 * tables that pair element and attribute names with members. For both documents encode() fills a
 * buffer the message owns, while serialize() writes only the frame; on the receiving side
 * deserialize() takes the head and a separate decode() call reads the text into the fields. One
 * list object describes the whole drive document. The set document is pieced together from two
 * value tables with the custom cases between them, and its writer and reader walk these in the
 * same order.
 */
#include "protocol/CFL_CU/CFL_CU_DevBurnerInfo.h"

#include <string.h>
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {

using cfl::Presence;

struct DeviceIdPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_deviceId", &M::_deviceId);
    }
};

// ---- the drive list ----

const cfl::CtcRow<BURNER_INFO> kBurnerRows[] = {
    cfl::ctcAttr("driverType", &BURNER_INFO::_driverType), cfl::ctcAttr("busType", &BURNER_INFO::_busType),
    cfl::ctcAttr("totalSpace", &BURNER_INFO::_totalSpace), cfl::ctcAttr("remainSpace", &BURNER_INFO::_remainSpace),
    cfl::ctcAttr("driverName", &BURNER_INFO::_driveName),
};
// The document is the list alone: the drives sit in the root behind its
// "count", which only tells a reader whether to read them: past it every
// "Burner" is read, and there must be one. A reading replaces the list.
const cfl::CtcList<BURNER_INFO> kBurners = cfl::CtcList<BURNER_INFO>("Burner", kBurnerRows)
                                               .in("DevBurnerInfo")
                                               .count("count")
                                               .fill(cfl::ListFill::Clear)
                                               .firstItem(Presence::Required);

// ---- the set document ----

typedef CFLCUSetDevBurnerInfoRequest SetInfo;

// One value of the set document: the element that holds it and the row of
// its attribute. Entries in a row that name the same element share it.
struct ElementAttr {
    // Compared by its text, not its address, and held as a plain pointer, so the name must outlive
    // the table, as the string literals below do.
    const char* element;
    cfl::CtcRow<SetInfo> row;
};

// Before the custom cases ...
const ElementAttr kCaseValues[] = {
    {"DeviceId", cfl::ctcAttr("deviceId", &SetInfo::_deviceId)},
    {"CaseNo", cfl::ctcAttr("caseNo", &SetInfo::_caseNo)},
    {"CaseName", cfl::ctcAttr("caseName", &SetInfo::_caseName)},
    {"OfficialMan", cfl::ctcAttr("officialMan", &SetInfo::_officialMan)},
    {"Position", cfl::ctcAttr("position", &SetInfo::_position)},
    {"RelatedMan", cfl::ctcAttr("relatedMan", &SetInfo::_relatedMan)},
    {"DiskNo", cfl::ctcAttr("diskNo", &SetInfo::_diskNo)},
    {"CustomCase", cfl::ctcAttr("customCase", &SetInfo::_customCase)},
};
// ... and behind them.
const ElementAttr kBurnValues[] = {
    {"Password", cfl::ctcAttr("password", &SetInfo::_password)},
    {"DataCheckOsdEn", cfl::ctcAttr("DataCheckOsdEn", &SetInfo::_dataCheckOsdEn)},
    {"AttachFileEn", cfl::ctcAttr("AttachFileEn", &SetInfo::_attachFileEn)},
    {"MultiBurnerDataCheck", cfl::ctcAttr("enable", &SetInfo::_multiBurnerDataCheck)},
    {"MultiBurnerDataCheck", cfl::ctcAttr("speed", &SetInfo::_multiBurnerDataCheckSpeed)},
    {"channelNum", cfl::ctcAttr("channelNum", &SetInfo::_channelNum)},
};

const cfl::CtcRow<CUSTOMCASE> kCaseRows[] = {
    cfl::ctcAttr("CaseTitle", &CUSTOMCASE::caseTitle),
    cfl::ctcAttr("CaseContent", &CUSTOMCASE::caseContent),
};
// The custom cases: gated by the container's "count", appended to the list.
const cfl::CtcList<CUSTOMCASE> kCustomCases =
    cfl::CtcList<CUSTOMCASE>("Case", kCaseRows).in("CustomCases").count("count").firstItem(Presence::Required);

// What the set document's writer and reader print when the document helper
// fails.
const cfl::CtcErrorStyle kEncodeFailed = {-1, -1, "xml failed.", "xml failed."};
const cfl::CtcErrorStyle kDecodeFailed = {-1, -1, "xml failed", "xml failed"};

// Calls fn(element, first, end) once per element of the table, with its
// entries [first, end).
template <size_t N, class F>
void eachElement(const ElementAttr (&table)[N], F&& fn) {
    // j runs to the first entry with another name, so only neighbours share an element. In
    // kBurnValues i = 3 gives j = 5: fn gets "MultiBurnerDataCheck" once with its "enable" and
    // "speed" rows, and the six entries make five elements. The same name further apart would
    // yield two elements.
    for (size_t i = 0; i < N;) {
        size_t j = i + 1;
        while (j < N && strcmp(table[j].element, table[i].element) == 0) ++j;
        fn(table[i].element, &table[i], &table[j]);
        i = j;
    }
}

// Writes one element per group, with the group's attributes in table order. Each new_enter() needs
// its leave(): without it the next element would be nested in this one instead of standing beside
// it.
template <size_t N>
void writeValues(CTCXml& doc, const SetInfo& m, const ElementAttr (&table)[N]) {
    eachElement(table, [&](const char* element, const ElementAttr* e, const ElementAttr* end) {
        doc.new_enter(element);
        for (; e != end; ++e) e->row.write(doc, m);
        doc.leave();
    });
}

// Mirrors writeValues(), but enters elements that must already exist. A missing one fails the
// whole decode(), and as each value goes straight into m, those read before it are not rolled
// back.
template <size_t N>
void readValues(CTCXml& doc, SetInfo& m, const ElementAttr (&table)[N]) {
    eachElement(table, [&](const char* element, const ElementAttr* e, const ElementAttr* end) {
        doc.enter(element);
        for (; e != end; ++e) e->row.read(doc, m);
        doc.leave();
    });
}

}  // namespace

// ---- CU_GetDevBurnerInfo ----

CFLCUGetDevBurnerInfoRequest::CFLCUGetDevBurnerInfoRequest() {
    cfl::initRequest<DeviceIdPairs>(*this, CFL_CU_GET_DEV_BURNER_INFO);
}
CFLCUGetDevBurnerInfoRequest::~CFLCUGetDevBurnerInfoRequest() {}

int CFLCUGetDevBurnerInfoRequest::serialize() { return cfl::writeForm<DeviceIdPairs>(*this); }

int CFLCUGetDevBurnerInfoRequest::deserialize(char* data, int len) {
    return cfl::readForm<DeviceIdPairs>(*this, data, len);
}

CFLCUGetDevBurnerInfoResponse::CFLCUGetDevBurnerInfoResponse() {
    cfl::initResponse<cfl::NoFields>(*this, CFL_CU_GET_DEV_BURNER_INFO);
    // The destructor frees _data, so it has to be null until encode() gives it a document.
    cfl::noBuffers(_data, _dataLen);
}
CFLCUGetDevBurnerInfoResponse::~CFLCUGetDevBurnerInfoResponse() { cfl::freeBuffers(_data, _dataLen); }

int CFLCUGetDevBurnerInfoResponse::serialize() { return cfl::writeFrame(*this); }

int CFLCUGetDevBurnerInfoResponse::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

// WithNul counts the terminator too: a document of 200 characters gives a _dataLen of 201.
int32 CFLCUGetDevBurnerInfoResponse::encode() {
    return kBurners.encodeTo(_data, _dataLen, _burnerInfo, cfl::TextLen::WithNul);
}

// A root count of 5 with two "Burner" elements yields two drives; a count of 0 yields none however
// many follow. The old list is gone in both cases.
int32 CFLCUGetDevBurnerInfoResponse::decode(char* text, int size) {
    return kBurners.decodeFrom(text, size, _burnerInfo, cfl::kCtcDecodeFailed, 1);
}

// ---- CU_SetDevBurnerInfo ----

CFLCUSetDevBurnerInfoRequest::CFLCUSetDevBurnerInfoRequest()
    : _customCase(false),
      _dataCheckOsdEn(false),
      _attachFileEn(false),
      _multiBurnerDataCheck(false),
      _multiBurnerDataCheckSpeed(0),
      _channelNum(1) {
    // initRequest() gets no field table here, so this constructor must give each plain member its
    // start value itself; one added to the class needs a line here or in the list above.
    memset(_deviceId, 0, sizeof _deviceId);
    memset(_caseNo, 0, sizeof _caseNo);
    memset(_caseName, 0, sizeof _caseName);
    memset(_officialMan, 0, sizeof _officialMan);
    memset(_position, 0, sizeof _position);
    memset(_relatedMan, 0, sizeof _relatedMan);
    memset(_diskNo, 0, sizeof _diskNo);
    memset(_password, 0, sizeof _password);
    cfl::initRequest<cfl::NoFields>(*this, CFL_CU_SET_DEV_BURNER_INFO);
    cfl::noBuffers(_data, _dataLen);
}
CFLCUSetDevBurnerInfoRequest::~CFLCUSetDevBurnerInfoRequest() { cfl::freeBuffers(_data, _dataLen); }

int CFLCUSetDevBurnerInfoRequest::serialize() { return cfl::writeFrame(*this); }

int CFLCUSetDevBurnerInfoRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

int32 CFLCUSetDevBurnerInfoRequest::encode() {
    return cfl::ctcEncode(
        _data, _dataLen,
        [this](CTCXml& doc) {
            return cfl::ctcNew(doc, "BurnerInfo", [this](CTCXml& d) {
                writeValues(d, *this, kCaseValues);
                // The cases repeat, so they go through a list object that also writes their count;
                // the tables around them hold single values only.
                kCustomCases.write(d, _customCases);
                writeValues(d, *this, kBurnValues);
                return 0;
            });
        },
        cfl::TextLen::WithNul, kEncodeFailed);
}

int32 CFLCUSetDevBurnerInfoRequest::decode(char* text, int size) {
    return cfl::ctcLoad(
        text, size,
        [this](CTCXml& doc) {
            return cfl::ctcLevel(doc, "BurnerInfo", Presence::Required, [this](CTCXml& d) {
                readValues(d, *this, kCaseValues);
                // Appends, so a second decode() on the same object adds to the first: two cases
                // read twice give four. A caller who wants a fresh list has to clear _customCases
                // beforehand.
                int r = kCustomCases.read(d, _customCases);
                // Stops before kBurnValues, so after a failed case list the password and the
                // values behind it keep what they held.
                if (r < 0) return r;
                readValues(d, *this, kBurnValues);
                return 0;
            });
        },
        kDecodeFailed, 1);
}

// Supplies nothing but the operation; reading and writing the answer are left to the base class.
CFLCUSetDevBurnerInfoResponse::CFLCUSetDevBurnerInfoResponse() : CFLSaltRequiredResponse(CFL_CU_SET_DEV_BURNER_INFO) {}
CFLCUSetDevBurnerInfoResponse::~CFLCUSetDevBurnerInfoResponse() {}

CFL_REQUEST_FACTORY(CFLCUGetDevBurnerInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUGetDevBurnerInfoResponse)
CFL_REQUEST_FACTORY(CFLCUSetDevBurnerInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUSetDevBurnerInfoResponse)
