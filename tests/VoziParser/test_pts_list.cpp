/*
 * Checks CPraserPtsList in both directions: an XML list of pts elements read into a PtsMap keyed
 * by id, and such a map written back as XML. Well-formed lists go through read(), which captures
 * stdout because the parser reports bad documents by printing; tests that need an exact pointer
 * and length call fromStream() and do their own capture. Records are heap objects that end up in a
 * Map, whose destructor frees them. The writing tests build records with entry(), compare the text
 * of toStream() literally, then feed it back to read() to show that the two directions agree.
 */
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "VoziParser/PraserPtsList.h"

namespace {

// Owns the records of a map.
struct Map {
    PtsMap m;
    // The map owns what its pointers refer to, whether the parser or a test put them there, so a
    // record must sit in one Map only and under one id, or it would be deleted twice.
    ~Map() {
        for (auto& e : m) delete e.second;
    }
};

// Google Test allows one stdout capture at a time, so a test must not call this while its own
// capture is open. Without out, the captured text is dropped.
int read(const std::string& doc, Map& map, std::string* out = nullptr) {
    CPraserPtsList parser;
    testing::internal::CaptureStdout();
    int r = parser.fromStream(doc.data(), (int)doc.size(), map.m);
    std::string printed = testing::internal::GetCapturedStdout();
    if (out) *out = printed;
    return r;
}

TEST(PtsList, EntriesInIdOrderLastDuplicateWinsDefaultsKept) {
    std::string doc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
        "<PTSLIST>\n"
        "  <before id=\"77\" />\n"
        "  <pts id=\"9\" name=\"nine\" ip=\"10.0.0.9\" serverId=\"90\" type=\"1\" bandWidth=\"100\" ipy=\"10.1.0.9\""
        " port=\"9000\" coding=\"utf8\" picPort=\"9100\" picPorty=\"9200\" other=\"x\" />\n"
        "  <pts id=\"3\" name=\"first three\" port=\"1\" />\n"
        "  <server id=\"3\" name=\"second three\" ip=\"10.0.0.3\" />\n"
        "  <pts name=\"no id\" />\n"
        "</PTSLIST>\n";
    Map map;
    std::string printed;
    ASSERT_EQ(read(doc, map, &printed), 0);
    EXPECT_EQ(printed, "");
    std::vector<uint32> keys;
    for (auto& e : map.m) keys.push_back(e.first);
    // Id 3 occurs twice and gives one key, and the pts without an id is stored under 0, so the
    // four elements from the first pts on become three records. They come out ascending although 9
    // stands before 3 in the text.
    EXPECT_EQ(keys, (std::vector<uint32>{0, 3, 9})) << "the element before the first pts is not an entry";

    const Pts_Info& nine = *map.m[9];
    EXPECT_EQ(nine._id, 9u);
    EXPECT_STREQ(nine._name, "nine");
    EXPECT_STREQ(nine._ip, "10.0.0.9");
    EXPECT_EQ(nine._serverId, 90);
    EXPECT_EQ(nine._type, 1);
    EXPECT_EQ(nine._bandWidth, 100);
    EXPECT_STREQ(nine._ipy, "10.1.0.9");
    EXPECT_EQ(nine._port, 9000);
    EXPECT_STREQ(nine._coding, "utf8");
    EXPECT_EQ(nine.picPort, 9100);
    EXPECT_EQ(nine.picPorty, 9200);
    EXPECT_EQ(nine._connId, -1);

    const Pts_Info& three = *map.m[3];
    EXPECT_STREQ(three._name, "second three") << "an element of another name after the first pts is read";
    // The first element with id 3 had port 1. Reading 0 here shows that a duplicate replaces the
    // whole record and does not merge into the earlier one.
    EXPECT_EQ(three._port, 0) << "absent attributes keep their defaults";
    EXPECT_EQ(three._connId, -1);
    EXPECT_EQ(three._status, 0);
    EXPECT_EQ(three._heartbeat, 0u);
    EXPECT_STREQ(map.m[0]->_name, "no id");

    // A second list into the same map replaces (and frees) the records of
    // the same ids.
    ASSERT_EQ(read("<PTSLIST><pts id=\"9\" name=\"new nine\"/></PTSLIST>", map), 0);
    EXPECT_EQ(map.m.size(), 3u);
    EXPECT_STREQ(map.m[9]->_name, "new nine");
}

TEST(PtsList, LongTextsAreCutToTheirFields) {
    // Each text is longer than what is kept: 300 and 256 characters are cut to 255, 100 and 70 to
    // 63. The 256 case is one over the limit, where an off-by-one would show. Comparing through
    // std::string also needs the terminator to be in place after the cut.
    std::string name(300, 'n'), ip(100, 'i'), ipy(70, 'y'), coding(256, 'c');
    Map map;
    ASSERT_EQ(read("<PTSLIST><pts id=\"1\" name=\"" + name + "\" ip=\"" + ip + "\" ipy=\"" + ipy + "\" coding=\"" +
                       coding + "\"/></PTSLIST>",
                   map),
              0);
    const Pts_Info& p = *map.m[1];
    EXPECT_EQ(std::string(p._name), name.substr(0, 255));
    EXPECT_EQ(std::string(p._ip), ip.substr(0, 63));
    EXPECT_EQ(std::string(p._ipy), ipy.substr(0, 63));
    EXPECT_EQ(std::string(p._coding), coding.substr(0, 255));
}

TEST(PtsList, ReadsWithinItsLength) {
    CPraserPtsList parser;
    std::string doc = "<PTSLIST><pts id=\"5\" port=\"7\"/></PTSLIST>";
    // Exactly the document's bytes, no terminator behind them.
    std::vector<char> exact(doc.begin(), doc.end());
    Map map;
    EXPECT_EQ(parser.fromStream(exact.data(), (int)exact.size(), map.m), 0);
    // This stops the test on a wrong size, because operator[] on an absent id would insert a null
    // pointer and the next line would dereference it.
    ASSERT_EQ(map.m.size(), 1u);
    EXPECT_EQ(map.m[5]->_port, 7);

    // A length that ends inside the document cuts it.
    Map cut;
    std::string printed;
    testing::internal::CaptureStdout();
    // The root tag takes 9 characters and the start of pts up to its id value 11, so 20 ends
    // inside an open tag. That is a parse error, and the id already present in the text must not
    // leave a record behind.
    EXPECT_EQ(parser.fromStream(doc.data(), 20, cut.m), -1);
    printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed.compare(0, 9, "Error in "), 0) << printed;
    EXPECT_TRUE(cut.m.empty());

