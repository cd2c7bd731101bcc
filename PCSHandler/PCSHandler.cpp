#include "PCSHandler/PCSHandler.h"

#include <errno.h>
#include <string.h>

#include "Globle/FerrinDefine.h"
#include "MemmoryPool/EasPdu.h"
#include "ThreadManage/EasUnitCommon.h"
#include "VoziParser/PraserPtsList.h"
#include "protocol/CFL_EAS/CFL_Fun_NotifyPtsList.h"
#include "protocol/CFL_Fun/CFL_Fun_HeartBeat.h"
#include "protocol/CFL_Fun/CFL_Fun_RegisterToBls.h"
#include "protocol/CFL_Fun/CFL_Fun_UnregisterFromBls.h"
#include "protocol/CFL_Message.h"
#include "protocol/CFL_PCSPTS/CFL_CU_DpAlarm.h"
#include "protocol/CFL_PCSPTS/detail/CFL_CU_DpAlarmFill.h"
#include "protocol/codec/CFL_CodecCommon.h"

namespace {

// Timer contexts of the PCS connection.
const long kHeartbeatTimer = 1000;
const long kRegisterTimer = 1002;
// Period of the re-register timer after a refused registration, in ms.
const int kRegisterRetryMs = 10000;
// Time-out of a connect to the PCS, in ms.
const int kConnectTimeoutMs = 5000;
// The unit type the DAV unit registers with.
const int kUnitTypeDav = UNIT_DAV;

// At most this many alarms wait on chain 1 for the PCS worker; a further
// one drops the oldest.
const size_t kMaxQueuedAlarms = 1024;

// User data that tells the receiver thread a connected PCS connection was
// replaced; only its address is used.
char g_replacedNotice;

}  // namespace

int CPCSHandler::m_pcsRefreshTime = 0;
fMsgServiceCallBack CPCSHandler::mServerCallBack = nullptr;
void* CPCSHandler::mServerUser = nullptr;
fMsgPTSUpdateCallBack CPCSHandler::mPtsUpdataCallBack = nullptr;
void* CPCSHandler::mPtsUpdataUser = nullptr;

CPCSHandler::CPCSHandler()
    : m_pMsgLayer(nullptr),
      m_begintime(0),
      m_lRegisTimerID(-1),
      m_lHbTimerID(-1),
      m_IReconnectID(0),
      m_pcsPort(0),
      measServerid(0),
      m_bUsable(false),
      m_bPending(false),
      m_iPendingPort(0),
      m_iPendingServerId(0),
      m_bPendingUsable(false),
      m_bRegistered(false) {
    memset(m_pcsIp, 0, sizeof m_pcsIp);
    memset(m_szPendingIp, 0, sizeof m_szPendingIp);
}

CPCSHandler::~CPCSHandler() {
    CMessageLayer* layer = nullptr;
    {
        qrn::DMutexGuard guard(&m_mtxLayer);
        layer = m_pMsgLayer;
        m_pMsgLayer = nullptr;
    }
    delete layer;
}

void CPCSHandler::SetServerCallBack(fMsgServiceCallBack cb, void* user) {
    CEasReportGate::Replace([&] {
        mServerCallBack = cb;
        mServerUser = user;
    });
}

void CPCSHandler::SetPtsUpdateCallBack(fMsgPTSUpdateCallBack cb, void* user) {
    CEasReportGate::Replace([&] {
        mPtsUpdataCallBack = cb;
        mPtsUpdataUser = user;
    });
}

void CPCSHandler::ReportService(int status) {
    CEasReportGate::Report(mServerCallBack, mServerUser, -1, (int)MSGTYPE_PCS_STATUS, status);
}

void CPCSHandler::ReportPtsUpdate(int type, PtsInfo* info) {
    CEasReportGate::Report(mPtsUpdataCallBack, mPtsUpdataUser, type, info, 1);
}

