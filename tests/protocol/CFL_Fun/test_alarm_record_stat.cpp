// Alarm recording and running statistics: the two parameter documents in
// their envelopes, the records' defaults, the empty record list, the raw
// statistics and the salt answers.
#include <gtest/gtest.h>
#include <string.h>

#include <list>
#include <memory>
#include <string>

#include "body_cases.h"
#include "protocol/CFL_Fun/CFL_Fun_AlarmRecordStat.h"
#include "support/encoded.h"

namespace {

using namespace fun_cases;
// The record type is nested in the request, so the short name is needed wherever a record is built
// or compared outside it.
typedef CFLFUNStartAlarmRecordRequest::RecInfo RecInfo;

// Builds the text a request should encode to. paramsLen counts the whole document, the XML
// declaration included, and size counts the raw data. Without data the text ends in
// "&size=0&data=". The data goes in as it stands, with no escaping, so its length has to be
// announced in front of it.
std::string envelope(const std::string& params, const std::string& data = "") {
    std::string doc = std::string(kDecl) + "<Params>" + params + "</Params>";
    return "paramsLen=" + std::to_string(doc.size()) + "&paramsData=" + doc + "&size=" + std::to_string(data.size()) +
           "&data=" + data;
}

// Takes the text by value because decode wants a writable buffer. The caller's string stays as it
// was and can be compared or decoded again. The copy is gone when this returns, so whatever a test
// reads from the message afterwards must be held by the message itself.
template <class M>
int decodeText(M& m, std::string text) {
    return m.decode(&text[0], (int)text.size());
}

// Builds a record whose fields hold distinct values, so that two fields swapped by the encoder or
// decoder would show. The device name must fit _deviceId with its terminator, as strcpy checks no
// length.
RecInfo record(int32 plan, const char* device) {
    RecInfo r;
    // Clears the padding and the bytes behind the device name as well as the fields. same()
    // compares whole records as memory, and leftover stack bytes there would make equal records
    // differ.
    memset(&r, 0, sizeof r);
    r._planId = plan;
    r._preRecord = -1;
    r._recordTime = 60;
    strcpy(r._deviceId, device);
    r._channel = 2;
    r._stream = 1;
    r._streamId = 4294967295u;
    // Written as unsigned text: -2 becomes 4294967294 and the -3 below becomes 4294967293, while
    // the -1 in _preRecord keeps its sign. The reader has to turn the large numbers back into the
    // negative ones.
    r._preDown = -2;
    r._location = -3;
    r._recordType = 7;
    return r;
}

// Compares every byte, so it holds only for records zeroed before they were filled, on both sides.
bool same(const RecInfo& a, const RecInfo& b) { return memcmp(&a, &b, sizeof a) == 0; }

// The text of record(1, "D1"), element for element. The order matters, because the encoding test
// compares the entire envelope as one string.
const char* const kRecInfo1 =
    "<RecInfo><PlanId>1</PlanId><PreRecord>-1</PreRecord><RecTime>60</RecTime><Device>D1</Device>"
    "<Channel>2</Channel><Stream>1</Stream><StreamId>4294967295</StreamId><PreDown>4294967294</PreDown>"
    "<Location>4294967293</Location><RecordType>7</RecordType></RecInfo>";
// The "Msg" element for the values set in DocumentBothWays. The "&" of the detail is escaped here,
// since it stands inside XML, and the time lies below the 32-bit range, so a narrowed field would
// be noticed.
const char* const kMsg =
    "<Msg><Detail>fire &amp; smoke</Detail><DeviceID>dev</DeviceID><Channel>-1</Channel><Type>3</Type>"
    "<Status>1</Status><Time>-5000000000</Time><DeviceType>2</DeviceType><AlarmLevel>4</AlarmLevel>"
    "<Message>m</Message><extend>x</extend></Msg>";

// Encodes a filled request, compares it with the expected envelope, decodes that same text into a
// second request and finally sends the first one's encoded body as a large body.
TEST(StartAlarmRecord, DocumentBothWays) {
    CFLFUNStartAlarmRecordRequest m;
    EXPECT_EQ(m.method, HTTP_METHOD_POST);
    m.m_recList = {record(1, "D1"), record(2, "D2")};
    strcpy(m.m_msg, "fire & smoke");
    m.m_deviceID = "dev";
    m.m_channel = -1;
    m.m_alarmType = 3;
    m.m_status = 1;
    m.m_time = -5000000000ll;
    m.m_deviceType = 2;
    m.m_alarmLevel = 4;
    m.m_messageAdd = "m";
    strcpy(m.m_extendStr, "x");
    // The second record's text is the first one's with two places changed: nine characters,
    // "<PlanId>1", for the plan, and "D1" for the device. It must keep matching record(2, "D2").
    std::string second = kRecInfo1;
    second.replace(second.find("<PlanId>1"), 9, "<PlanId>2");
    second.replace(second.find("D1"), 2, "D2");
    std::string env = encoded(m);
    EXPECT_EQ(env, envelope("<RecList>" + std::string(kRecInfo1) + second + "</RecList>" + kMsg));

    CFLFUNStartAlarmRecordRequest back;
    // One record is already in the list before decoding, so the count of 3 afterwards tells
    // appending from replacing.
    back.m_recList = {record(9, "held")};
    ASSERT_EQ(decodeText(back, env), 0);
    ASSERT_EQ(back.m_recList.size(), 3u) << "appended";
    auto it = back.m_recList.begin();
    // The iterator stands on the held record, so it is moved on before each comparison and the
    // decoded records are checked in the order they were sent.
    EXPECT_TRUE(same(*++it, record(1, "D1")));
    EXPECT_TRUE(same(*++it, record(2, "D2")));
    EXPECT_STREQ(back.m_msg, "fire & smoke");
    EXPECT_EQ(back.m_deviceID, "dev");
    EXPECT_EQ(back.m_channel, -1);
    EXPECT_EQ(back.m_time, -5000000000ll);
    EXPECT_EQ(back.m_alarmLevel, 4u);
    EXPECT_EQ(back.m_messageAdd, "m");
    EXPECT_STREQ(back.m_extendStr, "x");

    // The large message's head: content type 5, the envelope's length.
    ASSERT_EQ(m.attachLargeBody(m.getEncodeBuf(), m.getEncodeLen()), 0);
    // The encode buffer of m is still in use here, so m must not be encoded again or destroyed
    // before the frame is built. The length read from the head has to equal the attached body's.
    std::unique_ptr<CFLFUNStartAlarmRecordRequest> in(read_back<CFLFUNStartAlarmRecordRequest>(serialized(m)));
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->contentLength, m.getEncodeLen());
}

