// Door queries, the overtime rule, the card list, card holder queries and
// passage records: the URL-form and UrlHelper requests, the TinyXML
// answers, the head-only messages and the salt answer.
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <string>

#include "cu_frames.h"
#include "cu_messages.h"
#include "protocol/CFL_CU/CFL_AllCardInfo.h"
#include "protocol/CFL_CU/CFL_CU_QueryCarInfo.h"
#include "protocol/CFL_CU/CFL_CU_QueryDoorCamera.h"
#include "protocol/CFL_CU/CFL_CU_QueryDoorInAndOut.h"
#include "protocol/CFL_CU/CFL_CU_SaveCarInfo.h"
#include "protocol/CFL_CU/CFL_DoorOvertimeRule.h"

namespace {

using cutest::el;
using cutest::read_request;

// A text of n characters of c.
std::string fill(size_t n, char c) { return std::string(n, c); }

// A passage record with every text at its full width (each field its own
// letter) and the body it writes.
void full_width(CFLCUSaveCarInfoRequest& m) {
    // The lengths here and in kFullWidthBody must change together. strcpy does not check the room,
    // so a text longer than its field would run into the next one.
    strcpy(m._doorId, fill(63, 'a').c_str());
    strcpy(m._doorName, fill(255, 'b').c_str());
    strcpy(m._orgCode, fill(2047, 'c').c_str());
    strcpy(m._orgName, fill(255, 'd').c_str());
    strcpy(m._carId, fill(31, 'e').c_str());
    strcpy(m._swipeName, fill(63, 'f').c_str());
    // The largest value that the low 32 bits can carry, so it is written in full with ten digits.
    m._time = 4294967295ll;
    strcpy(m._username, fill(63, 'g').c_str());
    // Negative numbers take the full ten digits as well, because they are written unsigned: -1 as
    // 4294967295 and, for the alarm type below, -2 as 4294967294.
    m._open = -1;
    m._operateTime = 1700000000;
    strcpy(m._picUrl, fill(255, 'h').c_str());
    strcpy(m._picUrl2, fill(255, 'i').c_str());
    strcpy(m._picUrl3, fill(255, 'j').c_str());
    strcpy(m._picUrl4, fill(255, 'k').c_str());
    strcpy(m._remark, fill(255, 'l').c_str());
    m._subType = -1;
    strcpy(m._itcId, fill(31, 'm').c_str());
    strcpy(m._carNumber, fill(31, 'n').c_str());
    strcpy(m._carColor, fill(31, 'o').c_str());
    strcpy(m._state, fill(31, 'p').c_str());
    strcpy(m._authorizerName, fill(63, 'q').c_str());
    m.m_nAlarmType = -2;
}
// Follows the order of the written pairs, not that of the assignments above: the remark is set
// before the sub type but is written after the state.
const std::string kFullWidthBody =
    "doorID=" + fill(63, 'a') + "&doorName=" + fill(255, 'b') + "&orgCode=" + fill(2047, 'c') +
    "&orgName=" + fill(255, 'd') + "&cardID=" + fill(31, 'e') + "&swipeName=" + fill(63, 'f') +
    "&time=4294967295&username=" + fill(63, 'g') + "&open=4294967295&operation=1700000000&url=" + fill(255, 'h') +
    "&url2=" + fill(255, 'i') + "&url3=" + fill(255, 'j') + "&url4=" + fill(255, 'k') +
    "&type=4294967295&itcId=" + fill(31, 'm') + "&carNum=" + fill(31, 'n') + "&carColor=" + fill(31, 'o') +
    "&state=" + fill(31, 'p') + "&remark=" + fill(255, 'l') + "&authorizerName=" + fill(63, 'q') +
    "&alarmType=4294967294&";

// Picks values that change on the way out: & and < have to be escaped in the XML, and the gender
// -1 appears as an unsigned number.
void holder(CFLCUQueryCarInfoResponse& m) {
    strcpy(m._name, "Li & Co");
    m._gender = -1;
    strcpy(m._department, "d");
    strcpy(m._mobile, "139");
    strcpy(m._phone, "010");
    strcpy(m._remark, "<r>");
    strcpy(m._photoUrl, "http://x/p.jpg");
    strcpy(m.m_identification, "id");
    strcpy(m.m_addr, "a");
    strcpy(m.m_position, "p");
}

// The size of the request frame read_request() builds around body.
int frame_size(CFLMessage& m, const std::string& body) {
    // Gives the return value expected when a request reader takes the whole frame. The name comes
    // from the message itself, as its length counts in the frame.
    std::string op = cutest::op_name(m);
    return (int)request_frame("http://h:1/" + op, cutest::kOctet, asynch(op), body).size();
}

// Reads body through m's deserialize() in a frame announcing contentLength
// bytes (-1: the body's length); stdout (a parser's error line) swallowed.
int read_frame(CFLMessage& m, const std::string& body, int contentLength = -1) {
    // Type 1 is the request side here and gets the octet content type; the answers get XML.
    // contentLength alters the announced number alone, while the bytes in the frame remain those
    // of body.
    std::string f = cu_test::frame_for(m, body, m.getType() == 1 ? cutest::kOctet : cutest::kXml, contentLength);
    testing::internal::CaptureStdout();
    int used = m.deserialize(&f[0], (int)f.size());
    testing::internal::GetCapturedStdout();
    // A fully used frame becomes 0, so the tables need not know frame sizes. Other results pass
    // through unchanged, which keeps -1 and -2 apart.
    return used == (int)f.size() ? 0 : used;
}

}  // namespace

