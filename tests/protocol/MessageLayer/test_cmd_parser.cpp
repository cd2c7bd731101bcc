// The frame cutter, fed with pieces that travelled through a real loopback
// TCP connection (each piece arrives whole, so the tests choose the cuts).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DPrintLog.h"
#include "layer_support.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/CmdParser.h"

// Feeds byte streams to a CFLCmdParser and checks which frames come out, in what order, and what
// happens to its two buffers. The fixture sends each piece through the loopback pipe and into
// parse(), and the parser answers through a CutRecorder that copies what it is given. Tests then
// compare the recorded sequence numbers, bodies and error codes, and read the private buffer sizes
// through the static accessors here. Parser and recorder are renewed together by fresh(), which
// has to run between independent cases because cuts and errors accumulate. A message count taken
// before the first parser shows whether messages were released.
struct CmdParserTestAccess {
    static int bufSize(CFLCmdParser& p) { return p._bufMemSize; }
    static int dataLen(CFLCmdParser& p) { return p._dataLen; }
    static char* body(CFLCmdParser& p) { return p._body; }
    static int bodyTotal(CFLCmdParser& p) { return p._bodyTotalLen; }
    static int sizeFor(CFLCmdParser& p, int len) { return p.getOptimumBufferSize(len); }
};

namespace {

using layertest::heartbeatFrame;
using layertest::pattern;
using layertest::unknownHead;
typedef CmdParserTestAccess Access;

// The body is an owned copy, so it can still be compared after the parser has reused or freed its
// buffer. The large flag tells which of the two listener calls delivered the frame.
struct Cut {
    bool large;
    uint32 seq;
    std::string body;
};

// Both delivery calls append to the same list, so cuts shows the order across small and large
// frames. The recorder does not release the pdu, so the message count returns to its baseline only
// if the parser's side does.
class CutRecorder : public ICmdListener {
public:
    std::vector<Cut> cuts;
    std::vector<int> errors;
    // Runs inside the listener call, once the cut is recorded: a hook sees the current message in
    // cuts.size() and may call back into the parser.
    std::function<void()> hook;  // after each message

    int onPDU(int, int, CFLMessage* pdu) override {
        HTTPCommon* f = dynamic_cast<HTTPCommon*>(pdu);
        cuts.push_back(Cut{false, pdu->_sequence, std::string(f->getBody(), (size_t)f->getBodyLen())});
        if (hook) hook();
        return 0;
    }
    int onPDUWithBody(int, int, CFLMessage* pdu, char* body) override {
        int len = dynamic_cast<HTTPCommon*>(pdu)->contentLength;
        // Reads the byte just behind the announced length, so the body buffer needs room for
        // contentLength + 1 bytes.
        EXPECT_EQ(body[len], 0) << "the large body is terminated";
        cuts.push_back(Cut{true, pdu->_sequence, std::string(body, (size_t)len)});
        if (hook) hook();
        return 0;
    }
    int onError(int, int, EnumPduError error) override {
        errors.push_back(error);
        return 0;
    }
    int countErrors(int code) const {
        int n = 0;
        for (int e : errors) n += e == code;
        return n;
    }
};

class CmdParserTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pipe.ok());
        // The counter is shared by the whole process, so the checks compare with this starting
        // value instead of with zero.
        baseline = CFLMessage::GetCFLMsgCount();
        fresh();
    }
    void TearDown() override {
        // The parser goes first because it may still hold a message whose body is incomplete;
        // counted before that, the message would look like a leak.
        parser.reset();
        EXPECT_EQ(CFLMessage::GetCFLMsgCount(), baseline) << "no message is left behind";
    }
    void fresh() {
        // Overwriting the recorder in place keeps its address, which the old parser holds until
        // the next line destroys it. This also clears any hook a test has set.
        rec = CutRecorder();
        parser.reset(new CFLCmdParser(1, 0, &rec));
    }
    // Hands piece to the cutter as one received piece.
    void feed(const std::string& piece) {
        std::string got = pipe.through(piece);
        // A failed ASSERT leaves only feed(), not the calling test, which goes on without this
        // piece.
        ASSERT_EQ(got.size(), piece.size());
        // The bytes die with got when feed() returns, so an incomplete tail reaches the next call
        // only because the parser has copied it.
        parser->parse(got.data(), (int)got.size());
    }
    std::vector<uint32> seqs() const {
        std::vector<uint32> s;
        for (const Cut& c : rec.cuts) s.push_back(c.seq);
        return s;
    }

    layertest::LoopbackPipe pipe;
    CutRecorder rec;
    // Declared after rec, and so destroyed before it: the parser holds a pointer to the recorder.
    std::unique_ptr<CFLCmdParser> parser;
    int baseline = 0;
};

