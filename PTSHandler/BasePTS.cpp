/*
 * Keeps a client connection to one PTS logged in and passes its state changes and picture notices
 * to the owning CPTSHandle. HeartBeat() starts a connect on a separate thread when a refresh is
 * due, and a successful connect sends the login straight away. Answers, timers and closes then
 * arrive in the on... callbacks, which drive m_loginStep between Login_Prepare and Login_OK.
 * Requests that need an answer wait in m_mapPdu under their sequence number, shared under its
 * mutex by the connecting and receiving threads. Retire() silences the object, and the destructor
 * ends the connect thread before it deletes the connection.
 */
#include "PTSHandler/BasePTS.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include <new>
#include <vector>

#include "Globle/FerrinDefine.h"
#include "MemmoryPool/EasPdu.h"
#include "PTSHandler/PTSHandle.h"
#include "QB_API/QB_OS.h"
#include "ThreadManage/EasUnitCommon.h"
#include "protocol/CFL_EAS/CFL_EAS_HeartBeat.h"
#include "protocol/CFL_EAS/CFL_Fun_LoginPts.h"
#include "protocol/CFL_EAS/CFL_Fun_NotifyPtsPictureInfo.h"
#include "protocol/CFL_Message.h"
#include "protocol/codec/CFL_CodecCommon.h"

namespace {

// Timer contexts of a PTS connection.
const long kReloginTimer = 1003;
const long kHeartbeatTimer = 1004;
// Period of the relogin timer after a refused login, in ms.
const int kReloginRetryMs = 20000;
// Time-out of each connect to a PTS address, in ms.
const int kConnectTimeoutMs = 5000;

// The unit's PTS account, copied by every new PTS object.
struct Account {
    // Guards name and password as a pair, so a new PTS never copies the name of one account with
    // the password of another.
    qrn::DMutex mutex;
    char name[64];
    char password[64];
    Account() {
        cfl::copyText(name, "xgwv");
        cfl::copyText(password, "jqx");
    }
};

// The function-local static is built on first use, so the account exists even when it is needed
// during static initialisation.
Account& account() {
    static Account a;
    return a;
}

}  // namespace

// Changes only what later constructed objects copy; a PTS that already exists keeps the account it
// took.
int CBasePTS::SetAccount(const char* name, const char* password) {
    Account& a = account();
    if (name == nullptr || password == nullptr) return -1;
    // strnlen stops at the field size, so a text without a NUL is not read beyond it. With 64-byte
    // fields, 63 characters pass and 64 are refused, because the NUL would not fit. Nothing is
    // stored unless both texts fit.
    if (strnlen(name, sizeof a.name) >= sizeof a.name || strnlen(password, sizeof a.password) >= sizeof a.password)
        return -1;
    qrn::DMutexGuard guard(&a.mutex);
    cfl::copyText(a.name, name);
    cfl::copyText(a.password, password);
    return 0;
}

