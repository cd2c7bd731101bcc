// Decoders given an empty text (length 0): a decoder whose reading fails on
// a text without what it needs (a document, a key) reports that failure, so
// that an empty body is never taken for a real, empty record; one that reads
// an empty text as nothing at all gives 0.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "protocol/CFL_CU/CFL_CU_CommonSentence.h"
#include "protocol/CFL_CU/CFL_CU_DeviceModifyMessage.h"
#include "protocol/CFL_CU/CFL_CU_DomainInfo.h"
#include "protocol/CFL_CU/CFL_CU_DynRelChn.h"
#include "protocol/CFL_CU/CFL_CU_GetDeviceByChannelID.h"
#include "protocol/CFL_CU/CFL_CU_GetDeviceInfo.h"
#include "protocol/CFL_CU/CFL_CU_GetMenuRight.h"
#include "protocol/CFL_CU/CFL_CU_GetOrgByID.h"
#include "protocol/CFL_CU/CFL_CU_GetPeData.h"
#include "protocol/CFL_CU/CFL_CU_GetServerList.h"
#include "protocol/CFL_CU/CFL_CU_PtzCfg.h"
#include "protocol/CFL_CU/CFL_CU_RecordStatus.h"
#include "protocol/CFL_CU/CFL_CU_RecordTag.h"
#include "protocol/CFL_CU/CFL_CU_Scheme.h"
#include "protocol/CFL_CU/CFL_CU_ShareVideo.h"
#include "protocol/CFL_CU/CFL_CU_TVWallTask.h"
#include "protocol/CFL_CU/CFL_CU_TalkRecord.h"
#include "protocol/CFL_CU/CFL_CU_UserFile.h"
#include "protocol/CFL_DMS/CFL_DMS_IscsiStorePlan.h"
#include "protocol/CFL_DMS/CFL_DMS_MdsCfg.h"
#include "protocol/CFL_EAS/CFL_Fun_NotifyPtsList.h"
#include "protocol/CFL_Fun/CFL_Fun_ChnRightRedirect.h"
#include "protocol/CFL_Fun/CFL_Fun_DevStreamShare.h"
#include "protocol/CFL_Fun/CFL_Fun_EssBlockMds.h"
#include "protocol/CFL_Fun/CFL_Fun_IscsiRecord.h"
#include "protocol/CFL_Fun/CFL_Fun_RecordStatus.h"
#include "protocol/CFL_PCSPTS/CFL_CU_FaceRecognitionAlarm.h"

