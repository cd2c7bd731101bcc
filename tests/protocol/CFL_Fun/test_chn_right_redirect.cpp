// Channel rights, redirection, server lists and device state: the three
// URL-form requests byte for byte and back, the redirect ports' low bits,
// the channel-right answer's reading order and its full 64-bit mask, the
// server-list decoder over its nine kinds and the address forms, and the
// device-state body both ways with its in-place cuts and its count bounded
// by the data that came. The redirect password is compared without being
// printed.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "body_cases.h"
#include "protocol/CFL_Fun/CFL_Fun_ChnRightRedirect.h"

namespace {

using namespace fun_cases;

// Each row pairs a function that makes a message with the exact text of its body. The rows named
// "new" fix the defaults, and the filled ones use values at the edge of their fields, such as port
// 65535 and unit 4294967295.
TEST(ChnRightRedirect, RequestBodiesBothWays) {
    const BodyCase cases[] = {
        {"getChnRight, new", [] { return new CFLGetChnRightRequest; }, "type=0&unitId=0&channelno=0&id=&userId=0"},
        {"getChnRight, filled",
         [] {
             auto* m = new CFLGetChnRightRequest;
             m->_unitType = 4;
             m->_unitSeq = 4294967295u;
             m->_chnSeq = 16;
             strcpy(m->_deviceId, "dev1");
             m->_userID = 77;
             return m;
         },
         "type=4&unitId=4294967295&channelno=16&id=dev1&userId=77"},
        {"redirect, new", [] { return new CFLRedirectRequest; },
         "cameraid=&devip=&devport=0&devtype=0&username=&userpsw=&streamtype=0&regid=&ip=&proxyPort=0"},
        {"redirect, filled",
         [] {
             auto* m = new CFLRedirectRequest;
             strcpy(m->_cameraId, "cam1");
             strcpy(m->_devIp, "10.0.0.2");
             m->_devPort = 65535;
             m->_devType = 2;
             strcpy(m->_userName, "admin");
             // The "=" inside the value is written as it stands, so the reader must split the pair
             // at the first one.
             strcpy(m->_userPsw, "pw=1");
             m->_streamType = 1;
             // Sets 127 characters and no terminator. The string ends at the zero a new message
             // already holds behind them, so the constructor must keep clearing this field.
             memset(m->_registerId, 'r', 127);
             strcpy(m->_redirectIP, "10.0.0.3");
             m->_redirectPort = 9000;
             return m;
         },
         "cameraid=cam1&devip=10.0.0.2&devport=65535&devtype=2&username=admin&userpsw=pw=1&streamtype=1&regid=" +
             std::string(127, 'r') + "&ip=10.0.0.3&proxyPort=9000"},
        {"GetRedirectServerList, a negative type as its unsigned bits",
         [] {
             auto* m = new CFLFunGetServerListRequest;
             // The type is signed in the message but written unsigned: -1 goes out as 4294967295
             // and has to read back as -1.
             m->_type = -1;
             return m;
         },
         "type=4294967295"},
    };
    expectBodiesBothWays(cases, Bodies::Hidden);
}

TEST(ChnRightRedirect, RedirectReader) {
    CFLRedirectRequest m;
    // The over-long "regid" stands before "ip" on purpose: cutting it must not lose the place
    // where the next pair starts.
    ASSERT_GT(read_frame(m, request("redirect", "devport=70000&proxyPort=65537&userpsw=secret&regid=" +
                                                    std::string(300, 'r') + "&ip=10.0.0.4")),
              0);
    // 70000 - 65536 is 4464, and 65537 - 65536 is 1 for the second port.
    EXPECT_EQ(m._devPort, 4464) << "the low 16 bits";
    EXPECT_EQ(m._redirectPort, 1);
    // A plain truth check reports the expression when it fails, where a string comparison would
    // print both values.
    EXPECT_TRUE(strcmp(m._userPsw, "secret") == 0);
    // Of the 300 characters 127 are kept, the same number the filled request above writes.
    EXPECT_EQ(std::string(m._registerId), std::string(127, 'r'));
    EXPECT_STREQ(m._redirectIP, "10.0.0.4") << "the pair behind a long one is still read";
}

TEST(ChnRightRedirect, ChannelRightAnswer) {
    CFLGetChnRightResponse m;
    // The signed time goes out as unsigned text, 4294967295 for -1. The reader has to accept that
    // form and bring the sign back.
    m._validTime = -1;
    m._level = 3;
    // Bit 63 and bit 0 together. A signed 64-bit parse would stop at 9223372036854775807 and lose
    // this value, so the mask has to be read as unsigned.
    m._rights = 0x8000000000000001ull;
    strcpy(m._salt, "abc");
    std::string f = serialized(m);
    EXPECT_EQ(f, answer("getChnRight",
                        "  <time>4294967295</time>\n  <level>3</level>\n"
                        "  <statusRight>9223372036854775809</statusRight>\n"
                        "  <useless>abc</useless>\n"));
    std::unique_ptr<CFLGetChnRightResponse> back(read_back<CFLGetChnRightResponse>(f));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->_rights, 0x8000000000000001ull) << "bit 63 is kept, not saturated";
    EXPECT_EQ(back->_validTime, -1);
    EXPECT_STREQ(back->_salt, "abc");

