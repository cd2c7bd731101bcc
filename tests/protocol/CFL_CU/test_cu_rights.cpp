// Menu and function rights: the menu rights as numbers and as texts (inline
// or as a large body), one function right, the user's authority as an option
// body, and the menu tools.
//
// The password of "cuGetFunRight" is never printed: comparisons of texts
// that hold it say only that they differ.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_GetAuthority.h"
#include "protocol/CFL_CU/CFL_CU_GetFunRight.h"
#include "protocol/CFL_CU/CFL_CU_GetMenuRight.h"
#include "protocol/CFL_CU/CFL_CU_GetMenuTool.h"
#include "protocol/CFL_CU/MessageOptionBody.h"
#include "cu_frames.h"

namespace {

using namespace cu_test;

const char kHelperDecl[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// An XmlHelper body of root "body" with one "type" per right.
std::string rights_body(const std::vector<std::string>& rights) {
    if (rights.empty()) return std::string(kHelperDecl) + "<body />\n";
    std::string s = std::string(kHelperDecl) + "<body>\n";
    for (const std::string& r : rights) s += "\t<type>" + r + "</type>\n";
    return s + "</body>\n";
}

// Writes each message and checks the whole frame; reads it back through
// message creation and checks that the copy writes the same frame again, so
// every field travelled both ways.
TEST(Rights, FramesBothWays) {
    const std::string id127(127, 'u');
    const FrameCase cases[] = {
        {"menu rights of u7",
         req<CFLCUGetMenuRightRequest>([](CFLCUGetMenuRightRequest& m) { strcpy(m.userID, "u7"); }), kOctet,
         "userId=u7"},
        {"text rights, an id of its whole width",
         req<CFLCUGetMenuRightExRequest>([&id127](CFLCUGetMenuRightExRequest& m) { strcpy(m.userID, id127.c_str()); }),
         kOctet, "userId=" + id127},
        {"new authority query", req<CFLCUGetAuthorityRequest>(), kOctet, "id=0&type=4294967295"},
        {"authority query", req<CFLCUGetAuthorityRequest>([](CFLCUGetAuthorityRequest& m) {
             m._userId = 12;
             m._type = 3;
         }),
         kOctet, "id=12&type=3"},
        {"menu tools", req<CFLCU_GetMenuToolRequest>(), "", ""},
        {"menu rights", res<CFLCUGetMenuRightResponse>([](CFLCUGetMenuRightResponse& m) {
             m.m_rights = {3, -1, 12};
         }),
         kXml, rights_body({"3", "-1", "12"})},
        {"no menu rights", res<CFLCUGetMenuRightResponse>(), kXml, rights_body({})},
        {"function right", res<CFLCUGetFunRightResponse>([](CFLCUGetFunRightResponse& m) {
             m._right = 5;
             m._enable = 1;
         }),
         kOctet, "right=5&enable=1"},
        {"function right -1", res<CFLCUGetFunRightResponse>([](CFLCUGetFunRightResponse& m) {
             m._right = -1;
             m._enable = INT32_MIN;
         }),
         kOctet, "right=-1&enable=-2147483648"},
        {"authority", res<CFLCUGetAuthorityResponse>([](CFLCUGetAuthorityResponse& m) {
             m.SetOption("cfg");
             m.SetParam("b", "x");
             m.SetParam("a", "1");
             m.SetParam("ab", "");
         }),
         kXml, "<?xml version=\"1.0\"?>\n<cfg>\n\t<a>1</a>\n\t<ab></ab>\n\t<b>x</b>\n</cfg>\n"},
    };
    check_frames_both_ways(cases);
}

TEST(Rights, FunctionRightRequest) {
    CFLCUGetFunRightRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    strcpy(m._userName, "ann");
    strcpy(m._password, std::string(63, 'p').c_str());
    m._right = -3;
    std::string want = frame_for(m, "userName=ann&password=" + std::string(63, 'p') + "&right=-3", kOctet);
    std::string f = serialized(m);
    EXPECT_TRUE(f == want) << "frame differs (not printed: it holds a password)";

    CFLCUGetFunRightRequest back;
    back._right = 9;
    ASSERT_GT(read_body(back, "userName=bo&password=" + std::string(80, 'q'), kOctet), 0);
    EXPECT_STREQ(back._userName, "bo");
    EXPECT_TRUE(std::string(back._password) == std::string(63, 'q')) << "password cut elsewhere (not printed)";
    EXPECT_EQ(back._right, 0) << "an absent key gives 0";
}

TEST(Rights, FunctionRightAnswerShape) {
    CFLCUGetFunRightResponse m;
    EXPECT_EQ(read_body(m, "right=1", kOctet, 100), -2);
    std::string body = "right=-7&enable=4294967295";
    body.resize(8192, '&');
    std::string f = frame_for(m, body, kOctet, 9000);
    ASSERT_EQ(m.deserialize(&f[0], (int)f.size()), (int)f.size()) << "read on past the inline body";
    EXPECT_EQ(m._right, -7);
    EXPECT_EQ(m._enable, -1);
}

TEST(Rights, MenuRightReaders) {
    CFLCUGetMenuRightResponse m;
    m.m_rights = {99};
    ASSERT_GT(read_body(m, rights_body({"1", "x", "4294967295", ""}), kXml), 0);
    EXPECT_EQ(m.m_rights, (std::vector<int32>{1, 0, -1, 0})) << "emptied first; no number reads 0";
    ASSERT_GT(read_body(m, "not xml", kXml), 0);
    EXPECT_TRUE(m.m_rights.empty());
    EXPECT_EQ(read_body(m, "<body/>", kXml, 100), -1);

    CFLCUGetMenuRightRequest r;
    strcpy(r.userID, "old");
    ASSERT_GT(read_body(r, "user=u", kOctet), 0);
    EXPECT_STREQ(r.userID, "") << "an absent key gives an empty text";
}

// The text answer's reader reads no body: the host hands it to decode().
TEST(Rights, MenuRightExInline) {
    CFLCUGetMenuRightExResponse m;
    m.m_rights = {"view", "a<b", ""};
    std::string body =
        std::string(kHelperDecl) + "<body>\n\t<type>view</type>\n\t<type>a&lt;b</type>\n\t<type></type>\n</body>\n";
    std::string f = serialized(m);
    EXPECT_EQ(f, frame_for(m, body, kXml));
    std::unique_ptr<CFLCUGetMenuRightExResponse> back(read_back<CFLCUGetMenuRightExResponse>(f));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->m_rights.empty());
    ASSERT_EQ(back->decode(back->getBody(), back->getBodyLen()), 0);
    EXPECT_EQ(back->m_rights, m.m_rights);
}

TEST(Rights, MenuRightExEncodeAndDecode) {
    CFLCUGetMenuRightExResponse m;
    m.m_rights = {"r1", "r&2"};
    ASSERT_EQ(m.encode(), 0);
    const std::string doc = std::string(kHelperDecl) + "<body>\n\t<type>r1</type>\n\t<type>r&amp;2</type>\n</body>\n";
    EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), doc);
    EXPECT_EQ(m.contentLength, m.getEncodeLen());
    EXPECT_EQ(m.contentType, 1);

    // The head as encode() left it, with the document attached as the large
    // body; the inline body stays unwritten.
    ASSERT_EQ(m.attachLargeBody(m.getEncodeBuf(), m.getEncodeLen()), 0);
    ASSERT_EQ(m.serialize(), 0);
    std::string head = response_frame(kXml, asynch("getMenuRightEx"), "");
    head.replace(head.find("Content-Length: 0"), 17, "Content-Length: " + std::to_string(doc.size()));
    EXPECT_EQ(std::string(m.getString(), (size_t)(m.getLength() - m.contentLength)), head);
    EXPECT_EQ(m.getBody()[0], 0);

    CFLCUGetMenuRightExResponse back;
    back.m_rights = {"stale"};
    ASSERT_EQ(back.decode(m.getEncodeBuf(), m.getEncodeLen()), 0);
    EXPECT_EQ(back.m_rights, m.m_rights);
    ASSERT_EQ(back.FromStream(m.getEncodeBuf()), 0);
    EXPECT_EQ(back.m_rights, m.m_rights);

    // Any root name; only "type" directly under it.
    std::string other = "<rights><type>a</type><t><type>deep</type></t><type/></rights>";
    ASSERT_EQ(back.decode(&other[0], (int)other.size()), 0);
    EXPECT_EQ(back.m_rights, (std::vector<std::string>{"a", ""}));

    // Nothing past the length is read: cut inside, the text is no XML.
    std::string two = "<r><type>a</type><type>b</type></r>";
    ASSERT_EQ(back.decode(&two[0], (int)two.find("<type>b")), 0);
    EXPECT_TRUE(back.m_rights.empty());
    ASSERT_EQ(back.decode(&two[0], (int)two.size()), 0);
    EXPECT_EQ(back.m_rights.size(), 2u);
}

