/*
 * Turns the clock and DDNS messages into frames and back. The two time requests and the syncTime
 * answer are driven by field tables, each shared by constructor, writer and reader. The DDNS
 * request carries a binary body instead: putDdns() and getDdns() convert one record, and the
 * constructor, serialize() and deserialize() all walk kDdnsOrder, which alone fixes the place of
 * each record in the body. The other two answers leave their whole handling to CFLSaltResponse.
 */
#include "protocol/CFL_Fun/CFL_Fun_TimeDdns.h"

#include <string.h>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {

using cfl::Presence;

struct TimeSyncPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(256);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("year", &M::_year);
        f("month", &M::_month);
        f("day", &M::_day);
        f("hour", &M::_hour);
        f("minute", &M::_minute);
        f("second", &M::_second);
        f("ntsserver", &M::_ntsServer);
        // The request declares no _salt of its own; the member comes from its base class.
        f("useless", &M::_salt);
    }
};

struct SyncTimePairs {
    // Larger than the timeSync sizes because of _source: "_source=" with its separator takes 9
    // characters, so a full value of 255 with the terminator needs 265 bytes, more than a 256-byte
    // line has.
    static constexpr auto kKnobs = cfl::urlForm().line(384).pairBuf(384);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("ip", &M::_ip);
        f("level", &M::_level);
        f("step", &M::_step);
        f("time", &M::_time);
        f("_devId", &M::_devId);
        f("_source", &M::_source);
    }
};

struct SyncTimeAnswer {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("step", &M::_step, Presence::Required);
        f("_devId", &M::_devId, Presence::Optional);
        f("_source", &M::_source, Presence::Optional);
    }
};

// The DDNS body: the four records back to back.
const int kDdnsRecord = (int)sizeof(DDNS_CONFIG);
// Also the bound of kDdnsOrder: raising it without adding an entry there would leave a null member
// pointer for the loops to follow.
const int kDdnsRecords = 4;
const int kDdnsBody = kDdnsRecord * kDdnsRecords;

// The records in body order.
DDNS_CONFIG CFLDdnsConfigNotifyRequest::*const kDdnsOrder[kDdnsRecords] = {
    &CFLDdnsConfigNotifyRequest::_zqDDNSServer1, &CFLDdnsConfigNotifyRequest::_zqDDNSServer2,
    &CFLDdnsConfigNotifyRequest::_hikDDNSServer1, &CFLDdnsConfigNotifyRequest::_hikDDNSServer2};

// Needs 68 writable bytes at p. The address is copied at its full 64 bytes, not as a string, since
// it may lack a terminator. The port is written byte by byte, so the host's byte order does not
// matter: 8080 (0x1F90) becomes 0x90, 0x1F.
void putDdns(char* p, const DDNS_CONFIG& r) {
    memcpy(p, r.DDNSIP, sizeof r.DDNSIP);
    cfl::putLe16(p + 64, (uint16_t)r.DDNSPort);
    p[66] = (char)r.protocol;
    p[67] = (char)r.reserved;
}

void getDdns(const char* p, DDNS_CONFIG& r) {
    memcpy(r.DDNSIP, p, sizeof r.DDNSIP);
    // The member is signed, so a port above 32767 reads as negative: 40000 (0x9C40) is held as
    // -25536. putDdns() sends the same bits again; cast to uint16_t before using the number.
    r.DDNSPort = (int16)cfl::getLe16(p + 64);
    r.protocol = (uint8)p[66];
    r.reserved = (uint8)p[67];
}

}  // namespace

// ---- timeSync ----

CFLTimeSyncRequest::CFLTimeSyncRequest() { cfl::initRequest<TimeSyncPairs>(*this, CFL_TIME_SYNC); }
CFLTimeSyncRequest::~CFLTimeSyncRequest() {}

int CFLTimeSyncRequest::serialize() { return cfl::writeForm<TimeSyncPairs>(*this); }

int CFLTimeSyncRequest::deserialize(char* data, int len) { return cfl::readForm<TimeSyncPairs>(*this, data, len); }

