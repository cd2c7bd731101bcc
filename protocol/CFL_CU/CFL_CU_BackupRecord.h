// Record files beyond playback: "cuWriteBackupRecord" reports the backup of
// a channel's recording, "cuQueryBackupRecord" asks for the backup records of
// a channel in a time range, "cuDeleteRecord" deletes one record file, named
// by server id, disk, handle and file name.
//
//   backup report    URL-form  deviceid=..&devicename=..&channelid=..&channelname=..
//                              &provider=..&begintime=..&endtime=..&storagepath=..
//                              &storagefilename=..&   (every pair whole, the last
//                              one with its "&" too)
//   backup query     URL-form  begintime=..&endtime=..&channelid=..&
//   deletion         URL-form  ssId=..&diskid=..&handle=..&name=..
//   backup answers   the head alone: the record list that answers a query is
//                    a body the answering host supplies (the large body when
//                    it is long); these classes pass it through unread
//   deletion answer  TinyXML   the salt ("useless", optional)
//
// Numbers travel as "%u". Every serialize() rebuilds the body. Keys absent
// from a request body leave their fields as they were; a key given twice
// takes the second value.
#ifndef CFL_CU_BACKUPRECORD_H
#define CFL_CU_BACKUPRECORD_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// Read through a 128-byte pair buffer: a pair keeps its first 127
// characters, so a device name keeps at most 116, a channel name or storage
// path 115 and a storage file name 111.
class FERRIN_API CFLCUWriteBackupRecordRequest : public CFLMessageRequest {
public:
    CFLCUWriteBackupRecordRequest();
    ~CFLCUWriteBackupRecordRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[50];          // "deviceid"
    char _deviceName[256];       // "devicename"
    char _channelId[50];         // "channelid"
    char _channelName[256];      // "channelname"
    uint32 _provider;            // "provider"
    uint32 _startTime;           // "begintime"
    uint32 _endTime;             // "endtime"
    char _storagePath[256];      // "storagepath"
    char _storageFileName[256];  // "storagefilename"
};

// The head alone, read in the large-2 shape (see CFLHeadResponse).
class FERRIN_API CFLCUWriteBackupRecordResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUWriteBackupRecordResponse();
    ~CFLCUWriteBackupRecordResponse() override;
};

// Pairs through a 256-byte line, read through a 1024-byte buffer.
class FERRIN_API CFLCUQueryBackupRecordRequest : public CFLMessageRequest {
public:
    CFLCUQueryBackupRecordRequest();
    ~CFLCUQueryBackupRecordRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _channelId[50];  // "channelid", the last pair (with its "&")
    uint32 _startTime;    // "begintime"
    uint32 _endTime;      // "endtime"
};

// The head alone, read in the large-2 shape. _count travels in no body: only
// the code that uses the class sets and reads it.
class FERRIN_API CFLCUQueryBackupRecordResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUQueryBackupRecordResponse();
    ~CFLCUQueryBackupRecordResponse() override;

    uint16 _count;
};

// Pairs through a 128-byte line and a 128-byte buffer.
class FERRIN_API CFLCuDelRecordRequest : public CFLMessageRequest {
public:
    CFLCuDelRecordRequest();
    ~CFLCuDelRecordRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 ssId;        // "ssId"
    char diskId[64];    // "diskid"
    uint32 fileHandle;  // "handle"
    char filename[64];  // "name", the last pair, raw: read to the end of the body
};

class FERRIN_API CFLCuDelRecordResponse : public CFLSaltResponse {
public:
    CFLCuDelRecordResponse();
    ~CFLCuDelRecordResponse() override;
};

#endif
