// The message base of the platform protocol.
//
// Every message is an object of a class derived from CFLMessageRequest or
// CFLMessageResponse. CFLMessage holds the header that travels in the
// frame's "CFL_Asynch" line (operation, session, sequence, unit, distributed
// session, id), the salt and the optional large body; the two derived bases
// join it with the frame record that writes and reads the frame itself.
//
// The contract below holds for every message class; it is stated here once.
// A class's own comment keeps its wire table and says only where it
// differs; the shared bases (CFL_SaltMessages.h, CFL_JsonMessage.h,
// CFL_LargeMessage.h, CFL_CountDataResponse.h, CFL_ClientNameResponse.h,
// CFL_SizeXml.h) say what they add.
//
// Writing. serialize() builds the whole frame afresh on every call into the
// frame record's output buffer (getString()/getLength()): the first line,
// the headers, the "CFL_Asynch" line and the inline body; a second call
// gives the same frame. It returns 0, or -1 with no frame to send when the
// frame cannot be built: the body does not fit the 8191 bytes of the inline
// body (unless the class sends it as the large body), a document cannot be
// printed or does not fit where it must go, a value would overrun a
// fixed-width field in a way that changes another value, or the frame writer
// refuses the frame (head and inline body beyond the 9216-byte frame buffer;
// a CR, LF, blank or other control character in the request line or a
// header). Fixed-width text members are read within their width: a member
// filled without a terminator ends at its last byte. Values are cut only at
// the widths and line sizes of their format, and a cut never takes a
// separator.
//
// Reading. deserialize(data, len) reads one frame of len bytes at data
// (nothing at or past data[len] is read; no terminator is needed) and
// returns the bytes used (more than 0), or:
//   -1  the frame does not parse, its inline body has not fully arrived
//       (fewer bytes than Content-Length), or the class refuses the body (a
//       key or element it requires is missing, a document does not parse);
//   -2  for the classes that accept a large body (a Content-Length of 8192
//       or more, the body following apart), while a shorter inline body has
//       not fully arrived.
// Keys and elements that a body does not carry leave their members as they
// were, unless the class says otherwise; after a refusal the members read
// before it keep their new values. Texts are cut to their member's width;
// numbers are converted by the member's type, so every number a writer
// sends reads back bit for bit. A class reads every body its own writer
// produces.
//
// Bodies built apart. A class with encode() and decode() builds its body
// into a buffer of its own (getEncodeBuf()/getEncodeLen(); the sender
// attaches it with attachLargeBody()) and reads a received body back by its
// length. encode() returns 0 or a negative result, and on failure the
// previous buffer stays. decode(text, len) returns 0, or -1 with nothing
// changed for a null text, a negative length or one above 64 MiB, or when
// memory runs out (a class states its other results); a decoder that cuts
// the caller's text in place writes only within its len bytes.
//
// No exception leaves a message's functions.
//
// Ownership. A message is reference counted through its one virtual
// QB_IAddRefAble base; a new message has count 0 and its first release()
// deletes it. The messages that createPDUFromStream() and createResponse()
// make belong to the caller (count 0). Every buffer a message allocates
// (the large body, the send buffer, a class's payload and encode buffers)
// belongs to it and goes with it; a pointer that a getter returns stays
// valid until the next call that replaces that buffer. Setters copy what
// they are given before they free what they held, so a message's own buffer
// may be handed back; a null pointer or a length of 0 leaves none held.
//
// Threading. A message object is used by one thread at a time; different
// objects may be used on different threads at once (the operation table is
// read-only, the count of live messages is atomic).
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
// source of each message class (see protocol/detail/CFL_Factory.h).
template <class T>
CFLMessageRequest* protocolPduRequestFatcory();
template <class T>
CFLMessageResponse* protocolPduResponseFatcory();

class FERRIN_API CFLMessage : public virtual QB_IAddRefAble {
public:
    CFLMessage();
    ~CFLMessage() override;

    // Writes the frame into the frame record's output buffer: 0, or -1 when
    // the frame cannot be built (see the contract above).
    virtual int serialize() = 0;
    // 1 for requests, 2 for responses.
    virtual int getType() = 0;
    // Reads one frame of len bytes at data: the bytes used, or -1 / -2 (see
    // the contract above).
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
