// Time and DDNS: the two clock requests byte for byte and back, their text
// cuts and signed numbers, the syncTime answer's required "step", and the
// DDNS records byte for byte both ways (empty records, a full-width address
// without terminator, the port's byte order, a short body into a reused
// message, a body longer than the four records).
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <string>

#include "body_cases.h"
#include "protocol/CFL_Fun/CFL_Fun_TimeDdns.h"

namespace {

using namespace fun_cases;

TEST(TimeDdns, ClockRequestBodiesBothWays) {
    const BodyCase cases[] = {
        {"timeSync, new", [] { return new CFLTimeSyncRequest; },
         "year=0&month=0&day=0&hour=0&minute=0&second=0&ntsserver=&useless="},
        {"timeSync, filled with its salt",
         [] {
             auto* m = new CFLTimeSyncRequest;
             m->_year = 2024;
             m->_month = 2;
             m->_day = 29;
             m->_hour = 23;
             m->_minute = 59;
             m->_second = 60;
             strcpy(m->_ntsServer, "ntp.example:123");
             strcpy(m->_salt, "abc");
             return m;
         },
         "year=2024&month=2&day=29&hour=23&minute=59&second=60&ntsserver=ntp.example:123&useless=abc"},
        {"syncTime, new", [] { return new CFLSyncTimeRequest; }, "ip=&level=0&step=0&time=0&_devId=&_source="},
        {"syncTime, negative level and step as their unsigned bits",
         [] {
             auto* m = new CFLSyncTimeRequest;
             strcpy(m->_ip, "10.0.0.9");
             m->_level = -1;
             m->_step = -2;
             m->_time = 4294967295u;
             strcpy(m->_devId, "dev1");
             strcpy(m->_source, "gps");
             return m;
         },
         "ip=10.0.0.9&level=4294967295&step=4294967294&time=4294967295&_devId=dev1&_source=gps"},
    };
    expectBodiesBothWays(cases);

    CFLSyncTimeRequest back;
    ASSERT_GT(read_frame(back, request("syncTime", "level=4294967295&step=-2")), 0);
    EXPECT_EQ(back._level, -1);
    EXPECT_EQ(back._step, -2) << "the signed text and the unsigned bits read alike";
}

TEST(TimeDdns, TextsAreCutAtTheirWidths) {
    CFLTimeSyncRequest t;
    ASSERT_GT(read_frame(t, request("timeSync", "ntsserver=" + std::string(200, 'n') + "&useless=abcdef")), 0);
    EXPECT_EQ(std::string(t._ntsServer), std::string(127, 'n'));
    EXPECT_STREQ(t._salt, "abc");

    CFLSyncTimeRequest s;
    ASSERT_GT(read_frame(s, request("syncTime", "ip=" + std::string(80, 'i') + "&_source=" + std::string(300, 's'))),
              0);
    EXPECT_EQ(std::string(s._ip), std::string(63, 'i'));
    EXPECT_EQ(std::string(s._source), std::string(255, 's'));
}

TEST(TimeDdns, SyncTimeAnswer) {
    CFLSyncTimeResponse m;
    m._step = -1;
    strcpy(m._devId, "dev1");
    strcpy(m._source, "a<b");
    EXPECT_EQ(body_of(m),
              xml_body("  <step>4294967295</step>\n  <_devId>dev1</_devId>\n  <_source>a&lt;b</_source>\n"));
    std::unique_ptr<CFLSyncTimeResponse> back(read_back<CFLSyncTimeResponse>(serialized(m)));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->_step, -1);
    EXPECT_STREQ(back->_source, "a<b");

    // "step" alone is accepted and keeps the other fields; without it the
    // answer is refused.
    CFLSyncTimeResponse kept;
    strcpy(kept._devId, "old");
    EXPECT_GT(read_frame(kept, answer("syncTime", "  <step>3</step>\n")), 0);
    EXPECT_EQ(kept._step, 3);
    EXPECT_STREQ(kept._devId, "old");
    CFLSyncTimeResponse none;
    EXPECT_EQ(read_frame(none, answer("syncTime", "  <_devId>d</_devId>\n")), -1);
}

// The body of a DDNS request: four 68-byte records.
std::string ddnsBody(const std::string& r1, const std::string& r2 = "", const std::string& r3 = "",
                     const std::string& r4 = "") {
    std::string b;
    for (const std::string* r : {&r1, &r2, &r3, &r4}) {
        std::string rec = *r;
        rec.resize(68, '\0');
        b += rec;
    }
    return b;
}