TEST_F(CmdParserTest, FrameSplitAtEveryPositionIsDeliveredOnceWhenComplete) {
    const std::string f = heartbeatFrame(1), g = heartbeatFrame(2);
    // k stops at size - 1, so both pieces hold at least one byte and the first is always
    // incomplete.
    for (size_t k = 1; k < f.size(); ++k) {
        fresh();
        feed(f.substr(0, k));
        ASSERT_TRUE(rec.cuts.empty()) << "split at " << k;
        // Merely waiting for more bytes is also reported through onError, so a non-empty error
        // list does not mean a refused frame. Other tests therefore count one particular code.
        ASSERT_EQ(rec.errors.size(), 1u) << "one report for the incomplete piece, split at " << k;
        // The second frame shares a piece with the tail of the first, so the parser must go on
        // cutting after it completes a frame begun earlier.
        feed(f.substr(k) + g);
        ASSERT_EQ(seqs(), (std::vector<uint32>{1, 2})) << "split at " << k;
    }
}

TEST_F(CmdParserTest, OneByteAtATime) {
    const std::string f = heartbeatFrame(5) + heartbeatFrame(6);
    for (char c : f) feed(std::string(1, c));
    EXPECT_EQ(seqs(), (std::vector<uint32>{5, 6}));
    EXPECT_EQ(Access::dataLen(*parser), 0);
}

TEST_F(CmdParserTest, SeveralFramesInOnePieceKeepTheIncompleteTail) {
    const std::string third = heartbeatFrame(3);
    feed(heartbeatFrame(1) + heartbeatFrame(2) + third.substr(0, 40));
    EXPECT_EQ(seqs(), (std::vector<uint32>{1, 2}));
    // Exactly the 40 bytes of the third frame remain, which shows that the two delivered frames
    // were removed from the buffer.
    EXPECT_EQ(Access::dataLen(*parser), 40);
    feed(third.substr(40));
    EXPECT_EQ(seqs(), (std::vector<uint32>{1, 2, 3}));
}

TEST_F(CmdParserTest, LargeBodyOverFivePiecesThenTheNextFrame) {
    const std::string body = pattern(20000);
    std::string stream = unknownHead(20000, 7) + body + heartbeatFrame(8);
    // The head's length is what remains of the stream without the body and the closing heartbeat;
    // the cuts below are offsets from it.
    const size_t head = stream.size() - body.size() - heartbeatFrame(8).size();
    // The five pieces bring 100, 8092, 1, 6807 and 5000 bytes of the body. The first also carries
    // the head, and the last the whole next frame, so the end of the body falls inside a piece.
    std::vector<size_t> cuts = {head + 100, head + 8192, head + 8193, head + 15000, stream.size()};
    size_t at = 0;
    for (size_t c : cuts) {
        feed(stream.substr(at, c - at));
        if (c < head + body.size()) {
            EXPECT_TRUE(rec.cuts.empty());
        }
        at = c;
    }
    ASSERT_EQ(rec.cuts.size(), 2u);
    EXPECT_TRUE(rec.cuts[0].large);
    EXPECT_EQ(rec.cuts[0].seq, 7u);
    EXPECT_EQ(rec.cuts[0].body, body);
    EXPECT_FALSE(rec.cuts[1].large);
    EXPECT_EQ(rec.cuts[1].seq, 8u);
}

