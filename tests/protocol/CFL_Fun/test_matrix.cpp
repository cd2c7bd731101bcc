// Decoder matrix and TV wall: the inline request bodies and the encoded
// bodies byte for byte and back, the output mask, the four decoders fed the
// same bodies, the two-step heads, and the answers' required elements.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "body_cases.h"
#include "protocol/CFL_Fun/CFL_Fun_Matrix.h"
#include "support/encoded.h"

namespace {

using namespace fun_cases;

// The held task or data with its length.
std::string held(const char* p, uint32 n) { return p ? std::string(p, n) : "<null>"; }
// These overloads give the task and data getters one name, so that generic lambdas can work on the
// four classes alike. The null case reads "<null>" to tell it from an empty text, and the explicit
// length keeps NULs inside the text.
std::string held(CFLMatrixStartRequest& m) { return held(m.getTask(), m.getTaskLen()); }
std::string held(CFLMatrixControlRequest& m) { return held(m.getTask(), m.getTaskLen()); }
std::string held(CFLFunGetTVWallConfigRequest& m) { return held(m.getData(), m.getDataLen()); }
std::string held(CFLFunGetTVWallTaskInfoResponse& m) { return held(m.getData(), m.getDataLen()); }

// The counterpart of held() for writing: one name over setTask() and setData().
void setText(CFLMatrixStartRequest& m, const char* t, unsigned n) { m.setTask(t, n); }
void setText(CFLMatrixControlRequest& m, const char* t, unsigned n) { m.setTask(t, n); }
void setText(CFLFunGetTVWallConfigRequest& m, const char* t, unsigned n) { m.setData(t, n); }
void setText(CFLFunGetTVWallTaskInfoResponse& m, const char* t, unsigned n) { m.setData(t, n); }

// m encodes body (twice alike); a fresh message decodes it and encodes the
// same body again.
template <class M>
void expectEncodedBothWays(M& m, const std::string& body) {
    // The second call shows that encoding leaves the message's fields as they were and does not
    // append to the earlier result.
    EXPECT_EQ(encoded(m), body);
    EXPECT_EQ(encoded(m), body) << "a second encode gives the same body";
    // Starting from a new object means that a field which the decoder misses keeps its default and
    // shows up as a difference in the re-encoded body.
    M fresh;
    ASSERT_EQ(decode(fresh, body), 0);
    EXPECT_EQ(encoded(fresh), body);
}

// Runs check over a fresh message of each of the four two-step classes.
template <class F>
void forEachTwoStep(F&& check) {
    {
        // Each block has its own scope, so the trace names only the class being checked and the
        // message is gone before the next one starts. As check is called with four unrelated
        // argument types, it has to be a generic lambda.
        SCOPED_TRACE("start");
        CFLMatrixStartRequest m;
        check(m);
    }
    {
        SCOPED_TRACE("control");
        CFLMatrixControlRequest m;
        check(m);
    }
    {
        SCOPED_TRACE("config");
        CFLFunGetTVWallConfigRequest m;
        check(m);
    }
    {
        SCOPED_TRACE("task info");
        CFLFunGetTVWallTaskInfoResponse m;
        check(m);
    }
}

TEST(Matrix, InlineRequestBodiesBothWays) {
    const BodyCase cases[] = {
        {"stop, empty", [] { return new CFLMatrixStopRequest; }, "clientid=0&session=0&matrixId="},
        {"stop",
         [] {
             auto* m = new CFLMatrixStopRequest;
             m->_clientId = 4294967295u;
             m->_sessionId = 12;
             strcpy(m->_matrixId, "mx-1");
             return m;
         },
         "clientid=4294967295&session=12&matrixId=mx-1"},
        {"close, empty", [] { return new CFLMatrixCloseRequest; }, "clientid=0&output=0&matrixId="},
        {"close, outputs 0 and 31; a byte holding 2 counts as 0",
         [] {
             // Bits 0 and 31 give 1 + 2147483648 = 2147483649. Counting byte 5 as set would add
             // 32.
             auto* m = new CFLMatrixCloseRequest;
             m->_clientId = 1;
             m->_output[0] = m->_output[31] = 1;
             m->_output[5] = 2;
             strcpy(m->_matrixId, "M");
             return m;
         },
         "clientid=1&output=2147483649&matrixId=M"},
        {"task info, empty", [] { return new CFLFunGetTVWallTaskInfoRequest; },
         "taskId=0&tvwallId=0&deviceCode=&type=0"},
        {"task info, signed as unsigned",
         [] {
             // Negative fields are written in their 32-bit unsigned form: -1 as 4294967295 and -2
             // as 4294967294.
             auto* m = new CFLFunGetTVWallTaskInfoRequest;
             m->_taskId = -1;
             m->_tvwallId = 8;
             strcpy(m->_decoderId, "dec");
             m->_type = -2;
             return m;
         },
         "taskId=4294967295&tvwallId=8&deviceCode=dec&type=4294967294"},
    };
    expectBodiesBothWays(cases);

    CFLFunGetTVWallTaskInfoRequest t;
    // Reading accepts both spellings, the unsigned form for taskId and a plain "-2" for type.
    ASSERT_GT(read_frame(t, request("gettvwalltaskinfocms", "taskId=4294967295&type=-2")), 0);
    EXPECT_EQ(t._taskId, -1);
    EXPECT_EQ(t._type, -2);
}

TEST(Matrix, OutputMaskIsReadIntoEveryByte) {
    struct Case {
        const char* value;
        std::vector<int> set;
    } cases[] = {
        {"5", {0, 2}},
        {"2147483649", {0, 31}},
        {"4294967296", {}},  // the low 32 bits only
        {"x", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::vector<uint8> want(32, 0);
        // Bit i of the number belongs to byte i: 5 is binary 101 and sets bytes 0 and 2. Text that
        // is no number counts as 0 and clears them all.
        for (int i : c.set) want[(size_t)i] = 1;

        CFLMatrixCloseRequest close;
        // 7 is neither of the two values that reading stores, so a byte it skipped would be
        // noticed. The same is done for the start request, whose body goes through decode()
        // instead of a whole frame.
        memset(close._output, 7, sizeof close._output);
        ASSERT_GT(read_frame(close, request("closeMatrix", std::string("output=") + c.value)), 0);
        EXPECT_EQ(std::vector<uint8>(close._output, close._output + 32), want);

        CFLMatrixStartRequest start;
        memset(start._output, 7, sizeof start._output);
        std::string body = std::string("output=") + c.value;
        ASSERT_EQ(decode(start, body), 0);
        EXPECT_EQ(std::vector<uint8>(start._output, start._output + 32), want);
    }
}

TEST(Matrix, EncodedBodiesBothWays) {
    struct Case {
        const char* name;
        std::function<CFLMessage*()> make;
        std::string body;
    } cases[] = {
        {"start, no task", [] { return new CFLMatrixStartRequest; }, "clientid=0&matrixId=&output=0&task="},
        {"start, a task with & and =",
         [] {
             auto* m = new CFLMatrixStartRequest;
             m->_clientId = 2;
             strcpy(m->_matrixId, "M1");
             m->_output[1] = 1;
             // A byte holding 3 counts as set, while the 2 in the close case above did not: the
             // lowest bit decides. The mask is 2 + 1073741824 = 1073741826.
             m->_output[30] = 3;
             m->setTask("<t a=\"1\">x&y</t>", 16);
             return m;
         },
         "clientid=2&matrixId=M1&output=1073741826&task=<t a=\"1\">x&y</t>"},
        {"control, defaults", [] { return new CFLMatrixControlRequest; },
         "clientid=0&matrixId=&type=0&tvIndex=0&subTvIndex=0&splitNum=0&left=0.000000&top=0.000000&"
         "width=0.000000&height=0.000000&tvType=0&screenId=0&tvWallDBId=0&alarmLevel=0&zoder=0&"
         "subWinNo=4294967295&task="},
        {"control, filled",
         [] {
             auto* m = new CFLMatrixControlRequest;
             m->_clientId = 1;
             strcpy(m->_matrixId, "M");
             m->_controlType = -1;
             m->_tvIndex = 2;
             m->_subTvIndex = 3;
             m->_splitNum = 4;
             // Left, top, width and height. These values are exact in binary, so six decimals are
             // enough to bring back the same floats.
             m->_screenPos = {0.25f, -1.5f, 100.0f, 0.125f};
             m->_tvType = 5;
             m->_screenId = 6;
             m->_tvWallDBId = 4294967295u;
             m->_alarmLevel = 7;
             m->_zoder = 8;
             m->_subWinNo = 9;
             // The task contains a "type=5" of its own. It comes last in the body and runs to the
             // end, so it must not overwrite the type sent before it.
             m->setTask("a&type=5", 8);
             return m;
         },
         "clientid=1&matrixId=M&type=4294967295&tvIndex=2&subTvIndex=3&splitNum=4&left=0.250000&top=-1.500000&"
         "width=100.000000&height=0.125000&tvType=5&screenId=6&tvWallDBId=4294967295&alarmLevel=7&zoder=8&"
         "subWinNo=9&task=a&type=5"},
        {"config",
         [] {
             auto* m = new CFLFunGetTVWallConfigRequest;
             m->setData("a&b=c", 5);
             return m;
         },
         "count=5&data=a&b=c"},
        {"task info, no data", [] { return new CFLFunGetTVWallTaskInfoResponse; }, "count=0&data="},
        {"task info",
         [] {
             auto* m = new CFLFunGetTVWallTaskInfoResponse;
             m->setData("x&count=9", 9);
             return m;
         },
         "count=9&data=x&count=9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CFLMessage> m(c.make());
        // The helper creates a second object of the same class, so it needs the concrete type and
        // not the base pointer that make() returns.
        if (auto* s = dynamic_cast<CFLMatrixStartRequest*>(m.get())) expectEncodedBothWays(*s, c.body);
        if (auto* s = dynamic_cast<CFLMatrixControlRequest*>(m.get())) {
            expectEncodedBothWays(*s, c.body);
            EXPECT_EQ(s->contentLength, s->getEncodeLen()) << "encode() sets Content-Length";
        }
        if (auto* s = dynamic_cast<CFLFunGetTVWallConfigRequest*>(m.get())) expectEncodedBothWays(*s, c.body);
        if (auto* s = dynamic_cast<CFLFunGetTVWallTaskInfoResponse*>(m.get())) expectEncodedBothWays(*s, c.body);
    }

    // A length beyond the text travels as it is and reads back as the bytes
    // that came.
    CFLFunGetTVWallConfigRequest nul;
    // The text is written only up to its first NUL while count still gives the length set, 5. On
    // reading, count exceeds the two bytes that came, so the data is "ab".
    nul.setData("ab\0cd", 5);
    EXPECT_EQ(encoded(nul), "count=5&data=ab");
    CFLFunGetTVWallConfigRequest nulBack;
    ASSERT_EQ(decode(nulBack, encoded(nul)), 0);
    EXPECT_EQ(held(nulBack), "ab");

    // The defaults travel and come back: -1 as its unsigned form, floats
    // narrowed back.
    CFLMatrixControlRequest in;
    // A new message already has -1 here, so the field is changed first; otherwise a decoder that
    // ignored it would pass.
    in._subWinNo = 0;
    ASSERT_EQ(decode(in, "subWinNo=4294967295&left=0.250000&top=-1.500000&task=t"), 0);
    EXPECT_EQ(in._subWinNo, -1);
    EXPECT_EQ(in._screenPos.left, 0.25f);
    EXPECT_EQ(in._screenPos.top, -1.5f);
}

TEST(Matrix, EncodeRefusesALengthWithoutText) {
    forEachTwoStep([](auto& m) {
        setText(m, "abc", 3);
        std::string before = encoded(m);
        // Brings the message into a state the setters do not leave behind: no text, but a length
        // that is still 3. The pointer is set to null so that the destructor does not release the
        // buffer a second time.
        delete[] m._data;
        m._data = nullptr;
        EXPECT_EQ(m.encode(), -1);
        // A refused encode does not touch the result of the last good one, so the buffer can still
        // be read after the -1.
        EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), before) << "old buffer kept";
    });
}

TEST(Matrix, SettersCopyWhatTheyAreGiven) {
    forEachTwoStep([](auto& m) {
        setText(m, "abcdef", 4);
        EXPECT_EQ(held(m), "abcd");
        EXPECT_EQ(held(m).c_str()[4], 0);
        // The source lies inside the buffer that the setter is about to replace, so the new copy
        // has to be made before the old buffer is released.
        setText(m, m._data + 1, 2);
        EXPECT_EQ(held(m), "bc") << "its own text given back";
        // A null text also resets the length, whatever length is passed, so the message can be
        // encoded again.
        setText(m, nullptr, 5);
        EXPECT_EQ(held(m), "<null>");
        EXPECT_EQ(m._len, 0u);
    });
}

// The same bodies fed to the four decoders. Each message held the text
// "old" and its encoding before; the bodies lie in a buffer with more bytes
// behind their length, which no decoder may read or change.
TEST(Matrix, FourDecodersReadTheSameBodies) {
    // Reading differs by class. Start cuts at the first three "&", so a task behind three pairs
    // keeps its own "&", but in "type=5&task=x&type=9" the second cut ends it at "x". Control
    // takes everything behind "task=". Config goes by count, limited to the bytes that came, and
    // keeps a NUL; task info ignores count and stops at a NUL. With count=1 and data "abc", config
    // holds "a" and task info "abc".
    struct Row {
        const char* name;
        std::string body;
        // The task or data each decoder holds afterwards, by its length.
        std::string start, control, config, info;
        uint32 startClient;  // 99 before
        int32 controlType;   // 99 before
    } rows[] = {
        {"a start body, & in its task",
         "clientid=3&matrixId=m1&output=5&task=a&b=c",
         {"a&b=c"},
         {"a&b=c"},
         {""},
         {""},
         3,
         99},
        {"count beyond the data", "count=7&data=a&b=c", {""}, {""}, {"a&b=c"}, {"a&b=c"}, 99, 99},
        {"count below the data", "count=1&data=abc", {""}, {""}, {"a"}, {"abc"}, 99, 99},
        {"a pair behind the task", "type=5&task=x&type=9", {"x"}, {"x&type=9"}, {""}, {""}, 99, 5},
        {"a NUL in the data",
         std::string("count=5&data=a\0bcd", 18),
         {""},
         {""},
         {std::string("a\0bcd", 5)},
         {"a"},
         99,
         99},
        {"no key", "foo=bar", {""}, {""}, {""}, {""}, 99, 99},
        {"empty", "", {""}, {""}, {""}, {""}, 99, 99},
    };
    // These bytes hold both keys, so a decoder that ran past the length it was given would pick up
    // "zz" or lengthen its text.
    const std::string behind = "&task=zz&data=zz";
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto run = [&](auto& m) {
            // With a text held beforehand, a body without the key shows that the old text is
            // replaced by an empty one and not kept.
            setText(m, "old", 3);
            std::string enc = encoded(m);
            std::vector<char> buf(r.body.begin(), r.body.end());
            buf.insert(buf.end(), behind.begin(), behind.end());
            EXPECT_EQ(m.decode(buf.data(), (int)r.body.size()), 0);
            EXPECT_EQ(std::string(buf.data() + r.body.size(), behind.size()), behind);
            // Gives back the body bytes as the decoder left them and the encoding from before the
            // decode, so that each class can be checked for what it may change.
            return std::make_pair(std::string(buf.data(), r.body.size()), enc);
        };
        CFLMatrixStartRequest start;
        start._clientId = 99;
        auto s = run(start);
        EXPECT_EQ(held(start), r.start);
        // The body bytes in s.first are not compared here, because this decoder writes into them;
        // the block after the loop checks exactly where.
        EXPECT_EQ(start._clientId, r.startClient);
        EXPECT_EQ(std::string(start.getEncodeBuf(), (size_t)start.getEncodeLen()), s.second) << "left alone";

        CFLMatrixControlRequest control;
        control._controlType = 99;
        auto c = run(control);
        EXPECT_EQ(held(control), r.control);
        EXPECT_EQ(control._controlType, r.controlType);
        // None of the rows sends subWinNo, so it must keep its default.
        EXPECT_EQ(control._subWinNo, -1);
        EXPECT_EQ(c.first, r.body) << "read without a change";
        EXPECT_EQ(std::string(control.getEncodeBuf(), (size_t)control.getEncodeLen()), c.second);

        CFLFunGetTVWallConfigRequest config;
        auto g = run(config);
        EXPECT_EQ(held(config), r.config);
        EXPECT_EQ(g.first, r.body);
        // The config decoder replaces the earlier encoding with a copy of the body and one byte
        // more, so even an empty body leaves an encoded length of 1.
        EXPECT_EQ(config.getEncodeLen(), (int)r.body.size() + 1) << "its copy becomes the encoded body";

        CFLFunGetTVWallTaskInfoResponse info;
        auto i = run(info);
        EXPECT_EQ(held(info), r.info);
        EXPECT_EQ(i.first, r.body);
        EXPECT_EQ(std::string(info.getEncodeBuf(), (size_t)info.getEncodeLen()), i.second);
    }

