/*
 * Maps the picture request to XML through two row tables, one for a device and one for the
 * extension values. encode_params() and decode_params() use the same tables, so an element name is
 * changed in one place for both directions. The devices go first and the extension record second.
 * The answer only hands its operation code to the salt base.
 */
#include "protocol/CFL_DMS/CFL_DMS_CatchPic.h"

#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

namespace {

const cfl::CtcRow<devInfo> kDeviceRows[] = {
    cfl::ctcValue("DeviceId", &devInfo::_deviceId),
    cfl::ctcValue("DeviceIp", &devInfo::_deviceIP),
    cfl::ctcValue("Channel", &devInfo::_channel).writeSigned(),
};
const cfl::CtcList<devInfo> kDevices = cfl::CtcList<devInfo>("devInfo", kDeviceRows).in("DevList");

const cfl::CtcRow<CFLDMSStartCatchPicRequest> kExtraRows[] = {
    cfl::ctcValue("doorCardId", &CFLDMSStartCatchPicRequest::m_doorCard),
    cfl::ctcValue("extendStr", &CFLDMSStartCatchPicRequest::m_extendStr),
    cfl::ctcValue("extendInt", &CFLDMSStartCatchPicRequest::m_extendInt).writeUnsigned().readUnsigned(),
};

}  // namespace

CFLDMSStartCatchPicRequest::CFLDMSStartCatchPicRequest() : m_extendInt(0) {
    // NoFields names no members to initRequest(), so the constructor empties them itself.
    m_doorCard[0] = 0;
    m_extendStr[0] = 0;
    cfl::initRequest<cfl::NoFields>(*this, CFL_DMS_START_CATCH_PIC);
}
CFLDMSStartCatchPicRequest::~CFLDMSStartCatchPicRequest() {}

int CFLDMSStartCatchPicRequest::encode_params(CTCXml& xml) {
    kDevices.write(xml, m_devList);
    cfl::ctcWriteRecord(xml, "exTraMsg", *this, kExtraRows);
    return 0;
}

int CFLDMSStartCatchPicRequest::decode_params(CTCXml& xml) {
    int r = kDevices.read(xml, m_devList);
    // Leaves before the extension record is read, so the three extension members keep their old
    // values.
    if (r < 0) return r;
    cfl::ctcReadRecord(xml, "exTraMsg", *this, kExtraRows);
    return 0;
}

CFLDMSStartCatchPicResponse::CFLDMSStartCatchPicResponse() : CFLSaltRequiredResponse(CFL_DMS_START_CATCH_PIC) {}
CFLDMSStartCatchPicResponse::~CFLDMSStartCatchPicResponse() {}

CFL_REQUEST_FACTORY(CFLDMSStartCatchPicRequest)
CFL_RESPONSE_FACTORY(CFLDMSStartCatchPicResponse)
