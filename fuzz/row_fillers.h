// Filled objects for the seeds: for the classes whose bodies carry a list
// that their default objects leave empty, two entries in it, so that the
// seeds reach the readers of the entries too; for the large messages, a raw
// data tail. An entry is made from its number: a text "item1", a number 7,
// a record value-initialised (its texts empty, its numbers 0). fill()
// returns false for a class that nothing here fills.
#ifndef FUZZ_ROW_FILLERS_H
#define FUZZ_ROW_FILLERS_H

#include <map>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "protocol/CFL_Message.h"
#include "protocol/CFL_Alarm/CFL_Alarm_ReportAlarm.h"
#include "protocol/CFL_Alarm/CFL_Alarm_TransferAlarm.h"
#include "protocol/CFL_CU/CFL_CU_AlarmTypeQuery.h"
#include "protocol/CFL_CU/CFL_CU_DevBurnerInfo.h"
#include "protocol/CFL_CU/CFL_CU_DiskInfo.h"
#include "protocol/CFL_CU/CFL_CU_DoorAuth.h"
#include "protocol/CFL_CU/CFL_CU_DynRelChn.h"
#include "protocol/CFL_CU/CFL_CU_EncodePlan.h"
#include "protocol/CFL_CU/CFL_CU_EnvQuery.h"
#include "protocol/CFL_CU/CFL_CU_FiveUnion.h"
#include "protocol/CFL_CU/CFL_CU_GetChnDiagResult.h"
#include "protocol/CFL_CU/CFL_CU_GetDiagReport.h"
#include "protocol/CFL_CU/CFL_CU_GetLeaderIds.h"
#include "protocol/CFL_CU/CFL_CU_GetMenuRight.h"
#include "protocol/CFL_CU/CFL_CU_GetMeterStatus.h"
#include "protocol/CFL_CU/CFL_CU_GetPeData.h"
#include "protocol/CFL_CU/CFL_CU_GetPeopleCount.h"
#include "protocol/CFL_CU/CFL_CU_GetVqdChnList.h"
#include "protocol/CFL_CU/CFL_CU_PicInPic.h"
#include "protocol/CFL_CU/CFL_CU_QueryAlarm.h"
#include "protocol/CFL_CU/CFL_CU_QueryAlarmEx.h"
#include "protocol/CFL_CU/CFL_CU_QueryDiagnosis.h"
#include "protocol/CFL_CU/CFL_CU_QueryPersonCount.h"
#include "protocol/CFL_CU/CFL_CU_QueryRecord.h"
#include "protocol/CFL_CU/CFL_CU_RecordStatus.h"
#include "protocol/CFL_CU/CFL_CU_RecordTag.h"
#include "protocol/CFL_CU/CFL_CU_ShareVideo.h"
#include "protocol/CFL_CU/CFL_CU_TVWallTask.h"
#include "protocol/CFL_Fun/CFL_Fun_AlarmRecordStat.h"
#include "protocol/CFL_Fun/CFL_Fun_RecordControl.h"
#include "protocol/CFL_Fun/CFL_Fun_RecordPlanFile.h"
#include "protocol/CFL_Fun/CFL_Fun_RecordStatus.h"
#include "protocol/CFL_Fun/CFL_Fun_SpecialServices.h"
#include "protocol/CFL_Fun/CFL_Fun_VQDS.h"
#include "protocol/CFL_LargeMessage.h"
#include "protocol/CFL_MCDPES/CFL_PES_GetChnlId.h"