int CPCSHandler::GetPESOperation(uint32 operation) {
    switch (operation) {
        case CFL_REGISTER_TO_BLS:
            return EAS_PCS_REGISTER;
        case CFL_UNREGISTER_FROM_BLS:
            return EAS_PCS_UNREGISTER;
        case CFL_HEARTBEAT:
            return EAS_PCS_HEARTBEAT;
        case CFL_FUN_NOTIFY_PTS_LIST:
            return EAS_PCS_NOTIFY_PTSLIST;
        case CFL_CU_FUN_MESSAGE:
            return EAS_PCS_WEBMSG;
        default:
            return EAS_UNKNOW_CMD;
    }
}

// ---- host threads ---------------------------------------------------------------------

int CPCSHandler::RegisterPcs(const char* pcsIP, int port, int easServerId) {
    if (pcsIP == nullptr || strnlen(pcsIP, sizeof m_szPendingIp) >= sizeof m_szPendingIp) return -1;
    const char* problem = EasAddressProblem(pcsIP, port);
    if (problem != nullptr)
        EAS_LOG(6, "PCS[%s : %d] can never be connected: %s; no connect until another address is registered", pcsIP,
                port, problem);
    qrn::DMutexGuard guard(&m_mtxPending);
    cfl::copyText(m_szPendingIp, pcsIP);
    m_iPendingPort = port;
    m_iPendingServerId = easServerId;
    m_bPendingUsable = problem == nullptr;
    m_bPending = true;
    return 0;
}

int CPCSHandler::SendAlarm2PCS(AlarmInfo* alarmInfo) {
    if (alarmInfo == nullptr) return 0;
    bool queued;
    {
        CEasRequestItem<CFLCUDpAlarmRequest> item;
        if (!item) return 0;
        CFLCUDpAlarmRequest* req = item.msg();
        FillDpAlarmRequest(*alarmInfo, *req);
        item->SetNeedAck(0);
        item->SetOperation(EAS_PCS_PECCANCY_ALARM);
        item->SetPduType(1);
        EAS_LOG(6, "<<alarm:  Peccancy alarm to PCS, type[%d], plateNum[%s], ptsIP[%s],ptsIPY[%s]!!", req->_type,
                req->_message, req->_ptsIp, req->_ptsIpy);
        // While the PCS connection is down the worker would drop it anyway,
        // only later (after a connect that may block it for seconds): drop
        // it now (the chain did not take it, so the holder gives it back).
        queued = IsPcsConnected() && SendPdu(EAS_PCS_MODULE, item.get()) == 0;
    }
    if (queued) DropOldestAlarms();
    return 0;
}

// Chain 1 holds only alarms; its normal queue keeps the newest
// kMaxQueuedAlarms of them.
void CPCSHandler::DropOldestAlarms() {
    for (;;) {
        IPdu* oldest;
        {
            QB_Guard<QB_Mutex> guard(m_mtxDequePdu);
            if (m_dequePdu.size() <= kMaxQueuedAlarms) return;
            oldest = m_dequePdu.front();
            m_dequePdu.pop_front();
            atomic_dec(&m_iPduCount);
        }
        EAS_LOG(4, "Alarm queue of the PCS full: the oldest alarm is dropped");
        oldest->release();
    }
}

int CPCSHandler::PushPdu(CEasPdu* pdu) {
    if (pdu == nullptr || !IsPcsOnLine()) return -1;
    return IPlateChain::PushPdu(pdu, false);
}

bool CPCSHandler::IsPcsOnLine() {
    qrn::DMutexGuard guard(&m_mtxLayer);
    return m_pMsgLayer == nullptr || m_pMsgLayer->IsConnected();
}

bool CPCSHandler::IsPcsConnected() {
    qrn::DMutexGuard guard(&m_mtxLayer);
    return m_pMsgLayer != nullptr && m_pMsgLayer->IsConnected();
}

