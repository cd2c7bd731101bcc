// Disks and encode plans: the four URL-form requests, the disk document the
// disk answer builds apart from the frame, the encode-plan document carried
// in the frame body, and the salt answers.
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <string>

#include "cu_frames.h"
#include "protocol/CFL_CU/CFL_CU_DiskInfo.h"
#include "protocol/CFL_CU/CFL_CU_EncodePlan.h"

namespace {

using namespace cu_test;

// The expected texts put the root element right after this declaration, with no line break
// between. The readers do not depend on it: several disk documents below are decoded without one.
const char* const kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Starts from a zeroed record because whole records are compared with memcmp further down, where a
// member left unset could differ by chance. The fixed values differ from one another, so two
// swapped attributes would show, and 255 is the top of the 8-bit range.
DISK_INFO disk(int32 id, uint32 volume, uint8 state) {
    DISK_INFO d{};
    d._diskId = id;
    d._volume = volume;
    d._freeSpace = 7;
    d._diskState = state;
    d._diskNum = 1;
    d._subareaNum = 2;
    d._signal = 255;
    return d;
}

// The encode types come first and the single elements after them, in the order the writer uses.
// Passing the two halves apart lets a case spoil one and keep the other valid.
std::string plan_doc(const std::string& encodes, const std::string& rest) {
    return std::string(kDecl) + "<EncodeInfo>" + encodes + rest + "</EncodeInfo>";
}
// A complete set of the elements that follow the encode types, so that in the cases using it only
// the "Encodes" part decides the result.
const char* const kPlanTail = "<CommEncode encode=\"c\"/><BitRate bit=\"5\"/><DevId id=\"d\"/>";

}  // namespace

// The cases named "new" pin the values a constructor leaves, since each key is written even when
// its field is empty or zero. The filled cases pin the order of the keys and how numbers and texts
// are printed.
TEST(DiskEncodePlan, RequestsBothWays) {
    // With its NUL this id takes 64 bytes of the field it is copied into by strcpy, so a longer
    // one must not be used here.
    const std::string id63(63, 'd');
    const FrameCase cases[] = {
        {"new disk query", req<CFLCUGetDiskInfoRequest>(), kOctet, "_deviceId="},
        {"disk query",
         req<CFLCUGetDiskInfoRequest>([&](CFLCUGetDiskInfoRequest& m) { strcpy(m._deviceId, id63.c_str()); }), kOctet,
         "_deviceId=" + id63},
        {"new disk control", req<CFLCUControlDiskRequest>(), kOctet, "_deviceId=&_diskId=0&_cmd=0"},
        {"disk control", req<CFLCUControlDiskRequest>([&](CFLCUControlDiskRequest& m) {
             strcpy(m._deviceId, id63.c_str());
             // The signed id goes out as its unsigned 32-bit value: -1 becomes 4294967295, the
             // same text as the largest command below.
             m._diskId = -1;
             m._cmd = 4294967295u;
         }),
         kOctet, "_deviceId=" + id63 + "&_diskId=4294967295&_cmd=4294967295"},
        {"new plan query", req<CFLCUGetEncodePlanRequest>(), kOctet, "_devId=&_channel=0&_expectTime=0&_capacity=0"},
        {"plan query", req<CFLCUGetEncodePlanRequest>([](CFLCUGetEncodePlanRequest& m) {
             // The blank is expected unchanged in the body; values are not percent-encoded despite
             // the URL-like form.
             strcpy(m._devId, "dev 1");
             // Written unsigned as well: 4294967296 - 2 gives 4294967294.
             m._channel = -2;
             m._expectTime = 3;
             m._capacity = 4;
         }),
         kOctet, "_devId=dev 1&_channel=4294967294&_expectTime=3&_capacity=4"},
        {"new plan", req<CFLCUSetEncodePlanRequest>(), kOctet,
         "_devId=&_channel=0&_expectTime=0&_encodeType=&_bitRate=0"},
        {"plan", req<CFLCUSetEncodePlanRequest>([](CFLCUSetEncodePlanRequest& m) {
             strcpy(m._devId, "d");
             m._channel = 1;
             m._expectTime = 2;
             // The encode type is a std::string, unlike the fixed id arrays, so all 300 characters
             // must reach the body.
             m._encodeType = std::string(300, 'h');
             m._bitRate = 2048;
         }),
         kOctet, "_devId=d&_channel=1&_expectTime=2&_encodeType=" + std::string(300, 'h') + "&_bitRate=2048"},
    };
    check_frames_both_ways(cases);
}

