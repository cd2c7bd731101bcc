#include "ThreadManage/EasUnitCommon.h"

namespace {

// Depth of host callbacks running on this thread.
thread_local int t_callbackDepth = 0;

char g_stalledNotice;

}  // namespace

CEasCallbackScope::CEasCallbackScope() { ++t_callbackDepth; }
CEasCallbackScope::~CEasCallbackScope() { --t_callbackDepth; }
bool CEasCallbackScope::Active() { return t_callbackDepth > 0; }

// ---- the report gate ---------------------------------------------------------------
//
// Every report records the generation (the number of Replace calls) it
// began in. Replace counts the reports running at that moment as earlier
// ones; a report that ends in a later generation than its own was one of
// them (it was running at the latest Replace), so it leaves that count. No
// report begun after a Replace is ever waited for, so a steady stream of
// reports cannot hold a setter up.

// Never destroyed: a host may set a callback while the process exits.
CEasReportGate::State& CEasReportGate::state() {
    static State* s = new State;
    return *s;
}

void CEasReportGate::waitForEarlierReports(std::unique_lock<std::mutex>& lock) {
    State& s = state();
    ++s.generation;
    s.earlier = s.running;
    if (CEasCallbackScope::Active()) return;
    s.idle.wait(lock, [&s] { return s.earlier == 0; });
}

void CEasReportGate::leave(unsigned long long generation) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    --s.running;
    if (generation != s.generation && --s.earlier == 0) s.idle.notify_all();
}

void* EasStalledNotice() { return &g_stalledNotice; }
