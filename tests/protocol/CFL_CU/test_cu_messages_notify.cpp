// Client messages and notices, user notifications, the online-user list and
// information queries: the URL-form requests both ways and their readers,
// the TinyXML and salt answers, the heads, the two-step bodies with their
// Base64 and text payloads, and the online-user document.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_FunMessage.h"
#include "protocol/CFL_CU/CFL_CU_UserNotify.h"
#include "protocol/CFL_CU/cu_messages.h"

namespace {

using namespace cutest;

// decode() of text given in a buffer of exactly its length.
template <class M>
int decode_exact(M& m, const std::string& text) {
    // The copy has no terminator behind it, so a decoder that looks for one instead of going by
    // the length would read past the end of the block.
    std::vector<char> exact(text.begin(), text.end());
    // An empty vector may give a null pointer, which decode() refuses; the empty body is meant to
    // be accepted, so it needs a real address.
    char none = 0;
    return m.decode(exact.empty() ? &none : exact.data(), (int)exact.size());
}

// ---- the URL-form requests -----------------------------------------------------------

// Each request writes its whole frame (twice the same); the copy read back
// through message creation, its received body emptied, writes it again.
TEST(MessageNotifyRequests, FramesBothWays) {
    // These texts fill their fields to the last character. They are captured by reference in the
    // factories below, so they have to live until the loop has run.
    const std::string a3071(3071, 'a');
    const std::string b3071(3071, 'b');
    const std::string o255(255, 'o');
    const std::string n31(31, 'n');
    struct Case {
        const char* what;
        std::function<CFLMessageRequest*()> make;
        // Kept apart from the operation name because the two can differ: the announcement has a
        // "?" behind it in the address.
        const char* url;  // behind "http://h:1/"
        std::string body;
    } cases[] = {
        {"new fun message", req<CFLCUMessageRequest>(), "cuFunMessage",
         "code=0&fromtype=0&totype=0&param1=0&param2=0&msg2=&msg1="},
        {"two full texts, the widest numbers", req<CFLCUMessageRequest>([&](CFLCUMessageRequest& m) {
             // The widest value of each kind: -1 prints as 4294967295, 255 fills the 8-bit type
             // and 18446744073709551615 the 64-bit parameter.
             m._code = -1;
             m._fromType = 255;
             m._toType = 7;
             m._param1 = 18446744073709551615ull;
             m._param2 = 1;
             // The two texts use different letters because msg2 is written in front of msg1; with
             // equal texts a swap would go unnoticed.
             strcpy(m._strMsg1, a3071.c_str());
             strcpy(m._strMsg2, b3071.c_str());
         }),
         "cuFunMessage",
         "code=4294967295&fromtype=255&totype=7&param1=18446744073709551615&param2=1&msg2=" + b3071 + "&msg1=" + a3071},
        {"new general message", req<CFLCUGeneralMessageRequest>(), "CU_GeneralMessage",
         "_iParam1=0&_iParam2=0&_strMsg1=&_strMsg2=&_subType=0"},
        {"general message", req<CFLCUGeneralMessageRequest>([](CFLCUGeneralMessageRequest& m) {
             // Signed members travel in their unsigned form: -1 as 4294967295 and, for the
             // subtype, -2 as 4294967294.
             m._iParam1 = -1;
             m._iParam2 = 2;
             strcpy(m._strMsg1, std::string(63, 'x').c_str());
             strcpy(m._strMsg2, std::string(127, 'y').c_str());
             m._subType = -2;
         }),
         "CU_GeneralMessage",
         "_iParam1=4294967295&_iParam2=2&_strMsg1=" + std::string(63, 'x') + "&_strMsg2=" + std::string(127, 'y') +
             "&_subType=4294967294"},
        {"new operation notice", req<CFLCUOptNotifyRequest>(), "cuOptNotify",
         "userId=&time=&type=&channelid=&ip=&msg1="},
        {"operation notice in wire order, the longest text its reader takes",
         req<CFLCUOptNotifyRequest>([](CFLCUOptNotifyRequest& m) {
             // Filled in another order than the one on the wire, so the expected body shows that
             // the writer sets the order. The length -1 takes the text up to its terminator.
             m.channelID.assign("ch1", -1);
             m.userID.assign("u1", -1);
             m.time.assign("2020-01-01 10:00:00", -1);
             m.optType.assign("login", -1);
             // The reader holds a pair in 1023 characters, and "msg1=" takes five of them, which
             // leaves 1018. One more would be written but not read back.
             m.optDesc.assign(std::string(1018, 'd').c_str(), -1);
             m.userIP.assign("10.0.0.1", -1);
         }),
         "cuOptNotify",
         "userId=u1&time=2020-01-01 10:00:00&type=login&channelid=ch1&ip=10.0.0.1&msg1=" + std::string(1018, 'd')},
        {"new announcement: every pair ends with \"&\"", req<CFLCUNotifyAllRequest>(), "CU_NotifyAll?",
         "m_userName=&m_ip=&m_roomName=&m_roomId=&m_firstTimeAsk=0&m_status=0&"},
        {"announcement", req<CFLCUNotifyAllRequest>([&n31](CFLCUNotifyAllRequest& m) {
             strcpy(m.m_userName, n31.c_str());
             strcpy(m.m_ip, "10.0.0.2");
             strcpy(m.m_roomName, "room");
             strcpy(m.m_roomId, "r7");
             // The status is set first but written last, behind m_firstTimeAsk, and its -1 goes
             // out unsigned.
             m.m_status = -1;
             m.m_firstTimeAsk = 1;
         }),
         "CU_NotifyAll?",
         "m_userName=" + n31 + "&m_ip=10.0.0.2&m_roomName=room&m_roomId=r7&m_firstTimeAsk=1&m_status=4294967295&"},
        {"new query", req<CFLCUQueryInformationRequest>(), "KELTCUQueryInformation", "id=0&type=0&subType=0&orgCode="},
        {"query, the widest code", req<CFLCUQueryInformationRequest>([&o255](CFLCUQueryInformationRequest& m) {
             m._userId = 4294967295u;
             m._type = 2;
             m._subType = 3;
             // 255 characters, the full length of the code field as this round trip needs it.
             strcpy(m._coding, o255.c_str());
         }),
         "KELTCUQueryInformation", "id=4294967295&type=2&subType=3&orgCode=" + o255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessageRequest> m(c.make());
        std::string op = op_name(*m);
        std::string f = serialized(*m);
        EXPECT_EQ(f, request_frame(std::string("http://h:1/") + c.url, kOctet, asynch(op), c.body));
        // The writer must not add its pairs to the body it left from the first call.
        EXPECT_EQ(serialized(*m), f) << "a second serialize() gives the same frame";
        int used = 0;
        // The frame is read through the general entry point, which picks the class from the head.
        // The byte count has to cover the whole frame, or the next message in a stream would start
        // at the wrong place.
        std::unique_ptr<CFLMessage> back(CFLMessage::createPDUFromStream(&f[0], (int)f.size(), used));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(used, (int)f.size());
        // Compares the classes of the objects themselves, not of the pointers, so a base or
        // sibling class does not pass.
        EXPECT_EQ(typeid(*back), typeid(*m));
        CFLMessageRequest* b = dynamic_cast<CFLMessageRequest*>(back.get());
        ASSERT_NE(b, nullptr);
        // The address is built from host and port, so the copy gets the same two values as the
        // request it is compared with.
        strcpy(b->_destIp, "h");
        b->_destPort = 1;
        // The received pairs still lie in the body, and the appending writers would keep them as
        // host text and put their own behind. 8192 is the body with its terminator.
        memset(b->getBody(), 0, 8192);
        EXPECT_EQ(serialized(*b), f) << "the copy writes another frame";
    }
}

// The four requests that append keep the host's text in front of their
// pairs, once however often they are serialized; the announcement replaces
// it.
TEST(MessageNotifyRequests, HostTextInTheBody) {
    struct Case {
        std::function<CFLMessageRequest*()> make;
        std::string body;
    } cases[] = {
        {req<CFLCUMessageRequest>(), "host&code=0&fromtype=0&totype=0&param1=0&param2=0&msg2=&msg1="},
        {req<CFLCUGeneralMessageRequest>(), "host&_iParam1=0&_iParam2=0&_strMsg1=&_strMsg2=&_subType=0"},
        {req<CFLCUOptNotifyRequest>(), "host&userId=&time=&type=&channelid=&ip=&msg1="},
        {req<CFLCUQueryInformationRequest>(), "host&id=0&type=0&subType=0&orgCode="},
        {req<CFLCUNotifyAllRequest>(), "m_userName=&m_ip=&m_roomName=&m_roomId=&m_firstTimeAsk=0&m_status=0&"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CFLMessageRequest> m(c.make());
        SCOPED_TRACE(op_name(*m));
        // Text put into the body by the host before the first serialize(). It ends with "&"
        // because the writers add no separator of their own in front.
        strcpy(m->getBody(), "host&");
        // The second pass finds the pairs of the first in the body. They have to be replaced
        // behind the host's text, not added again.
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(m->serialize(), 0);
            EXPECT_EQ(std::string(m->getBody()), c.body);
        }
    }
}

// The reader of the coded message: trimming, splits at every "&", the
// first "=" of a pair, the last of repeated keys, keys compared whole and
// case-sensitively, numbers cut to their member.
TEST(MessageNotifyRequests, FunMessageReader) {
    struct Case {
        const char* what;
        std::string body;
        int code;
        // 300 does not fit in 8 bits: 300 - 256 = 44 is what stays.
        unsigned fromType;
        uint64_t param1;
        // An empty pair is not skipped. In "code=1&&code=2&msg1=m" the first code is taken, and
        // everything behind the empty pair counts as one pair with no known key, so msg1 stays
        // empty. A leading "&" has the same effect on the whole body.
        const char* msg1;
        const char* msg2;
    } cases[] = {
        {"uint8 keeps its low 8 bits", "fromtype=300&code=5", 5, 44, 0, "", ""},
        {"the widest 64-bit value", "param1=18446744073709551615", 0, 0, 18446744073709551615ull, "", ""},
        {"\"=\" in a value stays, blanks are trimmed", " msg1 = a=b \t&msg2=x", 0, 0, 0, "a=b", "x"},
        {"\"&\" in a text splits it", "msg1=left&right=1&msg2=z", 0, 0, 0, "left", "z"},
        {"a leading \"&\" makes one pair", "&code=5&msg1=m", 0, 0, 0, "", ""},
        {"an empty pair makes the rest one last pair", "code=1&&code=2&msg1=m", 1, 0, 0, "", ""},
        {"other case is another key; the last code wins", "Code=9&code=3&code=4", 4, 0, 0, "", ""},
        {"-1 as its unsigned form", "code=4294967295", -1, 0, 0, "", ""},
        {"a pair without \"=\" is ignored", "code&msg2=q", 0, 0, 0, "", "q"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new message for each row, so 0 and "" in the table mean that the reader left the
        // member alone.
        CFLCUMessageRequest m;
        EXPECT_GT(read_request(m, c.body), 0);
        EXPECT_EQ(m._code, c.code);
        EXPECT_EQ(m._fromType, c.fromType);
        EXPECT_EQ(m._param1, c.param1);
        EXPECT_STREQ(m._strMsg1, c.msg1);
        EXPECT_STREQ(m._strMsg2, c.msg2);
    }
}

// Texts are cut to their fields and their pair buffers; a body that has not
// fully arrived gives -1.
TEST(MessageNotifyRequests, ReadersCutAndRefuse) {
    CFLCUGeneralMessageRequest g;
    // Each text is cut to its own field, 100 characters to 63 and 300 to 127, and the cut in the
    // first must not disturb the second.
    EXPECT_GT(read_request(g, "_strMsg1=" + std::string(100, 's') + "&_strMsg2=" + std::string(300, 't')), 0);
    EXPECT_EQ(std::string(g._strMsg1), std::string(63, 's'));
    EXPECT_EQ(std::string(g._strMsg2), std::string(127, 't'));

    // A pair buffer of 1024 bytes keeps 1023 characters of the pair.
    CFLCUOptNotifyRequest o;
    // 1023 characters of the pair less the five of "msg1=" leave 1018 of the 1500. The field
    // itself could take more; the pair buffer sets the limit. The reader must still find the ip
    // pair behind the cut one.
    EXPECT_GT(read_request(o, "msg1=" + std::string(1500, 'd') + "&ip= 1.2.3.4 "), 0);
    EXPECT_EQ(std::string(o.optDesc.c_str()), std::string(1018, 'd'));
    EXPECT_STREQ(o.userIP.c_str(), "1.2.3.4");

    CFLCUNotifyAllRequest a;
    // The "&" at the end, which this request writes itself, must not count as a faulty pair. The
    // name is cut to 31 characters.
    EXPECT_GT(read_request(a, "m_userName=" + std::string(40, 'u') + "&m_status=4294967295&m_firstTimeAsk=1&"), 0);
    EXPECT_EQ(std::string(a.m_userName), std::string(31, 'u'));
    EXPECT_EQ(a.m_status, -1);
    EXPECT_EQ(a.m_firstTimeAsk, 1);

    CFLCUQueryInformationRequest q;
    std::string op = op_name(q);
    std::string f = request_frame("http://h:1/" + op, kOctet, asynch(op), "id=1");
    // The head now announces nine bytes while the four of "id=1" follow. The replaced piece is 17
    // characters long, so the frame keeps its length and nothing else moves.
    f.replace(f.find("Content-Length: 4"), 17, "Content-Length: 9");
    EXPECT_EQ(q.deserialize(&f[0], (int)f.size()), -1);
}

// Texts of free length that do not fit the inline body are refused, never
// cut and sent as success; the body is left as it was.
TEST(MessageNotifyRequests, OperationNoticeThatDoesNotFitIsRefused) {
    CFLCUOptNotifyRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    // The six keys with their separators take 40 characters. With the 8150 of the text and the 7
    // of the address that makes 8197, six more than the 8191 that fit.
    m.optDesc.assign(std::string(8150, 'd').c_str(), -1);
    m.userIP.assign("1.1.1.1", -1);
    EXPECT_EQ(m.serialize(), -1);
    // The refusal comes without a half-written body, so no pairs are left for a later call to take
    // for host text.
    EXPECT_STREQ(m.getBody(), "");
    // Exactly at the limit: 8151 characters and the 40 of the empty pairs make 8191. The address
    // has to be emptied, since it would count as well.
    m.optDesc.assign(std::string(8191 - 40, 'd').c_str(), -1);
    m.userIP.assign("", -1);
    EXPECT_EQ(m.serialize(), 0) << "a body of exactly 8191 characters fits";
    EXPECT_EQ(strlen(m.getBody()), 8191u);
}

// ---- the answers ---------------------------------------------------------------------

TEST(MessageNotifyAnswers, DocumentsBothWays) {
    CFLCUMessageResponse fun;
    fun._code = -1;
    strcpy(fun._strMsg1, "first");
    strcpy(fun._strMsg2, "second");
    // The same frame is the expected output and the input of the reader, so both sides are held to
    // fixed bytes and not just to each other.
    std::string want = response_frame(kXml, asynch("cuFunMessage"),
                                      xml_body(el("code", "4294967295") + el("msg1", "first") + el("msg2", "second")));
    EXPECT_EQ(serialized(fun), want);
    std::unique_ptr<CFLCUMessageResponse> back(read_back<CFLCUMessageResponse>(want));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->_code, -1);
    EXPECT_STREQ(back->_strMsg1, "first");
    EXPECT_STREQ(back->_strMsg2, "second");

    CFLCUGeneralMessageResponse gen;
    gen._iParam1 = 1;
    // -2 is written as 4294967294 and has to turn back into -2 when read.
    gen._iParam2 = -2;
    strcpy(gen._strMsg1, "a");
    strcpy(gen._strMsg2, "b");
    want = response_frame(
        kXml, asynch("CU_GeneralMessage"),
        xml_body(el("_iParam1", "1") + el("_iParam2", "4294967294") + el("_strMsg1", "a") + el("_strMsg2", "b")));
    EXPECT_EQ(serialized(gen), want);
    std::unique_ptr<CFLCUGeneralMessageResponse> g(read_back<CFLCUGeneralMessageResponse>(want));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->_iParam2, -2);
    EXPECT_STREQ(g->_strMsg2, "b");
}

// Every element is optional: a missing or empty one leaves its field, an
// over-long text is cut to its field; "body" is required.
TEST(MessageNotifyAnswers, MissingEmptyAndLongElements) {
    CFLCUMessageResponse m;
    // All three fields are filled beforehand, which makes it visible which of them the reader
    // writes.
    m._code = 7;
    strcpy(m._strMsg1, "kept");
    strcpy(m._strMsg2, "old");
    // Three outcomes at once: code is missing and stays 7, msg1 is empty and stays "kept", msg2
    // replaces "old" with the first 3071 of its 4000 characters.
    EXPECT_GT(read_answer(m, xml_body("  <msg1></msg1>\n" + el("msg2", std::string(4000, 'z')))), 0);
    EXPECT_EQ(m._code, 7);
    EXPECT_STREQ(m._strMsg1, "kept");
    EXPECT_EQ(std::string(m._strMsg2), std::string(3071, 'z'));

    CFLCUGeneralMessageResponse g;
    EXPECT_GT(read_answer(g, xml_body(el("_strMsg1", std::string(70, 'q')))), 0);
    EXPECT_EQ(std::string(g._strMsg1), std::string(63, 'q'));

    // A well-formed document under another root is refused, and so is a broken one. Neither may
    // store its code first, so the 7 from above must still be there.
    EXPECT_EQ(read_answer(m, std::string(kXmlDecl()) + "<other><code>1</code></other>\n"), -1);
    EXPECT_EQ(read_answer(m, "<body><code>"), -1);
    EXPECT_EQ(m._code, 7);
}

// A document that does not fit the inline body gives -1 and no frame.
TEST(MessageNotifyAnswers, DocumentThatDoesNotFitIsRefused) {
    CFLCUMessageResponse m;
    // Each "&" prints as "&amp;".
    memset(m._strMsg1, '&', 3071);
    // Each text grows from 3071 to 15355 characters when escaped, far beyond the inline body,
    // although the unescaped texts would fit. The size has to be judged on the printed document.
    memset(m._strMsg2, '&', 3071);
    EXPECT_EQ(m.serialize(), -1);
    // The second text is emptied and the first holds plain letters, so the document fits. The same
    // message must be usable after a refusal.
    memset(m._strMsg2, 0, sizeof m._strMsg2);
    memset(m._strMsg1, 'a', 3071);
    EXPECT_EQ(m.serialize(), 0);
}

// The salt answers need "useless" and keep three characters of it.
TEST(MessageNotifyAnswers, SaltAnswers) {
    // Both classes are driven through the base class, where the salt lives, so they must give the
    // same document apart from their operation names.
    std::unique_ptr<CFLMessageResponse> answers[] = {std::unique_ptr<CFLMessageResponse>(new CFLCUOptNotifyResponse),
                                                     std::unique_ptr<CFLMessageResponse>(new CFLNotifyResponse)};
    for (auto& a : answers) {
        SCOPED_TRACE(op_name(*a));
        EXPECT_EQ(serialized(*a), response_frame(kXml, asynch(op_name(*a)), xml_body("  <useless></useless>\n")));
        EXPECT_GT(read_answer(*a, xml_body(el("useless", "abcdef"))), 0);
        EXPECT_STREQ(a->_salt, "abc");
        // Another element does not stand in for "useless", so the answer is refused.
        EXPECT_EQ(read_answer(*a, xml_body(el("other", "1"))), -1);
    }
}

// ---- heads -----------------------------------------------------------------------------

// The head-only classes announce exactly the bytes that follow the head: the
// attached large body's length, else the body text's.
TEST(MessageNotifyHeads, HeadsAnnounceWhatFollows) {
    CFLNotifyRequest notify;
    std::string head = serialized(notify);
    // No address and no content type: this request writes neither, unlike
    // CFLCUNotifyInformationRequest below.
    EXPECT_EQ(head, request_frame("", "", asynch("notify"), ""));
    expect_head_only(notify, head);

    CFLCUNotifyMessageRequest msg;
    EXPECT_EQ(serialized(msg), request_frame("", "", asynch("UserNotifyMsg"), ""));
    expect_head_only(msg, serialized(msg));

    CFLCUNotifyInformationRequest info;
    // This head contains an address, so host and port have to be set before it is serialized.
    strcpy(info._destIp, "h");
    info._destPort = 1;
    EXPECT_EQ(serialized(info),
              request_frame("http://h:1/CUNotifyInformation", kOctet, asynch("CUNotifyInformation"), ""));
    // A large body attached: the head says its length, whatever the record held.
    info.setData("payload", 7);
    ASSERT_EQ(info.encode(), 0);
    // The order is setData, encode, attach, serialize: the buffer exists only after encode(), and
    // the head takes its length from what is attached.
    ASSERT_EQ(info.attachLargeBody(info.getEncodeBuf(), info.getEncodeLen()), 0);
    // A wrong length is planted, and serialize() has to replace it with the length of the attached
    // body. A receiver that trusted 3 would cut the body and take the rest for the next message.
    info.contentLength = 3;
    ASSERT_EQ(info.serialize(), 0);
    EXPECT_EQ(info.contentLength, info.getEncodeLen());

    CFLCUNotifyMessageResponse a;
    CFLCUNotifyInformationResponse b;
    CFLCUQueryInformationResponse c;
    expect_head_only(a, response_frame("", asynch("UserNotifyMsg"), ""));
    expect_head_only(b, response_frame("", asynch("CUNotifyInformation"), ""));
    expect_head_only(c, response_frame("", asynch("KELTCUQueryInformation"), ""));
}

// ---- two-step bodies ---------------------------------------------------------------------

TEST(MessageNotifyTwoStep, NotifyMessageEncodes) {
    CFLCUNotifyMessageRequest m;
    // The type starts as -1, which the encoded text below shows as 4294967295.
    EXPECT_EQ(m._msgType, -1);
    m.setData("<a>x</a>", 8);
    ASSERT_EQ(m.encode(), 0);
    EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m._encodeLen), "type=4294967295&size=8&xml=<a>x</a>");
    // A null pointer drops the length given with it, so the message holds no data and the next
    // encode() writes size=0.
    m.setData(nullptr, 5);
    EXPECT_EQ(m.getData(), nullptr);
    EXPECT_EQ(m.getDataLen(), 0u);
    m._msgType = 3;
    ASSERT_EQ(m.encode(), 0);
    EXPECT_STREQ(m.getEncodeBuf(), "type=3&size=0&xml=");
    // Set directly, because setData() would not let a length stand without data. encode() must
    // refuse it and keep the text of the last good call.
    m._len = 4;  // a length without data
    EXPECT_EQ(m.encode(), -1);
    EXPECT_STREQ(m.getEncodeBuf(), "type=3&size=0&xml=");
}

