// The DAV unit over loopback: a fixture that starts the unit through its
// exported functions with refresh intervals of 0 s (a check at every new
// second), a loopback PCS and PTS, a recorder of the host callbacks and a
// capture of the unit's log lines.
#ifndef UNIT_FIXTURE_H
#define UNIT_FIXTURE_H

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "DPrintLog.h"
#include "Ferrin.h"
#include "examples/loopback_peers.h"
#include "protocol/CFL_Message.h"

namespace unittest {

using namespace loopback;

// Time-out of a step that should happen within a second or two.
const int kWaitMs = 8000;

// Checks that beats come every intervalMs of a repeat timer started when the
// unit took the answer to the request the peer saw at start. A timer never
// fires early, so the i-th beat (from 0) comes no earlier than i + 1
// intervals after start (less 20 ms for rounding), however loaded the
// machine: a shorter interval fails. A late beat does not delay the ones after it, so the shortest gap
// (start to the first beat, then beat to beat) stays within one and a half
// intervals unless the machine delayed every one of them: a longer interval
// fails.
inline void expectBeatsEvery(Clock::time_point start, const std::vector<Clock::time_point>& beats,
                             long long intervalMs) {
    ASSERT_FALSE(beats.empty());
    long long shortest = msBetween(start, beats[0]);
    for (size_t i = 0; i < beats.size(); ++i) {
        EXPECT_GE(msBetween(start, beats[i]), (long long)(i + 1) * intervalMs - 20) << "beat " << i;
        if (i > 0) shortest = std::min(shortest, msBetween(beats[i - 1], beats[i]));
    }
    EXPECT_LE(shortest, intervalMs * 3 / 2) << "the shortest gap between beats";
}

// Every log line of the unit while installed.
class LogCapture {
public:
    struct Line {
        int level;
        std::string text;
    };

    void install() { qrn::DPrintLog::instance()->SetSink(&LogCapture::sink, this); }
    static void uninstall() { qrn::DPrintLog::instance()->SetSink(nullptr, nullptr); }

    // Lines with exactly this level and text.
    int count(int level, const std::string& text) {
        std::lock_guard<std::mutex> g(m_mu);
        int n = 0;
        for (const Line& l : m_lines) n += l.level == level && l.text == text;
        return n;
    }
    // True when some line contains needle (never print the needle).
    bool anyContains(const std::string& needle) {
        std::lock_guard<std::mutex> g(m_mu);
        for (const Line& l : m_lines)
            if (l.text.find(needle) != std::string::npos) return true;
        return false;
    }
    std::vector<Line> lines() {
        std::lock_guard<std::mutex> g(m_mu);
        return m_lines;
    }

private:
    static void sink(void* ctx, const char*, int, const char*, const char*, int level, const char* message) {
        LogCapture* self = static_cast<LogCapture*>(ctx);
        std::lock_guard<std::mutex> g(self->m_mu);
        self->m_lines.push_back(Line{level, message != nullptr ? message : ""});
    }

    std::mutex m_mu;
    std::vector<Line> m_lines;
};

// A listening socket on 127.0.0.1 whose backlog is full: a connect to it
// hangs until its time-out. Closing it lets a hanging connect fail sooner.
class StalledListener {
public:
    StalledListener() {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a;
        memset(&a, 0, sizeof a);
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_fd < 0 || ::bind(m_fd, (sockaddr*)&a, sizeof a) != 0 || ::listen(m_fd, 0) != 0) return;
        socklen_t len = sizeof a;
        getsockname(m_fd, (sockaddr*)&a, &len);
        for (int i = 0; i < 3; ++i) {
            int c = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            ::connect(c, (sockaddr*)&a, sizeof a);
            m_fillers.push_back(c);
        }
        usleep(100 * 1000);
        m_port = ntohs(a.sin_port);
    }
    ~StalledListener() { close(); }
    StalledListener(const StalledListener&) = delete;
    StalledListener& operator=(const StalledListener&) = delete;

    // 0 when the socket could not be set up.
    int port() const { return m_port; }
    void close() {
        for (int c : m_fillers) ::close(c);
        m_fillers.clear();
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
    int m_port = 0;
    std::vector<int> m_fillers;
};

// The unit up with both peers listening; the PCS is not registered yet.
class UnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        baseline = CFLMessage::GetCFLMsgCount();
        log.install();
        host.install();
        SDK_Config config;
        memset(&config, 0, sizeof config);
        ASSERT_EQ(EAS_Init(config), 0);
        pcs.reset(new PcsPeer);
        pts.reset(new PtsPeer);
        ASSERT_NE(pcs->port(), 0);
        ASSERT_NE(pts->port(), 0);
    }
    void TearDown() override {
        host.clearHooks();  // a test's hooks call back into it no more
        // The peers go before the unit stops its engine.
        pts.reset();
        pcs.reset();
        for (std::unique_ptr<PtsPeer>& p : extraPts) p.reset();
        EXPECT_EQ(EAS_Clean(), 0);
        HostRecorder::uninstall();
        LogCapture::uninstall();
        EAS_SetPTSAccount("xgwv", "jqx");
        EXPECT_EQ(CFLMessage::GetCFLMsgCount(), baseline) << "every message was released";
    }

    // Registers with the PCS peer and waits until the unit reports online.
    void registerPcs(int serverId = 501) {
        char ip[] = "127.0.0.1";
        ASSERT_EQ(EAS_RegisterPCS(ip, pcs->port(), serverId), 0);
        ASSERT_TRUE(
            host.waitFor([&] { return host.countService(-1, MSGTYPE_PCS_STATUS, SERVICE_ONLINE) > 0; }, kWaitMs));
    }

    static PtsInfo ptsInfo(int serverId, int port, const char* ip = "127.0.0.1", const char* ipy = "") {
        PtsInfo info;
        memset(&info, 0, sizeof info);
        strcpy(info._ip, ip);
        strcpy(info._ipy, ipy);
        info._serverId = serverId;
        info._port = port;
        info.picPort = 9101;
        info.picPorty = 9102;
        return info;
    }

    // Adds a PTS for peer and waits until the unit reports it online:
    // its engine id.
    int addOnline(PtsPeer& peer, int serverId) {
        int id = EAS_AddPTS(ptsInfo(serverId, peer.port()));
        EXPECT_GT(id, 0);
        bool online =
            host.waitFor([&] { return host.countService(id, MSGTYPE_PTS_STATUS, SERVICE_ONLINE) > 0; }, kWaitMs);
        EXPECT_TRUE(online) << "PTS " << serverId << " online";
        return id;
    }

    int baseline = 0;
    LogCapture log;
    HostRecorder host;
    std::unique_ptr<PcsPeer> pcs;
    std::unique_ptr<PtsPeer> pts;
    std::vector<std::unique_ptr<PtsPeer>> extraPts;
};

}  // namespace unittest

#endif