CBasePTS::CBasePTS(int enginId, int svrId, const char* ip, const char* ipy, int port, CPTSHandle* pPTSHandle)
    : m_pPTSHandle(pPTSHandle),
      m_pMsgLayer(nullptr),
      m_begintime(0),
      m_logintime(0),
      m_iEnginId(enginId),
      m_iSvrId(svrId),
      m_bIpUsable(false),
      m_bIpyUsable(false),
      m_nPicPort(0),
      m_nPicPortY(0),
      m_iPort(port),
      m_ulSessionkey(0),
      m_loginStep(Login_Prepare),
      m_lReloginTimerID(-1),
      m_lHbTimerID(-1),
      m_pItsPicInfo(nullptr),
      m_iReporting(0),
      m_bRetired(false) {
    cfl::copyText(m_szPtsIp, ip, (int)sizeof m_szPtsIp);
    cfl::copyText(m_szPtsIpy, ipy, (int)sizeof m_szPtsIpy);
    const char* problem = EasAddressProblem(m_szPtsIp, m_iPort);
    m_bIpUsable = problem == nullptr;
    if (!m_bIpUsable) EAS_LOG(6, "PTS[%s : %d] can never be connected: %s", m_szPtsIp, m_iPort, problem);
    // An empty second address means there is none: it is not logged as a problem, and its flag
    // stays false so that no connect uses it.
    if (m_szPtsIpy[0] != 0) {
        problem = EasAddressProblem(m_szPtsIpy, m_iPort);
        m_bIpyUsable = problem == nullptr;
        if (!m_bIpyUsable) EAS_LOG(6, "PTS[%s : %d] can never be connected: %s", m_szPtsIpy, m_iPort, problem);
    }
    {
        Account& a = account();
        qrn::DMutexGuard guard(&a.mutex);
        EasCopyField(m_szName, a.name);
        EasCopyField(m_szPass, a.password);
    }
    // A failed allocation leaves the pointer null and the object still works; DealPTSPicInfoReq()
    // then ignores the picture notices.
    m_pItsPicInfo = new (std::nothrow) ItsPictureInfo;
    if (m_pItsPicInfo != nullptr) memset(m_pItsPicInfo, 0, sizeof *m_pItsPicInfo);
    // Comes last, because the connection is given this object as its handler and the fields its
    // callbacks use must be set by then.
    m_pMsgLayer = EasNewConnection(this);
}

// The order matters: the connect attempt is given up and its thread joined first, since that
// thread uses m_pMsgLayer. Only after the connection is deleted can no callback add to or read the
// waiting requests and the picture buffer, which are then freed.
CBasePTS::~CBasePTS() {
    m_connect.GiveUp([this] {
        if (m_pMsgLayer != nullptr) m_pMsgLayer->Close();
    });
    if (m_connector.joinable()) m_connector.join();
    delete m_pMsgLayer;  // waits for a poll in progress
    m_pMsgLayer = nullptr;
    ReleasePending();
    delete m_pItsPicInfo;
    m_pItsPicInfo = nullptr;
    memset(m_szPass, 0, sizeof m_szPass);
    m_pPTSHandle = nullptr;
}

int CBasePTS::SetPass(const char* name, const char* password) {
    cfl::copyText(m_szName, name, (int)sizeof m_szName);
    cfl::copyText(m_szPass, password, (int)sizeof m_szPass);
    return 0;
}

int CBasePTS::GetPESOperation(uint32 operation) {
    switch (operation) {
        case CFL_FUN_NOTIFY_PTS_PICTURE_INFO:
            return EAS_PTS_PICINFO;
        case CFL_EAS_HEARTBEAT:
            return EAS_PTS_HEARTBEAT;
        case CFL_FUN_LOGIN_PTS:
            return EAS_PTS_LOGIN;
        default:
            return EAS_UNKNOW_CMD;
    }
}

// The flag and the count are both sequentially consistent: a report either
// sees the flag and is skipped, or is counted before Retire() looks.
void CBasePTS::Retire() {
    m_bRetired.store(true);
    m_connect.Stop();
    // Inside a host callback the wait is skipped: the running report is itself counted in
    // m_iReporting, so waiting for zero there would never end.
    if (!CEasCallbackScope::Active()) {
        while (m_iReporting.load() > 0) QB_OS::sleep(1);
    }
    if (m_pMsgLayer != nullptr) m_pMsgLayer->Close();  // also gives up a connect in progress
}

// Counts first and checks afterwards, which is the order Retire() relies on. True must be paired
// with one EndReport(); on false the count is already taken back, so the caller must not call it.
bool CBasePTS::BeginReport() {
    m_iReporting.fetch_add(1);
    if (!IsRetired() && m_pPTSHandle != nullptr) return true;
    EndReport();
    return false;
}

void CBasePTS::EndReport() { m_iReporting.fetch_sub(1); }

void CBasePTS::ReportService(int status) {
    if (!BeginReport()) return;
    m_pPTSHandle->DealServerCallBack(m_iEnginId, status);
    EndReport();
}

// ---- the PTS worker ----------------------------------------------------------------------

