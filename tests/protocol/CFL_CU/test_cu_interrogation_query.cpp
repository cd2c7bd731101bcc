// Interrogation case and person queries, the interrogation room login and
// the lookups around it: URL-form requests (mostly GET, pairs in the body),
// large-message answers, a TinyXML answer and a head-only answer.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_InterrogationLookup.h"
#include "protocol/CFL_CU/CFL_CU_LoginInterrogation.h"
#include "protocol/CFL_CU/CFL_CU_QueryInterrogation.h"
#include "protocol/CFL_CU/cu_frames.h"
#include "support/frames.h"

namespace {

using cu_test::kOctet;
using cu_test::kXml;
using cu_test::op_name;
using cu_test::req;

using CaseQuery = CFLCUQueryInterrogationCaseInfoRequest;
using PersonQuery = CFLCUQueryInterrogationPersonInfoRequest;
using TrialQuery = CFLCUQueryInterrogationPersonInfoRequestEx;
using Login = CFLCULoginInterrogationRequest;
using Rooms = CFLCULoginInterrogationResponse;
using SeqQuery = CFLCUInterrogationSeqRequest;
using SeqAnswer = CFLCUInterrogationSeqResponse;
using SingleCase = CFLCUGetSingleCaseInfoRequest;
using Label = CFLCUGetInterrogateLabelInfoRequest;
using Groups = CFLCUGetInterrogationUserGroupsRequest;

// Fills a text member to its full width (width - 1 characters).
template <size_t N>
std::string fill(char (&field)[N], char c) {
    // The written text is also returned, so a test can set a field and build its expected pair in
    // one expression without knowing the field's width.
    memset(field, c, N - 1);
    field[N - 1] = 0;
    return std::string(N - 1, c);
}

// Pairs joined as the writers join them; the last "&" only when told.
typedef std::vector<std::pair<std::string, std::string>> Pairs;
// The requests differ in how they end: the person query closes its last pair with "&", the case
// and trial queries do not. The flag selects the ending, so the pair lists themselves stay alike.
std::string joined(const Pairs& pairs, bool ampAfterLast) {
    std::string s;
    for (const auto& p : pairs) s += p.first + "=" + p.second + "&";
    // The emptiness check matters because pop_back on an empty string is undefined.
    if (!ampAfterLast && !s.empty()) s.pop_back();
    return s;
}

// Pairs in writing order, with no "&" after m_channelNum. Full-width rows repeat the same order
// with values, so a change of order has to be made in both places.
const std::string kNewCase =
    "m_dbOperator=0&m_CaseID=&m_CaseName=&m_CaseReason=&m_CaseDepartment=&m_CaseUnderTaker=&m_PersonName=&"
    "m_InterrogateType=&m_InterrogateAddr=&m_InterrogateName=&m_InterrogateDept=&m_InterrogatePerson=&"
    "m_InterrogateStartTime=0&m_InterrogateEndTime=0&m_CaseSeq=0&m_CaseReferPerson=&m_CaseRemark=&"
    "m_CaseRecordName=&m_CDID=&m_RecordPerson=&m_DevID=&m_caseChargeCode=&m_trialType=0&m_guid=&m_channelNum=0";
// Much the same keys as the case query, but the person fields come before the case fields, and the
// final "&" is present.
const std::string kNewPerson =
    "m_dbOperator=0&m_PersonName=&m_InterrogateType=&m_InterrogateAddr=&m_InterrogateName=&m_InterrogateDept=&"
    "m_InterrogatePerson=&m_InterrogateStartTime=0&m_InterrogateEndTime=0&m_CaseID=&m_CaseName=&m_CaseReason=&"
    "m_CaseDepartment=&m_CaseUnderTaker=&m_CaseSeq=0&m_CaseReferPerson=&m_CaseRemark=&m_CaseRecordName=&m_CDID=&"
    "m_RecordPerson=&";
// The keys are wire text and are spelled as the members are, "trail_seq" and "resister_time"
// included. Changing a spelling here would change what the test demands of the frame.
const std::string kNewTrial =
    "trial_start_time=0&trial_end_time=0&case_number=&trail_seq=0&unique=0&case_dep=&main_judge=&case_type=&"
    "resister_time=&master=&case_suspect=";

}  // namespace

// ---- the eight requests ----