TEST_F(CmdParserTest, BodyOfExactly8192IsDeliveredWithoutWaiting) {
    // The size must equal the Content-Length written out in the head below. No byte follows the
    // body, so a parser that waited for one more would deliver nothing.
    const std::string body = pattern(8192);
    std::string plain =
        "POST http://127.0.0.1:9000/heartbeat HTTP/1.1\r\nContent-Length: 8192\r\n"
        "Content-Type: application/octet-stream\r\n" +
        layertest::asynchLine("heartbeat", 4) + "\r\n" + body;
    struct Case {
        const char* name;
        std::string frame;
        uint32 seq;
    } cases[] = {{"class that takes large bodies", unknownHead(8192, 3) + body, 3},
                 {"class that reads the whole inline body", plain, 4}};
    for (const Case& c : cases) {
        fresh();
        feed(c.frame);
        ASSERT_EQ(rec.cuts.size(), 1u) << c.name;
        EXPECT_TRUE(rec.cuts[0].large) << c.name;
        EXPECT_EQ(rec.cuts[0].seq, c.seq) << c.name;
        EXPECT_EQ(rec.cuts[0].body, body) << c.name;
    }
}

TEST_F(CmdParserTest, BodyBufferGrowsIsReusedAndIsGivenBackAfterSmallTraffic) {
    feed(unknownHead(20000) + pattern(20000));
    ASSERT_NE(Access::body(*parser), nullptr);
    // A body of 20000 bytes gets a buffer of 2 MiB; the next one, of 3000000, exceeds that and
    // gets exactly its own size.
    EXPECT_EQ(Access::bodyTotal(*parser), 2097152);

    feed(unknownHead(3000000) + pattern(3000000, 1));
    char* big = Access::body(*parser);
    EXPECT_EQ(Access::bodyTotal(*parser), 3000000);
    feed(unknownHead(10000) + pattern(10000, 2));
    EXPECT_EQ(Access::body(*parser), big) << "a later large body reuses the buffer";
    ASSERT_EQ(rec.cuts.size(), 3u);
    EXPECT_EQ(rec.cuts[1].body, pattern(3000000, 1));
    EXPECT_EQ(rec.cuts[2].body, pattern(10000, 2));

    // Ten small messages leave the buffer in place; the eleventh, below, frees it. A change to the
    // parser's threshold has to move this loop count too.
    for (int i = 0; i < 10; ++i) feed(heartbeatFrame(i));
    EXPECT_NE(Access::body(*parser), nullptr);
    feed(heartbeatFrame(10));
    EXPECT_EQ(Access::body(*parser), nullptr) << "the 11th small message in a row frees it";
    // The recorded size outlives the buffer, so it does not tell whether one exists; the pointer
    // does. The large body that follows must get a new buffer although the size already looks
    // sufficient.
    EXPECT_EQ(Access::bodyTotal(*parser), 3000000);

    feed(unknownHead(9000) + pattern(9000));
    EXPECT_NE(Access::body(*parser), nullptr);
    EXPECT_EQ(rec.cuts.back().body, pattern(9000));
}

TEST_F(CmdParserTest, ReceiveBufferFollowsTheTraffic) {
    feed(heartbeatFrame(1).substr(0, 100));
    EXPECT_EQ(Access::bufSize(*parser), 16384);
    // Together with the 100 bytes already waiting this makes 20000, too many for 16384, so the
    // buffer moves to the next size.
    feed(std::string(19900, 'x'));  // 20000 bytes buffered
    EXPECT_EQ(Access::bufSize(*parser), 32768);

    CFLCmdParser empty;
    struct {
        // The chosen size must be greater than the need, not equal to it: 16383 fits in 16384, but
        // 16384 already takes 32768. From 131072 on the answer is 147456, which is 131072 + 16384.
        int need, size;
    } sizes[] = {{100, 16384},     {16383, 16384},   {16384, 32768},  {20000, 32768},
                 {131071, 131072}, {131072, 147456}, {140000, 147456}};
    for (const auto& s : sizes) EXPECT_EQ(Access::sizeFor(empty, s.need), s.size) << s.need;
}

