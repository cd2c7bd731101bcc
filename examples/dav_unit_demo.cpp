// An example host of the DAV unit. It starts a loopback PCS and a loopback
// PTS (built on the library's own server connections), drives the unit
// through its exported functions only, and prints one line per step of the
// whole road: registration, the PTS list, the PTS login, picture records,
// an alarm, and a clean shutdown. Exit status 0 when every step happened,
// 1 (with the step named) when one did not happen in time.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "DPrintLog.h"
#include "Ferrin.h"
#include "loopback_peers.h"

namespace {

using loopback::HostRecorder;
using loopback::PcsPeer;
using loopback::PtsPeer;

// Each wait gets this budget afresh, so it bounds one step and not the whole run. It must stay a
// multiple of 1000 for step() to print it exactly: 15000 / 1000 gives "15 s".
const int kStepTimeoutMs = 15000;
const int kUnitServerId = 501;
// Names the PTS both in the pushed list and in the later EAS_DeletePTS call, so the two must
// agree.
const int kPtsServerId = 7;

int g_failures = 0;

void ok(const std::string& text) { printf("[ ok ] %s\n", text.c_str()); }

// The unit's own log lines, shown indented between the steps.
void showLog(void*, const char*, int, const char*, const char*, int level, const char* message) {
    printf("       unit log (level %d): %s\n", level, message);
}

// Counts a failure and hands the condition back, so that a caller can test and leave in one
// statement. It does no waiting itself: the argument is the result of a wait that has already
// ended.
bool step(bool happened, const char* what) {
    if (!happened) {
        printf("[FAIL] %s did not happen within %d s\n", what, kStepTimeoutMs / 1000);
        ++g_failures;
    }
    return happened;
}

// The picture records the loopback PTS sends.
struct DemoPicture {
    const char* plate;
    int speed;
    int lane;
    unsigned long long time;
};
// The number of pictures to wait for is computed from this array, so a new row is sent and awaited
// without further changes. The plate also becomes a directory name in the image paths.
const DemoPicture kPictures[] = {
    {"A12345", 62, 1, 1700000000123ULL},
    {"B67890", 48, 2, 1700000001456ULL},
    {"C24680", 95, 3, 1700000002789ULL},
};

// Reads the recorder's copy, because the record pointer in the event is valid only during the
// callback. Text beyond 1023 characters is cut by snprintf.
std::string formatPicture(const loopback::PictureEvent& e) {
    const ItsPictureInfo& p = e.copy;
    char line[1024];
    snprintf(line, sizeof line,
             "picture from PTS %d: plate %s, speed %d, lane %d, time %llu, images %s | %s | plate %s", e.ptsId,
             p.carNum, p.carSpeed, p.wayId, p.captureTime, p.img0Path, p.img1Path, p.imgPlatePath);
    return line;
}

// Runs the road with the peers; returns when a step failed or all passed.
void runRoad(HostRecorder& host, PcsPeer& pcs, PtsPeer& pts) {
    // Every step waits for the effect of the one before it, so their order matters. An early
    // return leaves nothing to undo here, since main() tears everything down on either path.
    char pcsIp[] = "127.0.0.1";
    int r = EAS_RegisterPCS(pcsIp, pcs.port(), kUnitServerId);
    printf("EAS_RegisterPCS(127.0.0.1, %d, %d) = %d\n", pcs.port(), kUnitServerId, r);

    // The predicate is tested before the first sleep, so a registration that arrived before this
    // call is not missed. It runs under the peer's lock and may read the vector directly.
    bool registered = pcs.waitFor([&] { return !pcs.registrations.empty(); }, kStepTimeoutMs);
    if (!step(registered, "the PCS receiving \"register\"")) return;
    loopback::Registration reg;
    // Copied under the lock, because the receiver thread may still append to the vector and move
    // its elements.
    pcs.snapshot([&] { reg = pcs.registrations.front(); });
    ok("PCS received \"register\": unit type " + std::to_string(reg.type) + ", server id " + std::to_string(reg.id));
    // countService compares ids exactly, so -1 is the id expected in the PCS report and not a
    // wildcard.
    if (!step(
            host.waitFor([&] { return host.countService(-1, MSGTYPE_PCS_STATUS, SERVICE_ONLINE) > 0; }, kStepTimeoutMs),
            "the PCS online report"))
        return;
    ok("registered: the unit reported the PCS online");

    // The host adds every listed PTS from inside its PTS-update callback.
    host.updateHook = [](const loopback::PtsUpdateEvent& e) {
        if (e.type == MSGTYPE_PTSLIST_UPDATE) EAS_AddPTS(e.info);
    };
    // The entry's own id (3) differs from its server id (7), and the server id is what the
    // deletion uses later. The empty second address makes ptsListXml leave out the "ipy"
    // attribute.
    std::vector<loopback::PtsEntry> list = {{3, kPtsServerId, "127.0.0.1", "", pts.port(), 9101, 0, "east gate"}};
    // Sent only after the hook is set: the report comes on the receiver thread and could otherwise
    // find no hook, leaving the PTS unadded and the login step waiting in vain.
    pcs.sendPtsList(loopback::ptsListXml(list));
    if (!step(host.waitFor([&] { return !host.updates.empty(); }, kStepTimeoutMs), "the PTS list report")) return;
    PtsInfo listed;
    host.snapshot([&] { listed = host.updates.front().info; });
    ok("PTS list received: server " + std::to_string(listed._serverId) + " at " + listed._ip + ":" +
       std::to_string(listed._port) + " (picture port " + std::to_string(listed.picPort) +
       "); added from the callback");
    if (!step(pcs.waitFor([&] { return !pcs.listAnswers.empty(); }, kStepTimeoutMs), "the answer to the PTS list"))
        return;
    int answerCode = 0;
    pcs.snapshot([&] { answerCode = pcs.listAnswers.front(); });
    ok("the PCS got the unit's answer to the list: " + std::to_string(answerCode));

    if (!step(pts.waitFor([&] { return !pts.logins.empty(); }, kStepTimeoutMs), "the PTS login")) return;
    std::string user;
    pts.snapshot([&] { user = pts.logins.front().user; });
    ok("PTS received \"funLoginPts\" from user " + user);
    int engineId = 0;
    // The predicate also stores its finding: it scans all reports, keeps the id of the last
    // matching one, and treats 0 as none found. The lambda runs on this thread, so engineId needs
    // no lock of its own.
    bool online = host.waitFor(
        [&] {
            for (const loopback::ServiceEvent& e : host.services)
                if (e.kind == MSGTYPE_PTS_STATUS && e.status == SERVICE_ONLINE) engineId = e.id;
            return engineId != 0;
        },
        kStepTimeoutMs);
    if (!step(online, "the PTS online report")) return;
    ok("logged in: the unit reported PTS engine id " + std::to_string(engineId) + " online");

    for (const DemoPicture& pic : kPictures) {
        // The lambda fills the request before sendPicture returns, so capturing the loop variable
        // by reference is sound. The send result is not checked here; a picture that fails to go
        // out shows up as a timeout in the wait below.
        pts.sendPicture([&](CFLNotifyPtsPictureInfoRequest& req) {
            strcpy(req.devId, "cam-0042");
            strcpy(req.carNum, pic.plate);
            req.carSpeed = pic.speed;
            req.wayId = pic.lane;
            req.captureTime = pic.time;
            snprintf(req.img0Path, sizeof req.img0Path, "/pics/%s/full.jpg", pic.plate);
            snprintf(req.img1Path, sizeof req.img1Path, "/pics/%s/close.jpg", pic.plate);
            snprintf(req.imgPlatePath, sizeof req.imgPlatePath, "/pics/%s/plate.jpg", pic.plate);
        });
    }
    const size_t count = sizeof kPictures / sizeof kPictures[0];
    if (!step(host.waitFor([&] { return host.pictures.size() >= count; }, kStepTimeoutMs), "the picture records"))
        return;
    std::vector<loopback::PictureEvent> pictures;
    host.snapshot([&] { pictures = host.pictures; });
    for (const loopback::PictureEvent& e : pictures) ok(formatPicture(e));

    // Zeroed first, so that fields not set below go out as zero or empty text.
    AlarmInfo alarm;
    memset(&alarm, 0, sizeof alarm);
    strcpy(alarm._deviceId, "cam-0042");
    alarm._channel = 1;
    alarm._type = 13;
    strcpy(alarm._ptsIp, "127.0.0.1");
    alarm._picPort = 9101;
    // The third picture's time without its last three digits: 1700000002789 / 1000 = 1700000002.
    alarm._alarmTime = 1700000002ULL;
    strcpy(alarm._message, "C24680 speeding 95 km/h");
    r = EAS_SendAlarm2PCS(&alarm);
    printf("EAS_SendAlarm2PCS(type 13) = %d\n", r);
    if (!step(pcs.waitFor([&] { return !pcs.alarms.empty(); }, kStepTimeoutMs), "the alarm at the PCS")) return;
    loopback::AlarmSeen seen;
    pcs.snapshot([&] { seen = pcs.alarms.front(); });
    ok("PCS received \"cuDpAlarm\": type " + std::to_string(seen.type) + ", device " + seen.deviceId + ", message \"" +
       seen.message + "\"");

    // Takes the server id from the list, not the engine id reported at login. The peer's close
    // counter rises only for connections still in its open list, so dropping them itself would not
    // satisfy the wait.
    r = EAS_DeletePTS(kPtsServerId);
    printf("EAS_DeletePTS(%d) = %d\n", kPtsServerId, r);
    if (!step(pts.waitFor([&] { return pts.m_closes > 0; }, kStepTimeoutMs), "the PTS connection closing")) return;
    ok("PTS deleted: the loopback PTS saw the unit close its connection");
}

}  // namespace

