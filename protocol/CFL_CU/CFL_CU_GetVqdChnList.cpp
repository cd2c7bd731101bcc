/*
 * Requests the diagnosis values of an organisation's channels and converts the channel list to and
 * from an XML document. The answer's frame and its document are handled apart: the base class
 * deals with the head, while encode() and decode() work between _infoVec and text. Both take the
 * same static tables, so the two directions agree on names.
 */
#include "protocol/CFL_CU/CFL_CU_GetVqdChnList.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/CFL_CU/detail/CFL_CU_VqdQueryPairs.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_PugiCodec.h"

namespace {

using Channel = CFLCUGetVqdChnListResponse::DB_VqdChnInfo;
// diagTime has its own converter because time_t may be wider than the 32 bits sent: 2147483648
// travels as -2147483648 and reads back as that negative value.
const cfl::PugiAttr<Channel> kChannelRows[] = {
    {"cameraId", &Channel::cameraId},   cfl::low32SignedAttr("diagTime", &Channel::diagTime),
    {"loss", &Channel::loss},           {"highbright", &Channel::highbright},
    {"lowbright", &Channel::lowbright}, {"clarify", &Channel::clarify},
    {"constract", &Channel::constract}, {"color", &Channel::color},
};
const cfl::PugiList<Channel> kChannels("ChnInfo", kChannelRows);
const cfl::ListDocument kChannelDocument{"VqdChnInfo"};

}  // namespace

CFLCUGetVqdChnListRequest::CFLCUGetVqdChnListRequest() {
    cfl::initRequest<vqdquery::OrgPairs>(*this, CFL_CU_GET_VQD_CHN_LIST);
}
CFLCUGetVqdChnListRequest::~CFLCUGetVqdChnListRequest() {}

int CFLCUGetVqdChnListRequest::serialize() { return cfl::writeUrlHelper<vqdquery::OrgPairs>(*this); }

int CFLCUGetVqdChnListRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<vqdquery::OrgPairs>(*this, data, len);
}

CFLCUGetVqdChnListResponse::CFLCUGetVqdChnListResponse() : CFLHeadResponse(CFL_CU_GET_VQD_CHN_LIST) {}
CFLCUGetVqdChnListResponse::~CFLCUGetVqdChnListResponse() {}

int CFLCUGetVqdChnListResponse::encode() {
    return cfl::writeListDocument(_encodeBuf, kChannelDocument, kChannels, _infoVec);
}

// Only measures the text; the overload below does the reading, so both forms give the same
// results.
int CFLCUGetVqdChnListResponse::decode(const char* text) { return decode(text, cfl::cappedTextLength(text)); }

int CFLCUGetVqdChnListResponse::decode(const char* text, int len) {
    // Entries are appended, so decoding a document of three channels twice leaves six; clear
    // _infoVec first to hold one answer.
    return cfl::readListDocument(text, len, kChannelDocument, kChannels, _infoVec);
}

CFL_REQUEST_FACTORY(CFLCUGetVqdChnListRequest)
CFL_RESPONSE_FACTORY(CFLCUGetVqdChnListResponse)
