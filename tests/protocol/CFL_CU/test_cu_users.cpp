// Users and groups: a user's groups, a group by type and code, the extended
// information of all users, a user's login data, the cameras of users of a
// domain and a user's leaders.
//
// The login password of "CU_GetUserInfo" is never printed: comparisons of
// texts that hold it say only that they differ.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_AllUserExtInfo.h"
#include "protocol/CFL_CU/CFL_CU_GetGroup.h"
#include "protocol/CFL_CU/CFL_CU_GetLeaderIds.h"
#include "protocol/CFL_CU/CFL_CU_GetUserCameraId.h"
#include "protocol/CFL_CU/CFL_CU_GetUserGroup.h"
#include "protocol/CFL_CU/CFL_CU_GetUserInfo.h"
#include "cu_frames.h"

namespace {

using namespace cu_test;

// The leader answer starts with this declaration, and the frames are compared byte for byte, so
// the capitals of "UTF-8" and the line break count.
const char kHelperDecl[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The user-group answer's body with the given ids.
std::string groups_body(const std::vector<uint32_t>& ids) {
    // With no ids the writer gives one self-closing element with a blank before the slash, not an
    // opening and a closing tag.
    if (ids.empty()) return xml_body("  <groups />\n");
    std::string s = "  <groups>\n";
    // The indentation and the line breaks are part of the expected text: the id 4 becomes four
    // blanks, "<groupid>4</groupid>" and a line break.
    for (uint32_t id : ids) s += "    <groupid>" + std::to_string(id) + "</groupid>\n";
    return xml_body(s + "  </groups>\n");
}

// Writes each message and checks the whole frame; reads it back through
// message creation and checks that the copy writes the same frame again, so
// every field travelled both ways.
TEST(Users, FramesBothWays) {
    // strcpy adds a terminator, so 255 characters occupy 256 bytes and 3071 occupy 3072. One
    // character more would not fit a field of that size.
    const std::string name255(255, 'n');
    const std::string users(3071, 'u');
    const FrameCase cases[] = {
        {"groups of a user",
         req<CFLCUGetUsergroupRequest>([](CFLCUGetUsergroupRequest& m) { m._userId = 4294967295u; }), kOctet,
         "id=4294967295"},
        {"new group query", req<CFLCUGetGroupRequest>(), kOctet, "id=0&type=0&subType=0&code=&reserved=0"},
        {"group query", req<CFLCUGetGroupRequest>([](CFLCUGetGroupRequest& m) {
             m._userId = 3;
             m._type = 1;
             m._subType = -1;
             strcpy(m._code, "A1");
             m._reserved = 0;
         }),
         kOctet, "id=3&type=1&subType=-1&code=A1&reserved=0"},
        {"group query, type -1 unsigned, sub-type -2 signed", req<CFLCUGetGroupRequest>([](CFLCUGetGroupRequest& m) {
             // Two negative numbers in one body take different forms: _type is written unsigned as
             // 4294967295, _subType signed as -2. Both have to come back to the same bits.
             m._type = -1;
             m._subType = -2;
             // The reader must split the pair at its first "=" and leave the second in the value,
             // or the copy would write another frame.
             strcpy(m._code, "a=b");
             m._reserved = 7;
         }),
         kOctet, "id=0&type=4294967295&subType=-2&code=a=b&reserved=7"},
        {"user info, both texts of their whole width",
         req<CFLCUGetUserInfoRequest>([&name255](CFLCUGetUserInfoRequest& m) {
             strcpy(m._username, name255.c_str());
             strcpy(m._usercode, name255.c_str());
         }),
         kOctet, "username=" + name255 + "&userId=" + name255},
        {"cameras of users, flag -1", req<CFLCU_GetUserCameraIdRequest>([](CFLCU_GetUserCameraIdRequest& m) {
             m._flag = -1;
             strcpy(m._userId, "u1$u2");
             // The blank inside the value is written unescaped and has to survive the trimming,
             // which takes blanks off the ends.
             strcpy(m._domainId, "d 1");
         }),
         kOctet, "_flag=-1&_userId=u1$u2&_domainId=d 1"},
        {"cameras of users, the whole width",
         req<CFLCU_GetUserCameraIdRequest>(
             [&users](CFLCU_GetUserCameraIdRequest& m) { strcpy(m._userId, users.c_str()); }),
         kOctet, "_flag=0&_userId=" + users + "&_domainId="},
        {"leaders of a user",
         req<CFLCUGetLeaderIdsRequest>([](CFLCUGetLeaderIdsRequest& m) { m._userId = 4294967295u; }), kOctet,
         "userId=4294967295"},
        {"no groups", res<CFLCUGetUsergroupResponse>(), kXml, groups_body({})},
        {"three groups", res<CFLCUGetUsergroupResponse>([](CFLCUGetUsergroupResponse& m) {
             // The writer goes by _count, so it has to match the number of entries filled below.
             m._count = 3;
             m._groupId[0] = 4;
             m._groupId[1] = 5;
             m._groupId[2] = 4294967295u;
         }),
         kXml, groups_body({4, 5, 4294967295u})},
        {"leaders", res<CFLCUGetLeaderIdsResponse>([](CFLCUGetLeaderIdsResponse& m) {
             // Written signed here, unlike _type of the group query.
             m._isLeader = -1;
             // The second text shows that "&" and "<" are escaped in the XML and restored on
             // reading. The empty third one remains an entry of its own and is not dropped.
             m._leaders = {"b", "a&<", ""};
         }),
         kXml,
         std::string(kHelperDecl) +
             "<body>\n\t<isLeader>-1</isLeader>\n\t<leader>b</leader>\n\t<leader>a&amp;&lt;</leader>\n"
             "\t<leader></leader>\n</body>\n"},
        {"no leaders", res<CFLCUGetLeaderIdsResponse>([](CFLCUGetLeaderIdsResponse& m) { m._isLeader = 1; }), kXml,
         std::string(kHelperDecl) + "<body>\n\t<isLeader>1</isLeader>\n</body>\n"},
    };
    check_frames_both_ways(cases);
}

// A code of its whole width is written whole with its "&"; the reader's
// 256-byte pair buffer keeps 250 characters of it.
TEST(Users, GroupQueryLongCodeAndReader) {
    const std::string code255(255, 'c');
    CFLCUGetGroupRequest m;
    strcpy(m._code, code255.c_str());
    // Stands behind the overlong code in the body, so it shows whether the reader finds its way
    // past the part it cuts off.
    m._reserved = 9;
    ASSERT_EQ(m.serialize(), 0);
    EXPECT_EQ(std::string(m.getBody()), "id=0&type=0&subType=0&code=" + code255 + "&reserved=9");

    CFLCUGetGroupRequest back;
    ASSERT_GT(read_body(back, m.getBody(), kOctet), 0);
    // The key and its "=" take 5 of the 256 bytes and the terminator takes 1, which leaves 250 for
    // the value. The same code therefore does not survive a round trip, although it is written
    // whole.
    EXPECT_EQ(std::string(back._code), code255.substr(0, 250));
    EXPECT_EQ(back._reserved, 9u);

    CFLCUGetGroupRequest r;
    r._reserved = 5;
    // Each number is in the form the writer does not use for it. 4294967294 is 4294967296 - 2 and
    // so reads as -2.
    ASSERT_GT(read_body(r, "type=-1&subType=4294967294&id= 8 ", kOctet), 0);
    EXPECT_EQ(r._type, -1);
    EXPECT_EQ(r._subType, -2) << "either text of the same 32 bits";
    EXPECT_EQ(r._userId, 8u) << "values are trimmed";
    EXPECT_EQ(r._reserved, 5u) << "an absent key leaves its field";
}

TEST(Users, AllUserExtInfoSendsNoBody) {
    CFLAllUserExtInfoRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    // Text and length are both set, 16 characters, as if the host had prepared a body. Serializing
    // has to drop both, or the frame would carry them.
    strcpy(m.getBody(), "left by the host");
    m.contentLength = 16;
    std::string f = serialized(m);
    EXPECT_EQ(f, request_frame("http://h:1/allUserExtInfo", kOctet, asynch("allUserExtInfo"), ""));
    // The buffer is emptied as well, so the host's text is gone after the call and not merely left
    // out of the frame.
    EXPECT_EQ(m.getBody()[0], 0);

    CFLAllUserExtInfoRequest back;
    // 3 bytes are there and 9 are announced. A complete body, as in the next call, is accepted
    // although this request has none of its own to read.
    EXPECT_EQ(read_body(back, "abc", kOctet, 9), -1) << "plain shape: an incomplete body";
    EXPECT_GT(read_body(back, "abc", kOctet), 0);
}

TEST(Users, GroupsAnswerReader) {
    std::vector<uint32_t> forty;
    for (uint32_t i = 0; i < 40; ++i) forty.push_back(100 + i);

    CFLCUGetUsergroupResponse w;
    w._count = 40;
    // 32 entries are filled while _count says 40, so the writer has to limit the count itself and
    // must not go by the field alone.
    for (int i = 0; i < 32; ++i) w._groupId[i] = 100 + i;
    ASSERT_EQ(w.serialize(), 0);
    EXPECT_EQ(std::string(w.getBody()), groups_body(std::vector<uint32_t>(forty.begin(), forty.begin() + 32)))
        << "a count above 32 writes 32";

    struct Case {
        const char* what;
        std::string body;
        // -1 is used for a body that has fully arrived; another number is announced in the head in
        // place of its real length.
        int contentLength;
        int result;  // 1: the frame's count
        std::vector<uint32_t> ids;
    } cases[] = {
        {"forty ids read 32", groups_body(forty), -1, 1, std::vector<uint32_t>(forty.begin(), forty.begin() + 32)},
        {"an id without text counts as 0",
         xml_body("  <groups><groupid>7</groupid><groupid/><groupid>x</groupid><other>9</other></groups>\n"),
         -1,
         1,
         {7, 0, 0}},
        {"only the first groups",
         xml_body("  <groups><groupid>1</groupid></groups><groups><groupid>2</groupid></groups>\n"),
         -1,
         1,
         {1}},
        {"no groups element", "<body/>", -1, 1, {}},
        {"groups without ids", groups_body({}), -1, 1, {}},
        {"not XML", "<body><groups>", -1, -1, {}},
        {"no body root", "<root><groups><groupid>1</groupid></groups></root>", -1, -1, {}},
        {"body not fully arrived", groups_body({1}), 4000, -2, {2, 3}},
    };
    // The results show when the old ids go. A body that is still arriving returns -2 and keeps {2,
    // 3}. After that check the count is reset, so a text that does not parse or has no "body" root
    // returns -1 with no ids left. A missing "groups" element is no error and gives an empty list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUGetUsergroupResponse m;
        m._count = 2;  // stale entries of an earlier reading
        m._groupId[0] = 2;
        m._groupId[1] = 3;
        std::string f = frame_for(m, c.body, kXml, c.contentLength);
        int rc = m.deserialize(&f[0], (int)f.size());
        if (c.result == 1)
            EXPECT_EQ(rc, (int)f.size());
        else
            EXPECT_EQ(rc, c.result);
        // Stops the test on a wrong count, so the loop compares entries that the reader has really
        // set.
        ASSERT_EQ(m._count, c.ids.size());
        for (size_t i = 0; i < c.ids.size(); ++i) EXPECT_EQ(m._groupId[i], c.ids[i]) << i;
    }
}

// A frame announcing a large body is read from its inline part all the same.
TEST(Users, GroupsAnswerReadsOnPastInlineBody) {
    std::string body = groups_body({11, 12});
    // Blanks after the root element are legal in XML, so the padded text still parses. It fills
    // 8192 bytes, and 808 of the announced 9000 are still to come.
    body.resize(8192, ' ');
    CFLCUGetUsergroupResponse m;
    std::string f = frame_for(m, body, kXml, 9000);
    ASSERT_EQ(m.deserialize(&f[0], (int)f.size()), (int)f.size());
    ASSERT_EQ(m._count, 2u);
    EXPECT_EQ(m._groupId[1], 12u);
}

TEST(Users, UserInfoAnswer) {
    const std::string pwd255(255, 'p');
    CFLCUGetUserInfoResponse w;
    strcpy(w._loginname, "ann");
    strcpy(w._loginpwd, pwd255.c_str());
    std::string want =
        frame_for(w, xml_body("  <loginname>ann</loginname>\n  <loginpwd>" + pwd255 + "</loginpwd>\n"), kXml);
    std::string f = serialized(w);
    EXPECT_TRUE(f == want) << "frame differs (not printed: it holds a password)";
    // The message is created from the frame itself, so this also checks that the frame is
    // recognised as this type. A null result means it was not.
    std::unique_ptr<CFLCUGetUserInfoResponse> back(read_back<CFLCUGetUserInfoResponse>(f));
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->_loginname, "ann");
    EXPECT_TRUE(std::string(back->_loginpwd) == pwd255) << "password differs (not printed)";

