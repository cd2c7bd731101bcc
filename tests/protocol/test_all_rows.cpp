// The operation table against the rows as the platform lists them
// (support/operation_rows.h): every code and name both ways, and the classes
// message creation builds for each row's frames. Then every row whose
// classes are built: both classes are made, written and read back into the
// same class and operation, and no message object leaks.
#include <cxxabi.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "support/frames.h"
#include "support/operation_rows.h"

namespace {

const CFL_OPERATION_UNIT* library_rows(int& n) { return (const CFL_OPERATION_UNIT*)CFLMessage::GetAllProtocol(n); }

// The rows of the listed table that name their classes.
int rows_with_classes() {
    int k = 0;
    for (const OperationRow& r : kOperationRows) k += r.request != nullptr && r.response != nullptr;
    return k;
}

// Every row in its place with its code and name; the code gives the name
// and the name the code through the message's own lookups, and the map for
// hosts holds rows 1 to 504 and nothing else.
TEST(OperationTable, CodesAndNamesAsListed) {
    int n = 0;
    const CFL_OPERATION_UNIT* rows = library_rows(n);
    ASSERT_EQ(n, kOperationRowCount);
    std::map<int, std::string> map;
    ASSERT_EQ(CFLMessage::getAllOperationMap(map), 0);
    EXPECT_EQ(map.size(), (size_t)kOperationRowCount - 1);
    BareRequest m;
    for (const OperationRow& r : kOperationRows) {
        SCOPED_TRACE(std::to_string(r.index) + " " + r.name);
        ASSERT_EQ(r.index, &r - kOperationRows);
        EXPECT_EQ((uint32)rows[r.index]._opType, r.code);
        EXPECT_STREQ(rows[r.index]._opStr, r.name);
        if (r.index > 0) {
            auto it = map.find((int)r.code);
            EXPECT_TRUE(it != map.end() && it->second == r.name) << "the map for hosts";
        }
        m._operation = r.code;
        char name[64];
        EXPECT_EQ(m.operationIntToStr(name, sizeof name), 0);
        EXPECT_STREQ(name, r.name);
        m._operation = 77777;
        EXPECT_EQ(m.operationStrToInt(r.name), 0);
        EXPECT_EQ(m._operation, r.code);
    }
}

// The demangled name of m's class.
std::string class_of(const CFLMessage& m) {
    int status = 0;
    char* s = abi::__cxa_demangle(typeid(m).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && s != nullptr ? s : typeid(m).name();
    free(s);
    return name;
}

// Frame f with its "CFL_Asynch" line naming the operation op.
std::string naming(std::string f, const std::string& op) {
    size_t at = f.find("CFL_Asynch:operation=");
    size_t end = at == std::string::npos ? at : f.find('&', at);
    if (end == std::string::npos) {
        ADD_FAILURE() << "no operation pair in the frame";
        return f;
    }
    at += strlen("CFL_Asynch:operation=");
    return f.replace(at, end - at, op);
}

// The message that message creation builds from the whole frame f, null
// after a failed expectation.
std::unique_ptr<CFLMessage> created_from(std::string f) {
    int used = 0;
    std::unique_ptr<CFLMessage> m(CFLMessage::createPDUFromStream(&f[0], (int)f.size(), used));
    EXPECT_NE(m, nullptr);
    if (m) {
        EXPECT_EQ(used, (int)f.size());
    }
    return m;
}

// The code a new object of a response class stores: that of the first row
// naming the class (a class that answers two rows stores the first one's).
uint32 code_of_response_class(const char* cls) {
    for (const OperationRow& r : kOperationRows)
        if (r.response && strcmp(r.response, cls) == 0) return r.code;
    return ~0u;
}

// For every row: its factories make the listed classes, which store their
// codes; a request frame and a response frame naming the row's operation
// become objects of the listed classes carrying the row's code, and the
// response a request of the row creates is of the listed response class.
// The frames' bodies are those the row's own classes write.
TEST(OperationTable, FramesBuildTheListedClasses) {
    int n = 0;
    const CFL_OPERATION_UNIT* rows = library_rows(n);
    ASSERT_EQ(n, kOperationRowCount);
    int start = CFLMessage::GetCFLMsgCount();
    for (const OperationRow& r : kOperationRows) {
        SCOPED_TRACE(std::to_string(r.index) + " " + r.name);
        ASSERT_TRUE(r.request && r.response);
        ASSERT_TRUE(rows[r.index]._reqFactory && rows[r.index]._resFactory);
        std::unique_ptr<CFLMessageRequest> req(rows[r.index]._reqFactory());
        EXPECT_EQ(class_of(*req), r.request);
        EXPECT_EQ(req->_operation, r.code);
        strcpy(req->_destIp, "h");
        req->_destPort = 1;
        std::unique_ptr<CFLMessage> back = created_from(naming(serialized(*req), r.name));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(class_of(*back), r.request);
        EXPECT_EQ(back->_operation, r.code);
        CFLMessageRequest* backReq = dynamic_cast<CFLMessageRequest*>(back.get());
        ASSERT_NE(backReq, nullptr);

        std::unique_ptr<CFLMessageResponse> made(rows[r.index]._resFactory());
        EXPECT_EQ(class_of(*made), r.response);
        EXPECT_EQ(made->_operation, code_of_response_class(r.response));
        std::unique_ptr<CFLMessageResponse> res(backReq->createResponse(200, "OK"));
        EXPECT_EQ(class_of(*res), r.response);
        EXPECT_EQ(res->_operation, r.code);
        back = created_from(naming(serialized(*res), r.name));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(class_of(*back), r.response);
        EXPECT_EQ(back->_operation, r.code);
    }
    EXPECT_EQ(CFLMessage::GetCFLMsgCount(), start);
}

TEST(AllRows, BuiltClassesRoundTrip) {
    int n = 0;
    const CFL_OPERATION_UNIT* rows = library_rows(n);
    int start = CFLMessage::GetCFLMsgCount();
    int built = 0;
    for (int i = 0; i < n; ++i) {
        const CFL_OPERATION_UNIT& row = rows[i];
        if (!row._reqFactory || !row._resFactory) {
            EXPECT_TRUE(!row._reqFactory && !row._resFactory) << "row " << i << " has one factory only";
            continue;
        }
        ++built;
        SCOPED_TRACE(row._opStr);
        CFLMessageRequest* req = row._reqFactory();
        ASSERT_NE(req, nullptr);
        EXPECT_EQ(req->_operation, (uint32)row._opType);
        strcpy(req->_destIp, "127.0.0.1");
        req->_destPort = 9000;
        req->_sequence = 100 + i;
        std::string rf = serialized(*req);
        ASSERT_FALSE(rf.empty());
        int used = 0;
        CFLMessage* back = CFLMessage::createPDUFromStream(&rf[0], (int)rf.size(), used);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(used, (int)rf.size());
        EXPECT_EQ(typeid(*back), typeid(*req));
        EXPECT_EQ(back->_operation, req->_operation);
        EXPECT_EQ(back->_sequence, (uint32)(100 + i));
        delete back;

        CFLMessageResponse* res = req->createResponse(200, "OK");
        CFLMessageResponse* made = row._resFactory();
        EXPECT_EQ(typeid(*res), typeid(*made));
        std::string sf = serialized(*res);
        ASSERT_FALSE(sf.empty());
        back = CFLMessage::createPDUFromStream(&sf[0], (int)sf.size(), used);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(typeid(*back), typeid(*res));
        EXPECT_EQ(back->_operation, req->_operation);
        delete back;
        delete made;
        delete res;
        delete req;
    }
    EXPECT_EQ(built, rows_with_classes());
    EXPECT_EQ(CFLMessage::GetCFLMsgCount(), start);
}

}  // namespace
