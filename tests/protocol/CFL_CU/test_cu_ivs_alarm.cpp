// Intelligent video analysis alarms: the two encoded alarm bodies with their
// Base64 data blocks both ways, the picture body and its head, the picture
// answer's length trailer, the picture and rule requests, and the head-only
// shapes.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "cu_messages.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/CFL_CU/CFL_CU_GetIVSRule.h"
#include "protocol/CFL_CU/CFL_CU_IVSAlarm.h"
#include "protocol/CFL_CU/CFL_CU_IVSAlarmPic.h"
#include "support/frames.h"
#include "support/encoded.h"

namespace {

using cutest::CopyBody;
using cutest::expect_request_both_ways;
using cutest::kOctet;
using cutest::op_name;
using cutest::req;

// The caller's body: exactly its bytes on the heap, no terminator behind
// them, so a read past them shows under ASan.
struct Body {
    // An empty text still gets one byte of storage while n stays 0, so the pointer is a real
    // allocation and the length alone says that nothing may be read.
    explicit Body(const std::string& s) : n((int)s.size()), p(new char[s.size() + (s.empty() ? 1 : 0)]) {
        memcpy(p.get(), s.data(), s.size());
    }
    int n;
    std::unique_ptr<char[]> p;
};

// Runs m.decode() on an exact copy of s and passes its result on. The copy is freed on return, so
// whatever a test reads from m afterwards has to be memory of the message itself, not a pointer
// into the input.
template <class T>
int decode(T& m, const std::string& s) {
    Body b(s);
    return m.decode(b.p.get(), b.n);
}

// The body of a request nobody has filled. Numbers print as 0 and texts as nothing, but their keys
// still travel, in this fixed order. The same text must come out again once a block has been
// removed.
const char* const kAlarmDefaults =
    "type=0&status=0&channelno=0&alarmLevel=0&alarmTime=0&devtype=0&id=&alarmSeq=0&url=&count=0&data=";

// The body of a fresh alarm with picture. It is returned by value because the test below edits its
// own copy, replacing single pairs while the key order stays as written here.
std::string with_pic_defaults() {
    return "type=0&status=0&channelno=0&alarmLevel=0&alarmTime=0&devtype=0&id=&ip=&alarmSeq=0&message=&"
           "bySimilarity=0&byRange=0&personName=&year=0&month=0&day=0&personid=&importantRank=0&sex=0&facePicNum=0&"
           "facePicInfo=&personType=0&idType=0&province=&city=&uid=&facePicAddr1=&facePicAddr2=&facePicAddr3=&"
           "dbLongitude=&dbLatitude=&dbHeight=&dbSpeed=&dbAngle=&objectType=0&count=0&data=&picDataLen=0&picData=";
}

// ---- cuIVSAlarm ----

TEST(IvsAlarm, EncodedBodiesBothWays) {
    // The length is given because the literal holds a NUL that would otherwise end the string
    // after "a". These 5 bytes become 8 Base64 characters, hence count=8 in the row that uses
    // them.
    const std::string bin("a\0&b=", 5);  // NUL and the pair separators
    struct Case {
        const char* what;
        // Sets the fields before encoding; null leaves the message as constructed.
        std::function<void(CFLIvsAlarmRequest&)> fill;
        std::string body;
        std::string data;  // the bytes decode() gives back
    } cases[] = {
        {"new", nullptr, kAlarmDefaults, ""},
        {"filled",
         [](CFLIvsAlarmRequest& m) {
             m._type = 1;
             m._status = 2;
             m._channel = -1;
             m._alarmLevel = 3;
             m._alarmTime = 1700000000;
             m._deviceType = 5;
             strcpy(m._deviceId, "dev1");
             m._alarmSeq = 7;
             strcpy(m._ivsURL, "http://a/b?c");
             m.setData("\x01\x02\x03", 3);
         },
         "type=1&status=2&channelno=4294967295&alarmLevel=3&alarmTime=1700000000&devtype=5&id=dev1&alarmSeq=7&"
         "url=http://a/b?c&count=4&data=AQID",
         "\x01\x02\x03"},
        {"binary block", [&bin](CFLIvsAlarmRequest& m) { m.setData(bin.data(), (unsigned)bin.size()); },
         "type=0&status=0&channelno=0&alarmLevel=0&alarmTime=0&devtype=0&id=&alarmSeq=0&url=&count=8&data=YQAmYj0=",
         bin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLIvsAlarmRequest m;
        if (c.fill) c.fill(m);
        std::string body = encoded(m);
        EXPECT_EQ(body, c.body);
        // After encode() the length leaves out the terminator. After decode() it includes it, as
        // the check on the decoded message below shows, so the two lengths differ by one for the
        // same text.
        EXPECT_EQ(m.getEncodeLen(), (int)strlen(m.getEncodeBuf()));

        CFLIvsAlarmRequest back;
        ASSERT_EQ(decode(back, body), 0);
        // The length changes its unit with the direction: setData() with 3 bytes holds 4 Base64
        // characters and sends count=4, while decode() turns them back and reports 3.
        EXPECT_EQ(back.getDataLen(), c.data.size());
        // A body without data still leaves a block behind, so a reader may look at the pointer
        // without a null check after a successful decode().
        ASSERT_NE(back.getData(), nullptr);
        // The length has to be passed, since the "binary block" row has a NUL as its second byte.
        EXPECT_EQ(std::string(back.getData(), back.getDataLen()), c.data);
        EXPECT_EQ(back.getEncodeLen(), (int)body.size() + 1) << "the copy kept and its terminator";
        // The -1 of the "filled" row was printed as 4294967295 and has to come back as -1.
        EXPECT_EQ(back._channel, m._channel);
        EXPECT_STREQ(back._ivsURL, m._ivsURL);
        // The sender's road again from the decoded bytes: the same body.
        back.setData(back.getData(), back.getDataLen());
        // The block just set was read from the message's own memory, so setData() must finish
        // reading its source before it releases the old block. Without that call encode() would
        // send the raw bytes, as it expects Base64 in the block.
        EXPECT_EQ(encoded(back), body);
    }
}

// Checks when the text under "data" becomes a block. It takes a non-zero "count" anywhere in the
// body and a text that is whole Base64. In the other rows decode() still returns 0 and leaves an
// empty block.
TEST(IvsAlarm, DataBlockDecodesOnlyWhenCounted) {
    struct Case {
        const char* body;
        // Number of decoded bytes, not of Base64 characters: "AQID" gives 3 whether count says 4
        // or 1.
        uint32 len;
        const char* data;
    } cases[] = {
        {"count=4&data=AQID", 3, "\x01\x02\x03"},
        {"count=1&data=AQID", 3, "\x01\x02\x03"},  // the count only gates
        {"count=0&data=AQID", 0, ""},
        {"data=AQID", 0, ""},                      // no count
        {"count=4&data=", 0, ""},                  // no text
        {"count=4&data=!!!!", 0, ""},              // not Base64
        {"count=4&data=AQI", 0, ""},               // not a whole Base64 text
        {"count=4&&data=AQID", 0, ""},             // "&&" ends the splitting
        {"data=AQID&count=4", 3, "\x01\x02\x03"},  // any order
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        CFLIvsAlarmRequest m;
        m.setData("xyz", 3);  // a block held from before goes
        ASSERT_EQ(decode(m, c.body), 0);
        EXPECT_EQ(m.getDataLen(), c.len);
        ASSERT_NE(m.getData(), nullptr);
        // One byte more than the text is compared, so the terminator is checked as well. In the
        // rows with an empty block that NUL is the whole comparison. strlen() is enough because no
        // expected block holds a NUL.
        EXPECT_EQ(memcmp(m.getData(), c.data, strlen(c.data) + 1), 0) << "the bytes and a NUL";
    }
}

TEST(IvsAlarm, LongValuesKeepTheirSeparators) {
    // A url over its 1024-byte line loses the end of its value, never its
    // "&": "count" and the block still read.
    CFLIvsAlarmRequest m;
    // The last byte is kept for the terminator, so this is the longest text of a 1024-byte field.
    // Its pair would need 4 + 1023 + 1 characters and a NUL, 5 more than the line has.
    memset(m._ivsURL, 'u', 1023);
    m._ivsURL[1023] = 0;
    m.setData("\x01\x02\x03", 3);
    std::string body = encoded(m);
    // The line holds "url=", the value, "&" and a NUL, which leaves 1024 - 4 - 1 - 1 = 1018
    // characters for the value.
    EXPECT_NE(body.find("&url=" + std::string(1018, 'u') + "&count=4&data=AQID"), std::string::npos);
    CFLIvsAlarmRequest back;
    ASSERT_EQ(decode(back, body), 0);
    EXPECT_EQ(strlen(back._ivsURL), 1018u);
    EXPECT_EQ(back.getDataLen(), 3u);

    // A url that fits its line travels whole.
    CFLIvsAlarmRequest fits;
    // No terminator is written here, so the test relies on the rest of the field being zero in a
    // new message.
    memset(fits._ivsURL, 'u', 1018);
    EXPECT_NE(encoded(fits).find("url=" + std::string(1018, 'u') + "&count"), std::string::npos);

    // Pairs past the tenth cut run to the end as one pair.
    CFLIvsAlarmRequest many;
    // Ten pairs are split off first, and the remainder "type=11&status=12" is read under the key
    // "type". Its number ends at the "&", which gives 11, and "status" is not seen as a key of its
    // own.
    ASSERT_EQ(decode(many, "a=1&b=2&c=3&d=4&e=5&f=6&g=7&h=8&i=9&j=10&type=11&status=12"), 0);
    EXPECT_EQ(many._type, 11) << "the eleventh pair's value is \"11&status=12\"";
    EXPECT_EQ(many._status, 0);
}

// A refused decode() must leave both the block and the encoded text as they were, so a caller can
// go on using the message after -1.
TEST(IvsAlarm, RefusedCallsChangeNothing) {
    CFLIvsAlarmRequest m;
    m.setData("abc", 3);
    ASSERT_EQ(m.encode(), 0);
    // Taken before the refused calls, as a copy, so that a buffer replaced or overwritten by them
    // shows in the comparison.
    std::string before(m.getEncodeBuf(), (size_t)m.getEncodeLen());
    char body[] = "count=4&data=AQID";
    EXPECT_EQ(m.decode(nullptr, 4), -1);
    EXPECT_EQ(m.decode(body, -1), -1);
    // The array has 18 bytes, far fewer than announced, so the refusal must come from the length
    // alone, before the text is read.
    EXPECT_EQ(m.decode(body, cfl::kMaxPeerAllocation + 1), -1);
    // The block is still the Base64 form that setData() made of "abc", which shows that none of
    // the calls decoded anything into it.
    EXPECT_EQ(std::string(m.getData(), m.getDataLen()), "YWJj");
    EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), before);

