// Per-lane device traffic flow (a pugixml document of lane attributes), and
// the attribute tables and document helpers it is built on.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/CFL_PCSPTS/CFL_DevTrafficFlow.h"
#include "protocol/codec/CFL_PugiCodec.h"
#include "support/frames.h"

namespace {

// Builds lane messages from records with known values, serializes them to HTTP frames and compares
// the result with literal text, then parses the frames and checks the members. The helpers split
// the work: lane() supplies the records, document() and frame_of() the expected bytes, and
// lane_text() turns a record into text so that two can be compared. Objects returned by read_back
// belong to the test, which deletes them. The PugiCodec tests at the end call the table and
// document functions directly, with a small local record and a response object that serves as a
// body holder.
const char* kUrl = "http://127.0.0.1:9000/devTrafficFlow";

using Lane = CFLDevTrafficFlowRequest::TRAFFIC_FLOW_LANE_STATE;

// Every member holds base plus its position in the record (floats add a
// half), so a member written under another attribute's name shows.
Lane lane(int base) {
    // Offsets run up to 38, so lane(0), lane(100) and lane(200) share no value and a mix-up
    // between records shows as well. Halves are exact in binary floating point, so a member such
    // as 5.5 prints as "5.5" without rounding digits.
    Lane l;
    // The value needs more than 32 bits, so a cut to int on the way out or back would change it.
    l.DateTime = 1700000000000LL + base;
    l.DetectorID = base + 2;
    l.Volume = base + 3;
    l.FlowRate = base + 4;
    l.AverageSpeed = base + 5.5f;
    l.TimeOccupancy = base + 6.5f;
    l.TimeHeadway = base + 7.5f;
    l.Length = base + 8.5f;
    l.BackOfQueue = base + 9.5f;
    l.TravelTime = base + 10.5f;
    l.Delay = base + 11.5f;
    l.MotoVehicles = base + 12;
    l.SmallVehicles = base + 13;
    l.MediumVehicles = base + 14;
    l.LargeVehicles = base + 15;
    l.LongVehicles = base + 16;
    l.State = base + 17;
    l.Flow = base + 18;
    l.Period = base + 19;
    l.DrivingDir = base + 20;
    l.Direction = base + 21;
    l.PeriodBySeconds = base + 22;
    l.SpaceOccupyRatio = base + 23.5f;
    l.SpaceHeadway = base + 24.5f;
    l.nLeftVehicles = base + 25;
    l.nRightVehicles = base + 26;
    l.nStraightVehicles = base + 27;
    l.nUTurnVehicles = base + 28;
    l.nPassengerCarVehicles = base + 29;
    l.nLargeTruckVehicles = base + 30;
    l.nMidTruckVehicles = base + 31;
    l.nSaloonCarVehicles = base + 32;
    l.nMicrobusVehicles = base + 33;
    l.nMicroTruckVehicles = base + 34;
    l.nTricycleVehicles = base + 35;
    l.nMotorcycleVehicles = base + 36;
    l.nPasserbyVehicles = base + 37;
    l.nCustomFlowAttribute = base + 38;
    return l;
}

// The "flowState" line of lane(0).
const char* kLane0 =
    "\t<flowState DateTime=\"1700000000000\" DetectorID=\"2\" Volume=\"3\" FlowRate=\"4\" AverageSpeed=\"5.5\" "
    "TimeOccupancy=\"6.5\" TimeHeadway=\"7.5\" Length=\"8.5\" BackOfQueue=\"9.5\" TravelTime=\"10.5\" "
    "Delay=\"11.5\" MotoVehicles=\"12\" SmallVehicles=\"13\" MediumVehicles=\"14\" LargeVehicles=\"15\" "
    "LongVehicles=\"16\" State=\"17\" Flow=\"18\" Period=\"19\" DrivingDir=\"20\" Direction=\"21\" "
    "PeriodBySeconds=\"22\" SpaceOccupyRatio=\"23.5\" SpaceHeadway=\"24.5\" LeftVehicles=\"25\" "
    "RightVehicles=\"26\" StraightVehicles=\"27\" UTurnVehicles=\"28\" PassengerCarVehicles=\"29\" "
    "LargeTruckVehicles=\"30\" MidTruckVehicles=\"31\" SaloonCarVehicles=\"32\" MicrobusVehicles=\"33\" "
    "MicroTruckVehicles=\"34\" TricycleVehicles=\"35\" MotorcycleVehicles=\"36\" PasserbyVehicles=\"37\" "
    "CustomFlowAttribute=\"38\" />\n";

// The arguments are pasted in unescaped, so a caller expecting escaped output passes the escaped
// spelling, such as "ch&lt;1&gt;". The count is a text of its own and need not agree with the
// number of lane lines, which lets the reader tests send contradictory documents. Each lane line
// brings its own tab and newline.
std::string document(const std::string& channel, const std::string& direct, const std::string& count,
                     const std::string& lanes) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<DevTrafficFlow>\n\t<channelId>" + channel +
           "</channelId>\n\t<direct>" + direct + "</direct>\n\t<trafficLaneNum>" + count + "</trafficLaneNum>\n" +
           lanes + "</DevTrafficFlow>\n";
}

