// Schemes, stored client data, operation logs and person counts: the inline
// requests both ways and their readers, the two-step tails of the scheme
// file, the saved data and the loaded data, the scheme-list document, the
// TinyXML answers and the heads of the large-body classes.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/CFL_CU/CFL_CU_OperateLog.h"
#include "protocol/CFL_CU/CFL_CU_Scheme.h"
#include "protocol/CFL_CU/CFL_CU_StoredData.h"
#include "protocol/CFL_CU/cu_messages.h"

namespace {

using namespace cutest;

// ---- the inline requests ---------------------------------------------------------

// Each request writes its whole frame (twice the same), and the copy read
// back through message creation writes it again, so every field travelled
// both ways.
TEST(SchemeDataLogRequests, FramesBothWays) {
    // These three lengths are the cuts that the Readers test checks, such as a message of 1100
    // characters read back as 1023. Filling a field to its last usable character shows that the
    // writer and the reader agree on the width and that neither loses the end.
    const std::string t1023(1023, 'm');
    const std::string t255(255, 'f');
    const std::string t63(63, 'd');
    // A case holds a factory instead of a message, so each message is built inside the loop and no
    // state passes from one case to the next. The body is the text expected after the head, with
    // its pairs in the order the writer puts them.
    struct Case {
        const char* what;
        std::function<CFLMessageRequest*()> make;
        std::string body;
    } cases[] = {
        {"new scheme list", req<CFLCuGetSchemeListRequest>(), "Param=0"},
        {"scheme list", req<CFLCuGetSchemeListRequest>([](CFLCuGetSchemeListRequest& m) { m.m_param = -1; }),
         "Param=4294967295"},
        {"new scheme info", req<CFLCUGetSchemeInfoRequest>(), "id=0"},
        {"scheme info",
         req<CFLCUGetSchemeInfoRequest>([](CFLCUGetSchemeInfoRequest& m) { m._schemeDbid = 4294967295u; }),
         "id=4294967295"},
        {"new delete", req<CFLCUDeleteSchemeInfoRequest>(), "id=0&Param=0"},
        {"delete", req<CFLCUDeleteSchemeInfoRequest>([](CFLCUDeleteSchemeInfoRequest& m) {
             m._schemeDbid = 7;
             // A signed field goes out as its unsigned 32-bit value: -2 becomes 4294967296 - 2 =
             // 4294967294.
             m.m_param = -2;
         }),
         "id=7&Param=4294967294"},
        {"new load", req<CFLCULoadDataRequest>(), "clientid=0&filename="},
        {"load, the widest name", req<CFLCULoadDataRequest>([&t255](CFLCULoadDataRequest& m) {
             m._clientId = 3;
             strcpy(m._filename, t255.c_str());
         }),
         "clientid=3&filename=" + t255},
        {"new config", req<CFLCUSaveConfigRequest>(), "id=&config="},
        {"config, \"=\" in the text, the widest texts", req<CFLCUSaveConfigRequest>([&t63](CFLCUSaveConfigRequest& m) {
             strcpy(m._deviceId, t63.c_str());
             strcpy(m._configData, "a=b");
         }),
         "id=" + t63 + "&config=a=b"},
        {"config of 1023 characters",
         req<CFLCUSaveConfigRequest>([&t1023](CFLCUSaveConfigRequest& m) { strcpy(m._configData, t1023.c_str()); }),
         "id=&config=" + t1023},
        {"new log", req<CFLCUOperateLogRequest>(), "userId=0&type=0&channelno=0&cameraid=&message="},
        {"log", req<CFLCUOperateLogRequest>([&t1023, &t63](CFLCUOperateLogRequest& m) {
             // The order of these assignments does not matter. The writer fixes the order of the
             // pairs, so type and channelno come before cameraid in the expected body.
             m._userid = 1;
             strcpy(m._devid, t63.c_str());
             m._channelno = -1;
             m._operateType = 5;
             strcpy(m._message, t1023.c_str());
         }),
         "userId=1&type=5&channelno=4294967295&cameraid=" + t63 + "&message=" + t1023},
        {"new report", req<CFLCUOperationReportRequest>(),
         "userId=0&username=&ip=&logintime=0&optime=0&optype=0&opvalue=0&message="},
        {"report", req<CFLCUOperationReportRequest>([&t1023](CFLCUOperationReportRequest& m) {
             m._userId = 9;
             strcpy(m._userName, "li");
             strcpy(m._ip, "10.0.0.1");
             m._loginTime = 4294967295u;
             m._opTime = 2;
             m._opType = 3;
             // -5 travels as 4294967296 - 5 = 4294967291, and the Readers test turns the same text
             // back into -5.
             m._opValue = -5;
             strcpy(m._opData, t1023.c_str());
         }),
         "userId=9&username=li&ip=10.0.0.1&logintime=4294967295&optime=2&optype=3&opvalue=4294967291&message=" + t1023},
        {"status", req<CFLCUUserStatRequest>([](CFLCUUserStatRequest& m) { m._stat = 2; }), "status=2"},
        {"new persons", req<CFLCUQueryPersonsRequest>(), "channelno=0&devid="},
        {"persons", req<CFLCUQueryPersonsRequest>([&t63](CFLCUQueryPersonsRequest& m) {
             strcpy(m._deviceId, t63.c_str());
             m._channelId = -1;
         }),
         "channelno=4294967295&devid=" + t63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The factory returns a raw pointer that the caller owns, and the unique_ptr frees the
        // message at the end of each round.
        std::unique_ptr<CFLMessageRequest> m(c.make());
        expect_request_both_ways(*m, c.body, true, CopyBody::Emptied);
    }
}

// The appending writers keep the host's text in front of their pairs, once
// however often they are serialized; the others replace it.
TEST(SchemeDataLogRequests, HostTextInTheBody) {
    // keepsHostText tells the two kinds of writer apart: those that put their pairs after the text
    // already in the body, and those that overwrite it. Changing a class from one kind to the
    // other changes what a host with its own body text sends.
    struct Case {
        std::function<CFLMessageRequest*()> make;
        bool keepsHostText;
        std::string pairs;
    } cases[] = {
        {req<CFLCUGetSchemeInfoRequest>(), true, "id=0"},
        {req<CFLCULoadDataRequest>(), true, "clientid=0&filename="},
        {req<CFLCUSaveConfigRequest>(), true, "id=&config="},
        {req<CFLCUOperationReportRequest>(), true,
         "userId=0&username=&ip=&logintime=0&optime=0&optype=0&opvalue=0&message="},
        {req<CFLCUQueryPersonsRequest>(), true, "channelno=0&devid="},
        {req<CFLCuGetSchemeListRequest>(), false, "Param=0"},
        {req<CFLCUDeleteSchemeInfoRequest>(), false, "id=0&Param=0"},
        {req<CFLCUOperateLogRequest>(), false, "userId=0&type=0&channelno=0&cameraid=&message="},
        {req<CFLCUUserStatRequest>(), false, "status=0"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CFLMessageRequest> m(c.make());
        std::string op = op_name(*m);
        SCOPED_TRACE(op);
        // The 6 counts the characters of "pre=1&" without its closing NUL. The text brings its own
        // "&", so an appended pair follows directly: "pre=1&id=0".
        m->setBody("pre=1&", 6);
        std::string want =
            request_frame("http://h:1/" + op, kOctet, asynch(op), (c.keepsHostText ? "pre=1&" : "") + c.pairs);
        // The frame is written twice because an appending writer could take its own output for
        // host text the second time and give "pre=1&id=0id=0". Both writes must match the same
        // expected frame.
        EXPECT_EQ(serialized(*m), want);
        EXPECT_EQ(serialized(*m), want);
    }
}

// The pairs are given in another order than the writers use, some of them are left out and some
// texts are too long. The readers must therefore find pairs by key, cut each text to its field and
// turn unsigned numbers back into signed ones.
TEST(SchemeDataLogRequests, Readers) {
    const std::string n300(300, 'n');
    const std::string m1100(1100, 'm');

    CFLCUOperateLogRequest log;
    // The keys come in reverse of the written order and "x=1" belongs to no field. The unknown
    // pair must neither stop the reading nor change the result.
    ASSERT_GT(read_request(log, "message=" + m1100 + "&cameraid=" + n300 + "&type=4294967295&x=1"), 0);
    EXPECT_EQ(std::string(log._message), m1100.substr(0, 1023));
    EXPECT_EQ(std::string(log._devid), n300.substr(0, 63));
    // 4294967295 does not fit a signed 32-bit field as a positive number and must come back as -1,
    // the counterpart of what the writer does with negative values.
    EXPECT_EQ(log._operateType, -1);

    CFLCUOperationReportRequest report;
    ASSERT_GT(read_request(report, "opvalue=4294967291&optype=7&username=" + n300), 0);
    EXPECT_EQ(report._opValue, -5);
    // _opType is unsigned while _opValue above is signed, so the same kind of decimal text is
    // stored differently in the two fields.
    EXPECT_EQ(report._opType, 7u);
    EXPECT_EQ(std::string(report._userName), n300.substr(0, 63));

    CFLCUUserStatRequest stat;
    // The blanks around the key and around the value must both be dropped, or the key would not
    // match "status".
    ASSERT_GT(read_request(stat, "status = 12 "), 0);
    EXPECT_EQ(stat._stat, 12u);

    // The load request trims the name; its pairs are cut to 511 bytes.
    CFLCULoadDataRequest load;
    // Only the outer blanks go: " a b " becomes "a b", with the inner blank kept.
    ASSERT_GT(read_request(load, "clientid=4&filename= a b "), 0);
    EXPECT_STREQ(load._filename, "a b");
    EXPECT_EQ(load._clientId, 4u);
    // The name alone has 600 characters, so the pair takes 9 + 600 = 609 bytes and "clientid=5"
    // lies past the 511 that are looked at. What remains of the name is still longer than the
    // field and is cut again, to 255. The client id is left unchecked here.
    ASSERT_GT(read_request(load, "filename=" + n300 + n300 + "&clientid=5"), 0);
    EXPECT_EQ(std::string(load._filename), n300.substr(0, 255));

    // A configuration text ends at its first "&"; "=" stays in it.
    CFLCUSaveConfigRequest config;
    // The "&" after "a=b" closes the value, so "c=d" becomes a pair of its own with an unknown
    // key. A configuration text that holds "&" therefore does not come back whole through this
    // request.
    ASSERT_GT(read_request(config, "id=d1&config=a=b&c=d"), 0);
    EXPECT_STREQ(config._deviceId, "d1");
    EXPECT_STREQ(config._configData, "a=b");

    CFLCUQueryPersonsRequest persons;
    ASSERT_GT(read_request(persons, "devid=" + n300 + "&channelno=4294967295"), 0);
    EXPECT_EQ(std::string(persons._deviceId), n300.substr(0, 63));
    EXPECT_EQ(persons._channelId, -1);

    // Two "&" in a row end the walk; a short body is refused, nothing read.
    CFLCUDeleteSchemeInfoRequest del;
    ASSERT_GT(read_request(del, "id=3&&Param=4"), 0);
    EXPECT_EQ(del._schemeDbid, 3u);
    EXPECT_EQ(del.m_param, 0);
    // The head announces the 12 bytes of "id=9&Param=9", but the last one is taken away, so 11
    // arrive. The length must be checked before any field is stored, which is why the id is still
    // 3 from the read before.
    std::string f = request_frame("http://h:1/deleteSchemeInfo", kOctet, asynch("deleteSchemeInfo"), "id=9&Param=9");
    f.resize(f.size() - 1);
    EXPECT_EQ(del.deserialize(&f[0], (int)f.size()), -1);
    EXPECT_EQ(del._schemeDbid, 3u);
}

// ---- the two-step tails -----------------------------------------------------------

const int kWhole = -1000;

// Everything observable after one decode, gathered in plain values so that four unrelated message
// classes can be compared by one table. The data is taken up to its first NUL while len is the
// message's own count, and the two may differ: "count=1&data=hi" gives "hi" with a length of 1.
struct TailResult {
    int rc;
    std::string data;
    uint32 len;
    std::string text;     // the caller's text afterwards
    std::string encoded;  // what encode() then writes from the fields read
};

// Decodes body (len bytes of it, or all with kWhole) from an exact-size copy
// into a new message (holding the file "old" first with preset), then
// encodes what it read.
template <class T>
TailResult decode_tail(const std::string& body, int len, bool preset) {
    // A new message makes the fields start from their defaults. The preset file "old" then shows
    // two things: a refused call keeps it, and a successful call without a file pair drops it.
    T m;
    if (preset) m.setData("old", 3);
    // The copy has no NUL behind its last byte, so a decoder must keep to len and cannot lean on a
    // terminator. It is also writable, which the decoders that cut the text in place need.
    std::vector<char> text(body.begin(), body.end());
    // data() of an empty vector may be null. Passing the address of a real character keeps a
    // length of 0 apart from a null pointer.
    char none = 0;
    int rc = m.decode(text.empty() ? &none : text.data(), len == kWhole ? (int)text.size() : len);
    // The null check is needed because a std::string must not be built from a null pointer, and a
    // message without a file has none. The caller's text is copied here, after decode() has had
    // its chance to write into it.
    TailResult r{rc, m._data ? m._data : "", m._len, std::string(text.begin(), text.end()), ""};
    // encoded stays empty when encode() refuses. The length comes from getEncodeLen() and not from
    // a terminator, so a wrong count would show up as a different text.
    if (m.encode() == 0) r.encoded.assign(m.getEncodeBuf(), (size_t)m.getEncodeLen());
    return r;
}

// The text that a new save request encodes to, also used as decoder input. Its last value is the
// default priority -1 written as unsigned; the other numbers are 0 and the texts are empty.
const char* const kNewSaveData =
    "clientid=0&filename=&tvwallId=0&taskId=0&count=0&desc=&type=0&data=&devId=&remaintime=0&tasksortpri=4294967295";

// One table runs all four decoders. They share the shape "pairs, then a file" but differ in
// whether they cut the caller's text in place, whether they trim blanks, and whether the file runs
// to the end of the body or stands among the pairs.
TEST(SchemeDataTails, Decode) {
    using Decode = TailResult (*)(const std::string&, int, bool);
    // Each instantiation has the same signature, so a plain function pointer is enough to let
    // every row name its decoder.
    const Decode info = decode_tail<CFLCUGetSchemeInfoResponse>;
    const Decode saveScheme = decode_tail<CFLCUSaveSchemeFileRequest>;
    const Decode saveData = decode_tail<CFLCUSaveDataRequest>;
    const Decode load = decode_tail<CFLCULoadDataResponse>;
    // These bodies list their pairs in the encoder's order with lengths that fit the file, so
    // decoding and encoding again must give exactly the same text. The "&" inside "a&b" shows that
    // a file at the end is not split.
    const std::string infoBody = "id=7&schemename=n&templateid=2&desc=d&status=1&size=3&xml=a&b";
    const std::string schemeBody = "id=7&templateid=2&schemename=n&desc=d&status=1&Param=0&count=3&data=a&b";
    const std::string dataBody =
        "clientid=1&filename=f&tvwallId=2&taskId=3&count=3&desc=d&type=4&data=abc&devId=D&remaintime=5&tasksortpri=6";
    // The preset and the expected values are read together: after a refusal the row expects "old"
    // with length 3, after a success without a file an empty text with length 0. The in-place
    // decoders put a NUL over each "=" and "&" they cut at, which is what "|" shows in the
    // expected text.
    struct Case {
        const char* what;
        Decode decode;
        std::string body;
        int len;      // kWhole: the whole body
        bool preset;  // the file "old" held before
        int rc;
        std::string data;
        uint32 dataLen;
        std::string after;    // "|" for NUL; "=" for unchanged; "" not checked
        std::string encoded;  // "" not checked
    } cases[] = {
        // The scheme answer: a private walk, every pair trimmed, "xml" to the end.
        {"info", info, infoBody, kWhole, false, 0, "a&b", 3, "=", infoBody},
        {"info, trimmed, the size cut to the file", info, " schemename = n &status=4294967295&size = 5 &xml= x \n",
         kWhole, false, 0, "x", 1, "=", "id=0&schemename=n&templateid=0&desc=&status=4294967295&size=1&xml=x"},
        {"info, no size: the length held, cut to the file", info, "xml=abcdef", kWhole, true, 0, "abcdef", 3, "=", ""},
        {"info, size above the file", info, "size=99&xml=hi", kWhole, false, 0, "hi", 2, "=", ""},
        {"info, no xml: no stale file", info, "id=1&size=3", kWhole, true, 0, "", 0, "=", ""},
        {"info, read within len", info, "size=9&xml=abcdef", 12, false, 0, "a", 1, "=", ""},
        {"info, len 0", info, "size=1", 0, true, -1, "old", 3, "=", ""},
        {"info, negative len", info, "size=1", -1, true, -1, "old", 3, "=", ""},
        // The save request, in place: seven pairs end at their "&", the file
        // keeps "&", "=" and blanks.
        {"save scheme", saveScheme, schemeBody, kWhole, false, 0, "a&b", 3,
         "id|7|templateid|2|schemename|n|desc|d|status|1|Param|0|count|3|data|a&b", schemeBody},
        {"save scheme, blanks stay in values", saveScheme, " schemename = n &count=3&data= x ", kWhole, false, 0, " x ",
         3, " schemename | n |count|3|data| x ",
         "id=0&templateid=0&schemename= n &desc=&status=0&Param=0&count=3&data= x "},
        {"save scheme, a short body: the file still runs to the end", saveScheme, "count=5&data=a&b=c", kWhole, false,
         0, "a&b=c", 5, "count|5|data|a&b=c", ""},
        {"save scheme, count above the file", saveScheme, "count=99&data=hi", kWhole, false, 0, "hi", 2, "", ""},
        {"save scheme, count below it", saveScheme, "count=1&data=hi", kWhole, false, 0, "hi", 1, "", ""},
        {"save scheme, an eighth pair before the file takes the rest", saveScheme,
         "a=1&a=1&a=1&a=1&a=1&a=1&a=1&x=y&data=z", kWhole, false, 0, "", 0, "a|1|a|1|a|1|a|1|a|1|a|1|a|1|x|y&data=z",
         ""},
        {"save scheme, read within len", saveScheme, "count=5&data=abcdef", 14, false, 0, "a", 1, "count|5|data|abcdef",
         ""},
        {"save scheme, len 0", saveScheme, "count=1", 0, true, -1, "old", 3, "=", ""},
        {"save scheme, negative len", saveScheme, "count=1", -1, true, -1, "old", 3, "=", ""},
        // The saved data: eleven pairs in place, the file in the middle.
        {"save data", saveData, dataBody, kWhole, false, 0, "abc", 3, "", dataBody},
        {"save data, the default priority", saveData, kNewSaveData, kWhole, false, 0, "", 0, "", kNewSaveData},
        {"save data, \"&\" in the file uses up a cut", saveData,
         "clientid=1&filename=f&tvwallId=2&taskId=3&count=3&desc=d&type=4&data=a&b&devId=D&remaintime=5&tasksortpri=6",
         kWhole, false, 0, "a", 1,
         "clientid|1|filename|f|tvwallId|2|taskId|3|count|3|desc|d|type|4|data|a|b|devId|D|remaintime|5&tasksortpri=6",
         "clientid=1&filename=f&tvwallId=2&taskId=3&count=1&desc=d&type=4&data=a&devId=D&remaintime=5&"
         "tasksortpri=4294967295"},
        {"save data, blanks stay in values", saveData, " filename = f &data= x &devId= D", kWhole, false, 0, " x ", 0,
         " filename | f |data| x |devId| D", ""},
        {"save data, count above the file", saveData, "count=99&data=hi", kWhole, false, 0, "hi", 2, "", ""},
        {"save data, len 0", saveData, "count=1", 0, true, -1, "old", 3, "=", ""},
        {"save data, negative len", saveData, "count=1", -1, true, -1, "old", 3, "=", ""},
        // The load answer: "xml" to the end, trimmed; len 0 refused.
        {"load, \"&\" in the file", load, "size=7&xml=k=1&k=2", kWhole, false, 0, "k=1&k=2", 7, "=",
         "size=7&xml=k=1&k=2"},
        {"load, trimmed", load, " size = 4 & xml = <a/> ", kWhole, false, 0, "<a/>", 4, "=", "size=4&xml=<a/>"},
        {"load, size above the file", load, "size=70&xml=k", kWhole, false, 0, "k", 1, "=", ""},
        {"load, len 0", load, "size=1", 0, true, -1, "old", 3, "=", ""},
        {"load, negative len", load, "size=1", -1, true, -1, "old", 3, "=", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows cut by len count bytes exactly. "size=9&xml=" has 11 characters, so a len of 12
        // leaves the file "a", and the size of 9 falls to 1. In the save request "count=5&data="
        // has 13, so 14 leaves "a" in the same way.
        TailResult r = c.decode(c.body, c.len, c.preset);
        EXPECT_EQ(r.rc, c.rc);
        // In the saved data the file stands among the pairs, so a "&" inside it costs a cut. With
        // "data=a&b" the file becomes "a" and "b" a pair of its own. The cuts then run out before
        // the last "&", "5&tasksortpri=6" stays one value, and the priority keeps its default of
        // -1.
        EXPECT_EQ(r.data, c.data);
        // The announced length can shorten the file but never lengthen it: 99 for "hi" gives 2,
        // and 1 gives 1. Without a length pair the count already held is used, so "old" with 3
        // followed by "xml=abcdef" gives 3, and a new message gives 0.
        EXPECT_EQ(r.len, c.dataLen);
        if (c.after == "=") {
            EXPECT_EQ(r.text, c.body) << "the caller's text is left as it was";
        } else if (!c.after.empty()) {
            // Comparing the whole buffer pins down which bytes were overwritten. In the row with
            // seven "a=1" pairs, the eighth part "x=y&data=z" is cut at its first "=" only, so
            // "data" is never seen as a key.
            EXPECT_EQ(r.text, nuls(c.after));
        }
        if (!c.encoded.empty()) {
            // Encoding the fields that were read shows values the row does not list. After
            // trimming, " schemename = n " comes out as "schemename=n"; the save request keeps the
            // blanks around the value.
            EXPECT_EQ(r.encoded, c.encoded);
        }
    }

    // The fields the decoders read.
    CFLCUSaveDataRequest data;
    std::string body =
        "clientid=4294967295&filename=f&tvwallId=4294967295&taskId=3&count=0&desc=dd&type=4&data=&"
        "devId=D&remaintime=5&tasksortpri=7";
    // The address of the string's own characters is passed because this decoder writes NULs into
    // the text. The body cannot be decoded a second time.
    ASSERT_EQ(data.decode(&body[0], (int)body.size()), 0);
    EXPECT_EQ(data._clientId, 4294967295u);
    EXPECT_STREQ(data._filename, "f");
    // The same text 4294967295 gives -1 here and stays 4294967295 in _clientId above, because one
    // field is signed and the other is not.
    EXPECT_EQ(data._tvwallId, -1);
    EXPECT_EQ(data._taskId, 3);
    EXPECT_STREQ(data._taskDes, "dd");
    EXPECT_EQ(data._fileType, 4);
    EXPECT_STREQ(data._devId, "D");
    EXPECT_EQ(data.m_remaintime, 5u);
    EXPECT_EQ(data.m_iTaskSortPRI, 7);
    EXPECT_EQ(data._encodeBuf, nullptr) << "decode() leaves the encode buffer alone";

    CFLCUGetSchemeInfoResponse answer;
    std::string a =
        "id=4294967295&status=4294967295&schemename=" + std::string(300, 's') + "&desc=" + std::string(600, 'd');
    // The answer has neither a size nor a file and is still accepted. Names of 300 and 600
    // characters are cut to 255 and 511, one for each field's own width.
    ASSERT_EQ(answer.decode(&a[0], (int)a.size()), 0);
    EXPECT_EQ(answer._dbid, 4294967295u);
    EXPECT_EQ(answer._status, -1);
    EXPECT_EQ(std::string(answer._schemeName), std::string(255, 's'));
    EXPECT_EQ(std::string(answer._desc), std::string(511, 'd'));
}

TEST(SchemeDataTails, Encode) {
    CFLCUSaveSchemeFileRequest save;
    save._dbid = 7;
    strcpy(save._schemeName, "n");
    save._templateId = 2;
    strcpy(save._desc, "d");
    save._status = 1;
    // The count in the output comes from this length and not from a field the test sets. The "&"
    // in the file is written as it is, which works because "data" is the last pair and the reader
    // takes the rest of the body.
    save.setData("a&b", 3);
    ASSERT_EQ(save.encode(), 0);
    EXPECT_EQ(std::string(save.getEncodeBuf(), (size_t)save.getEncodeLen()),
              "id=7&templateid=2&schemename=n&desc=d&status=1&Param=0&count=3&data=a&b");

    // The same fields as above, but in the answer's own layout: the name comes before the template
    // id, and the file pairs are called "size" and "xml".
    CFLCUGetSchemeInfoResponse info;
    info._dbid = 7;
    strcpy(info._schemeName, "n");
    info._templateId = 2;
    strcpy(info._desc, "d");
    info._status = -1;
    info.setData("a&b", 3);
    ASSERT_EQ(info.encode(), 0);
    EXPECT_EQ(std::string(info.getEncodeBuf(), (size_t)info.getEncodeLen()),
              "id=7&schemename=n&templateid=2&desc=d&status=4294967295&size=3&xml=a&b");

    // Every text at its full width: the pairs are written whole.
    CFLCUSaveDataRequest data;
    // memset writes no terminator, so the byte behind the filled part must already be NUL from the
    // new message. Filling one more character would leave the text without an end.
    memset(data._filename, 'f', 255);
    memset(data._taskDes, 't', 255);
    memset(data._devId, 'v', 63);
    data._tvwallId = -1;
    data.setData("x&y", 3);
    ASSERT_EQ(data.encode(), 0);
    EXPECT_EQ(std::string(data.getEncodeBuf(), (size_t)data.getEncodeLen()),
              "clientid=0&filename=" + std::string(255, 'f') +
                  "&tvwallId=4294967295&taskId=0&count=3&desc=" + std::string(255, 't') +
                  "&type=0&data=x&y&devId=" + std::string(63, 'v') + "&remaintime=0&tasksortpri=4294967295");
    // A message that never got a file encodes with count 0 and an empty "data", so a missing file
    // is no error as long as the length is 0 too.
    CFLCUSaveDataRequest fresh;
    ASSERT_EQ(fresh.encode(), 0);
    EXPECT_EQ(std::string(fresh.getEncodeBuf(), (size_t)fresh.getEncodeLen()), kNewSaveData);

    // setData(p, 0) and setData(nullptr, 5) leave no file; the raw value is
    // then empty.
    CFLCULoadDataResponse load;
    load.setData("abc", 0);
    EXPECT_EQ(load.getData(), nullptr);
    load.setData(nullptr, 5);
    // A null pointer wins over the length given with it: the 5 is not kept. Otherwise the
    // following encode() would meet a length without a file and refuse.
    EXPECT_EQ(load.getDataLen(), 0u);
    ASSERT_EQ(load.encode(), 0);
    EXPECT_EQ(std::string(load.getEncodeBuf(), (size_t)load.getEncodeLen()), "size=0&xml=");
    // This message still held "a&b" from above, so the call must also drop an earlier file.
    info.setData(nullptr, 5);
    ASSERT_EQ(info.encode(), 0);
    std::string noFile(info.getEncodeBuf(), (size_t)info.getEncodeLen());
    // "size=0&xml=" has 11 characters, and comparing only the tail leaves out the name and
    // description set earlier.
    EXPECT_EQ(noFile.substr(noFile.size() - 11), "size=0&xml=");

    // A length without a file, or one above 64 MiB, is refused and the
    // buffer kept.
    std::string kept(data.getEncodeBuf(), (size_t)data.getEncodeLen());
    // The message holds its file as an array, hence delete[]. The pointer is cleared at once so
    // that neither setData() below nor the destructor meets freed memory, and the length of 5 is
    // left standing alone on purpose.
    delete[] data._data;
    data._data = nullptr;
    data._len = 5;
    EXPECT_EQ(data.encode(), -1);
    data.setData("z", 1);
    // One byte over the limit, 67108865, while the file held is a single character. The limit must
    // be checked before anything is copied, or encode() would read far past the file.
    data._len = 64u * 1024 * 1024 + 1;
    EXPECT_EQ(data.encode(), -1);
    EXPECT_EQ(std::string(data.getEncodeBuf(), (size_t)data.getEncodeLen()), kept);
    std::string keptSave(save.getEncodeBuf(), (size_t)save.getEncodeLen());
    // The largest unsigned length is -1 when seen as a signed number. It must be refused as too
    // large and must not slip under a signed comparison or wrap when the lengths are added up.
    save._len = 4294967295u;
    EXPECT_EQ(save.encode(), -1);
    EXPECT_EQ(std::string(save.getEncodeBuf(), (size_t)save.getEncodeLen()), keptSave);
}

// ---- the scheme list ------------------------------------------------------------------

const char* const kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Builds an entry whose template id is one above its id, so that swapped fields show. With the id
// 4294967295 the sum wraps to 0. The texts are copied without a check and must fit: at most 255
// characters for the name and 511 for the description.
CFLCuGetSchemeListResponse::Scheme scheme(uint32 id, const std::string& name, const std::string& desc, int status) {
    CFLCuGetSchemeListResponse::Scheme s{};
    s.dbid = id;
    strcpy(s.schemeName, name.c_str());
    s.templateId = id + 1;
    strcpy(s.desc, desc.c_str());
    s.status = status;
    return s;
}

// The texts are compared up to their NUL. A comparison of the raw memory would also take in the
// bytes behind it and the padding.
bool same(const CFLCuGetSchemeListResponse::Scheme& a, const CFLCuGetSchemeListResponse::Scheme& b) {
    return a.dbid == b.dbid && strcmp(a.schemeName, b.schemeName) == 0 && a.templateId == b.templateId &&
           strcmp(a.desc, b.desc) == 0 && a.status == b.status;
}

// Like decode_tail, this passes a copy of the exact size without a NUL behind it, and a valid
// pointer even for an empty text.
int decode(CFLCuGetSchemeListResponse& m, const std::string& text) {
    std::vector<char> buf(text.begin(), text.end());
    char none = 0;
    return m.decode(buf.empty() ? &none : buf.data(), (int)buf.size());
}

TEST(SchemeList, RoundTrip) {
    CFLCuGetSchemeListResponse out;
    ASSERT_EQ(out.encode(), 0);
    std::string empty(out._encodebuf, (size_t)out._encodelen);
    EXPECT_EQ(empty, std::string(kDecl) + "<Scheme/>");
    // The terminator is there for callers that treat the buffer as a C string, but _encodelen does
    // not count it.
    EXPECT_EQ(out._encodebuf[out._encodelen], '\0');

    const std::string t100(100, 'x');
    // The first entry tests escaping, an empty text and a negative status. The second has the
    // largest id, whose template id wraps to 0.
    out._schemeList = {scheme(1, "a & b", "", -1), scheme(4294967295u, t100, t100, 2)};
    ASSERT_EQ(out.encode(), 0);
    std::string doc(out._encodebuf, (size_t)out._encodelen);
    EXPECT_EQ(doc, std::string(kDecl) +
                       "<Scheme><SchemeList dbid=\"1\" schemename=\"a &amp; b\" templateid=\"2\" desc=\"\" "
                       "status=\"4294967295\"/><SchemeList dbid=\"4294967295\" schemename=\"" +
                       t100 + "\" templateid=\"0\" desc=\"" + t100 + "\" status=\"2\"/></Scheme>");

    CFLCuGetSchemeListResponse in;
    ASSERT_EQ(decode(in, doc), 0);
    ASSERT_EQ(in._schemeList.size(), 2u);
    EXPECT_TRUE(same(in._schemeList.front(), out._schemeList.front())) << "a status of -1 reads back as -1";
    EXPECT_TRUE(same(in._schemeList.back(), out._schemeList.back()));
    // decode() does not empty the list first, so 2 + 2 = 4 entries result. A caller that reuses a
    // message and wants only the new entries has to clear the list itself.
    ASSERT_EQ(decode(in, doc), 0);
    EXPECT_EQ(in._schemeList.size(), 4u) << "a second decode appends";
    // A document without entries adds nothing and does not clear the list either.
    ASSERT_EQ(decode(in, empty), 0);
    EXPECT_EQ(in._schemeList.size(), 4u);
}

TEST(SchemeList, Decoding) {
    const std::string n300(300, 'n');
    const std::string d600(600, 'd');
    // result is what decode() returns and added is how many entries it appends. A document without
    // entries is a success with 0 added, which keeps it apart from a refusal.
    struct Case {
        const char* what;
        std::string doc;
        int len;  // kWhole: the whole text
        int result;
        size_t added;
    } cases[] = {
        {"no entries", "<Scheme/>", kWhole, 0, 0},
        {"other children only", "<Scheme><Other/></Scheme>", kWhole, 0, 0},
        {"texts cut to their fields",
         "<Scheme><SchemeList schemename='" + n300 + "' desc='" + d600 + "' status='-7'/></Scheme>", kWhole, 0, 1},
        {"no root", "<Schemes><SchemeList/></Schemes>", kWhole, -1, 0},
        {"not XML", "Scheme", kWhole, -1, 0},
        {"a document cut by len", "<Scheme><SchemeList/></Scheme>", 20, -1, 0},
        {"len 0: no document", "<Scheme><SchemeList/></Scheme>", 0, -1, 0},
        {"negative len", "<Scheme><SchemeList/></Scheme>", -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCuGetSchemeListResponse m;
        // The entry held beforehand must survive every case, including the refused ones, so a
        // failed decode may not clear or replace the list.
        m._schemeList.push_back(scheme(9, "held", "", 0));
        std::vector<char> buf(c.doc.begin(), c.doc.end());
        // The row cut at 20 stops one byte before the end of "<Scheme><SchemeList/>", which has 8
        // + 13 = 21 characters. The text ends inside the tag, and the whole document is refused
        // with no entry added.
        EXPECT_EQ(m.decode(buf.data(), c.len == kWhole ? (int)buf.size() : c.len), c.result);
        ASSERT_EQ(m._schemeList.size(), 1 + c.added);
        EXPECT_EQ(m._schemeList.front().dbid, 9u) << "the held entry stays first";
        if (c.added == 1) {
            const CFLCuGetSchemeListResponse::Scheme& s = m._schemeList.back();
            EXPECT_EQ(std::string(s.schemeName), n300.substr(0, 255));
            EXPECT_EQ(std::string(s.desc), d600.substr(0, 511));
            // A negative number written with its sign is accepted as well as the unsigned form
            // that encode() produces.
            EXPECT_EQ(s.status, -7);
            EXPECT_EQ(s.dbid, 0u) << "an absent attribute reads 0";
        }
    }
    CFLCuGetSchemeListResponse m;
    // The length is positive here, so the refusal can only come from the null pointer.
    EXPECT_EQ(m.decode(nullptr, 5), -1);
}

// ---- the TinyXML answers ------------------------------------------------------------------

// Reads an answer frame whose head announces contentLength bytes.
template <class T>
int read_answer_as(T& m, const std::string& body, int contentLength) {
    // Builds a correct frame first and then changes only the announced length. The body stays as
    // it is, and deserialize() is told the true size of the frame, so the head and the received
    // bytes disagree on purpose.
    std::string f = response_frame(kXml, asynch(op_name(m)), body);
    std::string from = "Content-Length: " + std::to_string(body.size());
    f.replace(f.find(from), from.size(), "Content-Length: " + std::to_string(contentLength));
    return m.deserialize(&f[0], (int)f.size());
}

TEST(SchemeDataLogAnswers, PersonsAndSavedScheme) {
    CFLCUQueryPersonsResponse persons;
    strcpy(persons._deviceId, "D1");
    persons._channelId = -1;
    persons._dueNum = 3;
    persons._currentNum = 2;
    const std::string all =
        el("devid", "D1") + el("channelno", "4294967295") + el("duenum", "3") + el("currentnum", "2");
    // The expected frame names the operation "cuQueryRersons", spelled as the message sends it.
    // Correcting the spelling would change the frame.
    EXPECT_EQ(serialized(persons), response_frame(kXml, asynch("cuQueryRersons"), xml_body(all)));

    // Each element missing in turn ends the reading; the ones before it are
    // stored.
    const char* names[] = {"devid", "channelno", "duenum", "currentnum"};
    // With "duenum" missing, the body still holds D2, 7 and 9: the first two are stored, and the 9
    // is not, because reading stops at the gap. A refused answer can therefore leave a message
    // partly filled.
    for (int missing = 0; missing < 4; ++missing) {
        SCOPED_TRACE(names[missing]);
        std::string body;
        const char* values[] = {"D2", "7", "8", "9"};
        for (int i = 0; i < 4; ++i)
            if (i != missing) body += el(names[i], values[i]);
        CFLCUQueryPersonsResponse in;
        EXPECT_EQ(read_answer(in, xml_body(body)), -1);
        EXPECT_STREQ(in._deviceId, missing > 0 ? "D2" : "");
        EXPECT_EQ(in._channelId, missing > 1 ? 7 : 0);
        EXPECT_EQ(in._dueNum, missing > 2 ? 8 : 0);
        // _currentNum stays 0 in each round, since its element is either the missing one or comes
        // after it.
        EXPECT_EQ(in._currentNum, 0);
    }
    CFLCUQueryPersonsResponse in;
    ASSERT_GT(read_answer(in, xml_body(all)), 0);
    EXPECT_STREQ(in._deviceId, "D1");
    EXPECT_EQ(in._channelId, -1);
    EXPECT_EQ(in._currentNum, 2);
    // The read before left 3 here. A different value shows that the empty element below keeps the
    // field as it is and does not set it to 0 or to an older number.
    in._dueNum = 5;
    ASSERT_GT(
        read_answer(in, xml_body(el("devid", "D3") + el("channelno", "1") + "  <duenum />\n" + el("currentnum", "4"))),
        0);
    EXPECT_EQ(in._dueNum, 5) << "an element without text keeps its field";

    CFLCUSaveSchemeFileResponse saved;
    saved._schemedbid = -1;
    EXPECT_EQ(serialized(saved), response_frame(kXml, asynch("saveSchemeFile"), xml_body(el("id", "4294967295"))));
    CFLCUSaveSchemeFileResponse back;
    ASSERT_GT(read_answer(back, xml_body(el("id", "42"))), 0);
    EXPECT_EQ(back._schemedbid, 42);
    EXPECT_EQ(read_answer(back, xml_body(el("useless", "x"))), -1) << "\"id\" is required";
    // Parsing a broken document prints a message, which is captured to keep the test output
    // readable and to check how it begins.
    testing::internal::CaptureStdout();
    EXPECT_EQ(read_answer(back, "<body><id>"), -1);
    // rfind() with position 0 can match only at the very start, so this tests the beginning of the
    // text and leaves the rest of the message open.
    EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("Error in ", 0), 0u);

    // A head announcing 8192 bytes or more: the inline part is read, and must
    // be a whole document; a shorter body is waited for (-2).
    const std::string doc = xml_body(el("id", "43"));
    CFLCUSaveSchemeFileResponse large;
    // 9000 bytes are announced but only the short document is there. Above the inline limit the
    // reader does not wait for the rest, so the document is read as it stands.
    EXPECT_GT(read_answer_as(large, doc, 9000), 0);
    EXPECT_EQ(large._schemedbid, 43);
    testing::internal::CaptureStdout();
    EXPECT_EQ(read_answer_as(large, doc.substr(0, doc.size() - 10), 9000), -1);
    testing::internal::GetCapturedStdout();
    // One byte more than was sent, but below the limit: the reader asks for more data with -2,
    // which is a different answer from the -1 of a broken document.
    EXPECT_EQ(read_answer_as(large, doc, (int)doc.size() + 1), -2);
    CFLCUQueryPersonsResponse largePersons;
    EXPECT_GT(read_answer_as(largePersons, xml_body(all), 9000), 0);
    EXPECT_EQ(largePersons._dueNum, 3);
    testing::internal::CaptureStdout();
    EXPECT_EQ(read_answer_as(largePersons, xml_body(all).substr(0, 40), 9000), -1);
    testing::internal::GetCapturedStdout();
    // 8191 is the largest announced length that is still waited for. Together with the 9000 above
    // it shows that the same bytes give another result on each side of the limit.
    EXPECT_EQ(read_answer_as(largePersons, xml_body(all), 8191), -2);
}

TEST(SchemeDataLogAnswers, SaltAnswers) {
    // These six answers carry nothing but a salt in the element "useless", so one loop can check
    // them through the base class. A new class of this shape only needs a line here.
    std::function<CFLMessageResponse*()> makers[] = {
        [] { return new CFLCUDeleteSchemeInfoResponse; }, [] { return new CFLCUSaveDataResponse; },
        [] { return new CFLCUSaveConfigResponse; },       [] { return new CFLCUOperateLogResponse; },
        [] { return new CFLCUOperationReportResponse; },  [] { return new CFLCUUserStatResponse; },
    };
    for (auto& make : makers) {
        std::unique_ptr<CFLMessageResponse> m(make());
        std::string op = op_name(*m);
        SCOPED_TRACE(op);
        // An empty salt is written as an opening and a closing tag, not left out, because the
        // reader requires the element.
        EXPECT_EQ(serialized(*m), response_frame(kXml, asynch(op), xml_body("  <useless></useless>\n")));
        strcpy(m->_salt, "s1");
        EXPECT_EQ(serialized(*m), response_frame(kXml, asynch(op), xml_body(el("useless", "s1"))));
        std::unique_ptr<CFLMessageResponse> in(make());
        EXPECT_GT(read_answer(*in, xml_body(el("useless", "abcd"))), 0);
        // Four characters come back as three: the salt field keeps "abc" and the terminator.
        EXPECT_STREQ(in->_salt, "abc");
        EXPECT_EQ(read_answer(*in, xml_body(el("other", "x"))), -1) << "\"useless\" is required";
    }
}

// ---- heads and shapes ------------------------------------------------------------------

TEST(SchemeDataHeads, HeadOnlyFramesAndShapes) {
    // The factories return the common base of requests and answers, so both kinds run through the
    // same check. The heads show which classes announce a content type before anything is encoded.
    struct Case {
        std::function<CFLMessage*()> make;
        std::string head;  // the frame of a new message
    } cases[] = {
        {[] { return new CFLCUSaveSchemeFileRequest; }, request_frame("", "", asynch("saveSchemeFile"), "")},
        {[] { return new CFLCUSaveDataRequest; }, request_frame("", "", asynch("cuSaveData"), "")},
        {[] { return new CFLCuGetSchemeListResponse; }, response_frame(kXml, asynch("cuGetSchemeList"), "")},
        {[] { return new CFLCUGetSchemeInfoResponse; }, response_frame("", asynch("cuGetSchemeInfo"), "")},
        {[] { return new CFLCULoadDataResponse; }, response_frame("", asynch("cuLoadData"), "")},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CFLMessage> m(c.make());
        SCOPED_TRACE(op_name(*m));
        expect_head_only(*m, c.head);
    }

    // The whole road: encode, attach, send the head, read it, decode the
    // body that came apart.
    CFLCUSaveDataRequest save;
    save._clientId = 12;
    // 9000 characters are more than the inline body can hold, so this file has to travel as a
    // large body.
    std::string file(9000, 'x');
    save.setData(file.c_str(), (unsigned)file.size());
    // encode() must come before attachLargeBody(), which takes the buffer and length that encode()
    // made. The head written afterwards announces that length.
    ASSERT_EQ(save.encode(), 0);
    ASSERT_EQ(save.attachLargeBody(save.getEncodeBuf(), save.getEncodeLen()), 0);
    std::string head = serialized(save);
    std::string want = request_frame("", "", asynch("cuSaveData"), "");
    // 17 is the length of "Content-Length: 0", so the whole field is replaced and the rest of the
    // expected head stays as it was.
    want.replace(want.find("Content-Length: 0"), 17, "Content-Length: " + std::to_string(save.getEncodeLen()));
    EXPECT_EQ(head, want);
    CFLCUSaveDataRequest* got = read_back<CFLCUSaveDataRequest>(head);
    ASSERT_NE(got, nullptr);
    // The head alone carries no fields; they arrive only with this call. Decoding writes NULs into
    // the attached text, so that body cannot be sent again afterwards.
    ASSERT_EQ(got->decode(save.getLargeBody(), save.getLargeBodyLen()), 0);
    EXPECT_EQ(got->_clientId, 12u);
    EXPECT_EQ(std::string(got->getData()), file);
    EXPECT_EQ(got->getDataLen(), 9000u);
    EXPECT_EQ(got->m_iTaskSortPRI, -1);
    // read_back() hands over a raw pointer, so the test frees the message itself.
    delete got;

    CFLCuGetSchemeListResponse list;
    // Each entry has at least 255 + 511 = 766 characters of text. The 21 entries together pass
    // 16000 bytes, well over the 8192 that the check below asks for.
    list._schemeList.push_back(scheme(1, std::string(255, 'n'), std::string(511, 'd'), 0));
    for (int i = 0; i < 20; ++i) list._schemeList.push_back(list._schemeList.front());
    ASSERT_EQ(list.encode(), 0);
    ASSERT_GT(list._encodelen, 8192);
    ASSERT_EQ(list.attachLargeBody(list._encodebuf, list._encodelen), 0);
    head = serialized(list);
    CFLCuGetSchemeListResponse* gotList = read_back<CFLCuGetSchemeListResponse>(head);
    ASSERT_NE(gotList, nullptr);
    // The message was just read from a head without entries, so the 21 found afterwards all come
    // from the large body.
    ASSERT_EQ(gotList->decode(list.getLargeBody(), list.getLargeBodyLen()), 0);
    EXPECT_EQ(gotList->_schemeList.size(), 21u);
    delete gotList;
}

}  // namespace
