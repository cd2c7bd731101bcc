// Expected frames of the wire format, for byte-exact tests: the
// "CFL_Asynch" line, request and answer frames, TinyXML bodies, and the
// frame a message writes or reads back.
#ifndef TESTS_SUPPORT_FRAMES_H
#define TESTS_SUPPORT_FRAMES_H

#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "HTTP/ZQ_HTTP.h"
#include "protocol/CFL_Message.h"

// The content types of URL-form (and binary) bodies and of XML bodies.
inline const char* const kOctet = "application/octet-stream";
inline const char* const kXml = "text/xml";

inline std::string asynch(const std::string& op, int seq = 0, const char* unit = "UnKnown", int id = 0,
                          int session = 0) {
    return "CFL_Asynch:operation=" + op + "&session=" + std::to_string(session) + "&sequence=" + std::to_string(seq) +
           "&unit=" + unit + "&id=" + std::to_string(id) + "\r\n";
}

inline std::string request_frame(const std::string& url, const std::string& ctype, const std::string& line,
                                 const std::string& body, const char* verb = "POST") {
    std::string f =
        std::string(verb) + " " + url + " HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    if (!ctype.empty()) f += "Content-Type: " + ctype + "\r\n";
    return f + line + "\r\n" + body;
}

inline std::string response_frame(const std::string& ctype, const std::string& line, const std::string& body,
                                  int code = 200, const char* reason = "OK") {
    std::string f = "HTTP/1.1 " + std::to_string(code) + " " + reason +
                    "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    if (!ctype.empty()) f += "Content-Type: " + ctype + "\r\n";
    return f + line + "\r\n" + body;
}

inline const char* kXmlDecl() { return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"; }

// A TinyXML body of root "body" with the given child lines (already indented).
inline std::string xml_body(const std::string& children) {
    return std::string(kXmlDecl()) + "<body>\n" + children + "</body>\n";
}

// Serializes a message and returns its frame bytes (empty on failure). A
// frame announcing a large body holds the head only; the large body follows
// it apart.
inline std::string serialized(CFLMessage& m) {
    if (m.serialize() < 0) return std::string();
    HTTPCommon* f = dynamic_cast<HTTPCommon*>(&m);
    int len = f->getLength();
    if (f->contentLength >= 8192) len -= f->contentLength;
    return std::string(f->getString(), (size_t)len);
}

// The inline body of a frame as it stands (its body length).
inline std::string inline_body(HTTPCommon& f) { return std::string(f.getBody(), (size_t)f.getBodyLen()); }

// The inline body a message's serialize() writes, up to its first NUL
// ("<refused>" when serialize() fails).
inline std::string written_body(CFLMessage& m) {
    if (m.serialize() < 0) return "<refused>";
    HTTPCommon* f = dynamic_cast<HTTPCommon*>(&m);
    return std::string(f->getBody(), strnlen(f->getBody(), 8192));
}

// Frames the toolkit's writers and readers fill directly: a request and an
// answer whose own serialize() and deserialize() refuse.
struct BareRequest : CFLMessageRequest {
    int serialize() override { return -1; }
    int deserialize(char*, int) override { return -1; }
};
struct BareResponse : CFLMessageResponse {
    int serialize() override { return -1; }
    int deserialize(char*, int) override { return -1; }
};

// Reads a frame back through message creation: the message of class T that
// took the whole frame (the caller deletes it), or null after a failed
// expectation.
template <class T>
T* read_back(std::string frame) {
    int used = 0;
    CFLMessage* m = CFLMessage::createPDUFromStream(&frame[0], (int)frame.size(), used);
    EXPECT_EQ(used, (int)frame.size());
    T* t = dynamic_cast<T*>(m);
    EXPECT_NE(t, nullptr);
    if (t == nullptr) delete m;
    return t;
}

#endif
