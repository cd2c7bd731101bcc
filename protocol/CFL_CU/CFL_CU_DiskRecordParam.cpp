#include "protocol/CFL_CU/CFL_CU_DiskRecordParam.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// Work line of the request's pairs.
const int kLine = 192;
// The reader's pair buffer.
const int kPairBuffer = 1024;

// The pairs in wire order.
struct ParamPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_devId", &M::_devId);
        f("_password", &M::_password);
        f("_expectTime", &M::_expectTime);
        f("_dataCheckOsdEn", &M::_dataCheckOsdEn);
        f("_multiBurnerDataCheck", &M::_multiBurnerDataCheck);
        f("_multiBurnerDataCheckSpeed", &M::_multiBurnerDataCheckSpeed);
        f("_appendFile", &M::_appendFile);
        f("_dbOper", &M::_dbOper);
    }
};

}  // namespace

CFLCUDiskRecordParamRequest::CFLCUDiskRecordParamRequest() {
    cfl::initRequest<ParamPairs>(*this, CFL_CU_DISK_RECORD_PARAM);
}
CFLCUDiskRecordParamRequest::~CFLCUDiskRecordParamRequest() {}

int CFLCUDiskRecordParamRequest::serialize() {
    cfl::UrlFormWriter w(*this, kLine);
    return cfl::writeFields<ParamPairs>(w, *this);
}

int CFLCUDiskRecordParamRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kPairBuffer);
    return cfl::readFields<ParamPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUDiskRecordParamResponse::CFLCUDiskRecordParamResponse() { _operation = CFL_CU_DISK_RECORD_PARAM; }
CFLCUDiskRecordParamResponse::~CFLCUDiskRecordParamResponse() {}

int CFLCUDiskRecordParamResponse::serialize() { return cfl::writeHead(*this); }

int CFLCUDiskRecordParamResponse::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Plain);
}

CFL_REQUEST_FACTORY(CFLCUDiskRecordParamRequest)
CFL_RESPONSE_FACTORY(CFLCUDiskRecordParamResponse)