    // The start decoder cuts the caller's text: a NUL over the first three
    // "&" and each pair's first "=".
    CFLMatrixStartRequest start;
    std::string body = "clientid=3&matrixId=m=1&output=5&task=a&b=c";
    std::vector<char> buf(body.begin(), body.end());
    ASSERT_EQ(start.decode(buf.data(), (int)buf.size()), 0);
    std::string want = body;
    // 8, 19, 30 and 37 are the first "=" of the four pairs, and 10, 23 and 32 the first three "&".
    // The "=" at 21 belongs to the value "m=1", and those at 39 and 41 lie in the task, so they
    // stay.
    for (size_t at : {8, 10, 19, 23, 30, 32, 37}) want[at] = 0;
    EXPECT_EQ(std::string(buf.begin(), buf.end()), want);
    EXPECT_EQ(held(start), "a&b=c");
    EXPECT_STREQ(start._matrixId, "m=1");
}

TEST(Matrix, DecodersRefuseNullAndNegativeLengths) {
    forEachTwoStep([](auto& m) {
        setText(m, "old", 3);
        std::string enc = encoded(m);
        char text[] = "task=x&data=y";
        // Refused arguments leave the held text and the encoding alone. That differs from an empty
        // body with a valid pointer, which succeeds and empties the text.
        EXPECT_EQ(m.decode(nullptr, 5), -1);
        EXPECT_EQ(m.decode(text, -1), -1);
        EXPECT_EQ(held(m), "old");
        EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), enc);
        EXPECT_STREQ(text, "task=x&data=y");
    });
}

