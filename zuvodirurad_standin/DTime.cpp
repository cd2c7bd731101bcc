/*
 * Builds the millisecond count in 64 bits and cuts it only on return.
 */
#include "DTime.h"

#include <stdint.h>
#include <time.h>

namespace qrn {

int DTime::GetTick() {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    uint64_t ms = (uint64_t)ts.tv_sec * 1000u + (uint64_t)ts.tv_nsec / 1000000u;
    return (int)(uint32_t)ms;
}

}  // namespace qrn
