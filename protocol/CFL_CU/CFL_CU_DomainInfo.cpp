/*
 * Handles four domain exchanges: listing domains, finding a domain's servers, fetching the full
 * domain text and announcing a domain's status. The two list answers work in two steps: the frame
 * is just a head, and the caller passes the XML to decode(), where a shared list reader hands the
 * servers it finds to a lambda. The text answer instead carries its XML inline, in a fixed array
 * that serialize() and deserialize() handle themselves. Requests with fields share one list
 * between constructor, writer and reader, and those without are a bare head.
 */
#include "protocol/CFL_CU/CFL_CU_DomainInfo.h"

#include <string.h>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/codec/CFL_PugiCodec.h"
#include "protocol/detail/CFL_ServerListCodec.h"

namespace {

// The pairs of "cuGetDomainADSAddress".
struct AdsPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(192).pairBuf(1024);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_domainCMSId);
        f("type", &M::_type);
    }
};

struct DomainStatusPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_domainID", &M::_domainID);
        f("_status", &M::_status);
        f("domainSN", &M::_domainSN);
    }
};

// The servers a domain CMS lists by unit type.
const char* adsServerName(int type) {
    // The result is the element name that decode() searches for, so type 15 collects the "ASC"
    // entries and skips the other kinds.
    switch (type) {
        case 4:
            return "DMS";
        case 15:
            return "ASC";
        case 16:
            return "ADS";
        default:
            // Null tells decode() to refuse the type before any XML is read; supporting another
            // type takes a new case here.
            return nullptr;
    }
}

}  // namespace

// ---- cuGetDomainADSInfos ----

CFLCUGetDomainInfoRequest::CFLCUGetDomainInfoRequest() {
    cfl::initRequest<cfl::NoFields>(*this, CFL_CU_GET_DOMAIN_ADS_INFOS);
}
CFLCUGetDomainInfoRequest::~CFLCUGetDomainInfoRequest() {}

int CFLCUGetDomainInfoRequest::serialize() {
    return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_OCTET_STREAM);
}

int CFLCUGetDomainInfoRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Plain);
}

CFLCUGetDomainInfoResponse::CFLCUGetDomainInfoResponse() : CFLHeadResponse(CFL_CU_GET_DOMAIN_ADS_INFOS) {}
CFLCUGetDomainInfoResponse::~CFLCUGetDomainInfoResponse() {}

int CFLCUGetDomainInfoResponse::decode(const char* xml, int len) {
    return cfl::readServerList(xml, len, "CMS", cfl::ServerListDoc::Pugi,
                               [this](const cfl::ListedServer& s, cfl::RecordBudget& budget) {
                                   // The id arrives as text and is stored as a number, so "17"
                                   // becomes 17; the cast keeps 32 bits.
                                   uint32 id = (uint32)cfl::integerBits(s.id.c_str());
                                   // The budget limits how many records one text may add, and a
                                   // refusal goes back to the list reader as -1. _serverList is
                                   // not cleared here, so a second decode() adds to the first.
                                   return cfl::appendRecord(_serverList, id, budget) ? 0 : -1;
                               });
}

// ---- cuGetDomainADSAddress ----

CFLCUGetDomainADSByIdRequest::CFLCUGetDomainADSByIdRequest() {
    cfl::initRequest<AdsPairs>(*this, CFL_CU_GET_DOMAIN_ADS_ADDRESS);
}
CFLCUGetDomainADSByIdRequest::~CFLCUGetDomainADSByIdRequest() {}

int CFLCUGetDomainADSByIdRequest::serialize() { return cfl::writeForm<AdsPairs>(*this); }

int CFLCUGetDomainADSByIdRequest::deserialize(char* data, int len) { return cfl::readForm<AdsPairs>(*this, data, len); }

CFLCUGetDomainADSByIdResponse::CFLCUGetDomainADSByIdResponse() : CFLHeadResponse(CFL_CU_GET_DOMAIN_ADS_ADDRESS) {}
CFLCUGetDomainADSByIdResponse::~CFLCUGetDomainADSByIdResponse() {}

