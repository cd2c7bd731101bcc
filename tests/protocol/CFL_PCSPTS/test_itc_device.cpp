// ITC device registration: the record with repeated per-channel keys, its
// removal and completion, and the extended registration through UrlHelper
// with indexed keys, carried as the large body.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/CFL_PCSPTS/CFL_FUN_RegDev_Complete.h"
#include "protocol/CFL_PCSPTS/CFL_Fun_AddITCDevice.h"
#include "protocol/CFL_PCSPTS/CFL_Fun_AddITCDeviceEx.h"
#include "protocol/CFL_PCSPTS/CFL_Fun_DelItcDevice.h"
#include "support/frames.h"
#include "support/encoded.h"

namespace {


// Checks two ways of sending the same kind of device record. The plain registration repeats a key
// once per channel, places values by order of occurrence and has to fit the inline body; the
// extended one numbers its keys, writes as many channels as the record claims up to 64, and
// travels as a separately attached large body. Most tests serialize or encode a record, compare
// the text, read it back and serialize again, so that a lost field shows as a difference. This
// helper builds the expected request frames, whose host and port must match the destination set in
// each message.
std::string frame_of(const char* op, const std::string& body) {
    return request_frame(std::string("http://10.0.0.2:7100/") + op, kOctet, asynch(op), body);
}

// The pair brings its own "&", so the result can be joined directly to the next group of keys.
std::string repeat(const std::string& pair, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += pair;
    return s;
}

// ---- the repeated-key knobs ---------------------------------------------------------

TEST(RepeatedKeys, WriterAndReaderWithCaps) {
    CFLAddITCDeviceRequset frame;  // any message serves as the frame record
    // The empty third entry is still written as "n=": skipping it would move later values into the
    // wrong slot, since position is all that identifies an entry.
    char names[3][4] = {"a", "bcd", ""};
    // The cap of 2 in the writer call keeps the third value out. The -1 goes out as unsigned
    // 32-bit text, 4294967295.
    int flags[3] = {1, -1, 0};
    strcpy(frame._destIp, "h");
    // last() drops the separator after the field that follows it, so the body ends in "end=0"
    // without an "&".
    ASSERT_EQ(cfl::UrlFormWriter(frame, 64).list("n", names).list("f", flags, 2).last().u32("end", 0).finish(), 0);
    EXPECT_EQ(inline_body(frame), "n=a&n=bcd&n=&f=1&f=4294967295&end=0");

    char got[3][4] = {};
    int nums[3] = {7, 7, 7};
    cfl::UrlFormReader r(frame, 64);
    // The cap for n is given as 2, while the one for f comes from the array size of 3.
    r.list("n", got, 2).list("f", nums);
    // The keys are interleaved to show that each list counts its own occurrences. The third n and
    // the fourth f exceed their caps and are dropped.
    std::string body = "n=x&f=1&n=toolong&n=z&f=2&f=3&f=4";
    ASSERT_EQ(r.readBody(body.data(), (int)body.size()), 0);
    EXPECT_STREQ(got[0], "x");
    EXPECT_STREQ(got[1], "too") << "entries are bounded by their width";
    EXPECT_STREQ(got[2], "") << "beyond the cap";
    EXPECT_EQ(nums[0], 1);
    EXPECT_EQ(nums[2], 3);
    // The counters start again for every body.
    std::string again = "f=9";
    ASSERT_EQ(r.readBody(again.data(), (int)again.size()), 0);
    EXPECT_EQ(nums[0], 9);
    // The second body holds a single f, which goes to slot 0 again. Slots it does not mention keep
    // the values of the previous body, so the 2 is still there.
    EXPECT_EQ(nums[1], 2);
}

// ---- funAddItcDevice ------------------------------------------------------------------

TEST(AddItcDevice, NewRequestBody) {
    CFLAddITCDeviceRequset m;
    strcpy(m._destIp, "10.0.0.2");
    m._destPort = 7100;
    std::string f = serialized(m);
    ASSERT_FALSE(f.empty());
    std::string body = inline_body(m);
    // The leading fields take 50 characters, the eleven per-channel keys 96 for each of 64
    // channels, 6144 together, and the closing fields 90: 50 + 6144 + 90 = 6284.
    EXPECT_EQ(body.size(), 6284u);
    std::string expect = "port=0&devtype=0&id=&name=&username=&userpsw=&ip=&";
    for (const char* k : {"chnlname", "channelno"}) expect += repeat(std::string(k) + "=&", 64);
    // All 64 entries of one key come before the next key begins, and all are written even though
    // channelnum is 0.
    expect += repeat("bPause=0&", 64);
    for (const char* k : {"direct", "laneNo", "flag1", "flag2", "bigmax", "bigmin", "smallmax", "smallmin"})
        expect += repeat(std::string(k) + "=&", 64);
    expect += "model=0&provider=0&channelnum=0&minSpeed=0&maxSpeed=0&bigminSpeed=0&bigmaxSpeed=0&useless=";
    // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of over six thousand
    // characters.
    EXPECT_TRUE(body == expect);
    EXPECT_TRUE(f == frame_of("funAddItcDevice", expect));
    EXPECT_EQ(serialized(m), f) << "a second serialize writes the same frame";
}

TEST(AddItcDevice, FilledRecordBothWays) {
    CFLAddITCDeviceRequset m;
    strcpy(m._destIp, "10.0.0.2");
    m._destPort = 7100;
    strcpy(m._devId, "itc1");
    strcpy(m._devname, "gate");
    strcpy(m._user, "u");
    strcpy(m._password, "p");
    strcpy(m._devIp, "10.1.1.1");
    // The writer prints the port as unsigned, 4294967295, and the reader has to turn that back
    // into -1.
    m._port = -1;
    // The channel count does not limit the lists: entries up to c63 are still expected below.
    m._chnlNum = 2;
    m._maxSpeed = 120;
    strcpy(m._salt, "s1");
    for (int i = 0; i < 64; ++i) {
        snprintf(m._chnName[i], sizeof m._chnName[i], "c%d", i);
        snprintf(m._laneno[i], sizeof m._laneno[i], "%d", i + 1);
        snprintf(m._smallminspeed[i], sizeof m._smallminspeed[i], "%d", 10 + i);
        m._iStop[i] = i % 2;
    }
    std::string f = serialized(m);
    ASSERT_FALSE(f.empty());
    std::string body = inline_body(m);
    // rfind with start position 0 can match at the very beginning only, which makes this a prefix
    // test.
    EXPECT_EQ(
        body.rfind("port=4294967295&devtype=0&id=itc1&name=gate&username=u&userpsw=p&ip=10.1.1.1&chnlname=c0&", 0), 0u);
    // The last channel name is followed directly by the first channelno, which confirms the
    // grouping by key.
    EXPECT_NE(body.find("&chnlname=c63&channelno=&"), std::string::npos);
    EXPECT_NE(body.find("&bPause=0&bPause=1&bPause=0&"), std::string::npos);
    EXPECT_NE(body.find("&smallmin=73&model=0&provider=0&channelnum=2&minSpeed=0&maxSpeed=120&"), std::string::npos);
    // Eleven is the length of "&useless=s1", so the salt closes the body with no "&" after it.
    EXPECT_EQ(body.substr(body.size() - 11), "&useless=s1");

    CFLAddITCDeviceRequset* r = read_back<CFLAddITCDeviceRequset>(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->_port, -1);
    EXPECT_STREQ(r->_devIp, "10.1.1.1");
    EXPECT_STREQ(r->_chnName[63], "c63");
    EXPECT_STREQ(r->_laneno[5], "6");
    EXPECT_EQ(r->_iStop[63], 1);
    EXPECT_STREQ(r->_salt, "s1");
    // Serializing the received object compares the fields that have no check of their own above.
    ASSERT_EQ(r->serialize(), 0);
    EXPECT_EQ(inline_body(*r), body) << "every field read back";
    delete r;
}

TEST(AddItcDevice, ReaderEdges) {
    std::string extra;
    for (int i = 0; i < 70; ++i) extra += "chnlname=n" + std::to_string(i) + "&";
    CFLAddITCDeviceRequset* r = read_back<CFLAddITCDeviceRequset>(frame_of("funAddItcDevice", extra));
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->_chnName[0], "n0");
    EXPECT_STREQ(r->_chnName[63], "n63") << "the 65th and later occurrences are ignored";
    delete r;

