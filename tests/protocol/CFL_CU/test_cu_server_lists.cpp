// Server lists and domains: the requests and head-only answers both ways, the
// three list decoders over tables of documents, the whole domain text and
// the domain status notice.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cu_frames.h"
#include "protocol/CFL_CU/CFL_CU_DomainInfo.h"
#include "protocol/CFL_CU/CFL_CU_GetServerList.h"

namespace {

using namespace cu_test;

// The rows compare whole frames, built from the message, the body and the content type. Requests
// without fields and most answers expect an empty body, and the "all domains" request expects an
// empty content type too.
TEST(ServerLists, FramesBothWays) {
    struct Case {
        const char* what;
        std::function<CFLMessage*()> make;
        const char* ctype;
        std::string body;
    } cases[] = {
        {"server list", req<CFLCUGetServerListRequest>([](CFLCUGetServerListRequest& m) { m._type = 12; }), kOctet,
         "type=12"},
        {"server list answer", res<CFLCUGetServerListResponse>(), "", ""},
        {"domain CMS list", req<CFLCUGetDomainInfoRequest>(), kOctet, ""},
        {"domain CMS list with the sender's body",
         req<CFLCUGetDomainInfoRequest>([](CFLCUGetDomainInfoRequest& m) { strcpy(m.getBody(), "a=1"); }), kOctet,
         "a=1"},
        {"domain CMS list answer", res<CFLCUGetDomainInfoResponse>(), "", ""},
        {"domain servers", req<CFLCUGetDomainADSByIdRequest>([](CFLCUGetDomainADSByIdRequest& m) {
             // The id is written as unsigned, so -1 travels as 4294967295. The _status of the
             // domain status row below is written as signed and stays -1.
             m._domainCMSId = -1;
             m._type = 16;
         }),
         kOctet, "id=4294967295&type=16"},
        {"domain servers answer", res<CFLCUGetDomainADSByIdResponse>(), "", ""},
        {"all domains", req<CFLCUGetAllDomainInfoRequest>(), "", ""},
        {"all domains answer",
         res<CFLCUGetAllDomainInfoResponse>([](CFLCUGetAllDomainInfoResponse& m) { strcpy(m.xml, "a&b=c"); }), kXml,
         "a&b=c"},
        {"domain status", req<CFLCU_NotifyDomainStatusRequest>([](CFLCU_NotifyDomainStatusRequest& m) {
             // The keys are not uniform: _domainID and _status keep their underscore, while
             // _domainSN travels as domainSN. A key spelled otherwise would break this row.
             m._domainID = 2;
             m._status = -1;
             strcpy(m._domainSN, "sn");
         }),
         kOctet, "_domainID=2&_status=-1&domainSN=sn"},
        {"domain status answer", res<CFLCU_NotifyDomainStatusResponse>(), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The maker returns a new message that the row owns from here on, so it is released even
        // when a check fails.
        std::unique_ptr<CFLMessage> m(c.make());
        check_both_ways(*m, frame_for(*m, c.body, c.ctype));
    }
}

TEST(ServerLists, AllDomainsText) {
    // The whole field but its terminator travels and reads back.
    CFLCUGetAllDomainInfoResponse m;
    // 8191 characters leave one byte of the field for the terminator. The copy writes no
    // terminator itself and relies on the new message's last byte being zero.
    std::string text(8191, 'x');
    // An ampersand would separate pairs in a key=value body. Here it must pass through unchanged,
    // as the text is sent whole and not split into keys.
    text[100] = '&';
    memcpy(m.xml, text.data(), text.size());
    check_both_ways(m, frame_for(m, text, kXml));

    // A field filled without a terminator cannot travel: refused, not cut.
    memset(m.xml, 'y', sizeof m.xml);
    EXPECT_EQ(m.serialize(), -1);

    // The reader takes the body's text up to its first NUL and clears the
    // rest of the field.
    CFLCUGetAllDomainInfoResponse r;
    // The last byte is left out of the fill, so the field stays a terminated string.
    memset(r.xml, 'z', sizeof r.xml - 1);
    // The explicit length 9 keeps the NUL inside the string: 4 bytes, the NUL, then 4 more.
    // Without it the literal would end at the first NUL and the second element would never reach
    // the reader.
    ASSERT_GT(read_body(r, std::string("<a/>\0<b/>", 9), kXml), 0);
    EXPECT_STREQ(r.xml, "<a/>");
    // Index 6 is where the b of the second element would land if the body were copied whole, and
    // where a z stood before. Zero rules out both.
    EXPECT_EQ(r.xml[6], 0);
    // Ten bytes are announced and four given. The read fails before it touches the field, so the
    // earlier text is still there afterwards.
    EXPECT_EQ(read_body(r, "<c/>", kXml, 10), -1) << "a short body";
    EXPECT_STREQ(r.xml, "<a/>");
}

TEST(ServerLists, DomainStatusReader) {
    CFLCU_NotifyDomainStatusRequest m;
    m._domainID = 5;
    strcpy(m._domainSN, "old");
    // The body has no _domainID, so the old 5 must become 0. The status 4294967295 wraps to -1 in
    // the signed field, and the spaces around S1 belong to the value.
    ASSERT_GT(read_body(m, "_status=4294967295&domainSN= S1 ", kOctet), 0);
    EXPECT_EQ(m._domainID, 0) << "an absent key gives 0";
    EXPECT_EQ(m._status, -1);
    EXPECT_STREQ(m._domainSN, " S1 ") << "nothing trimmed";
}

// ---- the list decoders ----

const char* const kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Builds one self-closing element. The attributes are inserted as given, so the caller must quote
// them.
std::string server(const char* tag, const std::string& attrs) { return "<" + std::string(tag) + " " + attrs + "/>"; }
// The root is named after the tag, so DMS gives DMSList. The decoders look for this pair of names
// according to the requested type.
std::string list(const char* tag, const std::string& servers) {
    return std::string(kDecl) + "<" + tag + "List>" + servers + "</" + tag + "List>";
}

// A map of server id to its addresses, printed "id=host:port,host:port;...".
template <class Map>
std::string printed(const Map& servers) {
    std::string s;
    // Entries print in the map's own order, not in document order. A server without usable
    // addresses still prints, as in "2=;", so tests can tell it from a server that was not
    // recorded.
    for (const auto& e : servers) {
        s += e.first + "=";
        bool first = true;
        for (const auto& a : e.second) {
            s += (first ? "" : ",") + std::string(a.ip) + ":" + std::to_string(a.port);
            first = false;
        }
        s += ";";
    }
    return s;
}

// The overload for the organisation codes prints "id=code;". Servers that gave no code do not
// appear.
std::string printed(const mapCodes& codes) {
    std::string s;
    for (const auto& e : codes) s += e.first + "=" + e.second + ";";
    return s;
}

// The caller's text: exactly its bytes on the heap, no terminator behind
// them, so a read past them shows under ASan.
int decode_exact(const std::string& text, const std::function<int(const char*, int)>& decode) {
    // An empty text still gets one byte of storage, but the length passed on is 0, so the decoder
    // must not read that byte.
    std::unique_ptr<char[]> exact(new char[text.empty() ? 1 : text.size()]);
    memcpy(exact.get(), text.data(), text.size());
    return decode(exact.get(), (int)text.size());
}

// The type number selects the element names to look for: 4 reads DMSList and 13 reads PTSList. The
// result is 0 when servers were found, -2 when the document loads but holds no matching list or no
// servers in it, and -1 for bad arguments, a type outside the table or a text that does not load.
TEST(ServerLists, ServerListDecode) {
    const std::string host70(70, 'h');
    // Server 2 has a host without a port, so its address is dropped while its id and code are
    // kept. That is why the first row expects "2=;" among the servers and "2=001;" among the
    // codes.
    const std::string dms = list("DMS", server("DMS", "Id=\"1\" TcpListenInfo=\"10.0.0.1:9000|10.0.0.3:9001\"") +
                                            server("DMS", "Id=\"2\" TcpListenInfo=\"10.0.0.2\" OrgCode=\"001\""));
    struct Case {
        const char* what;
        std::string doc;
        int type;
        int result;
        std::string servers;
        std::string codes;
    } cases[] = {
        {"two servers, one code", dms, 4, 0, "1=10.0.0.1:9000,10.0.0.3:9001;2=;", "2=001;"},
        {"an id listed twice collects both, the later code wins",
         list("PTS", server("PTS", "Id=\"7\" TcpListenInfo=\"a1:1\" OrgCode=\"x\"") +
                         server("PTS", "Id=\"8\" TcpListenInfo=\"b:2\"") +
                         server("PTS", "Id=\"7\" TcpListenInfo=\"a2:2\" OrgCode=\"y\"")),
         13, 0, "7=a1:1,a2:2;8=b:2;", "7=y;"},
        {"port 0, empty hosts and empty entries skipped",
         list("DMS", server("DMS", "Id=\"1\" TcpListenInfo=\"a1:0|:9000||a2:9001|\"") +
                         server("DMS", "Id=\"2\" TcpListenInfo=\"\"") + server("DMS", "Id=\"3\"")),
         4, 0, "1=a2:9001;2=;3=;", ""},
        {"IPv6 in brackets; bare IPv6 has no port",
         list("ASC", server("ASC", "Id=\"1\" TcpListenInfo=\"[fe80::1]:9000|fe80::2|[::1]:80\"")), 15, 0,
         "1=fe80::1:9000,::1:80;", ""},
        {"a long host is cut to 63 characters",
         list("ADS", server("ADS", "Id=\"1\" TcpListenInfo=\"" + host70 + ":5\"")), 16, 0,
         "1=" + host70.substr(0, 63) + ":5;", ""},
        {"a server without Id is filed under the empty id", list("MXS", server("MXS", "TcpListenInfo=\"m:1\"")), 129, 0,
         "=m:1;", ""},
        {"the names of this table: SCS", list("SCS", server("SCS", "Id=\"s\" TcpListenInfo=\"s:1\"")), 28, 0, "s=s:1;",
         ""},
        {"the names of this table: SCS_CC", list("SCS_CC", server("SCS_CC", "Id=\"c\"")), 44, 0, "c=;", ""},
        {"the names of this table: CMU", list("CMU", server("CMU", "Id=\"v\"")), 137, 0, "v=;", ""},
        {"another type's list", dms, 13, -2, "", ""},
        {"a list without servers", list("DMS", "<PCS Id=\"1\"/>"), 4, -2, "", ""},
        {"a server list below another element", std::string(kDecl) + "<r>" + dms.substr(strlen(kDecl)) + "</r>", 4, -2,
         "", ""},
        {"types outside the table: 5", dms, 5, -1, "", ""},
        {"types outside the table: 14", dms, 14, -1, "", ""},
        {"a text that does not load", "<DMSList><DMS Id=\"1\">", 4, -1, "", ""},
        {"an empty text does not load", "", 4, -1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs a new message, because decoding adds to the maps and would otherwise mix
        // the rows' servers.
        CFLCUGetServerListResponse m;
        EXPECT_EQ(decode_exact(c.doc, [&](const char* t, int n) { return m.decode(t, n, c.type); }), c.result);
        EXPECT_EQ(printed(m._serverMap), c.servers);
        EXPECT_EQ(printed(m._codeMap), c.codes);
    }

    CFLCUGetServerListResponse m;
    EXPECT_EQ(m.decode(nullptr, 10, 4), -1);
    EXPECT_EQ(m.decode(dms.c_str(), -1, 4), -1);
    // The text ends at len or at its first NUL: what lies behind is not read.
    std::string trailed = dms + "<junk";
    // The text continues with an unclosed tag, but the length passed covers just the valid
    // document. Reading on would make the load fail.
    EXPECT_EQ(m.decode(trailed.c_str(), (int)dms.size(), 4), 0);
    std::string nul = dms + std::string("\0<junk", 6);
    // Here the length includes the junk, and the NUL before it is what ends the text.
    EXPECT_EQ(m.decode(nul.data(), (int)nul.size(), 4), 0);
    // Dropping one byte removes the final bracket of the closing tag.
    EXPECT_EQ(m.decode(dms.c_str(), (int)dms.size() - 1, 4), -1) << "a text cut short does not load";
    // Two of the decodes above succeeded, so server 1 holds its two addresses twice, with no
    // removal of duplicates. The failed calls added nothing, and the repeated code just replaced
    // itself.
    EXPECT_EQ(printed(m._serverMap), "1=10.0.0.1:9000,10.0.0.3:9001,10.0.0.1:9000,10.0.0.3:9001;2=;")
        << "decodes add to the maps";
    EXPECT_EQ(printed(m._codeMap), "2=001;");
}

// Works like the server list decoder for three types only, and keeps no codes. One result differs:
// a text that does not parse gives -2 here, the same as a missing list, where the server list
// decoder gives -1.
TEST(ServerLists, DomainServersDecode) {
    // The second address has port 0 and is skipped, so only h1:80 is expected.
    const std::string ads = list("ADS", server("ADS", "Id=\"a\" TcpListenInfo=\"h1:80|h2:0\""));
    struct Case {
        const char* what;
        std::string doc;
        int type;
        int result;
        std::string servers;
    } cases[] = {
        {"ADS", ads, 16, 0, "a=h1:80;"},
        {"DMS, a server listed twice, no Id",
         list("DMS", server("DMS", "Id=\"1\" TcpListenInfo=\"d:1\"") + server("DMS", "TcpListenInfo=\"e:2\"") +
                         server("DMS", "Id=\"1\" TcpListenInfo=\"[::1]:3\" OrgCode=\"ignored\"")),
         4, 0, "=e:2;1=d:1,::1:3;"},
        {"ASC", list("ASC", server("ASC", "Id=\"c\"")), 15, 0, "c=;"},
        {"another type's list", ads, 4, -2, ""},
        {"a type outside 4, 15 and 16", ads, 13, -1, ""},
        {"a list without servers", list("ADS", ""), 16, -2, ""},
        {"a text that does not parse", "<ADSList><ADS Id=\"a\">", 16, -2, ""},
        {"an empty text does not parse", "", 16, -2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUGetDomainADSByIdResponse m;
        EXPECT_EQ(decode_exact(c.doc, [&](const char* t, int n) { return m.decode(t, n, c.type); }), c.result);
        EXPECT_EQ(printed(m._serverMap), c.servers);
    }

    CFLCUGetDomainADSByIdResponse m;
    EXPECT_EQ(m.decode(nullptr, 1, 16), -1);
    EXPECT_EQ(m.decode(ads.c_str(), -1, 16), -1);
    std::string trailed = ads + "<junk";
    // The length stops before the junk, so this succeeds. Together with the next decode it leaves
    // h1:80 listed twice under the same id.
    EXPECT_EQ(m.decode(trailed.c_str(), (int)ads.size(), 16), 0);
    EXPECT_EQ(m.decode(ads.c_str(), (int)ads.size(), 16), 0);
    EXPECT_EQ(printed(m._serverMap), "a=h1:80,h1:80;") << "decodes add to the map";
}

// This decoder takes no type, since it reads one kind of list only. Its result is a plain sequence
// of numbers, so order and repeats survive, while elements with another name are passed over.
TEST(ServerLists, DomainCmsDecode) {
    struct Case {
        const char* what;
        std::string doc;
        int result;
        std::vector<uint32> ids;
    } cases[] = {
        {"ids in document order, a repeat kept",
         list("CMS", "<CMS Id=\"3\"/><CMS Id=\"1\"/><Other Id=\"9\"/><CMS Id=\"3\"/>"),
         0,
         {3, 1, 3}},
        {"absent or no number gives 0", list("CMS", "<CMS Id=\"x\"/><CMS/><CMS Id=\"5\"/>"), 0, {0, 0, 5}},
        {"the whole unsigned range", list("CMS", "<CMS Id=\"4294967295\"/>"), 0, {4294967295u}},
        {"no CMS in the list", list("CMS", "<DMS Id=\"1\"/>"), -2, {}},
        {"no CMSList", list("DMS", "<CMS Id=\"1\"/>"), -2, {}},
        {"a text that does not parse", "<CMSList><CMS Id=\"1\"/>", -2, {}},
        {"an empty text does not parse", "", -2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUGetDomainInfoResponse m;
        // A value already in the list shows that decoding appends. For the failing rows it also
        // shows that the earlier content is neither cleared nor extended.
        m._serverList.push_back(77);
        EXPECT_EQ(decode_exact(c.doc, [&](const char* t, int n) { return m.decode(t, n); }), c.result);
        // The expected list is 77 followed by the row's ids. The first row, for example, gives 77,
        // 3, 1, 3.
        std::vector<uint32> want{77};
        want.insert(want.end(), c.ids.begin(), c.ids.end());
        EXPECT_EQ(std::vector<uint32>(m._serverList.begin(), m._serverList.end()), want) << "appended";
    }
    CFLCUGetDomainInfoResponse m;
    // A null text gives -1 even with length 0, while the empty but non-null text in the table
    // gives -2. Callers can thus tell a bad argument from a document without a list.
    EXPECT_EQ(m.decode(nullptr, 0), -1);
    EXPECT_EQ(m.decode("", -1), -1);
}

}  // namespace
