// Helpers of the connection-layer tests: raw loopback sockets, frames, and a
// handler that records what a layer reports.
#ifndef TESTS_PROTOCOL_MESSAGELAYER_LAYER_SUPPORT_H
#define TESTS_PROTOCOL_MESSAGELAYER_LAYER_SUPPORT_H

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "HTTP/ZQ_HTTP.h"
#include "protocol/CFL_EAS/CFL_Fun_NotifyPtsPictureInfo.h"
#include "protocol/CFL_Fun/CFL_Fun_HeartBeat.h"
#include "protocol/CFL_Fun/CFL_Fun_UnknownPacket.h"
#include "protocol/CFL_Message.h"
#include "protocol/MessageLayer.h"

namespace layertest {

using Clock = std::chrono::steady_clock;

inline void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Milliseconds every client connect of this program is held after the
// transport made the connection (connect_hold.cpp); 0 by default.
std::atomic<int>& connectHoldMs();
// When set, ends the hold of connectHoldMs() as soon as it returns true.
std::function<bool()>& connectHoldUntil();

// Waits up to ms for pred to hold, checking every millisecond.
inline bool eventually(const std::function<bool()>& pred, int ms = 3000) {
    Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    while (!pred()) {
        if (Clock::now() > end) return false;
        sleepMs(1);
    }
    return true;
}

// ---- raw sockets ------------------------------------------------------------------

// A socket that closes itself.
class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    void reset(int fd = -1) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

inline sockaddr_in loopback(int port) {
    sockaddr_in a;
    memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_port = htons((uint16_t)port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// Listens on 127.0.0.1 at a port the system picks; port receives it.
inline int rawListen(int* port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a = loopback(0);
    if (fd < 0 || ::bind(fd, (sockaddr*)&a, sizeof a) != 0 || ::listen(fd, 16) != 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    socklen_t len = sizeof a;
    getsockname(fd, (sockaddr*)&a, &len);
    *port = ntohs(a.sin_port);
    return fd;
}

// Connects to 127.0.0.1:port, with a small receive buffer when rcvBuf > 0.
inline int rawConnect(int port, int rcvBuf = 0) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (rcvBuf > 0) setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &rcvBuf, sizeof rcvBuf);
    int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in a = loopback(port);
    if (::connect(fd, (sockaddr*)&a, sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

inline int rawAccept(int listenFd, int ms = 3000) {
    pollfd p = {listenFd, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0) return -1;
    int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) {
        int on = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    return fd;
}

inline bool sendAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += (size_t)n;
    }
    return true;
}

// Reads what arrives within ms (stops early once want bytes are in).
inline std::string recvFor(int fd, int ms, size_t want = (size_t)-1) {
    std::string got;
    Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    char buf[65536];
    while (got.size() < want) {
        int left = (int)std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) break;
        pollfd p = {fd, POLLIN, 0};
        if (::poll(&p, 1, left) <= 0) break;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        got.append(buf, (size_t)n);
    }
    return got;
}

// Closes fd with a reset instead of an orderly shutdown.
inline void abortiveClose(Fd& fd) {
    linger l = {1, 0};
    setsockopt(fd.get(), SOL_SOCKET, SO_LINGER, &l, sizeof l);
    fd.reset();
}

// A connected loopback TCP pair that hands each piece through the kernel
// unchanged in size: what the frame cutter tests feed it.
class LoopbackPipe {
public:
    LoopbackPipe() {
        int port = 0;
        Fd listener(rawListen(&port));
        m_out.reset(rawConnect(port));
        m_in.reset(rawAccept(listener.get()));
        fcntl(m_out.get(), F_SETFL, O_NONBLOCK);
        int big = 4 << 20;  // fewer round trips for the long streams
        setsockopt(m_out.get(), SOL_SOCKET, SO_SNDBUF, &big, sizeof big);
        setsockopt(m_in.get(), SOL_SOCKET, SO_RCVBUF, &big, sizeof big);
    }
    bool ok() const { return m_out.get() >= 0 && m_in.get() >= 0; }

    // Sends piece over the connection and returns exactly its bytes as read
    // at the other end.
    std::string through(const std::string& piece) {
        std::string got;
        size_t sent = 0;
        while (got.size() < piece.size()) {
            if (sent < piece.size()) {
                ssize_t n = ::send(m_out.get(), piece.data() + sent, piece.size() - sent, MSG_NOSIGNAL);
                if (n > 0) sent += (size_t)n;
            }
            pollfd p = {m_in.get(), POLLIN, 0};
            if (::poll(&p, 1, sent < piece.size() ? 0 : 1000) <= 0) {
                if (sent >= piece.size()) break;
                continue;
            }
            size_t want = piece.size() - got.size();
            ssize_t n = ::recv(m_in.get(), m_buf.data(), want < m_buf.size() ? want : m_buf.size(), 0);
            if (n <= 0) break;
            got.append(m_buf.data(), (size_t)n);
        }
        return got;
    }

private:
    Fd m_out;
    Fd m_in;
    std::vector<char> m_buf = std::vector<char>(1 << 20);
};

// ---- frames ---------------------------------------------------------------------------

// The bytes a message's serialize() writes (the head only for a frame that
// announces a large body).
inline std::string frameBytes(CFLMessage& msg) {
    if (msg.serialize() < 0) return std::string();
    HTTPCommon* f = dynamic_cast<HTTPCommon*>(&msg);
    int n = f->getLength();
    if (f->contentLength >= 8192) n -= f->contentLength;
    return std::string(f->getString(), (size_t)n);
}

inline std::string heartbeatFrame(uint32 seq) {
    CFLHeartBeatRequest m;
    strcpy(m._destIp, "127.0.0.1");
    m._destPort = 9000;
    m._sequence = seq;
    m._expires = 60;
    return frameBytes(m);
}

// The head of an unknown-operation request that announces bodyLen body bytes.
inline std::string unknownHead(int bodyLen, uint32 seq = 0) {
    CFLUnknownPacketRequest m;
    strcpy(m._destIp, "127.0.0.1");
    m._destPort = 9000;
    m._sequence = seq;
    m.contentType = CONTENT_TYPE_OCTET_STREAM;
    m.contentLength = bodyLen;
    return frameBytes(m);
}

// bodyLen bytes of a repeating pattern that a NUL never interrupts.
inline std::string pattern(size_t bodyLen, char salt = 0) {
    std::string s(bodyLen, 'a');
    for (size_t i = 0; i < bodyLen; ++i) s[i] = (char)('a' + (i * 7 + (size_t)salt) % 26);
    return s;
}

// A frame with a head of its own and bodyLen body bytes announced and sent.
inline std::string rawFrame(const std::string& verbLine, const std::string& headers, const std::string& body) {
    return verbLine + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + headers + "\r\n" + body;
}

// A request head of operation op whose Content-Length value is the text
// contentLength, written by hand (the frame writer refuses lengths it cannot
// add up and writes only plain numbers).
inline std::string rawHead(const std::string& contentLength, const std::string& op, uint32 seq = 0) {
    return "POST http://127.0.0.1:9000/" + op + " HTTP/1.1\r\nContent-Length: " + contentLength +
           "\r\nContent-Type: application/octet-stream\r\nCFL_Asynch:operation=" + op +
           "&session=0&sequence=" + std::to_string(seq) + "&unit=UnKnown&id=0\r\n\r\n";
}
// The same announcing contentLength body bytes.
inline std::string rawHead(long long contentLength, const std::string& op, uint32 seq = 0) {
    return rawHead(std::to_string(contentLength), op, seq);
}

inline std::string asynchLine(const std::string& op, uint32 seq) {
    return "CFL_Asynch:operation=" + op + "&session=0&sequence=" + std::to_string(seq) + "&unit=UnKnown&id=0\r\n";
}

// A picture record frame ("funNotifyPtsPictureInfo") of sequence seq for the
// plate carNum.
inline std::string pictureFrame(uint32 seq, const std::string& carNum = "A12345") {
    CFLNotifyPtsPictureInfoRequest m;
    strcpy(m._destIp, "127.0.0.1");
    m._destPort = 9000;
    m._sequence = seq;
    snprintf(m.carNum, sizeof m.carNum, "%s", carNum.c_str());
    strcpy(m.devName, "north gate");
    m.carSpeed = 62;
    return frameBytes(m);
}

// A frame that no reader can take as it stands.
struct BadFrame {
    const char* kind;
    std::string bytes;
    // Its Content-Length takes the first bytes of the frame behind it as its
    // own, so that the frame behind cannot be read either.
    bool spoilsTheNextFrame;
};

// The four ways a peer's frame goes wrong, each made from frame (one with a
// body): a Content-Length two short (a peer that counts two-byte UTF-8
// characters as one byte each) or two long, a head longer than the
// 2047-character head limit, and a NUL inside the head.
inline std::vector<BadFrame> badFrames(const std::string& frame) {
    const size_t blank = frame.find("\r\n\r\n");
    const std::string head = frame.substr(0, blank + 2), body = frame.substr(blank + 4);
    auto withLength = [&](size_t n) {
        const size_t at = head.find("Content-Length: ") + 16;
        return head.substr(0, at) + std::to_string(n) + head.substr(head.find("\r\n", at)) + "\r\n" + body;
    };
    auto withLine = [&](const std::string& line) { return head + line + "\r\n\r\n" + body; };
    return {
        {"Content-Length 2 short", withLength(body.size() - 2), false},
        {"Content-Length 2 long", withLength(body.size() + 2), true},
        {"head over 2047 characters", withLine("X-Pad: " + std::string(2100, 'p')), false},
        {"NUL inside the head", withLine(std::string("X-Pad: a\0b", 10)), false},
    };
}

// ---- a recording handler ---------------------------------------------------------------

struct Event {
    std::string kind;  // "connect", "close", "message", "timeout", "userdata"
    CMessageLayer* layer = nullptr;
    int op = -1;
    int type = 0;  // 1 request, 2 response
    uint32 seq = 0;
    int result = 0;  // a response's code
    bool large = false;
    std::string body;  // the large body, or the inline body
    TimerId timer = 0;
    long context = 0;
    void* userData = nullptr;
};

// Records every report (thread-safe). Hooks run on the receiver thread,
// outside the recorder's lock, after the event is recorded.
class Recorder : public IMessageHandler {
public:
    std::function<void(CMessageLayer*, const PeerInfo*)> connectHook;
    std::function<void(CMessageLayer*)> closeHook;
    std::function<void(CMessageLayer*, CFLMessage*, char*)> messageHook;
    std::function<void(CMessageLayer*, TimerId)> timeoutHook;
    std::function<void(CMessageLayer*, void*)> userDataHook;

    int onConnect(CMessageLayer* layer, const PeerInfo* peer) override {
        Event e;
        e.kind = "connect";
        e.layer = layer;
        add(e);
        if (connectHook) connectHook(layer, peer);
        return 0;
    }
    int onClose(CMessageLayer* layer) override {
        Event e;
        e.kind = "close";
        e.layer = layer;
        add(e);
        if (closeHook) closeHook(layer);
        return 0;
    }
    int onMessage(CMessageLayer* layer, CFLMessage* msg, char* body) override {
        Event e;
        e.kind = "message";
        e.layer = layer;
        e.op = (int)msg->_operation;
        e.type = msg->getType();
        e.seq = msg->_sequence;
        e.large = body != nullptr;
        HTTPCommon* f = dynamic_cast<HTTPCommon*>(msg);
        if (body != nullptr)
            e.body.assign(body, (size_t)f->contentLength);
        else
            e.body.assign(f->getBody(), (size_t)f->getBodyLen());
        if (CFLMessageResponse* r = dynamic_cast<CFLMessageResponse*>(msg)) e.result = r->result;
        add(e);
        if (messageHook) messageHook(layer, msg, body);
        return 0;
    }
    int onTimeout(CMessageLayer* layer, TimerId id, long context) override {
        Event e;
        e.kind = "timeout";
        e.layer = layer;
        e.timer = id;
        e.context = context;
        add(e);
        if (timeoutHook) timeoutHook(layer, id);
        return 0;
    }
    int onUserData(CMessageLayer* layer, void* userData) override {
        Event e;
        e.kind = "userdata";
        e.layer = layer;
        e.userData = userData;
        add(e);
        if (userDataHook) userDataHook(layer, userData);
        return 0;
    }

    std::vector<Event> events() {
        std::lock_guard<std::mutex> g(m_mu);
        return m_events;
    }
    std::vector<Event> of(const std::string& kind) {
        std::vector<Event> out;
        for (const Event& e : events())
            if (e.kind == kind) out.push_back(e);
        return out;
    }
    size_t count(const std::string& kind) { return of(kind).size(); }
    bool waitCount(const std::string& kind, size_t n, int ms = 3000) {
        return eventually([&] { return count(kind) >= n; }, ms);
    }
    void clear() {
        std::lock_guard<std::mutex> g(m_mu);
        m_events.clear();
    }

private:
    void add(const Event& e) {
        std::lock_guard<std::mutex> g(m_mu);
        m_events.push_back(e);
    }

    std::mutex m_mu;
    std::vector<Event> m_events;
};

}  // namespace layertest

// Reads a layer's private state in the tests.
struct MessageLayerTestAccess {
    static size_t pending(CMessageLayer* l) {
        qrn::DMutexGuard g(&l->m_map_mtx);
        return l->m_msg_map.size();
    }
    static int pendingBytes(CMessageLayer* l) {
        qrn::DMutexGuard g(&l->m_map_mtx);
        return l->m_sendBufferLength;
    }
    // Makes msg pending under send id (as a written send does) and adds a
    // reference to it.
    static void track(CMessageLayer* l, int id, CFLMessage* msg) {
        msg->addRef();
        qrn::DMutexGuard g(&l->m_map_mtx);
        l->m_msg_map[id] = msg;
        l->m_sendBufferLength += dynamic_cast<HTTPCommon*>(msg)->getLength();
    }
    // The pending send ids, in key order.
    static std::vector<int> pendingIds(CMessageLayer* l) {
        qrn::DMutexGuard g(&l->m_map_mtx);
        std::vector<int> ids;
        for (const MsgMap::value_type& e : l->m_msg_map) ids.push_back(e.first);
        return ids;
    }
    static size_t beans(CMessageLayer* l) {
        qrn::DMutexGuard g(&l->m_bean_mtx);
        return l->m_beans.size();
    }
    static size_t timers(CMessageLayer* l) {
        qrn::DMutexGuard g(&l->m_timer_map_mtx);
        return l->m_timer_map.size();
    }
};

#endif