    // Occurrences need not be adjacent: the three laneNo values fill slots 0 to 2 although other
    // keys stand between them. For a single-valued key the last occurrence wins, so id ends as
    // "second".
    r = read_back<CFLAddITCDeviceRequset>(
        frame_of("funAddItcDevice", "laneNo=1&id=first&laneNo=2&laneNo=3&id=second&direct=" + std::string(40, 'd')));
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->_laneno[2], "3");
    EXPECT_STREQ(r->_laneno[3], "");
    EXPECT_STREQ(r->_chnName[0], "");
    EXPECT_STREQ(r->_devId, "second");
    // An entry longer than its slot is cut to 31 characters without affecting the rest of the
    // body.
    EXPECT_EQ(std::string(r->_direct[0]), std::string(31, 'd'));
    delete r;
}

TEST(AddItcDevice, BodyBeyondTheInlineLimitIsRefused) {
    CFLAddITCDeviceRequset m;
    strcpy(m._destIp, "10.0.0.2");
    m._destPort = 7100;
    // The names add 64 * 40 = 2560 characters to the 6284 of an empty record, which gives 8844,
    // more than the inline body holds.
    for (int i = 0; i < 64; ++i) memset(m._chnName[i], 'n', 40);
    EXPECT_EQ(m.serialize(), -1);
    EXPECT_EQ(m.getLength(), 0) << "no frame is left to send";
}