// Each request's whole frame (method, URL end, body, Content-Length), new
// and with every field at its full width, and the same frame again from the
// copy that message creation reads from it.
TEST(InterrogationRequests, FramesBothWays) {
    // The text of -1 once it is printed as an unsigned 32-bit number, and also the largest
    // unsigned value, so it serves signed and unsigned members alike.
    const std::string max = "4294967295";
    // Both the message and its expected body are produced by calls, because a full-width body is
    // only known once the maker has filled the fields.
    struct Row {
        const char* what;
        std::function<CFLMessage*()> make;
        const char* verb;
        const char* urlTail;  // behind the operation name
        std::function<std::string()> body;
    };
    // Bodies of the full-width cases, built while the fields are filled.
    std::string caseFull, personFull, trialFull, seqFull, singleFull, labelFull;
    // The makers and body functions capture the strings above by reference. A full-width string
    // stays empty until its maker has run, so make has to be called before body, and the strings
    // must outlive the rows.
    Row rows[] = {
        {"new case query", req<CaseQuery>(), "GET", "?", [&] { return kNewCase; }},
        {"case query at full width", req<CaseQuery>([&](CaseQuery& m) {
             // Negative values are used for the signed members because their text shows the
             // unsigned print: -1 gives 4294967295 and -2 gives 4294967294.
             m.m_dbOperator = -1;
             m.m_CaseSeq = 4294967295u;
             m.m_InterrogateStartTime = 1;
             m.m_InterrogateEndTime = 2;
             m.m_trialType = -2;
             m.m_channelNum = -1;
             // Values are expected whole at every field's full width, in contrast to the login
             // name below, which loses characters to a pair limit.
             caseFull = joined({{"m_dbOperator", max},
                                {"m_CaseID", fill(m.m_CaseID, 'a')},
                                {"m_CaseName", fill(m.m_CaseName, 'b')},
                                {"m_CaseReason", fill(m.m_CaseReason, 'c')},
                                {"m_CaseDepartment", fill(m.m_CaseDepartment, 'd')},
                                {"m_CaseUnderTaker", fill(m.m_CaseUnderTaker, 'e')},
                                {"m_PersonName", fill(m.m_PersonName, 'f')},
                                {"m_InterrogateType", fill(m.m_InterrogateType, 'g')},
                                {"m_InterrogateAddr", fill(m.m_InterrogateAddr, 'h')},
                                {"m_InterrogateName", fill(m.m_InterrogateName, 'i')},
                                {"m_InterrogateDept", fill(m.m_InterrogateDept, 'j')},
                                {"m_InterrogatePerson", fill(m.m_InterrogatePerson, 'k')},
                                {"m_InterrogateStartTime", "1"},
                                {"m_InterrogateEndTime", "2"},
                                {"m_CaseSeq", max},
                                {"m_CaseReferPerson", fill(m.m_CaseReferPerson, 'l')},
                                {"m_CaseRemark", fill(m.m_CaseRemark, 'm')},
                                {"m_CaseRecordName", fill(m.m_CaseRecordName, 'n')},
                                {"m_CDID", fill(m.m_CDID, 'o')},
                                {"m_RecordPerson", fill(m.m_RecordPerson, 'p')},
                                {"m_DevID", fill(m.m_DevID, 'q')},
                                {"m_caseChargeCode", fill(m.m_caseChargeCode, 'r')},
                                {"m_trialType", "4294967294"},
                                {"m_guid", fill(m.m_guid, 's')},
                                {"m_channelNum", max}},
                               false);
         }),
         "GET", "?", [&] { return caseFull; }},
        {"new person query", req<PersonQuery>(), "GET", "?", [&] { return kNewPerson; }},
        {"person query at full width", req<PersonQuery>([&](PersonQuery& m) {
             // The start time is at the unsigned maximum here, while the case query row uses small
             // times. Together they cover short and long numbers in the time pairs.
             m.m_dbOperator = -1;
             m.m_InterrogateStartTime = 4294967295u;
             m.m_InterrogateEndTime = 3;
             m.m_CaseSeq = 7;
             // Fill letters match those of the case query row for the same member names, so a
             // value that lands under the wrong key is easy to spot in a failure. The final true
             // asks for the closing "&".
             personFull = joined({{"m_dbOperator", max},
                                  {"m_PersonName", fill(m.m_PersonName, 'f')},
                                  {"m_InterrogateType", fill(m.m_InterrogateType, 'g')},
                                  {"m_InterrogateAddr", fill(m.m_InterrogateAddr, 'h')},
                                  {"m_InterrogateName", fill(m.m_InterrogateName, 'i')},
                                  {"m_InterrogateDept", fill(m.m_InterrogateDept, 'j')},
                                  {"m_InterrogatePerson", fill(m.m_InterrogatePerson, 'k')},
                                  {"m_InterrogateStartTime", max},
                                  {"m_InterrogateEndTime", "3"},
                                  {"m_CaseID", fill(m.m_CaseID, 'a')},
                                  {"m_CaseName", fill(m.m_CaseName, 'b')},
                                  {"m_CaseReason", fill(m.m_CaseReason, 'c')},
                                  {"m_CaseDepartment", fill(m.m_CaseDepartment, 'd')},
                                  {"m_CaseUnderTaker", fill(m.m_CaseUnderTaker, 'e')},
                                  {"m_CaseSeq", "7"},
                                  {"m_CaseReferPerson", fill(m.m_CaseReferPerson, 'l')},
                                  {"m_CaseRemark", fill(m.m_CaseRemark, 'm')},
                                  {"m_CaseRecordName", fill(m.m_CaseRecordName, 'n')},
                                  {"m_CDID", fill(m.m_CDID, 'o')},
                                  {"m_RecordPerson", fill(m.m_RecordPerson, 'p')}},
                                 true);
         }),
         "GET", "?", [&] { return personFull; }},
        {"new trial query", req<TrialQuery>(), "GET", "?", [&] { return kNewTrial; }},
        {"trial query at full width", req<TrialQuery>([&](TrialQuery& m) {
             m.trial_start_time = 4294967295u;
             m.trial_end_time = 9;
             // Both numbers are signed in memory and unsigned on the wire: -1 becomes 4294967295
             // and -3 becomes 4294967293.
             m.trail_seq = -1;
             m.unique = -3;
             trialFull = joined({{"trial_start_time", max},
                                 {"trial_end_time", "9"},
                                 {"case_number", fill(m.case_number, 'a')},
                                 {"trail_seq", max},
                                 {"unique", "4294967293"},
                                 {"case_dep", fill(m.case_dep, 'b')},
                                 {"main_judge", fill(m.main_judge, 'c')},
                                 {"case_type", fill(m.case_type, 'd')},
                                 {"resister_time", fill(m.resister_time, 'e')},
                                 {"master", fill(m.master, 'f')},
                                 {"case_suspect", fill(m.case_suspect, 'g')}},
                                false);
         }),
         "GET", "?", [&] { return trialFull; }},
        {"new login", req<Login>(), "GET", "?", [] { return std::string("m_loginUserName=&"); }},
        {"login name of 110 characters, whole",
         req<Login>([](Login& m) { strcpy(m.m_loginUserName, std::string(110, 'u').c_str()); }), "GET", "?",
         [] { return "m_loginUserName=" + std::string(110, 'u') + "&"; }},
        // A longer name is cut inside its value; the "&" stays.
        {"login name at full width", req<Login>([](Login& m) { fill(m.m_loginUserName, 'u'); }), "GET", "?",
         [] { return "m_loginUserName=" + std::string(110, 'u') + "&"; }},
        {"new sequence query", req<SeqQuery>(), "GET", "", [] { return std::string("m_dbOperator=0&m_caseId=&"); }},
        {"sequence query at full width", req<SeqQuery>([&](SeqQuery& m) {
             // The sequence query is the one request here whose URL ends right after the operation
             // name, which is why its two rows have an empty urlTail instead of "?".
             m.m_dbOperator = -1;
             seqFull = "m_dbOperator=" + max + "&m_caseId=" + fill(m.m_caseId, 'c') + "&";
         }),
         "GET", "", [&] { return seqFull; }},
        {"new single-case lookup", req<SingleCase>(), "GET", "?",
         [] { return std::string("m_roomId=0&m_iParam1=0&m_iParam2=0&m_strMsg1=&m_strMsg2=&"); }},
        {"single-case lookup at full width", req<SingleCase>([&](SingleCase& m) {
             // Three different numbers, so that swapped pairs would show. With equal values an
             // exchange of m_iParam1 and m_iParam2 would go unnoticed.
             m.m_roomId = 4294967295u;
             m.m_iParam1 = 1;
             m.m_iParam2 = 2;
             singleFull = "m_roomId=" + max + "&m_iParam1=1&m_iParam2=2&m_strMsg1=" + fill(m.m_strMsg1, 'x') +
                          "&m_strMsg2=" + fill(m.m_strMsg2, 'y') + "&";
         }),
         "GET", "?", [&] { return singleFull; }},
        {"new label lookup", req<Label>(), "GET", "?",
         [] { return std::string("m_iParam1=0&m_iParam2=0&m_strMsg1=&m_strMsg2=&"); }},
        {"label lookup at full width", req<Label>([&](Label& m) {
             // m_iParam2 is left untouched and must still be written as 0: unset members are not
             // omitted from the body.
             m.m_iParam1 = 4294967295u;
             labelFull = "m_iParam1=" + max + "&m_iParam2=0&m_strMsg1=" + fill(m.m_strMsg1, 'x') +
                         "&m_strMsg2=" + fill(m.m_strMsg2, 'y') + "&";
         }),
         "GET", "?", [&] { return labelFull; }},
        {"new user-groups lookup", req<Groups>(), "POST", "?", [] { return std::string("m_userId=0&m_role=0&"); }},
        {"user-groups lookup, -1 and -2", req<Groups>([](Groups& m) {
             // Two different negative values, so an exchange of user id and role would show in the
             // text. This request is the only one in the table sent with POST.
             m.m_userId = -1;
             m.m_role = -2;
         }),
         "POST", "?", [] { return std::string("m_userId=4294967295&m_role=4294967294&"); }},
    };
    // For each row the message is built first, and the expected frame after it. That order is what
    // fills the captured body strings before they are read.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The maker hands over a heap object, and the unique_ptr frees it at the end of each
        // round, also when an expectation fails.
        std::unique_ptr<CFLMessage> m(r.make());
        std::string op = op_name(*m);
        // The operation name comes from the message itself and goes into both the URL and the
        // asynch header text, so the table only lists what differs: the end of the URL, the verb
        // and the body.
        cu_test::check_both_ways(*m,
                                 request_frame("http://h:1/" + op + r.urlTail, kOctet, asynch(op), r.body(), r.verb));
    }
}

