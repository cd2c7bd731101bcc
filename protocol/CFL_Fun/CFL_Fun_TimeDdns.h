// Clock and dynamic-DNS settings of a device: "timeSync" (a calendar date and
// time with the time server to use), "syncTime" (a time value with its level
// and step, answered with the step, the device and the source) and
// "dnsNotify" (four DDNS server records as fixed binary records).
//
//   timeSync   year=..&month=..&day=..&hour=..&minute=..&second=..&ntsserver=..&useless=..
//   syncTime   ip=..&level=..&step=..&time=..&_devId=..&_source=..
//   dnsNotify  272 bytes: the four DDNS_CONFIG records in member order
//
// Numbers travel as "%u" (a negative one as the unsigned value of its 32
// bits) and read back to the same bits. The answers of timeSync and dnsNotify
// carry the salt alone.
#ifndef CFL_FUN_TIMEDDNS_H
#define CFL_FUN_TIMEDDNS_H

#include <stddef.h>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// Pairs through a 256-byte line and a 256-byte pair buffer.
class FERRIN_API CFLTimeSyncRequest : public CFLMessageRequest {
public:
    CFLTimeSyncRequest();
    ~CFLTimeSyncRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _year;          // "year"
    uint32 _month;         // "month"
    uint32 _day;           // "day"
    uint32 _hour;          // "hour"
    uint32 _minute;        // "minute"
    uint32 _second;        // "second"
    char _ntsServer[128];  // "ntsserver": the time server; then the salt, last
};

class FERRIN_API CFLTimeSyncResponse : public CFLSaltResponse {
public:
    CFLTimeSyncResponse();
    ~CFLTimeSyncResponse() override;
};

// Pairs through a 384-byte line and a 384-byte pair buffer; no salt.
class FERRIN_API CFLSyncTimeRequest : public CFLMessageRequest {
public:
    CFLSyncTimeRequest();
    ~CFLSyncTimeRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _ip[64];       // "ip"
    int32 _level;       // "level"
    int32 _step;        // "step"
    uint32 _time;       // "time"
    char _devId[64];    // "_devId"
    char _source[256];  // "_source", the last pair
};

// TinyXML answer: "step" (required), "_devId" and "_source" (optional: an
// absent one keeps its field); no salt.
class FERRIN_API CFLSyncTimeResponse : public CFLMessageResponse {
public:
    CFLSyncTimeResponse();
    ~CFLSyncTimeResponse() override;
    int serialize() override;
    // Needs "step".
    int deserialize(char* data, int len) override;

    int32 _step;        // "step"
    char _devId[64];    // "_devId"
    char _source[256];  // "_source"
};

// One DDNS server, 68 bytes, laid out in memory as it travels: the address
// padded with NUL bytes (64 characters fill it with no terminator), the port
// little-endian, the protocol code and a reserved byte carried as it stands.
struct DDNS_CONFIG {
    char DDNSIP[64];
    int16 DDNSPort;
    uint8 protocol;
    uint8 reserved;
};
static_assert(sizeof(DDNS_CONFIG) == 68, "a DDNS record is 68 bytes");
static_assert(offsetof(DDNS_CONFIG, DDNSPort) == 64 && offsetof(DDNS_CONFIG, protocol) == 66 &&
                  offsetof(DDNS_CONFIG, reserved) == 67,
              "the DDNS record's fields lie at 0, 64, 66 and 67");

// The body is the four records, 272 bytes, NUL bytes included; content
// type 5.
class FERRIN_API CFLDdnsConfigNotifyRequest : public CFLMessageRequest {
public:
    CFLDdnsConfigNotifyRequest();
    ~CFLDdnsConfigNotifyRequest() override;
    // Always writes the 272 bytes.
    int serialize() override;
    // Fills the four records from the bytes of the body that arrived (at
    // most 272, whatever the Content-Length); the bytes of a shorter body
    // leave the rest of the records zero, never what a frame read before
    // left there.
    int deserialize(char* data, int len) override;

    DDNS_CONFIG _zqDDNSServer1;   // bytes 0 to 67
    DDNS_CONFIG _zqDDNSServer2;   // bytes 68 to 135
    DDNS_CONFIG _hikDDNSServer1;  // bytes 136 to 203
    DDNS_CONFIG _hikDDNSServer2;  // bytes 204 to 271
};

class FERRIN_API CFLDdnsConfigNotifyResponse : public CFLSaltResponse {
public:
    CFLDdnsConfigNotifyResponse();
    ~CFLDdnsConfigNotifyResponse() override;
};

#endif
