// Matrix control: the URL-form requests both ways with the output mask, the
// two task bodies (encoded, then decoded in place or from a copy), the
// TinyXML answers and the one answer that serves the stop and close rows.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cu_messages.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/CFL_CU/CFL_CU_Matrix.h"
#include "support/frames.h"

namespace {

using cutest::el;
using cutest::expect_request_both_ways;
using cutest::kXml;
using cutest::op_name;
using cutest::read_answer;
using cutest::read_request;
using cutest::req;

// A null buffer gives an empty string whatever n says. The length is taken from the caller, not
// from a terminator, so NULs inside the bytes survive into the comparison.
std::string text_of(const char* p, int n) { return p ? std::string(p, (size_t)n) : std::string(); }

TEST(MatrixRequests, UrlFormBothWays) {
    // One row per message: the factory builds it, and body is the exact pair text expected in the
    // frame. Each row is checked in both directions by the same helper, so a new field needs its
    // pair in the expected text at the right place in the order.
    struct Case {
        const char* what;
        std::function<CFLMessageRequest*()> make;
        std::string body;
    } cases[] = {
        {"new stop", req<CFLCUMatrixStopRequest>(), "clientid=0&session=0&matrixId="},
        {"stop", req<CFLCUMatrixStopRequest>([](CFLCUMatrixStopRequest& m) {
             // The widest uint32. It must print as 4294967295; a signed conversion would show -1.
             m._clientId = 4294967295u;
             m._sessionId = 12;
             // 31 characters are the longest id the stop reader keeps, so this row would lose its
             // last character if the field or the writer were one shorter.
             strcpy(m._matrixId, std::string(31, 'm').c_str());
         }),
         "clientid=4294967295&session=12&matrixId=" + std::string(31, 'm')},
        {"new close", req<CFLCUMatrixCloseRequest>(), "clientid=0&output=0&matrixId="},
        // The lowest bit of each entry: 3 counts as 1, 2 as 0.
        {"close", req<CFLCUMatrixCloseRequest>([](CFLCUMatrixCloseRequest& m) {
             // The outputs become one number with entry i as bit i. Entries 1, 3, 1, 2 have the
             // lowest bits 1, 1, 1, 0, which gives 1 + 2 + 4 = 7.
             m._clientId = 3;
             m._output[0] = 1;
             m._output[1] = 3;
             m._output[2] = 1;
             m._output[3] = 2;
             strcpy(m._matrixId, "M1");
         }),
         "clientid=3&output=7&matrixId=M1"},
        {"close, outputs 0 and 31", req<CFLCUMatrixCloseRequest>([](CFLCUMatrixCloseRequest& m) {
             // The two ends of the mask: bit 0 plus bit 31 is 1 + 2147483648 = 2147483649. The top
             // bit has to be printed unsigned, or the number would come out negative.
             m._output[0] = 1;
             m._output[31] = 1;
         }),
         "clientid=0&output=2147483649&matrixId="},
        {"new playback", req<CFLCUMatrixPlaybackControlRequest>(), "speed=0.000000&port=0&devid="},
        {"playback", req<CFLCUMatrixPlaybackControlRequest>([](CFLCUMatrixPlaybackControlRequest& m) {
             // The speed is written with six decimals and its sign, while the port of -1 goes out
             // in its unsigned form, 4294967295.
             m._speed = -1.5f;
             m._port = -1;
             strcpy(m._deviceId, std::string(63, 'd').c_str());
         }),
         "speed=-1.500000&port=4294967295&devid=" + std::string(63, 'd')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The factory hands over a raw pointer, and the unique_ptr frees the message at the end of
        // each pass.
        std::unique_ptr<CFLMessageRequest> m(c.make());
        expect_request_both_ways(*m, c.body);
    }
}

TEST(MatrixRequests, ReadersConvertAndCut) {
    CFLCUMatrixCloseRequest close;
    // Filled with 9 so that the zeros expected below can only come from the reader: it has to
    // write all 32 entries, not just the ones whose bit is set.
    memset(close._output, 9, sizeof close._output);
    // 5 is binary 101, so entries 0 and 2 become 1. The blanks around the key and the value are
    // dropped, and the 80 characters are cut to the 63 the field holds beside its terminator.
    ASSERT_GT(read_request(close, "output=5& matrixId = " + std::string(80, 'x')), 0);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(close._output[i], i == 0 || i == 2 ? 1 : 0) << i;
    EXPECT_EQ(std::string(close._matrixId), std::string(63, 'x'));
    // 4294967298 is 2^32 + 2, and its low 32 bits are 2, so only entry 1 is set. The same message
    // is read a second time on purpose: entry 0 must fall back to 0, and the id from the first
    // reading must stay because this body has no matrixId.
    ASSERT_GT(read_request(close, "output=4294967298&clientid=-1"), 0);
    EXPECT_EQ(close._output[1], 1) << "the low 32 bits of the number";
    EXPECT_EQ(close._output[0], 0);
    EXPECT_EQ(close._clientId, 4294967295u);
    EXPECT_EQ(std::string(close._matrixId), std::string(63, 'x')) << "an absent key keeps its field";

    CFLCUMatrixStopRequest stop;
    // The stop id is cut at 31 characters, where the close id above keeps 63. The keys arrive in
    // another order than the writer uses, and the pair behind the cut one is still read.
    ASSERT_GT(read_request(stop, "matrixId=" + std::string(40, 's') + "&session=7"), 0);
    EXPECT_EQ(std::string(stop._matrixId), std::string(31, 's'));
    EXPECT_EQ(stop._sessionId, 7u);

    CFLCUMatrixPlaybackControlRequest play;
    // The unsigned form of the port turns back into -1. 0.25 has an exact binary form, so the
    // float can be compared for equality.
    ASSERT_GT(read_request(play, "speed= 0.25 &port=4294967295&devid=D"), 0);
    EXPECT_EQ(play._speed, 0.25f);
    EXPECT_EQ(play._port, -1);
    EXPECT_STREQ(play._deviceId, "D");

    std::string f = request_frame("http://h:1/cuStopMatrix", cutest::kOctet, asynch("cuStopMatrix"), "session=12");
    // The head still announces the ten bytes of "session=12" while only nine follow, so the frame
    // is incomplete and nothing may be reported as read.
    f.resize(f.size() - 1);
    EXPECT_EQ(CFLCUMatrixStopRequest().deserialize(&f[0], (int)f.size()), -1) << "a short body";
}

// ---- the task bodies ----------------------------------------------------------

TEST(MatrixTasks, EncodeBytes) {
    // A new message encodes without a task: the "task=" key is still written, with nothing behind
    // it.
    CFLCUMatrixStartRequest start;
    ASSERT_EQ(start.encode(), 0);
    EXPECT_EQ(text_of(start.getEncodeBuf(), start.getEncodeLen()), "clientid=0&matrixId=&output=0&task=");
    start._clientId = 5;
    strcpy(start._matrixId, "M1");
    // Entries 0 and 2 give the mask 1 + 4 = 5.
    start._output[0] = start._output[2] = 1;
    // The task goes out as it is, with no escaping of "&" or "=". That works because it is the
    // last pair; a pair added behind it would be read as part of the task.
    start.setTask("a=1&b=2", 7);
    ASSERT_EQ(start.encode(), 0);
    EXPECT_EQ(text_of(start.getEncodeBuf(), start.getEncodeLen()), "clientid=5&matrixId=M1&output=5&task=a=1&b=2");

    // The whole default text in wire order. Every number is 0 except subWinNo, whose -1 appears in
    // its unsigned form. The decoder test relies on the same defaults.
    const std::string defaults =
        "clientid=0&matrixId=&type=0&tvIndex=0&screenId=0&subTvIndex=0&splitNum=0&tvWallDBId=0&left=0.000000&"
        "top=0.000000&width=0.000000&height=0.000000&tvType=0&tvWallVersion=0&alarmLevel=0&zoder=0&"
        "subWinNo=4294967295&task=";
    CFLCUMatrixControlRequest control;
    EXPECT_EQ(control._subWinNo, -1);
    ASSERT_EQ(control.encode(), 0);
    EXPECT_EQ(text_of(control.getEncodeBuf(), control.getEncodeLen()), defaults);
    EXPECT_EQ(control.contentLength, control.getEncodeLen()) << "encode() announces the body";

    control._clientId = 1;
    strcpy(control._matrixId, "M2");
    control._controlType = 2;
    // A negative index travels as 2^32 - 3 = 4294967293.
    control._tvIndex = -3;
    control._screenId = 4;
    control._subTvIndex = 5;
    control._splitNum = 6;
    control._tvWallDBId = 7;
    // The order is left, top, width, height. The values are binary fractions short enough to print
    // exactly in six decimals.
    control._screenPos = {0.25f, -1.5f, 100.0f, 0.125f};
    control._tvType = 8;
    control._tvWallVersion = 9;
    control._alarmLevel = 10;
    control._zoder = 11;
    control._subWinNo = 12;
    control.setTask("t&x=1", 5);
    ASSERT_EQ(control.encode(), 0);
    EXPECT_EQ(text_of(control.getEncodeBuf(), control.getEncodeLen()),
              "clientid=1&matrixId=M2&type=2&tvIndex=4294967293&screenId=4&subTvIndex=5&splitNum=6&tvWallDBId=7&"
              "left=0.250000&top=-1.500000&width=100.000000&height=0.125000&tvType=8&tvWallVersion=9&alarmLevel=10&"
              "zoder=11&subWinNo=12&task=t&x=1");

    // A length without a task is refused; the old buffer stays.
    std::string before = text_of(control.getEncodeBuf(), control.getEncodeLen());
    // The pointer is kept aside while the task length stays at 5, which makes the mismatch that
    // encode() must refuse. It goes back before the message is used again or destroyed.
    char* held = control._data;
    control._data = nullptr;
    EXPECT_EQ(control.encode(), -1);
    control._data = held;
    EXPECT_EQ(text_of(control.getEncodeBuf(), control.getEncodeLen()), before);
}

// Each task request encodes, is sent as head and large body, and decodes
// back: every field, the task with its "&" and "=", the control defaults.
TEST(MatrixTasks, RoundTrips) {
    // The start request goes the whole way: encode, attach, serialize, read back, decode. The
    // order matters, since the attached body has to be known before the head can announce its
    // length.
    CFLCUMatrixStartRequest start;
    start._clientId = 4294967295u;
    strcpy(start._matrixId, std::string(63, 'm').c_str());
    // Outputs 0, 3, 6 and so on up to 30. They are set to 1 because just the lowest bit travels;
    // another value would not come back equal in the memcmp below.
    for (int i = 0; i < 32; i += 3) start._output[i] = 1;
    // The 11 bytes include the blanks at both sides of "c". The start decoder does not trim
    // values, so the trailing blank has to come back too.
    start.setTask("a=1&b=2& c ", 11);
    ASSERT_EQ(start.encode(), 0);
    ASSERT_EQ(start.attachLargeBody(start.getEncodeBuf(), start.getEncodeLen()), 0);
    std::string f = serialized(start);
    const std::string enc = text_of(start.getEncodeBuf(), start.getEncodeLen());
    ASSERT_GT(f.size(), enc.size());
    // The encoded text is taken off the end of what was serialized, and what is left is the head.
    // The assertion above makes sure the subtraction cannot wrap around.
    const std::string head = f.substr(0, f.size() - enc.size());
    EXPECT_EQ(head, "POST  HTTP/1.1\r\nContent-Length: " + std::to_string(enc.size()) + "\r\n" +
                        asynch("cuStartMatrix") + "\r\n")
        << "the head alone: no URL, no content type";
    // Received with the body inline behind the head.
    std::unique_ptr<CFLCUMatrixStartRequest> got(read_back<CFLCUMatrixStartRequest>(head + enc));
    ASSERT_NE(got, nullptr);
    // The decoder works directly in the received body and cuts it there, so the body is no longer
    // the original text after this call.
    ASSERT_EQ(got->decode(got->getBody(), got->getBodyLen()), 0);
    EXPECT_EQ(got->_clientId, 4294967295u);
    EXPECT_STREQ(got->_matrixId, start._matrixId);
    EXPECT_EQ(memcmp(got->_output, start._output, 32), 0);
    EXPECT_EQ(text_of(got->getTask(), (int)got->getTaskLen()), "a=1&b=2& c ");

    CFLCUMatrixControlRequest defaults;
    ASSERT_EQ(defaults.encode(), 0);
    std::vector<char> body;
    CFLCUMatrixControlRequest back;
    // A value other than the default and an old task are planted first, so the -1 and the empty
    // task checked below must come from decode() and not from the constructor.
    back._subWinNo = 0;
    back.setTask("old", 3);
    body.assign(defaults.getEncodeBuf(), defaults.getEncodeBuf() + defaults.getEncodeLen());
    ASSERT_EQ(back.decode(body.data(), (int)body.size()), 0);
    EXPECT_EQ(back._subWinNo, -1);
    EXPECT_EQ(back.getTaskLen(), 0u);
    // An empty task is a real empty string, not a null pointer, so it can be read as text.
    ASSERT_NE(back.getTask(), nullptr);
    EXPECT_STREQ(back.getTask(), "");

    CFLCUMatrixControlRequest control;
    strcpy(control._matrixId, "M");
    control._tvIndex = -7;
    control._screenPos = {1.5f, 2.25f, -3.0f, 0.0f};
    control._tvWallDBId = 4294967295u;
    control.setTask("a=1&b=2", 7);
    ASSERT_EQ(control.encode(), 0);
    body.assign(control.getEncodeBuf(), control.getEncodeBuf() + control.getEncodeLen());
    // The same message is decoded again, so values left from the first reading would show up here.
    ASSERT_EQ(back.decode(body.data(), (int)body.size()), 0);
    EXPECT_EQ(std::string(body.begin(), body.end()), text_of(control.getEncodeBuf(), control.getEncodeLen()))
        << "the control decoder reads a copy";
    EXPECT_STREQ(back._matrixId, "M");
    EXPECT_EQ(back._tvIndex, -7);
    EXPECT_EQ(back._screenPos.left, 1.5f);
    EXPECT_EQ(back._screenPos.top, 2.25f);
    EXPECT_EQ(back._screenPos.width, -3.0f);
    EXPECT_EQ(back._tvWallDBId, 4294967295u);
    EXPECT_EQ(text_of(back.getTask(), (int)back.getTaskLen()), "a=1&b=2");
    // Encoding the decoded message again compares every pair at once, including fields not checked
    // by name above, such as the height.
    ASSERT_EQ(back.encode(), 0);
    EXPECT_EQ(text_of(back.getEncodeBuf(), back.getEncodeLen()),
              text_of(control.getEncodeBuf(), control.getEncodeLen()));
}

// What one decoding leaves behind, gathered so that both request classes can be checked by one
// table.
struct Decoded {
    int rc;
    uint32 clientId;
    int32 type;
    std::string task;
    uint32 taskLen;
    std::string text;  // the caller's text afterwards
};

// Decodes len bytes of body (all of it with len -1000) from an exact-size
// copy; the message holds client 9, type 9 and the task "old" before.
template <class T>
Decoded decode_task(const std::string& body, int len, std::function<int32*(T&)> type) {
    // The values 9 and "old" mark what was there before: a 9 in the result means the decoder did
    // not touch the field.
    T m;
    m._clientId = 9;
    // type returns the address of the field, so one accessor serves for setting it and for reading
    // it back. A class without such a field passes none, and its result says 0.
    if (type) *type(m) = 9;
    m.setTask("old", 3);
    std::vector<char> text(body.begin(), body.end());
    // data() of an empty vector may be null, and a null text is refused by decode(), so an empty
    // body gets a valid address instead.
    char none = 0;
    int rc = m.decode(text.empty() ? &none : text.data(), len == -1000 ? (int)text.size() : len);
    int32 t = type ? *type(m) : 0;
    // The task is copied as a C string and its length is taken separately, so a length that
    // disagrees with the terminator shows. A null task becomes "(null)", since a std::string
    // cannot be built from a null pointer. The text is copied by range to keep the NULs written
    // into it.
    return {rc,
            m._clientId,
            t,
            m.getTask() ? m.getTask() : "(null)",
            m.getTaskLen(),
            std::string(text.begin(), text.end())};
}

TEST(MatrixTasks, DecodeEveryShape) {
    using Decode = std::function<Decoded(const std::string&, int)>;
    // Both decoders are wrapped into one signature so that the rows can mix them. The start
    // request has no type field to report, so its rows expect 0.
    Decode start = [](const std::string& b, int n) { return decode_task<CFLCUMatrixStartRequest>(b, n, nullptr); };
    Decode control = [](const std::string& b, int n) {
        return decode_task<CFLCUMatrixControlRequest>(b, n,
                                                      [](CFLCUMatrixControlRequest& m) { return &m._controlType; });
    };
    // Has to equal the value decode_task tests for. It is far from -1 because -1 is itself a
    // length under test.
    const int kWhole = -1000;
    struct Case {
        const char* what;
        Decode decode;
        std::string body;
        // A shorter length ends the text early. 17 bytes of "clientid=5&task=abc" stop behind the
        // "a", so the task is "a" with length 1, and 6 bytes of "type=12&task=x" give type 1.
        int len;
        int rc;
        // 9 where the text holds no clientid pair of its own. In the fourth-pair row the value is
        // "7&task=z", and the number ends at the "&", which gives 7.
        uint32 clientId;
        int32 type;
        // A decoding that succeeds replaces the old task even when no task pair came, so even
        // length 0 empties it. A refused one leaves "old" in place.
        std::string task;
        uint32 taskLen;
        std::string after;  // "|" for NUL; "=" for unchanged
    } cases[] = {
        // In place: the first three pairs end at "&", the fourth is the rest.
        {"start", start, "clientid=5&matrixId=M&output=1&task=a=1&b", kWhole, 0, 5, 0, "a=1&b", 5,
         "clientid|5|matrixId|M|output|1|task|a=1&b"},
        {"start, clientid only", start, "clientid=5", kWhole, 0, 5, 0, "", 0, "clientid|5"},
        {"start, task early runs to the end", start, "task=x&clientid=6", kWhole, 0, 9, 0, "x&clientid=6", 12,
         "task|x&clientid=6"},
        {"start, fourth pair is the rest", start, "a=1&b=2&c=3&clientid=7&task=z", kWhole, 0, 7, 0, "", 0,
         "a|1|b|2|c|3|clientid|7&task=z"},
        {"start, key trimmed, value not", start, " task = t ", kWhole, 0, 9, 0, " t ", 3, " task | t "},
        {"start, within len", start, "clientid=5&task=abc", 17, 0, 5, 0, "a", 1, "clientid|5|task|abc"},
        {"start, len 0", start, "clientid=5", 0, 0, 9, 0, "", 0, "="},
        {"start, negative len", start, "clientid=5", -1, -1, 9, 0, "old", 3, "="},
        // A private copy: every pair ends at "&" but "task"; all trimmed.
        {"control", control, "clientid=5&type=2&task=a=1&type=3", kWhole, 0, 5, 2, "a=1&type=3", 10, "="},
        {"control, one pair", control, "task=abc", kWhole, 0, 9, 9, "abc", 3, "="},
        {"control, trimmed", control, " type = 4294967295 & task = t \r\n", kWhole, 0, 9, -1, "t", 1, "="},
        {"control, no task", control, "clientid=5", kWhole, 0, 5, 9, "", 0, "="},
        {"control, within len", control, "type=12&task=x", 6, 0, 9, 1, "", 0, "="},
        {"control, len 0", control, "type=1", 0, 0, 9, 9, "", 0, "="},
        {"control, negative len", control, "type=1", -1, -1, 9, 9, "old", 3, "="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Decoded d = c.decode(c.body, c.len);
        EXPECT_EQ(d.rc, c.rc);
        EXPECT_EQ(d.clientId, c.clientId);
        EXPECT_EQ(d.type, c.type);
        EXPECT_EQ(d.task, c.task);
        EXPECT_EQ(d.taskLen, c.taskLen);
        // The start decoder writes a NUL over each separator it uses, and the expected text spells
        // these as "|". The control rows expect the caller's text back untouched.
        EXPECT_EQ(d.text, c.after == "=" ? c.body : nuls(c.after));
    }

    CFLCUMatrixStartRequest s;
    // A null text is refused by both decoders even with a positive length.
    EXPECT_EQ(s.decode(nullptr, 3), -1);
    CFLCUMatrixControlRequest k;
    EXPECT_EQ(k.decode(nullptr, 3), -1);
}

// Decoding the message's own buffers: the task and the encode buffer may be
// handed back; the start decoder leaves the encode buffer alone.
TEST(MatrixTasks, OwnBuffersGivenBack) {
    CFLCUMatrixStartRequest start;
    start._clientId = 3;
    start.setTask("a&b", 3);
    ASSERT_EQ(start.encode(), 0);
    std::string enc = text_of(start.getEncodeBuf(), start.getEncodeLen());
    // The start decoder cuts the text it is given, so it gets a copy here, and the encode buffer
    // can then be compared with its earlier content.
    std::vector<char> body(enc.begin(), enc.end());
    ASSERT_EQ(start.decode(body.data(), (int)body.size()), 0);
    EXPECT_EQ(text_of(start.getEncodeBuf(), start.getEncodeLen()), enc);
    // The new task lies inside the old one: "a&b" from its second character on is "&b". setTask()
    // must take the bytes before it gives up the old buffer.
    start.setTask(start.getTask() + 1, 2);
    EXPECT_EQ(text_of(start.getTask(), (int)start.getTaskLen()), "&b");

    CFLCUMatrixControlRequest control;
    control.setTask("x=1", 3);
    ASSERT_EQ(control.encode(), 0);
    // The message reads the very buffer it wrote. The decoder has to be done with that text, or
    // hold its own copy, before it replaces anything the text belongs to.
    ASSERT_EQ(control.decode(control.getEncodeBuf(), control.getEncodeLen()), 0);
    EXPECT_EQ(text_of(control.getTask(), (int)control.getTaskLen()), "x=1");
}

// ---- the answers --------------------------------------------------------------------

TEST(MatrixAnswers, TinyXmlBothWays) {
    CFLCUMatrixStartResponse start;
    start._sessionId = 4294967295u;
    std::string f = serialized(start);
    // The exact frame is compared first and then read back, so a mistake made the same way by
    // writer and reader still shows.
    EXPECT_EQ(f, response_frame(kXml, asynch("cuStartMatrix"), xml_body(el("session", "4294967295"))));
    std::unique_ptr<CFLCUMatrixStartResponse> s(read_back<CFLCUMatrixStartResponse>(f));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->_sessionId, 4294967295u);

    CFLCUMatrixControlResponse control;
    control._sessionId = 8;
    // Longer than the reader keeps, with two characters that XML has to escape. The writer sends
    // all 202 characters, the reader returns 127, so this trip is not symmetric.
    control._EncodeID = std::string(200, 'e') + "&<";
    f = serialized(control);
    EXPECT_EQ(f, response_frame(kXml, asynch("cuControlMatrix"),
                                xml_body(el("session", "8") + el("id", std::string(200, 'e') + "&amp;&lt;"))))
        << "the whole id is written";
    std::unique_ptr<CFLCUMatrixControlResponse> c(read_back<CFLCUMatrixControlResponse>(f));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->_sessionId, 8u);
    EXPECT_EQ(c->_EncodeID, std::string(127, 'e')) << "the first 127 characters";
}

TEST(MatrixAnswers, ReadersOfSessionAndId) {
    struct Case {
        const char* what;
        std::string body;
        int rc;  // 1: the bytes used
        // 7 is set before each reading, so a 7 here means the element did not change the field.
        uint32 session;
        // A missing or empty id clears the field, unlike an empty session, which keeps its own.
        // When the session is missing the answer is refused and the id stays "held".
        const char* id;
    } cases[] = {
        {"both", el("session", "3") + el("id", "E1"), 1, 3, "E1"},
        {"no id", el("session", "3"), 1, 3, ""},
        {"empty id", el("session", "3") + "  <id />\n", 1, 3, ""},
        {"empty session keeps the field", "  <session></session>\n" + el("id", "E"), 1, 7, "E"},
        {"no session", el("id", "E"), -1, 7, "held"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUMatrixControlResponse m;
        m._sessionId = 7;
        m._EncodeID = "held";
        int rc = read_answer(m, xml_body(c.body));
        // A successful reading returns how many bytes it used. Any positive count is folded to 1
        // so that the rows need not know the frame lengths.
        EXPECT_EQ(rc > 0 ? 1 : rc, c.rc);
        EXPECT_EQ(m._sessionId, c.session);
        EXPECT_EQ(m._EncodeID, c.id);
    }
    CFLCUMatrixStartResponse start;
    EXPECT_EQ(read_answer(start, xml_body(el("id", "1"))), -1) << "\"session\" is required";
}

// The stop answer serves the close row too, with the close code; the close
// answer class is only made by hand.
TEST(MatrixAnswers, OneAnswerForStopAndClose) {
    CFLCUMatrixCloseRequest close;
    // The answer has to carry the sequence of its request; the 41 is looked for in the frame
    // below.
    close._sequence = 41;
    std::unique_ptr<CFLMessageResponse> made(close.createResponse(200, "OK"));
    // The close request makes an object of the stop answer class, and the operation code alone
    // tells the two apart. Code that goes by the class must look at _operation as well.
    ASSERT_NE(dynamic_cast<CFLCUMatrixStopResponse*>(made.get()), nullptr);
    EXPECT_EQ(made->_operation, (uint32)CFL_CU_CLOSE_MATRIX);
    strcpy(made->_salt, "ab");
    std::string f = serialized(*made);
    EXPECT_EQ(f, response_frame(kXml, asynch("cuCloseMatrix", 41), xml_body(el("useless", "ab"))));
    // Reading works the same way: a frame named cuCloseMatrix creates the stop answer class and
    // keeps the close code.
    std::unique_ptr<CFLCUMatrixStopResponse> read(read_back<CFLCUMatrixStopResponse>(f));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->_operation, (uint32)CFL_CU_CLOSE_MATRIX);
    EXPECT_STREQ(read->_salt, "ab");

    CFLCUMatrixStopResponse stop;
    EXPECT_EQ(stop._operation, (uint32)CFL_CU_STOP_MATRIX);

    // Made directly, this class writes the same kind of document as the shared answer. Its salt
    // keeps three characters, so "abcdef" comes back as "abc".
    CFLCUMatrixCloseResponse own;
    EXPECT_EQ(own._operation, (uint32)CFL_CU_CLOSE_MATRIX);
    EXPECT_EQ(serialized(own), response_frame(kXml, asynch("cuCloseMatrix"), xml_body("  <useless></useless>\n")));
    EXPECT_EQ(read_answer(own, xml_body(el("useless", "abcdef"))) > 0, true);
    EXPECT_STREQ(own._salt, "abc");
    EXPECT_EQ(read_answer(own, xml_body("")), -1) << "\"useless\" is required";

    CFLCUMatrixPlaybackControlResponse play;
    f = serialized(play);
    // This answer is a head alone, with no content type and no body, and its operation name does
    // not follow the pattern of the others.
    EXPECT_EQ(f, response_frame("", asynch("cfl_matrixplaypack"), ""));
    std::unique_ptr<CFLCUMatrixPlaybackControlResponse> p(read_back<CFLCUMatrixPlaybackControlResponse>(f));
    EXPECT_NE(p, nullptr);
}

}  // namespace