    struct Case {
        const char* what;
        std::string children;
        int result;  // 1: the frame's count
        const char* name;
        const char* pwd;
    } cases[] = {
        {"both", "<loginname>bo</loginname><loginpwd>x</loginpwd>", 1, "bo", "x"},
        {"empty password element keeps the password", "<loginname>bo</loginname><loginpwd></loginpwd>", 1, "bo", "old"},
        {"no password", "<loginname>bo</loginname>", -1, "bo", "old"},
        {"no login name", "<loginpwd>x</loginpwd>", -1, "old", "old"},
    };
    // The login name is read and stored first, then the password. Without a password the call
    // fails but the name has already changed; without a name it fails before the password is
    // looked at. An empty password element counts as present, so the call succeeds while the old
    // password stays.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUGetUserInfoResponse m;
        strcpy(m._loginname, "old");
        strcpy(m._loginpwd, "old");
        std::string fr = frame_for(m, xml_body(c.children), kXml);
        int rc = m.deserialize(&fr[0], (int)fr.size());
        EXPECT_EQ(rc, c.result == 1 ? (int)fr.size() : c.result);
        EXPECT_STREQ(m._loginname, c.name);
        EXPECT_TRUE(strcmp(m._loginpwd, c.pwd) == 0) << "password differs (not printed)";
    }
}