int CFLCUGetDomainADSByIdResponse::decode(const char* xml, int len, int type) {
    const char* name = adsServerName(type);
    // Tested before reading, so a type such as 7 gives -1 and leaves _serverMap untouched. A len
    // of 0 passes and is left to readServerList(). The type comes from the caller because it is
    // not taken from the XML.
    if (xml == nullptr || len < 0 || name == nullptr) return -1;
    return cfl::readServerList(xml, len, name, cfl::ServerListDoc::Pugi,
                               [this](const cfl::ListedServer& s, cfl::RecordBudget& budget) {
                                   return cfl::addServer(*this, _serverMap, s, budget);
                               });
}

// ---- CUGetAllDomainInfo ----

CFLCUGetAllDomainInfoRequest::CFLCUGetAllDomainInfoRequest() {
    cfl::initRequest<cfl::NoFields>(*this, CFL_CU_GET_ALL_DOMAIN_INFO);
}
CFLCUGetAllDomainInfoRequest::~CFLCUGetAllDomainInfoRequest() {}

int CFLCUGetAllDomainInfoRequest::serialize() { return cfl::writeHead(*this); }

int CFLCUGetAllDomainInfoRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Plain);
}

CFLCUGetAllDomainInfoResponse::CFLCUGetAllDomainInfoResponse() {
    // NoFields gives initResponse() no member to reset, so the array is cleared by hand. Otherwise
    // serialize() on a fresh object would run strnlen() over indeterminate bytes.
    memset(xml, 0, sizeof xml);
    cfl::initResponse<cfl::NoFields>(*this, CFL_CU_GET_ALL_DOMAIN_INFO);
}
CFLCUGetAllDomainInfoResponse::~CFLCUGetAllDomainInfoResponse() {}

int CFLCUGetAllDomainInfoResponse::serialize() {
    // A text that fills the whole field has no terminator and cannot travel
    // inline: refused rather than cut.
    if (cfl::setInlineBody(*this, xml, (int)strnlen(xml, sizeof xml)) < 0) return -1;
    // The type must be set before writeFrame(), which builds the frame from the object as it
    // stands.
    cfl::setContentType(*this, CONTENT_TYPE_XML);
    return cfl::writeFrame(*this);
}

int CFLCUGetAllDomainInfoResponse::deserialize(char* data, int len) {
    int used = cfl::readHead(*this, data, len, cfl::Shape::Plain);
    // Leaving here, before the memset, keeps the previous text whole when the frame could not be
    // read.
    if (used <= 0) return used;
    // Clearing the whole array keeps the tail of a longer old text from surviving behind a shorter
    // new one.
    memset(xml, 0, sizeof xml);
    cfl::copyText(xml, getBody(), getBodyLen());
    return used;
}

// ---- CU_NotifyDomainStatus ----

CFLCU_NotifyDomainStatusRequest::CFLCU_NotifyDomainStatusRequest() {
    cfl::initRequest<DomainStatusPairs>(*this, CFL_CU_NOTIFY_DOMAIN_STATUS);
}
CFLCU_NotifyDomainStatusRequest::~CFLCU_NotifyDomainStatusRequest() {}

// This message uses the URL helper codec, not the form codec of the address request. Writer and
// reader have to change together, or the object could no longer read its own frames.
int CFLCU_NotifyDomainStatusRequest::serialize() { return cfl::writeUrlHelper<DomainStatusPairs>(*this); }

int CFLCU_NotifyDomainStatusRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<DomainStatusPairs>(*this, data, len);
}

CFLCU_NotifyDomainStatusResponse::CFLCU_NotifyDomainStatusResponse() : CFLHeadResponse(CFL_CU_NOTIFY_DOMAIN_STATUS) {}
CFLCU_NotifyDomainStatusResponse::~CFLCU_NotifyDomainStatusResponse() {}

CFL_REQUEST_FACTORY(CFLCUGetDomainInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUGetDomainInfoResponse)
CFL_REQUEST_FACTORY(CFLCUGetDomainADSByIdRequest)
CFL_RESPONSE_FACTORY(CFLCUGetDomainADSByIdResponse)
CFL_REQUEST_FACTORY(CFLCUGetAllDomainInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUGetAllDomainInfoResponse)
CFL_REQUEST_FACTORY(CFLCU_NotifyDomainStatusRequest)
CFL_RESPONSE_FACTORY(CFLCU_NotifyDomainStatusResponse)
