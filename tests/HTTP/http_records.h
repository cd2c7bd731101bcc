// Record types shared by the frame codec tests: a request and a response that
// add a "CFL_Asynch" line the way the message base does and collect the
// header lines the parser hands to parseLine().
#ifndef TESTS_HTTP_RECORDS_H
#define TESTS_HTTP_RECORDS_H

#include <string>
#include <vector>

#include "HTTP/ZQ_HTTP.h"
#include "QB_API/QB_OS.h"

template <class Base>
class LineRecord : public Base {
public:
    // Appended by packetLine() when not empty (with its CRLF).
    std::string extraLine;
    // Every line parseLine() received.
    std::vector<std::string> parsedLines;

    int parseLine(char* line) override {
        parsedLines.push_back(line);
        return 0;
    }
    int packetLine() override {
        if (!extraLine.empty()) QB_OS::strncat(this->_buffer, extraLine.c_str(), sizeof(this->_buffer));
        return 0;
    }

    // The encoded frame as bytes, or "<refused>".
    std::string frame() {
        char* p = this->toStream();
        if (p == nullptr) return "<refused>";
        return std::string(p, (size_t)this->getLength());
    }
    // Protected state the tests look at.
    int bodyLen() { return this->_bodyLen; }
    int protocol() { return this->_protocol; }
    int befBase64() { return this->contentBefBase64Length; }
    void setBefBase64(int v) { this->contentBefBase64Length = v; }
    const char* boundary() { return this->_Boundary; }
    bool bufferIsEmpty() { return zeroFrom(0); }
    // Whether every byte of the frame buffer from pos on is zero.
    bool zeroFrom(size_t pos) {
        for (size_t i = pos; i < sizeof(this->_buffer); ++i)
            if (this->_buffer[i] != 0) return false;
        return true;
    }
};

typedef LineRecord<HTTPRequest> TestRequest;
typedef LineRecord<HTTPResponse> TestResponse;

#endif