TEST_F(CmdParserTest, BufferShrinksOnTheEleventhLightPieceInARow) {
    std::string many;
    uint32 seq = 0;
    while (many.size() < 50000) many += heartbeatFrame(seq++);
    feed(many);
    EXPECT_EQ(rec.cuts.size(), seq);
    // All frames are already delivered, yet the buffer keeps the size the burst needed: 50000
    // bytes do not fit in 32768, so it is 65536.
    EXPECT_EQ(Access::bufSize(*parser), 65536);
    // The burst itself does not count as light. These ten pieces leave the size alone, and the
    // eleventh shrinks the buffer and still has its own frame delivered.
    for (int i = 0; i < 10; ++i) feed(heartbeatFrame(100 + i));
    EXPECT_EQ(Access::bufSize(*parser), 65536);
    feed(heartbeatFrame(200));
    EXPECT_EQ(Access::bufSize(*parser), 16384);
    EXPECT_EQ(rec.cuts.back().seq, 200u);
}

TEST_F(CmdParserTest, PieceLargerThanTheLargestBufferIsCutInSlices) {
    std::string many;
    uint32 seq = 0;
    while (many.size() < 400000) many += heartbeatFrame(seq++);
    feed(many);  // one parse() call of about 400 KB
    ASSERT_EQ(rec.cuts.size(), seq);
    // Checking each number in turn shows that no frame was lost, repeated or reordered where one
    // slice of the piece ends and the next begins.
    for (uint32 i = 0; i < seq; ++i) ASSERT_EQ(rec.cuts[i].seq, i);
    EXPECT_LE(Access::bufSize(*parser), 147456);
}

TEST_F(CmdParserTest, UnreadableBytesStayUntilTheBufferIsFull) {
    // Garbage without a head holds up the frame behind it ...
    feed(std::string(60000, 'x') + heartbeatFrame(1));
    // A little over 100000 bytes are buffered now, still below 131072, so nothing is dropped yet.
    feed(std::string(40000, 'y'));
    EXPECT_TRUE(rec.cuts.empty());
    EXPECT_EQ(rec.countErrors(Pdu_Error_Buf_Full), 0);
    // ... until the buffered bytes and a new piece reach 128 KiB: then only
    // the new piece is kept.
    feed(std::string(40000, 'z'));
    EXPECT_EQ(rec.countErrors(Pdu_Error_Buf_Full), 1);
    EXPECT_EQ(Access::dataLen(*parser), 40000);

    fresh();
    // This is 72 bytes short of 128 KiB, so the heartbeat behind it crosses the limit and the old
    // bytes give way to it.
    feed(std::string(131000, '\x01'));
    feed(heartbeatFrame(2));
    EXPECT_EQ(seqs(), (std::vector<uint32>{2})) << "a fresh buffer starts with the new piece";
}

// Counts the log lines written while it lives.
class LogLines {
public:
    // The log sink is one per process, so only one LogLines may live at a time. The destructor
    // must unregister it, or later log lines would write into a dead object.
    LogLines() { qrn::DPrintLog::instance()->SetSink(&LogLines::sink, this); }
    ~LogLines() { qrn::DPrintLog::instance()->SetSink(nullptr, nullptr); }
    int count() const { return m_count; }

private:
    static void sink(void* ctx, const char*, int, const char*, const char*, int, const char*) {
        ++static_cast<LogLines*>(ctx)->m_count;
    }
    // Atomic, so that lines logged from different threads are counted without a data race.
    std::atomic<int> m_count{0};
};

