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
    std::vector<CBasePTS*> all;
    {
        qrn::DMutexGuard guard(&m_mtxMapPts);
        try {
            for (PTSCommMap::value_type& entry : m_mapPts) all.push_back(entry.second);
            all.insert(all.end(), m_vecRetired.begin(), m_vecRetired.end());
        } catch (...) {
        }
        m_mapPts.clear();
        m_vecRetired.clear();
    }
    // Outside the lock: each deletion waits for a poll in progress.
    for (CBasePTS* pts : all) delete pts;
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

CBasePTS* CPTSHandle::TakeByServerId(int ptsServerId) {
    for (PTSCommMap::iterator it = m_mapPts.begin(); it != m_mapPts.end(); ++it) {
        if (it->second->GetSvrId() != ptsServerId) continue;
        CBasePTS* pts = it->second;
        m_mapPts.erase(it);
        return pts;
    }
    return nullptr;
}

// The object is in neither the map nor the retired list meanwhile, so the
// worker neither refreshes nor deletes it before it is silent and closed.
void CPTSHandle::Bury(CBasePTS* pts) {
    if (pts == nullptr) return;
    pts->Retire();
    qrn::DMutexGuard guard(&m_mtxMapPts);
    try {
        m_vecRetired.push_back(pts);
    } catch (...) {
        // Out of memory: the silent, closed object is left behind.
    }
}

int CPTSHandle::AddPtsServer(const PtsInfo& ptsInfo) {
    if (!terminated(ptsInfo._ip) || !terminated(ptsInfo._ipy)) return -1;
    int enginId = m_GenId.inc();
    CBasePTS* pts = new CBasePTS(enginId, ptsInfo._serverId, ptsInfo._ip, ptsInfo._ipy, ptsInfo._port, this);
    pts->SetPicPort(ptsInfo.picPort);
    pts->SetPicPortY(ptsInfo.picPorty);
    CBasePTS* replaced = nullptr;
    bool added = false;
    {
        qrn::DMutexGuard guard(&m_mtxMapPts);
        replaced = TakeByServerId(ptsInfo._serverId);
        try {
            m_mapPts[(uint32)enginId] = pts;
            added = true;
        } catch (...) {
            // Out of memory: handled below, outside the lock.
        }
    }
    Bury(replaced);
    if (!added) {
        delete pts;  // never reachable by the worker; no callback of it ran
        return -1;
    }
    return enginId;
}

int CPTSHandle::DeletPtsServer(int ptsServerId) {
    CBasePTS* pts;
    {
        qrn::DMutexGuard guard(&m_mtxMapPts);
        pts = TakeByServerId(ptsServerId);
    }
    Bury(pts);
    return 0;
}

// ---- the PTS worker ----------------------------------------------------------------------------

void CPTSHandle::DeleteRetired() {
    std::vector<CBasePTS*> dead;
    {
        qrn::DMutexGuard guard(&m_mtxMapPts);
        if (m_vecRetired.empty()) return;
        dead.swap(m_vecRetired);
    }
    for (CBasePTS* pts : dead) delete pts;  // outside the lock: waits for a poll in progress
}

int CPTSHandle::onHeartbeat(uint64) {
    try {
        DeleteRetired();
        std::vector<CBasePTS*> snapshot;
        {
            qrn::DMutexGuard guard(&m_mtxMapPts);
            snapshot.reserve(m_mapPts.size());
            for (PTSCommMap::value_type& entry : m_mapPts) snapshot.push_back(entry.second);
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
