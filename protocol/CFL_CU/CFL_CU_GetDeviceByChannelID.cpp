#include "protocol/CFL_CU/CFL_CU_GetDeviceByChannelID.h"

#include <stdlib.h>
#include <string.h>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/CFL_CU/detail/CFL_CU_DevStatusReader.h"
#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

CFLCUGetDeviceByChannelIDRequest::CFLCUGetDeviceByChannelIDRequest() {
    memset(devicesid, 0, sizeof devicesid);
    memset(channelid, 0, sizeof channelid);
    cfl::initRequest<cfl::NoFields>(*this, CFL_CU_GET_DEVICE_BY_CHANNEL_ID);
}
CFLCUGetDeviceByChannelIDRequest::~CFLCUGetDeviceByChannelIDRequest() {}

int CFLCUGetDeviceByChannelIDRequest::serialize() {
    return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_OCTET_STREAM, cfl::HeadBody::Keep);
}

int CFLCUGetDeviceByChannelIDRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Plain);
}

CFLCUGetDeviceByChannelIDResponse::CFLCUGetDeviceByChannelIDResponse()
    : CFLHeadResponse(CFL_CU_GET_DEVICE_BY_CHANNEL_ID) {}
CFLCUGetDeviceByChannelIDResponse::~CFLCUGetDeviceByChannelIDResponse() {}

int CFLCUGetDeviceByChannelIDResponse::decode(const char* data, int len, int flag) {
    if (data == nullptr || len < 0 || len > cfl::kMaxPeerAllocation) return -1;
    if (flag != 0) return 0;
    return cfl::readDeviceStatus(data, len, _statusMap, -1);
}

int cfl::readDeviceStatus(const char* data, int len, mapDevStatus& map, int noItem) {
    if (data == nullptr || len < 0 || len > cfl::kMaxPeerAllocation) return -1;
    map.clear();
    cfl::RecordBudget budget;
    return cfl::ctcLoad(data, len, [&map, &budget, noItem](CTCXml& doc) {
        if (!doc.hasChild("DevStatus")) return -2;
        return cfl::ctcLevel(doc, "DevStatus", cfl::Presence::Required, [&map, &budget, noItem](CTCXml& d) {
            if (!d.hasChild("item")) return noItem;
            return cfl::ctcEach(d, "item", [&map, &budget](CTCXml& item) {
                std::string id = item.get_string_attr("Id");
                // strtol, the low 32 bits kept.
                int32 status = (int32)(uint32)strtol(item.get_string_attr("Status").c_str(), nullptr, 10);
                if (!budget.take(sizeof(mapDevStatus::value_type) + id.size())) return -1;
                map[id] = status;
                return 0;
            });
        });
    });
}

CFL_REQUEST_FACTORY(CFLCUGetDeviceByChannelIDRequest)
CFL_RESPONSE_FACTORY(CFLCUGetDeviceByChannelIDResponse)
