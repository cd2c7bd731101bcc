// Look-ups of single directory items and the modification notices: an
// organisation by its code with its return path, device states behind
// channels, device information, a device's model, the device change notice
// and the organisation change notice.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_DeviceModifyMessage.h"
#include "protocol/CFL_CU/CFL_CU_GetDeviceByChannelID.h"
#include "protocol/CFL_CU/CFL_CU_GetDeviceInfo.h"
#include "protocol/CFL_CU/CFL_CU_GetManuFacByID.h"
#include "protocol/CFL_CU/CFL_CU_GetOrgByID.h"
#include "protocol/CFL_CU/CFL_CU_OrgMessage.h"
#include "cu_frames.h"

namespace {

using namespace cu_test;

// The frame m writes for body, with its own unit in the "CFL_Asynch" line.
std::string frame_of(CFLMessage& m, const std::string& body, const char* ctype) {
    // The unit name is asked of the message because the classes differ in it: most constructors
    // here set unit 7, the device information request leaves 0.
    char unit[64];
    m.unitTypeToName(unit, sizeof unit);
    std::string op = op_name(m);
    return m.getType() == 1 ? request_frame("http://h:1/" + op, ctype, asynch(op, 0, unit), body)
                            : response_frame(ctype, asynch(op, 0, unit), body);
}

// The arguments follow the order of the return path text, sequence first, while the structure
// holds engine and connection before the sequence. The record is made with new and handed to a
// message's list; no test deletes one.
ResponseInfo* record(uint32 seq, int32 engine, int32 conn, int32 session, int32 id) {
    return new ResponseInfo{engine, conn, seq, session, id};
}

// int64_t holds the unsigned sequence and the signed values side by side, so that 4294967295 and
// -1 stay different in a comparison. The columns are in the order of the text.
std::vector<std::vector<int64_t>> records(const std::list<ResponseInfo*>& list) {
    std::vector<std::vector<int64_t>> out;
    for (const ResponseInfo* r : list) out.push_back({r->_sequence, r->engineId, r->connId, r->session, r->id});
    return out;
}

// A text in a buffer of exactly its size, with no terminator behind it.
std::vector<char> exact(const std::string& s) { return std::vector<char>(s.begin(), s.end()); }

// The longest record there can be: five values of 11 characters, each with its bar, make 60, and
// the comma makes 61.
const std::string kMaxRecord = "-2147483648|-2147483648|-2147483648|-2147483648|-2147483648|,";

// Each row gives a way to make a message and the exact body expected for it. An empty content type
// goes with the classes that write the head alone.
TEST(OrgDeviceLookup, FramesBothWays) {
    // The lambda below captures this string by reference, so it has to live as long as the table.
    const std::string id7000(7000, 'x');
    struct Case {
        const char* what;
        std::function<CFLMessage*()> make;
        const char* ctype;
        std::string body;
    } cases[] = {
        {"organisation look-up, new", req<CFLCUGetOrgByIDRequest>(), kOctet, "encode=&root_encode=&vrpi="},
        {"organisation look-up, two records", req<CFLCUGetOrgByIDRequest>([](CFLCUGetOrgByIDRequest& m) {
             strcpy(m.encode, "A01");
             strcpy(m.root_encode, "R");
             // The list is written oldest first, each value closed by a bar and each record by a
             // comma, the last one included.
             m.PushResponseInfo(record(7, 1, 2, 3, 4));
             m.PushResponseInfo(record(8, 5, 6, 9, 10));
         }),
         kOctet, "encode=A01&root_encode=R&vrpi=7|1|2|3|4|,8|5|6|9|10|,"},
        {"ten-digit values as signed decimals", req<CFLCUGetOrgByIDRequest>([](CFLCUGetOrgByIDRequest& m) {
             // The sequence is unsigned in the record but goes out through a signed format, so
             // 4294967295 is written as -1. Reading turns it back into the same 32 bits.
             m.PushResponseInfo(record(4294967295u, -2147483647 - 1, 2147483647, -1, 1234567890));
         }),
         kOctet, "encode=&root_encode=&vrpi=-1|-2147483648|2147483647|-1|1234567890|,"},
        {"five records of 61 characters: the four that fit in 255",
         req<CFLCUGetOrgByIDRequest>([](CFLCUGetOrgByIDRequest& m) {
             // Five records would need 305 characters. Four take 244, and the fifth is left out
             // whole rather than cut, so the reader meets no partial record.
             for (int i = 0; i < 5; ++i)
                 m.PushResponseInfo(record(2147483648u, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN));
         }),
         kOctet, "encode=&root_encode=&vrpi=" + kMaxRecord + kMaxRecord + kMaxRecord + kMaxRecord},
        {"device information, a 7000-character id",
         req<CFLCUGetDeviceInfoRequest>([&](CFLCUGetDeviceInfoRequest& m) { strcpy(m._deviceId, id7000.c_str()); }),
         kOctet, "id=" + id7000},
        {"model, the pair keeps its separator",
         req<CFLCUGetManuFacByIDRequest>([](CFLCUGetManuFacByIDRequest& m) { strcpy(m._deviceId, "D1"); }), kOctet,
         "id=D1&"},
        {"model answer", res<CFLCUGetManuFacByIDResponse>([](CFLCUGetManuFacByIDResponse& m) {
             // This answer is an XML body, so the model is escaped, unlike the values in the
             // "name=value" bodies of this table.
             strcpy(m._model, "M<1");
             strcpy(m._deviceId, "D1");
         }),
         kXml, xml_body(el("model", "M&lt;1") + el("devid", "D1"))},
        {"organisation notice, new", req<CFLCUOrgMessageRequest>(), kOctet,
         "regionOpt=0&op=0&parentId=0&id=0&name=&type=&encode=&mem=&lastencode=&parentencode=&coding="},
        {"organisation notice", req<CFLCUOrgMessageRequest>([](CFLCUOrgMessageRequest& m) {
             // -1 is expected as 4294967295: this body writes its numbers unsigned.
             // OrganisationNoticeRead shows that both spellings are read back as the signed value.
             m._regionOpt = -1;
             m._op = 2;
             m.pDBinfo->parentId = 1;
             m.pDBinfo->id = 4000000000u;
             // The space goes out as it is; these bodies are not URL-encoded. A value containing
             // "&" would therefore be taken for the start of the next pair.
             strcpy(m.pDBinfo->name, "n 1");
             strcpy(m.pDBinfo->type, "t");
             strcpy(m.pDBinfo->encode, "e");
             // 399 characters fill the field up to its terminator, the longest value that comes
             // back uncut.
             strcpy(m.pDBinfo->mem, std::string(399, 'm').c_str());
             strcpy(m.pDBinfo->lastencode, "l");
             strcpy(m.pDBinfo->parentencode, "p");
             strcpy(m.pDBinfo->coding, "c");
         }),
         kOctet,
         "regionOpt=4294967295&op=2&parentId=1&id=4000000000&name=n 1&type=t&encode=e&mem=" + std::string(399, 'm') +
             "&lastencode=l&parentencode=p&coding=c"},
        {"device states request", req<CFLCUGetDeviceByChannelIDRequest>(), kOctet, ""},
        {"device states request, the host's body",
         req<CFLCUGetDeviceByChannelIDRequest>([](CFLCUGetDeviceByChannelIDRequest& m) { m.setBody("ch=1,2", 6); }),
         kOctet, "ch=1,2"},
        {"device change, the head alone", req<CFLCUDeviceModifyMessageRequest>(), "", ""},
        {"organisation look-up answer", res<CFLCUGetOrgByIDResponse>(), "", ""},
        {"device states answer", res<CFLCUGetDeviceByChannelIDResponse>(), "", ""},
        {"device information answer", res<CFLCUGetDeviceInfoResponse>(), "", ""},
        {"device change answer",
         res<CFLCUDeviceModifyMessageResponse>([](CFLCUDeviceModifyMessageResponse& m) { strcpy(m._salt, "ab"); }),
         kXml, xml_body(el("useless", "ab"))},
        {"organisation notice answer", res<CFLCUOrgMessageResponse>(), kXml, xml_body(el("useless", ""))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The table holds makers rather than messages, so each row gets a fresh object that is
        // deleted at the end of its turn.
        std::unique_ptr<CFLMessage> m(c.make());
        check_both_ways(*m, frame_of(*m, c.body, c.ctype));
    }

    // The constructors that mark the message as the client unit's.
    EXPECT_EQ(CFLCUGetOrgByIDRequest()._unit, 7u);
    EXPECT_EQ(CFLCUGetOrgByIDResponse()._unit, 7u);
    EXPECT_EQ(CFLCUGetManuFacByIDRequest()._unit, 7u);
    EXPECT_EQ(CFLCUDeviceModifyMessageRequest()._unit, 7u);
    EXPECT_EQ(CFLCUOrgMessageRequest()._unit, 7u);
    // The exception: this class leaves the unit at 0, and its "CFL_Asynch" line names that unit
    // instead.
    EXPECT_EQ(CFLCUGetDeviceInfoRequest()._unit, 0u);
}

// The classes that read the head alone: a head announcing a large body, and
// a body that has not fully arrived.
TEST(OrgDeviceLookup, HeadShapes) {
    // Used stands for "the whole frame was consumed", whose length is known only once the frame is
    // built. The other expected results are negative, so the 1 cannot be confused with them.
    enum { Used = 1 };
    struct {
        const char* what;
        std::function<CFLMessage*()> make;
        int large;  // Content-Length 9000, 100 bytes present
        int cut;    // Content-Length 100, 60 bytes present
    } cases[] = {
        {"organisation look-up answer", res<CFLCUGetOrgByIDResponse>(), Used, -2},
        {"device states answer", res<CFLCUGetDeviceByChannelIDResponse>(), Used, -2},
        {"device information answer", res<CFLCUGetDeviceInfoResponse>(), Used, -2},
        {"device change", req<CFLCUDeviceModifyMessageRequest>(), Used, -2},
        {"device states request", req<CFLCUGetDeviceByChannelIDRequest>(), -1, -1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessage> m(c.make());
        // For the four classes marked Used, 9000 announced bytes make the body a large one that
        // arrives separately, so the 100 bytes present are accepted. The device states request
        // takes its body inline and refuses.
        std::string large = frame_for(*m, std::string(100, 'b'), kOctet, 9000);
        // 100 bytes are small enough to be expected inline, and 40 of them are still to come: the
        // head-only classes answer -2 and the states request -1.
        std::string cut = frame_for(*m, std::string(60, 'b'), kOctet, 100);
        EXPECT_EQ(m->deserialize(&large[0], (int)large.size()), c.large == Used ? (int)large.size() : -1);
        EXPECT_EQ(m->deserialize(&cut[0], (int)cut.size()), c.cut);
    }

    // The device change announces the text attached behind its head.
    CFLCUDeviceModifyMessageRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    // The order matters: encodexml() creates the buffer and length that attachLargeBody() takes
    // next, and serializing then announces that length.
    m.encodexml(m.dfc_info);
    ASSERT_EQ(m.attachLargeBody(m.getEncodeBuf(), m.getEncodeLen()), 0);
    std::string head = serialized(m);
    // rfind with position 0 tests for a prefix. The "CFL_Asynch" line follows the length directly,
    // so the head has no content type line even with a text attached.
    EXPECT_EQ(head.rfind("POST http://h:1/cuDeviceModifyMessage HTTP/1.1\r\nContent-Length: " +
                             std::to_string(m.getEncodeLen()) + "\r\nCFL_Asynch:",
                         0),
              0u)
        << head;
}

// Reading counts values, not commas. Five values ended by bars make a record, commas are skipped
// wherever they stand, and a last group of fewer than five is dropped: "7|1|2|3|4|,8|5|6|9|" gives
// one record.
TEST(OrgDeviceLookup, ReturnPathRead) {
    const std::string four = kMaxRecord + kMaxRecord + kMaxRecord + kMaxRecord;  // 244 characters
    typedef std::vector<std::vector<int64_t>> Recs;
    const std::vector<int64_t> old = {1, 1, 1, 1, 1};
    // The sequence of the longest record is the unsigned reading of -2147483648, which is
    // 2147483648; the other four stay negative.
    const std::vector<int64_t> least = {2147483648, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN};
    // Numbers are reduced to their low 32 bits, not clamped: -2147483649 becomes 2147483647 and
    // 4294967295 becomes -1 in a signed value. Text that is no number gives 0. In the last two
    // rows 244 characters precede "1|2|3|4|", so "55|" ends at character 255 and counts, while
    // "555|" ends at 256 and loses its record.
    struct {
        std::string vrpi;
        Recs want;  // behind the record the list held before
    } cases[] = {
        {"7|1|2|3|4|,8|5|6|9|10|,", {{7, 1, 2, 3, 4}, {8, 5, 6, 9, 10}}},
        {"7|1|2|3|4|,8|5|6|9|", {{7, 1, 2, 3, 4}}},
        {"7|1|2|3|4|8|5|6|9|10|", {{7, 1, 2, 3, 4}, {8, 5, 6, 9, 10}}},
        {"1|2|,3|4|5|", {{1, 2, 3, 4, 5}}},
        {"-1|4294967295|x|2147483648|-2147483649|", {{4294967295, -1, 0, INT32_MIN, 2147483647}}},
        {"", {}},
        {"|||||,", {{0, 0, 0, 0, 0}}},
        // The first 255 characters only: the fifth value of a record that
        // ends at the 256th is not read.
        {four + "1|2|3|4|55|,", {least, least, least, least, {1, 2, 3, 4, 55}}},
        {four + "1|2|3|4|555|,", {least, least, least, least}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.vrpi);
        CFLCUGetOrgByIDRequest m;
        // A record is already held, to show that reading appends to the list and does not replace
        // it.
        m.PushResponseInfo(record(1, 1, 1, 1, 1));
        ASSERT_GT(read_body(m, "encode=" + std::string(40, 'e') + "&vrpi=" + c.vrpi, kOctet), 0);
        Recs want = {old};
        want.insert(want.end(), c.want.begin(), c.want.end());
        EXPECT_EQ(records(m._v_responseinfo), want);
        // GetResponseInfo() hands out the most recent record without removing it, as the
        // comparison with the list's back shows.
        EXPECT_EQ(m.GetResponseInfo(), m._v_responseinfo.back());
        // The 40 characters sent are cut to 31 to fit the field.
        EXPECT_EQ(std::string(m.encode), std::string(31, 'e'));
    }

    CFLCUGetOrgByIDRequest empty;
    EXPECT_EQ(empty.GetResponseInfo(), nullptr);
    // A null record is ignored, so the list never holds one from here and its readers need not
    // check for it.
    empty.PushResponseInfo(nullptr);
    EXPECT_TRUE(empty._v_responseinfo.empty());
    CFLCUGetOrgByIDResponse answer;
    EXPECT_EQ(answer.GetResponseInfo(), nullptr);
}

TEST(OrgDeviceLookup, OrganisationDocumentBothWays) {
    // The records stand for the hops a request took. encode() takes the newest off the list and
    // writes the others, which leads the answer back one step.
    CFLCUGetOrgByIDResponse m;
    m._v_responseinfo.push_back(record(7, 1, 2, 3, 4));
    m._v_responseinfo.push_back(record(8, 5, 6, 9, 10));
    // A writable array, since encode() takes a char*. The text already contains "&amp;", so the
    // expected document must escape it once more, to "&amp;amp;".
    char org[] = "<org a=\"1\">x &amp; y</org>";
    const std::string want =
        "<orgxml>&lt;org a=&quot;1&quot;&gt;x &amp;amp; y&lt;/org&gt;</orgxml>\n<vrpi>7|1|2|3|4|,</vrpi>\n";
    // The return value is the length of the document without its terminator, the same number that
    // _encodexmllen holds.
    EXPECT_EQ(m.encode(org), (int)want.size());
    EXPECT_EQ(std::string(m._encodexml, m._encodexmllen), want);
    EXPECT_EQ(records(m._v_responseinfo), (std::vector<std::vector<int64_t>>{{7, 1, 2, 3, 4}}))
        << "the most recent record is dropped";

    CFLCUGetOrgByIDResponse in;
    in._v_responseinfo.push_back(record(3, 3, 3, 3, 3));
    // The records read are added behind those already held, and the message takes its sequence
    // number from the record that arrived, 7.
    ASSERT_EQ(in.dencode(m._encodexml, m._encodexmllen), 0);
    EXPECT_EQ(std::string(in._orgxml), org);
    EXPECT_EQ(in._orgxmllen, (int)strlen(org));
    EXPECT_EQ(records(in._v_responseinfo), (std::vector<std::vector<int64_t>>{{3, 3, 3, 3, 3}, {7, 1, 2, 3, 4}}));
    EXPECT_EQ(in._sequence, 7u);

    // One record left: an empty list text, which reads back as no record.
    EXPECT_EQ(m.encode(nullptr), (int)strlen("<orgxml></orgxml>\n<vrpi></vrpi>\n"));
    EXPECT_STREQ(m._encodexml, "<orgxml></orgxml>\n<vrpi></vrpi>\n");
    EXPECT_TRUE(m._v_responseinfo.empty());
    CFLCUGetOrgByIDResponse none;
    // With no record read there is no sequence to take over, so the number set before must
    // survive.
    none._sequence = 99;
    ASSERT_EQ(none.dencode(m._encodexml, m._encodexmllen), 0);
    EXPECT_STREQ(none._orgxml, "");
    EXPECT_TRUE(none._v_responseinfo.empty());
    EXPECT_EQ(none._sequence, 99u);

    // Character references and control characters come back as they were
    // given, and a document that grows far beyond its length plus 400 when
    // it is escaped is written whole.
    struct {
        std::string org;
        std::string printed;  // the element as written, when checked
    } texts[] = {
        {"&#x41; and &#xZZ; &#x", "<orgxml>&amp;#x41; and &amp;#xZZ; &amp;#x</orgxml>\n"},
        {"a\tb\nc\x7f", "<orgxml>a&#x09;b&#x0A;c\x7f</orgxml>\n"},
        {std::string(3000, '<'), ""},
    };
    for (auto& t : texts) {
        SCOPED_TRACE(t.org.substr(0, 20));
        CFLCUGetOrgByIDResponse out;
        std::string text = t.org;
        // The text is handed over as a writable, NUL-terminated pointer with no length, so
        // encode() finds the end by the terminator.
        int n = out.encode(&text[0]);
        ASSERT_GT(n, 0);
        EXPECT_EQ(n, (int)strlen(out._encodexml));
        if (!t.printed.empty()) {
            EXPECT_EQ(std::string(out._encodexml).substr(0, t.printed.size()), t.printed);
        }
        CFLCUGetOrgByIDResponse back;
        ASSERT_EQ(back.dencode(out._encodexml, out._encodexmllen), 0);
        EXPECT_EQ(std::string(back._orgxml), t.org);
    }
}

TEST(OrgDeviceLookup, OrganisationDocumentRefused) {
    // Both elements are needed, "orgxml" first and "vrpi" behind it. The rows below break this in
    // turn.
    const std::string good = "<orgxml>o</orgxml><vrpi>5|0|0|0|0|,</vrpi>";
    struct {
        const char* what;
        std::string text;
        // -2 is the marker for "use the real length" because -1 is itself a length under test.
        int len;  // -2: the text's length
        int result;
        // "held" means the failure came before the old document was touched. Null means "orgxml"
        // had been taken over and was dropped again when no "vrpi" followed it, so a refused text
        // can still cost the old document.
        const char* org;  // what _orgxml holds afterwards (null: none)
        size_t records;
    } cases[] = {
        {"no vrpi: the document goes", "<orgxml>a</orgxml>", -2, -1, nullptr, 0},
        {"vrpi before orgxml", "<vrpi>1|1|1|1|1|,</vrpi><orgxml>a</orgxml>", -2, -1, nullptr, 0},
        {"no orgxml", "<vrpi>1|1|1|1|1|,</vrpi>", -2, -1, "held", 0},
        {"no XML", "<orgxml>a</orgxml", -2, -1, "held", 0},
        {"a negative length", good, -1, -1, "held", 0},
        {"an empty body: no document", good, 0, -1, "held", 0},
        {"a NUL ends the text", "<orgxml>a</orgxml><vrpi></vrpi>" + std::string(1, '\0') + "<vrpi/>", -2, 0, "a", 0},
        {"the length ends the text", good, (int)good.size() - 1, -1, "held", 0},
        {"a whole one", good, -2, 0, "o", 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUGetOrgByIDResponse m;
        // Allocated on the heap because dencode() may drop this text or put another in its place.
        // The length beside it must be set to match.
        m._orgxml = new char[5];
        strcpy(m._orgxml, "held");
        m._orgxmllen = 4;
        std::vector<char> text = exact(c.text);
        // The buffer has no terminator, so the length alone must stop the reader. One character
        // less than the whole text loses the final ">" and the document no longer parses.
        EXPECT_EQ(m.dencode(text.data(), c.len == -2 ? (int)text.size() : c.len), c.result);
        if (c.org)
            EXPECT_STREQ(m._orgxml, c.org);
        else
            EXPECT_EQ(m._orgxml, nullptr);
        // Pointer and length must agree on each path, success or failure: 0 with no text,
        // otherwise the text's length.
        EXPECT_EQ(m._orgxmllen, m._orgxml ? (int)strlen(m._orgxml) : 0);
        EXPECT_EQ(m._v_responseinfo.size(), c.records);
    }
    CFLCUGetOrgByIDResponse m;
    EXPECT_EQ(m.dencode(nullptr, 4), -1);
}

TEST(OrgDeviceLookup, DeviceStates) {
    // The id "A" occurs twice with different statuses, which makes the later one's victory
    // visible: 1 is replaced by 0.
    const std::string two =
        "<DevStatus><item Id=\"A\" Status=\"1\"/><item Id=\"B\" Status=\"-5\"/>"
        "<item Id=\"A\" Status=\"0\"/></DevStatus>";
    typedef std::map<std::string, int32> Map;
    // The entry shows when the map is cleared. Where it survives, decode() returned before
    // clearing; where the map is empty, the clearing came first and parsing failed afterwards.
    const Map old = {{"old", 9}};
    struct {
        const char* what;
        std::string text;
        int len;  // -2: the text's length
        // The flag is looked at after the length and before the map is cleared: with a valid
        // length it gives 0 and the old states stay, with a negative length the result is still
        // -1.
        int flag;
        // -2 means XML without a "DevStatus" root, -1 covers bad arguments, text that does not
        // parse and a root without an "item".
        int result;
        Map want;
    } cases[] = {
        {"a repeated id keeps the later status", two, -2, 0, 0, {{"A", 0}, {"B", -5}}},
        {"a declaration and the unsigned form of -1",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DevStatus><item Id=\"c 1\" Status=\"4294967295\"/></DevStatus>",
         -2,
         0,
         0,
         {{"c 1", -1}}},
        {"a flag returns at once", two, -2, 1, 0, old},
        {"no DevStatus", "<Status><item Id=\"A\" Status=\"1\"/></Status>", -2, 0, -2, {}},
        {"DevStatus without item", "<DevStatus><other/></DevStatus>", -2, 0, -1, {}},
        {"no XML", "<DevStatus><item", -2, 0, -1, {}},
        {"an empty body: no document", two, 0, 0, -1, {}},
        {"a negative length", two, -1, 0, -1, old},
        {"a negative length with a flag", two, -1, 1, -1, old},
        {"the length ends the text", two, (int)two.size() - 1, 0, -1, {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUGetDeviceByChannelIDResponse m;
        m._statusMap = old;
        std::vector<char> text = exact(c.text);
        EXPECT_EQ(m.decode(text.data(), c.len == -2 ? (int)text.size() : c.len, c.flag), c.result);
        EXPECT_EQ(m._statusMap, c.want);
    }
    CFLCUGetDeviceByChannelIDResponse m;
    // The length is valid here, so the null pointer alone causes the refusal.
    EXPECT_EQ(m.decode(nullptr, 3, 0), -1);
}

TEST(OrgDeviceLookup, DeviceInformation) {
    CFLCUGetDeviceInfoResponse out;
    // The length is passed in by the caller and becomes the "size" value written in front of the
    // text.
    out.setData("<d/>", 4);
    ASSERT_EQ(out.encode(), 0);
    EXPECT_EQ(std::string(out.getEncodeBuf(), out.getEncodeLen()), "size=4&xml=<d/>");

    // The data is everything behind "xml=", further "&" signs included, and is not unescaped. The
    // length is the smaller of "size" and what is there: 900 announced with 5 present gives 5. A
    // "size" behind "xml=" belongs to the data and leaves the length 0.
    struct {
        std::string body;
        std::string data;
        uint32 len;
    } cases[] = {
        {"size=4&xml=<d/>", "<d/>", 4},     {"size=11&xml=<a b=\"&amp;\"/>", "<a b=\"&amp;\"/>", 11},
        {"size=900&xml=a&b=c", "a&b=c", 5}, {"xml=abc&size=2", "abc&size=2", 0},
        {"size=2&xml=abcd", "abcd", 2},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.body);
        CFLCUGetDeviceInfoResponse m;
        std::vector<char> text = exact(c.body);
        ASSERT_EQ(m.decode(text.data(), (int)text.size()), 0);
        // The data is read here up to its terminator and can be longer than getDataLen() says:
        // "size=2&xml=abcd" keeps all four characters and reports 2.
        EXPECT_EQ(std::string(m.getData()), c.data);
        EXPECT_EQ(m.getDataLen(), c.len);
    }
}

TEST(OrgDeviceLookup, ModelAnswerRead) {
    // One known element is enough for success, and a field whose element is absent or empty keeps
    // its old value. A body with neither element, or one that does not parse, gives -1 and changes
    // nothing.
    struct {
        std::string body;
        int result;  // 1: the frame's length
        const char* model;
        const char* devid;
    } cases[] = {
        {xml_body(el("devid", "D2")), 1, "old", "D2"},
        {xml_body(el("model", std::string(40, 'm')) + "  <devid />\n"), 1, "mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm", "old"},
        {"<other/>", -1, "old", "old"},
        {"<body>", -1, "old", "old"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.body);
        CFLCUGetManuFacByIDResponse m;
        strcpy(m._model, "old");
        strcpy(m._deviceId, "old");
        std::string f = frame_of(m, c.body, kXml);
        // The table writes 1 for success because the frame's length depends on the body.
        EXPECT_EQ(m.deserialize(&f[0], (int)f.size()), c.result == 1 ? (int)f.size() : c.result);
        EXPECT_STREQ(m._model, c.model);
        EXPECT_STREQ(m._deviceId, c.devid);
    }
}

TEST(OrgDeviceLookup, OrganisationNoticeRead) {
    CFLCUOrgMessageRequest m;
    // "type" is missing from the body below, so this value must stay: the notice overwrites just
    // the fields it finds.
    strcpy(m.pDBinfo->type, "old");
    ASSERT_GT(
        read_body(m, "regionOpt=-1&op=4294967294&mem=" + std::string(500, 'm') + "&coding=" + std::string(70, 'c'),
                  kOctet),
        0);
    EXPECT_EQ(m._regionOpt, -1);
    // 4294967294 is the unsigned form of -2 and is read into the signed member with the same bits.
    EXPECT_EQ(m._op, -2);
    // Values that are too long are cut to their fields, 500 to 399 characters and 70 to 63.
    EXPECT_EQ(std::string(m.pDBinfo->mem), std::string(399, 'm'));
    EXPECT_EQ(std::string(m.pDBinfo->coding), std::string(63, 'c'));
    EXPECT_STREQ(m.pDBinfo->type, "old");

    // Deleted before the pointer is cleared, since nothing would free the record afterwards.
    // Without it the notice can be neither written nor read, and both calls return -1.
    delete m.pDBinfo;
    m.pDBinfo = nullptr;
    EXPECT_EQ(m.serialize(), -1);
    EXPECT_EQ(read_body(m, "id=1", kOctet), -1);
}

// ---- the device change notice ----------------------------------------------

void fillDevice(DB_DevInfo_Protocol& d) {
    // Pairs each text field with its full width and a letter of its own, so that a value read into
    // the wrong field is noticed.
    struct Text {
        char* field;
        size_t width;
        char c;
    } texts[] = {{d.id, sizeof d.id, 'i'},
                 {d.name, sizeof d.name, 'n'},
                 {d.desc, sizeof d.desc, 'd'},
                 {d.manufac, sizeof d.manufac, 'm'},
                 {d.username, sizeof d.username, 'u'},
                 {d.password, sizeof d.password, 'p'},
                 {d.ip, sizeof d.ip, '1'},
                 {d.model, sizeof d.model, 'o'},
                 {d.orgCoding, sizeof d.orgCoding, 'g'},
                 {d.enCode, sizeof d.enCode, 'e'},
                 {d.phyIp, sizeof d.phyIp, '2'},
                 {d.regId, sizeof d.regId, 'r'}};
    // Fills a field up to its last byte and leaves that byte alone. The caller must pass a zeroed
    // record, or the texts would have no terminator.
    for (auto& t : texts) memset(t.field, t.c, t.width - 1);
    // These two characters need escaping inside an attribute value, in a field that is also filled
    // to its full width.
    d.name[0] = '<';
    d.desc[0] = '"';
    d.port = -1;
    d.type = 2;
    d.channels = 3;
    d.alarms = INT32_MIN;
    // Larger than a signed 32-bit number can be, so a signed conversion on the way would show as a
    // negative id.
    d.devDBId = 4000000000u;
    d.status = 1;
    d.loginType = 5;
    d.phyPort = 65535;
    d.serverId = 4294967295u;
    d.assistStream = -7;
}

DB_Channel_Info_Protocol channel(int32 no, const char* title) {
    // Zeroed first, because sameChannel() compares whole structures and would see leftover bytes
    // in fields not set here.
    DB_Channel_Info_Protocol c = DB_Channel_Info_Protocol();
    c.channelno = no;
    // Starting at 3000000000 keeps the id above the signed range while it still differs from
    // channel to channel.
    c.dbid = 3000000000u + (uint32)no;
    strcpy(c.title, title);
    strcpy(c.gps, "1.5,2.5");
    c.op = -no;
    return c;
}

bool sameChannel(const DB_Channel_Info_Protocol& a, const DB_Channel_Info_Protocol& b) {
    // The comparison includes the bytes behind each terminator, so a channel that was read must
    // have started from zeros too.
    return memcmp(&a, &b, sizeof a) == 0;
}

// The attributes of an empty device after "op", in the fixed order they are written in. Each one
// is written even when its value is empty or 0.
const char kZeroDevice[] =
    "id=\"\" name=\"\" desc=\"\" manufac=\"\" username=\"\" password=\"\" ip=\"\" port=\"0\" type=\"0\" model=\"\" "
    "channels=\"0\" alarms=\"0\" devDBId=\"0\" status=\"0\" orgCoding=\"\" loginType=\"0\" phyIp=\"\" phyPort=\"0\" "
    "regId=\"\" serverId=\"0\" assistStream=\"0\" encode=\"\"";

TEST(OrgDeviceLookup, DeviceChangeWritten) {
    CFLCUDeviceModifyMessageRequest m;
    // The "op" of the device element comes from the message, not from the structure passed to
    // encodexml().
    m._op = 3;
    DEV_FULL_CHANNEL_INFO info;
    DB_DevInfo_Protocol dev = DB_DevInfo_Protocol();
    strcpy(dev.id, "D1");
    strcpy(dev.name, "cam <1> & co");
    dev.port = -1;
    dev.devDBId = 4000000000u;
    dev.serverId = 4294967295u;
    strcpy(dev.enCode, "E");
    // The pointer refers to a local object, so encodexml() may only read through it and must not
    // take it over.
    info.pdevinfo = &dev;
    info.channelmap[1] = channel(1, "t");
    // The structure to write is an argument, so a message can write a device that it does not hold
    // itself.
    m.encodexml(info);
    const std::string want =
        "xml=<device op=\"3\" id=\"D1\" name=\"cam &lt;1&gt; &amp; co\" desc=\"\" manufac=\"\" username=\"\" "
        "password=\"\" ip=\"\" port=\"-1\" type=\"0\" model=\"\" channels=\"0\" alarms=\"0\" devDBId=\"4000000000\" "
        "status=\"0\" orgCoding=\"\" loginType=\"0\" phyIp=\"\" phyPort=\"0\" regId=\"\" serverId=\"4294967295\" "
        "assistStream=\"0\" encode=\"E\">\n"
        "  <channel dbid=\"3000000001\" channelid=\"\" title=\"t\" type=\"0\" channelno=\"1\" devId=\"\" "
        "domainid=\"0\" description=\"\" mcddeviceid=\"\" status=\"0\" gps=\"1.5,2.5\" attr=\"\" isuse=\"0\" "
        "sonattr=\"\" op=\"-1\" />\n"
        "</device>\n";
    ASSERT_NE(m.getEncodeBuf(), nullptr);
    EXPECT_EQ(std::string(m.getEncodeBuf(), m.getEncodeLen()), want);

    // Channels by ascending number; a second call replaces the text.
    info.channelmap[5] = channel(5, "five");
    info.channelmap[3] = channel(3, "three");
    m._op = 4;
    m.encodexml(info);
    std::string text(m.getEncodeBuf(), m.getEncodeLen());
    EXPECT_EQ(text.rfind("xml=<device op=\"4\" ", 0), 0u);
    size_t one = text.find("channelno=\"1\""), three = text.find("channelno=\"3\""),
           five = text.find("channelno=\"5\"");
    // A missing channel would be npos, the largest value, and so fail one of the two comparisons;
    // just the last position needs its own check.
    EXPECT_LT(one, three);
    EXPECT_LT(three, five);
    EXPECT_NE(five, std::string::npos);
    EXPECT_EQ((size_t)m.getEncodeLen(), strlen(m.getEncodeBuf()));

    // No device record: a device of zeros.
    CFLCUDeviceModifyMessageRequest blank;
    // The message's own structure is new and has no device record. The element is then closed at
    // once with " />", since there are no channels either.
    blank.encodexml(blank.dfc_info);
    EXPECT_EQ(std::string(blank.getEncodeBuf()), std::string("xml=<device op=\"0\" ") + kZeroDevice + " />\n");
}

TEST(OrgDeviceLookup, DeviceChangeBothWays) {
    CFLCUDeviceModifyMessageRequest out;
    out._op = -9;
    // A zeroed record, as fillDevice() requires, placed in the message's own structure.
    out.dfc_info.pdevinfo = new DB_DevInfo_Protocol();
    fillDevice(*out.dfc_info.pdevinfo);
    // The text looks like a character reference but must come back letter for letter, not as
    // "aAb".
    out.dfc_info.channelmap[5] = channel(5, "a&#x41;b");
    out.dfc_info.channelmap[1] = channel(1, "x");
    out.dfc_info.channelmap[3] = channel(3, std::string(255, 't').c_str());
    out.encodexml(out.dfc_info);

    CFLCUDeviceModifyMessageRequest in;
    // Present before reading and named by no channel in the text, to show that the map is merged
    // into and not rebuilt.
    in.dfc_info.channelmap[9] = channel(9, "kept");
    // The text is copied without its terminator, so dencode() has to stay within the length given.
    std::vector<char> text = exact(std::string(out.getEncodeBuf(), out.getEncodeLen()));
    ASSERT_EQ(in.dencode(text.data(), (int)text.size()), 0);
    EXPECT_EQ(in._op, -9);
    ASSERT_NE(in.dfc_info.pdevinfo, nullptr);
    // memcmp: the record holds the device's password, which a failure
    // message must not show.
    EXPECT_TRUE(memcmp(in.dfc_info.pdevinfo, out.dfc_info.pdevinfo, sizeof(DB_DevInfo_Protocol)) == 0)
        << "the device record differs";
    // The three channels read and the one that was there before.
    ASSERT_EQ(in.dfc_info.channelmap.size(), 4u);
    for (int no : {1, 3, 5}) EXPECT_TRUE(sameChannel(in.dfc_info.channelmap[no], out.dfc_info.channelmap[no])) << no;
    EXPECT_STREQ(in.dfc_info.channelmap[9].title, "kept") << "an entry no channel names stays";
}

TEST(OrgDeviceLookup, DeviceChangeRead) {
    // Two rules run through the rows. A device element that is found replaces the whole record, so
    // an absent id becomes empty; "op" is the exception and keeps its old 7 when absent. Failures
    // leave record, "op" and channels as they were.
    struct {
        const char* what;
        std::string text;
        int len;  // -2: the text's length
        int result;
        const char* id;  // the device's id afterwards; null: the old record stays
        int32 op;
        // In the row cut off within "ti", channel 3 is still entered with an empty title: the
        // attributes read before the break count, and the result is 0 all the same.
        std::vector<std::pair<int32, std::string>> channels;  // number and title, in map order
    } cases[] = {
        {"a channel without an attribute starts from zeros",
         "xml=<device id=\"a\" op=\"2\"><channel channelno=\"1\" title=\"t1\"/><channel channelno=\"2\"/></device>",
         -2,
         0,
         "a",
         2,
         {{1, "t1"}, {2, ""}}},
        {"a repeated number keeps the later channel",
         "xml=<device><channel channelno=\"4\" title=\"first\"/><channel channelno=\"4\" title=\"second\"/></device>",
         -2,
         0,
         "",
         7,
         {{4, "second"}}},
        {"the first element, whatever its name, behind text before xml=",
         "size=3&xml=<dev id=\"q\" op=\"4294967295\"/><device id=\"r\"/>",
         -2,
         0,
         "q",
         -1,
         {}},
        {"read as far as it parses",
         "xml=<device id=\"b\"><channel channelno=\"2\" title=\"two\"/><channel channelno=\"3\" ti",
         -2,
         0,
         "b",
         7,
         {{2, "two"}, {3, ""}}},
        {"no xml=", "<device id=\"c\"/>", -2, -2, nullptr, 7, {}},
        {"xml= and no element", "xml=just text", -2, -2, nullptr, 7, {}},
        {"xml= behind a NUL", std::string("a\0xml=<device id=\"d\"/>", 22), -2, -2, nullptr, 7, {}},
        {"the length ends the text", "xml=<device id=\"e\"/>", 4, -2, nullptr, 7, {}},
        {"a negative length", "xml=<device/>", -1, -1, nullptr, 7, {}},
        {"an empty body: no xml=", "xml=<device/>", 0, -2, nullptr, 7, {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUDeviceModifyMessageRequest m;
        // 7 occurs in no text of the table, so finding it afterwards proves that the member was
        // not written.
        m._op = 7;
        m.dfc_info.pdevinfo = new DB_DevInfo_Protocol();
        strcpy(m.dfc_info.pdevinfo->id, "old");
        // Kept for the comparison of addresses alone. After a successful reading the message has
        // another record, and this pointer must not be followed.
        DB_DevInfo_Protocol* before = m.dfc_info.pdevinfo;
        std::vector<char> text = exact(c.text);
        // -2 as a result means that no element was found behind "xml=" within the length, -1 that
        // the arguments themselves are bad. A length of 4 covers just "xml=" and so gives -2.
        EXPECT_EQ(m.dencode(text.data(), c.len == -2 ? (int)text.size() : c.len), c.result);
        ASSERT_NE(m.dfc_info.pdevinfo, nullptr);
        if (c.id) {
            EXPECT_NE(m.dfc_info.pdevinfo, before) << "a new record";
            EXPECT_STREQ(m.dfc_info.pdevinfo->id, c.id);
        } else {
            EXPECT_EQ(m.dfc_info.pdevinfo, before);
            EXPECT_STREQ(m.dfc_info.pdevinfo->id, "old");
        }
        EXPECT_EQ(m._op, c.op);
        // Copied into a list of pairs so that the map's order is compared along with the numbers
        // and titles.
        std::vector<std::pair<int32, std::string>> got;
        for (auto& e : m.dfc_info.channelmap) got.push_back({e.first, e.second.title});
        EXPECT_EQ(got, c.channels);
    }

    // Numbers into unsigned members, and the unsigned form into signed ones.
    CFLCUDeviceModifyMessageRequest m;
    char text[] =
        "xml=<device devDBId=\"4000000000\" serverId=\"-1\" port=\"4294967295\"><channel dbid=\"-2\"/></device>";
    // "-1" lands in an unsigned member as 4294967295 and "4294967295" in a signed one as -1: the
    // low 32 bits are kept either way.
    ASSERT_EQ(m.dencode(text, (int)strlen(text)), 0);
    EXPECT_EQ(m.dfc_info.pdevinfo->devDBId, 4000000000u);
    EXPECT_EQ(m.dfc_info.pdevinfo->serverId, 4294967295u);
    EXPECT_EQ(m.dfc_info.pdevinfo->port, -1);
    // The channel has no "channelno", so its number is 0 and it is stored under that key. Several
    // such channels would replace one another.
    EXPECT_EQ(m.dfc_info.channelmap[0].dbid, 4294967294u);
    EXPECT_EQ(m.dencode(nullptr, 4), -1);
}

}  // namespace
