// Video-quality diagnosis: the task and report documents byte for byte and
// back, what their decoders refuse and keep, documents longer than the
// 2 MiB encode buffer, the frames of both requests and of the two answers.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "body_cases.h"
#include "protocol/CFL_Fun/CFL_Fun_VQDS.h"
#include "protocol/codec/CFL_CodecCommon.h"
namespace {

using namespace fun_cases;

// Encoded documents start with this declaration, newline included. The decoders do not need it, as
// the hand-written inputs below leave it out.
const std::string kDoc = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// Compares field by field. The ASSERT on the list sizes leaves only this helper, not the calling
// test, and keeps the loop from indexing past the end of the shorter list.
void expectSameTask(const CFLFunVQDSTaskRequest& a, const CFLFunVQDSTaskRequest& b) {
    EXPECT_EQ(a._operationType, b._operationType);
    EXPECT_EQ(a._task.id, b._task.id);
    EXPECT_EQ(a._task.residentTime, b._task.residentTime);
    EXPECT_EQ(a._task.channelVec, b._task.channelVec);
    ASSERT_EQ(a._task.diagItemVec.size(), b._task.diagItemVec.size());
    for (size_t i = 0; i < a._task.diagItemVec.size(); ++i) {
        EXPECT_EQ(a._task.diagItemVec[i].item, b._task.diagItemVec[i].item) << i;
        EXPECT_EQ(a._task.diagItemVec[i].warnValue, b._task.diagItemVec[i].warnValue) << i;
        EXPECT_EQ(a._task.diagItemVec[i].alarmValue, b._task.diagItemVec[i].alarmValue) << i;
    }
}

TEST(VQDS, TaskDocumentsBothWays) {
    // The id and the channel are set but must not show up: with an operation type other than 1 the
    // encoder stops after the OperationType element.
    CFLFunVQDSTaskRequest other;
    other._operationType = 2;
    other._task.id = 5;
    other._task.channelVec = {"ignored"};
    EXPECT_EQ(encoded(other), kDoc + "<OperationType type=\"2\" />\n");

    CFLFunVQDSTaskRequest task;
    task._operationType = 1;
    task._task.id = -7;
    task._task.residentTime = 60;
    task._task.channelVec = {"c1", "a&b"};
    // The item type travels as its number: the three entries come out as 2, 255 and 12. The cast
    // builds the last one straight from a number, to show that the encoder writes it as it is.
    task._task.diagItemVec = {
        {DIAGITEM_SUPPORT_FUNC_TYPE_LOSS, -10, 20}, {DIAGITEM_DIAGVALIDATE, 0, 2147483647}, {(VQD_ITEM_TYPE)12, 1, 2}};
    const std::string doc = kDoc +
                            "<OperationType type=\"1\" />\n"
                            "<DiagnoseTask>\n"
                            "\t<TaskID id=\"-7\" />\n"
                            "\t<Time time=\"60\" />\n"
                            "\t<Channel>\n"
                            "\t\t<channelCode code=\"c1\" />\n"
                            "\t\t<channelCode code=\"a&amp;b\" />\n"
                            "\t</Channel>\n"
                            "\t<DiagItem>\n"
                            "\t\t<item type=\"2\" warn=\"-10\" alarm=\"20\" />\n"
                            "\t\t<item type=\"255\" warn=\"0\" alarm=\"2147483647\" />\n"
                            "\t\t<item type=\"12\" warn=\"1\" alarm=\"2\" />\n"
                            "\t</DiagItem>\n"
                            "</DiagnoseTask>\n";
    EXPECT_EQ(encoded(task), doc);

    // A decode empties both lists first; a type other than 1 reads no task.
    CFLFunVQDSTaskRequest back;
    // Stale entries are put in so that the decode of a document without a task has something to
    // remove. The id is still 0 afterwards because back was new and nothing was read into it.
    back._task.channelVec = {"old"};
    back._task.diagItemVec = {{DIAGITEM_SUPPORT_FUNC_TYPE_NOISE, 1, 1}};
    ASSERT_EQ(decode(back, encoded(other)), 0);
    EXPECT_EQ(back._operationType, 2);
    EXPECT_TRUE(back._task.channelVec.empty());
    EXPECT_TRUE(back._task.diagItemVec.empty());
    EXPECT_EQ(back._task.id, 0);

    ASSERT_EQ(decode(back, doc), 0);
    expectSameTask(back, task);
    ASSERT_EQ(decode(back, doc), 0);
    EXPECT_EQ(back._task.channelVec.size(), 2u) << "a repeat does not add to the lists";
}

TEST(VQDS, TaskDecoderNeedsItsElements) {
    // Three channelCode elements give two channels: the one without the attribute is dropped, the
    // one with an empty code is kept as "". The second item has no type and so becomes item 0, and
    // its alarm 4294967295 wraps to -1 in the signed field.
    const std::string task =
        "<DiagnoseTask><TaskID id=\"3\"/><Time time=\"4\"/>"
        "<Channel><channelCode code=\"c1\"/><channelCode/><channelCode code=\"\"/></Channel>"
        "<DiagItem><item type=\"7\"/><item warn=\"-1\" alarm=\"4294967295\"/></DiagItem></DiagnoseTask>";
    typedef std::function<void(const CFLFunVQDSTaskRequest&)> Check;
    // check looks at what the decode left in the message, also after a failure. It is nullptr
    // where only the result code matters. The codes differ by cause: -102 when the text does not
    // parse, -1 when a needed element is absent.
    struct Case {
        const char* name;
        std::string doc;
        int result;
        Check check;
    } cases[] = {
        {"whole", "<OperationType type=\"1\"/>" + task, 0,
         [](const CFLFunVQDSTaskRequest& m) {
             EXPECT_EQ(m._task.id, 3);
             EXPECT_EQ(m._task.residentTime, 4);
             EXPECT_EQ(m._task.channelVec, (std::vector<std::string>{"c1", ""}))
                 << "a code without \"code\" is skipped";
             ASSERT_EQ(m._task.diagItemVec.size(), 2u);
             EXPECT_EQ(m._task.diagItemVec[0].item, DIAGITEM_SUPPORT_FUNC_TYPE_NOISE);
             EXPECT_EQ(m._task.diagItemVec[0].warnValue, 0);
             EXPECT_EQ(m._task.diagItemVec[1].item, DIAGITEM_SUPPORT_FUNC_TYPE_MOTION);
             EXPECT_EQ(m._task.diagItemVec[1].warnValue, -1);
             EXPECT_EQ(m._task.diagItemVec[1].alarmValue, -1);
         }},
        {"no text", "", -102, nullptr},
        {"not a document", "<OperationType", -102, nullptr},
        {"no OperationType", task, -1, nullptr},
        {"no DiagnoseTask", "<OperationType type=\"1\"/>", -1, nullptr},
        {"no TaskID", "<OperationType type=\"1\"/><DiagnoseTask><Time/><Channel/><DiagItem/></DiagnoseTask>", -1,
         nullptr},
        {"no Time", "<OperationType type=\"1\"/><DiagnoseTask><TaskID/><Channel/><DiagItem/></DiagnoseTask>", -1,
         nullptr},
        {"no Channel", "<OperationType type=\"1\"/><DiagnoseTask><TaskID/><Time/><DiagItem/></DiagnoseTask>", -1,
         nullptr},
        {"no DiagItem",
         "<OperationType type=\"1\"/><DiagnoseTask><TaskID id=\"3\"/><Time/><Channel><channelCode code=\"c1\"/>"
         "</Channel></DiagnoseTask>",
         -1,
         [](const CFLFunVQDSTaskRequest& m) {
             // The decoder fills the message as it goes and does not roll back, so a caller that
             // gets -1 may hold a partly read task: here TaskID and Channel were taken before the
             // missing DiagItem was noticed.
             EXPECT_EQ(m._task.id, 3) << "what was read before stays";
             EXPECT_EQ(m._task.channelVec, (std::vector<std::string>{"c1"}));
         }},
        {"bare elements",
         "<OperationType type=\"1\"/><DiagnoseTask><TaskID/><Time/><Channel/><DiagItem><item/></DiagItem>"
         "</DiagnoseTask>",
         0,
         [](const CFLFunVQDSTaskRequest& m) {
             EXPECT_EQ(m._task.id, 9) << "an absent attribute leaves its member";
             EXPECT_TRUE(m._task.channelVec.empty());
             ASSERT_EQ(m._task.diagItemVec.size(), 1u);
             EXPECT_EQ(m._task.diagItemVec[0].alarmValue, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLFunVQDSTaskRequest m;
        // Both members start at 9, not 0, so a member that was left alone can be told from one
        // that was set to 0.
        m._task.id = 9;
        m._task.residentTime = 9;
        EXPECT_EQ(decode(m, c.doc), c.result);
        // An empty std::function tests false; calling it would throw std::bad_function_call.
        if (c.check) c.check(m);
    }
}

TEST(VQDS, DecodersStayWithinTheirLength) {
    // The text goes on behind len: only the part before it is read.
    std::string text = "<OperationType type=\"2\"/><OperationType type=\"1\"/>";
    CFLFunVQDSTaskRequest task;
    // The first element is exactly 25 characters long. The second, with type 1 and no
    // DiagnoseTask, would make the decode fail if it counted.
    EXPECT_EQ(task.decode(&text[0], 25), 0);
    EXPECT_EQ(task._operationType, 2);

    text = "<Diagnose/><Diagnose><DiagItem/></Diagnose>";
    CFLFunVQDSDiagReport report;
    // "<Diagnose/>" is 11 characters. One less cuts off the closing bracket, which is the second
    // case below.
    EXPECT_EQ(report.decode(&text[0], 11), 0);
    EXPECT_TRUE(report._result.empty());
    EXPECT_EQ(report.decode(&text[0], 10), -1) << "\"<Diagnose/\" does not parse";

    // Refused arguments change nothing, the parse code stays for a text.
    task._task.channelVec = {"kept"};
    // Each list gets one entry, because a decode that got as far as its clearing step would empty
    // it. The sizes checked at the end show that the arguments are tested before that step.
    report._result.resize(1);
    // The second length is far beyond the real text, so it has to be refused before any byte is
    // read.
    for (int len : {-1, cfl::kMaxPeerAllocation + 1}) {
        SCOPED_TRACE(len);
        EXPECT_EQ(task.decode(&text[0], len), -1);
        EXPECT_EQ(report.decode(&text[0], len), -1);
    }
    EXPECT_EQ(task.decode(nullptr, 4), -1);
    EXPECT_EQ(report.decode(nullptr, 4), -1);
    EXPECT_EQ(task._task.channelVec.size(), 1u);
    EXPECT_EQ(report._result.size(), 1u);
}

TEST(VQDS, ReportDocumentsBothWays) {
    // The four values of the first item collapse to three map entries: item 9 gives 1, item 7
    // gives 2 and then 3, and the bare one gives 0 for 0. The second DiagItem has no attributes
    // and no values.
    const std::string in =
        "<Diagnose>"
        "<DiagItem channel=\"c1\" time=\"-5\"><DiagValue item=\"9\" value=\"1\"/><DiagValue item=\"7\" value=\"2\"/>"
        "<DiagValue item=\"7\" value=\"3\"/><DiagValue/></DiagItem>"
        "<DiagItem/>"
        "</Diagnose>";
    CFLFunVQDSDiagReport m;
    ASSERT_EQ(decode(m, in), 0);
    ASSERT_EQ(m._result.size(), 2u);
    EXPECT_EQ(m._result[0].channel, "c1");
    EXPECT_EQ(m._result[0].time, -5);
    EXPECT_EQ(m._result[0].resultMap, (std::map<VQD_ITEM_TYPE, int32>{{DIAGITEM_SUPPORT_FUNC_TYPE_MOTION, 0},
                                                                      {DIAGITEM_SUPPORT_FUNC_TYPE_NOISE, 3},
                                                                      {DIAGITEM_SUPPORT_FUNC_TYPE_CLARITY, 1}}))
        << "a later value of an item wins; a bare one is item 0, value 0";
    EXPECT_EQ(m._result[1].channel, "") << "no result inherits the one before";
    EXPECT_EQ(m._result[1].time, 0);
    EXPECT_TRUE(m._result[1].resultMap.empty());

    // This is not the input again: the map writes its entries in ascending item order, 0, 7, 9,
    // with the duplicate gone, and a result without values becomes a self-closing element.
    const std::string out = kDoc +
                            "<Diagnose>\n"
                            "\t<DiagItem channel=\"c1\" time=\"-5\">\n"
                            "\t\t<DiagValue item=\"0\" value=\"0\" />\n"
                            "\t\t<DiagValue item=\"7\" value=\"3\" />\n"
                            "\t\t<DiagValue item=\"9\" value=\"1\" />\n"
                            "\t</DiagItem>\n"
                            "\t<DiagItem channel=\"\" time=\"0\" />\n"
                            "</Diagnose>\n";
    EXPECT_EQ(encoded(m), out);

    CFLFunVQDSDiagReport none;
    EXPECT_EQ(encoded(none), kDoc + "<Diagnose />\n");
    // m still holds the two results from above, so an empty document has to clear them.
    ASSERT_EQ(decode(m, encoded(none)), 0);
    EXPECT_TRUE(m._result.empty()) << "emptied first";

    // The report decoder gives -1 for a wrong root, for text that does not parse and for no text
    // alike, while the task decoder reports the last two as -102.
    EXPECT_EQ(decode(m, "<Other/>"), -1);
    EXPECT_EQ(decode(m, "not xml"), -1);
    EXPECT_EQ(decode(m, ""), -1);
}

TEST(VQDS, DocumentsLongerThanTwoMiBAreEncodedWhole) {
    CFLFunVQDSDiagReport m;
    m._result.resize(1);
    // 3 MiB is 3145728 characters, so the channel attribute alone is longer than the 2097152-byte
    // buffer.
    m._result[0].channel.assign(3 * 1024 * 1024, 'c');
    m._result[0].resultMap[DIAGITEM_SUPPORT_FUNC_TYPE_FLICKERING] = 4;
    std::string doc = encoded(m);
    EXPECT_GT(m._encodelen, 2097151);
    // The last 12 characters are the closing tag and its newline. Finding them shows that the end
    // was not cut off.
    EXPECT_EQ(doc.substr(doc.size() - 12), "</Diagnose>\n");

    CFLFunVQDSDiagReport back;
    ASSERT_EQ(decode(back, doc), 0);
    ASSERT_EQ(back._result.size(), 1u);
    // Comparing the sizes keeps a failure from printing two texts of 3 MiB.
    EXPECT_EQ(back._result[0].channel.size(), m._result[0].channel.size());
    EXPECT_EQ(back._result[0].resultMap, m._result[0].resultMap);

    // A short document after it fits the smallest buffer again.
    m._result.clear();
    EXPECT_EQ(encoded(m), kDoc + "<Diagnose />\n");
}

TEST(VQDS, RequestFramesAreTheHeadOfTheDocument) {
    // Nothing is encoded or attached here, and serializing does not do it either: the frame has an
    // empty body although its content type is XML.
    CFLFunVQDSTaskRequest task;
    strcpy(task._destIp, "10.0.0.1");
    task._destPort = 5060;
    EXPECT_EQ(serialized(task), request_frame("http://10.0.0.1:5060/VQDSTask", kXml, asynch("VQDSTask"), ""));

    // A large document: the head announces it and is read at once.
    CFLFunVQDSDiagReport report;
    report._result.resize(1);
    // 9000 characters put the document above the 8192 bytes up to which a body must arrive
    // together with its head.
    report._result[0].channel.assign(9000, 'c');
    // encode() has to run first, as it sets the _encodebuf and _encodelen that are attached;
    // serialize() comes last so that the head can announce that length.
    ASSERT_EQ(report.encode(), 0);
    ASSERT_EQ(report.attachLargeBody(report._encodebuf, report._encodelen), 0);
    std::string head = serialized(report);
    EXPECT_NE(head.find("Content-Length: " + std::to_string(report._encodelen) + "\r\nContent-Type: text/xml\r\n"),
              std::string::npos)
        << head;
    std::unique_ptr<CFLFunVQDSDiagReport> in(read_back<CFLFunVQDSDiagReport>(head));
    ASSERT_NE(in, nullptr);
    EXPECT_TRUE(in->_result.empty()) << "the document comes apart, through decode()";

    // Below 8192 bytes the body must have arrived.
    std::string partial = request_frame("http://h:1/VQDSTask", kXml, asynch("VQDSTask"), "<OperationType/>");
    // Two bytes are dropped after the frame was built, so the head still announces the full body
    // and the reader finds it incomplete.
    partial.resize(partial.size() - 2);
    CFLFunVQDSTaskRequest shortOne;
    EXPECT_EQ(read_frame(shortOne, partial), -1);
}

TEST(VQDS, Answers) {
    // Each case is a name, a function that makes the message, and the body expected for it. The
    // bodies are checked in both directions.
    const BodyCase cases[] = {
        {"task answer, signed decimals",
         [] {
             auto* m = new CFLFunVQDSTaskResponse;
             m->_taskId = -1;
             m->_runState = 2;
             // The smallest 32-bit value is written as a subtraction because 2147483648 does not
             // fit an int before the minus sign is applied.
             m->_time = -2147483647 - 1;
             return m;
         },
         "_taskId=-1&_runState=2&_time=-2147483648"},
        {"report answer", [] { return new CFLFunVQDSDiagReportResponse; }, ""},
    };
    expectBodiesBothWays(cases);

    CFLFunVQDSTaskResponse task;
    EXPECT_EQ(serialized(task), response_frame(kOctet, asynch("VQDSTask"), "_taskId=0&_runState=0&_time=0"));
    CFLFunVQDSDiagReportResponse report;
    // The report answer has no fields, so both its content type and its body are empty, unlike the
    // task answer with its three keys.
    EXPECT_EQ(serialized(report), response_frame("", asynch("VQDSDiagReport"), ""));

    // The 5 is there to be overwritten: the body below has no _runState, and a reader that skipped
    // absent keys would leave the 5 standing.
    task._runState = 5;
    ASSERT_GT(read_frame(task, response_frame(kOctet, asynch("VQDSTask"), "_taskId=4294967295&_time=7")), 0);
    EXPECT_EQ(task._taskId, -1);
    EXPECT_EQ(task._runState, 0) << "an absent key gives 0";
    EXPECT_EQ(task._time, 7);
}

}  // namespace
