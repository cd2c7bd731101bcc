/*
 * Counts starts and releases in one atomic counter.
 */
#include "DBaseLib.h"

namespace qrn {

static int g_refs = 0;

int DBaseLib::Init(const char*) {
    __atomic_add_fetch(&g_refs, 1, __ATOMIC_SEQ_CST);
    return 0;
}

int DBaseLib::Uninit() {
    int cur = __atomic_load_n(&g_refs, __ATOMIC_SEQ_CST);
    // A failed exchange reloads cur, so the zero test runs again and racing releases cannot take
    // the count below zero.
    while (cur > 0 && !__atomic_compare_exchange_n(&g_refs, &cur, cur - 1, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST)) {
    }
    return 0;
}

int DBaseLib::RefCount() { return __atomic_load_n(&g_refs, __ATOMIC_SEQ_CST); }

}  // namespace qrn
