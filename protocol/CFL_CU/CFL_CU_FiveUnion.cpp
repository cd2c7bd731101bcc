/*
 * Implements the FiveUnion list and label messages, each through the codec that fits its body.
 * Field tables bind wire names to members and are shared by a message's constructor, writer and
 * reader; the codec chosen decides whether they become text pairs or XML elements. The list entry
 * request forwards to an option body, and the label answer builds and reads its XML document
 * directly. The waste and information answers share a base class whose text travels apart from the
 * head, so their host must call encode() before sending and decode() after receiving.
 */
#include "protocol/CFL_CU/CFL_CU_FiveUnion.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/CFL_CU/MessageOptionBody.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/codec/CFL_PugiCodec.h"
#include "protocol/codec/CFL_XmlHelperCodec.h"

namespace xml = qrn::pugi;

namespace {

// Both members are fixed char arrays. Id has 10 bytes, which is room for nine characters and the
// closing NUL.
struct AbandonPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("Id", &M::Id);
        f("domianInfo", &M::domianInfo);
    }
};

struct ResultPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // M is the answer class itself, so this picks its own result and not the inherited status
        // code of the same name.
        f("result", &M::result);
    }
};

// Same form as the pair tables, but the XmlHelper writer and reader turn the name into a child
// element.
struct StatusElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("status", &M::status);
    }
};

struct WasteLabelPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("code", &M::code);
        f("beginTime", &M::beginTime);
        f("endTime", &M::endTime);
        f("scannerId", &M::scannerId);
        f("formCode", &M::formCode);
    }
};

// As WasteLabelPairs without "scannerId", which CFLGetFiveUnionInfoRequest does not have; naming
// it here would not compile.
struct InfoPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("code", &M::code);
        f("beginTime", &M::beginTime);
        f("endTime", &M::endTime);
        f("formCode", &M::formCode);
    }
};

struct FormCodePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("formCode", &M::formCode);
    }
};

// The pair in front of the answers' raw "data".
struct CodePair {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("code", &M::code);
    }
};

// "code", then all the rest.
const int kDataAnswerPairs = 2;

// One "Unit" element per label, the label its attribute (absent: "").
const cfl::PugiAttr<std::string> kLabelAttr[] = {
    {"label", [](xml::xml_attribute a, const std::string& s) { return cfl::setAttribute(a, s); },
     [](const xml::xml_attribute& a, std::string& s) { cfl::getAttribute(a, s); }},
};
// Holds the element name and the attribute's setter and getter, so serialize() and deserialize()
// of the label answer cannot drift apart. The parent element is passed in by the caller.
const cfl::PugiList<std::string> kUnits("Unit", kLabelAttr);

}  // namespace

// ---- FiveUnionListAbandon -------------------------------------------------------

CFLFiveUnionListAbandonRequest::CFLFiveUnionListAbandonRequest() {
    cfl::initRequest<AbandonPairs>(*this, CFL_CU_FIVEUNIONLISTABANDON);
}
CFLFiveUnionListAbandonRequest::~CFLFiveUnionListAbandonRequest() {}

int CFLFiveUnionListAbandonRequest::serialize() { return cfl::writeUrlHelper<AbandonPairs>(*this); }

int CFLFiveUnionListAbandonRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<AbandonPairs>(*this, data, len);
}

CFLFiveUnionListAbandonResponse::CFLFiveUnionListAbandonResponse() {
    cfl::initResponse<ResultPairs>(*this, CFL_CU_FIVEUNIONLISTABANDON);
}
CFLFiveUnionListAbandonResponse::~CFLFiveUnionListAbandonResponse() {}

int CFLFiveUnionListAbandonResponse::serialize() { return cfl::writeUrlHelper<ResultPairs>(*this); }

int CFLFiveUnionListAbandonResponse::deserialize(char* data, int len) {
    return cfl::readUrlHelper<ResultPairs>(*this, data, len);
}

// ---- FiveUnionListIn ------------------------------------------------------------

CFLFiveUnionListInRequest::CFLFiveUnionListInRequest() : CFLOptionBodyRequest(CFL_CU_FIVEUNIONLISTIN) {}
CFLFiveUnionListInRequest::~CFLFiveUnionListInRequest() {}

