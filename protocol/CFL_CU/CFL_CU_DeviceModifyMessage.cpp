/*
 * Carries a device and its channels as an XML text that travels apart from the message head. The
 * sender sets _op and calls encodexml(), then attaches the buffer it built; serialize() and
 * deserialize() handle the head alone, and the receiver passes the arrived text to dencode(),
 * which fills dfc_info and _op. Both directions walk the same two attribute tables, so a new
 * member needs one table line to be written and read. The request owns the encode buffer and the
 * device record.
 */
#include "protocol/CFL_CU/CFL_CU_DeviceModifyMessage.h"

#include <string.h>

#include <new>
#include <string>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/codec/CFL_PugiCodec.h"
#include "protocol/codec/CFL_TinyXmlAttributes.h"

namespace {

using Dev = DB_DevInfo_Protocol;
using Chn = DB_Channel_Info_Protocol;

// The attributes of "device" behind "op", in the order they are written.
const cfl::TinyAttr<Dev> kDevice[] = {
    {"id", &Dev::id},
    {"name", &Dev::name},
    {"desc", &Dev::desc},
    {"manufac", &Dev::manufac},
    {"username", &Dev::username},
    {"password", &Dev::password},
    {"ip", &Dev::ip},
    {"port", &Dev::port},
    {"type", &Dev::type},
    {"model", &Dev::model},
    {"channels", &Dev::channels},
    {"alarms", &Dev::alarms},
    {"devDBId", &Dev::devDBId},
    {"status", &Dev::status},
    {"orgCoding", &Dev::orgCoding},
    {"loginType", &Dev::loginType},
    {"phyIp", &Dev::phyIp},
    {"phyPort", &Dev::phyPort},
    {"regId", &Dev::regId},
    {"serverId", &Dev::serverId},
    {"assistStream", &Dev::assistStream},
    {"encode", &Dev::enCode},
};

// The attributes of "channel", in the order they are written.
const cfl::TinyAttr<Chn> kChannel[] = {
    {"dbid", &Chn::dbid},
    {"channelid", &Chn::channelid},
    {"title", &Chn::title},
    {"type", &Chn::type},
    {"channelno", &Chn::channelno},
    {"devId", &Chn::devId},
    {"domainid", &Chn::domainid},
    {"description", &Chn::description},
    {"mcddeviceid", &Chn::mcddeviceid},
    {"status", &Chn::status},
    {"gps", &Chn::gps},
    {"attr", &Chn::attr},
    {"isuse", &Chn::isuse},
    {"sonattr", &Chn::sonattr},
    {"op", &Chn::op},
};

const char kKey[] = "xml=";
// sizeof counts the terminating NUL, so one is taken off: 4 characters.
const size_t kKeyLen = sizeof kKey - 1;
// Room the encoded text gets beyond itself, at least.
const size_t kEncodeRoom = 1024;

// The document text of a device and its channels; false when it would pass
// limit characters. TinyXML throws std::bad_alloc when memory runs out.
bool deviceText(int32 op, const DEV_FULL_CHANNEL_INFO& info, std::string& text, size_t limit) {
    const Dev none = Dev();
    TiXmlDocument doc;
    // Linking hands the element to the document, which deletes it with itself. It is linked before
    // it is filled so that an exception while attributes are set leaks nothing.
    TiXmlElement* device = new TiXmlElement("device");
    doc.LinkEndChild(device);
    // "op" is written apart from kDevice because it belongs to the request, not to the device
    // record.
    device->SetAttribute("op", cfl::attributeNumber(op).c_str());
    cfl::writeAttributes(*device, info.pdevinfo ? *info.pdevinfo : none, kDevice);
    // The map gives the channels in ascending key order, but the key itself is not written. An
    // entry stored under 5 whose channelno is 7 is therefore filed under 7 by dencode().
    for (const auto& entry : info.channelmap) {
        TiXmlElement* channel = new TiXmlElement("channel");
        device->LinkEndChild(channel);
        cfl::writeAttributes(*channel, entry.second, kChannel);
    }
    return cfl::printText(doc, text, limit) >= 0;
}

}  // namespace

CFLCUDeviceModifyMessageRequest::CFLCUDeviceModifyMessageRequest() : _op(0) {
    cfl::initRequest<cfl::NoFields>(*this, CFL_CU_DEVICE_MODIFY_MESSAGE);
    _unit = UNIT_OP_CLIENT;
    cfl::noBuffers(_encodeBuf, _encodeLen);
}

