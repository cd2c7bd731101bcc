// Stands in front of the transport's TPTCPClient::Connect for this test
// program: after the real connect returned, it holds the caller for the
// time connectHoldMs() holds (0: no hold), or until connectHoldUntil() says
// so when it is set, so that the receiver thread polls the new connection
// before the layer's Connect() goes on.
#include <dlfcn.h>

#include "layer_support.h"

namespace layertest {

std::atomic<int>& connectHoldMs() {
    static std::atomic<int> ms(0);
    return ms;
}

std::function<bool()>& connectHoldUntil() {
    static std::function<bool()> until;
    return until;
}

}  // namespace layertest

int TPTCPClient::Connect(const char* ip, int port) {
    typedef int (*RealConnect)(TPTCPClient*, const char*, int);
    static RealConnect real = (RealConnect)dlsym(RTLD_NEXT, "_ZN11TPTCPClient7ConnectEPKci");
    if (real == nullptr) return -1;
    int result = real(this, ip, port);
    int hold = layertest::connectHoldMs().load();
    const std::function<bool()>& until = layertest::connectHoldUntil();
    for (int waited = 0; waited < hold && !(until && until()); waited += 5) layertest::sleepMs(5);
    return result;
}
