// CBasePTS: the DAV unit's connection to one PTS picture server.
//
// It connects (to the second address when the first fails), logs in with
// the unit's PTS account, keeps the session alive with "easHeartbeat",
// matches answers to the requests it sent, and turns every
// "funNotifyPtsPictureInfo" request into the ItsPictureInfo record handed to
// the host's picture callback. It is the handler of its own client
// connection; the PTS handler (CPTSHandle) owns it.
//
// Threads: the PTS worker runs HeartBeat (the refresh check) without any
// lock of the PTS handler held; a check that finds the connection down
// hands the attempt (blocking connects, the first login) to a thread of its
// own, which ends with it, so that PTS servers that answer no connect hold
// up neither the other PTS servers nor the worker. The receiver thread runs
// every message, timer and close event, relogins and heartbeats, and so
// every host report. The pending-request map has a lock of its own.
// Retire() may come from any thread, also from inside a host callback of
// this object: it silences the object, gives up its connect attempt and
// closes its connection; the PTS handler deletes the object later on the
// PTS worker.
#ifndef BASEPTS_H
#define BASEPTS_H

#include <time.h>

#include <atomic>
#include <map>
#include <thread>

#include "../zuvodirurad_standin/DMutex.h"
#include "../Ferrin.h"
#include "../QB_API/platform.h"
#include "../ThreadManage/EasUnitCommon.h"
#include "../protocol/MessageLayer.h"

class CEasPdu;
class CPTSHandle;

// Pending requests by sequence number; each entry holds one reference.
typedef std::map<uint32, CEasPdu*> ReqPduMap;

class CBasePTS : public IMessageHandler {
public:
    // Copies both addresses (bounded by 64 bytes), creates the client
    // connection (not connected), copies the unit's PTS account and
    // allocates the picture record. An address (with the port) that can
    // never be connected (EasAddressProblem) is logged once, here, with the
    // reason, and never tried. pPTSHandle is not owned.
    CBasePTS(int enginId, int svrId, const char* ip, const char* ipy, int port, CPTSHandle* pPTSHandle);
    // Gives up the connect attempt in progress and waits for its thread to
    // end, deletes the connection (waits for a poll in progress; no callback
    // reaches this object afterwards), then releases the pending requests
    // and frees the picture record. Not from this object's own callbacks,
    // nor from another host callback once it started a connect attempt (the
    // attempt's end needs the poll lock).
    ~CBasePTS() override;

    // PTS worker: the refresh check; when more than the PTS refresh interval
    // has passed since the last check and the connection is down, starts
    // the attempt's thread, which connects and logs in. While an attempt is
    // in progress no check is made. 1, at once.
    int HeartBeat();

    // Receiver thread; each returns 0.
    int onClose(CMessageLayer* layer) override;
    int onMessage(CMessageLayer* layer, CFLMessage* msg, char* body) override;
    int onTimeout(CMessageLayer* layer, TimerId id, long context) override;
    // The notice that sends were refused for the connection's limits starts
    // the stall checks (kEasStallTimer in onTimeout): a PTS that reads
    // nothing gets its connection closed and handled as any close.
    int onUserData(CMessageLayer* layer, void* userData) override;

    // Stops every report of this object to the host and closes its
    // connection silently. On a host thread it first waits for a report in
    // progress; inside a host callback (the receiver thread, the only one
    // that reports) it cannot and need not. Any thread; idempotent.
    void Retire();
    bool IsRetired() const { return m_bRetired.load(std::memory_order_acquire); }

    int SetPicPort(int picPort) {
        m_nPicPort = picPort;
        return 0;
    }
    int GetPicPort() const { return m_nPicPort; }
    int SetPicPortY(int picPorty) {
        m_nPicPortY = picPorty;
        return 0;
    }
    int GetPicPortY() const { return m_nPicPortY; }
    int GetEnginId() const { return m_iEnginId; }
    int GetSvrId() const { return m_iSvrId; }
    // Replaces this object's copy of the account, each bounded by 64 bytes.
    // Before the object connects.
    int SetPass(const char* name, const char* password);

    // The unit's PTS account, copied by every new object: user name and
    // password of at most 63 characters each (defaults "xgwv" and "jqx").
    // 0, or -1 (nothing changes) for a null or longer text. Any thread.
    static int SetAccount(const char* name, const char* password);

    // At most this many requests wait for their answer; a further one
    // releases the one with the lowest sequence number.
    static const size_t kMaxPending = 32;

    CBasePTS(const CBasePTS&) = delete;
    CBasePTS& operator=(const CBasePTS&) = delete;

protected:
    // The unit operation (EAS_CMD_TYPE) of a platform operation code.
    static int GetPESOperation(uint32 operation);

    // Whether a connect attempt may be made: a connection object that is
    // not connected, a usable address, attempts not stopped.
    bool CanConnect();
    // PTS worker: starts the attempt's thread when CanConnect().
    void StartConnect();
    int ConnectToPts();
    int LoginAfterConnect();
    int HandleLoginPts();
    int DealPTSLoginRes(CMessageLayer* layer, CEasPdu* pdu);
    int DealPTSPicInfoReq(CEasPdu* pdu);
    void SendHeartbeat();
    // Sends pdu, which the caller holds; a request that expects an answer
    // first becomes pending (with a reference of its own). The send result,
    // or -1 without a connection object.
    int SendPdu(CEasPdu* pdu);
    void PushRequest(CEasPdu* pdu);
    // The pending request of sequence, removed; its reference passes to the
    // caller. Null when there is none.
    CEasPdu* PopRequest(uint32 sequence);
    void ReleasePending();
    void ReportService(int status);
    // Brackets a report to the host: false (and nothing to end) when the
    // object is retired.
    bool BeginReport();
    void EndReport();

    CPTSHandle* m_pPTSHandle;    // not owned
    CMessageLayer* m_pMsgLayer;  // owned
    time_t m_begintime;          // second of the last refresh check (PTS worker)
    time_t m_logintime;          // second of the last accepted login
    int m_iEnginId;
    int m_iSvrId;
    char m_szPtsIp[64];
    char m_szPtsIpy[64];  // empty when none
    bool m_bIpUsable;     // m_szPtsIp (with m_iPort) can be connected to
    bool m_bIpyUsable;    // m_szPtsIpy likewise; false when empty
    int m_nPicPort;
    int m_nPicPortY;
    int m_iPort;
    char m_szName[64];  // PTS account: user name
    char m_szPass[64];  // PTS account: password; never logged
    uint32 m_ulSessionkey;
    int m_loginStep;                // LoginStep
    long m_lReloginTimerID;         // -1 when none runs
    long m_lHbTimerID;              // -1 when none runs
    CEasStallWatch m_stall;         // receiver thread
    ItsPictureInfo* m_pItsPicInfo;  // owned, reused for every picture
    qrn::DMutex m_mtxmapPdu;        // guards m_mapPdu
    ReqPduMap m_mapPdu;
    CEasConnectAttempt m_connect;  // stopped by Retire() and the destructor
    std::thread m_connector;       // the attempt's thread (PTS worker, destructor)

    std::atomic<int> m_iReporting;  // reports in progress
    std::atomic<bool> m_bRetired;
};

#endif
