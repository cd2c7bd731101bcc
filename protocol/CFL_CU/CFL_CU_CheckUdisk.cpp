/*
 * Asks for the status of a disk by its id: the request is a URL-form body of one pair, the answer
 * an XML document with one element. Each message uses one field list in its constructor, writer
 * and reader, so these three stay in step. The status alone starts at a value other than zero.
 */
#include "protocol/CFL_CU/CFL_CU_CheckUdisk.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// The one pair, formatted in its work line and read through a pair buffer
// of the same size.
struct UdiskPair {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_uDiskId);
    }
};

struct StatusElement {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("status", &M::_status);
    }
};

}  // namespace

CFLCUCheckUdiskIdRequest::CFLCUCheckUdiskIdRequest() { cfl::initRequest<UdiskPair>(*this, CFL_CU_CHECK_UDISK); }
CFLCUCheckUdiskIdRequest::~CFLCUCheckUdiskIdRequest() {}

int CFLCUCheckUdiskIdRequest::serialize() { return cfl::writeForm<UdiskPair>(*this); }

int CFLCUCheckUdiskIdRequest::deserialize(char* data, int len) { return cfl::readForm<UdiskPair>(*this, data, len); }

CFLCUCheckUdiskIdResponse::CFLCUCheckUdiskIdResponse() {
    cfl::initResponse<StatusElement>(*this, CFL_CU_CHECK_UDISK);
    // Has to come after initResponse, which clears the listed field. An empty "status" leaves the
    // field, so a fresh answer then still shows -1 and not a 0 that looks received.
    _status = -1;
}
CFLCUCheckUdiskIdResponse::~CFLCUCheckUdiskIdResponse() {}

int CFLCUCheckUdiskIdResponse::serialize() { return cfl::writeTinyXml<StatusElement>(*this); }

int CFLCUCheckUdiskIdResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<StatusElement>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCUCheckUdiskIdRequest)
CFL_RESPONSE_FACTORY(CFLCUCheckUdiskIdResponse)
