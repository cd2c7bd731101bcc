/*
 * Moves schemes between client unit and server: listing them, fetching one with its file, saving
 * one and deleting one. Key tables at the top drive the shared codecs, and the message methods
 * only choose a table and a codec. The small requests and the answer with the saved id are written
 * and read whole by serialize() and deserialize(). The list and the scheme files are too large for
 * that: encode() must run first, the host attaches its buffer, and serialize() then writes a head
 * whose Content-Length is that of the attached body. The receiver reads the head, then calls
 * decode().
 */
#include "protocol/CFL_CU/CFL_CU_Scheme.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct ParamPair {
    // The line bounds the pair being written and the pair buffer the one being read; one byte goes
    // to the NUL, so 4224 leaves 4223. Without append the body is emptied first, and a repeated
    // serialize() does not pile up pairs.
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("Param", &M::m_param);
    }
};

struct IdPair {
    // Unlike the other two forms this one keeps the text the host put in the body and adds its
    // pair behind it.
    static constexpr auto kKnobs = cfl::urlForm().line(384).pairBuf(512).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_schemeDbid);
    }
};

struct DeletePairs {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_schemeDbid);
        f("Param", &M::m_param);
    }
};

// The answer's pairs in front of the raw "xml".
struct InfoPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_dbid);
        f("schemename", &M::_schemeName);
        f("templateid", &M::_templateId);
        f("desc", &M::_desc);
        f("status", &M::_status);
        // The length shares _len with the payload: decode() first stores the announced number here
        // and then limits it to the bytes that really came.
        f("size", &M::_len);
    }
};

// The save request's pairs in front of the raw "data": another order, and
// "Param" and "count".
struct SavePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_dbid);
        f("templateid", &M::_templateId);
        f("schemename", &M::_schemeName);
        f("desc", &M::_desc);
        f("status", &M::_status);
        f("Param", &M::m_param);
        // The same length as "size" in the info answer, but under another key; the two tables
        // cannot be exchanged.
        f("count", &M::_len);
    }
};
// The seven pairs and the file: the first seven end at their "&".
const int kSavePairs = 8;

struct SavedIdElement {
    // The answer is one small element, so even a frame that announces 8192 bytes or more is read
    // from its inline part instead of waiting for a large body.
    static constexpr auto kKnobs = cfl::tinyXml().shape(cfl::Shape::Large2).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_schemedbid);
    }
};

// The scheme list; "status" is written as the unsigned value of its bits and
// read back signed.
typedef CFLCuGetSchemeListResponse::Scheme Scheme;
// A status of -1 goes out as 4294967295 and reads back as -1.
const cfl::CtcRow<Scheme> kSchemeRows[] = {
    cfl::ctcAttr("dbid", &Scheme::dbid),
    cfl::ctcAttr("schemename", &Scheme::schemeName),
    cfl::ctcAttr("templateid", &Scheme::templateId),
    cfl::ctcAttr("desc", &Scheme::desc),
    cfl::ctcAttr("status", &Scheme::status).writeUnsigned(),
};
// "SchemeList" names the element of each single scheme, and "Scheme" is the root around them, the
// reverse of what the names suggest.
const cfl::CtcList<Scheme> kSchemes = cfl::CtcList<Scheme>("SchemeList", kSchemeRows).in("Scheme");

}  // namespace

// ---- cuGetSchemeList ----

CFLCuGetSchemeListRequest::CFLCuGetSchemeListRequest() { cfl::initRequest<ParamPair>(*this, CFL_CU_GET_SCHEME_LIST); }
CFLCuGetSchemeListRequest::~CFLCuGetSchemeListRequest() {}

int CFLCuGetSchemeListRequest::serialize() { return cfl::writeForm<ParamPair>(*this); }

int CFLCuGetSchemeListRequest::deserialize(char* data, int len) { return cfl::readForm<ParamPair>(*this, data, len); }

CFLCuGetSchemeListResponse::CFLCuGetSchemeListResponse() : CFLHeadResponse(CFL_CU_GET_SCHEME_LIST) {
    // There is no payload here, only the encode buffer; the list member starts empty by itself.
    cfl::noBuffers(_encodebuf, _encodelen);
}
CFLCuGetSchemeListResponse::~CFLCuGetSchemeListResponse() { cfl::freeBuffers(_encodebuf, _encodelen); }

int CFLCuGetSchemeListResponse::encode() { return kSchemes.encodeTo(_encodebuf, _encodelen, _schemeList); }

int CFLCuGetSchemeListResponse::decode(char* data, int len) {
    // Entries are appended, so decoding a document of three schemes twice leaves six; clear
    // _schemeList first when the list is to be replaced.
    return cfl::ctcLoad(data, len, [this](CTCXml& doc) { return kSchemes.read(doc, _schemeList); });
}

// ---- cuGetSchemeInfo ----

CFLCUGetSchemeInfoRequest::CFLCUGetSchemeInfoRequest() { cfl::initRequest<IdPair>(*this, CFL_CU_GET_SCHEME_INFO); }
CFLCUGetSchemeInfoRequest::~CFLCUGetSchemeInfoRequest() {}

int CFLCUGetSchemeInfoRequest::serialize() { return cfl::writeForm<IdPair>(*this); }

int CFLCUGetSchemeInfoRequest::deserialize(char* data, int len) { return cfl::readForm<IdPair>(*this, data, len); }

