/*
 * Turns the id-to-flag map into a list of texts for the XML writer, and splits each text back into
 * a map entry through a callback on reading.
 */
#include "protocol/CFL_CU/CFL_CU_AllDeviceStatus.h"

#include <string.h>

#include <vector>

#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/codec/CFL_XmlHelperCodec.h"

namespace {

// The most characters of a device id taken from a "flag".
const size_t kMaxId = 255;

}  // namespace

CFLAllDeviceStatusRequest::CFLAllDeviceStatusRequest() {
    cfl::initRequest<cfl::NoFields>(*this, CFL_ALL_DEVICE_STATUS);
}
CFLAllDeviceStatusRequest::~CFLAllDeviceStatusRequest() {}

int CFLAllDeviceStatusRequest::serialize() {
    std::vector<std::string> flags;
    // Building the texts can run out of memory; the exception becomes -1 before the writer has
    // started on the message.
    try {
        flags.reserve(dmMap.size());
        // c_str() ends the id at its first NUL, so nothing behind one reaches the document.
        for (const AlldevStatusMap::value_type& e : dmMap)
            flags.push_back(std::string(e.first.c_str()) + (e.second ? "=true" : "=false"));
    } catch (...) {
        return -1;
    }
    return cfl::XmlHelperWriter(*this).list("flag", flags).finish(CONTENT_TYPE_OCTET_STREAM);
}

int CFLAllDeviceStatusRequest::deserialize(char* data, int len) {
    return cfl::XmlHelperReader(*this)
        .each("flag",
              [this](const char* text) {
                  // "cam1=true" gives idLen 4 and the value "true". A bare "true" serves as both
                  // parts: the id is "true" and the flag is set.
                  const char* eq = strchr(text, '=');
                  size_t idLen = eq != nullptr ? (size_t)(eq - text) : strlen(text);
                  const char* value = eq != nullptr ? eq + 1 : text;
                  dmMap.emplace(std::string(text, idLen < kMaxId ? idLen : kMaxId), strcmp(value, "true") == 0);
              })
        .read(data, len, cfl::Shape::Plain);
}

CFLAllDeviceStatusResponse::CFLAllDeviceStatusResponse() : CFLHeadResponse(CFL_ALL_DEVICE_STATUS) {}
CFLAllDeviceStatusResponse::~CFLAllDeviceStatusResponse() {}

CFL_REQUEST_FACTORY(CFLAllDeviceStatusRequest)
CFL_RESPONSE_FACTORY(CFLAllDeviceStatusResponse)
