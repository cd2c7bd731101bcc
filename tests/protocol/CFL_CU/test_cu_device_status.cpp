// Device status messages: one device's status asked for and reported, the
// status-volume head, the batch status exchange carried as a large body, the
// map of all devices and the state of one channel.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "protocol/CFL_CU/CFL_CU_AllDeviceStatus.h"
#include "protocol/CFL_CU/CFL_CU_BatchGetStatus.h"
#include "protocol/CFL_CU/CFL_CU_DeviceStatus.h"
#include "protocol/CFL_CU/CFL_CU_SCSChnStatus.h"
#include "cu_frames.h"

namespace {

using namespace cu_test;

// The declaration that opens the AllDeviceStatus documents. flags_body puts it before the flags,
// and since whole frames are compared, its final line end matters too.
const char kPugiDecl[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Writes each message and checks the whole frame; reads it back through
// message creation and checks that the copy writes the same frame again, so
// every field travelled both ways.
TEST(DeviceStatus, FramesBothWays) {
    const std::string id63(63, 'd');
    struct Case {
        const char* what;
        std::function<CFLMessage*()> make;
        const char* ctype;
        std::string body;
    } cases[] = {
        {"new status query", req<CFLCUGetDeviceStatusRequest>(), kOctet, "type=0&id="},
        {"status query", req<CFLCUGetDeviceStatusRequest>([](CFLCUGetDeviceStatusRequest& m) {
             m._type = 2;
             strcpy(m._deviceId, "d1");
         }),
         kOctet, "type=2&id=d1"},
        {"negative type and a full id", req<CFLCUGetDeviceStatusRequest>([&id63](CFLCUGetDeviceStatusRequest& m) {
             // The type is signed but written as an unsigned number, so -1 becomes 4294967295. The
             // id fills its field with 63 characters.
             m._type = -1;
             strcpy(m._deviceId, id63.c_str());
         }),
         kOctet, "type=4294967295&id=" + id63},
        {"status report", req<CFLCUDeviceStatusRequest>([](CFLCUDeviceStatusRequest& m) {
             m._status = 1;
             strcpy(m._deviceId, "d1");
             // -2 goes out as 4294967294 and must read back as -2 for the copy to write the same
             // frame.
             m._cuStat = -2;
         }),
         kOctet, "status=1&id=d1&cuStat=4294967294"},
        {"SCS channel query", req<CFLCUGetSCSChnStateRequest>([](CFLCUGetSCSChnStateRequest& m) {
             // The label is not set here, so the "label=1" in the body is its default.
             strcpy(m.deviceId, "d1");
             strcpy(m.chnId, "c1");
         }),
         kOctet, "deviceId=d1&chnId=c1&label=1"},
        {"SCS negative label", req<CFLCUGetSCSChnStateRequest>([](CFLCUGetSCSChnStateRequest& m) { m.label = -7; }),
         kOctet, "deviceId=&chnId=&label=-7"},
        {"status answer", res<CFLCUGetDeviceStatusResponse>([](CFLCUGetDeviceStatusResponse& m) {
             // The id is set to show that this answer leaves it out: the body carries the status
             // alone, and a copy read from it has no such id.
             m._status = -1;
             strcpy(m._deviceId, "never sent");
         }),
         kXml, xml_body("  <status>4294967295</status>\n")},
        {"new SCS answer", res<CFLCUGetSCSChnStateResponse>(), kOctet, "res=-1&chnId=&devType=0&time=&var=-1&des="},
        {"SCS answer", res<CFLCUGetSCSChnStateResponse>([](CFLCUGetSCSChnStateResponse& m) {
             // A new answer holds -1 in both res and var, as the row above shows, so this row
             // gives them other values to prove they are written. Unlike the status query, these
             // pairs write negative numbers with a minus sign.
             m.res = 0;
             strcpy(m.chnId, "c");
             m.devType = 3;
             strcpy(m.time, "2024-01-02 03:04:05");
             m.var = 12;
             strcpy(m.des, "a b");
         }),
         kOctet, "res=0&chnId=c&devType=3&time=2024-01-02 03:04:05&var=12&des=a b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessage> m(c.make());
        // The expected frame takes its URL from the message itself, so a row needs only the body
        // and the content type.
        check_both_ways(*m, frame_for(*m, c.body, c.ctype));
    }
}

TEST(DeviceStatus, RequestReaders) {
    const std::string s70(70, 'x');
    CFLCUDeviceStatusRequest st;
    // 257 is 256 + 1 and leaves 1 in the eight-bit status, while 4294967295 becomes -1 in the
    // signed cuStat. The id loses its last 7 characters.
    ASSERT_GT(read_body(st, "status=257&id=" + s70 + "&cuStat=4294967295", kOctet), 0);
    EXPECT_EQ(st._status, 1) << "the low 8 bits";
    EXPECT_EQ(std::string(st._deviceId), s70.substr(0, 63));
    EXPECT_EQ(st._cuStat, -1);

    CFLCUGetDeviceStatusRequest get;
    get._type = 9;
    // "Type" differs from the key "type" only in its capital, which is enough for the reader to
    // pass over it.
    ASSERT_GT(read_body(get, "id=d2&Type=1", kOctet), 0);
    EXPECT_STREQ(get._deviceId, "d2");
    EXPECT_EQ(get._type, 9) << "an absent key leaves its field; keys match with case";

    // UrlHelper bodies: an absent key gives 0 or empty, not the default.
    CFLCUGetSCSChnStateRequest scs;
    // The 200-character channel id is cut to 127. The label is missing and becomes 0, although a
    // new request starts with 1.
    ASSERT_GT(read_body(scs, "deviceId=d&chnId=" + std::string(200, 'c'), kOctet), 0);
    EXPECT_STREQ(scs.deviceId, "d");
    EXPECT_EQ(strlen(scs.chnId), 127u);
    EXPECT_EQ(scs.label, 0);
    CFLCUGetSCSChnStateResponse ans;
    // res and var are absent and drop from their default -1 to 0. In "time=t=9" the last "="
    // divides the pair, so the value 9 belongs to an unknown key; a value that contains "="
    // therefore does not arrive in its field.
    ASSERT_GT(read_body(ans, "chnId=c&devType=4294967295&des= d &time=t=9", kOctet), 0);
    EXPECT_EQ(ans.res, 0);
    EXPECT_EQ(ans.var, 0);
    EXPECT_EQ(ans.devType, -1);
    EXPECT_STREQ(ans.des, " d ") << "UrlHelper trims nothing";
    EXPECT_STREQ(ans.time, "") << "a pair splits at its last \"=\": the key is \"time=t\"";

    // A body shorter than its Content-Length is not read.
    std::string f = request_frame("http://h:1/cuDeviceStatus", kOctet, asynch("cuDeviceStatus"), "status=3");
    // "status=3" loses its last character, which leaves 7 bytes where the head announces 8.
    f.pop_back();
    CFLCUDeviceStatusRequest cut;
    EXPECT_EQ(cut.deserialize(&f[0], (int)f.size()), -1);
}

TEST(DeviceStatus, Answers) {
    // Here ok says only whether the read succeeded, and status is the value expected afterwards,
    // with 5 meaning that the field was left alone.
    struct {
        std::string body;
        int ok;
        int32 status;
    } cases[] = {
        {xml_body("  <status>4294967295</status>\n"), 1, -1},
        {xml_body("  <status></status>\n"), 1, 5},
        {xml_body("  <state>1</state>\n"), 0, 5},
        {"<body><status>1</status>", 0, 5},
    };
    for (auto& c : cases) {
        CFLCUGetDeviceStatusResponse in;
        in._status = 5;
        // An empty status element succeeds and keeps the 5, whereas a missing element or a
        // document without its closing tag fails and keeps it too. The return value is thus needed
        // to tell these cases apart.
        EXPECT_EQ(read_body(in, c.body, kXml) > 0, c.ok == 1) << c.body;
        EXPECT_EQ(in._status, c.status) << c.body;
    }

    // The report and volume answers need "useless"; an empty one keeps the salt.
    std::function<CFLMessageResponse*()> salted[] = {
        [] { return new CFLCUDeviceStatusResponse; },
        [] { return new CFLCUDeviceStatusVolumeResponse; },
    };
    for (auto& make : salted) {
        std::unique_ptr<CFLMessageResponse> m(make());
        SCOPED_TRACE(op_name(*m));
        strcpy(m->_salt, "abc");
        EXPECT_EQ(serialized(*m), response_frame(kXml, asynch(op_name(*m)), xml_body("  <useless>abc</useless>\n")));
        // Without the element the read fails; with an empty one it succeeds and the old salt
        // stays, as the next steps show.
        EXPECT_EQ(read_body(*m, std::string(kXmlDecl()) + "<body />\n", kXml), -1);
        EXPECT_GT(read_body(*m, xml_body("  <useless />\n"), kXml), 0);
        EXPECT_STREQ(m->_salt, "abc");
        // The salt has room for three characters, so the fourth is dropped.
        EXPECT_GT(read_body(*m, xml_body("  <useless>wxyz</useless>\n"), kXml), 0);
        EXPECT_STREQ(m->_salt, "wxy");
    }
}

TEST(DeviceStatus, VolumeRequestIsTheHeadAsSet) {
    CFLCUDeviceStatusVolumeRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    EXPECT_EQ(serialized(m), request_frame("", "", asynch("cuDeviceStatusVolume"), ""));
    strcpy(m.url, "http://h:1/vol");
    // Content type 1 is written as the XML type in the frame expected below.
    m.contentType = 1;
    m.setBody("<v/>", 4);
    std::string f = serialized(m);
    EXPECT_EQ(f, request_frame("http://h:1/vol", kXml, asynch("cuDeviceStatusVolume"), "<v/>"));
    // The object read back belongs to the test, which deletes it below. The checks in between use
    // EXPECT, so that a failure still reaches the delete.
    CFLCUDeviceStatusVolumeRequest* back = read_back<CFLCUDeviceStatusVolumeRequest>(f);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back->getBody(), (size_t)back->getBodyLen()), "<v/>");
    delete back;

    // 9000 bytes are announced and none are present, yet the reader takes the whole head and
    // reports success. With 10 announced and 3 present it gives -2, because such a body should
    // have arrived with the head.
    std::string large = "POST / HTTP/1.1\r\nContent-Length: 9000\r\n" + asynch("cuDeviceStatusVolume") + "\r\n";
    CFLCUDeviceStatusVolumeRequest in;
    EXPECT_EQ(in.deserialize(&large[0], (int)large.size()), (int)large.size()) << "the body follows as the large body";
    std::string partial = "POST / HTTP/1.1\r\nContent-Length: 10\r\n" + asynch("cuDeviceStatusVolume") + "\r\nabc";
    EXPECT_EQ(in.deserialize(&partial[0], (int)partial.size()), -2);
}

// ---- batchGetStatus: the same members and operations in both classes ----------

template <class T>
class BatchGetStatus : public ::testing::Test {};
using BatchClasses = ::testing::Types<CFLCUBatchGetStatusRequest, CFLCUBatchGetStatusResponse>;
// Every typed test below runs once for the request and once for the answer, so a change to the
// data or encoding members of one class must be made in the other as well.
TYPED_TEST_SUITE(BatchGetStatus, BatchClasses);

TYPED_TEST(BatchGetStatus, EncodeAndDecode) {
    // The length is given apart from the data because the text may contain a NUL or be absent
    // altogether.
    struct Encode {
        const char* data;
        uint32 len;
        std::string body;
    } enc[] = {
        {"abcde", 5, "count=5&data=abcde"},
        {"a&b=c", 5, "count=5&data=a&b=c"},
        {nullptr, 0, "count=0&data="},
        {"ab\0cd", 5, "count=5&data=ab"},  // the data travels as text
    };
    for (const Encode& e : enc) {
        TypeParam m;
        // The count written is the length passed in, not the number of characters that follow: for
        // "ab\0cd" it says 5, while the text stops after "ab".
        m.setData(e.data, e.len);
        ASSERT_EQ(m.encode(), 0) << e.body;
        EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), e.body);
    }

    // The data and the length are checked separately because they can differ: "count=3&data=a&b=c"
    // keeps all five characters but reports a length of 3. Without a usable count the length is 0,
    // even when data was received.
    struct Decode {
        std::string body;
        std::string data;
        uint32 len;
    } dec[] = {
        {"count=5&data=abcde", "abcde", 5},
        {"count=3&data=a&b=c", "a&b=c", 3},
        {"count=5&data=a&b=c", "a&b=c", 5},
        {" count =2&data= x ", " x ", 2},                  // keys trimmed, values not
        {"count=99&data=ab", "ab", 2},                     // never more than was received
        {std::string("count=4&data=a\0bcd", 17), "a", 1},  // text: up to its first NUL
        {"data=x&y&count=1", "x&y&count=1", 0},            // "data" runs to the end
        {"count=7", "", 0},
        {"", "", 0},
        {"junk&data=z", "z", 0},
    };
    for (Decode& d : dec) {
        SCOPED_TRACE(d.body);
        TypeParam m;
        std::vector<char> body(d.body.begin(), d.body.end());  // exact size: a read past it is caught
        // The data pointer of an empty vector may be null. Passing the address of this character
        // with length 0 tests an empty body and not a missing one.
        char none = 0;
        ASSERT_EQ(m.decode(body.empty() ? &none : body.data(), (int)body.size()), 0);
        // Decoding leaves a string in place even when the body has no "data", and the next line
        // relies on that, as a std::string must not be built from null.
        ASSERT_NE(m.getData(), nullptr);
        EXPECT_EQ(std::string(m.getData()), d.data);
        EXPECT_EQ(m.getDataLen(), d.len);
        // The length is one more than the body, for example 19 for the 18 bytes of
        // "count=5&data=abcde". After a decode the encode buffer therefore no longer holds an
        // encoded body.
        EXPECT_EQ(m.getEncodeLen(), (int)body.size() + 1) << "the split copy is kept";
    }
}