    // A length without its block.
    CFLIvsAlarmRequest lost;
    // The length is set directly, past setData(), to get a count with no block behind it. encode()
    // has to notice this before it copies and leaves no encoded buffer.
    lost._len = 5;
    EXPECT_EQ(lost.encode(), -1);
    EXPECT_EQ(lost.getEncodeBuf(), nullptr);

    // Null or 0 leave no block.
    m.setData(nullptr, 3);
    // The block "YWJj" held until here is dropped, not kept, when the new source is null, and the
    // length given with it is ignored.
    EXPECT_EQ(m.getData(), nullptr);
    EXPECT_EQ(m.getDataLen(), 0u);
    m.setData("abc", 0);
    EXPECT_EQ(m.getData(), nullptr);
    // Removing the block brings back the default body, with count=0 and an empty "data".
    EXPECT_EQ(encoded(m), kAlarmDefaults);

    // Length 0: an empty block and 0.
    ASSERT_EQ(m.decode(body, 0), 0);
    EXPECT_EQ(m.getDataLen(), 0u);
    // The copy kept is the terminator alone: 0 characters + 1.
    EXPECT_EQ(m.getEncodeLen(), 1);
}

// ---- cuIVSAlarmWithPic ----

TEST(IvsAlarmWithPic, EncodedBodiesBothWays) {
    CFLIvsAlarmWithPicRequest fresh;
    EXPECT_EQ(encoded(fresh), with_pic_defaults());

    CFLIvsAlarmWithPicRequest m;
    m._channel = 4;
    strcpy(m._deviceIp, "10.0.0.9");
    strcpy(m._message, "a b");
    m.m_bySimilarity = 87;
    m.m_personName = "Li Si";
    m.m_year = 1990;
    // Negative numbers travel in unsigned form, so this is expected as sex=4294967295 and must
    // read back as -1.
    m.m_sex = -1;
    m.m_facePicAddr3 = "ftp://x/3.jpg";
    strcpy(m._dbAngle, "12.5");
    m.m_objectType = 2;
    m.setData("\x01\x02\x03", 3);
    // The temporary string ends with this statement, so setPicData() has to take its copy at once.
    // The explicit 4 keeps the byte behind the NUL.
    m.setPicData(std::string("\xff\xd8\0\xd9", 4).data(), 4);
    std::string want = with_pic_defaults();
    // Each left text is looked up in the default body and replaced where it first occurs. It has
    // to be there: a misspelt one gives npos, and replace() then throws out_of_range.
    for (auto r :
         {std::make_pair("channelno=0", "channelno=4"), std::make_pair("ip=&", "ip=10.0.0.9&"),
          std::make_pair("message=&", "message=a b&"), std::make_pair("bySimilarity=0", "bySimilarity=87"),
          std::make_pair("personName=&", "personName=Li Si&"), std::make_pair("year=0", "year=1990"),
          std::make_pair("sex=0", "sex=4294967295"), std::make_pair("facePicAddr3=&", "facePicAddr3=ftp://x/3.jpg&"),
          std::make_pair("dbAngle=&", "dbAngle=12.5&"), std::make_pair("objectType=0", "objectType=2"),
          std::make_pair("count=0&data=&picDataLen=0&picData=", "count=4&data=AQID&picDataLen=8&picData=/9gA2Q==")})
        want.replace(want.find(r.first), strlen(r.first), r.second);
    std::string body = encoded(m);
    EXPECT_EQ(body, want);

    CFLIvsAlarmWithPicRequest back;
    ASSERT_EQ(decode(back, body), 0);
    EXPECT_EQ(std::string(back.getData(), back.getDataLen()), "\x01\x02\x03");
    // Like the data block, the picture counts Base64 characters before sending, 8 here, and raw
    // bytes after decode(), 4.
    EXPECT_EQ(back.getPicDataLen(), 4);
    EXPECT_EQ(std::string(back.getPicData(), 4), std::string("\xff\xd8\0\xd9", 4));
    EXPECT_EQ(back.m_personName, "Li Si");
    EXPECT_EQ(back.m_sex, -1);
    EXPECT_STREQ(back._message, "a b");
    back.setData(back.getData(), back.getDataLen());
    back.setPicData(back.getPicData(), (unsigned)back.getPicDataLen());
    // Both blocks were set again from their decoded bytes, so this covers the way back to Base64
    // for the two of them.
    EXPECT_EQ(encoded(back), body);
}