int CBasePTS::HeartBeat() {
    // Leaves before EasRefreshDue(), so a connect that is still running does not use up a refresh
    // check.
    if (m_connect.Busy()) return 1;  // the check after the attempt's end
    if (EasRefreshDue(m_begintime, CPTSHandle::iPtsRefreshTime)) StartConnect();
    return 1;
}

// Checked both before a thread is started and again on that thread, because the state may change
// in between. One usable address out of the two is enough.
bool CBasePTS::CanConnect() {
    // Addresses that can never be connected were reported when they were given.
    return m_pMsgLayer != nullptr && !m_pMsgLayer->IsConnected() && !m_connect.Stopped() &&
           (m_bIpUsable || m_bIpyUsable);
}

void CBasePTS::StartConnect() {
    if (!CanConnect()) return;
    // Assigning to a std::thread that is still joinable ends the process, so the finished thread
    // must be joined first. HeartBeat() gets here only when no attempt is busy, so the join is
    // short.
    if (m_connector.joinable()) m_connector.join();  // the attempt before, ended
    if (!m_connect.Begin()) return;
    try {
        m_connector = std::thread([this] {
            ConnectToPts();
            m_connect.End();
        });
    } catch (...) {
        // Without a thread nobody else would end the attempt, and Busy() would hold back every
        // later refresh check.
        m_connect.End();
        EAS_LOG(4, "Connect to PTS[%s : %d] failed: no thread for the attempt", m_szPtsIp, m_iPort);
    }
}

// Tries the first address and, if that fails, the second, each with its own time-out, so a full
// failure can take about 10 seconds. This is why it runs on its own thread and not on the PTS
// worker.
int CBasePTS::ConnectToPts() {
    if (!CanConnect()) return -1;
    int result = -1;
    char why[192] = "";
    char buf[128];
    if (m_bIpUsable) {
        result = m_pMsgLayer->Connect(m_szPtsIp, m_iPort, kConnectTimeoutMs);
        // Once connected, the login's result is final for this attempt: the second address is not
        // tried when the login request cannot be built.
        if (result == 0) return LoginAfterConnect();
        snprintf(why, sizeof why, "%s", EasReasonText(errno, buf, sizeof buf));
    }
    // Stopped() is asked again because the first connect may have blocked for seconds, and a
    // retired PTS should not begin another.
    if (m_bIpyUsable && !m_connect.Stopped()) {
        result = m_pMsgLayer->Connect(m_szPtsIpy, m_iPort, kConnectTimeoutMs);
        if (result == 0) return LoginAfterConnect();
        // Appends behind the first reason. If why holds "timed out", used is 9 and the text goes
        // on with "; ", the second address and its reason; if the first address was not tried,
        // used is 0 and the separator is left out.
        size_t used = strlen(why);
        snprintf(why + used, sizeof why - used, "%s%s: %s", used > 0 ? "; " : "", m_szPtsIpy,
                 EasReasonText(errno, buf, sizeof buf));
    }
    EAS_LOG(4, "Connect to PTS[%s : %d] failed: %s", m_szPtsIp, m_iPort, why);
    return result;
}

// A PTS retired while it was connecting is closed again instead of logged in.
int CBasePTS::LoginAfterConnect() {
    if (m_connect.Stopped()) {
        m_pMsgLayer->Close();
        return -1;
    }
    return HandleLoginPts();
}

// ---- both threads ----------------------------------------------------------------------------

int CBasePTS::HandleLoginPts() {
    CEasRequestItem<CFLLoginPtsRequest> item;
    if (!item) return -1;
    cfl::copyText(item.msg()->_username, m_szName, (int)sizeof m_szName);
    cfl::copyText(item.msg()->_password, m_szPass, (int)sizeof m_szPass);
    // Type 1 together with the need for an answer makes SendPdu() keep the request; without both,
    // onMessage() would find no match and ignore the login answer.
    item->SetPduType(1);
    item->SetNeedAck(1);
    item->SetSourceType(EAS_PTS_MODULE);
    item->SetOperation(EAS_PTS_LOGIN);
    SendPdu(item.get());
    EAS_LOG(4, "Login to PTS  ip[%s]!!!", m_szPtsIp);
    return 0;
}