TEST(InterrogationRequests, Readers) {
    const std::string s300(300, 'r');

    // The person query's recorder is narrower than the case query's.
    PersonQuery person;
    // Only the field limits this value: 100 characters are sent and 31 are kept. The pair behind
    // it must still be read, so the cut does not disturb the position in the body.
    ASSERT_GT(cu_test::read_body(person, "m_RecordPerson=" + std::string(100, 'p') + "&m_CaseSeq=4294967295", kOctet),
              0);
    EXPECT_EQ(std::string(person.m_RecordPerson), std::string(31, 'p'));
    EXPECT_EQ(person.m_CaseSeq, 4294967295u);
    CaseQuery caseQuery;
    // The same key in the case query keeps 255 of 300 characters. This reading has no
    // 127-character pair limit, and the blanks around the key and the value are removed before the
    // copy.
    ASSERT_GT(cu_test::read_body(caseQuery, " m_RecordPerson = " + s300 + " &m_channelNum=4294967295", kOctet), 0);
    EXPECT_EQ(std::string(caseQuery.m_RecordPerson), s300.substr(0, 255));
    EXPECT_EQ(caseQuery.m_channelNum, -1);

    // Other keys and pairs without "=" are skipped, a repeated key
    // overwrites, absent keys leave their fields.
    TrialQuery trial;
    strcpy(trial.master, "kept");
    // The pair is split at the first "=", so the value may itself contain one: "case_suspect=a=b"
    // gives "a=b". Of the two unique pairs the later one wins, and 4294967294 is read as -2.
    ASSERT_GT(cu_test::read_body(trial, "x=1&junk&unique=1&unique=4294967294&case_suspect=a=b", kOctet), 0);
    EXPECT_EQ(trial.unique, -2);
    EXPECT_STREQ(trial.case_suspect, "a=b");
    EXPECT_STREQ(trial.master, "kept");

    // A login name of 200 characters read back whole into its 256 bytes
    // (the reader's 128-byte pair buffer keeps 127 characters of the pair).
    Login login;
    // "m_loginUserName=" takes 16 of the 127 characters, which leaves 111 for the name. Writing
    // gives 110, since there the "&" needs a place in the pair too.
    ASSERT_GT(cu_test::read_body(login, "m_loginUserName=" + std::string(200, 'u'), kOctet), 0);
    EXPECT_EQ(std::string(login.m_loginUserName), std::string(111, 'u'));

    // An incomplete body: -1, the fields unchanged.
    Groups groups;
    // A value other than the default, so that "unchanged" can be told from "reset".
    groups.m_role = 5;
    // The last argument is the announced length: 20 bytes are present and 40 are promised. Both
    // pairs have arrived complete, yet neither may be stored.
    EXPECT_EQ(cu_test::read_body(groups, "m_userId=1&m_role=2&", kOctet, 40), -1);
    EXPECT_EQ(groups.m_userId, 0);
    EXPECT_EQ(groups.m_role, 5);
}

