// "queryFTPConfig": a client asks for the file server under which files of
// one kind are stored.
//
//   request   picType=<kind>
//   answer    url=..&username=..&userpsw=..&picType=<kind>   (URL-form, content type 5)
//
// Every pair is written whole (a url of 1023 characters included) and read
// back whole. A body without "picType" sets the kind to UNKOWN_FTPTYPE; other
// keys a body lacks leave their fields. "userpsw" carries the file server's
// password: it is never logged.
#ifndef CFL_CU_QUERYFTPCONFIG_H
#define CFL_CU_QUERYFTPCONFIG_H

#include "../CFL_Message.h"

// The kinds of files. Declared over int, so that any number a peer sends is
// a defined value.
enum FTPTYPE : int {
    UNKOWN_FTPTYPE = 0,
    FTPTYPE_ALARM_IMAGE = 1,
    FTPTYPE_TAG_IMAGE = 2,
    FTPTYPE_DOOR_IMAGE = 3,
    FTPTYPE_TALK_RECORD = 6,
    FTPTYPE_CASE_FILE = 7,
    FTPTYPE_CASE_FILE_P = 71,
    FTPTYPE_AUDIO_FILE = 98,
};

// The pair is cut in a line of 256 bytes and read through a buffer of 512.
class FERRIN_API CFLCUQueryFTPConfigRequest : public CFLMessageRequest {
public:
    CFLCUQueryFTPConfigRequest();
    ~CFLCUQueryFTPConfigRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    FTPTYPE _ftpType;  // "picType"
};

class FERRIN_API CFLCUQueryFTPConfigResponse : public CFLMessageResponse {
public:
    CFLCUQueryFTPConfigResponse();
    ~CFLCUQueryFTPConfigResponse() override;
    int serialize() override;
    // The bytes used; -1 for a frame that does not parse, -2 for a body
    // below 8192 bytes that has not fully arrived. The inline body is read
    // also when Content-Length announces 8192 bytes or more.
    int deserialize(char* data, int len) override;

    FTPTYPE _ftpType;  // "picType", the last pair
    char _url[1024];   // "url"
    char _user[64];    // "username"
    char _pwd[64];     // "userpsw": the file server's password
};

#endif
