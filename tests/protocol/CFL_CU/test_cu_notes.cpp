// Note templates and their list, note download, common sentences and signs.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_AddSign.h"
#include "protocol/CFL_CU/CFL_CU_CommonSentence.h"
#include "protocol/CFL_CU/CFL_CU_DownLoadElecNote.h"
#include "protocol/CFL_CU/CFL_CU_NoteTemplate.h"
#include "protocol/CFL_CU/CFL_CU_NoteTemplateList.h"
#include "protocol/CFL_CU/CFL_CU_P_ElecNoteTemplate.h"
#include "protocol/CFL_CU/CFL_CU_SignStatus.h"
#include "protocol/CFL_CU/cu_frames.h"
#include "support/frames.h"
#include "support/encoded.h"

namespace {

using cu_test::kOctet;
using cu_test::op_name;
using cu_test::req;

// A text in a buffer of exactly its size, so that a decoder that reads or
// writes past its length is caught.
struct Exact {
    explicit Exact(const std::string& s) : bytes(s.begin(), s.end()) {}
    // An empty vector may give a null data(), and the decoders refuse a null text with -1.
    // Pointing at a spare byte lets the empty case reach them as a text of length 0.
    char* data() { return bytes.empty() ? &none : bytes.data(); }
    int len() const { return (int)bytes.size(); }
    // Gives the bytes as they are after decoding, NULs included, so a test can see what a decoder
    // wrote into its input.
    std::string str() const { return std::string(bytes.begin(), bytes.end()); }
    std::vector<char> bytes;
    char none = 0;
};

}  // namespace

// ---- the URL-form and UrlHelper requests ----

