// The alarm and face searches, face detection, registration and attendance:
// the inline bodies both ways, the data-block bodies (encode, decode, the
// announced count, the cut counts, long leading pairs), the detection
// picture in Base64, and the heads.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "cu_messages.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/CFL_CU/CFL_CU_FaceRecognition.h"
#include "protocol/CFL_CU/CFL_CU_FindFace.h"
#include "protocol/CFL_CU/CFL_CU_FindIvsfAlarm.h"
#include "support/frames.h"
#include "support/encoded.h"

namespace {

using cutest::CopyBody;
using cutest::kOctet;
using cutest::op_name;
using cutest::req;

// ---- inline bodies -------------------------------------------------------------

// Checks the whole answer frame m writes (twice, the same) against body,
// then reads it back through message creation and checks that the copy,
// its received body emptied (the pairs go behind the body's text), writes
// the same frame again.
void expect_answer_both_ways(CFLMessageResponse& m, const std::string& body) {
    std::string f = serialized(m);
    EXPECT_EQ(f, response_frame(kOctet, asynch(op_name(m)), body));
    EXPECT_EQ(serialized(m), f) << "a second serialize() gives the same frame";
    int used = 0;
    std::unique_ptr<CFLMessage> back(CFLMessage::createPDUFromStream(&f[0], (int)f.size(), used));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(used, (int)f.size());
    CFLMessageResponse* b = dynamic_cast<CFLMessageResponse*>(back.get());
    ASSERT_NE(b, nullptr);
    memset(b->getBody(), 0, 8192);
    EXPECT_EQ(serialized(*b), f) << "the copy writes another frame";
}

template <class T>
std::function<CFLMessageResponse*()> answer(std::function<void(T&)> fill) {
    return [fill]() {
        T* m = new T;
        fill(*m);
        return m;
    };
}

TEST(FaceSearch, InlineBodiesBothWays) {
    struct Case {
        const char* what;
        std::function<CFLMessageRequest*()> request;
        std::function<CFLMessageResponse*()> response;
        std::string body;
    } cases[] = {
        {"alarm start, new", req<CFLCUStartFindIvsfAlarmRequest>(), nullptr,
         "_devId=&_address=&_startTime=0&_endTime=0&_alarmType=0&_chnId=0"},
        {"alarm start, filled", req<CFLCUStartFindIvsfAlarmRequest>([](CFLCUStartFindIvsfAlarmRequest& m) {
             strcpy(m._devId, "dev 1");
             strcpy(m._address, "10.1.2.3");
             m._startTime = -1;
             m._endTime = 1700000000123ll;
             m._alarmType = -1;
             m._chnId = 3;
         }),
         nullptr, "_devId=dev 1&_address=10.1.2.3&_startTime=-1&_endTime=1700000000123&_alarmType=4294967295&_chnId=3"},
        {"alarm start answer: the total last, a sequence above 2^31", nullptr,
         answer<CFLCUStartFindIvsfAlarmResponse>([](CFLCUStartFindIvsfAlarmResponse& m) {
             m._totalCount = 12;
             m._querySequence = 4294967295u;
         }),
         "_querySequence=4294967295&_totalCount=12"},
        {"face start answer: \"&\" behind the total", nullptr,
         answer<CFLCUStartFindFaceReponese>([](CFLCUStartFindFaceReponese& m) {
             m._totalCount = 12;
             m._querySequence = 7;
             m._isStranger = 1;
         }),
         "_querySequence=7&_totalCount=12&_isStranger=1"},
        {"face start answer, sequence 2^31", nullptr,
         answer<CFLCUStartFindFaceReponese>([](CFLCUStartFindFaceReponese& m) {
             m._querySequence = 2147483648u;
             m._totalCount = -1;
         }),
         "_querySequence=2147483648&_totalCount=4294967295&_isStranger=0"},
        {"alarm page", req<CFLCUDoFindIvsfAlarmRequest>([](CFLCUDoFindIvsfAlarmRequest& m) {
             strcpy(m._devId, "d");
             m._querySequence = -1;
             m._beginNum = 20;
             m._needCount = 10;
         }),
         nullptr, "_devId=d&_querySequence=4294967295&_beginNum=20&_needCount=10"},
        {"face page", req<CFLCUDoFindFaceRequest>([](CFLCUDoFindFaceRequest& m) {
             strcpy(m._devId, "d");
             m._querySequence = 7;
             m._beginNum = 0;
             m._needCount = 50;
         }),
         nullptr, "_devId=d&_querySequence=7&_beginNum=0&_needCount=50"},
        {"alarm stop", req<CFLCUStopFindIvsfAlarmRequest>([](CFLCUStopFindIvsfAlarmRequest& m) {
             strcpy(m._devId, "d");
             m._querySequence = 9;
         }),
         nullptr, "_devId=d&_querySequence=9"},
        {"face stop, new", req<CFLCUStopFindFaceRequest>(), nullptr, "_devId=&_querySequence=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.request) {
            std::unique_ptr<CFLMessageRequest> m(c.request());
            cutest::expect_request_both_ways(*m, c.body, true, CopyBody::Emptied);
        } else {
            std::unique_ptr<CFLMessageResponse> m(c.response());
            expect_answer_both_ways(*m, c.body);
        }
    }
}

TEST(FaceSearch, InlineReaders) {
    // The sequence read back to its 32 bits; values trimmed; a pair without
    // "=" and other keys ignored.
    CFLCUStartFindIvsfAlarmResponse a;
    std::string f = response_frame(kOctet, asynch("CU_StartFindIvsfAlarm"),
                                   "_querySequence= 3000000000 &noValue&x=1&_totalCount=5");
    EXPECT_EQ(a.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(a._querySequence, 3000000000u);
    EXPECT_EQ(a._totalCount, 5);

    // A signed field sent as its unsigned value comes back -1; texts are cut
    // to 63 characters.
    CFLCUDoFindFaceRequest d;
    std::string body = "_devId=" + std::string(80, 'x') + "&_querySequence=4294967295&_needCount=3";
    EXPECT_GT(cutest::read_request(d, body), 0);
    EXPECT_EQ(std::string(d._devId), std::string(63, 'x'));
    EXPECT_EQ(d._querySequence, -1);
    EXPECT_EQ(d._needCount, 3);

    // The requests read on from the inline bytes of a frame that announces
    // a large body; a short inline body is -2 for them and -1 for the
    // answers; a frame that does not parse is -1.
    CFLCUStopFindIvsfAlarmRequest s;
    std::string big = request_frame("http://h:1/CU_StopFindIvsfAlarm", kOctet, asynch("CU_StopFindIvsfAlarm"),
                                    "_devId=z&_querySequence=4");
    big.replace(big.find("Content-Length: 25"), 18, "Content-Length: 9000");
    EXPECT_EQ(s.deserialize(&big[0], (int)big.size()), (int)big.size());
    EXPECT_STREQ(s._devId, "z");
    EXPECT_EQ(s._querySequence, 4);
    std::string shortReq = big;
    shortReq.replace(shortReq.find("Content-Length: 9000"), 20, "Content-Length: 8000");
    EXPECT_EQ(s.deserialize(&shortReq[0], (int)shortReq.size()), -2);
    std::string shortAnswer = response_frame(kOctet, asynch("CU_StartFindFace"), "_totalCount=1");
    shortAnswer.replace(shortAnswer.find("Content-Length: 13"), 18, "Content-Length: 14");
    CFLCUStartFindFaceReponese fa;
    EXPECT_EQ(fa.deserialize(&shortAnswer[0], (int)shortAnswer.size()), -1);
    EXPECT_EQ(fa._totalCount, 0) << "nothing read from a short body";
    char garbage[] = "no frame\r\n\r\n";
    EXPECT_EQ(s.deserialize(garbage, (int)strlen(garbage)), -1);
}

// ---- data-block bodies ---------------------------------------------------------

// The caller's body: exactly its bytes on the heap, no terminator behind
// them, so a read past them shows under ASan.
template <class T>
int decode(T& m, const std::string& s) {
    std::unique_ptr<char[]> exact(new char[s.size() + 1]);
    memcpy(exact.get(), s.data(), s.size());
    return m.decode(exact.get(), (int)s.size());
}

// Encodes a T filled by fill, checks the body, decodes it into a new T and
// checks the data that comes back (its length and bytes), that the copy
// encodes the same body again (unless the data lost bytes at a NUL), and
// returns the decoded copy for the class's own checks.
template <class T>
std::unique_ptr<T> block_both_ways(std::function<void(T&)> fill, const std::string& body, const std::string& back) {
    T m;
    fill(m);
    EXPECT_EQ(encoded(m), body);
    std::unique_ptr<T> d(new T);
    EXPECT_EQ(decode(*d, body), 0);
    EXPECT_EQ(d->getEncodeLen(), (int)body.size() + 1) << "the copy kept and its terminator";
    EXPECT_EQ(d->_dataLen, back.size());
    EXPECT_NE(d->_data, nullptr);
    if (d->_data) {
        EXPECT_EQ(std::string(d->_data, d->_dataLen), back);
    }
    if (back.size() == m._dataLen) {
        EXPECT_EQ(encoded(*d), body);
    }
    return d;
}

TEST(FaceSearch, DataBlocksBothWays) {
    const std::string nul("ab\0cd", 5);
    block_both_ways<CFLCUDoFindIvsfAlarmResponse>([](CFLCUDoFindIvsfAlarmResponse&) {}, "count=0&data=", "");
    block_both_ways<CFLCUDoFindIvsfAlarmResponse>([](CFLCUDoFindIvsfAlarmResponse& m) { m.setData("0123456789", 10); },
                                                  "count=10&data=0123456789", "0123456789");
    // "&" and "=" in the data survive: the data pair is never cut.
    block_both_ways<CFLCUDoFindFaceResponse>([](CFLCUDoFindFaceResponse& m) { m.setData("a&b=c&count=3", 13); },
                                             "count=13&data=a&b=c&count=3", "a&b=c&count=3");
    // A NUL ends the text while "count" says the length set; the reader's
    // length never passes the text that came.
    block_both_ways<CFLCUGetIvsfAlarmPicResponse>(
        [&nul](CFLCUGetIvsfAlarmPicResponse& m) { m.setData(nul.data(), (unsigned)nul.size()); }, "count=5&data=ab",
        "ab");
    block_both_ways<CFLCUDetectFaceResponse>([](CFLCUDetectFaceResponse& m) { m.setData("&&=", 3); },
                                             "count=3&data=&&=", "&&=");
    block_both_ways<CFLCUGetIvsfAlarmPicRequest>(
        [](CFLCUGetIvsfAlarmPicRequest& m) {
            strcpy(m._devId, "dev1");
            m.setData("x&y=", 4);
        },
        "_devId=dev1&count=4&data=x&y=", "x&y=");
    auto face = block_both_ways<CFLCUStartFindFaceRequest>(
        [](CFLCUStartFindFaceRequest& m) {
            strcpy(m._devId, "d");
            m._faceType = -1;
            m._chnId = 2;
            m.setData("age=3&sex=1", 11);
        },
        "_devId=d&count=11&faceType=4294967295&chnId=2&data=age=3&sex=1", "age=3&sex=1");
    EXPECT_STREQ(face->_devId, "d");
    EXPECT_EQ(face->_faceType, -1);
    EXPECT_EQ(face->_chnId, 2);
    auto reg = block_both_ways<CFLCUFaceCongnitionRegRequest>(
        [](CFLCUFaceCongnitionRegRequest& m) {
            strcpy(m._devId, "d");
            m._operateType = 1;
            strcpy(m._groupId, "g 1");
            m.setData("&", 1);
        },
        "_devId=d&type=1&_groupId=g 1&count=1&data=&", "&");
    EXPECT_EQ(reg->_operateType, 1);
    EXPECT_STREQ(reg->_groupId, "g 1");
    // The staff member travels before the channel.
    auto att = block_both_ways<CFLCUFaceCongnitionAttendanceRequest>(
        [](CFLCUFaceCongnitionAttendanceRequest& m) {
            strcpy(m._devId, "d");
            m._operateType = 2;
            m._chanId = 7;
            strcpy(m._staffId, "s9");
            m.setData("a&b", 3);
        },
        "_devId=d&type=2&_staffId=s9&_channelId=7&count=3&data=a&b", "a&b");
    EXPECT_EQ(att->_chanId, 7);
    EXPECT_STREQ(att->_staffId, "s9");
}

TEST(FaceSearch, DataBlockDecoding) {
    struct Case {
        const char* what;
        std::string body;
        uint32 len;
        std::string data;  // what _data holds (up to its NUL)
    } cases[] = {
        {"count absent: length 0, the text kept", "data=abc", 0, "abc"},
        {"count above the text: cut to it", "count=99&data=abc", 3, "abc"},
        {"count below the text: as announced", "count=2&data=abc", 2, "abc"},
        {"data first: cut at its \"&\" like any pair", "data=abc&count=3", 3, "abc"},
        {"no data", "count=3", 0, ""},
        {"empty body", "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUDoFindIvsfAlarmResponse m;
        m.setData("old", 3);
        ASSERT_EQ(decode(m, c.body), 0);
        EXPECT_EQ(m._dataLen, c.len);
        ASSERT_NE(m._data, nullptr);
        EXPECT_EQ(std::string(m._data), c.data);
        EXPECT_EQ(m.getEncodeLen(), (int)c.body.size() + 1);
    }

    // Four "&" are cut: a fifth pair that is not "data" takes the rest.
    CFLCUStartFindFaceRequest f;
    ASSERT_EQ(decode(f, "_devId=a&count=3&faceType=1&chnId=2&x=1&data=abc"), 0);
    EXPECT_EQ(f._chnId, 2);
    EXPECT_EQ(f._dataLen, 0u);
    EXPECT_STREQ(f._data, "");
    // Keys are trimmed, values are not; a key that does not come keeps its
    // field; a text is cut to 63 characters.
    CFLCUFaceCongnitionRegRequest r;
    strcpy(r._groupId, "kept");
    ASSERT_EQ(decode(r, " _devId =" + std::string(70, 'd') + "&type= 5&count=1&data= z"), 0);
    EXPECT_EQ(std::string(r._devId), std::string(63, 'd'));
    EXPECT_EQ(r._operateType, 5);
    EXPECT_STREQ(r._groupId, "kept");
    EXPECT_STREQ(r._data, " z");
    EXPECT_EQ(r._dataLen, 1u);
}

TEST(FaceSearch, LongLeadingPairsKeepTheWholeData) {
    // Pairs far longer than the room the format gives them beside the data
    // never cut the data's end.
    const std::string id(63, 'i');
    const std::string data(10, 'z');
    CFLCUStartFindFaceRequest f;
    strcpy(f._devId, id.c_str());
    f._faceType = -1;
    f._chnId = -1;
    f.setData(data.c_str(), (unsigned)data.size());
    std::string body = encoded(f);
    EXPECT_EQ(body, "_devId=" + id + "&count=10&faceType=4294967295&chnId=4294967295&data=" + data);
    CFLCUStartFindFaceRequest fb;
    ASSERT_EQ(decode(fb, body), 0);
    EXPECT_EQ(std::string(fb._data, fb._dataLen), data);

    CFLCUFaceCongnitionAttendanceRequest a;
    strcpy(a._devId, id.c_str());
    strcpy(a._staffId, id.c_str());
    a._operateType = -1;
    a._chanId = -1;
    a.setData(data.c_str(), (unsigned)data.size());
    body = encoded(a);
    EXPECT_EQ(body,
              "_devId=" + id + "&type=4294967295&_staffId=" + id + "&_channelId=4294967295&count=10&data=" + data);
    CFLCUFaceCongnitionAttendanceRequest ab;
    ASSERT_EQ(decode(ab, body), 0);
    EXPECT_EQ(std::string(ab._staffId), id);
    EXPECT_EQ(ab._chanId, -1);
    EXPECT_EQ(std::string(ab._data, ab._dataLen), data);
}

TEST(FaceSearch, RefusedCallsChangeNothing) {
    CFLCUFaceCongnitionRegRequest m;
    strcpy(m._devId, "d");
    m.setData("abc", 3);
    std::string before = encoded(m);
    char body[] = "_devId=x&count=1&data=q";
    EXPECT_EQ(m.decode(nullptr, 3), -1);
    EXPECT_EQ(m.decode(body, -1), -1);
    EXPECT_EQ(m.decode(body, cfl::kMaxPeerAllocation + 1), -1);
    EXPECT_STREQ(m._devId, "d");
    EXPECT_EQ(std::string(m._data, m._dataLen), "abc");
    EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), before);

    // Its own buffers given back are copied before they go.
    ASSERT_EQ(m.decode(m.getEncodeBuf(), m.getEncodeLen()), 0);
    EXPECT_EQ(std::string(m._data, m._dataLen), "abc");
    m.setData(m._data, m._dataLen);
    EXPECT_EQ(encoded(m), before);

    // A length without its block: -1, the old body kept.
    m.setData(nullptr, 5);
    EXPECT_EQ(m._data, nullptr);
    EXPECT_EQ(m._dataLen, 0u);
    m._dataLen = 5;
    EXPECT_EQ(m.encode(), -1);
    EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), before);
}

