// Loopback stand-ins for the two servers the DAV unit talks to, written on
// the library's own server connections (CMessageLayer in SERVER mode), and a
// recorder of the unit's host callbacks. The example host, the unit's
// integration tests and the picture-road benchmark drive the unit through
// its exported functions against these.
//
//   - PcsPeer: accepts the unit's PCS connection, answers "register" (a
//     chosen number of refusals first) and "heartbeat", records alarms with
//     their exact body, and pushes PTS lists and deletion notices.
//   - PtsPeer: accepts the unit's PTS connection, answers "funLoginPts" (a
//     chosen number of refusals first) and "easHeartbeat", and sends
//     picture records.
//   - HostRecorder: installs the three callbacks of the unit and records
//     what they report.
//
// Threads: make the peers after EAS_Init (the receiver engine must run) and
// delete them before EAS_Clean. Their handlers run on the unit's receiver
// thread; every other operation may be called from any thread. Recorded
// data are guarded by the object's mutex: read them through waitFor() or
// snapshot().
#ifndef LOOPBACK_PEERS_H
#define LOOPBACK_PEERS_H

#include <arpa/inet.h>
#include <netinet/in.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Ferrin.h"
#include "protocol/CFL_EAS/CFL_EAS_HeartBeat.h"
#include "protocol/CFL_EAS/CFL_Fun_LoginPts.h"
#include "protocol/CFL_EAS/CFL_Fun_NotifyPtsList.h"
#include "protocol/CFL_EAS/CFL_Fun_NotifyPtsPictureInfo.h"
#include "protocol/CFL_Fun/CFL_Fun_HeartBeat.h"
#include "protocol/CFL_Fun/CFL_Fun_RegisterToBls.h"
#include "protocol/CFL_Message.h"
#include "protocol/CFL_PCSPTS/CFL_CU_DpAlarm.h"
#include "protocol/MessageLayer.h"

namespace loopback {

typedef std::chrono::steady_clock Clock;

// A TCP port on 127.0.0.1 that was free a moment ago, or 0.
inline int freeLoopbackPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return 0;
    sockaddr_in a;
    memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(fd, (sockaddr*)&a, sizeof a) == 0 && getsockname(fd, (sockaddr*)&a, &len) == 0) port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

// Sends msg on layer from a reference of the caller's: the layer keeps its own.
inline int sendMessage(CMessageLayer* layer, CFLMessage* msg) {
    msg->addRef();
    int r = layer->SendMsg(msg, false);
    msg->release();
    return r;
}

// Milliseconds between two points of the steady clock.
inline long long msBetween(Clock::time_point a, Clock::time_point b) {
    return (long long)std::chrono::duration_cast<std::chrono::milliseconds>(b - a).count();
}

// A listening server on 127.0.0.1 that accepts every connection; derived
// peers answer the messages.
class Peer : public IMessageHandler {
public:
    Peer() {
        m_listen = new CMessageLayer(CMessageLayer::SERVER, this, nullptr);
        for (int i = 0; i < 20 && m_port == 0; ++i) {
            int port = freeLoopbackPort();
            if (port != 0 && m_listen->Listen("127.0.0.1", port) == 0) m_port = port;
        }
    }
    // A derived peer calls stop() in its own destructor: its handlers must
    // not run while its part of the object is being destroyed.
    ~Peer() override { stop(); }

    // 0 when the peer could not listen.
    int port() const { return m_port; }

    // Closes and deletes every accepted connection (the unit sees its
    // connection close), then the listening layer. Not from a handler.
    void stop() {
        {
            std::lock_guard<std::mutex> g(m_mu);
            m_stopping = true;  // no connection is accepted from now on
        }
        dropConnections();
        delete m_listen;
        m_listen = nullptr;
    }

    // Closes and deletes the accepted connections; the peer keeps
    // listening. Not from a handler.
    void dropConnections() {
        std::vector<CMessageLayer*> gone;
        {
            std::lock_guard<std::mutex> g(m_mu);
            gone.swap(m_open);
            gone.insert(gone.end(), m_closed.begin(), m_closed.end());
            m_closed.clear();
        }
        for (CMessageLayer* c : gone) delete c;  // outside the lock: waits for a poll
    }