// ---- the answers with opaque data and the head-only answer ----

TEST(InterrogationAnswers, OpaqueDataTravelsInTheLargeBody) {
    // The explicit length of 7 is needed because the data holds a zero byte. The "&" and "=" would
    // break the data apart if it were parsed as pairs.
    const std::string data("a&b=c\0d", 7);
    // All five answers are handled through their common base, so the loop checks one shared
    // behaviour. Another answer of this kind only needs a further maker.
    std::vector<std::function<CFLLargeMessageResponse*()>> makers = {
        [] { return new CFLCUQueryInterrogationCaseInfoResponse; },
        [] { return new CFLCUQueryInterrogationPersonInfoResponse; },
        [] { return new CFLCUQueryInterrogationPersonInfoResponseEx; },
        [] { return new CFLCUGetSingleCaseInfoResponse; },
        [] { return new CFLCUGetInterrogateLabelInfoResponse; },
    };
    for (const auto& make : makers) {
        std::unique_ptr<CFLLargeMessageResponse> m(make());
        std::string op = op_name(*m);
        SCOPED_TRACE(op);
        // The data has to be set before encode, and encode must succeed before the encoded buffer
        // and its length are used.
        m->setLargeData(data.data(), (uint32)data.size());
        ASSERT_EQ(m->encode(), 0);
        // Built with the length and not as a C string, because the zero byte in the data would end
        // the text early.
        std::string env(m->getEncodeBuf(), (size_t)m->getEncodeLen());
        // The tail is 20 bytes: 13 for "&size=7&data=" and 7 for the data, which is sent raw.
        EXPECT_EQ(env.substr(env.size() - 20), "&size=7&data=" + data);

        // Received in a frame of its kind (inline, below 8192 bytes).
        std::unique_ptr<CFLLargeMessageResponse> back(
            read_back<CFLLargeMessageResponse>(cu_test::frame_for(*m, env, kOctet)));
        ASSERT_NE(back, nullptr);
        // The answer came back through the base type, so the operation name is what shows that the
        // right class was created.
        EXPECT_EQ(op_name(*back), op);
        // Reading the frame and decoding the body are two steps. The first keeps the body in the
        // message, and the large data is checked only after decode has run on it.
        ASSERT_EQ(back->decode(back->getBody(), back->getBodyLen()), 0);
        EXPECT_EQ(std::string(back->getLargeData(), back->getLargeDataLen()), data);

        // Ten bytes are delivered under the full announced length. An answer reports this as -2,
        // where the requests above report -1.
        EXPECT_EQ(cu_test::read_body(*back, env.substr(0, 10), kOctet, (int)env.size()), -2) << "incomplete body";
    }

    // The user-groups answer is the head alone.
    CFLCUGetInterrogationUserGroupsResponse groups;
    // The name is written out here rather than taken from the message, which pins the operation
    // text itself.
    EXPECT_EQ(serialized(groups), response_frame("", asynch("CU_GetInterrogationUserGroups"), ""));
    // Even this answer without a body of its own looks at the announced length: 2 of 5 bytes are
    // refused.
    EXPECT_EQ(cu_test::read_body(groups, "ab", "", 5), -2) << "incomplete body";
}