TEST(Rights, MenuRightExBadInput) {
    CFLCUGetMenuRightExResponse m;
    m.m_rights = {"kept"};
    EXPECT_EQ(m.decode(nullptr, 0), -1);
    EXPECT_EQ(m.FromStream(nullptr), -1);
    std::string s = "<body><type>a</type></body>";
    EXPECT_EQ(m.decode(&s[0], -1), -1);
    EXPECT_EQ(m.m_rights, (std::vector<std::string>{"kept"})) << "a refused call changes nothing";

    std::string bad = "not xml";
    EXPECT_EQ(m.decode(&bad[0], (int)bad.size()), 0);
    EXPECT_TRUE(m.m_rights.empty());
    m.m_rights = {"kept"};
    testing::internal::CaptureStdout();
    EXPECT_EQ(m.FromStream(&bad[0]), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[KELProto]CFLCUGetMenuRightExResponse::FromStream xmlHelper.FromStream failed, Ret[-1]\n");
    EXPECT_TRUE(m.m_rights.empty());

    std::string empty;
    m.m_rights = {"kept"};
    EXPECT_EQ(m.decode(&empty[0], 0), 0);
    EXPECT_TRUE(m.m_rights.empty());
}

TEST(Rights, MenuRightExFrames) {
    CFLCUGetMenuRightExResponse m;
    EXPECT_EQ(read_body(m, "abc", kXml, 20000), (int)frame_for(m, "abc", kXml, 20000).size())
        << "a large body follows apart";
    EXPECT_EQ(read_body(m, std::string(60, 'x'), kXml, 100), -1) << "large-1 shape";

    // A list that does not fit the inline body is refused there and goes
    // out through encode().
    m.m_rights.assign(600, std::string(10, 'r'));
    strcpy(m.getBody(), "before");
    EXPECT_EQ(m.serialize(), -1);
    EXPECT_STREQ(m.getBody(), "before");
    ASSERT_EQ(m.encode(), 0);
    ASSERT_GT(m.getEncodeLen(), 8191);
    ASSERT_EQ(m.serialize(), 0);
    EXPECT_EQ(m.contentLength, m.getEncodeLen());
    std::string head = serialized(m);
    std::unique_ptr<CFLCUGetMenuRightExResponse> back(read_back<CFLCUGetMenuRightExResponse>(head));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->decode(m.getEncodeBuf(), m.getEncodeLen()), 0);
    EXPECT_EQ(back->m_rights, m.m_rights);
}