    // Waits up to timeoutMs for pred (evaluated under the peer's lock).
    bool waitFor(const std::function<bool()>& pred, int timeoutMs) {
        std::unique_lock<std::mutex> g(m_mu);
        return m_cv.wait_for(g, std::chrono::milliseconds(timeoutMs), pred);
    }
    // Runs fn under the peer's lock (to read recorded data).
    void snapshot(const std::function<void()>& fn) {
        std::lock_guard<std::mutex> g(m_mu);
        fn();
    }

    // Under the lock: connections accepted so far, open now, and closed by
    // the unit's side.
    int m_accepted = 0;
    int m_closes = 0;
    size_t openCount() const { return m_open.size(); }

    // Sends msg (count 0, taken over) on the newest open connection: the
    // send result, or -1 without one.
    int sendToUnit(CFLMessage* msg) {
        std::lock_guard<std::mutex> g(m_mu);
        if (m_open.empty()) {
            msg->addRef();
            msg->release();
            return -1;
        }
        return sendMessage(m_open.back(), msg);
    }

protected:
    // Receiver thread, without the lock: one message on an accepted
    // connection.
    virtual void onRequest(CMessageLayer* conn, CFLMessageRequest* req, char* body) = 0;
    virtual void onResponse(CMessageLayer* conn, CFLMessageResponse* res) {
        (void)conn;
        (void)res;
    }

    // Answers req with code on conn (twice when times is 2); fill sets the
    // answer's own fields.
    template <class Res>
    void answer(CMessageLayer* conn, CFLMessageRequest* req, int code, const char* text,
                const std::function<void(Res&)>& fill = nullptr, int times = 1) {
        for (int i = 0; i < times; ++i) {
            CFLMessageResponse* res = req->createResponse(code, text);
            if (res == nullptr) return;
            Res* typed = dynamic_cast<Res*>(res);
            if (typed != nullptr && fill) fill(*typed);
            sendMessage(conn, res);
        }
    }

    void notify() { m_cv.notify_all(); }

    std::mutex m_mu;
    std::condition_variable m_cv;

private:
    int onConnect(CMessageLayer* layer, const PeerInfo* peer) override {
        if (layer != m_listen) return 0;
        std::lock_guard<std::mutex> g(m_mu);
        if (m_stopping) return 0;  // the listening layer closes it
        CMessageLayer* conn = layer->NewConnect(peer, this);
        if (conn == nullptr) return 0;
        m_open.push_back(conn);
        ++m_accepted;
        notify();
        return 0;
    }
    int onClose(CMessageLayer* layer) override {
        std::lock_guard<std::mutex> g(m_mu);
        for (size_t i = 0; i < m_open.size(); ++i) {
            if (m_open[i] != layer) continue;
            m_open.erase(m_open.begin() + (long)i);
            m_closed.push_back(layer);
            ++m_closes;
        }
        notify();
        return 0;
    }
    int onMessage(CMessageLayer* layer, CFLMessage* msg, char* body) override {
        if (CFLMessageRequest* req = dynamic_cast<CFLMessageRequest*>(msg))
            onRequest(layer, req, body);
        else if (CFLMessageResponse* res = dynamic_cast<CFLMessageResponse*>(msg))
            onResponse(layer, res);
        return 0;
    }

    CMessageLayer* m_listen = nullptr;
    int m_port = 0;
    bool m_stopping = false;
    std::vector<CMessageLayer*> m_open;    // accepted, connected (newest last)
    std::vector<CMessageLayer*> m_closed;  // accepted, closed by the unit
};

// One entry of a PTS list document.
struct PtsEntry {
    unsigned id;
    int serverId;
    std::string ip;
    std::string ipy;
    int port;
    int picPort;
    int picPorty;
    std::string name;
};