// Any bytes travel as Base64 text and come back as the same bytes; the
// receiver keeps the body as its encode buffer.
TEST(MessageNotifyTwoStep, NotifyInformationCarriesAnyBytes) {
    // Bytes that plain text could not carry: two NULs, both separators and one above 127. As an
    // array of single characters it has no terminator, so sizeof gives exactly 7.
    const char raw[] = {'a', 0, '&', '=', (char)0xff, 0, 'z'};
    CFLCUNotifyInformationRequest m;
    m._code = -2;
    m._count = 9;
    m.setData(raw, sizeof raw);
    ASSERT_EQ(m.encode(), 0);
    std::string body(m.getEncodeBuf(), (size_t)m.getEncodeLen());
    // The first 38 characters end at the key "data", so the Base64 text itself is not compared
    // here. Seven bytes make three groups of up to three, each written as four characters, hence
    // length=12.
    EXPECT_EQ(body.compare(0, 38, "type=4294967294&count=9&length=12&data"), 0) << body;
    // encode() has replaced the raw data by its Base64 text: the length is now 12, no longer the 7
    // that were set.
    EXPECT_EQ(m._dataLen, 12u);

    CFLCUNotifyInformationRequest r;
    ASSERT_EQ(decode_exact(r, body), 0);
    EXPECT_EQ(r._code, -2);
    EXPECT_EQ(r._count, 9u);
    // The receiver ends with the raw length 7, not the 12 announced in "length", which counts the
    // Base64 characters.
    ASSERT_EQ(r._dataLen, sizeof raw);
    EXPECT_EQ(memcmp(r._data, raw, sizeof raw), 0);
    // One more than the body, because the receiver's copy counts its terminator. The sender's
    // length does not.
    EXPECT_EQ(r.getEncodeLen(), (int)body.size() + 1);
    // The pairs are cut inside the kept copy, so the first "=" is now a NUL and the buffer reads
    // as "type". It cannot be sent again as it stands.
    EXPECT_EQ(std::string(r.getEncodeBuf()).substr(0, 4), "type") << "the kept copy is cut at its separators";
}

