/*
 * Joins a request without pairs to a small XML answer. The request is written by the form codec
 * from an empty list but read by its head alone, while the answer is written and read through one
 * shared element list.
 */
#include "protocol/CFL_Fun/CFL_Fun_UnregisterFromBls.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// The request carries no pair: its body is emptied.
struct UnregisterPairs {
    // The form settings sit in the list type because writeForm is given only that type and the
    // message.
    static constexpr auto kKnobs = cfl::urlForm().line(128);
    template <class M, class F>
    static constexpr void fields(F&&) {}
};

struct UnregisterAnswer {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("time", &M::_time);
    }
};

}  // namespace

CFLUnregisterFromBlsRequest::CFLUnregisterFromBlsRequest() {
    cfl::initRequest<UnregisterPairs>(*this, CFL_UNREGISTER_FROM_BLS);
}
CFLUnregisterFromBlsRequest::~CFLUnregisterFromBlsRequest() {}

int CFLUnregisterFromBlsRequest::serialize() { return cfl::writeForm<UnregisterPairs>(*this); }

// The request class has no members of its own, so a body would have nowhere to go.
int CFLUnregisterFromBlsRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Plain);
}

CFLUnregisterFromBlsResponse::CFLUnregisterFromBlsResponse() {
    cfl::initResponse<UnregisterAnswer>(*this, CFL_UNREGISTER_FROM_BLS);
}
CFLUnregisterFromBlsResponse::~CFLUnregisterFromBlsResponse() {}

int CFLUnregisterFromBlsResponse::serialize() { return cfl::writeTinyXml<UnregisterAnswer>(*this); }

int CFLUnregisterFromBlsResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<UnregisterAnswer>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLUnregisterFromBlsRequest)
CFL_RESPONSE_FACTORY(CFLUnregisterFromBlsResponse)