TEST(NoteRequests, FramesBothWays) {
    // 127 characters is the length to which the note reader cuts a case id, so this id fills the
    // field.
    const std::string id127(127, 'c');
    struct Case {
        const char* what;
        std::function<CFLMessage*()> make;
        // The GET requests end their URL with a bare "?" and still carry their pairs in the body;
        // the POST ones add nothing.
        const char* urlTail;  // behind the operation name
        const char* verb;
        std::string body;
    } cases[] = {
        {"template list", req<CFLCUGetTemplateListRequest>([](CFLCUGetTemplateListRequest& m) { m.m_dbOperator = 3; }),
         "?", "GET", "m_dbOperator=3&"},
        {"template list, -1",
         req<CFLCUGetTemplateListRequest>([](CFLCUGetTemplateListRequest& m) { m.m_dbOperator = -1; }), "?", "GET",
         "m_dbOperator=4294967295&"},
        {"note download", req<CFLCUDownLoadNoteRequest>([](CFLCUDownLoadNoteRequest& m) {
             m.m_dbOperator = 1;
             m.m_trialSeq = 2;
             strcpy(m.m_caseID, "C9");
             strcpy(m.m_CaseDepartment, "D");
         }),
         "?", "GET", "m_dbOperator=1&m_trialSeq=2&m_caseID=C9&m_CaseDepartment=D"},
        // A case id of 118 characters or more does not fit the 128-byte line
        // with its key: its value is cut, its "&" stays.
        {"note download, longest case id", req<CFLCUDownLoadNoteRequest>([&id127](CFLCUDownLoadNoteRequest& m) {
             // The 128-byte line holds 127 characters. Less the nine of "m_caseID=" and the "&",
             // 117 of the id survive.
             strcpy(m.m_caseID, id127.c_str());
             // The number is written as unsigned, so -1 travels as 4294967295; the reader test
             // below gets -1 back from the same digits.
             m.m_trialSeq = -1;
             strcpy(m.m_CaseDepartment, std::string(31, 'd').c_str());
         }),
         "?", "GET",
         "m_dbOperator=0&m_trialSeq=4294967295&m_caseID=" + id127.substr(0, 117) +
             "&m_CaseDepartment=" + std::string(31, 'd')},
        {"add sign", req<CFLCUAddSignRequest>([](CFLCUAddSignRequest& m) { strcpy(m._deviceId, "42"); }), "", "POST",
         "_deviceId=42"},
        {"sign status", req<CFLCUSignStatusRequest>([](CFLCUSignStatusRequest& m) {
             // The user id is written unsigned and the sign status signed, so both forms appear in
             // one body: 4294967295 and -1.
             m._userId = 4294967295u;
             strcpy(m._userName, "n m");
             strcpy(m._userJobNum, "j");
             strcpy(m._msgContent, "hello");
             m._signStatus = -1;
         }),
         "", "POST", "userId=4294967295&userName=n m&userJobNum=j&msgContent=hello&signStatus=-1"},
        {"new sign status", req<CFLCUSignStatusRequest>(), "", "POST",
         "userId=0&userName=&userJobNum=&msgContent=&signStatus=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessage> m(c.make());
        std::string op = op_name(*m);
        // The operation name goes into both the URL and the asynch() part of the expected frame,
        // so a request that names itself differently in the two places fails.
        cu_test::check_both_ways(*m, request_frame("http://h:1/" + op + c.urlTail, kOctet, asynch(op), c.body, c.verb));
    }
}

TEST(NoteRequests, Readers) {
    const std::string id200(200, 'i');
    CFLCUDownLoadNoteRequest note;
    // Blanks around keys and values are trimmed, the 200-character id is cut to 127, and
    // 4294967295 lands in a signed field as -1.
    ASSERT_GT(cu_test::read_body(note, " m_caseID = " + id200 + "&m_trialSeq=4294967295&m_dbOperator= 7 ", kOctet), 0);
    EXPECT_EQ(std::string(note.m_caseID), id200.substr(0, 127));
    EXPECT_EQ(note.m_trialSeq, -1);
    EXPECT_EQ(note.m_dbOperator, 7);

    // The add-sign reader takes a pair into 128 bytes.
    CFLCUAddSignRequest sign;
    // The pair is 110 characters long and fits the 128 bytes, so it is the field that cuts the
    // value to 63, not the pair buffer.
    ASSERT_GT(cu_test::read_body(sign, "_deviceId=" + std::string(100, 'a') + "&x=1", kOctet), 0);
    EXPECT_EQ(std::string(sign._deviceId), std::string(63, 'a'));

    CFLCUGetTemplateListRequest list;
    // 40 bytes are announced and 15 arrive. The request is refused before its pairs are read, so
    // the operator keeps its 0.
    EXPECT_EQ(cu_test::read_body(list, "m_dbOperator=3&", kOctet, 40), -1) << "an incomplete body";
    EXPECT_EQ(list.m_dbOperator, 0);

    // UrlHelper splits a pair at its last "=": a text holding "=" reads
    // empty, and every key that does not come reads 0 or empty.
    CFLCUSignStatusRequest st;
    // Stale values, to show that this reader clears the fields whose keys are missing instead of
    // leaving them.
    st._userId = 5;
    strcpy(st._userName, "kept?");
    ASSERT_GT(cu_test::read_body(st, "msgContent=a=b&signStatus=4294967295", kOctet), 0);
    EXPECT_STREQ(st._msgContent, "");
    EXPECT_EQ(st._signStatus, -1);
    EXPECT_EQ(st._userId, 0u);
    EXPECT_STREQ(st._userName, "");
}

// ---- the note-template answer ----

TEST(NoteTemplateAnswer, PairsBehindTheHostsText) {
    CFLCUNoteTemplateResponse m;
    strcpy(m.m_templateType, "A");
    strcpy(m.m_templateName, "B");
    std::string f = serialized(m);
    EXPECT_EQ(f, response_frame(kOctet, asynch("CU_NoteTemplate"), "m_templateType=A&m_templateName=B"));
    std::unique_ptr<CFLCUNoteTemplateResponse> copy(read_back<CFLCUNoteTemplateResponse>(f));
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->m_templateType, "A");
    EXPECT_STREQ(copy->m_templateName, "B");

    CFLCUNoteTemplateResponse host;
    // The host's text must end with its own "&", because the pairs are appended directly behind
    // it.
    host.setBody("note=1&", 7);
    strcpy(host.m_templateType, "A");
    EXPECT_EQ(serialized(host),
              response_frame(kOctet, asynch("CU_NoteTemplate"), "note=1&m_templateType=A&m_templateName="));
    EXPECT_EQ(serialized(host), serialized(host)) << "a repeat does not double the pairs";

    // A type of 240 characters or more is cut inside the 256-byte line but
    // keeps its "&", so the name still arrives.
    CFLCUNoteTemplateResponse longType;
    // memset() writes no terminator: the text ends at the zero the new message holds behind these
    // 255 characters.
    memset(longType.m_templateType, 't', 255);
    strcpy(longType.m_templateName, "name");
    f = serialized(longType);
    CFLCUNoteTemplateResponse back;
    ASSERT_EQ(back.deserialize(&f[0], (int)f.size()), (int)f.size());
    // Of the 255 usable characters in the line, "m_templateType=" takes 15 and the "&" one, which
    // leaves 239.
    EXPECT_EQ(std::string(back.m_templateType), std::string(239, 't'));
    EXPECT_STREQ(back.m_templateName, "name");
}