TEST(StartAlarmRecord, ReadingDefaultsAndEdges) {
    const std::string msgNoExtend =
        "<Msg><Detail>" + std::string(300, 'd') +
        "</Detail><DeviceID>v</DeviceID><Channel>1</Channel><Type>1</Type><Status>1</Status><Time>1</Time>"
        "<DeviceType>1</DeviceType><AlarmLevel>1</AlarmLevel><Message></Message></Msg>";

    // "Location" and "RecordType" missing or no number: 1 and 0.
    for (const char* rest : {"", "<Location>x</Location><RecordType>-</RecordType>"}) {
        // The first round leaves both elements out and the second gives them text that is no
        // number. Both must end in the same defaults, and neither may fail the decode.
        SCOPED_TRACE(rest);
        CFLFUNStartAlarmRecordRequest m;
        strcpy(m.m_extendStr, "held");
        std::string info =
            "<RecInfo><PlanId>1</PlanId><PreRecord>2</PreRecord><RecTime>3</RecTime><Device>D</Device>"
            "<Channel>4</Channel><Stream>5</Stream><StreamId>6</StreamId><PreDown>7</PreDown>" +
            std::string(rest) + "</RecInfo>";
        ASSERT_EQ(decodeText(m, envelope("<RecList>" + info + "</RecList>" + msgNoExtend)), 0);
        ASSERT_EQ(m.m_recList.size(), 1u);
        EXPECT_EQ(m.m_recList.front()._location, 1);
        EXPECT_EQ(m.m_recList.front()._recordType, 0u);
        EXPECT_EQ(m.m_recList.front()._preDown, 7);
        EXPECT_STREQ(m.m_extendStr, "held") << "no \"extend\": unchanged";
        // The 300 characters of the detail are cut to 255, and the cut is no error.
        EXPECT_EQ(strlen(m.m_msg), 255u);
        EXPECT_EQ(m.m_messageAdd, "");
    }

    // An empty list travels as an empty "RecList" and reads back as none.
    CFLFUNStartAlarmRecordRequest empty;
    // A value in "Msg" is set so that the read-back can prove the decoder went on past the empty
    // list.
    empty.m_deviceID = "v";
    std::string env = encoded(empty);
    EXPECT_NE(env.find("<RecList/>"), std::string::npos) << env;
    CFLFUNStartAlarmRecordRequest back;
    ASSERT_EQ(decodeText(back, env), 0);
    EXPECT_TRUE(back.m_recList.empty());
    EXPECT_EQ(back.m_deviceID, "v") << "\"Msg\" is read behind the empty list";

    // A missing required value fails with the records read before kept.
    CFLFUNStartAlarmRecordRequest broken;
    // The first record is complete and the second stops after its plan, so decoding gives -2 with
    // one record already in the list. A caller that sees a failure must not take the list for
    // untouched.
    EXPECT_EQ(decodeText(broken, envelope("<RecList>" + std::string(kRecInfo1) +
                                          "<RecInfo><PlanId>1</PlanId>"
                                          "</RecInfo></RecList>" +
                                          kMsg)),
              -2);
    EXPECT_EQ(broken.m_recList.size(), 1u);
    EXPECT_EQ(decodeText(broken, envelope("<RecList/>")), -2) << "no \"Msg\"";
    EXPECT_EQ(decodeText(broken, envelope(kMsg)), -2) << "no \"RecList\"";
}

