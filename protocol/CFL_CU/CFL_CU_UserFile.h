// Files kept for a user.
//
//   "cuGetFile"      request  id=..&type=..&compresstype=..&filename=..&_orgCode=..
//                    answer   the head alone; the answering host attaches the
//                             file as the large body. A device-status list
//                             (type 14) is taken apart by decode().
//   "cuQueryFile"    request  id=..
//                    answer   TinyXML <body><lanUrl>..</lanUrl><wanUrl>..</wanUrl></body>
//   "deletuserfile"  request  filename=..&tvwallId=..&taskId=..
//                    answer   TinyXML <body><result>..</result></body>
//
// The numbers of the requests travel as "%u" (a negative value as its
// unsigned 32-bit form, read back bit for bit); texts travel unescaped.
#ifndef CFL_CU_USERFILE_H
#define CFL_CU_USERFILE_H

#include "CFL_CU_GetDeviceByChannelID.h"
#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// Each request's serialize() replaces the body with its pairs (a pair longer
// than the work line loses the end of its value; only the last one can be
// that long).
class FERRIN_API CFLCUGetFileRequest : public CFLMessageRequest {
public:
    CFLCUGetFileRequest();
    ~CFLCUGetFileRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _userId;       // "id": the user
    int32 _type;          // "type": file type; 14 is a device-status list
    char _fileName[256];  // "filename"
    int32 _compressType;  // "compresstype": compression wanted
    char _orgCode[256];   // "_orgCode": organisation code
};

// serialize() writes the head alone; deserialize() reads the head in the
// large-2 shape (-2 for a short inline body) and no body.
class FERRIN_API CFLCUGetFileResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUGetFileResponse();
    ~CFLCUGetFileResponse() override;

    // Reads a device-status document of len bytes (a NUL ends it earlier)
    // into _statusMap when type is 14; any other type returns 0 with the map
    // as it was. The map is emptied first, then every "item" of "DevStatus"
    // sets the entry of its "Id" to its "Status" (a later id replaces an
    // earlier one). 0; -1 for a null text, a negative len or one above
    // 64 MiB, a text that does not parse (an empty one too) or entries that
    // would pass 64 MiB (the entries read so far stay); -2 without
    // "DevStatus" or without any "item".
    int decode(const char* text, int len, int type);

    mapDevStatus _statusMap;  // device id -> status
};

class FERRIN_API CFLCUQueryFileRequest : public CFLMessageRequest {
public:
    CFLCUQueryFileRequest();
    ~CFLCUQueryFileRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _userId;  // "id": the user
};

class FERRIN_API CFLCUQueryFileResponse : public CFLMessageResponse {
public:
    CFLCUQueryFileResponse();
    ~CFLCUQueryFileResponse() override;
    int serialize() override;
    // Both URLs must be there: -1 without one ("lanUrl" is stored before
    // "wanUrl" is looked for) or for a body that does not parse; -2 when a
    // Content-Length below 8192 has not fully arrived. A Content-Length of
    // 8192 or more reads what arrived inline. Else the bytes used.
    int deserialize(char* data, int len) override;

    char _lanUrl[1024];  // "lanUrl": URL for the local network
    char _wanUrl[1024];  // "wanUrl": URL for the wide-area network
};

class FERRIN_API CFLCUDeleteUserfileRequest : public CFLMessageRequest {
public:
    CFLCUDeleteUserfileRequest();
    ~CFLCUDeleteUserfileRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _filename[256];  // "filename": the file to delete
    int32 _tvwallId;      // "tvwallId": video wall
    int32 _taskId;        // "taskId": task
};

class FERRIN_API CFLCUDeleteUserfileResponse : public CFLMessageResponse {
public:
    CFLCUDeleteUserfileResponse();
    ~CFLCUDeleteUserfileResponse() override;
    int serialize() override;
    // "result" is optional (missing: _result unchanged).
    int deserialize(char* data, int len) override;

    int32 _result;  // "result": the result of the deletion
};

#endif
