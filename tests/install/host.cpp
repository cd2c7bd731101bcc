// A host program of the installed library, built by check_install.sh through
// each of the two packages: it writes one heartbeat frame through the
// exported message class and reads it back, uses the helpers' forms that
// hosts call (text reader, URL-form and XML helpers, the pugixml writers, the
// unit type names, the version), and starts the unit with its own log sink to
// see where the unit's log goes.
#include <ferrin/Ferrin.h>
#include <ferrin/FerrinVersion.h>
#include <ferrin/HTTP/ZQString.h>
#include <ferrin/protocol/CFL_Fun/CFL_Fun_HeartBeat.h>
#include <ferrin/protocol/MessageHelper.h>
#include <ferrin/pugixmlqrn/pugiassist.h>
#include <ferrin/zuvodirurad_standin/DPrintLog.h>
#include <netinet/in.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>

static int fail(const char* what) {
    fprintf(stderr, "host: %s\n", what);
    return 1;
}

static int messages() {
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
    return 0;
}

static int helpers() {
    char value[8] = "";
    if (String::readValue("Host: h:1", ':', value, sizeof value) != 0 || strcmp(value, " h:1") != 0)
        return fail("String::readValue with a character separator");

    UrlHelper url;
    url.AppendParam("ll", -9000000001LL);
    url.AppendParam("i", 5);
    char body[64] = "";
    if (url.ToStream(body, sizeof body) < 0 || strcmp(body, "ll=-9000000001&i=5") != 0)
        return fail("UrlHelper::AppendParam(const char*, long long)");
    XmlHelper xml;
    std::string doc;
    if (xml.AppendParam("ll", 7LL) != 0 || xml.ToStream(doc) < 0 || doc.find("<ll>7</ll>") == std::string::npos)
        return fail("XmlHelper::AppendParam(const char*, long long)");

    qrn::pugi::xml_document d;
    d.append_child("a").text().set("x");
    qrn::pugi::xml_string_writer all;
    d.print(all, "", qrn::pugi::format_raw);
    char small[4];
    qrn::pugi::xml_memory_writer cut(small, sizeof small);
    d.print(cut, "", qrn::pugi::format_raw);
    if (all.m_result != "<a>x</a>" || cut.held() != 3 || cut.m_need != all.m_result.size() ||
        memcmp(small, "<a>", 3) != 0)
        return fail("the pugixml writers");

    static_assert(UNIT_EAS == 14 && UNIT_DAV == 14, "the unit type of the DAV unit");
    static_assert(FERRIN_VERSION_MAJOR >= 1, "version");
    if (strstr(CFLMessage::GetLibInfo(), FERRIN_VERSION_STRING) == nullptr)
        return fail("GetLibInfo() does not name the version of the headers");
    return 0;
}

// The level of the unit's record of a failed PCS connect.
static const int kConnectFailedLevel = 4;

// The unit's record of the failed connect, through a sink of the host's own:
// the PCS port below refuses every connect, and the unit logs the failure.
// Other records the unit writes before it are passed by.
struct Capture {
    std::mutex mu;
    std::string want;  // the text the record begins with
    bool got = false;
    std::string file;
    int level = 0;
};

static void sink(void* ctx, const char* file, int, const char*, const char*, int level, const char* msg) {
    Capture* c = static_cast<Capture*>(ctx);
    std::lock_guard<std::mutex> g(c->mu);
    if (c->got || msg == nullptr || strncmp(msg, c->want.c_str(), c->want.size()) != 0) return;
    c->got = true;
    c->file = file;
    c->level = level;
}

static int logging() {
    // A bound socket that does not listen: connects to its port are refused.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a;
    memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (fd < 0 || ::bind(fd, (sockaddr*)&a, sizeof a) != 0 || getsockname(fd, (sockaddr*)&a, &len) != 0)
        return fail("no loopback socket");

    Capture cap;
    cap.want = "Connect to PCS[127.0.0.1 : " + std::to_string(ntohs(a.sin_port)) + "] failed";
    qrn::DPrintLog::instance()->SetSink(&sink, &cap);
    SDK_Config config = {0, 0, 0};
    if (EAS_Init(config) != 0) return fail("EAS_Init failed");
    char pcs[] = "127.0.0.1";
    EAS_RegisterPCS(pcs, ntohs(a.sin_port), 1);
    bool got = false;
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         !got && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::lock_guard<std::mutex> g(cap.mu);
        got = cap.got;
    }
    qrn::DPrintLog::instance()->SetLevel(7);  // nothing more from the unit
    if (EAS_Clean() != 0) return fail("EAS_Clean failed");
    qrn::DPrintLog::instance()->SetSink(nullptr, nullptr);
    qrn::DPrintLog::instance()->SetLevel(0);
    ::close(fd);
    if (!got) return fail("the unit did not log the failed connect through the host's sink");
    // The file is named below the source root, never by a building machine's path.
    if (cap.file.empty() || cap.file[0] == '/' || cap.file.compare(0, 3, "../") == 0 ||
        cap.file.find(".cpp") == std::string::npos) {
        fprintf(stderr, "host: log record of file \"%s\"\n", cap.file.c_str());
        return 1;
    }
    if (cap.level != kConnectFailedLevel) {
        fprintf(stderr, "host: the failed connect is logged at level %d, not %d\n", cap.level, kConnectFailedLevel);
        return 1;
    }
    return 0;
}

int main() {
    if (messages() != 0 || helpers() != 0 || logging() != 0) return 1;
    puts("host: ok");
    return 0;
}
