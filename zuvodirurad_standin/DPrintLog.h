// qrn::DPrintLog: the process-wide log. Lines go to a sink, standard error by
// default; a host or a test may install its own sink. Safe to call from
// several threads at once; each record is formatted into a bounded buffer
// (longer messages are cut).
#ifndef QRN_DPRINTLOG_H
#define QRN_DPRINTLOG_H

#include "qrn_export.h"

namespace qrn {

class QRN_API DPrintLog {
public:
    // Receives one formatted record: the caller's source position, module,
    // level and the message text (without a line feed).
    typedef void (*Sink)(void* ctx, const char* file, int line, const char* func, const char* module, int level,
                         const char* message);

    static DPrintLog* instance();

    void Log(const char* file, int line, const char* func, const char* module, int level, const char* fmt, ...)
        __attribute__((format(printf, 7, 8)));

    // Installs a sink (null restores standard error). Returns the previous
    // one, with its context in *prevCtx when given.
    Sink SetSink(Sink sink, void* ctx, void** prevCtx = nullptr);
    // Records below this level are dropped (default 0: keep all).
    void SetLevel(int level);

    static const int kMaxMessage = 4096;

private:
    DPrintLog();
};

}  // namespace qrn

#endif