// One frame that cannot be read, then pictures, fed in pieces of several
// sizes (the larger ones behind it 320 pictures, more than the 128 KiB the
// buffer holds): every picture behind it is cut, the first one as soon as it
// is in, except the one a Content-Length too long runs into, which may be
// lost; the bytes before the next frame are dropped and reported once, and
// the buffer is never dropped whole.
TEST_F(CmdParserTest, AFrameThatCannotBeReadCostsNoFrameBehindIt) {
    // Outside the range 1 to 320 of the pictures, so a bad frame that is delivered after all can
    // be told apart and filtered out.
    const uint32 kBad = 9999;
    // Every piece costs a parse() call, so the tiny pieces go with few pictures and the large ones
    // with enough to overrun the buffer.
    const struct {
        size_t piece;
        uint32 pictures;
    } feeds[] = {{1, 20}, {7, 40}, {4095, 320}, {8192, 320}, {65536, 320}};
    std::vector<std::string> pictures;
    for (uint32 s = 1; s <= 320; ++s) pictures.push_back(layertest::pictureFrame(s));
    for (const layertest::BadFrame& bad : layertest::badFrames(layertest::pictureFrame(kBad))) {
        for (const auto& f : feeds) {
            SCOPED_TRACE(std::string(bad.kind) + ", pieces of " + std::to_string(f.piece));
            std::string sent = bad.bytes;
            for (uint32 i = 0; i < f.pictures; ++i) sent += pictures[i];
            // The stream crosses the pipe once and is sliced in memory afterwards, instead of
            // going through feed() for each piece.
            const std::string stream = pipe.through(sent);
            ASSERT_EQ(stream.size(), sent.size());
            fresh();
            LogLines log;
            std::vector<uint32> got;
            auto feedRange = [&](size_t from, size_t to) {
                for (size_t at = from; at < to; at += f.piece)
                    parser->parse(stream.data() + at, (int)std::min(f.piece, to - at));
                // The recorder keeps everything since fresh(), so the list is rebuilt from all
                // cuts after each range, not extended.
                got.clear();
                for (uint32 s : seqs())
                    if (s != kBad) got.push_back(s);
            };
            // The first range ends exactly with the first picture, so no byte of the second has
            // arrived when its delivery is checked.
            const size_t firstEnd = bad.bytes.size() + pictures[0].size();
            feedRange(0, firstEnd);
            if (!bad.spoilsTheNextFrame) {
                EXPECT_EQ(got, std::vector<uint32>{1}) << "the first picture is cut without more bytes";
            }
            feedRange(firstEnd, stream.size());
            std::vector<uint32> all;
            for (uint32 s = 1; s <= f.pictures; ++s) all.push_back(s);
            // Drops picture 1 from the expectation only if it really is missing; pictures 2
            // onwards are required in every case. The empty check guards got[0].
            if (bad.spoilsTheNextFrame && !got.empty() && got[0] != 1) all.erase(all.begin());
            EXPECT_EQ(got, all);
            EXPECT_EQ(log.count(), 1) << "the drop is logged once";
            // The error may be reported more than once while the bad bytes are being handled,
            // although the drop is logged a single time.
            EXPECT_GE(rec.countErrors(Pdu_Error_Parse_Failed), 1);
            EXPECT_EQ(rec.countErrors(Pdu_Error_Buf_Full), 0);
            EXPECT_EQ(Access::dataLen(*parser), 0);
        }
    }
}

// A frame that has not fully arrived is waited for, also when its head or
// its body holds words that begin frames (a "Via" header of "HTTP/1.1 ", a
// body that quotes request lines): split at every position, it is delivered
// once, when complete, and nothing is dropped.
TEST_F(CmdParserTest, FrameNotFullyArrivedWaitsWhateverItHolds) {
    const std::string op = "invalidOperation", url = "POST http://127.0.0.1:9000/" + op + " HTTP/1.1";
    const std::string frames[] = {
        layertest::rawFrame(url, "Via: HTTP/1.1 gate\r\n" + layertest::asynchLine(op, 1), "a=1"),
        layertest::rawFrame(url, layertest::asynchLine(op, 1), "quoted: GET /x HTTP/1.1\r\nPOST /y HTTP/1.1"),
    };
    for (const std::string& f : frames) {
        for (size_t k = 1; k < f.size(); ++k) {
            fresh();
            LogLines log;
            feed(f.substr(0, k));
            ASSERT_TRUE(rec.cuts.empty()) << "split at " << k;
            feed(f.substr(k));
            ASSERT_EQ(seqs(), (std::vector<uint32>{1})) << "split at " << k;
            // A log line would mean that bytes were dropped, that is, that a quoted request line
            // was taken for the start of a new frame.
            ASSERT_EQ(log.count(), 0) << "split at " << k;
        }
    }
}

