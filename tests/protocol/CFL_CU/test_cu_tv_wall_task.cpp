// TV wall tasks: the three URL-form requests and the salt answer both ways
// (the -1 sort priority, a description at its full width), the task list
// written through the document class without a root element and read back
// (empty, without "sortPRI", twice, within its length), and the heads of the
// two answers that carry their data apart.
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "cu_frames.h"
#include "cu_messages.h"
#include "protocol/CFL_CU/CFL_CU_TVWallTask.h"

namespace {

using cu_test::FrameCase;
using cu_test::kOctet;
using cu_test::kXml;
using cu_test::req;
using cu_test::res;

TEST(TVWallTask, FramesBothWays) {
    // Ids go out as unsigned 32-bit numbers, so a _tvWallId of -1 becomes 4294967295 and a
    // _tvwallId of -2 becomes 4294967294. A new update request already sends 4294967295 as its
    // priority, since that field starts at -1 while the ids start at 0.
    const FrameCase cases[] = {
        {"new list request", req<CFLCUQueryTVWallTaskListRequest>(), kOctet, "tvwallId=0"},
        {"list request",
         req<CFLCUQueryTVWallTaskListRequest>([](CFLCUQueryTVWallTaskListRequest& m) { m._tvWallId = -1; }), kOctet,
         "tvwallId=4294967295"},
        {"new info request", req<CFLCUGetTVWallTaskInfoRequest>(), kOctet, "taskId=0&tvwallId=0&deviceCode=&type=0"},
        {"info request", req<CFLCUGetTVWallTaskInfoRequest>([](CFLCUGetTVWallTaskInfoRequest& m) {
             m._taskId = 7;
             m._tvwallId = -2;
             // memset writes no terminator. The text ends after 63 characters because the byte
             // behind them is still zero from construction; the 255 and 511 character texts
             // further down rely on the same.
             memset(m._decoderId, 'd', 63);
             m._type = 1;
         }),
         kOctet, "taskId=7&tvwallId=4294967294&deviceCode=" + std::string(63, 'd') + "&type=1"},
        {"new update request", req<CFLCUTVWallTaskUpdateRequest>(), kOctet,
         "taskId=0&tvwallId=0&name=&desc=&tasksortpri=4294967295"},
        {"update request at full widths", req<CFLCUTVWallTaskUpdateRequest>([](CFLCUTVWallTaskUpdateRequest& m) {
             m._taskId = 3;
             m._tvwallId = 4;
             memset(m._taskName, 'n', 255);
             memset(m._taskDes, 'd', 511);
             m.m_iTaskSortPRI = 2;
         }),
         kOctet,
         "taskId=3&tvwallId=4&name=" + std::string(255, 'n') + "&desc=" + std::string(511, 'd') + "&tasksortpri=2"},
        {"new update answer", res<CFLCUTVWallTaskUpdateResponse>(), kXml, xml_body("  <useless></useless>\n")},
    };
    cu_test::check_frames_both_ways(cases);
}

TEST(TVWallTask, UpdateRequestReadsBackItsDefaultAndWidths) {
    CFLCUTVWallTaskUpdateRequest m;
    // Both fields start with other contents than the body brings, so the -1 and the row of d can
    // come from nowhere but the read.
    m.m_iTaskSortPRI = 5;
    memset(m._taskDes, 'x', 511);
    ASSERT_GT(cu_test::read_body(m, "tasksortpri=4294967295&desc=" + std::string(600, 'd'), kOctet), 0);
    EXPECT_EQ(m.m_iTaskSortPRI, -1);
    // Of the 600 characters, 511 are kept.
    EXPECT_EQ(std::string(m._taskDes), std::string(511, 'd'));
    EXPECT_EQ(CFLCUTVWallTaskUpdateRequest().m_iTaskSortPRI, -1);
}

// ---- the task list ------------------------------------------------------------------

TVWall_Task_Info task(int32 id, int32 sortPri, const std::string& name, const std::string& des) {
    // The braces fill the struct in the order of its members. taskId and m_iTaskSortPRI have the
    // same type, so swapping them in the struct would compile and silently mix them up here.
    return TVWall_Task_Info{id, sortPri, name, des};
}

void expect_tasks(const std::vector<TVWall_Task_Info>& got, const std::vector<TVWall_Task_Info>& want) {
    // A wrong size ends this helper before the loop can index past want; the calling test itself
    // goes on.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].taskId, want[i].taskId);
        EXPECT_EQ(got[i].m_iTaskSortPRI, want[i].m_iTaskSortPRI);
        EXPECT_EQ(got[i].taskName, want[i].taskName);
        EXPECT_EQ(got[i].taskDes, want[i].taskDes);
    }
}

// Decodes text from a buffer of exactly its size (no terminator behind it),
// by its whole length or by len.
const int kWhole = -1000;
// Unlike the wall list's helper, this one passes negative lengths on to decode, which is why the
// whole text has its own marker. none provides a valid address for an empty text, as data() of an
// empty vector may be null.
int decode_text(CFLCUQueryTVWallTaskListResponse& m, const std::string& text, int len = kWhole) {
    std::vector<char> t(text.begin(), text.end());
    char none = 0;
    return m.decode(t.empty() ? &none : t.data(), len == kWhole ? (int)t.size() : len);
}

const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

