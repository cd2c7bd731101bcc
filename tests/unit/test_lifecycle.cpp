// The unit's life cycle through the exported functions, and hosts that call
// back into the unit from inside its callbacks.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DBaseLib.h"
#include "protocol/MessageLayer/layer_support.h"
#include "unit_fixture.h"

namespace unittest {
namespace {

SDK_Config quickConfig() {
    SDK_Config c;
    memset(&c, 0, sizeof c);
    return c;
}

// Every operation but the setters and EAS_ForceFlush refuses while the unit
// is down.
void expectDown() {
    char ip[] = "127.0.0.1";
    PtsInfo info;
    memset(&info, 0, sizeof info);
    strcpy(info._ip, "127.0.0.1");
    AlarmInfo alarm;
    memset(&alarm, 0, sizeof alarm);
    EXPECT_EQ(EAS_RegisterPCS(ip, 9000, 1), -1);
    EXPECT_EQ(EAS_AddPTS(info), -1);
    EXPECT_EQ(EAS_DeletePTS(1), -1);
    EXPECT_EQ(EAS_SendAlarm2PCS(&alarm), -1);
    EXPECT_EQ(EAS_SendAlarm2PCS(nullptr), -1);
    EXPECT_EQ(EAS_ForceFlush(), 0);
    EXPECT_EQ(EAS_SetMsgServiceCallBack(nullptr, nullptr), 0);
    EXPECT_EQ(EAS_SetMsgPTSUpdateCallBack(nullptr, nullptr), 0);
    EXPECT_EQ(EAS_SetPictureCallBack(nullptr, nullptr), 0);
}

TEST(UnitLifecycle, OperationsRefuseBeforeInitAndAfterCleanAndIdsRestartAtOne) {
    int baseline = CFLMessage::GetCFLMsgCount();
    EXPECT_EQ(EAS_Clean(), 0) << "a clean without init";
    expectDown();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(EAS_Init(quickConfig()), 0);
        EXPECT_EQ(EAS_Init(quickConfig()), -1) << "one thread model per process";
        PtsInfo info;
        memset(&info, 0, sizeof info);
        strcpy(info._ip, "127.0.0.1");
        info._port = freeLoopbackPort();
        EXPECT_EQ(EAS_AddPTS(info), 1);
        info._serverId = 2;
        EXPECT_EQ(EAS_AddPTS(info), 2);
        EXPECT_EQ(EAS_DeletePTS(99), 0);
        EXPECT_EQ(EAS_ForceFlush(), 0);
        EXPECT_EQ(EAS_Clean(), 0);
        expectDown();
    }
    EXPECT_EQ(qrn::DBaseLib::RefCount(), 0) << "every init of the base library was released";
    EXPECT_EQ(CFLMessage::GetCFLMsgCount(), baseline);
}

// A child process whose user may start no more threads: EAS_Init reports
// it and leaves the unit down.
TEST(UnitLifecycle, InitReportsThreadsThatCannotStart) {
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "threads cannot be started in a child of a threaded process under ThreadSanitizer";
#else
    fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(77);  // not allowed here
        struct rlimit none = {0, 0};
        if (setrlimit(RLIMIT_NPROC, &none) != 0) _exit(77);
        int init = EAS_Init(quickConfig());
        char ip[] = "127.0.0.1";
        int afterwards = EAS_RegisterPCS(ip, 9000, 1);
        EAS_Clean();
        fflush(nullptr);
        _exit(init == -1 && afterwards == -1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot drop privileges in this environment";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "EAS_Init returned -1 and the unit stayed down";
#endif
}

// A negative refresh interval counts as 0: a check at every new second, not
// a connect at every pass of the workers.
TEST(UnitLifecycle, NegativeRefreshIntervalsCountAsZero) {
    LogCapture log;
    log.install();
    SDK_Config config = quickConfig();
    config.pcsRefreshTime = -5;
    config.ptsRefreshTime = -1;
    ASSERT_EQ(EAS_Init(config), 0);
    int port = freeLoopbackPort();  // nobody listens there
    char ip[] = "127.0.0.1";
    ASSERT_EQ(EAS_RegisterPCS(ip, port, 1), 0);
    PtsInfo info;
    memset(&info, 0, sizeof info);
    strcpy(info._ip, "127.0.0.1");
    info._port = port;
    ASSERT_GT(EAS_AddPTS(info), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    EXPECT_EQ(EAS_Clean(), 0);
    LogCapture::uninstall();
    int pcs = 0, pts = 0;
    for (const LogCapture::Line& l : log.lines()) {
        pcs += l.text.rfind("Connect to PCS[", 0) == 0;
        pts += l.text.rfind("Connect to PTS[", 0) == 0;
    }
    EXPECT_GE(pcs, 1);
    EXPECT_LE(pcs, 4) << "one attempt per second";
    EXPECT_GE(pts, 1);
    EXPECT_LE(pts, 4);
}

// The receiver engine is shared: a host that runs connection layers of its
// own holds it too, whether it starts it before EAS_Init or after. The
// unit's connections work while the host holds it, the host's keep working
// after EAS_Clean, and once the host lets go as well a send is refused.
TEST(UnitLifecycle, HostLayersKeepWorkingAcrossTheUnitsStartAndShutdown) {
    for (bool hostFirst : {true, false}) {
        SCOPED_TRACE(hostFirst ? "the host starts the engine first" : "the unit starts it first");
        int baseline = CFLMessage::GetCFLMsgCount();
        HostRecorder host;
        host.install();
        if (hostFirst) CMessageLayer::StartEngine(1);
        ASSERT_EQ(EAS_Init(quickConfig()), 0);
        std::unique_ptr<PcsPeer> pcs(new PcsPeer);
        if (!hostFirst) CMessageLayer::StartEngine(1);
        std::unique_ptr<PcsPeer> hostPeer(new PcsPeer);  // answers the host's heartbeats
        layertest::Recorder recorder;
        CMessageLayer* mine = new CMessageLayer(CMessageLayer::CLIENT, &recorder, nullptr);
        ASSERT_EQ(mine->Connect("127.0.0.1", hostPeer->port(), 2000), 0);

        char ip[] = "127.0.0.1";
        ASSERT_EQ(EAS_RegisterPCS(ip, pcs->port(), 501), 0);
        EXPECT_TRUE(
            host.waitFor([&] { return host.countService(-1, MSGTYPE_PCS_STATUS, SERVICE_ONLINE) == 1; }, kWaitMs));
        AlarmInfo alarm;
        memset(&alarm, 0, sizeof alarm);
        ASSERT_EQ(EAS_SendAlarm2PCS(&alarm), 0);
        EXPECT_TRUE(pcs->waitFor([&] { return pcs->alarms.size() == 1; }, kWaitMs)) << "the unit's connection works";
        pcs.reset();
        ASSERT_EQ(EAS_Clean(), 0);

        CFLHeartBeatRequest* beat = new CFLHeartBeatRequest;
        strcpy(beat->_destIp, "127.0.0.1");
        beat->_sequence = 7;
        EXPECT_EQ(sendMessage(mine, beat), 0);
        EXPECT_TRUE(recorder.waitCount("message", 1, kWaitMs)) << "the answer reached the host's layer";

        CMessageLayer::StopEngine();  // the host's hold, the last one
        ASSERT_TRUE(mine->IsConnected());
        beat = new CFLHeartBeatRequest;
        strcpy(beat->_destIp, "127.0.0.1");
        EXPECT_EQ(sendMessage(mine, beat), -1) << "no engine could receive the answer";
        delete mine;
        hostPeer.reset();
        HostRecorder::uninstall();
        EXPECT_EQ(CFLMessage::GetCFLMsgCount(), baseline);
    }
}

typedef UnitTest UnitCallbacks;

// What the hooks of a test record; shared with the hooks, which may run
// until the fixture removes them.
struct HookResults {
    std::atomic<int> a{1};
    std::atomic<int> b{1};
    std::atomic<int> c{0};
    std::atomic<int> d{1};
    std::atomic<long long> ms{-1};
    std::atomic<bool> stop{false};
};

TEST_F(UnitCallbacks, CleanAndInitFromInsideACallbackAreRefused) {
    std::shared_ptr<HookResults> r = std::make_shared<HookResults>();
    host.serviceHook = [r](const ServiceEvent& e) {
        if (e.kind != MSGTYPE_PCS_STATUS) return;
        r->a = EAS_Clean();
        r->b = EAS_Init(quickConfig());
    };
    registerPcs();
    // The online report is recorded before the hook runs: wait for the hook.
    EXPECT_TRUE(host.waitFor([&] { return r->b.load() != 1; }, kWaitMs));
    EXPECT_EQ(r->a.load(), -1) << "EAS_Clean";
    EXPECT_EQ(r->b.load(), -1) << "EAS_Init";
    AlarmInfo alarm;
    memset(&alarm, 0, sizeof alarm);
    EXPECT_EQ(EAS_SendAlarm2PCS(&alarm), 0) << "the unit is still up";
}

// The host adds every listed PTS from its PTS-update callback; the online
// report of one PTS deletes another and adds a replacement; a picture
// deletes the very PTS that sent it.
TEST_F(UnitCallbacks, CallbacksAddAndDeletePtsServersIncludingTheirOwn) {
    PtsPeer* second = new PtsPeer;
    extraPts.emplace_back(second);
    const int secondPort = second->port();
    // a: last id added from the list, b: deleting server 11, c: its
    // replacement's id, d: the picture's own deletion.
    std::shared_ptr<HookResults> r = std::make_shared<HookResults>();
    r->a = 0;
    host.updateHook = [r](const PtsUpdateEvent& e) {
        if (e.type == MSGTYPE_PTSLIST_UPDATE) r->a = EAS_AddPTS(e.info);
    };
    host.serviceHook = [r, secondPort](const ServiceEvent& e) {
        if (e.kind != MSGTYPE_PTS_STATUS || e.status != SERVICE_ONLINE || r->c.load() != 0) return;
        if (e.id == 1) {
            // PTS 1 (server 10) came up: delete server 11 and add it again.
            r->b = EAS_DeletePTS(11);
            r->c = EAS_AddPTS(ptsInfo(11, secondPort));
        }
    };
    host.pictureHook = [r](const PictureEvent&) {
        // Deletes itself: its object must outlive this callback.
        r->d = EAS_DeletePTS(10);
    };
    registerPcs();
    std::vector<PtsEntry> list = {{1, 10, "127.0.0.1", "", pts->port(), 0, 0, ""},
                                  {2, 11, "127.0.0.1", "", second->port(), 0, 0, ""}};
    ASSERT_EQ(pcs->sendPtsList(ptsListXml(list)), 0);
    ASSERT_TRUE(host.waitFor([&] { return host.countService(1, MSGTYPE_PTS_STATUS, SERVICE_ONLINE) == 1; }, kWaitMs));
    EXPECT_EQ(r->a.load(), 2);
    ASSERT_TRUE(host.waitFor([&] { return r->c.load() == 3; }, kWaitMs));
    EXPECT_EQ(r->b.load(), 0);
    ASSERT_TRUE(host.waitFor([&] { return host.countService(3, MSGTYPE_PTS_STATUS, SERVICE_ONLINE) == 1; }, kWaitMs));

    pts->sendPicture([](CFLNotifyPtsPictureInfoRequest& r) { strcpy(r.carNum, "first"); });
    ASSERT_TRUE(host.waitFor([&] { return host.pictures.size() == 1; }, kWaitMs));
    ASSERT_TRUE(pts->waitFor([&] { return pts->m_closes == 1; }, kWaitMs)) << "the PTS deleted itself";
    EXPECT_EQ(r->d.load(), 0);
    pts->sendPicture([](CFLNotifyPtsPictureInfoRequest& r) { strcpy(r.carNum, "second"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    host.snapshot([&] { EXPECT_EQ(host.pictures.size(), 1u); });
}

// A refresh pass that is stuck in a connect of up to 5 s holds no lock: a
// callback and a host thread add and delete PTS servers meanwhile without
// waiting for it.
TEST_F(UnitCallbacks, AddAndDeleteDoNotWaitForABlockingConnect) {
    StalledListener stalled;
    ASSERT_NE(stalled.port(), 0);

    std::shared_ptr<HookResults> r = std::make_shared<HookResults>();
    host.updateHook = [r](const PtsUpdateEvent& e) {
        Clock::time_point t0 = Clock::now();
        EAS_AddPTS(e.info);
        EAS_DeletePTS(e.info._serverId);
        EAS_AddPTS(e.info);
        r->ms = msBetween(t0, Clock::now());
    };
    registerPcs();
    ASSERT_GT(EAS_AddPTS(ptsInfo(5, stalled.port())), 0);  // the worker hangs on it
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    Clock::time_point t0 = Clock::now();
    EXPECT_GT(EAS_AddPTS(ptsInfo(6, pts->port())), 0);
    EXPECT_EQ(EAS_DeletePTS(6), 0);
    EXPECT_LT(msBetween(t0, Clock::now()), 1000) << "a host thread does not wait for the connect";
    std::vector<PtsEntry> list = {{1, 7, "127.0.0.1", "", pts->port(), 0, 0, ""}};
    ASSERT_EQ(pcs->sendPtsList(ptsListXml(list)), 0);
    ASSERT_TRUE(host.waitFor([&] { return r->ms.load() >= 0; }, 3000)) << "the receiver thread is not blocked";
    EXPECT_LT(r->ms.load(), 1000);
}

// What a slow picture callback works on; the host frees it once the
// callback is switched off.
struct PictureContext {
    std::atomic<bool> started{false};
    std::atomic<int> done{0};
    int touched = 0;
};

int slowPicture(int, void*, int, void* user) {
    PictureContext* c = static_cast<PictureContext*>(user);
    c->started = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ++c->touched;  // a use after free under AddressSanitizer if the host freed it already
    ++c->done;
    return 0;
}

// Switches the picture callback over to slowPicture from inside a callback.
int switchingPicture(int, void*, int, void* user) {
    EAS_SetPictureCallBack(&slowPicture, user);
    static_cast<PictureContext*>(user)->done += 10;
    return 0;
}

// A host switches its picture callback off while a picture report runs and
// then frees the callback's context: the setter returns only after that
// report has returned. A setter called from inside a callback does not wait
// for the callback that calls it.
TEST_F(UnitCallbacks, SetterReturnsOnlyWhenNoReportUsesTheOldCallback) {
    addOnline(*pts, 10);
    PictureContext* context = new PictureContext;
    EAS_SetPictureCallBack(&switchingPicture, context);
    pts->sendPicture([](CFLNotifyPtsPictureInfoRequest& r) { strcpy(r.carNum, "first"); });
    ASSERT_TRUE(layertest::eventually([&] { return context->done.load() == 10; }, kWaitMs))
        << "the callback that switched the callback returned";

    pts->sendPicture([](CFLNotifyPtsPictureInfoRequest& r) { strcpy(r.carNum, "second"); });
    ASSERT_TRUE(layertest::eventually([&] { return context->started.load(); }, kWaitMs));
    EXPECT_EQ(EAS_SetPictureCallBack(nullptr, nullptr), 0);
    EXPECT_EQ(context->done.load(), 11) << "the report in progress had returned";
    delete context;

    pts->sendPicture([](CFLNotifyPtsPictureInfoRequest& r) { strcpy(r.carNum, "third"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // nothing reaches the freed context
}

// Host threads and callbacks add and delete the same servers at once for a
// while: no deadlock, every object freed once (the sanitizers watch).
TEST_F(UnitCallbacks, ConcurrentAddsAndDeletesFromHostThreadsAndCallbacks) {
    std::shared_ptr<HookResults> r = std::make_shared<HookResults>();
    const int port = pts->port();
    host.serviceHook = [r, port](const ServiceEvent& e) {
        if (e.kind != MSGTYPE_PTS_STATUS || r->stop.load()) return;
        if (e.status == SERVICE_ONLINE)
            EAS_DeletePTS(e.id % 2 ? 1 : 2);
        else
            EAS_AddPTS(ptsInfo(3, port));
    };
    host.pictureHook = [r, port](const PictureEvent&) {
        if (!r->stop.load()) EAS_AddPTS(ptsInfo(4, port));
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back([r, port, t] {
            for (int i = 0; !r->stop.load(); ++i) {
                EAS_AddPTS(ptsInfo(1 + (i + t) % 4, port));
                if (i % 3 == 0) EAS_DeletePTS(1 + (i * 7 + t) % 4);
                std::this_thread::sleep_for(std::chrono::milliseconds(7));
            }
        });
    }
    for (int i = 0; i < 40; ++i) {
        pts->sendPicture([](CFLNotifyPtsPictureInfoRequest& r) { strcpy(r.carNum, "busy"); });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    r->stop = true;
    for (std::thread& t : threads) t.join();
    pts->snapshot([&] { EXPECT_GT(pts->m_accepted, 0); });
}

}  // namespace
}  // namespace unittest
