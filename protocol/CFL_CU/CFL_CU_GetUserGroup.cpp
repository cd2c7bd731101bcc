/*
 * Exchanges a user id for the list of groups that user belongs to. The request is one form pair,
 * so a field list drives the shared codec in both directions. The answer holds a repeated element,
 * so its two methods drive the XML writer and reader by hand. Both methods use _count as the
 * number of valid entries in the fixed _groupId array and stop at kMaxGroups.
 */
#include "protocol/CFL_CU/CFL_CU_GetUserGroup.h"

#include <string.h>
#include <tinyxml.h>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {

// The constructor, serialize() and deserialize() all take this list, so a pair added here reaches
// all three.
struct UserPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_userId);
    }
};

}  // namespace

CFLCUGetUsergroupRequest::CFLCUGetUsergroupRequest() { cfl::initRequest<UserPairs>(*this, CFL_CU_GET_USER_GROUPS); }
CFLCUGetUsergroupRequest::~CFLCUGetUsergroupRequest() {}

int CFLCUGetUsergroupRequest::serialize() { return cfl::writeForm<UserPairs>(*this); }

int CFLCUGetUsergroupRequest::deserialize(char* data, int len) { return cfl::readForm<UserPairs>(*this, data, len); }

CFLCUGetUsergroupResponse::CFLCUGetUsergroupResponse() : _count(0) {
    cfl::initResponse<cfl::NoFields>(*this, CFL_CU_GET_USER_GROUPS);
    // The field list passed above is NoFields, so the array is cleared by hand, as _count is in
    // the initialiser.
    memset(_groupId, 0, sizeof _groupId);
}
CFLCUGetUsergroupResponse::~CFLCUGetUsergroupResponse() {}

// Hand-written: the ids are "groupid" elements inside "groups", as many as _count says.
int CFLCUGetUsergroupResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    w.begin("groups");
    // _count is a public field and may hold more than the array does: 40 is written as 32 entries,
    // 3 as 3.
    uint32 n = _count < (uint32)kMaxGroups ? _count : (uint32)kMaxGroups;
    for (uint32 i = 0; i < n; ++i) w.u32("groupid", _groupId[i]);
    return w.end().finish();
}

int CFLCUGetUsergroupResponse::deserialize(char* data, int len) {
    bool inlineBody = false;
    int used = cfl::parseFrame(*this, data, len, cfl::Shape::Large2, &inlineBody, true);
    // Leaves before _count is touched, so an incomplete or bad frame keeps the former list.
    if (used <= 0) return used;
    // The lambda below appends at _groupId[_count], so a reused object would otherwise add to its
    // old list.
    _count = 0;
    int rc = cfl::TinyXmlReader(*this)
                 .element(
                     "groups",
                     [this](const TiXmlElement* groups) {
                         if (groups == nullptr) return 0;
                         // The limit is tested before each store, so the highest index written is
                         // 31; further elements are ignored without an error.
                         for (const TiXmlElement* e = groups->FirstChildElement("groupid");
                              e != nullptr && _count < (uint32)kMaxGroups; e = e->NextSiblingElement("groupid")) {
                             uint32 id = 0;
                             // id starts at 0 and the slot is taken either way: 7, an empty
                             // element and 9 give 7, 0, 9 and _count 3.
                             if (const char* text = e->GetText()) cfl::convertValue(text, id);
                             _groupId[_count++] = id;
                         }
                         return 0;
                     },
                     cfl::Presence::Optional)
                 .readDocument(getBody(), getBodyLen());
    // Success returns the size of the frame, not the reader's own result, so the caller knows how
    // many bytes were consumed.
    return rc < 0 ? -1 : used;
}

CFL_REQUEST_FACTORY(CFLCUGetUsergroupRequest)
CFL_RESPONSE_FACTORY(CFLCUGetUsergroupResponse)