TEST(DiskEncodePlan, RequestReadings) {
    CFLCUSetEncodePlanRequest set;
    // A new request holds 0 here, so 9 is what tells an untouched field from one reset by the
    // reader.
    set._bitRate = 9;
    const std::string type300(300, 't');
    // Two length rules meet in one body: the 70-character id is cut to 63 to leave room for its
    // NUL, while the 300-character type is kept and loses only the blank at either end.
    ASSERT_GT(read_body(set, "_devId=" + std::string(70, 'i') + "&_encodeType= " + type300 + " ", kOctet), 0);
    EXPECT_EQ(set._encodeType, type300) << "the encode type is taken whole";
    EXPECT_EQ(std::string(set._devId), std::string(63, 'i'));
    EXPECT_EQ(set._bitRate, 9u) << "an absent key leaves its field";

    CFLCUControlDiskRequest control;
    // The body has 11 characters where 20 are announced. This request answers -1, while the disk
    // answer further down gives -2 for the same situation.
    EXPECT_EQ(read_body(control, "_deviceId=x", kOctet, 20), -1) << "an incomplete body";
}

// encode() builds the text from _diskInfos and keeps it in the message, where GetEncodeBuf() and
// GetEncodeBufLen() reach it; decode() goes the other way and adds to _diskInfos. The id -1 passes
// through the text as 4294967295 and must come back as -1.
TEST(DiskEncodePlan, DiskDocumentWrittenAndReadBack) {
    CFLCUGetDiskInfoResponse m;
    m._diskInfos.push_back(disk(-1, 4294967295u, 3));
    ASSERT_EQ(m.encode(), 0);
    m._diskInfos.push_back(disk(2, 10, 0));
    ASSERT_EQ(m.encode(), 0) << "a second encode() replaces the text";
    const std::string two = std::string(kDecl) +
                            "<DiskInfo count=\"2\">"
                            "<Disk diskId=\"4294967295\" volume=\"4294967295\" freeSpace=\"7\" diskState=\"3\" "
                            "diskNum=\"1\" subareaNum=\"2\" signal=\"255\"/>"
                            "<Disk diskId=\"2\" volume=\"10\" freeSpace=\"7\" diskState=\"0\" "
                            "diskNum=\"1\" subareaNum=\"2\" signal=\"255\"/></DiskInfo>";
    // Asserted, not just expected, because the check of the terminator below indexes the buffer at
    // exactly this length.
    ASSERT_EQ(m.GetEncodeBufLen(), two.size());
    EXPECT_EQ(std::string(m.GetEncodeBuf()), two);
    EXPECT_EQ(m.GetEncodeBuf()[two.size()], 0) << "the text is terminated, the NUL not counted";

    // Decoding appends: the same document twice gives each disk twice.
    CFLCUGetDiskInfoResponse back;
    ASSERT_EQ(back.decode(m.GetEncodeBuf(), (int)m.GetEncodeBufLen()), 0);
    ASSERT_EQ(back.decode(m.GetEncodeBuf(), (int)m.GetEncodeBufLen()), 0);
    // Must stop the test on failure, since the lines below index up to element 3.
    ASSERT_EQ(back._diskInfos.size(), 4u);
    EXPECT_EQ(back._diskInfos[0]._diskId, -1);
    EXPECT_EQ(back._diskInfos[0]._volume, 4294967295u);
    EXPECT_EQ(back._diskInfos[0]._signal, 255);
    // Indexes 1 and 3 are the second disk as read by the first and by the second decode; both must
    // equal the source record in every byte.
    EXPECT_EQ(memcmp(&back._diskInfos[1], &m._diskInfos[1], sizeof(DISK_INFO)), 0);
    EXPECT_EQ(memcmp(&back._diskInfos[3], &m._diskInfos[1], sizeof(DISK_INFO)), 0);
    EXPECT_EQ(back._data, nullptr) << "decode() leaves the text alone";

    // No disks: the document encode() writes for them reads back as none.
    CFLCUGetDiskInfoResponse none;
    ASSERT_EQ(none.encode(), 0);
    EXPECT_EQ(std::string(none.GetEncodeBuf()), std::string(kDecl) + "<DiskInfo count=\"0\"/>");
    // An empty list is a success, not an error, and it does not clear the four disks already held.
    EXPECT_EQ(decode_exact(back, none.GetEncodeBuf()), 0);
    EXPECT_EQ(back._diskInfos.size(), 4u);
}