// The URL matches the destination set in RequestBothWays, so the same frame serves both as
// expected output and as parser input.
std::string frame_of(const std::string& body) { return request_frame(kUrl, kXml, asynch("devTrafficFlow"), body); }

// The body of a one-lane message: every attribute of the lane as written.
std::string lane_text(const Lane& l) {
    CFLDevTrafficFlowRequest m;
    m._trafficLaneNum = 1;
    m._stuTrafficLane[0] = l;
    std::string f = serialized(m);
    // The first blank line ends the HTTP head; adding 4 steps over its "\r\n\r\n" to the first
    // body byte.
    return f.substr(f.find("\r\n\r\n") + 4);
}

// Compares the 38 attributes (a byte comparison would include padding).
void expect_lane(const Lane& a, const Lane& b) {
    // Both sides pass through the same writer, so a member the writer dropped would look equal
    // here. The three direct comparisons below look at the members themselves: the first, one
    // float in the middle and the last.
    EXPECT_EQ(lane_text(a), lane_text(b)) << "lane records differ";
    EXPECT_EQ(a.DateTime, b.DateTime);
    EXPECT_FLOAT_EQ(a.Delay, b.Delay);
    EXPECT_EQ(a.nCustomFlowAttribute, b.nCustomFlowAttribute);
}

// The search resumes one character after the last hit, so overlapping matches would count too; the
// needles used here cannot overlap themselves.
size_t count_of(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

TEST(DevTrafficFlow, RequestBothWays) {
    CFLDevTrafficFlowRequest m;
    strcpy(m._destIp, "127.0.0.1");
    m._destPort = 9000;
    // The angle brackets are markup characters: the body must carry them as entities and the
    // reader must give them back plain.
    strcpy(m._channelId, "ch<1>");
    strcpy(m._direct, "2");
    m._trafficLaneNum = 2;
    m._stuTrafficLane[0] = lane(0);
    m._stuTrafficLane[1] = lane(100);
    m._stuTrafficLane[2] = lane(200);  // not in use
    std::string f = serialized(m);
    std::string body = f.substr(f.find("\r\n\r\n") + 4);
    EXPECT_EQ(f, frame_of(body));
    // The first lane byte for byte; the second has the same 38 attributes.
    size_t at = body.find("\t<flowState", body.find(kLane0) + 1);
    // The search for the second lane started one character into the first lane's line, past its
    // leading tab, so it cannot find the first lane again.
    ASSERT_NE(at, std::string::npos);
    // The length runs from the tab through the newline, both included, to match the shape of
    // kLane0.
    std::string second = body.substr(at, body.find('\n', at) + 1 - at);
    // The second lane's text was cut from this very body, so this comparison proves the frame
    // around it and the first lane, not its values. The attribute count, the DateTime check and
    // the read-back below cover those.
    EXPECT_EQ(body, document("ch&lt;1&gt;", "2", "2", kLane0 + second));
    EXPECT_EQ(count_of(body, "<flowState"), 2u);
    EXPECT_EQ(count_of(second, "=\""), 38u);
    EXPECT_NE(second.find("DateTime=\"1700000000100\" DetectorID=\"102\""), std::string::npos);
    EXPECT_EQ(body.back(), '\n');

    CFLDevTrafficFlowRequest* r = read_back<CFLDevTrafficFlowRequest>(f);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->_channelId, "ch<1>");
    EXPECT_STREQ(r->_direct, "2");
    EXPECT_EQ(r->_trafficLaneNum, 2);
    expect_lane(r->_stuTrafficLane[0], lane(0));
    expect_lane(r->_stuTrafficLane[1], lane(100));
    // The sender's third slot held Volume 203, but the count of 2 kept it out of the document, so
    // the receiver's slot still has its initial 0.
    EXPECT_EQ(r->_stuTrafficLane[2].Volume, 0);
    delete r;
}

