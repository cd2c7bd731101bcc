// Picture in picture: the id requests, the layout and capability documents
// (encoded with their NUL, decoded within their length, appended), their
// head-only frames with a document inline and as the large body; and the
// four-screen request: its screen document, its two-step body (a document
// with an entity read whole) and its state answer.
#include <gtest/gtest.h>
#include <string.h>

#include <limits.h>

#include <memory>
#include <string>
#include <vector>

#include "cu_frames.h"
#include "protocol/CFL_CU/CFL_CU_PicInPic.h"
#include "protocol/CFL_CU/CFL_CU_VorlanPicInPic.h"

namespace {

using cu_test::FrameCase;
using cu_test::kOctet;
using cu_test::read_body;
using cu_test::req;
using cu_test::res;

const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// The channel tells the pictures apart; the other four values are fixed, with the bottom at the
// unsigned maximum to catch signed printing or parsing.
SMALLPIC_INFO small(uint32 channel) { return SMALLPIC_INFO{channel, 1, 2, 3, 4294967295u}; }

// What the message layer sends for m with its attached large body: the
// content type and Content-Length of that body, the head m writes, then the
// body itself.
std::string sent(CFLMessage& m) {
    // The cast to a reference throws std::bad_cast if the message has no HTTPCommon part, so a
    // wrong type fails the test at once.
    HTTPCommon& f = dynamic_cast<HTTPCommon&>(m);
    f.contentType = 5;
    // Set before serialize(), since the head prints this value as its Content-Length.
    f.contentLength = m.getLargeBodyLen();
    // An empty string stands for a failed serialize() and cannot match the frame a caller expects.
    if (m.serialize() != 0) return std::string();
    // After serialize() the frame length includes the announced body, so subtracting contentLength
    // leaves the head alone.
    std::string head(f.getString(), (size_t)(f.getLength() - f.contentLength));
    // Built from pointer and length, because the body may hold a NUL, as the layout documents do
    // at their end.
    return head + std::string(m.getLargeBody(), (size_t)m.getLargeBodyLen());
}

// The text a class decodes, in a buffer of exactly its size.
template <class M>
int decode(M& m, const std::string& text) {
    // No NUL follows the text here, so a decoder that ran past its length would leave the buffer.
    // Empty text becomes a null pointer with length 0.
    std::vector<char> buf(text.begin(), text.end());
    return m.decode(buf.empty() ? nullptr : buf.data(), (int)buf.size());
}

TEST(PicInPicIds, FramesBothWaysAndCut) {
    const FrameCase cases[] = {
        {"get", req<CFLCUGetPicInPicRequest>([](CFLCUGetPicInPicRequest& m) { strcpy(m._deviceId, "dev1"); }), kOctet,
         "id=dev1"},
        {"new cap", req<CFLCUGetPicInPicCapRequest>(), kOctet, "id="},
        {"cap", req<CFLCUGetPicInPicCapRequest>([](CFLCUGetPicInPicCapRequest& m) {
             // 31 characters is the longest id these two requests keep, so this one must pass
             // uncut; the reads below send 40 and expect 31 back.
             strcpy(m._deviceId, std::string(31, 'c').c_str());
         }),
         kOctet, "id=" + std::string(31, 'c')},
    };
    cu_test::check_frames_both_ways(cases);

    CFLCUGetPicInPicRequest get;
    CFLCUGetPicInPicCapRequest cap;
    ASSERT_GT(read_body(get, "id=" + std::string(40, 'g'), kOctet), 0);
    // Blanks around the key and the value are dropped before the cut, so they take none of the 31
    // characters.
    ASSERT_GT(read_body(cap, " id = " + std::string(40, 'k'), kOctet), 0);
    EXPECT_EQ(std::string(get._deviceId), std::string(31, 'g'));
    EXPECT_EQ(std::string(cap._deviceId), std::string(31, 'k'));
}

// ---- the layout and capability documents ----

TEST(PicInPicLayout, EncodedWithItsNul) {
    // A layout document is built in two steps: fill _picInfo, then call encode(), which renders it
    // into a buffer owned by the message. GetEncodeBuf() shows the result of the last encode().
    CFLCUSetPicInPicRequest m;
    ASSERT_EQ(m.encode(), 0);
    std::string empty(m.GetEncodeBuf());
    EXPECT_EQ(empty,
              kDecl + "<PicInPic><BigPic flag=\"0\" mode=\"0\" DevId=\"\" channel=\"0\" count=\"0\"/></PicInPic>")
        << "no small picture";
    EXPECT_EQ(m.GetEncodeBufLen(), empty.size() + 1);
    EXPECT_EQ(m.GetEncodeBuf()[m.GetEncodeBufLen() - 1], '\0');

    // The flag comes first and the mode second; the largest unsigned flag must not be written as
    // -1.
    m._picInfo._splitMode = SPLIT_MODE{4294967295u, 4};
    // The "&" has to be written as "&amp;" and come back as a single character when the answer's
    // document is decoded.
    strcpy(m._picInfo._deviceId, "d&1");
    m._picInfo._channel = 2;
    m._picInfo._smallPicInfo = {small(5), small(6)};
    ASSERT_EQ(m.encode(), 0);
    std::string doc(m.GetEncodeBuf());
    EXPECT_EQ(doc, kDecl +
                       "<PicInPic><BigPic flag=\"4294967295\" mode=\"4\" DevId=\"d&amp;1\" channel=\"2\" count=\"2\">"
                       "<SmallPic channel=\"5\" left=\"1\" top=\"2\" right=\"3\" bottom=\"4294967295\"/>"
                       "<SmallPic channel=\"6\" left=\"1\" top=\"2\" right=\"3\" bottom=\"4294967295\"/>"
                       "</BigPic></PicInPic>");
    EXPECT_EQ(m.GetEncodeBufLen(), doc.size() + 1);

    // The answer writes the same document, and each class reads the other's.
    CFLCUGetPicInPicResponse answer;
    answer._picInfo = m._picInfo;
    ASSERT_EQ(answer.encode(), 0);
    EXPECT_EQ(std::string(answer.GetEncodeBuf()), doc);
    CFLCUSetPicInPicRequest back;
    // The length passed includes the NUL that encode() adds, so a sender can hand over its buffer
    // as it is and decode() must accept it.
    ASSERT_EQ(back.decode(answer.GetEncodeBuf(), (int)answer.GetEncodeBufLen()), 0);
    EXPECT_EQ(back._picInfo._splitMode._flag, 4294967295u);
    EXPECT_EQ(back._picInfo._splitMode._mode, 4u);
    EXPECT_STREQ(back._picInfo._deviceId, "d&1");
    EXPECT_EQ(back._picInfo._channel, 2u);
    ASSERT_EQ(back._picInfo._smallPicInfo.size(), 2u);
    EXPECT_EQ(memcmp(&back._picInfo._smallPicInfo[1], &m._picInfo._smallPicInfo[1], sizeof(SMALLPIC_INFO)), 0);

    // Decoding twice appends.
    ASSERT_EQ(back.decode(m.GetEncodeBuf(), (int)m.GetEncodeBufLen()), 0);
    // Two pictures from the answer's document and two from this one. A caller that wants just the
    // latest layout has to clear the list before decoding into a used message.
    EXPECT_EQ(back._picInfo._smallPicInfo.size(), 4u);
}

TEST(PicInPicLayout, Decoding) {
    // The BigPic tag is left open so that each case can add its own count attribute. The
    // 70-character id is there to be cut to 63.
    const std::string big = "<PicInPic><BigPic flag='1' mode='2' DevId='" + std::string(70, 'v') + "' channel='3' ";
    const std::string pics = "<SmallPic channel='10'/><SmallPic channel='11'/><SmallPic channel='12'/>";
    struct Case {
        const char* what;
        std::string doc;
        int result;
        // So 1 means nothing was added, and 4 means the held picture plus the three of the
        // document.
        size_t pictures;  // after one held picture
    } cases[] = {
        {"count 1, three pictures", big + "count='1'>" + pics + "</BigPic></PicInPic>", 0, 4},
        {"count 0, one picture", big + "count='0'><SmallPic/></BigPic></PicInPic>", 0, 1},
        {"negative count", big + "count='-1'>" + pics + "</BigPic></PicInPic>", 0, 1},
        {"count 4294967295 is -1", big + "count='4294967295'>" + pics + "</BigPic></PicInPic>", 0, 1},
        {"no count", big + ">" + pics + "</BigPic></PicInPic>", 0, 1},
        {"count 2, no picture", big + "count='2'/></PicInPic>", -1, 1},
        {"a NUL ends the text", big + "count='0'/></PicInPic>" + std::string(1, '\0') + "junk", 0, 1},
        {"no BigPic", "<PicInPic/>", -1, 1},
        {"another root", "<Pic><BigPic count='1'><SmallPic/></BigPic></Pic>", -1, 1},
        {"not XML", "PicInPic", -1, 1},
        {"empty text", "", -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUGetPicInPicResponse m;
        // The held picture must survive every case, failures included, because decoding appends
        // and does not clear.
        m._picInfo._smallPicInfo.push_back(small(99));
        EXPECT_EQ(decode(m, c.doc), c.result);
        ASSERT_EQ(m._picInfo._smallPicInfo.size(), c.pictures);
        EXPECT_EQ(m._picInfo._smallPicInfo[0]._channel, 99u) << "the held picture stays first";
        // The last entry follows the held 99 and the channels 10 and 11, so finding 12 there
        // proves the order. Its left attribute is not in the document.
        if (c.pictures == 4) {
            EXPECT_EQ(m._picInfo._smallPicInfo[3]._channel, 12u) << "in document order";
            EXPECT_EQ(m._picInfo._smallPicInfo[3]._left, 0u) << "an absent attribute reads 0";
        }
        // The head attributes are filled on success even when the count lets no picture in.
        if (c.result == 0) {
            EXPECT_EQ(std::string(m._picInfo._deviceId), std::string(63, 'v'));
            EXPECT_EQ(m._picInfo._splitMode._mode, 2u);
        }
    }

    CFLCUSetPicInPicRequest m;
    strcpy(m._picInfo._deviceId, "kept");
    // An array and not a literal, because decode() takes a pointer to writable characters.
    char text[] = "<PicInPic><BigPic DevId='x'/></PicInPic>";
    EXPECT_EQ(m.decode(nullptr, 10), -1);
    EXPECT_EQ(m.decode(text, 0), -1);
    EXPECT_EQ(m.decode(text, -1), -1);
    EXPECT_STREQ(m._picInfo._deviceId, "kept") << "a refused call changes nothing";
    // strlen leaves out the NUL, so the closing NUL is optional for decode(). The BigPic here has
    // no count, which reads as no pictures and is no error.
    EXPECT_EQ(m.decode(text, (int)strlen(text)), 0);
    EXPECT_STREQ(m._picInfo._deviceId, "x");
}

TEST(PicInPicCapability, BothWays) {
    CFLCUGetPicInPicCapResponse m;
    ASSERT_EQ(m.encode(), 0);
    EXPECT_EQ(std::string(m.GetEncodeBuf()), kDecl + "<SplitModeCap><SplitModes count=\"0\"/></SplitModeCap>");
    // The modes are plain numbers to this layer: the list is written in its order, and its size
    // becomes the count attribute.
    m._splitMode = {SPLIT_MODE{1, 4}, SPLIT_MODE{0, 9}};
    ASSERT_EQ(m.encode(), 0);
    std::string doc(m.GetEncodeBuf());
    EXPECT_EQ(doc, kDecl +
                       "<SplitModeCap><SplitModes count=\"2\"><SplitMode flag=\"1\" mode=\"4\"/>"
                       "<SplitMode flag=\"0\" mode=\"9\"/></SplitModes></SplitModeCap>");
    EXPECT_EQ(m.GetEncodeBufLen(), doc.size() + 1);

    CFLCUGetPicInPicCapResponse back;
    back._splitMode.push_back(SPLIT_MODE{7, 7});
    // One held mode plus two decoded makes three, so the mode at index 2 is the second of the
    // document.
    ASSERT_EQ(back.decode(m.GetEncodeBuf(), (int)m.GetEncodeBufLen()), 0);
    ASSERT_EQ(back._splitMode.size(), 3u) << "appended to the held mode";
    EXPECT_EQ(back._splitMode[2]._mode, 9u);
    // A count of 0 skips the mode that is there and succeeds, while a count of 1 without a mode
    // fails. Neither that nor the missing SplitModes element changes the three modes held.
    EXPECT_EQ(decode(back, "<SplitModeCap><SplitModes count='0'><SplitMode/></SplitModes></SplitModeCap>"), 0);
    EXPECT_EQ(decode(back, "<SplitModeCap><SplitModes count='1'/></SplitModeCap>"), -1);
    EXPECT_EQ(decode(back, "<SplitModeCap/>"), -1);
    EXPECT_EQ(back._splitMode.size(), 3u);
}

// A document the helper refuses to print (past its 10 MiB limit) leaves the
// buffer of the last encode() as it was.
TEST(PicInPicLayout, FailedEncodeKeepsTheBuffer) {
    CFLCUSetPicInPicRequest m;
    // A first successful encode() provides the buffer that the failing one must leave in place.
    ASSERT_EQ(m.encode(), 0);
    char* before = m.GetEncodeBuf();
    uint32 len = m.GetEncodeBufLen();
    // Each picture prints as 79 characters, so 150000 of them need 11850000 bytes, more than the
    // 10485760 of the limit.
    m._picInfo._smallPicInfo.assign(150000, small(4294967295u));
    EXPECT_EQ(m.encode(), -1);
    // Comparing the pointers and not the text shows that the old buffer was neither freed nor
    // swapped; callers may still hold it.
    EXPECT_EQ(m.GetEncodeBuf(), before);
    EXPECT_EQ(m.GetEncodeBufLen(), len);
}

// The document classes are the head alone, read in the large-2 shape: a
// document below 8192 bytes travels inline with its NUL, a longer one as the
// large body, and both reach decode().
TEST(PicInPicLayout, InlineAndLargeBodies) {
    // One picture gives a short inline document; 300 pictures give over 21000 bytes, well past the
    // 8192 where the body travels apart.
    for (size_t pictures : {size_t(1), size_t(300)}) {
        SCOPED_TRACE(pictures);
        CFLCUSetPicInPicRequest out;
        strcpy(out._picInfo._deviceId, "d");
        for (size_t i = 0; i < pictures; ++i) out._picInfo._smallPicInfo.push_back(small((uint32)i));
        ASSERT_EQ(out.encode(), 0);
        // The body is attached after encode(), which makes the buffer, and with the length that
        // counts the NUL.
        ASSERT_EQ(out.attachLargeBody(out.GetEncodeBuf(), (int)out.GetEncodeBufLen()), 0);
        std::string wire = sent(out);
        std::string doc(out.GetEncodeBuf(), out.GetEncodeBufLen());
        EXPECT_EQ(wire, "POST  HTTP/1.1\r\nContent-Length: " + std::to_string(doc.size()) +
                            "\r\nContent-Type: application/octet-stream\r\n" + asynch("CU_SetPicInPic") + "\r\n" + doc)
            << "no URL; the body ends with the document's NUL";
        bool large = doc.size() >= 8192;
        // Guards the test itself: if the document sizes changed, one of the two ways could go
        // untested without notice.
        EXPECT_EQ(large, pictures > 1);
        // A large body is cut off the frame and delivered apart.
        std::string f = large ? wire.substr(0, wire.size() - doc.size()) : wire;

        // The head still announces the full document length even when the body was cut off, which
        // is how the reader knows that a large body is to follow.
        std::unique_ptr<CFLCUSetPicInPicRequest> in(read_back<CFLCUSetPicInPicRequest>(f));
        ASSERT_NE(in, nullptr);
        EXPECT_TRUE(in->_picInfo._smallPicInfo.empty()) << "deserialize() reads no body";
        // The receiver picks the source of the document: a large body is handed over by the layer
        // that collected it, here taken from the sender, and a short one is in the frame.
        if (large)
            ASSERT_EQ(in->decode(out.getLargeBody(), out.getLargeBodyLen()), 0);
        else
            ASSERT_EQ(in->decode(in->getBody(), in->getBodyLen()), 0);
        EXPECT_EQ(in->_picInfo._smallPicInfo.size(), pictures);
        EXPECT_STREQ(in->_picInfo._deviceId, "d");
    }

    CFLCUGetPicInPicResponse get;
    CFLCUGetPicInPicCapResponse cap;
    CFLVorlanPicInPicRequest vorlan;
    CFLMessage* heads[] = {&get, &cap, &vorlan};
    for (CFLMessage* m : heads) {
        SCOPED_TRACE(cu_test::op_name(*m));
        // The head announces 9000 bytes and carries none. That is at or above 8192, so the head
        // alone is a complete frame and its whole size is consumed.
        std::string f = cu_test::frame_for(*m, "", "", 9000);
        EXPECT_EQ(m->deserialize(&f[0], (int)f.size()), (int)f.size()) << "the document follows apart";
        // Ten bytes are announced and the four of "<x/>" are there. Such a short body must be
        // inline, so the frame is incomplete and gives -2.
        f = cu_test::frame_for(*m, "<x/>", "", 10);
        EXPECT_EQ(m->deserialize(&f[0], (int)f.size()), -2);
    }
}

// ---- the four screens ----

PicInPicInfo screen(int32 base) { return PicInPicInfo{base, base + 1, base + 2, base + 3, base + 4, -1, INT_MIN, 1}; }

// The four-screen text is laid out in lines, with a tab before each screen and a blank before its
// close, unlike the single-line layout documents.
std::string screen_line(const char* values) { return "\t<Screen " + std::string(values) + " />\n"; }

TEST(VorlanScreens, ToStreamAndBack) {
    PicInPicInfo zero[4] = {};
    // The old text must be gone afterwards: ToStream replaces the string and does not append to
    // it.
    std::string text = "held";
    CFLVorlanPicInPicRequest::ToStream(zero, text);
    const std::string zeros = screen_line(
        "screenID=\"0\" left=\"0\" top=\"0\" right=\"0\" bottom=\"0\" bigChn=\"0\" smallChn=\"0\" pip=\"0\"");
    EXPECT_EQ(text, kDecl + "\n<PicInPic>\n" + zeros + zeros + zeros + zeros + "</PicInPic>\n");

    // Different bases give each screen its own values, so a swapped attribute or screen shows up.
    // Base -20 gives -20 to -16 for the id and the four edges.
    PicInPicInfo out[4] = {screen(0), screen(10), screen(-20), screen(30)};
    CFLVorlanPicInPicRequest::ToStream(out, text);
    EXPECT_NE(text.find(screen_line("screenID=\"-20\" left=\"-19\" top=\"-18\" right=\"-17\" bottom=\"-16\" "
                                    "bigChn=\"-1\" smallChn=\"-2147483648\" pip=\"1\"")),
              std::string::npos)
        << text;
    PicInPicInfo in[4];
    // Filled with a pattern so that a field FromStream fails to set cannot match by chance.
    memset(in, 0x5a, sizeof in);
    CFLVorlanPicInPicRequest::FromStream(text.c_str(), in);
    EXPECT_EQ(memcmp(in, out, sizeof in), 0);

    CFLVorlanPicInPicRequest::ToStream(nullptr, text);
    EXPECT_EQ(text.rfind(kDecl, 0), 0u) << "a null pic leaves the text";
    CFLVorlanPicInPicRequest::FromStream(nullptr, in);
    CFLVorlanPicInPicRequest::FromStream(text.c_str(), nullptr);
    EXPECT_EQ(memcmp(in, out, sizeof in), 0) << "a null argument changes nothing";
}

TEST(VorlanScreens, FromStream) {
    // Builds n screens with ids 1 to n and the same further attributes, so the id alone tells
    // which record a screen landed in.
    auto screens = [](int n, const char* attrs) {
        std::string s = "<PicInPic>";
        for (int i = 0; i < n; ++i) s += "<Screen screenID='" + std::to_string(i + 1) + "' " + attrs + "/>";
        return s + "</PicInPic>";
    };
    struct Case {
        const char* what;
        std::string doc;
        // Four records is the most that can be filled: of six screens the last two are ignored,
        // and with fewer the remaining records stay zero.
        int filled;
        int32 pip;       // of the first screen
        int32 smallChn;  // of the first screen
    } cases[] = {
        {"six screens", screens(6, "pip='1' smallChn='4294967295'"), 4, 1, -1},
        {"two screens", screens(2, "pip='7' smallChn='-3'"), 2, 7, -3},
        {"no pip", screens(1, "smallChn='2'"), 1, 0, 2},
        {"other elements between", "<PicInPic><Screen screenID='1'/><x/><Screen screenID='2'/></PicInPic>", 2, 0, 0},
        {"another root", "<Pic><Screen screenID='1'/></Pic>", 0, 0, 0},
        {"not XML", "<PicInPic><Screen", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PicInPicInfo pic[4];
        memset(pic, 0x5a, sizeof pic);
        CFLVorlanPicInPicRequest::FromStream(c.doc.c_str(), pic);
        // With two screens the ids must be 1, 2, 0, 0. A document that cannot be used gives four
        // zeros, so the caller sees no error but an empty set of records.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(pic[i].screenID, i < c.filled ? i + 1 : 0) << i;
        EXPECT_EQ(pic[0].isPIP, c.pip);
        EXPECT_EQ(pic[0].smallChnNum, c.smallChn);
        EXPECT_EQ(pic[3].left, 0) << "every record zeroed first";
    }
}

TEST(VorlanBody, EncodeAndDecode) {
    CFLVorlanPicInPicRequest m;
    ASSERT_EQ(m.encode(), 0);
    // The length is passed explicitly here, since getEncodeLen() counts the body without a NUL,
    // unlike the length of the layout documents.
    EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), "clientid=0&matrixId=&data=");

    // 3 + 193 + 4 = 200 characters.
    const std::string doc200 = "<d>" + std::string(193, 'x') + "</d>";
    m._clientId = 7;
    strcpy(m._matrixId, "M1");
    m.setXMLdata(doc200.data(), (uint32)doc200.size());
    EXPECT_EQ(m.getXMLLen(), 200u);
    ASSERT_EQ(m.encode(), 0);
    // 28 characters before the document and 200 of it make 228.
    EXPECT_EQ(m.getEncodeLen(), (int32)(strlen("clientid=7&matrixId=M1&data=") + 200));
    EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), "clientid=7&matrixId=M1&data=" + doc200);

    // A length without a document is refused; the last body stays.
    char* before = m.getEncodeBuf();
    // The document is an array the message owns. Freeing it and clearing the pointer while _len
    // stays 200 makes the mismatch that encode() must refuse; the null also keeps the freed
    // pointer from being used again.
    delete[] m._data;
    m._data = nullptr;
    EXPECT_EQ(m.encode(), -1);
    EXPECT_EQ(m.getEncodeBuf(), before);
    // Pointer and length agree again: no document, length 0.
    m._len = 0;

    // The data value runs to the end of the body, so "&amp;" and "&c=d" inside it are not taken as
    // new pairs. This works because encode() writes the data last.
    struct Case {
        const char* what;
        std::string body;
        uint32 clientId;       // from 1
        std::string matrixId;  // from "held"
        std::string data;
    } cases[] = {
        {"empty data", "clientid=7&matrixId=M1&data=", 7, "M1", ""},
        {"an entity in the document", "clientid=2&data=<a t='x&amp;y'>b&c=d</a>", 2, "held",
         "<a t='x&amp;y'>b&c=d</a>"},
        {"trimmed", " clientid = 8 &matrixId=\tm \r\n&data= <a/>\n", 8, "m", "<a/>"},
        {"a later pair wins", "matrixId=a&matrixId=" + std::string(70, 'z') + "&x=1", 1, std::string(63, 'z'), ""},
        {"a NUL ends the body", std::string("clientid=9\0&matrixId=X", 22), 9, "held", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLVorlanPicInPicRequest in;
        // Values the body can leave alone: a missing clientid or matrixId keeps what was there.
        in._clientId = 1;
        strcpy(in._matrixId, "held");
        // The document behaves differently from the other two fields: a body without data replaces
        // "old" with an empty string, never with a null pointer.
        in.setXMLdata("old", 3);
        ASSERT_EQ(decode(in, c.body), 0);
        EXPECT_EQ(in._clientId, c.clientId);
        EXPECT_EQ(std::string(in._matrixId), c.matrixId);
        ASSERT_NE(in.getXMLdata(), nullptr);
        EXPECT_EQ(std::string(in.getXMLdata()), c.data);
        EXPECT_EQ(in.getXMLLen(), c.data.size());
    }

    CFLVorlanPicInPicRequest kept;
    kept.setXMLdata("old", 3);
    char body[] = "clientid=5";
    EXPECT_EQ(kept.decode(nullptr, 4), -1);
    EXPECT_EQ(kept.decode(body, 0), -1);
    // The body says 5, so a client id of 0 shows that the refused call did not parse anything.
    EXPECT_EQ(kept._clientId, 0u);
    EXPECT_STREQ(kept.getXMLdata(), "old") << "a refused call changes nothing";
}

