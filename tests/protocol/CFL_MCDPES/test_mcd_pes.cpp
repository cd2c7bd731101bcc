// MCD device lists, device data and device control; PES channel ids.
#include <gtest/gtest.h>
#include <string.h>

#include <map>
#include <string>
#include <vector>

#include "protocol/CFL_CU/cu_frames.h"
#include "protocol/CFL_MCDPES/CFL_MCD_DevControl.h"
#include "protocol/CFL_MCDPES/CFL_MCD_Report.h"
#include "protocol/CFL_MCDPES/CFL_PES_GetChnlId.h"

namespace {

using namespace cu_test;

// The encoders tested here write the encoding name in capitals, and the comparisons are byte for
// byte, so the case matters.
const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// decode() of a text given in a buffer of exactly its length.
template <class M>
int decodeExact(M& m, const std::string& text) {
    // The copy has no terminating zero, so a decoder that reads past its length leaves the
    // allocation, which a memory checker can catch. An empty vector may return a null data
    // pointer, and that would test the null refusal instead of an empty text, hence the stand-by
    // byte.
    std::vector<char> exact(text.begin(), text.end());
    char none = 0;
    return m.decode(exact.empty() ? &none : exact.data(), (int)exact.size());
}

// The braces zero the whole record. strncpy writes no terminator when it fills its limit, so the
// last byte of resName ends the string only because it was zeroed here.
DEV_INFO_RES resource(const char* id, int type, const std::string& name) {
    DEV_INFO_RES r{};
    strcpy(r.id, id);
    r.resType = type;
    strncpy(r.resName, name.c_str(), sizeof r.resName - 1);
    return r;
}

// resnum is passed apart from the list so that the two can disagree. The other fields are the same
// for each device, and the description holds an ampersand to exercise the escaping.
DEV_INFO device(const char* id, int resnum, std::vector<DEV_INFO_RES> res) {
    DEV_INFO d{};
    strcpy(d.id, id);
    strcpy(d.name, "cam");
    d.type = 3;
    strcpy(d.desc, "a&b");
    d.resnum = resnum;
    d.devRes = res;
    return d;
}

// ---- device lists ----

TEST(McdDevList, DocumentAndRoundTrip) {
    CFLMCDReportDevListRequest m;
    m._scsID = "scs1";
    m._end = 1;
    // The counts are wrong on purpose: 5 for two devices, and a resnum of 1 for three resources.
    // The encoder writes them as given and does not derive them from the lists.
    m._devNum = 5;
    m._devVec = {device("d1", 1, {resource("r1", 2, "n1"), resource("r2", -1, ""), resource("r3", 0, "n3")}),
                 device("d2", 0, {})};
    ASSERT_EQ(m.encode(), 0);
    EXPECT_EQ(m._encodeBuf, kDecl +
                                "<devList>\n\t<scsID>scs1</scsID>\n\t<end>1</end>\n\t<devNum>5</devNum>\n"
                                "\t<devInfo id=\"d1\" name=\"cam\" type=\"3\" desc=\"a&amp;b\" resnum=\"1\">\n"
                                "\t\t<resTag id=\"r1\" resType=\"2\" resName=\"n1\" />\n"
                                "\t\t<resTag id=\"r2\" resType=\"-1\" resName=\"\" />\n"
                                "\t\t<resTag id=\"r3\" resType=\"0\" resName=\"n3\" />\n"
                                "\t</devInfo>\n"
                                "\t<devInfo id=\"d2\" name=\"cam\" type=\"3\" desc=\"a&amp;b\" resnum=\"0\" />\n"
                                "</devList>\n");

    CFLMCDReportDevListRequest back;
    ASSERT_EQ(back.decode(m._encodeBuf), 0);
    EXPECT_EQ(back._scsID, "scs1");
    EXPECT_EQ(back._end, 1);
    EXPECT_EQ(back._devNum, 5) << "the count as sent, not the list's";
    ASSERT_EQ(back._devVec.size(), 2u);
    EXPECT_STREQ(back._devVec[0].desc, "a&b");
    EXPECT_EQ(back._devVec[0].resnum, 1);
    ASSERT_EQ(back._devVec[0].devRes.size(), 3u) << "every resource, whatever resnum says";
    EXPECT_EQ(back._devVec[0].devRes[1].resType, -1);
    EXPECT_TRUE(back._devVec[1].devRes.empty());
    // Encoding the decoded message must give the same bytes, which also covers the fields not
    // compared one by one above.
    ASSERT_EQ(back.encode(), 0);
    EXPECT_EQ(back._encodeBuf, m._encodeBuf);
}

TEST(McdDevList, TextWidthsAndOddDocuments) {
    // resName: 300 characters survive, 600 are cut to 511; desc likewise.
    CFLMCDReportDevListRequest m;
    // The second resource has an empty name, so the search for resName="" below finds that one and
    // not the first.
    m._devVec = {device("d", 2, {resource("r", 1, std::string(300, 'a')), resource("s", 1, "")})};
    ASSERT_EQ(m.encode(), 0);
    // The long values are put into the text because the fields of the structs could not hold them.
    // Each replace length is that of the text searched for: 10, 14 and 6 characters.
    std::string doc = m._encodeBuf;
    std::string six(600, 'b');
    doc.replace(doc.find("resName=\"\""), 10, "resName=\"" + six + "\"");
    doc.replace(doc.find("desc=\"a&amp;b\""), 14, "desc=\"" + six + "\"");
    doc.replace(doc.find("id=\"d\""), 6, "id=\"" + std::string(70, 'i') + "\"");
    CFLMCDReportDevListRequest back;
    ASSERT_EQ(decodeExact(back, doc), 0);
    ASSERT_EQ(back._devVec.size(), 1u);
    EXPECT_EQ(back._devVec[0].devRes[0].resName, std::string(300, 'a'));
    EXPECT_EQ(back._devVec[0].devRes[1].resName, std::string(511, 'b'));
    EXPECT_EQ(back._devVec[0].desc, std::string(511, 'b'));
    // The reader cuts 70 characters to 63, which leaves one byte of the field for the terminator;
    // the 511 kept of the longer texts follow the same pattern.
    EXPECT_EQ(back._devVec[0].id, std::string(63, 'i'));

    // A foreign sibling after the first devInfo (and after the first
    // resTag) is one more record with empty fields.
    ASSERT_EQ(
        back.decode("<devList><devNum>x</devNum><devInfo id=\"a\" resnum=\"2\"><resTag id=\"r\"/><note/></devInfo>"
                    "<other/></devList>"),
        0);
    EXPECT_EQ(back._devNum, 0) << "not a number";
    // The decoder finds the first devInfo by name and then takes each following sibling whatever
    // it is called, so "other" counts as a device. The same walk turns "note" into a resource,
    // against two resources for the one resTag.
    ASSERT_EQ(back._devVec.size(), 2u);
    EXPECT_EQ(back._devVec[0].devRes.size(), 2u);
    EXPECT_STREQ(back._devVec[1].id, "");
    EXPECT_EQ(back._devVec[1].resnum, 0);

    // No root "devList": 0, the list empty, the header fields as they were.
    back._scsID = "kept";
    EXPECT_EQ(back.decode("<other><scsID>x</scsID></other>"), 0);
    // A missing root is not an error here. A caller that sees 0 and an empty list cannot tell it
    // from a document without devices.
    EXPECT_TRUE(back._devVec.empty());
    EXPECT_EQ(back._scsID, "kept");

    // Not XML: -1, the list already emptied.
    back._devVec.push_back(DEV_INFO{});
    EXPECT_EQ(back.decode("not <xml"), -1);
    EXPECT_TRUE(back._devVec.empty());

    // Refused arguments change nothing.
    back._devVec.push_back(DEV_INFO{});
    // This is a different case from text that does not parse: the null pointer and the negative
    // length are turned away before the list is cleared, so the record pushed above is still
    // there.
    EXPECT_EQ(back.decode(nullptr, 4), -1);
    EXPECT_EQ(back.decode("<devList/>", -1), -1);
    EXPECT_EQ(back._devVec.size(), 1u);
}

// ---- device data ----

DEV_LIVE_DATA data(const char* id, double val, const std::string& desc) {
    // As in resource(), the zeroed record supplies the terminator after strncpy. Only the id, the
    // value and the description vary.
    DEV_LIVE_DATA d{};
    strcpy(d.id, id);
    strcpy(d.time, "2024-01-02 03:04:05");
    d.isAlarm = 1;
    d.aType = -2;
    d.level = 3;
    d.val = val;
    strcpy(d.unit, "kPa");
    strncpy(d.desc, desc.c_str(), sizeof d.desc - 1);
    return d;
}

TEST(McdDevData, DocumentAndRoundTrip) {
    CFLMCDReportDevDataRequest m;
    m._devId = "dev";
    m._devType = 4;
    m._num = 9;
    // 2.5 and -0.125 have exact binary forms, so they can be compared with == after the trip
    // through text.
    m._dataList = {data("p1", 2.5, std::string(1000, 'd')), data("p2", -0.125, "x")};
    ASSERT_EQ(m.encode(), 0);
    const std::string head =
        kDecl + "<root>\n\t<devId>dev</devId>\n\t<devType>4</devType>\n\t<num>9</num>\n\t<Data id=\"p1\" ";
    // Only the beginning of the document and its second record are compared as text; the
    // 1000-character description between them is checked after decoding.
    EXPECT_EQ(m._encodeBuf.substr(0, head.size()), head);
    EXPECT_NE(m._encodeBuf.find("<Data id=\"p2\" time=\"2024-01-02 03:04:05\" isAlarm=\"1\" aType=\"-2\" level=\"3\" "
                                "val=\"-0.125\" unit=\"kPa\" desc=\"x\" />\n</root>\n"),
              std::string::npos);

    CFLMCDReportDevDataRequest back;
    ASSERT_EQ(decodeExact(back, m._encodeBuf), 0);
    EXPECT_EQ(back._devId, "dev");
    EXPECT_EQ(back._devType, 4);
    EXPECT_EQ(back._num, 9);
    ASSERT_EQ(back._dataList.size(), 2u);
    EXPECT_EQ(back._dataList[0].val, 2.5);
    EXPECT_EQ(back._dataList[0].desc, std::string(1000, 'd'));
    EXPECT_EQ(back._dataList[1].aType, -2);
    ASSERT_EQ(back.encode(), 0);
    EXPECT_EQ(back._encodeBuf, m._encodeBuf);
}

TEST(McdDevData, OddDocuments) {
    CFLMCDReportDevDataRequest m;
    m._dataList = {data("old", 1, "")};
    m._devId = "old";
    // Not XML: -1, nothing changed.
    EXPECT_EQ(m.decode("<root><Data"), -1);
    // This order differs from the device list, which empties its records before parsing. Here the
    // text must parse before anything is replaced.
    EXPECT_EQ(m._dataList.size(), 1u);
    EXPECT_EQ(m._devId, "old");
    // A foreign sibling is one more record; the records are replaced.
    ASSERT_EQ(m.decode("<root><num>1</num><Data id=\"a\" val=\"x\"/><x/></root>"), 0);
    ASSERT_EQ(m._dataList.size(), 2u);
    EXPECT_STREQ(m._dataList[0].id, "a");
    EXPECT_EQ(m._dataList[0].val, 0.0);
    EXPECT_STREQ(m._dataList[1].id, "");
    // An absent devId sets the field to empty, so the "old" from before does not survive a
    // document that parsed.
    EXPECT_EQ(m._devId, "");
    // Without the root: empty texts, zeros and no records.
    ASSERT_EQ(m.decode("<top><devId>x</devId><Data/></top>"), 0);
    // A missing root again gives 0, but here the header fields are reset too, where the device
    // list keeps its own.
    EXPECT_TRUE(m._dataList.empty());
    EXPECT_EQ(m._num, 0);
    EXPECT_EQ(m.decode(nullptr, 0), -1);
}

TEST(McdReports, Heads) {
    CFLMCDReportDevListRequest list;
    strcpy(list._destIp, "h");
    list._destPort = 1;
    // Serializing does not encode: the list was never encoded, so the expected body is empty.
    EXPECT_EQ(serialized(list), frame_for(list, "", kXml));
    CFLMCDReportDevDataRequest data;
    strcpy(data._destIp, "h");
    data._destPort = 1;
    // The document must be built before it is attached, since the attach call takes the address
    // and size of _encodeBuf.
    ASSERT_EQ(data.encode(), 0);
    data.attachLargeBody(&data._encodeBuf[0], (int)data._encodeBuf.size());
    // The head announces the attached body.
    std::string head = frame_for(data, "", kOctet, (int)data._encodeBuf.size());
    // Only as many bytes as the expected head has are compared, so the check says nothing about
    // what may follow it.
    EXPECT_EQ(serialized(data).substr(0, head.size()), head);
    CFLMCDReportDevListResponse a;
    EXPECT_EQ(serialized(a), frame_for(a, "", kOctet));
    CFLMessage* heads[] = {&list, &data, &a};
    // Each message gets three bytes of body. With 9 announced, the body counts as incomplete and
    // gives -1. With 9000 announced it is a large one, so the reader accepts the head with what is
    // there and returns the whole frame length.
    for (CFLMessage* m : heads) {
        EXPECT_EQ(read_body(*m, "abc", kOctet, 9), -1);
        EXPECT_EQ(read_body(*m, "abc", kOctet, 9000), (int)frame_for(*m, "abc", kOctet, 9000).size());
    }
}

// ---- device control ----

TEST(McdDevControl, BodiesBothWays) {
    // The expected bodies also fix the key names, among them _ctrID with its underscore beside the
    // plain id and label, and the order in which they are written: the result puts desc before
    // res.
    const FrameCase cases[] = {
        {"command", req<CFLMCDDevControlRequest>([](CFLMCDDevControlRequest& m) {
             strcpy(m._id, "dev1");
             strcpy(m._ctrID, "c7");
             m._label = -1;
             m._op = 2;
             strcpy(m._param, "on");
         }),
         kOctet, "id=dev1&_ctrID=c7&label=-1&op=2&param=on"},
        {"new command", req<CFLMCDDevControlRequest>(), kOctet, "id=&_ctrID=&label=0&op=0&param="},
        {"result", res<CFLMCDDevControlResponse>([](CFLMCDDevControlResponse& m) {
             m._res = -3;
             strcpy(m._desc, "busy");
         }),
         kOctet, "desc=busy&res=-3"},
    };
    check_frames_both_ways(cases);

    CFLMCDDevControlResponse m;
    // The 5 must give way to the -3 that is read. The same message is then read again, and res,
    // absent from that body, goes back to 0.
    m._res = 5;
    EXPECT_EQ(read_body(m, "res=-3", kOctet), (int)frame_for(m, "res=-3", kOctet).size());
    EXPECT_EQ(m._res, -3);
    EXPECT_STREQ(m._desc, "");
    EXPECT_EQ(read_body(m, "desc=x", kOctet, 9000), (int)frame_for(m, "desc=x", kOctet, 9000).size());
    EXPECT_STREQ(m._desc, "x") << "the inline part of an announced large body";
    EXPECT_EQ(m._res, 0);
    // 40 bytes is below the large-body limit, so the six that arrived are too few and the read
    // fails.
    EXPECT_EQ(read_body(m, "desc=x", kOctet, 40), -1);
}

// ---- PES channel ids ----

TEST(PesChannelIds, DocumentInKeyOrderAndBack) {
    CFLPESGetChnlIdResponse m;
    m._devId = "dev";
    // The entries go in as b, then a, but a std::map iterates in key order, so a is written first.
    m.mapScsChnId["b"] = "2";
    m.mapScsChnId["a"] = "1";
    ASSERT_EQ(m.encode(), 0);
    EXPECT_EQ(m._encodeBuf, kDecl +
                                "<root>\n\t<_devId>dev</_devId>\n"
                                "\t<Data scsChnID=\"a\" platformChnId=\"1\" />\n"
                                "\t<Data scsChnID=\"b\" platformChnId=\"2\" />\n</root>\n");
    CFLPESGetChnlIdResponse back;
    ASSERT_EQ(decodeExact(back, m._encodeBuf), 0);
    EXPECT_EQ(back._devId, "dev");
    EXPECT_EQ(back.mapScsChnId, m.mapScsChnId);
}

TEST(PesChannelIds, ReceivedDocuments) {
    using Map = std::map<std::string, std::string>;
    struct Case {
        const char* what;
        const char* doc;
        int result;
        const char* devId;
        // The map expected after the decode. Each case starts from a message holding "old", so an
        // empty expectation means the decoder cleared it.
        Map map;
    } cases[] = {
        {"a later entry wins",
         "<root><Data scsChnID=\"c\" platformChnId=\"1\"/><Data scsChnID=\"c\" platformChnId=\"2\"/></root>",
         0,
         "",
         {{"c", "2"}}},
        {"no attributes, a foreign sibling",
         "<root><_devId>d</_devId><Data/><x scsChnID=\"k\"/></root>",
         0,
         "d",
         {{"", ""}, {"k", ""}}},
        {"no root", "<other><_devId>d</_devId><Data scsChnID=\"c\"/></other>", 0, "", {}},
        {"not XML: nothing changed", "<root", -1, "old", {{"old", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLPESGetChnlIdResponse m;
        m._devId = "old";
        m.mapScsChnId["old"] = "1";
        // One entry is stored for each element from the first Data on. Absent attributes become
        // empty strings, so a bare Data adds an entry with an empty key, and the sibling "x" adds
        // "k" with an empty value.
        EXPECT_EQ(m.decode(std::string(c.doc)), c.result);
        EXPECT_EQ(m._devId, c.devId);
        EXPECT_EQ(m.mapScsChnId, c.map);
    }
    CFLPESGetChnlIdResponse m;
    EXPECT_EQ(m.decode(nullptr, 1), -1);
    EXPECT_EQ(m.decode("<root/>", -2), -1);
}

TEST(PesChannelIds, RequestAndHeads) {
    const FrameCase cases[] = {
        {"empty id", req<CFLPESGetChnlIdRequest>(), kOctet, "_devId="},
        {"an id", req<CFLPESGetChnlIdRequest>([](CFLPESGetChnlIdRequest& m) { m._devId = "dev-1"; }), kOctet,
         "_devId=dev-1"},
    };
    check_frames_both_ways(cases);
    CFLPESGetChnlIdRequest r;
    r._devId = "old";
    EXPECT_EQ(read_body(r, "other=1", kOctet), (int)frame_for(r, "other=1", kOctet).size());
    // An absent _devId empties the field; the former value is not kept.
    EXPECT_EQ(r._devId, "");
    // The request does not take a large body: 9000 announced is refused here, while the response
    // below accepts the same length because its document is handled apart from the head.
    EXPECT_EQ(read_body(r, "_devId=x", kOctet, 9000), -1);
    strcpy(r._destIp, "h");
    // With the seven characters of "_devId=" the body is 8207 bytes, past the 8192-byte limit for
    // a body sent with its head.
    r._devId = std::string(8200, 'x');
    EXPECT_EQ(r.serialize(), -1) << "a body over the inline limit is refused";

    CFLPESGetChnlIdResponse a;
    EXPECT_EQ(serialized(a), frame_for(a, "", kXml));
    EXPECT_EQ(read_body(a, "abc", kXml, 9), -1);
    EXPECT_EQ(read_body(a, "abc", kXml, 9000), (int)frame_for(a, "abc", kXml, 9000).size());
}

}  // namespace