TEST(DevTrafficFlow, LaneCountsWritten) {
    // The writer limits the count to 0 through 8: -3 writes no lanes and the text "0", 12 writes
    // eight lanes and the text "8".
    struct {
        int num;
        size_t elements;
        const char* count;
    } cases[] = {{0, 0, "0"}, {-3, 0, "0"}, {8, 8, "8"}, {12, 8, "8"}};
    for (auto& c : cases) {
        CFLDevTrafficFlowRequest m;
        m._trafficLaneNum = c.num;
        for (int i = 0; i < 8; ++i) m._stuTrafficLane[i] = lane(i);
        std::string f = serialized(m);
        ASSERT_FALSE(f.empty()) << c.num;
        EXPECT_EQ(count_of(f, "<flowState"), c.elements) << c.num;
        // The trailing "<" closes the number, so "8" cannot match the start of a longer count such
        // as "80".
        EXPECT_NE(f.find(std::string("<trafficLaneNum>") + c.count + "<"), std::string::npos)
            << c.num << ": the count tells the lanes written";
    }
}

TEST(DevTrafficFlow, ReaderLanes) {
    std::string ten;
    // Element i carries Volume i + 1, so the value found in a slot tells which element filled it.
    for (int i = 0; i < 10; ++i) ten += "\t<flowState Volume=\"" + std::to_string(i + 1) + "\" />\n";
    std::string two = "\t<flowState Volume=\"1\" />\n\t<flowState Volume=\"2\" />\n";
    struct {
        std::string count;
        std::string lanes;
        int lanesRead;
        int num;
    } cases[] = {
        {"10", ten, 8, 8},  // further elements ignored; the count kept to the lanes read
        {"3", two, 2, 2},   // more promised than sent
        {"1", two, 2, 1},   // fewer promised than sent: all are read
        {"-4", two, 2, 0}, {"0", "", 0, 0},
    };
    for (auto& c : cases) {
        CFLDevTrafficFlowRequest in;
        // No element sends -1, so a slot still holding it was never written, which a default of 0
        // could not show as clearly.
        for (int i = 0; i < 8; ++i) in._stuTrafficLane[i].Volume = -1;
        std::string fr = frame_of(document("c", "d", c.count, c.lanes));
        EXPECT_EQ(in.deserialize(&fr[0], (int)fr.size()), (int)fr.size()) << c.count;
        // The count kept is the announced one limited to the range from 0 to the lanes read. With
        // two elements, "3" becomes 2, "1" stays 1 and "-4" becomes 0; ten elements announced as
        // "10" give 8.
        EXPECT_EQ(in._trafficLaneNum, c.num) << c.count;
        // Slots are filled by the elements present, whatever the count says: "1" with two elements
        // still fills the second slot. Code using the message must therefore go by
        // _trafficLaneNum, not by what the slots contain.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(in._stuTrafficLane[i].Volume, i < c.lanesRead ? i + 1 : -1) << c.count << " lane " << i;
    }
}

TEST(DevTrafficFlow, AbsentAttributesKeepTheirMembers) {
    std::string line = kLane0;
    size_t at = line.find(" Delay=\"11.5\"");
    line.erase(at, strlen(" Delay=\"11.5\""));
    CFLDevTrafficFlowRequest in;
    // The preset differs from the 11.5 removed from the line and from 0, so a reader that
    // defaulted the missing attribute would be noticed.
    in._stuTrafficLane[0].Delay = -2.5f;
    std::string fr = frame_of(document("c", "d", "1", line + "\t<flowState Delay=\"abc\" />\n"));
    EXPECT_EQ(in.deserialize(&fr[0], (int)fr.size()), (int)fr.size());
    EXPECT_FLOAT_EQ(in._stuTrafficLane[0].Delay, -2.5f);
    // The attribute just before the gap and the last one of the record still reach their members,
    // because attributes are matched by name and a missing one shifts nothing.
    EXPECT_FLOAT_EQ(in._stuTrafficLane[0].TravelTime, 10.5f);
    EXPECT_EQ(in._stuTrafficLane[0].nCustomFlowAttribute, 38);
    EXPECT_FLOAT_EQ(in._stuTrafficLane[1].Delay, 0.0f) << "a text that is no number reads as 0";
}