TYPED_TEST(BatchGetStatus, RefusalsChangeNothing) {
    TypeParam m;
    m.setData("held", 4);
    ASSERT_EQ(m.encode(), 0);
    // A copy is taken because the buffer itself may be replaced; comparing with it later shows
    // that the refused calls left the encoded form as it was.
    std::string before(m.getEncodeBuf(), (size_t)m.getEncodeLen());
    char body[] = "count=1&data=z";
    EXPECT_EQ(m.decode(nullptr, 5), -1);
    EXPECT_EQ(m.decode(body, -1), -1);
    // The limit is 64 MiB, and this length is one byte above it. The array is far smaller than
    // that, so the length has to be refused before any byte is read.
    EXPECT_EQ(m.decode(body, 64 * 1024 * 1024 + 1), -1);
    EXPECT_STREQ(m.getData(), "held");
    EXPECT_EQ(m.getDataLen(), 4u);
    EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), before);

    // A length without data is refused, and keeps the encode buffer.
    m._len = 3;
    // This state has to be made by hand, since setData with a null pointer sets the length to 0.
    // The pointer is cleared right after the delete so that nothing can use or free the old memory
    // again.
    delete[] m._data;
    m._data = nullptr;
    EXPECT_EQ(m.encode(), -1);
    EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), before);

    m.setData(nullptr, 5);
    EXPECT_EQ(m.getData(), nullptr) << "no data without a pointer";
    EXPECT_EQ(m.getDataLen(), 0u);

    // Decoding the message's own buffers back is safe.
    m.setData("x", 1);
    ASSERT_EQ(m.encode(), 0);
    // The input is the very buffer that decode replaces with its split copy, so the bytes must be
    // copied before the old buffer is released.
    ASSERT_EQ(m.decode(m.getEncodeBuf(), m.getEncodeLen()), 0);
    EXPECT_STREQ(m.getData(), "x");
    // The input is now the message's own data, "x". It has no "data=" pair, so the result is an
    // empty string.
    ASSERT_EQ(m.decode(m.getData(), (int)m.getDataLen()), 0);
    EXPECT_STREQ(m.getData(), "");
}

