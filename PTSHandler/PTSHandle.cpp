#include "PTSHandler/PTSHandle.h"

#include <string.h>

#include <new>

#include "MemmoryPool/EasPdu.h"
#include "PTSHandler/BasePTS.h"
#include "ThreadManage/EasUnitCommon.h"

namespace {

template <size_t N>
bool terminated(const char (&text)[N]) {
    return strnlen(text, N) < N;
}

}  // namespace

int CPTSHandle::iPtsRefreshTime = 0;
fMsgServiceCallBack CPTSHandle::mServerCallBack = nullptr;
void* CPTSHandle::mServerUser = nullptr;
fPictureCallBack CPTSHandle::mPicCallBack = nullptr;
void* CPTSHandle::mPicCallBackUser = nullptr;

CPTSHandle::CPTSHandle() : m_GenId(0) {}

CPTSHandle::~CPTSHandle() {
    PTSCommMap live;
    PTSRetiredList retired;
    {
        qrn::DMutexGuard guard(&m_mtxMapPts);
        live.swap(m_mapPts);
        retired.swap(m_vecRetired);
    }
    // Outside the lock, in engine-id order and then the retired ones in
    // their order: each deletion waits for a poll in progress.
    for (PTSCommMap::value_type& entry : live) entry.second.reset();
    for (std::unique_ptr<CBasePTS>& pts : retired) pts.reset();
}

void CPTSHandle::SetServerCallBack(fMsgServiceCallBack cb, void* user) {
    CEasReportGate::Replace([&] {
        mServerCallBack = cb;
        mServerUser = user;
    });
}

void CPTSHandle::SetPicCallBack(fPictureCallBack cb, void* user) {
    CEasReportGate::Replace([&] {
        mPicCallBack = cb;
        mPicCallBackUser = user;
    });
}

int CPTSHandle::DealServerCallBack(int ptsID, int statu) {
    CEasReportGate::Report(mServerCallBack, mServerUser, ptsID, (int)MSGTYPE_PTS_STATUS, statu);
    return 0;
}

int CPTSHandle::DealPicCallBack(int ptsID, ItsPictureInfo* picInfo, int len) {
    CEasReportGate::Report(mPicCallBack, mPicCallBackUser, ptsID, (void*)picInfo, len);
    return 0;
}

int CPTSHandle::DealPdu(uint64, IPdu*) { return 0; }

int CPTSHandle::PushPdu(CEasPdu* pdu) { return IPlateChain::PushPdu(pdu, false); }

int CPTSHandle::GetPtsCount() {
    qrn::DMutexGuard guard(&m_mtxMapPts);
    return (int)m_mapPts.size();
}

// ---- adding and deleting (host threads) -------------------------------------------------

std::unique_ptr<CBasePTS> CPTSHandle::TakeByServerId(int ptsServerId) {
    for (PTSCommMap::iterator it = m_mapPts.begin(); it != m_mapPts.end(); ++it) {
        if (it->second->GetSvrId() != ptsServerId) continue;
        std::unique_ptr<CBasePTS> pts = std::move(it->second);
        m_mapPts.erase(it);
        return pts;
    }
    return nullptr;
}

// The object is in neither the map nor the retired list meanwhile, so the
// worker neither refreshes nor deletes it before it is silent and closed.
void CPTSHandle::Bury(std::unique_ptr<CBasePTS> pts) {
    if (pts == nullptr) return;
    pts->Retire();
    qrn::DMutexGuard guard(&m_mtxMapPts);
    try {
        m_vecRetired.push_back(std::move(pts));
    } catch (...) {
        // Out of memory: the silent, closed object is left behind; deleting
        // it here could free it while one of its callbacks runs.
        (void)pts.release();
    }
}

int CPTSHandle::AddPtsServer(const PtsInfo& ptsInfo) {
    if (!terminated(ptsInfo._ip) || !terminated(ptsInfo._ipy)) return -1;
    int enginId = m_GenId.inc();
    std::unique_ptr<CBasePTS> pts(
        new CBasePTS(enginId, ptsInfo._serverId, ptsInfo._ip, ptsInfo._ipy, ptsInfo._port, this));
    pts->SetPicPort(ptsInfo.picPort);
    pts->SetPicPortY(ptsInfo.picPorty);
    std::unique_ptr<CBasePTS> replaced;
    bool added = false;
    {
        qrn::DMutexGuard guard(&m_mtxMapPts);
        replaced = TakeByServerId(ptsInfo._serverId);
        try {
            m_mapPts[(uint32)enginId] = std::move(pts);
            added = true;
        } catch (...) {
            // Out of memory: the object stays with pts, deleted below.
        }
    }
    Bury(std::move(replaced));
    // One that the map did not take was never reachable by the worker and no
    // callback of it ran: it goes with pts, outside the lock.
    return added ? enginId : -1;
}

int CPTSHandle::DeletPtsServer(int ptsServerId) {
    std::unique_ptr<CBasePTS> pts;
    {
        qrn::DMutexGuard guard(&m_mtxMapPts);
        pts = TakeByServerId(ptsServerId);
    }
    Bury(std::move(pts));
    return 0;
}

// ---- the PTS worker ----------------------------------------------------------------------------

void CPTSHandle::DeleteRetired() {
    PTSRetiredList dead;
    {
        qrn::DMutexGuard guard(&m_mtxMapPts);
        if (m_vecRetired.empty()) return;
        dead.swap(m_vecRetired);
    }
    // Outside the lock, in their order: each deletion waits for a poll in progress.
    for (std::unique_ptr<CBasePTS>& pts : dead) pts.reset();
}

int CPTSHandle::onHeartbeat(uint64) {
    try {
        DeleteRetired();
        std::vector<CBasePTS*> snapshot;
        {
            qrn::DMutexGuard guard(&m_mtxMapPts);
            snapshot.reserve(m_mapPts.size());
            for (PTSCommMap::value_type& entry : m_mapPts) snapshot.push_back(entry.second.get());
        }
        // Only this thread deletes PTS objects, so the snapshot stays valid;
        // one retired meanwhile is skipped.
        for (CBasePTS* pts : snapshot)
            if (!pts->IsRetired()) pts->HeartBeat();
    } catch (...) {
        // Out of memory: the next pass tries again.
    }
    return 1;
}