// While the worker is inside its connect, the connection object stays (the
// worker alone replaces it); the lock keeps it from being replaced between
// the look and the close.
void CPCSHandler::StopConnecting() {
    m_connect.GiveUp([this] {
        qrn::DMutexGuard guard(&m_mtxLayer);
        if (m_pMsgLayer != nullptr) m_pMsgLayer->Close();
    });
}

int CPCSHandler::HandleUnRegisterToPcs() {
    qrn::DMutexGuard guard(&m_mtxLayer);
    if (m_pMsgLayer == nullptr) return -1;
    CEasRequestItem<CFLUnregisterFromBlsRequest> item;
    if (!item) return -1;
    item->SetEngineId(1);
    return NotifyPdu(item.get(), m_pMsgLayer);
}

// ---- the PCS worker -----------------------------------------------------------------------

int CPCSHandler::onHeartbeat(uint64) {
    try {
        ApplyPendingRegistration();
        if (EasRefreshDue(m_begintime, m_pcsRefreshTime)) ConnecttoPcs();
    } catch (...) {
        // Out of memory: the next pass tries again.
    }
    return 1;
}

// A registration the host gave: the old connection object is deleted (no
// callback of it runs afterwards) before the new one exists, so the
// receiver thread never sees the two side by side.
void CPCSHandler::ApplyPendingRegistration() {
    char ip[sizeof m_szPendingIp];
    int port;
    int serverId;
    bool usable;
    {
        qrn::DMutexGuard guard(&m_mtxPending);
        if (!m_bPending) return;
        m_bPending = false;
        memcpy(ip, m_szPendingIp, sizeof ip);
        port = m_iPendingPort;
        serverId = m_iPendingServerId;
        usable = m_bPendingUsable;
    }
    CMessageLayer* old;
    {
        qrn::DMutexGuard guard(&m_mtxLayer);
        old = m_pMsgLayer;
        m_pMsgLayer = nullptr;
    }
    bool wasConnected = old != nullptr && old->IsConnected();
    delete old;  // waits for a poll in progress

    m_lRegisTimerID = -1;  // the timers died with the old connection object
    m_lHbTimerID = -1;
    m_stall.Reset(nullptr);
    m_bRegistered = false;
    memcpy(m_pcsIp, ip, sizeof m_pcsIp);
    m_pcsPort = port;
    measServerid = serverId;
    m_bUsable = usable;

    CMessageLayer* layer = EasNewConnection(this);
    {
        qrn::DMutexGuard guard(&m_mtxLayer);
        m_pMsgLayer = layer;
    }
    if (layer != nullptr && wasConnected) CMessageLayer::SendUserData(layer->ID(), &g_replacedNotice);
}

int CPCSHandler::ConnecttoPcs() {
    CMessageLayer* layer = m_pMsgLayer;
    // An address that can never be connected was reported when it was given.
    if (layer == nullptr || layer->IsConnected() || !m_bUsable || !m_connect.Begin()) return -1;
    int result = layer->Connect(m_pcsIp, m_pcsPort, kConnectTimeoutMs);
    m_connect.End();
    if (result < 0) {
        char buf[128];
        const char* reason = EasReasonText(errno, buf, sizeof buf);
        EAS_LOG(4, "Connect to PCS[%s : %d] failed: %s", m_pcsIp, m_pcsPort, reason);
        return result;
    }
    HandleRegisterToPcs(layer);
    return result;
}

int CPCSHandler::DealPdu(uint64, IPdu* ipdu) {
    CEasPdu* pdu = dynamic_cast<CEasPdu*>(ipdu);
    if (pdu == nullptr || pdu->GetPduType() == 2 || pdu->GetOperation() != EAS_PCS_PECCANCY_ALARM) return 0;
    pdu->SetEngineId(1);
    NotifyPdu(pdu, m_pMsgLayer, true);
    return 0;
}

// ---- sending ----------------------------------------------------------------------------------

