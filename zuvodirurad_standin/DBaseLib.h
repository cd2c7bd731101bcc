// qrn::DBaseLib: start-up and release of the base library. Both are safe to
// call any number of times; they keep a count and do nothing else.
#ifndef QRN_DBASELIB_H
#define QRN_DBASELIB_H

#include "qrn_export.h"

namespace qrn {

class QRN_API DBaseLib {
public:
    static int Init(const char* config);
    static int Uninit();
    static int RefCount();
};

}  // namespace qrn

#endif