// The two-step classes write the head alone and read it in the large shape.
TEST(Matrix, TwoStepHeads) {
    forEachTwoStep([](auto& m) {
        setText(m, "abc", 3);
        std::string enc = encoded(m);
        std::string head = serialized(m);
        // Tells the three requests from the one response at compile time, since their first lines
        // differ. No destination is set, so the URL between the two spaces of the request line is
        // empty.
        bool request = std::is_base_of<CFLMessageRequest, std::decay_t<decltype(m)>>::value;
        std::string line = request ? "POST  HTTP/1.1\r\n" : "HTTP/1.1 200 OK\r\n";
        EXPECT_EQ(head.substr(0, line.size()), line);
        EXPECT_NE(head.find("Content-Length: 0\r\n"), std::string::npos);
        EXPECT_EQ(head.find("Content-Type"), std::string::npos);

        // Encoding alone leaves the head at length 0; only after the body is attached does the
        // head announce its size.
        ASSERT_EQ(m.attachLargeBody(m.getEncodeBuf(), m.getEncodeLen()), 0);
        head = serialized(m);
        EXPECT_NE(head.find("Content-Length: " + std::to_string(enc.size()) + "\r\n"), std::string::npos);

        // Frames of this head announcing n bytes, followed by bytes.
        std::string bare = head.substr(0, head.find("\r\n\r\n") + 4);
        std::string from = "Content-Length: " + std::to_string(enc.size());
        // Swaps the announced length in a real head, so the frames below differ from what the
        // class writes in nothing but that number and the bytes behind it.
        auto announcing = [&](int n, const std::string& bytes) {
            std::string f = bare;
            f.replace(f.find(from), from.size(), "Content-Length: " + std::to_string(n));
            return f + bytes;
        };
        // 9000 bytes are announced and none are there, yet this is accepted: the result is the
        // length of the head alone.
        std::string large = announcing(9000, "");
        EXPECT_EQ(m.deserialize(&large[0], (int)large.size()), (int)large.size()) << "the body follows apart";
        std::string inlineBody = announcing(3, "abc");
        EXPECT_EQ(m.deserialize(&inlineBody[0], (int)inlineBody.size()), (int)inlineBody.size());
        std::string shortBody = announcing(100, "x");
        // A small body is expected inside the frame. Here 100 bytes are announced and one is
        // present, so the frame counts as incomplete with -2, whereas the complete one above is
        // consumed whole.
        EXPECT_EQ(m.deserialize(&shortBody[0], (int)shortBody.size()), -2);
    });
}

