// The process-wide logger "UASLog" with at most one file handler and one
// console handler, reached through Singleton<CFileConsoleLogger>. Nothing in
// the runtime installs a handler; a host does, from one controlling thread.
#ifndef FILECONSOLELOGGER_H
#define FILECONSOLELOGGER_H

#include "../QB_API/QB_Logger.h"
#include "Singleton.h"

class CFileConsoleLogger : public Singleton<CFileConsoleLogger> {
public:
    CFileConsoleLogger();
    // Deletes both handlers and the logger.
    ~CFileConsoleLogger() override;

    // Removes and deletes the installed file handler; then, unless level is
    // LEVEL_OFF, installs a new one writing prefixed lines into files named
    // after fileName, each up to 1048576 bytes. Returns 0.
    int setFileLog(LEVEL level, const char* fileName);
    // The same for the console handler (unprefixed lines on standard error).
    int setConsoleLog(LEVEL level);

    // The logger (owned by this object); any thread may log through it.
    CLogger* GetLogger() const { return _logger; }

protected:
    CLogger* _logger;
    CFileLogHandler* _filelog;
    int _fileHandleIndex;
    CFileLogHandler* _consolelog;
    int _consoleIndex;
};

#endif
