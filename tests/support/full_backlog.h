// Loopback listeners nobody accepts from: one whose accept queue takes
// handshakes, and one whose queue is full, so that the kernel drops every
// further handshake and a connect to it waits for its whole time-out (the
// way an overloaded or firewalled peer looks to the unit); and a blocking
// connect run on a thread of its own, to be given up from the test's
// thread.
#ifndef TESTS_SUPPORT_FULL_BACKLOG_H
#define TESTS_SUPPORT_FULL_BACKLOG_H

#include <arpa/inet.h>
#include <errno.h>
#include <netinet/in.h>
#include <poll.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

// Listens on 127.0.0.1 at a port the system picks.
class LoopbackListener {
public:
    explicit LoopbackListener(int backlog) {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a = address(0);
        socklen_t len = sizeof a;
        if (m_fd >= 0 && ::bind(m_fd, (sockaddr*)&a, len) == 0 && ::listen(m_fd, backlog) == 0 &&
            getsockname(m_fd, (sockaddr*)&a, &len) == 0)
            m_port = ntohs(a.sin_port);
    }
    ~LoopbackListener() {
        if (m_fd >= 0) ::close(m_fd);
    }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    // 0 when the socket could not be set up.
    int port() const { return m_port; }

protected:
    static sockaddr_in address(int port) {
        sockaddr_in a;
        memset(&a, 0, sizeof a);
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons((uint16_t)port);
        return a;
    }

    int m_fd = -1;
    int m_port = 0;
};

class FullBacklogListener : public LoopbackListener {
public:
    FullBacklogListener() : LoopbackListener(0) {
        if (m_port == 0) return;
        // Connects that complete fill the queue (one with a backlog of 0,
        // more on some kernels); the first one that hangs shows it is full.
        for (int i = 0; i < 16; ++i) {
            int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (fd < 0) break;
            m_fillers.push_back(fd);
            sockaddr_in a = address(m_port);
            ::connect(fd, (sockaddr*)&a, sizeof a);
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, 300) == 0) {
                m_full = true;
                break;
            }
        }
    }
    ~FullBacklogListener() {
        for (int fd : m_fillers) ::close(fd);
    }

    // True once a connect to it was seen hanging.
    bool full() const { return m_full; }

private:
    bool m_full = false;
    std::vector<int> m_fillers;
};

// Runs connect (a blocking connect: its result, errno telling why it
// failed) on a thread of its own; the constructor returns once the thread
// is about to call it.
class BackgroundConnect {
public:
    typedef std::chrono::steady_clock Clock;

    explicit BackgroundConnect(std::function<int()> connect)
        : m_thread([this, connect] {
              m_started = true;
              m_result = connect();
              m_reason = errno;
              m_returned = Clock::now();
          }) {
        while (!m_started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~BackgroundConnect() {
        if (m_thread.joinable()) m_thread.join();
    }
    BackgroundConnect(const BackgroundConnect&) = delete;
    BackgroundConnect& operator=(const BackgroundConnect&) = delete;

    // Waits for the connect to return: the milliseconds from since until it
    // returned.
    long long join(Clock::time_point since) {
        m_thread.join();
        return std::chrono::duration_cast<std::chrono::milliseconds>(m_returned - since).count();
    }
    // After join().
    int result() const { return m_result; }
    int reason() const { return m_reason; }

private:
    std::atomic<bool> m_started{false};
    int m_result = 0;
    int m_reason = 0;
    Clock::time_point m_returned;
    std::thread m_thread;  // last: starts once the members above exist
};

#endif
