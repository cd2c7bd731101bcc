// Burner information of a device: the drive-list request and its document
// answer, the set document and its salt answer.
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <string>

#include "protocol/CFL_CU/CFL_CU_DevBurnerInfo.h"
#include "protocol/CFL_CU/cu_frames.h"
#include "support/frames.h"

namespace {

using cu_test::kOctet;

// No line end follows the declaration, because the documents compared here are written as one
// line, unlike the bodies of the salt answers.
const char* const kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Builds a list entry whose space values can be recognised; the -1 checks that the sign survives.
// strcpy() does not check the length, so the name has to fit _driveName with its terminator. The
// longest passed here has 63 characters.
BURNER_INFO drive(int32 type, const char* name) {
    BURNER_INFO d{};
    d._driverType = type;
    d._busType = 2;
    d._totalSpace = -1;
    d._remainSpace = 4;
    strcpy(d._driveName, name);
    return d;
}

// The length reported by the message counts the terminating NUL, so one is taken off. Length 0 is
// handled apart because len - 1 would wrap around in an unsigned type.
std::string text_of(char* data, uint32 len) { return len ? std::string(data, len - 1) : std::string(); }

// decode() of a document held in an exact-size buffer (no NUL behind it),
// with what it printed.
template <class M>
int decode_doc(M& m, const std::string& doc, std::string* printed = nullptr) {
    std::unique_ptr<char[]> exact(new char[doc.size() + 1]);
    memcpy(exact.get(), doc.data(), doc.size());
    // decode() reports failures on standard output. The capture has to be closed by
    // GetCapturedStdout() before another one starts, so nothing may return between the two calls.
    testing::internal::CaptureStdout();
    int r = m.decode(exact.get(), (int)doc.size());
    std::string out = testing::internal::GetCapturedStdout();
    // Callers that check the result alone leave the pointer null. The output is still captured,
    // which keeps it out of the test log.
    if (printed) *printed = out;
    return r;
}

}  // namespace

TEST(BurnerInfo, DriveListRequestBothWays) {
    CFLCUGetDevBurnerInfoRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    strcpy(m._deviceId, "dev1");
    cu_test::check_both_ways(
        m, request_frame("http://h:1/CU_GetDevBurnerInfo", kOctet, asynch("CU_GetDevBurnerInfo"), "_deviceId=dev1"));

    CFLCUGetDevBurnerInfoRequest r;
    const std::string id70(70, 'd');
    // The blanks on both sides are removed first, then the 70 characters are cut to the 63 that
    // the field keeps.
    ASSERT_GT(cu_test::read_body(r, " _deviceId = " + id70 + " ", kOctet), 0);
    EXPECT_EQ(std::string(r._deviceId), id70.substr(0, 63));
    // The last argument overrides the announced length: 20 bytes are promised and "_deviceId=x"
    // supplies 11, so the request is refused.
    EXPECT_EQ(cu_test::read_body(r, "_deviceId=x", kOctet, 20), -1) << "an incomplete body";
}

TEST(BurnerInfo, DriveDocumentWrittenAndReadBack) {
    CFLCUGetDevBurnerInfoResponse m;
    // An empty list is still a valid document. It consists of the root element with count 0,
    // closed in itself.
    ASSERT_EQ(m.encode(), 0);
    const std::string empty = std::string(kDecl) + "<DevBurnerInfo count=\"0\"/>";
    EXPECT_EQ(text_of(m.GetEncodeBuf(), m.GetEncodeBufLen()), empty);
    // The buffer length is the text plus one. A host that sends GetEncodeBufLen() bytes therefore
    // sends the NUL as well.
    ASSERT_EQ(m.GetEncodeBufLen(), empty.size() + 1);
    EXPECT_EQ(m.GetEncodeBuf()[empty.size()], 0) << "the NUL is counted";

    // The name holds characters that XML treats specially. The writer escapes "&" and "<" but
    // leaves ">" as it is, which is allowed inside an attribute value.
    m._burnerInfo.push_back(drive(1, "cd & <dvd>"));
    // Numbers in this document keep their sign, so -3 is written as -3 and not as 4294967293,
    // unlike in the URL-form requests. The empty name still gets its attribute.
    m._burnerInfo.push_back(drive(-3, ""));
    ASSERT_EQ(m.encode(), 0) << "a second encode() replaces the text";
    const std::string two = std::string(kDecl) +
                            "<DevBurnerInfo count=\"2\">"
                            "<Burner driverType=\"1\" busType=\"2\" totalSpace=\"-1\" remainSpace=\"4\" "
                            "driverName=\"cd &amp; &lt;dvd>\"/>"
                            "<Burner driverType=\"-3\" busType=\"2\" totalSpace=\"-1\" remainSpace=\"4\" "
                            "driverName=\"\"/></DevBurnerInfo>";
    EXPECT_EQ(text_of(m.GetEncodeBuf(), m.GetEncodeBufLen()), two);

    CFLCUGetDevBurnerInfoResponse back;
    // The entry put in beforehand has to disappear. If decode() appended instead, the size would
    // be 3 and index 0 would hold driver type 9.
    back._burnerInfo.push_back(drive(9, "old"));
    // The length passed in includes the NUL that encode() counted, so decode() has to accept a
    // terminator at the end of the text.
    ASSERT_EQ(back.decode(m.GetEncodeBuf(), (int)m.GetEncodeBufLen()), 0);
    ASSERT_EQ(back._burnerInfo.size(), 2u) << "the list is replaced";
    EXPECT_EQ(back._burnerInfo[0]._driverType, 1);
    EXPECT_EQ(back._burnerInfo[0]._totalSpace, -1);
    EXPECT_STREQ(back._burnerInfo[0]._driveName, "cd & <dvd>");
    EXPECT_EQ(back._burnerInfo[1]._driverType, -3);
    // encode() fills the text buffer and decode() does not touch it, so a message that has just
    // been read has no text until its own encode() runs.
    EXPECT_EQ(back._data, nullptr) << "decode() leaves the text alone";
}

