/*
 * Turns log calls into text lines and passes them to up to kMaxHandlers handlers, which write to
 * standard error or to time-stamped files. A logger builds a record and publishes it to its
 * handlers while holding its mutex; the file handler takes no lock of its own and relies on that
 * one. In the file handler a record is formatted, staged in a memory buffer, written out, and then
 * the file's size decides whether a new file is started. Bytes that a write did not take stay at
 * the front of the buffer, ahead of later text, so output keeps its order.
 */
#include "QB_API/QB_Logger.h"

#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "QB_API/QB_OS.h"
#include "QB_API/QB_Thread_Guard.h"

// Indexed by level value. Names are padded to seven characters so that the columns after them line
// up.
const char levelNames[LEVEL_OFF + 1][8] = {"ALL    ", "FINEST ", "FINER  ", "FINE   ", "CONFIG ",
                                           "INFO   ", "WARNING", "SEVERE ", "OFF    "};

namespace {

const int kStageSize = 102400;
const int kMinStageSize = 32768;
const int kFormatSize = 1024;
const int kFileNameSize = 255;

CLogRecord::Clock g_logClock = nullptr;

// Turns null into an empty text, since building or appending to a std::string from a null pointer
// is undefined.
const char* orEmpty(const char* text) { return text ? text : ""; }

}  // namespace

// ---- CLogRecord ------------------------------------------------------------------

CLogRecord::CLogRecord(LEVEL level, const char* loggerName, const char* message, const char* sourceFile,
                       unsigned sourceLine)
    : m_level(level),
      m_loggerName(orEmpty(loggerName)),
      m_message(orEmpty(message)),
      m_sourceFile(orEmpty(sourceFile)),
      m_sequenceNumber(0),
      m_sourceLine(sourceLine) {}

// The release store pairs with the acquire load in LocalTime, so a thread that sees the new clock
// also sees what was set up before it. Null brings back the system's local time.
void CLogRecord::SetClock(Clock clock) { __atomic_store_n(&g_logClock, clock, __ATOMIC_RELEASE); }

void CLogRecord::LocalTime(struct tm* now) {
    Clock clock = __atomic_load_n(&g_logClock, __ATOMIC_ACQUIRE);
    if (clock) {
        clock(now);
        return;
    }
    time_t t = time(nullptr);
    localtime_r(&t, now);
}

int CLogRecord::GetFormatedMessage(std::string& out, bool prefix) {
    out.clear();
    if (prefix) {
        struct tm now;
        LocalTime(&now);
        char stamp[64];
        // strftime leaves the buffer's contents undefined when it returns 0, so the stamp is
        // emptied before it is appended.
        if (strftime(stamp, sizeof stamp, "%d/%m/%Y %H:%M:%S", &now) == 0) stamp[0] = 0;
        char line[16];
        QB_OS::snprintf_x(line, sizeof line, "%u", m_sourceLine);
        // A level outside the table gets a blank name.
        out += (m_level >= LEVEL_ALL && m_level <= LEVEL_OFF) ? levelNames[m_level] : "       ";
        out += "    ";
        out += stamp;
        out += m_sourceFile;
        out += ":";
        out += line;
        out += "    ";
    }
    out += m_message;
    out += "\n";
    return 0;
}

// ---- CFileLogHandler -------------------------------------------------------------

bool CFileLogHandler::m_forceFlush = false;

CFileLogHandler::CFileLogHandler(LEVEL level, const char* fileName, unsigned maxLength, bool console, bool format)
    : CLogHandler(level, format),
      m_pBuf(nullptr),
      m_bufLen(0),
      m_writePos(0),
      m_fileName(orEmpty(fileName)),
      m_fileHandler(-1),
      m_maxLength(maxLength) {
    // Console output wins over the level check and gets neither file nor staging buffer; Publish
    // writes it directly.
    if (console) {
        m_fileHandler = STDERR_FILENO;
        return;
    }
    if (level == LEVEL_OFF) return;
    MakeSureDirectoryExist(m_fileName.c_str());
    OpenLogFile();
    m_pBuf = new char[kStageSize];
    m_bufLen = kStageSize;
}

