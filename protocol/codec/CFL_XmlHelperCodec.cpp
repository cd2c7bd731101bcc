/*
 * Writes and reads XML bodies through an XmlHelper, and moves option bodies between a
 * MessageOptionBody and a frame or heap buffer. The writer gathers elements in its helper until
 * finish() or print() turns them into text. The reader's val(), list() and each() only queue
 * bindings; readBody() parses the text and runs them in the order queued. Frame reads of both
 * kinds go through readFrameBody(), which parses before it touches the body.
 */
#include "protocol/codec/CFL_XmlHelperCodec.h"

#include <string.h>

#include "HTTP/ZQ_HTTP.h"
#include "protocol/CFL_CU/MessageOptionBody.h"
#include "protocol/CFL_Message.h"

namespace cfl {

// ---- XmlHelper writer -------------------------------------------------------------

XmlHelperWriter::XmlHelperWriter(CFLMessageResponse& res) : m_frame(res) {}

XmlHelperWriter::XmlHelperWriter(CFLMessageRequest& req, UrlKind url) : m_frame(req) { writeRequestUrl(req, url); }

XmlHelperWriter& XmlHelperWriter::u32(const char* name, uint32_t v) {
    m_helper.AppendParam(name, (unsigned int)v);
    return *this;
}

XmlHelperWriter& XmlHelperWriter::i32(const char* name, int32_t v) {
    m_helper.AppendParam(name, (int)v);
    return *this;
}

XmlHelperWriter& XmlHelperWriter::i64(const char* name, int64_t v) {
    m_helper.AppendParam(name, (int64)v);
    return *this;
}

XmlHelperWriter& XmlHelperWriter::textPtr(const char* name, const char* v) {
    m_helper.AppendParam(name, v != nullptr ? v : "");
    return *this;
}

XmlHelperWriter& XmlHelperWriter::list(const char* name, const std::vector<std::string>& entries) {
    // Each entry becomes an element of its own under the same name, so two entries give two
    // elements and an empty vector writes nothing. An entry is written up to its first NUL.
    for (const std::string& e : entries) m_helper.AppendParam(name, e.c_str());
    return *this;
}

XmlHelperWriter& XmlHelperWriter::list(const char* name, const std::vector<int32_t>& entries) {
    for (int32_t e : entries) m_helper.AppendParam(name, (int)e);
    return *this;
}

int XmlHelperWriter::finish(int contentType) {
    std::vector<char> text;
    try {
        text.assign((size_t)kInlineBody, 0);
    } catch (...) {
        return -1;
    }
    int n = m_helper.ToStream(text.data(), kInlineBody);
    // The content type changes only after the body has been accepted, so a failure up to here
    // leaves it as it was.
    if (n < 0 || setInlineBody(m_frame, text.data(), n) < 0) return -1;
    if (contentType != kKeepContentType) m_frame.contentType = contentType;
    return writeFrame(m_frame);
}

// Uses the helper's growing output, so the text may be longer than the inline body, up to
// kMaxPeerAllocation. out is swapped only on success and otherwise keeps its old text.
int XmlHelperWriter::print(std::string& out) {
    std::string text;
    int n = m_helper.ToStream(text);
    if (n < 0 || n > kMaxPeerAllocation) return -1;
    out.swap(text);
    return n;
}

// ---- XmlHelper reader -------------------------------------------------------------

XmlHelperReader& XmlHelperReader::val(const char* name, std::string& field) {
    bind([name, &field](XmlHelper& h) { field = h.GetParamAsString(name); });
    return *this;
}

XmlHelperReader& XmlHelperReader::val(const char* name, qrn::DStr& field) {
    bind([name, &field](XmlHelper& h) {
        std::string v = h.GetParamAsString(name);
        field.assign(v.c_str(), (int)v.size());
    });
    return *this;
}

namespace {

// Reads every element of a name through fn, each entry counted against one
// budget (the entry and its text).
template <class V, class Conv>
void readEntries(XmlHelper& h, const char* name, std::vector<V>& entries, ListFill fill, Conv conv) {
    // The clearing happens before the walk, so with Clear a name without elements leaves the list
    // empty. Otherwise entries go behind those already there.
    if (fill == ListFill::Clear) entries.clear();
    RecordBudget budget;
    h.ForEachParam(name, [&](const char* text) {
        size_t n = strlen(text);
        // The charge covers the slot and the characters: a ten-character text read into an int32_t
        // list costs 4 + 10 = 14. The budget is new for each call, so lists do not share it. An
        // entry it refuses is not added.
        if (!budget.take(sizeof(V) + n)) return false;
        entries.push_back(conv(text));
        return true;
    });
}

}  // namespace

XmlHelperReader& XmlHelperReader::list(const char* name, std::vector<std::string>& entries, ListFill fill) {
    bind([name, &entries, fill](XmlHelper& h) {
        readEntries(h, name, entries, fill, [](const char* t) { return std::string(t); });
    });
    return *this;
}

XmlHelperReader& XmlHelperReader::list(const char* name, std::vector<int32_t>& entries, ListFill fill) {
    bind([name, &entries, fill](XmlHelper& h) {
        // Only the low 32 bits are kept and then taken as signed, so bits worth 4294967295 are
        // stored as -1.
        readEntries(h, name, entries, fill, [](const char* t) { return (int32_t)(uint32_t)integerBits(t); });
    });
    return *this;
}

XmlHelperReader& XmlHelperReader::each(const char* name, std::function<void(const char* text)> fn) {
    // fn is copied into the binding, but whatever it refers to must live until the read. Unlike
    // list(), no budget is counted here.
    bind([name, fn](XmlHelper& h) {
        h.ForEachParam(name, [&fn](const char* text) {
            fn(text);
            return true;
        });
    });
    return *this;
}

int XmlHelperReader::readBody(const char* body, int len) {
    if (body == nullptr || len < 0) return -1;
    XmlHelper h;
    // A failed parse is only recorded in m_parsed; the bindings still run on whatever the helper
    // holds.
    m_parsed = h.FromStream(body, len) == 0;
    try {
        // A binding that throws ends the loop, so those queued behind it leave their members as
        // they were.
        for (const std::function<void(XmlHelper&)>& b : m_bindings) b(h);
    } catch (...) {
        // Out of memory in a text or list member: what was read stays.
    }
    return 0;
}

namespace {

// Parses the frame, applies the shape and, when the body is inline (or
// readInlineOfLarge is set), runs readBody on it. The bytes used or -1 / -2.
int readFrameBody(HTTPCommon& frame, char* data, int len, Shape shape, bool readInlineOfLarge,
                  const std::function<void()>& readBody) {
    bool inlineBody = false;
    int used = parseFrame(frame, data, len, shape, &inlineBody, readInlineOfLarge);
    if (used > 0 && inlineBody) readBody();
    return used;
}

}  // namespace

int XmlHelperReader::read(char* data, int len, Shape shape, bool readInlineOfLarge) {
    // The lambda puts off getBody() and getBodyLen() until the frame is parsed; taken as arguments
    // here, they would describe the frame before this read.
    return readFrameBody(m_frame, data, len, shape, readInlineOfLarge,
                         [this]() { readBody(m_frame.getBody(), m_frame.getBodyLen()); });
}

// ---- option bodies -------------------------------------------------------------------

int writeOptionBody(HTTPCommon& frame, MessageOptionBody& body) {
    // An empty option text means the frame's own body is kept and only its length is set. On
    // either path the frame is not written here, so the caller does that afterwards.
    if (body.GetOption()[0] == 0) {
        // Nothing of our own: the body the caller left travels as it stands.
        size_t n = strnlen(frame.getBody(), (size_t)kInlineBody);
        // strnlen gives kInlineBody when it finds no NUL, so such a body is refused; the longest
        // one accepted has kInlineBody - 1 characters.
        if (n > (size_t)kInlineBody - 1) return -1;
        frame.contentLength = (int)n;
        return 0;
    }
    std::vector<char> text;
    try {
        text.assign((size_t)kInlineBody, 0);
    } catch (...) {
        return -1;
    }
    int n = 0;
    if (body.toStream(text.data(), kInlineBody, n) < 0) return -1;
    return setInlineBody(frame, text.data(), n);
}

int readOptionBody(HTTPCommon& frame, MessageOptionBody& body) {
    body.fromStream(frame.getBody(), frame.getBodyLen());
    return 0;
}

int readOptionFrame(HTTPCommon& frame, MessageOptionBody& body, char* data, int len, Shape shape,
                    bool readInlineOfLarge) {
    return readFrameBody(frame, data, len, shape, readInlineOfLarge, [&]() { readOptionBody(frame, body); });
}

// The result is never null: null and empty texts both give the one shared static byte, which
// callers must therefore leave at zero. Other texts come back as the caller's own storage, not a
// copy.
char* optionText(const char* text) {
    static char empty[1];
    return text != nullptr && text[0] != 0 ? const_cast<char*>(text) : empty;
}

// buf must be null or come from new[], because it is released with delete[] when replaced. On
// success the caller owns the new buffer; an empty option gives a null buf and length 0.
int encodeOptionBody(MessageOptionBody& body, char*& buf, int32_t& len) {
    if (body.GetOption()[0] == 0) {
        delete[] buf;
        buf = nullptr;
        len = 0;
        return 0;
    }
    char* text = nullptr;
    int n = body.toStream(&text);
    if (n < 0 || text == nullptr) return -1;
    if (n > kMaxPeerAllocation) {
        delete[] text;
        return -1;
    }
    // The old buffer is released only once the new text has passed its checks, so a return of -1
    // leaves buf and len unchanged.
    delete[] buf;
    buf = text;
    len = n;
    return 0;
}

}  // namespace cfl