TEST(Users, LeaderAnswerReader) {
    CFLCUGetLeaderIdsResponse m;
    m._isLeader = 5;
    // An entry of an earlier reading, which must not show up among the new ones.
    m._leaders = {"stale"};
    // "isLeader" stands between the leaders to show that the order of the elements does not
    // matter. The leaders themselves keep their order in the document, and the one nested in "x"
    // is skipped because it is no direct child of the body.
    std::string body = std::string(kHelperDecl) +
                       "<body><leader>3</leader><isLeader>4294967295</isLeader><leader>1</leader>"
                       "<x><leader>deep</leader></x><leader>2</leader></body>";
    ASSERT_GT(read_body(m, body, kXml), 0);
    EXPECT_EQ(m._isLeader, -1);
    EXPECT_EQ(m._leaders, (std::vector<std::string>{"3", "1", "2"})) << "the list is emptied first";

    // Success with 0 and an empty list also follows from a text that is not XML, so the result
    // does not tell a broken answer from a user without leaders. The old values are cleared in
    // this case too.
    ASSERT_GT(read_body(m, "not xml", kXml), 0) << "a body that does not parse still reads";
    EXPECT_EQ(m._isLeader, 0);
    EXPECT_TRUE(m._leaders.empty());

    // The 7 bytes of the body are complete XML, but 100 are announced, so it is refused.
    EXPECT_EQ(read_body(m, "<body/>", kXml, 100), -1) << "plain shape";
}

