// CPCSHandler: the DAV unit's link to its PCS.
//
// It holds the one client connection to the PCS, connects it on a refresh
// check, registers with unit type 14, keeps the registration alive with
// heartbeats, answers and reports the PTS lists the PCS pushes, and sends the
// host's peccancy alarms. It is work chain 1 ("PCSHandler") and the message
// handler of its connection.
//
// Threads:
//   - host threads: RegisterPcs, SendAlarm2PCS, IsPcsOnLine (also from
//     inside host callbacks);
//   - the PCS worker (chain 1): onHeartbeat (refresh check with a blocking
//     connect of up to 5000 ms, the "register" it sends, putting a new PCS
//     address into effect) and DealPdu (queued alarms). The worker alone
//     creates, replaces and deletes the connection object;
//   - the receiver thread: onMessage, onTimeout, onClose and onUserData of
//     the connection, and therefore every host callback this handler makes.
//     The timer ids and the registration state are touched only there (and
//     by the worker while no connection object exists).
#ifndef PCSHANDLER_H
#define PCSHANDLER_H

#include <time.h>

#include "../zuvodirurad_standin/DMutex.h"
#include "../Ferrin.h"
#include "../QB_API/platform.h"
#include "../ThreadManage/EasUnitCommon.h"
#include "../Utils/IDGenerator.h"
#include "../Utils/PlateChain.h"
#include "../protocol/MessageLayer.h"

class CEasPdu;

class CPCSHandler : public IPlateChain, public IMessageHandler {
public:
    // No connection object, no timers, empty address.
    CPCSHandler();
    // Deletes the connection object (waits for a poll in progress; no
    // callback reaches this handler afterwards), then the chain leaves the
    // registry. Stop the worker first.
    ~CPCSHandler() override;

    // Queued alarms (PCS worker): an alarm work item gets engine id 1 and is
    // sent at once on the connection; anything else is ignored. 0.
    int DealPdu(uint64 threadId, IPdu* ipdu) override;
    // PCS worker: puts a new PCS address into effect, then the refresh
    // check (connect and "register" when more than the refresh interval
    // has passed since the last check and the connection is down). 1.
    int onHeartbeat(uint64 threadId) override;

    // Receiver thread, for the connection: reports offline, stops both
    // timers and closes the connection (kept for the next refresh check). 0.
    int onClose(CMessageLayer* layer) override;
    // Receiver thread: register answers, PTS-list notifications (answered
    // 200 "OK" and reported, inline or as a large body). 0.
    int onMessage(CMessageLayer* layer, CFLMessage* msg, char* body) override;
    // Receiver thread: heartbeat (1000) and re-register (1002) timers, and
    // the stall checks (kEasStallTimer): a PCS that reads nothing gets its
    // connection closed and handled as any close. 0.
    int onTimeout(CMessageLayer* layer, TimerId id, long context) override;
    // Receiver thread: the notice that a connected PCS connection was
    // replaced by a new address, reported as offline; the notice that sends
    // were refused for the connection's limits, which starts the stall
    // checks. 0.
    int onUserData(CMessageLayer* layer, void* userData) override;

    // Queues pdu (the caller's reference) on the normal queue unless the
    // connection exists and is down: 0, or -1 (nothing queued). Any thread.
    virtual int PushPdu(CEasPdu* pdu);

