#include "protocol/CFL_Web/CFL_Web_Post.h"

#include <limits.h>
#include <string.h>

#include <string>
#include <type_traits>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {

// The number pairs of a web post, in the order it writes them.
enum class Ids { DomainSession, SessionDomain, SessionOnly };

struct PostRow {
    uint32 operation;
    const char* path;  // the action path behind the address
    Ids ids;
    const char* key;  // the last value: the document of a large-body post, the text of an inline one
};

// The post table: one row per web post.
const PostRow kPosts[] = {
    {CFL_WEB_ADD_ALLORG, "/admin/cascade_addAllOrg.action", Ids::DomainSession, "xmlInfo"},
    {CFL_WEB_ADD_ORG, "/admin/cascade_addOrg.action", Ids::DomainSession, "xmlInfo"},
    {CFL_WEB_MODIFY_ORG, "/admin/cascade_modifyOrg.action", Ids::DomainSession, "xmlInfo"},
    {CFL_WEB_DELETE_ORG, "/admin/cascade_deleteOrg.action", Ids::SessionDomain, "orgCode"},
    {CFL_WEB_CHANGE_ORG_SORT, "/admin/cascade_updateResourceSort.action", Ids::DomainSession, "info"},
    {CFL_WEB_ADD_ALLDEV, "/admin/cascade_addAllDev.action", Ids::DomainSession, "xmlInfo"},
    {CFL_WEB_ADD_DEV, "/admin/cascade_addDev.action", Ids::DomainSession, "xmlInfo"},
    {CFL_WEB_MODIFY_DEV, "/admin/cascade_modifyDev.action", Ids::DomainSession, "xmlInfo"},
    {CFL_WEB_DELETE_DEV, "/admin/cascade_deleteDev.action", Ids::DomainSession, "deviceCode"},
    {CFL_WEB_CHANGE_CHN_OWER, "/admin/cascade_changeChnOwer.action", Ids::DomainSession, "channelId"},
    {CFL_WEB_CFG_NVRCHANNEL, "/admin/nvrrelation_updateNvrRelationStat.action", Ids::SessionOnly, "jsonInfo"},
    // linked devices (the resource post is the head alone)
    {CFL_WEBLINKEDRESOURCE, "/admin/cascade_linkedResource.action", Ids::DomainSession, ""},
    {CFL_WEB_ADD_ALLLINKEDDEV, "/admin/cascade_addAllLinkedDev.action", Ids::DomainSession, "xmlInfo"},
    {CFL_WEB_ADD_LINKEDDEV, "/admin/cascade_addLinkedDev.action", Ids::DomainSession, "xmlInfo"},
    {CFL_WEB_MODIFY_LINKEDDEV, "/admin/cascade_modifyLinkedDev.action", Ids::DomainSession, "xmlInfo"},
    {CFL_WEB_DELETE_LINKEDDEV, "/admin/cascade_deleteLinkedDev.action", Ids::DomainSession, "xmlInfo"},
    // user channels
    {CFL_WEB_ADDALLUSERCHN, "/admin/userchncascade_addAllUserChn.action", Ids::DomainSession, "xmlInfo"},
    {CFL_WEB_ADDUSERCHN, "/admin/userchncascade_addUserChn.action", Ids::DomainSession, "xmlInfo"},
    {CFL_WEB_MODIFYUSERCHN, "/admin/userchncascade_modifyUserChn.action", Ids::DomainSession, "xmlInfo"},
    {CFL_WEB_DELETEUSERCHN, "/admin/userchncascade_deleteUserChn.action", Ids::DomainSession, "userids"},
    // the picture service's access actions
    {CFL_WEBPCS_ADD_ORG, "/admin/access_addOrg.action", Ids::DomainSession, "xmlInfo"},
    {CFL_WEBPCS_ADD_ALLORG, "/admin/access_addAllOrg.action", Ids::DomainSession, "xmlInfo"},
    {CFL_WEBPCS_MODIFY_ORG, "/admin/access_modifyOrg.action", Ids::DomainSession, "xmlInfo"},
    {CFL_WEBPCS_DELETE_ORG, "/admin/access_deleteOrg.action", Ids::SessionDomain, "orgCode"},
    {CFL_WEBPCS_ADD_DEV, "/admin/access_addDev.action", Ids::DomainSession, "xmlInfo"},
    {CFL_WEBPCS_MODIFY_DEV, "/admin/access_modifyDev.action", Ids::DomainSession, "xmlInfo"},
    {CFL_WEBPCS_DELETE_DEV, "/admin/access_deleteDev.action", Ids::DomainSession, "deviceCode"},
    // notifications to web applications
    {CFL_WEB_TRIALSTATE_NOTIFY, "/itc/vok/vokTrialRoomPrebook_cmsNotify.action", Ids::SessionOnly, "jsonInfo"},
};

const PostRow* post_row(uint32 operation) {
    for (const PostRow& r : kPosts)
        if (r.operation == operation) return &r;
    return nullptr;
}

// Hands the number pairs of a post to put(key, value) in the row's order.
template <class Put>
void each_id(Ids ids, const CFLWebPostIds& n, Put put) {
    if (ids == Ids::DomainSession) put("domainId", n._domainId);
    put("sessionId", n._sessionId);
    if (ids == Ids::SessionDomain) put("domainId", n._domainId);
}