namespace {

// Calls one decoder of a new message on text with length 0.
template <class M>
std::function<int(char*)> on(int (*call)(M&, char*)) {
    // The message type is hidden inside the closure, so decoders of unrelated classes fit in one
    // table. M has to be named by the caller: the cases pass generic lambdas, which turn into the
    // plain function pointer only once M is known.
    return [call](char* text) {
        // Built anew for each call, so no case sees what another one left behind, and the decoder
        // starts from the constructor's values.
        M m;
        return call(m, text);
    };
}

// The failure code differs by class: the device change and the two domain decoders give -2, the
// other failing ones -1. The exact number is checked, so a decoder that moves from one code to the
// other fails here too.
TEST(EmptyBody, DecodersFailWhereTheTextMustHoldSomething) {
    // A third argument to decode() can change the outcome for the same class and the same empty
    // text: CFLCUGetDeviceByChannelIDResponse gives -1 with 0 but 0 with 1, and
    // CFLCUGetFileResponse gives -1 with 14 but 0 with 13. Both outcomes are listed, so a change
    // to either branch shows up.
    struct Case {
        // Printed when a case fails, because one check in the loop serves the whole table.
        const char* decoder;
        // The length 0 is written inside the lambdas, not passed in. The PTZ setting has no length
        // argument; it gets a string built up to the first NUL, which is empty as well.
        std::function<int(char*)> decode;
        // Where this is 0, a caller cannot tell an empty body from one that was read in full by
        // the return value alone.
        int result;
    } cases[] = {
        // A text without "xml=", or without a document of its own.
        {"device change", on<CFLCUDeviceModifyMessageRequest>([](auto& m, char* t) {
             // The message has to be looked at inside the lambda: it is destroyed when the closure
             // returns, and only the int comes out. The result is therefore kept in r until the
             // check is done.
             int r = m.dencode(t, 0);
             EXPECT_EQ(m.dfc_info.pdevinfo, nullptr) << "no zeroed device in its place";
             return r;
         }),
         -2},
        {"organisation", on<CFLCUGetOrgByIDResponse>([](auto& m, char* t) { return m.dencode(t, 0); }), -1},
        {"device states", on<CFLCUGetDeviceByChannelIDResponse>([](auto& m, char* t) { return m.decode(t, 0, 0); }),
         -1},
        {"device-status file", on<CFLCUGetFileResponse>([](auto& m, char* t) { return m.decode(t, 0, 14); }), -1},
        {"server list", on<CFLCUGetServerListResponse>([](auto& m, char* t) { return m.decode(t, 0, 4); }), -1},
        {"function-server list", on<CFLFunGetServerListResponse>([](auto& m, char* t) { return m.decode(t, 0, 4); }),
         -1},
        {"domain CMS list", on<CFLCUGetDomainInfoResponse>([](auto& m, char* t) { return m.decode(t, 0); }), -2},
        {"domain servers", on<CFLCUGetDomainADSByIdResponse>([](auto& m, char* t) { return m.decode(t, 0, 16); }), -2},
        {"related cameras", on<CFLCUGetDynRelChnResponse>([](auto& m, char* t) { return m.decode(t, 0); }), -1},
        {"PTZ setting", on<CFLCUSetPtzCfgRequest>([](auto& m, char* t) { return m.decode(std::string(t)); }), -1},
        {"record status", on<CFLCUGetRecordStatusPlusRequest>([](auto& m, char* t) { return m.decode(t, 0); }), -1},
        {"record status (function server)",
         on<CFLFunGetRecordStatusPlusRequest>([](auto& m, char* t) { return m.decode(t, 0); }), -1},
        {"ESS list", on<CFLGetEssInfoResponse>([](auto& m, char* t) { return m.decode(t, 0); }), -1},
        {"block list", on<CFLGetBlockInfoResponse>([](auto& m, char* t) { return m.decode(t, 0); }), -1},
        {"device streams", on<CFLGetDevStreamInfoResponse>([](auto& m, char* t) { return m.decode(t, 0); }), -1},
        {"stream notice", on<CFLDevStreamInfoNotifyRequest>([](auto& m, char* t) { return m.decode(t, 0); }), -1},
        {"function-server video share", on<CFLFunShareVideoRequest>([](auto& m, char* t) { return m.decode(t, 0); }),
         -1},
        {"playback by time", on<CFLIscsiPlaybackByTimeRequest>([](auto& m, char* t) { return m.decode(t, 0); }), -1},
        {"MDS settings", on<CFLGetDevMdsCfgResponse>([](auto& m, char* t) { return m.decode(t, 0); }), -1},
        {"MDS notice", on<CFLDevDMSCFGNotifyRequest>([](auto& m, char* t) { return m.decode(t, 0); }), -1},
        {"store plans", on<CFLGetIscsiStorePlanResponse>([](auto& m, char* t) { return m.decode(t, 0); }), -1},
        {"store-plan notice", on<CFLIscsiStorePlanNotifyRequest>([](auto& m, char* t) { return m.decode(t, 0); }), -1},
        {"scheme list", on<CFLCuGetSchemeListResponse>([](auto& m, char* t) { return m.decode(t, 0); }), -1},
        {"video share", on<CFLCUShareVideoRequest>([](auto& m, char* t) { return m.decode(t, 0); }), -1},
        {"wall task list", on<CFLCUQueryTVWallTaskListResponse>([](auto& m, char* t) { return m.decode(t, 0); }), -1},
        // An empty text reads as nothing.
        {"device states, flag set",
         on<CFLCUGetDeviceByChannelIDResponse>([](auto& m, char* t) { return m.decode(t, 0, 1); }), 0},
        {"user file of another type", on<CFLCUGetFileResponse>([](auto& m, char* t) { return m.decode(t, 0, 13); }), 0},
        {"PE data", on<CFLCUGetPeDataResponse>([](auto& m, char* t) { return m.decode(t, 0); }), 0},
        {"record tags (the writer's empty list)",
         on<CFLCUQueryRecordTagResponse>([](auto& m, char* t) { return m.decode(t, 0); }), 0},
        {"talk records", on<CFLCUQueryTalkRecordResponse>([](auto& m, char* t) { return m.decode(t, 0); }), 0},
        {"menu rights", on<CFLCUGetMenuRightExResponse>([](auto& m, char* t) { return m.decode(t, 0); }), 0},
        {"device info (pairs)", on<CFLCUGetDeviceInfoResponse>([](auto& m, char* t) { return m.decode(t, 0); }), 0},
        {"common sentences (pairs)", on<CFLCUCommonSentenceRequest>([](auto& m, char* t) { return m.decode(t, 0); }),
         0},
        {"PTS list (pairs)", on<CFLNotifyPtsListRequest>([](auto& m, char* t) { return m.decode(t, 0); }), 0},
        {"face alarm", on<CFLCUFaceRecognitionAlarmRequest>([](auto& m, char* t) { return m.decode(t, 0); }), 0},
    };
    for (const Case& c : cases) {
        // The NUL at index 0 makes the std::string of the PTZ case empty. The 'x' behind it has no
        // NUL after it, so a decoder that ignored the length and read on would meet a byte that
        // belongs to no text.
        char text[2] = {0, 'x'};  // nothing at or past the length is text
        // A failed EXPECT lets the loop go on, so one wrong decoder does not hide the rows after
        // it.
        EXPECT_EQ(c.decode(text), c.result) << c.decoder;
    }
}

}  // namespace
