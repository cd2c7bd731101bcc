// PTZ and preset points: both requests byte for byte and back, the 8-bit
// fields and the memo's 192-byte pair, and how the operation table answers
// "prePoint" with the client unit's preset answer while CFLPointResponse
// stays a host-made salt answer.
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "body_cases.h"
#include "protocol/CFL_CU/CFL_CU_PrePoint.h"
#include "protocol/CFL_Fun/CFL_Fun_PtzPoint.h"

namespace {

using namespace fun_cases;

TEST(PtzPoint, RequestBodiesBothWays) {
    const BodyCase cases[] = {
        {"internalPtz, new", [] { return new CFLPtzRequest; }, "direct=0&step=0&id="},
        {"internalPtz, filled",
         [] {
             auto* m = new CFLPtzRequest;
             m->_direct = 255;
             m->_step = 7;
             strcpy(m->_deviceId, "cam1");
             return m;
         },
         "direct=255&step=7&id=cam1"},
        {"prePoint, new: nine keys, the numbers 0", [] { return new CFLPointRequest; },
         "channelno=0&type=0&point=0&clientid=0&devid=&filename=&begintime=&endtime=&memo="},
        {"prePoint, filled; a negative channel as its unsigned bits",
         [] {
             auto* m = new CFLPointRequest;
             m->_channelId = -1;
             m->_type = 3;
             m->_point = 12;
             m->_clientId = 4294967295u;
             strcpy(m->_deviceId, "dev1");
             strcpy(m->_name, "gate");
             strcpy(m->_begintime, "2024-01-01 00:00:00");
             strcpy(m->_endtime, "2024-01-02 00:00:00");
             strcpy(m->_memo, "a=b c");
             return m;
         },
         "channelno=4294967295&type=3&point=12&clientid=4294967295&devid=dev1&filename=gate&"
         "begintime=2024-01-01 00:00:00&endtime=2024-01-02 00:00:00&memo=a=b c"},
    };
    expectBodiesBothWays(cases);
}

TEST(PtzPoint, NarrowFieldsAndTheMemoPair) {
    CFLPtzRequest ptz;
    ASSERT_GT(read_frame(ptz, request("internalPtz", "direct=257&step=4294967295&id=" + std::string(80, 'd'))), 0);
    EXPECT_EQ(ptz._direct, 1) << "the low 8 bits";
    EXPECT_EQ(ptz._step, 255);
    EXPECT_EQ(std::string(ptz._deviceId), std::string(63, 'd'));

    CFLPointRequest point;
    ASSERT_GT(read_frame(point, request("prePoint", "type=300&channelno=-5")), 0);
    EXPECT_EQ(point._type, 44);
    EXPECT_EQ(point._channelId, -5);

    // The memo pair goes through a 192-byte line: 186 characters of memo
    // travel, the rest is cut; the reader's 192-byte buffer keeps as many.
    CFLPointRequest longMemo;
    memset(longMemo._memo, 'm', 1999);
    std::string body = body_of(longMemo);
    EXPECT_EQ(body.substr(body.find("memo=")), "memo=" + std::string(186, 'm'));
    CFLPointRequest back;
    ASSERT_GT(read_frame(back, request("prePoint", "memo=" + std::string(1500, 'm'))), 0);
    EXPECT_EQ(std::string(back._memo), std::string(186, 'm'));
}

TEST(PtzPoint, PrePointIsAnsweredWithTheClientUnitsPresetAnswer) {
    CFLPointRequest req;
    req._sequence = 41;
    req._session = 7;
    req._id = 9;
    strcpy(req._salt, "abc");
    std::unique_ptr<CFLMessageResponse> res(req.createResponse(404, "Not Found"));
    ASSERT_NE(res, nullptr);
    ASSERT_EQ(typeid(*res), typeid(CFLCUPointResponse));
    EXPECT_EQ(res->_operation, (uint32)CFL_PRE_POINT);
    EXPECT_EQ(res->_sequence, 41u);
    EXPECT_EQ(res->_session, 7u);
    EXPECT_EQ(res->_id, 9u);
    EXPECT_EQ(res->result, 404);
    EXPECT_STREQ(res->message, "Not Found");
    EXPECT_STREQ(res->_salt, "") << "the salt is not copied";

    // Its frame, read through the table, gives the same class again.
    strcpy(static_cast<CFLCUPointResponse&>(*res)._clientName, "client1");
    std::string f = serialized(*res);
    ASSERT_NE(f.find("operation=prePoint&"), std::string::npos);
    std::unique_ptr<CFLCUPointResponse> back(read_back<CFLCUPointResponse>(f));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->_operation, (uint32)CFL_PRE_POINT);
    EXPECT_STREQ(back->_clientName, "client1");

    // Even a salt-only answer frame of prePoint never becomes a
    // CFLPointResponse; a host that makes one writes and reads the salt.
    CFLPointResponse own;
    EXPECT_EQ(own._operation, (uint32)CFL_PRE_POINT);
    strcpy(own._salt, "xyz");
    std::string salt = serialized(own);
    EXPECT_EQ(salt, answer("prePoint", "  <useless>xyz</useless>\n"));
    int used = 0;
    std::unique_ptr<CFLMessage> table(CFLMessage::createPDUFromStream(&salt[0], (int)salt.size(), used));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(typeid(*table), typeid(CFLCUPointResponse));
    CFLPointResponse again;
    ASSERT_EQ(read_frame(again, salt), (int)salt.size());
    EXPECT_STREQ(again._salt, "xyz");
}

}  // namespace
