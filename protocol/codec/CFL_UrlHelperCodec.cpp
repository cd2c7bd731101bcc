/*
 * Turns typed values into URL-form text and back by passing them through a UrlHelper. When
 * writing, the appenders collect pairs in the helper, print() takes them out as one text, and
 * finish() puts that text into the message and writes the frame. When reading, bindings are
 * registered first, then read() parses the frame and readBody() runs them on the values found.
 * Bindings keep the bare key pointer and a reference to the member, so both must outlive the read.
 */
#include "protocol/codec/CFL_UrlHelperCodec.h"

#include <string.h>

#include "DStr.h"
#include "HTTP/ZQ_HTTP.h"
#include "protocol/CFL_Message.h"
#include "protocol/MessageHelper.h"

namespace cfl {

// ---- UrlHelper ------------------------------------------------------------------

UrlHelperWriter::UrlHelperWriter(CFLMessageRequest& req, UrlKind url)
    : m_frame(&req), m_msg(&req), m_helper(new UrlHelper) {
    writeRequestUrl(req, url);
}

UrlHelperWriter::UrlHelperWriter(CFLMessageResponse& res) : m_frame(&res), m_msg(&res), m_helper(new UrlHelper) {}

UrlHelperWriter::UrlHelperWriter() : m_frame(nullptr), m_msg(nullptr), m_helper(new UrlHelper) {}

UrlHelperWriter::~UrlHelperWriter() { delete m_helper; }

UrlHelperWriter& UrlHelperWriter::u32(const char* key, uint32_t v) {
    m_helper->AppendParam(key, (unsigned int)v);
    return *this;
}
UrlHelperWriter& UrlHelperWriter::i32(const char* key, int32_t v) {
    m_helper->AppendParam(key, (int)v);
    return *this;
}
UrlHelperWriter& UrlHelperWriter::u64(const char* key, uint64_t v) {
    m_helper->AppendParam(key, (uint64)v);
    return *this;
}
UrlHelperWriter& UrlHelperWriter::i64(const char* key, int64_t v) {
    m_helper->AppendParam(key, (int64)v);
    return *this;
}
UrlHelperWriter& UrlHelperWriter::f64(const char* key, double v) {
    m_helper->AppendParam(key, v);
    return *this;
}
// A null text is passed on as an empty value, so its key still gets a pair.
UrlHelperWriter& UrlHelperWriter::textPtr(const char* key, const char* v) {
    m_helper->AppendParam(key, v ? v : "");
    return *this;
}
UrlHelperWriter& UrlHelperWriter::text(const char* key, const qrn::DStr& v) { return textPtr(key, v.c_str()); }

int UrlHelperWriter::print(std::string& out) {
    try {
        qrn::DStr all = m_helper->GetURL();
        // The text without the "&" behind its last pair.
        size_t n = all.length() > 0 ? (size_t)all.length() - 1 : 0;
        // "a=1&b=2&" gives n = 7. Without pairs n is 0, since the length test keeps the unsigned
        // subtraction from wrapping.
        if (n > (size_t)kMaxPeerAllocation) return -1;
        std::string text(all.c_str(), n);
        out.swap(text);
        return (int)n;
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

int UrlHelperWriter::finish(int contentType, BodyOverflow overflow) {
    if (m_frame == nullptr) return -1;
    std::string text;
    // The body goes first: if it is refused, the content type is still untouched. An empty text
    // gives 0 and passes.
    if (print(text) < 0 || !placeBody(*m_msg, *m_frame, text, overflow)) return -1;
    setContentType(*m_frame, contentType);
    return writeFrame(*m_frame);
}

void UrlHelperReader::bind(const char* key, std::function<void(const char*)> fn) {
    m_bindings.push_back(Binding{key, std::move(fn)});
}

UrlHelperReader& UrlHelperReader::val(const char* key, qrn::DStr& field) {
    bind(key, [&field](const char* v) { field.assign(v); });
    return *this;
}

int UrlHelperReader::readBody(const char* body, int len) {
    if (body == nullptr || len < 0) return -1;
    UrlHelper h;
    h.FromStream(body, len);
    for (const Binding& b : m_bindings) {
        // v lives for one pass only, so a binding must copy the text and not keep the pointer.
        qrn::DStr v = h.GetParamAsDStr(b.key);
        b.fn(v.c_str());
    }
    return 0;
}

int UrlHelperReader::read(char* data, int len, Shape shape, bool readInlineOfLarge) {
    bool body = false;
    int used = parseFrame(m_frame, data, len, shape, &body, readInlineOfLarge);
    if (used > 0 && body) readBody(m_frame.getBody(), m_frame.getBodyLen());
    return used;
}

}  // namespace cfl