// ---- face detection ------------------------------------------------------------

TEST(DetectFace, PictureBothWays) {
    const std::string bin("a\0&b=", 5);
    struct Case {
        const char* what;
        std::function<void(CFLCUDetectFaceRequest&)> fill;
        std::string body;
        int32 textLen;    // _picDataLen after setPicData()
        std::string pic;  // the bytes decode() gives back
    } cases[] = {
        {"new", nullptr, "_devId=&_picHeight=0&_picWidth=0&picDataLen=0&picData=", 0, ""},
        {"3 bytes: a 4-character text",
         [](CFLCUDetectFaceRequest& m) {
             strcpy(m._devId, "dev");
             m._picHeight = 480;
             m._picWidth = 640;
             m.setPicData("\x01\x02\x03", 3);
         },
         "_devId=dev&_picHeight=480&_picWidth=640&picDataLen=4&picData=AQID", 4, "\x01\x02\x03"},
        {"binary bytes", [&bin](CFLCUDetectFaceRequest& m) { m.setPicData(bin.data(), (unsigned)bin.size()); },
         "_devId=&_picHeight=0&_picWidth=0&picDataLen=8&picData=YQAmYj0=", 8, bin},
        {"null picture", [](CFLCUDetectFaceRequest& m) { m.setPicData(nullptr, 3); },
         "_devId=&_picHeight=0&_picWidth=0&picDataLen=0&picData=", 0, ""},
        {"long pairs keep the whole picture",
         [](CFLCUDetectFaceRequest& m) {
             memset(m._devId, 'i', 63);
             m._picHeight = -1;
             m._picWidth = -1;
             m.setPicData("\x01\x02\x03", 3);
         },
         "_devId=" + std::string(63, 'i') + "&_picHeight=4294967295&_picWidth=4294967295&picDataLen=4&picData=AQID", 4,
         "\x01\x02\x03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUDetectFaceRequest m;
        if (c.fill) c.fill(m);
        EXPECT_EQ(m.getPicDataLen(), c.textLen);
        EXPECT_EQ(m.getPicData() == nullptr, c.textLen == 0);
        std::string body = encoded(m);
        EXPECT_EQ(body, c.body);
        CFLCUDetectFaceRequest back;
        ASSERT_EQ(decode(back, body), 0);
        EXPECT_EQ(back.getEncodeLen(), (int)body.size() + 1);
        EXPECT_EQ(back.getPicDataLen(), (int32)c.pic.size());
        ASSERT_NE(back.getPicData(), nullptr);
        EXPECT_EQ(std::string(back.getPicData(), (size_t)back.getPicDataLen()), c.pic);
        EXPECT_STREQ(back._devId, m._devId);
        EXPECT_EQ(back._picHeight, m._picHeight);
        EXPECT_EQ(back._picWidth, m._picWidth);
    }
}

TEST(DetectFace, PictureDecoding) {
    struct Case {
        const char* body;
        int32 len;
    } cases[] = {
        {"picDataLen=4&picData=!!!!", 0},                  // not Base64
        {"picDataLen=0&picData=AQID", 0},                  // the count gates
        {"picData=AQID", 0},                               // no count
        {"picDataLen=1&picData=AQID", 3},                  // any non-zero count
        {"a=1&b=2&c=3&d=4&picDataLen=4&picData=AQID", 0},  // the fifth pair runs to the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        CFLCUDetectFaceRequest m;
        m.setPicData("xyz", 3);
        ASSERT_EQ(decode(m, c.body), 0);
        EXPECT_EQ(m.getPicDataLen(), c.len);
        EXPECT_NE(m.getPicData(), nullptr);
    }

    // A length without its picture, or a negative one: -1, nothing built.
    CFLCUDetectFaceRequest lost;
    lost._picDataLen = 4;
    EXPECT_EQ(lost.encode(), -1);
    lost.setPicData("abc", 3);
    lost._picDataLen = -1;
    EXPECT_EQ(lost.encode(), -1);
    EXPECT_EQ(lost.getEncodeBuf(), nullptr);
    EXPECT_EQ(lost.decode(nullptr, 1), -1);
}

// ---- heads ---------------------------------------------------------------------

TEST(FaceSearch, Heads) {
    // The data-block requests: the head alone, content type 5.
    std::function<CFLMessageRequest*()> requests[] = {
        req<CFLCUGetIvsfAlarmPicRequest>(), req<CFLCUStartFindFaceRequest>(), req<CFLCUDetectFaceRequest>(),
        req<CFLCUFaceCongnitionRegRequest>(), req<CFLCUFaceCongnitionAttendanceRequest>()};
    for (auto& make : requests) {
        std::unique_ptr<CFLMessageRequest> m(make());
        std::string op = op_name(*m);
        SCOPED_TRACE(op);
        cutest::expect_head_only(*m, request_frame("http://h:1/" + op, kOctet, asynch(op), ""));
    }
    // The data-block answers: the head in the large-2 shape, no content type
    // of their own.
    std::unique_ptr<CFLMessageResponse> answers[] = {
        std::unique_ptr<CFLMessageResponse>(new CFLCUDoFindIvsfAlarmResponse),
        std::unique_ptr<CFLMessageResponse>(new CFLCUGetIvsfAlarmPicResponse),
        std::unique_ptr<CFLMessageResponse>(new CFLCUDoFindFaceResponse),
        std::unique_ptr<CFLMessageResponse>(new CFLCUDetectFaceResponse)};
    for (auto& m : answers) {
        SCOPED_TRACE(op_name(*m));
        cutest::expect_head_only(*m, response_frame("", asynch(op_name(*m)), ""));
    }
    // The head-only answers: a short body is -1.
    std::unique_ptr<CFLMessageResponse> heads[] = {
        std::unique_ptr<CFLMessageResponse>(new CFLCUStopFindIvsfAlarmResponse),
        std::unique_ptr<CFLMessageResponse>(new CFLCUStopFindFaceResponse),
        std::unique_ptr<CFLMessageResponse>(new CFLCUFaceCongnitionRegResponse),
        std::unique_ptr<CFLMessageResponse>(new CFLCUFaceCongnitionAttendanceResponse)};
    for (auto& m : heads) {
        std::string op = op_name(*m);
        SCOPED_TRACE(op);
        std::string head = response_frame("", asynch(op), "");
        EXPECT_EQ(serialized(*m), head);
        EXPECT_EQ(m->deserialize(&head[0], (int)head.size()), (int)head.size());
        std::string shortBody = head;
        shortBody.replace(shortBody.find("Content-Length: 0"), 17, "Content-Length: 9");
        EXPECT_EQ(m->deserialize(&shortBody[0], (int)shortBody.size()), -1);
    }

    // The sending road: the encoded body attached is announced whole.
    CFLCUFaceCongnitionAttendanceRequest a;
    strcpy(a._destIp, "h");
    a._destPort = 1;
    a.setData("abc", 3);
    ASSERT_EQ(a.encode(), 0);
    ASSERT_EQ(a.attachLargeBody(a.getEncodeBuf(), a.getEncodeLen()), 0);
    std::string f = serialized(a);
    EXPECT_NE(f.find("Content-Length: " + std::to_string(a.getEncodeLen()) + "\r\n"), std::string::npos);
    EXPECT_EQ(f.substr(0, 48), "POST http://h:1/CUFaceRecongnitionAttendance HTT");
}

}  // namespace
