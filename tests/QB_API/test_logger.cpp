/*
 * Runs log records through file and console handlers and compares the resulting files byte by
 * byte. A logger passes each record to the handlers in its slots; a handler drops those below its
 * level and formats, buffers and writes the rest. The fixture replaces the clock, which fixes both
 * the time stamps and the file names, so a test can name the file it expects. Tests that need
 * another file name move the clock first.
 */
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "QB_API/QB_Logger.h"
#include "Utils/FileConsoleLogger.h"

namespace {

namespace fs = std::filesystem;

// Shared by the whole file and read by logging threads through fixedClock, so it may change only
// while no other thread is logging.
struct tm g_time;
void fixedClock(struct tm* now) { *now = g_time; }

// Takes calendar values; struct tm counts years from 1900 and months from 0, so 2024 and 3 are
// stored as 124 and 2.
void setTime(int year, int mon, int day, int hour, int min, int sec) {
    g_time = tm();
    g_time.tm_year = year - 1900;
    g_time.tm_mon = mon - 1;
    g_time.tm_mday = day;
    g_time.tm_hour = hour;
    g_time.tm_min = min;
    g_time.tm_sec = sec;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Log files in a fresh directory, stamped by a fixed clock.
class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        dir_ = fs::temp_directory_path() / ("qb_logger_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        setTime(2024, 3, 5, 14, 7, 9);
        CLogRecord::SetClock(fixedClock);
    }
    void TearDown() override {
        // The clock is static state of CLogRecord and would otherwise stay fixed for tests that
        // run later in this process.
        CLogRecord::SetClock(nullptr);
        fs::remove_all(dir_);
    }
    // Returns a string by value. Callers keep it in a local variable, so that the c_str() they
    // pass on stays valid.
    std::string base(const char* name) { return (dir_ / name).string(); }
    fs::path dir_;
};

TEST_F(LoggerTest, LineAndFileNameFormat) {
    std::string name = base("a/b/uas");  // two directory levels to create
    // The last argument chooses the line format: true puts level, time and source position before
    // the message, false writes the message alone.
    CFileLogHandler handler(LEVEL_INFO, name.c_str(), 1048576, false, true);
    CLogger logger("UASLog");
    EXPECT_EQ(logger.AddHandler(&handler), 0);

    CLogRecord fine(LEVEL_FINE, "UASLog", "dropped", "src/x.cpp", 1);
    // The result is 1 for a dropped record too, so only the file contents show which records were
    // written.
    EXPECT_EQ(handler.Publish(fine), 1);
    CLogRecord warn(LEVEL_WARNING, "UASLog", "hello", "src/x.cpp", 42);
    EXPECT_EQ(handler.Publish(warn), 1);
    EXPECT_EQ(warn.m_sequenceNumber, 0u);  // only published records are numbered
    EXPECT_EQ(logger.logf(LEVEL_SEVERE, "y.cpp", 7u, "n=%d", 5), 1);
    EXPECT_EQ(logger.log(LEVEL_CONFIG, "y.cpp", 8u, "below INFO"), 1);
    EXPECT_EQ(logger.log(LEVEL_INFO, "y.cpp", 9u, "info"), 1);

    EXPECT_EQ(readFile(dir_ / "a/b/uas_2024_03_05_14_07_09.log"),
              "WARNING    05/03/2024 14:07:09src/x.cpp:42    hello\n"
              "SEVERE     05/03/2024 14:07:09y.cpp:7    n=5\n"
              "INFO       05/03/2024 14:07:09y.cpp:9    info\n");
    CLogRecord next(LEVEL_OFF, "UASLog", "x", "z", 1);
    handler.Publish(next);
    // The WARNING, SEVERE and INFO records took 0, 1 and 2. The dropped FINE and CONFIG records
    // used up no number.
    EXPECT_EQ(next.m_sequenceNumber, 3u);

    std::string line;
    CLogRecord plain(LEVEL_INFO, "L", "just this", "f", 1);
    EXPECT_EQ(plain.GetFormatedMessage(line, false), 0);
    EXPECT_EQ(line, "just this\n");
    EXPECT_STREQ(levelNames[LEVEL_ALL], "ALL    ");
    EXPECT_STREQ(levelNames[LEVEL_OFF], "OFF    ");
}

TEST_F(LoggerTest, LongRecordsGoOutInBufferSizedPieces) {
    std::string name = base("long");
    fs::path file = dir_ / "long_2024_03_05_14_07_09.log";
    {
        // The limit of 1 GiB is far above what is written here, so no second file gets in the way
        // of the size checks.
        CFileLogHandler handler(LEVEL_ALL, name.c_str(), 1u << 30, false, false);
        CLogRecord big(LEVEL_INFO, "L", std::string(149999, 'x').c_str(), "f", 1);
        handler.Publish(big);  // 150000 bytes with the line feed
        // One full buffer of 102400 bytes is out; the other 47600 bytes are still in memory.
        EXPECT_EQ(fs::file_size(file), 102400u);
        CLogRecord small(LEVEL_INFO, "L", "y", "f", 1);
        handler.Publish(small);
        // The short record pushes out what was pending: 102400 + 47600 + 2 = 150002.
        EXPECT_EQ(fs::file_size(file), 150002u);

        // Longer than twice the buffer: full buffers go out, the last piece waits.
        CLogRecord huge(LEVEL_INFO, "L", std::string(299999, 'z').c_str(), "f", 1);
        handler.Publish(huge);
        // 300000 bytes are two full buffers of 102400 and a rest of 95200, which reaches the file
        // only when the handler is destroyed.
        EXPECT_EQ(fs::file_size(file), 150002u + 204800u);
    }  // destruction flushes the rest
    std::string text = readFile(file);
    EXPECT_EQ(text.size(), 150002u + 300000u);
    // Offset 149999 holds the line feed of the first record, so these three bytes show that the
    // pieces were joined without loss or overlap.
    EXPECT_EQ(text.substr(149999, 3), "\ny\n");
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text[text.size() - 2], 'z');
}