    testing::internal::CaptureStdout();
    EXPECT_EQ(parser.fromStream(doc.data(), 0, cut.m), -1);
    EXPECT_EQ(parser.fromStream(nullptr, 10, cut.m), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "nothing is printed for missing input";
}

TEST(PtsList, BadDocumentsPrintTheirLineAndLeaveTheMap) {
    struct Case {
        const char* doc;
        int result;
        const char* printed;  // the whole output, or its start for parse errors
        bool whole;
    } cases[] = {
        {"<PTSLIST><pts id=\"1\">", -1, "Error in :", false},
        {"not xml at all <", -1, "Error in :", false},
        {"", -1, "Error in :", false},
        {"<body><pts id=\"1\"/></body>", -1, "the body is null!\n", true},
        {"<PTSLIST><server id=\"1\"/></PTSLIST>", 0, "", true},
        {"<PTSLIST/>", 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc);
        Map map;
        // A record present beforehand makes both kinds of damage visible: a record added from a
        // rejected document would raise the size to 2, a cleared map would lower it to 0.
        map.m[42] = new Pts_Info();
        std::string doc = c.doc;
        std::string printed;
        CPraserPtsList parser;
        testing::internal::CaptureStdout();
        // The empty row is passed as one space of length 1. Length 0 is refused silently before
        // parsing, while this row expects the printed parse error.
        int r = parser.fromStream(doc.empty() ? " " : doc.c_str(), doc.empty() ? 1 : (int)doc.size(), map.m);
        printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(r, c.result);
        if (c.whole) {
            EXPECT_EQ(printed, c.printed);
        } else {
            EXPECT_EQ(printed.compare(0, strlen(c.printed), c.printed), 0) << printed;
            EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << "one line";
        }
        EXPECT_EQ(map.m.size(), 1u);
    }
}

Pts_Info* entry(uint32 id, const char* ip, int serverId, int port) {
    Pts_Info* p = new Pts_Info();
    p->_id = id;
    // strcpy checks no length, so ip must fit the field, which holds 63 characters and the
    // terminator.
    strcpy(p->_ip, ip);
    p->_serverId = serverId;
    p->_port = port;
    p->_connId = -1;
    return p;
}

TEST(PtsList, WritesOnlyFieldsWithValuesAndReadsThemBack) {
    CPraserPtsList parser;
    Map map;
    char buf[8192];
    int len = 0;
    // The fill makes a stray write visible: had toStream() started a document, the first byte
    // would no longer be x.
    memset(buf, 'x', sizeof buf);
    EXPECT_EQ(parser.toStream(map.m, buf, len), -1);
    EXPECT_EQ(buf[0], 'x') << "nothing written for an empty map";

    map.m[7] = entry(7, "10.0.0.7", 0, 9000);
    Pts_Info* full = entry(2, "10.0.0.2", 20, 9001);
    strcpy(full->_name, "two");
    strcpy(full->_ipy, "10.1.0.2");
    strcpy(full->_coding, "gbk");
    // A negative value shows that a number is left out only when it is 0, not when it is below 1;
    // record 7 has serverId 0 and gets no such attribute.
    full->_type = -1;
    full->_bandWidth = 50;
    full->picPort = 81;
    full->picPorty = 82;
    full->_status = 5;  // not part of the document
    map.m[2] = full;
    ASSERT_EQ(parser.toStream(map.m, buf, len), 0);
    std::string expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
        "<PTSLIST>\n"
        "  <pts id=\"2\" name=\"two\" ip=\"10.0.0.2\" serverId=\"20\" type=\"-1\" bandWidth=\"50\" ipy=\"10.1.0.2\""
        " port=\"9001\" coding=\"gbk\" picPort=\"81\" picPorty=\"82\" />\n"
        "  <pts id=\"7\" ip=\"10.0.0.7\" port=\"9000\" />\n"
        "</PTSLIST>\n";
    // len went in as 0 and the call succeeded, so it is purely an output: the text length without
    // the terminator that follows at buf[len].
    EXPECT_EQ(std::string(buf, (size_t)len), expected);
    EXPECT_EQ(buf[len], 0);

    Map back;
    ASSERT_EQ(read(std::string(buf, (size_t)len), back), 0);
    ASSERT_EQ(back.m.size(), 2u);
    for (auto& e : map.m) {
        const Pts_Info& a = *e.second;
        const Pts_Info& b = *back.m[e.first];
        EXPECT_EQ(b._id, a._id);
        EXPECT_STREQ(b._name, a._name);
        EXPECT_STREQ(b._ip, a._ip);
        EXPECT_EQ(b._serverId, a._serverId);
        EXPECT_EQ(b._type, a._type);
        EXPECT_EQ(b._bandWidth, a._bandWidth);
        EXPECT_STREQ(b._ipy, a._ipy);
        EXPECT_EQ(b._port, a._port);
        EXPECT_STREQ(b._coding, a._coding);
        EXPECT_EQ(b.picPort, a.picPort);
        EXPECT_EQ(b.picPorty, a.picPorty);
        EXPECT_EQ(b._status, 0);
    }

    EXPECT_EQ(parser.PacketXmlPtsList(nullptr, full), -1);
    EXPECT_EQ(parser.toStream(map.m, nullptr, len), -1);
}

TEST(PtsList, LargeListsAreReadAndTooLargeDocumentsAreNotWritten) {
    Map map;
    // In the written form a record takes at least 66 characters here, so 200 of them need over
    // 13000, well past the 8192 of the buffer.
    for (uint32 id = 1; id <= 200; ++id) map.m[id] = entry(id, "192.168.100.100", (int)id + 1000, 9000);
    CPraserPtsList parser;
    char buf[8192];
    // A length no successful call could return, so finding it unchanged proves that a failed write
    // leaves len alone.
    int len = -5;
    EXPECT_EQ(parser.toStream(map.m, buf, len), -1) << "the document does not fit 8192 bytes";
    EXPECT_EQ(len, -5);

    std::string doc = "<PTSLIST>";
    for (int id = 1; id <= 200; ++id)
        doc += "<pts id=\"" + std::to_string(id) + "\" ip=\"192.168.100.100\" serverId=\"" + std::to_string(id + 1000) +
               "\" port=\"9000\"/>";
    doc += "</PTSLIST>";
    // Makes sure the input really exceeds the size the writer refused, so the read below shows
    // that reading has no such limit.
    ASSERT_GT(doc.size(), 8192u);
    Map back;
    ASSERT_EQ(read(doc, back), 0);
    ASSERT_EQ(back.m.size(), 200u);
    EXPECT_EQ(back.m[200]->_serverId, 1200);
}

}  // namespace