// The Base64 text is decoded only when "length" is non-zero and the text
// decodes; "data" among the first four pairs is found, but a "data" that is
// not last ends at the next "&".
TEST(MessageNotifyTwoStep, NotifyInformationDecodeCases) {
    struct Case {
        const char* what;
        std::string body;
        // The value of "length" does not limit the result: length=1 still gives all of "abc". In
        // the row where data is fourth, "YWJj&x=1" is taken whole, and since that is no Base64
        // text the data stays empty.
        std::string data;
        // The type is cut to 16 bits and read as signed, so 65535 becomes -1.
        int code;
    } cases[] = {
        {"length 0", "type=1&count=1&length=0&data=YWJj", "", 1},
        {"no length", "type=1&data=YWJj", "", 1},
        {"not Base64", "length=4&data=!!!!", "", 0},
        {"pairs reordered", "data=YWJj&length=4&type=65535&count=2", "abc", -1},
        {"data not last ends at \"&\"", "length=1&data=YWJj&ZGVm&type=3", "abc", 3},
        {"data fourth runs to the end", "type=3&count=1&length=9&data=YWJj&x=1", "", 3},
        {"empty body", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUNotifyInformationRequest m;
        // Data that cannot be decoded is no error: every row returns 0, the empty body included,
        // and the caller sees the failure only in the empty data.
        ASSERT_EQ(decode_exact(m, c.body), 0);
        EXPECT_EQ(std::string(m._data, m._dataLen), c.data);
        EXPECT_EQ(m._code, c.code);
    }
    CFLCUNotifyInformationRequest m;
    EXPECT_EQ(m.decode(nullptr, 3), -1);
    char text[] = "length=4&data=YWJj";
    EXPECT_EQ(m.decode(text, -1), -1);
    // After two refused calls the message holds neither data nor a kept copy, as when it was new.
    EXPECT_EQ(m._data, nullptr);
    EXPECT_EQ(m.getEncodeBuf(), nullptr);
}

// The query answer: count, length and a text; the length read back never
// exceeds the characters received.
TEST(MessageNotifyTwoStep, QueryAnswer) {
    CFLCUQueryInformationResponse m;
    m._count = 2;
    m.setData("info&more", 9);
    ASSERT_EQ(m.encode(), 0);
    std::string body(m.getEncodeBuf(), (size_t)m.getEncodeLen());
    // This answer writes its text as it is, not as Base64, so an "&" in it needs data to be the
    // last pair.
    EXPECT_EQ(body, "count=2&length=9&data=info&more");

    CFLCUQueryInformationResponse r;
    ASSERT_EQ(decode_exact(r, body), 0);
    EXPECT_EQ(r._count, 2u);
    EXPECT_EQ(r.getDataLen(), 9u);
    EXPECT_STREQ(r.getData(), "info&more") << "the third pair runs to the end";
    EXPECT_EQ(r.getEncodeLen(), (int)body.size() + 1);

    // The same message is used again. The pair announces 10 characters, but four arrived, and the
    // smaller number wins, so a reader going by getDataLen() stays inside the text.
    ASSERT_EQ(decode_exact(r, "count=1&length=10&data=abcd"), 0);
    EXPECT_EQ(r.getDataLen(), 4u);
    EXPECT_STREQ(r.getData(), "abcd");
    // The explicit length of 19 keeps the NUL and the "cd" behind it in the body; a plain literal
    // would end at the NUL. Of the five announced characters, two come before it.
    ASSERT_EQ(decode_exact(r, std::string("length=5&data=ab\0cd", 19)), 0);
    EXPECT_EQ(r.getDataLen(), 2u) << "text up to its first NUL";
    EXPECT_EQ(r.decode(nullptr, 1), -1);
}

// ---- the online-user list ------------------------------------------------------------------

UserLoginInfo_t user(const std::string& name, int32 status) {
    UserLoginInfo_t u;
    // Clears the whole record first, so each text is terminated and its unused bytes are zero.
    memset(&u, 0, sizeof u);
    strcpy(u._userName, name.c_str());
    strcpy(u._ip, "10.0.0.1");
    strcpy(u._roomName, "hall");
    strcpy(u._roomId, "r1");
    u._status = status;
    return u;
}

TEST(MessageNotifyOnlineUsers, ListsBothWays) {
    // An empty list and one with awkward entries: the longest name, characters XML has to escape,
    // and a name that already looks escaped. "a&amp;b <x>" must come back as it is, which fails if
    // escaping is left out or undone twice. The statuses include -1 and the largest int32.
    std::vector<std::vector<UserLoginInfo_t>> lists = {
        {},
        {user(std::string(31, 'n'), -1), user("a&b", 0), user("a&amp;b <x>", 2147483647)},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.size());
        CFLCUNotifyAllResponse m;
        m.m_onlineUserList.assign(list.begin(), list.end());
        ASSERT_EQ(m.encode(), 0);
        std::string env(m.getEncodeBuf(), (size_t)m.getEncodeLen());
        // The list element is there even with no users; without it the decoder refuses the
        // envelope, as the next test shows.
        EXPECT_NE(env.find("OnlineUserList"), std::string::npos);
        CFLCUNotifyAllResponse r;
        ASSERT_EQ(decode_exact(r, env), 0);
        // Checked with ASSERT because the loop below moves the iterator once per expected user and
        // must not run past the end. The order has to be kept as well.
        ASSERT_EQ(r.m_onlineUserList.size(), list.size());
        auto it = r.m_onlineUserList.begin();
        for (const UserLoginInfo_t& u : list) {
            EXPECT_STREQ(it->_userName, u._userName);
            EXPECT_STREQ(it->_ip, u._ip);
            EXPECT_STREQ(it->_roomName, u._roomName);
            EXPECT_STREQ(it->_roomId, u._roomId);
            EXPECT_EQ(it->_status, u._status);
            ++it;
        }
        // A second decoding appends to what the list holds.
        ASSERT_EQ(decode_exact(r, env), 0);
        // decode() does not clear the list, so a caller that reuses a message has to empty it
        // first or will see each user twice.
        EXPECT_EQ(r.m_onlineUserList.size(), 2 * list.size());
    }
}

TEST(MessageNotifyOnlineUsers, BrokenEnvelopes) {
    CFLCUNotifyAllResponse m;
    EXPECT_EQ(m.decode(nullptr, 0), -1);
    std::string noList = "paramsLen=10&paramsData=<Params/>&size=0&data=";
    // Puts the real length, 9, in place of the two digits at offset 10, right behind "paramsLen=".
    // The envelope is then correct in its first part, and the refusal comes from the missing list
    // and not from a wrong length.
    noList.replace(10, 2, std::to_string(strlen("<Params/>")));
    EXPECT_LT(decode_exact(m, noList), 0);
    EXPECT_TRUE(m.m_onlineUserList.empty());
}

}  // namespace