CFLTimeSyncResponse::CFLTimeSyncResponse() : CFLSaltResponse(CFL_TIME_SYNC) {}
CFLTimeSyncResponse::~CFLTimeSyncResponse() {}

// ---- syncTime ----

CFLSyncTimeRequest::CFLSyncTimeRequest() { cfl::initRequest<SyncTimePairs>(*this, CFL_SYNC_TIME); }
CFLSyncTimeRequest::~CFLSyncTimeRequest() {}

int CFLSyncTimeRequest::serialize() { return cfl::writeForm<SyncTimePairs>(*this); }

int CFLSyncTimeRequest::deserialize(char* data, int len) { return cfl::readForm<SyncTimePairs>(*this, data, len); }

CFLSyncTimeResponse::CFLSyncTimeResponse() { cfl::initResponse<SyncTimeAnswer>(*this, CFL_SYNC_TIME); }
CFLSyncTimeResponse::~CFLSyncTimeResponse() {}

int CFLSyncTimeResponse::serialize() { return cfl::writeTinyXml<SyncTimeAnswer>(*this); }

int CFLSyncTimeResponse::deserialize(char* data, int len) { return cfl::readTinyXml<SyncTimeAnswer>(*this, data, len); }

// ---- dnsNotify ----

CFLDdnsConfigNotifyRequest::CFLDdnsConfigNotifyRequest() {
    // The empty table given to initRequest() names no record, so they are zeroed here.
    for (auto r : kDdnsOrder) memset(&(this->*r), 0, sizeof(DDNS_CONFIG));
    cfl::initRequest<cfl::NoFields>(*this, CFL_DNS_NOTIFY);
}
CFLDdnsConfigNotifyRequest::~CFLDdnsConfigNotifyRequest() {}

int CFLDdnsConfigNotifyRequest::serialize() {
    // Needs no initialiser: the loop fills 4 x 68 = 272 bytes, which is the whole array.
    char body[kDdnsBody];
    char* p = body;
    for (auto r : kDdnsOrder) {
        putDdns(p, this->*r);
        p += kDdnsRecord;
    }
    // The body has to be set before the head is written, because AsSet makes the head describe the
    // body the message holds at that moment.
    if (cfl::setInlineBody(*this, body, kDdnsBody) < 0) return -1;
    return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_OCTET_STREAM, cfl::HeadBody::AsSet);
}

int CFLDdnsConfigNotifyRequest::deserialize(char* data, int len) {
    bool readBody = false;
    int used = cfl::parseFrame(*this, data, len, cfl::Shape::Plain, &readBody);
    // Returns before the records are touched, so they keep their former values when the frame is
    // refused.
    if (used < 0) return -1;
    // Only the bytes this frame brought count; the rest reads as zero.
    char body[kDdnsBody] = {};
    // A 100-byte body fills the first record and the first 32 address bytes of the second;
    // everything after that becomes zero. A longer body is clipped below to fit the array.
    int got = contentLength > 0 ? getBodyLen() : 0;
    if (got > kDdnsBody) got = kDdnsBody;
    if (got > 0) memcpy(body, getBody(), (size_t)got);
    const char* p = body;
    for (auto r : kDdnsOrder) {
        getDdns(p, this->*r);
        p += kDdnsRecord;
    }
    // Counts what parseFrame() consumed, not the DDNS bytes taken, so a short or clipped body does
    // not change it.
    return used;
}

CFLDdnsConfigNotifyResponse::CFLDdnsConfigNotifyResponse() : CFLSaltResponse(CFL_DNS_NOTIFY) {}
CFLDdnsConfigNotifyResponse::~CFLDdnsConfigNotifyResponse() {}

CFL_REQUEST_FACTORY(CFLTimeSyncRequest)
CFL_RESPONSE_FACTORY(CFLTimeSyncResponse)
CFL_REQUEST_FACTORY(CFLSyncTimeRequest)
CFL_RESPONSE_FACTORY(CFLSyncTimeResponse)
CFL_REQUEST_FACTORY(CFLDdnsConfigNotifyRequest)
CFL_RESPONSE_FACTORY(CFLDdnsConfigNotifyResponse)
