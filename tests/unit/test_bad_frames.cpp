// A PTS whose stream holds a frame that cannot be read: the pictures behind
// it still reach the host, and the unit still reads the answers to its
// heartbeats on that connection.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "protocol/MessageLayer/layer_support.h"
#include "unit_fixture.h"

namespace unittest {
namespace {

typedef UnitTest BadFrameRoad;

// A request whose frame is the given bytes as they stand.
class RawFrame : public CFLMessageRequest {
public:
    explicit RawFrame(const std::string& bytes) : m_bytes(bytes) {}
    int serialize() override {
        if (m_bytes.size() > sizeof _buffer) return -1;
        memcpy(_buffer, m_bytes.data(), m_bytes.size());
        _buffLen = (int)m_bytes.size();
        contentLength = 0;  // no large body follows
        return 0;
    }
    int deserialize(char*, int) override { return -1; }

private:
    std::string m_bytes;
};

// A PTS that answers every easHeartbeat twice: the unit logs each second
// answer it reads, as no request waits for it any more.
class TwiceAnsweringPts : public PtsPeer {
protected:
    void onRequest(CMessageLayer* conn, CFLMessageRequest* req, char* body) override {
        PtsPeer::onRequest(conn, req, body);
        if (dynamic_cast<CFLEASHeartBeatRequest*>(req) != nullptr)
            answer<CFLEASHeartBeatResponse>(conn, req, 200, "OK");
    }
};

TEST_F(BadFrameRoad, PicturesBehindAFrameThatCannotBeReadReachTheHost) {
    PtsPeer* peer = new TwiceAnsweringPts;
    extraPts.emplace_back(peer);
    peer->snapshot([&] { peer->heartbeat = 1; });  // an easHeartbeat every 666 ms
    const int id = addOnline(*peer, 10);
    const int kPictures = 300;
    const std::string answerRead = "error!BasePTS::PopRequest NULL! Operation=[7]";
    auto drops = [&] {
        int n = 0;
        for (const LogCapture::Line& l : log.lines())
            n += l.level == 6 && l.text.find("dropped up to the next frame") != std::string::npos;
        return n;
    };
    int round = 0;
    for (const layertest::BadFrame& bad : layertest::badFrames(layertest::pictureFrame(0, "BAD"))) {
        SCOPED_TRACE(bad.kind);
        const std::string plate = "R" + std::to_string(round++) + "-";
        const int answers = log.count(4, answerRead);
        ASSERT_EQ(peer->sendToUnit(new RawFrame(bad.bytes)), 0);
        for (int i = 0; i < kPictures; ++i) {
            ASSERT_EQ(peer->sendPicture([&](CFLNotifyPtsPictureInfoRequest& r) {
                snprintf(r.carNum, sizeof r.carNum, "%s%d", plate.c_str(), i);
            }),
                      0);
        }
        // The numbers of this round's pictures, in the order they arrived.
        auto arrived = [&] {
            std::vector<int> n;
            for (const PictureEvent& e : host.pictures)
                if (e.ptsId == id && strncmp(e.copy.carNum, plate.c_str(), plate.size()) == 0)
                    n.push_back(atoi(e.copy.carNum + plate.size()));
            return n;
        };
        host.waitFor([&] { return !arrived().empty() && arrived().back() == kPictures - 1; }, kWaitMs);
        host.snapshot([&] {
            std::vector<int> got = arrived(), all;
            for (int i = 0; i < kPictures; ++i) all.push_back(i);
            // The picture a Content-Length too long runs into may be lost.
            if (bad.spoilsTheNextFrame && !got.empty() && got[0] != 0) all.erase(all.begin());
            EXPECT_EQ(got, all);
        });
        EXPECT_TRUE(layertest::eventually([&] { return log.count(4, answerRead) >= answers + 2; }, kWaitMs))
            << "heartbeat answers are read";
        EXPECT_EQ(drops(), round) << "one drop per frame that cannot be read";
    }
    host.snapshot([&] { EXPECT_EQ(host.countService(id, MSGTYPE_PTS_STATUS, SERVICE_OFFLINE), 0); });
}

}  // namespace
}  // namespace unittest