int CBasePTS::SendPdu(CEasPdu* pdu) {
    if (pdu == nullptr || m_pMsgLayer == nullptr) return -1;
    pdu->SetEngineId(m_iEnginId);
    // Stored before it is sent, since the answer can arrive on the receiver thread before
    // EasSend() returns. A request whose send fails stays in the map until it is pushed out or the
    // connection closes.
    if (pdu->IsNeedAck() == 1 && pdu->GetPduType() == 1) PushRequest(pdu);
    return EasSend(m_pMsgLayer, pdu->GetCFLMessage());
}

void CBasePTS::PushRequest(CEasPdu* pdu) {
    // Entries taken out are collected here and released after the lock is gone, so no release runs
    // under m_mtxmapPdu.
    std::vector<CEasPdu*> dropped;
    // This reference belongs to the map; the sender's own ends with its item.
    pdu->addRef();
    {
        qrn::DMutexGuard guard(&m_mtxmapPdu);
        try {
            ReqPduMap::iterator it = m_mapPdu.find(pdu->GetSeqNum());
            // A sequence number already in the map gets the new request, and the older one gives
            // up its reference.
            if (it != m_mapPdu.end()) {
                dropped.push_back(it->second);
                it->second = pdu;
            } else {
                // Makes room before inserting: with kMaxPending entries waiting, the first one in
                // map order goes, and the size is back at kMaxPending after the insert.
                while (m_mapPdu.size() >= kMaxPending) {
                    dropped.push_back(m_mapPdu.begin()->second);
                    m_mapPdu.erase(m_mapPdu.begin());
                }
                m_mapPdu[pdu->GetSeqNum()] = pdu;
            }
        } catch (...) {
            dropped.push_back(pdu);  // out of memory: it cannot wait for its answer
        }
    }
    for (CEasPdu* old : dropped) old->release();
}

// Hands the map's reference to the caller, who must release it. Null means that nothing waits
// under this number, as for a second answer to the same request.
CEasPdu* CBasePTS::PopRequest(uint32 sequence) {
    qrn::DMutexGuard guard(&m_mtxmapPdu);
    ReqPduMap::iterator it = m_mapPdu.find(sequence);
    if (it == m_mapPdu.end()) return nullptr;
    CEasPdu* pdu = it->second;
    m_mapPdu.erase(it);
    return pdu;
}

// The swap empties the map under the lock in one step, and the releases follow outside it.
void CBasePTS::ReleasePending() {
    ReqPduMap pending;
    {
        qrn::DMutexGuard guard(&m_mtxmapPdu);
        pending.swap(m_mapPdu);
    }
    for (ReqPduMap::value_type& entry : pending) entry.second->release();
}

// ---- the receiver thread -----------------------------------------------------------------------

int CBasePTS::onMessage(CMessageLayer* layer, CFLMessage* msg, char* body) {
    if (msg == nullptr || IsRetired()) return 0;
    try {
        CEasWorkItem pdu = CEasWorkItem::Received(msg, true);
        if (!pdu) return 0;  // out of memory: the message is dropped
        int operation = GetPESOperation(msg->_operation);
        pdu->SetOperation(operation);
        pdu->SetPduType(msg->getType());
        pdu->SetSourceType(EAS_PTS_MODULE);
        // Only messages that come without a separate body are handled; others are dropped.
        if (body == nullptr) {
            if (pdu->GetPduType() == 2) {
                // Takes over the reference from the map and drops it at the end of this block. A
                // login answer counts only if its request was still waiting.
                CEasWorkItem request = CEasWorkItem::Adopt(PopRequest(pdu->GetSeqNum()));
                if (!request) {
                    EAS_LOG(4, "error!BasePTS::PopRequest NULL! Operation=[%d]", operation);
                } else if (operation == EAS_PTS_LOGIN) {
                    DealPTSLoginRes(layer, pdu.get());
                }
            } else if (operation == EAS_PTS_PICINFO) {
                DealPTSPicInfoReq(pdu.get());
            }
        }
    } catch (...) {
        // Out of memory: the message is dropped.
    }
    return 0;
}