TEST(Rights, AuthorityAnswer) {
    CFLCUGetAuthorityResponse m;
    EXPECT_STREQ(m.GetOption(), "");
    m.SetOption("cfg");
    m.SetParam("a", "1");
    m.SetParam("a", "2");
    EXPECT_STREQ(m.GetParam("a"), "2");
    EXPECT_STREQ(m.GetParam("A"), "");
    ASSERT_EQ(m.serialize(), 0);
    m.SetParam("long", std::string(100, 'v').c_str());
    ASSERT_EQ(m.serialize(), 0);
    EXPECT_EQ(m.contentLength, (int)strlen(m.getBody())) << "a second serialize announces the second text";
    EXPECT_EQ(m.contentType, 1);

    // An empty option name writes nothing: the host's body travels.
    CFLCUGetAuthorityResponse host;
    strcpy(host.getBody(), "host text");
    check_both_ways(host, frame_for(host, "host text", kXml));

    // A document that does not fit is refused.
    CFLCUGetAuthorityResponse big;
    big.SetOption("cfg");
    big.SetParam("p", std::string(8200, 'v').c_str());
    strcpy(big.getBody(), "before");
    EXPECT_EQ(big.serialize(), -1);
    EXPECT_STREQ(big.getBody(), "before");

    // Reading: a later element of a name wins; no XML leaves no parameters
    // and the option name; an incomplete body is refused.
    CFLCUGetAuthorityResponse r;
    ASSERT_GT(read_body(r, "<?xml version=\"1.0\"?><opt><k>v</k><k>w</k><e/></opt>", kXml), 0);
    EXPECT_STREQ(r.GetOption(), "opt");
    EXPECT_STREQ(r.GetParam("k"), "w");
    EXPECT_STREQ(r.GetParam("e"), "");
    ASSERT_GT(read_body(r, "not xml", kXml), 0);
    EXPECT_STREQ(r.GetOption(), "opt");
    EXPECT_STREQ(r.GetParam("k"), "");
    EXPECT_EQ(read_body(r, "<opt/>", kXml, 9000), -1);
}

TEST(Rights, RequestReaders) {
    CFLCUGetAuthorityRequest a;
    ASSERT_GT(read_body(a, "type=7", kOctet), 0);
    EXPECT_EQ(a._userId, 0u);
    EXPECT_EQ(a._type, 7u);
    ASSERT_GT(read_body(a, " id = -1 ", kOctet), 0);
    EXPECT_EQ(a._userId, 4294967295u);
    EXPECT_EQ(a._type, 7u) << "an absent key leaves its field";

    // The menu tools travel in a body the host placed; both readers need it
    // inline.
    CFLCU_GetMenuToolRequest t;
    strcpy(t._destIp, "h");
    t._destPort = 1;
    strcpy(t.getBody(), "tools");
    t.contentType = 5;
    check_both_ways(t, frame_for(t, "tools", kOctet));
    CFLCU_GetMenuToolResponse tr;
    EXPECT_EQ(read_body(tr, "abc", kXml, 9000), -1) << "plain shape";
    ASSERT_GT(read_body(tr, "abc", kXml), 0);
    EXPECT_STREQ(tr.getBody(), "abc");
}

}  // namespace
