// Vehicle areas, device-area relations, path plans and bus information: the
// inline URL-form requests both ways, the path plan's point lists, the
// two-step tails of the save, relation and size/xml bodies, the head-only
// classes and the TinyXML answers.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/CFL_CU/CFL_CU_AreaInfo.h"
#include "protocol/CFL_CU/CFL_CU_BusInfo.h"
#include "protocol/CFL_CU/CFL_CU_DevAreaRelation.h"
#include "protocol/CFL_CU/CFL_CU_PathPlan.h"
#include "cu_messages.h"
#include "support/frames.h"

namespace {

using cutest::kOctet;
using cutest::kXml;
using cutest::op_name;
using cutest::read_request;
using cutest::req;

// The body of a path plan whose fields are all zero or empty.
std::string default_path_plan() {
    // Every key is present even when its value is empty, and doubles are written with six
    // decimals. The cases below derive their expected bodies from this text.
    std::string b =
        "id=&phoneNum=&msgTime=0&msgType=&smsContext=&stLogi=0&stLati=0&stLongitude=0.000000&stLatitude=0.000000&"
        "flag=0&navigationType=&address=&navigationMode=";
    // Both lists write five entries under the same four keys and without an index, so an entry is
    // known by its position alone. PointListsFillByRunningIndex checks how the reader counts them.
    for (const char* list : {"pass", "nopass"})
        for (int i = 0; i < 5; ++i)
            b += std::string("&") + list + "Logi=0&" + list + "Lati=0&" + list + "Longitude=0.000000&" + list +
                 "Latitude=0.000000";
    return b;
}

std::string replace_first(std::string s, const std::string& from, const std::string& to) {
    size_t at = s.find(from);
    // A text that is not found is reported and the input returned unchanged. This has to be
    // EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

// Writes each inline request and checks its whole frame; reads the frame
// back through message creation and checks that the copy writes the same
// frame again, so every field travelled both ways.
TEST(VehicleAreaRequests, InlineFramesBothWays) {
    const std::string id1023(1023, 'd');
    // The expected plan is the default body with single values replaced, each one matching a field
    // set in the "path plan" case below. The two must be changed together.
    std::string plan = default_path_plan();
    plan = replace_first(plan, "id=&", "id=car7&");
    plan = replace_first(plan, "msgTime=0", "msgTime=4294967295");
    plan = replace_first(plan, "smsContext=&", "smsContext=go = see&");
    plan = replace_first(plan, "stLati=0", "stLati=78");
    plan = replace_first(plan, "stLongitude=0.000000", "stLongitude=116.397128");
    // The first match is entry 0 of the list. The code (char)200 is -56 where char is signed, and
    // is written as 4294967296 - 56 = 4294967240; 255 is -1 and becomes 4294967295.
    plan = replace_first(plan, "&passLogi=0&", "&passLogi=4294967240&");
    plan = replace_first(plan, "&nopassLati=0&", "&nopassLati=4294967295&");
    // The body ends with the latitude of the last "nopass" entry, whose "0.000000" is eight
    // characters long, so this replaces entry 4 without searching through its repeated key.
    plan.replace(plan.size() - 8, 8, "-1.500000");
    struct Case {
        const char* what;
        std::function<CFLMessageRequest*()> make;
        std::string body;
    } cases[] = {
        {"new load request", req<CFLCUGetAreaInfoRequest>(), "AreaReqType=0&type=0"},
        {"load request", req<CFLCUGetAreaInfoRequest>([](CFLCUGetAreaInfoRequest& m) {
             m._reqType = 2;
             m._areaType = 7;
         }),
         "AreaReqType=2&type=7"},
        {"negative area type", req<CFLCUGetAreaInfoRequest>([](CFLCUGetAreaInfoRequest& m) { m._areaType = -1; }),
         "AreaReqType=0&type=4294967295"},
        {"delete request, id of its whole width",
         req<CFLCUDeleteAreaInfoRequest>(
             [&id1023](CFLCUDeleteAreaInfoRequest& m) { strcpy(m._areaId, id1023.c_str()); }),
         "id=" + id1023},
        {"points request",
         req<CFLCUGetAreaPointsRequest>([](CFLCUGetAreaPointsRequest& m) { strcpy(m._areaId, "A1"); }), "id=A1"},
        {"relation fetch, no salt", req<CFLCUGetDeviceAreaRequest>(), "useless="},
        {"relation fetch", req<CFLCUGetDeviceAreaRequest>([](CFLCUGetDeviceAreaRequest& m) { strcpy(m._salt, "ab"); }),
         "useless=ab"},
        {"bus request", req<CFLCUGetBusInfoRequest>([](CFLCUGetBusInfoRequest& m) {
             m._type = 3;
             strcpy(m._deviceId, "D9");
         }),
         "type=3&devid=D9"},
        {"bus request, negative type", req<CFLCUGetBusInfoRequest>([](CFLCUGetBusInfoRequest& m) { m._type = -2; }),
         "type=4294967294&devid="},
        {"new path plan", req<CFLCUModifyPathPlanRequest>(), default_path_plan()},
        {"path plan", req<CFLCUModifyPathPlanRequest>([](CFLCUModifyPathPlanRequest& m) {
             strcpy(m._deviceId, "car7");
             m._stMsgTime = 4294967295u;
             strcpy(m._szSmsContext, "go = see");
             // The letter travels as its character code, so 'N' appears in the body as 78.
             m._stLogiLati.chPreLati = 'N';
             m._stLogiLati.dbLongitude = 116.397128;
             m._stPassLogiLati[0].chPreLogi = (char)200;
             m._stNoPassLogiLati[0].chPreLati = (char)255;
             m._stNoPassLogiLati[4].dbLatitude = -1.5;
         }),
         plan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessageRequest> m(c.make());
        std::string op = op_name(*m);
        std::string f = serialized(*m);
        // The operation name appears twice in the frame, in the URL and in the header, and both
        // come from the same op.
        EXPECT_EQ(f, request_frame("http://h:1/" + op, kOctet, asynch(op), c.body));

        int used = 0;
        // Creation picks the class from the frame itself, so this also checks that the operation
        // leads back to a request class. The new message belongs to the caller.
        std::unique_ptr<CFLMessage> back(CFLMessage::createPDUFromStream(&f[0], (int)f.size(), used));
        ASSERT_NE(back, nullptr);
        // The whole frame has to be consumed; a smaller count would leave body bytes to be taken
        // for the next message.
        EXPECT_EQ(used, (int)f.size());
        CFLMessageRequest* b = dynamic_cast<CFLMessageRequest*>(back.get());
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->_operation, m->_operation);
        strcpy(b->_destIp, "h");
        b->_destPort = 1;
        // The appending writers would put their pairs behind the body read.
        cfl::setInlineBody(*b, "", 0);
        EXPECT_EQ(serialized(*b), f) << "the copy writes another frame";
    }
}

// The inline requests put their pairs behind the host's text; a second
// serialize() gives the same frame, and text the host adds in between stays
// in front.
TEST(VehicleAreaRequests, PairsGoBehindTheHostTextOnce) {
    struct Case {
        std::function<CFLMessageRequest*()> make;
        std::string pairs;
    } cases[] = {
        {req<CFLCUGetAreaInfoRequest>(), "AreaReqType=0&type=0"},
        {req<CFLCUDeleteAreaInfoRequest>(), "id="},
        {req<CFLCUGetBusInfoRequest>(), "type=0&devid="},
        {req<CFLCUModifyPathPlanRequest>(), default_path_plan()},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CFLMessageRequest> m(c.make());
        SCOPED_TRACE(op_name(*m));
        // The host's text ends with its own "&", and the expected body is a plain join of that
        // text and the pairs.
        m->setBody("pre=1&", 6);
        std::string first = serialized(*m);
        EXPECT_EQ(first, request_frame("http://h:1/" + op_name(*m), kOctet, asynch(op_name(*m)), "pre=1&" + c.pairs));
        // A writer that appended again to its own output would show the pairs twice here.
        EXPECT_EQ(serialized(*m), first);
    }
}

TEST(VehicleAreaRequests, ReadersWalkTrimAndCut) {
    CFLCUGetAreaInfoRequest load;
    // The walk stops at the empty pair between the two "&", so the type in front of it is stored
    // and the pair behind it never reached.
    ASSERT_GT(read_request(load, "type=1&&AreaReqType=2"), 0);
    EXPECT_EQ(load._areaType, 1);
    EXPECT_EQ(load._reqType, 0) << "an empty pair ends the walk";
    // The same message is read again, so the type must change from 1 to -1. Blanks around both key
    // and value are dropped, and 4294967295 wraps to -1 in a signed 32-bit field.
    ASSERT_GT(read_request(load, "type&AreaReqType=2& type = 4294967295 "), 0);
    EXPECT_EQ(load._reqType, 2) << "a pair without \"=\" is skipped";
    EXPECT_EQ(load._areaType, -1);
    ASSERT_GT(read_request(load, "type=5&type=6"), 0);
    EXPECT_EQ(load._areaType, 6) << "the last of a repeated key wins";

    CFLCUGetAreaPointsRequest points;
    // The two _areaId fields differ in width: the points request keeps 63 characters, the delete
    // request below 1023. A longer id is cut without failing the read.
    ASSERT_GT(read_request(points, "id=" + std::string(100, 'p')), 0);
    EXPECT_EQ(std::string(points._areaId), std::string(63, 'p'));
    CFLCUDeleteAreaInfoRequest del;
    ASSERT_GT(read_request(del, "id=" + std::string(5000, 'q')), 0);
    EXPECT_EQ(std::string(del._areaId), std::string(1023, 'q'));
    CFLCUGetBusInfoRequest bus;
    ASSERT_GT(read_request(bus, "devid= D9 &type=3"), 0);
    EXPECT_STREQ(bus._deviceId, "D9");
    EXPECT_EQ(bus._type, 3);

    // The relation fetch takes its salt from behind the body's first "=".
    CFLCUGetDeviceAreaRequest fetch;
    // The key is not compared. Behind the first "=" stands "1&useless=ab", and the salt holds
    // three characters of it, giving "1&u".
    ASSERT_GT(read_request(fetch, "x=1&useless=ab"), 0);
    EXPECT_STREQ(fetch._salt, "1&u");
    ASSERT_GT(read_request(fetch, "useless="), 0);
    EXPECT_STREQ(fetch._salt, "1&u") << "an empty value leaves the salt";
    // A fresh message shows that the value kept above came from the earlier read and not from this
    // body.
    CFLCUGetDeviceAreaRequest none;
    ASSERT_GT(read_request(none, "useless="), 0);
    EXPECT_STREQ(none._salt, "");

    // A body shorter than its Content-Length.
    std::string f = request_frame("http://h:1/cuLoadAreaInfo", kOctet, asynch("cuLoadAreaInfo"), "type=12345");
    // The header still announces the 10 bytes of "type=12345" while 7 are left. An inline request
    // must refuse that instead of reading the type as 12.
    f.resize(f.size() - 3);
    EXPECT_EQ(CFLCUGetAreaInfoRequest().deserialize(&f[0], (int)f.size()), -1);
}

// A host address that would bend the request's first line is refused.
TEST(VehicleAreaRequests, UnsafeAddressIsRefused) {
    // A line break would start a new header line, and a blank or tab would split the request line
    // into more parts; the last entry is a plain control character.
    for (const char* ip : {"h\r\nX: 1", "h\nx", "h x", "h\tx", "h\x01"}) {
        SCOPED_TRACE(ip);
        CFLCUGetAreaInfoRequest m;
        // The field is filled directly, so the refusal has to come from serialize() itself.
        strcpy(m._destIp, ip);
        EXPECT_EQ(m.serialize(), -1);
    }
}

TEST(PathPlan, PointListsFillByRunningIndex) {
    std::string body = "stLogi=69&stLati=78&stLongitude= 1.25 &stLatitude=-2.5";
    // Six waypoint groups: the sixth finds no entry.
    for (int i = 0; i < 6; ++i) {
        // Group i carries i + 1 in every value, with .5 for the longitude and .25 for the
        // latitude. An entry filled from the wrong group, or the fifth overwritten by the sixth,
        // would therefore show.
        std::string n = std::to_string(i + 1);
        body += "&passLogi=" + n + "&passLati=" + n + "&passLongitude=" + n + ".5&passLatitude=" + n + ".25";
    }
    // A group without its latitude leaves the index: the next group writes
    // the same entry. Codes above 127 read back into 8 bits.
    body +=
        "&nopassLogi=1&nopassLongitude=7&nopassLogi=4294967240&nopassLati=255&nopassLatitude=8"
        "&nopassLogi=2&nopassLatitude=9";
    CFLCUModifyPathPlanRequest m;
    ASSERT_GT(read_request(m, body), 0);
    // The codes come back as characters: 69 is 'E' and 78 is 'N'.
    EXPECT_EQ(m._stLogiLati.chPreLogi, 'E');
    EXPECT_EQ(m._stLogiLati.chPreLati, 'N');
    EXPECT_EQ(m._stLogiLati.dbLongitude, 1.25);
    EXPECT_EQ(m._stLogiLati.dbLatitude, -2.5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m._stPassLogiLati[i].chPreLogi, i + 1);
        EXPECT_EQ(m._stPassLogiLati[i].chPreLati, i + 1);
        EXPECT_EQ(m._stPassLogiLati[i].dbLongitude, i + 1.5);
        EXPECT_EQ(m._stPassLogiLati[i].dbLatitude, i + 1.25);
    }
    // The cast makes the comparison independent of whether char is signed. The low 8 bits of
    // 4294967240 are 200.
    EXPECT_EQ((unsigned char)m._stNoPassLogiLati[0].chPreLogi, 200);
    EXPECT_EQ((unsigned char)m._stNoPassLogiLati[0].chPreLati, 255);
    // The 7 comes from the group that had no latitude. The next group wrote to the same entry but
    // brought no longitude, so this value stayed while the code 1 was replaced.
    EXPECT_EQ(m._stNoPassLogiLati[0].dbLongitude, 7);
    EXPECT_EQ(m._stNoPassLogiLati[0].dbLatitude, 8);
    // The latitude 8 closed entry 0 and moved the index on, so the third group lands in entry 1.
    EXPECT_EQ(m._stNoPassLogiLati[1].chPreLogi, 2);
    EXPECT_EQ(m._stNoPassLogiLati[1].dbLatitude, 9);
    EXPECT_EQ(m._stNoPassLogiLati[2].chPreLogi, 0);

    // Every body starts again at the first entry.
    ASSERT_GT(read_request(m, "passLatitude=42&nopassLogi=3"), 0);
    EXPECT_EQ(m._stPassLogiLati[0].dbLatitude, 42);
    // Reading does not clear the lists: entry 1 still holds the 2.25 of the previous body, and
    // fields absent from the new one keep their values.
    EXPECT_EQ(m._stPassLogiLati[1].dbLatitude, 2.25);
    EXPECT_EQ(m._stNoPassLogiLati[0].chPreLogi, 3);
}

// ---- the two-step tails ----------------------------------------------------------

const int kWhole = -1000;

// Holds copies of everything the checks need, because the message that produced them is destroyed
// when decode_tail returns.
struct TailResult {
    int rc;
    // Taken as a C string, so it runs to the first NUL and can be longer than len, which is the
    // length the message reports.
    std::string data;
    uint32 len;
    std::string text;  // the caller's text afterwards
};

// Decodes body (len bytes of it, or all with kWhole) from an exact-size copy;
// with preset the message holds the data "old" before.
template <class T>
TailResult decode_tail(const std::string& body, int len, bool preset) {
    T m;
    if (preset) m.setData("old", 3);
    // The copy has no terminator behind it, so decode() has to stay within the length it is given.
    // It must also be writable, as two of the three shapes split their text in place.
    std::vector<char> text(body.begin(), body.end());
    // An empty vector may return a null pointer. Passing a real address makes the len 0 case test
    // the length and not the pointer.
    char none = 0;
    int rc = m.decode(text.empty() ? &none : text.data(), len == kWhole ? (int)text.size() : len);
    return {rc, m.getData() ? m.getData() : "", m.getDataLen(), std::string(text.begin(), text.end())};
}

TEST(VehicleAreaTails, DecodeEveryShape) {
    using Decode = TailResult (*)(const std::string&, int, bool);
    // The template instances share one signature, which lets a single table drive the three
    // classes.
    const Decode save = decode_tail<CFLCUSaveAreaInfoRequest>;
    const Decode relation = decode_tail<CFLCUSaveDevAreaRelationRequest>;
    const Decode sizeXml = decode_tail<CFLCUGetAreaInfoResponse>;
    // Twelve pairs, so that the "data=" added by the first save case is the thirteenth. The count
    // of 5 matches its "x&y=z".
    const std::string twelve =
        "type=1&id=A1&attribute=&name=Yard&speed=60&carLimit=0&count=5&Radius=0.000000&"
        "startTime=&endtime=&OverSpeedTime=0&AreaAttr=0&";
    struct Case {
        const char* what;
        Decode decode;
        // Each body is copied by decode_tail, so the in-place splitting never changes the table
        // and the unchanged check can compare against it.
        std::string body;
        int len;      // kWhole: the whole body
        bool preset;  // data "old" held before
        // Length 0 succeeds and drops the data held before; a negative length fails with -1 and
        // keeps it.
        int rc;
        std::string data;
        // The smaller of the announced count and the bytes present: count=99 with "hi" gives 2,
        // and count 3 with " a b " gives 3 although the text keeps all five characters. Without a
        // count it is the length of the text.
        uint32 dataLen;
        // An empty string leaves the text unchecked. In-place decoding turns separators into NULs,
        // so "count=4" ends as "count", NUL, "4".
        std::string after;  // "|" for NUL; "=" for unchanged
    } cases[] = {
        // In place, two pairs: the first "&" ends "count", the rest is "data".
        {"relation", relation, "count=7&data=a=1&b=2", kWhole, false, 0, "a=1&b=2", 7, "count|7|data|a=1&b=2"},
        {"relation, count only", relation, "count=4", kWhole, false, 0, "", 0, "count|4"},
        {"relation, count above the data", relation, "count=99&data=hi", kWhole, false, 0, "hi", 2, "count|99|data|hi"},
        {"relation, blanks: keys trimmed only", relation, " count = 3 & data = a b ", kWhole, false, 0, " a b ", 3,
         " count | 3 | data | a b "},
        {"relation, data first runs to the end", relation, "data=x&y", kWhole, true, 0, "x&y", 3, "data|x&y"},
        {"relation, \"&\" first: one pair", relation, "&count=1&data=z", kWhole, false, 0, "", 0, "&count|1&data=z"},
        {"relation, len 0", relation, "count=1", 0, true, 0, "", 0, "="},
        {"relation, negative len", relation, "count=1", -1, true, -1, "old", 3, "="},
        // In place, thirteen pairs: the data keeps "&", "=" and blanks.
        {"save", save, twelve + "data=x&y=z", kWhole, false, 0, "x&y=z", 5, ""},
        {"save, short body", save, "type=1&count=2&data= a&b ", kWhole, false, 0, " a&b ", 2,
         "type|1|count|2|data| a&b "},
        {"save, count above the data", save, "count=9&data=ab", kWhole, false, 0, "ab", 2, "count|9|data|ab"},
        {"save, thirteenth pair is not data", save, "a=1&a=1&a=1&a=1&a=1&a=1&a=1&a=1&a=1&a=1&a=1&a=1&x=y&data=z",
         kWhole, true, 0, "", 0, ""},
        {"save, len 0", save, "", 0, true, 0, "", 0, "="},
        {"save, negative len", save, "count=1", -1, true, -1, "old", 3, "="},
        // A private copy: every pair trimmed, "xml" to the end.
        {"size/xml", sizeXml, "size=5&xml=hello", kWhole, false, 0, "hello", 5, "="},
        {"size/xml, size above the text", sizeXml, "size=99&xml=hi", kWhole, false, 0, "hi", 2, "="},
        {"size/xml, an entity", sizeXml, "size=8&xml=a&amp;b", kWhole, false, 0, "a&amp;b", 7, "="},
        {"size/xml, trimmed", sizeXml, " size = 4 & xml = <a/> \n", kWhole, false, 0, "<a/>", 4, "="},
        {"size/xml, only xml", sizeXml, "xml=abc", kWhole, true, 0, "abc", 3, "="},
        {"size/xml, len 0", sizeXml, "size=1", 0, true, 0, "", 0, "="},
        {"size/xml, negative len", sizeXml, "size=1", -1, true, -1, "old", 3, "="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TailResult r = c.decode(c.body, c.len, c.preset);
        EXPECT_EQ(r.rc, c.rc);
        EXPECT_EQ(r.data, c.data);
        EXPECT_EQ(r.len, c.dataLen);
        if (c.after == "=") {
            EXPECT_EQ(r.text, c.body) << "the caller's text is left as it was";
        } else if (!c.after.empty()) {
            // The text is compared with its full length, so the NULs count as characters and a
            // separator left standing would be noticed.
            EXPECT_EQ(r.text, nuls(c.after));
        }
    }
}

TEST(VehicleAreaTails, EncodeAndReadBack) {
    CFLCUSaveAreaInfoRequest save;
    save._areaType = 1;
    strcpy(save._areaId, "A1");
    strcpy(save._areaName, "Yard");
    save._maxSpeed = 60;
    // The count in the body follows from this length: three bytes of data give count=3.
    save.setData("abc", 3);
    ASSERT_EQ(save.encode(), 0);
    EXPECT_EQ(std::string(save.getEncodeBuf(), (size_t)save.getEncodeLen()),
              "type=1&id=A1&attribute=&name=Yard&speed=60&carLimit=0&count=3&Radius=0.000000&startTime=&endtime=&"
              "OverSpeedTime=0&AreaAttr=0&data=abc");

    // Every field and a data holding "&", "=" and blanks travel.
    strcpy(save._areaAttr, "at");
    // Set to -1 to check that a negative limit survives the trip through text.
    save._carlimit = -1;
    save._dRadius = 12.5;
    strcpy(save._szStartTime, "08:00");
    strcpy(save._szEndTime, "18:00");
    save._nOverspeedTime = 30;
    save._nAreaAttr = 4;
    // The length of 9 includes the blank at either end, and both must still be there after
    // decoding.
    save.setData(" p=1&q=2 ", 9);
    ASSERT_EQ(save.encode(), 0);
    // Decoding splits its input in place, so it gets a copy; save's own encode buffer stays whole
    // for the call further down.
    std::vector<char> body(save.getEncodeBuf(), save.getEncodeBuf() + save.getEncodeLen());
    CFLCUSaveAreaInfoRequest back;
    ASSERT_EQ(back.decode(body.data(), (int32)body.size()), 0);
    EXPECT_STREQ(back._areaId, "A1");
    EXPECT_STREQ(back._areaAttr, "at");
    EXPECT_STREQ(back._areaName, "Yard");
    EXPECT_EQ(back._areaType, 1);
    EXPECT_EQ(back._maxSpeed, 60);
    EXPECT_EQ(back._carlimit, -1);
    EXPECT_EQ(back._dRadius, 12.5);
    EXPECT_STREQ(back._szStartTime, "08:00");
    EXPECT_STREQ(back._szEndTime, "18:00");
    EXPECT_EQ(back._nOverspeedTime, 30);
    EXPECT_EQ(back._nAreaAttr, 4);
    EXPECT_STREQ(back.getData(), " p=1&q=2 ");
    EXPECT_EQ(back.getDataLen(), 9u);

    // Its own buffers given back.
    ASSERT_EQ(save.decode(save.getEncodeBuf(), save.getEncodeLen()), 0);
    EXPECT_STREQ(save.getData(), " p=1&q=2 ");
    // The source lies inside the data being replaced. Skipping the first blank of " p=1&q=2 " and
    // taking three bytes gives "p=1", provided they are copied before the old buffer goes.
    save.setData(save.getData() + 1, 3);
    EXPECT_STREQ(save.getData(), "p=1");

    CFLCUModifyDevAreaRelationRequest rel;
    // Without data the relation still encodes: the count is 0 and the "data" key stays, with
    // nothing behind it.
    ASSERT_EQ(rel.encode(), 0);
    EXPECT_EQ(std::string(rel.getEncodeBuf(), (size_t)rel.getEncodeLen()), "count=0&data=");
    rel.setData("a=1&b=2", 7);
    ASSERT_EQ(rel.encode(), 0);
    EXPECT_EQ(std::string(rel.getEncodeBuf(), (size_t)rel.getEncodeLen()), "count=7&data=a=1&b=2");
    ASSERT_EQ(rel.decode(rel.getEncodeBuf(), rel.getEncodeLen()), 0);
    EXPECT_STREQ(rel.getData(), "a=1&b=2");
    EXPECT_EQ(rel.getDataLen(), 7u);
    // A null text with a positive length is refused before anything is changed, so the data from
    // the call above is still held.
    EXPECT_EQ(rel.decode(nullptr, 3), -1);
    EXPECT_STREQ(rel.getData(), "a=1&b=2");

    CFLCUSaveAreaInfoRequest empty;
    ASSERT_EQ(empty.encode(), 0);
    std::string e(empty.getEncodeBuf(), (size_t)empty.getEncodeLen());
    // The 17 characters are the length of "&AreaAttr=0&data=", which shows that "data" closes the
    // body even when empty.
    EXPECT_EQ(e.substr(e.size() - 17), "&AreaAttr=0&data=");
}

// encode() refuses a length without data and one above the cap, and keeps
// the buffer it had.
TEST(VehicleAreaTails, EncodeRefusals) {
    CFLCUSaveAreaInfoRequest save;
    CFLCUSaveDevAreaRelationRequest rel;
    struct Case {
        // The two classes are driven through closures and through pointers to their public fields,
        // so both go through the same steps. The messages must outlive the table.
        std::function<int32()> encode;
        uint32* len;
        char** data;
        std::function<std::string()> buf;
    } cases[] = {
        {[&save] { return save.encode(); }, &save._len, &save._data,
         [&save] { return std::string(save.getEncodeBuf(), (size_t)save.getEncodeLen()); }},
        {[&rel] { return rel.encode(); }, &rel._len, &rel._data,
         [&rel] { return std::string(rel.getEncodeBuf(), (size_t)rel.getEncodeLen()); }},
    };
    save.setData("abc", 3);
    rel.setData("abc", 3);
    for (Case& c : cases) {
        ASSERT_EQ(c.encode(), 0);
        // A good encoding is kept for comparison; each of the three refusals that follow must
        // leave it in the message.
        std::string before = c.buf();
        *c.len = (uint32)cfl::kMaxPeerAllocation + 1;
        EXPECT_EQ(c.encode(), -1) << "above the cap";
        *c.len = 4294967295u;
        // At the largest 32-bit length, adding one byte in 32 bits would wrap to 0, so a limit
        // check made after such a sum would let it through.
        EXPECT_EQ(c.encode(), -1);
        // The pointer is put aside while the field is null and restored with its length of 3
        // afterwards, so the message again owns its data when it is destroyed.
        char* held = *c.data;
        *c.data = nullptr;
        *c.len = 5;
        EXPECT_EQ(c.encode(), -1) << "a length without data";
        *c.data = held;
        *c.len = 3;
        // The buffer is compared after all refusals: it must still be the encoding of the three
        // bytes "abc".
        EXPECT_EQ(c.buf(), before);
    }
}

// ---- heads and answers -----------------------------------------------------------

TEST(VehicleAreaHeads, HeadOnlyFramesAndLargeShape) {
    struct Case {
        std::function<CFLMessage*()> make;
        std::string op;
        // Chooses which frame helper builds the expected text, as requests and responses start
        // with different lines.
        bool request;
    } cases[] = {
        {[] { return new CFLCUSaveAreaInfoRequest; }, "cuSaveAreaInfo", true},
        {[] { return new CFLCUSaveDevAreaRelationRequest; }, "cuSaveDeviceAreaRelation", true},
        {[] { return new CFLCUModifyDevAreaRelationRequest; }, "cuModifyDevAreaInfos", true},
        {[] { return new CFLCUGetBusInfoResponse; }, "cuGetBusInfo", false},
        {[] { return new CFLCUGetAreaPointsResponse; }, "cuGetAreaPoints", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        std::unique_ptr<CFLMessage> m(c.make());
        // No URL, content type or body of its own.
        std::string head = c.request ? request_frame("", "", asynch(c.op), "") : response_frame("", asynch(c.op), "");
        // The head announces Content-Length: 0, which the loop below depends on when it searches
        // for that text.
        EXPECT_EQ(serialized(*m), head);

        // At these lengths the head alone is a complete read, and the result is the number of head
        // bytes. The first value is the lowest one tried, the second lies above it.
        for (const char* length : {"Content-Length: 8192", "Content-Length: 9000"}) {
            std::string big = head;
            // "Content-Length: 0" is 17 characters long; replacing exactly those leaves the line
            // end in place.
            big.replace(big.find("Content-Length: 0"), 17, length);
            EXPECT_EQ(m->deserialize(&big[0], (int)big.size()), (int)big.size()) << "the body follows apart";
        }
        std::string shortBody = c.request ? request_frame("", "", asynch(c.op), "count=1&data=x")
                                          : response_frame("", asynch(c.op), "size=1&xml=x");
        // Two body bytes are missing while the header keeps the full length. These classes answer
        // with -2, where the inline load request above gives -1 for a body cut short.
        shortBody.resize(shortBody.size() - 2);
        EXPECT_EQ(m->deserialize(&shortBody[0], (int)shortBody.size()), -2);
    }

    // The bus answer sends what the host placed in it.
    CFLCUGetBusInfoResponse bus;
    // This class writes no pairs of its own, so the body goes out just as it was set.
    bus.setBody("line=1", 6);
    EXPECT_EQ(serialized(bus), response_frame("", asynch("cuGetBusInfo"), "line=1"));
}

TEST(VehicleAreaAnswers, TinyXmlBodies) {
    CFLCUSaveAreaInfoResponse save;
    strcpy(save._areaId, "A1");
    std::string f = serialized(save);
    EXPECT_EQ(f, response_frame(kXml, asynch("cuSaveAreaInfo"), xml_body("  <id>A1</id>\n")));
    // read_back hands over a new message, which the test deletes after its checks.
    CFLCUSaveAreaInfoResponse* s = read_back<CFLCUSaveAreaInfoResponse>(f);
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s->_areaId, "A1");
    delete s;

    CFLCUDeleteAreaInfoResponse del;
    // The salt is written in front of the id, and both elements are expected in that order.
    strcpy(del._salt, "ab");
    strcpy(del._areaId, "7");
    f = serialized(del);
    EXPECT_EQ(f, response_frame(kXml, asynch("cuDeleteAreaInfo"), xml_body("  <useless>ab</useless>\n  <id>7</id>\n")));
    CFLCUDeleteAreaInfoResponse* d = read_back<CFLCUDeleteAreaInfoResponse>(f);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->_salt, "ab");
    EXPECT_STREQ(d->_areaId, "7");
    delete d;

    struct Case {
        const char* what;
        // The classes differ in what they demand: the save answer fails without an id element and
        // the path plan answer without a salt, while the delete answer accepts a body with
        // neither.
        std::function<CFLMessageResponse*()> make;
        std::string children;
        int rc;  // 1: the bytes used
        // Expected texts after the read. An id stays empty here for classes that have no such
        // field.
        std::string id, salt;
    } cases[] = {
        {"save answer without id", [] { return new CFLCUSaveAreaInfoResponse; }, "  <x>1</x>\n", -1, "held", ""},
        {"save answer, empty id", [] { return new CFLCUSaveAreaInfoResponse; }, "  <id />\n", 1, "held", ""},
        {"delete answer without elements", [] { return new CFLCUDeleteAreaInfoResponse; }, "", 1, "held", ""},
        {"delete answer, long salt", [] { return new CFLCUDeleteAreaInfoResponse; },
         "  <id>" + std::string(1100, 'i') + "</id>\n  <useless>abcd</useless>\n", 1, std::string(1023, 'i'), "abc"},
        {"path plan answer without salt", [] { return new CFLCUModifyPathPlanResponse; }, "", -1, "", ""},
        {"relation answer", [] { return new CFLCUModifyDevAreaRelationResponse; }, "  <useless>xy</useless>\n", 1, "",
         "xy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessageResponse> m(c.make());
        // Each of the two answer classes declares its own _areaId, so the field is reached by a
        // cast to the concrete type; for other classes the pointer stays null and the id checks
        // are skipped.
        char* id = nullptr;
        if (CFLCUSaveAreaInfoResponse* r = dynamic_cast<CFLCUSaveAreaInfoResponse*>(m.get())) id = r->_areaId;
        if (CFLCUDeleteAreaInfoResponse* r = dynamic_cast<CFLCUDeleteAreaInfoResponse*>(m.get())) id = r->_areaId;
        // The preset shows that an empty or absent id element leaves the old text, where clearing
        // it would give an empty string.
        if (id) strcpy(id, "held");
        std::string frame = response_frame(kXml, asynch(op_name(*m)), xml_body(c.children));
        int rc = m->deserialize(&frame[0], (int)frame.size());
        // A table value of 1 stands for success, for which the whole frame must be used; other
        // values are compared as they are.
        EXPECT_EQ(rc, c.rc == 1 ? (int)frame.size() : c.rc);
        if (id) {
            EXPECT_EQ(std::string(id), c.id);
        }
        // Three characters of salt are kept, so "abcd" arrives as "abc".
        EXPECT_EQ(std::string(m->_salt), c.salt);
    }
}

}  // namespace
