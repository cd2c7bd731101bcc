/*
 * Converts a list of power controller relations to an XML document and back, and wraps that
 * document as a "data=" body. ToStream() and FromStream() work only on their arguments, while
 * setXMLdata(), encode() and decode() work on the two buffers the answer owns. The caller carries
 * the text from one group to the other.
 */
#include "protocol/CFL_CU/CFL_CU_PowerControlerInfo.h"

#include <limits.h>
#include <string.h>
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_PugiCodec.h"

namespace xml = qrn::pugi;

namespace {

using Relation = CFLGetPowerControlerInfoResponse::PowerControlerRelation;

// The attributes of a "Unit", in the order they are written.
const cfl::PugiAttr<Relation> kUnitRows[] = {
    {"pDevId", &Relation::pDevId},       {"pElecIP", &Relation::pElecIP}, {"nChnNo", &Relation::nChnNo},
    {"nElecPort", &Relation::nElecPort}, {"nElecNo", &Relation::nElecNo},
};
// One table serves both kUnits.write() and kUnits.read(), so a new attribute row takes effect in
// both directions.
const cfl::PugiList<Relation> kUnits("Unit", kUnitRows);

const char kRoot[] = "PowerControlerInfo";
// Shared by encode() and decode(); a different spelling in one of them would make decode() end
// with an empty text.
const char kDataKey[] = "data";

}  // namespace

CFLGetPowerControlerInfoRequest::CFLGetPowerControlerInfoRequest() : CFLHeadRequest(CFL_GET_POWER_CONTROLER_INFO) {}
CFLGetPowerControlerInfoRequest::~CFLGetPowerControlerInfoRequest() {}

CFLGetPowerControlerInfoResponse::CFLGetPowerControlerInfoResponse() : CFLHeadResponse(CFL_GET_POWER_CONTROLER_INFO) {
    // The destructor frees both buffers whether or not they were ever filled, so they must start
    // as none.
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}
CFLGetPowerControlerInfoResponse::~CFLGetPowerControlerInfoResponse() {
    cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen);
}

void CFLGetPowerControlerInfoResponse::setXMLdata(const char* xml, unsigned int len) {
    cfl::setPayload(_data, _len, xml, len);
}

// With "<a/>" held, the body is "data=<a/>", nine characters.
int CFLGetPowerControlerInfoResponse::encode() {
    // No pairs before the document: the body is "data=" and the text.
    return cfl::encodeTextTail([](cfl::PairFormatter&) {}, kDataKey, _data, _len, _encodeBuf, _encodeLen);
}

// The document has "=" signs of its own, which is why the split stops after one pair: data=<Unit
// nChnNo="1"/> gives the key "data" and the value <Unit nChnNo="1"/> whole.
int CFLGetPowerControlerInfoResponse::decode(char* buf, int len) {
    // One pair: the key before the first "=", the rest its value.
    return cfl::TwoStepDecoder(1)
        .trim(cfl::PairTrim::Both)
        .payload(kDataKey, _data, _len, cfl::RawCopy::Text, cfl::PayloadLen::Copied)
        .decodeCopy(buf, len);
}

void CFLGetPowerControlerInfoResponse::ToStream(std::vector<PowerControlerRelation>& list, std::string& xml) {
    try {
        xml::xml_document doc;
        // Each step runs only if the one before it succeeded, and the declaration is added first
        // because it must precede the root element.
        if (cfl::addDeclaration(doc, "UTF-8") && kUnits.write(doc.append_child(kRoot), list) &&
            cfl::printText(doc, xml) >= 0)
            return;
        xml.clear();
    } catch (...) {
        // No exception leaves this method; a caller recognises failure by the empty string.
        xml.clear();
    }
}

void CFLGetPowerControlerInfoResponse::FromStream(const char* xml, std::vector<PowerControlerRelation>& list) {
    if (xml == nullptr) return;
    // The INT_MAX bound keeps the cast to int from turning negative, which the other overload
    // would reject.
    FromStream(xml, (int)strnlen(xml, INT_MAX), list);
}

void CFLGetPowerControlerInfoResponse::FromStream(const char* xml, int len, std::vector<PowerControlerRelation>& list) {
    if (xml == nullptr || len < 0) return;
    // Clearing comes after the argument check and before parsing: bad arguments keep the old list,
    // while a text that fails to parse leaves an empty one.
    list.clear();
    try {
        xml::xml_document doc;
        // Past the record cap the relations read so far stay.
        if (cfl::loadDocument(doc, xml, len)) kUnits.read(doc.child(kRoot), list);
    } catch (...) {
        // Out of memory: what was read stays.
    }
}

CFL_REQUEST_FACTORY(CFLGetPowerControlerInfoRequest)
CFL_RESPONSE_FACTORY(CFLGetPowerControlerInfoResponse)
