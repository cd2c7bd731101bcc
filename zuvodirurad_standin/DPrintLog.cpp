/*
 * Formats each record on the caller's stack, then takes one process-wide lock to test the level
 * and hand the record to the sink or to standard error. The same lock guards changes of sink and
 * level, so a record sees a sink together with its own context. The lock stays held during the
 * sink call, so a slow sink delays other logging threads.
 */
#include "DPrintLog.h"

#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

namespace qrn {

namespace {
// Recursive, so a sink may itself log.
pthread_mutex_t g_lock = PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP;
DPrintLog::Sink g_sink = nullptr;
void* g_ctx = nullptr;
int g_level = 0;

const char* base_name(const char* file) {
    if (file == nullptr) return "";
    const char* slash = strrchr(file, '/');
    return slash ? slash + 1 : file;
}
}  // namespace

DPrintLog::DPrintLog() {}

DPrintLog* DPrintLog::instance() {
    static DPrintLog log;
    return &log;
}

DPrintLog::Sink DPrintLog::SetSink(Sink sink, void* ctx, void** prevCtx) {
    pthread_mutex_lock(&g_lock);
    // The old pair is read under the same lock that installs the new one, so a caller can later
    // restore both.
    Sink prev = g_sink;
    if (prevCtx) *prevCtx = g_ctx;
    g_sink = sink;
    g_ctx = ctx;
    pthread_mutex_unlock(&g_lock);
    return prev;
}

void DPrintLog::SetLevel(int level) {
    pthread_mutex_lock(&g_lock);
    g_level = level;
    pthread_mutex_unlock(&g_lock);
}

void DPrintLog::Log(const char* file, int line, const char* func, const char* module, int level, const char* fmt, ...) {
    char message[kMaxMessage];
    va_list ap;
    va_start(ap, fmt);
    int r = fmt ? vsnprintf(message, sizeof message, fmt, ap) : -1;
    va_end(ap);
    // A null format or a formatting error still logs a record, with an empty message.
    if (r < 0) message[0] = 0;
    size_t n = strlen(message);
    while (n > 0 && (message[n - 1] == '\n' || message[n - 1] == '\r')) message[--n] = 0;

    pthread_mutex_lock(&g_lock);
    if (level >= g_level) {
        if (g_sink)
            g_sink(g_ctx, file ? file : "", line, func ? func : "", module ? module : "", level, message);
        else
            fprintf(stderr, "[%d] %s:%d %s: %s\n", level, base_name(file), line, func ? func : "", message);
    }
    pthread_mutex_unlock(&g_lock);
}

}  // namespace qrn
