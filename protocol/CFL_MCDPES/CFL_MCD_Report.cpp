/*
 * Turns device lists and live data records into XML documents and back. Tables of rows tie each
 * attribute name to a struct member, and one list object per record type serves both encode() and
 * decode(), so the two directions stay in step. encode() prints into _encodeBuf; decode() parses
 * into a local document, reads the header elements and then the records. Resources are nested in
 * their device through a pair of hooks on the device list.
 */
#include "protocol/CFL_MCDPES/CFL_MCD_Report.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_PugiCodec.h"

namespace xml = qrn::pugi;

namespace {

const cfl::PugiAttr<DEV_INFO_RES> kResourceRows[] = {
    {"id", &DEV_INFO_RES::id},
    {"resType", &DEV_INFO_RES::resType},
    {"resName", &DEV_INFO_RES::resName},
};
// Must stay ahead of kDevices, whose hooks use it.
const cfl::PugiList<DEV_INFO_RES> kResources =
    cfl::PugiList<DEV_INFO_RES>("resTag", kResourceRows).siblings(cfl::Siblings::Any);

const cfl::PugiAttr<DEV_INFO> kDeviceRows[] = {
    {"id", &DEV_INFO::id},     {"name", &DEV_INFO::name},     {"type", &DEV_INFO::type},
    {"desc", &DEV_INFO::desc}, {"resnum", &DEV_INFO::resnum},
};
const cfl::PugiList<DEV_INFO> kDevices =
    cfl::PugiList<DEV_INFO>("devInfo", kDeviceRows)
        .siblings(cfl::Siblings::Any)
        .extra([](xml::xml_node e, const DEV_INFO& d) { return kResources.write(e, d.devRes); },
               [](const xml::xml_node& e, DEV_INFO& d, cfl::RecordBudget& budget) {
                   // Passes on the budget of the enclosing read instead of starting a new one, so
                   // the resources of all devices draw on the same allowance as the devices
                   // themselves.
                   return kResources.read(e, d.devRes, budget);
               });

const cfl::PugiAttr<DEV_LIVE_DATA> kDataRows[] = {
    {"id", &DEV_LIVE_DATA::id},       {"time", &DEV_LIVE_DATA::time},   {"isAlarm", &DEV_LIVE_DATA::isAlarm},
    {"aType", &DEV_LIVE_DATA::aType}, {"level", &DEV_LIVE_DATA::level}, {"val", &DEV_LIVE_DATA::val},
    {"unit", &DEV_LIVE_DATA::unit},   {"desc", &DEV_LIVE_DATA::desc},
};
// With the Clear fill, reading replaces the earlier records, so decode() needs no clear() of its
// own, unlike the device list.
const cfl::PugiList<DEV_LIVE_DATA> kData =
    cfl::PugiList<DEV_LIVE_DATA>("Data", kDataRows).siblings(cfl::Siblings::Any).fill(cfl::ListFill::Clear);

// A text of a std::string, by (pointer, length).
int textLength(const std::string& text) {
    // The size is compared before it is narrowed, so a huge text cannot wrap to a small positive
    // int. The -1 is turned down by the len < 0 check in decode().
    return text.size() > (size_t)cfl::kMaxPeerAllocation ? -1 : (int)text.size();
}

}  // namespace

// ---- mcdReportDevList ----

CFLMCDReportDevListRequest::CFLMCDReportDevListRequest()
    : CFLHeadRequest(CFL_MCD_REPORT_DEV_LIST), _end(0), _devNum(0) {}
CFLMCDReportDevListRequest::~CFLMCDReportDevListRequest() {}

int CFLMCDReportDevListRequest::encode() {
    return cfl::printDocument(_encodeBuf, "devList", [this](xml::xml_node root) {
        // The && chain stops at the first append that fails and hands false to printDocument().
        return cfl::appendElementText(root, "scsID", _scsID) && cfl::appendElementText(root, "end", _end) &&
               cfl::appendElementText(root, "devNum", _devNum) && kDevices.write(root, _devVec);
    });
}

int CFLMCDReportDevListRequest::decode(const std::string& text) { return decode(text.data(), textLength(text)); }

int CFLMCDReportDevListRequest::decode(const char* text, int len) {
    if (text == nullptr || len < 0) return -1;
    try {
        // Comes after the argument check, so a refused call leaves the old list alone. It is
        // needed because kDevices has no Clear fill, and it also ensures that a document without
        // the root yields no devices.
        _devVec.clear();
        xml::xml_document doc;
        if (!cfl::loadDocument(doc, text, len)) return -1;
        xml::xml_node root = doc.child("devList");
        // Returns before the header reads, which would reset the three fields to empty or 0 on a
        // missing root.
        if (!root) return 0;
        cfl::readElementText(root, "scsID", _scsID);
        cfl::readElementText(root, "end", _end);
        cfl::readElementText(root, "devNum", _devNum);
        // Read last, so the header fields are already set when the records fail with -1.
        return kDevices.read(root, _devVec);
    } catch (...) {
        return -1;
    }
}

CFLMCDReportDevListResponse::CFLMCDReportDevListResponse() : CFLHeadResponse(CFL_MCD_REPORT_DEV_LIST) {}
CFLMCDReportDevListResponse::~CFLMCDReportDevListResponse() {}

// ---- mcdReportDevData ----

CFLMCDReportDevDataRequest::CFLMCDReportDevDataRequest()
    : CFLHeadRequest(CFL_MCD_REPORT_DEV_DATA), _devType(0), _num(0) {}
CFLMCDReportDevDataRequest::~CFLMCDReportDevDataRequest() {}

int CFLMCDReportDevDataRequest::encode() {
    return cfl::printDocument(_encodeBuf, "root", [this](xml::xml_node root) {
        return cfl::appendElementText(root, "devId", _devId) && cfl::appendElementText(root, "devType", _devType) &&
               cfl::appendElementText(root, "num", _num) && kData.write(root, _dataList);
    });
}

int CFLMCDReportDevDataRequest::decode(const std::string& text) { return decode(text.data(), textLength(text)); }

int CFLMCDReportDevDataRequest::decode(const char* text, int len) {
    if (text == nullptr || len < 0) return -1;
    try {
        xml::xml_document doc;
        // Nothing in the message has been touched yet, so a text that does not parse leaves the
        // fields and the old records as they were.
        if (!cfl::loadDocument(doc, text, len)) return -1;
        // Without the root every lookup finds nothing: empty texts, zeros
        // and no records.
        xml::xml_node root = doc.child("root");
        cfl::readElementText(root, "devId", _devId);
        cfl::readElementText(root, "devType", _devType);
        cfl::readElementText(root, "num", _num);
        return kData.read(root, _dataList);
    } catch (...) {
        return -1;
    }
}

CFLMCDReportDevDataResponse::CFLMCDReportDevDataResponse() : CFLHeadResponse(CFL_MCD_REPORT_DEV_DATA) {}
CFLMCDReportDevDataResponse::~CFLMCDReportDevDataResponse() {}

CFL_REQUEST_FACTORY(CFLMCDReportDevListRequest)
CFL_RESPONSE_FACTORY(CFLMCDReportDevListResponse)
CFL_REQUEST_FACTORY(CFLMCDReportDevDataRequest)
CFL_RESPONSE_FACTORY(CFLMCDReportDevDataResponse)