TEST(BatchGetStatus, HeadsCarryTheLargeBody) {
    CFLCUBatchGetStatusRequest q;
    strcpy(q._destIp, "h");
    q._destPort = 1;
    q.setData("s1,s2", 5);
    ASSERT_EQ(q.encode(), 0);
    // The order matters: encode builds the buffer from the data, attachLargeBody hands it over,
    // and serialize then writes a head that announces its size.
    ASSERT_EQ(q.attachLargeBody(q.getEncodeBuf(), q.getEncodeLen()), 0);
    ASSERT_EQ(q.serialize(), 0);
    std::string want =
        request_frame("http://h:1/batchGetStatus", kOctet, asynch("batchGetStatus"), "count=5&data=s1,s2");
    // "count=5&data=s1,s2" has 18 bytes. Taking 18 off both lengths compares the heads alone, and
    // also shows that getLength counts the attached body.
    EXPECT_EQ(std::string(q.getString(), (size_t)q.getLength() - 18), want.substr(0, want.size() - 18))
        << "the head announces the large body";

    CFLCUBatchGetStatusResponse a;
    EXPECT_EQ(serialized(a), response_frame("", asynch("batchGetStatus"), ""));

    // Large-2 heads: a large body is accepted at once, a short one gives -2.
    std::string large = "HTTP/1.1 200 OK\r\nContent-Length: 9000\r\n" + asynch("batchGetStatus") + "\r\n";
    // The head by itself is complete for this reader, which returns its full size. The body is
    // passed to decode separately, which is why getData is still null at the end.
    EXPECT_EQ(a.deserialize(&large[0], (int)large.size()), (int)large.size());
    std::string partial = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n" + asynch("batchGetStatus") + "\r\nabc";
    EXPECT_EQ(a.deserialize(&partial[0], (int)partial.size()), -2);
    EXPECT_EQ(a.getData(), nullptr) << "deserialize reads no field";
}

