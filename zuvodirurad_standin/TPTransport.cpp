#include "TPTransport.h"

#include <errno.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>
#include <arpa/inet.h>

#include <atomic>
#include <climits>
#include <deque>
#include <map>
#include <memory>
#include <new>
#include <vector>

namespace {

const int kReadSize = 65536;  // largest onData piece
// How long Poll() may keep answering 0 in a row: then it answers 1 once, so
// that a connection that never runs dry cannot keep the other objects of
// the receiver waiting longer than this.
const int64_t kMaxBusyUs = 100000;
const int kMaxAcceptsPerPass = 64;

std::atomic<long> g_lastTimerId(0);

ITPListener g_silentListener;  // stands in for a null listener

int64_t monotonicUs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

class Guard {
public:
    explicit Guard(CNewMutex* m) : m_m(m) { m_m->Lock(); }
    ~Guard() { m_m->Unlock(); }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    CNewMutex* m_m;
};

bool wouldBlock(int err) { return err == EAGAIN || err == EWOULDBLOCK || err == EINTR; }

// Resolves numeric address text only (never a name lookup): a dotted-quad
// IPv4 address or IPv6 text (with an optional "%scope"). The caller frees the
// result with freeaddrinfo.
addrinfo* numericAddress(const char* ip, int port, bool passive) {
    if (port < 0 || port > 65535) return nullptr;
    in_addr v4;
    const bool isV4 = inet_pton(AF_INET, ip, &v4) == 1;  // refuses short forms like "1.2.3"
    char service[8];
    snprintf(service, sizeof service, "%d", port);
    addrinfo hints;
    memset(&hints, 0, sizeof hints);
    hints.ai_family = isV4 ? AF_INET : AF_INET6;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV | (passive ? AI_PASSIVE : 0);
    addrinfo* res = nullptr;
    if (getaddrinfo(ip, service, &hints, &res) != 0) return nullptr;
    return res;
}

void setBufferSizes(int fd, int sndBuf, int rcvBuf) {
    if (sndBuf > 0) setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &sndBuf, sizeof sndBuf);
    if (rcvBuf > 0) setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &rcvBuf, sizeof rcvBuf);
}

// Waits up to ms for a non-blocking connect on fd to finish, or until
// wakeFd becomes readable; true when it succeeded, else errno tells why
// (ETIMEDOUT when it did not finish, ECANCELED when woken).
bool waitConnected(int fd, int wakeFd, int64_t ms) {
    const int64_t deadline = monotonicUs() + ms * 1000;
    for (;;) {
        int64_t left = (deadline - monotonicUs()) / 1000;
        if (left < 0) left = 0;
        pollfd p[2];
        p[0].fd = fd;
        p[0].events = POLLOUT;
        p[0].revents = 0;
        p[1].fd = wakeFd;
        p[1].events = POLLIN;
        p[1].revents = 0;
        int rc = ::poll(p, 2, static_cast<int>(left > INT_MAX ? INT_MAX : left));
        if (rc < 0 && errno == EINTR) continue;
        if (rc == 0) errno = ETIMEDOUT;
        if (rc <= 0) return false;
        if (p[1].revents != 0) {
            errno = ECANCELED;
            return false;
        }
        int err = 0;
        socklen_t len = sizeof err;
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) return false;
        if (err != 0) errno = err;
        return err == 0;
    }
}

struct SendItem {
    std::unique_ptr<char[]> data;
    int len;
    int written;
    int id;
};

struct Conn {
    int connId;
    uint64_t serial;  // unique per object, tells a connection from a later one
    int fd;
    std::deque<SendItem> queue;
    int lastDone = -1;    // highest fully written send id not yet acknowledged
    bool closed = false;  // closed or reported; its fd is closed by reap()
    bool failed = false;  // a write failed; closed once its unread data is read
};

struct Timer {
    int64_t interval;  // microseconds, as is due
    int64_t due;
    int context;
};

struct Ack {
    int connId;
    int id;
};

struct CloseEvent {
    int connId;
    unsigned gen;  // client generation when the close was seen
};

}  // namespace

// The state and the work of a transport object. Every member below the
// constants is guarded by m_mutex, except m_readBuf and the m_pass lists
// (Poll() only).
class TPCore {
public:
    TPCore(int engine, ITPListener* listener, CNewMutex* mutex, bool server)
        : m_engine(engine),
          m_listener(listener ? listener : &g_silentListener),
          m_mutex(mutex ? mutex : new CThreadMutex),
          m_server(server) {}
    ~TPCore();