char* CFLFiveUnionListInRequest::GetRootName() { return GetOption(); }
int CFLFiveUnionListInRequest::SetRootName(char* name) { return SetOption(name); }
// The base class must be named: a plain GetParam(name) would find this method again and recurse
// without end. SetParam() below needs the same.
char* CFLFiveUnionListInRequest::GetParam(char* name) { return CFLOptionBodyRequest::GetParam(name); }
// The copy comes from the option body and not from mapParams, which plays no part in what is sent
// or received.
void CFLFiveUnionListInRequest::GetAllParam(std::map<std::string, std::string>& params) { m_impl->GetAllParam(params); }
int CFLFiveUnionListInRequest::SetParam(char* name, char* value) { return CFLOptionBodyRequest::SetParam(name, value); }

CFLFiveUnionListInResponse::CFLFiveUnionListInResponse() {
    cfl::initResponse<StatusElements>(*this, CFL_CU_FIVEUNIONLISTIN);
}
CFLFiveUnionListInResponse::~CFLFiveUnionListInResponse() {}

int CFLFiveUnionListInResponse::serialize() {
    cfl::XmlHelperWriter w(*this);
    return cfl::writeFields<StatusElements>(w, *this);
}

int CFLFiveUnionListInResponse::deserialize(char* data, int len) {
    cfl::XmlHelperReader r(*this);
    // readFields() only registers the elements with the reader; the frame is parsed and status is
    // set in read().
    return cfl::readFields<StatusElements>(r, *this).read(data, len, cfl::Shape::Plain);
}

// ---- GetWasteLabel and GetFiveUnionInfo -----------------------------------------

CFLGetWasteLabelRequest::CFLGetWasteLabelRequest() { cfl::initRequest<WasteLabelPairs>(*this, CFL_CU_GETWASTELABEL); }
CFLGetWasteLabelRequest::~CFLGetWasteLabelRequest() {}

int CFLGetWasteLabelRequest::serialize() { return cfl::writeUrlHelper<WasteLabelPairs>(*this); }

int CFLGetWasteLabelRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<WasteLabelPairs>(*this, data, len);
}

CFLGetFiveUnionInfoRequest::CFLGetFiveUnionInfoRequest() {
    cfl::initRequest<InfoPairs>(*this, CFL_CU_GETFIVEUNIONINFO);
}
CFLGetFiveUnionInfoRequest::~CFLGetFiveUnionInfoRequest() {}

int CFLGetFiveUnionInfoRequest::serialize() { return cfl::writeUrlHelper<InfoPairs>(*this); }

int CFLGetFiveUnionInfoRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<InfoPairs>(*this, data, len);
}

// The operation code is a parameter so that both derived answers can share this class. code and
// the buffers are set by hand, as there is no initResponse() call here.
CFLFiveUnionDataResponse::CFLFiveUnionDataResponse(uint32 operation) : CFLHeadResponse(operation) {
    code = 0;
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}
CFLFiveUnionDataResponse::~CFLFiveUnionDataResponse() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

void CFLFiveUnionDataResponse::setXMLdata(const char* data, uint32 len) { cfl::setPayload(_data, _len, data, len); }

int32 CFLFiveUnionDataResponse::encode() {
    // "data" goes last because the text is not escaped: code 7 with the text "a&b" gives
    // "code=7&data=a&b", which decode() can still split correctly.
    return cfl::encodeTextTail<CodePair>(*this, "data", _data, _len, _encodeBuf, _encodeLen);
}

// The text behind "data" keeps its "&" (the second pair is all the rest);
// its length is what was copied after the trim.
int32 CFLFiveUnionDataResponse::decode(char* text, int32 len) {
    // For "code=7&data= a&b " the limit of two pairs keeps "a&b" whole; trimming then drops the
    // outer blanks, leaving _len at 3. A limit of three would cut the text at its own "&".
    cfl::TwoStepDecoder d(kDataAnswerPairs);
    return cfl::readFields<CodePair>(d, *this)
        .payload("data", _data, _len, cfl::RawCopy::Text, cfl::PayloadLen::Copied)
        .trim(cfl::PairTrim::Both)
        .decodeCopy(text, len);
}