// The whole road: screens to a document, the body attached and sent, the
// head read back, the body decoded and the screens read.
TEST(VorlanBody, SentAndReceived) {
    CFLVorlanPicInPicRequest out;
    PicInPicInfo screens[4] = {screen(1), screen(2), screen(3), screen(4)};
    std::string doc;
    CFLVorlanPicInPicRequest::ToStream(screens, doc);
    out.setXMLdata(doc.data(), (uint32)doc.size());
    out._clientId = 3;
    strcpy(out._matrixId, "mx");
    // The document must be set before encode() and the body attached after it, because attaching
    // uses the buffer and length that encode() leaves.
    ASSERT_EQ(out.encode(), 0);
    ASSERT_EQ(out.attachLargeBody(out.getEncodeBuf(), out.getEncodeLen()), 0);
    std::string f = sent(out);
    EXPECT_EQ(f.substr(0, f.find("\r\n")), "POST  HTTP/1.1") << "no URL of its own";
    std::unique_ptr<CFLVorlanPicInPicRequest> in(read_back<CFLVorlanPicInPicRequest>(f));
    ASSERT_NE(in, nullptr);
    // The body is short enough to arrive inside the frame, so it is taken from the message just
    // read.
    ASSERT_EQ(in->decode(in->getBody(), in->getBodyLen()), 0);
    EXPECT_EQ(in->_clientId, 3u);
    EXPECT_STREQ(in->_matrixId, "mx");
    EXPECT_EQ(std::string(in->getXMLdata()), doc.substr(0, doc.size() - 1)) << "trimmed of its last line feed";
    // The screens are a separate step: decode() yields the document text, and FromStream turns
    // that text into records.
    CFLVorlanPicInPicRequest::FromStream(in->getXMLdata(), in->pic);
    EXPECT_EQ(memcmp(in->pic, screens, sizeof screens), 0);
}

TEST(VorlanState, BothWays) {
    const FrameCase cases[] = {
        {"new", res<CFLVorlanPicInPicResponse>(), kOctet, "state=-1"},
        {"state", res<CFLVorlanPicInPicResponse>([](CFLVorlanPicInPicResponse& m) { m.state = 2147483647; }), kOctet,
         "state=2147483647"},
    };
    cu_test::check_frames_both_ways(cases);
    CFLVorlanPicInPicResponse m;
    // A new message starts at -1, so the 0 comes from the read itself: a missing state is not kept
    // as it is in the id requests' numbers.
    ASSERT_GT(read_body(m, "other=1", kOctet), 0);
    EXPECT_EQ(m.state, 0) << "a body without \"state\" sets it to 0";
}

}  // namespace