// The three readings share one message. Absent keys leave their fields alone, so the name "kept"
// lasts until the third body brings a new one.
TEST(NoteTemplateAnswer, Readings) {
    CFLCUNoteTemplateResponse m;
    strcpy(m.m_templateName, "kept");
    ASSERT_GT(cu_test::read_body(m, " m_templateType = " + std::string(300, 'x') + " ", kOctet), 0);
    EXPECT_EQ(std::string(m.m_templateType), std::string(255, 'x'));
    EXPECT_STREQ(m.m_templateName, "kept");
    // This answer gives -2 when an inline body is short, where the template list request above
    // gives -1. A caller cannot test for one value alone.
    EXPECT_EQ(cu_test::read_body(m, "m_templateType=y", kOctet, 100), -2) << "an incomplete inline body";
    // A body announced as large: what came inline is read.
    std::string inl = "m_templateType=T&m_templateName=N";
    // 9000 bytes are announced but only this text is present. The call still succeeds and fills
    // both fields from what came with the head.
    EXPECT_GT(cu_test::read_body(m, inl, kOctet, 9000), 0);
    EXPECT_STREQ(m.m_templateType, "T");
    EXPECT_STREQ(m.m_templateName, "N");
}

// ---- the head-only answers ----

TEST(NoteHeadAnswers, KeepTheHostsBodyAndReadTheHeadOnly) {
    struct Case {
        std::function<CFLMessageResponse*()> make;
    } cases[] = {
        {[] { return new CFLCUPElecNoteTemplateResponse; }},
        {[] { return new CFLCUDownLoadNoteResponse; }},
        {[] { return new CFLCUSignStatusResponse; }},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CFLMessageResponse> m(c.make());
        std::string op = op_name(*m);
        SCOPED_TRACE(op);
        EXPECT_EQ(serialized(*m), response_frame("", asynch(op), ""));
        m->setBody("the note", 8);
        EXPECT_EQ(serialized(*m), response_frame("", asynch(op), "the note"));
        // No body byte is present, yet the frame is accepted whole: for an announced 9000 bytes
        // these answers need the head alone.
        std::string f = cu_test::frame_for(*m, "", kOctet, 9000);
        EXPECT_EQ(m->deserialize(&f[0], (int)f.size()), (int)f.size());
        // 10 bytes are small enough to be expected inline, so having only 3 of them gives -2.
        f = cu_test::frame_for(*m, "abc", kOctet, 10);
        EXPECT_EQ(m->deserialize(&f[0], (int)f.size()), -2);
    }
}

// ---- the template uploads ----

