/*
 * Carries the picture-in-picture settings of four screens as an XML text behind two ordinary
 * pairs, and answers with a single state. ToStream() and FromStream() convert between screen
 * records and XML, while setXMLdata(), encode() and decode() handle the body that holds such a
 * text. Nothing here links the two groups: a sender passes the text from ToStream() to
 * setXMLdata() before encode(), and a receiver calls decode() before giving getXMLdata() to
 * FromStream(). The request owns both of its buffers and frees them in its destructor.
 */
#include "protocol/CFL_CU/CFL_CU_VorlanPicInPic.h"

#include <string.h>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_PugiCodec.h"

namespace xml = qrn::pugi;

namespace {

// Every array passed to ToStream() or FromStream() must have room for this many records, as no
// length is passed along.
const int kScreens = 4;

// The pairs in front of the raw "data".
struct LeadingPairs {
    // These have to stand before "data", which takes the rest of the body when read.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("clientid", &M::_clientId);
        f("matrixId", &M::_matrixId);
    }
};

struct StatePair {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("state", &M::state);
    }
};

// The attributes of one "Screen", in wire order.
const cfl::PugiAttr<PicInPicInfo> kScreenRows[] = {
    {"screenID", &PicInPicInfo::screenID},    {"left", &PicInPicInfo::left},     {"top", &PicInPicInfo::top},
    {"right", &PicInPicInfo::right},          {"bottom", &PicInPicInfo::bottom}, {"bigChn", &PicInPicInfo::bigChnNum},
    {"smallChn", &PicInPicInfo::smallChnNum}, {"pip", &PicInPicInfo::isPIP},
};

}  // namespace

CFLVorlanPicInPicRequest::CFLVorlanPicInPicRequest() : CFLHeadRequest(CFL_VORLAN_PIC_IN_PIC) {
    cfl::clearFields<LeadingPairs>(*this);
    // The screens and the buffers are not in LeadingPairs, so clearFields does not reach them.
    memset(pic, 0, sizeof pic);
    // The pointers need a defined empty state before anything else runs, because the destructor
    // frees whatever they hold.
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}
CFLVorlanPicInPicRequest::~CFLVorlanPicInPicRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

// The parameter hides the member of the same name, so the records written are the caller's. On a
// null array or a failure out is left as it was.
void CFLVorlanPicInPicRequest::ToStream(PicInPicInfo* pic, std::string& out) {
    if (pic == nullptr) return;
    try {
        xml::xml_document doc;
        if (!cfl::addDeclaration(doc, "UTF-8")) return;
        xml::xml_node root = doc.append_child("PicInPic");
        // Four elements are written even when some records are all zero, so a record's position in
        // the array is also its position in the document.
        for (int i = 0; i < kScreens; ++i)
            if (!cfl::writeAttributes(root.append_child("Screen"), pic[i], kScreenRows)) return;
        // Printing comes last so that the early returns above cannot leave half a document in out.
        cfl::printText(doc, out);
    } catch (...) {
        // Out of memory: out stays as it was.
    }
}

// There is no result to test: null arguments leave pic untouched, while a text that does not parse
// leaves four zeroed records.
void CFLVorlanPicInPicRequest::FromStream(const char* text, PicInPicInfo* pic) {
    if (text == nullptr || pic == nullptr) return;
    // Clearing first gives absent screens a defined value: with two "Screen" elements, pic[2] and
    // pic[3] stay zero. The size is spelt out because pic is a pointer here, and sizeof pic would
    // be the pointer's own size.
    memset(pic, 0, kScreens * sizeof *pic);
    try {
        xml::xml_document doc;
        // The scan for the closing NUL stops at the limit, which also keeps the length within the
        // int the loader takes.
        if (!cfl::loadDocument(doc, text, (int)strnlen(text, (size_t)cfl::kMaxPeerAllocation))) return;
        int i = 0;
        // A fifth "Screen" and any after it are ignored, which keeps the index inside the caller's
        // array.
        for (xml::xml_node s = doc.child("PicInPic").child("Screen"); s && i < kScreens;
             s = s.next_sibling("Screen"), ++i)
            cfl::readAttributes(s, pic[i], kScreenRows);
    } catch (...) {
        // Out of memory: the records read so far stay.
    }
}

void CFLVorlanPicInPicRequest::setXMLdata(const char* data, uint32 len) { cfl::setPayload(_data, _len, data, len); }
// The request keeps ownership: the caller must not free the pointer, nor use it after the request
// is gone or after setXMLdata() or decode() has replaced the payload.
char* CFLVorlanPicInPicRequest::getXMLdata() { return _data; }
uint32 CFLVorlanPicInPicRequest::getXMLLen() { return _len; }

// Works from the current fields and payload, so it has to be called again after a change;
// getEncodeBuf() and getEncodeLen() only report the stored result.
int32 CFLVorlanPicInPicRequest::encode() {
    return cfl::encodeTextTail<LeadingPairs>(*this, "data", _data, _len, _encodeBuf, _encodeLen);
}
char* CFLVorlanPicInPicRequest::getEncodeBuf() { return _encodeBuf; }
int32 CFLVorlanPicInPicRequest::getEncodeLen() { return _encodeLen; }

int32 CFLVorlanPicInPicRequest::decode(char* text, int32 len) {
    if (text == nullptr || len < 1) return -1;
    // The body is a text: it ends at its first NUL. The document our encoder
    // puts last may hold "&" (an entity such as "&amp;"), so "data" takes
    // the rest of the body.
    cfl::TwoStepDecoder d(0);
    // The length passed is the smaller of len and the distance to the first NUL: for "a=1", a NUL
    // and "xyz" with len 7, only 3 bytes are decoded.
    return cfl::readFields<LeadingPairs>(d, *this)
        .payload("data", _data, _len, cfl::RawCopy::Text, cfl::PayloadLen::Copied)
        .rawTail("data")
        .trim(cfl::PairTrim::Both)
        .decodeCopy(text, (int)strnlen(text, (size_t)len));
}

CFLVorlanPicInPicResponse::CFLVorlanPicInPicResponse() {
    cfl::initResponse<StatePair>(*this, CFL_VORLAN_PIC_IN_PIC);
    // Set after initResponse, which covers state through StatePair, so a new answer does not start
    // out as 0.
    state = -1;
}
CFLVorlanPicInPicResponse::~CFLVorlanPicInPicResponse() {}

int CFLVorlanPicInPicResponse::serialize() { return cfl::writeUrlHelper<StatePair>(*this); }

int CFLVorlanPicInPicResponse::deserialize(char* data, int len) {
    return cfl::readUrlHelper<StatePair>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLVorlanPicInPicRequest)
CFL_RESPONSE_FACTORY(CFLVorlanPicInPicResponse)
