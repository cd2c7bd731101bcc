// "AlarmRecordExtend": extends the recording of an alarm: a plan id, an
// extension time, a camera id and an alarm code; the answer carries the
// same four values.
//
//   request  UrlHelper   planid=..&extendtime=..&cameraId=..&alarmCode=..
//   answer   XmlHelper   <body><planid/><extendtime/><cameraId/><alarmCode/></body>
//
// The two 64-bit values travel as the signed decimal text of their bits (2^63
// and above as negative numbers) and read back bit for bit; texts as they
// are, cut to 63 characters on reading. The readers set every field: a key or
// element the body lacks gives 0 or the empty text, and so does an answer
// body that is not XML (its reading still succeeds).
#ifndef CFL_CU_ALARMRECORDEXTEND_H
#define CFL_CU_ALARMRECORDEXTEND_H

#include "../CFL_Message.h"

class FERRIN_API CFLAlarmRecordExtendRequest : public CFLMessageRequest {
public:
    // Every field zero or empty; method POST.
    CFLAlarmRecordExtendRequest();
    ~CFLAlarmRecordExtendRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint64 planid;       // "planid"
    uint64 extendtime;   // "extendtime"
    char cameraId[64];   // "cameraId"
    char alarmCode[64];  // "alarmCode"
};

class FERRIN_API CFLAlarmRecordExtendResponse : public CFLMessageResponse {
public:
    // Every field zero or empty.
    CFLAlarmRecordExtendResponse();
    ~CFLAlarmRecordExtendResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint64 planid;       // "planid"
    uint64 extendtime;   // "extendtime"
    char cameraId[64];   // "cameraId"
    char alarmCode[64];  // "alarmCode"
};

#endif