    // Host thread: stores the PCS address (numeric text, NUL within its 64
    // bytes), port and the unit's own server id; the PCS worker creates the
    // connection object on its next pass (replacing, closing and deleting an
    // earlier one) and connects at its next refresh check. An address or
    // port that can never be connected (EasAddressProblem) is logged once,
    // here, with the reason, and takes effect all the same, but no connect
    // is made for it until a later call gives a usable one. 0, or -1
    // (nothing changes) for a null or over-long address.
    int RegisterPcs(const char* pcsIP, int port, int easServerId);
    // Host thread: builds a "cuDpAlarm" request from the record, logs it and
    // queues it on chain 1, where the PCS worker sends it; while the PCS
    // connection is down it is dropped at once instead. At most 1024 alarms
    // wait; a further one drops the oldest (logged). 0 (also for a null
    // record, which queues nothing).
    int SendAlarm2PCS(AlarmInfo* alarmInfo);
    // Sends an "unregister" request on the connection. 0, or -1 without a
    // connection object. Not used by the unit's own flows.
    int HandleUnRegisterToPcs();
    // True when there is no connection object or it is connected. Any thread.
    bool IsPcsOnLine();
    // True when there is a connection object and it is connected. Any thread.
    bool IsPcsConnected();
    // The unit stops: gives up the PCS worker's connect in progress, if
    // any, and makes no further one; returns once the worker has left the
    // connect. A host thread other than the worker, never inside a host
    // callback.
    void StopConnecting();

    // The process-wide callback pairs, each stored as one unit; outside a
    // host callback the setters return once no report uses the old pair
    // (CEasReportGate). Any thread.
    static void SetServerCallBack(fMsgServiceCallBack cb, void* user);
    static void SetPtsUpdateCallBack(fMsgPTSUpdateCallBack cb, void* user);

    // Seconds between refresh checks; set by EAS_Init before the worker runs.
    static int m_pcsRefreshTime;

    CPCSHandler(const CPCSHandler&) = delete;
    CPCSHandler& operator=(const CPCSHandler&) = delete;

protected:
    // The unit operation (EAS_CMD_TYPE) of a platform operation code.
    static int GetPESOperation(uint32 operation);

    int ConnecttoPcs();
    int HandleRegisterToPcs(CMessageLayer* layer);
    int DealRegisterToPcsRes(CMessageLayer* layer, CEasPdu* pdu);
    int DealUnRegisterToPcs(CEasPdu* pdu);
    int DealNotifyPtsList(CMessageLayer* layer, CEasPdu* pdu, char* data, int len);
    // Sends pdu, which the caller holds, at once on layer: 0, or -1 without
    // a work item, its message or layer. With wait (the PCS worker only) a
    // send that the connection's limits refuse waits for them
    // (EasSendWaiting).
    int NotifyPdu(CEasPdu* pdu, CMessageLayer* layer, bool wait = false);
    void ApplyPendingRegistration();
    void DropOldestAlarms();
    void ReportService(int status);
    void ReportPtsUpdate(int type, PtsInfo* info);

    IDGenerator m_IdGenerator;   // not used
    CMessageLayer* m_pMsgLayer;  // owned; created, replaced and deleted by the PCS worker
    time_t m_begintime;          // second of the last refresh check
    long m_lRegisTimerID;        // re-register timer, -1 when none runs
    long m_lHbTimerID;           // heartbeat timer, -1 when none runs
    long m_IReconnectID;         // not used
    char m_pcsIp[64];            // the address in effect
    int m_pcsPort;
    int measServerid;        // the unit's own server id, sent in "register"
    bool m_bUsable;          // m_pcsIp and m_pcsPort can be connected to
    CEasStallWatch m_stall;  // receiver thread (and the worker while no connection object exists)

    // Guards m_pMsgLayer against host-thread readers; the worker swaps the
    // pointer under it and deletes the old object outside it.
    qrn::DMutex m_mtxLayer;
    // A registration given by the host and not yet in effect.
    qrn::DMutex m_mtxPending;
    bool m_bPending;
    char m_szPendingIp[64];
    int m_iPendingPort;
    int m_iPendingServerId;
    bool m_bPendingUsable;
    // The PCS worker's connects, given up by StopConnecting().
    CEasConnectAttempt m_connect;
    // Receiver thread: a 2xx answer was taken on the current connection.
    bool m_bRegistered;

    static fMsgServiceCallBack mServerCallBack;
    static void* mServerUser;
    static fMsgPTSUpdateCallBack mPtsUpdataCallBack;
    static void* mPtsUpdataUser;
};

#endif