TEST(IvsAlarmWithPic, FullWidthTextsAndALargeBlockTravelWhole) {
    // Nine long strings, a full message and large blocks: the buffer grows
    // with the text, so the end of the picture is not lost; a string over
    // its 5120-byte line keeps its "&".
    CFLIvsAlarmWithPicRequest m;
    std::string s(5000, 's');
    for (std::string* f : {&m.m_personName, &m.m_personid, &m.m_facePicInfo, &m.m_province, &m.m_city, &m.m_uid,
                           &m.m_facePicAddr1, &m.m_facePicAddr2})
        *f = s;
    // This is the one string longer than its line; the 5000 characters of the others fit with key,
    // "&" and NUL.
    m.m_facePicAddr3 = std::string(6000, 'z');
    memset(m._message, 'm', 4095);
    m.m_objectType = 9;
    std::string data(3000, '\x7f'), pic(6000, '\0');
    // The bytes before are all zero, so a picture that is cut short or filled up with zeros
    // differs here at the latest.
    pic[5999] = 'E';
    m.setData(data.data(), (unsigned)data.size());
    m.setPicData(pic.data(), (unsigned)pic.size());
    std::string body = encoded(m);

    CFLIvsAlarmWithPicRequest back;
    ASSERT_EQ(decode(back, body), 0);
    EXPECT_EQ(back.m_uid, s);
    EXPECT_EQ(strlen(back._message), 4095u);
    // The same sum as for the url of the plain alarm: 5120 less "&", NUL and the 13 characters of
    // the key leaves 5105.
    EXPECT_EQ(back.m_facePicAddr3.size(), 5120u - 2 - strlen("facePicAddr3="));
    EXPECT_EQ(back.m_objectType, 9) << "the next key survives the cut";
    EXPECT_EQ(std::string(back.getData(), back.getDataLen()), data);
    ASSERT_EQ(back.getPicDataLen(), 6000);
    EXPECT_EQ(std::string(back.getPicData(), 6000), pic);
}

