#include "protocol/CmdParser.h"

#include <stdint.h>
#include <string.h>

#include <new>

#include "DPrintLog.h"
#include "DTime.h"
#include "HTTP/ZQ_HTTP.h"
#include "HTTP/detail/FrameStart.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/CFL_Message.h"

namespace {

// Receive buffers grow and shrink in steps of this size.
const int kBufStep = 16384;
// The largest receive buffer.
const int kBufMax = 9 * kBufStep;
// Buffered bytes plus a new piece reaching this are dropped.
const int kBufFull = 131072;
// Longer pieces are cut into slices of at most this size (the largest piece
// the transport delivers): a slice and the tail of an incomplete frame before
// it then fit the largest buffer together with the terminating NUL.
const int kMaxSlice = 65536;
// Bodies of this size or more are large bodies.
const int kLargeBody = 8192;
// A new cutter's body-buffer capacity.
const int kInitialBodySize = 2 * 1024 * 1024;
// Idle time after which a spare buffer is given back, in ms.
const uint32_t kComfortMs = 60000;
// Calls or messages in a row after which a spare buffer is given back.
const int kComfortCount = 10;

// Marks a cut count that createPDUFromStream left untouched.
const int kUntouched = INT32_MIN;
// The log level of a drop of received bytes (that of refused input).
const int kDropLogLevel = 6;

uint32_t elapsedSince(int tick) { return (uint32_t)qrn::DTime::GetTick() - (uint32_t)tick; }

HTTPCommon* frameOf(CFLMessage* msg) { return dynamic_cast<HTTPCommon*>(msg); }

// Reads the head of either kind of frame and never refuses it: a head whose
// Content-Length is not a plain decimal, which every message class refuses,
// is read as a frame of its head alone, since where its body would end
// cannot be known.
class HeadProbe : public HTTPResponse {
public:
    int parseHead(const char* head) override {
        HTTPResponse::parseHead(head);
        if (contentLength < 0) contentLength = 0;
        return 0;
    }
};

// For a frame at data that its class refused: whether the class has been
// given every byte of the frame that it can read (head and min(Content-Length,
// 8192) body bytes), so that the refusal is final. Then drop is the frame
// bytes present in data and skip the body bytes still to come. False for a
// frame that is not complete yet or whose head cannot be read at all.
bool refusedFrameExtent(char* data, int len, int& drop, int& skip) {
    HeadProbe probe;
    int used = probe.fromStream(data, len);
    if (used < 0) return false;
    int head = used - probe.getBodyLen();
    int contentLength = probe.contentLength > 0 ? probe.contentLength : 0;
    int present = len - head;
    int visible = contentLength < kLargeBody ? contentLength : kLargeBody;
    if (head <= 0 || present < visible) return false;
    int taken = present < contentLength ? present : contentLength;
    drop = head + taken;
    skip = contentLength - taken;
    return true;
}

// Whether the bytes at data, which gave no message, may still become a frame
// that is read: a head that more bytes may complete, or one that a message
// class read (headRead) whose body has not fully arrived. A complete frame
// that its class refused is dropped before this is asked; a complete head
// that no class read has a first line that makes no message.
bool awaitsMore(const char* data, int len, bool headRead) {
    switch (httpframe::headState(data, (size_t)len)) {
        case httpframe::kHeadIncomplete:
            return true;
        case httpframe::kHeadComplete:
            return headRead;
        default:
            return false;
    }
}

}  // namespace

CFLCmdParser::CFLCmdParser() { init(0, 0, nullptr); }

CFLCmdParser::CFLCmdParser(int engineId, int connId, ICmdListener* listener) { init(engineId, connId, listener); }

void CFLCmdParser::init(int engineId, int connId, ICmdListener* listener) {
    _engineId = engineId;
    _connId = connId;
    _listener = listener;
    _buf = nullptr;
    _bufMemSize = 0;
    _bufMemSizeComfortDegree = 0;
    _bufLastComfortTicket = 0;
    _dataLen = 0;
    _body = nullptr;
    _bodyTotalLen = kInitialBodySize;
    _bodyLen = 0;
    _bodyLastAllocateMemTicket = 0;
    _smallPacketCount = 0;
    _tmpPdu = nullptr;
}

CFLCmdParser::~CFLCmdParser() {
    delete[] _body;
    if (_tmpPdu != nullptr) _tmpPdu->release();
    delete[] _buf;
}

void CFLCmdParser::reset() {
    _dataLen = 0;
    _bodyLen = 0;
    CFLMessage* pending = _tmpPdu;
    _tmpPdu = nullptr;
    if (pending != nullptr) pending->release();
}