// ---- the room list of the login answer ----

namespace {

InterrogationRoomInfo room(int32 id, const char* name, int32 port, const char* password, int32 online) {
    // The braces zero every member before the copies, so all bytes behind the short texts are
    // defined.
    InterrogationRoomInfo r{};
    r._interrogationRoomId = id;
    // strcpy checks no width, so the caller must pass texts that fit. The longest used are 63
    // characters for the name and 15 for the password, the lengths at which PeerValues expects
    // received texts to be cut.
    strcpy(r._interrogationRoomName, name);
    strcpy(r._interrogationClientIP, "10.0.0.1");
    strcpy(r._deviceId, "dev");
    strcpy(r._devIP, "10.0.0.2");
    r._devPort = port;
    strcpy(r._hostLoginName, "admin");
    strcpy(r._hostLoginPSW, password);
    r._isOnline = online;
    return r;
}

// Compares two rooms field by field; the password is compared without its
// text ever reaching the failure output.
void expect_room(const InterrogationRoomInfo& got, const InterrogationRoomInfo& want) {
    EXPECT_EQ(got._interrogationRoomId, want._interrogationRoomId);
    EXPECT_STREQ(got._interrogationRoomName, want._interrogationRoomName);
    EXPECT_STREQ(got._interrogationClientIP, want._interrogationClientIP);
    EXPECT_STREQ(got._deviceId, want._deviceId);
    EXPECT_STREQ(got._devIP, want._devIP);
    EXPECT_EQ(got._devPort, want._devPort);
    EXPECT_STREQ(got._hostLoginName, want._hostLoginName);
    EXPECT_TRUE(strcmp(got._hostLoginPSW, want._hostLoginPSW) == 0) << "the host password differs";
    EXPECT_EQ(got._isOnline, want._isOnline);
}

// paramsLen is computed from the text, so a case can change the XML without counting bytes. The
// data part is always empty, with size=0.
std::string envelope(const std::string& params) {
    return "paramsLen=" + std::to_string(params.size()) + "&paramsData=" + params + "&size=0&data=";
}

// One room's values as a peer may send them, texts and numbers as given.
std::string room_xml(const std::string& id, const std::string& name, const std::string& port,
                     const std::string& password, bool withPort = true) {
    // Values go in unescaped, so a caller must not pass "&" or "<". Numbers are taken as text to
    // allow values such as "x" or 4294967295. With withPort false the whole devPort element is
    // left out and the port argument is ignored.
    return "<InterrogationRoomInfo><interrogationRoomId>" + id + "</interrogationRoomId><interrogationRoomName>" +
           name + "</interrogationRoomName><interrogationClientIP>c</interrogationClientIP><deviceId>d</deviceId>" +
           "<devIP>i</devIP>" + (withPort ? "<devPort>" + port + "</devPort>" : std::string()) +
           "<hostLoginName>n</hostLoginName><hostLoginPSW>" + password +
           "</hostLoginPSW><isOnline>1</isOnline></InterrogationRoomInfo>";
}

}  // namespace