TEST(DevTrafficFlow, RequiredElements) {
    std::string lanes = "\t<flowState Volume=\"5\" />\n";
    const std::string decl = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    // Each body lacks something the reader insists on: direct, channelId, trafficLaneNum, the
    // right root name, a closed document, or content at all. The expected channel shows how far
    // reading got: "c7" and "c8" were stored before the later element was found missing.
    struct {
        std::string body;
        const char* channel;  // what _channelId holds afterwards
    } cases[] = {
        {decl + "<DevTrafficFlow>\n\t<channelId>c7</channelId>\n\t<trafficLaneNum>1</trafficLaneNum>\n" + lanes +
             "</DevTrafficFlow>\n",
         "c7"},
        {decl + "<DevTrafficFlow>\n\t<direct>1</direct>\n\t<trafficLaneNum>1</trafficLaneNum>\n</DevTrafficFlow>\n",
         "old"},
        {decl + "<DevTrafficFlow>\n\t<channelId>c8</channelId>\n\t<direct>1</direct>\n" + lanes + "</DevTrafficFlow>\n",
         "c8"},
        {decl + "<Other>\n\t<channelId>c9</channelId>\n\t<direct>1</direct>\n\t<trafficLaneNum>1</trafficLaneNum>\n" +
             lanes + "</Other>\n",
         "old"},
        {"<DevTrafficFlow><channelId>c</channelId>", "old"},
        {"", "old"},
    };
    for (auto& c : cases) {
        CFLDevTrafficFlowRequest in;
        strcpy(in._channelId, "old");
        std::string fr = frame_of(c.body);
        // After -1 the object may be partly filled, so its members do not form a usable message.
        EXPECT_EQ(in.deserialize(&fr[0], (int)fr.size()), -1) << c.body;
        EXPECT_STREQ(in._channelId, c.channel) << c.body;
        // Lanes are touched after the required elements have been found, so the Volume of 5 sent
        // in some bodies never arrives.
        EXPECT_EQ(in._stuTrafficLane[0].Volume, 0) << c.body;
    }
}

TEST(DevTrafficFlow, TextWidths) {
    CFLDevTrafficFlowRequest m;
    std::string id(63, 'i');
    strcpy(m._channelId, id.c_str());
    // Four bytes are the three digits and their terminator, which is the longest text this field
    // gives back.
    memcpy(m._direct, "123", 4);
    CFLDevTrafficFlowRequest* r = read_back<CFLDevTrafficFlowRequest>(serialized(m));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::string(r->_channelId), id);
    EXPECT_STREQ(r->_direct, "123");
    delete r;

    CFLDevTrafficFlowRequest in;
    // Over-long texts are cut, not refused: 70 characters become 63 and "12345" becomes "123",
    // while the whole frame is still consumed.
    std::string fr = frame_of(document(std::string(70, 'x'), "12345", "0", ""));
    EXPECT_EQ(in.deserialize(&fr[0], (int)fr.size()), (int)fr.size());
    EXPECT_EQ(std::string(in._channelId), std::string(63, 'x'));
    EXPECT_STREQ(in._direct, "123");

    // Fields without a terminator are written up to their widths only.
    CFLDevTrafficFlowRequest full;
    // Filling the entire array overwrites the terminator, so the writer has to stop by width
    // instead of looking for a NUL.
    memset(full._channelId, 'z', sizeof full._channelId);
    memset(full._direct, 'w', sizeof full._direct);
    std::string f = serialized(full);
    EXPECT_NE(f.find("<channelId>" + std::string(63, 'z') + "</channelId>"), std::string::npos);
    EXPECT_NE(f.find("<direct>www</direct>"), std::string::npos);
}

