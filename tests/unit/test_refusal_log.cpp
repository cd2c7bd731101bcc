// What a host that keeps only the unit's refusals (SetLevel(5)) is told of
// an address or port that can never be connected: every such PCS and PTS
// address is logged at level 6, so a mistyped address is not hidden.
#include <functional>
#include <string>
#include <vector>

#include "unit_fixture.h"

namespace unittest {
namespace {

class RefusalLog : public UnitTest {
protected:
    void SetUp() override {
        qrn::DPrintLog::instance()->SetLevel(5);
        UnitTest::SetUp();
    }
    void TearDown() override {
        UnitTest::TearDown();
        qrn::DPrintLog::instance()->SetLevel(0);
    }

    // Lines of this level that contain text.
    int linesWith(int level, const std::string& text) {
        int n = 0;
        for (const LogCapture::Line& l : log.lines()) n += l.level == level && l.text.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(RefusalLog, AddressThatCanNeverBeConnectedIsKeptAtLevelFive) {
    char name[] = "pcs-7.example";
    char loopback[] = "127.0.0.1";
    const struct {
        const char* what;
        std::function<void()> give;
        std::vector<std::string> lines;  // the start of each line the host must get
    } cases[] = {
        {"PCS name", [&] { EXPECT_EQ(EAS_RegisterPCS(name, 9000, 501), 0); }, {"PCS[pcs-7.example : 9000]"}},
        {"PCS port", [&] { EXPECT_EQ(EAS_RegisterPCS(loopback, 0, 501), 0); }, {"PCS[127.0.0.1 : 0]"}},
        {"both PTS addresses",
         [&] { EXPECT_GT(EAS_AddPTS(ptsInfo(10, 9100, "localhost", "pts-2.example")), 0); },
         {"PTS[localhost : 9100]", "PTS[pts-2.example : 9100]"}},
        {"PTS port", [&] { EXPECT_GT(EAS_AddPTS(ptsInfo(11, 65536, "127.0.0.1")), 0); }, {"PTS[127.0.0.1 : 65536]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.give();
        for (const std::string& line : c.lines) EXPECT_EQ(linesWith(6, line + " can never be connected: "), 1) << line;
    }
}

}  // namespace
}  // namespace unittest
