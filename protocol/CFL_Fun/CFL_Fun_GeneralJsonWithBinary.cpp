/*
 * Carries one JSON document together with binary parts in a multipart body. Receiving is shared:
 * decode() of both variants runs decodeParts(), which finds the boundary in the frame's
 * Content-Type, puts the JSON part into content and the others into _binaryDataVec, whose buffers
 * the message owns. Only the Standard variant encodes here: encode() sizes everything first, then
 * writes head and body into one buffer, m_pEncodeBodyBuf. A received frame's head must be read
 * before decode(), which depends on its headers.
 */
#include "protocol/CFL_Fun/CFL_Fun_GeneralJsonWithBinary.h"

#include <stdint.h>
#include <string.h>

#include <type_traits>

#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/codec/CFL_JsonCodec.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"

namespace {

// Used until setBoundary() replaces it. A receiver takes the boundary from the header, so the two
// sides need not agree on this value.
const char kDefaultBoundary[] = "FAB8D2FC1C636F0F8722DC1BB4DA8B87";
// The blank line ends the part's head; the payload starts right behind it.
const char kJsonPartHead[] = "Content-Type: application/json\r\n\r\n";
const char kBinaryPartHead[] = "Content-Type: application/binary\r\n\r\n";
const char kMultipartMark[] = "multipart/form-data; boundary=";

// The records do not free their buffers themselves, so clearing the vector alone would leak them.
template <class Record>
void releaseParts(std::vector<Record>& parts) {
    for (Record& p : parts) cfl::freeBuffers(p.databuf, p.dateLen);
    parts.clear();
}

// The boundary of a received frame: the rest of its Content-Type text behind
// "multipart/form-data; boundary=", cut at 63 characters. False when the
// text holds no such mark.
bool receivedBoundary(const HTTPCommon& frame, char (&boundary)[64]) {
    const char* text = frame.contentTypeString;
    // Bounded by the field's size, so a text filling it without a terminator is not read past its
    // end.
    int n = (int)strnlen(text, sizeof frame.contentTypeString);
    // Leaves out the terminator, giving 30. For a text that is the mark and a boundary of 32
    // characters, n is 62 and 62 - 0 - 30 = 32 characters are copied.
    const int markLen = (int)sizeof kMultipartMark - 1;
    int at = cfl::findBytes(text, n, kMultipartMark, markLen);
    if (at < 0) return false;
    cfl::copyText(boundary, text + at + markLen, n - at - markLen);
    return true;
}

// A JSON text, unpacked as the frame's compression headers say: 0 (content
// replaced, or left for a compression this library does not unpack), or -1
// with content as it was.
int readJson(const HTTPCommon& frame, qrn::Json::Value& content, const char* text, int len) {
    return cfl::decodeJson(frame, content, text, len) < 0 ? -1 : 0;
}

// The memory a kept part holds, counted against the cap of one decode.
template <class Record>
int64_t heldBy(const Record& r) {
    // Buffers of the Standard variant are counted at the block size newBlockCalc() gives, the
    // others at their plain length.
    int64_t buffer = std::is_same<Record, StuBinaryDataStandard>::value ? newBlockCalc(r.dateLen) : r.dateLen;
    // The record itself counts too, so a body made of very many empty parts still reaches the cap.
    return (int64_t)sizeof(Record) + buffer;
}

// The decode() of the four classes, with the reader of the class's variant.
template <class Reader, class Record>
int decodeParts(const HTTPCommon& frame, qrn::Json::Value& content, std::vector<Record>& parts, const char* data,
                int len) {
    // Tested before anything is released, so a refused call leaves the parts of an earlier decode
    // in place.
    if (data == nullptr || len < 0) return -1;
    releaseParts(parts);
    char boundary[64] = {};
    // Without a boundary the whole body is the JSON text if the frame says so. With another
    // content type nothing is read and the result is still 0, with the part list empty.
    if (!receivedBoundary(frame, boundary))
        return frame.contentType == CONTENT_TYPE_JSON ? readJson(frame, content, data, len) : 0;

    // The readers never write to the body.
    Reader reader(const_cast<char*>(data), len, boundary);
    int64_t held = 0;
    while (!reader._bIsEnd) {
        Record part = {};
        // A negative result ends the decode as a success, and the parts gathered so far stay.
        if (reader.getOnePack(&part) < 0) return 0;
        // The payload is freed here unless the part is kept.
        cfl::Staged payload(part.databuf);
        // The JSON part goes into content and not into the list; its buffer is freed when payload
        // leaves scope.
        if (strcmp(part.dataType, "application/json") == 0) {
            // The last byte counted by dateLen is not part of the text: a dateLen of 11 passes 10
            // bytes.
            if (readJson(frame, content, part.databuf, part.dateLen - 1) < 0) return -1;
            continue;
        }
        // Added before the part is stored. The part that passes the cap is freed by payload, while
        // those stored earlier stay in the list until the next decode or the destructor.
        held += heldBy(part);
        if (held > cfl::kMaxPeerAllocation) return -1;
        try {
            parts.push_back(part);
        } catch (...) {
            return -1;
        }
        // Only after push_back() has succeeded does the list own the buffer. Releasing earlier
        // would leak it if push_back() threw; not releasing would free it twice.
        payload.release();
    }
    return 0;
}

// Appends bytes to a frame being assembled in a buffer sized for it.
struct FrameCursor {
    // There is no bounds check here: encode() must have sized the buffer for every put.
    char* at;
    void put(const void* bytes, size_t n) {
        // An empty part may have a null databuf, and memcpy must not be given a null pointer even
        // for 0 bytes.
        if (n == 0) return;
        memcpy(at, bytes, n);
        at += n;
    }
    void put(const std::string& s) { put(s.data(), s.size()); }
    void delimiter(const std::string& boundary) {
        put("--", 2);
        put(boundary);
    }
};

}  // namespace

