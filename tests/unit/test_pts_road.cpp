// The unit and its PTS servers over loopback, through the exported
// functions: login with the account setting, easHeartbeat, picture records,
// drops, the second address, deleting and replacing PTS servers.
#include <string>
#include <thread>
#include <vector>

#include "protocol/MessageLayer/layer_support.h"
#include "unit_fixture.h"

namespace unittest {
namespace {

typedef UnitTest PtsRoad;
// Tests that wait for the unit's fixed 20 s relogin.
typedef UnitTest SlowPtsRoad;

TEST_F(PtsRoad, LogsInWithTheDefaultAccountAndSendsEasHeartbeats) {
    pts->snapshot([&] {
        pts->heartbeat = 2;  // every 1333 ms
        pts->sessionKey = 77;
    });
    int id = addOnline(*pts, 10);
    EXPECT_EQ(id, 1);
    ASSERT_TRUE(pts->waitFor([&] { return pts->beats.size() >= 3; }, kWaitMs));
    pts->snapshot([&] {
        ASSERT_EQ(pts->logins.size(), 1u);
        EXPECT_EQ(pts->logins[0].user, "xgwv");
        EXPECT_TRUE(pts->logins[0].password == "jqx") << "the default password (not printed)";
        std::vector<Clock::time_point> at;
        for (size_t i = 0; i < pts->beats.size(); ++i) {
            const EasBeat& b = pts->beats[i];
            EXPECT_EQ(b.easId, 0u);
            EXPECT_EQ(b.sessionkey, 77u);
            // Whole seconds since the unit took the login answer: at most
            // one more than the peer saw pass, and at least the whole
            // seconds of the intervals the timer waited.
            long long sinceLogin = msBetween(pts->logins[0].at, b.at);
            EXPECT_LE((long long)b.seconds * 1000, sinceLogin + 1000) << "seconds since the login";
            EXPECT_GE((long long)b.seconds, (long long)(i + 1) * 1333 / 1000);
            at.push_back(b.at);
        }
        expectBeatsEvery(pts->logins[0].at, at, 1333);
    });
    const std::string where = "127.0.0.1:" + std::to_string(pts->port());
    EXPECT_EQ(log.count(4, "Login to PTS  ip[127.0.0.1]!!!"), 1);
    EXPECT_EQ(log.count(4, "login PTS [" + where + "] response OK"), 1);
    EXPECT_GE(log.count(4, "Send HeartBeat to PTS  ip[127.0.0.1]!!!"), 3);
    EXPECT_FALSE(log.anyContains("jqx")) << "the password is never logged";
}

TEST_F(PtsRoad, AccountSettingIsUsedForNewPtsAndNeverLogged) {
    const std::string user = "site-user";
    const std::string password = "S3cret-Pa55word";
    EXPECT_EQ(EAS_SetPTSAccount(user.c_str(), password.c_str()), 0);
    const std::string tooLong(64, 'x');
    EXPECT_EQ(EAS_SetPTSAccount(tooLong.c_str(), "p"), -1);
    EXPECT_EQ(EAS_SetPTSAccount("u", tooLong.c_str()), -1);
    EXPECT_EQ(EAS_SetPTSAccount(nullptr, "p"), -1);
    EXPECT_EQ(EAS_SetPTSAccount("u", nullptr), -1);
    addOnline(*pts, 10);
    pts->snapshot([&] {
        ASSERT_EQ(pts->logins.size(), 1u);
        EXPECT_EQ(pts->logins[0].user, user);
        EXPECT_TRUE(pts->logins[0].password == password) << "the set password (not printed)";
    });
    EXPECT_FALSE(log.anyContains(password)) << "the password is never logged";
}

// A repeated 2xx answer to the login finds no pending request any more: it
// is logged and dropped, so no second heartbeat timer and no second online
// report; a "heartbeat" of 0 starts no timer at all.
TEST_F(PtsRoad, HeartbeatTimerFollowsTheLoginAnswerExactlyOnce) {
    struct Case {
        uint32 heartbeat;
        int answers;
        bool beats;  // a timer of two thirds of the heartbeat runs
    };
    const Case cases[] = {{2, 2, true}, {0, 1, false}};
    for (size_t i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("case " + std::to_string(i));
        PtsPeer* peer = new PtsPeer;
        extraPts.emplace_back(peer);
        peer->snapshot([&] {
            peer->heartbeat = c.heartbeat;
            peer->answerTimes = c.answers;
        });
        int id = addOnline(*peer, 20 + (int)i);
        if (c.beats) {
            // A second timer would beat again within the first interval.
            EXPECT_TRUE(peer->waitFor([&] { return peer->beats.size() >= 2; }, kWaitMs));
            peer->snapshot([&] {
                std::vector<Clock::time_point> at;
                for (const EasBeat& b : peer->beats) at.push_back(b.at);
                if (!peer->logins.empty()) expectBeatsEvery(peer->logins[0].at, at, 1333);
            });
        } else {
            // A 0 ms timer would beat at once and again and again.
            std::this_thread::sleep_for(std::chrono::milliseconds(2100));
            peer->snapshot([&] { EXPECT_TRUE(peer->beats.empty()); });
        }
        host.snapshot([&] { EXPECT_EQ(host.countService(id, MSGTYPE_PTS_STATUS, SERVICE_ONLINE), 1); });
    }
    EXPECT_EQ(log.count(4, "error!BasePTS::PopRequest NULL! Operation=[8]"), 1) << "the repeated answer";
}

TEST_F(PtsRoad, PicturesArriveWithEveryFieldOfTheRecord) {
    int id = addOnline(*pts, 10);
    const std::string devId(49, 'd');
    pts->sendPicture([&](CFLNotifyPtsPictureInfoRequest& r) {
        strcpy(r.devId, devId.c_str());
        r.devChnId = 4;
        strcpy(r.chnId, "chn-4");
        strcpy(r.devName, "north gate");
        strcpy(r.devChnName, "lane camera");
        strcpy(r.carNum, "A12345");
        r.carNumType = 2;
        r.carNumColor = 3;
        r.carSpeed = 87;
        r.carType = 5;
        r.carColor = 6;
        r.carLen = 450;
        r.carDirect = 1;
        r.wayId = 2;
        r.captureTime = 1700000000123ULL;
        r.picGroupStoreID = 0x123456789ULL;
        r.isNeedStore = 0;
        r.isStoraged = 1;
        r.milliSecond = 123;
        strcpy(r.captureOrg, "org-a");
        strcpy(r.optOrg, "org-b");
        strcpy(r.opteUser, "op");
        strcpy(r.optNote, "note");
        strcpy(r.img0Path, "/p/0.jpg");
        strcpy(r.img1Path, "/p/1.jpg");
        strcpy(r.img2Path, "/p/2.jpg");
        strcpy(r.img3Path, "/p/3.jpg");
        strcpy(r.img4Path, "/p/4.jpg");
        strcpy(r.img5Path, "/p/5.jpg");
        strcpy(r.img6Path, "/p/6.jpg");
        strcpy(r.img7Path, "/p/7.jpg");
        strcpy(r.imgPlatePath, "/p/plate.jpg");
        r.carLog = 17;
        r.iLeft = 10;
        r.iTop = 20;
        r.iRight = 110;
        r.iBottom = 60;
    });
    pts->sendPicture([&](CFLNotifyPtsPictureInfoRequest& r) {
        strcpy(r.carNum, std::string(31, 'n').c_str());
        r.carSpeed = -1;  // travels as its unsigned form and comes back
    });
    ASSERT_TRUE(host.waitFor([&] { return host.pictures.size() == 2; }, kWaitMs));
    host.snapshot([&] {
        const PictureEvent& e = host.pictures[0];
        EXPECT_EQ(e.ptsId, id);
        EXPECT_EQ(e.size, 3576);
        ItsPictureInfo x;
        memset(&x, 0, sizeof x);
        strcpy(x.devId, devId.c_str());
        x.devChnId = 4;
        strcpy(x.chnId, "chn-4");
        strcpy(x.devName, "north gate");
        strcpy(x.devChnName, "lane camera");
        strcpy(x.carNum, "A12345");
        x.carNumType = 2;
        x.carNumColor = 3;
        x.carSpeed = 87;
        x.carType = 5;
        x.carColor = 6;
        x.carLen = 450;
        x.carDirect = 1;
        x.wayId = 2;
        x.captureTime = 1700000000123ULL;
        x.picGroupStoreID = 0x123456789ULL;
        x.isNeedStore = 0;
        x.isStoraged = 1;
        strcpy(x.captureOrg, "org-a");
        strcpy(x.optOrg, "org-b");
        strcpy(x.opteUser, "op");
        strcpy(x.optNote, "note");
        strcpy(x.img0Path, "/p/0.jpg");
        strcpy(x.img1Path, "/p/1.jpg");
        strcpy(x.img2Path, "/p/2.jpg");
        strcpy(x.img3Path, "/p/3.jpg");
        strcpy(x.img4Path, "/p/4.jpg");
        strcpy(x.img5Path, "/p/5.jpg");
        strcpy(x.imgPlatePath, "/p/plate.jpg");
        x.icarLog = 17;
        x.iPlateLeft = 10;
        x.iPlateRight = 110;
        x.iPlateTop = 20;
        x.iPlateBottom = 60;
        EXPECT_EQ(memcmp(&e.copy, &x, sizeof x), 0) << "every field, and zero padding";
        EXPECT_STREQ(e.copy.devId, devId.c_str());
        EXPECT_EQ(e.copy.picGroupStoreID, 0x123456789UL);

        const PictureEvent& second = host.pictures[1];
        EXPECT_EQ(second.record, e.record) << "one record per PTS, reused";
        EXPECT_STREQ(second.copy.carNum, std::string(31, 'n').c_str());
        EXPECT_EQ(second.copy.carSpeed, -1);
        EXPECT_STREQ(second.copy.devName, "") << "nothing of the first picture is left";
        EXPECT_EQ(second.copy.isNeedStore, 1) << "absent: the request's default";
    });
}

TEST_F(PtsRoad, DroppedConnectionIsReportedOfflineThenReconnectedAndLoggedInAgain) {
    int id = addOnline(*pts, 10);
    pts->dropConnections();
    ASSERT_TRUE(host.waitFor([&] { return host.countService(id, MSGTYPE_PTS_STATUS, SERVICE_OFFLINE) == 1; }, kWaitMs));
    EXPECT_EQ(log.count(4, "PTS OFFLINE!!!!! ip[127.0.0.1]!!!"), 1);
    ASSERT_TRUE(host.waitFor([&] { return host.countService(id, MSGTYPE_PTS_STATUS, SERVICE_ONLINE) == 2; }, kWaitMs));
    pts->snapshot([&] {
        EXPECT_EQ(pts->m_accepted, 2);
        EXPECT_EQ(pts->logins.size(), 2u);
    });
}

TEST_F(PtsRoad, SecondAddressIsTriedWhenTheFirstRefuses) {
    // Nothing listens on 127.0.0.2 at the peer's port: refused at once.
    int id = EAS_AddPTS(ptsInfo(10, pts->port(), "127.0.0.2", "127.0.0.1"));
    ASSERT_GT(id, 0);
    ASSERT_TRUE(host.waitFor([&] { return host.countService(id, MSGTYPE_PTS_STATUS, SERVICE_ONLINE) == 1; }, kWaitMs));
    EXPECT_FALSE(log.anyContains("Connect to PTS[127.0.0.2 : " + std::to_string(pts->port()) + "] failed"));
}

TEST_F(PtsRoad, UnreachablePtsIsLoggedOncePerRefreshCheck) {
    int port = freeLoopbackPort();
    ASSERT_GT(EAS_AddPTS(ptsInfo(10, port, "127.0.0.1", "")), 0);
    // The line gives the system's reason.
    const std::string line = "Connect to PTS[127.0.0.1 : " + std::to_string(port) + "] failed: Connection refused";
    for (int i = 0; i < 400 && log.count(4, line) < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int lines = log.count(4, line);
    EXPECT_GE(lines, 2);
    EXPECT_LE(lines, 3) << "at most one line per second";
}

TEST_F(PtsRoad, DeletedPtsIsClosedAndNeverReconnected) {
    int id = addOnline(*pts, 10);
    EXPECT_EQ(EAS_DeletePTS(10), 0);
    ASSERT_TRUE(pts->waitFor([&] { return pts->m_closes == 1; }, kWaitMs));
    pts->sendPicture([](CFLNotifyPtsPictureInfoRequest& r) { strcpy(r.carNum, "late"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    pts->snapshot([&] { EXPECT_EQ(pts->m_accepted, 1) << "no reconnect"; });
    host.snapshot([&] {
        EXPECT_TRUE(host.pictures.empty());
        EXPECT_EQ(host.countService(id, MSGTYPE_PTS_STATUS, SERVICE_OFFLINE), 0) << "a deletion is not a report";
    });
    EXPECT_EQ(EAS_DeletePTS(10), 0) << "nothing left to delete is no error";
    EXPECT_EQ(EAS_DeletePTS(999), 0);
}

TEST_F(PtsRoad, EngineIdsGrowAndAnAddWithTheSameServerIdReplaces) {
    EXPECT_EQ(EAS_AddPTS(ptsInfo(10, pts->port())), 1);
    EXPECT_EQ(EAS_AddPTS(ptsInfo(11, pts->port())), 2);
    EXPECT_EQ(EAS_AddPTS(ptsInfo(10, pts->port())), 3);
    ASSERT_TRUE(host.waitFor(
        [&] {
            return host.countService(2, MSGTYPE_PTS_STATUS, SERVICE_ONLINE) == 1 &&
                   host.countService(3, MSGTYPE_PTS_STATUS, SERVICE_ONLINE) == 1;
        },
        kWaitMs));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    pts->snapshot([&] { EXPECT_EQ(pts->openCount(), 2u) << "engine ids 2 and 3"; });
    host.snapshot([&] { EXPECT_EQ(host.countService(1, MSGTYPE_PTS_STATUS, SERVICE_ONLINE), 0); });
}

TEST_F(PtsRoad, AnswerWithoutAPendingRequestIsLoggedAndDropped) {
    addOnline(*pts, 10);
    CFLLoginPtsResponse* stray = new CFLLoginPtsResponse;
    stray->_sequence = 987654;
    ASSERT_EQ(pts->sendToUnit(stray), 0);
    for (int i = 0; i < 300 && log.count(4, "error!BasePTS::PopRequest NULL! Operation=[8]") == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(log.count(4, "error!BasePTS::PopRequest NULL! Operation=[8]"), 1);
    host.snapshot([&] { EXPECT_EQ(host.countService(1, MSGTYPE_PTS_STATUS, SERVICE_ONLINE), 1); });
}

TEST_F(PtsRoad, AddressThatIsNotTerminatedIsRefused) {
    PtsInfo info = ptsInfo(10, pts->port());
    memset(info._ip, '1', sizeof info._ip);
    EXPECT_EQ(EAS_AddPTS(info), -1);
    info = ptsInfo(10, pts->port());
    memset(info._ipy, '2', sizeof info._ipy);
    EXPECT_EQ(EAS_AddPTS(info), -1);
    EXPECT_EQ(EAS_AddPTS(ptsInfo(10, pts->port())), 1) << "a refused add takes no engine id";
}

// An address (with the port) that can never be connected is reported once,
// when the PTS is added, and never tried: a PTS whose first address is a
// name comes online through its second one; one whose port is out of range
// is never tried at all.
TEST_F(PtsRoad, AddressThatCanNeverBeConnectedIsReportedOnceAndNeverTried) {
    const std::string port = std::to_string(pts->port());
    int id = EAS_AddPTS(ptsInfo(10, pts->port(), "localhost", "127.0.0.1"));
    ASSERT_GT(id, 0);
    EXPECT_EQ(log.count(6, "PTS[localhost : " + port + "] can never be connected: not a numeric IPv4 or IPv6 address"),
              1);
    ASSERT_TRUE(host.waitFor([&] { return host.countService(id, MSGTYPE_PTS_STATUS, SERVICE_ONLINE) == 1; }, kWaitMs));

    EXPECT_GT(EAS_AddPTS(ptsInfo(11, 70000, "127.0.0.1", "127.0.0.2")), 0);
    for (const char* ip : {"127.0.0.1", "127.0.0.2"}) {
        const std::string line = std::string("PTS[") + ip + " : 70000] can never be connected: port out of range";
        EXPECT_EQ(log.count(6, line + " (1..65535)"), 1);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1300));  // through a refresh check
    EXPECT_FALSE(log.anyContains("Connect to PTS[")) << "no connect was made";
}

// A PTS whose picture heads announce a Content-Length that is not the
// length of their frame: a value beyond the int range is too large (the
// frame is never delivered, whatever follows it is taken as its body), never
// read as its low bits; a value that is not a plain decimal refuses the head
// alone, so the well-formed picture behind it is the only one the host gets.
// Before, "+450" and "-1" gave the host an all-empty record and the wrapped
// values delivered the first 450 bytes as a picture.
TEST_F(PtsRoad, PictureHeadsWithOddContentLengthsNeverReachTheHost) {
    CFLNotifyPtsPictureInfoRequest good;
    strcpy(good._destIp, "127.0.0.1");
    good._destPort = 9000;
    strcpy(good.carNum, "GOOD-1");
    good.carSpeed = 62;
    const std::string goodFrame = layertest::frameBytes(good);
    ASSERT_FALSE(goodFrame.empty());
    // 450 bytes of picture pairs: what a wrapped length used to deliver.
    std::string pairs = "carNum=WRAPPED&carSpeed=99&devName=";
    pairs += std::string(450 - pairs.size(), 'x');
    struct Case {
        const char* value;
        std::string behind;  // the bytes behind the odd head
        bool goodArrives;
    } cases[] = {
        {"-1", goodFrame, true},
        {"+450", goodFrame, true},
        {"12abc", goodFrame, true},
        {"4294967746", pairs + goodFrame, false},
        {"18446744073709552066", pairs + goodFrame, false},
    };
    int serverId = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        int port = 0;
        layertest::Fd listener(layertest::rawListen(&port));
        ASSERT_GE(listener.get(), 0);
        int id = EAS_AddPTS(ptsInfo(serverId++, port));
        ASSERT_GT(id, 0);
        layertest::Fd peer(layertest::rawAccept(listener.get(), kWaitMs));
        ASSERT_GE(peer.get(), 0);
        ASSERT_TRUE(
            layertest::sendAll(peer.get(), layertest::rawHead(c.value, "funNotifyPtsPictureInfo", 7) + c.behind));
        auto fromThis = [&] {
            int n = 0;
            for (const PictureEvent& e : host.pictures) n += e.ptsId == id;
            return n;
        };
        if (c.goodArrives) {
            ASSERT_TRUE(host.waitFor([&] { return fromThis() >= 1; }, kWaitMs));
        } else {
            host.waitFor([&] { return fromThis() >= 1; }, 500);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // a picture behind it would be here by now
        host.snapshot([&] {
            int n = 0;
            for (const PictureEvent& e : host.pictures) {
                if (e.ptsId != id) continue;
                ++n;
                EXPECT_STREQ(e.copy.carNum, "GOOD-1") << "only the well-formed picture reaches the host";
            }
            EXPECT_EQ(n, c.goodArrives ? 1 : 0);
        });
        EXPECT_EQ(EAS_DeletePTS(id), 0);
    }
}

// A refused login: level-6 line, the relogin 20 s later, online once.
TEST_F(SlowPtsRoad, RefusedFirstLoginIsRetriedEveryTwentySeconds) {
    pts->snapshot([&] { pts->refuseLogins = 1; });
    int id = EAS_AddPTS(ptsInfo(10, pts->port()));
    ASSERT_GT(id, 0);
    ASSERT_TRUE(host.waitFor([&] { return host.countService(id, MSGTYPE_PTS_STATUS, SERVICE_ONLINE) == 1; }, 30000));
    pts->snapshot([&] {
        ASSERT_EQ(pts->logins.size(), 2u);
        long long gap = msBetween(pts->logins[0].at, pts->logins[1].at);
        EXPECT_GE(gap, 19800);
        EXPECT_LE(gap, 21000);
    });
    EXPECT_EQ(log.count(6, "login to pts[127.0.0.1:" + std::to_string(pts->port()) + "] failed!"), 1);
}

}  // namespace
}  // namespace unittest