CFLCUGetSchemeInfoResponse::CFLCUGetSchemeInfoResponse() : CFLHeadResponse(CFL_CU_GET_SCHEME_INFO) {
    cfl::clearFields<InfoPairs>(*this);
    // The table already zeroes _len, but the two pointers and _encodeLen are in no table and are
    // set only here.
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}

CFLCUGetSchemeInfoResponse::~CFLCUGetSchemeInfoResponse() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

void CFLCUGetSchemeInfoResponse::setData(const char* data, unsigned int len) {
    cfl::setPayload(_data, _len, data, len);
}

int CFLCUGetSchemeInfoResponse::encode() {
    // The file goes out up to its first NUL while "size" carries _len. Five bytes "ab", NUL, "cd"
    // travel as size=5 and xml=ab, and the reader then holds a _len of 2.
    return cfl::encodeTextTail<InfoPairs>(*this, "xml", _data, _len, _encodeBuf, _encodeLen);
}

int CFLCUGetSchemeInfoResponse::decode(char* data, int len) {
    // No pair count is set, so "xml" is recognised by its key. With size=10 and four bytes of file
    // _len becomes 4. An empty body is refused, whereas the scan beam answer accepts one.
    cfl::TwoStepDecoder d(0);
    return cfl::readFields<InfoPairs>(d, *this)
        .payload("xml", _data, _len, cfl::RawCopy::Text)
        .rawTail("xml")
        .trim(cfl::PairTrim::Both)
        .emptyBody(cfl::EmptyBody::Refuse)
        .decodeCopy(data, len);
}

// ---- saveSchemeFile ----

CFLCUSaveSchemeFileRequest::CFLCUSaveSchemeFileRequest() : CFLHeadRequest(CFL_CU_SAVE_SCHEME_FILE) {
    cfl::clearFields<SavePairs>(*this);
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}

CFLCUSaveSchemeFileRequest::~CFLCUSaveSchemeFileRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

void CFLCUSaveSchemeFileRequest::setData(const char* data, unsigned int len) {
    cfl::setPayload(_data, _len, data, len);
}

int CFLCUSaveSchemeFileRequest::encode() {
    // "data" has to be the last pair, since the file may hold "&" and is read to the end of the
    // body.
    return cfl::encodeTextTail<SavePairs>(*this, "data", _data, _len, _encodeBuf, _encodeLen);
}

int CFLCUSaveSchemeFileRequest::decode(char* data, int len) {
    // The count must follow SavePairs: seven pairs plus the file. If a pair were added without
    // raising it, the eighth pair would swallow the rest of the body, "data" included.
    cfl::TwoStepDecoder d(kSavePairs);
    // The caller's text is cut up: id=5& becomes "id", NUL, "5", NUL. Its separators are gone
    // afterwards, so it cannot be decoded a second time. Without trimming, blanks around a value
    // reach the field.
    return cfl::readFields<SavePairs>(d, *this)
        .payload("data", _data, _len, cfl::RawCopy::Text)
        .rawTail("data")
        .emptyBody(cfl::EmptyBody::Refuse)
        .decodeInPlace(data, len);
}

CFLCUSaveSchemeFileResponse::CFLCUSaveSchemeFileResponse() {
    cfl::initResponse<SavedIdElement>(*this, CFL_CU_SAVE_SCHEME_FILE);
}
CFLCUSaveSchemeFileResponse::~CFLCUSaveSchemeFileResponse() {}

int CFLCUSaveSchemeFileResponse::serialize() { return cfl::writeTinyXml<SavedIdElement>(*this); }

int CFLCUSaveSchemeFileResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<SavedIdElement>(*this, data, len);
}

// ---- deleteSchemeInfo ----

CFLCUDeleteSchemeInfoRequest::CFLCUDeleteSchemeInfoRequest() {
    cfl::initRequest<DeletePairs>(*this, CFL_CU_DELETE_SCHEME_INFO);
}
CFLCUDeleteSchemeInfoRequest::~CFLCUDeleteSchemeInfoRequest() {}

int CFLCUDeleteSchemeInfoRequest::serialize() { return cfl::writeForm<DeletePairs>(*this); }

int CFLCUDeleteSchemeInfoRequest::deserialize(char* data, int len) {
    return cfl::readForm<DeletePairs>(*this, data, len);
}

// The answer has no fields of its own, so it needs no table; the base class writes the salt and
// refuses a body without it.
CFLCUDeleteSchemeInfoResponse::CFLCUDeleteSchemeInfoResponse() : CFLSaltRequiredResponse(CFL_CU_DELETE_SCHEME_INFO) {}
CFLCUDeleteSchemeInfoResponse::~CFLCUDeleteSchemeInfoResponse() {}

CFL_REQUEST_FACTORY(CFLCuGetSchemeListRequest)
CFL_RESPONSE_FACTORY(CFLCuGetSchemeListResponse)
CFL_REQUEST_FACTORY(CFLCUGetSchemeInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUGetSchemeInfoResponse)
CFL_REQUEST_FACTORY(CFLCUSaveSchemeFileRequest)
CFL_RESPONSE_FACTORY(CFLCUSaveSchemeFileResponse)
CFL_REQUEST_FACTORY(CFLCUDeleteSchemeInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUDeleteSchemeInfoResponse)
