// Interrogation case and person saves: URL-form and UrlHelper requests in
// the inline body, head-only answers.
#include <gtest/gtest.h>
#include <limits.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "protocol/CFL_CU/CFL_CU_SaveInterrogationCase.h"
#include "protocol/CFL_CU/cu_messages.h"

namespace {

using namespace cutest;
using Case = CFLCUSaveInterrogationCaseInfoRequest;
using Person = CFLCUSaveInterrogationPersonInfoRequest;
using DevCase = CFLCUDevInterrogationCaseInfoRequest;
using General = CFLCUPCaseGeneralRequest;

// Taking the array by reference lets N be its declared size, so a test can fill a field to its
// limit without knowing the width. The last byte is left for the terminator: a 32-byte field gets
// 31 characters.
template <size_t N>
void fill(char (&field)[N], char c) {
    memset(field, c, N - 1);
    field[N - 1] = 0;
}

// Body of an untouched request. Here and in the person body every pair is closed by "&", the last
// one included. The two UrlHelper bodies further down put "&" only between pairs, so nothing
// follows their last value. Pair order matters, since the frames are compared as whole text.
const std::string kCaseNew =
    "m_Id=0&m_dbOperator=0&m_CaseID=&m_CaseName=&m_CaseReason=&m_CaseDep=&m_CaseUnderTaker=&m_CaseRemark=&"
    "m_CaseSeq=0&m_CaseReferPerson=&m_CaseRecordName=&";
// The numbers are not grouped with each other: m_TrialSeq sits between texts, and m_Age and m_Sex
// come before m_dbOperator. A new field has to be added here at the place where the writer puts
// it.
const std::string kPersonNew =
    "m_Id=0&m_Age=0&m_Sex=0&m_dbOperator=0&m_CaseID=&m_Name=&m_Type=&m_TrialSeq=0&m_TrialObjIDCard=&"
    "m_TrialObjNation=&m_TrialObjBirthDay=&m_TrialObjAddr=&m_TrialObjWorkUnits=&m_TrialObjTelephone=&";
// UrlHelper form. The keys carry no "m_" although the members do, so they can't be derived from
// the member names: m_dbOper travels as dbOper.
const std::string kDevCaseNew =
    "trialStartTime=0&trialEndTime=0&devId=&channelNum=0&caseId=&trialSeq=0&caseName=&caseDepartment=&"
    "caseUnderTaker=&caseReferPerson=&caseRecordName=&CDID=&recordPerson=&remark=&dbOper=0";
// In this body the keys equal the member names, unlike the device case record, and _type is
// written last without a closing "&".
const std::string kGeneralNew =
    "m_caseCode=&m_end_stat=0&m_caseDep=&m_caseDepCode=&m_caseUnderTaker=&m_caseReferPerson=&m_caseReason=&"
    "m_caseReasonCode=&m_caseRecordName=&m_caseRemark=&m_trialObjName=&m_trialObjSex=0&m_trialObjID=&"
    "m_trialObjNation=&m_trialObjBirthday=&m_age=0&m_trialObjTelephone=&m_trialObjWorkUnits=&m_trialObjHomeAddr=&"
    "m_fileName=&m_filePath=&_type=0";

// Each request's whole frame, and the same frame again from the copy that
// message creation reads from it.
TEST(InterrogationCase, FramesBothWays) {
    // Longer than one written pair can carry, so the reason is cut by the pair limit and not by
    // its field.
    const std::string s200(200, 'r');
    // The body is a ready string because no expected text depends on running make, which only
    // builds the message inside the loop.
    struct Row {
        const char* what;
        std::function<CFLMessageRequest*()> make;
        std::string body;
    } rows[] = {
        {"new case", req<Case>(), kCaseNew},
        {"case: a 200-character reason keeps 113 and its \"&\", the department after it arrives whole",
         req<Case>([&s200](Case& m) {
             // The largest unsigned id and an operator of -1 give the same text, 4294967295: the
             // URL-form writer prints signed members as unsigned 32-bit numbers.
             m.m_Id = 4294967295u;
             m.m_dbOperator = -1;
             // A written pair holds 127 characters with its "&". "m_CaseReason=" takes 13 and "&"
             // takes 1, which leaves 113 for the value. The filled department behind it shows that
             // the cut does not shift or swallow the next pair.
             strcpy(m.m_CaseReason, s200.c_str());
             fill(m.m_CaseDep, 'd');
             m.m_CaseSeq = 7;
         }),
         "m_Id=4294967295&m_dbOperator=4294967295&m_CaseID=&m_CaseName=&m_CaseReason=" + s200.substr(0, 113) +
             "&m_CaseDep=" + std::string(31, 'd') +
             "&m_CaseUnderTaker=&m_CaseRemark=&m_CaseSeq=7&m_CaseReferPerson=&m_CaseRecordName=&"},
        {"new person", req<Person>(), kPersonNew},
        {"person: m_Sex -1 widened with its sign, a long address cut in its value", req<Person>([](Person& m) {
             // The sign is extended to 32 bits before the unsigned print, so -1 becomes 4294967295
             // and not 255.
             m.m_Sex = -1;
             m.m_Age = 30;
             m.m_TrialSeq = -2;
             strcpy(m.m_Name, "n");
             // The same pair limit as for the case reason: "m_TrialObjAddr=" takes 15 of the 127
             // characters and "&" one, so 111 remain.
             fill(m.m_TrialObjAddr, 'a');
             fill(m.m_TrialObjTelephone, 't');
         }),
         "m_Id=0&m_Age=30&m_Sex=4294967295&m_dbOperator=0&m_CaseID=&m_Name=n&m_Type=&m_TrialSeq=4294967294&"
         "m_TrialObjIDCard=&m_TrialObjNation=&m_TrialObjBirthDay=&m_TrialObjAddr=" +
             std::string(111, 'a') + "&m_TrialObjWorkUnits=&m_TrialObjTelephone=" + std::string(31, 't') + "&"},
        {"new device case record", req<DevCase>(), kDevCaseNew},
        {"device case record: signed numbers as signed text", req<DevCase>([](DevCase& m) {
             // UrlHelper bodies print signed members with a minus sign, so -1 stays "-1" here,
             // while the URL-form rows above show it as 4294967295. m_trialSeq is unsigned and
             // keeps its full range.
             m.m_channelNum = -1;
             m.m_dbOper = INT_MIN;
             m.m_trialSeq = 4294967295u;
             fill(m.m_devId, 'v');
             // The space is expected unchanged in the body: no percent or plus encoding is applied
             // to values.
             strcpy(m.m_remark, "r k");
         }),
         "trialStartTime=0&trialEndTime=0&devId=" + std::string(127, 'v') +
             "&channelNum=-1&caseId=&trialSeq=4294967295&caseName=&caseDepartment=&caseUnderTaker=&"
             "caseReferPerson=&caseRecordName=&CDID=&recordPerson=&remark=r k&dbOper=-2147483648"},
        {"new general case record", req<General>(), kGeneralNew},
    };
    for (const Row& c : rows) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessageRequest> m(c.make());
        expect_request_both_ways(*m, c.body);
    }

    // The trailing call runs the maker at once, and the unique_ptr owns the message it returns.
    // This reads the written 4294967295 back into the narrow field, where its low 8 bits, 0xFF,
    // are -1 again.
    std::unique_ptr<CFLMessageRequest> minus(req<Person>([](Person& m) { m.m_Sex = -1; })());
    std::string pf = serialized(*minus);
    Person p;
    ASSERT_GT(p.deserialize(&pf[0], (int)pf.size()), 0);
    EXPECT_EQ(p.m_Sex, -1) << "read back as its low 8 bits";
}

// The longest UrlHelper bodies fit the inline body whole.
TEST(InterrogationCase, LongestUrlHelperBodies) {
    General g;
    // The braced list compiles only if all pointers have one type, so each of these loops groups
    // fields of equal width. A field whose width changes has to move to another group.
    for (auto* f :
         {&g.m_caseCode, &g.m_caseDep, &g.m_caseDepCode, &g.m_caseUnderTaker, &g.m_caseReferPerson, &g.m_caseReason,
          &g.m_caseRecordName, &g.m_caseRemark, &g.m_trialObjName, &g.m_trialObjWorkUnits, &g.m_trialObjHomeAddr})
        fill(*f, 'g');
    for (auto* f :
         {&g.m_caseReasonCode, &g.m_trialObjID, &g.m_trialObjNation, &g.m_trialObjBirthday, &g.m_trialObjTelephone})
        fill(*f, 'h');
    fill(g.m_fileName, 'f');
    fill(g.m_filePath, 'p');
    // INT_MIN has the longest text a 32-bit number can have, 11 characters with its sign.
    g.m_end_stat = g.m_trialObjSex = g.m_age = g._type = INT_MIN;
    ASSERT_EQ(g.serialize(), 0);
    // Keys, "=" and "&" take 333 characters, the four numbers 44, the eleven 255-character texts
    // 2805 and the path 2047. The remaining 1178 belong to the five 'h' fields and the file name.
    // A changed width or key changes this total.
    EXPECT_EQ(g.contentLength, 6407);
    std::string f = serialized(g);
    std::unique_ptr<General> back(read_back<General>(f));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back->m_filePath), std::string(2047, 'p'));
    EXPECT_EQ(back->_type, INT_MIN);

    DevCase d;
    for (auto* f : {&d.m_devId, &d.m_caseId, &d.m_CDID}) fill(*f, 'i');
    for (auto* f : {&d.m_caseName, &d.m_caseDepartment, &d.m_caseUnderTaker, &d.m_caseReferPerson, &d.m_caseRecordName,
                    &d.m_recordPerson, &d.m_remark})
        fill(*f, 'j');
    // For unsigned members the largest value gives the longest text, 10 digits.
    d.m_trialStartTime = d.m_trialEndTime = d.m_trialSeq = 4294967295u;
    d.m_channelNum = d.m_dbOper = INT_MIN;
    ASSERT_EQ(d.serialize(), 0);
    // The sum is 177 for keys and separators, 52 for the five numbers, 3 * 127 for the ids and 7 *
    // 255 for the other texts.
    EXPECT_EQ(d.contentLength, 2395);
}

TEST(InterrogationCase, UrlFormReaders) {
    const std::string s200(200, 'x');
    Case c;
    c.m_CaseSeq = 9;
    // One body mixes padding, an overlong pair, a pair without "=", an unknown key and a last pair
    // without "&". The reading must get past each of them to reach m_Id.
    ASSERT_GT(read_request(c, " m_CaseName = n \t&m_CaseReason=" + s200 + "&m_CaseDep=dep&bogus&m_Other=1&m_Id=4"), 0);
    EXPECT_STREQ(c.m_CaseName, "n") << "key and value trimmed";
    // The reader keeps 114 characters where the writer sends 113, because the "&" does not count
    // toward the pair when reading.
    EXPECT_EQ(std::string(c.m_CaseReason), s200.substr(0, 127 - 13)) << "a pair is cut at 127 characters";
    EXPECT_STREQ(c.m_CaseDep, "dep");
    EXPECT_EQ(c.m_Id, 4u) << "the last pair runs to the end of the body";
    EXPECT_EQ(c.m_CaseSeq, 9u) << "an absent key leaves its field";

    Case amp;
    ASSERT_GT(read_request(amp, "m_Id=5&&m_CaseName=n&"), 0);
    EXPECT_EQ(amp.m_Id, 5u);
    EXPECT_STREQ(amp.m_CaseName, "") << "two \"&\" in a row end the reading";

    Person p;
    // 255 and 4294967295 both end as -1, the first in the 8-bit m_Sex and the second in the 32-bit
    // m_dbOperator.
    ASSERT_GT(read_request(p, "m_Sex=255&m_dbOperator=4294967295&m_Id=1&m_Id=2"), 0);
    EXPECT_EQ(p.m_Sex, -1);
    EXPECT_EQ(p.m_dbOperator, -1);
    EXPECT_EQ(p.m_Id, 2u) << "a repeated key overwrites";
    ASSERT_GT(read_request(p, "m_Sex=4294967294"), 0);
    EXPECT_EQ(p.m_Sex, -2);

    // A body shorter than Content-Length: -1, fields kept.
    std::string f = request_frame("http://h:1/interrogationCase", kOctet, asynch("interrogationCase"), "m_Id=77");
    // Removes exactly the "77", so the head still announces more bytes than are there. The 4 from
    // the first reading has to survive in m_Id.
    f.resize(f.size() - 2);
    EXPECT_EQ(c.deserialize(&f[0], (int)f.size()), -1);
    EXPECT_EQ(c.m_Id, 4u);
}

