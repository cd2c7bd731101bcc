/*
 * Sends a device's per-lane traffic figures as an XML document and reads them back. serialize
 * builds the document in memory, prints it into the message body and then writes the frame;
 * deserialize parses the frame first and then walks the document. Both use one attribute table for
 * the lane records and the same limit on lanes. The answer carries no document, so its two methods
 * deal with the head alone.
 */
#include "protocol/CFL_PCSPTS/CFL_DevTrafficFlow.h"

#include <string.h>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/codec/CFL_PugiCodec.h"

namespace xml = qrn::pugi;

namespace {

using Lane = CFLDevTrafficFlowRequest::TRAFFIC_FLOW_LANE_STATE;
// Bounds the lanes in both directions; it must not exceed the number of records _stuTrafficLane
// holds.
const int kMaxLanes = 8;

// The attributes of a "flowState" element, in wire order.
const cfl::PugiAttr<Lane> kLaneAttrs[] = {
    {"DateTime", &Lane::DateTime},
    {"DetectorID", &Lane::DetectorID},
    {"Volume", &Lane::Volume},
    {"FlowRate", &Lane::FlowRate},
    {"AverageSpeed", &Lane::AverageSpeed},
    {"TimeOccupancy", &Lane::TimeOccupancy},
    {"TimeHeadway", &Lane::TimeHeadway},
    {"Length", &Lane::Length},
    {"BackOfQueue", &Lane::BackOfQueue},
    {"TravelTime", &Lane::TravelTime},
    {"Delay", &Lane::Delay},
    {"MotoVehicles", &Lane::MotoVehicles},
    {"SmallVehicles", &Lane::SmallVehicles},
    {"MediumVehicles", &Lane::MediumVehicles},
    {"LargeVehicles", &Lane::LargeVehicles},
    {"LongVehicles", &Lane::LongVehicles},
    {"State", &Lane::State},
    {"Flow", &Lane::Flow},
    {"Period", &Lane::Period},
    {"DrivingDir", &Lane::DrivingDir},
    {"Direction", &Lane::Direction},
    {"PeriodBySeconds", &Lane::PeriodBySeconds},
    {"SpaceOccupyRatio", &Lane::SpaceOccupyRatio},
    {"SpaceHeadway", &Lane::SpaceHeadway},
    {"LeftVehicles", &Lane::nLeftVehicles},
    {"RightVehicles", &Lane::nRightVehicles},
    {"StraightVehicles", &Lane::nStraightVehicles},
    {"UTurnVehicles", &Lane::nUTurnVehicles},
    {"PassengerCarVehicles", &Lane::nPassengerCarVehicles},
    {"LargeTruckVehicles", &Lane::nLargeTruckVehicles},
    {"MidTruckVehicles", &Lane::nMidTruckVehicles},
    {"SaloonCarVehicles", &Lane::nSaloonCarVehicles},
    {"MicrobusVehicles", &Lane::nMicrobusVehicles},
    {"MicroTruckVehicles", &Lane::nMicroTruckVehicles},
    {"TricycleVehicles", &Lane::nTricycleVehicles},
    {"MotorcycleVehicles", &Lane::nMotorcycleVehicles},
    {"PasserbyVehicles", &Lane::nPasserbyVehicles},
    {"CustomFlowAttribute", &Lane::nCustomFlowAttribute},
};
// Adding or dropping a row changes what travels, so the build stops until this number is changed
// too.
static_assert(sizeof kLaneAttrs / sizeof kLaneAttrs[0] == 38, "a lane record travels as 38 attributes");

// A child element holding one text; false when it cannot be added.
template <class T>
bool appendText(xml::xml_node parent, const char* name, const T& value) {
    // pugixml returns an empty node when it cannot append, and that node tests false, so set() is
    // not reached.
    xml::xml_node e = parent.append_child(name);
    return e && e.text().set(value);
}

}  // namespace

// The request's document is written and read by hand (its lanes as the
// attributes of repeated elements) and the answer is its head alone: no
// list; the request's constructor clears its members itself.
CFLDevTrafficFlowRequest::CFLDevTrafficFlowRequest() : _trafficLaneNum(0) {
    cfl::initRequest<cfl::NoFields>(*this, CFL_DEVTRAFFIC_FLOW);
    // initRequest gets an empty field list here, so a new member has to be cleared by hand. memset
    // suits the lane records only while they hold plain data.
    memset(_channelId, 0, sizeof _channelId);
    memset(_direct, 0, sizeof _direct);
    memset(_stuTrafficLane, 0, sizeof _stuTrafficLane);
}
CFLDevTrafficFlowRequest::~CFLDevTrafficFlowRequest() {}

