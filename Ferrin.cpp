// The exported functions of the DAV unit.
//
// The unit is down, up or stopping. EAS_Init and EAS_Clean run one at a time
// (the life-cycle lock, never taken from a callback). Every other operation
// counts itself in while it runs and works only while the unit is up;
// EAS_Clean first marks the unit stopping, then waits for the operations in
// progress to leave before it takes the handlers down. So a host callback may
// call into the unit at any time, also while EAS_Clean runs, and never
// reaches a handler being destroyed.
#include "Ferrin.h"

#include <atomic>

#include "DBaseLib.h"
#include "DMutex.h"
#include "Globle/FerrinDefine.h"
#include "PCSHandler/PCSHandler.h"
#include "PTSHandler/BasePTS.h"
#include "PTSHandler/PTSHandle.h"
#include "QB_API/QB_OS.h"
#include "ThreadManage/EasThreadManager.h"
#include "ThreadManage/EasUnitCommon.h"

namespace {

enum UnitState { kDown = 0, kUp = 1, kStopping = 2 };

std::atomic<int> g_state(kDown);
std::atomic<int> g_calls(0);

// One exported operation in progress; up() tells whether it may proceed.
class UnitCall {
public:
    UnitCall() { g_calls.fetch_add(1); }
    ~UnitCall() { g_calls.fetch_sub(1); }
    bool up() const { return g_state.load() == kUp; }

    UnitCall(const UnitCall&) = delete;
    UnitCall& operator=(const UnitCall&) = delete;
};

// The life-cycle lock. Never destroyed: a host may call EAS_Clean while the
// process exits.
qrn::DMutex& lifeMutex() {
    static qrn::DMutex* mutex = new qrn::DMutex;
    return *mutex;
}

CPCSHandler* pcsHandler() { return dynamic_cast<CPCSHandler*>(IPlateChain::GetHandler(EAS_PCS_MODULE)); }
CPTSHandle* ptsHandler() { return dynamic_cast<CPTSHandle*>(IPlateChain::GetHandler(EAS_PTS_MODULE)); }

// Takes the thread model down and deletes the manager.
void destroyModel() {
    Singleton<CEasThreadManager>::instance()->DestroyThreadModel();
    Singleton<CEasThreadManager>::unInstance();
}

}  // namespace

extern "C" {

FERRIN_API int EAS_Init(const SDK_Config& config) {
    if (CEasCallbackScope::Active()) return -1;
    try {
        qrn::DMutexGuard life(&lifeMutex());
        if (g_state.load() != kDown) return -1;  // one thread model per process
        qrn::DBaseLib::Init(nullptr);
        // A negative interval counts as 0 (a check at every new second),
        // never as a check at every pass of the worker.
        CPCSHandler::m_pcsRefreshTime = config.pcsRefreshTime > 0 ? config.pcsRefreshTime : 0;
        CPTSHandle::iPtsRefreshTime = config.ptsRefreshTime > 0 ? config.ptsRefreshTime : 0;
        if (Singleton<CEasThreadManager>::instance()->CreateThreadModel() != 0) {
            destroyModel();
            qrn::DBaseLib::Uninit();
            return -1;
        }
        g_state.store(kUp);
        return 0;
    } catch (...) {
        return -1;
    }
}

FERRIN_API int EAS_Clean() {
    if (CEasCallbackScope::Active()) return -1;
    try {
        qrn::DMutexGuard life(&lifeMutex());
        bool wasUp = g_state.load() == kUp;
        g_state.store(kStopping);
        while (g_calls.load() != 0) QB_OS::sleep(1);
        destroyModel();
        if (wasUp) qrn::DBaseLib::Uninit();
        g_state.store(kDown);
        return 0;
    } catch (...) {
        g_state.store(kDown);
        return -1;
    }
}

FERRIN_API int EAS_RegisterPCS(char* pcsIP, int port, int easServerId) {
    try {
        UnitCall call;
        CPCSHandler* handler = call.up() ? pcsHandler() : nullptr;
        if (handler == nullptr) return -1;
        return handler->RegisterPcs(pcsIP, port, easServerId);
    } catch (...) {
        return -1;
    }
}

FERRIN_API int EAS_AddPTS(const PtsInfo& ptsInfo) {
    try {
        UnitCall call;
        CPTSHandle* handler = call.up() ? ptsHandler() : nullptr;
        if (handler == nullptr) return -1;
        return handler->AddPtsServer(ptsInfo);
    } catch (...) {
        return -1;
    }
}

FERRIN_API int EAS_DeletePTS(int ptsServerid) {
    try {
        UnitCall call;
        CPTSHandle* handler = call.up() ? ptsHandler() : nullptr;
        if (handler == nullptr) return -1;
        return handler->DeletPtsServer(ptsServerid);
    } catch (...) {
        return -1;
    }
}

FERRIN_API int EAS_SendAlarm2PCS(AlarmInfo* alarmInfo) {
    try {
        UnitCall call;
        CPCSHandler* handler = call.up() ? pcsHandler() : nullptr;
        if (handler == nullptr) return -1;
        return handler->SendAlarm2PCS(alarmInfo);
    } catch (...) {
        return -1;
    }
}

FERRIN_API int EAS_SetMsgServiceCallBack(fMsgServiceCallBack cbMsgCallBack, void* user) {
    CPCSHandler::SetServerCallBack(cbMsgCallBack, user);
    CPTSHandle::SetServerCallBack(cbMsgCallBack, user);
    return 0;
}

FERRIN_API int EAS_SetMsgPTSUpdateCallBack(fMsgPTSUpdateCallBack cbMsgCallBack, void* user) {
    CPCSHandler::SetPtsUpdateCallBack(cbMsgCallBack, user);
    return 0;
}

FERRIN_API int EAS_SetPictureCallBack(fPictureCallBack cbPictureCallBack, void* user) {
    CPTSHandle::SetPicCallBack(cbPictureCallBack, user);
    return 0;
}

FERRIN_API int EAS_ForceFlush() { return 0; }

FERRIN_API int EAS_SetPTSAccount(const char* user, const char* password) {
    return CBasePTS::SetAccount(user, password);
}

}  // extern "C"
