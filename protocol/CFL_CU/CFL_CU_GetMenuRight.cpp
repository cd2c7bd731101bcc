/*
 * Asks for a user's menu rights and answers with a list, as numbers in the plain message and as
 * texts in the Ex one. Both requests share one field table, while the answers build and read their
 * lists by hand under one shared tag. The Ex answer has two routes: serialize() alone puts the
 * list inline, but after encode() it writes only a head and the document in _encodeBuf has to
 * travel as the large body. On that route the receiver calls deserialize() for the head and then
 * decode() or FromStream() for the list.
 */
#include "protocol/CFL_CU/CFL_CU_GetMenuRight.h"

#include <stdio.h>
#include <string.h>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/codec/CFL_XmlHelperCodec.h"

namespace {

// Both requests name the user alone.
struct UserPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("userId", &M::userID);
    }
};

// One constant serves the writers and the readers of both answers, so the tag has to change for
// all of them together.
const char kRight[] = "type";

}  // namespace

// ---- getMenuRight ---------------------------------------------------------------

CFLCUGetMenuRightRequest::CFLCUGetMenuRightRequest() { cfl::initRequest<UserPairs>(*this, CFL_GET_MENU_RIGHT); }
CFLCUGetMenuRightRequest::~CFLCUGetMenuRightRequest() {}

int CFLCUGetMenuRightRequest::serialize() { return cfl::writeUrlHelper<UserPairs>(*this); }

int CFLCUGetMenuRightRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<UserPairs>(*this, data, len);
}

CFLCUGetMenuRightResponse::CFLCUGetMenuRightResponse() { cfl::initResponse<cfl::NoFields>(*this, CFL_GET_MENU_RIGHT); }
CFLCUGetMenuRightResponse::~CFLCUGetMenuRightResponse() {}

int CFLCUGetMenuRightResponse::serialize() { return cfl::XmlHelperWriter(*this).list(kRight, m_rights).finish(); }

int CFLCUGetMenuRightResponse::deserialize(char* data, int len) {
    return cfl::XmlHelperReader(*this).list(kRight, m_rights, cfl::ListFill::Clear).read(data, len, cfl::Shape::Plain);
}

// ---- getMenuRightEx -------------------------------------------------------------

CFLCUGetMenuRightExRequest::CFLCUGetMenuRightExRequest() { cfl::initRequest<UserPairs>(*this, CFL_GET_MENU_RIGHT_EX); }
CFLCUGetMenuRightExRequest::~CFLCUGetMenuRightExRequest() {}

int CFLCUGetMenuRightExRequest::serialize() { return cfl::writeUrlHelper<UserPairs>(*this); }

int CFLCUGetMenuRightExRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<UserPairs>(*this, data, len);
}

CFLCUGetMenuRightExResponse::CFLCUGetMenuRightExResponse() {
    cfl::initResponse<cfl::NoFields>(*this, CFL_GET_MENU_RIGHT_EX);
}
CFLCUGetMenuRightExResponse::~CFLCUGetMenuRightExResponse() {}

int CFLCUGetMenuRightExResponse::serialize() {
    // A filled _encodeBuf switches the route, and from then on m_rights is not looked at here.
    // Rights changed after encode() reach the peer only through another encode().
    if (_encodeBuf.empty()) return cfl::XmlHelperWriter(*this).list(kRight, m_rights).finish();
    // The document travels as the large body: the head as encode() left it,
    // or announcing the large body the sender attached.
    return cfl::writeHead(*this, cfl::kKeepContentType, getLargeBody() ? cfl::HeadBody::Keep : cfl::HeadBody::AsSet);
}

int CFLCUGetMenuRightExResponse::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large1);
}

int CFLCUGetMenuRightExResponse::encode() {
    std::string text;
    // The text is printed into a local string and swapped in only on success, so a failure leaves
    // _encodeBuf, contentType and contentLength as they were.
    if (cfl::XmlHelperWriter(*this).list(kRight, m_rights).print(text) < 0) return -1;
    _encodeBuf.swap(text);
    contentType = CONTENT_TYPE_XML;
    contentLength = (int)_encodeBuf.size();
    return 0;
}

int CFLCUGetMenuRightExResponse::decode(char* data, int len) {
    return cfl::XmlHelperReader(*this).list(kRight, m_rights, cfl::ListFill::Clear).readBody(data, len) < 0 ? -1 : 0;
}

int CFLCUGetMenuRightExResponse::FromStream(char* data) {
    if (data == nullptr) return -1;
    cfl::XmlHelperReader r(*this);
    // The length is capped at kMaxPeerAllocation, so data must hold a NUL or be readable for that
    // many bytes. The result of readBody is dropped because parsed() below decides success, which
    // is also why the reader is a named object here and a temporary in decode().
    r.list(kRight, m_rights, cfl::ListFill::Clear).readBody(data, (int)strnlen(data, (size_t)cfl::kMaxPeerAllocation));
    if (r.parsed()) return 0;
    printf("[KELProto]CFLCUGetMenuRightExResponse::FromStream xmlHelper.FromStream failed, Ret[%d]\n", -1);
    return -1;
}

CFL_REQUEST_FACTORY(CFLCUGetMenuRightRequest)
CFL_RESPONSE_FACTORY(CFLCUGetMenuRightResponse)
CFL_REQUEST_FACTORY(CFLCUGetMenuRightExRequest)
CFL_RESPONSE_FACTORY(CFLCUGetMenuRightExResponse)
