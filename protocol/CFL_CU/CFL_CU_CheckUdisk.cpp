#include "protocol/CFL_CU/CFL_CU_CheckUdisk.h"

#include <string.h>
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// Work line of the pair, and the reader's pair buffer.
const int kLine = 128;

}  // namespace

CFLCUCheckUdiskIdRequest::CFLCUCheckUdiskIdRequest() {
    _operation = CFL_CU_CHECK_UDISK;
    method = HTTP_METHOD_POST;
    memset(_uDiskId, 0, sizeof _uDiskId);
}
CFLCUCheckUdiskIdRequest::~CFLCUCheckUdiskIdRequest() {}

int CFLCUCheckUdiskIdRequest::serialize() {
    return cfl::UrlFormWriter(*this, kLine).last().text("id", _uDiskId).finish();
}

int CFLCUCheckUdiskIdRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, kLine).val("id", _uDiskId).read(data, len, cfl::Shape::Plain);
}

CFLCUCheckUdiskIdResponse::CFLCUCheckUdiskIdResponse() : _status(-1) { _operation = CFL_CU_CHECK_UDISK; }
CFLCUCheckUdiskIdResponse::~CFLCUCheckUdiskIdResponse() {}

int CFLCUCheckUdiskIdResponse::serialize() { return cfl::TinyXmlWriter(*this).u32("status", (uint32)_status).finish(); }

int CFLCUCheckUdiskIdResponse::deserialize(char* data, int len) {
    return cfl::TinyXmlReader(*this).val("status", _status).read(data, len);
}

CFL_REQUEST_FACTORY(CFLCUCheckUdiskIdRequest)
CFL_RESPONSE_FACTORY(CFLCUCheckUdiskIdResponse)
