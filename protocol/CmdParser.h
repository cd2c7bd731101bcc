// The frame cutter: turns the byte stream of one TCP connection into
// messages.
//
// The owner hands every received piece to parse(). The cutter keeps the bytes
// that do not form a whole frame yet, cuts whole frames with
// CFLMessage::createPDUFromStream and reports each message to its listener.
// A frame whose Content-Length is 8192 or more carries a large body: its head
// (with the part of the body that travelled inside the frame) makes the
// message, the rest of the body is collected in a separate body buffer over
// as many pieces as it takes, and the message is then delivered together
// with that body.
//
// Limits that protect the receiver from its peer:
//   - the receive buffer never holds 131072 bytes or more: reaching that
//     drops what is buffered (Pdu_Error_Buf_Full) and starts afresh;
//   - a large body longer than cfl::kMaxPeerAllocation, or one whose buffer
//     cannot be allocated, is not collected: the message is dropped
//     (Pdu_Error_Buf_Allocate) and its body bytes are skipped, so the frame
//     behind it is still read;
//   - a complete frame that its message class refuses to read is dropped
//     (Pdu_Error_Parse_Failed) and the frame behind it is still read; a
//     head whose Content-Length is not a plain decimal is refused by every
//     class and dropped alone (its end cannot be known), and one announcing
//     more than the int range is taken as too large (see above);
//   - bytes at the start of the buffer from which no frame can be read (the
//     rest of a frame whose Content-Length was too short, a frame that a
//     Content-Length too long cut short, a head longer than 2047 characters
//     or with a NUL inside, a first line that makes no message) are dropped
//     up to the next start of a first line (a request verb followed by a
//     blank, or "HTTP/1.1 ") at a line start or less than 8192 bytes behind one,
//     reported once (Pdu_Error_Parse_Failed and a log line at level 6), and
//     the frames behind them are read. A frame whose head or body has not
//     fully arrived is waited for. Only bytes in which no next frame start
//     is found stay buffered until the limit above drops them.
// No allocation failure aborts or throws: it becomes an error report.
//
// Threading: the cutter takes no lock. One thread at a time calls parse() and
// reset(); every listener call runs inside parse() on that thread.
#ifndef CMDPARSER_H
#define CMDPARSER_H

#include "../QB_API/QB_Export.h"

class CFLMessage;

// Error codes reported through ICmdListener::onError.
enum EnumPduError {
    Pdu_Error_Parse_Failed = 1,  // a frame could not be read, or was refused and dropped
    Pdu_Error_Buf_Full = 2,      // the buffered bytes reached 128 KiB and were dropped
    Pdu_Error_Buf_Lack = 3,      // no whole frame yet (the ordinary case of a split frame)
    Pdu_Error_Buf_Allocate = 4,  // a buffer could not be had; the bytes concerned are dropped
};

// Receives what a cutter cuts, always on the thread inside parse().
class FERRIN_API ICmdListener {
public:
    virtual ~ICmdListener() {}
    // A message whose whole body travelled inside its frame. The cutter holds
    // a reference during the call; a listener that keeps the message adds its
    // own. The result is ignored.
    virtual int onPDU(int engineId, int connId, CFLMessage* pdu) = 0;
    // A message with its large body: body holds the Content-Length bytes
    // followed by a NUL and is valid during the call only. The cutter holds a
    // reference to pdu during the call. The result is ignored.
    virtual int onPDUWithBody(int engineId, int connId, CFLMessage* pdu, char* body) = 0;
    // Something could not be cut (see EnumPduError). Does nothing by default.
    virtual int onError(int engineId, int connId, EnumPduError error) {
        (void)engineId;
        (void)connId;
        (void)error;
        return 0;
    }
};

class FERRIN_API CFLCmdParser {
public:
    // No listener: nothing is reported.
    CFLCmdParser();
    // engineId and connId come back unchanged in every listener call; the
    // listener is not owned and must outlive the cutter.
    CFLCmdParser(int engineId, int connId, ICmdListener* listener);
    ~CFLCmdParser();

    // Feeds one received piece of len bytes (any size; null or len <= 0 is
    // ignored). Every listener call happens inside. Always returns 0.
    int parse(const char* data, int len);
    // Drops the buffered bytes, the body collected so far (releasing its
    // message, which is then never delivered) and any body still to be
    // skipped; both buffers stay allocated. Safe inside a listener call: the
    // bytes of the piece in progress are then dropped too.
    void reset();

    CFLCmdParser(const CFLCmdParser&) = delete;
    CFLCmdParser& operator=(const CFLCmdParser&) = delete;

protected:
    // Appends one piece (len < 131072) to the receive buffer and cuts every
    // whole frame from it.
    void parseInside(const char* data, int len);
    // Makes the receive buffer fit _dataLen + nNewDataLen bytes and a NUL,
    // growing or shrinking it by the sizing rules. 0, or -1 when it cannot
    // grow (the old buffer then stays).
    int getOptimumBuffer(int nNewDataLen);
    // Size for _dataLen + len bytes: the next multiple of 16384 above it,
    // at most 147456.
    int getOptimumBufferSize(int len);
    // Replaces the receive buffer by one of getOptimumBufferSize(nNewDataLen)
    // bytes that keeps the buffered bytes. 0, or -1 (nothing changed).
    int allocateBuffer(int nNewDataLen);

    int _engineId;
    int _connId;
    ICmdListener* _listener;  // not owned
    char* _buf;               // receive buffer, owned (new[])
    int _bufMemSize;
    int _bufMemSizeComfortDegree;  // calls in a row with the buffer less than half used
    int _bufLastComfortTicket;     // tick of the last allocation or of the last half-used call
    int _dataLen;                  // bytes in _buf that do not form a frame yet
    char* _body;                   // large-body buffer, owned (new[]), or none
    int _bodyTotalLen;             // capacity of _body (or of the next one) less its NUL
    // With _tmpPdu set: body bytes collected so far. Without: body bytes of a
    // dropped frame that are still to be skipped.
    int _bodyLen;
    int _bodyLastAllocateMemTicket;  // tick at which the last large frame was cut
    int _smallPacketCount;           // small messages since the last large frame, up to 11
    CFLMessage* _tmpPdu;             // message whose large body is being collected (one reference)

private:
    friend struct CmdParserTestAccess;

    FERRIN_LOCAL void init(int engineId, int connId, ICmdListener* listener);
    FERRIN_LOCAL void report(EnumPduError error);
    FERRIN_LOCAL bool finishLargeMessage();
    FERRIN_LOCAL int startLargeMessage(CFLMessage* msg, int contentLength, const char* inlineBody, int inlineLen);
    FERRIN_LOCAL bool ensureBodyBuffer(int contentLength);
    FERRIN_LOCAL void noteSmallMessage();
};

#endif
