// "devTrafficFlow": the per-lane traffic statistics of one device channel.
//
// The request carries an XML document (text/xml):
//
//   <?xml version="1.0" encoding="utf-8"?>
//   <DevTrafficFlow>
//   <TAB><channelId>...</channelId>
//   <TAB><direct>...</direct>
//   <TAB><trafficLaneNum>N</trafficLaneNum>
//   <TAB><flowState DateTime="..." DetectorID="..." ... />   one per lane
//   </DevTrafficFlow>
//
// with one "flowState" element per lane in use (at most 8), each holding the
// 38 members of a lane record as attributes. The response has no body.
#ifndef CFL_DEVTRAFFICFLOW_H
#define CFL_DEVTRAFFICFLOW_H

#include "../CFL_Message.h"

class FERRIN_API CFLDevTrafficFlowRequest : public CFLMessageRequest {
public:
    // The statistics of one lane; each member travels as the attribute of
    // the same name ("LeftVehicles" and the following ones without the
    // leading "n").
    struct TRAFFIC_FLOW_LANE_STATE {
        int64 DateTime;
        int DetectorID;
        int Volume;
        int FlowRate;
        float AverageSpeed;
        float TimeOccupancy;
        float TimeHeadway;
        float Length;
        float BackOfQueue;
        float TravelTime;
        float Delay;
        int MotoVehicles;
        int SmallVehicles;
        int MediumVehicles;
        int LargeVehicles;
        int LongVehicles;
        int State;
        int Flow;
        int Period;
        int DrivingDir;
        int Direction;
        int PeriodBySeconds;
        float SpaceOccupyRatio;
        float SpaceHeadway;
        int nLeftVehicles;
        int nRightVehicles;
        int nStraightVehicles;
        int nUTurnVehicles;
        int nPassengerCarVehicles;
        int nLargeTruckVehicles;
        int nMidTruckVehicles;
        int nSaloonCarVehicles;
        int nMicrobusVehicles;
        int nMicroTruckVehicles;
        int nTricycleVehicles;
        int nMotorcycleVehicles;
        int nPasserbyVehicles;
        int nCustomFlowAttribute;
    };

    // Everything zero or empty, method POST.
    CFLDevTrafficFlowRequest();
    ~CFLDevTrafficFlowRequest() override;

    // Writes the frame with the document of lanes 0 up to the smaller of
    // _trafficLaneNum and 8 (none for 0 or below); "trafficLaneNum" carries
    // the number of lanes written.
    int serialize() override;
    // Needs "DevTrafficFlow", "channelId", "direct" and "trafficLaneNum". The
    // "flowState" elements fill lanes 0 to 7 in document order (further ones
    // are ignored); an absent attribute leaves its member. _trafficLaneNum
    // becomes the received count, kept between 0 and the number of lanes
    // read.
    int deserialize(char* data, int len) override;

    char _channelId[64];
    char _direct[4];
    int _trafficLaneNum;
    TRAFFIC_FLOW_LANE_STATE _stuTrafficLane[8];
};

// The answer: no body. Method POST like the request.
class FERRIN_API CFLDevTrafficFlowResponse : public CFLMessageResponse {
public:
    CFLDevTrafficFlowResponse();
    ~CFLDevTrafficFlowResponse() override;
    // Writes the frame without a body.
    int serialize() override;
    int deserialize(char* data, int len) override;
};

#endif