TEST(TVWallTaskList, EncodeThenDecode) {
    // The tasks cover a negative id and priority, characters that need escaping, empty texts and a
    // name of 300 characters, longer than the 255 that the update request is tested with.
    const std::vector<TVWall_Task_Info> tasks = {task(-1, -1, "a&<\"b", "d 1"), task(0, 0, "", ""),
                                                 task(2147483647, 3, std::string(300, 'n'), "x")};
    CFLCUQueryTVWallTaskListResponse m;
    m._taskList = tasks;
    ASSERT_EQ(m.encode(), 0);
    std::string doc(m._encodebuf, (size_t)m._encodelen);
    EXPECT_EQ(m._encodebuf[m._encodelen], 0);
    // The tasks stand side by side right after the declaration. Their numbers go out unsigned, so
    // the id of -1 reads 4294967295 and has to turn back into -1 in the decode below.
    EXPECT_EQ(doc, kDecl +
                       "<Task id=\"4294967295\" sortPRI=\"4294967295\" name=\"a&amp;&lt;&quot;b\" des=\"d 1\"/>"
                       "<Task id=\"0\" sortPRI=\"0\" name=\"\" des=\"\"/>"
                       "<Task id=\"2147483647\" sortPRI=\"3\" name=\"" +
                       std::string(300, 'n') + "\" des=\"x\"/>");

    CFLCUQueryTVWallTaskListResponse back;
    ASSERT_EQ(decode_text(back, doc), 0);
    expect_tasks(back._taskList, tasks);
    ASSERT_EQ(decode_text(back, doc), 0);
    EXPECT_EQ(back._taskList.size(), 2 * tasks.size()) << "a decode appends";

    // No tasks: the declaration alone, which reads back as no tasks.
    CFLCUQueryTVWallTaskListResponse none;
    ASSERT_EQ(none.encode(), 0);
    // The wall list writes an empty root element in this case. Here there is no root, so nothing
    // follows the declaration.
    EXPECT_EQ(std::string(none._encodebuf, (size_t)none._encodelen), kDecl);
    ASSERT_EQ(decode_text(none, kDecl), 0);
    EXPECT_TRUE(none._taskList.empty());
}

TEST(TVWallTaskList, DecodeShapesAndRefusals) {
    // Each row starts with this task in the list. It has to remain in front after a successful
    // decode and remain alone after a refused one.
    const TVWall_Task_Info held = task(9, 9, "held", "held");
    // Only Task elements at the top level count, so the one inside y is skipped. The row with
    // length 14 ends exactly behind its first element. An unclosed Task gives -1 and adds nothing,
    // whereas the wall list's decoder keeps what it could parse from a broken document.
    struct Case {
        const char* what;
        std::string text;
        int len;
        int rc;
        std::vector<TVWall_Task_Info> added;
    } cases[] = {
        {"no sortPRI: -1", "<Task id=\"5\" name=\"n\" des=\"d\"/>", kWhole, 0, {task(5, -1, "n", "d")}},
        {"absent id and texts", "<Task sortPRI=\"2\"/>", kWhole, 0, {task(0, 2, "", "")}},
        {"other elements skipped",
         "<x/><Task id=\"1\"/><y><Task id=\"2\"/></y><Task id=\"3\"/>",
         kWhole,
         0,
         {task(1, -1, "", ""), task(3, -1, "", "")}},
        {"within len", "<Task id=\"1\"/><Task id=\"2\"/>", 14, 0, {task(1, -1, "", "")}},
        {"len 0: no document", "<Task id=\"1\"/>", 0, -1, {}},
        {"negative len", "<Task id=\"1\"/>", -2, -1, {}},
        {"not a document", "<Task id=\"1\">", kWhole, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUQueryTVWallTaskListResponse m;
        m._taskList.push_back(held);
        EXPECT_EQ(decode_text(m, c.text, c.len), c.rc);
        // The expected list is the held task followed by whatever the row adds, in document order.
        std::vector<TVWall_Task_Info> want = {held};
        want.insert(want.end(), c.added.begin(), c.added.end());
        expect_tasks(m._taskList, want);
    }
    CFLCUQueryTVWallTaskListResponse m;
    EXPECT_EQ(m.decode(nullptr, 3), -1);
}

// ---- the answers that carry their data apart ----------------------------------------

TEST(TVWallTask, AnswerHeads) {
    CFLCUQueryTVWallTaskListResponse list;
    EXPECT_EQ(list._operation, (uint32)CFL_QUERYTVWALLTASKLIST);
    cutest::expect_head_only(list, response_frame(kXml, asynch("querytvwalltasklist"), ""));

    CFLCUGetTVWallTaskInfoResponse info;
    EXPECT_EQ(info._operation, (uint32)CFL_GETTVWALLTASKINFO);
    cutest::expect_head_only(info, response_frame("", asynch("gettvwalltaskinfo"), ""));
    // The 7 is the length of the text, and encode repeats it as count. Because data comes last and
    // is bounded by that count, its own ampersand and equals signs need no escaping.
    info.setData("a=1&b=2", 7);
    ASSERT_EQ(info.encode(), 0);
    EXPECT_EQ(std::string(info.getEncodeBuf(), (size_t)info.getEncodeLen()), "count=7&data=a=1&b=2");
}

}  // namespace