TEST(InterrogationRooms, ThreeRoomsInOrderAndTwiceAppended) {
    Rooms m;
    // The name holds the characters that XML must escape, so it checks the escaping on writing and
    // its reversal on reading.
    m.m_interrogaionRoomInfoList.push_back(room(1, "room & <one>", 8000, "pw1", 1));
    m.m_interrogaionRoomInfoList.push_back(room(-1, "two", -1, "", -1));
    // Longest texts and large numbers in the last record, where a damaged neighbour or a cut list
    // would show.
    m.m_interrogaionRoomInfoList.push_back(
        room(2147483647, std::string(63, 'n').c_str(), 65535, std::string(15, 'p').c_str(), 0));
    ASSERT_EQ(m.encode(), 0);
    std::string env(m.getEncodeBuf(), (size_t)m.getEncodeLen());
    // The search text starts at the root and runs through the first room, which fixes the element
    // names, their order and the escaping in one check. It stops at the opening password tag, so
    // the written form of the password is not examined here.
    EXPECT_NE(env.find("<Params><InterrogationRoomList><InterrogationRoomInfo><interrogationRoomId>1"
                       "</interrogationRoomId><interrogationRoomName>room &amp; &lt;one&gt;</interrogationRoomName>"
                       "<interrogationClientIP>10.0.0.1</interrogationClientIP><deviceId>dev</deviceId>"
                       "<devIP>10.0.0.2</devIP><devPort>8000</devPort><hostLoginName>admin</hostLoginName>"
                       "<hostLoginPSW>"),
              std::string::npos)
        << "the first room's values in record order";
    // The room list prints -1 with its sign, unlike the URL-form requests and the sequence answer,
    // where it appears as 4294967295.
    EXPECT_NE(env.find("<interrogationRoomId>-1</interrogationRoomId>"), std::string::npos) << "written signed";

    // Received in an answer frame, read back by decode().
    std::unique_ptr<Rooms> back(read_back<Rooms>(cu_test::frame_for(m, env, kOctet)));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->decode(back->getBody(), back->getBodyLen()), 0);
    // Feeds the sender's own buffer to the same object again. decode does not clear the list, so
    // three rooms become six, and whoever reuses a message has to empty the list first.
    ASSERT_EQ(back->decode(m.getEncodeBuf(), m.getEncodeLen()), 0);
    ASSERT_EQ(back->m_interrogaionRoomInfoList.size(), 6u) << "a second decode appends";
    auto want = m.m_interrogaionRoomInfoList.begin();
    for (const InterrogationRoomInfo& got : back->m_interrogaionRoomInfoList) {
        // The expected list has three rooms and the received one six. At its end the iterator
        // starts over, so rooms four to six are compared with one to three. The check must come
        // before the iterator is read, as end() may not be dereferenced.
        if (want == m.m_interrogaionRoomInfoList.end()) want = m.m_interrogaionRoomInfoList.begin();
        expect_room(got, *want++);
    }

    // Copies of the answer's list hold their own records.
    Rooms copy;
    copy.m_interrogaionRoomInfoList = back->m_interrogaionRoomInfoList;
    // Changes the source after the copy was taken. The copy must still begin with the 'r' of "room
    // & <one>", which would fail if the two lists shared records.
    back->m_interrogaionRoomInfoList.front()._interrogationRoomName[0] = 'X';
    EXPECT_EQ(copy.m_interrogaionRoomInfoList.front()._interrogationRoomName[0], 'r');
}

