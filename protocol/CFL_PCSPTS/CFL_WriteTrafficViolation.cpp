/*
 * Submits a traffic-violation record as URL-form pairs and reads back, as TinyXML, the id it was
 * stored under together with its picture names. The record's pairs come from the list that the
 * query's answer also uses, so a record keeps the same keys when written and when fetched. Each
 * message has one list for its constructor, writer and reader.
 */
#include "protocol/CFL_PCSPTS/CFL_WriteTrafficViolation.h"

#include <string.h>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/CFL_PCSPTS/detail/CFL_TrafficViolationFields.h"

namespace {

// The request's pairs: the device id, the record, "dataType" last (every
// number "%u"). They are bounded by the body alone (every field fits well
// inside); the reader's pair buffer cuts a longer pair to 511 characters.
struct WritePairs {
    // As plain text the longest pairs are those with a 255-character value, such as "picName1="
    // with 9 + 255 = 264 characters, so they pass the reader's 511 uncut.
    static constexpr auto kKnobs = cfl::urlForm().line(cfl::kInlineBody).pairBuf(512);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // "id" names the device on the way out but the stored record in the answer below.
        f("id", &M::_deviceId);
        // A key or an order changed in this shared list also changes the query's answer.
        cfl::ViolationFields::fields<M>(f);
        f("dataType", &M::_dataSource);
    }
};

// The answer's elements, each required.
struct ResultElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The keys count from 1 and the array from 0, so i = 0 pairs "picName1" with _picName[0].
        // The table is local to the call, but the strings it points to are literals and outlive
        // it.
        constexpr const char* kPicName[6] = {"picName1", "picName2", "picName3", "picName4", "picName5", "picName6"};
        f("id", &M::_recordId);
        for (int i = 0; i < 6; ++i) f(kPicName[i], cfl::element(&M::_picName, i));
        // The answer's _picNum travels as "picNum", while the request's member of the same name
        // goes under "serianum". It does not limit the loop above, which covers all six names.
        f("picNum", &M::_picNum);
    }
};

}  // namespace

CFLWriteTrafficViolationRequest::CFLWriteTrafficViolationRequest() {
    cfl::initRequest<WritePairs>(*this, CFL_WRITE_TRAFFIC_VIOLATION);
}
CFLWriteTrafficViolationRequest::~CFLWriteTrafficViolationRequest() {}

int CFLWriteTrafficViolationRequest::serialize() { return cfl::writeForm<WritePairs>(*this); }

int CFLWriteTrafficViolationRequest::deserialize(char* data, int len) {
    return cfl::readForm<WritePairs>(*this, data, len);
}

CFLWriteTrafficViolationResponse::CFLWriteTrafficViolationResponse() {
    cfl::initResponse<ResultElements>(*this, CFL_WRITE_TRAFFIC_VIOLATION);
}
CFLWriteTrafficViolationResponse::~CFLWriteTrafficViolationResponse() {}

int CFLWriteTrafficViolationResponse::serialize() { return cfl::writeTinyXml<ResultElements>(*this); }

int CFLWriteTrafficViolationResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<ResultElements>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLWriteTrafficViolationRequest)
CFL_RESPONSE_FACTORY(CFLWriteTrafficViolationResponse)