// Mostly tests the limits of the number formats: the times of the in and out query are 64 bits
// wide in the message, but 32 bits wide in the body.
TEST(DoorCardRequests, BodiesBothWays) {
    struct Case {
        const char* what;
        std::function<CFLMessageRequest*()> make;
        std::string body;
    } cases[] = {
        {"door camera",
         cutest::req<CFLCUQueryDoorCameraRequest>([](CFLCUQueryDoorCameraRequest& m) { strcpy(m._doorId, "17"); }),
         "cameraid=17"},
        {"in and out, new: timeEnd -1 as its low 32 bits", cutest::req<CFLCUQueryDoorInAndOutRequest>(),
         "szDepId=&timeBegin=0&timeEnd=4294967295"},
        {"in and out, 2^32 and 2^31", cutest::req<CFLCUQueryDoorInAndOutRequest>([](CFLCUQueryDoorInAndOutRequest& m) {
             strcpy(m.szDepId, "dep 1");
             // 2^32 has nothing in its low 32 bits, so the body says timeBegin=0. The 2^31 below
             // still fits and must not turn negative.
             m.timeBegin = 4294967296ll;
             m.timeEnd = 2147483648ll;
         }),
         "szDepId=dep 1&timeBegin=0&timeEnd=2147483648"},
        {"car info", cutest::req<CFLCUQueryCarInfoRequest>([](CFLCUQueryCarInfoRequest& m) {
             // The card id travels under the key "cameraid", the same key that carries the door id
             // in the door camera query.
             strcpy(m._carId, "1001");
             m._queryType = 2;
         }),
         "cameraid=1001&QueryType=2"},
        {"car info, type -1",
         cutest::req<CFLCUQueryCarInfoRequest>([](CFLCUQueryCarInfoRequest& m) { m._queryType = -1; }),
         "cameraid=&QueryType=4294967295"},
        {"passage record, new: every pair ends with &", cutest::req<CFLCUSaveCarInfoRequest>(),
         "doorID=&doorName=&orgCode=&orgName=&cardID=&swipeName=&time=0&username=&open=0&operation=0&url=&url2="
         "&url3=&url4=&type=0&itcId=&carNum=&carColor=&state=&remark=&authorizerName=&alarmType=0&"},
        {"passage record, every text at its full width", cutest::req<CFLCUSaveCarInfoRequest>(full_width),
         kFullWidthBody},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessageRequest> m(c.make());
        cutest::expect_request_both_ways(*m, c.body, true, cutest::CopyBody::Emptied);
    }
    // Guards the expected text itself: 4239 characters of text, 50 for five ten-digit numbers and
    // 184 for the 22 keys with their = and & make 4473.
    EXPECT_EQ(kFullWidthBody.size(), 4473u) << "every text and number at its full width";

    // The pairs go behind the host's text; a repeat does not double them.
    CFLCUQueryDoorCameraRequest host;
    strcpy(host._destIp, "h");
    host._destPort = 1;
    // The trailing & belongs to the host's text; the writer puts none in front of its first pair.
    host.setBody("x=1&", 4);
    strcpy(host._doorId, "7");
    cutest::expect_request_both_ways(host, "x=1&cameraid=7", false);

    // The overtime rule replaces the body; levels and times as signed
    // decimals of their own widths.
    CFLDoorOvertimeRuleRequest rule;
    strcpy(rule._destIp, "h");
    rule._destPort = 1;
    // Must vanish from the result: this request starts its body anew, where the door camera query
    // above appends to it.
    rule.setBody("junk", 4);
    // The last time lies beyond the signed 32-bit range, so writing it through a 32-bit number
    // would show.
    const int64 times[5] = {60, 120, 300, 600, 3000000000ll};
    for (int i = 0; i < 5; ++i) {
        rule._levels[i] = i + 1;
        rule._times[i] = times[i];
    }
    cutest::expect_request_both_ways(
        rule, "level1=1&level2=2&level3=3&level4=4&level5=5&time1=60&time2=120&time3=300&time4=600&time5=3000000000");
    // Here -1 goes out as "-1" and not as 4294967295 as in the other requests. The -9000000000
    // below needs more than 32 bits as well as its sign.
    rule._levels[0] = -1;
    rule._times[4] = -9000000000ll;
    cutest::expect_request_both_ways(
        rule, "level1=-1&level2=2&level3=3&level4=4&level5=5&time1=60&time2=120&time3=300&time4=600&time5=-9000000000");
}