TEST(InterrogationRooms, EmptyList) {
    Rooms none;
    ASSERT_EQ(none.encode(), 0);
    std::string env(none.getEncodeBuf(), (size_t)none.getEncodeLen());
    // An empty list is still written as an element. That matters to the receiver, because a
    // missing list element is an error while an empty one is a valid answer with no rooms.
    EXPECT_NE(env.find("<Params><InterrogationRoomList/></Params>"), std::string::npos) << env;
    Rooms back;
    EXPECT_EQ(back.decode(none.getEncodeBuf(), none.getEncodeLen()), 0);
    EXPECT_TRUE(back.m_interrogaionRoomInfoList.empty());
}

TEST(InterrogationRooms, PeerValues) {
    const std::string password20(20, 'p');
    // Both the result and the count are checked, because a failed decode does not imply an empty
    // list: the rooms read before the bad one remain, as the row with result -2 and count 1 shows.
    struct Case {
        const char* what;
        std::string rooms;
        int result;
        size_t count;
    } cases[] = {
        {"-1 and 4294967295 both read back as -1",
         room_xml("-1", "a", "4294967295", "s") + room_xml("4294967295", "b", "-1", "s"), 0, 2},
        {"texts over their widths are cut",
         room_xml("1", std::string(80, 'n'), "1", password20) + room_xml("2", "b", "2", "s"), 0, 2},
        {"a room without devPort fails; the room before it stays",
         room_xml("1", "a", "1", "s") + room_xml("2", "b", "2", "s", false), -2, 1},
        {"a port that is no number fails", room_xml("1", "a", "x", "s"), -2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string env = envelope("<Params><InterrogationRoomList>" + c.rooms + "</InterrogationRoomList></Params>");
        // A new object for each case, since decode appends and rooms from an earlier case would
        // spoil the count.
        Rooms m;
        EXPECT_EQ(m.decode(&env[0], (int)env.size()), c.result);
        EXPECT_EQ(m.m_interrogaionRoomInfoList.size(), c.count);
    }

    // The table above counts rooms only. This single room repeats its wide and unsigned values to
    // look at what was stored: 4294967295 as a port becomes -1, and 80 characters of name become
    // 63.
    std::string env =
        envelope("<Params><InterrogationRoomList>" + room_xml("-1", std::string(80, 'n'), "4294967295", password20) +
                 "</InterrogationRoomList></Params>");
    Rooms m;
    ASSERT_EQ(m.decode(&env[0], (int)env.size()), 0);
    ASSERT_EQ(m.m_interrogaionRoomInfoList.size(), 1u);
    const InterrogationRoomInfo& r = m.m_interrogaionRoomInfoList.front();
    EXPECT_EQ(r._interrogationRoomId, -1);
    EXPECT_EQ(r._devPort, -1);
    EXPECT_EQ(r._isOnline, 1);
    EXPECT_EQ(std::string(r._interrogationRoomName), std::string(63, 'n'));
    // Compared inside EXPECT_TRUE so that a failure prints only the message and not the two texts.
    EXPECT_TRUE(std::string(r._hostLoginPSW) == password20.substr(0, 15)) << "the password is cut to 15";

    // No list element at all.
    env = envelope("<Params/>");
    // Without the list element decode returns -2, and the room from the previous call is still
    // there, so a failure does not clear the list either.
    EXPECT_EQ(m.decode(&env[0], (int)env.size()), -2);
    EXPECT_EQ(m.m_interrogaionRoomInfoList.size(), 1u);
}

// ---- the sequence answer ----

TEST(InterrogationSeq, AnswerBothWays) {
    // The case id needs escaping and the sequence is negative, so one frame covers both
    // conversions: "&" is written as "&amp;" and -1 as 4294967295.
    SeqAnswer m;
    strcpy(m.m_caseId, "C & 1");
    m.m_seq = -1;
    cu_test::check_both_ways(m, response_frame(kXml, asynch("CU_InterrogationSeq"),
                                               xml_body("  <m_caseId>C &amp; 1</m_caseId>\n"
                                                        "  <m_seq>4294967295</m_seq>\n")));
    // The comparison of frames works on text. Reading the message back shows that the members
    // themselves are restored, with the "&" unescaped and the sequence signed again.
    std::unique_ptr<SeqAnswer> back(read_back<SeqAnswer>(serialized(m)));
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->m_caseId, "C & 1");
    EXPECT_EQ(back->m_seq, -1);

    // Unset members are written too, the empty id as an opening and closing tag and the sequence
    // as 0.
    SeqAnswer none;
    cu_test::check_both_ways(none, response_frame(kXml, asynch("CU_InterrogationSeq"),
                                                  xml_body("  <m_caseId></m_caseId>\n  <m_seq>0</m_seq>\n")));
}