// ---- generalJsonWithBinary ------------------------------------------------------

template <class Base>
CFLJsonWithBinary<Base>::CFLJsonWithBinary() {}

template <class Base>
CFLJsonWithBinary<Base>::~CFLJsonWithBinary() {
    releaseParts(_binaryDataVec);
}

template <class Base>
int CFLJsonWithBinary<Base>::decode(const char* data, int len) {
    return decodeParts<CMultiDataParse>(*this, this->content, _binaryDataVec, data, len);
}

// The template bodies are in this source file, so only the bases instantiated here can be used
// elsewhere.
template class CFLJsonWithBinary<CFLGeneralJsonTransportRequest>;
template class CFLJsonWithBinary<CFLGeneralJsonTransportResponse>;

CFLGeneralJsonWithBinaryRequest::CFLGeneralJsonWithBinaryRequest() {
    // Runs after the base constructors, so this operation is the one that stands.
    cfl::initRequest<cfl::NoFields>(*this, CFL_GENERAL_JSON_WITH_BINARY);
}
CFLGeneralJsonWithBinaryRequest::~CFLGeneralJsonWithBinaryRequest() {}

CFLGeneralJsonWithBinaryResponse::CFLGeneralJsonWithBinaryResponse() {
    cfl::initResponse<cfl::NoFields>(*this, CFL_GENERAL_JSON_WITH_BINARY);
}
CFLGeneralJsonWithBinaryResponse::~CFLGeneralJsonWithBinaryResponse() {}

// ---- generalJsonWithBinaryStandard ----------------------------------------------

template <class Base>
CFLJsonWithBinaryStandard<Base>::CFLJsonWithBinaryStandard()
    : DATA_TYPE_JSON(kJsonPartHead), DATA_TYPE_BINARY(kBinaryPartHead), m_boundry() {
    cfl::noBuffers(m_pEncodeBodyBuf, m_iEncodeBodyLen);
    cfl::copyText(m_boundry, kDefaultBoundary);
}

template <class Base>
CFLJsonWithBinaryStandard<Base>::~CFLJsonWithBinaryStandard() {
    // Only the frame and the received parts are freed. The buffers in _encodeBinaryDataVec are
    // merely read by encode() and stay the caller's to free.
    cfl::freeBuffers(m_pEncodeBodyBuf, m_iEncodeBodyLen);
    releaseParts(_binaryDataVec);
}

template <class Base>
void CFLJsonWithBinaryStandard<Base>::setBoundary(const char* boundary) {
    // A null keeps the current boundary. An unusable one, empty or with a line break, is not
    // reported here but makes encode() fail.
    if (boundary != nullptr) cfl::copyText(m_boundry, boundary);
}

template <class Base>
int CFLJsonWithBinaryStandard<Base>::decode(const char* data, int len) {
    return decodeParts<CMultiDataParseStandard>(*this, this->content, _binaryDataVec, data, len);
}