int CFLDevTrafficFlowRequest::serialize() {
    cfl::writeRequestUrl(*this);
    // The count always tells the lanes that are written.
    int lanes = _trafficLaneNum < 0 ? 0 : (_trafficLaneNum > kMaxLanes ? kMaxLanes : _trafficLaneNum);
    char channel[sizeof _channelId];
    char direct[sizeof _direct];
    cfl::copyText(channel, _channelId);
    cfl::copyText(direct, _direct);

    xml::xml_document doc;
    if (!cfl::addDeclaration(doc, "utf-8")) return -1;
    xml::xml_node root = doc.append_child("DevTrafficFlow");
    if (!root || !appendText(root, "channelId", channel) || !appendText(root, "direct", direct) ||
        !appendText(root, "trafficLaneNum", lanes))
        return -1;
    // No lane number is written: the order of the elements is the order of the array, and the
    // reader relies on it. With 0 lanes the document ends after the count.
    for (int i = 0; i < lanes; ++i)
        if (!cfl::writeAttributes(root.append_child("flowState"), _stuTrafficLane[i], kLaneAttrs)) return -1;

    contentType = CONTENT_TYPE_XML;
    // The body must be printed before writeFrame, which sends what the message holds by then.
    if (cfl::printBody(*this, doc) < 0) return -1;
    return cfl::writeFrame(*this);
}

int CFLDevTrafficFlowRequest::deserialize(char* data, int len) {
    bool body = false;
    int used = cfl::parseFrame(*this, data, len, cfl::Shape::Plain, &body);
    // Zero and negative results go back to the caller unchanged, before the document is looked at.
    if (used <= 0) return used;

    xml::xml_document doc;
    if (!cfl::loadBody(*this, doc)) return -1;
    xml::xml_node root = doc.child("DevTrafficFlow");
    if (!root) return -1;
    // Only the presence of the element is required; its text may be empty. Values are stored as
    // they are found, so a document refused further down may already have changed _channelId or
    // _direct.
    xml::xml_node channel = root.child("channelId");
    if (!channel) return -1;
    cfl::copyText(_channelId, channel.text().as_string(""));
    xml::xml_node direct = root.child("direct");
    if (!direct) return -1;
    cfl::copyText(_direct, direct.text().as_string(""));
    xml::xml_node count = root.child("trafficLaneNum");
    if (!count) return -1;
    // An empty count reads as 0. With 3 lanes received, a count of 5 becomes 3, a count of 2 stays
    // 2 and -1 becomes 0.
    int said = count.text().as_int(0);

    int lanes = 0;
    // Elements after the eighth are ignored, and array slots past the last element keep what they
    // held before.
    for (xml::xml_node e = root.child("flowState"); e && lanes < kMaxLanes; e = e.next_sibling("flowState"))
        cfl::readAttributes(e, _stuTrafficLane[lanes++], kLaneAttrs);
    // The count may not promise more lanes than were received.
    _trafficLaneNum = said < 0 ? 0 : (said > lanes ? lanes : said);
    return used;
}

CFLDevTrafficFlowResponse::CFLDevTrafficFlowResponse() {
    cfl::initResponse<cfl::NoFields>(*this, CFL_DEVTRAFFIC_FLOW);
    // Set once initResponse has run, so POST is the value that stays.
    method = HTTP_METHOD_POST;
}
CFLDevTrafficFlowResponse::~CFLDevTrafficFlowResponse() {}

int CFLDevTrafficFlowResponse::serialize() {
    return cfl::writeHead(*this, cfl::kKeepContentType, cfl::HeadBody::Clear);
}

int CFLDevTrafficFlowResponse::deserialize(char* data, int len) {
    // No document is loaded, so the result depends on the head parse alone.
    return cfl::readHead(*this, data, len, cfl::Shape::Plain);
}

CFL_REQUEST_FACTORY(CFLDevTrafficFlowRequest)
CFL_RESPONSE_FACTORY(CFLDevTrafficFlowResponse)