TEST(InterrogationSeq, AnswerReadings) {
    const std::string id200(200, 'c');
    // ok is the expected outcome, and caseId and seq are the member values afterwards. The refused
    // rows need these as well: without m_seq the answer fails, but the case id has already been
    // replaced by "n". A caller can't rely on old values after a failure.
    struct Case {
        const char* what;
        std::string body;
        bool ok;
        std::string caseId;
        int32 seq;
    } cases[] = {
        {"without m_caseId: read, the case id kept", xml_body("  <m_seq>5</m_seq>\n"), true, "held", 5},
        {"an empty m_seq keeps the sequence", xml_body("  <m_caseId>n</m_caseId>\n  <m_seq/>\n"), true, "n", 7},
        {"a long case id is cut to 127",
         xml_body("  <m_caseId>" + id200 + "</m_caseId>\n  <m_seq>4294967294</m_seq>\n"), true, id200.substr(0, 127),
         -2},
        {"without m_seq: refused, the case id read before kept", xml_body("  <m_caseId>n</m_caseId>\n"), false, "n", 7},
        {"no body element", std::string(kXmlDecl()) + "<other><m_seq>1</m_seq></other>\n", false, "held", 7},
        {"not a document", "<body><m_seq>1</body>", false, "held", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeqAnswer m;
        // "held" and 7 differ from what the readable bodies carry, so a kept member can be told
        // from a newly read one.
        strcpy(m.m_caseId, "held");
        m.m_seq = 7;
        int r = cu_test::read_body(m, c.body, kXml);
        // The exact count of consumed bytes is left open for successful readings, while a refusal
        // must be -1.
        if (c.ok)
            EXPECT_GT(r, 0);
        else
            EXPECT_EQ(r, -1);
        // Checked after failures too, because a body without the body element or with mismatched
        // tags must leave both members as they were.
        EXPECT_EQ(std::string(m.m_caseId), c.caseId);
        EXPECT_EQ(m.m_seq, c.seq);
    }
}
