// Record status of the client unit: "cuGetRecordStatus" asks, for one
// channel and one date, for the record status of the days;
// "cuGetRecordStatusPlus" asks the same for a list of cameras at once, the
// request carried as a document that encode() builds;
// "cfl_queryRecordStatus" asks whether one camera is recording and since
// when.
//
//   status request       URL-form  id=..&channelno=..&type=..&data=..&bBackupRecord=..&
//                                  (the date's key is "data"; the body ends with "&")
//   status answers       TinyXML   "day" (optional)
//   status plus request  the head alone; the document travels as the large body:
//                          <Record type=".." day=".." count="n">
//                            <list camaraID=".."/> ... one per camera, in order
//                          </Record>
//   query request        URL-form  id=..&cameraid=..
//   query answer         TinyXML   "recordingStatus", "begintime" (both required)
//
// The status answers and the status plus request are twins of the function
// server's (CFL_Fun_RecordStatus.h): one definition serves both units, and
// its contract (the answers' "day", the document, encode() and decode()) is
// stated once on it (protocol/detail/CFL_TwinRecordStatus.h). What differs
// here: the status request names one date ("data") where the function
// server's names a time window, carries no salt, and ends with "&"; the
// query request and answer are the client unit's alone.
#ifndef CFL_CU_RECORDSTATUS_H
#define CFL_CU_RECORDSTATUS_H

#include <list>
#include <string>

#include "../CFL_Message.h"

// Pairs through a 128-byte line and a 128-byte buffer.
class FERRIN_API CFLCUGetRecordStatusRequest : public CFLMessageRequest {
public:
    CFLCUGetRecordStatusRequest();
    ~CFLCUGetRecordStatusRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _type;          // "type"
    char _deviceId[64];   // "id"
    int32 _channel;       // "channelno"
    char _date[10];       // "data"
    bool _bBackupRecord;  // "bBackupRecord", the last pair (with its "&")
};

// The days answer.
class FERRIN_API CFLCUGetRecordStatusResponse : public CFLMessageResponse {
public:
    CFLCUGetRecordStatusResponse();
    ~CFLCUGetRecordStatusResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _days[128];  // "day"
};

// The status plus request: the head alone; encode() builds the document
// that the host attaches as the large body, decode() reads it back (as the
// function server's twin, CFLFunGetRecordStatusPlusRequest).
class FERRIN_API CFLCUGetRecordStatusPlusRequest : public CFLMessageRequest {
public:
    CFLCUGetRecordStatusPlusRequest();
    ~CFLCUGetRecordStatusPlusRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int encode();
    int decode(char* buf, int len);

    int32 _type;                           // attribute "type" of "Record"
    char _date[10];                        // attribute "day"
    std::list<std::string> _camaraIDList;  // one "list" with "camaraID" each
    char* _encodebuf;                      // the encoded document, owned
    int32 _encodelen;                      // its length without the NUL
};

// The answer of "cuGetRecordStatusPlus" (code 2045): the same body as
// CFLCUGetRecordStatusResponse.
class FERRIN_API CFLCUGetRecordStatusPlusResponse : public CFLMessageResponse {
public:
    CFLCUGetRecordStatusPlusResponse();
    ~CFLCUGetRecordStatusPlusResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _days[128];  // "day"
};

// Pairs through a 1024-byte line and a 1024-byte buffer.
class FERRIN_API CFLCUQueryRecordStatusRequest : public CFLMessageRequest {
public:
    CFLCUQueryRecordStatusRequest();
    ~CFLCUQueryRecordStatusRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _id;           // "id"
    char _cameraId[64];  // "cameraid", the last pair
};

class FERRIN_API CFLCUQueryRecordStatusResponse : public CFLMessageResponse {
public:
    CFLCUQueryRecordStatusResponse();
    ~CFLCUQueryRecordStatusResponse() override;
    int serialize() override;
    // -1 also for a missing element (those before it are stored already);
    // an element without text leaves its field.
    int deserialize(char* data, int len) override;

    int32 _recording;   // "recordingStatus"
    uint64 _beginTime;  // "begintime"
};

#endif
