/*
 * Runs a meter query as a start, a fetch and a stop exchange, tied together by the _querySession
 * value that the start answer, the fetch request and the stop request carry. Those messages with
 * fields are plain key tables handed to the UrlHelper codec. The fetch answer is different: its
 * frame is only a head, and encode() and decode() turn the limits and _infoVec into an XML
 * document and back. Both directions use the same row tables, so attribute names and members stay
 * paired. The sender has to call encode() before it attaches the buffer.
 */
#include "protocol/CFL_CU/CFL_CU_GetMeterStatus.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_PugiCodec.h"

namespace xml = qrn::pugi;

namespace {

// The requests' keys travel in alphabetical order.
struct StartPairs {
    // Each request and answer table here sets the same two knobs, so all these messages treat a
    // long Content-Length alike.
    static constexpr auto kKnobs = cfl::urlHelper().shape(cfl::Shape::Large1).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_beginDate", &M::_beginDate);
        f("_channelSeq", &M::_channelSeq);
        f("_devCode", &M::_devCode);
        f("_endDate", &M::_endDate);
        f("_param", &M::_param);
        f("_unitSeq", &M::_unitSeq);
    }
};

struct SessionCountPairs {
    static constexpr auto kKnobs = cfl::urlHelper().shape(cfl::Shape::Large1).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_count", &M::_count);
        f("_querySession", &M::_querySession);
    }
};

struct FetchPairs {
    static constexpr auto kKnobs = cfl::urlHelper().shape(cfl::Shape::Large1).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_count", &M::_count);
        f("_querySession", &M::_querySession);
        f("_startIndex", &M::_startIndex);
    }
};

struct StopPairs {
    static constexpr auto kKnobs = cfl::urlHelper().shape(cfl::Shape::Large1).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_querySession", &M::_querySession);
    }
};

// A record's attributes in the order of mode 0. Modes 1 to 5 write the three
// leading ones, the measured value at kValues + mode - 1 and the date.
const cfl::PugiAttr<MeterStatus> kRecordRows[] = {
    {"devCode", &MeterStatus::devCode},
    {"unitSeq", &MeterStatus::unitSeq},
    {"channelSeq", &MeterStatus::channelSeq},
    {"gas", &MeterStatus::gas},
    {"flow", &MeterStatus::flow},
    {"tempreature", &MeterStatus::tempreature},
    {"pressure", &MeterStatus::pressure},
    {"dailyValue", &MeterStatus::dailyValue},
    {"date", &MeterStatus::date},
};
// These are positions in kRecordRows, so moving or inserting a row there means adjusting them too.
// Rows 0 to 2 identify the meter, rows 3 to 7 hold the values and row 8 the date.
const size_t kLeading = 3;
const size_t kValues = 3;
const size_t kDate = 8;
// Mode 5 picks row 3 + 5 - 1 = 7, dailyValue. One mode more would land on row 8, which is the date
// and no measured value.
const int kLastValueMode = 5;

// The limits of "Cfg", in their wire order.
using Answer = CFLCUGetMeterStatusResponse;
// encode() writes and decode() reads the limits through this one table. The lower limit precedes
// the upper one here, although the class declares them the other way round.
const cfl::PugiAttr<Answer> kLimitRows[] = {
    {"_gasUpperLimit", &Answer::_gasUpperLimit},
    {"_flowUpperLimit", &Answer::_flowUpperLimit},
    {"_tempreatureLowerLimit", &Answer::_tempreatureLowerLimit},
    {"_tempreatureUpperLimit", &Answer::_tempreatureUpperLimit},
    {"_pressureLowerLimit", &Answer::_pressureLowerLimit},
    {"_pressureUpperLimit", &Answer::_pressureUpperLimit},
};

// Every record is read with all nine attributes, whatever mode wrote it.
const cfl::PugiList<MeterStatus> kRecords =
    cfl::PugiList<MeterStatus>("Data", kRecordRows).siblings(cfl::Siblings::Any).fill(cfl::ListFill::Clear);

bool storeRow(xml::xml_node e, const MeterStatus& rec, size_t row) {
    // A failed append gives an empty attribute that tests false, so nothing is stored through it
    // and the caller gets false.
    xml::xml_attribute a = e.append_attribute(kRecordRows[row].name);
    return a && kRecordRows[row].store(a, rec);
}

// One "Data" element with the attributes of a mode from 1 to 5.
bool writeOneValue(xml::xml_node root, const MeterStatus& rec, int mode) {
    xml::xml_node e = root.append_child("Data");
    if (!e) return false;
    for (size_t row = 0; row < kLeading; ++row)
        if (!storeRow(e, rec, row)) return false;
    // Mode 3, for example, gives row 3 + 3 - 1 = 5, tempreature, followed by row 8. The mode must
    // already lie between 1 and 5, since the index is not checked here.
    return storeRow(e, rec, kValues + (size_t)(mode - 1)) && storeRow(e, rec, kDate);
}

}  // namespace

CFLCUStartGetMeterStatusRequest::CFLCUStartGetMeterStatusRequest() {
    cfl::initRequest<StartPairs>(*this, CFL_CU_START_GET_METER_STATUS);
}
CFLCUStartGetMeterStatusRequest::~CFLCUStartGetMeterStatusRequest() {}

int CFLCUStartGetMeterStatusRequest::serialize() { return cfl::writeUrlHelper<StartPairs>(*this); }

int CFLCUStartGetMeterStatusRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<StartPairs>(*this, data, len);
}

CFLCUStartGetMeterStatusResponse::CFLCUStartGetMeterStatusResponse() {
    cfl::initResponse<SessionCountPairs>(*this, CFL_CU_START_GET_METER_STATUS);
}
CFLCUStartGetMeterStatusResponse::~CFLCUStartGetMeterStatusResponse() {}

int CFLCUStartGetMeterStatusResponse::serialize() { return cfl::writeUrlHelper<SessionCountPairs>(*this); }

int CFLCUStartGetMeterStatusResponse::deserialize(char* data, int len) {
    return cfl::readUrlHelper<SessionCountPairs>(*this, data, len);
}

CFLCUGetMeterStatusRequest::CFLCUGetMeterStatusRequest() {
    cfl::initRequest<FetchPairs>(*this, CFL_CU_GET_METER_STATUS);
}
CFLCUGetMeterStatusRequest::~CFLCUGetMeterStatusRequest() {}

int CFLCUGetMeterStatusRequest::serialize() { return cfl::writeUrlHelper<FetchPairs>(*this); }

int CFLCUGetMeterStatusRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<FetchPairs>(*this, data, len);
}

// The limits start at 0 because decode() leaves them alone when a document has no "Cfg", as one
// written in mode 0 has none.
CFLCUGetMeterStatusResponse::CFLCUGetMeterStatusResponse()
    : CFLHeadResponse(CFL_CU_GET_METER_STATUS),
      _gasUpperLimit(0),
      _flowUpperLimit(0),
      _tempreatureUpperLimit(0),
      _tempreatureLowerLimit(0),
      _pressureUpperLimit(0),
      _pressureLowerLimit(0) {}
CFLCUGetMeterStatusResponse::~CFLCUGetMeterStatusResponse() {}

int32 CFLCUGetMeterStatusResponse::encode(int param) {
    return cfl::printDocument(_encodeBuf, "root", [this, param](xml::xml_node root) {
        // The limits are appended first, so "Cfg" stands ahead of the records. The test is for
        // non-zero, so negative modes write it as well.
        if (param != 0 && !cfl::writeAttributes(root.append_child("Cfg"), *this, kLimitRows)) return false;
        if (param == 0) return kRecords.write(root, _infoVec);
        // An unknown mode ends here as a success with no records. This check also keeps the row
        // index used by writeOneValue inside the table.
        if (param < 0 || param > kLastValueMode) return true;
        for (const MeterStatus& rec : _infoVec)
            if (!writeOneValue(root, rec, param)) return false;
        return true;
    });
}

int32 CFLCUGetMeterStatusResponse::decode(std::string body) {
    // The size is checked before it is narrowed to int for loadDocument.
    if (body.size() > (size_t)cfl::kMaxPeerAllocation) return -1;
    try {
        xml::xml_document doc;
        // Parsing comes before any member is touched, so a text that fails to parse leaves limits
        // and records as they were.
        if (!cfl::loadDocument(doc, body.data(), (int)body.size())) return -1;
        // If "root" is missing, child() returns an empty node, and asking that for "Cfg" gives
        // another empty one, so the limits are skipped without a separate check.
        xml::xml_node root = doc.child("root");
        xml::xml_node cfg = root.child("Cfg");
        // Every limit is set from "Cfg" (an absent attribute reads 0).
        if (cfg)
            for (const cfl::PugiAttr<Answer>& row : kLimitRows) row.load(cfg.attribute(row.name), *this);
        // The limits are already assigned by now, so a failure while reading records does not
        // bring the old ones back. The document does not name its mode: one written in mode 2
        // yields records with flow filled in and the other four measured values 0.
        return kRecords.read(root, _infoVec);
    } catch (...) {
        // Exceptions such as a failed allocation end here, so the caller sees them as -1 like
        // other failures.
        return -1;
    }
}

CFLCUStopGetMeterStatusRequest::CFLCUStopGetMeterStatusRequest() {
    cfl::initRequest<StopPairs>(*this, CFL_CU_STOP_GET_METER_STATUS);
}
CFLCUStopGetMeterStatusRequest::~CFLCUStopGetMeterStatusRequest() {}

int CFLCUStopGetMeterStatusRequest::serialize() { return cfl::writeUrlHelper<StopPairs>(*this); }

int CFLCUStopGetMeterStatusRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<StopPairs>(*this, data, len);
}

// The stop answer has no fields of its own, so the base class handles its frame completely.
CFLCUStopGetMeterStatusResponse::CFLCUStopGetMeterStatusResponse() : CFLHeadResponse(CFL_CU_STOP_GET_METER_STATUS) {}
CFLCUStopGetMeterStatusResponse::~CFLCUStopGetMeterStatusResponse() {}

CFL_REQUEST_FACTORY(CFLCUStartGetMeterStatusRequest)
CFL_RESPONSE_FACTORY(CFLCUStartGetMeterStatusResponse)
CFL_REQUEST_FACTORY(CFLCUGetMeterStatusRequest)
CFL_RESPONSE_FACTORY(CFLCUGetMeterStatusResponse)
CFL_REQUEST_FACTORY(CFLCUStopGetMeterStatusRequest)
CFL_RESPONSE_FACTORY(CFLCUStopGetMeterStatusResponse)