TEST(BurnerInfo, DriveDocumentReadings) {
    const std::string name70(70, 'n');
    // The count attribute decides whether drives are read, not how many. At 0 or below the
    // children are ignored. Above 0 all Burner children are taken, so count 1 with three drives
    // gives 3, and finding none at all is an error.
    struct Case {
        const char* what;
        std::string doc;
        int result;
        size_t drives;
        const char* printed;
    } cases[] = {
        {"empty list", std::string(kDecl) + "<DevBurnerInfo count=\"0\"/>", 0, 0, ""},
        {"count 0 with drives", "<DevBurnerInfo count='0'><Burner/><Burner/></DevBurnerInfo>", 0, 0, ""},
        {"count below 0", "<DevBurnerInfo count='-1'><Burner/></DevBurnerInfo>", 0, 0, ""},
        {"count 1 with three", "<DevBurnerInfo count='1'><Burner/><Burner/><Burner/></DevBurnerInfo>", 0, 3, ""},
        {"other elements between", "<DevBurnerInfo count='1'><Burner/><X/><Burner/></DevBurnerInfo>", 0, 2, ""},
        {"long name", "<DevBurnerInfo count='1'><Burner driverName='" + name70 + "'/></DevBurnerInfo>", 0, 1, ""},
        {"count 2 without a drive", "<DevBurnerInfo count='2'><Other/></DevBurnerInfo>", -2, 0, "decode failed, err="},
        {"no root", "<Other count='1'/>", -2, 0, "decode failed, err="},
        {"not XML", "burner", -2, 0, "decode failed, err="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUGetDevBurnerInfoResponse m;
        // One entry is present before each call, so an expected size of 0 also proves that the old
        // list was dropped, even where decoding fails with -2.
        m._burnerInfo.push_back(drive(9, "old"));
        std::string printed;
        EXPECT_EQ(decode_doc(m, c.doc, &printed), c.result);
        // Comparing the start of the output leaves the error value behind "err=" open, so the test
        // does not depend on the numbers of the XML library.
        EXPECT_EQ(printed.substr(0, strlen(c.printed)), c.printed);
        EXPECT_EQ(m._burnerInfo.size(), c.drives) << "the list is emptied before the text loads";
    }
    CFLCUGetDevBurnerInfoResponse m;
    ASSERT_EQ(decode_doc(m, "<DevBurnerInfo count='1'><Burner driverName='" + name70 + "'/></DevBurnerInfo>"), 0);
    // Names are cut silently: 70 characters arrive, 63 are kept, and decode() still reports
    // success.
    EXPECT_EQ(std::string(m._burnerInfo.at(0)._driveName), name70.substr(0, 63));

    // Refused calls change nothing; the size bounds the text.
    m._burnerInfo.assign(1, drive(5, "kept"));
    std::string doc = "<DevBurnerInfo count='1'><Burner/></DevBurnerInfo>";
    // A null pointer, a size of 0 and a negative size give -1 before the list is emptied. The
    // other failure code, -2, comes after that point, so the old entries are gone then.
    EXPECT_EQ(m.decode(nullptr, 10), -1);
    EXPECT_EQ(m.decode(&doc[0], 0), -1);
    EXPECT_EQ(m.decode(&doc[0], -1), -1);
    EXPECT_STREQ(m._burnerInfo.at(0)._driveName, "kept");
    // Without its last three characters the closing tag is incomplete. The full text lies in no
    // part of the buffer, so the result has to be -2 and not success.
    EXPECT_EQ(decode_doc(m, doc.substr(0, doc.size() - 3)), -2) << "the text ends at the size";
}

TEST(BurnerInfo, DriveDocumentThatCannotBeBuiltKeepsTheText) {
    CFLCUGetDevBurnerInfoResponse m;
    m._burnerInfo.push_back(drive(1, "a"));
    ASSERT_EQ(m.encode(), 0);
    std::string before = text_of(m.GetEncodeBuf(), m.GetEncodeBufLen());
    // Past the document helper's 10 MiB limit.
    m._burnerInfo.assign(100000, drive(1, std::string(63, 'x').c_str()));
    // One Burner element with a 63-character name takes 145 characters, so 100000 of them need
    // about 14.5 million, above the limit of 10485760.
    EXPECT_EQ(m.encode(), -1);
    // The earlier text and its length survive a failed encode(). The buffer alone does not show
    // the failure, so a host has to check the result before it sends the text.
    EXPECT_EQ(text_of(m.GetEncodeBuf(), m.GetEncodeBufLen()), before);
}

TEST(BurnerInfo, HeadsOfTheDocumentClasses) {
    CFLCUGetDevBurnerInfoResponse res;
    CFLCUSetDevBurnerInfoRequest req;
    // The drive answer and the set request share one rule for their heads, so both run through the
    // same three frames.
    CFLMessage* both[] = {&res, &req};
    for (CFLMessage* m : both) {
        SCOPED_TRACE(cu_test::op_name(*m));
        // 9000 bytes are announced and none are present, and the head is accepted alone. The
        // document is then handed to decode() separately.
        std::string f = cu_test::frame_for(*m, "", kOctet, 9000);
        EXPECT_EQ(m->deserialize(&f[0], (int)f.size()), (int)f.size()) << "the document follows apart";
        // With 10 bytes announced and 4 present the result is -2, while the next frame announces
        // exactly its 4 bytes and is used up whole.
        f = cu_test::frame_for(*m, "<x/>", kOctet, 10);
        EXPECT_EQ(m->deserialize(&f[0], (int)f.size()), -2);
        f = cu_test::frame_for(*m, "<x/>", kOctet);
        EXPECT_EQ(m->deserialize(&f[0], (int)f.size()), (int)f.size());
    }

    // The host sends the document as the large body; the head announces it.
    req._customCases.push_back(CUSTOMCASE{});
    // encode() has to run before the body is attached, since the buffer and its length exist only
    // as its result.
    ASSERT_EQ(req.encode(), 0);
    ASSERT_EQ(req.attachLargeBody(req.GetEncodeBuf(), (int)req.GetEncodeBufLen()), 0);
    req.contentType = 5;
    // The host sets the announced length itself, and it includes the NUL. The check below looks
    // for this number in the head that serialize() writes.
    req.contentLength = (int)req.GetEncodeBufLen();
    ASSERT_EQ(req.serialize(), 0);
    // The string is built from pointer and length, so the search does not depend on a terminator
    // behind the serialized head.
    EXPECT_NE(std::string(req.getString(), (size_t)req.getLength())
                  .find("Content-Length: " + std::to_string(req.GetEncodeBufLen()) + "\r\n"),
              std::string::npos);
}

namespace {

// Returns a request with values in each part of the document; the caller owns it. Quotes and "&"
// are included to exercise the escaping, and the numbers sit at the edges of their types.
CFLCUSetDevBurnerInfoRequest* filled_set() {
    CFLCUSetDevBurnerInfoRequest* m = new CFLCUSetDevBurnerInfoRequest;
    strcpy(m->_deviceId, "dev");
    strcpy(m->_caseNo, "no");
    strcpy(m->_caseName, "name \"quoted\"");
    strcpy(m->_officialMan, "off");
    strcpy(m->_position, "pos");
    strcpy(m->_relatedMan, "rel");
    strcpy(m->_diskNo, "disk");
    m->_customCase = true;
    // One local entry serves for both cases, because push_back() stores a copy. The content has to
    // be cleared before the second push, or "t2" would repeat the text of "t1".
    CUSTOMCASE c{};
    strcpy(c.caseTitle, "t1");
    strcpy(c.caseContent, "c1 & more");
    m->_customCases.push_back(c);
    strcpy(c.caseTitle, "t2");
    strcpy(c.caseContent, "");
    m->_customCases.push_back(c);
    strcpy(m->_password, "not-a-real-one");
    m->_dataCheckOsdEn = true;
    m->_attachFileEn = false;
    m->_multiBurnerDataCheck = true;
    // The largest unsigned 32-bit value. The document has to show it as 4294967295, while the
    // negative channel number below keeps its minus sign.
    m->_multiBurnerDataCheckSpeed = 4294967295u;
    m->_channelNum = -2;
    return m;
}

}  // namespace

TEST(BurnerInfo, SetDocumentWrittenAndReadBack) {
    // A new request already writes a complete document. The channel number starts at 1, and the
    // other numbers and switches start at 0.
    CFLCUSetDevBurnerInfoRequest fresh;
    EXPECT_EQ(fresh.method, HTTP_METHOD_POST);
    ASSERT_EQ(fresh.encode(), 0);
    EXPECT_EQ(text_of(fresh.GetEncodeBuf(), fresh.GetEncodeBufLen()),
              std::string(kDecl) +
                  "<BurnerInfo><DeviceId deviceId=\"\"/><CaseNo caseNo=\"\"/><CaseName caseName=\"\"/>"
                  "<OfficialMan officialMan=\"\"/><Position position=\"\"/><RelatedMan relatedMan=\"\"/>"
                  "<DiskNo diskNo=\"\"/><CustomCase customCase=\"0\"/><CustomCases count=\"0\"/>"
                  "<Password password=\"\"/><DataCheckOsdEn DataCheckOsdEn=\"0\"/><AttachFileEn AttachFileEn=\"0\"/>"
                  "<MultiBurnerDataCheck enable=\"0\" speed=\"0\"/><channelNum channelNum=\"1\"/></BurnerInfo>");

    std::unique_ptr<CFLCUSetDevBurnerInfoRequest> m(filled_set());
    ASSERT_EQ(m->encode(), 0);
    std::string doc = text_of(m->GetEncodeBuf(), m->GetEncodeBufLen());
    // The count attribute equals the number of Case elements that follow, and a case with empty
    // content still writes both attributes.
    EXPECT_NE(doc.find("<CustomCase customCase=\"1\"/><CustomCases count=\"2\"><Case CaseTitle=\"t1\" "
                       "CaseContent=\"c1 &amp; more\"/><Case CaseTitle=\"t2\" CaseContent=\"\"/></CustomCases>"),
              std::string::npos);
    EXPECT_NE(doc.find("<MultiBurnerDataCheck enable=\"1\" speed=\"4294967295\"/><channelNum channelNum=\"-2\"/>"),
              std::string::npos);

    CFLCUSetDevBurnerInfoRequest back;
    // This old case stays in the list, which is the opposite of the drive answer above, where
    // decode() replaces it. A request object that is reused for reading has to be cleared by its
    // caller.
    CUSTOMCASE old{};
    strcpy(old.caseTitle, "old");
    back._customCases.push_back(old);
    ASSERT_EQ(back.decode(m->GetEncodeBuf(), (int)m->GetEncodeBufLen()), 0);
    EXPECT_STREQ(back._deviceId, "dev");
    EXPECT_STREQ(back._caseName, "name \"quoted\"");
    EXPECT_STREQ(back._diskNo, "disk");
    EXPECT_TRUE(back._customCase);
    ASSERT_EQ(back._customCases.size(), 3u) << "cases are appended, the old one first";
    EXPECT_STREQ(back._customCases[0].caseTitle, "old");
    EXPECT_STREQ(back._customCases[1].caseContent, "c1 & more");
    EXPECT_STREQ(back._customCases[2].caseTitle, "t2");
    // Tested as a bool so that a failure does not print either password.
    EXPECT_TRUE(strcmp(back._password, m->_password) == 0) << "the password travels (not printed)";
    EXPECT_TRUE(back._dataCheckOsdEn);
    EXPECT_FALSE(back._attachFileEn);
    EXPECT_TRUE(back._multiBurnerDataCheck);
    EXPECT_EQ(back._multiBurnerDataCheckSpeed, 4294967295u);
    EXPECT_EQ(back._channelNum, -2);
    EXPECT_EQ(back._data, nullptr) << "decode() leaves the text alone";

    // The same fields write the same document again.
    back._customCases.pop_front();
    // Once the old case is removed from the front, the lists are equal again, and the second
    // document has to match the first character for character.
    ASSERT_EQ(back.encode(), 0);
    EXPECT_EQ(text_of(back.GetEncodeBuf(), back.GetEncodeBufLen()), doc);
}

TEST(BurnerInfo, SetDocumentReadings) {
    const std::string name1100(1100, 'c');
    // The elements without attributes show that a missing attribute is accepted as long as its
    // element is there. The 7 reads as true, and the name is longer than the 1023 characters that
    // are kept.
    const std::string head = "<BurnerInfo><DeviceId deviceId='d'/><CaseNo caseNo='n'/><CaseName caseName='" + name1100 +
                             "'/><OfficialMan/><Position/><RelatedMan/><DiskNo/><CustomCase customCase='7'/>";
    // These elements stand behind the case list, so they are reached only if the list was read
    // without an error. The unsigned text of channelNum reads as -1.
    const std::string tail =
        "<Password/><DataCheckOsdEn DataCheckOsdEn='1'/><AttachFileEn/><MultiBurnerDataCheck speed='3'/>"
        "<channelNum channelNum='4294967295'/></BurnerInfo>";
    struct Case {
        const char* what;
        std::string doc;
        int result;
        // The number includes the case held before the call: 1 means that nothing was added, and 3
        // means that two cases were appended to it.
        size_t cases;  // after one case held before
        const char* printed;
    } cases[] = {
        {"count 0 with two cases", head + "<CustomCases count='0'><Case/><Case/></CustomCases>" + tail, 0, 1, ""},
        {"count 1 with two cases", head + "<CustomCases count='1'><Case/><Case CaseTitle='x'/></CustomCases>" + tail, 0,
         3, ""},
        {"count 4294967295 reads as -1", head + "<CustomCases count='4294967295'><Case/></CustomCases>" + tail, 0, 1,
         ""},
        {"count 2 without a case", head + "<CustomCases count='2'/>" + tail, -1, 1, "xml failed"},
        {"no Password element", head + "<CustomCases count='0'/><DataCheckOsdEn/></BurnerInfo>", -1, 1, "xml failed"},
        {"not XML", "burner", -1, 1, "xml failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUSetDevBurnerInfoRequest m;
        m._customCases.push_back(CUSTOMCASE{});
        std::string printed;
        EXPECT_EQ(decode_doc(m, c.doc, &printed), c.result);
        // The whole output is compared, so a successful decode() has to print nothing and a failed
        // one exactly the two words.
        EXPECT_EQ(printed, c.printed) << "no line end";
        EXPECT_EQ(m._customCases.size(), c.cases);
        // Text that is not XML fails before any field is read, so the field checks below cannot
        // hold for this row.
        if (strcmp(c.what, "not XML") == 0) continue;
        // In the failing rows decode() has already stored the elements in front of the failure. A
        // result of -1 therefore does not mean that the request is unchanged.
        EXPECT_STREQ(m._deviceId, "d") << "the fields read before a failure stay";
        EXPECT_EQ(std::string(m._caseName), name1100.substr(0, 1023));
        EXPECT_TRUE(m._customCase);
        // A failed row stops at the case list or at the missing Password element, so the later
        // fields are checked for success alone.
        if (c.result == 0) {
            EXPECT_TRUE(m._dataCheckOsdEn);
            EXPECT_EQ(m._multiBurnerDataCheckSpeed, 3u);
            EXPECT_EQ(m._channelNum, -1);
        }
    }

    CFLCUSetDevBurnerInfoRequest m;
    char doc[] = "<BurnerInfo/>";
    // The three refused calls match those of the drive answer: no text, size 0 and a negative size
    // all give -1.
    EXPECT_EQ(m.decode(nullptr, 5), -1);
    EXPECT_EQ(m.decode(doc, 0), -1);
    EXPECT_EQ(m.decode(doc, -3), -1);
}

TEST(BurnerInfo, SetDocumentThatCannotBeBuilt) {
    CFLCUSetDevBurnerInfoRequest m;
    ASSERT_EQ(m.encode(), 0);
    std::string before = text_of(m.GetEncodeBuf(), m.GetEncodeBufLen());
    CUSTOMCASE big{};
    // One byte less than the array is filled. The braces on the declaration zeroed the entry, so
    // the last byte remains as the terminator.
    memset(big.caseTitle, 't', sizeof big.caseTitle - 1);
    memset(big.caseContent, 'c', sizeof big.caseContent - 1);
    m._customCases.assign(6000, big);  // past the document helper's 10 MiB limit
    // encode() prints on failure here, so the output is captured to check it and to keep it out of
    // the test log.
    testing::internal::CaptureStdout();
    EXPECT_EQ(m.encode(), -1);
    // The message ends with a dot, unlike the "xml failed" that decode() prints. A log filter that
    // looks for the exact text has to know both.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "xml failed.");
    EXPECT_EQ(text_of(m.GetEncodeBuf(), m.GetEncodeBufLen()), before);
}