TEST_F(LoggerTest, NewFileOnceTheLimitIsReached) {
    std::string name = base("rot");
    CFileLogHandler handler(LEVEL_ALL, name.c_str(), 100, false, false);
    std::string line(59, 'a');  // 60 bytes per record
    CLogRecord r1(LEVEL_INFO, "L", line.c_str(), "f", 1);
    handler.Publish(r1);
    // File names resolve to one second, so the clock must move on or the second file would get the
    // name of the first.
    setTime(2024, 3, 5, 14, 7, 10);
    CLogRecord r2(LEVEL_INFO, "L", line.c_str(), "f", 1);
    handler.Publish(r2);  // 120 bytes: at the limit, the next records go to a new file
    CLogRecord r3(LEVEL_INFO, "L", "third", "f", 1);
    handler.Publish(r3);
    // With a limit of 100, the first 60 bytes leave room and the second record is still written
    // whole. A file can therefore pass the limit by part of a record.
    EXPECT_EQ(fs::file_size(dir_ / "rot_2024_03_05_14_07_09.log"), 120u);
    EXPECT_EQ(readFile(dir_ / "rot_2024_03_05_14_07_10.log"), "third\n");
}

TEST_F(LoggerTest, ConsoleHandlerWritesMessageOnly) {
    CFileLogHandler console(LEVEL_ALL, "", 0, true, false);
    CLogRecord record(LEVEL_SEVERE, "L", "to stderr", "f", 3);
    testing::internal::CaptureStderr();
    int result = console.Publish(record);
    // The capture ends before the checks, so that a failure message is not swallowed with the
    // captured text.
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(out, "to stderr\n");
    // A console handler has no file to flush.
    EXPECT_EQ(console.FlushRecords(), -1);
}

TEST_F(LoggerTest, HandlerSlots) {
    CLogger logger("L");
    std::vector<CFileLogHandler*> handlers;
    // With no name and no console flag these handlers have nowhere to write; only their addresses
    // matter. There is one more than the logger has slots.
    for (int i = 0; i < 129; ++i) handlers.push_back(new CFileLogHandler(LEVEL_OFF, "", 0, false, false));
    EXPECT_EQ(logger.AddHandler(handlers[0]), 0);
    EXPECT_EQ(logger.AddHandler(handlers[0]), 0);  // already installed
    for (int i = 1; i < 128; ++i) EXPECT_EQ(logger.AddHandler(handlers[i]), i);
    EXPECT_EQ(logger.AddHandler(handlers[128]), -1);  // all 128 slots used
    // The logger gives the pointer back without deleting the handler; the test owns all 129 and
    // deletes them at the end.
    EXPECT_EQ(logger.RemoveHandlerAt(5), handlers[5]);
    EXPECT_EQ(logger.GetHandlerAt(5), nullptr);
    EXPECT_EQ(logger.RemoveHandlerAt(5), nullptr);
    EXPECT_EQ(logger.RemoveHandlerAt(-1), nullptr);
    EXPECT_EQ(logger.RemoveHandlerAt(128), nullptr);
    // Slot 5 is the only free one, so a freed slot is used again and the other indexes stay as
    // they were.
    EXPECT_EQ(logger.AddHandler(handlers[128]), 5);
    EXPECT_EQ(logger.log(LEVEL_SEVERE, "f", 1, "nobody writes"), 1);
    for (CFileLogHandler* h : handlers) delete h;
}

