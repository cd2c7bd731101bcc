// Client login and session upkeep: cuLogin, cuLogout, cuHeartbeat,
// cuChangePassword, SafeLogin, LoginWithVersion and CU_UserPwdUpdate.
//
// Passwords, digests, challenge answers, session keys and RSA keys are never
// printed: comparisons of texts that hold one say only that they differ.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <typeinfo>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_ChangePassword.h"
#include "protocol/CFL_CU/CFL_CU_HeartBeat.h"
#include "protocol/CFL_CU/CFL_CU_Login.h"
#include "protocol/CFL_CU/CFL_CU_LoginWithVersion.h"
#include "protocol/CFL_CU/CFL_CU_Logout.h"
#include "protocol/CFL_CU/CFL_CU_SafeLogin.h"
#include "protocol/CFL_CU/CFL_CU_UserPwdUpdate.h"
#include "support/messages.h"

namespace {

// An XmlHelper body: the declaration, then one tab-indented line per element.
using Elements = std::vector<std::pair<std::string, std::string>>;
// Values go in as they are, with no escaping, so a caller that expects "&" in the output must pass
// "&amp;" itself. An empty value gives an open and a close tag, as in "<addr></addr>", not a
// self-closing one. The list is a vector of pairs because the comparison is byte for byte, so the
// order of elements matters.
std::string helper_body(const Elements& elements) {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n";
    for (const auto& e : elements) s += "\t<" + e.first + ">" + e.second + "</" + e.first + ">\n";
    return s + "</body>\n";
}

// The elements of a new login answer, in wire order.
Elements new_login_answer() {
    // These are the 41 elements of an answer on which nothing was set. Three numbers start at -1
    // instead of 0: "isLeader", "alarmTimeout" and "inputPasswordRemainTimes". "passwdHint" is
    // absent from the list because the writer leaves it out while the hint is empty.
    return {{"sessionkey", ""},
            {"time", "0"},
            {"id", "0"},
            {"expires", "0"},
            {"addr", ""},
            {"alias", ""},
            {"version", ""},
            {"level", "0"},
            {"userrealname", ""},
            {"_coding", ""},
            {"_codeName", ""},
            {"_clientVersion", ""},
            {"_platFormVersion", ""},
            {"_customerType", "0"},
            {"realm", ""},
            {"nonce", ""},
            {"hideRecord", "0"},
            {"webAddrs", ""},
            {"taskRight", "0"},
            {"whiteList", "0"},
            {"previewRight", "0"},
            {"salesManId", ""},
            {"rsaKey", ""},
            {"isLeader", "-1"},
            {"callNumber", ""},
            {"singleSupervise", "0"},
            {"UnifiedConfig", "0"},
            {"curServerTime", "0"},
            {"needAlarmType", "0"},
            {"alarmTimeout", "-1"},
            {"inputPasswordRemainTimes", "-1"},
            {"PlatformUserId", "0"},
            {"pwdExpiresTime", "0"},
            {"specifySession", "0"},
            {"platformFlag", ""},
            {"userLockTime", "0"},
            {"userIp", ""},
            {"supportBatch", "0"},
            {"policeCode", ""},
            {"supportForced", "0"},
            {"https", "0"}};
}

}  // namespace

// ---- requests ------------------------------------------------------------------------