// ---- AllDeviceStatus --------------------------------------------------------------

std::string flags_body(const std::string& flags) { return std::string(kPugiDecl) + "<body>\n" + flags + "</body>\n"; }

TEST(AllDeviceStatus, WritesTheMapInIdOrder) {
    CFLAllDeviceStatusRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    // The ids are added out of order on purpose. They are written in byte order, so the capital
    // "B" comes before "a", and "<" and "&" are escaped.
    m.dmMap["b"] = false;
    m.dmMap["a"] = true;
    m.dmMap["B<&"] = true;
    std::string f = serialized(m);
    EXPECT_EQ(f, request_frame("http://h:1/AllDeviceStatus", kOctet, asynch("AllDeviceStatus"),
                               flags_body("\t<flag>B&lt;&amp;=true</flag>\n\t<flag>a=true</flag>\n"
                                          "\t<flag>b=false</flag>\n")));
    CFLAllDeviceStatusRequest* back = read_back<CFLAllDeviceStatusRequest>(f);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->dmMap, m.dmMap);
    // The pointer is used again for the empty map below, so the first object must be deleted
    // before that.
    delete back;

    CFLAllDeviceStatusRequest none;
    f = serialized(none);
    EXPECT_NE(f.find("<body />"), std::string::npos) << f;
    back = read_back<CFLAllDeviceStatusRequest>(f);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->dmMap.empty());
    delete back;

    // A map whose document does not fit the body is not sent cut.
    CFLAllDeviceStatusRequest big;
    // The 600 flag lines alone come to 17890 bytes, more than the body takes, and serialize gives
    // -1 instead of dropping some devices.
    for (int i = 0; i < 600; ++i) big.dmMap["device-" + std::to_string(i)] = true;
    EXPECT_EQ(big.serialize(), -1);
}