std::string ddnsFrame(const std::string& body) {
    return request_frame("http://:0/dnsNotify", kOctet, asynch("dnsNotify"), body);
}

TEST(TimeDdns, DdnsRecordsByteForByte) {
    const std::string ip64(64, 'a');
    struct Case {
        const char* name;
        void (*fill)(CFLDdnsConfigNotifyRequest&);
        std::string body;
    } cases[] = {
        {"four empty records: 272 zero bytes", [](CFLDdnsConfigNotifyRequest&) {}, std::string(272, '\0')},
        {"port 8080 is 0x90 0x1F at offsets 64 and 65, protocol and reserved behind",
         [](CFLDdnsConfigNotifyRequest& m) {
             strcpy(m._zqDDNSServer2.DDNSIP, "ddns.example");
             m._zqDDNSServer2.DDNSPort = 8080;
             m._zqDDNSServer2.protocol = 2;
             m._zqDDNSServer2.reserved = 0xEE;
         },
         ddnsBody("", std::string("ddns.example") + std::string(52, '\0') + "\x90\x1F\x02\xEE")},
        {"a 64-character address fills its field; a negative port as its 16 bits",
         [](CFLDdnsConfigNotifyRequest& m) {
             memset(m._hikDDNSServer2.DDNSIP, 'a', 64);
             m._hikDDNSServer2.DDNSPort = -1;
             m._zqDDNSServer1.protocol = 1;
         },
         ddnsBody(std::string(66, '\0') + "\x01", "", "", ip64 + "\xFF\xFF")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.body.size(), 272u);
        CFLDdnsConfigNotifyRequest m;
        c.fill(m);
        std::string f = serialized(m);
        EXPECT_EQ(f, ddnsFrame(c.body));
        EXPECT_EQ(serialized(m), f) << "a second serialize() gives the same frame";

        CFLDdnsConfigNotifyRequest back;
        ASSERT_EQ(read_frame(back, f), (int)f.size());
        EXPECT_EQ(memcmp(&back._zqDDNSServer1, c.body.data(), 272), 0) << "the records read back byte for byte";
        EXPECT_EQ(serialized(back), f);
    }

    CFLDdnsConfigNotifyRequest full;
    ASSERT_GT(read_frame(full, ddnsFrame(ddnsBody(ip64 + "\x50\x00"))), 0);
    EXPECT_EQ(std::string(full._zqDDNSServer1.DDNSIP, 64), ip64) << "read within its width, no terminator";
    EXPECT_EQ(full._zqDDNSServer1.DDNSPort, 80);
    EXPECT_EQ(full._zqDDNSServer2.DDNSIP[0], 0) << "the next record starts at byte 68";
}

TEST(TimeDdns, DdnsReaderTakesOnlyTheBytesThatCame) {
    // A reused message: a full body of 0x7F bytes first, then a body of 70
    // bytes; the records behind those 70 bytes read as zero, not as what the
    // first frame left.
    CFLDdnsConfigNotifyRequest m;
    ASSERT_GT(read_frame(m, ddnsFrame(std::string(272, '\x7F'))), 0);
    EXPECT_EQ(m._hikDDNSServer2.reserved, 0x7F);
    std::string shortBody = std::string(68, 'b') + "\x34\x12";
    ASSERT_GT(read_frame(m, ddnsFrame(shortBody)), 0);
    std::string want = ddnsBody(std::string(68, 'b'), "\x34\x12");
    EXPECT_EQ(memcmp(&m._zqDDNSServer1, want.data(), 272), 0);
    EXPECT_EQ(m._zqDDNSServer2.DDNSIP[0], 0x34);

    // A frame without a body zeroes the records; a longer body gives its
    // first 272 bytes.
    ASSERT_GT(read_frame(m, ddnsFrame("")), 0);
    EXPECT_EQ(memcmp(&m._zqDDNSServer1, std::string(272, '\0').data(), 272), 0);
    std::string longBody = ddnsBody("x", "", "", std::string(67, '\0') + "\x09") + "trailing bytes";
    ASSERT_GT(read_frame(m, ddnsFrame(longBody)), 0);
    EXPECT_EQ(m._zqDDNSServer1.DDNSIP[0], 'x');
    EXPECT_EQ(m._hikDDNSServer2.reserved, 9);

    // A body that has not fully arrived is refused and changes nothing.
    std::string cut = ddnsFrame(ddnsBody("y"));
    cut.resize(cut.size() - 10);
    EXPECT_EQ(read_frame(m, cut), -1);
    EXPECT_EQ(m._zqDDNSServer1.DDNSIP[0], 'x');
}

}  // namespace