// ---- fundelItcDevice and funRegDevComplete -----------------------------------------------

TEST(DelItcDeviceAndRegDevComplete, RequestsBothWays) {
    CFLDeleteItcDeviceRequest del;
    strcpy(del._destIp, "10.0.0.2");
    del._destPort = 7100;
    // The session number is sent under the key "id", here as the whole body.
    del._sessionId = 7;
    std::string f = serialized(del);
    EXPECT_EQ(f, frame_of("fundelItcDevice", "id=7"));
    CFLDeleteItcDeviceRequest* d = read_back<CFLDeleteItcDeviceRequest>(f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->_sessionId, 7u);
    delete d;

    CFLFUNRegDevCompleteRequest done;
    strcpy(done._destIp, "10.0.0.2");
    done._destPort = 7100;
    done._nComplete = 1;
    f = serialized(done);
    // This body ends in "&", unlike the deletion request's; both spellings are compared byte for
    // byte, so neither may be normalized.
    EXPECT_EQ(f, frame_of("funRegDevComplete", "complete=1&"));
    EXPECT_EQ(serialized(done), f);
    CFLFUNRegDevCompleteRequest* c = read_back<CFLFUNRegDevCompleteRequest>(f);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->_nComplete, 1);
    delete c;
}

// Runs one answer type through the salt checks under its operation name. The type needs a _salt
// member and a body with a "useless" element, and SCOPED_TRACE adds the operation to any failure
// message.
template <class T>
void check_salt_answer(const char* op) {
    SCOPED_TRACE(op);
    T m;
    strcpy(m._salt, "abc");
    std::string f = serialized(m);
    EXPECT_EQ(f, response_frame(kXml, asynch(op), xml_body("  <useless>abc</useless>\n")));
    T back;
    EXPECT_EQ(back.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_STREQ(back._salt, "abc");
    // A well-formed document with an empty body element is still refused, because the salt element
    // is required.
    std::string none = response_frame(kXml, asynch(op), std::string(kXmlDecl()) + "<body />\n");
    T missing;
    EXPECT_EQ(missing.deserialize(&none[0], (int)none.size()), -1);
}

TEST(ItcAnswers, SessionAndSalt) {
    check_salt_answer<CFLDeleteItcDeviceResponse>("fundelItcDevice");
    check_salt_answer<CFLFUNRegDevCompleteResponse>("funRegDevComplete");

    CFLAddITCDeviceResponse a;
    // The number exceeds the signed int range, so it must be written and parsed as unsigned.
    a._sessionId = 4000000000u;
    std::string f = serialized(a);
    EXPECT_EQ(f, response_frame(kXml, asynch("funAddItcDevice"), xml_body("  <session>4000000000</session>\n")));
    CFLAddITCDeviceResponse back;
    EXPECT_EQ(back.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(back._sessionId, 4000000000u);

    // An element that is present but empty counts as session 0 and is accepted; a missing element,
    // tested next, is an error.
    std::string empty = response_frame(kXml, asynch("funAddItcDevice"), xml_body("  <session></session>\n"));
    CFLAddITCDeviceResponse e;
    EXPECT_EQ(e.deserialize(&empty[0], (int)empty.size()), (int)empty.size());
    EXPECT_EQ(e._sessionId, 0u);
    std::string none = response_frame(kXml, asynch("funAddItcDevice"), xml_body("  <useless></useless>\n"));
    CFLAddITCDeviceResponse n;
    EXPECT_EQ(n.deserialize(&none[0], (int)none.size()), -1);

    CFLAddITCDeviceExResponse x;
    x.m_sessionId = 9;
    f = serialized(x);
    EXPECT_EQ(f, response_frame(kXml, asynch("funAddItcDeviceEx"), xml_body("  <session>9</session>\n")));
    CFLAddITCDeviceExResponse xb;
    EXPECT_EQ(xb.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(xb.m_sessionId, 9u);
}

// ---- funAddItcDeviceEx ---------------------------------------------------------------------

const char* kEmptyEx =
    "port=0&devtype=0&id=&name=&username=&userpsw=&ip=&model=0&provider=0&channelnum=0&minSpeed=0&maxSpeed=0&"
    "bigminSpeed=0&bigmaxSpeed=0&useless=&sn=&binditcId=&needSubScribe=0&";

TEST(AddItcDeviceEx, EncodesOnlyTheRecordsChannels) {
    CFLAddITCDeviceExRequset m;
    EXPECT_EQ(encoded(m), kEmptyEx);
    // The 172 characters include the final "&", which this encoder leaves in place.
    EXPECT_EQ(strlen(kEmptyEx), 172u);

    m.m_chnlNum = 1;
    std::string one = encoded(m);
    std::string ch0 =
        "chnlname_0=&channelno_0=&bPause_0=0&direct_0=&laneNo_0=&flag1_0=&flag2_0=&bigmax_0=&bigmin_0=&"
        "smallmax_0=&smallmin_0=&chnHeight_0=0.000000&";
    // Channel blocks stand between ip and model, and all keys of one channel come together, the
    // reverse of the grouping in the plain request. Heights print with six decimals.
    EXPECT_NE(one.find("&ip=&" + ch0 + "model=0&"), std::string::npos) << one;

    // A negative count is treated like 0, so no channel keys appear.
    m.m_chnlNum = -5;
    EXPECT_EQ(encoded(m).find("chnlname_"), std::string::npos);

    m.m_chnlNum = 64;
    // A block takes 139 characters with a one-digit index and 151 with two, since twelve keys each
    // grow by one. So 10 * 139 + 54 * 151 = 9544, plus the 172 of the empty record and one more
    // digit in channelnum=64, gives 9717.
    EXPECT_EQ(encoded(m).size(), 9717u);
}

TEST(AddItcDeviceEx, RoundTripCapsChannelsAt64) {
    CFLAddITCDeviceExRequset m;
    strcpy(m.m_devId, "itc9");
    strcpy(m.m_password, "pw");
    strcpy(m.m_deviceSN, "SN1");
    strcpy(m.m_binddevId, "itc1");
    strcpy(m._salt, "q");
    // Here the port is written signed, as "-2", unlike the plain request's unsigned text.
    m.m_port = -2;
    m.m_needSubScribe = 1;
    // A count above the array size must not lead past slot 63: the channel loop stops at 64, while
    // channelnum still reports 100.
    m.m_chnlNum = 100;
    for (int i = 0; i < 64; ++i) {
        snprintf(m.m_chnName[i], sizeof m.m_chnName[i], "lane %d", i);
        m.m_iStop[i] = i;
        m.m_chnHeight[i] = 1.5f + i;
    }
    std::string text = encoded(m);
    EXPECT_NE(text.find("&chnlname_63=lane 63&"), std::string::npos);
    EXPECT_EQ(text.find("chnlname_64"), std::string::npos);
    EXPECT_NE(text.find("&channelnum=100&"), std::string::npos);
    EXPECT_NE(text.find("port=-2&"), std::string::npos);

    CFLAddITCDeviceExRequset in;
    ASSERT_EQ(in.decode(text.c_str()), 0);
    // The decoded count stays 100 too, so code walking the channels of a received record has to
    // apply the limit of 64 itself.
    EXPECT_EQ(in.m_chnlNum, 100);
    EXPECT_EQ(in.m_port, -2);
    EXPECT_STREQ(in.m_chnName[63], "lane 63");
    EXPECT_EQ(in.m_iStop[10], 10);
    EXPECT_FLOAT_EQ(in.m_chnHeight[63], 64.5f);
    EXPECT_STREQ(in.m_deviceSN, "SN1");
    EXPECT_STREQ(in.m_binddevId, "itc1");
    EXPECT_STREQ(in._salt, "q");
    EXPECT_EQ(encoded(in), text) << "every field read back";

    // Only channels below "channelnum" are looked at.
    CFLAddITCDeviceExRequset two;
    // The missing chnlname_0 does no harm because the index, not the order, picks the slot. The
    // salt is cut to its three characters.
    ASSERT_EQ(two.decode("channelnum=2&chnlname_1=b&chnlname_5=f&useless=abcdef&"), 0);
    EXPECT_STREQ(two.m_chnName[1], "b");
    EXPECT_STREQ(two.m_chnName[5], "");
    EXPECT_STREQ(two._salt, "abc");

    CFLAddITCDeviceExRequset none;
    // Empty and null input are refused before anything is changed, so the preset id remains.
    strcpy(none.m_devId, "kept");
    EXPECT_EQ(none.decode(""), -1);
    EXPECT_EQ(none.decode(nullptr), -1);
    EXPECT_STREQ(none.m_devId, "kept");
    // The bounded form stops at its length.
    ASSERT_EQ(none.decode("id=abcdef", 6), 0);
    EXPECT_STREQ(none.m_devId, "abc");
}

TEST(AddItcDeviceEx, TravelsAsLargeBody) {
    CFLAddITCDeviceExRequset m;
    strcpy(m._destIp, "10.0.0.2");
    m._destPort = 7100;
    m.m_chnlNum = 64;
    // The labels L0 to L9 have two characters and L10 to L63 three, which adds 64 * 2 + 54 = 182
    // to the 9717 for 9899 in total.
    for (int i = 0; i < 64; ++i) snprintf(m.m_laneno[i], sizeof m.m_laneno[i], "L%d", i);
    ASSERT_EQ(m.encode(), 0);
    ASSERT_EQ(m.getEncodeLen(), 9717 + 64 * 2 + 54);
    ASSERT_EQ(m.attachLargeBody((char*)m.getEncodeBuf(), m.getEncodeLen()), 0);
    // The length must be set before serializing, because the head announces the attached body
    // without containing it.
    m.contentLength = m.getLargeBodyLen();
    std::string head = serialized(m);
    EXPECT_EQ(head, "POST http://10.0.0.2:7100/funAddItcDeviceEx HTTP/1.1\r\nContent-Length: " +
                        std::to_string(m.getEncodeLen()) + "\r\nContent-Type: application/octet-stream\r\n" +
                        asynch("funAddItcDeviceEx") + "\r\n")
        << "the head only";

    // The head alone is enough to create the request; the body is attached afterwards and stays
    // unread until decode is called.
    CFLAddITCDeviceExRequset* r = read_back<CFLAddITCDeviceExRequset>(head);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->attachLargeBody(m.getLargeBody(), m.getLargeBodyLen()), 0);
    // Passing the length keeps decode inside the attached bytes.
    ASSERT_EQ(r->decode(r->getLargeBody(), r->getLargeBodyLen()), 0);
    EXPECT_EQ(r->m_chnlNum, 64);
    EXPECT_STREQ(r->m_laneno[63], "L63");
    delete r;

    // The head promises 100 bytes and six follow. The result is -2, a different code from the -1
    // that the other refused frames here give.
    std::string part = "POST http://a:1/funAddItcDeviceEx HTTP/1.1\r\nContent-Length: 100\r\n" +
                       asynch("funAddItcDeviceEx") + "\r\nport=1";
    CFLAddITCDeviceExRequset shortBody;
    EXPECT_EQ(shortBody.deserialize(&part[0], (int)part.size()), -2);
}

}  // namespace
