// Frames of the operation table's rows, shared by the row target
// (fuzz_rows.cpp) and the seed writer (make_row_seeds.cpp).
//
// A row input is three picker bytes and a body:
//     byte 0, 1   the row, little-endian, taken modulo the table's rows
//     byte 2      bit 0: the answer (else the request); bit 1: the answer
//                 carries code 500 instead of 200; bit 2: the head has no
//                 Content-Type line; bit 3: the body is padded with blanks
//                 to 8192 bytes
//     the rest    the body, announced by a Content-Length that matches it
//                 (8192 bytes or more: the large-body form, the whole body
//                 following the head)
// The head is the one the row's class writes itself for its default object
// (its first line, content type and compression headers), with the
// Content-Length replaced; for a class that writes no frame of its own, a
// plain head of the same operation.
#ifndef FUZZ_ROW_FRAMES_H
#define FUZZ_ROW_FRAMES_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>

#include "HTTP/ZQ_HTTP.h"
#include "protocol/CFL_Message.h"

namespace rowframes {

const size_t kPickerLen = 3;
const uint8_t kAnswer = 1;
const uint8_t kCode500 = 2;
const uint8_t kNoContentType = 4;
const uint8_t kPadToLarge = 8;
const size_t kLargeBody = 8192;

inline const CFL_OPERATION_UNIT* rows(int& n) {
    return static_cast<const CFL_OPERATION_UNIT*>(CFLMessage::GetAllProtocol(n));
}

inline bool built(const CFL_OPERATION_UNIT& row) { return row._reqFactory != nullptr && row._resFactory != nullptr; }

// The request of a row, addressed as a sender addresses it.
inline CFLMessageRequest* makeRequest(const CFL_OPERATION_UNIT& row, int sequence) {
    CFLMessageRequest* req = row._reqFactory();
    strcpy(req->_destIp, "127.0.0.1");
    req->_destPort = 9000;
    req->_sequence = (uint32)sequence;
    return req;
}

// What serialize() made of m, as it travels: the frame, with the large body
// behind its head when the frame announces one and the message holds it.
// Empty when serialize() refuses, or the large body is not there to send.
inline std::string wireFrame(CFLMessage& m) {
    if (m.serialize() < 0) return std::string();
    HTTPCommon* f = dynamic_cast<HTTPCommon*>(&m);
    if (f == nullptr || f->getLength() <= 0) return std::string();
    if (f->contentLength < 8192) return std::string(f->getString(), (size_t)f->getLength());
    size_t head = (size_t)(f->getLength() - f->contentLength);
    if (m.getLargeBody() == nullptr || m.getLargeBodyLen() != f->contentLength) return std::string();
    return std::string(f->getString(), head) + std::string(m.getLargeBody(), (size_t)m.getLargeBodyLen());
}

// The head of a frame (through its blank line) and its body.
inline size_t headLength(const std::string& frame) {
    size_t end = frame.find("\r\n\r\n");
    return end == std::string::npos ? std::string::npos : end + 4;
}

// The frame of one row and direction for the row's default objects, or
// empty when its class writes none.
inline std::string defaultFrame(const CFL_OPERATION_UNIT& row, bool answer, int code) {
    CFLMessageRequest* req = makeRequest(row, 1);
    std::string frame;
    if (!answer) {
        frame = wireFrame(*req);
    } else {
        CFLMessageResponse* res = req->createResponse(code, code == 200 ? "OK" : "Internal Server Error");
        frame = wireFrame(*res);
        delete res;
    }
    delete req;
    return frame;
}

// The head of defaultFrame(), or empty.
inline std::string ownHead(const CFL_OPERATION_UNIT& row, bool answer, int code) {
    std::string frame = defaultFrame(row, answer, code);
    size_t head = headLength(frame);
    return head == std::string::npos ? std::string() : frame.substr(0, head);
}

// The head for a body of bodyLen bytes, from the head of a frame the class
// wrote (its Content-Length replaced), or a plain head when there is none.
inline std::string headFor(const std::string& ownHead, const CFL_OPERATION_UNIT& row, uint8_t flags, size_t bodyLen) {
    std::string head = ownHead;
    if (head.empty()) {
        bool answer = (flags & kAnswer) != 0;
        head = answer
                   ? std::string((flags & kCode500) ? "HTTP/1.1 500 Internal Server Error\r\n" : "HTTP/1.1 200 OK\r\n")
                   : "POST http://127.0.0.1:9000/" + std::string(row._opStr) + " HTTP/1.1\r\n";
        head += "Content-Length: 0\r\nCFL_Asynch:operation=" + std::string(row._opStr) +
                "&session=0&sequence=1&unit=UnKnown&id=0\r\n\r\n";
    }
    const std::string key = "Content-Length: ";
    size_t at = head.find(key);
    if (at != std::string::npos) {
        size_t digits = at + key.size();
        size_t end = head.find("\r\n", digits);
        head.replace(digits, end - digits, std::to_string(bodyLen));
    }
    if (flags & kNoContentType) {
        size_t ct = head.find("\r\nContent-Type:");
        if (ct != std::string::npos) {
            size_t end = head.find("\r\n", ct + 2);
            head.erase(ct, end - ct);
        }
    }
    return head;
}

// What a receiver does with a message read from a frame: answers a request
// (a 200 answer written), then the message writes itself again. Deletes it.
inline void answerAndRewrite(CFLMessage* m) {
    if (CFLMessageRequest* req = dynamic_cast<CFLMessageRequest*>(m)) {
        CFLMessageResponse* r = req->createResponse(200, "OK");
        r->serialize();
        delete r;
    }
    m->serialize();
    delete m;
}

// A row input (see above) for the body of a frame.
inline std::string rowInput(int rowIndex, uint8_t flags, const std::string& body) {
    std::string in;
    in += (char)(rowIndex & 0xff);
    in += (char)((rowIndex >> 8) & 0xff);
    in += (char)flags;
    return in + body;
}

}  // namespace rowframes

#endif