CFileLogHandler::~CFileLogHandler() {
    FlushRecords();
    if (m_fileHandler >= 0 && m_fileHandler != STDERR_FILENO) ::close(m_fileHandler);
    delete[] m_pBuf;
}

// Creates each parent directory in turn: "log/eas/unit" makes "log" and then "log/eas", while
// "unit" is left alone as the start of the file name. Results of mkdir are ignored, because an
// existing directory fails too; a real failure shows up when the file is opened.
int CFileLogHandler::MakeSureDirectoryExist(const char* dir) {
    if (dir == nullptr) return 1;
    char path[256];
    for (int i = 0; i < 255 && dir[i] != 0; ++i) {
        if (dir[i] != '/' && dir[i] != '\\') continue;
        if (i == 0) continue;  // a leading slash names no directory
        memcpy(path, dir, (size_t)i);
        path[i] = 0;
        mkdir(path, 0777);
    }
    return 1;
}

bool CFileLogHandler::OpenLogFile() {
    struct tm now;
    CLogRecord::LocalTime(&now);
    char name[kFileNameSize];
    QB_OS::snprintf_x(name, sizeof name, "%s_%02d_%02d_%02d_%02d_%02d_%02d.log", m_fileName.c_str(), now.tm_year + 1900,
                      now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
    // The name is only as fine as one second, so two opens within a second give the same file;
    // O_APPEND then continues it instead of overwriting.
    m_fileHandler = ::open(name, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    return m_fileHandler >= 0;
}

// Appends as much of text as the staging buffer can take; returns the bytes taken.
int CFileLogHandler::Stage(const char* text, int len) {
    if (m_pBuf == nullptr) return 0;
    int room = m_bufLen - m_writePos;
    int n = len < room ? len : room;
    if (n > 0) {
        memcpy(m_pBuf + m_writePos, text, (size_t)n);
        m_writePos += n;
    }
    return n > 0 ? n : 0;
}

// Makes one successful write at most, and returns 0 even if that took only part of the buffer. A
// negative result means nothing was written: -1 without a usable file or buffer or after a failed
// retry, -2 when the disk is full.
int CFileLogHandler::FlushRecords() {
    if (m_fileHandler == STDERR_FILENO || m_fileHandler < 0 || m_pBuf == nullptr) return -1;
    bool retried = false;
    while (m_writePos > 0) {
        ssize_t n = ::write(m_fileHandler, m_pBuf, (size_t)m_writePos);
        if (n >= 0) {
            // After a short write the remainder moves to the front: with 1000 bytes staged and 600
            // taken, 400 stay for the next flush.
            if (n < m_writePos) memmove(m_pBuf, m_pBuf + n, (size_t)(m_writePos - n));
            m_writePos -= (int)n;
            return 0;
        }
        int err = errno;
        if (err == EINTR) continue;
        ::close(m_fileHandler);
        m_fileHandler = -1;
        if (err == ENOSPC) {
            m_writePos = 0;
            return -2;
        }
        // Another error: one retry on a new file, then the bytes are dropped.
        if (retried || !OpenLogFile()) {
            m_writePos = 0;
            return -1;
        }
        retried = true;
    }
    return 0;
}

// Compares the size on disk, so bytes still staged do not count. A file may exceed m_maxLength by
// what the last flush added.
void CFileLogHandler::RotateIfFull() {
    if (m_fileHandler < 0 || m_fileHandler == STDERR_FILENO) return;
    struct stat st;
    if (fstat(m_fileHandler, &st) != 0) return;
    if ((unsigned long long)st.st_size < (unsigned long long)m_maxLength) return;
    ::close(m_fileHandler);
    m_fileHandler = -1;
    OpenLogFile();
}

int CFileLogHandler::Publish(CLogRecord& record) {
    if (m_currentLevel == LEVEL_OFF || record.m_level < m_currentLevel) return 1;
    record.m_sequenceNumber = m_sequenceNumber++;
    std::string text;
    record.GetFormatedMessage(text, m_format);

    if (m_fileHandler == STDERR_FILENO) {
        ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
        return n == (ssize_t)text.size() ? 1 : 0;
    }
    if (m_fileHandler < 0 || m_pBuf == nullptr) return 1;

    const char* data = text.data();
    int len = (int)text.size();
    // Staging before flushing puts this record behind any bytes left from earlier ones. With an
    // empty 102400-byte buffer, a 150000-byte record stages 102400 here and the other 47600 in the
    // loop below.
    int done = Stage(data, len);
    int result = FlushRecords() < 0 ? 0 : 1;
    RotateIfFull();
    // The rest of a record longer than the buffer's free room: staged piece by
    // piece, writing out each full buffer; the last piece waits for the next
    // record. When a full buffer cannot be written the rest is dropped.
    while (done < len) {
        done += Stage(data + done, len - done);
        // A flush can return 0 with nothing taken; the buffer is then still full, Stage would add
        // nothing, and without the second test the loop would not end.
        if (done < len && (FlushRecords() < 0 || m_writePos == m_bufLen)) break;
    }
    return result;
}

// Flushes first, then carries over what could not be written, cut to the new size: 40000 bytes
// left and a size of 32768 lose the last 7232.
void CFileLogHandler::SetBuffer(int size) {
    if (size == m_bufLen) return;
    if (size < kMinStageSize) size = kMinStageSize;
    FlushRecords();
    char* buf = new char[size];
    int keep = m_writePos < size ? m_writePos : size;
    if (keep > 0) memcpy(buf, m_pBuf, (size_t)keep);
    delete[] m_pBuf;
    m_pBuf = buf;
    m_bufLen = size;
    m_writePos = keep;
}

void CFileLogHandler::ForceFlush() { __atomic_store_n(&m_forceFlush, true, __ATOMIC_RELAXED); }

// ---- CLogger ---------------------------------------------------------------------

CLogger::CLogger(const char* name) : m_loggerName(orEmpty(name)), m_mutex(0) {
    for (int i = 0; i < kMaxHandlers; ++i) m_logHandlers[i] = nullptr;
}

// Scans all slots before inserting, because removal leaves gaps and the same handler may sit
// behind one. With A, empty, B, adding B returns 2 and adding C returns 1.
int CLogger::AddHandler(CLogHandler* handler) {
    QB_Guard<QB_Mutex> guard(m_mutex);
    int empty = -1;
    for (int i = 0; i < kMaxHandlers; ++i) {
        if (m_logHandlers[i] == handler && handler != nullptr) return i;
        if (m_logHandlers[i] == nullptr && empty < 0) empty = i;
    }
    if (handler == nullptr || empty < 0) return -1;
    m_logHandlers[empty] = handler;
    return empty;
}

// Hands the pointer back without deleting it. As PublishAll holds the mutex throughout, no publish
// of this logger is still using the handler once this returns.
CLogHandler* CLogger::RemoveHandlerAt(int index) {
    if (index < 0 || index >= kMaxHandlers) return nullptr;
    QB_Guard<QB_Mutex> guard(m_mutex);
    CLogHandler* handler = m_logHandlers[index];
    m_logHandlers[index] = nullptr;
    return handler;
}

CLogHandler* CLogger::GetHandlerAt(int index) {
    if (index < 0 || index >= kMaxHandlers) return nullptr;
    QB_Guard<QB_Mutex> guard(m_mutex);
    return m_logHandlers[index];
}

void CLogger::PublishAll(CLogRecord& record) {
    QB_Guard<QB_Mutex> guard(m_mutex);
    for (int i = 0; i < kMaxHandlers; ++i)
        if (m_logHandlers[i] != nullptr) m_logHandlers[i]->Publish(record);
}

int CLogger::log(LEVEL level, const char* file, unsigned line, const char* message) {
    CLogRecord record(level, m_loggerName.c_str(), message, file, line);
    PublishAll(record);
    return 1;
}

// Messages are cut to 1023 characters, unlike in log(). A null format or a formatting error still
// publishes a record, with an empty message.
int CLogger::logf(LEVEL level, const char* file, unsigned line, const char* format, ...) {
    // A buffer per call: loggers may format on several threads at once.
    char text[kFormatSize];
    text[0] = 0;
    if (format != nullptr) {
        va_list args;
        va_start(args, format);
        int n = vsnprintf(text, sizeof text, format, args);
        va_end(args);
        if (n < 0) text[0] = 0;
    }
    CLogRecord record(level, m_loggerName.c_str(), text, file, line);
    PublishAll(record);
    return 1;
}