TEST(NoteTemplateUpload, TextBuiltAndCutInPlace) {
    // Both uploads are driven through their common base, so the text format and the in-place
    // decoding are held to the same expectations for each.
    std::function<CFLCUNoteTemplateUpload*()> makers[] = {
        [] { return new CFLCUNoteTemplateRequest; },
        [] { return new CFLCUPElecNoteTemplateRequest; },
    };
    for (auto& make : makers) {
        std::unique_ptr<CFLCUNoteTemplateUpload> m(make());
        SCOPED_TRACE(op_name(*m));
        EXPECT_EQ(m->method, HTTP_METHOD_POST);
        ASSERT_EQ(m->encode(), 0);
        // Every key is written even when its value is empty or 0, so the pairs keep their places.
        // The decoder relies on the note being the sixth.
        EXPECT_EQ(encode_buffer(*m), "id=0&dbOperator=0&m_templateType=&m_templateName=&elecNoteLen=0&elecNote=");

        m->m_Id = 7;
        m->m_dbOperator = 1;
        strcpy(m->m_templateType, "A");
        strcpy(m->m_templateName, "B");
        // The note contains "&" and "=" to show that the decoder stops splitting once it has
        // reached the sixth pair.
        m->setData("x&y=z", 5);
        ASSERT_EQ(m->encode(), 0);
        const std::string text = "id=7&dbOperator=1&m_templateType=A&m_templateName=B&elecNoteLen=5&elecNote=x&y=z";
        EXPECT_EQ(encode_buffer(*m), text);

        std::unique_ptr<CFLCUNoteTemplateUpload> back(make());
        // decode() writes into the text it is given, so it gets a writable copy; the untouched
        // original is needed for the comparison below.
        Exact in(text);
        ASSERT_EQ(back->decode(in.data(), in.len()), 0);
        EXPECT_EQ(back->m_Id, 7u);
        EXPECT_EQ(back->m_dbOperator, 1);
        EXPECT_STREQ(back->m_templateType, "A");
        EXPECT_STREQ(back->m_templateName, "B");
        EXPECT_STREQ(back->getData(), "x&y=z");
        EXPECT_EQ(back->getDataLen(), 5u);
        EXPECT_EQ(back->getEncodeBuf(), nullptr) << "the encode buffer is not touched";
        // NULs where the five cut "&" and the six keys' "=" stood, nowhere else.
        std::string cut = text;
        // Index 2 is the "=" of "id=", 4 the "&" behind the 7, and 74 the "=" of "elecNote=". The
        // note starts at 75 and keeps its own "&" and "=".
        for (size_t at : {2u, 4u, 15u, 17u, 32u, 34u, 49u, 51u, 63u, 65u, 74u}) cut[at] = 0;
        EXPECT_EQ(in.str(), cut);
    }
}

