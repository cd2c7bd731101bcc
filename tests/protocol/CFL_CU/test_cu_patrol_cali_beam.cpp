// Guard patrol, calibration files and scan beams: the inline item requests
// both ways and their reader, the head-only answers, the two-step tails of
// the patrol data requests, the task, the calibration save and load and the
// band answer, the head-only requests' shapes, and the UrlHelper requests.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/CFL_CU/CFL_CU_MCaliInfo.h"
#include "protocol/CFL_CU/CFL_CU_Patrol.h"
#include "protocol/CFL_CU/CFL_CU_PatrolData.h"
#include "protocol/CFL_CU/CFL_CU_ScanBeam.h"
#include "cu_messages.h"
#include "support/frames.h"

namespace {

using cutest::kOctet;
using cutest::kXml;
using cutest::op_name;
using cutest::read_request;
using cutest::req;

// Body a newly made person request writes: numbers as 0, texts empty, every key still present. It
// also serves as the expected result when the reader takes nothing from a body, and as the tail
// behind a host's own text.
const char* const kEmptyPerson = "id=0&personid=&personname=&linkphone=&linkaddress=&groupid=&remark=&opttype=0";

// ---- the item requests ---------------------------------------------------------

// Each item request writes its whole frame (twice the same), and the copy
// read back through message creation writes it again, so every field
// travelled both ways.
TEST(PatrolItems, FramesBothWays) {
    // With its NUL this needs a 256-byte field; the call record case strcpy()s it into the user
    // group name, so that field must not be made narrower.
    const std::string w255(255, 'g');
    struct Case {
        const char* what;
        // A factory rather than a message, so that each row builds its own when its turn comes.
        // The loop's unique_ptr then owns it.
        std::function<CFLMessageRequest*()> make;
        std::string body;
    } cases[] = {
        {"new person", req<CFLCUPatrolPersonRequest>(), kEmptyPerson},
        {"person", req<CFLCUPatrolPersonRequest>([](CFLCUPatrolPersonRequest& m) {
             m._id = 7;
             strcpy(m._personId, "P1");
             m._optType = 2;
         }),
         "id=7&personid=P1&personname=&linkphone=&linkaddress=&groupid=&remark=&opttype=2"},
        {"person, every field", req<CFLCUPatrolPersonRequest>([](CFLCUPatrolPersonRequest& m) {
             // The ids are signed in the class but written as unsigned 32-bit decimals, so -1 goes
             // out as 4294967295.
             m._id = -1;
             strcpy(m._personId, "P2");
             // Blanks and "=" go out as they are, without escaping; the read back holds because a
             // pair is split at its first "=".
             strcpy(m._personName, "Li = Wei");
             strcpy(m._linkPhone, "555");
             strcpy(m._linkAddress, "Gate 3");
             strcpy(m._groupId, "G");
             strcpy(m._remark, "r");
             m._optType = 3;
         }),
         "id=4294967295&personid=P2&personname=Li = Wei&linkphone=555&linkaddress=Gate 3&groupid=G&remark=r&opttype=3"},
        {"address", req<CFLCUPatrolAddressRequest>([](CFLCUPatrolAddressRequest& m) {
             m._id = 1;
             strcpy(m._addressId, "A1");
             strcpy(m._addressName, "North");
             strcpy(m._groupId, "G1");
             strcpy(m._remark, "x");
             // Written like the ids: -2 becomes 4294967296 - 2 = 4294967294.
             m._state = -2;
             m._optType = 1;
         }),
         "id=1&addressid=A1&addressname=North&groupid=G1&remark=x&state=4294967294&opttype=1"},
        {"event", req<CFLCUPatrolEventRequest>([](CFLCUPatrolEventRequest& m) {
             m._id = 2;
             strcpy(m._eventId, "E1");
             strcpy(m._describe, "door open");
             m._optType = 4;
         }),
         "id=2&eventid=E1&describe=door open&remark=&opttype=4"},
        {"stick", req<CFLCUPatrolStickRequest>([](CFLCUPatrolStickRequest& m) {
             m._id = 3;
             strcpy(m._stickId, "S1");
             strcpy(m._stickAttribute, "rfid");
             m._stickType = 9;
             m._optType = 5;
         }),
         "id=3&stickid=S1&stickattribute=rfid&remark=&sticktype=9&opttype=5"},
        {"address groups", req<CFLCUPatrolAddressGroupsRequest>([](CFLCUPatrolAddressGroupsRequest& m) {
             m._id = 4;
             strcpy(m._groupId, "G2");
             strcpy(m._groupName, "East");
             strcpy(m._picRootPath, "/pic");
             m._optType = 6;
         }),
         "id=4&groupid=G2&groupname=East&picrootpath=/pic&remark=&opttype=6"},
        {"call record, the longest pair whole",
         req<CFLCUPatrolCallRecordRequest>([&w255](CFLCUPatrolCallRecordRequest& m) {
             m._id = 5;
             // These 19 characters fill the field; the reader test below cuts a longer time to the
             // same 19.
             strcpy(m._callTime, "2024-01-02 03:04:05");
             // The member names and the wire keys differ here: this code travels as "personid" and
             // the group on the next line as "addressid". Renaming either side to match would
             // change the wire format.
             strcpy(m._replyPersonCode, "C1");
             strcpy(m._replyPersonGroup, "G3");
             strcpy(m._lowDomainUserName, "u");
             strcpy(m._lowDomainUserGroupName, w255.c_str());
             strcpy(m._capPicPath, "/cap");
             m._state = 1;
             m._optType = 7;
         }),
         "id=5&patrolcalltime=2024-01-02 03:04:05&personid=C1&addressid=G3&lowdomainuser=u&lowdomainusergroup=" + w255 +
             "&cappicrootpath=/cap&remark=&state=1&opttype=7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessageRequest> m(c.make());
        cutest::expect_request_both_ways(*m, c.body, true, cutest::CopyBody::Emptied);
    }
}

// The item requests put their pairs behind the host's text, once.
TEST(PatrolItems, PairsGoBehindTheHostTextOnce) {
    // Built by hand instead of through req(), because the test needs its own text in the body
    // before the first write.
    CFLCUPatrolPersonRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    // The host's text brings its own closing "&"; the pairs are joined straight behind it with no
    // separator added.
    m.setBody("pre=1&", 6);
    std::string want = request_frame("http://h:1/cuPatrolPerson", kOctet, asynch("cuPatrolPerson"),
                                     std::string("pre=1&") + kEmptyPerson);
    EXPECT_EQ(serialized(m), want);
    // Writing must not pile up: if the pairs were appended to the body again, the second frame
    // would hold them twice and announce a larger Content-Length.
    EXPECT_EQ(serialized(m), want);
}

// The reader, seen through what the message writes after reading a body
// into a new message.
TEST(PatrolItems, ReaderWalkTrimAndCut) {
    // Longer than every width cut in this table (19, 31, 63 and 255), so one text shows each
    // limit.
    const std::string n300(300, 'n');
    struct Case {
        const char* what;
        std::function<CFLMessageRequest*()> make;
        // The received body. Pairs are cut at "&", and an empty pair stops the walk:
        // "id=1&&personid=P1" gives only the id, and a leading "&" gives nothing at all. Within a
        // pair the first "=" splits, so "remark=b=c" yields "b=c", and blanks, tabs and line ends
        // around key and value are dropped.
        std::string in;
        // The body written afterwards, in the writer's fixed key order whatever order came in.
        // Numbers show the 32-bit wrap: 4294967297 is 4294967296 + 1 and comes out as 1, while
        // "-1" comes out as 4294967295.
        std::string out;
    } cases[] = {
        {"keys in another order, extra keys", req<CFLCUPatrolPersonRequest>(),
         "opttype=2&x=1&remark=r&personid=P1&id=7&y",
         "id=7&personid=P1&personname=&linkphone=&linkaddress=&groupid=&remark=r&opttype=2"},
        {"key and value trimmed", req<CFLCUPatrolPersonRequest>(), " personid = P1 &\tid\t=\t8\r\n",
         "id=8&personid=P1&personname=&linkphone=&linkaddress=&groupid=&remark=&opttype=0"},
        {"an empty pair ends the cutting", req<CFLCUPatrolPersonRequest>(), "id=1&&personid=P1",
         "id=1&personid=&personname=&linkphone=&linkaddress=&groupid=&remark=&opttype=0"},
        {"a leading \"&\" yields nothing", req<CFLCUPatrolPersonRequest>(), "&id=5&personid=P1", kEmptyPerson},
        {"a value cut to its width", req<CFLCUPatrolPersonRequest>(), "personname=" + n300 + "&personid=" + n300,
         "id=0&personid=" + n300.substr(0, 31) + "&personname=" + n300.substr(0, 255) +
             "&linkphone=&linkaddress=&groupid=&remark=&opttype=0"},
        {"numbers keep their low 32 bits", req<CFLCUPatrolPersonRequest>(), "id=4294967297&opttype=-1",
         "id=1&personid=&personname=&linkphone=&linkaddress=&groupid=&remark=&opttype=4294967295"},
        {"the last of a repeated key wins; \"=\" stays in a value", req<CFLCUPatrolPersonRequest>(),
         "remark=a&remark=b=c", "id=0&personid=&personname=&linkphone=&linkaddress=&groupid=&remark=b=c&opttype=0"},
        {"call record: personid and addressid", req<CFLCUPatrolCallRecordRequest>(),
         "personid=" + n300 + "&addressid=G&patrolcalltime=" + n300,
         "id=0&patrolcalltime=" + n300.substr(0, 19) + "&personid=" + n300.substr(0, 31) +
             "&addressid=G&lowdomainuser=&lowdomainusergroup=&cappicrootpath=&remark=&state=0&opttype=0"},
        {"stick", req<CFLCUPatrolStickRequest>(), "sticktype=4294967295&stickid=S",
         "id=0&stickid=S&stickattribute=&remark=&sticktype=4294967295&opttype=0"},
        {"address groups", req<CFLCUPatrolAddressGroupsRequest>(), "picrootpath=" + n300,
         "id=0&groupid=&groupname=&picrootpath=" + n300.substr(0, 63) + "&remark=&opttype=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessageRequest> m(c.make());
        ASSERT_GT(read_request(*m, c.in), 0);
        // The received text has to be cleared first. These messages write their pairs behind
        // whatever body they hold, so without this the output would start with the input.
        cfl::setInlineBody(*m, "", 0);
        std::string op = op_name(*m);
        // The operation name serves twice, as the last part of the URL and in the asynch() header,
        // so one string checks both.
        EXPECT_EQ(serialized(*m), request_frame("http://h:1/" + op, kOctet, asynch(op), c.out));
    }

    // A body shorter than its Content-Length is refused; the fields stay.
    CFLCUPatrolEventRequest ev;
    // A value set beforehand tells "left alone" apart from "emptied"; an empty field could not
    // show the difference.
    strcpy(ev._eventId, "held");
    std::string f = request_frame("http://h:1/cuPatrolEvent", kOctet, asynch("cuPatrolEvent"), "eventid=E9&id=1");
    // The head still announces 15 bytes but 12 arrive, "eventid=E9&i". The event id is complete in
    // them and must still not be taken: the length is checked before any field is touched.
    f.resize(f.size() - 3);
    EXPECT_EQ(ev.deserialize(&f[0], (int)f.size()), -1);
    EXPECT_STREQ(ev._eventId, "held");
    EXPECT_EQ(ev._id, 0);
    // The request declares a signed _id that hides the unsigned one of CFLMessage, so the base
    // field is reached only by the qualified name.
    EXPECT_EQ(ev.CFLMessage::_id, 0u) << "the header id is a field of its own";
}

// ---- the head-only answers ----------------------------------------------------------

TEST(PatrolAnswers, HeadOnly) {
    // Each factory is called twice per round: once for the answer that is written, once for a
    // fresh one that reads a frame with a body.
    std::function<CFLMessageResponse*()> makers[] = {
        [] { return new CFLCUPatrolPersonResponse; },        [] { return new CFLCUPatrolAddressResponse; },
        [] { return new CFLCUPatrolEventResponse; },         [] { return new CFLCUPatrolStickResponse; },
        [] { return new CFLCUPatrolAddressGroupsResponse; }, [] { return new CFLCUPatrolCallRecordResponse; },
        [] { return new CFLCUPatrolMapGroupsResponse; },     [] { return new CFLCUPatrolLinePlanResponse; },
        [] { return new CFLCUPatrolRecordResponse; },        [] { return new CFLCUPatrolLineResponse; },
        [] { return new CFLCUPatrolTaskResponse; },          [] { return new CFLMCaliInfoNotifyResponse; },
        [] { return new CFLNotifyScanBeamChangeResponse; },
    };
    for (auto& make : makers) {
        std::unique_ptr<CFLMessageResponse> m(make());
        std::string op = op_name(*m);
        SCOPED_TRACE(op);
        // A status other than the usual success, so the check proves that code and text come from
        // the fields and not from a default.
        m->result = 404;
        strcpy(m->message, "Not Found");
        std::string f = serialized(*m);
        EXPECT_EQ(f, response_frame("", asynch(op), "", 404, "Not Found"));
        int used = 0;
        // Creation picks the class from the stream and returns a new object that the caller owns;
        // "used" tells how many bytes the frame took.
        std::unique_ptr<CFLMessage> back(CFLMessage::createPDUFromStream(&f[0], (int)f.size(), used));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(used, (int)f.size());
        EXPECT_EQ(back->_operation, m->_operation);
        // The reference form of dynamic_cast throws when the object is not an answer, so a request
        // built by mistake fails the test here.
        EXPECT_EQ(dynamic_cast<CFLMessageResponse&>(*back).result, 404);

        // A body that arrives is not read; a short one is refused.
        std::string withBody = response_frame(kXml, asynch(op), "<x/>");
        std::unique_ptr<CFLMessageResponse> r(make());
        // The return value covers head and body, so a caller working through a stream steps over
        // the four bytes of "<x/>" even though nothing is made of them.
        EXPECT_EQ(r->deserialize(&withBody[0], (int)withBody.size()), (int)withBody.size());
        // Three of the four announced bytes are left. Although the body is unused, its length
        // still has to be met, otherwise -1.
        withBody.resize(withBody.size() - 1);
        EXPECT_EQ(r->deserialize(&withBody[0], (int)withBody.size()), -1);
    }
}

// ---- the two-step tails -------------------------------------------------------------

const int kWhole = -1000;

// Everything one decode leaves behind, copied out so that the checks can run after the message and
// its buffers are gone.
struct TailResult {
    int rc;
    std::string data;
    // Kept beside the text because the two can differ: "data" is copied up to its NUL, while this
    // is the length the message itself holds.
    uint32 len;
    std::string text;     // the caller's text afterwards
    std::string encoded;  // what encode() then writes from the fields read
};

// Gives the preset step one name for all message types, whatever their setter is called.
template <class T>
void set_data(T& m, const char* d, unsigned int n) {
    m.setData(d, n);
}
// The band answer names its setter setXMLdata(). This overload is chosen over the template for it,
// and must stand before decode_tail so that the call there can see it.
void set_data(CFLGetScanBeamBandInfoResponse& m, const char* d, unsigned int n) { m.setXMLdata(d, n); }

// Decodes body (len bytes of it, or all with kWhole) from an exact-size copy
// into a new message (holding the data "old" first with preset), then
// encodes what it read.
template <class T>
TailResult decode_tail(const std::string& body, int len, bool preset) {
    T m;
    // With old data in place a case can show whether decode() replaces it, clears it or, on
    // refusal, keeps it.
    if (preset) set_data(m, "old", 3);
    // No NUL follows the last byte, as with text straight from a socket. A decoder that runs on
    // past the length given leaves the vector, which a memory checker can report.
    std::vector<char> text(body.begin(), body.end());
    // data() of an empty vector may be null, so an empty body gets the address of a real byte
    // instead.
    char none = 0;
    // kWhole is -1000 and not -1 because -1 is itself a length under test. The text is passed
    // writable: the item decoders put NULs into it.
    int rc = m.decode(text.empty() ? &none : text.data(), len == kWhole ? (int)text.size() : len);
    // A std::string must not be built from a null pointer, hence the test on _data. The caller's
    // text is taken after decode(), so any cuts made in it show up.
    TailResult r{rc, m._data ? m._data : "", m._len, std::string(text.begin(), text.end()), ""};
    // Runs after the data and length were saved above. If encode() refuses, "encoded" stays empty.
    if (m.encode() == 0) r.encoded.assign(m.getEncodeBuf(), (size_t)m.getEncodeLen());
    return r;
}

// One table for two kinds of decoder: those that cut the caller's text in place, and those that
// walk a copy of their own and leave it as it was. The "after" column tells them apart.
TEST(PatrolTails, DecodeEveryShape) {
    using Decode = TailResult (*)(const std::string&, int, bool);
    // Each instance has the same signature, so messages of unrelated types can share one table of
    // function pointers.
    const Decode line = decode_tail<CFLCUPatrolLineRequest>;
    const Decode linePlan = decode_tail<CFLCUPatrolLinePlanRequest>;
    const Decode mapGroups = decode_tail<CFLCUPatrolMapGroupsRequest>;
    const Decode record = decode_tail<CFLCUPatrolRecordRequest>;
    const Decode task = decode_tail<CFLCUPatrolTaskRequest>;
    const Decode save = decode_tail<CFLSaveMCaliInfoRequest>;
    const Decode band = decode_tail<CFLGetScanBeamBandInfoResponse>;
    const Decode load = decode_tail<CFLLoadMCaliInfoResponse>;
    // Written in the encoder's own key order and with a true count, so the same string is both the
    // input and the expected output.
    const std::string lineBody = "id=3&lineid=L1&linename=&remark=&opttype=1&count=5&data=a&b=c";
    const std::string recordBody =
        "id=1&lineplanid=LP&patrolpersonid=P&patrolbegintime=08:00&patrolendtime=09:00&patrolstickid=S&remark=&"
        "state=2&opttype=0&count=3&data=p&q";
    // The length claims 99 for 7 bytes of data, and StartTime is 4294967296, whose low 32 bits are
    // 0. Encoding again must therefore give length=7 and StartTime=0.
    const std::string taskBody =
        "userId=1&StartTime=4294967296&EndTime=5&TotalNum=3&FinishNum=2&OfflineNum=1&length=99&data=x=1&y=2";
    // What the task encodes ahead of its length when no number was taken. The case with
    // "starttime" and "userid" expects it, because the keys must match in upper and lower case.
    const std::string taskZero = "userId=0&StartTime=0&EndTime=0&TotalNum=0&FinishNum=0&OfflineNum=0&";
    struct Case {
        const char* what;
        Decode decode;
        // For a line, six pairs may come before the data: id, lineid, linename, remark, opttype
        // and count. The next one takes the rest of the text uncut, so after six "a=1" pairs
        // "x=y&data=z" becomes key "x" with value "y&data=z", and no data is found.
        std::string body;
        // Limits the reading even when more text follows: 14 bytes of "count=5&data=abcdef" end
        // after "a", so the data is "a" with length 1. Zero succeeds and drops old data; a
        // negative length is refused and keeps it.
        int len;      // kWhole: the whole body
        bool preset;  // data "old" held before
        int rc;
        std::string data;
        // For the in-place decoders this is the smaller of the count and the bytes present:
        // count=99 with "hi" gives 2. Without a count the length already held takes its place, so
        // a preset 3 against "abcdef" gives 3 and a new message gives 0. The task, band and load
        // decoders go by the data received.
        uint32 dataLen;
        // In-place cuts turn the separators into NULs, so "count=5&data=a&b=c" becomes
        // "count|5|data|a&b=c"; the "&" and "=" inside the data survive.
        std::string after;    // "|" for NUL; "=" for unchanged; "" not checked
        std::string encoded;  // "" not checked
    } cases[] = {
        // Items, in place: the pairs and "count" end at their "&", the data
        // keeps "&" and "=".
        {"line", line, lineBody, kWhole, false, 0, "a&b=c", 5,
         "id|3|lineid|L1|linename||remark||opttype|1|count|5|data|a&b=c", lineBody},
        {"line without remark: the data still runs to the end", line,
         "id=3&lineid=L1&linename=&opttype=1&count=5&data=a&b=c", kWhole, false, 0, "a&b=c", 5,
         "id|3|lineid|L1|linename||opttype|1|count|5|data|a&b=c", lineBody},
        {"line, count above the data", line, "count=99&data=hi", kWhole, false, 0, "hi", 2, "count|99|data|hi", ""},
        {"line, no count: the length held, cut to the data", line, "data=abcdef", kWhole, true, 0, "abcdef", 3, "", ""},
        {"line, no data", line, "id=3&count=4", kWhole, true, 0, "", 0, "id|3|count|4", ""},
        {"line, a seventh pair before the data takes the rest", line, "a=1&a=1&a=1&a=1&a=1&a=1&x=y&data=z", kWhole,
         false, 0, "", 0, "a|1|a|1|a|1|a|1|a|1|a|1|x|y&data=z", ""},
        {"line, a leading \"&\": one pair", line, "&count=1&data=z", kWhole, false, 0, "", 0, "&count|1&data=z", ""},
        {"line, read within len", line, "count=5&data=abcdef", 14, false, 0, "a", 1, "count|5|data|abcdef", ""},
        {"line, len 0", line, "count=1", 0, true, 0, "", 0, "=", ""},
        {"line, negative len", line, "count=1", -1, true, -1, "old", 3, "=", ""},
        {"line plan", linePlan, "id=1&lineplanid=LP&lineplanname=N&lineid=L&remark=&opttype=0&count=1&data=&", kWhole,
         false, 0, "&", 1, "", "id=1&lineplanid=LP&lineplanname=N&lineid=L&remark=&opttype=0&count=1&data=&"},
        {"map groups, no data", mapGroups,
         "id=9&mapgroupsid=M&mapgroupsname=&maprootpath=/m&mappath=a.png&remark=&opttype=0&count=0&data=", kWhole, true,
         0, "", 0, "",
         "id=9&mapgroupsid=M&mapgroupsname=&maprootpath=/m&mappath=a.png&remark=&opttype=0&count=0&data="},
        {"record", record, recordBody, kWhole, false, 0, "p&q", 3, "", recordBody},
        // The task: a private walk; the length is the data received.
        {"task", task, taskBody, kWhole, false, 0, "x=1&y=2", 7, "=",
         "userId=1&StartTime=0&EndTime=5&TotalNum=3&FinishNum=2&OfflineNum=1&length=7&data=x=1&y=2"},
        {"task, keys compared whole", task, "starttime=1&STARTTIME=2&userid=3&data=z", kWhole, false, 0, "z", 1, "=",
         taskZero + "length=1&data=z"},
        {"task, no data", task, "length=5", kWhole, true, 0, "", 0, "=", taskZero + "length=0&data="},
        {"task, len 0", task, "length=5", 0, true, 0, "", 0, "=", ""},
        {"task, negative len", task, "length=5", -1, true, -1, "old", 3, "=", ""},
        // The calibration save, in place: two pairs, then the content.
        {"save", save, "filename=a.xml&count=3&data=p&q", kWhole, false, 0, "p&q", 3, "filename|a.xml|count|3|data|p&q",
         "filename=a.xml&count=3&data=p&q"},
        {"save, blanks stay in the content", save, " filename = a &count=2&data= x", kWhole, false, 0, " x", 2,
         " filename | a |count|2|data| x", "filename= a &count=2&data= x"},
        {"save, data first", save, "data=p&q&filename=b", kWhole, false, 0, "p&q&filename=b", 0, "data|p&q&filename=b",
         "filename=&count=0&data="},
        // The band answer: a private walk, every pair trimmed, "data" to the end.
        {"band", band, "beamId=B7&returnStatus=0&data=<a/>", kWhole, false, 0, "<a/>", 4, "=",
         "beamId=B7&returnStatus=0&data=<a/>"},
        {"band, trimmed, \"&\" in the text", band, "returnStatus=4294967295& beamId = B8 &data= <a>&amp;</a> \n",
         kWhole, false, 0, "<a>&amp;</a>", 12, "=", "beamId=B8&returnStatus=4294967295&data=<a>&amp;</a>"},
        {"band, no data: no stale length", band, "beamId=B", kWhole, true, 0, "", 0, "=", ""},
        {"band, negative len", band, "beamId=B", -1, true, -1, "old", 3, "=", ""},
        // The calibration load answer.
        {"load, \"&\" in the text", load, "size=3&xml=x&y", kWhole, false, 0, "x&y", 3, "=", "size=3&xml=x&y"},
        {"load, trimmed", load, " size = 4 & xml = <a/> ", kWhole, false, 0, "<a/>", 4, "=", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TailResult r = c.decode(c.body, c.len, c.preset);
        EXPECT_EQ(r.rc, c.rc);
        EXPECT_EQ(r.data, c.data);
        EXPECT_EQ(r.len, c.dataLen);
        // Only the decoders with a private walk, and calls that end before the first cut, may meet
        // this.
        if (c.after == "=") {
            EXPECT_EQ(r.text, c.body) << "the caller's text is left as it was";
        } else if (!c.after.empty()) {
            // nuls() turns each "|" into a NUL. Both sides are std::string, so the comparison
            // covers the full length and does not stop at the first NUL.
            EXPECT_EQ(r.text, nuls(c.after));
        }
        // An empty expectation skips the check; it does not say that encode() failed or wrote
        // nothing.
        if (!c.encoded.empty()) {
            EXPECT_EQ(r.encoded, c.encoded);
        }
    }

    // The task keeps a received time whole; it goes out as its low 32 bits.
    CFLCUPatrolTaskRequest t;
    // One value just past 32 bits and the largest of 64 bits, so a parser that narrows either
    // would show.
    std::string big = "StartTime=4294967296&EndTime=18446744073709551615&data=";
    ASSERT_EQ(t.decode(&big[0], (int)big.size()), 0);
    EXPECT_EQ(t._startTime, 4294967296ull);
    EXPECT_EQ(t._endTime, 18446744073709551615ull);

    // The item decoders read the fields they cut.
    CFLCUPatrolRecordRequest rec;
    // The record decoder cuts its text in place, so it gets a copy and recordBody keeps its "&"
    // and "=".
    std::string rb = recordBody;
    ASSERT_EQ(rec.decode(&rb[0], (int)rb.size()), 0);
    EXPECT_EQ(rec._id, 1);
    EXPECT_STREQ(rec._patrolBeginTime, "08:00");
    EXPECT_EQ(rec._state, 2);
    // Reading and writing use separate buffers, so a message can be decoded without losing or
    // creating an encoded body.
    EXPECT_EQ(rec._encodeBuf, nullptr) << "decode() leaves the encode buffer alone";
}

TEST(PatrolTails, EncodeAndReadBack) {
    CFLCUPatrolLineRequest line;
    line._id = 3;
    strcpy(line._lineId, "L1");
    line._optType = 1;
    line.setData("a&b=c", 5);
    ASSERT_EQ(line.encode(), 0);
    // The head up to and including "data=" takes 56 bytes and the data 5, which makes 61; the
    // closing NUL is not counted.
    EXPECT_EQ(line.getEncodeLen(), 61);
    // Built without a length, so this also relies on the NUL that encode() puts behind the text.
    EXPECT_EQ(std::string(line.getEncodeBuf()), "id=3&lineid=L1&linename=&remark=&opttype=1&count=5&data=a&b=c");

    // Every text of the map groups at its full width: a head of 1196 bytes.
    CFLCUPatrolMapGroupsRequest mg;
    // -1 is written as 4294967295, ten digits, the longest a 32-bit number can take. The same
    // holds for the operation type below.
    mg._id = -1;
    mg._optType = -1;
    // Fills 255 bytes and leaves the last one of the field alone; the text ends there only because
    // a new message has its fields zeroed.
    memset(mg._mapGroupsId, 'i', 255);
    memset(mg._mapGroupsName, 'n', 255);
    memset(mg._mapRootPath, 'r', 63);
    memset(mg._mapPath, 'p', 255);
    memset(mg._remark, 'k', 255);
    mg._len = 4294967295u;
    // The data pointer must not be null here, or the refusal could come from missing data instead
    // of the length. With just one byte behind it, encode() has to refuse before it copies
    // anything.
    mg._data = new char[1]();
    EXPECT_EQ(mg.encode(), -1) << "a length above the cap";
    delete[] mg._data;
    // Cleared together with the delete, since the message would otherwise go on holding a freed
    // array when setData() is called.
    mg._data = nullptr;
    mg.setData("d&d", 3);
    // Too large as well, although it is far below the 32-bit limit and real data is present.
    mg._len = 1000000000;
    EXPECT_EQ(mg.encode(), -1);
    // The true length goes back in; after two refusals the same message must still encode.
    mg._len = 3;
    ASSERT_EQ(mg.encode(), 0);
    std::string enc(mg.getEncodeBuf(), (size_t)mg.getEncodeLen());
    // The head for the longest numbers is 1196 bytes, of which "count=4294967295&data=" is 22. The
    // pairs before the count are unaffected by the real length, so "count=" must start at 1196 -
    // 22 = 1174.
    EXPECT_EQ(enc.find("count=3&data=d&d"), 1196u - strlen("count=4294967295&data="));
    // Decoding cuts this copy in place; "enc" has to stay whole for the comparison further down.
    std::vector<char> copy(enc.begin(), enc.end());
    CFLCUPatrolMapGroupsRequest back;
    ASSERT_EQ(back.decode(copy.data(), (int)copy.size()), 0);
    // 4294967295 read into the signed field gives -1 again, so negative ids survive the unsigned
    // form on the wire.
    EXPECT_EQ(back._id, -1);
    EXPECT_EQ(back._optType, -1);
    EXPECT_EQ(std::string(back._mapGroupsName), std::string(255, 'n'));
    EXPECT_EQ(std::string(back._mapRootPath), std::string(63, 'r'));
    EXPECT_EQ(std::string(back._remark), std::string(255, 'k'));
    EXPECT_STREQ(back.getData(), "d&d");
    EXPECT_EQ(back.getDataLen(), 3u);

    // A length without data is refused and the buffer kept.
    mg._len = 5;
    delete[] mg._data;
    mg._data = nullptr;
    EXPECT_EQ(mg.encode(), -1);
    // The refusal comes before the buffer is replaced; the body encoded earlier is still there,
    // byte for byte.
    EXPECT_EQ(std::string(mg.getEncodeBuf(), (size_t)mg.getEncodeLen()), enc);

    CFLCUPatrolTaskRequest task;
    // Only the low 32 bits go out: 4294967296 + 7 is written as 7, while the end time below,
    // 4294967295, still fits and stays as it is.
    task._startTime = 4294967296ull + 7;
    task._endTime = 4294967295u;
    task._userId = 4294967295u;
    // No data was ever set. With a length of 0 that is allowed and gives an empty "data=", unlike
    // the map groups above with a length of 5.
    ASSERT_EQ(task.encode(), 0);
    EXPECT_EQ(std::string(task.getEncodeBuf()),
              "userId=4294967295&StartTime=7&EndTime=4294967295&TotalNum=0&FinishNum=0&OfflineNum=0&length=0&data=");

    CFLGetScanBeamBandInfoResponse bandAnswer;
    strcpy(bandAnswer.beamId, "B7");
    // The status is signed in the class and unsigned on the wire, like the ids.
    bandAnswer.returnStatus = -1;
    bandAnswer.setXMLdata("<b/>", 4);
    ASSERT_EQ(bandAnswer.encode(), 0);
    EXPECT_EQ(std::string(bandAnswer.getEncodeBuf()), "beamId=B7&returnStatus=4294967295&data=<b/>");
    EXPECT_EQ(bandAnswer.getXMLLen(), 4u);
}

// ---- heads and shapes -----------------------------------------------------------------

TEST(PatrolHeads, HeadOnlyFramesAndShapes) {
    struct Case {
        // Returns the common base, because requests and answers stand in the same table.
        std::function<CFLMessage*()> make;
        // The requests made with plain new are expected with an empty URL and no content type; the
        // task, made through req(), has both. No body text appears in any of these frames.
        std::string head;  // the frame of a new message
    } cases[] = {
        {[] { return new CFLCUPatrolMapGroupsRequest; }, request_frame("", "", asynch("cuPatrolMapGroups"), "")},
        {[] { return new CFLCUPatrolLinePlanRequest; }, request_frame("", "", asynch("cuPatrolLinePlan"), "")},
        {[] { return new CFLCUPatrolRecordRequest; }, request_frame("", "", asynch("cuPatrolRecord"), "")},
        {[] { return new CFLCUPatrolLineRequest; }, request_frame("", "", asynch("cuPatrolLine"), "")},
        {[] { return new CFLSaveMCaliInfoRequest; }, request_frame("", "", asynch("SaveMCaliInfo"), "")},
        {req<CFLCUPatrolTaskRequest>(), request_frame("http://h:1/CU_PATROLTASK", kOctet, asynch("CU_PATROLTASK"), "")},
        {[] { return new CFLGetScanBeamBandInfoResponse; }, response_frame("", asynch("GetScanBeamBandInfo"), "")},
        {[] { return new CFLLoadMCaliInfoResponse; }, response_frame("", asynch("LoadMCaliInfo"), "")},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CFLMessage> m(c.make());
        SCOPED_TRACE(op_name(*m));
        EXPECT_EQ(serialized(*m), c.head);

        // The body follows apart: the head is taken at once.
        std::string big = c.head;
        // 17 is the length of "Content-Length: 0", so the header is swapped whole and the line end
        // behind it stays.
        big.replace(big.find("Content-Length: 0"), 17, "Content-Length: 20000");
        // 20000 bytes are announced and none are present, yet the head alone is accepted and its
        // size returned. The body is left to a later decode().
        EXPECT_EQ(m->deserialize(&big[0], (int)big.size()), (int)big.size());
        std::string shortBody = c.head;
        shortBody.replace(shortBody.find("Content-Length: 0"), 17, "Content-Length: 9");
        shortBody += "count";
        // Five of nine announced bytes came along. That gives -2, a result of its own, where the
        // inline messages above give -1 for a short body.
        EXPECT_EQ(m->deserialize(&shortBody[0], (int)shortBody.size()), -2);
        if (m->getType() == 1) {
            std::string garbage = "no head\r\n\r\n";
            // Text with an end of head but no valid first line is -1, so a caller can tell it from
            // the -2 of a body that is not complete.
            EXPECT_EQ(m->deserialize(&garbage[0], (int)garbage.size()), -1);
        }
    }

    // The whole road: encode, attach, send the head, read it, decode the
    // body that came apart.
    CFLCUPatrolTaskRequest task;
    strcpy(task._destIp, "h");
    task._destPort = 1;
    task._totalNum = 12;
    // Large enough to stand for a real transfer, with one "&" inside to prove that the data is not
    // cut there on the way.
    std::string data(9000, 'x');
    data[100] = '&';
    task.setData(data.c_str(), (unsigned)data.size());
    // encode() has to come before the attach, since the attach is given the encode buffer and its
    // length.
    ASSERT_EQ(task.encode(), 0);
    ASSERT_EQ(task.attachLargeBody(task.getEncodeBuf(), task.getEncodeLen()), 0);
    // With the body attached apart, writing the message yields the head alone.
    std::string head = serialized(task);
    std::string want = request_frame("http://h:1/CU_PATROLTASK", kOctet, asynch("CU_PATROLTASK"), "");
    // The announced length is that of the encoded body, not of the data: 85 bytes of keys and
    // numbers up to "data=" plus 9000, so 9085.
    want.replace(want.find("Content-Length: 0"), 17, "Content-Length: " + std::to_string(task.getEncodeLen()));
    EXPECT_EQ(head, want);
    CFLCUPatrolTaskRequest* got = read_back<CFLCUPatrolTaskRequest>(head);
    ASSERT_NE(got, nullptr);
    // The head carried no fields, so the numbers and the data exist in the new message only after
    // this second step.
    ASSERT_EQ(got->decode(task.getLargeBody(), task.getLargeBodyLen()), 0);
    EXPECT_EQ(got->_totalNum, 12u);
    EXPECT_EQ(std::string(got->getData()), data);
    EXPECT_EQ(got->getDataLen(), 9000u);
    // read_back() hands over a plain pointer, and the test owns the object.
    delete got;
}

// ---- UrlHelper and URL-form requests, the salt answer ----------------------------------

TEST(CaliBeamRequests, FramesBothWays) {
    // The longest id the change request holds; the reader test cuts 4000 characters to this same
    // 3071.
    const std::string id3071(3071, 'b');
    struct Case {
        const char* what;
        std::function<CFLMessageRequest*()> make;
        // The notice writes "_filename" and the load request "filename", although both fill a
        // member called _filename. The two keys are not interchangeable.
        std::string body;
    } cases[] = {
        {"band request",
         req<CFLGetScanBeamBandInfoRequest>([](CFLGetScanBeamBandInfoRequest& m) { strcpy(m.beamId, "B7"); }),
         "beamId=B7"},
        {"change request, the longest id",
         req<CFLNotifyScanBeamChangeRequest>(
             [&id3071](CFLNotifyScanBeamChangeRequest& m) { strcpy(m.beamId, id3071.c_str()); }),
         "beamId=" + id3071},
        {"notice", req<CFLMCaliInfoNotifyRequest>([](CFLMCaliInfoNotifyRequest& m) { strcpy(m._filename, "a.xml"); }),
         "_filename=a.xml"},
        {"load request", req<CFLLoadMCaliInfoRequest>([](CFLLoadMCaliInfoRequest& m) { strcpy(m._filename, "a.xml"); }),
         "filename=a.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessageRequest> m(c.make());
        cutest::expect_request_both_ways(*m, c.body, true, cutest::CopyBody::Emptied);
    }

    // The UrlHelper bodies replace the host's text; the load request appends.
    CFLMCaliInfoNotifyRequest notice;
    notice.setBody("pre=1&", 6);
    EXPECT_EQ(serialized(notice),
              request_frame("http://:0/MCaliInfoNotify", kOctet, asynch("MCaliInfoNotify"), "_filename="));
    CFLLoadMCaliInfoRequest load;
    // The same text as for the notice, but here it stays in front of the pair, as with the patrol
    // items.
    load.setBody("pre=1&", 6);
    EXPECT_EQ(serialized(load),
              request_frame("http://:0/LoadMCaliInfo", kOctet, asynch("LoadMCaliInfo"), "pre=1&filename="));
}

// Two kinds of reader meet here: the band, change and notice requests use one that does not trim
// and empties an absent field; the load request trims and leaves an absent field alone.
TEST(CaliBeamRequests, Readers) {
    const std::string b100(100, 'b');
    CFLGetScanBeamBandInfoRequest band;
    ASSERT_GT(read_request(band, "beamId=" + b100), 0);
    // The band request keeps 63 characters of an id; the change request below takes all 100 of the
    // same text.
    EXPECT_EQ(std::string(band.beamId), b100.substr(0, 63));
    // Split at the last "=", the key is "beamId=a" and the value "b", so "beamId" is not found and
    // the field is emptied. The patrol items split at the first "=" instead.
    ASSERT_GT(read_request(band, "beamId=a=b"), 0);
    EXPECT_STREQ(band.beamId, "") << "the key ends at the last \"=\"";
    strcpy(band.beamId, "held");
    ASSERT_GT(read_request(band, "other=1"), 0);
    EXPECT_STREQ(band.beamId, "") << "an absent key empties the field";
    ASSERT_GT(read_request(band, "beamId= B 7 "), 0);
    EXPECT_STREQ(band.beamId, " B 7 ") << "not trimmed";

    CFLNotifyScanBeamChangeRequest change;
    ASSERT_GT(read_request(change, "beamId=" + b100), 0);
    EXPECT_EQ(std::string(change.beamId), b100);
    // One message is read again and again here, so each read must also replace what the one before
    // left behind.
    ASSERT_GT(read_request(change, "beamId=" + std::string(4000, 'c')), 0);
    EXPECT_EQ(std::string(change.beamId), std::string(3071, 'c'));

    CFLMCaliInfoNotifyRequest notice;
    // Filled first, so the empty result shows that the reader cleared the field when it did not
    // find its key.
    strcpy(notice._filename, "held");
    ASSERT_GT(read_request(notice, "filename=a.xml"), 0);
    EXPECT_STREQ(notice._filename, "") << "\"filename\" is not \"_filename\"";

    CFLLoadMCaliInfoRequest load;
    // An unknown pair in front and blanks around key and value are all accepted by this reader.
    ASSERT_GT(read_request(load, "x=1& filename = a.xml "), 0);
    EXPECT_STREQ(load._filename, "a.xml");
    ASSERT_GT(read_request(load, "filename=" + std::string(300, 'f')), 0);
    EXPECT_EQ(std::string(load._filename), std::string(255, 'f'));
    // Nothing in this body names the field, so the 255 characters of the previous read must still
    // be there.
    ASSERT_GT(read_request(load, "x=1"), 0);
    EXPECT_EQ(std::string(load._filename), std::string(255, 'f')) << "an absent key leaves the field";
}

TEST(CaliBeamAnswers, SaveAnswerSalt) {
    CFLSaveMCaliInfoResponse empty;
    std::string f = serialized(empty);
    // The salt travels in an element called "useless", and the element is written even when the
    // salt is empty, because the reader demands it.
    EXPECT_EQ(f, response_frame(kXml, asynch("SaveMCaliInfo"), xml_body("  <useless></useless>\n")));
    CFLSaveMCaliInfoResponse* back = read_back<CFLSaveMCaliInfoResponse>(f);
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->_salt, "");
    delete back;

    CFLSaveMCaliInfoResponse m;
    // On success the result is the size of the whole frame, head included, so the expected value
    // is built from the same frame.
    EXPECT_EQ(cutest::read_answer(m, xml_body("  <useless>abcdef</useless>\n")),
              (int)response_frame(kXml, asynch("SaveMCaliInfo"), xml_body("  <useless>abcdef</useless>\n")).size());
    // Six characters arrive and the field keeps the first three, "abc".
    EXPECT_STREQ(m._salt, "abc");
    EXPECT_EQ(cutest::read_answer(m, xml_body("  <x>1</x>\n")), -1) << "\"useless\" is required";
}

}  // namespace
