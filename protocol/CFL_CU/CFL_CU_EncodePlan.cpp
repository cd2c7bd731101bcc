/*
 * Reads and sets the encode plan of a channel. Both requests are URL-form bodies driven by a pair
 * list that their constructor, serialize() and deserialize() share. The get answer is an XML
 * document instead: static row tables bind its attributes to fields, and the same tables serve
 * writing and reading. The set answer takes its whole behaviour from the salt base class.
 */
#include "protocol/CFL_CU/CFL_CU_EncodePlan.h"

#include <string.h>
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {

using cfl::Presence;

// The order of the calls is the order of the pairs on the wire. The list also names the fields the
// constructor initialises, so a field left out here would be neither set up nor sent.
struct GetPlanPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_devId", &M::_devId);
        f("_channel", &M::_channel);
        f("_expectTime", &M::_expectTime);
        f("_capacity", &M::_capacity);
    }
};

struct SetPlanPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_devId", &M::_devId);
        f("_channel", &M::_channel);
        f("_expectTime", &M::_expectTime);
        f("_encodeType", &M::_encodeType);
        f("_bitRate", &M::_bitRate);
    }
};

typedef CFLCUGetEncodePlanResponse Plan;

// The encode types: one "Encode" each in "Encodes", whose "count" only tells
// a reader whether to read them; past it every "Encode" is read, and there
// must be one. A reading appends.
const cfl::CtcRow<std::string> kTypeRows[] = {cfl::ctcSelfAttr<std::string>("type")};
// The count is a switch and not a limit: with count="2" and three "Encode" elements all three are
// read, with count="0" none is.
const cfl::CtcList<std::string> kTypes =
    cfl::CtcList<std::string>("Encode", kTypeRows).in("Encodes").count("count").firstItem(Presence::Required);

// The values behind the list, each the one attribute of an element of its
// own. The bit rate is written signed and read unsigned.
const cfl::CtcRow<Plan> kCommEncodeRows[] = {cfl::ctcAttr("encode", &Plan::_commEncodeType)};
// The two forms differ only above 2147483647: a rate of 3000000000 is written as -1294967296, its
// 32 bits taken as signed.
const cfl::CtcRow<Plan> kBitRateRows[] = {cfl::ctcAttr("bit", &Plan::_bitRate).writeSigned()};
const cfl::CtcRow<Plan> kDevIdRows[] = {cfl::ctcAttr("id", &Plan::_devId)};

}  // namespace

// ---- CU_GetEncodePlan ----

CFLCUGetEncodePlanRequest::CFLCUGetEncodePlanRequest() {
    cfl::initRequest<GetPlanPairs>(*this, CFL_CU_GET_ENCODE_PLAN);
}
CFLCUGetEncodePlanRequest::~CFLCUGetEncodePlanRequest() {}

int CFLCUGetEncodePlanRequest::serialize() { return cfl::writeForm<GetPlanPairs>(*this); }

int CFLCUGetEncodePlanRequest::deserialize(char* data, int len) {
    return cfl::readForm<GetPlanPairs>(*this, data, len);
}

CFLCUGetEncodePlanResponse::CFLCUGetEncodePlanResponse() : _bitRate(0) {
    // This class registers no field list, so its plain members must be set by hand: the bit rate
    // in the initialiser, the device id here. The deque and the string start empty by themselves.
    // A new plain field needs the same care.
    memset(_devId, 0, sizeof _devId);
    cfl::initResponse<cfl::NoFields>(*this, CFL_CU_GET_ENCODE_PLAN);
}
CFLCUGetEncodePlanResponse::~CFLCUGetEncodePlanResponse() {}

int CFLCUGetEncodePlanResponse::serialize() {
    // The outer lambda fills the document and the inner one the content of "EncodeInfo"; a 0 from
    // the inner one travels back through ctcNew() as the result of the build.
    return cfl::ctcWriteInline(*this, CONTENT_TYPE_XML, [this](CTCXml& doc) {
        return cfl::ctcNew(doc, "EncodeInfo", [this](CTCXml& d) {
            kTypes.write(d, _encodeTypes);
            cfl::ctcWriteRecord(d, "CommEncode", *this, kCommEncodeRows);
            cfl::ctcWriteRecord(d, "BitRate", *this, kBitRateRows);
            cfl::ctcWriteRecord(d, "DevId", *this, kDevIdRows);
            return 0;
        });
    });
}

int CFLCUGetEncodePlanResponse::deserialize(char* data, int len) {
    return cfl::ctcReadInline(*this, data, len, cfl::Shape::Plain, [this](CTCXml& doc) {
        return cfl::ctcLevel(doc, "EncodeInfo", Presence::Required, [this](CTCXml& d) {
            // Reading adds to what _encodeTypes already holds, so a message read twice from a
            // document with two types ends with four. Clear the deque before using an object
            // again.
            int r = kTypes.read(d, _encodeTypes);
            // A failed list ends the reading here, before the three single values, which then keep
            // what they held before the call.
            if (r < 0) return r;
            cfl::ctcReadRecord(d, "CommEncode", *this, kCommEncodeRows);
            cfl::ctcReadRecord(d, "BitRate", *this, kBitRateRows);
            cfl::ctcReadRecord(d, "DevId", *this, kDevIdRows);
            return 0;
        });
    });
}

// ---- CU_SetEncodePlan ----

CFLCUSetEncodePlanRequest::CFLCUSetEncodePlanRequest() {
    cfl::initRequest<SetPlanPairs>(*this, CFL_CU_SET_ENCODE_PLAN);
}
CFLCUSetEncodePlanRequest::~CFLCUSetEncodePlanRequest() {}

int CFLCUSetEncodePlanRequest::serialize() { return cfl::writeForm<SetPlanPairs>(*this); }

int CFLCUSetEncodePlanRequest::deserialize(char* data, int len) {
    return cfl::readForm<SetPlanPairs>(*this, data, len);
}

CFLCUSetEncodePlanResponse::CFLCUSetEncodePlanResponse() : CFLSaltRequiredResponse(CFL_CU_SET_ENCODE_PLAN) {}
CFLCUSetEncodePlanResponse::~CFLCUSetEncodePlanResponse() {}

CFL_REQUEST_FACTORY(CFLCUGetEncodePlanRequest)
CFL_RESPONSE_FACTORY(CFLCUGetEncodePlanResponse)
CFL_REQUEST_FACTORY(CFLCUSetEncodePlanRequest)
CFL_RESPONSE_FACTORY(CFLCUSetEncodePlanResponse)