// The "PTSLIST" document of entries, in the given order; padTo > 0 adds a
// comment so that the document holds at least padTo bytes.
inline std::string ptsListXml(const std::vector<PtsEntry>& entries, size_t padTo = 0) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<PTSLIST>\n";
    for (const PtsEntry& e : entries) {
        xml += "  <pts id=\"" + std::to_string(e.id) + "\"";
        if (!e.name.empty()) xml += " name=\"" + e.name + "\"";
        xml += " ip=\"" + e.ip + "\" serverId=\"" + std::to_string(e.serverId) + "\"";
        if (!e.ipy.empty()) xml += " ipy=\"" + e.ipy + "\"";
        xml += " port=\"" + std::to_string(e.port) + "\" picPort=\"" + std::to_string(e.picPort) + "\" picPorty=\"" +
               std::to_string(e.picPorty) + "\" />\n";
    }
    // Padding is a comment, which is not an entry.
    if (xml.size() + 24 < padTo) xml += "  <!-- " + std::string(padTo - xml.size() - 24, '.') + " -->\n";
    xml += "</PTSLIST>\n";
    return xml;
}

// "register" of the unit, as the PCS saw it.
struct Registration {
    int type;
    int id;
    Clock::time_point at;
};

// One alarm, as the PCS saw it.
struct AlarmSeen {
    std::string body;  // the exact URL-form body
    int type;
    std::string deviceId;
    std::string message;
    std::string ptsIp;
};

class PcsPeer : public Peer {
public:
    // Stops before the handler's own part is gone.
    ~PcsPeer() override { stop(); }

    // Under the lock: answers to give.
    int refuseRegistrations = 0;  // the first n "register" get 403
    int expires = 30;             // "expires" of an accepted registration
    bool answerRegistrations = true;
    int answerTimes = 1;  // 2: every accepted registration is answered twice

    // Under the lock: what the unit sent.
    std::vector<Registration> registrations;
    std::vector<Clock::time_point> heartbeats;
    std::vector<AlarmSeen> alarms;
    std::vector<int> listAnswers;  // result codes of the answers to PTS lists
    std::vector<uint32> listAnswerSeqs;
    std::vector<uint32> answerOps;  // the operation of every answer the unit sent

    // Pushes a PTS list (unit OPT_DEFAUT) carrying xml, inline or, from
    // 8192 bytes on, as a large body. The send result.
    int sendPtsList(const std::string& xml, uint32 sequence = 0) {
        CFLNotifyPtsListRequest* req = new CFLNotifyPtsListRequest;
        req->_sequence = sequence;
        req->setData(xml.data(), (uint32)xml.size());
        if (req->encode() != 0) {
            delete req;
            return -1;
        }
        if (req->getEncodeLen() < 8192) {
            req->setBody(req->getEncodeBuf(), req->getEncodeLen());
            req->contentLength = req->getEncodeLen();
        } else {
            req->attachLargeBody(req->getEncodeBuf(), req->getEncodeLen());
        }
        return sendToUnit(req);
    }
    // Pushes a "funNotifyPtsList" with this inline body and header unit and
    // id. The send result.
    int sendRawList(const std::string& body, uint32 unit = 0, uint32 id = 0) {
        CFLNotifyPtsListRequest* req = new CFLNotifyPtsListRequest;
        req->_unit = unit;
        req->_id = id;
        req->setBody(body.data(), (int)body.size());
        req->contentLength = (int)body.size();
        return sendToUnit(req);
    }
    // Pushes the deletion notice of one PTS: header unit 2 ("MTS") and
    // header id serverId, with a body that must be ignored.
    int sendDeleteNotice(uint32 serverId) { return sendRawList("size=3&xml=bad", 2, serverId); }

protected:
    void onRequest(CMessageLayer* conn, CFLMessageRequest* req, char* body) override {
        (void)body;
        if (CFLRegisterToBlsRequest* reg = dynamic_cast<CFLRegisterToBlsRequest*>(req)) {
            bool refuse;
            bool reply;
            int lifetime;
            int times;
            {
                std::lock_guard<std::mutex> g(m_mu);
                registrations.push_back(Registration{reg->_svrType, reg->_svrId, Clock::now()});
                refuse = refuseRegistrations > 0;
                if (refuse) --refuseRegistrations;
                reply = answerRegistrations;
                lifetime = expires;
                times = answerTimes;
                notify();
            }
            if (!reply) return;
            if (refuse)
                answer<CFLRegisterToBlsResponse>(conn, req, 403, "Forbidden");
            else
                answer<CFLRegisterToBlsResponse>(
                    conn, req, 200, "OK", [lifetime](CFLRegisterToBlsResponse& r) { r._expires = lifetime; }, times);
        } else if (dynamic_cast<CFLHeartBeatRequest*>(req) != nullptr) {
            {
                std::lock_guard<std::mutex> g(m_mu);
                heartbeats.push_back(Clock::now());
                notify();
            }
            answer<CFLHeartBeatResponse>(conn, req, 200, "OK");
        } else if (CFLCUDpAlarmRequest* alarm = dynamic_cast<CFLCUDpAlarmRequest*>(req)) {
            AlarmSeen seen;
            seen.body.assign(alarm->getBody(), (size_t)alarm->getBodyLen());
            seen.type = alarm->_type;
            seen.deviceId = alarm->_deviceId;
            seen.message = alarm->_message;
            seen.ptsIp = alarm->_ptsIp;
            {
                std::lock_guard<std::mutex> g(m_mu);
                alarms.push_back(seen);
                notify();
            }
            answer<CFLCUDpAlarmResponse>(conn, req, 200, "OK");
        }
    }
    void onResponse(CMessageLayer*, CFLMessageResponse* res) override {
        std::lock_guard<std::mutex> g(m_mu);
        answerOps.push_back(res->_operation);
        if (dynamic_cast<CFLNotifyPtsListResponse*>(res) == nullptr) {
            notify();
            return;
        }
        listAnswers.push_back(res->result);
        listAnswerSeqs.push_back(res->_sequence);
        notify();
    }
};