TEST_F(CmdParserTest, RefusedFramesAreDroppedAndTheNextFrameIsRead) {
    // Complete by its Content-Length, but the closing tag does not match, so it fails on its
    // content and not for want of bytes.
    std::string brokenXml =
        layertest::rawFrame("HTTP/1.1 200 OK", "Content-Type: text/xml\r\n" + layertest::asynchLine("heartbeat", 1),
                            "<?xml version=\"1.0\" ?><body><expires>1</nope>");
    // 9000 bytes is above the 8192 from which bodies are delivered separately, and this class does
    // not take them that way.
    std::string plainTooLong = layertest::rawFrame(
        "POST http://127.0.0.1:9000/heartbeat HTTP/1.1",
        "Content-Type: application/octet-stream\r\n" + layertest::asynchLine("heartbeat", 2), pattern(9000));
    struct Case {
        const char* name;
        std::string stream;
        // Offsets into the whole stream, head included. The stream's end is added below, so an
        // empty list means one single piece.
        std::vector<size_t> cuts;  // piece ends
        int error;
    } cases[] = {
        {"complete small frame", brokenXml + heartbeatFrame(9), {}, Pdu_Error_Parse_Failed},
        {"large frame of a class without large bodies",
         plainTooLong + heartbeatFrame(9),
         {300, 5000, 8500},
         Pdu_Error_Parse_Failed},
    };
    for (const Case& c : cases) {
        fresh();
        size_t at = 0;
        std::vector<size_t> ends = c.cuts;
        ends.push_back(c.stream.size());
        for (size_t end : ends) {
            feed(c.stream.substr(at, end - at));
            at = end;
        }
        EXPECT_EQ(seqs(), (std::vector<uint32>{9})) << c.name;
        EXPECT_EQ(rec.countErrors(c.error), 1) << c.name;
        EXPECT_EQ(Access::dataLen(*parser), 0) << c.name;
        // Checked while the parser still lives: the refused message must be released at once, not
        // when the parser is destroyed.
        EXPECT_EQ(CFLMessage::GetCFLMsgCount(), baseline) << c.name;
    }
}

TEST_F(CmdParserTest, LargeBodyAboveTheAllocationLimitIsSkipped) {
    const int overCap = cfl::kMaxPeerAllocation + 1;
    const std::string slice(1 << 20, 'b');
    feed(unknownHead(overCap) + slice);
    EXPECT_EQ(rec.countErrors(Pdu_Error_Buf_Allocate), 1);
    EXPECT_EQ(Access::body(*parser), nullptr) << "nothing was allocated for it";
    int left = overCap - (int)slice.size();
    // Stops with 1 to 1 MiB of the body left. That rest goes out in one piece with the heartbeat,
    // so the skipping must end in the middle of a piece.
    for (; left > (int)slice.size(); left -= (int)slice.size()) feed(slice);
    feed(slice.substr(0, (size_t)left) + heartbeatFrame(9));
    EXPECT_EQ(seqs(), (std::vector<uint32>{9})) << "the frame behind the skipped body is read";
    EXPECT_EQ(Access::bodyTotal(*parser), 2097152) << "the refused size never became the body capacity";
}

TEST_F(CmdParserTest, HugeContentLengthAllocatesNothing) {
    // The largest int: adding even one byte for a terminator would overflow a 32-bit size.
    feed(layertest::rawHead(2147483647, "invalidOperation") + "some of the body");
    EXPECT_TRUE(rec.cuts.empty());
    EXPECT_EQ(rec.countErrors(Pdu_Error_Buf_Allocate), 1);
    EXPECT_EQ(Access::body(*parser), nullptr);
    EXPECT_EQ(CFLMessage::GetCFLMsgCount(), baseline);
    // Without the reset the parser would take the heartbeat for part of the announced body and
    // skip it.
    parser->reset();  // a new connection starts clean
    feed(heartbeatFrame(3));
    EXPECT_EQ(seqs(), (std::vector<uint32>{3}));
}