template <class Base>
int CFLJsonWithBinaryStandard<Base>::encode() {
    // A refused encode keeps no frame, so none from an earlier call can be
    // sent by mistake.
    auto refuse = [this]() {
        cfl::freeBuffers(m_pEncodeBodyBuf, m_iEncodeBodyLen);
        return -1;
    };
    const std::string boundary = cfl::fieldText(m_boundry);
    // No reader can cut a body at an empty boundary, and a line break would
    // end the Content-Type header.
    if (boundary.empty() || boundary.find_first_of("\r\n") != std::string::npos) return refuse();
    const int64_t delimiter = 2 + (int64_t)boundary.size();
    int64_t partBytes = 0;
    for (const StuBinaryDataStandard& p : _encodeBinaryDataVec) {
        // A null buffer is accepted with length 0 and yields a part with a head and no payload. A
        // negative length would make the total too small for the copies below.
        if (p.dateLen < 0 || (p.databuf == nullptr && p.dateLen > 0)) return refuse();
        partBytes += delimiter + (int64_t)DATA_TYPE_BINARY.size() + p.dateLen;
        // Tested for each part, so the 64-bit sum stops growing soon after it passes the cap.
        if (partBytes > cfl::kMaxPeerAllocation) return refuse();
    }

    // The JSON text; a text that could not be compressed goes out plain.
    if (Base::encode() == -1) return refuse();
    // A reference, so _encodeBuf must stay unchanged until the text is copied into the frame.
    const std::string& json = this->_encodeBuf;
    // Must match the puts below byte for byte. With a boundary of 32 characters, a JSON text of 2
    // bytes and one part of 5: 34 + 34 + 2, then 34 + 36 + 5, then 34 + 2, which is 181.
    const int64_t body = delimiter + (int64_t)DATA_TYPE_JSON.size() + (int64_t)json.size() + partBytes + delimiter + 2;
    if (body > cfl::kMaxPeerAllocation) return refuse();

    // Qualified because this class's own setBoundary() hides the one of HTTPCommon. Boundary,
    // operation and length are set before writeHead() builds the head.
    this->HTTPCommon::setBoundary(boundary.c_str());
    this->_operation = CFL_GENERAL_JSON_WITH_BINARY_STANDARD;
    this->contentLength = (int)body;
    int rc;
    // The request form of writeHead() also takes a URL kind; if constexpr compiles only the call
    // that suits Base.
    if constexpr (std::is_base_of<CFLMessageRequest, Base>::value)
        rc = cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_MULTIPART, cfl::HeadBody::AsSet);
    else
        rc = cfl::writeHead(*this, CONTENT_TYPE_MULTIPART, cfl::HeadBody::AsSet);
    if (rc < 0) return refuse();
    // The length of the head alone: a getLength() of 481 with a body of 181 leaves 300 bytes to
    // copy.
    const int64_t head = (int64_t)this->getLength() - this->contentLength;
    const int64_t frame = head + body;
    if (head <= 0 || frame + 1 > cfl::kMaxPeerAllocation) return refuse();

    // One byte more than the frame, and zeroed, so the frame ends in a NUL that its length does
    // not count.
    cfl::Staged buf = cfl::stageZeroed((size_t)newBlockCalc((int)frame + 1));
    if (buf == nullptr) return refuse();
    FrameCursor c{buf.get()};
    c.put(this->getString(), (size_t)head);
    c.delimiter(boundary);
    c.put(DATA_TYPE_JSON);
    c.put(json);
    for (const StuBinaryDataStandard& p : _encodeBinaryDataVec) {
        c.delimiter(boundary);
        c.put(DATA_TYPE_BINARY);
        c.put(p.databuf, (size_t)p.dateLen);
    }
    // The closing delimiter has "--" behind it as well, the last 2 bytes counted in body.
    c.delimiter(boundary);
    c.put("--", 2);

    // Reached only with a complete frame. Despite its name, m_iEncodeBodyLen covers head and body
    // together.
    cfl::commitBuffer(m_pEncodeBodyBuf, m_iEncodeBodyLen, std::move(buf), frame);
    return 0;
}

template class CFLJsonWithBinaryStandard<CFLGeneralJsonTransportRequest>;
template class CFLJsonWithBinaryStandard<CFLGeneralJsonTransportResponse>;

CFLGeneralJsonWithBinaryStandardRequest::CFLGeneralJsonWithBinaryStandardRequest() {
    cfl::initRequest<cfl::NoFields>(*this, CFL_GENERAL_JSON_WITH_BINARY_STANDARD);
}
CFLGeneralJsonWithBinaryStandardRequest::~CFLGeneralJsonWithBinaryStandardRequest() {}

CFLGeneralJsonWithBinaryStandardResponse* CFLGeneralJsonWithBinaryStandardRequest::createResponse(int code,
                                                                                                  const char* text) {
    // The response class is named explicitly because content is inherited: the member pointer has
    // the base class's type, from which this class could not be deduced.
    return cfl::jsonResponse<CFLGeneralJsonWithBinaryStandardResponse>(
        *this, content, &CFLGeneralJsonWithBinaryStandardResponse::content, code, text, cfl::JsonAnswer::ResultError);
}

CFLGeneralJsonWithBinaryStandardResponse::CFLGeneralJsonWithBinaryStandardResponse() {
    cfl::initResponse<cfl::NoFields>(*this, CFL_GENERAL_JSON_WITH_BINARY_STANDARD);
}
CFLGeneralJsonWithBinaryStandardResponse::~CFLGeneralJsonWithBinaryStandardResponse() {}

CFL_REQUEST_FACTORY(CFLGeneralJsonWithBinaryRequest)
CFL_RESPONSE_FACTORY(CFLGeneralJsonWithBinaryResponse)
CFL_REQUEST_FACTORY(CFLGeneralJsonWithBinaryStandardRequest)
CFL_RESPONSE_FACTORY(CFLGeneralJsonWithBinaryStandardResponse)
