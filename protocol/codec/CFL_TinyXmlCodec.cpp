/*
 * Turns message fields into an XML document placed in a frame's body, and binds such a document
 * back to members. The writer grows a tree under a cursor that begin() and end() move, and
 * finish() prints it into the frame. The reader first queues operations, then readDocument() runs
 * them in order against the parsed tree, with a stack of open elements as the counterpart of that
 * cursor. Nothing is stored in the bound members until the reading runs, so they must still exist
 * then.
 */
#include "protocol/codec/CFL_TinyXmlCodec.h"

#include <stdio.h>
#include <string.h>

#include <tinyxml.h>

#include "DStr.h"
#include "HTTP/ZQ_HTTP.h"
#include "protocol/CFL_Message.h"

namespace cfl {

// ---- TinyXML ----------------------------------------------------------------------

struct TinyXmlWriter::Doc {
    TiXmlDocument doc;
};

TinyXmlWriter::TinyXmlWriter(CFLMessageResponse& res) : m_frame(res), m_msg(&res), m_doc(nullptr), m_cur(nullptr) {
    init();
}

TinyXmlWriter::TinyXmlWriter(CFLMessageRequest& req, UrlKind url)
    : m_frame(req), m_msg(&req), m_doc(nullptr), m_cur(nullptr) {
    writeRequestUrl(req, url);
    init();
}

// LinkEndChild hands each heap node to its parent, so the document owns the whole tree and
// deleting m_doc frees it; m_cur only points into it.
void TinyXmlWriter::init() {
    m_doc = new Doc;
    m_doc->doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    m_cur = new TiXmlElement("body");
    m_doc->doc.LinkEndChild(m_cur);
}

TinyXmlWriter::~TinyXmlWriter() { delete m_doc; }

TinyXmlWriter& TinyXmlWriter::element(const char* name, const char* text) {
    TiXmlElement* e = new TiXmlElement(name);
    // A null text is written like an empty one. Either prints as an element without content, which
    // the reader later sees as having no text.
    e->LinkEndChild(new TiXmlText(text ? text : ""));
    m_cur->LinkEndChild(e);
    return *this;
}

TinyXmlWriter& TinyXmlWriter::u32(const char* name, uint32_t v) {
    char s[64];
    snprintf(s, sizeof s, "%u", v);
    return element(name, s);
}
TinyXmlWriter& TinyXmlWriter::i32(const char* name, int32_t v) {
    char s[64];
    snprintf(s, sizeof s, "%d", v);
    return element(name, s);
}
TinyXmlWriter& TinyXmlWriter::u64(const char* name, uint64_t v) {
    char s[64];
    snprintf(s, sizeof s, "%llu", (unsigned long long)v);
    return element(name, s);
}
TinyXmlWriter& TinyXmlWriter::i64(const char* name, int64_t v) {
    char s[64];
    snprintf(s, sizeof s, "%lld", (long long)v);
    return element(name, s);
}
TinyXmlWriter& TinyXmlWriter::f64(const char* name, double v, const char* format) {
    // The default "%f" needs at most 317 characters, for the largest negative double. A longer
    // result of another format is cut at 511.
    char s[512];
    snprintf(s, sizeof s, format, v);
    return element(name, s);
}
TinyXmlWriter& TinyXmlWriter::textPtr(const char* name, const char* v) { return element(name, v); }
TinyXmlWriter& TinyXmlWriter::text(const char* name, const qrn::DStr& v) { return element(name, v.c_str()); }

TinyXmlWriter& TinyXmlWriter::salt() {
    char copy[4];
    copyText(copy, m_msg->_salt);
    return element("useless", copy);
}

TinyXmlWriter& TinyXmlWriter::begin(const char* name) {
    TiXmlElement* e = new TiXmlElement(name);
    m_cur->LinkEndChild(e);
    m_cur = e;
    return *this;
}

TinyXmlWriter& TinyXmlWriter::end() {
    // At the root the parent is the document, which is no element, so a surplus end() leaves the
    // cursor on "body".
    if (m_cur->Parent() && m_cur->Parent()->ToElement()) m_cur = m_cur->Parent()->ToElement();
    return *this;
}

int TinyXmlWriter::finish(int contentType) {
    TiXmlPrinter printer;
    printer.SetIndent("  ");
    printer.SetLineBreak("\n");
    if (!m_doc->doc.Accept(&printer)) return -1;
    std::string text(printer.CStr(), printer.Size());
    if (setInlineBody(m_frame, text) != 0) return -1;
    // Set only once the body is in place, and before writeFrame(), which sends out the frame's
    // fields as they then stand.
    if (contentType != kKeepContentType) m_frame.contentType = contentType;
    return writeFrame(m_frame);
}

TinyXmlReader::TinyXmlReader(HTTPCommon& frame) : m_frame(frame) {}

TinyXmlReader& TinyXmlReader::val(const char* name, qrn::DStr& field, Presence p, EmptyText e) {
    add(name, p, [&field, e](const char* v) {
        if (v)
            field.assign(v);
        else if (e == EmptyText::Clear)
            field.assign("");
    });
    return *this;
}

// Only the name pointer is kept, so the name must live until the reading is done.
void TinyXmlReader::add(const char* name, Presence p, std::function<void(const char*)> fn) {
    Op op{Op::Value, name, p, std::move(fn), nullptr};
    m_ops.push_back(std::move(op));
}

TinyXmlReader& TinyXmlReader::element(const char* name, std::function<int(const TiXmlElement*)> fn, Presence p) {
    Op op{Op::Element, name, p, nullptr, std::move(fn)};
    m_ops.push_back(std::move(op));
    return *this;
}

TinyXmlReader& TinyXmlReader::eachElement(const char* name, std::function<int(const TiXmlElement*)> fn) {
    // Optional, so that the presence check in readDocument() lets a document without such elements
    // pass.
    Op op{Op::Each, name, Presence::Optional, nullptr, std::move(fn)};
    m_ops.push_back(std::move(op));
    return *this;
}

TinyXmlReader& TinyXmlReader::begin(const char* name, Presence p) {
    m_ops.push_back(Op{Op::Begin, name, p, nullptr, nullptr});
    return *this;
}

TinyXmlReader& TinyXmlReader::end() {
    m_ops.push_back(Op{Op::End, nullptr, Presence::Optional, nullptr, nullptr});
    return *this;
}

// The text of an element's first child when it is a text node.
static const char* first_text(const TiXmlElement* e) {
    const TiXmlNode* child = e->FirstChild();
    if (child == nullptr || child->ToText() == nullptr) return nullptr;
    return child->Value();
}

bool parseTinyXml(TiXmlDocument& doc, const char* text, int len) {
    // A null text or a length of zero or less becomes an empty text, which TinyXML reports as an
    // error.
    size_t n = text && len > 0 ? strnlen(text, (size_t)len) : 0;
    // TinyXML's parse and its delete of the tree recurse once per level.
    if (!xmlWithinDepth(text, n)) {
        // The error is set by hand because Parse() is not called here, and callers ask the
        // document for the description.
        doc.SetError(TiXmlBase::TIXML_ERROR, nullptr, nullptr, TIXML_ENCODING_UTF8);
        return false;
    }
    // The nodes keep their own strings, so this copy may go when the function returns.
    std::vector<char> copy(n + 64, 0);
    if (n) memcpy(copy.data(), text, n);
    doc.Parse(copy.data(), nullptr, TIXML_ENCODING_UTF8);
    return !doc.Error();
}

TinyXmlReader& TinyXmlReader::valOr(const char* name, std::string& field, const char* absent, size_t maxChars) {
    // Copied into the binding, since the caller's pointer may be gone by the time the reading
    // runs.
    std::string a = absent ? absent : "";
    return element(
        name,
        [&field, a, maxChars](const TiXmlElement* e) {
            const char* t = e ? first_text(e) : nullptr;
            if (t == nullptr)
                field = a;
            else
                field.assign(t, maxChars ? strnlen(t, maxChars) : strlen(t));
            // Never negative, so this binding cannot stop the reading. With maxChars 3, the text
            // "abcde" is stored as "abc".
            return 0;
        },
        Presence::Optional);
}

int TinyXmlReader::readDocument(const char* text, int len) {
    if (text == nullptr || len < 0) return -1;
    TiXmlDocument doc;
    if (!parseTinyXml(doc, text, len)) {
        printf("Error in %s: %s\n", doc.Value(), doc.ErrorDesc());
        return -1;
    }
    const TiXmlElement* root = doc.FirstChildElement("body");
    if (root == nullptr) return -1;

    std::vector<const TiXmlElement*> stack{root};
    for (size_t i = 0; i < m_ops.size(); ++i) {
        const Op& op = m_ops[i];
        const TiXmlElement* cur = stack.back();
        if (op.kind == Op::End) {
            // The root stays on the stack, so back() is valid even after an unmatched end().
            if (stack.size() > 1) stack.pop_back();
            continue;
        }
        // Each search starts at the first child again, so the document may hold the elements in
        // another order than the bindings. Of several with one name, the first is taken.
        const TiXmlElement* e = cur->FirstChildElement(op.name);
        if (e == nullptr && op.presence == Presence::Required) return -1;
        switch (op.kind) {
            case Op::Value:
                // An absent optional element makes no call, so its field keeps its value even with
                // EmptyText::Clear; that choice concerns only an element present without text.
                if (e) op.onText(first_text(e));
                break;
            case Op::Element:
                if (op.onElement(e) < 0) return -1;
                break;
            case Op::Each:
                for (; e != nullptr; e = e->NextSiblingElement(op.name)) {
                    int r = op.onElement(e);
                    // Passed on unchanged, unlike the Element case, where any negative result
                    // becomes -1.
                    if (r < 0) return r;
                }
                break;
            case Op::Begin:
                if (e) {
                    stack.push_back(e);
                } else {
                    // Skip the bindings of an absent optional element.
                    int depth = 1;
                    // Nested pairs are counted to find the matching End. For Begin a, Value, Begin
                    // b, End, End the depth goes 1, 2, 1, 0 and i rests on the last End. The outer
                    // loop then steps past it, so it pops nothing, which is right because nothing
                    // was pushed.
                    while (depth > 0 && ++i < m_ops.size()) {
                        if (m_ops[i].kind == Op::Begin) ++depth;
                        if (m_ops[i].kind == Op::End) --depth;
                    }
                }
                break;
            case Op::End:
                break;
        }
    }
    return 0;
}

int TinyXmlReader::read(char* data, int len, Shape shape, bool readInlineOfLarge) {
    bool body = false;
    int used = parseFrame(m_frame, data, len, shape, &body, readInlineOfLarge);
    // Without an inline body to read, no binding runs and required elements are not checked; the
    // frame's result goes back as it is.
    if (used <= 0 || !body) return used;
    int r = readDocument(m_frame.getBody(), m_frame.getBodyLen());
    return r < 0 ? r : used;
}

}  // namespace cfl
