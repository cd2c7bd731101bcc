/*
 * Asks for the camera ids of a domain's users. The request's constructor, writer and reader share
 * one pair table and must keep naming the same one, or the two ends would disagree on the keys.
 */
#include "protocol/CFL_CU/CFL_CU_GetUserCameraId.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/CFL_CU/detail/CFL_CU_UserDomainFields.h"
CFLCU_GetUserCameraIdRequest::CFLCU_GetUserCameraIdRequest() {
    cfl::initRequest<cfl::UserDomainPairs>(*this, CFL_CU_GET_USER_CAMERA_ID);
}
CFLCU_GetUserCameraIdRequest::~CFLCU_GetUserCameraIdRequest() {}

int CFLCU_GetUserCameraIdRequest::serialize() { return cfl::writeUrlHelper<cfl::UserDomainPairs>(*this); }

int CFLCU_GetUserCameraIdRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<cfl::UserDomainPairs>(*this, data, len);
}

// No pair table is given, so whoever receives the answer has to read the body itself.
CFLCU_GetUserCameraIdResponse::CFLCU_GetUserCameraIdResponse() : CFLHeadResponse(CFL_CU_GET_USER_CAMERA_ID) {}
CFLCU_GetUserCameraIdResponse::~CFLCU_GetUserCameraIdResponse() {}

CFL_REQUEST_FACTORY(CFLCU_GetUserCameraIdRequest)
CFL_RESPONSE_FACTORY(CFLCU_GetUserCameraIdResponse)