    int connect(const char* ip, int port);
    int listen(const char* ip, int port);
    int send(int connId, const char* data, int len);
    int close();
    int closeConnection(int connId);
    int poll();
    void setMaxQueue(long num);
    void setSelectTimeout(long sec, long usec);
    int setBufferSize(TPType type, int size);
    long scheduleTimer(int interval, int delay, int context);
    int cancelTimer(long id);

private:
    Conn* findOpen(int connId);
    Conn* findSerial(uint64_t serial);
    int writeNow(Conn& c, const char* data, int len);
    int nextSendId();
    int nextConnId();
    void flush(Conn& c);
    void flushAll();
    void discard(Conn& c, bool report);
    void reap();
    void reapUnlessPolling();
    void wakeConnect();
    bool acceptPass();
    bool readPass();
    void deliverAcksAndCloses();
    void fireTimers();

    const int m_engine;
    ITPListener* const m_listener;
    CNewMutex* const m_mutex;
    const bool m_server;

    std::vector<std::unique_ptr<Conn>> m_conns;
    int m_listenFd = -1;
    std::map<long, Timer> m_timers;
    std::vector<Ack> m_acks;           // final acknowledgements of closed connections
    std::vector<CloseEvent> m_closes;  // onClose reports still due
    unsigned m_nextSendId = 0;
    int m_lastConnId = 0;
    uint64_t m_lastSerial = 0;
    unsigned m_gen = 0;  // client: bumped by Connect() and Close()
    long m_maxQueue = 0;
    long m_timeoutSec = 0;
    long m_timeoutUsec = 0;
    int m_sndBuf = 0;
    int m_rcvBuf = 0;
    bool m_polling = false;
    // The wake-up of the Connect() waiting now (an eventfd it owns), -1
    // when none waits: Close() and a later Connect() signal it.
    int m_connectWakeFd = -1;
    int64_t m_busySinceUs = 0;  // start of the current run of 0 results, or 0
    char m_readBuf[kReadSize];
    // Work lists of Poll() (Poll() only), kept from pass to pass so that a
    // pass allocates nothing once they have grown.
    std::vector<uint64_t> m_passSerials;
    std::vector<Ack> m_passAcks;
    std::vector<CloseEvent> m_passCloses;
    std::vector<std::pair<long, int>> m_passTimers;
};

TPCore::~TPCore() {
    for (auto& c : m_conns)
        if (c->fd >= 0) ::close(c->fd);
    if (m_listenFd >= 0) ::close(m_listenFd);
    delete m_mutex;
}

Conn* TPCore::findOpen(int connId) {
    for (auto& c : m_conns)
        if (!c->closed && c->connId == connId) return c.get();
    return nullptr;
}

Conn* TPCore::findSerial(uint64_t serial) {
    for (auto& c : m_conns)
        if (c->serial == serial) return c.get();
    return nullptr;
}

int TPCore::nextSendId() { return static_cast<int>(m_nextSendId++ & 0x7fffffffu); }

int TPCore::nextConnId() {
    for (;;) {
        m_lastConnId = m_lastConnId == INT_MAX ? 1 : m_lastConnId + 1;
        if (!findOpen(m_lastConnId)) return m_lastConnId;
    }
}

// Writes what the socket takes of the len bytes now, never blocking: the
// count written. A failed write marks the connection failed.
int TPCore::writeNow(Conn& c, const char* data, int len) {
    int done = 0;
    while (done < len && !c.closed && !c.failed) {
        ssize_t n = ::send(c.fd, data + done, static_cast<size_t>(len - done), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) c.failed = true;
            break;
        }
        done += static_cast<int>(n);
    }
    return done;
}

// Writes what the socket takes now; never blocks.
void TPCore::flush(Conn& c) {
    while (!c.closed && !c.failed && !c.queue.empty()) {
        SendItem& item = c.queue.front();
        if (item.written < item.len) {
            ssize_t n = ::send(c.fd, item.data.get() + item.written, static_cast<size_t>(item.len - item.written),
                               MSG_NOSIGNAL);
            if (n < 0) {
                if (errno == EINTR) continue;
                if (errno != EAGAIN && errno != EWOULDBLOCK) c.failed = true;
                return;
            }
            item.written += static_cast<int>(n);
            if (item.written < item.len) return;
        }
        c.lastDone = item.id;
        c.queue.pop_front();
    }
}

