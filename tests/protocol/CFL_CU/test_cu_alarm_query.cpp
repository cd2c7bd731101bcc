// Alarm queries, alarm counts, the extended alarm query's request and the
// record queries by alarm: their URL-form requests both ways, the count
// document, and the head-only answers (with those of the customer queries).
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <list>
#include <memory>
#include <string>

#include "protocol/CFL_CU/CFL_CU_QueryAlarm.h"
#include "protocol/CFL_CU/CFL_CU_QueryCustomer.h"
#include "protocol/CFL_CU/CFL_CU_QueryAlarmEx.h"
#include "protocol/CFL_CU/CFL_CU_QueryRecordByAlarm.h"
#include "protocol/CFL_CU/cu_messages.h"

namespace {

using namespace cutest;


// Stops at the first NUL or after 8192 bytes, so a body without a terminator is not read without
// limit.
std::string body_text(HTTPCommon& f) { return std::string(f.getBody(), strnlen(f.getBody(), 8192)); }

// Each request's whole frame, both ways (a repeated serialize() too).
TEST(AlarmQueryRequests, FramesBothWays) {
    // 511 characters is the longest plan name the field keeps; the pair reader test below cuts a
    // longer one to this length. The lambda takes it by reference, and the string outlives the
    // calls in the loop.
    const std::string planName(511, 'p');
    struct Case {
        const char* what;
        std::function<CFLMessageRequest*()> make;
        std::string body;
    } cases[] = {
        {"new alarm query", req<CFLCUQueryAlarmRequest>(),
         "userId=0&devid=&channelno=4294967295&startTime=0&endtime=4294967295&alarmLevel=0&source=0&"
         "devtype=4294967295&type=0&channelAlarmType=0&planname=&firstNo=0&count=0&handle=-1&userType=0&"
         "strChannels=&strStatus=&dbid=0&"},
        {"filled alarm query", req<CFLCUQueryAlarmRequest>([&planName](CFLCUQueryAlarmRequest& m) {
             m._userId = 4294967295u;
             strcpy(m._devId, "d1");
             m._channelNo = 3;
             m._startTime = 100;
             m._endTime = 200;
             m._level = 4;
             // A negative source is written as its unsigned 32 bits, 4294967294.
             m._source = -2;
             // Written under the key "type" in this request. The count request further down writes
             // a member of the same name as "alarmtype".
             m._alarmType = 5;
             m._deviceType = 6;
             // Unlike the other negative numbers of this request, the handle is written as signed
             // text, "-7". The extended query writes its default handle -1 as 4294967295.
             m._handle = -7;
             m._channelAlarmType = 8;
             m._firstNo = 9;
             m._maxCount = 10;
             strcpy(m._planName, planName.c_str());
             m._userType = 11;
             m._strChannels = "1,2,3";
             m._strStatus = "0,1";
             // The last key, "dbid", is unsigned text as well and is followed by a closing "&".
             // The extended query's body ends without one, so the expected texts cannot share a
             // tail.
             m._nDBID = -1;
         }),
         "userId=4294967295&devid=d1&channelno=3&startTime=100&endtime=200&alarmLevel=4&source=4294967294&"
         "devtype=6&type=5&channelAlarmType=8&planname=" +
             planName + "&firstNo=9&count=10&handle=-7&userType=11&strChannels=1,2,3&strStatus=0,1&dbid=4294967295&"},
        {"new count request", req<CFLCUQueryAlarmCountRequest>(),
         "userId=0&devid=&channelno=0&startTime=0&endtime=0&alarmLevel=0&source=0&devtype=0&alarmtype=0&type=0&"
         "planname=&userType=0&strChannels=&strStatus=&"},
        {"count request: alarmtype and type apart",
         req<CFLCUQueryAlarmCountRequest>([](CFLCUQueryAlarmCountRequest& m) {
             m._userId = 1;
             strcpy(m._devId, "d");
             m._channelNo = -1;
             m._endTime = 4294967295u;
             // The count request has two type members: this one goes to "alarmtype" and _type to
             // "type". The different values 12 and 13 would reveal a mix-up.
             m._alarmType = 12;
             m._deviceType = -1;
             m._type = 13;
             strcpy(m._planName, "plan a");
             m._strChannels = "c";
             m._strStatus = "s";
         }),
         "userId=1&devid=d&channelno=4294967295&startTime=0&endtime=4294967295&alarmLevel=0&source=0&"
         "devtype=4294967295&alarmtype=12&type=13&planname=plan a&userType=0&strChannels=c&strStatus=s&"},
        {"new extended query", req<CFLCUQueryAlarmExRequest>(),
         "userId=0&devid=&channelno=4294967295&startTime=0&endtime=4294967295&alarmLevel=0&source=0&"
         "devtype=4294967295&type=0&channelAlarmType=0&planname=&firstNo=0&count=0&handle=4294967295&"
         "handle_user=&handle_date=0&handle_message="},
        {"extended query: a handling date above 2^63", req<CFLCUQueryAlarmExRequest>([](CFLCUQueryAlarmExRequest& m) {
             strcpy(m._devId, "d");
             m._handle = 2;
             strcpy(m._handle_user, "op");
             // This is 2^63 + 5. It is written as an unsigned number, not as the signed text that
             // the record extension uses for its 64-bit values.
             m._handle_date = 9223372036854775813ull;
             strcpy(m._handle_message, "checked, false alarm");
         }),
         "userId=0&devid=d&channelno=4294967295&startTime=0&endtime=4294967295&alarmLevel=0&source=0&"
         "devtype=4294967295&type=0&channelAlarmType=0&planname=&firstNo=0&count=0&handle=2&handle_user=op&"
         "handle_date=9223372036854775813&handle_message=checked, false alarm"},
        {"new record query by alarm", req<CFLCUQueryRecordByAlarmRequest>(), "id=0&planId=0&alarmTime=0"},
        {"record query by alarm: a plan id above 2^63",
         req<CFLCUQueryRecordByAlarmRequest>([](CFLCUQueryRecordByAlarmRequest& m) {
             m._userId = 4294967295u;
             m._alarmTime = 1700000000;
             // 2^64 - 1, the largest value, written in full with 20 digits.
             m._planId = 18446744073709551615ull;
         }),
         "id=4294967295&planId=18446744073709551615&alarmTime=1700000000"},
        {"record query by alarm info",
         req<CFLCUQueryRecordByAlarmInfoRequest>([](CFLCUQueryRecordByAlarmInfoRequest& m) {
             // The keys of this request are "AlarmID" and "DeviceID", spelled differently from the
             // "devid" of the alarm queries.
             strcpy(m._alarmId, "A-1");
             strcpy(m._devId, "D-2");
         }),
         "AlarmID=A-1&DeviceID=D-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // make() returns a bare pointer from new; the unique_ptr takes it over and frees it at the
        // end of each round.
        std::unique_ptr<CFLMessageRequest> m(c.make());
        // The writers put their pairs behind what the body holds: the copy
        // is sent on with its received body emptied first.
        expect_request_both_ways(*m, c.body, true, CopyBody::Emptied);
    }
}

// The defaults -1 and 4294967295 read back into fields that held other
// values, and 64-bit members keep all their bits.
TEST(AlarmQueryRequests, DefaultsAndWideNumbersReadBack) {
    // Each request is written from a new object and read into one whose members were changed
    // first, so a matching value must have come from the frame.
    CFLCUQueryAlarmRequest q;
    std::string f = serialized(q);
    CFLCUQueryAlarmRequest in;
    // -1 is also the default of these members. Without the zeros a reader that skipped the keys
    // would pass the test.
    in._channelNo = in._deviceType = in._handle = 0;
    in._endTime = 0;
    ASSERT_EQ(in.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(in._channelNo, -1);
    // The same text, 4294967295, becomes -1 in the signed members and stays 4294967295 in the
    // unsigned end time.
    EXPECT_EQ(in._endTime, 4294967295u);
    EXPECT_EQ(in._deviceType, -1);
    EXPECT_EQ(in._handle, -1);

    CFLCUQueryAlarmExRequest ex;
    ex._handle_date = 18446744073709551615ull;
    f = serialized(ex);
    CFLCUQueryAlarmExRequest exIn;
    exIn._channelNo = exIn._deviceType = exIn._handle = 0;
    exIn._endTime = 0;
    ASSERT_EQ(exIn.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(exIn._channelNo, -1);
    EXPECT_EQ(exIn._endTime, 4294967295u);
    EXPECT_EQ(exIn._deviceType, -1);
    EXPECT_EQ(exIn._handle, -1);
    EXPECT_EQ(exIn._handle_date, 18446744073709551615ull);

    CFLCUQueryRecordByAlarmRequest r;
    // 2^63 + 1 needs all 64 bits: a signed conversion that stops at its maximum, or a detour
    // through a double, would lose the last one.
    r._planId = (1ull << 63) + 1;
    f = serialized(r);
    CFLCUQueryRecordByAlarmRequest rIn;
    ASSERT_EQ(rIn.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(rIn._planId, (1ull << 63) + 1);
}

// The pair reader on bodies a peer may send.
TEST(AlarmQueryRequests, PairReader) {
    // Gathers what one body left in two different requests, so that each case has a single object
    // to check. The channels come from the alarm query and the other values from the extended
    // query.
    struct Seen {
        uint32 user;
        std::string dev, plan, handleUser, channels;
        int32 handle;
        uint64 date;
    };
    struct Case {
        const char* what;
        std::string body;
        std::function<void(const Seen&)> check;
    } cases[] = {
        {"texts cut to their fields",
         "devid=" + std::string(70, 'd') + "&planname=" + std::string(600, 'p') +
             "&handle_user=" + std::string(60, 'u'),
         [](const Seen& s) {
             // The fields keep 63, 511 and 49 characters, each leaving a place for the NUL.
             EXPECT_EQ(s.dev, std::string(63, 'd'));
             EXPECT_EQ(s.plan, std::string(511, 'p'));
             EXPECT_EQ(s.handleUser, std::string(49, 'u'));
         }},
        {"keys and values trimmed, unknown keys and pairs without \"=\" passed over",
         " userId = 5 &junk=1&noequals&devid=\tx\r\n",
         [](const Seen& s) {
             // Blanks around both the key and the value are dropped, so " userId = 5 " sets the
             // user id. The tab and the line end around "x" go the same way, and "junk" and
             // "noequals" do not stop the reading.
             EXPECT_EQ(s.user, 5u);
             EXPECT_EQ(s.dev, "x");
         }},
        {"a repeated key: the last wins; no number reads 0", "userId=1&userId=2&handle=abc",
         [](const Seen& s) {
             EXPECT_EQ(s.user, 2u);
             // The default handle is -1, so the 0 shows that "abc" was converted and stored, not
             // ignored.
             EXPECT_EQ(s.handle, 0);
         }},
        {"two \"&\" in a row end the reading", "userId=3&&devid=late&handle=9",
         [](const Seen& s) {
             EXPECT_EQ(s.user, 3u);
             // The pairs behind the empty one are not reached: the device keeps its preset value
             // and the handle its default of -1. What was read before the gap stays, and the call
             // still succeeds.
             EXPECT_EQ(s.dev, "held");
             EXPECT_EQ(s.handle, -1);
         }},
        {"an \"&\" at the start ends it at once", "&userId=4", [](const Seen& s) { EXPECT_EQ(s.user, 77u); }},
        {"the signed 64-bit text of a date gives its bits", "handle_date=-1",
         [](const Seen& s) { EXPECT_EQ(s.date, 18446744073709551615ull); }},
        {"a pair is cut to 1023 characters", "strChannels=" + std::string(2000, 'c') + "&userId=6",
         [](const Seen& s) {
             // The limit covers the whole pair. "strChannels=" takes 12 of the 1023 characters,
             // which leaves 1011 for the value.
             EXPECT_EQ(s.channels, std::string(1023 - 12, 'c'));
             EXPECT_EQ(s.user, 6u) << "the next pair is read";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The extended query holds every kind of field but the growable
        // texts, which the alarm query adds.
        CFLCUQueryAlarmExRequest ex;
        // Preset values mark the fields a body does not reach; the case with the leading "&"
        // expects this 77 untouched.
        ex._userId = 77;
        strcpy(ex._devId, "held");
        ASSERT_GT(read_request(ex, c.body), 0);
        CFLCUQueryAlarmRequest q;
        q._userId = 77;
        strcpy(q._devId, "held");
        // The same body is read by the second request type, and the fields both have are compared
        // below, so the two readers must agree on each case.
        ASSERT_GT(read_request(q, c.body), 0);
        EXPECT_EQ(q._userId, ex._userId);
        EXPECT_STREQ(q._devId, ex._devId);
        c.check(
            Seen{ex._userId, ex._devId, ex._planName, ex._handle_user, q._strChannels, ex._handle, ex._handle_date});
    }

    CFLCUQueryAlarmCountRequest short_body;
    std::string f = request_frame("http://h:1/cuQueryAlarmCount", kOctet, asynch("cuQueryAlarmCount"), "userId=1");
    // One of the eight announced bytes is missing, and the count request answers with -1. A null
    // buffer with a positive length gives the same code.
    f.resize(f.size() - 1);
    EXPECT_EQ(short_body.deserialize(&f[0], (int)f.size()), -1);
    EXPECT_EQ(short_body.deserialize(nullptr, 10), -1);
}

// A filter longer than the 1088-byte work line is cut inside its value and
// keeps its "&", so the next key still reads.
TEST(AlarmQueryRequests, LongFilterKeepsTheNextKey) {
    // Shows the two limits one after the other: the writer shortens the filter to its work line,
    // and the reader then shortens the pair again.
    CFLCUQueryAlarmRequest m;
    m._strChannels = std::string(2000, 'c');
    m._strStatus = "s";
    m._nDBID = 7;
    // Called for its effect on the body of m, which the next line reads; the returned frame is not
    // needed.
    serialized(m);
    std::string body = body_text(m);
    // The work line holds 1087 characters and a NUL. The key with its "=" takes 12 and the kept
    // "&" one more, so 1087 - 13 = 1074 characters of the filter remain.
    std::string cut = "strChannels=" + std::string(1087 - 13, 'c') + "&strStatus=s&dbid=7&";
    ASSERT_GE(body.size(), cut.size());
    // Compares the end of the body, which leaves out the fields in front of the filter.
    EXPECT_EQ(body.substr(body.size() - cut.size()), cut);

    std::string f = serialized(m);
    CFLCUQueryAlarmRequest in;
    ASSERT_EQ(in.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(in._strStatus, "s");
    EXPECT_EQ(in._nDBID, 7);
    // The 1074 characters written are cut again to 1023 - 12 = 1011. No error is reported on
    // either side, so a long filter arrives incomplete.
    EXPECT_EQ(in._strChannels.size(), 1023u - 12u);
}

// The pairs go behind what the host put into the body; a repeat replaces
// only its own pairs.
TEST(AlarmQueryRequests, PairsGoBehindTheHostsText) {
    // serialize() has to remember where the host's text ends. Writing behind the whole body on the
    // second call would repeat the pairs, and writing from the start would erase "extra=1&".
    CFLCUQueryRecordByAlarmInfoRequest m;
    strcpy(m._alarmId, "a");
    // The host's text brings its own closing "&"; no separator is put between it and the first
    // pair.
    m.setBody("extra=1&", 8);
    ASSERT_EQ(m.serialize(), 0);
    EXPECT_EQ(body_text(m), "extra=1&AlarmID=a&DeviceID=");
    strcpy(m._devId, "d");
    ASSERT_EQ(m.serialize(), 0);
    EXPECT_EQ(body_text(m), "extra=1&AlarmID=a&DeviceID=d");
    // Counts the host's 8 bytes too: 8 + 10 + 10 = 28.
    EXPECT_EQ(m.contentLength, (int)strlen("extra=1&AlarmID=a&DeviceID=d"));

    // A host text that leaves no room for the pairs: -1, body unchanged.
    CFLCUQueryRecordByAlarmInfoRequest full;
    // The pairs "AlarmID=0123456789&DeviceID=" need 28 bytes, and 8180 + 28 = 8208 is more than
    // the 8191 characters a body can hold. The request is refused as a whole, with no partial pair
    // left behind.
    std::string host(8180, 'h');
    full.setBody(host.data(), (int)host.size());
    strcpy(full._alarmId, "0123456789");
    EXPECT_EQ(full.serialize(), -1);
    EXPECT_EQ(body_text(full), host);
}

// ---- the count document --------------------------------------------------------------

std::string count_doc(const std::string& inner) { return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + inner; }

// Writes the count and the plan names as attributes and reads them back in order. Within an
// attribute "&" and "<" are escaped while ">" stays, unlike the element text of the record
// extension.
TEST(AlarmCountResponse, DocumentBothWays) {
    struct Case {
        const char* what;
        int32 count;
        std::list<std::string> plans;
        std::string doc;
    } cases[] = {
        {"a new answer: count -1, no plans", -1, {}, count_doc("<result count=\"-1\"/>")},
        {"several plans",
         3,
         {"day", "night & weekend", "<x>"},
         count_doc("<result count=\"3\"><plan name=\"day\"/><plan name=\"night &amp; weekend\"/>"
                   "<plan name=\"&lt;x>\"/></result>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUQueryAlarmCountResponse m;
        // The case with -1 does not touch the member, so its expected document also checks the
        // value a new answer starts with.
        if (c.count != -1) m._count = c.count;
        m._plans = c.plans;
        std::string f = serialized(m);
        EXPECT_EQ(f, response_frame(kXml, asynch("cuQueryAlarmCount"), c.doc));
        // The document replaces the former body on a repeat; appending it would double the text
        // and the length.
        EXPECT_EQ(serialized(m), f) << "a second serialize() writes another frame";

        std::unique_ptr<CFLCUQueryAlarmCountResponse> back(read_back<CFLCUQueryAlarmCountResponse>(f));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->_count, c.count);
        EXPECT_EQ(back->_plans, c.plans);
    }
}

// Reading adds to the plan list but overwrites the count. An object used for several answers
// therefore collects their plans unless its owner clears the list.
TEST(AlarmCountResponse, ReaderAppendsAndFails) {
    CFLCUQueryAlarmCountResponse w;
    w._count = 2;
    w._plans = {"a", "b"};
    std::string f = serialized(w);

    CFLCUQueryAlarmCountResponse m;
    m._plans = {"held"};
    ASSERT_EQ(m.deserialize(&f[0], (int)f.size()), (int)f.size());
    ASSERT_EQ(m.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(m._plans, (std::list<std::string>{"held", "a", "b", "a", "b"}));

    // A result of 0 stands for success, where the call returns the frame's size. The count starts
    // at 99: a missing attribute turns it into 0, but a document that cannot be used leaves the 99
    // in place.
    struct Case {
        const char* what;
        std::string body;
        int result;
        int32 count;
    } cases[] = {
        {"count read bit for bit", "<result count=\"4294967295\"/>", 0, -1},
        {"no count attribute", "<result/>", 0, 0},
        {"no document", "count=5", -1, 99},
        {"no \"result\"", "<other count=\"5\"/>", -1, 99},
        {"a document cut short", "<result count=\"5\"><plan name=\"a\"/>", -1, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUQueryAlarmCountResponse r;
        r._count = 99;
        std::string in = response_frame(kXml, asynch("cuQueryAlarmCount"), c.body);
        // The frame itself is complete in each case, so a -1 comes from the document and not from
        // a short body.
        int got = r.deserialize(&in[0], (int)in.size());
        EXPECT_EQ(got, c.result == 0 ? (int)in.size() : -1);
        EXPECT_EQ(r._count, c.count);
    }

    std::string cut = f.substr(0, f.size() - 1);
    EXPECT_EQ(m.deserialize(&cut[0], (int)cut.size()), -1) << "a short body";
}

// A plan list whose document passes 8191 bytes is refused: no frame, the
// body as it was.
TEST(AlarmCountResponse, OversizedDocumentIsRefused) {
    // One plan takes 12 + 40 + 3 = 55 bytes as an element. 200 of them need 11000 bytes and cannot
    // fit, while 100 need 5500 and do.
    CFLCUQueryAlarmCountResponse m;
    m.setBody("before", 6);
    for (int i = 0; i < 200; ++i) m._plans.push_back(std::string(40, 'p'));
    EXPECT_EQ(m.serialize(), -1);
    EXPECT_EQ(body_text(m), "before");
    // No frame length is set after the refusal, so the caller has nothing to send by mistake.
    EXPECT_EQ(m.getLength(), 0);

    // The same object is used again after the refusal, which shows that the failure leaves nothing
    // behind that blocks a later call.
    m._plans.resize(100);
    EXPECT_EQ(m.serialize(), 0) << "a list that fits is written";
}

// ---- head-only answers ------------------------------------------------------------------

// The answers read the head only: a Content-Length above 8191 returns at
// once (the body follows apart), a short inline body gives -2, a whole one
// stays in the body. The 16-bit counts never travel.
TEST(AlarmQueryAnswers, HeadOnly) {
    // Each factory is paired with the operation number its constructor must set. The answers share
    // one reading behaviour, so one loop runs the same four reads on each type.
    struct Case {
        const char* what;
        std::function<CFLMessageResponse*()> make;
        uint32 code;
    } cases[] = {
        {"alarm query", [] { return new CFLCUQueryAlarmResponse; }, 109},
        {"extended alarm query", [] { return new CFLCUQueryAlarmExResponse; }, 2192},
        {"record query by alarm", [] { return new CFLCUQueryRecordByAlarmResponse; }, 114},
        {"record query by alarm info", [] { return new CFLCUQueryRecordByAlarmInfoResponse; }, 359},
        {"customer", [] { return new CFLCUQueryCustomerResponse; }, 2159},
        {"video alarm devices", [] { return new CFLCUQueryVideoAlarmDeviceResponse; }, 2160},
        {"contacts", [] { return new CFLCUQueryContactResponse; }, 2161},
        {"customers by defence flag", [] { return new CFLCUQueryDefendCustomerResponse; }, 2186},
        {"customers by online flag", [] { return new CFLCUQueryOnlineCustomerResponse; }, 2187},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessageResponse> m(c.make());
        EXPECT_EQ(m->_operation, c.code);
        std::string op = op_name(*m);
        std::string f = serialized(*m);
        // A new answer has no content type and an empty body.
        EXPECT_EQ(f, response_frame("", asynch(op), ""));

        // 4 of the 9000 announced bytes are present. The call reports the whole buffer as read, so
        // the caller has to fetch the body by other means and cannot expect it in getBody().
        std::string large = "HTTP/1.1 200 OK\r\nContent-Length: 9000\r\n" + asynch(op) + "\r\npart";
        EXPECT_EQ(m->deserialize(&large[0], (int)large.size()), (int)large.size());
        std::string part = response_frame("", asynch(op), "whole body");
        // The head announces 10 bytes and 8 follow. An inline body must be complete, unlike the
        // large one above.
        std::string cut = part.substr(0, part.size() - 2);
        EXPECT_EQ(m->deserialize(&cut[0], (int)cut.size()), -2);
        // Read into the same object after the failed attempt; the earlier -2 must not spoil the
        // next frame.
        ASSERT_EQ(m->deserialize(&part[0], (int)part.size()), (int)part.size());
        EXPECT_EQ(std::string(m->getBody(), (size_t)m->getBodyLen()), "whole body");
    }

    CFLCUQueryRecordByAlarmResponse r;
    EXPECT_EQ(r._count, 0);
    // Differs from both the default 0 and the 3 in the body, so the final check shows that the
    // body's text is not parsed into this member.
    r._count = 12;
    std::string f = response_frame("", asynch("cuRecQueryByAlarm"), "count=3");
    ASSERT_GT(r.deserialize(&f[0], (int)f.size()), 0);
    EXPECT_EQ(r._count, 12);
}

}  // namespace