int CPCSHandler::NotifyPdu(CEasPdu* pdu, CMessageLayer* layer, bool wait) {
    if (pdu == nullptr || layer == nullptr || pdu->GetCFLMessage() == nullptr) return -1;
    // Not sent while the connection is down.
    if (wait)
        EasSendWaiting(layer, pdu->GetCFLMessage());
    else
        EasSend(layer, pdu->GetCFLMessage());
    return 0;
}

int CPCSHandler::HandleRegisterToPcs(CMessageLayer* layer) {
    CEasRequestItem<CFLRegisterToBlsRequest> item;
    if (!item) return -1;
    item.msg()->_svrType = kUnitTypeDav;
    item.msg()->_svrId = measServerid;
    item->SetEngineId(1);
    EAS_LOG(4, "Send Register msg to PCS!");
    NotifyPdu(item.get(), layer);
    return 0;
}

// ---- the receiver thread ------------------------------------------------------------------------

int CPCSHandler::onMessage(CMessageLayer* layer, CFLMessage* msg, char* body) {
    if (msg == nullptr) return 0;
    try {
        CEasWorkItem pdu = CEasWorkItem::Received(msg, false);
        if (!pdu) return 0;  // out of memory: the message is dropped
        pdu->SetSourceType(EAS_PCS_MODULE);
        pdu->SetOperation(GetPESOperation(msg->_operation));
        pdu->SetPduType(msg->getType());
        bool request = pdu->GetPduType() == 1;
        if (body != nullptr) {
            HTTPCommon* frame = dynamic_cast<HTTPCommon*>(msg);
            int len = frame != nullptr && frame->contentLength > 0 ? frame->contentLength : 0;
            EAS_LOG(4, "Receive CFLMessage[_operation = %u] in onPDUWithBody,Length = %d", msg->_operation,
                    (int)strnlen(body, (size_t)len));
            // A PTS list of 8192 bytes or more arrives this way; it is
            // answered and reported like an inline one.
            if (request && pdu->GetOperation() == EAS_PCS_NOTIFY_PTSLIST)
                DealNotifyPtsList(layer, pdu.get(), body, len);
        } else if (!request) {
            if (pdu->GetOperation() == EAS_PCS_REGISTER)
                DealRegisterToPcsRes(layer, pdu.get());
            else if (pdu->GetOperation() == EAS_PCS_UNREGISTER)
                DealUnRegisterToPcs(pdu.get());
        } else if (pdu->GetOperation() == EAS_PCS_NOTIFY_PTSLIST) {
            HTTPCommon* frame = dynamic_cast<HTTPCommon*>(msg);
            if (frame != nullptr) DealNotifyPtsList(layer, pdu.get(), frame->getBody(), frame->getBodyLen());
        }
    } catch (...) {
        // Out of memory: the message is dropped.
    }
    return 0;
}

int CPCSHandler::DealRegisterToPcsRes(CMessageLayer* layer, CEasPdu* pdu) {
    CFLRegisterToBlsResponse* res = dynamic_cast<CFLRegisterToBlsResponse*>(pdu->GetCFLMessage());
    if (res == nullptr || layer == nullptr) return -1;
    if (EasIsOk(res->result)) {
        if (m_lRegisTimerID != -1) {
            layer->CancelTimer(m_lRegisTimerID);
            m_lRegisTimerID = -1;
        }
        EAS_LOG(4, "Register to pcs success!");
        // A repeated answer starts no second heartbeat timer and no second
        // online report.
        if (m_bRegistered) return 0;
        m_bRegistered = true;
        int interval = EasHeartbeatIntervalMs(res->_expires);
        if (interval > 0) {
            TimerId id = layer->SetTimer(interval, interval, (int)kHeartbeatTimer);
            m_lHbTimerID = id > 0 ? id : -1;
        }
        ReportService(SERVICE_ONLINE);
        return 0;
    }
    EAS_LOG(6, "Register to pcs failed!");
    if (m_lRegisTimerID == -1) {
        TimerId id = layer->SetTimer(kRegisterRetryMs, kRegisterRetryMs, (int)kRegisterTimer);
        m_lRegisTimerID = id > 0 ? id : -1;
    }
    return -1;
}

