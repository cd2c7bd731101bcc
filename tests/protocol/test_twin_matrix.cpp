// The matrix requests of the function server and the client unit come from
// one definition; the two knobs where they read differently, fed the same
// bodies to both units' classes side by side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_Matrix.h"
#include "protocol/CFL_Fun/CFL_Fun_Matrix.h"

namespace {

template <class M>
std::string task(M& m) {
    return m.getTask() ? std::string(m.getTask(), m.getTaskLen()) : std::string("(null)");
}

struct Read {
    std::string task;
    std::string matrixId;
    uint32 clientId;  // 9 before
    int32 type;       // 9 before (control only)
};

template <class M>
Read readStart(const std::string& body) {
    M m;
    m._clientId = 9;
    std::vector<char> text(body.begin(), body.end());
    EXPECT_EQ(m.decode(text.data(), (int)text.size()), 0);
    return {task(m), m._matrixId, m._clientId, 9};
}

template <class M>
Read readControl(const std::string& body) {
    M m;
    m._clientId = 9;
    m._controlType = 9;
    std::vector<char> text(body.begin(), body.end());
    EXPECT_EQ(m.decode(text.data(), (int)text.size()), 0);
    return {task(m), m._matrixId, m._clientId, m._controlType};
}

void expectRead(const Read& got, const Read& want) {
    EXPECT_EQ(got.task, want.task);
    EXPECT_EQ(got.matrixId, want.matrixId);
    EXPECT_EQ(got.clientId, want.clientId);
    EXPECT_EQ(got.type, want.type);
}

TEST(MatrixTwins, KnobsThatDifferReadTheSameBodyApart) {
    struct Case {
        const char* what;
        bool control;
        std::string body;
        Read unit, server;  // client unit, function server
    } cases[] = {
        // Start: the client unit lets an early "task" run to the end; the
        // function server reads by place.
        {"start, task in the first place", false, "task=x&clientid=6", {"x&clientid=6", "", 9, 9}, {"x", "", 6, 9}},
        {"start, the writers' order",
         false,
         "clientid=5&matrixId=M&output=1&task=a&b=c",
         {"a&b=c", "M", 5, 9},
         {"a&b=c", "M", 5, 9}},
        // Control: the client unit trims values, the function server keeps
        // them as sent; numbers read alike (leading blanks are skipped).
        {"control, blanks around values",
         true,
         " type = 4 & matrixId = m & task = t ",
         {"t", "m", 9, 4},
         {" t ", " m ", 9, 4}},
        {"control, the writers' form",
         true,
         "clientid=5&type=2&task=a=1&type=3",
         {"a=1&type=3", "", 5, 2},
         {"a=1&type=3", "", 5, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.control) {
            expectRead(readControl<CFLCUMatrixControlRequest>(c.body), c.unit);
            expectRead(readControl<CFLMatrixControlRequest>(c.body), c.server);
        } else {
            expectRead(readStart<CFLCUMatrixStartRequest>(c.body), c.unit);
            expectRead(readStart<CFLMatrixStartRequest>(c.body), c.server);
        }
    }
}

}  // namespace