TEST(InterrogationCase, UrlHelperReaders) {
    DevCase d;
    // These old values are there to be wiped. A UrlHelper reading sets absent keys to 0 or empty,
    // whereas the URL-form reading leaves them alone, so a reused message behaves differently in
    // the two families.
    d.m_channelNum = 5;
    strcpy(d.m_caseName, "old");
    ASSERT_GT(read_request(d, "devId=a=b&caseId= c &dbOper=-3&trialSeq=4294967295&remark=r"), 0);
    EXPECT_EQ(d.m_channelNum, 0) << "a missing key gives 0";
    EXPECT_STREQ(d.m_caseName, "") << "and an empty text";
    EXPECT_STREQ(d.m_devId, "") << "split at the last \"=\": the key is \"devId=a\"";
    EXPECT_STREQ(d.m_caseId, " c ") << "nothing trimmed";
    EXPECT_EQ(d.m_dbOper, -3);
    EXPECT_EQ(d.m_trialSeq, 4294967295u);
    EXPECT_STREQ(d.m_remark, "r");

    General g;
    const std::string s300(300, 'c');
    // No pair limit shows here: the 300 characters are cut only by the 256-byte field.
    ASSERT_GT(read_request(g, "m_caseCode=" + s300 + "&_type=4294967295"), 0);
    EXPECT_EQ(std::string(g.m_caseCode), s300.substr(0, 255));
    EXPECT_EQ(g._type, -1);

    std::string f = request_frame("http://h:1/PCaseGeneral", kOctet, asynch("PCaseGeneral"), "_type=1");
    // Leaves "_type=" without its value. The stored -1 must stay, although a complete reading
    // would reset every missing key.
    f.resize(f.size() - 1);
    EXPECT_EQ(g.deserialize(&f[0], (int)f.size()), -1);
    EXPECT_EQ(g._type, -1);
}

// The answers are the head alone.
TEST(InterrogationCase, HeadOnlyAnswers) {
    std::unique_ptr<CFLMessageResponse> answers[] = {
        std::unique_ptr<CFLMessageResponse>(new CFLCUSaveInterrogationCaseInfoResponse),
        std::unique_ptr<CFLMessageResponse>(new CFLCUSaveInterrogationPersonInfoResponse),
        std::unique_ptr<CFLMessageResponse>(new CFLCUDevInterrogationCaseInfoResponse),
        std::unique_ptr<CFLMessageResponse>(new CFLCUPCaseGeneralResponse),
    };
    // Parallel to the answers array, so both must keep the same order.
    const uint32 codes[] = {2005, 2006, 2223, 2256};
    for (size_t i = 0; i < 4; ++i) {
        CFLMessageResponse& a = *answers[i];
        EXPECT_EQ(a._operation, codes[i]);
        std::string op = op_name(a);
        SCOPED_TRACE(op);
        std::string empty = response_frame("", asynch(op), "");
        EXPECT_EQ(serialized(a), empty);
        // The return value is the number of bytes consumed, here the whole head with its closing
        // blank line.
        EXPECT_EQ(a.deserialize(&empty[0], (int)empty.size()), (int)empty.size());

        std::string big = empty;
        // The 17 is the length of "Content-Length: 0". The head now announces 9000 bytes of which
        // none are present, yet the reading succeeds and consumes just the head.
        big.replace(big.find("Content-Length: 0"), 17, "Content-Length: 9000");
        EXPECT_EQ(a.deserialize(&big[0], (int)big.size()), (int)big.size()) << "a large body follows";
        std::string shortBody = response_frame("", asynch(op), "abcdef");
        // Six bytes announced and four present give -2, unlike the 9000-byte case above, where the
        // missing body is accepted.
        shortBody.resize(shortBody.size() - 2);
        EXPECT_EQ(a.deserialize(&shortBody[0], (int)shortBody.size()), -2);
        // Dropping the final line break removes the blank line that ends the head, which is
        // reported as -1 and so can be told from an incomplete body.
        std::string noHead = empty.substr(0, empty.size() - 2);
        EXPECT_EQ(a.deserialize(&noHead[0], (int)noHead.size()), -1) << "no complete head";
    }
}

}  // namespace