    // The rows start from rights 9, time 5 and level 6, so the expected columns show which fields
    // an answer touched. Only the mask is required. In the last row time and level are present but
    // keep 5 and 6, because the missing mask ends the reading first.
    struct Case {
        const char* name;
        std::string children;
        int result;  // 1: accepted
        uint64_t rights;
        int32_t time, level;
    } cases[] = {
        {"bit 32 of the mask", "  <statusRight>4294967296</statusRight>\n", 1, 1ull << 32, 5, 6},
        {"every bit", "  <statusRight>18446744073709551615</statusRight>\n", 1, ~0ull, 5, 6},
        {"the mask alone leaves time and level", "  <statusRight>2</statusRight>\n", 1, 2, 5, 6},
        {"all three", "  <level>1</level>\n  <time>4294967294</time>\n  <statusRight>3</statusRight>\n", 1, 3, -2, 1},
        {"no mask: refused before time and level are read", "  <time>1</time>\n  <level>1</level>\n", -1, 9, 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLGetChnRightResponse r;
        r._rights = 9;
        r._validTime = 5;
        r._level = 6;
        // A positive result is just checked for its sign, as the exact length depends on the frame
        // around the children. A refusal has to match its code.
        int used = read_frame(r, answer("getChnRight", c.children));
        if (c.result > 0)
            EXPECT_GT(used, 0);
        else
            EXPECT_EQ(used, c.result);
        EXPECT_EQ(r._rights, c.rights);
        EXPECT_EQ(r._validTime, c.time);
        EXPECT_EQ(r._level, c.level);
    }
}

// Turns the map into one comparable line: each id, "=", its addresses each closed by a comma, then
// ";". An id without addresses shows as "b=;", so a kept empty list differs from a missing id.
std::string printed(const mapFunServers& servers) {
    std::string s;
    for (const auto& e : servers) {
        s += e.first + "=";
        for (const FunAddrInfo& a : e.second) s += std::string(a.ip) + ":" + std::to_string(a.port) + ",";
        s += ";";
    }
    return s;
}

// The list element is named after the kind, so "PTS" gives a "PTSList" around its servers.
std::string serverList(const char* kind, const std::string& servers) {
    return std::string("<") + kind + "List>" + servers + "</" + kind + "List>";
}
// One server element. The listen text may hold several addresses parted by "|", and it goes into
// the attribute unescaped, so it must not contain a quote.
std::string server(const char* kind, const std::string& id, const std::string& listen) {
    return std::string("<") + kind + " Id=\"" + id + "\" TcpListenInfo=\"" + listen + "\"/>";
}

// The caller's text: exactly its bytes on the heap, no terminator behind
// them, so that a read past them shows under ASan.
int decodeExact(CFLFunGetServerListResponse& m, const std::string& text, int type) {
    std::unique_ptr<char[]> exact(new char[text.empty() ? 1 : text.size()]);
    memcpy(exact.get(), text.data(), text.size());
    // The buffer is freed on return, so the map the tests print afterwards must not point into it.
    return m.decode(exact.get(), (int)text.size(), type);
}

// Two failures are told apart: -1 for bad arguments, a type outside the table or text that does
// not load, and -2 for a document that loads but has no servers of the kind asked for. A bad
// address is no failure. It is skipped, and the id stays even when nothing is left, as with
// "h:0|fe80::3", where one port is 0 and the other address has none.
TEST(ChnRightRedirect, ServerListDecode) {
    // Three addresses, the last without a port, so a successful decode yields two. The same text
    // serves the rows for a wrong type and the repeated decodes further down.
    const std::string pts = serverList("PTS", server("PTS", "1", "10.0.0.1:8000|10.0.0.2:8001|10.0.0.3"));
    struct Case {
        const char* name;
        std::string doc;
        int type;
        int result;
        std::string servers;
    } cases[] = {
        {"an address without a port adds nothing", pts, 13, 0, "1=10.0.0.1:8000,10.0.0.2:8001,;"},
        {"IPv6 in brackets with a port, prefix lengths dropped; bare IPv6 and empty hosts add nothing",
         serverList("PTS", server("PTS", "6", "[fe80::1]:9000|fe80::1|:80|[fe80::2/64]:9001|10.0.0.9/24:7")), 13, 0,
         "6=fe80::1:9000,fe80::2:9001,10.0.0.9:7,;"},
        {"an id whose addresses all fail keeps an empty list; a repeated id collects",
         serverList("DMS", server("DMS", "a", "h:1") + server("DMS", "b", "h:0|fe80::3") + server("DMS", "a", "g:2")),
         4, 0, "a=h:1,g:2,;b=;"},
        {"another kind's list", pts, 12, -2, ""},
        {"a list without servers", "<PTSList></PTSList>", 13, -2, ""},
        {"a type outside the table", pts, 5, -1, ""},
        {"a kind only the client unit's list names (28)", serverList("SCS", server("SCS", "1", "h:1")), 28, -1, ""},
        {"an organisation code is not read", serverList("PTS", "<PTS Id=\"1\" TcpListenInfo=\"h:1\" OrgCode=\"9\"/>"),
         13, 0, "1=h:1,;"},
        {"a text that does not load", "<PTSList><PTS Id=\"1\">", 13, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new message for each row, because decoding adds to the map and earlier results would
        // mix in.
        CFLFunGetServerListResponse m;
        EXPECT_EQ(decodeExact(m, c.doc, c.type), c.result);
        EXPECT_EQ(printed(m._serverMap), c.servers);
    }

    // The nine kinds, each with its own list element.
    const struct {
        int type;
        const char* kind;
    } kinds[] = {{3, "CMS"},  {4, "DMS"},  {11, "PES"}, {12, "PCS"}, {13, "PTS"},
                 {15, "ASC"}, {16, "ADS"}, {21, "ADP"}, {103, "MGW"}};
    // The type passed to decode decides which element is looked for, so each number must be paired
    // with its own name here.
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        CFLFunGetServerListResponse m;
        EXPECT_EQ(decodeExact(m, serverList(k.kind, server(k.kind, "s", "h:1")), k.type), 0);
        EXPECT_EQ(printed(m._serverMap), "s=h:1,;");
    }

    // Only len bytes are read: the text behind them is never looked at, and
    // a len that cuts the document makes it one that does not load. A
    // second decode adds to the lists.
    CFLFunGetServerListResponse m;
    // This message lives through all the calls that follow. The refused ones must leave the map
    // empty or unchanged, or the final line would show it.
    EXPECT_EQ(m.decode(nullptr, 4, 13), -1);
    EXPECT_EQ(m.decode(pts.c_str(), -1, 13), -1);
    // A second element behind the list. Read to its end the text would have two roots, but the
    // length passed stops at the list, so server 2 must not appear in the result.
    std::string trailed = pts + "<PTS Id=\"2\" TcpListenInfo=\"x:1\"/>";
    EXPECT_EQ(m.decode(trailed.c_str(), (int)pts.size(), 13), 0);
    // Drops the last three bytes, "st>", so the closing tag is unfinished and the text does not
    // load.
    EXPECT_EQ(decodeExact(m, pts.substr(0, pts.size() - 3), 13), -1);
    EXPECT_EQ(decodeExact(m, pts, 13), 0);
    // The two addresses appear twice, once for each decode that succeeded, and nothing is added by
    // the failed one between them.
    EXPECT_EQ(printed(m._serverMap), "1=10.0.0.1:8000,10.0.0.2:8001,10.0.0.1:8000,10.0.0.2:8001,;");
}

// Covers messages whose body is not read with the head: parsing the frame and decoding the body
// are separate steps here, and the caller takes the second one.
TEST(ChnRightRedirect, HeadOnlyMessages) {
    // The server-list answer carries the body its sender placed.
    CFLFunGetServerListResponse list;
    const std::string doc = serverList("PTS", server("PTS", "1", "h:1"));
    ASSERT_EQ(list.setBody(doc.c_str(), (int)doc.size()), 0);
    std::string f = serialized(list);
    EXPECT_EQ(f, response_frame("", asynch("GetRedirectServerList"), doc));
    std::unique_ptr<CFLFunGetServerListResponse> back(read_back<CFLFunGetServerListResponse>(f));
    ASSERT_NE(back, nullptr);
    // The answer does not name its server type, so the caller has to pass the type it asked for.
    EXPECT_EQ(back->decode(back->getBody(), back->getBodyLen(), 13), 0);
    EXPECT_EQ(printed(back->_serverMap), "1=h:1,;");

    // The device-state request: its head announces the attached body; no
    // URL unless the caller set one.
    CFLGetDevStateRequest req;
    req.setData("state", 5);
    // encode must come first, as it makes the buffer that is attached, and serialize last, as the
    // head announces the attached length.
    ASSERT_EQ(req.encode(), 0);
    ASSERT_EQ(req.attachLargeBody(req.getEncodeBuf(), req.getEncodeLen()), 0);
    ASSERT_EQ(req.serialize(), 0);
    // getLength counts the announced body too, 18 bytes here, while the text holds the head.
    // Taking contentLength off leaves the head's length, and the attached body is then joined on
    // as a sender would do.
    std::string sent = std::string(req.getString(), (size_t)(req.getLength() - req.contentLength)) +
                       std::string(req.getLargeBody(), (size_t)req.getLargeBodyLen());
    EXPECT_EQ(sent, request_frame("", "", asynch("funGetDevStat"), "count=5&data=state"));

    // Large-2: a large body is taken at once, an inline one not fully there
    // gives -2.
    std::string big = request_frame("", "", asynch("funGetDevStat"), "");
    // Replaces the 17 characters of the zero length with one above the large-body limit while no
    // body follows. The reader must then stop at the end of the head and report just those bytes
    // as used.
    big.replace(big.find("Content-Length: 0"), 17, "Content-Length: 9000");
    CFLGetDevStateRequest large;
    EXPECT_EQ(read_frame(large, big), (int)big.size());
    std::string cut = request_frame("", "", asynch("funGetDevStat"), "count=5&data=state");
    // 16 of the 18 announced body bytes are left. As the body is small it belongs to the frame, so
    // the reader reports -2, a different code from the -1 of a refused message.
    cut.resize(cut.size() - 2);
    CFLGetDevStateRequest partial;
    EXPECT_EQ(read_frame(partial, cut), -2);
}

// The body is text, so a NUL ends the data early while the count still gives the length held:
// "ab", NUL, "cd" becomes count=5 with two bytes behind it. Code that sends bytes with NULs cannot
// use this message.
TEST(ChnRightRedirect, DevStateEncode) {
    struct Case {
        const char* name;
        std::string data;  // set with setData unless null
        bool set;
        std::string body;
    } cases[] = {
        {"no data", "", false, "count=0&data="},
        {"a block with \"&\" and \"=\"", "a&b=c", true, "count=5&data=a&b=c"},
        {"data is sent up to its first NUL, the count as held", std::string("ab\0cd", 5), true, "count=5&data=ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLGetDevStateRequest m;
        // The first row skips this call, which checks a message that was never given data.
        if (c.set) m.setData(c.data.data(), (unsigned)c.data.size());
        ASSERT_EQ(m.encode(), 0);
        EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), c.body);
        EXPECT_EQ(m.getEncodeBuf()[m.getEncodeLen()], 0);
    }