TEST(DiskEncodePlan, DiskDocumentReadings) {
    // Each row gives the return value, the number of disks held afterwards and the exact text
    // printed on standard output. A "Disk" without attributes still counts as one, and an unknown
    // sibling such as "X" is passed over.
    struct Case {
        const char* what;
        std::string doc;
        int result;
        size_t disks;
        const char* printed;
        size_t cut;  // bytes left out of the length given
    } cases[] = {
        {"narrow fields keep 8 bits", "<DiskInfo><Disk diskState='300' diskNum='256' signal='-1'/></DiskInfo>", 0, 1,
         "", 0},
        {"count is not read", "<DiskInfo count='9'><Disk/><X/><Disk/></DiskInfo>", 0, 2, "", 0},
        {"no root", "<Other><Disk/></Other>", -1, 0, "decode error", 0},
        {"not XML", "disks", -1, 0, "decode error", 0},
        {"the length ends the text", "<DiskInfo><Disk/></DiskInfo>", -1, 0, "decode error", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUGetDiskInfoResponse m;
        std::string printed;
        // Cutting 3 characters leaves the closing tag as "</DiskIn". The text is then malformed,
        // and not even the complete "Disk" before it is kept.
        EXPECT_EQ(decode_exact(m, c.doc.substr(0, c.doc.size() - c.cut), &printed), c.result);
        EXPECT_EQ(printed, c.printed);
        EXPECT_EQ(m._diskInfos.size(), c.disks);
    }
    CFLCUGetDiskInfoResponse m;
    ASSERT_EQ(decode_exact(m, cases[0].doc), 0);
    // The low 8 bits remain: 300 - 256 = 44, 256 becomes 0 and -1 becomes 255.
    EXPECT_EQ(m._diskInfos.at(0)._diskState, 44);
    EXPECT_EQ(m._diskInfos.at(0)._diskNum, 0);
    EXPECT_EQ(m._diskInfos.at(0)._signal, 255);

    // Refused at once: nothing read, nothing printed, nothing changed.
    std::string doc = "<DiskInfo><Disk/></DiskInfo>";
    std::string printed;
    // Captured to tell this refusal from a parse failure, which returns -1 too but prints "decode
    // error".
    testing::internal::CaptureStdout();
    EXPECT_EQ(m.decode(&doc[0], 0), -1);
    EXPECT_EQ(m.decode(nullptr, 10), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // The one disk is left from the successful decode above.
    EXPECT_EQ(m._diskInfos.size(), 1u);
}

TEST(DiskEncodePlan, DiskAnswerIsTheHeadAlone) {
    CFLCUGetDiskInfoResponse m;
    m._diskInfos.push_back(disk(1, 2, 3));
    ASSERT_EQ(m.encode(), 0);
    // encode() has to come first, as it produces the text and the length handed over here.
    ASSERT_EQ(m.attachLargeBody(m.GetEncodeBuf(), (int)m.GetEncodeBufLen()), 0);
    // The head; the attached body follows it apart.
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(m.GetEncodeBufLen()) + "\r\n" +
                             asynch("CU_GetDiskInfo") + "\r\n";
    // Only as many characters as the head has are compared, so this says nothing about what
    // serialized() returns after them.
    EXPECT_EQ(serialized(m).substr(0, head.size()), head) << "no content type of its own, the attached body announced";

    std::string cut = frame_for(m, "<DiskInfo/>", "", 20);
    EXPECT_EQ(m.deserialize(&cut[0], (int)cut.size()), -2) << "a body that has not fully arrived";
}

TEST(DiskEncodePlan, EncodePlanDocumentBothWays) {
    CFLCUGetEncodePlanResponse m;
    // The second type holds both characters that XML requires to be escaped in an attribute, so
    // the writer must escape them and the reader must undo it.
    m._encodeTypes = {"A", "B&<"};
    m._commEncodeType = "H264";
    m._bitRate = 4294967295u;
    strcpy(m._devId, "dev");
    const std::string doc = plan_doc("<Encodes count=\"2\"><Encode type=\"A\"/><Encode type=\"B&amp;&lt;\"/></Encodes>",
                                     "<CommEncode encode=\"H264\"/><BitRate bit=\"-1\"/><DevId id=\"dev\"/>");
    check_both_ways(m, frame_for(m, doc, kXml));

    CFLCUGetEncodePlanResponse back;
    back._encodeTypes = {"old"};
    ASSERT_GT(read_body(back, doc, kXml), 0);
    EXPECT_EQ(back._encodeTypes, (std::deque<std::string>{"old", "A", "B&<"})) << "types are appended";
    EXPECT_EQ(back._commEncodeType, "H264");
    EXPECT_EQ(back._bitRate, 4294967295u) << "written signed, read unsigned";
    EXPECT_STREQ(back._devId, "dev");

    // Empty values are still written as elements. They have to be, because the reader refuses a
    // plan whose "BitRate" is missing.
    CFLCUGetEncodePlanResponse none;
    check_both_ways(none, frame_for(none,
                                    plan_doc("<Encodes count=\"0\"/>",
                                             "<CommEncode encode=\"\"/><BitRate bit=\"0\"/><DevId id=\"\"/>"),
                                    kXml));
}

TEST(DiskEncodePlan, EncodePlanReadings) {
    const std::string three = "<Encode type='a'/><Encode type='b'/><Encode type='c'/>";
    // The count works as a switch, not as a limit: 0 skips the children, while 1 reads all three,
    // giving 1 + 3 = 4 with the type held before. A count above 0 with no child fails.
    struct Case {
        const char* what;
        std::string doc;
        int ok;
        size_t types;
    } cases[] = {
        {"count 0 with three", plan_doc("<Encodes count='0'>" + three + "</Encodes>", kPlanTail), 1, 1},
        {"count 1 with three", plan_doc("<Encodes count='1'>" + three + "</Encodes>", kPlanTail), 1, 4},
        {"count above 0 without any", plan_doc("<Encodes count='2'/>", kPlanTail), 0, 1},
        {"no bit rate", plan_doc("<Encodes count='0'/>", "<CommEncode encode='c'/><DevId id='d'/>"), 0, 1},
        {"no root", "<Other/>", 0, 1},
        {"not XML", "plan", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUGetEncodePlanResponse m;
        // One type held beforehand shows that a failed read neither clears the list nor adds to
        // it.
        m._encodeTypes = {"old"};
        int r = read_body(m, c.doc, kXml);
        if (c.ok)
            EXPECT_GT(r, 0);
        else
            EXPECT_EQ(r, -1);
        EXPECT_EQ(m._encodeTypes.size(), c.types);
    }
    CFLCUGetEncodePlanResponse m;
    ASSERT_GT(read_body(m,
                        plan_doc("<Encodes count='0'/>", "<CommEncode encode='c'/><BitRate bit='5'/><DevId id='" +
                                                             std::string(40, 'i') + "'/>"),
                        kXml),
              0);
    // This answer keeps 31 characters of the id, fewer than the 63 the plan request keeps in its
    // field of the same name.
    EXPECT_EQ(std::string(m._devId), std::string(31, 'i'));
    EXPECT_EQ(read_body(m, plan_doc("<Encodes count='0'/>", kPlanTail), kXml, 500), -1) << "an incomplete body";
}

TEST(DiskEncodePlan, OversizedEncodePlanIsNotSent) {
    CFLCUGetEncodePlanResponse m;
    // Each type adds 25 characters, as in <Encode type="eeeeeeee"/>, so 800 of them make 20000,
    // well over the limit.
    m._encodeTypes.assign(800, std::string(8, 'e'));
    EXPECT_EQ(m.serialize(), -1) << "a document over 8191 characters is refused, not cut";
    EXPECT_EQ(m.getLength(), 0) << "no frame written";
    // The same message is used again to show that a refusal leaves it able to serialize once the
    // plan is short enough.
    m._encodeTypes.resize(2);
    EXPECT_EQ(m.serialize(), 0);
}

TEST(DiskEncodePlan, SaltAnswersNeedTheSalt) {
    CFLCUControlDiskResponse control;
    EXPECT_EQ(read_body(control, xml_body(""), kXml), -1);
    CFLCUSetEncodePlanResponse set;
    // Four characters are sent and three are kept: a salt that is too long is cut and the read
    // still succeeds, while a missing element fails it.
    ASSERT_GT(read_body(set, xml_body("  <useless>abcd</useless>\n"), kXml), 0);
    EXPECT_STREQ(set._salt, "abc");
}