// "funLoginPts" of the unit, as the PTS saw it. The password is compared,
// never printed.
struct LoginSeen {
    std::string user;
    std::string password;
    Clock::time_point at;
};

// "easHeartbeat" of the unit, as the PTS saw it.
struct EasBeat {
    uint32 easId;
    uint32 sessionkey;
    uint32 seconds;  // the "expires" key: seconds since the login
    Clock::time_point at;
};

class PtsPeer : public Peer {
public:
    // Stops before the handler's own part is gone.
    ~PtsPeer() override { stop(); }

    // Under the lock: answers to give.
    int refuseLogins = 0;  // the first n logins get 403
    uint32 sessionKey = 77;
    uint32 heartbeat = 30;  // "heartbeat" of an accepted login, seconds
    int answerTimes = 1;    // 2: every accepted login is answered twice

    // Under the lock: what the unit sent.
    std::vector<LoginSeen> logins;
    std::vector<EasBeat> beats;

    // Sends one picture record; fill sets its fields. The send result.
    int sendPicture(const std::function<void(CFLNotifyPtsPictureInfoRequest&)>& fill) {
        CFLNotifyPtsPictureInfoRequest* req = new CFLNotifyPtsPictureInfoRequest;
        fill(*req);
        return sendToUnit(req);
    }

protected:
    void onRequest(CMessageLayer* conn, CFLMessageRequest* req, char* body) override {
        (void)body;
        if (CFLLoginPtsRequest* login = dynamic_cast<CFLLoginPtsRequest*>(req)) {
            bool refuse;
            uint32 key;
            uint32 period;
            int times;
            {
                std::lock_guard<std::mutex> g(m_mu);
                logins.push_back(LoginSeen{login->_username, login->_password, Clock::now()});
                refuse = refuseLogins > 0;
                if (refuse) --refuseLogins;
                key = sessionKey;
                period = heartbeat;
                times = answerTimes;
                notify();
            }
            if (refuse)
                answer<CFLLoginPtsResponse>(conn, req, 403, "Forbidden");
            else
                answer<CFLLoginPtsResponse>(
                    conn, req, 200, "OK",
                    [key, period](CFLLoginPtsResponse& r) {
                        r._sessionkey = key;
                        r._heartbeat = period;
                    },
                    times);
        } else if (CFLEASHeartBeatRequest* beat = dynamic_cast<CFLEASHeartBeatRequest*>(req)) {
            {
                std::lock_guard<std::mutex> g(m_mu);
                beats.push_back(EasBeat{beat->_easId, beat->_sessionkey, beat->_seconds, Clock::now()});
                notify();
            }
            answer<CFLEASHeartBeatResponse>(conn, req, 200, "OK");
        }
    }
};

// What the unit reported through its callbacks.
struct ServiceEvent {
    int id;
    int kind;
    int status;
    Clock::time_point at;
};
struct PtsUpdateEvent {
    int type;
    PtsInfo info;
    int count;
};
struct PictureEvent {
    int ptsId;
    const void* record;  // the pointer the unit passed (valid only during the call)
    int size;
    ItsPictureInfo copy;
};