    // A length without data is refused, and the old encoded body stays.
    CFLGetDevStateRequest m;
    // A good body is encoded first, so that the failed encode below has something it could have
    // overwritten.
    m.setData("x", 1);
    ASSERT_EQ(m.encode(), 0);
    m.setData(nullptr, 4);
    EXPECT_EQ(m.getData(), nullptr);
    EXPECT_EQ(m.getDataLen(), 0u) << "null data keeps none, whatever the length";
    // Sets the length directly, because setData with null resets it to 0 and this mismatch cannot
    // be reached through it.
    m._len = 4;
    EXPECT_EQ(m.encode(), -1);
    EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), "count=1&data=x");
}

// decode writes zeros over the separators in the caller's buffer, and the rows list the bytes left
// behind. The first pair ends at the first "&" and the second takes the rest, which is how "a&b"
// stays whole behind "data=". The expected literals are broken after some "\0" because a digit
// directly behind it would be read as part of the same escape, and their sizes are given because
// of the zeros inside.
TEST(ChnRightRedirect, DevStateDecodeCutsInPlace) {
    struct Case {
        const char* name;
        std::string body;
        std::string after;  // the caller's bytes afterwards
        const char* data;   // null: none held
        uint32_t len;
    } cases[] = {
        {"count beyond the data: the length is what came", "count=5&data=a&b",
         std::string("count\0"
                     "5\0data\0a&b",
                     16),
         "a&b", 3},
        {"count within the data", "count=2&data=abcdef",
         std::string("count\0"
                     "2\0data\0abcdef",
                     19),
         "abcdef", 2},
        {"keys are trimmed, values not", " count =3&data= v ",
         std::string(" count \0"
                     "3\0data\0 v ",
                     18),
         " v ", 3},
        {"data first: count is the rest", "data=xy&count=1",
         std::string("data\0xy\0count\0"
                     "1",
                     15),
         "xy", 1},
        {"count alone: no data", "count=9",
         std::string("count\0"
                     "9",
                     7),
         nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Holds exactly the body with no terminator behind it, so reading or writing past the
        // given length can be caught.
        std::vector<char> exact(c.body.begin(), c.body.end());
        CFLGetDevStateRequest m;
        // Old data is put in first, so the row without a "data" pair shows that decoding drops
        // what was held.
        m.setData("old", 3);
        ASSERT_EQ(m.decode(exact.data(), (int)exact.size()), 0);
        EXPECT_EQ(std::string(exact.begin(), exact.end()), c.after);
        if (c.data == nullptr) {
            // Null and an empty string both count as no data, so callers should go by the length.
            EXPECT_TRUE(m.getData() == nullptr || m.getData()[0] == 0);
        } else {
            ASSERT_NE(m.getData(), nullptr);
            // The string may be longer than the length says: count=2 with "abcdef" still shows six
            // characters. It ends properly although the buffer had no terminator, so the message
            // must hold its own copy.
            EXPECT_STREQ(m.getData(), c.data);
        }
        EXPECT_EQ(m.getDataLen(), c.len);
        // No encode was run on this message, so a buffer here would have come from decode.
        EXPECT_EQ(m.getEncodeBuf(), nullptr) << "the encoded body is left alone";
    }

    // Its own encoding reads back; bad arguments change nothing.
    CFLGetDevStateRequest m;
    m.setData("s&t=u", 5);
    ASSERT_EQ(m.encode(), 0);
    // Decoding cuts its input, so it works on a copy and the encoded body in m stays whole.
    std::vector<char> enc(m.getEncodeBuf(), m.getEncodeBuf() + m.getEncodeLen());
    CFLGetDevStateRequest back;
    ASSERT_EQ(back.decode(enc.data(), (int)enc.size()), 0);
    EXPECT_STREQ(back.getData(), "s&t=u");
    EXPECT_EQ(back.getDataLen(), 5u);
    // A null pointer or a negative length is refused before the held data is touched, which the
    // next check confirms.
    EXPECT_EQ(back.decode(nullptr, 3), -1);
    EXPECT_EQ(back.decode(enc.data(), -1), -1);
    EXPECT_STREQ(back.getData(), "s&t=u");
    // A length of 0 is a valid empty body, not an error: it succeeds and clears the data, unlike
    // the two refused calls above.
    EXPECT_EQ(back.decode(enc.data(), 0), 0);
    EXPECT_EQ(back.getDataLen(), 0u) << "an empty body holds no data";
}

}  // namespace
