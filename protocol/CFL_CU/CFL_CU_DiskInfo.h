// Disks of a device: "CU_GetDiskInfo" asks for the disks of a device and is
// answered with one record per disk; "CU_ControlDisk" sends a command for one
// disk.
//
//   disk request     URL-form  _deviceId=..
//   disk answer      CTCXml document built by encode():
//                      <DiskInfo count="n">
//                        <Disk diskId volume freeSpace diskState diskNum subareaNum signal/> ...
//   control request  URL-form  _deviceId=..&_diskId=..&_cmd=..
//   control answer   TinyXML   the salt ("useless", required on reading)
//
// The disk document travels apart from the frame: the answering host fills
// _diskInfos, calls encode(), attaches GetEncodeBufLen() bytes from
// GetEncodeBuf() as the large body and sends the answer (the message layer
// sets content type 5 and the large body's Content-Length). The receiving
// host hands the delivered text (or the inline body) to decode().
//
// Numbers travel as "%u" (a negative disk id as the unsigned value of its
// bits) and read back to the same bits; a key absent from a request body
// leaves its field as it was.
#ifndef CFL_CU_DISKINFO_H
#define CFL_CU_DISKINFO_H

#include <deque>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// One disk: the attributes of a "Disk" element, all written unsigned.
struct DISK_INFO {
    int32 _diskId;      // "diskId"
    uint32 _volume;     // "volume"
    uint32 _freeSpace;  // "freeSpace"
    uint8 _diskState;   // "diskState"
    uint8 _diskNum;     // "diskNum"
    uint8 _subareaNum;  // "subareaNum"
    uint8 _signal;      // "signal"
};

// The pair through a 4224-byte line, read through a 4224-byte buffer.
class FERRIN_API CFLCUGetDiskInfoRequest : public CFLMessageRequest {
public:
    // Empty device id; method POST.
    CFLCUGetDiskInfoRequest();
    ~CFLCUGetDiskInfoRequest() override;
    // Writes the request URL, the one pair and the frame (the body is rebuilt
    // on every call).
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "_deviceId"
};

class FERRIN_API CFLCUGetDiskInfoResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    // No document, no disks.
    CFLCUGetDiskInfoResponse();
    ~CFLCUGetDiskInfoResponse() override;

    // serialize() writes the head alone, with no content type of its own
    // (Content-Length: the attached large body's); deserialize() reads the
    // head in the large-2 shape: the bytes used (at once for a
    // Content-Length of 8192 or more), -2 while a shorter body has not fully
    // arrived, -1 when the frame does not parse.

    // Builds the document of _diskInfos (count and disks in queue order)
    // into a new _data (the text and a NUL; _dataLen the text's length). 0;
    // -1 (after "encode error" on standard output) with _data unchanged when
    // the document cannot be built, or when memory runs out.
    int encode();
    // Appends the disks of the text of len bytes (a NUL ends it earlier) to
    // _diskInfos: every "Disk" of the root "DiskInfo", the low 8 bits of the
    // last four numbers kept; "count" is not read, and a document without
    // any "Disk" (what encode() writes for no disks) adds none. 0; -1 with
    // nothing changed for a null text or a len below 1; -1 (after "decode
    // error" on standard output) when the text does not load or lacks
    // "DiskInfo", and past the 64 MiB cap on the records one text may add.
    // Disks appended before a failure stay. _data is not touched.
    int decode(char* buf, int len);
    char* GetEncodeBuf() { return _data; }
    uint32 GetEncodeBufLen() { return _dataLen; }

    char* _data;                       // the text built by encode(), owned, or null
    uint32 _dataLen;                   // its length without the NUL
    std::deque<DISK_INFO> _diskInfos;  // the disks, in order
};

// Pairs through a 128-byte line, read through a 128-byte buffer.
class FERRIN_API CFLCUControlDiskRequest : public CFLMessageRequest {
public:
    // Every field zero or empty; method POST.
    CFLCUControlDiskRequest();
    ~CFLCUControlDiskRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "_deviceId"
    int32 _diskId;       // "_diskId"
    uint32 _cmd;         // "_cmd", the last pair
};

// The answer: only the salt.
class FERRIN_API CFLCUControlDiskResponse : public CFLSaltRequiredResponse {
public:
    CFLCUControlDiskResponse();
    ~CFLCUControlDiskResponse() override;
};

#endif
