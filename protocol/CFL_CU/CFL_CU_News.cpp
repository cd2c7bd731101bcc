/*
 * Moves three news and subscription requests to and from UrlHelper bodies. Each request has one
 * list of key and member pairs, and its constructor, serialize() and deserialize() all run on that
 * list, so a field is added in a single place. The pairs are written in list order. The answers
 * carry no fields and only pass their operation code to the head-only base.
 */
#include "protocol/CFL_CU/CFL_CU_News.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// M is the message class and f is called once per pair with the key and a member pointer; the
// member's type tells the codec whether it handles a number or a text.
struct GetNewsPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_type", &M::_type);
        f("_new", &M::_newsId);
    }
};

// Kept apart from GetNewsPairs because the same member, _newsId, goes under another key here.
struct NotifyNewsPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_flag", &M::_flag);
        f("_newsId", &M::_newsId);
    }
};

struct PhoneSubscribePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The member must stay unsigned: 4294967295 fits in uint32, while the same bits in an
        // int32 would be written as -1.
        f("userId", &M::_userId);
        f("phoneId", &M::_phoneId);
        f("appId", &M::_appId);
        f("push_type", &M::_push_type);
        f("is_subscribe", &M::_is_subscribe);
        f("language", &M::_language);
        // A text although it may look like a number: "24" is kept as characters in a 32-byte
        // array, so its length is bounded by that array.
        f("timefmt", &M::_timefmt);
        f("dbOper", &M::_dbOper);
    }
};

}  // namespace

// ---- CU_GetNews -----------------------------------------------------------------

CFLCU_GetNewsRequest::CFLCU_GetNewsRequest() { cfl::initRequest<GetNewsPairs>(*this, CFL_CU_GETNEWS); }
CFLCU_GetNewsRequest::~CFLCU_GetNewsRequest() {}

int CFLCU_GetNewsRequest::serialize() { return cfl::writeUrlHelper<GetNewsPairs>(*this); }

int CFLCU_GetNewsRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<GetNewsPairs>(*this, data, len);
}

CFLCU_GetNewsResponse::CFLCU_GetNewsResponse() : CFLHeadResponse(CFL_CU_GETNEWS) {}
CFLCU_GetNewsResponse::~CFLCU_GetNewsResponse() {}

// ---- CU_NotifyNewsRequest -------------------------------------------------------

CFLCU_NotifyNewsRequestRequest::CFLCU_NotifyNewsRequestRequest() {
    cfl::initRequest<NotifyNewsPairs>(*this, CFL_CU_NOTIFYNEWSREQUEST);
}
CFLCU_NotifyNewsRequestRequest::~CFLCU_NotifyNewsRequestRequest() {}

int CFLCU_NotifyNewsRequestRequest::serialize() { return cfl::writeUrlHelper<NotifyNewsPairs>(*this); }

int CFLCU_NotifyNewsRequestRequest::deserialize(char* data, int len) {
    // Keys that do not come reset their members, so a reused object keeps nothing from the message
    // before.
    return cfl::readUrlHelper<NotifyNewsPairs>(*this, data, len);
}

// A short body gives -1 with this answer, but -2 with the other two when it is inline, so a caller
// cannot test all three for one code.
CFLCU_NotifyNewsRequestResponse::CFLCU_NotifyNewsRequestResponse() : CFLHeadResponse(CFL_CU_NOTIFYNEWSREQUEST) {}
CFLCU_NotifyNewsRequestResponse::~CFLCU_NotifyNewsRequestResponse() {}

// ---- cuPhoneSubscribe -----------------------------------------------------------

CFLCUPhoneSubscribeRequest::CFLCUPhoneSubscribeRequest() {
    cfl::initRequest<PhoneSubscribePairs>(*this, CFL_CU_PHONE_SUBSCRIBE);
}
CFLCUPhoneSubscribeRequest::~CFLCUPhoneSubscribeRequest() {}

int CFLCUPhoneSubscribeRequest::serialize() { return cfl::writeUrlHelper<PhoneSubscribePairs>(*this); }

int CFLCUPhoneSubscribeRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<PhoneSubscribePairs>(*this, data, len);
}

CFLCUPhoneSubscribeResponse::CFLCUPhoneSubscribeResponse() : CFLHeadResponse(CFL_CU_PHONE_SUBSCRIBE) {}
CFLCUPhoneSubscribeResponse::~CFLCUPhoneSubscribeResponse() {}

CFL_REQUEST_FACTORY(CFLCU_GetNewsRequest)
CFL_RESPONSE_FACTORY(CFLCU_GetNewsResponse)
CFL_REQUEST_FACTORY(CFLCU_NotifyNewsRequestRequest)
CFL_RESPONSE_FACTORY(CFLCU_NotifyNewsRequestResponse)
CFL_REQUEST_FACTORY(CFLCUPhoneSubscribeRequest)
CFL_RESPONSE_FACTORY(CFLCUPhoneSubscribeResponse)
