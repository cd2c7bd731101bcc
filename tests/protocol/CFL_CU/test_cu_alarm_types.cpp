// Alarm types, date-time templates and channel alarm types: the one-pair
// requests and their probing readers, the two list answers and the raw
// channel answer.
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <string>

#include "cu_large.h"
#include "cu_messages.h"
#include "protocol/CFL_CU/CFL_CU_AlarmTypeQuery.h"

namespace {

using cu_large::decode_params;
using cu_large::encoded_params;
typedef CFLCUAlarmTypeQueryResponse::AlarmType AlarmType;
typedef CFLCUDatetimeTemplateQueryResponse::DatetimeTemplate Template;

// Device type, base types and sysflag are fixed, so tests vary the rest. strcpy checks no length:
// name and remark must fit their fields, and a decoded name keeps at most 63 characters.
AlarmType alarm_type(int32 id, const char* name, int32 category, const char* remark) {
    AlarmType t;
    t.id = id;
    strcpy(t.name, name);
    strcpy(t.devicetype, "dvr");
    t.category = category;
    strcpy(t.basetypes, "1,2");
    strcpy(t.remark, remark);
    t.sysflag = 1;
    return t;
}

Template date_template(int32 id, const char* name, const char* flag) {
    Template t;
    t.id = id;
    strcpy(t.name, name);
    strcpy(t.remark, "r");
    strcpy(t.flag, flag);
    return t;
}

// Builds bodies that the encoder is not used for here, such as an over-long flag or a broken list.
// The arguments go in unescaped, so they must not hold markup characters.
std::string dtt(const std::string& id, const std::string& flag) {
    return "<DTT><DTIId>" + id + "</DTIId><DTIName>n</DTIName><DTIRemark>r</DTIRemark><DTIFlag>" + flag +
           "</DTIFlag></DTT>";
}

}  // namespace

