// A host program of the installed library, built by check_install.sh through
// each of the two packages: it starts and stops the unit, writes one
// heartbeat frame through the exported message class and reads it back.
#include <ferrin/Ferrin.h>
#include <ferrin/protocol/CFL_Fun/CFL_Fun_HeartBeat.h>

#include <stdio.h>
#include <string.h>

#include <string>

static int fail(const char* what) {
    fprintf(stderr, "host: %s\n", what);
    return 1;
}

int main() {
    SDK_Config config = {30, 30, 0};
    if (EAS_Init(config) != 0) return fail("EAS_Init failed");
    if (EAS_Clean() != 0) return fail("EAS_Clean failed");

    CFLHeartBeatRequest hb;
    hb._sequence = 7;
    hb._expires = 60;
    hb._capablity = 1;
    hb._currSession = 42;
    hb._currVodSession = 3;
    strcpy(hb._destIp, "10.0.0.1");
    hb._destPort = 9000;
    if (hb.serialize() != 0) return fail("serialize failed");
    std::string frame(hb.getString(), (size_t)hb.getLength());
    const std::string expected =
        "POST http://10.0.0.1:9000/heartbeat HTTP/1.1\r\n"
        "Content-Length: 42\r\n"
        "Content-Type: application/octet-stream\r\n"
        "CFL_Asynch:operation=heartbeat&session=0&sequence=7&unit=UnKnown&id=0\r\n"
        "\r\n"
        "expires=60&capability=1&session=42&count=3";
    if (frame != expected) {
        fprintf(stderr, "host: frame differs:\n%s\n", frame.c_str());
        return 1;
    }

    // The class's type information must cross the library boundary.
    int used = 0;
    CFLMessage* m = CFLMessage::createPDUFromStream(&frame[0], (int)frame.size(), used);
    CFLHeartBeatRequest* back = dynamic_cast<CFLHeartBeatRequest*>(m);
    bool same = back && used == (int)frame.size() && back->_currSession == 42 && back->_sequence == 7;
    delete m;
    if (!same) return fail("the frame did not read back as a heartbeat");
    puts("host: ok");
    return 0;
}
