// The message base of the platform protocol.
//
// Every message is an object of a class derived from CFLMessageRequest or
// CFLMessageResponse. CFLMessage holds the header that travels in the
// frame's "CFL_Asynch" line (operation, session, sequence, unit, distributed
// session, id), the salt and the optional large body; the two derived bases
// join it with the frame record that writes and reads the frame itself.
//
// Ownership: a message is reference counted through its one virtual
// QB_IAddRefAble base; a new message has count 0 and its first release()
// deletes it. A message is used by one thread at a time.
#ifndef CFL_MESSAGE_H
#define CFL_MESSAGE_H

#include <stddef.h>

#include <map>
#include <string>

#include "../zuvodirurad_standin/DAtomic.h"
#include "../HTTP/ZQ_HTTP.h"
#include "../QB_API/QB_Export.h"
#include "../QB_API/QB_IAddRefAble.h"
#include "../QB_API/platform.h"
#include "CFL_MsgDefine.h"

class CFLMessageRequest;
class CFLMessageResponse;

typedef CFLMessageRequest* (*FunProtocolPduRequestFatcory)();
typedef CFLMessageResponse* (*FunProtocolPduResponseFatcory)();

// One row of the operation table.
struct CFL_OPERATION_UNIT {
    CFL_Operation _opType;
    const char* _opStr;
    FunProtocolPduRequestFatcory _reqFactory;   // null until the row's classes exist
    FunProtocolPduResponseFatcory _resFactory;  // null until the row's classes exist
};

// Factories of the table: each makes one object of T with its default
// constructor (count 0; the caller owns it). They are instantiated in the
// source of each message class (see protocol/CFL_Factory.h).
template <class T>
CFLMessageRequest* protocolPduRequestFatcory();
template <class T>
CFLMessageResponse* protocolPduResponseFatcory();

class FERRIN_API CFLMessage : public virtual QB_IAddRefAble {
public:
    CFLMessage();
    ~CFLMessage() override;

    // Writes the frame into the frame record's output buffer: 0 or more, or
    // negative when the frame cannot be built.
    virtual int serialize() = 0;
    // 1 for requests, 2 for responses.
    virtual int getType() = 0;
    // Reads one frame of len bytes at data: the bytes used, or negative.
    virtual int deserialize(char* data, int len) = 0;
    // Reads a "CFL_Asynch" header line: 0, or -1 when data is none. Keys
    // the line lacks leave their fields as they are, except
    // "distributedSession", which the writer leaves out when it is 0: a
    // line without it sets _distributedSession to 0.
    virtual int parseLineInside(char* data);
    // Appends the "CFL_Asynch" header line to the text in buffer, never past
    // buffer_len bytes including the terminator. Returns 0.
    virtual int packetLineInside(char* buffer, size_t buffer_len);

    // Table lookups on this message's header fields; each returns 0.
    int operationIntToStr(char* dest, size_t destlen);
    int operationStrToInt(const char* src);
    int unitTypeToName(char* destName, size_t max_len);
    int unitNameToType(const char* srcName);

    // Keeps a terminated copy of len bytes as the large body: 0, -1 for a
    // null body, -2 for len < 1 (the previous large body then stays).
    int attachLargeBody(char* body, int len);
    char* getLargeBody() { return _largeBody; }
    int getLargeBodyLen() { return _largeBodyLen; }

    // Makes the message that reads the frame at the start of data (len bytes,
    // followed by at least one writable byte). Returns it with count 0 and
    // sets retLen to the bytes used; or returns null, with retLen set to the
    // reader's result when a message was tried, untouched when the head is
    // incomplete or of no known kind.
    static CFLMessage* createPDUFromStream(char* data, int len, int& retLen);

    // Takes the first address of a "|"-separated list: host (IPv4, IPv6 in
    // brackets or bare, or a name) and port. 1 when it was the only one, 0
    // when more follow (strSrc then keeps the rest).
    int parseMutiAddr(std::string& strSrc, std::string& strDestIP, int& port);

    // The 505 rows of the operation table (protoNum is set to 505).
    static void* GetAllProtocol(int& protoNum);
    // Adds code -> name of rows 1 to 504. Returns 0.
    static int getAllOperationMap(std::map<int, std::string>& mapProtoOperation);
    static int GetCFLMsgCount();
    static const char* GetLibInfo();

    char _version[16];
    uint32 _unit;
    uint32 _operation;
    uint32 _session;
    uint32 _sequence;
    uint64 _distributedSession;
    uint32 _id;
    char* _sendBuffer;  // owned; assembled by the connection layer
    int _sendBufLen;
    char _salt[4];
    char* _largeBody;  // owned, terminated
    int _largeBodyLen;

    // Message objects alive in the process.
    static qrn::DAtomic g_cfl_msg_count;
};

class FERRIN_API CFLMessageRequest : public CFLMessage, public HTTPRequest {
public:
    CFLMessageRequest();
    ~CFLMessageRequest() override;

    int getType() override { return 1; }
    int parseLine(char* data) override;
    int packetLine() override;

    // A new response of this request's row (an unknown-packet response when
    // there is none) carrying this request's header fields, result code and
    // reason text (cut to 63 characters). Count 0; the caller owns it. The
    // salt, destination and body are not copied.
    CFLMessageResponse* createResponse(int code, const char* desc);

    char _destIp[64];
    int _destPort;
};

class FERRIN_API CFLMessageResponse : public CFLMessage, public HTTPResponse {
public:
    CFLMessageResponse();
    ~CFLMessageResponse() override;

    int getType() override { return 2; }
    int parseLine(char* data) override;
    int packetLine() override;
};

#endif
