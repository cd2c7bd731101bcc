/*
 * Converts picture-in-picture layouts and split-mode lists between structs and XML documents, and
 * carries the small requests that ask for them. The row tables and list descriptions are shared by
 * the encode and decode helpers, so one table entry changes both directions. The set request and
 * the get answer use the same pair of layout helpers and thus the same document. Classes with a
 * document own one encoded buffer: the constructor prepares it, encode() replaces it, the getters
 * expose it and the destructor releases it. The two id requests go through the URL-form codec and
 * hold no buffer.
 */
#include "protocol/CFL_CU/CFL_CU_PicInPic.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The id requests' pair.
struct IdPair {
    // The longest pair is "id=" with 31 characters and "&", 35 in all, so 128 leaves ample room.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Works for whichever class M has a _deviceId member; both id requests rely on that, so
        // renaming the member in one of them breaks the build.
        f("id", &M::_deviceId);
    }
};

// A split mode: the attributes of "BigPic" and of each "SplitMode".
const cfl::CtcRow<SPLIT_MODE> kSplitModeRows[] = {
    cfl::ctcAttr("flag", &SPLIT_MODE::_flag),
    cfl::ctcAttr("mode", &SPLIT_MODE::_mode),
};
// The big picture's own attributes, behind its split mode's.
const cfl::CtcRow<BIGPIC_INFO> kBigPicRows[] = {
    cfl::ctcAttr("DevId", &BIGPIC_INFO::_deviceId),
    cfl::ctcAttr("channel", &BIGPIC_INFO::_channel),
};
const cfl::CtcRow<SMALLPIC_INFO> kSmallPicRows[] = {
    cfl::ctcAttr("channel", &SMALLPIC_INFO::_channel), cfl::ctcAttr("left", &SMALLPIC_INFO::_left),
    cfl::ctcAttr("top", &SMALLPIC_INFO::_top),         cfl::ctcAttr("right", &SMALLPIC_INFO::_right),
    cfl::ctcAttr("bottom", &SMALLPIC_INFO::_bottom),
};

// The small pictures inside "BigPic", whose "count" gates them; a count
// above 0 needs a first "SmallPic".
const cfl::CtcList<SMALLPIC_INFO> kSmallPics =
    cfl::CtcList<SMALLPIC_INFO>("SmallPic", kSmallPicRows).count("count").firstItem(cfl::Presence::Required);
// Here "count" sits on the "SplitModes" wrapper named by in(), whereas the small pictures have no
// wrapper and keep their count on "BigPic" itself, next to its other attributes.
const cfl::CtcList<SPLIT_MODE> kSplitModes = cfl::CtcList<SPLIT_MODE>("SplitMode", kSplitModeRows)
                                                 .in("SplitModes")
                                                 .count("count")
                                                 .firstItem(cfl::Presence::Required);

// Documents of the head-only classes: received bodies of length 0 are
// refused like negative ones.
const int kMinDocument = 1;

// Builds the tree from the outside in, each lambda filling the element that ctcNew has just made.
// data and dataLen are the caller's own members, taken by reference so that the new buffer and its
// length land there. The length includes the NUL: a text of 200 characters gives 201.
int encodeLayout(const BIGPIC_INFO& pic, char*& data, uint32& dataLen) {
    return cfl::ctcEncode(
        data, dataLen,
        [&pic](CTCXml& doc) {
            return cfl::ctcNew(doc, "PicInPic", [&pic](CTCXml& d) {
                return cfl::ctcNew(d, "BigPic", [&pic](CTCXml& big) {
                    // Both row tables write to the same element, so "BigPic" carries flag and mode
                    // first, then DevId and channel. Their attribute names must stay distinct.
                    cfl::ctcWriteRows(big, pic._splitMode, kSplitModeRows);
                    cfl::ctcWriteRows(big, pic, kBigPicRows);
                    // Written from the queue, so "count" and the "SmallPic" children both come
                    // from pic._smallPicInfo; there is no separate count member to keep in step.
                    kSmallPics.write(big, pic._smallPicInfo);
                    return 0;
                });
            });
        },
        cfl::TextLen::WithNul);
}

// Mirrors encodeLayout with the same tables. Both levels are required, so a document with another
// root fails before pic is touched.
int decodeLayout(const char* text, int len, BIGPIC_INFO& pic) {
    return cfl::ctcLoad(
        text, len,
        [&pic](CTCXml& doc) {
            return cfl::ctcLevel(doc, "PicInPic", cfl::Presence::Required, [&pic](CTCXml& d) {
                return cfl::ctcLevel(d, "BigPic", cfl::Presence::Required, [&pic](CTCXml& big) {
                    // Attributes are stored before the list is read, so when the list then fails,
                    // pic already holds the new split mode, device and channel. A caller that
                    // needs all or nothing should decode into a temporary.
                    cfl::ctcReadRows(big, pic._splitMode, kSplitModeRows);
                    cfl::ctcReadRows(big, pic, kBigPicRows);
                    // The list's result becomes that of the whole decode: count="2" without a
                    // "SmallPic" fails, while count="0" succeeds and adds nothing. Items are
                    // appended, so decoding a layout of 3 small pictures twice into one object
                    // leaves 6 unless the queue is cleared between.
                    return kSmallPics.read(big, pic._smallPicInfo);
                });
            });
        },
        cfl::kCtcFail, kMinDocument);
}

// Same buffer contract as encodeLayout; only the tree differs, with the modes one level deeper
// inside their wrapper.
int encodeCapability(const std::deque<SPLIT_MODE>& modes, char*& data, uint32& dataLen) {
    return cfl::ctcEncode(
        data, dataLen,
        [&modes](CTCXml& doc) {
            return cfl::ctcNew(doc, "SplitModeCap", [&modes](CTCXml& d) {
                kSplitModes.write(d, modes);
                return 0;
            });
        },
        cfl::TextLen::WithNul);
}