TEST_F(LoggerTest, FileConsoleLoggerInstallsAndRemovesHandlers) {
    CFileConsoleLogger logs;
    std::string name = base("app");
    EXPECT_EQ(logs.setFileLog(LEVEL_INFO, name.c_str()), 0);
    EXPECT_EQ(logs.setConsoleLog(LEVEL_SEVERE), 0);
    ASSERT_NE(logs.GetLogger()->GetHandlerAt(0), nullptr);
    ASSERT_NE(logs.GetLogger()->GetHandlerAt(1), nullptr);
    // The console handler sits in slot 1 at LEVEL_SEVERE, so this INFO message goes to the file
    // alone.
    logs.GetLogger()->logf(LEVEL_INFO, "m.cpp", 3, "%s", "kept");
    EXPECT_EQ(logs.setFileLog(LEVEL_OFF, name.c_str()), 0);  // flushed, closed, removed
    EXPECT_EQ(logs.GetLogger()->GetHandlerAt(0), nullptr);
    EXPECT_EQ(readFile(dir_ / "app_2024_03_05_14_07_09.log"), "INFO       05/03/2024 14:07:09m.cpp:3    kept\n");
    EXPECT_EQ(logs.setConsoleLog(LEVEL_OFF), 0);
    EXPECT_EQ(logs.GetLogger()->GetHandlerAt(1), nullptr);
}

TEST_F(LoggerTest, FormattedMessageIsCutTo1023) {
    std::string name = base("cut");
    CFileLogHandler handler(LEVEL_ALL, name.c_str(), 1u << 30, false, false);
    CLogger logger("L");
    logger.AddHandler(&handler);
    std::string longText(5000, 'q');
    logger.logf(LEVEL_INFO, "f", 1, "%s", longText.c_str());
    // The line feed is added after the cut, which makes 1024 bytes in the file.
    EXPECT_EQ(readFile(dir_ / "cut_2024_03_05_14_07_09.log"), std::string(1023, 'q') + "\n");
}

// Each logger has its own handler and file, while all four threads use both loggers: odd i goes to
// the first, even i to the second.
TEST_F(LoggerTest, SeveralThreadsLogThroughTwoLoggers) {
    std::string n1 = base("one"), n2 = base("two");
    CFileLogHandler h1(LEVEL_ALL, n1.c_str(), 1u << 30, false, true);
    CFileLogHandler h2(LEVEL_ALL, n2.c_str(), 1u << 30, false, true);
    CLogger l1("one"), l2("two");
    l1.AddHandler(&h1);
    l2.AddHandler(&h2);
    const int kThreads = 4, kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kLines; ++i)
                (i % 2 ? l1 : l2).logf(LEVEL_INFO, "t.cpp", (unsigned)t, "thread %d line %d", t, i);
        });
    for (std::thread& t : threads) t.join();
    for (const char* file : {"one_2024_03_05_14_07_09.log", "two_2024_03_05_14_07_09.log"}) {
        std::istringstream in(readFile(dir_ / file));
        std::string line;
        int count = 0;
        while (std::getline(in, line)) {
            // Every line whole: rebuilt from its own numbers it reads the same.
            int t = -1, i = -1;
            // The skipped number is the thread number, given as the source line. If a line is torn
            // or mixed with another, t and i stay at -1 or do not match, and the rebuilt text
            // differs.
            sscanf(line.c_str(), "INFO       05/03/2024 14:07:09t.cpp:%*d    thread %d line %d", &t, &i);
            EXPECT_EQ(line, "INFO       05/03/2024 14:07:09t.cpp:" + std::to_string(t) + "    thread " +
                                std::to_string(t) + " line " + std::to_string(i));
            ++count;
        }
        // Each of the 4 threads sends 100 of its 200 lines to each file, which makes 400.
        EXPECT_EQ(count, kThreads * kLines / 2);
    }
}

}  // namespace