TEST(DevTrafficFlow, DocumentThatDoesNotFitIsRefused) {
    // A lane whose every attribute has the widest int text.
    std::string line = kLane0;
    // For each attribute, p + 2 is the first character of the value and the next quote ends it, so
    // the replacement keeps both quotes. The search goes on inside the new value, which holds no
    // equals sign, and so reaches the next attribute.
    for (size_t p = line.find("=\""); p != std::string::npos; p = line.find("=\"", p + 2))
        line.replace(p + 2, line.find('"', p + 2) - (p + 2), "-2147483648");
    CFLDevTrafficFlowRequest in;
    std::string fr = frame_of(document("c", "d", "1", line));
    ASSERT_EQ(in.deserialize(&fr[0], (int)fr.size()), (int)fr.size());
    CFLDevTrafficFlowRequest m;
    // One parsed record is copied into all eight slots, which makes the lanes equally long and the
    // total depend on the count alone.
    for (int i = 0; i < 8; ++i) m._stuTrafficLane[i] = in._stuTrafficLane[0];
    m._trafficLaneNum = 8;
    EXPECT_EQ(m.serialize(), -1) << "a cut document is not sent";
    EXPECT_EQ(m.getLength(), 0);

    // Reusing the refused message shows that a failed serialize leaves nothing behind that would
    // spoil the next one.
    m._trafficLaneNum = 7;
    EXPECT_EQ(m.serialize(), 0) << "seven such lanes fit";
    // Seven lanes already take more than 7000 characters, about a thousand each, so the eighth is
    // what crosses the limit.
    EXPECT_GT(m.contentLength, 7000);
    EXPECT_EQ((int)strlen(m.getBody()), m.contentLength);
}

TEST(DevTrafficFlow, ResponseHasNoBody) {
    CFLDevTrafficFlowResponse m;
    // The sequence has no element to travel in, so it must come back from the asynch header line.
    m._sequence = 4;
    std::string f = serialized(m);
    EXPECT_EQ(f, response_frame("", asynch("devTrafficFlow", 4), ""));
    CFLDevTrafficFlowResponse* r = read_back<CFLDevTrafficFlowResponse>(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->_sequence, 4u);
    delete r;

    std::string partial = response_frame("", asynch("devTrafficFlow"), "abcd");
    // One byte of the announced body is missing, and the response reader refuses the frame instead
    // of accepting three bytes.
    partial.resize(partial.size() - 1);
    CFLDevTrafficFlowResponse in;
    EXPECT_EQ(in.deserialize(&partial[0], (int)partial.size()), -1);
}

// ---- the attribute tables and document helpers ------------------------------------

struct Sample {
    // Eight bytes let the writer test fill the array with no room for a terminator, while the
    // reader keeps seven characters and ends them.
    char name[8];
    unsigned int count;
    unsigned long long big;
    short small;
    bool on;
    double ratio;
};

// Each entry ties an attribute name to a member pointer, whose type selects the conversion. Table
// order is the order written; reading goes by name.
const cfl::PugiAttr<Sample> kSample[] = {
    {"name", &Sample::name},   {"count", &Sample::count}, {"big", &Sample::big},
    {"small", &Sample::small}, {"on", &Sample::on},       {"ratio", &Sample::ratio},
};

TEST(PugiCodec, AttributeTableBothWays) {
    Sample s;
    memcpy(s.name, "abcdefgh", 8);  // no terminator: written up to the width
    // This exceeds the largest signed int, and the next value the largest signed 64-bit integer,
    // so a signed conversion would print a negative number.
    s.count = 4000000000u;
    s.big = 18000000000000000000ull;
    s.small = -7;
    s.on = true;
    s.ratio = 0.125;
    qrn::pugi::xml_document doc;
    qrn::pugi::xml_node e = doc.append_child("s");
    ASSERT_TRUE(cfl::writeAttributes(e, s, kSample));
    CFLDevTrafficFlowResponse f;
    ASSERT_EQ(cfl::printBody(f, doc), 0);
    EXPECT_STREQ(f.getBody(),
                 "<s name=\"abcdefgh\" count=\"4000000000\" big=\"18000000000000000000\" small=\"-7\" on=\"true\" "
                 "ratio=\"0.125\" />\n");

    Sample back;
    memset(&back, 0, sizeof back);
    // The text loaded below has no ratio, so the 9 must survive readAttributes.
    back.ratio = 9;
    qrn::pugi::xml_document in;
    ASSERT_TRUE(cfl::loadDocument(in,
                                  "<s name=\"abcdefgh\" count=\"4000000000\" big=\"18000000000000000000\" "
                                  "small=\"-7\" on=\"true\" />",
                                  1000));
    cfl::readAttributes(in.child("s"), back, kSample);
    EXPECT_STREQ(back.name, "abcdefg") << "text cut to the width less one";
    EXPECT_EQ(back.count, 4000000000u);
    EXPECT_EQ(back.big, 18000000000000000000ull);
    EXPECT_EQ(back.small, -7);
    EXPECT_TRUE(back.on);
    EXPECT_EQ(back.ratio, 9) << "an absent attribute keeps its member";

    // A null node cannot take attributes, and the failure is reported to the caller instead of
    // being dropped.
    EXPECT_FALSE(cfl::writeAttributes(qrn::pugi::xml_node(), s, kSample));
}

