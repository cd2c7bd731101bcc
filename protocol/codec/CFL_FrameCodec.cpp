#include "protocol/codec/CFL_FrameCodec.h"

#include <string.h>

#include "DStr.h"
#include "HTTP/ZQ_HTTP.h"
#include "protocol/CFL_Message.h"
#include "protocol/codec/CFL_CodecCommon.h"

namespace cfl {

// ---- frames -----------------------------------------------------------------

int parseFrame(HTTPCommon& frame, char* data, int len, Shape shape, bool* readBody, bool readInlineOfLarge) {
    *readBody = false;
    if (data == nullptr || len <= 0) return -1;
    int used = frame.fromStream(data, len);
    if (used < 0) return -1;
    if (shape == Shape::Received) {
        *readBody = true;
        return used;
    }
    if (shape != Shape::Plain && frame.contentLength >= kInlineBody) {
        *readBody = readInlineOfLarge;
        return used;
    }
    if (frame.getBodyLen() < frame.contentLength) return shape == Shape::Large2 ? -2 : -1;
    *readBody = true;
    return used;
}

int readHead(HTTPCommon& frame, char* data, int len, Shape shape) {
    bool body = false;
    return parseFrame(frame, data, len, shape, &body);
}

int writeFrame(HTTPCommon& frame) { return frame.toStream() ? 0 : -1; }

// The head-only rule for Content-Length (see HeadBody): 0, or -1 when the
// body the caller left cannot travel inline.
static int head_length(CFLMessage& msg, HTTPCommon& frame, HeadBody body) {
    if (body == HeadBody::AsSet) return 0;
    if (body == HeadBody::Clear) {
        memset(frame.getBody(), 0, kInlineBody);
        frame.setBody("", 0);
        frame.contentLength = 0;
    }
    if (msg.getLargeBody() != nullptr) {
        frame.contentLength = msg.getLargeBodyLen();
        return 0;
    }
    if (body == HeadBody::Clear || frame.contentLength >= kInlineBody) return 0;
    size_t n = strnlen(frame.getBody(), (size_t)kInlineBody);
    if (n > (size_t)kInlineBody - 1) return -1;
    frame.contentLength = (int)n;
    return 0;
}

int writeHead(CFLMessageRequest& req, UrlKind url, int contentType, HeadBody body) {
    writeRequestUrl(req, url);
    if (head_length(req, req, body) < 0) return -1;
    setContentType(req, contentType);
    return writeFrame(req);
}

int writeHead(CFLMessageRequest& req, const std::string& path, PathUrl url, int contentType, HeadBody body) {
    if (writePathUrl(req, path, url) < 0) return -1;
    return writeHead(req, UrlKind::None, contentType, body);
}

int writeHead(CFLMessageResponse& res, int contentType, HeadBody body) {
    if (head_length(res, res, body) < 0) return -1;
    setContentType(res, contentType);
    return writeFrame(res);
}

void writeRequestUrl(CFLMessageRequest& req, UrlKind kind) {
    if (kind == UrlKind::None) return;
    char name[32];
    req.operationIntToStr(name, sizeof name);
    qrn::DStr::sprintf_x(req.url, sizeof req.url, kind == UrlKind::Question ? "http://%s:%d/%s?" : "http://%s:%d/%s",
                         req._destIp, req._destPort, name);
}

// True when text holds a blank, a NUL or another control character.
static bool breaks_first_line(const std::string& text) {
    for (unsigned char c : text)
        if (c <= ' ' || c == 0x7F) return true;
    return false;
}

int writePathUrl(CFLMessageRequest& req, const std::string& path, PathUrl kind) {
    std::string ip = fieldText(req._destIp);
    if (breaks_first_line(ip) || breaks_first_line(path)) return -1;
    std::string url = "http://" + ip;
    if (kind == PathUrl::Port) url += ":" + std::to_string(req._destPort) + "/";
    url += path;
    if (url.size() > sizeof req.url - 1) return -1;
    copyText(req.url, url.c_str());
    return 0;
}

const char* const kFormContentTypeText = "application/x-www-form-urlencoded;charset=UTF-8";

void setContentType(HTTPCommon& frame, int contentType) {
    if (contentType == kKeepContentType) return;
    if (contentType == kFormContentType) {
        frame.contentType = CONTENT_TYPE_STRING;
        copyText(frame.contentTypeString, kFormContentTypeText);
        return;
    }
    frame.contentType = contentType;
}

// Replaces the inline body with text; false when it does not fit.
int setInlineBody(HTTPCommon& frame, const std::string& text) {
    if (text.size() > (size_t)kInlineBody - 1) return -1;
    return setInlineBody(frame, text.data(), (int)text.size());
}

int setInlineBody(HTTPCommon& frame, const char* text, int len) {
    if (text == nullptr || len < 0 || len > kInlineBody - 1) return -1;
    memset(frame.getBody(), 0, kInlineBody);
    frame.setBody(text, len);
    frame.contentLength = len;
    return 0;
}

// ---- where a writer's body goes ----------------------------------------------

// The large-body carriage of finish(BodyOverflow::LargeBody): text goes into
// the message's large body, the inline body is all zero and Content-Length
// announces the whole text. False when the text cannot be kept.
static bool set_large_body(CFLMessage& msg, HTTPCommon& frame, const std::string& text) {
    if (text.size() > (size_t)kMaxPeerAllocation) return false;
    // attachLargeBody only reads the bytes it copies.
    if (msg.attachLargeBody(const_cast<char*>(text.data()), (int)text.size()) != 0) return false;
    memset(frame.getBody(), 0, kInlineBody);
    frame.setBody("", 0);
    frame.contentLength = (int)text.size();
    return true;
}

// Drops the large body, so that a head written for an inline body is not
// followed by one.
static void drop_large_body(CFLMessage& msg) {
    delete[] msg._largeBody;
    msg._largeBody = nullptr;
    msg._largeBodyLen = 0;
}

// The carriage of finish(BodyOverflow::Attached): a text of len bytes that
// the sender attached as the large body is announced by the head and not
// copied inline. False when no large body of that length is attached.
static bool announce_attached(CFLMessage& msg, HTTPCommon& frame, size_t len) {
    if (msg.getLargeBody() == nullptr || msg.getLargeBodyLen() < 0 || (size_t)msg.getLargeBodyLen() != len)
        return false;
    memset(frame.getBody(), 0, kInlineBody);
    frame.setBody("", 0);
    frame.contentLength = (int)len;
    return true;
}

// Puts a writer's whole body text into the frame as overflow says: inline
// when it fits, else as the large body (attached here, or by the sender).
bool placeBody(CFLMessage& msg, HTTPCommon& frame, const std::string& text, BodyOverflow overflow) {
    if (text.size() > (size_t)kInlineBody - 1) {
        if (overflow == BodyOverflow::LargeBody) return set_large_body(msg, frame, text);
        if (overflow == BodyOverflow::Attached) return announce_attached(msg, frame, text.size());
        return false;
    }
    if (setInlineBody(frame, text) != 0) return false;
    if (overflow == BodyOverflow::LargeBody) drop_large_body(msg);
    return true;
}

}  // namespace cfl