void CFLCmdParser::report(EnumPduError error) {
    if (_listener != nullptr) _listener->onError(_engineId, _connId, error);
}

int CFLCmdParser::parse(const char* data, int len) {
    if (data == nullptr) return 0;
    while (len > 0) {
        int take;
        if (_tmpPdu != nullptr) {
            // Collecting a large body.
            int contentLength = frameOf(_tmpPdu)->contentLength;
            take = contentLength - _bodyLen < len ? contentLength - _bodyLen : len;
            memcpy(_body + _bodyLen, data, (size_t)take);
            _bodyLen += take;
            if (_bodyLen == contentLength && !finishLargeMessage()) return 0;
        } else if (_bodyLen > 0) {
            // Skipping the body of a dropped frame.
            take = _bodyLen < len ? _bodyLen : len;
            _bodyLen -= take;
        } else {
            take = len < kMaxSlice ? len : kMaxSlice;
            parseInside(data, take);
        }
        data += take;
        len -= take;
    }
    return 0;
}

// Delivers the message whose large body is complete. False when the listener
// reset the cutter meanwhile (the rest of the piece is then dropped).
bool CFLCmdParser::finishLargeMessage() {
    CFLMessage* pdu = _tmpPdu;
    _tmpPdu = nullptr;  // a reset() inside the call must not release it again
    _body[_bodyLen] = 0;
    if (_listener != nullptr) _listener->onPDUWithBody(_engineId, _connId, pdu, _body);
    pdu->release();
    bool wasReset = _bodyLen == 0;  // reset() clears it; it is > 0 here otherwise
    _bodyLen = 0;
    return !wasReset;
}

bool CFLCmdParser::ensureBodyBuffer(int contentLength) {
    if (_bodyTotalLen < contentLength) {
        delete[] _body;
        _body = new (std::nothrow) char[(size_t)contentLength + 1];
        if (_body == nullptr) return false;
        _bodyTotalLen = contentLength;
    } else if (_body == nullptr) {
        _body = new (std::nothrow) char[(size_t)_bodyTotalLen + 1];
        if (_body == nullptr) return false;
    }
    return true;
}

// Takes msg (the cutter holds one reference) as the message whose large body
// is collected from the inlineLen body bytes of its frame on. Returns 0, or
// -1 when the body is not collected: the message is then released and the
// body bytes still to come are marked to be skipped.
int CFLCmdParser::startLargeMessage(CFLMessage* msg, int contentLength, const char* inlineBody, int inlineLen) {
    if (contentLength > cfl::kMaxPeerAllocation || !ensureBodyBuffer(contentLength)) {
        msg->release();
        _bodyLen = contentLength - inlineLen;
        report(Pdu_Error_Buf_Allocate);
        return -1;
    }
    _tmpPdu = msg;
    _smallPacketCount = 0;
    _bodyLastAllocateMemTicket = qrn::DTime::GetTick();
    memcpy(_body, inlineBody, (size_t)inlineLen);
    _bodyLen = inlineLen;
    return 0;
}

void CFLCmdParser::noteSmallMessage() {
    if (_smallPacketCount <= kComfortCount) ++_smallPacketCount;
    // Without a body buffer there is nothing to let go: the clock is read
    // only while there is.
    if (_body == nullptr) return;
    if (_smallPacketCount > kComfortCount || elapsedSince(_bodyLastAllocateMemTicket) > kComfortMs) {
        delete[] _body;
        _body = nullptr;
    }
}