CFLGetWasteLabelResponse::CFLGetWasteLabelResponse() : CFLFiveUnionDataResponse(CFL_CU_GETWASTELABEL) {}
CFLGetWasteLabelResponse::~CFLGetWasteLabelResponse() {}

CFLGetFiveUnionInfoResponse::CFLGetFiveUnionInfoResponse() : CFLFiveUnionDataResponse(CFL_CU_GETFIVEUNIONINFO) {}
CFLGetFiveUnionInfoResponse::~CFLGetFiveUnionInfoResponse() {}

// ---- GetLabelByFormCode ---------------------------------------------------------

CFLGetLabelByFormCodeRequest::CFLGetLabelByFormCodeRequest() {
    cfl::initRequest<FormCodePairs>(*this, CFL_CU_GETLABELBYFORMCODE);
}
CFLGetLabelByFormCodeRequest::~CFLGetLabelByFormCodeRequest() {}

int CFLGetLabelByFormCodeRequest::serialize() { return cfl::writeUrlHelper<FormCodePairs>(*this); }

int CFLGetLabelByFormCodeRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<FormCodePairs>(*this, data, len);
}

CFLGetLabelByFormCodeResponse::CFLGetLabelByFormCodeResponse() {
    // There are no plain fields to clear; labelVec starts empty through its own constructor.
    cfl::initResponse<cfl::NoFields>(*this, CFL_CU_GETLABELBYFORMCODE);
}
CFLGetLabelByFormCodeResponse::~CFLGetLabelByFormCodeResponse() {}

int CFLGetLabelByFormCodeResponse::serialize() {
    xml::xml_document doc;
    // The declaration is added before the root element because XML allows it only at the very
    // start of a document.
    if (!cfl::addDeclaration(doc, "UTF-8")) return -1;
    if (!kUnits.write(doc.append_child("LabelInfo"), labelVec)) return -1;
    // A document that cannot be printed into the body ends here with -1, before a frame is
    // written, so no cut list goes out.
    if (cfl::printBody(*this, doc) < 0) return -1;
    // Has to be set before writeFrame(), which writes the head that carries it.
    contentType = CONTENT_TYPE_OCTET_STREAM;
    return cfl::writeFrame(*this);
}

// Whatever the parser built is read, also from a body with a fault.
int CFLGetLabelByFormCodeResponse::deserialize(char* data, int len) {
    bool body = false;
    int used = cfl::parseFrame(*this, data, len, cfl::Shape::Plain, &body);
    // Errors and incomplete frames pass through unchanged, and a frame without a body is a valid
    // answer that leaves labelVec as it was.
    if (used <= 0 || !body) return used;
    xml::xml_document doc;
    cfl::loadBody(*this, doc);
    // Labels are appended: reading a frame with two labels and then one with three into the same
    // object leaves five. A host that reuses the object empties labelVec first.
    if (kUnits.read(doc.child("LabelInfo"), labelVec) < 0) return -1;
    return used;
}

// CFLFiveUnionDataResponse has no entry, as its constructor is protected and it serves only as a
// base; its two derived answers are listed instead.
CFL_REQUEST_FACTORY(CFLFiveUnionListAbandonRequest)
CFL_RESPONSE_FACTORY(CFLFiveUnionListAbandonResponse)
CFL_REQUEST_FACTORY(CFLFiveUnionListInRequest)
CFL_RESPONSE_FACTORY(CFLFiveUnionListInResponse)
CFL_REQUEST_FACTORY(CFLGetWasteLabelRequest)
CFL_RESPONSE_FACTORY(CFLGetWasteLabelResponse)
CFL_REQUEST_FACTORY(CFLGetFiveUnionInfoRequest)
CFL_RESPONSE_FACTORY(CFLGetFiveUnionInfoResponse)
CFL_REQUEST_FACTORY(CFLGetLabelByFormCodeRequest)
CFL_RESPONSE_FACTORY(CFLGetLabelByFormCodeResponse)