namespace rowfill {

// Alters a message in place so that its serialized form carries more than the defaults. fill()
// first offers the object to fillTail(), which goes by base class, then walks kFillers, where each
// function accepts one exact class and hands one of its members to two(). That in turn takes its
// values from entry(), which picks a form by element type at compile time. The result tells the
// seed writer whether a second, filled frame is worth writing.
template <class E>
E entry(int i) {
    // The choice must be made with if constexpr: the branches not taken are dropped for the given
    // E, so a record needs no conversion from a number or a text. With a plain if, each branch
    // would have to compile for every E.
    if constexpr (std::is_same<E, std::string>::value) {
        return "item" + std::to_string(i);
    } else if constexpr (std::is_arithmetic<E>::value) {
        // Entries 1 and 2 become 7 and 14, which fit even a one-byte type. For bool both turn into
        // true.
        return (E)(7 * i);
    } else {
        // The number is not used here, so both entries of a record type are equal. Enums and
        // pointers also end up here, as zero and null.
        return E{};
    }
}

// Two entries into a sequence or a map.
template <class C>
void two(C& c) {
    // Appends, so entries the object already holds stay in front.
    c.push_back(entry<typename C::value_type>(1));
    c.push_back(entry<typename C::value_type>(2));
}
// Chosen over the general template for a std::map because it is more specialised; a map has no
// push_back.
template <class K, class V, class L, class A>
void two(std::map<K, V, L, A>& m) {
    // A map from int to text gets 7 -> "item1" and 14 -> "item2". Two entries result only if the
    // keys differ: a record as key would leave just one.
    m[entry<K>(1)] = entry<V>(1);
    m[entry<K>(2)] = entry<V>(2);
}

typedef bool (*Filler)(CFLMessage& m);

// Fills member M of exactly class T (not of classes derived from it).
#define FUZZ_FILL(T, M)                           \
    [](CFLMessage& m) {                           \
        if (typeid(m) != typeid(T)) return false; \
        rowfill::two(dynamic_cast<T&>(m).M);      \
        return true;                              \
    }

// fill() stops at the first row that accepts the object, so a second row for the same class would
// never run. A class derived from a listed one needs its own row.
const Filler kFillers[] = {
    FUZZ_FILL(CFLReportAlarmRequest, m_vecLinkVideo),
    FUZZ_FILL(CFLTransferAlarmRequest, m_retransUserName),
    FUZZ_FILL(CFLCUAlarmTypeQueryResponse, _alarmTypes),
    FUZZ_FILL(CFLCUDatetimeTemplateQueryResponse, _datetimes),
    FUZZ_FILL(CFLCUGetDevBurnerInfoResponse, _burnerInfo),
    FUZZ_FILL(CFLCUSetDevBurnerInfoRequest, _customCases),
    FUZZ_FILL(CFLCUGetDiskInfoResponse, _diskInfos),
    FUZZ_FILL(CFLCUGetDoorAuthResponse, _daList),
    FUZZ_FILL(CFLCUGetDynRelChnResponse, _infoVec),
    FUZZ_FILL(CFLCUGetEncodePlanResponse, _encodeTypes),
    FUZZ_FILL(CFLCUEnvQueryResponse, _envList),
    FUZZ_FILL(CFLFiveUnionListInRequest, mapParams),
    FUZZ_FILL(CFLGetLabelByFormCodeResponse, labelVec),
    FUZZ_FILL(CFLCUGetChnDiagResultDataResponse, _infoVec),
    FUZZ_FILL(CFLCUGetDiagReportDataResponse, _infoVec),
    FUZZ_FILL(CFLCUGetLeaderIdsResponse, _leaders),
    FUZZ_FILL(CFLCUGetMenuRightResponse, m_rights),
    FUZZ_FILL(CFLCUGetMenuRightExResponse, m_rights),
    FUZZ_FILL(CFLCUGetMeterStatusResponse, _infoVec),
    FUZZ_FILL(CFLCUGetPeDataResponse, _infoVec),
    FUZZ_FILL(CFLCUGetPeopleCountResponse, _infoVec),
    FUZZ_FILL(CFLCUGetVqdChnListResponse, _infoVec),
    FUZZ_FILL(CFLCUGetPicInPicCapResponse, _splitMode),
    FUZZ_FILL(CFLCUQueryAlarmCountResponse, _plans),
    FUZZ_FILL(CFLCUQueryAlarmExResponse, _infoVec),
    FUZZ_FILL(CFLCUQueryDiagnosisInfoResponse, _diagnosisInfo),
    FUZZ_FILL(CFLCUQueryDiagnosisCountResponse, _diagnosisCount),
    FUZZ_FILL(CFLCUQueryDiagnosisIdResponse, _diagnosisId),
    FUZZ_FILL(CFLCUQueryPersonCountResponse, _personInfos),
    FUZZ_FILL(CFLCUQueryRecordRequest, m_vecRecType),
    FUZZ_FILL(CFLCUQueryOssRecordRequest, m_vecRecType),
    FUZZ_FILL(CFLCUGetRecordStatusPlusRequest, _camaraIDList),
    FUZZ_FILL(CFLCUQueryRecordTagResponse, _queryRecordTagResult),
    FUZZ_FILL(CFLCUShareVideoRequest, _userId),
    FUZZ_FILL(CFLCUQueryTVWallTaskListResponse, _taskList),
    FUZZ_FILL(CFLFUNStartAlarmRecordRequest, m_recList),
    FUZZ_FILL(CFLQueryRecordRequest, m_vecRecType),
    FUZZ_FILL(CFLFunRecordFileNotifyRequest, _alarmCodeVector),
    FUZZ_FILL(CFLFunGetRecordStatusPlusRequest, _camaraIDList),
    FUZZ_FILL(CFLStartQueryPersonCountResponse, _personInfos),
    FUZZ_FILL(CFLFunVQDSDiagReport, _result),
    FUZZ_FILL(CFLPESGetChnlIdResponse, mapScsChnId),
};

// A raw data tail for a large message.
inline bool fillTail(CFLMessage& m) {
    // Holds 14 bytes before the terminator, with a NUL after the first four: sizeof gives the full
    // length, where strlen would stop at 4. Being static, the bytes outlive the message.
    static const char kTail[] = "tail\0bytes&x=1";
    // Unlike the typeid test in the table, this cast also accepts derived classes.
    if (CFLLargeMessageRequest* r = dynamic_cast<CFLLargeMessageRequest*>(&m)) {
        r->setLargeData(kTail, sizeof kTail - 1);
        return true;
    }
    if (CFLLargeMessageResponse* r = dynamic_cast<CFLLargeMessageResponse*>(&m)) {
        r->setLargeData(kTail, sizeof kTail - 1);
        return true;
    }
    return false;
}

inline bool fill(CFLMessage& m) {
    // Kept rather than returned at once, so that a large message with a row in the table gets both
    // its tail and its list.
    bool filled = fillTail(m);
    for (Filler f : kFillers)
        if (f(m)) return true;
    // Reached when no row matched: true only if a tail was set.
    return filled;
}

}  // namespace rowfill

#endif
