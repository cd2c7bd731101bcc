// Feeds arbitrary byte streams in arbitrary pieces to the frame cutter: no
// read or write outside its buffers, every message delivered whole (a large
// body terminated behind its Content-Length bytes), every message released.
//
// Input: records of one control byte and a piece. The control byte's low
// seven bits n give the piece length n * n (0: the rest of the input); its
// high bit resets the cutter first, as a new connection does.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <vector>

#include "DPrintLog.h"
#include "HTTP/ZQ_HTTP.h"
#include "protocol/CFL_Message.h"
#include "protocol/CmdParser.h"
#include "quiet_stdout.h"
#include "row_census.h"

namespace {

// The cutter logs each drop of bytes that hold no readable frame: such lines
// only slow a run down.
void discardLog(void*, const char*, int, const char*, const char*, int, const char*) {}

class Listener : public ICmdListener {
public:
    int onPDU(int, int, CFLMessage* pdu) override {
        HTTPCommon* f = dynamic_cast<HTTPCommon*>(pdu);
        if (f == nullptr) __builtin_trap();
        censusMessage(pdu);
        touch(f->getBody(), f->getBodyLen());
        return 0;
    }
    int onPDUWithBody(int, int, CFLMessage* pdu, char* body) override {
        HTTPCommon* f = dynamic_cast<HTTPCommon*>(pdu);
        if (f == nullptr || body == nullptr || f->contentLength < 8192) __builtin_trap();
        censusMessage(pdu);
        touch(body, f->contentLength);
        if (body[f->contentLength] != 0) __builtin_trap();
        return 0;
    }
    int onError(int, int, EnumPduError error) override {
        if (error < Pdu_Error_Parse_Failed || error > Pdu_Error_Buf_Allocate) __builtin_trap();
        return 0;
    }

    unsigned sum = 0;

private:
    void touch(const char* p, int len) {
        for (int i = 0; i < len; ++i) sum += (unsigned char)p[i];
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quietStdout();
    static bool quietLog = (qrn::DPrintLog::instance()->SetSink(&discardLog, nullptr), true);
    (void)quietLog;
    const int before = CFLMessage::GetCFLMsgCount();
    {
        Listener listener;
        CFLCmdParser parser(1, 0, &listener);
        size_t at = 0;
        while (at < size) {
            uint8_t ctrl = data[at++];
            size_t n = ctrl & 0x7f;
            size_t len = n == 0 ? size - at : n * n;
            if (len > size - at) len = size - at;
            if (ctrl & 0x80) parser.reset();
            // An exact-size copy, so any read past the piece is caught.
            std::vector<char> piece(data + at, data + at + len);
            parser.parse(piece.empty() ? nullptr : piece.data(), (int)len);
            at += len;
        }
    }
    if (CFLMessage::GetCFLMsgCount() != before) __builtin_trap();
    return 0;
}