int CPCSHandler::DealUnRegisterToPcs(CEasPdu* pdu) {
    CFLMessageResponse* res = dynamic_cast<CFLMessageResponse*>(pdu->GetCFLMessage());
    return res != nullptr && EasIsOk(res->result) ? 0 : -1;
}

int CPCSHandler::DealNotifyPtsList(CMessageLayer* layer, CEasPdu* pdu, char* data, int len) {
    // The answer goes out first, whatever follows.
    {
        CEasWorkItem answer(pdu->CreateResponse(200, "OK"));
        NotifyPdu(answer.get(), layer);
    }

    CFLNotifyPtsListRequest* req = dynamic_cast<CFLNotifyPtsListRequest*>(pdu->GetCFLMessage());
    if (req == nullptr) return -1;

    int result = 0;
    if (req->_unit == OPT_DEL) {
        PtsInfo info;
        memset(&info, 0, sizeof info);
        info._serverId = (int)req->_id;
        ReportPtsUpdate(MSGTYPE_PTS_DELET, &info);
    } else {
        PtsMap entries;
        result = -1;
        if (data != nullptr && req->decode(data, len) == 0) {
            CPraserPtsList reader;
            result = reader.fromStream(req->getData(), (int)req->getDataLen(), entries);
        }
        // Nothing here throws: a host's exception ends in its report.
        for (PtsMap::value_type& entry : entries) {
            const Pts_Info& pts = *entry.second;
            PtsInfo info;
            memset(&info, 0, sizeof info);
            EasCopyField(info._ip, pts._ip);
            EasCopyField(info._ipy, pts._ipy);
            info._port = pts._port;
            info._serverId = pts._serverId;
            info.picPort = pts.picPort;
            info.picPorty = pts.picPorty;
            ReportPtsUpdate(MSGTYPE_PTSLIST_UPDATE, &info);
        }
        for (PtsMap::value_type& entry : entries) delete entry.second;
        entries.clear();
    }
    EAS_LOG(4, "CPCSHandler::DealNotifyPtsList PrasePtsList[%d]!", result);
    return 0;
}

int CPCSHandler::onTimeout(CMessageLayer* layer, TimerId, long context) {
    try {
        if (context == kHeartbeatTimer) {
            CEasRequestItem<CFLHeartBeatRequest> item;
            if (!item) return 0;
            item->SetEngineId(1);
            NotifyPdu(item.get(), layer);
        } else if (context == kRegisterTimer) {
            HandleRegisterToPcs(layer);
        } else if (context == kEasStallTimer && m_stall.Check(layer)) {
            // The PCS read nothing through all the checks: close and start
            // afresh like after any close.
            EAS_LOG(4, "PCS[%s] reads nothing: connection closed", m_pcsIp);
            layer->Close();
            onClose(layer);
        }
    } catch (...) {
        // Out of memory (a timer or a send the connection could not take):
        // this expiry's work is skipped; the next expiry or close tries again.
    }
    return 0;
}

int CPCSHandler::onClose(CMessageLayer* layer) {
    EAS_LOG(4, "PCS[%s] OFFLINE!!!!!", m_pcsIp);
    ReportService(SERVICE_OFFLINE);
    if (layer != nullptr) {
        if (m_lRegisTimerID != -1) layer->CancelTimer(m_lRegisTimerID);
        if (m_lHbTimerID != -1) layer->CancelTimer(m_lHbTimerID);
    }
    m_lRegisTimerID = -1;
    m_lHbTimerID = -1;
    m_stall.Reset(layer);
    m_bRegistered = false;
    if (layer != nullptr) layer->Close();
    return 0;
}

int CPCSHandler::onUserData(CMessageLayer* layer, void* userData) {
    if (userData == &g_replacedNotice) {
        ReportService(SERVICE_OFFLINE);
    } else if (userData == EasStalledNotice() && layer != nullptr) {
        m_stall.Notice(layer);
    }
    return 0;
}