int main() {
    // Line buffering keeps the steps appearing as they happen even when the output goes to a pipe
    // or file.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    qrn::DPrintLog::instance()->SetSink(&showLog, nullptr);
    HostRecorder host;
    // Installed before EAS_Init so that no early report is lost. The unit holds a pointer to this
    // local object until uninstall().
    host.install();
    SDK_Config config;
    memset(&config, 0, sizeof config);
    config.pcsRefreshTime = 1;
    config.ptsRefreshTime = 1;
    int r = EAS_Init(config);
    printf("EAS_Init(pcs refresh 1 s, pts refresh 1 s) = %d\n", r);
    if (r != 0) {
        printf("[FAIL] the unit did not start\n");
        return 1;
    }

    // Created after EAS_Init, since their connections need the running receiver engine, and on the
    // heap so that they can be deleted before EAS_Clean while the recorder lives on.
    PcsPeer* pcs = new PcsPeer;
    PtsPeer* pts = new PtsPeer;
    if (pcs->port() == 0 || pts->port() == 0) {
        printf("[FAIL] the loopback peers could not listen\n");
        ++g_failures;
    } else {
        printf("loopback PCS on 127.0.0.1:%d, loopback PTS on 127.0.0.1:%d\n", pcs->port(), pts->port());
        runRoad(host, *pcs, *pts);
    }

    // The peers go before the unit's engine stops.
    delete pts;
    delete pcs;
    r = EAS_Clean();
    printf("EAS_Clean() = %d\n", r);
    // Removed after EAS_Clean, so that reports made during the shutdown still reach a live
    // recorder.
    HostRecorder::uninstall();
    qrn::DPrintLog::instance()->SetSink(nullptr, nullptr);
    // The shutdown is confirmed only when no earlier step failed; after a failed step a successful
    // EAS_Clean prints no "ok" line.
    if (r != 0)
        ++g_failures;
    else if (g_failures == 0)
        ok("clean shutdown");
    printf(g_failures == 0 ? "DAV unit road: every step happened\n" : "DAV unit road: FAILED\n");
    return g_failures == 0 ? 0 : 1;
}
