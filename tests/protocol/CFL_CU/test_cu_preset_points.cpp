// Preset points and sit: the three query requests and their binary and JSON
// answers, the preset action, the sit request and their client-name answers.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "cu_frames.h"
#include "protocol/CFL_CU/CFL_CU_PrePoint.h"
#include "protocol/CFL_CU/CFL_CU_QueryPoint.h"
#include "protocol/CFL_CU/CFL_CU_Sit.h"

namespace {

using namespace cu_test;

const char* const kJson = "application/json";

// A 36-byte preset record as it travels.
std::string point_bytes(uint8 code, const std::string& name) {
    // Bytes 1 to 3 stay zero and the name starts at offset 4, so up to 32 bytes of name keep the
    // record at 36. A longer name would make the string grow and shift every record after it.
    std::string r(36, '\0');
    r[0] = (char)code;
    r.replace(4, name.size(), name);
    return r;
}

// A 100-byte timed preset record as it travels.
std::string timed_bytes(uint8 code, const std::string& name, const std::string& begin, const std::string& end) {
    // The three texts start at 4, 36 and 68 and have 32 bytes each, which ends the record at 68 +
    // 32 = 100. The zero fill supplies their terminators.
    std::string r(100, '\0');
    r[0] = (char)code;
    r.replace(4, name.size(), name);
    r.replace(36, begin.size(), begin);
    r.replace(68, end.size(), end);
    return r;
}

// Gives record i the code i and the name "p" plus i, the same values points_body() builds as
// bytes, so a message filled here can be compared with that body.
void fill_points(CFLCUQueryPointResponse& m, int n) {
    for (int i = 0; i < n && i < 128; ++i) {
        m._name2[i].code = (uint8)i;
        snprintf(m._name2[i].name, sizeof m._name2[i].name, "p%d", i);
    }
    // The count is stored apart from the loop bound, so an n above 128 fills 128 records and still
    // leaves the larger count in the message. It is narrowed to 8 bits, so n has to stay below
    // 256.
    m._count = (uint8)n;
}

// Has no limit of 128, unlike fill_points(), because the reader tests need bodies with more
// records than the array holds. Its length is 36 * n bytes.
std::string points_body(int n) {
    std::string b;
    for (int i = 0; i < n; ++i) b += point_bytes((uint8)i, "p" + std::to_string(i));
    return b;
}

// Timed counterpart of fill_points(). Every record gets the same two times, and only the code and
// the name tell the records apart, so a shifted record shows in those.
void fill_timed(CFLCUQueryPointTimeResponse& m, int n) {
    for (int i = 0; i < n && i < 128; ++i) {
        m._name2[i].code = (uint8)i;
        snprintf(m._name2[i].name, sizeof m._name2[i].name, "t%d", i);
        strcpy(m._name2[i].begintime, "08:00");
        strcpy(m._name2[i].endtime, "17:30");
    }
    m._count = (uint8)n;
}

// Yields 100 * n bytes, which puts the inline limit of 8192 between 81 records (8100 bytes) and 82
// records (8200 bytes).
std::string timed_body(int n) {
    std::string b;
    for (int i = 0; i < n; ++i) b += timed_bytes((uint8)i, "t" + std::to_string(i), "08:00", "17:30");
    return b;
}

// The styled JSON text of a list of points (the writer's member order is
// the library's: by name).
std::string json_point(int code, const std::string& name, int enable, int leisure, int watch, bool last) {
    // The name goes in as it stands, so the caller passes it already escaped. The last flag only
    // decides whether a comma follows the closing brace.
    return "         {\n            \"Code\" : " + std::to_string(code) +
           ",\n            \"Enable\" : " + std::to_string(enable) +
           ",\n            \"LeisureTime\" : " + std::to_string(leisure) + ",\n            \"Name\" : \"" + name +
           "\",\n            \"WatchPoint\" : " + std::to_string(watch) + "\n         }" + (last ? "\n" : ",\n");
}

// Every class written and read back through message creation; the copy
// writes the same frame again.
TEST(PresetPoints, FramesBothWays) {
    // These are the longest texts that survive: RequestReaders sees a camera id cut at 63
    // characters, a preset name at 255 and the two times at 31.
    const std::string id63(63, 'd'), name255(255, 'n'), t31(31, 't');
    // A generic lambda, because the three query classes are unrelated types here that share these
    // field names. The channel is signed but travels as unsigned 32-bit decimal, so -1 is expected
    // as 4294967295.
    auto query = [&id63](auto& m) {
        m._clientId = 4294967295u;
        m._channelId = -1;
        strcpy(m._cameraId, "cam");
        strcpy(m._deviceId, id63.c_str());
    };
    const std::string queryBody = "clientid=4294967295&channelno=4294967295&cameraid=cam&devid=" + id63;
    // Each case holds a maker and not a message, so every run starts from a fresh object. The
    // cases without a setter pin down the initial field values that the constructors give.
    struct Case {
        const char* what;
        std::function<CFLMessage*()> make;
        const char* ctype;
        std::string body;
    } cases[] = {
        {"new point query", req<CFLCUQueryPointRequest>(), kOctet, "clientid=0&channelno=0&cameraid=&devid="},
        {"point query", req<CFLCUQueryPointRequest>(query), kOctet, queryBody},
        {"new timed query", req<CFLCUQueryPointTimeRequest>(), kOctet, "clientid=0&channelno=0&cameraid=&devid="},
        {"timed query", req<CFLCUQueryPointTimeRequest>(query), kOctet, queryBody},
        {"list query", req<CFLCUQueryPointExRequest>(query), kOctet, queryBody},
        {"new preset action", req<CFLCUPointRequest>(), kOctet,
         "channelno=0&type=0&point=0&clientid=0&devid=&extend=0&filename=&begintime=&endtime=&sn="},
        {"preset action", req<CFLCUPointRequest>([&](CFLCUPointRequest& m) {
             strcpy(m._deviceId, "d1");
             m._channelId = 3;
             m._clientId = 7;
             m._point = 12;
             strcpy(m._name, name255.c_str());
             // 255 is the largest value the field carries, since the reader keeps 8 bits of it.
             m._type = 255;
             // Written as unsigned, -2 becomes 2^32 - 2 = 4294967294.
             m._extend = -2;
             strcpy(m._begintime, t31.c_str());
             strcpy(m._endtime, "e");
             strcpy(m._sn, id63.c_str());
         }),
         kOctet,
         "channelno=3&type=255&point=12&clientid=7&devid=d1&extend=4294967294&filename=" + name255 +
             "&begintime=" + t31 + "&endtime=e&sn=" + id63},
        {"sit", req<CFLCUSitRequest>([](CFLCUSitRequest& m) {
             m._clientId = 1;
             strcpy(m._deviceId, "d");
             m._channelId = 4294967295u;
             strcpy(m._cameraId, "c");
             // Negative coordinates travel as their unsigned 32-bit pattern: -100 gives 2^32 - 100
             // = 4294967196, and INT32_MIN on the next line gives 2147483648.
             m._pointX = -100;
             m._pointY = INT32_MIN;
             m._pointZ = 5;
             m._pointX_ext = -1;
             m._pointY_ext = 2;
             m._extend = 3;
             strcpy(m._sn, "s");
         }),
         kOctet,
         "clientid=1&pointX=4294967196&pointY=2147483648&pointZ=5&channelno=4294967295&devid=d&extend=3&stepX="
         "4294967295&stepY=2&cameraid=c&sn=s"},
        {"preset answer", res<CFLCUPointResponse>([](CFLCUPointResponse& m) {
             strcpy(m._clientName, "op");
             m._clientLevel = 3;
             strcpy(m._salt, "abc");
         }),
         kXml, xml_body("  <clientname>op</clientname>\n  <level>3</level>\n  <useless>abc</useless>\n")},
        {"new sit answer", res<CFLCUSitResponse>(), kXml,
         xml_body("  <clientname></clientname>\n  <level>0</level>\n  <useless></useless>\n")},
        {"no points", res<CFLCUQueryPointResponse>(), kOctet, ""},
        {"one point", res<CFLCUQueryPointResponse>([](CFLCUQueryPointResponse& m) { fill_points(m, 1); }), kOctet,
         points_body(1)},
        {"128 points", res<CFLCUQueryPointResponse>([](CFLCUQueryPointResponse& m) { fill_points(m, 128); }), kOctet,
         points_body(128)},
        {"no timed points", res<CFLCUQueryPointTimeResponse>(), kOctet, ""},
        {"81 timed points, the most that fit",
         res<CFLCUQueryPointTimeResponse>([](CFLCUQueryPointTimeResponse& m) { fill_timed(m, 81); }), kOctet,
         timed_body(81)},
        {"empty point list", res<CFLCUQueryPointExResponse>(), kJson,
         "{\n   \"params\" : {\n      \"QueryPointList\" : null\n   }\n}\n"},
        {"point list", res<CFLCUQueryPointExResponse>([](CFLCUQueryPointExResponse& m) {
             m.m_count = 2;
             // The initializer follows the struct's order: code, three filler bytes, name,
             // watchPoint, leisureTime, enable. json_point() takes the last three the other way
             // round, so -1, 30, 1 here is 1, 30, -1 there. The quotes in the name check that the
             // writer escapes them.
             m.m_querypoint[0] = {255, {0, 0, 0}, "gate \"A\"", -1, 30, 1};
             m.m_querypoint[1] = {7, {0, 0, 0}, "", 0, 0, 0};
         }),
         kJson,
         "{\n   \"params\" : {\n      \"QueryPointList\" : [\n" + json_point(255, "gate \\\"A\\\"", 1, 30, -1, false) +
             json_point(7, "", 0, 0, 0, true) + "      ]\n   }\n}\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The maker hands over a heap object, and the unique_ptr frees it at the end of each turn.
        std::unique_ptr<CFLMessage> m(c.make());
        check_both_ways(*m, frame_for(*m, c.body, c.ctype));
    }
}

TEST(PresetPoints, RequestReaders) {
    const std::string long70(70, 'x');
    CFLCUQueryPointTimeRequest q;
    // Set beforehand because the body below has no clientid key; the value 9 must still be there
    // after reading.
    q._clientId = 9;
    // One body covers four rules: 4294967196 wraps to -100 in the signed channel, the 70-character
    // camera id is cut, the blanks around d1 go, and the unknown key x is ignored.
    ASSERT_GT(read_body(q, "channelno=4294967196&cameraid=" + long70 + "&devid= d1 &x=1", kOctet), 0);
    EXPECT_EQ(q._channelId, -100);
    EXPECT_EQ(strlen(q._cameraId), 63u);
    EXPECT_STREQ(q._deviceId, "d1") << "values are trimmed";
    EXPECT_EQ(q._clientId, 9u) << "an absent key leaves its field";

    CFLCUPointRequest p;
    ASSERT_GT(read_body(p,
                        "type=513&point=4294967295&filename=" + std::string(300, 'f') + "&begintime=" + long70 +
                            "&endtime=" + long70,
                        kOctet),
              0);
    // 513 is 2 * 256 + 1, so only the 1 remains.
    EXPECT_EQ(p._type, 1) << "the low 8 bits";
    EXPECT_EQ(p._point, 4294967295u);
    EXPECT_EQ(strlen(p._name), 255u);
    EXPECT_EQ(strlen(p._begintime), 31u);
    EXPECT_EQ(strlen(p._endtime), 31u);

    CFLCUSitRequest s;
    // Signed fields accept both spellings of a negative number, the unsigned pattern as in pointX
    // and a plain minus sign as in pointY. 2147483648 is 2^31 and wraps to INT32_MIN.
    ASSERT_GT(read_body(s, "pointX=4294967196&pointY=-5&stepY=2147483648", kOctet), 0);
    EXPECT_EQ(s._pointX, -100);
    EXPECT_EQ(s._pointY, -5);
    EXPECT_EQ(s._pointY_ext, INT32_MIN);

    // The body has 8 bytes while the header announces 20. The last argument of frame_for()
    // overrides the Content-Length that would otherwise match the body.
    std::string f = frame_for(s, "pointX=1", kOctet, 20);
    EXPECT_EQ(s.deserialize(&f[0], (int)f.size()), -1) << "a short body";
}

// The preset and sit answers: "clientname" and "level" optional, "useless"
// required, an empty one keeping the salt. The preset answer made for
// cuPrePoint also reads the answer of prePoint and carries its code.
TEST(PresetPoints, ClientNameAnswers) {
    // The three bodies differ only in the salt element: absent, empty, and one character too long.
    // The level 300 is outside 8 bits in all of them.
    struct Case {
        std::string body;
        bool ok;
        const char* salt;
    } cases[] = {
        {xml_body("  <clientname>op</clientname>\n  <level>300</level>\n"), false, "old"},
        {xml_body("  <clientname>op</clientname>\n  <level>300</level>\n  <useless />\n"), true, "old"},
        {xml_body("  <clientname>op</clientname>\n  <level>300</level>\n  <useless>wxyz</useless>\n"), true, "wxy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        CFLCUPointResponse p;
        CFLCUSitResponse s;
        // A known old salt makes an untouched field distinguishable from a cleared one in the
        // first two cases.
        strcpy(p._salt, "old");
        strcpy(s._salt, "old");
        EXPECT_EQ(read_body(p, c.body, kXml) > 0, c.ok);
        EXPECT_EQ(read_body(s, c.body, kXml) > 0, c.ok);
        // Both answers share this base, so one loop checks its fields in each. The casts give the
        // braced list a single element type, which the range loop needs to deduce it.
        for (CFLClientNameResponse<>* m : {(CFLClientNameResponse<>*)&p, (CFLClientNameResponse<>*)&s}) {
            // Elements are stored as they are met and are not rolled back, so after a failed read
            // the name and level are already new while the salt is still the old one.
            EXPECT_STREQ(m->_clientName, "op") << "stored before the missing salt";
            // 300 - 256 = 44, the low 8 bits.
            EXPECT_EQ(m->_clientLevel, 44);
            EXPECT_STREQ(m->_salt, c.salt);
        }
    }

    CFLCUPointResponse p;
    EXPECT_EQ(p._operation, (uint32)CFL_CU_PRE_POINT);
    // The frame names the other operation on purpose. After reading, the message carries the code
    // found in the frame and not the one it was constructed with.
    std::string f = response_frame(kXml, asynch("prePoint"), xml_body("  <useless>s</useless>\n"));
    ASSERT_EQ(p.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(p._operation, (uint32)CFL_PRE_POINT);
}

// The binary readers take the whole records that Content-Length and the
// bytes received both hold, at most 128; every text is terminated and the
// entries the body does not reach are zero.
TEST(PresetPoints, BinaryPointsReader) {
    const std::string full = std::string(1, 'c') + std::string(35, 'n');  // a record without terminator
    // The inline part of a large body is 8192 bytes: 227 * 36 = 8172 plus 20 more, of which 128
    // records are kept. With 72 bytes present, 9000 announced still yields two records, because a
    // length beyond the inline part is read with what arrived. An announced 100 is not reached
    // either, but gives -2 and leaves the old count of 5.
    struct Case {
        const char* what;
        std::string body;
        int contentLength;  // -1: the body's
        int result;         // 1: the bytes used
        int count;
    } cases[] = {
        {"empty", "", -1, 1, 0},
        {"one record and a byte", points_body(1) + "x", -1, 1, 1},
        {"128 records and 8 bytes", points_body(128) + std::string(8, 'x'), -1, 1, 128},
        {"large body announced, its inline part read", points_body(227) + std::string(20, 'x'), 9000, 1, 128},
        {"announced beyond the bytes received", points_body(2), 9000, 1, 2},
        {"incomplete", points_body(2), 100, -2, 5},
        {"unterminated name", full, -1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUQueryPointResponse m;
        // Old records are put in first, so that anything the reader fails to clear shows up in the
        // comparisons below.
        fill_points(m, 5);
        // Leaves the old name without a terminator, so the zero bytes expected there later can
        // only come from the reader.
        memset(m._name2[4].name, 'z', sizeof m._name2[4].name);
        std::string f = frame_for(m, c.body, kOctet, c.contentLength);
        EXPECT_EQ(m.deserialize(&f[0], (int)f.size()), c.result == 1 ? (int)f.size() : c.result);
        // Has to be fatal, since the loops below take their bounds from the expected count and
        // compare records against it.
        ASSERT_EQ(m._count, c.count);
        // After an incomplete body there are no received records to compare.
        if (c.result < 0) continue;
        for (int i = 0; i < c.count; ++i) {
            std::string want = c.body.substr((size_t)i * 36, 36);
            // Byte 35 is the last of the 32 name bytes that start at 4. The reader overwrites it
            // with zero, which changes the expectation only for the record whose name fills its
            // field.
            want[35] = 0;
            EXPECT_EQ(std::string((const char*)&m._name2[i], 36), want) << "record " << i;
        }
        for (int i = c.count; i < 128; ++i)
            EXPECT_EQ(std::string((const char*)&m._name2[i], 36), std::string(36, '\0')) << "record " << i;
    }
}

// Compares the whole record array as one block of bytes, so it also covers what lies beyond the
// count, where the bytes of a partial record remain.
TEST(PresetPoints, BinaryTimedPointsReader) {
    struct Case {
        const char* what;
        std::string body;
        int contentLength;
        int count;
        // Can exceed count * 100. For 250 bytes the count is 2, yet the first 50 bytes of the
        // third record are in the array; for 8192 bytes, 92 bytes follow the 81 whole records.
        size_t copied;  // bytes copied into the records
    } cases[] = {
        {"two records and a partial third", timed_body(3).substr(0, 250), -1, 2, 250},
        {"large body announced: 81 records of the inline part", timed_body(82).substr(0, 8192), 9000, 81, 8192},
        {"announced beyond the bytes received", timed_body(1), 9000, 1, 100},
        {"unterminated texts", std::string(100, 'u'), -1, 1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUQueryPointTimeResponse m;
        fill_timed(m, 90);
        std::string f = frame_for(m, c.body, kOctet, c.contentLength);
        EXPECT_EQ(m.deserialize(&f[0], (int)f.size()), (int)f.size());
        EXPECT_EQ(m._count, c.count);
        // The expected image is the received bytes followed by zeros up to the array's 128 * 100
        // bytes, so none of the 90 old records may shine through.
        std::string want = c.body.substr(0, c.copied) + std::string(sizeof m._name2 - c.copied, '\0');
        // These are the last bytes of the name, the begin time and the end time. They are zero in
        // each of the 128 records, received or not.
        for (size_t i = 0; i < 128; ++i) want[i * 100 + 35] = want[i * 100 + 67] = want[i * 100 + 99] = 0;
        EXPECT_EQ(std::string((const char*)m._name2, sizeof m._name2), want);
    }
    CFLCUQueryPointTimeResponse m;
    // 100 bytes arrive where 150 are announced, and 150 would fit inline, so the reader asks for
    // the rest with -2.
    std::string f = frame_for(m, timed_body(1), kOctet, 150);
    EXPECT_EQ(m.deserialize(&f[0], (int)f.size()), -2) << "incomplete";
}

// The writers send at most the 128 records of the array and never cut a
// body that does not fit inline.
TEST(PresetPoints, BinaryWritersBounds) {
    CFLCUQueryPointResponse p;
    fill_points(p, 128);
    // A count beyond the array must not make the writer read past it; 128 records, 4608 bytes, are
    // expected.
    p._count = 200;
    EXPECT_EQ(serialized(p), frame_for(p, points_body(128), kOctet));

    CFLCUQueryPointTimeResponse t;
    fill_timed(t, 82);
    EXPECT_EQ(t.serialize(), -1) << "82 records do not fit the inline body";
    EXPECT_EQ(t.getLength(), 0) << "no frame";
    // Even when limited to the 128 records of the array the body would need 12800 bytes, so this
    // fails like the 82 records before.
    t._count = 255;
    EXPECT_EQ(t.serialize(), -1);
}

// The JSON list reader: at most 128 entries, bounded names, low bits of the
// numbers, members of the wrong type as 0 or empty, and no records from a
// document of the wrong shape; a text that does not parse gives -1 and
// leaves the records.
TEST(PresetPoints, JsonListReader) {
    // Objects with nothing but a code, numbered from 0, so the first record of the result has code
    // 0 and its absent members read as 0 or empty.
    std::string many;
    for (int i = 0; i < 200; ++i) many += std::string(i ? "," : "") + "{\"Code\":" + std::to_string(i) + "}";
    // The last five fields describe record 0 after reading. In the case of bounds and bits, 300
    // becomes 44, 4294967295 becomes -1, 2.7 is cut to 2, the name of 40 characters keeps 31, and
    // the comment behind the document is tolerated.
    struct Case {
        const char* what;
        std::string body;
        int result;  // 1: the bytes used
        int count;
        uint8 code;
        const char* name;
        int32 watch, leisure, enable;
    } cases[] = {
        {"empty list", "{\"params\":{\"QueryPointList\":[]}}", 1, 0, 0, "", 0, 0, 0},
        {"null list", "{\"params\":{\"QueryPointList\":null}}", 1, 0, 0, "", 0, 0, 0},
        {"200 entries", "{\"params\":{\"QueryPointList\":[" + many + "]}}", 1, 128, 0, "", 0, 0, 0},
        {"bounds and bits",
         "{\"params\":{\"QueryPointList\":[{\"Code\":300,\"Name\":\"" + std::string(40, 'n') +
             "\",\"WatchPoint\":-1,\"LeisureTime\":4294967295,\"Enable\":2.7}]}} // note",
         1, 1, 44, "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn", -1, -1, 2},
        {"wrong member types",
         "{\"params\":{\"QueryPointList\":[{\"Code\":\"5\",\"Name\":5,\"WatchPoint\":[1],\"LeisureTime\":{},"
         "\"Enable\":true}]}}",
         1, 1, 0, "", 0, 0, 0},
        {"an entry that is no object", "{\"params\":{\"QueryPointList\":[7]}}", 1, 1, 0, "", 0, 0, 0},
        {"a list that is no array", "{\"params\":{\"QueryPointList\":{\"Code\":1}}}", 1, 0, 0, "", 0, 0, 0},
        {"params that is no object", "{\"params\":[{\"QueryPointList\":[{}]}]}", 1, 0, 0, "", 0, 0, 0},
        {"no params", "[1,2]", 1, 0, 0, "", 0, 0, 0},
        {"garbage", "{\"params\":{\"QueryPointList\":[{\"Code\":1", -1, 3, 9, "old", 4, 5, 6},
        {"empty body", "", -1, 3, 9, "old", 4, 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUQueryPointExResponse m;
        // The held list differs from every successful result, so a case that expects count 3 and
        // "old" proves that a failed parse changed nothing.
        m.m_count = 3;
        m.m_querypoint[0] = {9, {0, 0, 0}, "old", 4, 5, 6};
        m.m_querypoint[2].code = 8;
        std::string f = frame_for(m, c.body, kJson);
        EXPECT_EQ(m.deserialize(&f[0], (int)f.size()), c.result == 1 ? (int)f.size() : c.result);
        EXPECT_EQ(m.m_count, c.count);
        EXPECT_EQ(m.m_querypoint[0].code, c.code);
        EXPECT_STREQ(m.m_querypoint[0].name, c.name);
        EXPECT_EQ(m.m_querypoint[0].watchPoint, c.watch);
        EXPECT_EQ(m.m_querypoint[0].leisureTime, c.leisure);
        EXPECT_EQ(m.m_querypoint[0].enable, c.enable);
        // Record 2 can be checked for zero only when the list was shorter than three. With 200
        // entries it holds received data, and after a failed parse it keeps its old code 8.
        if (c.result > 0 && c.count < 3) {
            EXPECT_EQ(m.m_querypoint[2].code, 0) << "entries not received are zero";
        }
    }
}

TEST(PresetPoints, JsonListShapeAndSize) {
    // The inline part of an announced large body is parsed within its 8192
    // bytes, which hold no terminator.
    std::string doc = "{\"params\":{\"QueryPointList\":[{\"Code\":3}]}}";
    CFLCUQueryPointExResponse m;
    std::string f = frame_for(m, doc + std::string(8192 - doc.size(), ' '), kJson, 9000);
    EXPECT_EQ(m.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(m.m_count, 1);
    EXPECT_EQ(m.m_querypoint[0].code, 3);
    // One byte more is announced than present, and the total is far below 8192, so the reader
    // waits instead of parsing the already complete document.
    f = frame_for(m, doc, kJson, (int)doc.size() + 1);
    EXPECT_EQ(m.deserialize(&f[0], (int)f.size()), -2) << "incomplete";

    // A text of 8192 bytes or more is refused, never cut; a count above the
    // array writes its 128 entries.
    CFLCUQueryPointExResponse w;
    w.m_count = 255;
    // Fills 31 of the 32 bytes and spares the last one, so the name is as long as it can be and
    // still terminated.
    for (QUERYPOINTEX& r : w.m_querypoint) memset(r.name, 'n', sizeof r.name - 1);
    EXPECT_EQ(w.serialize(), -1);
    EXPECT_EQ(w.getLength(), 0) << "no frame";
    // The same message is used again after the refusal: a failed serialize() does not spoil it,
    // and 40 entries with full names still fit.
    w.m_count = 40;
    std::string sent = serialized(w);
    ASSERT_FALSE(sent.empty());
    std::unique_ptr<CFLCUQueryPointExResponse> back(read_back<CFLCUQueryPointExResponse>(sent));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_count, 40);
    // Index 39 is the last entry sent, so this shows that neither the list nor its longest name
    // was cut on the way.
    EXPECT_EQ(std::string(back->m_querypoint[39].name), std::string(31, 'n'));
}

}  // namespace