// Here the parameters are a short "info" document and the statistics follow as the envelope's
// data, outside the XML.
TEST(ReportRunningStat, InfoAndRawStatistics) {
    CFLReportRunningStatRequest m;
    m._serverId = -1;
    m._serverType = 2;
    m._statTime = 4294967295u;
    m._statFormat = 1;
    // The length is passed apart from the text: the ten characters of this element, without the
    // terminator.
    m.setRunningStatXml("<s a=\"1\"/>", 10);
    EXPECT_EQ(m.getRunningStatXmlLen(), 10u);
    std::string env = encoded(m);
    // The statistics keep their quotes and angle brackets unescaped, and size=10 tells the reader
    // how far they go.
    EXPECT_EQ(env, envelope("<info><id>-1</id><type>2</type><time>4294967295</time><format>1</format></info>",
                            "<s a=\"1\"/>"));

    CFLReportRunningStatRequest back;
    ASSERT_EQ(decodeText(back, env), 0);
    EXPECT_EQ(back._serverId, -1);
    EXPECT_EQ(back._statTime, 4294967295u);
    ASSERT_EQ(back.getRunningStatXmlLen(), 10u);
    EXPECT_EQ(std::string(back.getRunningStatXml()), "<s a=\"1\"/>");

    // The two odd inputs differ: a negative length leaves the ten held bytes alone, while a null
    // pointer drops them and sets the length to 0, even though 5 was passed.
    m.setRunningStatXml("abc", -1);
    EXPECT_EQ(m.getRunningStatXmlLen(), 10u) << "a negative length changes nothing";
    m.setRunningStatXml(nullptr, 5);
    EXPECT_EQ(m.getRunningStatXml(), nullptr);
    EXPECT_EQ(m.getRunningStatXmlLen(), 0u);

    // The "format" element is left out and the other three are there, which is enough for -2.
    EXPECT_EQ(decodeText(back, envelope("<info><id>1</id><type>2</type><time>3</time></info>")), -2)
        << "every value required";
    EXPECT_EQ(back._serverType, 2);
}

// Both answers carry their salt in a "useless" element. Without it the frame is refused with -1,
// and a message that refused one frame can still read the next.
TEST(AlarmRecordStat, SaltAnswers) {
    CFLReportRunningStatResponse stat;
    strcpy(stat._salt, "abc");
    EXPECT_EQ(body_of(stat), xml_body("  <useless>abc</useless>\n"));
    std::unique_ptr<CFLReportRunningStatResponse> back(read_back<CFLReportRunningStatResponse>(serialized(stat)));
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->_salt, "abc");
    EXPECT_EQ(read_frame(stat, answer("funReportRunningStat", "  <other/>\n")), -1);

    CFLFUNStartAlarmRecordResponse alarm;
    EXPECT_EQ(read_frame(alarm, answer("StartAlarmRecord", "  <other/>\n")), -1);
    ASSERT_GT(read_frame(alarm, answer("StartAlarmRecord", "  <useless>xy</useless>\n")), 0);
    EXPECT_STREQ(alarm._salt, "xy");
}

}  // namespace
