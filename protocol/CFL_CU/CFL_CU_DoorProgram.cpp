/*
 * Moves a door program in two parts: the named values pass through the paramblock helpers, while
 * the opaque block is kept as the large data of the base class. The block therefore has no part in
 * encode_params() or decode_params().
 */
#include "protocol/CFL_CU/CFL_CU_DoorProgram.h"

#include <string.h>

#include "protocol/CFL_CU/detail/CFL_CU_ParamBlock.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

CFLCUDoorProgramRequest::CFLCUDoorProgramRequest() : _userId(0), _type(0), _startTime(0), _endTime(0) {
    memset(_deviceId, 0, sizeof _deviceId);
    cfl::initRequest<cfl::NoFields>(*this, CFL_CU_DOOR_PROGRAM);
}
CFLCUDoorProgramRequest::~CFLCUDoorProgramRequest() {}

int CFLCUDoorProgramRequest::encode_params(CTCXml& xml) {
    // The element name here must match the one in decode_params(), or the receiver does not find
    // the values.
    paramblock::write(xml, "DoorProgram", *this);
    return 0;
}

int CFLCUDoorProgramRequest::decode_params(CTCXml& xml) {
    paramblock::read(xml, "DoorProgram", *this);
    return 0;
}

void CFLCUDoorProgramRequest::setParam(char* data, int length) { paramblock::setBlock(*this, data, length); }
char* CFLCUDoorProgramRequest::getParam() { return getLargeData(); }
int CFLCUDoorProgramRequest::getParamLen() { return (int)getLargeDataLen(); }

CFLCUDoorProgramResponse::CFLCUDoorProgramResponse() : CFLSaltRequiredResponse(CFL_CU_DOOR_PROGRAM) {}
CFLCUDoorProgramResponse::~CFLCUDoorProgramResponse() {}

CFL_REQUEST_FACTORY(CFLCUDoorProgramRequest)
CFL_RESPONSE_FACTORY(CFLCUDoorProgramResponse)
