// The runtime's own logger: a named CLogger hands every record to up to 128
// installed handlers; CFileLogHandler writes lines into time-stamped files
// (a new file once one has grown past a size limit) or, as the console
// handler, to standard error.
//
// A line with prefix reads: the 7-character level name, four blanks, the
// local time as "%d/%m/%Y %H:%M:%S" followed directly by "file:line", four
// blanks, the message and "\n"; without prefix only the message and "\n".
// File names are "<base>_YYYY_MM_DD_hh_mm_ss.log".
#ifndef QB_LOGGER_H
#define QB_LOGGER_H

#include <time.h>

#include <string>

#include "QB_Mutex.h"

typedef enum _level_ {
    LEVEL_ALL = 0,
    LEVEL_FINEST = 1,
    LEVEL_FINER = 2,
    LEVEL_FINE = 3,
    LEVEL_CONFIG = 4,
    LEVEL_INFO = 5,
    LEVEL_WARNING = 6,
    LEVEL_SEVERE = 7,
    LEVEL_OFF = 8
} LEVEL;

// Seven characters, blank padded, per level.
extern const char levelNames[LEVEL_OFF + 1][8];

// One log record; texts are copied.
class CLogRecord {
public:
    CLogRecord(LEVEL level, const char* loggerName, const char* message, const char* sourceFile, unsigned sourceLine);

    // Writes the record's line into out (with or without the prefix, see the
    // file comment), stamped with the current local time. Returns 0.
    int GetFormatedMessage(std::string& out, bool prefix);

    // Source of the local time on lines and in file names: fills *now. Null
    // restores the system clock. Lets tests fix the time; set it while
    // nothing logs.
    typedef void (*Clock)(struct tm* now);
    static void SetClock(Clock clock);
    // The current local time through the installed clock (thread-safe).
    static void LocalTime(struct tm* now);

    LEVEL m_level;
    std::string m_loggerName;
    std::string m_message;
    std::string m_sourceFile;
    unsigned m_sequenceNumber;  // 0 until a handler numbers it
    unsigned m_sourceLine;
};

// Receives the records of one logger, one at a time (under the logger's lock).
class CLogHandler {
public:
    CLogHandler(LEVEL level, bool format) : m_format(format), m_sequenceNumber(0), m_currentLevel(level) {}
    virtual ~CLogHandler() {}

    // Writes one record if its level is not below the handler's.
    virtual int Publish(CLogRecord& record) = 0;

protected:
    bool m_format;              // write the prefix
    unsigned m_sequenceNumber;  // number of the next published record
    LEVEL m_currentLevel;       // lowest level published
};

class CFileLogHandler : public CLogHandler {
public:
    // console: write to standard error, unbuffered (fileName and maxLength
    // unused). Otherwise, unless level is LEVEL_OFF, creates the directories
    // of fileName (the base name, with any directory part), opens the first
    // file and makes a 102400-byte staging buffer. maxLength: file size at
    // which a new file is started.
    CFileLogHandler(LEVEL level, const char* fileName, unsigned maxLength, bool console, bool format);
    // Flushes and closes its own file (standard error stays open).
    ~CFileLogHandler() override;

    // 1 when published or filtered out (also when there is no file: the line
    // is dropped); 0 when the console write was short or writing the file
    // failed. A record longer than the staging buffer is written out in
    // buffer-sized pieces; what is left of it after the first piece goes out
    // with the next record.
    int Publish(CLogRecord& record) override;
    // Writes the staged bytes: 0 (a short write keeps the rest staged), -1
    // for the console, without a file or buffer, or after a failed retry on a
    // new file, -2 on a full disk (the handler then stays without a file).
    int FlushRecords();
    // Opens a new file named by the base name and the local time (appending
    // when it exists). Returns whether it opened.
    bool OpenLogFile();
    // Creates every directory named by dir up to a '/' or '\\' among its
    // first 255 characters (errors ignored). Returns 1.
    int MakeSureDirectoryExist(const char* dir);
    // Replaces the staging buffer by one of size bytes (at least 32768),
    // writing out the staged bytes first.
    void SetBuffer(int size);
    // Sets the force-flush flag (every record is written out at once anyway).
    static void ForceFlush();

protected:
    int Stage(const char* text, int len);
    void RotateIfFull();

    char* m_pBuf;
    int m_bufLen;
    int m_writePos;
    std::string m_fileName;
    int m_fileHandler;  // -1 none, 2 standard error, else the open file
    unsigned m_maxLength;
    static bool m_forceFlush;
};

class CLogger {
public:
    explicit CLogger(const char* name);
    // Does not delete the handlers (not owned).
    ~CLogger() {}

    // The slot holding handler (not owned): its present slot, else the first
    // empty one; -1 when all 128 are taken.
    int AddHandler(CLogHandler* handler);
    // Empties slot index and returns its handler; null for an empty slot or
    // an index outside 0..127.
    CLogHandler* RemoveHandlerAt(int index);
    CLogHandler* GetHandlerAt(int index);

    // Publishes one record to every handler in slot order. Return 1. Any
    // thread: publishing is serialised by the logger's mutex.
    int log(LEVEL level, const char* file, unsigned line, const char* message);
    // The same with a printf-style message, cut to 1023 characters.
    int logf(LEVEL level, const char* file, unsigned line, const char* format, ...)
        __attribute__((format(printf, 5, 6)));

    CLogger(const CLogger&) = delete;
    CLogger& operator=(const CLogger&) = delete;

    static const int kMaxHandlers = 128;

protected:
    void PublishAll(CLogRecord& record);

    std::string m_loggerName;
    CLogHandler* m_logHandlers[kMaxHandlers];
    QB_Mutex m_mutex;
};

#endif