class HostRecorder {
public:
    // Optional hooks, called on the receiver thread inside the callback
    // (after recording, without the recorder's lock): they may call back
    // into the unit. Set them before the unit can report what they handle.
    std::function<void(const ServiceEvent&)> serviceHook;
    std::function<void(const PtsUpdateEvent&)> updateHook;
    std::function<void(const PictureEvent&)> pictureHook;

    // Removes the hooks; a hook running meanwhile finishes first, and none
    // runs afterwards. Not from a hook.
    void clearHooks() {
        std::lock_guard<std::recursive_mutex> g(m_hookMu);
        serviceHook = nullptr;
        updateHook = nullptr;
        pictureHook = nullptr;
    }

    // Under the lock.
    std::vector<ServiceEvent> services;
    std::vector<PtsUpdateEvent> updates;
    std::vector<PictureEvent> pictures;

    // Installs the three callbacks with this recorder as user pointer.
    void install() {
        EAS_SetMsgServiceCallBack(&HostRecorder::onService, this);
        EAS_SetMsgPTSUpdateCallBack(&HostRecorder::onUpdate, this);
        EAS_SetPictureCallBack(&HostRecorder::onPicture, this);
    }
    // Removes the three callbacks.
    static void uninstall() {
        EAS_SetMsgServiceCallBack(nullptr, nullptr);
        EAS_SetMsgPTSUpdateCallBack(nullptr, nullptr);
        EAS_SetPictureCallBack(nullptr, nullptr);
    }

    bool waitFor(const std::function<bool()>& pred, int timeoutMs) {
        std::unique_lock<std::mutex> g(m_mu);
        return m_cv.wait_for(g, std::chrono::milliseconds(timeoutMs), pred);
    }
    void snapshot(const std::function<void()>& fn) {
        std::lock_guard<std::mutex> g(m_mu);
        fn();
    }
    // Under the lock: reports of (id, kind, status).
    int countService(int id, int kind, int status) const {
        int n = 0;
        for (const ServiceEvent& e : services) n += e.id == id && e.kind == kind && e.status == status;
        return n;
    }

private:
    static void onService(int id, int kind, int status, void* user) {
        HostRecorder* self = static_cast<HostRecorder*>(user);
        ServiceEvent e{id, kind, status, Clock::now()};
        {
            std::lock_guard<std::mutex> g(self->m_mu);
            self->services.push_back(e);
            self->m_cv.notify_all();
        }
        std::lock_guard<std::recursive_mutex> hooks(self->m_hookMu);
        if (self->serviceHook) self->serviceHook(e);
    }
    static void onUpdate(int type, PtsInfo* info, int count, void* user) {
        HostRecorder* self = static_cast<HostRecorder*>(user);
        PtsUpdateEvent e;
        memset(&e, 0, sizeof e);
        e.type = type;
        if (info != nullptr) e.info = *info;
        e.count = count;
        {
            std::lock_guard<std::mutex> g(self->m_mu);
            self->updates.push_back(e);
            self->m_cv.notify_all();
        }
        std::lock_guard<std::recursive_mutex> hooks(self->m_hookMu);
        if (self->updateHook) self->updateHook(e);
    }
    static int onPicture(int ptsId, void* picture, int size, void* user) {
        HostRecorder* self = static_cast<HostRecorder*>(user);
        PictureEvent e;
        memset(&e, 0, sizeof e);
        e.ptsId = ptsId;
        e.record = picture;
        e.size = size;
        if (picture != nullptr && size == (int)sizeof(ItsPictureInfo)) memcpy(&e.copy, picture, sizeof e.copy);
        {
            std::lock_guard<std::mutex> g(self->m_mu);
            self->pictures.push_back(e);
            self->m_cv.notify_all();
        }
        std::lock_guard<std::recursive_mutex> hooks(self->m_hookMu);
        if (self->pictureHook) self->pictureHook(e);
        return 0;
    }

    std::mutex m_mu;
    std::condition_variable m_cv;
    std::recursive_mutex m_hookMu;  // held while a hook runs
};

}  // namespace loopback

#endif
