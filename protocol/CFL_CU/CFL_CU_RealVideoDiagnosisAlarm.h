// The real-time video diagnosis alarm ("cuRealVideoDiagAlarm"): the device,
// the time of occurrence and one diagnosis record with its detection
// results.
//
//   request  the head alone; the alarm travels as a document that encode()
//            builds and the sender attaches as the large body:
//              <DiagnosisInfo devId=".." occurTime=".." diagnosisID=".." project=".."
//                             task=".." profile=".." deviceID=".." startTime=".."
//                             endTime=".." videoChannel=".." videoStreamType=".."
//                             count="n">
//                <VideoDetection type=".." state=".." value=".." duration=".."/> ...
//              </DiagnosisInfo>
//   answer   TinyXML "useless" (the salt, required)
#ifndef CFL_CU_REALVIDEODIAGNOSISALARM_H
#define CFL_CU_REALVIDEODIAGNOSISALARM_H

#include "../CFL_Fun/CFL_Fun_Common.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCURealVideoDiagnosisAlarmRequest : public CFLMessageRequest {
public:
    CFLCURealVideoDiagnosisAlarmRequest();
    ~CFLCURealVideoDiagnosisAlarmRequest() override;
    // The head alone, no URL or content type of its own (as the sender left
    // them); Content-Length announces the attached large body.
    int serialize() override;
    // Reads the head in the large-2 shape and no body.
    int deserialize(char* data, int len) override;

    // Builds the alarm document into a new _data (the text and its NUL;
    // _dataLen the text's length plus 1).
    int32 encode();
    // Reads the alarm document of the size bytes at text (an earlier NUL
    // ends it) straight into the fields ("devId" cut to 31 characters, the
    // texts of the record and its results to 259); the results read are
    // appended to those _diagnosisInfo holds. 0; -1 for a null text or a
    // size below 1 (nothing changed); -2 after the line "decode failed,
    // err=<why>." on standard output when the text does not load or lacks an
    // element it needs, -3 after "decode failed." for any other failure,
    // with what was read before kept; -1 once the results would pass 64 MiB.
    // decode() leaves _data.
    int32 decode(char* text, int32 size);
    // Valid until the next encode().
    char* GetEncodeBuf();
    uint32 GetEncodeBufLen();

    char* _data;                    // the encoded document, owned
    uint32 _dataLen;                // its length plus the NUL
    char _devId[32];                // "devId"
    uint32 _occurTime;              // "occurTime"
    DIAGNOSISIINFO _diagnosisInfo;  // the record's attributes and results
};

class FERRIN_API CFLCURealVideoDiagnosisAlarmResponse : public CFLSaltRequiredResponse {
public:
    CFLCURealVideoDiagnosisAlarmResponse();
    ~CFLCURealVideoDiagnosisAlarmResponse() override;
};

#endif
