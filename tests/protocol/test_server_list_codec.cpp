// The server-list walk: what it hands over per server element in both
// document kinds, and a callback's error stopping it.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "protocol/CFL_Fun/CFL_Fun_UnknownPacket.h"
#include "protocol/detail/CFL_ServerListCodec.h"

namespace {

TEST(ServerListWalk, HandsOverEveryServerAndStopsOnAnError) {
    // The middle PES has no attributes and still counts as a server, giving "||none"; the x
    // element between the servers is passed over.
    const char* doc =
        "<PESList><PES Id=\"1\" TcpListenInfo=\"a:1|b\" OrgCode=\"\"/><x/><PES/>"
        "<PES Id=\"3\" TcpListenInfo=\" c:3 \"/></PESList>";
    for (cfl::ServerListDoc kind : {cfl::ServerListDoc::Ctc, cfl::ServerListDoc::Pugi}) {
        SCOPED_TRACE(kind == cfl::ServerListDoc::Ctc ? "CTCXml" : "pugixml");
        std::vector<std::string> seen;
        int r = cfl::readServerList(
            doc, (int)strlen(doc), "PES", kind, [&seen](const cfl::ListedServer& s, cfl::RecordBudget&) {
                // hasOrgCode tells an attribute that is present but empty, "code:", from one that
                // is absent, "none". The blanks in " c:3 " arrive untrimmed.
                seen.push_back(s.id + "|" + s.listenInfo + "|" + (s.hasOrgCode ? "code:" + s.orgCode : "none"));
                return 0;
            });
        EXPECT_EQ(r, 0);
        EXPECT_EQ(seen, (std::vector<std::string>{"1|a:1|b|code:", "||none", "3| c:3 |none"}));

        // The document lists three servers, so a count of 2 shows that the third was not handed
        // over after -7.
        int calls = 0;
        r = cfl::readServerList(
            doc, (int)strlen(doc), "PES", kind,
            [&calls](const cfl::ListedServer&, cfl::RecordBudget&) { return ++calls == 2 ? -7 : 0; });
        EXPECT_EQ(r, -7) << "a callback's error is the result";
        EXPECT_EQ(calls, 2) << "and ends the walk";
    }
}

TEST(ServerListWalk, ListenAddresses) {
    CFLUnknownPacketResponse msg;
    std::vector<std::string> got;
    auto collect = [&got](const std::string& host, int port) {
        got.push_back(host + "/" + std::to_string(port));
        return 0;
    };
    // Items with no host, port 0, no text or a bare IPv6 address are skipped without an error.
    // Brackets are taken off the host, and "h/24:4" loses its "/24", giving host h and port 4.
    EXPECT_EQ(cfl::eachListenAddress(msg, "h:1|:2|h:0||[fe80::1]:3|fe80::2|h/24:4|", collect), 0);
    EXPECT_EQ(got, (std::vector<std::string>{"h/1", "fe80::1/3", "h/4"}));
    EXPECT_EQ(cfl::eachListenAddress(msg, "a:1|b:2", [](const std::string&, int) { return -3; }), -3);
}

}  // namespace