TEST(AlarmTypeRequests, FramesBothWays) {
    struct Case {
        const char* what;
        std::function<CFLMessageRequest*()> make;
        std::string body;
        bool readBack;
    } cases[] = {
        {"alarm types, new", cutest::req<CFLCUAlarmTypeQueryRequest>(), "useless=", true},
        {"alarm types, a salt",
         cutest::req<CFLCUAlarmTypeQueryRequest>([](CFLCUAlarmTypeQueryRequest& m) { strcpy(m._salt, "abc"); }),
         "useless=abc", true},
        {"date-time templates",
         cutest::req<CFLCUDatetimeTemplateQueryRequest>([](CFLCUDatetimeTemplateQueryRequest& m) { m._dbid = 7; }),
         "id=7", true},
        {"date-time templates, -1",
         cutest::req<CFLCUDatetimeTemplateQueryRequest>([](CFLCUDatetimeTemplateQueryRequest& m) { m._dbid = -1; }),
         "id=4294967295", true},
        // Its reader reads no body, so the copy's salt stays empty.
        {"channel alarm types",
         cutest::req<CFLCUChnAlarmTypeQueryRequest>([](CFLCUChnAlarmTypeQueryRequest& m) { strcpy(m._salt, "abc"); }),
         "useless=abc", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessageRequest> m(c.make());
        // The date-time id is written as an unsigned 32-bit number, so -1 becomes 4294967295,
        // which is 2^32 - 1.
        cutest::expect_request_both_ways(*m, c.body, c.readBack, cutest::CopyBody::Emptied);
    }

    // The date-time pair goes behind the host's text, once per frame.
    CFLCUDatetimeTemplateQueryRequest host;
    strcpy(host._destIp, "h");
    host._destPort = 1;
    // The host's text ends in its own &, so the appended pair gives x=1&id=3. The length 4 counts
    // no terminator.
    host.setBody("x=1&", 4);
    host._dbid = 3;
    // Read-back is off because the reader would take the number behind the first =, the host's 1,
    // and not the id 3.
    cutest::expect_request_both_ways(host, "x=1&id=3", false);
}

// The readers take their one value behind the body's first "=", whatever
// key stands before it, when the probe text occurs anywhere in the body.
TEST(AlarmTypeRequests, ProbingReaders) {
    // Each row runs on all three requests, so a row with one probe also shows the other request
    // keeping its start value. The value is cut to 63 characters before it is trimmed, and the
    // salt keeps three of the rest: 62 blanks and "abc" are cut to 62 blanks and "a", which leaves
    // "a".
    struct Case {
        const char* what;
        std::string body;
        // An empty value keeps "old", while one of blanks empties the salt, so emptiness is judged
        // before the trimming.
        const char* salt;  // of the alarm-type request, which starts as "old"
        // Text that is no number gives 0, so 5 means no value was taken. In "a=8&id=3" the probe
        // matches the second pair, but the number comes from the first.
        int32 dbid;        // of the date-time request, which starts as 5
    } cases[] = {
        {"salt of three", "useless=abc", "abc", 5},
        {"six characters give three", "useless=abcdef", "abc", 5},
        {"blanks trimmed first", "useless=  ab \t", "ab", 5},
        {"blanks only", "useless=   ", "", 5},
        {"empty value", "useless=", "old", 5},
        {"the value after the first =, whatever its key", "k=xyz&useless=abc", "xyz", 5},
        {"no probe", "salt=abc", "old", 5},
        {"no =", "useless", "old", 5},
        {"id", "id= 42 ", "old", 42},
        {"id as another key's part", "valid=9", "old", 9},
        {"id behind another pair", "a=8&id=3", "old", 8},
        {"-1 read back", "id=4294967295", "old", -1},
        {"not a number", "id=x", "old", 0},
        {"a value cut to 63 characters", "useless=" + std::string(62, ' ') + "abc", "a", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUAlarmTypeQueryRequest types;
        CFLCUDatetimeTemplateQueryRequest dates;
        CFLCUChnAlarmTypeQueryRequest channel;
        // Start values other than empty and 0, so that an untouched field can be told from one
        // that was cleared.
        strcpy(types._salt, "old");
        strcpy(channel._salt, "old");
        dates._dbid = 5;
        // The return is positive even where no value was found: a body without the probe is still
        // a readable frame.
        EXPECT_GT(cutest::read_request(types, c.body), 0);
        EXPECT_GT(cutest::read_request(dates, c.body), 0);
        EXPECT_GT(cutest::read_request(channel, c.body), 0);
        EXPECT_STREQ(types._salt, c.salt);
        EXPECT_EQ(dates._dbid, c.dbid);
        EXPECT_STREQ(channel._salt, "old") << "the channel request never takes a salt";
    }

    // A short body reads nothing.
    for (CFLMessageRequest* m : std::initializer_list<CFLMessageRequest*>{new CFLCUAlarmTypeQueryRequest,
                                                                          new CFLCUDatetimeTemplateQueryRequest,
                                                                          new CFLCUChnAlarmTypeQueryRequest}) {
        std::unique_ptr<CFLMessageRequest> own(m);
        std::string op = cutest::op_name(*m);
        // The body is 16 bytes long and has both probes, so the salt and id readers would find a
        // value if they ran.
        std::string f = request_frame("http://h:1/" + op, cutest::kOctet, asynch(op), "useless=abc&id=1");
        // Announces 17 bytes for the 16 present. Old and new text are both 18 characters long, so
        // nothing else in the frame moves.
        f.replace(f.find("Content-Length: 16"), 18, "Content-Length: 17");
        EXPECT_EQ(m->deserialize(&f[0], (int)f.size()), -1) << op;
        EXPECT_STREQ(m->_salt, "") << op;
    }
}

TEST(AlarmTypeList, RecordsBothWays) {
    CFLCUAlarmTypeQueryResponse m;
    m._alarmTypes.push_back(alarm_type(-1, "a & b", 2, "<r>"));
    m._alarmTypes.push_back(alarm_type(2, "n2", -3, ""));
    ASSERT_EQ(m.encode(), 0);
    // An empty text keeps its opening and closing tags, while an empty list becomes a self-closing
    // element. Negative ids keep their sign here, unlike in the request bodies.
    EXPECT_EQ(
        encoded_params(m),
        std::string(cu_large::kDecl) +
            "<Params><ATList><AlarmType><ATId>-1</ATId><ATName>a &amp; b</ATName><DeviceType>dvr</DeviceType>"
            "<ATCategory>2</ATCategory><BaseTypes>1,2</BaseTypes><RemarkInfo>&lt;r&gt;</RemarkInfo><ATSys>1</ATSys>"
            "</AlarmType><AlarmType><ATId>2</ATId><ATName>n2</ATName><DeviceType>dvr</DeviceType>"
            "<ATCategory>-3</ATCategory><BaseTypes>1,2</BaseTypes><RemarkInfo></RemarkInfo><ATSys>1</ATSys>"
            "</AlarmType></ATList></Params>");

    CFLCUAlarmTypeQueryResponse back;
    back._alarmTypes.push_back(alarm_type(9, "old", 0, ""));
    // decode() does not clear the list first, so the record put in beforehand stays at the front.
    ASSERT_EQ(back.decode(m.getEncodeBuf(), m.getEncodeLen()), 0);
    ASSERT_EQ(back._alarmTypes.size(), 3u) << "records are appended";
    auto it = back._alarmTypes.begin();
    EXPECT_STREQ((it++)->name, "old");
    EXPECT_EQ(it->id, -1);
    EXPECT_STREQ(it->name, "a & b");
    EXPECT_STREQ(it->devicetype, "dvr");
    EXPECT_EQ(it->category, 2);
    EXPECT_STREQ(it->basetypes, "1,2");
    EXPECT_STREQ(it->remark, "<r>");
    EXPECT_EQ(it->sysflag, 1);
    ++it;
    EXPECT_EQ(it->id, 2);
    EXPECT_EQ(it->category, -3);

    CFLCUAlarmTypeQueryResponse none;
    // An answer without records still writes its list element. A body that lacks the element is an
    // error, as the "no lists" row below shows.
    ASSERT_EQ(none.encode(), 0);
    EXPECT_EQ(encoded_params(none), std::string(cu_large::kDecl) + "<Params><ATList/></Params>");
    CFLCUAlarmTypeQueryResponse empty;
    EXPECT_EQ(empty.decode(none.getEncodeBuf(), none.getEncodeLen()), 0);
    EXPECT_TRUE(empty._alarmTypes.empty());
}

TEST(DatetimeTemplateList, RecordsBothWays) {
    CFLCUDatetimeTemplateQueryResponse m;
    m._datetimes.push_back(date_template(1, "work", "1&2<3"));
    m._datetimes.push_back(date_template(-2, "x", ""));
    ASSERT_EQ(m.encode(), 0);
    EXPECT_EQ(encoded_params(m), std::string(cu_large::kDecl) +
                                     "<Params><DTTList><DTT><DTIId>1</DTIId><DTIName>work</DTIName><DTIRemark>r"
                                     "</DTIRemark><DTIFlag>1&amp;2&lt;3</DTIFlag></DTT><DTT><DTIId>-2</DTIId>"
                                     "<DTIName>x</DTIName><DTIRemark>r</DTIRemark><DTIFlag></DTIFlag></DTT></DTTList>"
                                     "</Params>");
    CFLCUDatetimeTemplateQueryResponse back;
    ASSERT_EQ(back.decode(m.getEncodeBuf(), m.getEncodeLen()), 0);
    ASSERT_EQ(back._datetimes.size(), 2u);
    EXPECT_EQ(back._datetimes.front().id, 1);
    EXPECT_STREQ(back._datetimes.front().name, "work");
    EXPECT_STREQ(back._datetimes.front().remark, "r");
    EXPECT_STREQ(back._datetimes.front().flag, "1&2<3");
    EXPECT_EQ(back._datetimes.back().id, -2);

    CFLCUDatetimeTemplateQueryResponse none;
    ASSERT_EQ(none.encode(), 0);
    EXPECT_EQ(encoded_params(none), std::string(cu_large::kDecl) + "<Params><DTTList/></Params>");
}

TEST(AlarmTypeLists, Readings) {
    const std::string type1 = "<AlarmType><ATId>4294967295</ATId><ATName>" + std::string(100, 'n') +
                              "</ATName><DeviceType>d</DeviceType><ATCategory>1</ATCategory><BaseTypes>b</BaseTypes>"
                              "<RemarkInfo>r</RemarkInfo><ATSys>0</ATSys></AlarmType>";
    struct Case {
        const char* what;
        std::string inside;
        // Both decoders get the same body and look for their own list in it, so one expected
        // result serves both.
        int result;
        // A record lacking a value ends the reading with -2. Records before it stay and those
        // after it are not reached: template 3 is complete but follows the broken template 2, so
        // the count is 1.
        size_t types, templates;
    } cases[] = {
        {"one of each, texts cut",
         "<ATList>" + type1 + "</ATList><DTTList>" + dtt("1", std::string(600, 'f')) + "</DTTList>", 0, 1, 1},
        {"empty lists", "<ATList/><DTTList></DTTList>", 0, 0, 0},
        {"a value missing: the records before stay",
         "<ATList>" + type1 + "<AlarmType><ATId>2</ATId></AlarmType></ATList><DTTList>" + dtt("1", "f") +
             "<DTT><DTIId>2</DTIId></DTT>" + dtt("3", "f") + "</DTTList>",
         -2, 1, 1},
        {"no lists", "<Other/>", -2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUAlarmTypeQueryResponse types;
        CFLCUDatetimeTemplateQueryResponse dates;
        EXPECT_EQ(decode_params(types, c.inside), c.result);
        EXPECT_EQ(decode_params(dates, c.inside), c.result);
        EXPECT_EQ(types._alarmTypes.size(), c.types);
        EXPECT_EQ(dates._datetimes.size(), c.templates);
    }
    // The sizes above say nothing about contents, so the row with the over-long texts, which must
    // stay first, is decoded again. Cutting 100 to 63 and 600 to 511 characters is not reported as
    // an error.
    CFLCUAlarmTypeQueryResponse types;
    CFLCUDatetimeTemplateQueryResponse dates;
    ASSERT_EQ(decode_params(types, cases[0].inside), 0);
    ASSERT_EQ(decode_params(dates, cases[0].inside), 0);
    EXPECT_EQ(types._alarmTypes.front().id, -1);
    EXPECT_EQ(types._alarmTypes.front().name, std::string(63, 'n'));
    EXPECT_EQ(dates._datetimes.front().flag, std::string(511, 'f'));
}

TEST(ChannelAlarmTypes, RawDataOnly) {
    CFLCUChnAlarmTypeQueryResponse m;
    // The length is given because the third byte is zero: without it the string would end after
    // "t1".
    const std::string raw("t1\0&t2=<x>", 10);
    m.setLargeData(raw.data(), (unsigned)raw.size());
    ASSERT_EQ(m.encode(), 0);
    // The parameters stay empty: the raw bytes travel outside the XML and need no escaping.
    EXPECT_EQ(encoded_params(m), std::string(cu_large::kDecl) + "<Params/>");
    CFLCUChnAlarmTypeQueryResponse back;
    ASSERT_EQ(back.decode(m.getEncodeBuf(), m.getEncodeLen()), 0);
    // Asserted first because the next line reads 10 bytes from the pointer, whatever length
    // arrived.
    ASSERT_EQ(back.getLargeDataLen(), 10u);
    EXPECT_EQ(std::string(back.getLargeData(), 10), raw);
}