TEST(AllDeviceStatus, ReaderTakesTheFirstFlagOfAnId) {
    const std::string id300(300, 'i');
    CFLAllDeviceStatusRequest m;
    // An entry present before the read shows that the reader adds to the map without clearing it:
    // "held=false" in the body does not change the true stored here.
    m.dmMap["held"] = true;
    std::string body = flags_body(
        "\t<flag>a=false</flag>\n\t<flag>a=true</flag>\n\t<flag>c=TRUE</flag>\n"
        "\t<flag>d=true=1</flag>\n\t<flag>true</flag>\n\t<flag>e</flag>\n"
        "\t<flag>held=false</flag>\n\t<flag/>\n\t<flag>" +
        id300 +
        "=true</flag>\n"
        "\t<other>f=true</other>\n");
    ASSERT_GT(read_body(m, body, kOctet), 0);
    // Only the exact text "true" counts, so "TRUE" and "true=1" give false, and the id ends at the
    // first "=". Without an "=" the whole text serves as both id and value, which makes "true"
    // true and "e" false. An empty flag adds an empty id, a long id is cut to 255 characters, and
    // other elements are ignored.
    AlldevStatusMap want = {{"a", false}, {"c", false},   {"d", false}, {"true", true},
                            {"e", false}, {"held", true}, {"", false},  {id300.substr(0, 255), true}};
    EXPECT_EQ(m.dmMap, want);

    // A body that does not parse adds nothing and still reads.
    CFLAllDeviceStatusRequest bad;
    // The return value does not reveal a broken document here, so a caller sees the same success
    // as for an empty map.
    EXPECT_GT(read_body(bad, "<body><flag>x=true</flag>", kOctet), 0);
    EXPECT_TRUE(bad.dmMap.empty());
}

TEST(AllDeviceStatus, AnswerIsTheHeadAlone) {
    CFLAllDeviceStatusResponse a;
    EXPECT_EQ(serialized(a), response_frame("", asynch("AllDeviceStatus"), ""));
    std::string partial = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n" + asynch("AllDeviceStatus") + "\r\nabc";
    // This answer reports -1 for a body that is not complete, where the batch status answer
    // reports -2 for the same lengths.
    EXPECT_EQ(a.deserialize(&partial[0], (int)partial.size()), -1);
}

}  // namespace