TEST(NoteTemplateUpload, Readings) {
    struct Case {
        const char* what;
        // The case with a NUL passes its length, 28, to the constructor; without it the string
        // would end at the NUL and "cd" would be lost.
        std::string text;
        // The smaller of the announced and the arrived length: 10 against 5 gives 5, 3 against 5
        // gives 3. In the seventh-pair case the sixth pair is "x=1&elecNote=abc", so no note is
        // found and the length is 0.
        uint32 len;
        const char* data;
        const char* type;
    } cases[] = {
        {"announced 10, 5 arrive", "elecNoteLen=10&elecNote=abcde", 5, "abcde", ""},
        {"announced 3, 5 arrive", "elecNoteLen=3&elecNote=abcde", 3, "abcde", ""},
        {"a seventh pair joins the sixth",
         "id=1&dbOperator=2&m_templateType=T&m_templateName=N&elecNoteLen=3&x=1&elecNote=abc", 0, "", "T"},
        // Without "elecNoteLen" the length held before bounds it.
        {"the text before other pairs runs to the end", "elecNote=a&b&m_templateType=T", 3, "a&b&m_templateType=T", ""},
        {"a NUL ends the text", std::string("elecNoteLen=9&elecNote=ab\0cd", 28), 2, "ab", ""},
        {"keys trimmed, values not", " m_templateType = T &elecNote= t ", 3, " t ", " T "},
        {"no text", "m_templateType=T", 0, "", "T"},
        {"empty", "", 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUNoteTemplateRequest m;
        // Leaves a held length of 3, the bound for cases without "elecNoteLen":
        // "a&b&m_templateType=T" is kept as text, but its length is given as 3.
        m.setData("old", 3);
        Exact in(c.text);
        ASSERT_EQ(m.decode(in.data(), in.len()), 0);
        EXPECT_EQ(m.getDataLen(), c.len);
        ASSERT_NE(m.getData(), nullptr);
        // The text can be longer than the length reported for it, as with "abcde" and 3, so a
        // caller must go by getDataLen().
        EXPECT_STREQ(m.getData(), c.data);
        EXPECT_STREQ(m.m_templateType, c.type);
    }

    // Refused calls change nothing.
    CFLCUNoteTemplateRequest m;
    m.setData("old", 3);
    char text[] = "elecNote=new";
    EXPECT_EQ(m.decode(nullptr, 4), -1);
    EXPECT_EQ(m.decode(text, -1), -1);
    EXPECT_STREQ(m.getData(), "old");
    // Since decode() normally cuts the text in place, a refused call is also checked for having
    // left its input alone.
    EXPECT_STREQ(text, "elecNote=new");

    // A long template whole, also through the message's own buffers.
    std::string big(20000, 'q');
    big[100] = '&';
    m.setData(big.data(), (unsigned)big.size());
    ASSERT_EQ(m.encode(), 0);
    // The input is the message's own encode buffer, so decode() must not release or overwrite it
    // before the note has been taken out.
    ASSERT_EQ(m.decode(m.getEncodeBuf(), m.getEncodeLen()), 0);
    EXPECT_EQ(std::string(m.getData(), m.getDataLen()), big);
    // Setting no data leaves a null payload, whereas decoding an empty text leaves an empty
    // string; getData() can return either.
    m.setData(nullptr, 0);
    EXPECT_EQ(m.getData(), nullptr);
    EXPECT_EQ(m.getDataLen(), 0u);
}

TEST(NoteTemplateUpload, HeadAsItStands) {
    CFLCUNoteTemplateRequest m;
    ASSERT_EQ(m.encode(), 0);
    // The order matters: encode() builds the text, the attached body and the announced length are
    // both taken from it, and serialize() then writes the head.
    ASSERT_EQ(m.attachLargeBody(m.getEncodeBuf(), m.getEncodeLen()), 0);
    m.contentType = 5;
    m.contentLength = m.getEncodeLen();
    ASSERT_EQ(m.serialize(), 0);
    std::string head(m.getString(), (size_t)m.getLength());
    // The two blanks behind POST enclose an empty URL.
    EXPECT_EQ(head.compare(0, 6, "POST  "), 0) << "no URL of its own: " << head;
    EXPECT_NE(head.find("Content-Length: " + std::to_string(m.getEncodeLen()) + "\r\n"), std::string::npos);
    std::string f = cu_test::frame_for(m, "", kOctet, 9000);
    EXPECT_EQ(m.deserialize(&f[0], (int)f.size()), (int)f.size());
    // Only 4 of 10 bytes arrive, and a body this small is not read separately, so the result is
    // -2; the 9000 announced above pass with the head alone.
    f = cu_test::frame_for(m, "id=1", kOctet, 10);
    EXPECT_EQ(m.deserialize(&f[0], (int)f.size()), -2);
}

// ---- the template list ----

namespace {

// The braces set all members to zero first. The copies are unbounded, so type and name must fit
// their fields; note that the type comes before the name.
NoteTemplateInfo entry(int32 id, const char* type, const char* name) {
    NoteTemplateInfo e{};
    e._id = id;
    strcpy(e._templateType, type);
    strcpy(e._templateName, name);
    return e;
}

// The large-message envelope around a parameter document.
std::string envelope(const std::string& params) {
    // paramsLen counts the bytes of the document, and the data part stays empty. "<Params/>" gives
    // "paramsLen=9&paramsData=<Params/>&size=0&data=".
    return "paramsLen=" + std::to_string(params.size()) + "&paramsData=" + params + "&size=0&data=";
}

}  // namespace

TEST(TemplateList, RecordsBothWays) {
    CFLCUGetTemplateListResponse m;
    // The "&" here and the angle brackets below must be escaped in the document and come back as
    // plain characters.
    m.m_noteTemplateInfoList.push_back(entry(-5, "t & 1", "n1"));
    m.m_noteTemplateInfoList.push_back(entry(2147483647, "t2", "<n2>"));
    ASSERT_EQ(m.encode(), 0);
    std::string env(m.getEncodeBuf(), (size_t)m.getEncodeLen());
    EXPECT_NE(env.find("<NoteTemplateInfo><id>-5</id><templateName>n1</templateName><templateType>t &amp; 1"
                       "</templateType></NoteTemplateInfo>"),
              std::string::npos)
        << env;

    CFLCUGetTemplateListResponse back;
    // decode() adds to the list without clearing it, so code that reuses an answer has to empty
    // the list itself.
    back.m_noteTemplateInfoList.push_back(entry(1, "old", "old"));
    ASSERT_EQ(back.decode(m.getEncodeBuf(), m.getEncodeLen()), 0);
    ASSERT_EQ(back.m_noteTemplateInfoList.size(), 3u) << "records are appended";
    auto it = back.m_noteTemplateInfoList.begin();
    EXPECT_STREQ((it++)->_templateName, "old");
    EXPECT_EQ(it->_id, -5) << "a negative id reads back through the unsigned getter";
    EXPECT_STREQ(it->_templateType, "t & 1");
    ++it;
    EXPECT_EQ(it->_id, 2147483647);
    EXPECT_STREQ(it->_templateName, "<n2>");

    // No records: an empty list, read back as none.
    CFLCUGetTemplateListResponse none;
    ASSERT_EQ(none.encode(), 0);
    // The empty list element must be written even without records: a document lacking it is
    // answered with -2, as the last check of Readings shows.
    EXPECT_NE(std::string(none.getEncodeBuf(), (size_t)none.getEncodeLen()).find("<NoteTemplateList/>"),
              std::string::npos);
    CFLCUGetTemplateListResponse empty;
    EXPECT_EQ(empty.decode(none.getEncodeBuf(), none.getEncodeLen()), 0);
    EXPECT_TRUE(empty.m_noteTemplateInfoList.empty());
}

TEST(TemplateList, Readings) {
    const std::string name300(300, 'n');
    // The text stops behind the first record, with the list and the document still open, so each
    // use below can close them or add a second record first.
    std::string one = "<Params><NoteTemplateList><NoteTemplateInfo><id>4294967295</id><templateName>" + name300 +
                      "</templateName><templateType>t</templateType></NoteTemplateInfo>";
    CFLCUGetTemplateListResponse m;
    std::string env = envelope(one + "</NoteTemplateList></Params>");
    ASSERT_EQ(m.decode(&env[0], (int)env.size()), 0);
    ASSERT_EQ(m.m_noteTemplateInfoList.size(), 1u);
    EXPECT_EQ(m.m_noteTemplateInfoList.front()._id, -1);
    EXPECT_EQ(std::string(m.m_noteTemplateInfoList.front()._templateName), name300.substr(0, 255));

    // A record without a value fails; the records before stay.
    env = envelope(one + "<NoteTemplateInfo><id>2</id></NoteTemplateInfo></NoteTemplateList></Params>");
    CFLCUGetTemplateListResponse missing;
    // The second record lacks its name and type. The first has already been appended by then, so a
    // result of -2 does not mean that the list is unchanged.
    EXPECT_EQ(missing.decode(&env[0], (int)env.size()), -2);
    EXPECT_EQ(missing.m_noteTemplateInfoList.size(), 1u);
    env = envelope("<Params/>");
    EXPECT_EQ(missing.decode(&env[0], (int)env.size()), -2) << "no list element";
}

// ---- the common sentences ----

TEST(CommonSentences, TextsBothWays) {
    // The request's text carries m_dbOperator between the user and the length; the answer's text
    // below has no such pair.
    CFLCUCommonSentenceRequest q;
    strcpy(q.m_userId, "U");
    q.setData("hello world", 11);
    ASSERT_EQ(q.encode(), 0);
    EXPECT_EQ(encode_buffer(q), "m_userId=U&m_dbOperator=0&_len=11&_data=hello world");

    CFLCUCommonSentenceResponse a;
    strcpy(a.m_userId, "U");
    a.setData("a&b=c", 5);
    ASSERT_EQ(a.encode(), 0);
    const std::string text = "m_userId=U&_len=5&_data=a&b=c";
    EXPECT_EQ(std::string(a.getEncodeBuf(), (size_t)a.getEncodeLen()), text);
    // A null payload is fine as long as its length is 0: the keys are still written, with nothing
    // behind "_data=".
    a.setData(nullptr, 0);
    ASSERT_EQ(a.encode(), 0);
    EXPECT_EQ(std::string(a.getEncodeBuf(), (size_t)a.getEncodeLen()), "m_userId=U&_len=0&_data=");

    // Read back without changing the text; sentences holding "&" arrive whole.
    CFLCUCommonSentenceResponse back;
    Exact in(text);
    ASSERT_EQ(back.decode(in.data(), in.len()), 0);
    // Unlike the template upload, this decoder puts no NULs into its input, so the same text can
    // be decoded again.
    EXPECT_EQ(in.str(), text);
    EXPECT_STREQ(back.m_userId, "U");
    EXPECT_STREQ(back.getData(), "a&b=c");
    EXPECT_EQ(back.getDataLen(), 5u);
}

TEST(CommonSentences, Readings) {
    struct Case {
        const char* what;
        std::string text;
        // "_len" does not bound the result: with 50 or 2 announced, the 11 characters that came
        // are counted. The count ends at a NUL, so "ab\0c" gives 2.
        uint32 len;
        const char* data;
        // Stays 0 when the operator comes behind "_data=", because it is then part of the sentence
        // text.
        int32 dbOperator;
    } cases[] = {
        {"\"_len\" says 50, 11 arrive", "m_userId=U&m_dbOperator=4294967295&_len=50&_data=hello world", 11,
         "hello world", -1},
        {"\"_len\" says 2, 11 arrive", "_len=2&_data=hello world", 11, "hello world", 0},
        {"the text before other pairs runs to the end", "_data=a&m_dbOperator=3", 16, "a&m_dbOperator=3", 0},
        {"a NUL ends the text", std::string("_data=ab\0c&m_dbOperator=3", 25), 2, "ab", 0},
        {"no text", "m_dbOperator=3&_len=4", 0, "", 3},
        {"empty", "", 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUCommonSentenceRequest m;
        // Old data must not survive a successful decode(): where no text comes, it gives way to an
        // empty, non-null payload.
        m.setData("old", 3);
        Exact in(c.text);
        ASSERT_EQ(m.decode(in.data(), in.len()), 0);
        EXPECT_EQ(in.str(), c.text) << "the text is only read";
        EXPECT_EQ(m.getDataLen(), c.len);
        ASSERT_NE(m.getData(), nullptr);
        EXPECT_STREQ(m.getData(), c.data);
        EXPECT_EQ(m.m_dbOperator, c.dbOperator);
    }
    CFLCUCommonSentenceResponse m;
    m.setData("old", 3);
    EXPECT_EQ(m.decode(nullptr, 3), -1);
    char t[] = "_data=x";
    EXPECT_EQ(m.decode(t, -2), -1);
    EXPECT_STREQ(m.getData(), "old");
    ASSERT_EQ(m.encode(), 0);
    // Source and target belong to the same message, so the sentence must be copied out before
    // decode() touches that buffer.
    ASSERT_EQ(m.decode(m.getEncodeBuf(), m.getEncodeLen()), 0) << "its own encode buffer";
    EXPECT_STREQ(m.getData(), "old");
}

// A long answer travels as the large body: its head is read at once and the
// text it announces is decoded whole.
TEST(CommonSentences, LongAnswerByFrame) {
    CFLCUCommonSentenceResponse a;
    strcpy(a.m_userId, "U");
    const std::string text(9000, 's');
    a.setData(text.data(), (unsigned)text.size());
    ASSERT_EQ(a.encode(), 0);
    // The body is attached and its length announced before serialize(), as the head is written
    // from the length set at that moment.
    ASSERT_EQ(a.attachLargeBody(a.getEncodeBuf(), a.getEncodeLen()), 0);
    a.contentType = 5;
    a.contentLength = a.getEncodeLen();
    ASSERT_EQ(a.serialize(), 0);
    std::string head = serialized(a);
    EXPECT_NE(head.find("Content-Length: " + std::to_string(a.getEncodeLen()) + "\r\n"), std::string::npos);

    CFLCUCommonSentenceResponse back;
    // Only the head passes through deserialize(); the sentence is still missing in back until
    // decode() is given the large body.
    EXPECT_EQ(back.deserialize(&head[0], (int)head.size()), (int)head.size());
    ASSERT_EQ(back.decode(a.getLargeBody(), a.getLargeBodyLen()), 0);
    EXPECT_EQ(std::string(back.getData(), back.getDataLen()), text);

    CFLCUCommonSentenceRequest q;
    // 100 bytes are announced and the 7 of "_data=x" arrive. Request and answer both report such a
    // short inline body with -2.
    std::string f = cu_test::frame_for(q, "_data=x", kOctet, 100);
    EXPECT_EQ(q.deserialize(&f[0], (int)f.size()), -2);
    f = cu_test::frame_for(back, "_data=x", kOctet, 100);
    EXPECT_EQ(back.deserialize(&f[0], (int)f.size()), -2);
}
