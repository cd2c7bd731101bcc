#include "ThreadManage/EasThreadManager.h"

#include <new>

#include "Globle/FerrinDefine.h"
#include "MemmoryPool/CarPicInfo.h"
#include "MemmoryPool/EasPdu.h"
#include "PCSHandler/PCSHandler.h"
#include "PTSHandler/PTSHandle.h"
#include "ThreadManage/EasUnitCommon.h"
#include "Utils/ObjectPool.h"
#include "protocol/detail/MessageEngine.h"
#include "protocol/MessageLayer.h"

CEasThreadManager::CEasThreadManager() : m_pPCSHandler(nullptr), m_pPTSHandler(nullptr), m_bEngineHeld(false) {}

CEasThreadManager::~CEasThreadManager() {
    m_pPCSHandler = nullptr;
    m_pPTSHandler = nullptr;
}

int CEasThreadManager::CreateThreadModel() {
    if (!m_bEngineHeld) {
        CMessageLayer::StartEngine(1);
        m_bEngineHeld = true;
    }
    bool receiver = EngineReceiversRunning();

    CPCSHandler* pcs = new (std::nothrow) CPCSHandler;
    CPTSHandle* pts = new (std::nothrow) CPTSHandle;
    if (pcs == nullptr || pts == nullptr) {
        delete pcs;
        delete pts;
        return -1;
    }
    m_pPCSHandler = pcs;
    PushHandler(pcs, 1);
    pcs->SetIdName(EAS_PCS_MODULE, "PCSHandler");
    m_pPTSHandler = pts;
    PushHandler(pts, 1);
    pts->SetIdName(EAS_PTS_MODULE, "PTSHandler");

    int result = Start();
    return receiver ? result : -1;
}

int CEasThreadManager::DestroyThreadModel() {
    // A PCS worker held in a connect would hold the stop up to its time-out.
    // (The PTS worker waits for no connect; the PTS objects give theirs up
    // when the PTS handler deletes them.)
    if (m_pPCSHandler != nullptr) static_cast<CPCSHandler*>(m_pPCSHandler)->StopConnecting();
    Stop();  // joins the workers: no refresh check or work item runs afterwards
    m_vecHandler.clear();
    delete m_pPCSHandler;
    m_pPCSHandler = nullptr;
    delete m_pPTSHandler;
    m_pPTSHandler = nullptr;
    // After the handlers: every work item they held went back to a live pool.
    Singleton<CObjectPool<CEasPdu> >::unInstance();
    Singleton<CObjectPool<CCarPicInfo> >::unInstance();
    // The unit's own hold only: a host's hold keeps the engine running.
    if (m_bEngineHeld) CMessageLayer::StopEngine();
    m_bEngineHeld = false;
    return 0;
}