// The two blocks have separate gates: "count" opens the data and "picDataLen" the picture, so
// either may decode while the other stays empty.
TEST(IvsAlarmWithPic, PictureDecodesOnlyWhenCountedAndRefusals) {
    struct Case {
        const char* body;
        int32 picLen;
        uint32 dataLen;
    } cases[] = {
        {"count=4&data=AQID&picDataLen=4&picData=AQID", 3, 3},
        {"count=0&data=AQID&picDataLen=4&picData=AQID", 3, 0},
        {"picData=AQID&count=4&data=AQID", 0, 3},  // no picDataLen
        {"picDataLen=-1&picData=AQID", 3, 0},      // any non-zero count
        {"picDataLen=8&picData=%%%%", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        CFLIvsAlarmWithPicRequest m;
        ASSERT_EQ(decode(m, c.body), 0);
        EXPECT_EQ(m.getPicDataLen(), c.picLen);
        EXPECT_EQ(m.getDataLen(), c.dataLen);
        // As with the data block, an empty picture is a non-null block of length 0.
        ASSERT_NE(m.getPicData(), nullptr);
    }

    CFLIvsAlarmWithPicRequest m;
    m._picDataLen = 3;  // a length without its picture
    EXPECT_EQ(m.encode(), -1);
    m.setPicData("pp", 2);
    EXPECT_EQ(m.decode(nullptr, 2), -1);
    // The refused decode() left the picture in its unsent form: "pp" as 4 Base64 characters.
    EXPECT_EQ(std::string(m.getPicData(), (size_t)m.getPicDataLen()), "cHA=");
}

// ---- the head-only shapes ----

TEST(IvsAlarm, HeadsAndAnswers) {
    // The requests read their head only: a large body is accepted at once,
    // a short inline one gives -2.
    std::string large = request_frame("http://h:1/cuIVSAlarm", kOctet, asynch("cuIVSAlarm"), "");
    // The 17 characters are "Content-Length: 0". The frame now announces 20000 bytes but carries
    // its head alone, the way a large body is announced.
    large.replace(large.find("Content-Length: 0"), 17, "Content-Length: 20000");
    std::string shortBody = request_frame("http://h:1/cuIVSAlarm", kOctet, asynch("cuIVSAlarm"), "count=0");
    // 7 bytes are announced and 4 are left.
    shortBody.resize(shortBody.size() - 3);
    CFLIvsAlarmRequest a;
    CFLIvsAlarmWithPicRequest w;
    CFLIvsAlarmPicRequest p;
    CFLMessageRequest* heads[] = {&a, &w, &p};
    for (CFLMessageRequest* r : heads) {
        // The result is the number of bytes used, here the whole head. The announced 20000 are not
        // waited for.
        EXPECT_EQ(r->deserialize(&large[0], (int)large.size()), (int)large.size());
        EXPECT_EQ(r->deserialize(&shortBody[0], (int)shortBody.size()), -2);
    }
    // The answers: plain ones refuse a short body with -1, the rule and the
    // picture answers take a large body.
    std::string res = response_frame("", asynch("cuIVSAlarm"), "abc");
    res.resize(res.size() - 1);
    std::string resLarge = response_frame("", asynch("cuGetIVSRule"), "");
    resLarge.replace(resLarge.find("Content-Length: 0"), 17, "Content-Length: 9000");
    CFLIvsAlarmResponse r1;
    CFLIvsAlarmWithPicResponse r2;
    CFLIvsAlarmPicResponse r3;
    // The element type is spelled out because the three pointers have different types and a plain
    // list would not deduce a common one.
    for (CFLMessageResponse* r : std::initializer_list<CFLMessageResponse*>{&r1, &r2, &r3}) {
        EXPECT_EQ(r->deserialize(&res[0], (int)res.size()), -1);
        // A large announcement is refused just like a short body by these three, while the two
        // answers below accept it.
        EXPECT_EQ(r->deserialize(&resLarge[0], (int)resLarge.size()), -1);
    }
    CFLCUGetIVSRuleResponse rule;
    CFLGetIvsAlarmPicResponse picAnswer;
    for (CFLMessageResponse* r : std::initializer_list<CFLMessageResponse*>{&rule, &picAnswer}) {
        EXPECT_EQ(r->deserialize(&resLarge[0], (int)resLarge.size()), (int)resLarge.size());
        EXPECT_EQ(r->deserialize(&res[0], (int)res.size()), -2);
    }
}

// ---- cuIVSAlarmPic ----

TEST(IvsAlarmPic, HeadFieldsAsFarAsTheirSeparators) {
    // With ":i" this makes exactly 127 characters. The head is cut there, so the row below sees a
    // single ":" and sets no field, though its text has three.
    const std::string x125(125, 'x');
    struct Case {
        const char* what;
        std::string body;
        std::string ip;
        uint32 seq, time;
        std::string pic;
    } cases[] = {
        {"starts with #", std::string("#\0\xffpic", 6), "old", 11, 22, std::string("\0\xffpic", 5)},
        {"one ':'", "a:1.2.3.4#xy", "old", 11, 22, "xy"},
        {"two ':'", "a:1.2.3.4:77#xy", "1.2.3.4", 11, 22, "xy"},
        {"three ':'", "a:1.2.3.4:77:88#xy#z", "1.2.3.4", 77, 88, "xy#z"},
        {"# last", "a:ip:1:2#", "ip", 1, 2, ""},
        {"unsigned ends", "a:ip:-1:4294967295 #", "ip", 4294967295u, 4294967295u, ""},
        {"no numbers", "a:ip::#", "ip", 0, 0, ""},
        {"a NUL ends the head", std::string("a:ip\0:1:2#p", 11), "old", 11, 22, "p"},
        {"127 head characters", x125 + ":i:1:2#p", "old", 11, 22, "p"},
        {"a long ip is cut", "a:" + std::string(100, 'i') + ":1:2#", std::string(63, 'i'), 1, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLIvsAlarmPicRequest m;
        // Values that no row sends tell a field left alone from one that was set to empty or 0.
        strcpy(m._deviceIp, "old");
        m._sequence = 11;
        m._time = 22;
        ASSERT_EQ(decode(m, c.body), 0);
        EXPECT_EQ(std::string(m._deviceIp), c.ip);
        EXPECT_EQ(m._sequence, c.seq);
        EXPECT_EQ(m._time, c.time);
        // The picture starts behind the first "#", and any later "#" belongs to it. It is taken as
        // raw bytes, so NULs count.
        ASSERT_EQ(m._picDataLen, (int32)c.pic.size());
        ASSERT_NE(m._picData, nullptr);
        EXPECT_EQ(std::string(m._picData, c.pic.size()), c.pic);
    }

    // No "#": nothing is set, the picture held stays; refusals change nothing.
    CFLIvsAlarmPicRequest m;
    ASSERT_EQ(decode(m, "a:b:1:2#pic"), 0);
    // A text without "#" is no error: it returns 0, and the values of the first decode() are still
    // there below.
    ASSERT_EQ(decode(m, "a:c:3:4"), 0);
    EXPECT_EQ(decode(m, ""), 0);
    EXPECT_EQ(m.decode(nullptr, 1), -1);
    EXPECT_EQ(m.decode("#", -1), -1);
    EXPECT_STREQ(m._deviceIp, "b");
    EXPECT_EQ(m._sequence, 1u);
    EXPECT_EQ(std::string(m._picData, (size_t)m._picDataLen), "pic");
}

// ---- cuGetIVSAlarmPic ----

TEST(GetIvsAlarmPic, AnswerTrailer) {
    // The answer is the picture, then the alarm data, then 8 characters with the picture's length.
    // For 1000 + 200 + 8 bytes the alarm data is what is left: 1208 - 8 - 1000 = 200.
    std::string pic(1000, '\0'), alarm(200, 'a');
    // Marks the picture's last byte, so a border that is off by one shows on either side.
    pic[999] = 'P';
    struct Case {
        const char* what;
        std::string body;
        int ret;
        // The refused rows differ in what they leave. A trailer of 0 or less is stored before it
        // is refused, while a body that is too short or a length beyond it leaves the 5 set
        // beforehand.
        int32 picLen, alarmLen;
    } cases[] = {
        {"picture, alarm data, trailer", pic + alarm + "00001000", 0, 1000, 200},
        {"blanks before the digits", pic + alarm + "    1000", 0, 1000, 200},
        {"digits end at another character", pic + alarm + "1000x9zz", 0, 1000, 200},
        {"no alarm data", pic + "00001000", 0, 1000, 0},
        {"trailer 0", pic + "00000000", -2, 0, -7},
        {"not a number", pic + "abcdefgh", -2, 0, -7},
        {"negative", pic + "-0000001", -2, -1, -7},
        {"under 8 bytes", "1234567", -2, 5, -7},
        {"above length - 8", "xx00000003", -2, 5, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLGetIvsAlarmPicResponse m;
        m._picDataLen = 5;
        m._alarmDataLen = -7;
        EXPECT_EQ(decode(m, c.body), c.ret);
        EXPECT_EQ(m._picDataLen, c.picLen);
        EXPECT_EQ(m._alarmDataLen, c.alarmLen);
        if (c.ret != 0) {
            EXPECT_EQ(m._picData, nullptr);
            EXPECT_EQ(m._alarmData, nullptr);
            continue;
        }
        EXPECT_EQ(std::string(m._picData, (size_t)m._picDataLen), pic);
        EXPECT_EQ(std::string(m._alarmData, (size_t)m._alarmDataLen), alarm.substr(0, (size_t)c.alarmLen));
    }
    CFLGetIvsAlarmPicResponse m;
    EXPECT_EQ(m.decode(nullptr, 8), -1);
    EXPECT_EQ(m.decode("00000001", -1), -1);
    // Of the 2 bytes before the trailer one is picture, "a", and one is alarm data, "b". The next
    // answer gives both to the picture, which leaves 0 for the alarm data.
    ASSERT_EQ(decode(m, "ab00000001"), 0);
    ASSERT_EQ(decode(m, "cd00000002"), 0);  // a second decode replaces both
    EXPECT_EQ(std::string(m._picData, 2), "cd");
    EXPECT_EQ(m._alarmDataLen, 0);
}

// ---- the URL-form requests ----

TEST(IvsRequests, FramesBothWays) {
    // The url fills its field but travels in part: a pair has room for 127 characters, and "url="
    // takes 4 of them. The rule name of 63 travels whole.
    const std::string url(1023, 'u'), rule(63, 'r');
    struct Case {
        const char* what;
        // Returns a new message that the caller has to delete; the loop below hands it to a
        // unique_ptr.
        std::function<CFLMessageRequest*()> make;
        std::string body;
    } cases[] = {
        {"new picture request", req<CFLGetIvsAlarmPicRequest>(), "DeviceID=&url="},
        {"picture request", req<CFLGetIvsAlarmPicRequest>([](CFLGetIvsAlarmPicRequest& m) {
             strcpy(m._deviceId, "d1");
             strcpy(m._ivsURL, "http://p/1.jpg");
         }),
         "DeviceID=d1&url=http://p/1.jpg"},
        {"123 characters of the url travel",
         req<CFLGetIvsAlarmPicRequest>([&url](CFLGetIvsAlarmPicRequest& m) { strcpy(m._ivsURL, url.c_str()); }),
         "DeviceID=&url=" + std::string(123, 'u')},
        {"new rule request", req<CFLCUGetIVSRuleRequest>(), "id=&channelnum=0&clientid=0&ruleName="},
        {"rule request", req<CFLCUGetIVSRuleRequest>([&rule](CFLCUGetIVSRuleRequest& m) {
             strcpy(m._deviceId, "dev");
             m._channel = -1;
             m._clientId = 5;
             strcpy(m._ruleName, rule.c_str());
         }),
         "id=dev&channelnum=4294967295&clientid=5&ruleName=" + rule},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessageRequest> m(c.make());
        expect_request_both_ways(*m, c.body, true, CopyBody::Emptied);
    }

    // The readers: 127 characters of a pair, values trimmed, other keys and
    // pairs without "=" ignored, absent keys keep their fields.
    CFLGetIvsAlarmPicRequest p;
    strcpy(p._deviceId, "keep");
    ASSERT_GT(cutest::read_request(p, "x=1&noeq& url = " + url), 0);
    EXPECT_STREQ(p._deviceId, "keep");
    // The blanks count towards the 127 characters before they are trimmed, so " url = " uses 7 and
    // 120 characters of the value remain.
    EXPECT_EQ(std::string(p._ivsURL), std::string(127 - strlen(" url = "), 'u'));
    CFLCUGetIVSRuleRequest r;
    ASSERT_GT(cutest::read_request(r, "channelnum=4294967295&clientid=-2&ruleName= a b "), 0);
    EXPECT_EQ(r._channel, -1);
    EXPECT_EQ(r._clientId, -2);
    // Trimming removes the outer blanks; the one inside the name stays.
    EXPECT_STREQ(r._ruleName, "a b");
}

// Serializing adds the pairs behind a text already in the inline body. A second call must not add
// them again, so a message can be serialized twice with the same result.
TEST(IvsRequests, PairsGoBehindTheHostTextOnce) {
    CFLCUGetIVSRuleRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    cfl::setInlineBody(m, "host&", 5);
    std::string f = serialized(m);
    EXPECT_NE(f.find("\r\n\r\nhost&id=&channelnum=0&clientid=0&ruleName="), std::string::npos);
    EXPECT_EQ(serialized(m), f);
}

}  // namespace