void write_ids(cfl::PairFormatter& f, Ids ids, const CFLWebPostIds& n) {
    each_id(ids, n, [&f](const char* key, int v) { f.u32(key, (uint32)v); });
}
void write_ids(cfl::PairFormatter& f, Ids ids, const CFLWebPostOrgIds& n) {
    write_ids(f, ids, CFLWebPostIds{n._sessionId, n._domainId});
    f.text("orgCode", n._orgCode);
}

// The line of each pair, and the room beside the document: enough for every
// pair whole.
template <class I>
constexpr int line_size() {
    return std::is_same<I, CFLWebPostOrgIds>::value ? 4224 : 1024;
}

int post_head(CFLMessageRequest& req) {
    const PostRow* row = post_row(req._operation);
    if (row == nullptr) return -1;
    return cfl::writeHead(req, row->path, cfl::PathUrl::NoPort, cfl::kFormContentType, cfl::HeadBody::Keep);
}

}  // namespace

// ---- large-body posts ---------------------------------------------------------

template <class I>
CFLWebLargePostOf<I>::CFLWebLargePostOf(uint32 operation) : I() {
    cfl::initRequest<cfl::NoFields>(*this, operation);
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}

template <class I>
CFLWebLargePostOf<I>::~CFLWebLargePostOf() {
    cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen);
}

template <class I>
int CFLWebLargePostOf<I>::serialize() {
    return post_head(*this);
}

template <class I>
int CFLWebLargePostOf<I>::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Plain);
}

template <class I>
void CFLWebLargePostOf<I>::setData(const char* data, unsigned int len) {
    cfl::setPayload(_data, _len, data, len);
}

template <class I>
int CFLWebLargePostOf<I>::encode() {
    const PostRow* row = post_row(_operation);
    if (row == nullptr || (_data == nullptr && _len != 0) || _len > (uint32)INT_MAX) return -1;
    cfl::TwoStepEncoder e(line_size<I>());
    write_ids(e.pairs(), row->ids, *this);
    if (e.raw(row->key, _data, (int)_len, cfl::RawCopy::Text) < 0) return -1;
    return e.finish(_encodeBuf, _encodeLen, (int64_t)_len + line_size<I>());
}

template class CFLWebLargePostOf<CFLWebPostIds>;
template class CFLWebLargePostOf<CFLWebPostOrgIds>;

// ---- inline posts ---------------------------------------------------------------

CFLWebFormPost::CFLWebFormPost(uint32 operation) : CFLWebPostIds() {
    cfl::initRequest<cfl::NoFields>(*this, operation);
}
CFLWebFormPost::~CFLWebFormPost() {}

int CFLWebFormPost::deserialize(char* data, int len) { return cfl::readHead(*this, data, len, cfl::Shape::Plain); }

// Written by hand, as writeSignedForm: the keys and their order come from
// the operation's row of the post table, not from a list of the class.
int CFLWebFormPost::writeForm(const char (&text)[4096]) {
    const PostRow* row = post_row(_operation);
    if (row == nullptr || cfl::writePathUrl(*this, row->path) < 0) return -1;
    cfl::UrlFormWriter w(*this, 128, cfl::UrlKind::None);
    write_ids(w.pairs(), row->ids, *this);
    std::string value = cfl::fieldText(text);
    w.last().pairs().rawPair(row->key, value.data(), value.size());
    return w.finish(cfl::kFormContentType);
}

// Written by hand for the same reason, through UrlHelper (signed numbers).
int CFLWebFormPost::writeSignedForm(const char (&text)[1024]) {
    const PostRow* row = post_row(_operation);
    if (row == nullptr || cfl::writePathUrl(*this, row->path) < 0) return -1;
    cfl::UrlHelperWriter w(*this, cfl::UrlKind::None);
    each_id(row->ids, *this, [&w](const char* key, int v) { w.i32(key, v); });
    w.text(row->key, text);
    return w.finish(cfl::kFormContentType);
}

// ---- head-only posts --------------------------------------------------------------

CFLWebHeadPost::CFLWebHeadPost(uint32 operation) { cfl::initRequest<cfl::NoFields>(*this, operation); }
CFLWebHeadPost::~CFLWebHeadPost() {}

int CFLWebHeadPost::serialize() { return post_head(*this); }

int CFLWebHeadPost::deserialize(char* data, int len) { return cfl::readHead(*this, data, len, cfl::Shape::Plain); }

// ---- answers ----------------------------------------------------------------------

CFLWebResultResponse::CFLWebResultResponse(uint32 operation) {
    cfl::initResponse<cfl::NoFields>(*this, operation);
    memset(_result, 0, sizeof _result);
}
CFLWebResultResponse::~CFLWebResultResponse() {}

int CFLWebResultResponse::serialize() { return cfl::writeHead(*this); }

int CFLWebResultResponse::deserialize(char* data, int len) {
    int used = cfl::readHead(*this, data, len, cfl::Shape::Plain);
    if (used < 0) return -1;
    // The body is what this frame announced: a head without a body leaves
    // nothing of an earlier frame in the record to be taken for it.
    int body = contentLength > 0 ? getBodyLen() : 0;
    cfl::copyText(_result, getBody(), body);  // the rest of _result cleared
    return used;
}