int CBasePTS::DealPTSLoginRes(CMessageLayer* layer, CEasPdu* pdu) {
    CFLLoginPtsResponse* res = dynamic_cast<CFLLoginPtsResponse*>(pdu->GetCFLMessage());
    if (res == nullptr || layer == nullptr) return -1;
    if (EasIsOk(res->result)) {
        // The repeating relogin timer has done its work once a login is accepted; left running, it
        // would keep expiring until the close.
        if (m_lReloginTimerID != -1) {
            layer->CancelTimer(m_lReloginTimerID);
            m_lReloginTimerID = -1;
        }
        EAS_LOG(4, "login PTS [%s:%d] response OK", m_szPtsIp, m_iPort);
        // A repeated answer starts no second heartbeat timer and no second
        // online report.
        if (m_loginStep == Login_OK) return 0;
        m_loginStep = Login_OK;
        m_logintime = time(nullptr);
        m_ulSessionkey = res->_sessionkey;
        // The PTS sets the heartbeat period in its answer. If the computed interval is not
        // positive, no timer is started and no heartbeats are sent, but the PTS is still reported
        // online.
        int interval = EasHeartbeatIntervalMs((int64)res->_heartbeat);
        if (interval > 0) {
            TimerId id = layer->SetTimer(interval, interval, (int)kHeartbeatTimer);
            m_lHbTimerID = id > 0 ? id : -1;
        }
        ReportService(SERVICE_ONLINE);
        return 0;
    }
    EAS_LOG(6, "login to pts[%s:%d] failed!", m_szPtsIp, m_iPort);
    // The timer repeats, so further refusals must not add another. It tries again every 20 seconds
    // until a login is accepted or the connection closes.
    if (m_lReloginTimerID == -1) {
        TimerId id = layer->SetTimer(kReloginRetryMs, kReloginRetryMs, (int)kReloginTimer);
        m_lReloginTimerID = id > 0 ? id : -1;
    }
    return -1;
}

int CBasePTS::onTimeout(CMessageLayer* layer, TimerId, long context) {
    if (IsRetired() || layer == nullptr || !layer->IsConnected()) return 0;
    try {
        // The login step is checked as well as the context, so an expiry that no longer fits the
        // state does nothing.
        if (context == kReloginTimer && m_loginStep == Login_Prepare) {
            HandleLoginPts();
        } else if (context == kHeartbeatTimer && m_loginStep == Login_OK) {
            SendHeartbeat();
        } else if (context == kEasStallTimer && m_stall.Check(layer)) {
            // The PTS read nothing through all the checks: close and start
            // afresh like after any close.
            EAS_LOG(4, "PTS[%s] reads nothing: connection closed", m_szPtsIp);
            layer->Close();
            // Called directly so that timers, login step, waiting requests and the offline report
            // are handled as for any other close.
            onClose(layer);
        }
    } catch (...) {
        // Out of memory (a timer or a send the connection could not take):
        // this expiry's work is skipped; the next expiry or close tries again.
    }
    return 0;
}

void CBasePTS::SendHeartbeat() {
    CEasRequestItem<CFLEASHeartBeatRequest> item;
    if (!item) return;
    // Seconds since the accepted login: a login at 1000 and a heartbeat at 1090 give 90. The
    // unsigned subtraction stays right even if the 32-bit clock value wraps in between.
    item.msg()->_seconds = (uint32)time(nullptr) - (uint32)m_logintime;
    item.msg()->_sessionkey = m_ulSessionkey;
    item->SetPduType(1);
    item->SetSourceType(EAS_PTS_MODULE);
    item->SetOperation(EAS_PTS_HEARTBEAT);
    SendPdu(item.get());
    EAS_LOG(4, "Send HeartBeat to PTS  ip[%s]!!!", m_szPtsIp);
}