// Heads whose Content-Length is not a length the frame really has: a value
// beyond the int range is too large (its frame is never delivered, and what
// follows is skipped as its body), never its low bits; a value that is not
// a plain decimal refuses the head, which is dropped alone, so a frame that
// follows it is read. A plain value is delivered as it announces.
TEST_F(CmdParserTest, OddContentLengthsAreNeverDeliveredAsAnotherLength) {
    const std::string op = "invalidOperation";
    // The length is chosen for the wrapped values below: 4294967746 is 2^32 + 450 and
    // 18446744073709552066 is 2^64 + 450. A parser that kept the low bits would find a frame of
    // exactly this size and deliver it.
    const std::string body = pattern(450);
    struct Case {
        const char* value;
        std::string behind;  // the bytes behind the head
        std::vector<uint32> delivered;
        // Zero means that no particular error is checked; reports for that case are neither
        // required nor forbidden.
        int error;  // reported
    } cases[] = {
        {"450", body + heartbeatFrame(9), {1, 9}, 0},
        {" 450 ", body + heartbeatFrame(9), {1, 9}, 0},
        {"4294967746", body + heartbeatFrame(9), {}, Pdu_Error_Buf_Allocate},
        {"18446744073709552066", body + heartbeatFrame(9), {}, Pdu_Error_Buf_Allocate},
        {"2147483648", body + heartbeatFrame(9), {}, Pdu_Error_Buf_Allocate},
        {"-1", heartbeatFrame(9), {9}, Pdu_Error_Parse_Failed},
        {"+450", heartbeatFrame(9), {9}, Pdu_Error_Parse_Failed},
        {"12abc", heartbeatFrame(9), {9}, Pdu_Error_Parse_Failed},
        {"", heartbeatFrame(9), {9}, Pdu_Error_Parse_Failed},
        {"-1", body, {}, Pdu_Error_Parse_Failed},
    };
    for (const Case& c : cases) {
        fresh();
        feed(layertest::rawHead(std::string(c.value), op, 1) + c.behind);
        EXPECT_EQ(seqs(), c.delivered) << "\"" << c.value << "\"";
        if (!rec.cuts.empty() && rec.cuts[0].seq == 1) {
            EXPECT_EQ(rec.cuts[0].body, body) << c.value;
        }
        if (c.error != 0) {
            EXPECT_GE(rec.countErrors(c.error), 1) << "\"" << c.value << "\"";
        }
        // Destroys the parser itself, unlike parser->reset(), so a message still held for an
        // oversized body is released before the count. The next fresh() creates a new one.
        parser.reset();
        EXPECT_EQ(CFLMessage::GetCFLMsgCount(), baseline) << "\"" << c.value << "\"";
    }
}

TEST_F(CmdParserTest, ResetWhileCollectingReleasesThePendingMessage) {
    feed(unknownHead(20000, 1) + pattern(5000));
    // The head is already parsed into a message, which the parser holds while 15000 bytes of the
    // body are outstanding.
    EXPECT_EQ(CFLMessage::GetCFLMsgCount(), baseline + 1);
    parser->reset();
    EXPECT_EQ(CFLMessage::GetCFLMsgCount(), baseline);
    feed(heartbeatFrame(2));
    EXPECT_EQ(seqs(), (std::vector<uint32>{2}));
}

TEST_F(CmdParserTest, ResetFromInsideAListenerCallDropsTheRestOfThePiece) {
    CFLCmdParser* p = parser.get();
    rec.hook = [&] {
        // The cut is recorded before the hook runs, so size 1 means the first heartbeat's own
        // call. The second heartbeat and the started large frame lie in the same piece and must
        // vanish with the reset.
        if (rec.cuts.size() == 1) p->reset();
    };
    feed(heartbeatFrame(1) + heartbeatFrame(2) + unknownHead(9000) + pattern(100));
    EXPECT_EQ(seqs(), (std::vector<uint32>{1}));
    EXPECT_EQ(Access::dataLen(*parser), 0);

    fresh();
    // fresh() has destroyed the parser p pointed to, and dropped the hook that used it, so both
    // are set again.
    p = parser.get();
    rec.hook = [&] { p->reset(); };
    feed(unknownHead(9000, 3) + pattern(4000));
    // 4000 + 5000 bytes complete the body of 9000. The reset then happens inside the large-body
    // call, and heartbeat 4, in the same piece, is dropped.
    feed(pattern(5000) + heartbeatFrame(4));  // finishes the body, then resets
    EXPECT_EQ(seqs(), (std::vector<uint32>{3}));
    rec.hook = nullptr;
    feed(heartbeatFrame(5));
    EXPECT_EQ(seqs(), (std::vector<uint32>{3, 5}));
}

}  // namespace