TEST(PugiCodec, DocumentsAndInlineBody) {
    // Loading is bounded by the length, and a NUL ends the text earlier.
    qrn::pugi::xml_document doc;
    const char text[] = "<a x=\"1\"/><b/>";
    // Ten characters are exactly the first element, so b is never seen; five end inside the tag,
    // which is not well formed.
    EXPECT_TRUE(cfl::loadDocument(doc, text, 10));
    EXPECT_FALSE(doc.child("b"));
    EXPECT_FALSE(cfl::loadDocument(doc, text, 5));
    // The sixth byte is a stray "<" that would break the parse, but the NUL before it ends the
    // text.
    EXPECT_TRUE(cfl::loadDocument(doc, "<a/>\0<", 6));
    EXPECT_FALSE(cfl::loadDocument(doc, nullptr, 3));
    EXPECT_FALSE(cfl::loadDocument(doc, text, -1));

    // The declaration as spelt, in front of everything.
    qrn::pugi::xml_document out;
    // The root is added before the declaration, so the output proves that addDeclaration inserts
    // at the front instead of appending.
    out.append_child("r");
    ASSERT_TRUE(cfl::addDeclaration(out, "UTF-8"));
    CFLDevTrafficFlowResponse f;
    ASSERT_EQ(cfl::printBody(f, out), 0);
    EXPECT_STREQ(f.getBody(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r />\n");
    EXPECT_EQ(f.contentLength, (int)strlen(f.getBody()));

    // 8191 characters fit, 8192 do not, and the body is then left alone.
    std::string fits(8191 - strlen("<r>") - strlen("</r>\n"), 'x');
    // The tags and the newline take 8 characters, which leaves 8183 for the text.
    qrn::pugi::xml_document big;
    big.append_child("r").text().set(fits.c_str());
    CFLDevTrafficFlowResponse g;
    ASSERT_EQ(cfl::printBody(g, big), 0);
    EXPECT_EQ(g.contentLength, 8191);
    big.child("r").text().set((fits + "x").c_str());
    EXPECT_EQ(cfl::printBody(g, big), -1);
    // The refused document leaves the earlier length and text in place, so a caller must check the
    // result and not the body.
    EXPECT_EQ(g.contentLength, 8191);
    EXPECT_EQ(std::string(g.getBody(), 4), "<r>x");

    // The inline-body knob.
    CFLDevTrafficFlowResponse h;
    EXPECT_EQ(cfl::setInlineBody(h, "abc", 3), 0);
    EXPECT_STREQ(h.getBody(), "abc");
    EXPECT_EQ(h.getBodyLen(), 3);
    EXPECT_EQ(h.contentLength, 3);
    // One character replaces three; without clearing the rest, the body would read "abc" again.
    EXPECT_EQ(cfl::setInlineBody(h, "ab", 1), 0);
    EXPECT_STREQ(h.getBody(), "a") << "the rest of the body is zeroed";
    std::string over(8192, 'o');
    EXPECT_EQ(cfl::setInlineBody(h, over.c_str(), 8192), -1);
    // A null pointer is refused even with length 0. None of the three refusals changes the "a"
    // stored before.
    EXPECT_EQ(cfl::setInlineBody(h, nullptr, 0), -1);
    EXPECT_EQ(cfl::setInlineBody(h, "x", -1), -1);
    EXPECT_STREQ(h.getBody(), "a");
    EXPECT_EQ(h.contentLength, 1);
}

}  // namespace
