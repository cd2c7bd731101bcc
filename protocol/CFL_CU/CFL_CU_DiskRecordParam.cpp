/*
 * Sends the disc record parameters of a device as one form and takes an answer that is nothing but
 * a head. The request's constructor, writer and reader share one list, so a parameter added there
 * is handled in all three. The answer has no fields and goes straight to the head functions.
 */
#include "protocol/CFL_CU/CFL_CU_DiskRecordParam.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

namespace {

// The pairs in wire order.
struct ParamPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(192).pairBuf(1024);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_devId", &M::_devId);
        // This is the longest pair: "&_password=" takes 11 characters and the text up to 31, so 42
        // in all before any escaping, against a 192-byte line.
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

int CFLCUDiskRecordParamRequest::serialize() { return cfl::writeForm<ParamPairs>(*this); }

int CFLCUDiskRecordParamRequest::deserialize(char* data, int len) {
    return cfl::readForm<ParamPairs>(*this, data, len);
}

CFLCUDiskRecordParamResponse::CFLCUDiskRecordParamResponse() {
    cfl::initResponse<cfl::NoFields>(*this, CFL_CU_DISK_RECORD_PARAM);
}
CFLCUDiskRecordParamResponse::~CFLCUDiskRecordParamResponse() {}

int CFLCUDiskRecordParamResponse::serialize() { return cfl::writeHead(*this); }

int CFLCUDiskRecordParamResponse::deserialize(char* data, int len) {
    // Success speaks for the head alone and says nothing about what a body contains.
    return cfl::readHead(*this, data, len, cfl::Shape::Plain);
}

CFL_REQUEST_FACTORY(CFLCUDiskRecordParamRequest)
CFL_RESPONSE_FACTORY(CFLCUDiskRecordParamResponse)
