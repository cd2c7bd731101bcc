#include "protocol/CFL_CU/CFL_CU_GetUserCameraId.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/CFL_CU/detail/CFL_CU_UserDomainFields.h"
CFLCU_GetUserCameraIdRequest::CFLCU_GetUserCameraIdRequest() {
    cfl::clearFields<cfl::UserDomainPairs>(*this);
    _operation = CFL_CU_GET_USER_CAMERA_ID;
    method = HTTP_METHOD_POST;
}
CFLCU_GetUserCameraIdRequest::~CFLCU_GetUserCameraIdRequest() {}

int CFLCU_GetUserCameraIdRequest::serialize() {
    cfl::UrlHelperWriter w(*this);
    return cfl::writeFields<cfl::UserDomainPairs>(w, *this);
}

int CFLCU_GetUserCameraIdRequest::deserialize(char* data, int len) {
    cfl::UrlHelperReader r(*this);
    return cfl::readFields<cfl::UserDomainPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCU_GetUserCameraIdResponse::CFLCU_GetUserCameraIdResponse() : CFLHeadResponse(CFL_CU_GET_USER_CAMERA_ID) {}
CFLCU_GetUserCameraIdResponse::~CFLCU_GetUserCameraIdResponse() {}

CFL_REQUEST_FACTORY(CFLCU_GetUserCameraIdRequest)
CFL_RESPONSE_FACTORY(CFLCU_GetUserCameraIdResponse)
