// Alarm-related definition lists of a client unit: "alarmTypeQuery" fetches
// the alarm types, "datetimeTempQuery" the date-time templates of a
// database, "CU_ChnAlarmTypeQuery" the channel alarm types.
//
//   alarm-type request     URL-form  useless=<salt>
//   date-time request      URL-form  id=<database id, "%u">, behind any text
//                                    the host left in the body
//   channel request        URL-form  useless=<salt>; its reader reads no body
//   alarm-type answer      large message: inside "Params"
//                            <ATList><AlarmType><ATId/><ATName/><DeviceType/>
//                            <ATCategory/><BaseTypes/><RemarkInfo/><ATSys/>
//                            </AlarmType>...</ATList>
//   date-time answer       large message: inside "Params"
//                            <DTTList><DTT><DTIId/><DTIName/><DTIRemark/>
//                            <DTIFlag/></DTT>...</DTTList>
//   channel answer         large message without parameters; the channel
//                          alarm types are its raw data, carried unread
//
// The alarm-type and date-time readers take their one value without looking
// at its key: when "useless" (or "id") occurs anywhere in the body, the text
// behind the body's first "=", cut to 63 characters and trimmed, is the salt
// (its first three characters) or the database id (strtoul).
#ifndef CFL_CU_ALARMTYPEQUERY_H
#define CFL_CU_ALARMTYPEQUERY_H

#include <list>

#include "../CFL_LargeMessage.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUAlarmTypeQueryRequest : public CFLSaltRequest {
public:
    CFLCUAlarmTypeQueryRequest();
    ~CFLCUAlarmTypeQueryRequest() override;
};

// The alarm types. The sender fills _alarmTypes and calls encode(); the
// receiver calls decode() on the envelope (CFL_LargeMessage.h).
class FERRIN_API CFLCUAlarmTypeQueryResponse : public CFLLargeMessageResponse {
public:
    // One alarm type; the constructor zeroes every field.
    struct AlarmType {
        AlarmType();
        int32 id;              // "ATId"
        char name[64];         // "ATName"
        char devicetype[128];  // "DeviceType"
        int32 category;        // "ATCategory"
        char basetypes[128];   // "BaseTypes"
        char remark[256];      // "RemarkInfo"
        int32 sysflag;         // "ATSys"
    };

    CFLCUAlarmTypeQueryResponse();
    ~CFLCUAlarmTypeQueryResponse() override;

    // Writes "ATList" with one "AlarmType" per record, in list order (an
    // empty "ATList" for none).
    int encode_params(CTCXml& xml) override;
    // Appends the records of "ATList" to _alarmTypes, texts cut to their
    // fields (none for an "ATList" without "AlarmType"). 0; -1 once the
    // records would pass 64 MiB; throws as CTCXml does for a missing
    // "ATList" or value (decode() gives -2), the records read before kept.
    int decode_params(CTCXml& xml) override;

    std::list<AlarmType> _alarmTypes;
};

// The pair is formatted in a 4224-byte line.
class FERRIN_API CFLCUDatetimeTemplateQueryRequest : public CFLMessageRequest {
public:
    CFLCUDatetimeTemplateQueryRequest();
    ~CFLCUDatetimeTemplateQueryRequest() override;
    int serialize() override;
    // A body without "id" (or without "=") leaves _dbid.
    int deserialize(char* data, int len) override;

    int32 _dbid;  // "id"
};

// The date-time templates, as CFLCUAlarmTypeQueryResponse.
class FERRIN_API CFLCUDatetimeTemplateQueryResponse : public CFLLargeMessageResponse {
public:
    // One template; the constructor zeroes every field.
    struct DatetimeTemplate {
        DatetimeTemplate();
        int32 id;          // "DTIId"
        char name[64];     // "DTIName"
        char remark[256];  // "DTIRemark"
        char flag[512];    // "DTIFlag"
    };

    CFLCUDatetimeTemplateQueryResponse();
    ~CFLCUDatetimeTemplateQueryResponse() override;

    // "DTTList" with one "DTT" per record; as the alarm-type answer.
    int encode_params(CTCXml& xml) override;
    int decode_params(CTCXml& xml) override;

    std::list<DatetimeTemplate> _datetimes;
};

// Writes the salt as CFLSaltRequest does; reads the head alone, so the salt
// stays as it was.
class FERRIN_API CFLCUChnAlarmTypeQueryRequest : public CFLSaltShapedRequest<cfl::SaltRead::HeadOnly> {
public:
    CFLCUChnAlarmTypeQueryRequest();
    ~CFLCUChnAlarmTypeQueryRequest() override;
};

// The channel alarm types as raw data (setLargeData / getLargeData); no
// parameters of its own. serialize() and deserialize() are the base's.
class FERRIN_API CFLCUChnAlarmTypeQueryResponse : public CFLLargeMessageResponse {
public:
    CFLCUChnAlarmTypeQueryResponse();
    ~CFLCUChnAlarmTypeQueryResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;
};

#endif
