// The unit and its PCS over loopback, through the exported functions:
// registration, heartbeats, PTS lists and deletion notices, alarms, drops
// and a change of PCS.

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "MemmoryPool/EasPdu.h"
#include "PCSHandler/PCSHandler.h"
#include "Utils/ObjectPool.h"
#include "Utils/PlateChain.h"
#include "Utils/Singleton.h"
#include "bench/picture_stream.h"
#include "protocol/CFL_EAS/CFL_Fun_NotifyPtsList.h"
#include "protocol/MessageLayer/layer_support.h"
#include "unit_fixture.h"

namespace unittest {
namespace {

// Listens with a receive buffer of 4 KiB (so that the unit's answers soon
// fill the socket), registers the unit's PCS there and accepts its
// connection: the connection, or -1.
int acceptPcsThatReadsSlowly(layertest::Fd& listener) {
    int port = 0;
    listener.reset(layertest::rawListen(&port));
    if (listener.get() < 0) return -1;
    int small = 4096;
    setsockopt(listener.get(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    char ip[] = "127.0.0.1";
    if (EAS_RegisterPCS(ip, port, 501) != 0) return -1;
    return layertest::rawAccept(listener.get(), kWaitMs);
}

// The frames of 100 PTS lists (sequences 0 to 99) that a PCS pushes in one
// write.
std::string ptsListBatch() {
    CFLNotifyPtsListRequest list;
    const char body[] = "size=10&xml=";
    list.setBody(body, (int)strlen(body));
    list.contentLength = (int)strlen(body);
    std::string batch;
    for (int i = 0; i < 100; ++i) {
        list._sequence = (uint32)i;
        batch += layertest::frameBytes(list);
    }
    return batch;
}

typedef UnitTest PcsRoad;
// Tests that wait for the unit's fixed 10 s retry.
typedef UnitTest SlowPcsRoad;

TEST_F(PcsRoad, RegistersAsDavUnitAndKeepsTheRegistrationAliveEveryTwoThirdsOfExpires) {
    pcs->snapshot([&] { pcs->expires = 2; });  // heartbeat every 1333 ms
    registerPcs(501);
    ASSERT_TRUE(pcs->waitFor([&] { return pcs->heartbeats.size() >= 3; }, kWaitMs));

    pcs->snapshot([&] {
        ASSERT_EQ(pcs->registrations.size(), 1u);
        EXPECT_EQ(pcs->registrations[0].type, 14);
        EXPECT_EQ(pcs->registrations[0].id, 501);
        expectBeatsEvery(pcs->registrations[0].at, pcs->heartbeats, 1333);
    });
    host.snapshot([&] { EXPECT_EQ(host.countService(-1, MSGTYPE_PCS_STATUS, SERVICE_ONLINE), 1); });
    EXPECT_EQ(log.count(4, "Send Register msg to PCS!"), 1);
    EXPECT_EQ(log.count(4, "Register to pcs success!"), 1);
}

// A lifetime of 0 or less starts no heartbeat timer at all (never a 0 ms
// repeat timer); a repeated 2xx answer starts no second timer and no second
// online report.
struct BeatCase {
    int expires;
    int answers;
    bool beats;  // a timer of two thirds of the lifetime runs
};

class PcsHeartbeatTimer : public UnitTest, public ::testing::WithParamInterface<BeatCase> {};

TEST_P(PcsHeartbeatTimer, FollowsTheAnswerExactlyOnce) {
    const BeatCase c = GetParam();
    pcs->snapshot([&] {
        pcs->expires = c.expires;
        pcs->answerTimes = c.answers;
    });
    registerPcs();
    if (c.beats) {
        // A second timer would beat again within the first interval.
        ASSERT_TRUE(pcs->waitFor([&] { return pcs->heartbeats.size() >= 2; }, kWaitMs));
        pcs->snapshot([&] { expectBeatsEvery(pcs->registrations[0].at, pcs->heartbeats, 1333); });
    } else {
        // A 0 ms timer would beat at once and again and again.
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
        pcs->snapshot([&] { EXPECT_TRUE(pcs->heartbeats.empty()); });
    }
    host.snapshot([&] { EXPECT_EQ(host.countService(-1, MSGTYPE_PCS_STATUS, SERVICE_ONLINE), 1); });
}

INSTANTIATE_TEST_SUITE_P(Answers, PcsHeartbeatTimer,
                         ::testing::Values(BeatCase{0, 1, false}, BeatCase{-3, 1, false}, BeatCase{2, 2, true}),
                         [](const ::testing::TestParamInfo<BeatCase>& info) {
                             const BeatCase& c = info.param;
                             return "Expires" + std::string(c.expires < 0 ? "Minus" : "") +
                                    std::to_string(c.expires < 0 ? -c.expires : c.expires) + "AnsweredTimes" +
                                    std::to_string(c.answers);
                         });

TEST_F(PcsRoad, DroppedConnectionIsReportedOfflineThenReconnectedAndRegisteredAgain) {
    registerPcs();
    pcs->dropConnections();
    ASSERT_TRUE(host.waitFor([&] { return host.countService(-1, MSGTYPE_PCS_STATUS, SERVICE_OFFLINE) == 1; }, kWaitMs));
    EXPECT_EQ(log.count(4, "PCS[127.0.0.1] OFFLINE!!!!!"), 1);
    ASSERT_TRUE(host.waitFor([&] { return host.countService(-1, MSGTYPE_PCS_STATUS, SERVICE_ONLINE) == 2; }, kWaitMs));
    pcs->snapshot([&] {
        EXPECT_EQ(pcs->m_accepted, 2);
        EXPECT_EQ(pcs->registrations.size(), 2u);
    });
}

TEST_F(PcsRoad, UnreachablePcsIsLoggedAndRetried) {
    int port = freeLoopbackPort();  // nobody listens there
    char ip[] = "127.0.0.1";
    ASSERT_EQ(EAS_RegisterPCS(ip, port, 501), 0);
    // The line gives the system's reason.
    const std::string line = "Connect to PCS[127.0.0.1 : " + std::to_string(port) + "] failed: Connection refused";
    for (int i = 0; i < 400 && log.count(4, line) < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(log.count(4, line), 2) << "one line per refresh check";
    host.snapshot([&] { EXPECT_TRUE(host.services.empty()); });
}

// Two refused answers in a row: one re-register timer, "register" every
// 10 s, online once the third is accepted.
TEST_F(SlowPcsRoad, RefusedRegistrationIsRetriedEveryTenSeconds) {
    pcs->snapshot([&] { pcs->refuseRegistrations = 2; });
    char ip[] = "127.0.0.1";
    ASSERT_EQ(EAS_RegisterPCS(ip, pcs->port(), 501), 0);
    ASSERT_TRUE(host.waitFor([&] { return host.countService(-1, MSGTYPE_PCS_STATUS, SERVICE_ONLINE) == 1; }, 25000));
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    pcs->snapshot([&] {
        ASSERT_EQ(pcs->registrations.size(), 3u);
        for (size_t i = 1; i < 3; ++i) {
            long long gap = msBetween(pcs->registrations[i - 1].at, pcs->registrations[i].at);
            EXPECT_GE(gap, 9800);
            EXPECT_LE(gap, 11000);
        }
    });
    EXPECT_EQ(log.count(6, "Register to pcs failed!"), 2);
    host.snapshot([&] { EXPECT_EQ(host.countService(-1, MSGTYPE_PCS_STATUS, SERVICE_ONLINE), 1); });
}

TEST_F(PcsRoad, PtsListIsAnsweredWithThePcsSequenceAndReportedInAscendingIdOrder) {
    registerPcs();
    std::vector<PtsEntry> list = {
        {7, 70, "10.0.0.7", "10.1.0.7", 9007, 9107, 9207, "seven"},
        {2, 20, "10.0.0.2", "", 9002, 9102, 0, "two"},
        {5, 50, "10.0.0.5", "10.1.0.5", 9005, 9105, 9205, ""},
    };
    ASSERT_EQ(pcs->sendPtsList(ptsListXml(list), 4242), 0);
    ASSERT_TRUE(host.waitFor([&] { return host.updates.size() == 3; }, kWaitMs));
    ASSERT_TRUE(pcs->waitFor([&] { return pcs->listAnswers.size() == 1; }, kWaitMs));
    pcs->snapshot([&] {
        EXPECT_EQ(pcs->listAnswers[0], 200);
        EXPECT_EQ(pcs->listAnswerSeqs[0], 4242u) << "the answer carries the PCS's own number";
    });
    host.snapshot([&] {
        const int order[] = {20, 50, 70};
        for (size_t i = 0; i < 3; ++i) {
            const PtsUpdateEvent& e = host.updates[i];
            EXPECT_EQ(e.type, MSGTYPE_PTSLIST_UPDATE);
            EXPECT_EQ(e.count, 1);
            EXPECT_EQ(e.info._serverId, order[i]);
            EXPECT_EQ(e.info.status, 0);
        }
        const PtsInfo& seven = host.updates[2].info;
        EXPECT_STREQ(seven._ip, "10.0.0.7");
        EXPECT_STREQ(seven._ipy, "10.1.0.7");
        EXPECT_EQ(seven._port, 9007);
        EXPECT_EQ(seven.picPort, 9107);
        EXPECT_EQ(seven.picPorty, 9207);
        EXPECT_STREQ(host.updates[0].info._ipy, "");
    });
    EXPECT_EQ(log.count(4, "CPCSHandler::DealNotifyPtsList PrasePtsList[0]!"), 1);
}

// A list of 8192 bytes or more arrives as the large body: answered and
// reported like an inline one.
TEST_F(PcsRoad, LargePtsListIsAnsweredAndReportedLikeAnInlineOne) {
    registerPcs();
    std::vector<PtsEntry> list = {{9, 90, "10.0.0.9", "", 9009, 0, 0, ""}, {4, 40, "10.0.0.4", "", 9004, 0, 0, ""}};
    std::string xml = ptsListXml(list, 12000);
    ASSERT_GE(xml.size(), 11000u);
    ASSERT_EQ(pcs->sendPtsList(xml), 0);
    ASSERT_TRUE(host.waitFor([&] { return host.updates.size() == 2; }, kWaitMs));
    ASSERT_TRUE(pcs->waitFor([&] { return pcs->listAnswers.size() == 1; }, kWaitMs));
    pcs->snapshot([&] { EXPECT_EQ(pcs->listAnswers[0], 200); });
    host.snapshot([&] {
        EXPECT_EQ(host.updates[0].info._serverId, 40);
        EXPECT_EQ(host.updates[1].info._serverId, 90);
    });
    EXPECT_EQ(log.count(4, "CPCSHandler::DealNotifyPtsList PrasePtsList[0]!"), 1);
}

TEST_F(PcsRoad, DeletionNoticeGivesOneDeleteReportWithOnlyTheServerId) {
    registerPcs();
    ASSERT_EQ(pcs->sendDeleteNotice(42), 0);
    ASSERT_TRUE(host.waitFor([&] { return host.updates.size() == 1; }, kWaitMs));
    ASSERT_TRUE(pcs->waitFor([&] { return pcs->listAnswers.size() == 1; }, kWaitMs));
    host.snapshot([&] {
        const PtsUpdateEvent& e = host.updates[0];
        EXPECT_EQ(e.type, MSGTYPE_PTS_DELET);
        EXPECT_EQ(e.count, 1);
        PtsInfo expected;
        memset(&expected, 0, sizeof expected);
        expected._serverId = 42;
        EXPECT_EQ(memcmp(&e.info, &expected, sizeof expected), 0) << "all zero but the server id";
    });
    pcs->snapshot([&] { EXPECT_EQ(pcs->listAnswers[0], 200); });
}

TEST_F(PcsRoad, UnreadableListsAreAnsweredButReportNothing) {
    registerPcs();
    const char* bodies[] = {
        "xml=<PTSLIST><pts id=\"1\" /></PTSLIST>",     // no size
        "size=10&xml=",                                // no document
        "size=12&xml=<notclosed",                      // not XML
        "size=22&xml=<OTHER><pts id=\"1\"/></OTHER>",  // no PTSLIST root
    };
    for (const char* body : bodies) ASSERT_EQ(pcs->sendRawList(body), 0);
    ASSERT_TRUE(pcs->waitFor([&] { return pcs->listAnswers.size() == 4; }, kWaitMs));
    pcs->snapshot([&] {
        for (int code : pcs->listAnswers) EXPECT_EQ(code, 200);
    });
    host.snapshot([&] { EXPECT_TRUE(host.updates.empty()); });
    EXPECT_EQ(log.count(4, "CPCSHandler::DealNotifyPtsList PrasePtsList[-1]!"), 4);
}

TEST_F(PcsRoad, AlarmTravelsAsItsExactBody) {
    registerPcs();
    AlarmInfo a;
    memset(&a, 0, sizeof a);
    strcpy(a._deviceId, "dev-9");
    a._channel = 3;
    a._type = 13;
    strcpy(a._ptsIp, "10.0.0.1");
    strcpy(a._ptsIpy, "10.0.0.2");
    a._picPort = 9101;
    a._picPorty = 9102;
    a._nlicentype = 2;
    a._carcolor = 4;
    a._nCarLogo = 17;
    a._nWay = 2;
    strcpy(a._picUrl[0], "/p/0.jpg");
    strcpy(a._picUrl[5], "/p/5.jpg");
    a._ulPicGroupStoreID = 0x100000007ULL;
    a._bNeedStore = 0;
    a._bStored = 1;
    a._alarmLevel = 3;
    a._alarmTime = 0x1000000002ULL;  // only the low 32 bits travel
    strcpy(a._message, "A12345 speeding");
    ASSERT_EQ(EAS_SendAlarm2PCS(&a), 0);
    ASSERT_TRUE(pcs->waitFor([&] { return pcs->alarms.size() == 1; }, kWaitMs));
    const std::string expected =
        "type=13&status=1&channelno=3&alarmLevel=3&alarmTime=2&devtype=6&id=dev-9&ptsIp=10.0.0.1&ptsIpy=10.0.0.2"
        "&carNumColor=2&carColor=4&logo=17&wayNo=2&picGroupStoreID=7&isNeedStore=0&isStored=1"
        "&img0Path=/p/0.jpg&img1Path=&img2Path=&img3Path=&img4Path=&img5Path=/p/5.jpg&picPort=9101&picPorty=9102"
        "&message=A12345 speeding&_szCameraId=&_szDeviceName=&_szDeviceChnName=&_szCarNum=&_nCarType=0"
        "&_nCarSpeed=0&_nCarLen=0&_nCardirect=0&_nMaxSpeed=0&_nMinSpeed=0&_nRtPlate0=0&_nRtPlate1=0"
        "&_nRtPlate2=0&_nRtPlate3=0&_szCountry=&_szViolationCode=";
    pcs->snapshot([&] { EXPECT_EQ(pcs->alarms[0].body, expected); });
    EXPECT_EQ(log.count(6,
                        "<<alarm:  Peccancy alarm to PCS, type[13], plateNum[A12345 speeding], "
                        "ptsIP[10.0.0.1],ptsIPY[10.0.0.2]!!"),
              1);

    EXPECT_EQ(EAS_SendAlarm2PCS(nullptr), 0) << "a null record queues nothing";
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    pcs->snapshot([&] { EXPECT_EQ(pcs->alarms.size(), 1u); });
}

TEST_F(PcsRoad, AlarmWhileThePcsIsDownIsDroppedAndLaterAlarmsArrive) {
    AlarmInfo a;
    memset(&a, 0, sizeof a);
    a._type = 1;
    EXPECT_EQ(EAS_SendAlarm2PCS(&a), 0);  // no PCS connection yet
    IPlateChain* chain = IPlateChain::GetHandler(EAS_PCS_MODULE);
    ASSERT_NE(chain, nullptr);
    ASSERT_TRUE(layertest::eventually([&] { return chain->GetDequeSize() == 0; }, kWaitMs))
        << "the alarm waits for no connection";
    registerPcs();
    a._type = 2;
    EXPECT_EQ(EAS_SendAlarm2PCS(&a), 0);
    ASSERT_TRUE(pcs->waitFor([&] { return !pcs->alarms.empty(); }, kWaitMs));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    pcs->snapshot([&] {
        ASSERT_EQ(pcs->alarms.size(), 1u);
        EXPECT_EQ(pcs->alarms[0].type, 2);
    });
}

// Alarms the worker had to send: with a message of 4000 characters each is a
// frame of about 5 KB.
AlarmInfo bulkyAlarm(int type) {
    AlarmInfo a;
    memset(&a, 0, sizeof a);
    a._type = type;
    memset(a._message, 'm', 4000);
    return a;
}

// A PCS that reads "register" and nothing more: what the unit has sent and
// not written stays bounded; once sends are refused for it through the
// stall checks, the connection is closed, reported offline and opened again
// by the refresh check.
TEST_F(PcsRoad, PcsThatStopsReadingIsClosedAndConnectedAgain) {
    int port = 0;
    layertest::Fd listener(layertest::rawListen(&port));
    ASSERT_GE(listener.get(), 0);
    char ip[] = "127.0.0.1";
    ASSERT_EQ(EAS_RegisterPCS(ip, port, 501), 0);
    layertest::Fd first(layertest::rawAccept(listener.get(), kWaitMs));
    ASSERT_GE(first.get(), 0);
    ASSERT_NE(layertest::recvFor(first.get(), kWaitMs, 1).find("register"), std::string::npos);

    AlarmInfo a = bulkyAlarm(1);
    int peak = 0;
    bool offline = false;
    for (int i = 0; i < 20000 && !offline; ++i) {
        EXPECT_EQ(EAS_SendAlarm2PCS(&a), 0);
        if (i % 10 == 9) {
            peak = std::max(peak, CFLMessage::GetCFLMsgCount() - baseline);
            offline = host.waitFor([&] { return host.countService(-1, MSGTYPE_PCS_STATUS, SERVICE_OFFLINE) > 0; }, 1);
        }
    }
    // The stall checks take their time after the first refused send.
    if (!offline)
        offline = host.waitFor([&] { return host.countService(-1, MSGTYPE_PCS_STATUS, SERVICE_OFFLINE) > 0; }, kWaitMs);
    ASSERT_TRUE(offline) << "the connection to the PCS that reads nothing was closed";
    // A few MiB of alarms wait to be written, and the alarm queue is capped.
    EXPECT_LT(peak, 3000) << "live messages";
    EXPECT_EQ(log.count(4, "PCS[127.0.0.1] reads nothing: connection closed"), 1);
    EXPECT_EQ(log.count(4, "PCS[127.0.0.1] OFFLINE!!!!!"), 1);

    layertest::Fd second(layertest::rawAccept(listener.get(), kWaitMs));
    ASSERT_GE(second.get(), 0) << "the refresh check connects again";
    EXPECT_NE(layertest::recvFor(second.get(), kWaitMs, 1).find("register"), std::string::npos);
}

// A PCS that pushes PTS lists and never reads: every list gets its answer,
// a message object of about 23 KB carrying a frame of about 200 bytes. What
// the unit holds for the connection stays within a few MiB (not the
// thousands of answers that 4 MiB of frames would be) until the connection
// is cut off as one that reads nothing.
TEST_F(PcsRoad, PcsThatNeverReadsCannotMakeTheUnitHoldMoreThanAFewMiB) {
    layertest::Fd listener;
    layertest::Fd peer(acceptPcsThatReadsSlowly(listener));
    ASSERT_GE(peer.get(), 0);
    const std::string batch = ptsListBatch();
    const size_t answerSize = sizeof(CFLNotifyPtsListResponse);
    int peak = 0;
    bool offline = false;
    auto isOffline = [&] { return host.countService(-1, MSGTYPE_PCS_STATUS, SERVICE_OFFLINE) > 0; };
    for (int sent = 0; sent < 30000 && !offline; sent += 100) {
        if (!layertest::sendAll(peer.get(), batch)) break;  // cut off meanwhile
        peak = std::max(peak, CFLMessage::GetCFLMsgCount() - baseline);
        offline = host.waitFor(isOffline, 0);
    }
    for (int i = 0; i < 800 && !offline; ++i) {
        peak = std::max(peak, CFLMessage::GetCFLMsgCount() - baseline);
        offline = host.waitFor(isOffline, 10);
    }
    ASSERT_TRUE(offline) << "the connection to the PCS that reads nothing was closed";
    EXPECT_LE(peak * answerSize, (size_t)12 << 20)
        << peak << " live messages of " << answerSize << " bytes each at the peak";
    EXPECT_EQ(log.count(4, "PCS[127.0.0.1] reads nothing: connection closed"), 1);
}

// A PCS that reads a few answers once, after its connection refused sends,
// and then never again: the connection is still cut off although no further
// send is refused (before, the check after that read found the connection
// taking sends, ended the checks, and the unit held its pending answers for
// as long as the PCS sent nothing more).
TEST_F(PcsRoad, PcsThatReadsALittleThenNothingIsStillCutOff) {
    layertest::Fd listener;
    layertest::Fd peer(acceptPcsThatReadsSlowly(listener));
    ASSERT_GE(peer.get(), 0);
    const std::string batch = ptsListBatch();
    auto offline = [&] { return host.countService(-1, MSGTYPE_PCS_STATUS, SERVICE_OFFLINE) > 0; };
    // Each batch once the unit has answered the one before (it logs a line
    // per list, after its answer), so that it never has more than one batch
    // to answer: until it holds answers up to its memory limit (8 MiB of
    // answers of 23,696 counted bytes: 354), and one batch more, whose
    // answers are refused. The checks then run for 2 s from the first refused
    // answer; the unit needs a fraction of that for two batches.
    const std::string answered = "CPCSHandler::DealNotifyPtsList PrasePtsList[-1]!";
    int sent = 0;
    auto sendBatch = [&] {
        if (!layertest::sendAll(peer.get(), batch)) return false;
        sent += 100;
        return layertest::eventually([&] { return log.count(4, answered) >= sent || host.waitFor(offline, 0); },
                                     kWaitMs);
    };
    bool atLimit = false;
    while (sent < 60000 && !atLimit && !host.waitFor(offline, 0)) {
        ASSERT_TRUE(sendBatch());
        atLimit = CFLMessage::GetCFLMsgCount() - baseline >= 350;
    }
    ASSERT_TRUE(atLimit) << "the unit's sends to the PCS were refused";
    ASSERT_TRUE(sendBatch());
    // The unit has every request and has answered them all; then one read
    // of a few answers, and nothing more is read or sent.
    ASSERT_FALSE(host.waitFor(offline, 0)) << "the connection was cut before the PCS read";
    std::string taken = layertest::recvFor(peer.get(), 300, 8192);
    EXPECT_FALSE(taken.empty());
    EXPECT_TRUE(host.waitFor(offline, 7000)) << "the connection to the PCS that stopped reading was closed";
    EXPECT_EQ(log.count(4, "PCS[127.0.0.1] reads nothing: connection closed"), 1);
}

// An alarm with every text field at its full width: a frame of about 6 KB.
AlarmInfo fullAlarm(int type) {
    AlarmInfo a = bulkyAlarm(type);
    memset(a._deviceId, 'd', sizeof a._deviceId - 1);
    memset(a._ptsIp, 'p', sizeof a._ptsIp - 1);
    memset(a._ptsIpy, 'q', sizeof a._ptsIpy - 1);
    for (char(&url)[256] : a._picUrl) memset(url, 'u', sizeof url - 1);
    memset(a._message, 'm', sizeof a._message - 1);
    return a;
}

// The receiver is busy with a PTS that streams pictures to a host callback
// that takes 1 ms each, so the PCS connection is polled (and its writes
// acknowledged) only now and then; the host sends a burst of alarms from one
// of its threads, or from inside a picture callback, which keeps the
// receiver away from the PCS for as long as the burst takes. The PCS reads
// and answers everything: it is never cut off as one that reads nothing,
// and every alarm arrives, in order.
class PcsBusyReceiver : public UnitTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PcsBusyReceiver, ReadingPcsGetsEveryAlarm) {
    const bool fromCallback = GetParam();
    const int kAlarms = 1000;
    registerPcs();
    addOnline(*pts, 10);
    soak::PictureStream stream(*pts);
    stream.setCallbackDelayUs(1000);
    bool streamed = false;
    std::thread streamer([&] { streamed = stream.run(1000000, 256); });

    auto burst = [kAlarms] {
        AlarmInfo a = fullAlarm(0);
        for (int i = 0; i < kAlarms; ++i) {
            a._type = i;
            EXPECT_EQ(EAS_SendAlarm2PCS(&a), 0);
        }
    };
    if (fromCallback) {
        stream.runInNextCallback(burst);
    } else {
        burst();
    }
    const std::string cut = "PCS[127.0.0.1] reads nothing: connection closed";
    bool all = false;
    for (int waited = 0; !all && waited < 60000 && log.count(4, cut) == 0; waited += 100)
        all = pcs->waitFor([&] { return pcs->alarms.size() == (size_t)kAlarms; }, 100);
    stream.stop();
    streamer.join();
    EXPECT_TRUE(streamed) << stream.error();
    pcs->snapshot([&] {
        EXPECT_TRUE(all) << pcs->alarms.size() << " of " << kAlarms << " alarms arrived";
        for (size_t i = 0; i < pcs->alarms.size(); ++i) {
            if (pcs->alarms[i].type == (int)i) continue;
            ADD_FAILURE() << "alarm " << i << " is " << pcs->alarms[i].type;
            break;
        }
    });
    EXPECT_EQ(log.count(4, cut), 0);
    host.snapshot([&] { EXPECT_EQ(host.countService(-1, MSGTYPE_PCS_STATUS, SERVICE_OFFLINE), 0); });
}

INSTANTIATE_TEST_SUITE_P(Burst, PcsBusyReceiver, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "FromAPictureCallback" : "FromAHostThread");
                         });

// A PCS that drops connection attempts holds the PCS worker in a connect of
// up to 5 s: alarms given meanwhile are logged and dropped at once, none of
// them waits in the queue for a connection that is not there.
TEST_F(PcsRoad, AlarmsWhileThePcsWorkerIsConnectingAreDroppedAtOnce) {
    StalledListener stalled;
    ASSERT_NE(stalled.port(), 0);
    char ip[] = "127.0.0.1";
    ASSERT_EQ(EAS_RegisterPCS(ip, stalled.port(), 501), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the worker is in its connect

    AlarmInfo a;
    memset(&a, 0, sizeof a);
    a._type = 3;
    for (int i = 0; i < 400; ++i) ASSERT_EQ(EAS_SendAlarm2PCS(&a), 0);
    IPlateChain* chain = IPlateChain::GetHandler(EAS_PCS_MODULE);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->GetDequeSize(), 0);
    EXPECT_EQ(log.count(6, "<<alarm:  Peccancy alarm to PCS, type[3], plateNum[], ptsIP[],ptsIPY[]!!"), 400);
    EXPECT_FALSE(log.anyContains("Connect to PCS[127.0.0.1 : " + std::to_string(stalled.port()) + "] failed"))
        << "the alarms came while the worker was connecting";
    stalled.close();
}

// Chain 1 keeps the newest 1024 alarms. The handler is driven by hand here,
// with no worker to send: the 1100 alarms given drop the 76 oldest, and the
// first alarms sent afterwards are the oldest kept.
TEST(PcsAlarmQueue, KeepsTheNewestAlarmsWhenFull) {
    int baseline = CFLMessage::GetCFLMsgCount();
    LogCapture log;
    log.install();
    CMessageLayer::StartEngine(1);
    {
        PcsPeer peer;
        ASSERT_NE(peer.port(), 0);
        CPCSHandler handler;
        handler.SetIdName(EAS_PCS_MODULE, "PCSHandler");
        ASSERT_EQ(handler.RegisterPcs("127.0.0.1", peer.port(), 501), 0);
        handler.onHeartbeat(0);  // the refresh check: connect and "register"
        ASSERT_TRUE(handler.IsPcsConnected());

        for (int i = 0; i < 1100; ++i) {
            AlarmInfo a;
            memset(&a, 0, sizeof a);
            a._type = i;
            ASSERT_EQ(handler.SendAlarm2PCS(&a), 0);
        }
        EXPECT_EQ(handler.GetDequeSize(), 1024);
        EXPECT_EQ(log.count(4, "Alarm queue of the PCS full: the oldest alarm is dropped"), 76);

        for (int i = 0; i < 3; ++i) handler.Heartbeat(0);  // one alarm each
        ASSERT_TRUE(peer.waitFor([&] { return peer.alarms.size() == 3; }, kWaitMs));
        peer.snapshot([&] {
            for (int i = 0; i < 3; ++i) EXPECT_EQ(peer.alarms[(size_t)i].type, 76 + i);
        });
    }
    Singleton<CObjectPool<CEasPdu> >::unInstance();
    CMessageLayer::StopEngine();
    LogCapture::uninstall();
    EXPECT_EQ(CFLMessage::GetCFLMsgCount(), baseline);
}

TEST_F(PcsRoad, SecondRegistrationReplacesTheConnection) {
    registerPcs(501);
    PcsPeer second;
    ASSERT_NE(second.port(), 0);
    char ip[] = "127.0.0.1";
    ASSERT_EQ(EAS_RegisterPCS(ip, second.port(), 502), 0);
    ASSERT_TRUE(pcs->waitFor([&] { return pcs->m_closes == 1; }, kWaitMs)) << "the first PCS connection closes";
    ASSERT_TRUE(second.waitFor([&] { return !second.registrations.empty(); }, kWaitMs));
    ASSERT_TRUE(host.waitFor([&] { return host.countService(-1, MSGTYPE_PCS_STATUS, SERVICE_ONLINE) == 2; }, kWaitMs));
    second.snapshot([&] { EXPECT_EQ(second.registrations[0].id, 502); });
    host.snapshot([&] {
        // online (first PCS), offline (replaced), online (second PCS)
        ASSERT_EQ(host.services.size(), 3u);
        EXPECT_EQ(host.services[1].status, SERVICE_OFFLINE);
    });
    pcs->snapshot([&] { EXPECT_EQ(pcs->m_accepted, 1) << "the old address is not tried again"; });
    second.stop();
}

TEST_F(PcsRoad, AddressThatIsNullOrNotTerminatedIsRefused) {
    EXPECT_EQ(EAS_RegisterPCS(nullptr, pcs->port(), 1), -1);
    char unterminated[64];
    memset(unterminated, '1', sizeof unterminated);
    EXPECT_EQ(EAS_RegisterPCS(unterminated, pcs->port(), 1), -1);
    char longest[64];
    memset(longest, 0, sizeof longest);
    memset(longest, '1', 63);
    EXPECT_EQ(EAS_RegisterPCS(longest, pcs->port(), 1), 0) << "63 characters fit";
}

// An address or port that can never be connected is reported once, when it
// is given, with the reason, and never tried while it is in effect (cases
// with dwell stay in effect through a refresh check); a usable address then
// replaces it as usual.
TEST_F(PcsRoad, AddressThatCanNeverBeConnectedIsReportedOnceAndNeverTried) {
    const char* kAddress = "not a numeric IPv4 or IPv6 address";
    const char* kPort = "port out of range (1..65535)";
    const struct {
        const char* ip;
        int port;
        const char* reason;
        bool dwell;
    } cases[] = {
        {"", 9000, kAddress, false},
        {"localhost", 9000, kAddress, true},
        {"pcs-7.example", 9000, kAddress, false},
        {"10.0.0", 9000, kAddress, false},  // a short form the transport refuses too
        {"127.0.0.1", 0, kPort, false},
        {"127.0.0.1", -1, kPort, false},
        {"127.0.0.1", 65536, kPort, true},  // would wrap to port 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("[") + c.ip + "]:" + std::to_string(c.port));
        char ip[64];
        strcpy(ip, c.ip);
        EXPECT_EQ(EAS_RegisterPCS(ip, c.port, 501), 0);
        EXPECT_EQ(log.count(6, "PCS[" + std::string(c.ip) + " : " + std::to_string(c.port) +
                                   "] can never be connected: " + c.reason +
                                   "; no connect until another address is registered"),
                  1);
        if (c.dwell) std::this_thread::sleep_for(std::chrono::milliseconds(1300));
        EXPECT_FALSE(log.anyContains("Connect to PCS[")) << "no connect was made";
    }
    registerPcs();
    EXPECT_FALSE(log.anyContains("Connect to PCS["));
}

}  // namespace
}  // namespace unittest
