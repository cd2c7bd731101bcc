// Stands in front of the transport's TPTCPClient::Connect for this test
// program: after the real connect returned, it holds the caller for the
// time connectHoldMs() holds (0: no hold), so that the receiver thread polls
// the new connection before the layer's Connect() goes on.
#include <dlfcn.h>

#include "layer_support.h"

namespace layertest {

std::atomic<int>& connectHoldMs() {
    static std::atomic<int> ms(0);
    return ms;
}

}  // namespace layertest

int TPTCPClient::Connect(const char* ip, int port) {
    typedef int (*RealConnect)(TPTCPClient*, const char*, int);
    static RealConnect real = (RealConnect)dlsym(RTLD_NEXT, "_ZN11TPTCPClient7ConnectEPKci");
    if (real == nullptr) return -1;
    int result = real(this, ip, port);
    int hold = layertest::connectHoldMs().load();
    if (hold > 0) layertest::sleepMs(hold);
    return result;
}
