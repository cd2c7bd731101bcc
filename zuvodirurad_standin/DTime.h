// qrn::DTime: a millisecond tick for measuring elapsed time. The tick is the
// monotonic clock in milliseconds cut to 32 bits; subtract two ticks as
// unsigned 32-bit values (the wrap is harmless).
#ifndef QRN_DTIME_H
#define QRN_DTIME_H

#include "qrn_export.h"

namespace qrn {

class QRN_API DTime {
public:
    static int GetTick();
};

}  // namespace qrn

#endif
