// The receiver engine's process-wide state, inside the library only (never
// installed: hosts reach the engine through CMessageLayer's StartEngine,
// StopEngine and SendUserData). MessageLayer.cpp defines all of it; the
// unit's start-up and the engine tests read it.
#ifndef MESSAGEENGINE_H
#define MESSAGEENGINE_H

#include <deque>
#include <map>

#include "../../zuvodirurad_standin/DMutex.h"
#include "../../QB_API/platform.h"
#include "../../zuvodirurad_standin/TPTransport.h"
#include "../../Utils/IDGenerator.h"
#include "../../Utils/ThreadBase.h"

class CMessageLayer;

// One queued user-data entry.
struct UserDataInfo {
    uint32 layerId;
    void* userData;  // not owned
};

// A receiver thread: each run() hands out the queued user data, then polls
// one transport object under the poll lock (see MessageLayer.cpp).
class CNetReceiver : public ThreadBase {
public:
    CNetReceiver() : ThreadBase(0), m_count(0) {}
    ~CNetReceiver() override { stop(); }
    // One step of the receiver loop; always 0.
    int run() override;

    int m_count;  // non-zero polls left in the current cycle
};

// Every layer made by the main constructor, by id; under g_layer_mtx.
extern std::map<uint32, CMessageLayer*> g_layer_map;
// Queued user data, first in first out; under g_ud_mtx.
extern std::deque<UserDataInfo> g_ud_vec;
// The transport objects to poll, in polling order; under g_vec_mtx.
extern std::deque<ITPObject*> g_tpo_vec;
// The receiver threads; under g_engine_mtx (StartEngine and StopEngine).
extern std::deque<CNetReceiver*> g_vec_receiver;
extern qrn::DMutex g_layer_mtx;
extern qrn::DMutex g_ud_mtx;
extern qrn::DMutex g_thread_mtx;  // the poll lock
extern qrn::DMutex g_vec_mtx;
extern IDGenerator g_MLIDG;  // layer ids from 1

// True when the engine is started and every one of its receiver threads
// runs (false for an engine started with no thread). Any thread.
bool EngineReceiversRunning();

#endif