TEST(Matrix, Answers) {
    CFLMatrixStartResponse s;
    s._sessionId = 4294967295u;
    EXPECT_EQ(serialized(s), answer("startMatrix", "  <session>4294967295</session>\n"));
    CFLMatrixControlResponse c;
    c._sessionId = 3;
    // The "&" has to be escaped as "&amp;" in the XML, or the answer would not be well formed.
    c._EncodeID = "e&1";
    EXPECT_EQ(serialized(c), answer("controlMatrix", "  <session>3</session>\n  <id>e&amp;1</id>\n"));
    CFLMatrixStopResponse stop;
    strcpy(stop._salt, "ab");
    EXPECT_EQ(serialized(stop), answer("stopMatrix", "  <useless>ab</useless>\n"));

    const std::string longId(200, 'i');
    struct Case {
        const char* name;
        std::function<CFLMessage*()> make;
        const char* op;
        std::string children;
        bool accepted;
        std::function<void(CFLMessage&)> check;
    } cases[] = {
        {"start without session", [] { return new CFLMatrixStartResponse; }, "startMatrix", "", false, nullptr},
        {"control without id: emptied",
         [] {
             // An id from before shows that a missing element clears the field and does not leave
             // the old value in place.
             auto* m = new CFLMatrixControlResponse;
             m->_EncodeID = "old";
             return m;
         },
         "controlMatrix", "  <session>3</session>\n", true,
         [](CFLMessage& m) {
             auto& r = dynamic_cast<CFLMatrixControlResponse&>(m);
             EXPECT_EQ(r._sessionId, 3u);
             EXPECT_EQ(r._EncodeID, "");
         }},
        {"control, empty id: emptied",
         [] {
             auto* m = new CFLMatrixControlResponse;
             m->_EncodeID = "old";
             return m;
         },
         "controlMatrix", "  <session>3</session>\n  <id></id>\n", true,
         [](CFLMessage& m) { EXPECT_EQ(dynamic_cast<CFLMatrixControlResponse&>(m)._EncodeID, ""); }},
        {"control, long id", [] { return new CFLMatrixControlResponse; }, "controlMatrix",
         "  <session>3</session>\n  <id>" + longId + "</id>\n", true,
         [&longId](CFLMessage& m) {
             // An id is kept up to 127 characters, and a longer one is cut without refusing the
             // answer.
             EXPECT_EQ(dynamic_cast<CFLMatrixControlResponse&>(m)._EncodeID, longId.substr(0, 127));
         }},
        {"control without session: id not reached",
         [] {
             // The session is required and read first. When it is missing the answer is refused at
             // that point, so the id keeps its old value even though the answer carries a new one.
             auto* m = new CFLMatrixControlResponse;
             m->_EncodeID = "old";
             return m;
         },
         "controlMatrix", "  <id>new</id>\n", false,
         [](CFLMessage& m) { EXPECT_EQ(dynamic_cast<CFLMatrixControlResponse&>(m)._EncodeID, "old"); }},
        {"close without useless", [] { return new CFLMatrixCloseResponse; }, "closeMatrix", "", false, nullptr},
        {"config, six characters of salt", [] { return new CFLFunGetTVWallConfigResponse; }, "getTVWallConfigInfoVMS",
         "  <useless>abcdef</useless>\n", true, [](CFLMessage& m) { EXPECT_STREQ(m._salt, "abc"); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<CFLMessage> m(k.make());
        std::string f = answer(k.op, k.children);
        // An accepted answer returns the whole frame length, a refused one -1.
        EXPECT_EQ(m->deserialize(&f[0], (int)f.size()), k.accepted ? (int)f.size() : -1);
        // Rows without a check hold a null function, and calling that would throw.
        if (k.check) k.check(*m);
    }
}

}  // namespace