void CFLCmdParser::parseInside(const char* data, int len) {
    if (_dataLen + len >= kBufFull) {
        report(Pdu_Error_Buf_Full);
        _dataLen = 0;
    }
    if (getOptimumBuffer(len) != 0) {
        report(Pdu_Error_Buf_Allocate);
        _dataLen = 0;
        if (_buf == nullptr || len >= _bufMemSize) return;  // the piece has nowhere to go
    }
    memcpy(_buf + _dataLen, data, (size_t)len);
    _dataLen += len;
    _buf[_dataLen] = 0;

    // Listener calls may reset the cutter; _dataLen stays above 0 while
    // cutting unless they do.
    char* cursor = _buf;
    int remaining = _dataLen;
    int lastCut = 0;
    while (remaining > 0) {
        if (_bodyLen > 0) {  // the body of a frame dropped just now
            int skip = _bodyLen < remaining ? _bodyLen : remaining;
            _bodyLen -= skip;
            cursor += skip;
            remaining -= skip;
            continue;
        }
        int cut = kUntouched;
        CFLMessage* msg = CFLMessage::createPDUFromStream(cursor, remaining, cut);
        if (msg == nullptr) {
            bool headRead = cut != kUntouched;  // by a message class
            int drop = 0, skip = 0;
            if (headRead && refusedFrameExtent(cursor, remaining, drop, skip)) {
                // A complete frame that its class refused: drop it, read on.
                report(Pdu_Error_Parse_Failed);
                if (_dataLen == 0) return;
                cursor += drop;
                remaining -= drop;
                _bodyLen = skip;
                lastCut = drop;
                continue;
            }
            const char* next = nullptr;
            if (!awaitsMore(cursor, remaining, headRead))
                next = httpframe::findFrameStart(cursor + 1, (size_t)remaining - 1);
            if (next != nullptr) {
                // No frame can be read from these bytes: drop them up to the
                // next frame start and read on. Without one they wait.
                int dropped = (int)(next - cursor);
                qrn::DPrintLog::instance()->Log(__FILE__, __LINE__, __FUNCTION__, "", kDropLogLevel,
                                                "No readable frame in %d received bytes: dropped up to the next frame",
                                                dropped);
                report(Pdu_Error_Parse_Failed);
                if (_dataLen == 0) return;
                cursor += dropped;
                remaining -= dropped;
                continue;
            }
            report((cut == kUntouched ? lastCut : cut) > 0 ? Pdu_Error_Parse_Failed : Pdu_Error_Buf_Lack);
            if (_dataLen == 0) return;
            break;
        }
        msg->addRef();
        if (cut > remaining) cut = remaining;
        cursor += cut;
        remaining -= cut;
        lastCut = cut;

        HTTPCommon* frame = frameOf(msg);
        int contentLength = frame != nullptr ? frame->contentLength : 0;
        if (contentLength < kLargeBody) {
            noteSmallMessage();
            if (_listener != nullptr) _listener->onPDU(_engineId, _connId, msg);
            msg->release();
            if (_dataLen == 0) return;
            continue;
        }

        int inlineLen = 0;
        const char* inlineBody = frame->getBody(inlineLen);
        if (inlineLen > contentLength) inlineLen = contentLength;
        if (inlineLen < 0) inlineLen = 0;
        if (startLargeMessage(msg, contentLength, inlineBody, inlineLen) != 0) {
            if (_dataLen == 0) return;
            continue;  // its body bytes are skipped at the top of the loop
        }
        if (_bodyLen < contentLength && remaining > 0) {
            int take = contentLength - _bodyLen < remaining ? contentLength - _bodyLen : remaining;
            memcpy(_body + _bodyLen, cursor, (size_t)take);
            _bodyLen += take;
            cursor += take;
            remaining -= take;
        }
        if (_bodyLen == contentLength) {
            if (!finishLargeMessage() || _dataLen == 0) {
                _dataLen = 0;
                return;
            }
        }
    }
    if (remaining > 0 && cursor != _buf) memmove(_buf, cursor, (size_t)remaining);
    _dataLen = remaining;
    _buf[_dataLen] = 0;
}

int CFLCmdParser::getOptimumBufferSize(int len) {
    int need = _dataLen + len;
    if (need >= kBufFull) return kBufMax;
    int size = (need / kBufStep + 1) * kBufStep;
    return size < kBufMax ? size : kBufMax;
}

int CFLCmdParser::allocateBuffer(int nNewDataLen) {
    int size = getOptimumBufferSize(nNewDataLen);
    char* buf = new (std::nothrow) char[(size_t)size];
    if (buf == nullptr) return -1;
    memset(buf, 0, (size_t)size);
    if (_buf != nullptr && _dataLen > 0) memcpy(buf, _buf, (size_t)_dataLen);
    delete[] _buf;
    _buf = buf;
    _bufMemSize = size;
    _bufMemSizeComfortDegree = 0;
    _bufLastComfortTicket = qrn::DTime::GetTick();
    return 0;
}

int CFLCmdParser::getOptimumBuffer(int nNewDataLen) {
    int need = _dataLen + nNewDataLen;
    if (_buf == nullptr || need >= _bufMemSize) return allocateBuffer(nNewDataLen);
    if (_bufMemSize <= kBufStep) return 0;
    if (need >= _bufMemSize / 2) {
        _bufMemSizeComfortDegree = 0;
        _bufLastComfortTicket = qrn::DTime::GetTick();
        return 0;
    }
    ++_bufMemSizeComfortDegree;
    if (elapsedSince(_bufLastComfortTicket) > kComfortMs || _bufMemSizeComfortDegree > kComfortCount)
        allocateBuffer(nNewDataLen);  // shrinking; on failure the larger buffer serves on
    return 0;
}