TEST(Users, OversizedLeaderListIsRefused) {
    CFLCUGetLeaderIdsResponse m;
    // Each leader takes 29 bytes with its tags, tab and line break. 400 of them need 11600 bytes,
    // more than the 8192 of an inline body.
    m._leaders.assign(400, std::string(10, 'l'));
    strcpy(m.getBody(), "before");
    EXPECT_EQ(m.serialize(), -1);
    EXPECT_STREQ(m.getBody(), "before") << "the body is left as it was";
    // 200 leaders take 5800 bytes and fit. The refusal leaves no trace in the message, so it can
    // be serialized once the list is shorter.
    m._leaders.resize(200);
    EXPECT_EQ(m.serialize(), 0);
}

// The answers without a body of their own: the data the answering host puts
// into the frame travels as it stands and is left in the frame on reading.
TEST(Users, HeadOnlyAnswers) {
    std::function<CFLMessage*()> makers[] = {res<CFLCUGetGroupResponse>(), res<CFLAllUserExtInfoResponse>(),
                                             res<CFLCU_GetUserCameraIdResponse>()};
    for (auto& make : makers) {
        std::unique_ptr<CFLMessage> m(make());
        SCOPED_TRACE(op_name(*m));
        // The body is reached through HTTPCommon, so each of the three types has to derive from it
        // for this cast to succeed.
        HTTPCommon& h = *dynamic_cast<HTTPCommon*>(m.get());
        // Put straight into the body buffer as a host would do it. Serializing must leave it
        // there, unlike the request for all users' extended information, which empties its body.
        strcpy(h.getBody(), "host data");
        check_both_ways(*m, frame_for(*m, "host data", ""));

        // A fresh message, so the host's text from the writing half cannot pass for something that
        // was read.
        std::unique_ptr<CFLMessage> r(make());
        HTTPCommon& rh = *dynamic_cast<HTTPCommon*>(r.get());
        EXPECT_EQ(read_body(*r, "abc", "", 20000), (int)frame_for(*r, "abc", "", 20000).size())
            << "a large body follows apart";
        // 60 of 100 announced bytes is a short body and gives -2, while 3 of 20000 above is
        // accepted because a body that large arrives separately.
        EXPECT_EQ(read_body(*r, std::string(60, 'x'), "", 100), -2);
        ASSERT_GT(read_body(*r, "<data/>", kXml), 0);
        // The reader does not interpret the data; the caller takes it from the body buffer by its
        // length.
        EXPECT_EQ(std::string(rh.getBody(), (size_t)rh.getBodyLen()), "<data/>");
    }
}

}  // namespace