CFLCUDeviceModifyMessageRequest::~CFLCUDeviceModifyMessageRequest() {
    cfl::freeBuffers(_encodeBuf, _encodeLen);
    // The record is released with delete, here and in dencode(), so a caller that sets pdevinfo
    // itself must give it one made with new and not keep ownership.
    delete dfc_info.pdevinfo;
    dfc_info.pdevinfo = nullptr;
}

int CFLCUDeviceModifyMessageRequest::serialize() { return cfl::writeHead(*this); }

int CFLCUDeviceModifyMessageRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

void CFLCUDeviceModifyMessageRequest::encodexml(DEV_FULL_CHANNEL_INFO& info) {
    try {
        std::string doc;
        // The limit leaves space for the key and the terminating NUL: 64 MiB is 67108864, less 4
        // and 1 gives 67108859 characters for the document.
        if (deviceText(_op, info, doc, (size_t)cfl::kMaxPeerAllocation - kKeyLen - 1)) {
            std::string text = kKey + doc;
            size_t room = text.size() + kEncodeRoom;
            // A text of 3000 characters gets 4024 bytes of room; near the limit the extra shrinks,
            // yet the NUL still fits because of the limit above.
            if (room > (size_t)cfl::kMaxPeerAllocation) room = (size_t)cfl::kMaxPeerAllocation;
            if (cfl::ownText(text, _encodeBuf, _encodeLen, cfl::TextLen::Text, room) == 0) return;
        }
    } catch (...) {
    }
    // No stale text may go out as this device's.
    cfl::freeBuffers(_encodeBuf, _encodeLen);
}

int CFLCUDeviceModifyMessageRequest::dencode(char* data, int len) {
    if (data == nullptr || len < 0 || len > cfl::kMaxPeerAllocation) return -1;
    try {
        // The search and the parse stay within len bytes and stop at an earlier NUL.
        int n = (int)strnlen(data, (size_t)len);
        // The key may stand behind other text: in "a=1&xml=<d/>" it is found at 4, so parsing
        // starts at 8 and covers 12 - 4 - 4 = 4 characters.
        int at = cfl::findBytes(data, n, kKey, (int)kKeyLen);
        if (at < 0) return -2;  // also an empty text: it holds no device
        // Whether it parsed whole is not asked: a device read as far as the
        // text holds one is taken.
        TiXmlDocument doc;
        cfl::parseTinyXml(doc, data + at + kKeyLen, n - at - (int)kKeyLen);
        const TiXmlElement* device = doc.FirstChildElement();
        if (device == nullptr) return -2;
        // The new record is made before the old one is deleted, so a failed allocation leaves the
        // previous device in place.
        Dev* dev = new (std::nothrow) Dev();
        if (dev == nullptr) return -1;
        delete dfc_info.pdevinfo;
        dfc_info.pdevinfo = dev;
        cfl::readAttributes(*device, *dev, kDevice);
        if (const char* op = device->Attribute("op")) cfl::convertValue(op, _op);
        cfl::RecordBudget budget;
        for (const TiXmlElement* c = device->FirstChildElement("channel"); c; c = c->NextSiblingElement("channel")) {
            // Each channel element is charged before it is stored, including one that only
            // replaces an earlier channel of the same number. Channels stored before the budget
            // ran out stay in the map.
            if (!budget.take(sizeof(Chn))) return -1;
            Chn channel = Chn();
            cfl::readAttributes(*c, channel, kChannel);
            // A channel without "channelno" lands under 0, since its record starts zeroed; of two
            // with the same number the later one wins.
            dfc_info.channelmap[channel.channelno] = channel;
        }
        return 0;
    } catch (...) {
        return -1;
    }
}

CFLCUDeviceModifyMessageResponse::CFLCUDeviceModifyMessageResponse() : CFLSaltResponse(CFL_CU_DEVICE_MODIFY_MESSAGE) {}
CFLCUDeviceModifyMessageResponse::~CFLCUDeviceModifyMessageResponse() {}

CFL_REQUEST_FACTORY(CFLCUDeviceModifyMessageRequest)
CFL_RESPONSE_FACTORY(CFLCUDeviceModifyMessageResponse)
