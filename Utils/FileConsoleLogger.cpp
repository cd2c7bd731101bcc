/*
 * Swaps the file and console handlers of one owned logger while the process runs. Both setters go
 * through replaceHandler, each with its own handler pointer and index, and differ only in the
 * handler their lambda builds.
 */
#include "Utils/FileConsoleLogger.h"

CFileConsoleLogger::CFileConsoleLogger()
    : _logger(new CLogger("UASLog")),
      _filelog(nullptr),
      _fileHandleIndex(-1),
      _consolelog(nullptr),
      _consoleIndex(-1) {}

CFileConsoleLogger::~CFileConsoleLogger() {
    delete _filelog;
    delete _consolelog;
    delete _logger;
}

namespace {

// Takes handler out of its slot and deletes it; then installs a new handler
// made by make() unless level is LEVEL_OFF.
template <class Make>
void replaceHandler(CLogger* logger, CFileLogHandler*& handler, int& index, LEVEL level, Make make) {
    if (handler != nullptr) {
        // Detached before the delete, so the logger is not left with a pointer to a freed handler.
        logger->RemoveHandlerAt(index);
        delete handler;
        // With LEVEL_OFF nothing refills the slot, so null keeps a later call or the destructor
        // from deleting the handler twice.
        handler = nullptr;
        index = -1;
    }
    if (level == LEVEL_OFF) return;
    handler = make();
    index = logger->AddHandler(handler);
}

}  // namespace

int CFileConsoleLogger::setFileLog(LEVEL level, const char* fileName) {
    // The lambda captures by reference, which holds because make() runs before this call returns.
    replaceHandler(_logger, _filelog, _fileHandleIndex, level,
                   [&] { return new CFileLogHandler(level, fileName, 1048576, false, true); });
    return 0;
}

int CFileConsoleLogger::setConsoleLog(LEVEL level) {
    replaceHandler(_logger, _consolelog, _consoleIndex, level,
                   [&] { return new CFileLogHandler(level, "", 0, true, false); });
    return 0;
}