// Writes each request and checks its whole frame; reads the frame back
// through message creation and checks that the copy writes the same frame
// again, so every field travelled both ways.
TEST(SessionRequests, FramesBothWays) {
    // A case holds a factory instead of a message, so the loop creates and owns its own object.
    // The body is spelled out by hand and not taken from the writer, which makes a renamed key or
    // a changed order show up as a difference.
    struct Case {
        const char* what;
        std::function<CFLMessageRequest*()> make;
        std::string body;
        bool secret;  // the body holds a password or digest: never printed
    } cases[] = {
        {"new login", req<CFLCULoginRequest>(),
         "id=0&username=&password=&_role=0&_macAddr=&auth=0&realm=kel&nonce=&response=&loginType=0&cuVersion=&"
         "userPhone=&IMEINumber=&PhoneType=&forced=0&specifySession=0&platformFlag=&passwordType=0&pkiChecked=0&"
         "CuVersionChecked=0",
         false},
        {"login with signed fields at -1 and unsigned ones at 2^32 - 1",
         req<CFLCULoginRequest>([](CFLCULoginRequest& m) {
             // The largest 32-bit value tells the two kinds of number apart: an unsigned field
             // must print 4294967295, where a signed one with the same bits would print -1, as
             // "_role" does below.
             m._userId = 4294967295u;
             strcpy(m._username, "ann");
             strcpy(m._password, "not-a-real-one");
             m._role = -1;
             m._macAddr.assign("00:11");
             m._auth = 2;
             m._response.assign("r3sp");
             // A new request carries "kel" here, so the empty text has to be assigned for the body
             // to show "realm=" with nothing after it.
             m._realm.assign("");
             m._nonce.assign("n");
             // The lowest 32-bit value has no positive counterpart, so a writer that negates
             // before printing would get it wrong. The expected text is -2147483648.
             m._loginType = INT32_MIN;
             m._cuVersion.assign("1.2");
             m._userPhone.assign("555");
             m._IMEINumber.assign("35");
             m._phonetype.assign("p");
             m._forced = 1;
             m._specifySession = 4294967295u;
             m._platformFlag.assign("pf");
             m._passwordType = -2;
             m._pkiChecked = 1;
             m._CuVersionChecked = 1;
         }),
         "id=4294967295&username=ann&password=not-a-real-one&_role=-1&_macAddr=00:11&auth=2&realm=&nonce=n&"
         "response=r3sp&loginType=-2147483648&cuVersion=1.2&userPhone=555&IMEINumber=35&PhoneType=p&forced=1&"
         "specifySession=4294967295&platformFlag=pf&passwordType=-2&pkiChecked=1&CuVersionChecked=1",
         true},
        {"logout for user 7", req<CFLCULogoutRequest>([](CFLCULogoutRequest& m) { m._userId = 7; }), "id=7", false},
        {"heartbeat", req<CFLCUHeartBeatRequest>([](CFLCUHeartBeatRequest& m) {
             m._userId = 7;
             // The member is called "_seconds" but travels under the key "expires"; the answer to
             // this request uses the same key for its "_expires".
             m._seconds = 90;
         }),
         "id=7&expires=90", false},
        {"change password, id -1 as unsigned", req<CFLCUChangePasswordRequest>([](CFLCUChangePasswordRequest& m) {
             // This member is signed while its key is written unsigned, so -1 must come out as
             // 4294967295. The reader turns that text back into -1, which keeps the round trip
             // exact.
             m._userID = -1;
             // The 128th byte is not written here: the text ends there because a new message
             // starts with the field zeroed. The new password precedes the old one on the wire,
             // whatever the order of assignment.
             memset(m._oldPassword, 'o', 127);  // full width: written whole
             strcpy(m._newPassword, "new");
         }),
         "unitId=4294967295&newpassword=new&oldpassword=" + std::string(127, 'o'), true},
        {"safe login", req<CFLSafeLoginRequest>([](CFLSafeLoginRequest& m) {
             strcpy(m.username, "ann");
             strcpy(m.digest, "d1g");
         }),
         "username=ann&digest=d1g", true},
        {"login with version", req<CFLLoginWithVersionRequest>([](CFLLoginWithVersionRequest& m) {
             // "m_param" is left alone and still appears as "m_param=0", because the writer does
             // not skip fields that hold zero.
             m.m_expires = 4294967295u;
             strcpy(m.clientVersion, "v2");
         }),
         "m_expires=4294967295&m_param=0&clientVersion=v2", false},
        {"password update", req<CFLCUUserPwdUpdateRequest>([](CFLCUUserPwdUpdateRequest& m) {
             m._userId = 5;
             strcpy(m._oldPwd, "o");
             strcpy(m._newPwd, "n");
         }),
         "userId=5&oldPwd=o&newPwd=n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessageRequest> m(c.make());
        std::string op = op_name(*m);
        // The expected frame takes its operation name from the message itself, for both the URL
        // and the asynch line, so what this comparison really pins is the layout, the content
        // type, the length and the body.
        std::string want = request_frame("http://h:1/" + op, kOctet, asynch(op), c.body);
        std::string f = serialized(*m);
        // EXPECT_EQ prints both operands when it fails, which would put the password into the test
        // log. EXPECT_TRUE on the comparison prints just the expression and the given message, so
        // secret cases take that branch.
        if (c.secret)
            EXPECT_TRUE(f == want) << "frame differs (not printed: it holds a password)";
        else
            EXPECT_EQ(f, want);
        // The length is a result of writing, so it can be checked only after serialized() has run.
        // For a new login it is 220.
        EXPECT_EQ(m->contentLength, (int)c.body.size());

        // The parser gets a writable pointer into "f", and "f" is compared again at the end of the
        // loop, so reading must leave the bytes of the frame as they were. "used" reports how far
        // the parser got and has to reach the end of the frame.
        int used = 0;
        std::unique_ptr<CFLMessage> back(CFLMessage::createPDUFromStream(&f[0], (int)f.size(), used));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(used, (int)f.size());
        // No class is named when the frame is read, so creation has to pick it from the frame. The
        // cast proves that it is a request, and typeid that it is exactly the class that was
        // written, not a base or a sibling that happens to accept the same body.
        CFLMessageRequest* b = dynamic_cast<CFLMessageRequest*>(back.get());
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(typeid(*b), typeid(*m));
        // The copy is given the destination by hand, since the URL it writes is built from these
        // two members. Without them the second frame could differ from the first in its URL even
        // though the body survived.
        strcpy(b->_destIp, "h");
        b->_destPort = 1;
        EXPECT_TRUE(serialized(*b) == f) << "the copy writes another frame";
    }
    // This pins the size of the default text, which the test of the inline body limit below uses
    // as its base of 220. A key added to the login request changes both numbers.
    EXPECT_EQ(std::string("id=0&username=&password=&_role=0&_macAddr=&auth=0&realm=kel&nonce=&response=&loginType=0&"
                          "cuVersion=&userPhone=&IMEINumber=&PhoneType=&forced=0&specifySession=0&platformFlag=&"
                          "passwordType=0&pkiChecked=0&CuVersionChecked=0")
                  .size(),
              220u);
}

// The login request's reader: UrlHelper pairs, split at their last "=",
// nothing trimmed, the last of repeated keys, every field assigned.
TEST(SessionRequests, LoginReaderTakesEveryKeyWithTheSignedGetter) {
    // A new request already holds 0 in "_auth" and an empty "_nonce", so both are filled first.
    // Otherwise the checks could not tell a field that was reset from one that was never touched.
    CFLCULoginRequest m;
    m._auth = 9;
    m._nonce.assign("held");
    const std::string longName(70, 'u'), longPassword(1100, 'p'), mac(3000, 'm');
    // One body covers the width rules together. The user name of 70 characters keeps 63 and the
    // password of 1100 keeps 1023, one less than the array for the terminator, while the 3000
    // characters of "_macAddr" go to a growable text and stay whole. "_role=4294967295" does not
    // fit a signed 32-bit number and wraps to -1.
    ASSERT_GT(read_request(m, "id=-1&specifySession=4294967295&_role=4294967295&username=" + longName + "&password=" +
                                  longPassword + "&_macAddr=" + mac + "&forced=1&forced=2&response=a=b& loginType=3"),
              0);
    EXPECT_EQ(m._userId, 4294967295u) << "\"-1\" keeps its bits";
    EXPECT_EQ(m._specifySession, 4294967295u);
    EXPECT_EQ(m._role, -1);
    EXPECT_EQ(std::string(m._username), longName.substr(0, 63));
    EXPECT_TRUE(std::string(m._password) == longPassword.substr(0, 1023)) << "password cut elsewhere (not printed)";
    EXPECT_EQ(std::string(m._macAddr.c_str()), mac) << "growable texts are taken whole";
    EXPECT_EQ(m._forced, 2) << "the last repeat wins";
    EXPECT_EQ(m._response.length(), 0) << "split at the last \"=\": the key is \"response=a\"";
    EXPECT_EQ(m._loginType, 0) << "nothing is trimmed: \" loginType\" is no key";
    EXPECT_EQ(m._auth, 0) << "an absent key sets its field to 0";
    EXPECT_EQ(m._nonce.length(), 0);
    EXPECT_EQ(m._realm.length(), 0) << "the \"kel\" default is gone once a body is read";
}

// The URL-form readers trim and leave absent keys; the UrlHelper readers
// neither trim nor leave a field unread.
TEST(SessionRequests, UpkeepReaders) {
    // The keys come in the opposite order from the writer's, with blanks around both the key and
    // the value. The same object then reads a second body, so the 90 seen afterwards can only be
    // left over from the first.
    CFLCUHeartBeatRequest hb;
    ASSERT_GT(read_request(hb, " expires = 90 &id=7"), 0);
    EXPECT_EQ(hb._userId, 7u);
    EXPECT_EQ(hb._seconds, 90u);
    ASSERT_GT(read_request(hb, "id=8"), 0);
    EXPECT_EQ(hb._seconds, 90u) << "a key that does not come leaves its field";

    CFLCULogoutRequest out;
    ASSERT_GT(read_request(out, "id=4294967295"), 0);
    EXPECT_EQ(out._userId, 4294967295u);

    CFLCUChangePasswordRequest pw;
    const std::string p200(200, 'x');
    // The text 4294967295 is 2^32 - 1, whose bits are -1 in the signed member. This is the reverse
    // of what the writer does with that id.
    ASSERT_GT(read_request(pw, "oldpassword=" + p200 + "&unitId=4294967295&newpassword=n"), 0);
    EXPECT_EQ(pw._userID, -1);
    EXPECT_EQ(strlen(pw._oldPassword), 127u) << "a 200-character password keeps 127";
    EXPECT_TRUE(memcmp(pw._oldPassword, p200.data(), 127) == 0) << "password differs (not printed)";
    EXPECT_STREQ(pw._newPassword, "n");

    CFLCUUserPwdUpdateRequest upd;
    // The 3 is there to be overwritten: it must become 0 although the body says nothing about
    // "userId". The heartbeat reader above does the opposite and leaves such a field, so the two
    // kinds of reader cannot be swapped without changing what callers see.
    upd._userId = 3;
    ASSERT_GT(read_request(upd, "oldPwd=" + std::string(60, 'o')), 0);
    EXPECT_EQ(strlen(upd._oldPwd), 49u) << "a 60-character password keeps 49";
    EXPECT_EQ(upd._userId, 0u) << "an absent UrlHelper key sets its field to 0";

    CFLLoginWithVersionRequest ver;
    // Both numbers end up the same from different spellings: "-1" and "4294967295" describe the
    // same 32 bits in an unsigned field.
    ASSERT_GT(read_request(ver, "m_expires=-1&m_param=4294967295&clientVersion=" + std::string(70, 'v')), 0);
    EXPECT_EQ(ver.m_expires, 4294967295u);
    EXPECT_EQ(ver.m_param, 4294967295u);
    EXPECT_EQ(strlen(ver.clientVersion), 63u);

    CFLSafeLoginRequest safe;
    // The digest is filled so that the missing key has something to empty. A digest kept from an
    // earlier read would otherwise be paired with the new user name.
    strcpy(safe.digest, "held");
    ASSERT_GT(read_request(safe, "username=" + std::string(130, 'a')), 0);
    EXPECT_EQ(strlen(safe.username), 127u);
    EXPECT_STREQ(safe.digest, "") << "digest not emptied";

    // A body shorter than its Content-Length is not read.
    CFLCULoginRequest login;
    std::string f = request_frame("http://h:1/cuLogin", kOctet, asynch("cuLogin"), "id=5&username=x");
    // The head announces 15 bytes and 14 arrive. The reader returns -1 before it assigns anything:
    // the id stays 0, although "id=5" did arrive, and the realm keeps the default that a completed
    // read would have cleared.
    f.pop_back();
    EXPECT_EQ(login.deserialize(&f[0], (int)f.size()), -1);
    EXPECT_EQ(login._userId, 0u);
    EXPECT_STREQ(login._realm.c_str(), "kel");
}

// A login text longer than the inline body is refused rather than sent
// with a Content-Length that the frame does not carry.
TEST(SessionRequests, LoginTextBeyondTheInlineBodyIsRefused) {
    CFLCULoginRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    // The default text is 220 bytes with an empty "_macAddr", so 8191 - 220 = 7971 characters
    // bring the body to exactly 8191. That is the longest text that fits the 8192-byte body
    // together with its terminator.
    const int base = 220;  // the text of a new request
    m._macAddr.assign(std::string(8191 - base, 'm').c_str());
    ASSERT_EQ(m.serialize(), 0);
    EXPECT_EQ(m.contentLength, 8191);
    EXPECT_EQ(m.getBodyLen(), 8191);
    // The good frame is kept here, because the check after the refused call compares the message's
    // buffer with it.
    std::string sent = serialized(m);

    // One more character makes 8192 bytes, which leaves no room for the terminator.
    m._macAddr.append("m");
    EXPECT_EQ(m.serialize(), -1);
    // After the refusal the message still holds the previous frame and its length. A caller must
    // therefore go by the return value of serialize(): a length above 0 does not mean that the
    // last call succeeded.
    EXPECT_EQ(std::string(m.getString(), (size_t)m.getLength()), sent) << "no frame was written";
}

// A received body of exactly 8192 bytes has no terminator in the record: the
// reader stops at its end, whatever the frame buffer behind it holds.
TEST(SessionRequests, LoginReadsWithinAnUnterminatedBody) {
    CFLCULoginRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    // The 4000 characters are written into the frame buffer on purpose, and the same object is
    // used for the read. If the reader ran past the end of the body it would meet this text
    // instead of a zero byte.
    m._cuVersion.assign(std::string(4000, 'c').c_str());
    ASSERT_EQ(m.serialize(), 0);  // the frame buffer now holds text

    const std::string head = "_macAddr=";
    // The key and "=" take 9 bytes, so 8183 characters fill the body to 8192 exactly. A reader
    // that went further would give "_macAddr" more than those 8183, which is what the length check
    // below looks for.
    std::string body = head + std::string(8192 - head.size(), 'm');
    std::string f = request_frame("http://h:1/cuLogin", kOctet, asynch("cuLogin"), body);
    ASSERT_EQ(m.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(m._macAddr.length(), 8192 - (int)head.size());
    EXPECT_EQ(m._cuVersion.length(), 0);
}

// ---- answers ---------------------------------------------------------------------------

TEST(LoginAnswer, NewAnswerAndTheHint) {
    CFLCULoginResponse m;
    Elements e = new_login_answer();
    EXPECT_EQ(serialized(m), response_frame(kXml, asynch("cuLogin"), helper_body(e)));
    EXPECT_EQ(m.contentType, 1);

    m.m_passwdHint.assign("pet's name");
    // The hint goes directly after "specifySession" and its apostrophe is written as it is, unlike
    // "&", which the next test expects as "&amp;". The size check after the loop makes sure that
    // the insertion took place: 41 elements plus the hint are 42.
    Elements withHint = e;
    for (size_t i = 0; i < withHint.size(); ++i)
        if (withHint[i].first == "specifySession") {
            withHint.insert(withHint.begin() + (long)i + 1,
                            std::make_pair(std::string("passwdHint"), std::string("pet's name")));
            break;
        }
    ASSERT_EQ(withHint.size(), 42u);
    EXPECT_EQ(serialized(m), response_frame(kXml, asynch("cuLogin"), helper_body(withHint)));
}

// The time member has 64 bits, but the wire carries its low 32 bits as a signed number. 5000000123
// - 4294967296 = 705032827 is sent as that, 2147483648 turns into -2147483648, and 4294967296 into
// 0. "back" is therefore what the receiver holds, not what the sender stored.
TEST(LoginAnswer, NumbersAndTextsBothWays) {
    struct TimeCase {
        int64_t sent;
        const char* text;
        int64_t back;
    } times[] = {
        {2147483648LL, "-2147483648", -2147483648LL}, {4294967296LL, "0", 0}, {4294967295LL, "-1", -1}, {-7, "-7", -7},
        {5000000123LL, "705032827", 705032827},
    };
    for (const TimeCase& t : times) {
        SCOPED_TRACE(t.text);
        CFLCULoginResponse m;
        m._lastLoginTime = t.sent;
        m._userid = 4294967295u;
        m._userLevel = -1;
        m.m_curServerTime = 4000000000u;
        strcpy(m._sessionKey, "0123456789abcde");
        // The key and the code name fill their members up to the last byte, 2047 and 255
        // characters, so a cut that is one too short shows in either direction. The terminators
        // come from the zeroed state of a new answer.
        memset(m.m_rsaEncryptKey, 'k', 2047);
        memset(m._codeName, 'n', 255);
        m.m_webAddrs.assign("http://a&b");
        m.m_passwdHint.assign("hint");
        m.m_strPoliceCode.assign("<pc>");
        std::string f = serialized(m);
        ASSERT_FALSE(f.empty());
        EXPECT_NE(f.find(std::string("<time>") + t.text + "</time>"), std::string::npos);
        EXPECT_NE(f.find("<id>4294967295</id>"), std::string::npos);
        EXPECT_NE(f.find("<level>-1</level>"), std::string::npos);
        EXPECT_NE(f.find("<webAddrs>http://a&amp;b</webAddrs>"), std::string::npos);

        // The object that comes back belongs to the test and is deleted at the end of the loop
        // body. The EXPECT checks in between do not leave the function, so the delete is reached
        // even when one of them fails.
        CFLCULoginResponse* back = read_back<CFLCULoginResponse>(f);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->_lastLoginTime, t.back);
        EXPECT_EQ(back->_userid, 4294967295u) << "read with the signed getter, bits kept";
        EXPECT_EQ(back->_userLevel, -1);
        EXPECT_EQ(back->m_curServerTime, 4000000000u);
        EXPECT_TRUE(strcmp(back->_sessionKey, m._sessionKey) == 0) << "session key differs (not printed)";
        EXPECT_TRUE(strcmp(back->m_rsaEncryptKey, m.m_rsaEncryptKey) == 0) << "RSA key differs (not printed)";
        EXPECT_EQ(std::string(back->_codeName), std::string(255, 'n'));
        EXPECT_STREQ(back->m_webAddrs.c_str(), "http://a&b");
        EXPECT_STREQ(back->m_passwdHint.c_str(), "hint");
        EXPECT_STREQ(back->m_strPoliceCode.c_str(), "<pc>");
        EXPECT_EQ(back->m_nIsLeader, -1);
        // The frames match even where the 64-bit times differ. The cut happens on the first
        // writing, and the value read back, such as -1 for 4294967295, gives the same text again.
        EXPECT_TRUE(serialized(*back) == f) << "the copy writes another frame";
        delete back;
    }
}

TEST(LoginAnswer, ReaderAssignsEveryElement) {
    // Cut to the members' widths; the first of repeated elements counts; an
    // element that does not come sets its field to 0, also the -1 defaults.
    CFLCULoginResponse m;
    // Both members are filled beforehand: 9 must be replaced by the bits of "-1", and "held" must
    // be emptied because the body has no "userIp".
    m._expires = 9;
    m.m_userIp.assign("held");
    // Of the two "id" elements the first gives 1, whereas the login request's reader takes the
    // last of repeated keys. 3000000000 lies above the signed 32-bit range and becomes 3000000000
    // - 4294967296 = -1294967296.
    ASSERT_GT(read_answer(m, "<body><sessionkey>" + std::string(20, 's') +
                                 "</sessionkey><id>1</id><id>2</id>"
                                 "<time>3000000000</time><expires>-1</expires><salesManId>" +
                                 std::string(40, 'x') + "</salesManId></body>"),
              0);
    EXPECT_EQ(strlen(m._sessionKey), 15u) << "a 20-character session key keeps 15";
    EXPECT_EQ(m._userid, 1u);
    EXPECT_EQ(m._lastLoginTime, -1294967296LL) << "the low 32 bits, sign-extended";
    EXPECT_EQ(m._expires, 4294967295u);
    EXPECT_EQ(strlen(m.m_salesManId), 31u);
    EXPECT_EQ(m.m_nIsLeader, 0) << "a body without \"isLeader\" gives 0, not -1";
    EXPECT_EQ(m.m_alarmTimeout, 0);
    EXPECT_EQ(m.m_userIp.length(), 0);

    // A body that is no XML reads as if every element were missing.
    CFLCULoginResponse bad;
    bad._userid = 5;
    bad.m_webAddrs.assign("held");
    // The body element is never closed, so the parse fails, yet the call returns a positive count.
    // The 7 is not picked up, and the earlier 5 becomes 0. The return value alone cannot tell a
    // caller that the document was broken.
    EXPECT_GT(read_answer(bad, "<body><id>7</id>"), 0);
    EXPECT_EQ(bad._userid, 0u);
    EXPECT_EQ(bad.m_webAddrs.length(), 0);
    EXPECT_EQ(bad.m_inputPasswordRemainTimes, 0);

    // A body shorter than its Content-Length: -1, fields untouched.
    CFLCULoginResponse shortBody;
    std::string f = response_frame(kXml, asynch("cuLogin"), "<body><id>7</id></body>");
    // Dropping one byte makes the body shorter than announced, which is found before any parsing.
    // The leader field still shows its initial -1, where a completed read without that element
    // would have made it 0.
    f.pop_back();
    EXPECT_EQ(shortBody.deserialize(&f[0], (int)f.size()), -1);
    EXPECT_EQ(shortBody.m_nIsLeader, -1);
}

// The 9000 characters exceed the 8192-byte body by themselves. Nothing was written before, so the
// length stays 0 here, in contrast to the request test, where an earlier frame remained. The
// refusal leaves no lasting state: with a short text the same object can be written.
TEST(LoginAnswer, DocumentBeyondTheInlineBodyIsRefused) {
    CFLCULoginResponse m;
    m.m_webAddrs.assign(std::string(9000, 'w').c_str());
    EXPECT_EQ(m.serialize(), -1);
    EXPECT_EQ(m.getLength(), 0) << "no frame was written";
    m.m_webAddrs.assign("w");
    EXPECT_EQ(m.serialize(), 0);
}

// The reader takes "unit", "time" and "expires" in that fixed order and stores each as it goes,
// stopping with -1 at the first one missing. Without "time" the 1 of "unit" is already stored,
// while 50 and 60 stay; without "unit" nothing changes. An element that is present but empty
// satisfies the check and keeps its field. Order within the document does not matter.
TEST(SessionAnswers, HeartBeatBothWaysAndItsRequiredElements) {
    CFLCUHeartBeatResponse m;
    m._users = 3;
    m._onlinetime = 4294967295u;
    m._expires = 90;
    const std::string body = xml_body("  <unit>3</unit>\n  <time>4294967295</time>\n  <expires>90</expires>\n");
    EXPECT_EQ(serialized(m), response_frame(kXml, asynch("cuHeartbeat"), body));
    CFLCUHeartBeatResponse* back = read_back<CFLCUHeartBeatResponse>(serialized(m));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->_onlinetime, 4294967295u);
    EXPECT_EQ(back->_expires, 90u);
    delete back;

    struct Case {
        const char* what;
        std::string children;
        int ok;  // 1: read, 0: -1
        uint32_t users, time, expires;
    } cases[] = {
        {"without \"time\"", "<unit>1</unit><expires>2</expires>", 0, 1, 50, 60},
        {"with an empty \"time\"", "<unit>1</unit><time/><expires>2</expires>", 1, 1, 50, 2},
        {"\"time\" without text", "<unit>1</unit><time></time><expires>2</expires>", 1, 1, 50, 2},
        {"without \"unit\"", "<time>1</time><expires>2</expires>", 0, 40, 50, 60},
        {"in another order", "<expires>2</expires><time>1</time><unit>3</unit>", 1, 3, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUHeartBeatResponse r;
        // The starting values 40, 50 and 60 occur in none of the bodies, so a field that was left
        // alone can be told from one that was read.
        r._users = 40;
        r._onlinetime = 50;
        r._expires = 60;
        int got = read_answer(r, "<body>" + c.children + "</body>");
        if (c.ok)
            EXPECT_GT(got, 0);
        else
            EXPECT_EQ(got, -1);
        EXPECT_EQ(r._users, c.users);
        EXPECT_EQ(r._onlinetime, c.time);
        EXPECT_EQ(r._expires, c.expires);
    }
    // The root has to be named "body": another name gives -1 although a "unit" element is inside.
    CFLCUHeartBeatResponse noRoot;
    EXPECT_EQ(read_answer(noRoot, "<other><unit>1</unit></other>"), -1);
}

TEST(SessionAnswers, SaltAnswers) {
    CFLCULogoutResponse out;
    strcpy(out._salt, "abc");
    EXPECT_EQ(serialized(out), response_frame(kXml, asynch("cuLogout"), xml_body("  <useless>abc</useless>\n")));
    CFLCUChangePasswordResponse pw;
    EXPECT_EQ(serialized(pw), response_frame(kXml, asynch("cuChangePassword"), xml_body("  <useless></useless>\n")));

    // The three reads share one object, and their order counts. The first cuts "abcdef" to the
    // three characters that the member can hold, and the later two show that "abc" survives both
    // an empty element and a missing one.
    CFLCULogoutResponse six;
    ASSERT_GT(read_answer(six, "<body><useless>abcdef</useless></body>"), 0);
    EXPECT_STREQ(six._salt, "abc");
    ASSERT_GT(read_answer(six, "<body><useless></useless></body>"), 0);
    EXPECT_STREQ(six._salt, "abc") << "an empty salt keeps the salt";
    ASSERT_GT(read_answer(six, "<body/>"), 0) << "the salt is optional";
    EXPECT_STREQ(six._salt, "abc");
}

// The safe login answer is XML and the login-with-version answer is a key and value text, but both
// readers reset what does not come. The id is signed in both directions, so 4294967295 on the wire
// is read as -1.
TEST(SessionAnswers, SafeLoginAndLoginWithVersion) {
    CFLSafeLoginResponse m;
    strcpy(m.username, "ann");
    strcpy(m.random, "r4nd");
    strcpy(m.version, "3.1");
    m.id = -1;
    EXPECT_EQ(serialized(m),
              response_frame(kXml, asynch("SafeLogin"),
                             helper_body({{"username", "ann"}, {"random", "r4nd"}, {"version", "3.1"}, {"id", "-1"}})));
    CFLSafeLoginResponse* back = read_back<CFLSafeLoginResponse>(serialized(m));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->id, -1);
    EXPECT_STREQ(back->random, "r4nd");
    delete back;

    CFLSafeLoginResponse r;
    r.id = 5;
    strcpy(r.version, "held");
    ASSERT_GT(read_answer(r, "<body><random>" + std::string(70, 'x') + "</random><id>4294967295</id></body>"), 0);
    EXPECT_EQ(strlen(r.random), 63u);
    EXPECT_EQ(r.id, -1);
    EXPECT_STREQ(r.version, "") << "a missing element empties its field";
    // Text that is not XML behaves like a document without elements: the call succeeds and the id
    // goes from -1 to 0.
    EXPECT_GT(read_answer(r, "not a document"), 0) << "the parse result is not tested";
    EXPECT_EQ(r.id, 0);

    CFLLoginWithVersionResponse v;
    strcpy(v.respVersion, "9.9");
    EXPECT_EQ(serialized(v), response_frame(kOctet, asynch("LoginWithVersion"), "respVersion=9.9"));
    CFLLoginWithVersionResponse vr;
    // The content type is passed here because this answer's body is no XML document. The 70
    // characters are cut to 63, and the next read empties the field since its key is absent.
    ASSERT_GT(read_answer(vr, "respVersion=" + std::string(70, 'v'), kOctet), 0);
    EXPECT_EQ(strlen(vr.respVersion), 63u);
    ASSERT_GT(read_answer(vr, "other=1", kOctet), 0);
    EXPECT_STREQ(vr.respVersion, "");
}