void TPCore::flushAll() {
    for (auto& c : m_conns) flush(*c);
}

// Closes c: its outstanding sends get one final acknowledgement, onClose is
// queued when `report` is set. The record and its fd stay (shut down) until
// reap(): at the end of a Poll(), or at once through reapUnlessPolling() when
// no Poll() runs, so nothing a callback in progress relies on goes away.
void TPCore::discard(Conn& c, bool report) {
    if (c.closed) return;
    int last = c.queue.empty() ? c.lastDone : c.queue.back().id;
    c.queue.clear();
    c.lastDone = -1;
    c.closed = true;
    if (c.fd >= 0) shutdown(c.fd, SHUT_RDWR);
    try {
        if (last >= 0) m_acks.push_back(Ack{c.connId, last});
        if (report) m_closes.push_back(CloseEvent{c.connId, m_gen});
    } catch (const std::bad_alloc&) {
        // Out of memory: the report is lost, the connection is closed anyway.
    }
}

void TPCore::reapUnlessPolling() {
    if (!m_polling) reap();
}

void TPCore::reap() {
    for (size_t i = 0; i < m_conns.size();) {
        if (m_conns[i]->closed) {
            if (m_conns[i]->fd >= 0) ::close(m_conns[i]->fd);
            m_conns.erase(m_conns.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

// Under m_mutex: the waiting Connect() returns at once.
void TPCore::wakeConnect() {
    if (m_connectWakeFd < 0) return;
    const uint64_t one = 1;
    ssize_t n = ::write(m_connectWakeFd, &one, sizeof one);
    (void)n;  // a counter that is already set wakes it all the same
}

int TPCore::connect(const char* ip, int port) {
    addrinfo* ai = ip && port > 0 && port <= 65535 ? numericAddress(ip, port, false) : nullptr;
    if (!ai) {
        errno = EINVAL;  // not a numeric address, or no port
        return -1;
    }
    const int wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd < 0) {
        const int reason = errno;
        freeaddrinfo(ai);
        errno = reason;
        return -1;
    }
    unsigned gen;
    int64_t waitMs;
    int sndBuf, rcvBuf;
    {
        Guard g(m_mutex);
        ++m_gen;
        gen = m_gen;
        wakeConnect();  // an earlier Connect() still waiting is overtaken
        m_connectWakeFd = wakeFd;
        if (Conn* old = findOpen(0)) discard(*old, false);
        reapUnlessPolling();
        for (size_t i = 0; i < m_closes.size();)
            if (m_closes[i].connId == 0)
                m_closes.erase(m_closes.begin() + static_cast<long>(i));
            else
                ++i;
        waitMs = static_cast<int64_t>(m_timeoutSec) * 1000 + m_timeoutUsec / 1000;
        sndBuf = m_sndBuf;
        rcvBuf = m_rcvBuf;
    }
    int fd = ::socket(ai->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    bool ok = fd >= 0;
    if (ok) {
        setBufferSizes(fd, sndBuf, rcvBuf);
        int rc = ::connect(fd, ai->ai_addr, ai->ai_addrlen);
        ok = rc == 0 || (errno == EINPROGRESS && waitConnected(fd, wakeFd, waitMs));
    }
    int reason = errno;
    freeaddrinfo(ai);
    Guard g(m_mutex);
    if (m_connectWakeFd == wakeFd) m_connectWakeFd = -1;
    ::close(wakeFd);
    if (gen != m_gen) reason = ECANCELED;  // Close() or a later Connect() came meanwhile
    if (!ok || gen != m_gen) {
        if (fd >= 0) ::close(fd);
        errno = reason;
        return -1;
    }
    try {
        std::unique_ptr<Conn> c(new Conn);
        c->connId = 0;
        c->serial = ++m_lastSerial;
        c->fd = fd;
        m_conns.push_back(std::move(c));
    } catch (const std::bad_alloc&) {
        ::close(fd);
        errno = ENOMEM;
        return -1;
    }
    return 0;
}

int TPCore::listen(const char* ip, int port) {
    {
        Guard g(m_mutex);
        if (m_listenFd >= 0) return -1;
    }
    addrinfo* ai = numericAddress(ip && *ip ? ip : "0.0.0.0", port, true);
    if (!ai) return -1;
    int fd = ::socket(ai->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    bool ok = fd >= 0;
    if (ok) {
        int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        {
            Guard g(m_mutex);
            setBufferSizes(fd, m_sndBuf, m_rcvBuf);
        }
        ok = ::bind(fd, ai->ai_addr, ai->ai_addrlen) == 0 && ::listen(fd, SOMAXCONN) == 0;
    }
    freeaddrinfo(ai);
    Guard g(m_mutex);
    if (!ok || m_listenFd >= 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    m_listenFd = fd;
    return 0;
}

int TPCore::send(int connId, const char* data, int len) {
    if (!data || len < 0) return -1;
    Guard g(m_mutex);
    Conn* c = findOpen(connId);
    if (!c || c->failed) return -1;
    if (m_maxQueue > 0 && static_cast<long>(c->queue.size()) >= m_maxQueue) return -2;
    // With nothing queued before it, the bytes go straight from the caller's
    // buffer to the socket; only what the socket does not take now is copied
    // and queued.
    int written = 0;
    if (c->queue.empty()) {
        written = writeNow(*c, data, len);
        if (written == len) {
            const int id = nextSendId();
            c->lastDone = id;
            return id;
        }
    }
    try {
        SendItem item;
        item.data.reset(new char[len - written > 0 ? len - written : 1]);
        memcpy(item.data.get(), data + written, static_cast<size_t>(len - written));
        item.len = len - written;
        item.written = 0;
        item.id = nextSendId();
        const int id = item.id;
        c->queue.push_back(std::move(item));
        return id;
    } catch (const std::bad_alloc&) {
        // Out of memory: what was written stays written; the rest is lost,
        // and the connection with it, as after a failed write.
        if (written > 0) c->failed = true;
        return -1;
    }
}

int TPCore::close() {
    Guard g(m_mutex);
    ++m_gen;
    wakeConnect();
    for (auto& c : m_conns) discard(*c, false);
    reapUnlessPolling();
    if (m_server && m_listenFd >= 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
    }
    return 0;
}

int TPCore::closeConnection(int connId) {
    Guard g(m_mutex);
    Conn* c = findOpen(connId);
    if (!c) return -1;
    discard(*c, false);
    reapUnlessPolling();
    return 0;
}

// Accepts what is waiting and reports each new connection before any of its
// data. True when the pass stopped at its cap (more may be waiting).
bool TPCore::acceptPass() {
    struct Accepted {
        uint64_t serial;
        int connId;
        char ip[INET6_ADDRSTRLEN];
        int port;
    };
    std::vector<Accepted> fresh;
    fresh.reserve(kMaxAcceptsPerPass);  // so that recording one never throws
    bool capped = false;
    {
        Guard g(m_mutex);
        if (m_listenFd < 0) return false;
        for (int i = 0;; ++i) {
            if (i == kMaxAcceptsPerPass) {
                capped = true;
                break;
            }
            sockaddr_storage addr;
            socklen_t alen = sizeof addr;
            int fd = ::accept4(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &alen, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR) continue;
                break;
            }
            setBufferSizes(fd, m_sndBuf, m_rcvBuf);
            Accepted a;
            a.ip[0] = 0;
            a.port = 0;
            if (addr.ss_family == AF_INET) {
                const sockaddr_in* in = reinterpret_cast<const sockaddr_in*>(&addr);
                inet_ntop(AF_INET, &in->sin_addr, a.ip, sizeof a.ip);
                a.port = ntohs(in->sin_port);
            } else if (addr.ss_family == AF_INET6) {
                const sockaddr_in6* in6 = reinterpret_cast<const sockaddr_in6*>(&addr);
                inet_ntop(AF_INET6, &in6->sin6_addr, a.ip, sizeof a.ip);
                a.port = ntohs(in6->sin6_port);
            }
            try {
                std::unique_ptr<Conn> c(new Conn);
                c->connId = nextConnId();
                c->serial = ++m_lastSerial;
                c->fd = fd;
                a.connId = c->connId;
                a.serial = c->serial;
                m_conns.push_back(std::move(c));
            } catch (const std::bad_alloc&) {
                ::close(fd);
                break;
            }
            fresh.push_back(a);
        }
    }
    for (const Accepted& a : fresh) {
        bool open;
        {
            Guard g(m_mutex);
            Conn* c = findSerial(a.serial);
            open = c && !c->closed;
        }
        if (open) m_listener->onConnect(m_engine, a.connId, a.ip, a.port);
    }
    return capped;
}

// Reads each open connection once and reports the data; detects closes.
// True when a read returned data (more is likely to follow).
bool TPCore::readPass() {
    std::vector<uint64_t>& serials = m_passSerials;
    serials.clear();
    {
        Guard g(m_mutex);
        for (auto& c : m_conns)
            if (!c->closed) serials.push_back(c->serial);
    }
    bool gotData = false;
    for (uint64_t serial : serials) {
        int connId;
        ssize_t n;
        {
            Guard g(m_mutex);
            Conn* c = findSerial(serial);
            if (!c || c->closed) continue;
            connId = c->connId;
            n = ::recv(c->fd, m_readBuf, kReadSize, 0);
            if (n <= 0) {
                // End of stream, an error, or a failed writer with nothing
                // left to read: the connection is gone.
                if (n == 0 || !wouldBlock(errno) || c->failed) discard(*c, true);
                continue;
            }
        }
        gotData = true;
        m_listener->onData(m_engine, connId, m_readBuf, static_cast<int>(n));
    }
    return gotData;
}

void TPCore::deliverAcksAndCloses() {
    std::vector<Ack>& acks = m_passAcks;
    std::vector<CloseEvent>& closes = m_passCloses;
    acks.clear();
    closes.clear();
    {
        Guard g(m_mutex);
        acks.swap(m_acks);
        for (auto& c : m_conns) {
            if (!c->closed && c->lastDone >= 0) {
                acks.push_back(Ack{c->connId, c->lastDone});
                c->lastDone = -1;
            }
        }
        closes.swap(m_closes);
    }
    for (const Ack& a : acks) m_listener->onSendDataAck(m_engine, a.connId, a.id, 0);
    for (const CloseEvent& e : closes) {
        bool stale;
        {
            Guard g(m_mutex);
            stale = !m_server && e.gen != m_gen;  // the client closed or reconnected since
        }
        if (!stale) m_listener->onClose(m_engine, e.connId);
    }
}

// Fires every due timer once. A timer cancelled by an earlier callback of
// this pass is skipped; timers scheduled during the pass wait for a later one.
void TPCore::fireTimers() {
    std::vector<std::pair<long, int>>& due = m_passTimers;
    due.clear();
    {
        Guard g(m_mutex);
        const int64_t now = monotonicUs();
        for (auto& entry : m_timers) {
            Timer& t = entry.second;
            if (t.due > now) continue;
            due.push_back(std::make_pair(entry.first, t.context));
            t.due += t.interval;
            if (t.due <= now) t.due = now + t.interval;  // after a stall: once, no burst
        }
    }
    for (const auto& d : due) {
        bool live;
        {
            Guard g(m_mutex);
            live = m_timers.count(d.first) != 0;
        }
        if (live) m_listener->onTimeout(static_cast<int>(d.first), d.second);
    }
}

int TPCore::poll() {
    {
        Guard g(m_mutex);
        if (m_polling) return 1;
        m_polling = true;
    }
    bool more = false;
    try {
        if (m_server && acceptPass()) more = true;
        {
            Guard g(m_mutex);
            flushAll();
        }
        if (readPass()) more = true;
        {
            Guard g(m_mutex);
            flushAll();  // what the callbacks queued
        }
        deliverAcksAndCloses();
        fireTimers();
    } catch (...) {
        // Nothing may escape a pass; the next pass carries on.
    }
    Guard g(m_mutex);
    m_polling = false;
    reap();
    if (more) {
        const int64_t now = monotonicUs();
        if (m_busySinceUs == 0) m_busySinceUs = now;
        if (now - m_busySinceUs < kMaxBusyUs) return 0;
    }
    m_busySinceUs = 0;
    return 1;
}

void TPCore::setMaxQueue(long num) {
    Guard g(m_mutex);
    m_maxQueue = num > 0 ? num : 0;
}

void TPCore::setSelectTimeout(long sec, long usec) {
    Guard g(m_mutex);
    m_timeoutSec = sec > 0 ? sec : 0;
    m_timeoutUsec = usec > 0 ? usec : 0;
}

int TPCore::setBufferSize(TPType type, int size) {
    if (size <= 0 || (type != TP_SEND && type != TP_RECEIVE)) return -1;
    Guard g(m_mutex);
    int& stored = type == TP_SEND ? m_sndBuf : m_rcvBuf;
    stored = size;
    const int snd = type == TP_SEND ? size : 0;
    const int rcv = type == TP_RECEIVE ? size : 0;
    for (auto& c : m_conns)
        if (!c->closed) setBufferSizes(c->fd, snd, rcv);
    if (m_listenFd >= 0) setBufferSizes(m_listenFd, snd, rcv);
    return 0;
}

long TPCore::scheduleTimer(int interval, int delay, int context) {
    const long id = ++g_lastTimerId;
    Timer t;
    t.interval = static_cast<int64_t>(interval > 0 ? interval : 1) * 1000;
    t.due = monotonicUs() + static_cast<int64_t>(delay > 0 ? delay : 0) * 1000;
    t.context = context;
    Guard g(m_mutex);
    try {
        m_timers[id] = t;
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return id;
}

int TPCore::cancelTimer(long id) {
    Guard g(m_mutex);
    return m_timers.erase(id) ? 0 : -1;
}

// ---- public classes -----------------------------------------------------------

CNewMutex::~CNewMutex() {}

CThreadMutex::CThreadMutex() {
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&m_mutex, &attr);
    pthread_mutexattr_destroy(&attr);
}

CThreadMutex::~CThreadMutex() { pthread_mutex_destroy(&m_mutex); }
void CThreadMutex::Lock() { pthread_mutex_lock(&m_mutex); }
void CThreadMutex::Unlock() { pthread_mutex_unlock(&m_mutex); }

ITPListener::~ITPListener() {}
int ITPListener::onData(int, int, const char*, int) { return 0; }
int ITPListener::onClose(int, int) { return 0; }
int ITPListener::onConnect(int, int, const char*, int) { return 0; }
int ITPListener::onSendDataAck(int, int, int, int) { return 0; }
int ITPListener::onSendStatus(int, int, int, int) { return 0; }
int ITPListener::onTimeout(int, int) { return 0; }

int ITPObject::Startup() { return 0; }  // every write uses MSG_NOSIGNAL
int ITPObject::Cleanup() { return 0; }

ITPObject::ITPObject(int engine, ITPListener* listener, CNewMutex* mutex, bool server)
    : m_core(new TPCore(engine, listener, mutex, server)) {}

ITPObject::~ITPObject() { delete m_core; }

int ITPObject::CloseConnection(int) { return -1; }
int ITPObject::Listen(const char*, int, int) { return -1; }
int ITPObject::Connect(const char*, int) { return -1; }
int ITPObject::Send(int connId, const char* data, int len) { return m_core->send(connId, data, len); }
int ITPObject::Close() { return m_core->close(); }
int ITPObject::Poll() { return m_core->poll(); }

int ITPObject::SetMaxQueueLength(long num) {
    m_core->setMaxQueue(num);
    return 0;
}

void ITPObject::SetSelectTimeout(long sec, long usec) { m_core->setSelectTimeout(sec, usec); }
int ITPObject::SetSocketBufferSize(TPType type, int size) { return m_core->setBufferSize(type, size); }

long ITPObject::SchedureRepeatTimer(int interval, int delay, int context) {
    return m_core->scheduleTimer(interval, delay, context);
}

int ITPObject::CancelTimer(long id) { return m_core->cancelTimer(id); }

TPTCPClient::TPTCPClient(int engine, ITPListener* listener, CNewMutex* mutex)
    : ITPObject(engine, listener, mutex, false) {}
TPTCPClient::~TPTCPClient() {}
int TPTCPClient::Connect(const char* ip, int port) { return m_core->connect(ip, port); }

TPTCPServer::TPTCPServer(int engine, ITPListener* listener, CNewMutex* mutex)
    : ITPObject(engine, listener, mutex, true) {}
TPTCPServer::~TPTCPServer() {}
int TPTCPServer::CloseConnection(int connId) { return m_core->closeConnection(connId); }
int TPTCPServer::Listen(const char* ip, int port, int) { return m_core->listen(ip, port); }
