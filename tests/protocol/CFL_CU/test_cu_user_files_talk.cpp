// A user's files (the file fetch with its device-status list, the URL query,
// the deletion) and talk records (saving one, querying the list document):
// bodies both ways, the answers' readers and shapes, the status reader and
// the record list document.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cu_frames.h"
#include "cu_messages.h"
#include "protocol/CFL_CU/CFL_CU_GetDeviceByChannelID.h"
#include "protocol/CFL_CU/CFL_CU_TalkRecord.h"
#include "protocol/CFL_CU/CFL_CU_UserFile.h"

namespace {

using cu_test::check_frames_both_ways;
using cu_test::frame_for;
using cu_test::FrameCase;
using cu_test::kOctet;
using cu_test::kXml;
using cu_test::read_body;
using cu_test::req;
using cu_test::res;
using cutest::el;
using cutest::expect_head_only;

// ---- user files -------------------------------------------------------------------

TEST(UserFile, BodiesBothWays) {
    // The bodies are compared as text, so the order of the keys counts, and a field that is not
    // set still appears with its key.
    const FrameCase cases[] = {
        {"new get-file request", req<CFLCUGetFileRequest>(), kOctet, "id=0&type=0&compresstype=0&filename=&_orgCode="},
        {"get-file request of type -1", req<CFLCUGetFileRequest>([](CFLCUGetFileRequest& m) {
             // Above the signed 32-bit range, so a signed conversion would show as a negative
             // number.
             m._userId = 4000000000u;
             // Written as unsigned, which makes it 4294967295 in the body.
             m._type = -1;
             m._compressType = 2;
             strcpy(m._fileName, "status.xml");
             // The space goes into the body as it is; values are not URL-encoded.
             strcpy(m._orgCode, "org 7");
         }),
         kOctet, "id=4000000000&type=4294967295&compresstype=2&filename=status.xml&_orgCode=org 7"},
        {"new query-file request", req<CFLCUQueryFileRequest>(), kOctet, "id=0"},
        {"delete request", req<CFLCUDeleteUserfileRequest>([](CFLCUDeleteUserfileRequest& m) {
             strcpy(m._filename, "a.txt");
             m._tvwallId = 3;
             m._taskId = 7;
         }),
         kOctet, "filename=a.txt&tvwallId=3&taskId=7"},
        {"query-file answer", res<CFLCUQueryFileResponse>([](CFLCUQueryFileResponse& m) {
             strcpy(m._lanUrl, "http://10.0.0.1/f");
             strcpy(m._wanUrl, "http://wan/f");
         }),
         kXml, xml_body(el("lanUrl", "http://10.0.0.1/f") + el("wanUrl", "http://wan/f"))},
        {"delete answer", res<CFLCUDeleteUserfileResponse>([](CFLCUDeleteUserfileResponse& m) { m._result = 5; }), kXml,
         xml_body(el("result", "5"))},
        {"delete answer of -1",
         res<CFLCUDeleteUserfileResponse>([](CFLCUDeleteUserfileResponse& m) { m._result = -1; }), kXml,
         xml_body(el("result", "4294967295"))},
    };
    // A result of -1 leaves as 4294967295 and must come back as the same 32 bits, or the copy
    // would not write the same frame.
    check_frames_both_ways(cases);
}

TEST(UserFile, RequestReaders) {
    CFLCUGetFileRequest g;
    strcpy(g._orgCode, "kept");
    // The keys come in another order than the writer uses, and two are missing. The blanks around
    // " f1 " are trimmed, and the second "id" overwrites the first.
    EXPECT_GT(read_body(g, "type=4294967295&filename= f1 &id=9&id=10", kOctet), 0);
    EXPECT_EQ(g._type, -1) << "read back bit for bit";
    EXPECT_EQ(g._userId, 10u) << "the last of a repeated key wins";
    EXPECT_STREQ(g._fileName, "f1");
    EXPECT_STREQ(g._orgCode, "kept") << "a missing key leaves its field";

    // A file name longer than the field keeps its first 255 characters.
    CFLCUDeleteUserfileRequest d;
    // "taskId" stands behind the overlong value to show that the rest of the value is skipped and
    // the next pair is still found.
    EXPECT_GT(read_body(d, "filename=" + std::string(300, 'n') + "&taskId=1", kOctet), 0);
    EXPECT_EQ(std::string(d._filename), std::string(255, 'n'));
    EXPECT_EQ(d._taskId, 1);

    // A body that has not fully arrived.
    CFLCUQueryFileRequest q;
    // The last argument is the announced content length: 4 bytes are there and 40 are promised.
    // This reader answers -1 to that, while the query-file answer below gives -2.
    EXPECT_EQ(read_body(q, "id=1", kOctet, 40), -1);
}

TEST(UserFile, AnswerReaders) {
    const std::string lanOnly = xml_body(el("lanUrl", "http://lan/new"));
    CFLCUQueryFileResponse q;
    strcpy(q._wanUrl, "old wan");
    // A failed read can leave the message half updated, since the fields are stored one after the
    // other. Do not take -1 to mean that nothing has changed.
    EXPECT_EQ(read_body(q, lanOnly, kXml), -1) << "\"wanUrl\" is required";
    EXPECT_STREQ(q._lanUrl, "http://lan/new") << "stored before \"wanUrl\" was looked for";
    EXPECT_STREQ(q._wanUrl, "old wan");

    const std::string both = xml_body(el("lanUrl", "l") + el("wanUrl", "w"));
    CFLCUQueryFileResponse s;
    // The XML is complete, but 5 more bytes are announced, and this alone makes the reader refuse
    // it.
    EXPECT_EQ(read_body(s, both, kXml, (int)both.size() + 5), -2) << "a short body below 8192";
    CFLCUQueryFileResponse big;
    std::string f = frame_for(big, both, kXml, 9000);
    // With 9000 bytes announced the missing rest is no error. The returned count covers the bytes
    // handed in, not the announced body.
    EXPECT_EQ(big.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_STREQ(big._lanUrl, "l") << "a large body announced: the inline part is read";
    EXPECT_STREQ(big._wanUrl, "w");
    CFLCUQueryFileResponse bad;
    // The length is right here, so the -1 comes from XML that does not parse.
    EXPECT_EQ(read_body(bad, "<body><lanUrl>", kXml), -1);

    CFLCUDeleteUserfileResponse d;
    // A value no body below contains, so it shows whether the reader wrote the field.
    d._result = 8;
    EXPECT_GT(read_body(d, xml_body(""), kXml), 0) << "\"result\" is optional";
    EXPECT_EQ(d._result, 8);
    // The body holds a complete "result", yet nothing is stored from it: the length is checked
    // before the XML is read.
    EXPECT_EQ(read_body(d, xml_body(el("result", "4294967295")), kXml, 300), -1) << "a short body";
    EXPECT_EQ(d._result, 8);
}

TEST(UserFile, HeadOnlyAnswers) {
    struct Case {
        std::function<CFLMessage*()> make;
        std::string head;
    } cases[] = {
        {[] { return new CFLCUGetFileResponse; }, response_frame("", asynch("cuGetFile"), "")},
        {[] { return new CFLCUSaveTalkRecordResponse; }, response_frame("", asynch("cuSaveTalkeRecord"), "")},
        {[] { return new CFLCUQueryTalkRecordResponse; }, response_frame("", asynch("cuQueryTalkRecord"), "")},
    };
    for (const Case& c : cases) {
        // The maker returns a bare new object, which this pointer owns. It is deleted as a
        // CFLMessage, so that class needs a virtual destructor.
        std::unique_ptr<CFLMessage> m(c.make());
        SCOPED_TRACE(cu_test::op_name(*m));
        expect_head_only(*m, c.head);
    }
}

// The status list of a file of type 14.
TEST(UserFile, DeviceStatusDecode) {
    // "D1" occurs twice, first with 1 and then with 2. The map keeps the later status, so three
    // items give two entries.
    const std::string kItems =
        "<DevStatus><item Id=\"D1\" Status=\"1\"/><item Id=\"D2\" Status=\"0\"/>"
        "<item Id=\"D1\" Status=\"2\"/></DevStatus>";
    // Filled beforehand to tell three outcomes apart: an untouched map, an emptied one and one
    // with new entries.
    const mapDevStatus kFilled = {{"old", 9}};
    // The cases fix the order of the steps. A null text or another type returns before the map is
    // touched. From then on the map is emptied, so a text that fails to parse (-1) or has no items
    // (-2) leaves it empty. Another type counts as success with 0, so the result alone does not
    // say that a list was read.
    struct Case {
        const char* what;
        const char* text;  // null: a null text
        int type;
        int result;
        mapDevStatus after;
    } cases[] = {
        {"repeated ids", kItems.c_str(), 14, 0, {{"D1", 2}, {"D2", 0}}},
        {"another type", kItems.c_str(), 13, 0, kFilled},
        {"no item", "<DevStatus></DevStatus>", 14, -2, {}},
        {"no DevStatus", "<Other><item Id=\"D1\" Status=\"1\"/></Other>", 14, -2, {}},
        {"no XML", "DevStatus item", 14, -1, {}},
        {"a negative status", "<DevStatus><item Id=\"x\" Status=\"-3\"/></DevStatus>", 14, 0, {{"x", -3}}},
        {"null text", nullptr, 14, -1, kFilled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUGetFileResponse m;
        m._statusMap = kFilled;
        // strlen must not see the null text, so that case passes a length of 0.
        EXPECT_EQ(m.decode(c.text, c.text ? (int)strlen(c.text) : 0, c.type), c.result);
        EXPECT_EQ(m._statusMap, c.after);
    }

    CFLCUGetFileResponse neg;
    neg._statusMap = kFilled;
    // A negative length is refused just like a null text and does not mean "up to the terminator".
    EXPECT_EQ(neg.decode(kItems.c_str(), -1, 14), -1);
    EXPECT_EQ(neg._statusMap, kFilled) << "a refused call changes nothing";

    // A text of exactly len bytes with no terminator behind it is read
    // within len (the sanitizer catches a read past it).
    std::unique_ptr<char[]> exact(new char[kItems.size()]);
    // The allocation ends with the last character of the text, so even one byte more would lie
    // outside it.
    memcpy(exact.get(), kItems.data(), kItems.size());
    CFLCUGetFileResponse m;
    EXPECT_EQ(m.decode(exact.get(), (int)kItems.size(), 14), 0);
    EXPECT_EQ(m._statusMap.size(), 2u);

    // The channel-device answer shares the reader and keeps -1 for a list
    // without items.
    CFLCUGetDeviceByChannelIDResponse c;
    // 23 is the exact length of this text. The same empty list gives -2 in the get-file answer, so
    // a caller cannot treat the results of the two messages alike.
    EXPECT_EQ(c.decode("<DevStatus></DevStatus>", 23, 0), -1);
    // Type 0 is decoded here, whereas the get-file answer reads a list for type 14 and skips it
    // for type 13.
    EXPECT_EQ(c.decode(kItems.c_str(), (int)kItems.size(), 0), 0);
    EXPECT_EQ(c._statusMap.size(), 2u);
}

// ---- talk records -----------------------------------------------------------------

const char kDecl[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// Every field gets a value of its own, so two fields swapped by a writer or reader would show.
// Several values sit at a limit: _nProvider is negative, _nUserId is the largest 32-bit number and
// _nRecEndTime the largest 64-bit one, which a signed or narrower conversion would change.
TalkRecordInfo sample_record() {
    TalkRecordInfo r = TalkRecordInfo();
    r._szTalkRecId = "t1";
    r._szChnlId = "c1";
    r._szFileName = "talk.wav";
    r._szFileFtpPath = "/ftp/t";
    r._nProvider = -1;
    r._nRecLength = 30;
    r._nRecStartTime = 1600000000000ull;
    r._nRecEndTime = 18446744073709551615ull;
    r._szDeptID = "d1";
    r._szDevId = "dev1";
    r._szAudioFile = "a.g711";
    r._nRecType = 2;
    r._szAlarmId = "al1";
    r._nUserId = 4294967295u;
    r._nUploadTime = 1600000000001ull;
    r._szRemark = "note";
    r._szChannelName = "gate";
    r._szDeviceName = "box";
    return r;
}

// Compared byte for byte, including the tab, the order of the attributes and the blank before
// "/>". The attribute names lack the "sz" and "n" prefixes that the keys of the save request
// carry, so the two sets of names are not interchangeable.
const char kSampleElement[] =
    "\t<talkRecordInfo TalkRecId=\"t1\" ChnlId=\"c1\" FileName=\"talk.wav\" FileFtpPath=\"/ftp/t\" Provider=\"-1\" "
    "RecLength=\"30\" RecStartTime=\"1600000000000\" RecEndTime=\"18446744073709551615\" DeptID=\"d1\" "
    "DevId=\"dev1\" AudioFile=\"a.g711\" RecType=\"2\" AlarmId=\"al1\" UserId=\"4294967295\" "
    "UploadTime=\"1600000000001\" Remark=\"note\" ChannelName=\"gate\" DeviceName=\"box\" />\n";

// A field added to TalkRecordInfo has to be added here too, as well as to sample_record and
// kSampleElement, or its loss in a round trip would go unnoticed.
bool same_record(const TalkRecordInfo& a, const TalkRecordInfo& b) {
    return a._szTalkRecId == b._szTalkRecId && a._szChnlId == b._szChnlId && a._szFileName == b._szFileName &&
           a._szFileFtpPath == b._szFileFtpPath && a._nProvider == b._nProvider && a._nRecLength == b._nRecLength &&
           a._nRecStartTime == b._nRecStartTime && a._nRecEndTime == b._nRecEndTime && a._szDeptID == b._szDeptID &&
           a._szDevId == b._szDevId && a._szAudioFile == b._szAudioFile && a._nRecType == b._nRecType &&
           a._szAlarmId == b._szAlarmId && a._nUserId == b._nUserId && a._nUploadTime == b._nUploadTime &&
           a._szRemark == b._szRemark && a._szChannelName == b._szChannelName && a._szDeviceName == b._szDeviceName;
}

TEST(TalkRecord, RequestBodiesBothWays) {
    const FrameCase cases[] = {
        {"save request", req<CFLCUSaveTalkRecordRequest>([](CFLCUSaveTalkRecordRequest& m) {
             // The request holds the fields as its own members, not as a TalkRecordInfo, so they
             // are copied one by one. Sharing the sample keeps the limit values in use for this
             // body as well.
             TalkRecordInfo r = sample_record();
             m._szTalkRecId = r._szTalkRecId;
             m._szChnlId = r._szChnlId;
             m._szFileName = r._szFileName;
             m._szFileFtpPath = r._szFileFtpPath;
             m._nProvider = r._nProvider;
             m._nRecLength = r._nRecLength;
             m._nRecStartTime = r._nRecStartTime;
             m._nRecEndTime = r._nRecEndTime;
             m._szDeptID = r._szDeptID;
             m._szDevId = r._szDevId;
             m._szAudioFile = r._szAudioFile;
             m._nRecType = r._nRecType;
             m._szAlarmId = r._szAlarmId;
             m._nUserId = r._nUserId;
             m._nUploadTime = r._nUploadTime;
             m._szRemark = r._szRemark;
             m._szChannelName = r._szChannelName;
             m._szDeviceName = r._szDeviceName;
         }),
         kOctet,
         "szTalkRecId=t1&szChnlId=c1&szFileName=talk.wav&szFileFtpPath=/ftp/t&nProvider=-1&nRecLength=30&"
         "nRecStartTime=1600000000000&nRecEndTime=18446744073709551615&szDeptID=d1&szDevId=dev1&"
         "szAudioFile=a.g711&nRecType=2&szAlarmId=al1&nUserId=4294967295&nUploadTime=1600000000001&"
         "szRemark=note&szChannelName=gate&szDeviceName=box"},
        {"query request", req<CFLCUQueryTalkRecordRequest>([](CFLCUQueryTalkRecordRequest& m) {
             // _alarmId stays unset, and its key is still written with an empty value.
             m._startTime = 100;
             m._endTime = 200;
             m._chnlId = "c1";
         }),
         kOctet, "startTime=100&endTime=200&chnlId=c1&alarmId="},
    };
    check_frames_both_ways(cases);

    // Every member is set from the body: an absent key gives 0 or empty.
    CFLCUSaveTalkRecordRequest s;
    // Set beforehand to show that the reader overwrites both. The user-file readers above do the
    // opposite and keep the field of a missing key, so a message reused for a second body behaves
    // differently there.
    s._szRemark = "old";
    s._nRecType = 4;
    EXPECT_GT(read_body(s, "szTalkRecId=t9&nRecStartTime=18446744073709551615", kOctet), 0);
    EXPECT_EQ(s._szTalkRecId, "t9");
    // The full unsigned 64-bit range has to survive; a signed parse would stop at
    // 9223372036854775807.
    EXPECT_EQ(s._nRecStartTime, 18446744073709551615ull);
    EXPECT_EQ(s._szRemark, "");
    EXPECT_EQ(s._nRecType, 0);
}

TEST(TalkRecord, ListDocument) {
    CFLCUQueryTalkRecordResponse empty;
    // An empty list is a valid document: the root is written as a single empty element, and the
    // call succeeds.
    ASSERT_EQ(empty.encode(), 0);
    const std::string emptyText = std::string(kDecl) + "<TalkRecords />\n";
    // The buffer must exist before a string is built from it, hence the stop here on null.
    ASSERT_NE(empty.getEncodeBuffer(), nullptr);
    EXPECT_EQ(std::string(empty.getEncodeBuffer(), (size_t)empty.getEncodeLength()), emptyText);
    // The terminator lies just behind the counted length. The decode call without a length depends
    // on it to find the end.
    EXPECT_EQ(empty.getEncodeBuffer()[empty.getEncodeLength()], '\0');
    // A document without records is read successfully and gives an empty list, so 0 does not
    // promise a record.
    EXPECT_EQ(empty.decode(empty.getEncodeBuffer()), 0);
    EXPECT_TRUE(empty._talkRecordList.empty());

    CFLCUQueryTalkRecordResponse m;
    m._talkRecordList.push_back(sample_record());
    ASSERT_EQ(m.encode(), 0);
    const std::string text = std::string(kDecl) + "<TalkRecords>\n" + kSampleElement + "</TalkRecords>\n";
    EXPECT_EQ(std::string(m.getEncodeBuffer(), (size_t)m.getEncodeLength()), text);
    ASSERT_EQ(m.encode(), 0) << "a second encode replaces the buffer";
    EXPECT_EQ(std::string(m.getEncodeBuffer(), (size_t)m.getEncodeLength()), text);

    // Decoding appends, and never empties the list first.
    CFLCUQueryTalkRecordResponse back;
    // The first call finds the end by the terminator, the second by the length. Each adds its one
    // record, which makes two; a caller who wants a fresh list has to clear it before decoding.
    EXPECT_EQ(back.decode(m.getEncodeBuffer()), 0);
    EXPECT_EQ(back.decode(text.data(), (int)text.size()), 0);
    ASSERT_EQ(back._talkRecordList.size(), 2u);
    for (const TalkRecordInfo& r : back._talkRecordList) EXPECT_TRUE(same_record(r, sample_record()));
    // This message has decoded twice but never encoded, so it has no buffer yet.
    EXPECT_EQ(back.getEncodeBuffer(), nullptr) << "decode leaves the encode buffer alone";

    // A bounded text without a terminator is read within its length.
    std::unique_ptr<char[]> exact(new char[text.size()]);
    // The copy leaves out the terminator that std::string keeps behind its data, so the reader has
    // nothing but the length to stop at.
    memcpy(exact.get(), text.data(), text.size());
    CFLCUQueryTalkRecordResponse bounded;
    EXPECT_EQ(bounded.decode(exact.get(), (int)text.size()), 0);
    EXPECT_EQ(bounded._talkRecordList.size(), 1u);
}

// A text that is not XML and one with another root both return 0 with no records, the same as an
// empty list. The caller cannot tell a broken document from an empty one by the result; of the
// cases here a null text alone gives -1.
TEST(TalkRecord, ListDecodeCases) {
    struct Case {
        const char* what;
        const char* text;
        int result;
        size_t records;
    } cases[] = {
        {"a record without RecType", "<TalkRecords><talkRecordInfo TalkRecId=\"a\" Provider=\"7\"/></TalkRecords>", 0,
         1},
        {"not XML", "<TalkRecords><talkRecordInfo", 0, 0},
        {"no TalkRecords", "<Other><talkRecordInfo TalkRecId=\"a\"/></Other>", 0, 0},
        {"other elements skipped", "<TalkRecords><x/><talkRecordInfo/><y/><talkRecordInfo/></TalkRecords>", 0, 2},
        {"null text", nullptr, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUQueryTalkRecordResponse m;
        EXPECT_EQ(m.decode(c.text), c.result);
        EXPECT_EQ(m._talkRecordList.size(), c.records);
    }
    CFLCUQueryTalkRecordResponse m;
    // The record has just two attributes. The others fall back to 0 or an empty text, and the
    // record is still accepted.
    ASSERT_EQ(m.decode(cases[0].text), 0);
    EXPECT_EQ(m._talkRecordList.front()._nRecType, 0);
    EXPECT_EQ(m._talkRecordList.front()._nProvider, 7);
    EXPECT_EQ(m._talkRecordList.front()._szRemark, "");
    // An explicit length of -1 is refused and not taken as "no length given", although the text
    // itself would parse.
    EXPECT_EQ(m.decode("<TalkRecords/>", -1), -1);
    EXPECT_EQ(m._talkRecordList.size(), 1u) << "a refused call changes nothing";
}

}  // namespace