// Brings the object back to its state before login but does not reconnect; a later refresh check
// in HeartBeat() does that. After Retire() it does nothing, so a retired PTS reports no offline.
int CBasePTS::onClose(CMessageLayer* layer) {
    if (IsRetired()) return 0;
    EAS_LOG(4, "PTS OFFLINE!!!!! ip[%s]!!!", m_szPtsIp);
    if (layer != nullptr) {
        if (m_lReloginTimerID != -1) layer->CancelTimer(m_lReloginTimerID);
        if (m_lHbTimerID != -1) layer->CancelTimer(m_lHbTimerID);
    }
    m_lReloginTimerID = -1;
    m_lHbTimerID = -1;
    m_stall.Reset(layer);
    // Must be reset, or the next accepted login would be taken for a repeated answer and start
    // neither heartbeats nor an online report.
    m_loginStep = Login_Prepare;
    ReportService(SERVICE_OFFLINE);
    // Answers to requests of the closed connection never come.
    ReleasePending();
    return 0;
}

// Reacts only to the stall notice, which is recognised by its pointer value; m_stall then follows
// the connection through the kEasStallTimer expiries in onTimeout().
int CBasePTS::onUserData(CMessageLayer* layer, void* userData) {
    if (IsRetired() || userData != EasStalledNotice() || layer == nullptr) return 0;
    m_stall.Notice(layer);
    return 0;
}

int CBasePTS::DealPTSPicInfoReq(CEasPdu* pdu) {
    CFLNotifyPtsPictureInfoRequest* req = dynamic_cast<CFLNotifyPtsPictureInfoRequest*>(pdu->GetCFLMessage());
    if (req == nullptr || pdu->GetCarPicInfo() == nullptr || m_pItsPicInfo == nullptr) return 0;
    // One buffer serves every notice and is refilled by the next, which works because only the
    // receiver thread fills it. It is cleared first so that nothing from the previous picture
    // remains.
    ItsPictureInfo& pic = *m_pItsPicInfo;
    memset(&pic, 0, sizeof pic);
    EasCopyField(pic.devId, req->devId);
    pic.devChnId = req->devChnId;
    EasCopyField(pic.chnId, req->chnId);
    EasCopyField(pic.devName, req->devName);
    EasCopyField(pic.devChnName, req->devChnName);
    EasCopyField(pic.carNum, req->carNum);
    pic.carNumType = req->carNumType;
    pic.carNumColor = req->carNumColor;
    pic.carSpeed = req->carSpeed;
    pic.carType = req->carType;
    pic.carColor = req->carColor;
    pic.carLen = req->carLen;
    pic.carDirect = req->carDirect;
    pic.wayId = req->wayId;
    pic.captureTime = req->captureTime;
    pic.picGroupStoreID = req->picGroupStoreID;
    pic.isNeedStore = req->isNeedStore;
    pic.isStoraged = req->isStoraged;
    EasCopyField(pic.captureOrg, req->captureOrg);
    EasCopyField(pic.optOrg, req->optOrg);
    EasCopyField(pic.opteUser, req->opteUser);
    EasCopyField(pic.optNote, req->optNote);
    EasCopyField(pic.img0Path, req->img0Path);
    EasCopyField(pic.img1Path, req->img1Path);
    EasCopyField(pic.img2Path, req->img2Path);
    EasCopyField(pic.img3Path, req->img3Path);
    EasCopyField(pic.img4Path, req->img4Path);
    EasCopyField(pic.img5Path, req->img5Path);
    EasCopyField(pic.imgPlatePath, req->imgPlatePath);
    pic.icarLog = req->carLog;
    pic.iPlateLeft = req->iLeft;
    pic.iPlateRight = req->iRight;
    pic.iPlateTop = req->iTop;
    pic.iPlateBottom = req->iBottom;

    // Asked only after the copy, so the count that Retire() waits for covers just the callback.
    if (!BeginReport()) return 0;
    m_pPTSHandle->DealPicCallBack(m_iEnginId, &pic, (int)sizeof(ItsPictureInfo));
    EndReport();
    return 0;
}
