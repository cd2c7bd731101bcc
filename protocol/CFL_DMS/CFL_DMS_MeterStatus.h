// "dmsReportMeterStatus": one meter reading (gas, flow, temperature,
// pressure and a daily value, each with its status, plus the unit and
// channel numbers, the device code and the date) as an inline body of
// UrlHelper pairs, in this order:
//
//   _channelSeq=..&_dailyValue=..&_devCode=..&_flow=..&_gas=..&_pressure=..
//   &_tempreature=..&_unitSeq=..&_date=..&_dailyValueStat=..&_flowStat=..
//   &_gasStat=..&_pressureStat=..&_tempreatureStat=..
//
// Measurements are written with six decimals ("%f"), the other numbers as
// signed decimals (_date in 64 bits); nothing is escaped. The answer is the
// head alone.
#ifndef CFL_DMS_METERSTATUS_H
#define CFL_DMS_METERSTATUS_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLReportMeterStatusRequest : public CFLMessageRequest {
public:
    // Every field zero or empty; method POST.
    CFLReportMeterStatusRequest();
    ~CFLReportMeterStatusRequest() override;
    // The URL, the pairs (replacing the body), content type 5 and the frame.
    int serialize() override;
    // Every field is set: a key the body lacks gives 0 or an empty text.
    int deserialize(char* data, int len) override;

    char _devCode[64];     // "_devCode"
    int _unitSeq;          // "_unitSeq"
    int _channelSeq;       // "_channelSeq"
    float _gas;            // "_gas"
    int _gasStat;          // "_gasStat"
    float _flow;           // "_flow"
    int _flowStat;         // "_flowStat"
    float _tempreature;    // "_tempreature"
    int _tempreatureStat;  // "_tempreatureStat"
    float _pressure;       // "_pressure"
    int _pressureStat;     // "_pressureStat"
    float _dailyValue;     // "_dailyValue"
    int _dailyValueStat;   // "_dailyValueStat"
    int64 _date;           // "_date"
};

// Head only: the content type as set; deserialize() -1 for a short body.
class FERRIN_API CFLReportMeterStatusResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLReportMeterStatusResponse();
    ~CFLReportMeterStatusResponse() override;
};

#endif