// These readers differ in what an absent key does: the passage record keeps the old value, while
// the overtime rule overwrites it with 0.
TEST(DoorCardRequests, PairReaders) {
    // Times come back whole: what went out as the low 32 bits, and longer
    // numbers too.
    CFLCUQueryDoorInAndOutRequest range;
    // "timeEnd2" begins like a known key and comes last, so a reader that compared just the
    // beginning would replace timeEnd with 1.
    std::string body = "szDepId= d1 &timeBegin=4294967295&timeEnd=12345678901&timeEnd2=1";
    EXPECT_EQ(read_request(range, body), frame_size(range, body));
    EXPECT_STREQ(range.szDepId, "d1");
    // The way back is not the inverse of the writer: a time of -1 goes out as 4294967295 and is
    // read as that positive number, since the field has 64 bits.
    EXPECT_EQ(range.timeBegin, 4294967295ll);
    EXPECT_EQ(range.timeEnd, 12345678901ll);

    const std::string c40 = fill(40, 'c');
    struct Case {
        const char* what;
        std::string body;
        // "old", and 9 for the time, mark fields the body must not touch. With
        // "remark=a&b&state=s&" the remark ends at a, the piece "b" has no = and is passed over,
        // and the state is still read.
        std::string card, remark, state, door;
        int64 time;
    } cases[] = {
        {"a 40-character card id cut to 31", "cardID=" + c40 + "&", fill(31, 'c'), "old", "old", "old", 9},
        {"an & in the remark splits it", "remark=a&b&state=s&", "old", "a", "s", "old", 9},
        {"an eleven-digit time kept whole", "time=12345678901&", "old", "old", "old", "old", 12345678901ll},
        {"blanks trimmed, keys compared exactly", " doorID = 12 &DoorID=13&doorid=14&Time=1", "old", "old", "old", "12",
         9},
        {"&& ends the walk", "doorID=1&&state=2", "old", "old", "old", "1", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUSaveCarInfoRequest m;
        // Sets the marks before reading; without them, an untouched field could not be told from
        // one that was emptied.
        for (char* f : {m._carId, m._remark, m._state, m._doorId}) strcpy(f, "old");
        m._time = 9;
        EXPECT_EQ(read_request(m, c.body), frame_size(m, c.body));
        EXPECT_EQ(m._carId, c.card);
        EXPECT_EQ(m._remark, c.remark);
        EXPECT_EQ(m._state, c.state);
        EXPECT_EQ(m._doorId, c.door);
        EXPECT_EQ(m._time, c.time);
    }

    // "cameraid" fills the door id of one query and the card id of the other.
    CFLCUQueryDoorCameraRequest door;
    CFLCUQueryCarInfoRequest card;
    // Both queries cut the 70 characters to 63. In the passage record the field of the same name,
    // _carId, keeps just 31, so the widths cannot be carried over from one message to another.
    body = "cameraid=" + fill(70, 'x') + "&QueryType=4294967295";
    EXPECT_EQ(read_request(door, body), frame_size(door, body));
    EXPECT_EQ(read_request(card, body), frame_size(card, body));
    EXPECT_EQ(std::string(door._doorId), fill(63, 'x'));
    EXPECT_EQ(std::string(card._carId), fill(63, 'x'));
    EXPECT_EQ(card._queryType, -1);

    // The overtime rule sets every field: an absent key gives 0.
    CFLDoorOvertimeRuleRequest rule;
    // Starts from 9 so that the absent "level3" can be seen to become 0 instead of keeping its old
    // value.
    for (int i = 0; i < 5; ++i) rule._levels[i] = 9, rule._times[i] = 9;
    // 18446744073709551615 is 2^64 - 1 and wraps to -1 in the 64-bit time, the same result as the
    // plain "-1" of time1.
    body = "level1=1&level2=2&level4=-4&level5=5&time1=-1&time2=2&time3=3&time4=4&time5=18446744073709551615";
    EXPECT_EQ(read_request(rule, body), frame_size(rule, body));
    EXPECT_EQ(rule._levels[2], 0);
    EXPECT_EQ(rule._levels[3], -4);
    EXPECT_EQ(rule._times[0], -1);
    EXPECT_EQ(rule._times[4], -1);

    // A body shorter than its Content-Length reads nothing, in every reader.
    CFLCUSaveCarInfoRequest save;
    CFLCUQueryDoorInAndOutRequest range2;
    CFLDoorOvertimeRuleRequest rule2;
    // "doorID=1&" has 9 bytes and 10 are announced. The length is tested before the pairs are
    // walked, so the complete pair at the front is not stored either.
    EXPECT_EQ(read_frame(save, "doorID=1&", 10), -1);
    EXPECT_STREQ(save._doorId, "");
    EXPECT_EQ(read_frame(range2, "timeEnd=1", 10), -1);
    // -1 is the initial value of timeEnd, so it shows that the 1 in the body was not taken over.
    EXPECT_EQ(range2.timeEnd, -1);
    EXPECT_EQ(read_frame(rule2, "level1=1", 9), -1);
    EXPECT_EQ(rule2._levels[0], 0);
}

TEST(DoorCardHeads, CardListAndAcknowledgements) {
    // The card list request empties whatever the body held.
    CFLAllCardInfoRequest list;
    strcpy(list._destIp, "h");
    list._destPort = 1;
    list.setBody("left over", 9);
    // Building the frame is what clears the body: the nine bytes set above neither reach the
    // output nor remain in the message afterwards.
    EXPECT_EQ(serialized(list), request_frame("http://h:1/allCardInfo", cutest::kOctet, asynch("allCardInfo"), ""));
    EXPECT_EQ(list.getBody()[0], 0);

    CFLAllCardInfoResponse cards;
    cutest::expect_head_only(cards, response_frame("", asynch("allCardInfo"), ""));

    // The answer travels with the sender's body, inline or attached.
    CFLAllCardInfoResponse withBody;
    withBody.setBody("cards", 5);
    // Unlike its request, this answer does not clear the body when it is written, so the list has
    // to be set before sending.
    EXPECT_EQ(serialized(withBody), response_frame("", asynch("allCardInfo"), "cards"));

    // The card list request and the overtime answer need the whole body
    // inline, also an announced large one.
    CFLDoorOvertimeRuleResponse ack;
    EXPECT_EQ(serialized(ack), response_frame("", asynch("doorOvertimeRule"), ""));
    struct Case {
        const char* what;
        std::string body;
        // -1 announces the real length of body; other values make the header disagree with what
        // arrives.
        int contentLength;
        int result;  // 0: the bytes used
    } cases[] = {
        {"no body", "", -1, 0},
        {"a whole body, not read", "x=1", -1, 0},
        {"short", "x", 2, -1},
        {"announced large body", "", 20000, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLAllCardInfoRequest req;
        CFLDoorOvertimeRuleResponse res;
        // Success means that the body's bytes are counted as used, although their content is
        // ignored. With 20000 announced and none present the result is -1, so the caller cannot
        // take the head alone as a complete message.
        EXPECT_EQ(read_frame(req, c.body, c.contentLength), c.result);
        EXPECT_EQ(read_frame(res, c.body, c.contentLength), c.result);
    }
}

// Elements are written even when their fields are empty, as the new car info shows, so its own
// reader finds the seven it requires.
TEST(DoorCardAnswers, DocumentsBothWays) {
    const cu_test::FrameCase cases[] = {
        {"door camera",
         cu_test::res<CFLCUQueryDoorCameraResponse>([](CFLCUQueryDoorCameraResponse& m) { strcpy(m._cameraId, "c7"); }),
         cutest::kXml, xml_body(el("cameraid", "c7"))},
        {"in and out", cu_test::res<CFLCUQueryDoorInAndOutResponse>([](CFLCUQueryDoorInAndOutResponse& m) {
             m.inDoorCount = 3;
             // The largest uint32 must keep its value; a signed conversion would write -1.
             m.outDoorCount = 4294967295u;
         }),
         cutest::kXml, xml_body(el("inDoorCount", "3") + el("outDoorCount", "4294967295"))},
        {"car info: ten elements, gender -1 as its unsigned value", cu_test::res<CFLCUQueryCarInfoResponse>(holder),
         cutest::kXml,
         xml_body(el("name", "Li &amp; Co") + el("gender", "4294967295") + el("department", "d") + el("mobile", "139") +
                  el("phone", "010") + el("remark", "&lt;r&gt;") + el("url", "http://x/p.jpg") +
                  el("identification", "id") + el("addr", "a") + el("position", "p"))},
        {"car info, new", cu_test::res<CFLCUQueryCarInfoResponse>(), cutest::kXml,
         xml_body(el("name", "") + el("gender", "0") + el("department", "") + el("mobile", "") + el("phone", "") +
                  el("remark", "") + el("url", "") + el("identification", "") + el("addr", "") + el("position", ""))},
        {"passage record answer",
         cu_test::res<CFLCUSaveCarInfoResponse>([](CFLCUSaveCarInfoResponse& m) { strcpy(m._salt, "ab"); }),
         cutest::kXml, xml_body(el("useless", "ab"))},
    };
    cu_test::check_frames_both_ways(cases);

    // A document that does not fit the inline body is not sent.
    CFLCUQueryCarInfoResponse big;
    // The & is the worst case for the size, because it becomes the five characters of "&amp;":
    // 1023 of them take 5115 bytes. The last byte stays untouched as the terminator, which relies
    // on the constructor having zeroed it.
    memset(big._remark, '&', sizeof big._remark - 1);
    memset(big._photoUrl, '&', sizeof big._photoUrl - 1);
    // Refused as a whole: a shortened document would not be well-formed XML.
    EXPECT_EQ(big.serialize(), -1);
}

// The answers treat the announced length differently: the camera and car info readers refuse a
// short inline body with -2, while the in and out reader goes by whether the document can be
// parsed.
TEST(DoorCardAnswers, Readers) {
    const std::string camera = xml_body(el("cameraid", "c7"));
    struct CameraCase {
        const char* what;
        std::string body;
        int contentLength;
        // -1 means that the document or a required element could not be read, -2 that fewer bytes
        // came than were announced.
        int result;
        std::string id;
    } cameraCases[] = {
        {"100 characters read as 63", xml_body(el("cameraid", fill(100, 'z'))), -1, 0, fill(63, 'z')},
        {"an element without text keeps the id", xml_body(el("cameraid", "")), -1, 0, "old"},
        {"no cameraid", xml_body(el("x", "1")), -1, -1, "old"},
        {"no body element", "<?xml version=\"1.0\"?><root><cameraid>1</cameraid></root>", -1, -1, "old"},
        {"not XML", "cameraid=1", -1, -1, "old"},
        {"short inline body", camera, (int)camera.size() + 1, -2, "old"},
        {"announced large body: the inline part is read", camera, 9000, 0, "c7"},
    };
    for (const CameraCase& c : cameraCases) {
        SCOPED_TRACE(c.what);
        CFLCUQueryDoorCameraResponse m;
        // An empty element counts as success and leaves "old" in place, so a caller who reuses a
        // message cannot tell an empty id from an earlier one.
        strcpy(m._cameraId, "old");
        EXPECT_EQ(read_frame(m, c.body, c.contentLength), c.result);
        EXPECT_EQ(m._cameraId, c.id);
    }

    // The in-and-out answer makes no length test: what arrived is read.
    const std::string counts = xml_body(el("inDoorCount", "3") + el("outDoorCount", "5"));
    struct CountCase {
        const char* what;
        std::string body;
        int contentLength;
        int result;
        // The counts expected after reading, where 9 is the value set before. In the first case
        // inDoorCount is already 3 when the absent outDoorCount gives -1, so a failed reading can
        // leave half of the pair updated.
        uint32 in, out;
    } countCases[] = {
        {"only inDoorCount: set, then -1", xml_body(el("inDoorCount", "3")), -1, -1, 3, 9},
        {"announced longer than it came, whole document", counts, (int)counts.size() + 10, 0, 3, 5},
        {"arrived incomplete", counts.substr(0, counts.size() - 12), (int)counts.size(), -1, 9, 9},
        {"announced large body, whole document inline", counts, 9000, 0, 3, 5},
        {"an element without text keeps the count", xml_body(el("inDoorCount", "") + el("outDoorCount", "1")), -1, 0, 9,
         1},
    };
    for (const CountCase& c : countCases) {
        SCOPED_TRACE(c.what);
        CFLCUQueryDoorInAndOutResponse m;
        m.inDoorCount = m.outDoorCount = 9;
        // The incomplete case lacks the last 12 characters and with them closing markup: the
        // parser refuses the document before a count is stored, and both stay 9.
        EXPECT_EQ(read_frame(m, c.body, c.contentLength), c.result);
        EXPECT_EQ(m.inDoorCount, c.in);
        EXPECT_EQ(m.outDoorCount, c.out);
    }

    // Car info: seven required elements, three optional.
    const std::string required = el("name", "n") + el("gender", "1") + el("department", "d") + el("mobile", "m");
    const std::string rest = el("remark", "r") + el("url", "u");
    CFLCUQueryCarInfoResponse noOptional;
    // The optional fields get values of their own first: their elements are absent from the
    // document, and the reader must keep them instead of clearing them.
    strcpy(noOptional.m_identification, "i0");
    strcpy(noOptional.m_addr, "a0");
    strcpy(noOptional.m_position, "p0");
    EXPECT_EQ(read_frame(noOptional, xml_body(required + el("phone", "p") + rest)), 0);
    EXPECT_STREQ(noOptional._phone, "p");
    EXPECT_STREQ(noOptional._photoUrl, "u");
    EXPECT_STREQ(noOptional.m_identification, "i0");
    EXPECT_STREQ(noOptional.m_addr, "a0");
    EXPECT_STREQ(noOptional.m_position, "p0");

    CFLCUQueryCarInfoResponse noPhone;
    strcpy(noPhone._remark, "old");
    // Elements are looked up in a fixed order and stored at once. The four before "phone" are
    // therefore filled in spite of the -1, and the remark, though present in the document, is not.
    EXPECT_EQ(read_frame(noPhone, xml_body(required + rest)), -1);
    EXPECT_STREQ(noPhone._name, "n");
    EXPECT_EQ(noPhone._gender, 1);
    EXPECT_STREQ(noPhone._department, "d");
    EXPECT_STREQ(noPhone._mobile, "m");
    EXPECT_STREQ(noPhone._remark, "old") << "nothing after the missing element is read";

    CFLCUQueryCarInfoResponse cut;
    // Of the optional elements just "addr" is given, so its reading may not depend on
    // "identification" being there. Overlong texts are cut without an error: the remark from 1100
    // to 1023 characters, the address from 200 to 127.
    EXPECT_EQ(read_frame(cut, xml_body(el("name", "n") + el("gender", "4294967295") + el("department", "d") +
                                       el("mobile", "m") + el("phone", "p") + el("remark", fill(1100, 'r')) +
                                       el("url", "u") + el("addr", fill(200, 'a')))),
              0);
    EXPECT_EQ(cut._gender, -1);
    EXPECT_EQ(strlen(cut._remark), 1023u);
    EXPECT_EQ(std::string(cut.m_addr), fill(127, 'a'));
    const std::string whole = xml_body(required + el("phone", "p") + rest);
    CFLCUQueryCarInfoResponse shortOne;
    // The document is complete and would parse, but one announced byte has not arrived, and the
    // length test comes first.
    EXPECT_EQ(read_frame(shortOne, whole, (int)whole.size() + 1), -2);

    // The passage answer needs "useless".
    CFLCUSaveCarInfoResponse ack;
    // The salt must outlive a refused answer, so it is set here and compared after the failed
    // reading.
    strcpy(ack._salt, "old");
    EXPECT_EQ(read_frame(ack, xml_body(el("x", "1"))), -1);
    EXPECT_STREQ(ack._salt, "old");
}
