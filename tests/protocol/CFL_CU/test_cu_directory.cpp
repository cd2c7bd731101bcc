// The directory messages of a client unit: device and organisation trees,
// the map service address, linked resources, related cameras, relation
// notices and the directory search.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_CMSDirSearch.h"
#include "protocol/CFL_CU/CFL_CU_DevTree.h"
#include "protocol/CFL_CU/CFL_CU_DynRelChn.h"
#include "protocol/CFL_CU/CFL_CU_EmapInfo.h"
#include "protocol/CFL_CU/CFL_CU_LinkedResource.h"
#include "protocol/CFL_CU/CFL_CU_NotifyRelation.h"
#include "cu_frames.h"

namespace {

using namespace cu_test;

// The line break belongs to the text: these documents are written indented, one element per line,
// and are compared as whole strings.
const char kPugiDecl[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Fills the entries from 0 on and leaves the count to the caller, so a test can make the two
// disagree. Nothing is checked here: at most 300 ids of at most 63 characters fit.
void setIds(CFLCUGetDeviceTreeRequest& m, const std::vector<std::string>& ids) {
    for (size_t i = 0; i < ids.size(); ++i) strcpy(m._devID[i], ids[i].c_str());
}

// Writes each message and checks the whole frame; reads it back through
// message creation and checks that the copy writes the same frame again, so
// every field travelled both ways.
TEST(Directory, FramesBothWays) {
    const std::string id63(63, 'x');
    // One id more than the request has entries, to go with the count of 301 below.
    std::vector<std::string> ids301;
    std::string list300;
    for (int i = 0; i < 301; ++i) {
        ids301.push_back("i" + std::to_string(i));
        // Joins the first 300 ids as the writer should: "i0", then "$i1" and so on, with no
        // separator in front of the first or behind the last.
        if (i < 300) list300 += (i ? "$" : "") + ids301.back();
    }
    const std::string addr300(300, 'a');
    // make() returns the common base, so requests and answers share one table. The loop owns what
    // it returns.
    struct Case {
        const char* what;
        std::function<CFLMessage*()> make;
        const char* ctype;
        std::string body;
    } cases[] = {
        {"new device tree", req<CFLCUGetDeviceTreeRequest>(), kOctet,
         "id=0&compresstype=0&filterRights=0&count=0&devid="},
        {"two device ids", req<CFLCUGetDeviceTreeRequest>([](CFLCUGetDeviceTreeRequest& m) {
             m._userId = 5;
             m._compress = 1;
             // Three entries are filled but the count is 2: the count decides what is sent, not
             // the content of the entries.
             m._devCount = 2;
             setIds(m, {"d1", "d2", "not sent"});
         }),
         kOctet, "id=5&compresstype=1&filterRights=0&count=2&devid=d1$d2"},
        {"a 63-character id keeps its separator", req<CFLCUGetDeviceTreeRequest>([&](CFLCUGetDeviceTreeRequest& m) {
             m._devCount = 2;
             setIds(m, {id63, "b"});
         }),
         kOctet, "id=0&compresstype=0&filterRights=0&count=2&devid=" + id63 + "$b"},
        {"301 ids: 300 sent and counted", req<CFLCUGetDeviceTreeRequest>([&](CFLCUGetDeviceTreeRequest& m) {
             // The count is one above the size of the array, and only 300 ids are stored because
             // there is no room for another. The writer has to limit the count before it walks the
             // entries, and it sends the limited number, 300.
             m._devCount = 301;
             setIds(m, std::vector<std::string>(ids301.begin(), ids301.begin() + 300));
             // The field holds -1 but is written unsigned, as 4294967295.
             m._filterRights = -1;
         }),
         kOctet, "id=0&compresstype=0&filterRights=4294967295&count=300&devid=" + list300},
        {"a negative count sends no id", req<CFLCUGetDeviceTreeRequest>([](CFLCUGetDeviceTreeRequest& m) {
             // A negative count is treated as none: the body says count=0, and the filled entry is
             // not sent.
             m._devCount = -3;
             setIds(m, {"d1"});
         }),
         kOctet, "id=0&compresstype=0&filterRights=0&count=0&devid="},
        {"organisation tree", req<CFLCUGetOrgTreeRequest>([](CFLCUGetOrgTreeRequest& m) {
             m._userId = 7;
             // Two conversions in one body: the type is written unsigned, so -1 becomes
             // 4294967295, while the sub type below keeps its sign as -2.
             m._type = -1;
             m._compress = 1;
             m._subType = -2;
             // The blank is written as it is, without percent-encoding.
             strcpy(m._code, "c 1");
             // This time in milliseconds needs more than 32 bits; a narrower conversion would cut
             // it. The next row takes the largest 64-bit value.
             m._modifyTime = 1700000000123ull;
             m._filterRights = 1;
             m._reserved = 4294967295u;
         }),
         kOctet,
         "id=7&type=4294967295&compresstype=1&subType=-2&code=c 1&time=1700000000123&filterRights=1"
         "&reserved=4294967295"},
        {"organisation tree, a 64-bit time",
         req<CFLCUGetOrgTreeRequest>([](CFLCUGetOrgTreeRequest& m) { m._modifyTime = 18446744073709551615ull; }),
         kOctet, "id=0&type=0&compresstype=0&subType=0&code=&time=18446744073709551615&filterRights=0&reserved=0"},
        {"relation notice", req<CFLCU_NotifyRelationRequest>([](CFLCU_NotifyRelationRequest& m) {
             // Unlike the rights and the type of the tree requests, the flag is written with its
             // sign.
             m._flag = -1;
             strcpy(m._userId, "u1,u2");
             strcpy(m._domainId, "d");
         }),
         kOctet, "_flag=-1&_userId=u1,u2&_domainId=d"},
        {"directory search",
         req<CFLCU_CMSDirSearchRequest>([](CFLCU_CMSDirSearchRequest& m) { strcpy(m.szCoding, "3301"); }), kOctet,
         "szCoding=3301"},
        {"related cameras, a longer body before", req<CFLCUGetDynRelChnRequest>([](CFLCUGetDynRelChnRequest& m) {
             m._cameraId = "c1";
             // The host's 31 characters are longer than the 12 of "_cameraId=c1". The writer has
             // to replace the body and its length together, or the end of the old text would
             // follow the new pair.
             m.setBody("_cameraId=left over by the host", 31);
         }),
         kOctet, "_cameraId=c1"},
        {"map service", res<CFLCUGetEmapInfoResponse>([&](CFLCUGetEmapInfoResponse& m) {
             m.port = -1;
             strcpy(m.ip, "10.0.0.9");
             m.m_addrs = addr300.c_str();
             // The "<" has to come out as "&lt;", otherwise the reader could not parse the
             // document.
             m.m_emapType = "a<b";
         }),
         kXml,
         std::string(kPugiDecl) + "<body>\n\t<ip>10.0.0.9</ip>\n\t<port>-1</port>\n\t<addr>" + addr300 +
             "</addr>\n\t<emapType>a&lt;b</emapType>\n</body>\n"},
        {"extended tree request", req<CFLCUGetDeviceTreeExRequest>(), kOctet, ""},
        {"extended tree request, the host's body",
         req<CFLCUGetDeviceTreeExRequest>([](CFLCUGetDeviceTreeExRequest& m) { m.setBody("tree?", 5); }), kOctet,
         "tree?"},
        {"linked resources", req<CFLGetLinkedResourceRequest>(), "", ""},
        {"linked resources, the host's body and type",
         req<CFLGetLinkedResourceRequest>([](CFLGetLinkedResourceRequest& m) {
             // A content type of 1 is written as kXml. A new message of this class writes none, as
             // the row before shows.
             m.contentType = 1;
             m.setBody("<q/>", 4);
         }),
         kXml, "<q/>"},
        {"map service request", req<CFLCUGetEmapInfoRequest>(), kOctet, ""},
        {"map service request, the host's body",
         req<CFLCUGetEmapInfoRequest>([](CFLCUGetEmapInfoRequest& m) { m.setBody("where", 5); }), kOctet, "where"},
        {"device tree", res<CFLCUGetDeviceTreeResponse>(), "", ""},
        {"organisation tree answer", res<CFLCUGetOrgTreeResponse>([](CFLCUGetOrgTreeResponse& m) {
             // A content type of 5 is written as kOctet. The answer passes on the host's body and
             // type and adds nothing of its own.
             m.contentType = 5;
             m.setBody("<org/>", 6);
         }),
         kOctet, "<org/>"},
        {"extended tree answer", res<CFLCUGetDeviceTreeExResponse>(), "", ""},
        {"linked resource answer", res<CFLGetLinkedResourceResponse>(), "", ""},
        {"relation answer", res<CFLCU_NotifyRelationResponse>(), "", ""},
        {"directory answer", res<CFLCU_CMSDirSearchResponse>(), "", ""},
        {"related cameras answer", res<CFLCUGetDynRelChnResponse>(), kXml, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessage> m(c.make());
        check_both_ways(*m, frame_for(*m, c.body, c.ctype));
    }
}

TEST(Directory, DeviceTreeReader) {
    // Seven characters more than an entry takes.
    const std::string long70(70, 'p');
    // The list is filled while its key is read, up to the count known at that moment, so "count"
    // has to come before "devid"; in the other order nothing is stored and the count ends as 0.
    // 4294967295 wraps to -1 and stores nothing. A "$" at the end adds one empty id. Blanks go
    // from the ends of a value, not from the pieces inside it, hence "a ".
    struct {
        std::string body;
        int32 count;
        std::vector<std::string> ids;  // entries 0..; the others keep "old"
    } cases[] = {
        // The count is at most the ids the body filled.
        {"count=2&devid=a$b$c", 2, {"a", "b"}},
        {"count=3&devid=a$b", 2, {"a", "b"}},
        {"count=2&devid=" + long70 + "$", 2, {long70.substr(0, 63), ""}},
        {"devid=a$b&count=2", 0, {}},
        {"count=0&devid=a", 0, {}},
        {"count=4294967295&devid=a", 0, {}},
        {"count=2&devid=", 0, {}},
        {"count=2", 0, {}},
        {" count = 1 & devid = a $b", 1, {"a "}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.body);
        CFLCUGetDeviceTreeRequest m;
        // The marker shows which entries the reader wrote, and tells an entry that was set to an
        // empty text from one that was not touched.
        for (auto& e : m._devID) strcpy(e, "old");
        ASSERT_GT(read_body(m, c.body, kOctet), 0);
        EXPECT_EQ(m._devCount, c.count);
        // All 300 entries are checked, so a write behind the last expected id is noticed as well.
        for (size_t i = 0; i < 300; ++i)
            EXPECT_STREQ(m._devID[i], i < c.ids.size() ? c.ids[i].c_str() : "old") << "entry " << i;
    }

    // All 300 entries, and no more, from a list of more pieces.
    std::string body = "count=400&devid=";
    // 320 pieces and a count of 400 are both above the 300 entries, so neither of the two can
    // serve as the limit in place of the array's size.
    for (int i = 0; i < 320; ++i) body += (i ? "$" : "") + std::to_string(i);
    CFLCUGetDeviceTreeRequest all;
    ASSERT_GT(read_body(all, body, kOctet), 0);
    EXPECT_STREQ(all._devID[0], "0");
    EXPECT_STREQ(all._devID[299], "299");
    EXPECT_EQ(all._devCount, 300) << "never past the array";

    CFLCUGetDeviceTreeRequest other;
    other._devCount = 7;
    ASSERT_GT(read_body(other, "id=1", kOctet), 0);
    // Neither key is in this body, so the 7 stays. A body with "count=2" and no list is different:
    // there the table above expects 0.
    EXPECT_EQ(other._devCount, 7) << "a body without the list leaves the count";
}

TEST(Directory, BodiesThatDoNotFit) {
    // 300 ids of 63 characters cannot travel inline: no frame, not a cut list.
    CFLCUGetDeviceTreeRequest tree;
    tree._devCount = 300;
    // 63 of the characters are set, and the terminator behind them comes from the new message. The
    // list would need 300 * 63 characters and 299 separators, 19199 in all.
    for (auto& e : tree._devID) memset(e, 'i', 63);
    EXPECT_EQ(tree.serialize(), -1);
    // 120 of them fit (7680 characters).
    tree._devCount = 120;
    // The same message is used again with a smaller count: a serialize() that failed must not
    // leave it unusable.
    std::string f = serialized(tree);
    ASSERT_FALSE(f.empty());
    EXPECT_NE(f.find("&count=120&devid="), std::string::npos);

    CFLCUGetEmapInfoResponse map;
    // The temporary string is gone at the end of this statement, so m_addrs has to hold its own
    // copy of the characters.
    map.m_addrs = std::string(9000, 'a').c_str();
    EXPECT_EQ(map.serialize(), -1);

    CFLCU_NotifyRelationRequest rel;
    // One byte of each field is left alone, so the terminator of the new message stays in place.
    memset(rel._userId, 'u', sizeof rel._userId - 1);
    memset(rel._domainId, 'd', sizeof rel._domainId - 1);
    EXPECT_FALSE(serialized(rel).empty()) << "both texts at full width fit";
}

TEST(Directory, OrganisationTreeCode) {
    CFLCUGetOrgTreeRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    const std::string code(255, 'c');
    strcpy(m._code, code.c_str());
    std::string f = serialized(m);
    // The next key directly behind the code proves that none of the 255 characters is missing.
    EXPECT_NE(f.find("&code=" + code + "&time=0&"), std::string::npos) << "written whole";

    CFLCUGetOrgTreeRequest in;
    // The frame carries reserved=0, so this value shows that the zero was really read.
    in._reserved = 3;
    ASSERT_GT(in.deserialize(&f[0], (int)f.size()), 0);
    // The pair "code=" plus 255 characters is 260 long and is cut to 255; less the 5 of the key,
    // 250 are left. A code of up to 250 characters therefore survives the way there and back, and
    // a longer one loses its end without an error.
    EXPECT_EQ(std::string(in._code), code.substr(0, 250)) << "the reader's pair buffer cuts it";
    EXPECT_EQ(in._reserved, 0u);
}

TEST(Directory, UrlHelperReaders) {
    CFLCU_NotifyRelationRequest rel;
    rel._flag = 4;
    strcpy(rel._domainId, "old");
    // The keys come in the reverse of the order in which the writer puts them, and both are found.
    // 4294967294 is 2^32 - 2 and becomes -2 in the signed flag.
    ASSERT_GT(read_body(rel, "_userId=" + std::string(4000, 'u') + "&_flag=4294967294", kOctet), 0);
    EXPECT_EQ(rel._flag, -2);
    EXPECT_EQ(strlen(rel._userId), 3071u);
    EXPECT_STREQ(rel._domainId, "") << "an absent key gives an empty text";

    CFLCU_CMSDirSearchRequest search;
    strcpy(search.szCoding, "old");
    // The key differs in one letter's case only. It does not match "szCoding", so the field is
    // emptied and the old text is not kept.
    ASSERT_GT(read_body(search, "szcoding=1", kOctet), 0);
    EXPECT_STREQ(search.szCoding, "");

    // The related-cameras request reads its inline body also when the head
    // announces a large body.
    CFLCUGetDynRelChnRequest cam;
    std::string f = frame_for(cam, "_cameraId=c7", kOctet, 9000);
    // The head announces 9000 bytes and only the short pair is present. The call still succeeds,
    // uses the whole frame and takes the camera id from it.
    EXPECT_EQ(cam.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(cam._cameraId, "c7");
    cam._cameraId = "old";
    // The key lacks its leading underscore, so it counts as absent and the old id gives way to an
    // empty one.
    ASSERT_GT(read_body(cam, "cameraId=c8", kOctet), 0);
    EXPECT_EQ(cam._cameraId, "");
}

// The deserialize shapes of the classes whose readers look at no body (or
// at the head first): a head announcing a large body, and a body that has
// not fully arrived.
TEST(Directory, HeadShapes) {
    // Stands for "the length of the frame". It is positive, so it cannot be mistaken for one of
    // the negative results in the table.
    enum { Used = 1 };
    // Three groups: the first six accept a large body and give -2 for an incomplete one; the two
    // related-cameras messages accept a large one but give -1 for an incomplete one; the last five
    // refuse both with -1. A caller that waits for more data has to know which group it deals
    // with.
    struct {
        const char* what;
        std::function<CFLMessage*()> make;
        int large;  // Content-Length 9000, 100 bytes present
        int cut;    // Content-Length 100, 60 bytes present
    } cases[] = {
        {"device tree answer", res<CFLCUGetDeviceTreeResponse>(), Used, -2},
        {"organisation tree answer", res<CFLCUGetOrgTreeResponse>(), Used, -2},
        {"extended tree answer", res<CFLCUGetDeviceTreeExResponse>(), Used, -2},
        {"extended tree request", req<CFLCUGetDeviceTreeExRequest>(), Used, -2},
        {"linked resource answer", res<CFLGetLinkedResourceResponse>(), Used, -2},
        {"relation answer", res<CFLCU_NotifyRelationResponse>(), Used, -2},
        {"related cameras answer", res<CFLCUGetDynRelChnResponse>(), Used, -1},
        {"related cameras request", req<CFLCUGetDynRelChnRequest>(), Used, -1},
        {"linked resource request", req<CFLGetLinkedResourceRequest>(), -1, -1},
        {"map service request", req<CFLCUGetEmapInfoRequest>(), -1, -1},
        {"directory answer", res<CFLCU_CMSDirSearchResponse>(), -1, -1},
        {"device tree request", req<CFLCUGetDeviceTreeRequest>(), -1, -1},
        {"map service answer", res<CFLCUGetEmapInfoResponse>(), -1, -1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessage> m(c.make());
        // The filler is neither a key with a value nor XML, so the results depend on the lengths
        // alone.
        std::string large = frame_for(*m, std::string(100, 'b'), kOctet, 9000);
        std::string cut = frame_for(*m, std::string(60, 'b'), kOctet, 100);
        EXPECT_EQ(m->deserialize(&large[0], (int)large.size()), c.large == Used ? (int)large.size() : -1);
        EXPECT_EQ(m->deserialize(&cut[0], (int)cut.size()), c.cut);
    }

    // A head-only answer announces the large body attached to it.
    CFLCUGetDeviceTreeResponse tree;
    std::string big(20000, 't');
    ASSERT_EQ(tree.attachLargeBody(&big[0], (int)big.size()), 0);
    // The expected frame is the one without a body, with the single "0" of its Content-Length
    // replaced by "20000". The attached bytes themselves are not part of what serialize() writes.
    EXPECT_EQ(serialized(tree), response_frame("", asynch("cuGetDevTree"), "")
                                    .replace(strlen("HTTP/1.1 200 OK\r\nContent-Length: "), 1, "20000"));
}

TEST(Directory, MapServiceReader) {
    struct {
        std::string body;
        int32 port;
        const char* ip;
        const char* addr;
    } cases[] = {
        {std::string(kPugiDecl) + "<body><port>4294967295</port><addr>x &amp; y</addr></body>", -1, "", "x & y"},
        {"<body><ip>" + std::string(80, 'i') + "</ip><port>8080</port></body>", 8080,
         "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii", ""},
        {"<body><port>1</port>", 0, "", ""},
        {"no document", 0, "", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.body);
        CFLCUGetEmapInfoResponse m;
        // Each field starts with an old value, so one that the reader skips is noticed. A document
        // that lacks an element resets that field to 0 or to an empty text.
        m.port = 5;
        strcpy(m.ip, "old");
        m.m_addrs = "old";
        m.m_emapType = "old";
        // A document that is not closed and a text that is no XML also succeed, and leave every
        // field reset. The caller cannot learn from the result whether an address was received.
        ASSERT_GT(read_body(m, c.body, kXml), 0) << "the reader succeeds on any complete body";
        EXPECT_EQ(m.port, c.port);
        EXPECT_STREQ(m.ip, c.ip);
        EXPECT_STREQ(m.m_addrs.c_str(), c.addr);
        // None of the bodies has this element, so the old text has to be gone in each case.
        EXPECT_STREQ(m.m_emapType.c_str(), "");
    }
}

TEST(Directory, RelatedCamerasDocument) {
    CFLCUGetDynRelChnResponse out;
    ASSERT_EQ(out.encode(), 0);
    // The string is built from the reported length and matches exactly, so getEncodeLen() does not
    // count a terminator. An empty list is written as a root without children.
    EXPECT_EQ(std::string(out.getEncodeBuf(), (size_t)out.getEncodeLen()), std::string(kPugiDecl) + "<root />\n");

    // "b&c" needs escaping, and the empty id must still get an element of its own, or the receiver
    // would count fewer cameras.
    out._infoVec = {"a", "b&c", ""};
    ASSERT_EQ(out.encode(), 0);
    const std::string doc =
        std::string(kPugiDecl) +
        "<root>\n\t<_cameraId>a</_cameraId>\n\t<_cameraId>b&amp;c</_cameraId>\n\t<_cameraId></_cameraId>\n"
        "</root>\n";
    EXPECT_EQ(std::string(out.getEncodeBuf(), (size_t)out.getEncodeLen()), doc);
    EXPECT_EQ(out.contentType, -1) << "encode() leaves the head alone";
    EXPECT_EQ(out.contentLength, 0);

    // The receiver appends, never clears; a second decode appends again.
    CFLCUGetDynRelChnResponse in;
    // One held entry and two passes of three make 7. A receiver that wants just the latest list
    // has to empty the vector before it calls decode().
    in._infoVec = {"held"};
    ASSERT_EQ(in.decode(out.getEncodeBuf(), out.getEncodeLen()), 0);
    ASSERT_EQ(in.decode(doc.data(), (int)doc.size()), 0);
    EXPECT_EQ(in._infoVec, (std::vector<std::string>{"held", "a", "b&c", "", "a", "b&c", ""}));

    // Read within the length: no terminator needed, nothing behind it read.
    const std::string one = "<root><x/><_cameraId>z</_cameraId></root>";
    // A vector of exactly the document's characters has no terminator behind it.
    std::vector<char> exact(one.begin(), one.end());
    // The second element lies behind the given length; a reader that ran to the terminator would
    // not give the expected result of just "z".
    const std::string tail = one + "<_cameraId>q</_cameraId>";
    const std::string open = "<root><_cameraId>a</root>";
    // A well-formed document with another root is no error: the result is 0 and nothing is added.
    // Only a text that does not parse, or no text, gives -1.
    const std::string other = "<list><_cameraId>a</_cameraId></list>";
    // The row with length 20 ends right after "<root><x/><_cameraId", inside a start tag. The
    // element x in the same text is skipped because only "_cameraId" is collected.
    struct {
        const char* what;
        const char* text;
        int len;
        int result;
        std::vector<std::string> got;
    } cases[] = {
        {"unterminated buffer", exact.data(), (int)exact.size(), 0, {"z"}},
        {"bytes behind the length", tail.c_str(), (int)one.size(), 0, {"z"}},
        {"an element without its end tag", open.c_str(), (int)open.size(), -1, {}},
        {"cut inside the document", one.c_str(), 20, -1, {}},
        {"no root", other.c_str(), (int)other.size(), 0, {}},
        {"length 0: no document", one.c_str(), 0, -1, {}},
        {"negative length", one.c_str(), -1, -1, {}},
        {"null", nullptr, 5, -1, {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new message for each row, since decode() appends and ids from the row before would
        // otherwise remain.
        CFLCUGetDynRelChnResponse m;
        EXPECT_EQ(m.decode(c.text, c.len), c.result);
        EXPECT_EQ(m._infoVec, c.got);
    }
}

}  // namespace