// Modes are appended as in decodeLayout, so clear the queue before decoding into an object already
// used.
int decodeCapability(const char* text, int len, std::deque<SPLIT_MODE>& modes) {
    return cfl::ctcLoad(
        text, len,
        [&modes](CTCXml& doc) {
            return cfl::ctcLevel(doc, "SplitModeCap", cfl::Presence::Required,
                                 [&modes](CTCXml& d) { return kSplitModes.read(d, modes); });
        },
        cfl::kCtcFail, kMinDocument);
}

}  // namespace

// ---- CU_SetPicInPic ----

CFLCUSetPicInPicRequest::CFLCUSetPicInPicRequest() : CFLHeadRequest(CFL_CU_SET_PIC_IN_PIC), _picInfo() {
    // Must run before anything else uses the buffer: both members are plain and start
    // indeterminate, and encode() and the destructor act on what they hold.
    cfl::noBuffers(_data, _dataLen);
}
// Ends the life of the pointer GetEncodeBuf() gave out, so the body must be sent or copied before
// the request goes.
CFLCUSetPicInPicRequest::~CFLCUSetPicInPicRequest() { cfl::freeBuffers(_data, _dataLen); }

int32 CFLCUSetPicInPicRequest::encode() { return encodeLayout(_picInfo, _data, _dataLen); }
// Fills _picInfo only; the encoded buffer keeps the document of the last encode().
int32 CFLCUSetPicInPicRequest::decode(char* text, int32 len) { return decodeLayout(text, len, _picInfo); }
char* CFLCUSetPicInPicRequest::GetEncodeBuf() { return _data; }
uint32 CFLCUSetPicInPicRequest::GetEncodeBufLen() { return _dataLen; }

CFLCUSetPicInPicResponse::CFLCUSetPicInPicResponse() : CFLSaltRequiredResponse(CFL_CU_SET_PIC_IN_PIC) {}
CFLCUSetPicInPicResponse::~CFLCUSetPicInPicResponse() {}

// ---- CU_GetPicInPicCap ----

CFLCUGetPicInPicCapRequest::CFLCUGetPicInPicCapRequest() { cfl::initRequest<IdPair>(*this, CFL_CU_GET_PIC_IN_PIC_CAP); }
CFLCUGetPicInPicCapRequest::~CFLCUGetPicInPicCapRequest() {}

int CFLCUGetPicInPicCapRequest::serialize() { return cfl::writeForm<IdPair>(*this); }

int CFLCUGetPicInPicCapRequest::deserialize(char* data, int len) { return cfl::readForm<IdPair>(*this, data, len); }

CFLCUGetPicInPicCapResponse::CFLCUGetPicInPicCapResponse() : CFLHeadResponse(CFL_CU_GET_PIC_IN_PIC_CAP) {
    cfl::noBuffers(_data, _dataLen);
}
CFLCUGetPicInPicCapResponse::~CFLCUGetPicInPicCapResponse() { cfl::freeBuffers(_data, _dataLen); }

int32 CFLCUGetPicInPicCapResponse::encode() { return encodeCapability(_splitMode, _data, _dataLen); }
int32 CFLCUGetPicInPicCapResponse::decode(char* text, int32 len) { return decodeCapability(text, len, _splitMode); }
char* CFLCUGetPicInPicCapResponse::GetEncodeBuf() { return _data; }
uint32 CFLCUGetPicInPicCapResponse::GetEncodeBufLen() { return _dataLen; }

// ---- CU_GetPicInPic ----

CFLCUGetPicInPicRequest::CFLCUGetPicInPicRequest() { cfl::initRequest<IdPair>(*this, CFL_CU_GET_PIC_IN_PIC); }
CFLCUGetPicInPicRequest::~CFLCUGetPicInPicRequest() {}

int CFLCUGetPicInPicRequest::serialize() { return cfl::writeForm<IdPair>(*this); }

int CFLCUGetPicInPicRequest::deserialize(char* data, int len) { return cfl::readForm<IdPair>(*this, data, len); }

// The empty parentheses after _picInfo matter: they zero the split mode, device text and channel,
// which would otherwise be indeterminate because BIGPIC_INFO has no constructor of its own.
CFLCUGetPicInPicResponse::CFLCUGetPicInPicResponse() : CFLHeadResponse(CFL_CU_GET_PIC_IN_PIC), _picInfo() {
    cfl::noBuffers(_data, _dataLen);
}
CFLCUGetPicInPicResponse::~CFLCUGetPicInPicResponse() { cfl::freeBuffers(_data, _dataLen); }

// Goes through the set request's helper, so a layout fetched here can be copied into a set request
// and encodes to the same document.
int32 CFLCUGetPicInPicResponse::encode() { return encodeLayout(_picInfo, _data, _dataLen); }
int32 CFLCUGetPicInPicResponse::decode(char* text, int32 len) { return decodeLayout(text, len, _picInfo); }
char* CFLCUGetPicInPicResponse::GetEncodeBuf() { return _data; }
uint32 CFLCUGetPicInPicResponse::GetEncodeBufLen() { return _dataLen; }

CFL_REQUEST_FACTORY(CFLCUSetPicInPicRequest)
CFL_RESPONSE_FACTORY(CFLCUSetPicInPicResponse)
CFL_REQUEST_FACTORY(CFLCUGetPicInPicCapRequest)
CFL_RESPONSE_FACTORY(CFLCUGetPicInPicCapResponse)
CFL_REQUEST_FACTORY(CFLCUGetPicInPicRequest)
CFL_RESPONSE_FACTORY(CFLCUGetPicInPicResponse)
