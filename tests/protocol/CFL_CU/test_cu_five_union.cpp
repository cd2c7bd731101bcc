// FiveUnion lists and waste labels: the UrlHelper bodies both ways, the
// option-body list entry and its XmlHelper answer, the label document and
// the large body of the waste and information answers.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_FiveUnion.h"
#include "protocol/CFL_CU/cu_frames.h"

namespace {

using namespace cu_test;

// The setters and getters of the list entry take char*, so literals need their const cast away.
// This holds only while the callee does not write through the pointer, since changing a literal is
// undefined.
char* w(const char* s) { return const_cast<char*>(s); }

// The answers' documents begin with this declaration. The list entry request writes a shorter one
// without an encoding, so its expected text is spelled out in its case.
const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The units go in unchanged. For a comparison with written output they must bring their own tab
// and line end; the reader cases can pass them bare.
std::string labels(const std::string& units) { return kDecl + "<LabelInfo>\n" + units + "</LabelInfo>\n"; }

// Each row gives a factory, the content type and the exact body. Pair order and layout are part of
// the check, down to the tabs and the blank before "/>".
TEST(FiveUnionMessages, FramesBothWays) {
    const std::string f255(255, 'f');
    const FrameCase cases[] = {
        {"abandon", req<CFLFiveUnionListAbandonRequest>([](CFLFiveUnionListAbandonRequest& m) {
             strcpy(m.Id, "17");
             strcpy(m.domianInfo, "d1");
         }),
         kOctet, "Id=17&domianInfo=d1"},
        {"abandon, the widest texts", req<CFLFiveUnionListAbandonRequest>([](CFLFiveUnionListAbandonRequest& m) {
             // Nine characters is also the length at which the reader cuts an Id, as the reader
             // test below shows; 31 is the long case for domianInfo.
             strcpy(m.Id, "123456789");
             strcpy(m.domianInfo, std::string(31, 'd').c_str());
         }),
         kOctet, "Id=123456789&domianInfo=" + std::string(31, 'd')},
        {"abandon answer: no URL, a negative result",
         res<CFLFiveUnionListAbandonResponse>([](CFLFiveUnionListAbandonResponse& m) { m.result = -3; }), kOctet,
         "result=-3"},
        {"new waste-label fetch", req<CFLGetWasteLabelRequest>(), kOctet,
         "code=0&beginTime=0&endTime=0&scannerId=&formCode="},
        {"waste-label fetch: times beyond 32 bits travel whole",
         req<CFLGetWasteLabelRequest>([&](CFLGetWasteLabelRequest& m) {
             // The code is written signed here, as "-1". The waste-label answer writes its code
             // unsigned, so the two forms must not be mixed up.
             m.code = -1;
             // The value lies above 2^32; cut to 32 bits it would be written as 705032704.
             m.beginTime = 5000000000;
             m.endTime = -1;
             strcpy(m.scannerId, "s1");
             strcpy(m.formCode, f255.c_str());
         }),
         kOctet, "code=-1&beginTime=5000000000&endTime=-1&scannerId=s1&formCode=" + f255},
        {"information fetch", req<CFLGetFiveUnionInfoRequest>([](CFLGetFiveUnionInfoRequest& m) {
             m.code = 7;
             m.beginTime = 1;
             // The largest signed 64-bit value must come out digit for digit.
             m.endTime = 9223372036854775807LL;
             strcpy(m.formCode, "F1");
         }),
         kOctet, "code=7&beginTime=1&endTime=9223372036854775807&formCode=F1"},
        {"label fetch",
         req<CFLGetLabelByFormCodeRequest>([](CFLGetLabelByFormCodeRequest& m) { strcpy(m.formCode, "F1"); }), kOctet,
         "formCode=F1"},
        {"list entry: parameters in name order", req<CFLFiveUnionListInRequest>([](CFLFiveUnionListInRequest& m) {
             // "b" is set before "a" but written after it, so the order of the SetParam() calls
             // does not reach the document. The "<" in the value is escaped on the way.
             m.SetRootName(w("Opt"));
             m.SetParam(w("b"), w("2"));
             m.SetParam(w("a"), w("1<"));
         }),
         kXml, "<?xml version=\"1.0\"?>\n<Opt>\n\t<a>1&lt;</a>\n\t<b>2</b>\n</Opt>\n"},
        {"list entry answer", res<CFLFiveUnionListInResponse>([](CFLFiveUnionListInResponse& m) { m.status = -3; }),
         kXml, kDecl + "<body>\n\t<status>-3</status>\n</body>\n"},
        {"no labels: an empty list element", res<CFLGetLabelByFormCodeResponse>(), kOctet, kDecl + "<LabelInfo />\n"},
        {"two labels in list order", res<CFLGetLabelByFormCodeResponse>([](CFLGetLabelByFormCodeResponse& m) {
             // An empty label still writes its own Unit, so the number of units equals the number
             // of list entries.
             m.labelVec = {"b&", ""};
         }),
         kOctet, labels("\t<Unit label=\"b&amp;\" />\n\t<Unit label=\"\" />\n")},
    };
    check_frames_both_ways(cases);
}

// The UrlHelper readers trim nothing, end a key at its pair's last "=",
// cut texts to their fields and overwrite a field whose key does not come.
TEST(FiveUnionMessages, UrlHelperReaders) {
    CFLFiveUnionListAbandonRequest a;
    strcpy(a.domianInfo, "old");
    // The value is a blank and twenty digits. The blank is kept and counts toward the nine
    // characters, which leaves room for eight digits. The empty second value replaces "old".
    EXPECT_GT(read_body(a, "Id= " + std::string(20, '7') + "&domianInfo=", kOctet), 0);
    EXPECT_EQ(std::string(a.Id), " " + std::string(8, '7'));
    EXPECT_STREQ(a.domianInfo, "");
    // The key ends at the pair's last "=", so a value holding "=" hides its
    // key.
    EXPECT_GT(read_body(a, "Id=1&domianInfo=a=b", kOctet), 0);
    EXPECT_STREQ(a.Id, "1");
    // The second pair splits into the key "domianInfo=a" and the value "b", so no pair carries the
    // field's name and it is written empty.
    EXPECT_STREQ(a.domianInfo, "");

    CFLFiveUnionListAbandonResponse r;
    // The start value 5 shows that the second read sets the field to 0 when "result" is absent,
    // rather than leaving what was there.
    r.result = 5;
    EXPECT_GT(read_body(r, "result=-3", kOctet), 0);
    EXPECT_EQ(r.result, -3);
    EXPECT_GT(read_body(r, "other=1", kOctet), 0);
    EXPECT_EQ(r.result, 0);

    CFLGetWasteLabelRequest g;
    // The pairs come in another order than the writer uses, and the time is 1000 times 2^32, whose
    // low 32 bits are all zero: a 32-bit read would give 0.
    EXPECT_GT(read_body(g, "beginTime=4294967296000&scannerId= s &code=-2", kOctet), 0);
    EXPECT_EQ(g.beginTime, (time_t)4294967296000LL);
    EXPECT_STREQ(g.scannerId, " s ");
    EXPECT_EQ(g.code, -2);

    CFLGetLabelByFormCodeRequest l;
    // The frame announces 20 bytes, but only the 10 of "formCode=F" are there.
    std::string f = frame_for(l, "formCode=F", kOctet, 20);
    EXPECT_EQ(l.deserialize(&f[0], (int)f.size()), -1) << "a body that has not fully arrived";
}

// ---- the list entry -----------------------------------------------------------------

TEST(FiveUnionListIn, OptionDocument) {
    // One message passes through all stages, so each step relies on the state the last one left:
    // first no option name, then a document too long, then a small one, then two reads.
    CFLFiveUnionListInRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    EXPECT_EQ(serialized(m), frame_for(m, "", kXml)) << "an empty option name: an empty body";
    // Without an option name serialize() builds no document and sends what the body buffer holds.
    // Setting the name below switches to building from the parameters.
    strcpy(m.getBody(), "host");
    EXPECT_EQ(serialized(m), frame_for(m, "host", kXml)) << "the body travels as it stands";

    m.SetRootName(w("Opt"));
    m.SetParam(w("k"), w(std::string(8200, 'v').c_str()));
    // This copy of the body shows that the refused serialize() leaves the buffer as it was, with
    // no part of the long document in it.
    std::string before = m.getBody();
    EXPECT_EQ(m.serialize(), -1) << "a document over 8191 characters is not sent cut";
    EXPECT_EQ(std::string(m.getBody()), before);

    // Setting the same key again replaces the long value, which makes the document short enough.
    m.SetParam(w("k"), w("v"));
    EXPECT_STREQ(m.GetRootName(), "Opt");
    EXPECT_STREQ(m.GetParam(w("k")), "v");
    // An unknown key gives an empty text, so by this call it looks the same as a parameter set to
    // "".
    EXPECT_STREQ(m.GetParam(w("none")), "");
    // The stale entry shows that the caller's map is replaced, not added to. The call also takes
    // the parameters out of the message: mapParams is empty afterwards, and a second call would
    // find nothing.
    std::map<std::string, std::string> all = {{"stale", "x"}};
    m.GetAllParam(all);
    EXPECT_EQ(all, (std::map<std::string, std::string>{{"k", "v"}}));
    EXPECT_TRUE(m.mapParams.empty());

    // Reading empties the parameters; a body that is no XML keeps the name.
    EXPECT_GT(read_body(m, "<Root><x>1</x><y/></Root>", kXml), 0);
    EXPECT_STREQ(m.GetRootName(), "Root");
    m.GetAllParam(all);
    EXPECT_EQ(all, (std::map<std::string, std::string>{{"x", "1"}, {"y", ""}}));
    // The read reports success although nothing could be parsed. The parameters are emptied, but
    // the name from the earlier document stays, so the name is no sign that this body was good.
    EXPECT_GT(read_body(m, "not xml", kXml), 0);
    EXPECT_STREQ(m.GetRootName(), "Root");
    m.GetAllParam(all);
    EXPECT_TRUE(all.empty());
    EXPECT_TRUE(m.mapParams.empty());
}

// A document that is missing or broken is no error for deserialize(): it takes the whole frame and
// sets the status to 0. A body that is shorter than announced is refused.
TEST(FiveUnionListIn, AnswerStatus) {
    struct Case {
        const char* what;
        std::string body;
        int status;
    } cases[] = {
        {"status", kDecl + "<body><status>-3</status></body>", -3},
        {"the unsigned form reads back", "<body><status>4294967295</status></body>", -1},
        {"no status element", "<body><other>1</other></body>", 0},
        {"a body that does not parse", "<body><status>7", 0},
        {"no body at all", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLFiveUnionListInResponse m;
        // The start value 9 appears in no case, so a status of 0 proves that the field was written
        // and not left alone.
        m.status = 9;
        std::string f = frame_for(m, c.body, kXml);
        EXPECT_EQ(m.deserialize(&f[0], (int)f.size()), (int)f.size());
        EXPECT_EQ(m.status, c.status);
    }
    CFLFiveUnionListInResponse m;
    std::string f = frame_for(m, "<body/>", kXml, 30);
    EXPECT_EQ(m.deserialize(&f[0], (int)f.size()), -1) << "a body that has not fully arrived";
}

// ---- the label document -----------------------------------------------------------------

TEST(LabelList, Reader) {
    // Labels come from Unit elements inside a LabelInfo root. Other elements there are skipped, a
    // Unit without the attribute gives an empty label, and a Unit begun just before the document
    // breaks off counts as one too.
    struct Case {
        const char* what;
        std::string body;
        std::vector<std::string> labels;
    } cases[] = {
        {"two labels, one without its attribute", labels("<Unit label=\"a\"/><Other label=\"x\"/><Unit/>"), {"a", ""}},
        {"units outside the list are not labels", "<Unit label=\"a\"/><LabelInfo/>", {}},
        {"another root", "<r/>", {}},
        {"a document that breaks off keeps what the parser built",
         "<LabelInfo><Unit label=\"a\"/><Unit label=",
         {"a", ""}},
        {"no body", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLGetLabelByFormCodeResponse m;
        std::string f = frame_for(m, c.body, kOctet);
        EXPECT_EQ(m.deserialize(&f[0], (int)f.size()), (int)f.size());
        EXPECT_EQ(m.labelVec, c.labels);
    }

    // Every read appends: the same frame twice doubles the list.
    CFLGetLabelByFormCodeResponse m;
    // A caller that reuses the message must empty labelVec first, or labels from earlier answers
    // stay in front.
    std::string f = frame_for(m, labels("<Unit label=\"a\"/><Unit label=\"b\"/>"), kOctet);
    EXPECT_GT(m.deserialize(&f[0], (int)f.size()), 0);
    EXPECT_GT(m.deserialize(&f[0], (int)f.size()), 0);
    EXPECT_EQ(m.labelVec, (std::vector<std::string>{"a", "b", "a", "b"}));
    // The announced 200 bytes are more than the document holds, so the read fails before it
    // touches the list, which keeps its four labels.
    std::string cut = frame_for(m, labels(""), kOctet, 200);
    EXPECT_EQ(m.deserialize(&cut[0], (int)cut.size()), -1);
    EXPECT_EQ(m.labelVec.size(), 4u);
}

TEST(LabelList, DocumentOverTheInlineBody) {
    CFLGetLabelByFormCodeResponse m;
    // One unit line takes 24 characters, so a thousand make about 24000, far over the limit. The
    // refusal leaves the message usable: with a single label it serializes normally below.
    m.labelVec.assign(1000, "label");
    EXPECT_EQ(m.serialize(), -1) << "a document over 8191 characters is not sent cut";
    m.labelVec.assign(1, "label");
    EXPECT_EQ(serialized(m), frame_for(m, labels("\t<Unit label=\"label\" />\n"), kOctet));
}

// ---- the waste-label and information answers --------------------------------------------

TEST(FiveUnionDataAnswers, EncodeAndDecode) {
    // The data goes last and unescaped, so it may hold "&" and "=". The reader can take it back
    // whole because it splits the body once, at the first "&" behind a pair.
    CFLGetWasteLabelResponse m;
    m.code = -3;
    m.setXMLdata("a&b=c", 5);
    ASSERT_EQ(m.encode(), 0);
    // The encoded length covers the text alone, without a terminator. The code -3 appears as 2^32
    // - 3, which is 4294967293.
    EXPECT_EQ(std::string(m.getEncodeBuf(), m.getEncodeLen()), "code=4294967293&data=a&b=c");

    // The other answer class reads the body, which shows that both use the same format.
    CFLGetFiveUnionInfoResponse back;
    ASSERT_EQ(decode_exact(back, std::string(m.getEncodeBuf(), m.getEncodeLen())), 0);
    EXPECT_EQ(back.code, -3);
    EXPECT_STREQ(back.getXMLdata(), "a&b=c");
    EXPECT_EQ(back.getXMLLen(), 5u);
    EXPECT_EQ(back.getEncodeBuf(), nullptr) << "decode() leaves the encoded body alone";

    // In "data=a&b&code=5" the first pair is "data=a" and the rest is "b&code=5", whose key
    // "b&code" matches nothing; the code therefore stays 0.
    struct Case {
        const char* what;
        std::string body;
        int code;
        const char* data;
    } cases[] = {
        {"blanks around the data are trimmed", " code = 7 & data =  x & y \t", 7, "x & y"},
        {"the second pair is all the rest", "code=1&data=a&code=2", 1, "a&code=2"},
        {"data first: the rest is the second pair", "data=a&code=5", 5, "a"},
        {"a second pair whose key holds \"&\" is ignored", "data=a&b&code=5", 0, "a"},
        {"a leading \"&\" makes one pair", "&code=1&data=b", 0, ""},
        {"code alone", "code=4294967295", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLGetWasteLabelResponse d;
        ASSERT_EQ(decode_exact(d, c.body), 0);
        EXPECT_EQ(d.code, c.code);
        // Even when no data pair comes, decode() leaves an empty text with length 0 rather than a
        // null pointer.
        ASSERT_NE(d.getXMLdata(), nullptr);
        EXPECT_STREQ(d.getXMLdata(), c.data);
        EXPECT_EQ(d.getXMLLen(), strlen(c.data));
    }
}

TEST(FiveUnionDataAnswers, RefusedCallsChangeNothing) {
    CFLGetWasteLabelResponse m;
    // This first decode gives the message values that the refused calls must leave in place.
    ASSERT_EQ(decode_exact(m, "code=1&data=ok"), 0);
    char text[] = "code=2&data=x";
    EXPECT_EQ(m.decode(nullptr, 4), -1);
    EXPECT_EQ(m.decode(text, -1), -1);
    EXPECT_EQ(m.code, 1);
    EXPECT_STREQ(m.getXMLdata(), "ok");
    // Only the given length is read.
    ASSERT_EQ(m.decode(text, 8), 0);
    // The first 8 bytes are "code=2&d". The code is complete, but the "d" has no "=" and gives no
    // data, so the old "ok" is replaced by an empty text.
    EXPECT_EQ(m.code, 2);
    EXPECT_STREQ(m.getXMLdata(), "");

    ASSERT_EQ(m.encode(), 0);
    // The address is kept as well, since a refused encode() must leave the earlier buffer standing
    // and not free or rebuild it.
    char* held = m.getEncodeBuf();
    m.setXMLdata(nullptr, 0);
    m._len = 3;
    EXPECT_EQ(m.encode(), -1) << "a length without a text";
    EXPECT_EQ(m.getEncodeBuf(), held);
    // This brings the length back in step with the absent text before the message goes.
    m._len = 0;
}

TEST(FiveUnionDataAnswers, HeadsOnly) {
    // Both answers write only the head, since their body is built by encode() and read by decode()
    // apart from the frame.
    for (std::function<CFLMessage*()> make : {res<CFLGetWasteLabelResponse>(), res<CFLGetFiveUnionInfoResponse>()}) {
        std::unique_ptr<CFLMessage> m(make());
        SCOPED_TRACE(op_name(*m));
        std::string head = serialized(*m);
        EXPECT_EQ(head, response_frame("", asynch(op_name(*m)), ""));
        // Three of nine announced bytes give -2 here, where the label answer gives -1 for a short
        // body.
        std::string shortBody = frame_for(*m, "abc", "", 9);
        EXPECT_EQ(m->deserialize(&shortBody[0], (int)shortBody.size()), -2);
        // A body announced at 20000 bytes is not held to be short: deserialize() accepts the frame
        // and returns the size of the bytes at hand.
        std::string large = frame_for(*m, "abc", "", 20000);
        EXPECT_EQ(m->deserialize(&large[0], (int)large.size()), (int)large.size());
    }
}

}  // namespace
