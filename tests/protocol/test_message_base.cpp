/*
 * Checks the ground shared by protocol messages: the "CFL_Asynch" header line, the tables between
 * codes and names, and the making of messages from received bytes. A test frame is written with
 * serialize() and handed to createPDUFromStream(), which picks a class by the operation name in
 * the header line and by whether the frame is a request or a response. A message it returns
 * belongs to the caller, who deletes it. The counter of living messages is shared by the whole
 * process, so it is compared with an earlier reading and not with a fixed number.
 */
#include <gtest/gtest.h>
#include <string.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "protocol/CFL_Fun/CFL_Fun_HeartBeat.h"
#include "protocol/CFL_Fun/CFL_Fun_UnknownPacket.h"
#include "protocol/CFL_Message.h"

namespace {

// The frame is read through HTTPCommon, so m has to be of a class that derives from it as well.
// The string is built with its length, so a NUL in a body would not cut it.
std::string frame_of(CFLMessage& m) {
    EXPECT_EQ(m.serialize(), 0);
    HTTPCommon* f = dynamic_cast<HTTPCommon*>(&m);
    return std::string(f->getString(), (size_t)f->getLength());
}

// The header line a message writes into an empty buffer.
std::string line_of(CFLMessage& m) {
    char buf[512] = {0};
    m.packetLineInside(buf, sizeof buf);
    return buf;
}

TEST(HeaderLine, WritesPairsInOrder) {
    CFLHeartBeatRequest m;
    m._unit = UNIT_DAV;
    m._sequence = 7;
    m._id = 1000;
    EXPECT_EQ(line_of(m), "CFL_Asynch:operation=heartbeat&session=0&sequence=7&unit=DAV&id=1000\r\n");
    // distributedSession is written only when it is not 0, and then stands before the id.
    m._distributedSession = 5;
    EXPECT_EQ(line_of(m),
              "CFL_Asynch:operation=heartbeat&session=0&sequence=7&unit=DAV&distributedSession=5&id=1000\r\n");

    CFLUnknownPacketRequest u;
    EXPECT_EQ(line_of(u), "CFL_Asynch:operation=invalidOperation&session=0&sequence=0&unit=UnKnown&id=0\r\n");
    // Codes without a table row are written as the fallback names, so the numbers 2278 and 200 are
    // lost to the receiver.
    u._operation = 2278;
    u._unit = 200;
    EXPECT_EQ(line_of(u), "CFL_Asynch:operation=invalidOperation&session=0&sequence=0&unit=UnKnown&id=0\r\n");

    char small[20] = {0};
    m.packetLineInside(small, sizeof small);
    // 20 bytes hold 19 characters and the NUL; the line is cut, not dropped.
    EXPECT_EQ(strlen(small), 19u) << "bounded by the buffer";
}

TEST(HeaderLine, ParsesPairs) {
    struct Case {
        const char* line;
        // Of a repeated key the last value counts, so session=1 and session=2 give 2. An empty
        // pair and a key without "=" are passed over. Names match by case, so "Heartbeat" and
        // "pts" end as 0. Numbers are read up to the first character that does not fit: "+12x"
        // gives 12, and -1 wraps to 0xFFFFFFFF.
        uint32 op, session, seq, unit, id;
        uint64 dist;
        // -1 means that the line does not begin with the expected name; the fields then keep their
        // values.
        int result;
    } cases[] = {
        {"CFL_Asynch:operation=heartbeat&session=3&sequence=9&unit=PTS&distributedSession=77&id=4", 3, 3, 9, 13, 4, 77,
         0},
        {"CFL_Asynch: unit = PCS & id = 9", 99, 0, 0, 12, 9, 0, 0},
        {"CFL_Asynch:session=1&session=2", 99, 2, 0, 0, 0, 0, 0},
        {"CFL_Asynch:operation=heartbeat&&session=5", 3, 0, 0, 0, 0, 0, 0},
        {"CFL_Asynch:session&id=3", 99, 0, 0, 0, 3, 0, 0},
        {"CFL_Asynch:operation=invalidOperation", 0, 0, 0, 0, 0, 0, 0},
        {"CFL_Asynch:operation=Heartbeat&unit=pts&unit=UnKnown", 0, 0, 0, 0, 0, 0, 0},
        // Keys in another order; numbers that are no plain digits.
        {"CFL_Asynch:id=7&sequence=+12x&session=-1&distributedSession=-2&unit=PTS&operation=heartbeat", 3, 0xFFFFFFFFu,
         12, 13, 7, (uint64)-2, 0},
        {"Other:operation=heartbeat", 99, 0, 0, 0, 0, 0, -1},
        {":CFL_Asynch", 99, 0, 0, 0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        CFLUnknownPacketRequest m;
        // 99 tells an operation that was not touched from one set to 0, which is what an unknown
        // name gives.
        m._operation = 99;
        // The parser takes a writable pointer, so it gets a copy, with the NUL that ends the line.
        std::vector<char> text(c.line, c.line + strlen(c.line) + 1);
        EXPECT_EQ(m.parseLineInside(text.data()), c.result) << c.line;
        EXPECT_EQ(m._operation, c.op) << c.line;
        EXPECT_EQ(m._session, c.session) << c.line;
        EXPECT_EQ(m._sequence, c.seq) << c.line;
        EXPECT_EQ(m._unit, c.unit) << c.line;
        EXPECT_EQ(m._id, c.id) << c.line;
        EXPECT_EQ(m._distributedSession, c.dist) << c.line;
    }
}

TEST(Tables, LookupsBothWays) {
    CFLUnknownPacketRequest m;
    char name[64];
    // Code 0 and a code without a row give the same name, so a name cannot always be turned back
    // into the code it came from.
    struct {
        uint32 op;
        const char* name;
    } ops[] = {{0, "invalidOperation"}, {2278, "invalidOperation"}, {1, "loginSvr"},
               {3, "heartbeat"},        {2277, "cuQueryOssRecord"}, {250, "funLoginPts"}};
    for (auto& o : ops) {
        m._operation = o.op;
        m.operationIntToStr(name, sizeof name);
        EXPECT_STREQ(name, o.name);
    }
    m._operation = 3;
    char small[8];
    m.operationIntToStr(small, sizeof small);
    // 8 bytes leave room for 7 characters and the NUL.
    EXPECT_STREQ(small, "heartbe");

    struct {
        const char* name;
        uint32 op;
    } names[] = {{"loginSvr", 1}, {"LoginSvr", 0}, {"invalidOperation", 0}, {"cuQueryOssRecord", 2277}};
    for (auto& n : names) {
        // Set to a value that none of the rows expects, so a failed lookup is seen to write 0 and
        // not to leave the field alone.
        m._operation = 77;
        m.operationStrToInt(n.name);
        EXPECT_EQ(m._operation, n.op) << n.name;
    }

    struct {
        const char* name;
        uint32 unit;
    } units[] = {{"PTS", 13}, {"pts", 0}, {"UnKnown", 0}, {"HMS", 60}, {"UNIT_APP_ISMS", 140}};
    for (auto& u : units) {
        m._unit = 77;
        m.unitNameToType(u.name);
        EXPECT_EQ(m._unit, u.unit) << u.name;
    }
    // 53 and 141 have no row and give the fallback name, although 60 and 140 on either side of the
    // gap between them are known.
    struct {
        uint32 unit;
        const char* name;
    } types[] = {{60, "HMS"}, {53, "UnKnown"}, {141, "UnKnown"}, {14, "DAV"}, {28, "SC"}};
    for (auto& t : types) {
        m._unit = t.unit;
        m.unitTypeToName(name, sizeof name);
        EXPECT_STREQ(name, t.name);
    }
}

TEST(Tables, InventoryForHosts) {
    int n = 0;
    // n is filled with the number of rows, and the table is returned without its type, hence the
    // cast.
    const CFL_OPERATION_UNIT* rows = (const CFL_OPERATION_UNIT*)CFLMessage::GetAllProtocol(n);
    ASSERT_EQ(n, 505);
    EXPECT_STREQ(rows[0]._opStr, "invalidOperation");
    EXPECT_EQ(rows[3]._opType, CFL_HEARTBEAT);
    // The last row, 504, has code 2277, so a row's index is not its code in general. Rows must be
    // found by _opType even though the first ones happen to agree.
    EXPECT_EQ((int)rows[504]._opType, 2277);
    std::map<int, std::string> codes;
    std::map<std::string, int> names;
    for (int i = 0; i < n; ++i) {
        // emplace() gives false for a key that is already there. A code or a name used twice would
        // make a lookup depend on the order of the rows.
        EXPECT_TRUE(codes.emplace((int)rows[i]._opType, rows[i]._opStr).second) << "code twice: " << rows[i]._opType;
        EXPECT_TRUE(names.emplace(rows[i]._opStr, i).second) << "name twice: " << rows[i]._opStr;
    }
    std::map<int, std::string> map;
    map[999999] = "kept";
    EXPECT_EQ(CFLMessage::getAllOperationMap(map), 0);
    // The row of code 0 is left out, so 504 rows are added to the one entry that was there before:
    // 505. An added 0 would make it 506.
    EXPECT_EQ(map.size(), 505u);
    EXPECT_EQ(map[3], "heartbeat");
    EXPECT_EQ(map.count(0), 0u);
    EXPECT_NE(CFLMessage::GetLibInfo(), nullptr);
}

TEST(Factories, DistinctObjectsCountedAlive) {
    int n = 0;
    const CFL_OPERATION_UNIT* rows = (const CFL_OPERATION_UNIT*)CFLMessage::GetAllProtocol(n);
    // Other messages may be alive already, so the checks below go by the difference.
    int before = CFLMessage::GetCFLMsgCount();
    CFLMessageRequest* a = rows[3]._reqFactory();
    CFLMessageRequest* b = rows[3]._reqFactory();
    EXPECT_NE(a, b);
    EXPECT_EQ(CFLMessage::GetCFLMsgCount(), before + 2);
    EXPECT_EQ(a->_operation, 3u);
    EXPECT_EQ(a->method, 2);
    // A new message starts with a count of 0, so the first addRef() gives 1. The release() that
    // brings it back to 0 also destroys the message: only b is deleted by hand, yet the counter
    // returns to its old value. a must not be used after that.
    EXPECT_EQ(a->addRef(), 1);
    EXPECT_EQ(a->release(), 0);
    delete b;
    EXPECT_EQ(CFLMessage::GetCFLMsgCount(), before);

    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            // Four threads make and destroy 250 messages each. An update lost between two of them
            // would leave the counter off its starting value once they are joined.
            for (int i = 0; i < 250; ++i) delete new CFLHeartBeatResponse;
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(CFLMessage::GetCFLMsgCount(), before);
}

TEST(CreatePdu, RequestsResponsesAndUnknown) {
    CFLHeartBeatRequest hb;
    hb._sequence = 5;
    std::string f = frame_of(hb);
    // A value that no call returns, so that an untouched ret can be recognised below.
    int ret = 12345;
    CFLMessage* m = CFLMessage::createPDUFromStream(&f[0], (int)f.size(), ret);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(ret, (int)f.size());
    EXPECT_NE(dynamic_cast<CFLHeartBeatRequest*>(m), nullptr);
    EXPECT_EQ(m->_operation, 3u);
    EXPECT_EQ(m->_sequence, 5u);
    delete m;

    // "POST" loses its four letters and becomes "PUT", which leaves a first line that is neither a
    // known request nor a response.
    std::string put = "PUT" + f.substr(4);
    ret = 12345;
    EXPECT_EQ(CFLMessage::createPDUFromStream(&put[0], (int)put.size(), ret), nullptr);
    EXPECT_EQ(ret, 12345);

    // Keeps the line break of the last header line but not the blank line after it, so the head is
    // still incomplete.
    std::string head = f.substr(0, f.find("\r\n\r\n") + 2);
    EXPECT_EQ(CFLMessage::createPDUFromStream(&head[0], (int)head.size(), ret), nullptr);
    EXPECT_EQ(ret, 12345) << "incomplete head leaves retLen";

    CFLHeartBeatResponse hr;
    std::string rf = frame_of(hr);
    m = CFLMessage::createPDUFromStream(&rf[0], (int)rf.size(), ret);
    ASSERT_NE(m, nullptr);
    EXPECT_NE(dynamic_cast<CFLHeartBeatResponse*>(m), nullptr);
    delete m;

    // The name has no row, so the message becomes the unknown packet in its response form. The
    // other header values are still read: "PCS" gives unit 12.
    std::string unknown =
        "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n"
        "CFL_Asynch:operation=noSuchOperation&session=0&sequence=1&unit=PCS&id=1\r\n\r\nabc";
    m = CFLMessage::createPDUFromStream(&unknown[0], (int)unknown.size(), ret);
    ASSERT_NE(m, nullptr);
    EXPECT_NE(dynamic_cast<CFLUnknownPacketResponse*>(m), nullptr);
    EXPECT_EQ(m->_operation, 0u);
    EXPECT_EQ(m->_unit, 12u);
    delete m;
}

// The head ends at the first blank line found within len: no cut of a frame
// before its blank line's last byte is read as a message, the whole frame is,
// and a blank line at the very start is no head.
TEST(CreatePdu, HeadEndsAtTheFirstBlankLineWithinLen) {
    CFLHeartBeatRequest hb;
    hb._sequence = 5;
    std::string f = frame_of(hb);
    size_t headEnd = f.find("\r\n\r\n") + 4;
    for (size_t n = 1; n < headEnd; ++n) {
        // The copy is exactly n bytes long, so a search for the blank line that went past len
        // would leave the buffer.
        std::vector<char> cut(f.begin(), f.begin() + (long)n);
        int ret = 12345;
        EXPECT_EQ(CFLMessage::createPDUFromStream(cut.data(), (int)n, ret), nullptr) << n;
        EXPECT_EQ(ret, 12345) << n;
    }
    // The second text has more bytes behind the first frame. ret covers the first frame alone, so
    // a caller can move on by that amount to find what follows.
    for (std::string framed : {f, f + "\r\n\r\n" + f}) {
        int ret = 0;
        CFLMessage* m = CFLMessage::createPDUFromStream(&framed[0], (int)framed.size(), ret);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(ret, (int)f.size());
        EXPECT_EQ(m->_sequence, 5u);
        delete m;
    }
    std::string blank = "\r\n\r\n" + f;
    int ret = 12345;
    EXPECT_EQ(CFLMessage::createPDUFromStream(&blank[0], (int)blank.size(), ret), nullptr);
    EXPECT_EQ(ret, 12345);
}

TEST(CreatePdu, ShortBodiesByShape) {
    // Content-Length 100 with 40 bytes: a plain class refuses with -1, the
    // unknown packet (large body aware) with -2.
    std::string body(40, 'x');
    std::string hb =
        "POST http://1.1.1.1:1/heartbeat HTTP/1.1\r\nContent-Length: 100\r\n"
        "CFL_Asynch:operation=heartbeat&session=0&sequence=1&unit=PCS&id=1\r\n\r\n" +
        body;
    // With a complete head but a short body the error code is written to ret. This differs from an
    // incomplete head, which leaves ret alone, so a caller should set ret before the call to tell
    // the two apart.
    int ret = 0;
    EXPECT_EQ(CFLMessage::createPDUFromStream(&hb[0], (int)hb.size(), ret), nullptr);
    EXPECT_EQ(ret, -1);
    std::string un =
        "POST http://1.1.1.1:1/x HTTP/1.1\r\nContent-Length: 100\r\n"
        "CFL_Asynch:operation=nothing&session=0&sequence=1&unit=PCS&id=1\r\n\r\n" +
        body;
    EXPECT_EQ(CFLMessage::createPDUFromStream(&un[0], (int)un.size(), ret), nullptr);
    EXPECT_EQ(ret, -2);
    // An announced large body: the unknown packet is made at once.
    std::string large =
        "POST http://1.1.1.1:1/x HTTP/1.1\r\nContent-Length: 9000\r\n"
        "CFL_Asynch:operation=nothing&session=0&sequence=1&unit=PCS&id=1\r\n\r\n";
    CFLMessage* m = CFLMessage::createPDUFromStream(&large[0], (int)large.size(), ret);
    ASSERT_NE(m, nullptr);
    // None of the 9000 bytes is present, so only the head counts as used and the body has to be
    // taken from the stream separately.
    EXPECT_EQ(ret, (int)large.size());
    delete m;
}

TEST(CreateResponse, CopiesHeaderOnly) {
    CFLHeartBeatRequest req;
    req._operation = 3;
    req._sequence = 17;
    req._session = 4;
    req._unit = 14;
    req._id = 99;
    req._distributedSession = 123456789012ull;
    // Set so that the check for an empty salt in the response has something to catch.
    strcpy(req._salt, "ab");
    strcpy(req._destIp, "10.0.0.1");
    // The 100 characters are cut to the 63 that message holds. The text comes from a temporary
    // string that is gone after this statement, so the response has to keep its own copy.
    CFLMessageResponse* r = req.createResponse(404, std::string(100, 'r').c_str());
    ASSERT_NE(dynamic_cast<CFLHeartBeatResponse*>(r), nullptr);
    EXPECT_EQ(r->_operation, 3u);
    EXPECT_EQ(r->_sequence, 17u);
    EXPECT_EQ(r->_session, 4u);
    EXPECT_EQ(r->_unit, 14u);
    EXPECT_EQ(r->_id, 99u);
    EXPECT_EQ(r->_distributedSession, 123456789012ull);
    EXPECT_STREQ(r->_version, "1.0.0.0");
    EXPECT_EQ(r->result, 404);
    EXPECT_EQ(strlen(r->message), 63u);
    EXPECT_STREQ(r->_salt, "");
    delete r;

    CFLUnknownPacketRequest u;
    u._operation = 2278;
    r = u.createResponse(200, "OK");
    EXPECT_NE(dynamic_cast<CFLUnknownPacketResponse*>(r), nullptr);
    // The code is copied from the request as a number and not looked up, so 2278 survives although
    // it has no row.
    EXPECT_EQ(r->_operation, 2278u);
    delete r;
}

TEST(LargeBody, AttachKeepsACopy) {
    CFLHeartBeatRequest m;
    char a[] = "first";
    char b[] = "second body";
    EXPECT_EQ(m.attachLargeBody(nullptr, 5), -1);
    EXPECT_EQ(m.attachLargeBody(a, 0), -2);
    EXPECT_EQ(m.getLargeBody(), nullptr);
    EXPECT_EQ(m.attachLargeBody(a, 5), 0);
    // Replaces the first body. Only 6 of the 11 characters are taken and a NUL is put behind them,
    // so the copy reads "second".
    EXPECT_EQ(m.attachLargeBody(b, 6), 0);
    EXPECT_STREQ(m.getLargeBody(), "second");
    EXPECT_EQ(m.getLargeBodyLen(), 6);
    // A refused call must leave the body attached before it in place, with its length.
    EXPECT_EQ(m.attachLargeBody(nullptr, 5), -1);
    EXPECT_STREQ(m.getLargeBody(), "second");
}

TEST(MultiAddress, SplitsLists) {
    CFLHeartBeatRequest m;
    struct Case {
        std::string src;
        const char* host;
        int port;
        int result;
        const char* rest;
    } cases[] = {
        {"10.0.0.1:9000|10.0.0.2:9001", "10.0.0.1", 9000, 0, "10.0.0.2:9001"},
        {"10.0.0.2:9001", "10.0.0.2", 9001, 1, "10.0.0.2:9001"},
        {"[fe80::1]:8080", "fe80::1", 8080, 1, "[fe80::1]:8080"},
        {"fe80::1", "fe80::1", 0, 1, "fe80::1"},
        {"[fe80::1]", "fe80::1", 0, 1, "[fe80::1]"},
        {"camera.local", "camera.local", 0, 1, "camera.local"},
        {"10.0.0.9/24:80", "10.0.0.9", 80, 1, "10.0.0.9/24:80"},
        {"", "unchanged", -7, 1, ""},
        {"|10.0.0.3:1", "unchanged", -7, 0, "10.0.0.3:1"},
    };
    for (Case& c : cases) {
        // The starting values show which cases write nothing. A host without a port sets the port
        // to 0, so it is not left at -7. In "fe80::1" the colons belong to the address; a port
        // after such an address needs the brackets.
        std::string host = "unchanged";
        int port = -7;
        std::string src = c.src;
        EXPECT_EQ(m.parseMutiAddr(src, host, port), c.result) << c.src;
        EXPECT_EQ(host, c.host) << c.src;
        EXPECT_EQ(port, c.port) << c.src;
        EXPECT_EQ(src, c.rest) << c.src;
    }
}

}  // namespace