// A new answer has neither a content type nor a body of its own, and whatever a caller puts in
// with setBody() is sent unchanged.
TEST(SessionAnswers, PasswordUpdateAnswerIsTheHeadAlone) {
    CFLCUUserPwdUpdateResponse m;
    EXPECT_EQ(serialized(m), response_frame("", asynch("CU_UserPwdUpdate"), ""));
    m.setBody("done", 4);
    EXPECT_EQ(serialized(m), response_frame("", asynch("CU_UserPwdUpdate"), "done")) << "the caller's body travels";

    // These frames are put together by hand so that the announced length can differ from the bytes
    // that follow. An incomplete body of 100 gives -2, not the -1 of the readers above, while
    // 9000, more than the inline body holds, is accepted with 40 bytes present.
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: ";
    const std::string line = asynch("CU_UserPwdUpdate") + "\r\n";
    struct Case {
        const char* what;
        std::string frame;
        int want;  // > 0: the frame's length
    } cases[] = {
        {"40 of 100 bytes", head + "100\r\n" + line + std::string(40, 'b'), -2},
        {"9000 announced", head + "9000\r\n" + line + std::string(40, 'b'), 1},
        {"whole body", head + "3\r\n" + line + "abc", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUUserPwdUpdateResponse r;
        // The case is const and deserialize() takes a writable buffer, so each round works on its
        // own copy of the frame.
        std::string f = c.frame;
        int got = r.deserialize(&f[0], (int)f.size());
        EXPECT_EQ(got, c.want > 0 ? (int)f.size() : c.want);
    }
}
