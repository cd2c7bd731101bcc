// The classes whose bodies are read by a member of their own (decode,
// dencode, Decode and the document and record readers), one row each, for
// the body target (fuzz_bodies.cpp) and its seeds (make_row_seeds.cpp).
//
// A row names the class and its member; the harness makes a new object,
// hands the member the input as its type wants it (a buffer of exactly the
// input's length, a terminated copy for a member without a length, a
// std::string, or for a member with a kind or flag argument the first byte
// as that argument and the rest as the text), then has the object write
// itself again. A row's seeds are what the class's own writer produces for a
// new object and for one that row_fillers.h fills (the envelope of encode()
// where the class has one, else the body of its frame). Classes that read through a base's member with hooks
// of their own (the large-message and JSON bases) have a row each; a base
// member that reads alike for every class appears once.
#ifndef FUZZ_BODY_DECODERS_H
#define FUZZ_BODY_DECODERS_H

#include <stddef.h>
#include <string.h>

#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "HTTP/ZQ_HTTP.h"
#include "protocol/CFLPublicFun.h"
#include "protocol/CFL_CU/MessageOptionBody.h"
#include "protocol/MessageHelper.h"
#include "row_fillers.h"
#include "protocol/CFL_Alarm/CFL_Alarm_QueryAlarm.h"
#include "protocol/CFL_Alarm/CFL_Alarm_ReportAlarm.h"
#include "protocol/CFL_Alarm/CFL_Alarm_TransferAlarm.h"
#include "protocol/CFL_Alarm/CFL_Alarm_TyreAlarm.h"
#include "protocol/CFL_CU/CFL_CU_AlarmHost.h"
#include "protocol/CFL_CU/CFL_CU_AlarmTypeQuery.h"
#include "protocol/CFL_CU/CFL_CU_AreaInfo.h"
#include "protocol/CFL_CU/CFL_CU_BatchGetStatus.h"
#include "protocol/CFL_CU/CFL_CU_CommonSentence.h"
#include "protocol/CFL_CU/CFL_CU_DevAreaRelation.h"
#include "protocol/CFL_CU/CFL_CU_DevBurnerInfo.h"
#include "protocol/CFL_CU/CFL_CU_DeviceModifyMessage.h"
#include "protocol/CFL_CU/CFL_CU_DiskInfo.h"
#include "protocol/CFL_CU/CFL_CU_DomainInfo.h"
#include "protocol/CFL_CU/CFL_CU_DoorAuth.h"
#include "protocol/CFL_CU/CFL_CU_DoorProgram.h"
#include "protocol/CFL_CU/CFL_CU_DynRelChn.h"
#include "protocol/CFL_CU/CFL_CU_EnvQuery.h"
#include "protocol/CFL_CU/CFL_CU_FaceRecognition.h"
#include "protocol/CFL_CU/CFL_CU_FindFace.h"
#include "protocol/CFL_CU/CFL_CU_FindIvsfAlarm.h"
#include "protocol/CFL_CU/CFL_CU_FiveUnion.h"
#include "protocol/CFL_CU/CFL_CU_GetChnDiagResult.h"
#include "protocol/CFL_CU/CFL_CU_GetDeviceByChannelID.h"
#include "protocol/CFL_CU/CFL_CU_GetDiagReport.h"
#include "protocol/CFL_CU/CFL_CU_GetMenuRight.h"
#include "protocol/CFL_CU/CFL_CU_GetMeterStatus.h"
#include "protocol/CFL_CU/CFL_CU_GetOrgByID.h"
#include "protocol/CFL_CU/CFL_CU_GetPeData.h"
#include "protocol/CFL_CU/CFL_CU_GetPeopleCount.h"
#include "protocol/CFL_CU/CFL_CU_GetServerList.h"
#include "protocol/CFL_CU/CFL_CU_GetVqdChnList.h"
#include "protocol/CFL_CU/CFL_CU_IVSAlarm.h"
#include "protocol/CFL_CU/CFL_CU_IVSAlarmPic.h"
#include "protocol/CFL_CU/CFL_CU_InterrogationLookup.h"
#include "protocol/CFL_CU/CFL_CU_LoginInterrogation.h"
#include "protocol/CFL_CU/CFL_CU_MCaliInfo.h"
#include "protocol/CFL_CU/CFL_CU_Matrix.h"
#include "protocol/CFL_CU/CFL_CU_NetPowerSetting.h"
#include "protocol/CFL_CU/CFL_CU_NoteTemplate.h"
#include "protocol/CFL_CU/CFL_CU_NoteTemplateList.h"
#include "protocol/CFL_CU/CFL_CU_Option.h"
#include "protocol/CFL_CU/CFL_CU_PatrolData.h"
#include "protocol/CFL_CU/CFL_CU_PicInPic.h"
#include "protocol/CFL_CU/CFL_CU_Picture.h"
#include "protocol/CFL_CU/CFL_CU_PowerControlerInfo.h"
#include "protocol/CFL_CU/CFL_CU_PtzCfg.h"
#include "protocol/CFL_CU/CFL_CU_QueryACCState.h"
#include "protocol/CFL_CU/CFL_CU_QueryAlarmEx.h"
#include "protocol/CFL_CU/CFL_CU_QueryAllAlarm.h"
#include "protocol/CFL_CU/CFL_CU_QueryDiagnosis.h"
#include "protocol/CFL_CU/CFL_CU_QueryInterrogation.h"
#include "protocol/CFL_CU/CFL_CU_QueryPersonCount.h"
#include "protocol/CFL_CU/CFL_CU_RealVideoDiagnosisAlarm.h"
#include "protocol/CFL_CU/CFL_CU_RecordStatus.h"
#include "protocol/CFL_CU/CFL_CU_RecordTag.h"
#include "protocol/CFL_CU/CFL_CU_SMS.h"
#include "protocol/CFL_CU/CFL_CU_SaveInterrogationInfo.h"
#include "protocol/CFL_CU/CFL_CU_ScanBeam.h"
#include "protocol/CFL_CU/CFL_CU_Scheme.h"
#include "protocol/CFL_CU/CFL_CU_ShareVideo.h"
#include "protocol/CFL_CU/CFL_CU_StoredData.h"
#include "protocol/CFL_CU/CFL_CU_TVWallConfig.h"
#include "protocol/CFL_CU/CFL_CU_TVWallTask.h"
#include "protocol/CFL_CU/CFL_CU_TalkRecord.h"
#include "protocol/CFL_CU/CFL_CU_UploadFileBurned.h"
#include "protocol/CFL_CU/CFL_CU_UploadMonitor.h"
#include "protocol/CFL_CU/CFL_CU_UserFile.h"
#include "protocol/CFL_CU/CFL_CU_UserNotify.h"
#include "protocol/CFL_CU/CFL_CU_VorlanPicInPic.h"
#include "protocol/CFL_DMS/CFL_DMS_CatchPic.h"
#include "protocol/CFL_DMS/CFL_DMS_GeneralJson.h"
#include "protocol/CFL_DMS/CFL_DMS_IscsiStorePlan.h"
#include "protocol/CFL_DMS/CFL_DMS_MdsCfg.h"
#include "protocol/CFL_DMS/CFL_DMS_SelfCheck.h"
#include "protocol/CFL_DMS/CFL_DMS_TrafficMsg.h"
#include "protocol/CFL_EAS/CFL_Fun_NotifyPtsList.h"
#include "protocol/CFL_Fun/CFL_FUN_BatchSurveyBinary.h"
#include "protocol/CFL_Fun/CFL_Fun_AlarmRecordStat.h"
#include "protocol/CFL_Fun/CFL_Fun_ChnRightRedirect.h"
#include "protocol/CFL_Fun/CFL_Fun_DevStreamShare.h"
#include "protocol/CFL_Fun/CFL_Fun_DeviceArea.h"
#include "protocol/CFL_Fun/CFL_Fun_Dvr.h"
#include "protocol/CFL_Fun/CFL_Fun_EssBlockMds.h"
#include "protocol/CFL_Fun/CFL_Fun_GeneralJsonTransport.h"
#include "protocol/CFL_Fun/CFL_Fun_GeneralJsonWithBinary.h"
#include "protocol/CFL_Fun/CFL_Fun_IscsiRecord.h"
#include "protocol/CFL_Fun/CFL_Fun_Matrix.h"
#include "protocol/CFL_Fun/CFL_Fun_RecordStatus.h"
#include "protocol/CFL_Fun/CFL_Fun_SpecialServices.h"
#include "protocol/CFL_Fun/CFL_Fun_TalkSnap.h"
#include "protocol/CFL_Fun/CFL_Fun_VQDS.h"
#include "protocol/CFL_LargeMessage.h"
#include "protocol/CFL_MCDPES/CFL_MCD_Report.h"
#include "protocol/CFL_MCDPES/CFL_PES_GetChnlId.h"
#include "protocol/CFL_PCSPTS/CFL_CU_FaceRecognitionAlarm.h"
#include "protocol/CFL_PCSPTS/CFL_FUN_BatchSurvey.h"
#include "protocol/CFL_PCSPTS/CFL_Fun_AddITCDeviceEx.h"
#include "protocol/CFL_PCSPTS/CFL_Fun_SaveDomainFile.h"
#include "protocol/CFL_Web/CFL_Web_GeneralJsonTransport.h"

namespace bodies {

// A buffer holding the len bytes at text, of exactly that size (one byte
// when len is 0, so that there is an address), plus a NUL when terminated.
inline std::vector<char> copyOf(const char* text, int len, bool terminated) {
    // len must not be negative, since the range would then run backwards; the overloads that strip
    // a leading byte check for at least one byte before they come here. The bytes are copied
    // whatever they are, so NULs inside the input survive.
    std::vector<char> b(text, text + len);
    // One push covers both reasons: "abc" becomes 3 bytes plain and 4 bytes terminated, while an
    // empty input becomes a single NUL in either mode. Without it an empty vector may hand out a
    // null pointer. The caller still passes the true length, so the extra byte of an empty plain
    // buffer lies outside what the member was told it may read.
    if (terminated || b.empty()) b.push_back(0);
    return b;
}

// The member called with the input as its parameters want it.
template <class T, class B, class R>
void call(T& m, R (B::*f)(char*, int), const char* text, int len) {
    // The copy is needed here because this member takes a writable pointer and may change the text
    // while it parses; the caller's input stays as it was. The buffer dies when call() returns,
    // before decodeWith() has the object write itself, so an object that kept a pointer into it
    // would be reading freed memory by then.
    std::vector<char> b = copyOf(text, len, false);
    (m.*f)(b.data(), len);
}
// The overloads are told apart by the exact type of the member pointer, so a row whose member has
// a parameter list not covered here does not compile until an overload is added. B is deduced
// apart from T because &T::F has the base's type when the member is inherited. R is left open
// since the result is dropped.
template <class T, class B, class R>
void call(T& m, R (B::*f)(const char*, int), const char* text, int len) {
    std::vector<char> b = copyOf(text, len, false);
    (m.*f)(b.data(), len);
}
// The member gets no length and has to find the end itself, which is why this copy is terminated.
// A reader that stops at the first NUL sees only "ab" of the five bytes "ab\0cd", so the rest of
// such an input goes unused in this row but not in a row for the overload with a length.
template <class T, class B, class R>
void call(T& m, R (B::*f)(char*), const char* text, int len) {
    std::vector<char> b = copyOf(text, len, true);
    (m.*f)(b.data());
}
template <class T, class B, class R>
void call(T& m, R (B::*f)(const char*), const char* text, int len) {
    // Same terminated copy as for the writable pointer; the separate overload exists because char*
    // and const char* give different member pointer types, and deduction does not convert one into
    // the other.
    std::vector<char> b = copyOf(text, len, true);
    (m.*f)(b.data());
}
// The string is built from pointer and length, so NULs inside the input reach the member. The
// temporary lives until the call expression ends, which is long enough for a reference parameter
// but not for an object that would keep the reference.
template <class T, class B, class R>
void call(T& m, R (B::*f)(const std::string&), const char* text, int len) {
    (m.*f)(std::string(text, (size_t)len));
}
// By-value form of the overload above. It has to be spelled out because a member taking
// std::string and one taking const std::string& have unrelated pointer types, even though the call
// looks the same.
template <class T, class B, class R>
void call(T& m, R (B::*f)(std::string), const char* text, int len) {
    (m.*f)(std::string(text, (size_t)len));
}
// A kind or flag argument: the first byte.
template <class T, class B, class R>
void call(T& m, R (B::*f)(const char*, int, int), const char* text, int len) {
    // An empty input has no kind byte, so the member is not called at all. decodeWith() then goes
    // on with the untouched new object.
    if (len < 1) return;
    // The text starts after the kind byte and its length shrinks by one to match. The bytes 13,
    // '{', '}' reach the member as a two-byte buffer "{}", length 2 and kind 13. The cast to
    // unsigned char keeps kinds of 128 and above positive where plain char is signed.
    std::vector<char> b = copyOf(text + 1, len - 1, false);
    (m.*f)(b.data(), len - 1, (unsigned char)text[0]);
}

// The input of a row for a body its class wrote: the body, behind the kind
// byte for members that take one (13, the picture servers).
template <class B, class R>
std::string inputOf(R (B::*)(const char*, int, int), const std::string& body) {
    // This has to mirror the call() overload that strips the first byte again: a two-byte body
    // gives a three-byte input, and the member sees the body unchanged. An empty body still gives
    // a one-byte input, so for such members an empty result of bodyOf() does not mean an empty
    // seed.
    return std::string(1, (char)13) + body;
}
// Fallback for the other member types, which need no prefix. It accepts a kind-taking member too,
// but overload resolution prefers the more specialised template above, so the order of the two
// definitions does not matter.
template <class F>
std::string inputOf(F, const std::string& body) {
    return body;
}

// What a new object's own writer produces: its encode() envelope where it
// has one, else the body of its frame (the large body when it attached one).
template <class T>
auto ownBody(T& m, int) -> decltype(m.encode(), m.getEncodeBuf(), m.getEncodeLen(), std::string()) {
    // encode() has to run first, as the buffer and length are read from the object afterwards. A
    // nonzero result, a null buffer or a length of zero or less all give an empty string, which
    // callers treat as no body. This overload exists only for classes with all three members named
    // in its return type; the final std::string() there just sets the type.
    if (m.encode() != 0 || m.getEncodeBuf() == nullptr || m.getEncodeLen() <= 0) return std::string();
    // Built with an explicit length, because an envelope may hold NUL bytes that a plain C string
    // conversion would cut at.
    return std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen());
}
// Chosen when the overload above drops out for lack of one of its three members. Callers pass a
// literal 0, which is an int: it fits the int overload exactly and needs a conversion for this
// one, so the envelope wins wherever both are possible. Changing the argument to 0L would reverse
// that choice.
template <class T>
std::string ownBody(T& m, long) {
    // Serialising comes before the body is looked at, since it is what produces the body. Only a
    // negative result counts as failure here, unlike encode() above, where anything but 0 does.
    if (m.serialize() < 0) return std::string();
    // The large body is tested first and replaces the frame's own body rather than being added to
    // it, so a seed holds one or the other.
    if (m.getLargeBody() != nullptr) return std::string(m.getLargeBody(), (size_t)m.getLargeBodyLen());
    return std::string(m.getBody(), (size_t)m.getBodyLen());
}

// Common path of the rows made by the macros. Each input gets a new object, so nothing carries
// over from one input to the next and a failure can be repeated from its input alone. It always
// returns true: a bad read or write has to show itself as a crash or a memory checker's report,
// not through this result.
template <class T, class F>
bool decodeWith(F f, const char* text, int len) {
    T m;
    call(m, f, text, len);
    // The object writes itself even when the reader rejected the input, so the writer also meets
    // half-filled objects. The test is made at compile time because the helper readers are not
    // CFLMessage types and need not have serialize(); a plain if would still have to compile the
    // call for them.
    if constexpr (std::is_base_of<CFLMessage, T>::value) m.serialize();
    return true;
}

// The body a new object writes, or a filled one (empty when row_fillers.h
// fills nothing of the class).
template <class T>
std::string bodyOf(bool filled) {
    T m;
    // The filler is asked only for a filled body. If it has nothing for this class the result is
    // empty, rather than a second copy of what the new object writes.
    if (filled && !rowfill::fill(m)) return std::string();
    // The 0 must stay an int literal, as its type is what picks the envelope version of ownBody()
    // when the class has one.
    return ownBody(m, 0);
}

// One entry of the table. The members are plain function pointers, which the capture-free lambdas
// in the macros convert to, so a row owns nothing and can be copied freely. seed and body give the
// same bytes except for members with a kind argument, where seed puts the kind byte in front.
// Check the three nullable members before use, since reader rows leave them null.
struct Row {
    // Made from the macro arguments as written, so overloads of one member stay distinct:
    // CFLOptionRequest has "CFLOptionRequest::decode(const char*)" and
    // "CFLOptionRequest::decode(const char*, int)".
    const char* name;
    // The text needs no terminator, because the rows copy it and add one where their member wants
    // it. False means that a check on the result failed; only the password row can return it.
    bool (*decode)(const char* text, int len);
    std::string (*seed)(bool filled);  // the reader's input for body(); null: no seed
    std::string (*body)(bool filled);  // the class's own body; null for the others
    const std::type_info* type;        // the message class; null for the others
};

// A row for class T read by its member F, and one for a member F of several
// overloads, picked by its parameter list.
#define FUZZ_BODY(T, F)                                                                \
    {                                                                                  \
#T "::" #F, [](const char* t, int n) { return bodies::decodeWith<T>(&T::F, t, n); }, \
     [](bool filled) { return bodies::inputOf(&T::F, bodies::bodyOf<T>(filled)); }, &bodies::bodyOf<T>, &typeid(T) \
    }
// PARAMS carries its own parentheses, which keeps the comma in (const char*, int) from splitting
// it into two macro arguments and lets it complete the member pointer type. The cast is needed
// because the bare name of an overloaded member has no single type to deduce from. It also fixes
// the return type to int, so an overload returning anything else does not compile here and needs a
// different cast.
#define FUZZ_BODY_AS(T, F, PARAMS)                                                     \
    {                                                                                  \
#T "::" #F #PARAMS,                                                                  \
     [](const char* t, int n) { return bodies::decodeWith<T>(static_cast<int(T::*) PARAMS>(&T::F), t, n); }, \
     [](bool filled) {                                                                    \
         return bodies::inputOf(static_cast<int(T::*) PARAMS>(&T::F), bodies::bodyOf<T>(filled)); \
     },                                                                                   \
     &bodies::bodyOf<T>, &typeid(T) \
    }
// A row for a reader that is no message (no seeds).
#define FUZZ_READER_AS(T, F, PARAMS)                                                                                   \
    {                                                                                                                  \
#T "::" #F #PARAMS,                                                                                            \
            [](const char* t,                                                                                          \
               int n) { return bodies::decodeWith<T>(static_cast<int(T::*) PARAMS>(&T::F), t, n); }, nullptr, nullptr, \
                                                                                                  nullptr              \
    }

// Rows are reached by position, so inserting or reordering shifts the ones behind, and an input
// saved with a row number would then go to another class; adding at the end avoids that. Two rows
// for overloads of one class, such as the pair for CFLOptionRequest, share the same body as seed,
// because bodyOf() depends on the class and not on the member.
const Row kRows[] = {
    FUZZ_BODY(CFLQueryAlarmResponse, Decode),
    FUZZ_BODY(CFLSetAlarmEnableRequest, Decode),
    FUZZ_BODY(CFLReportAlarmRequest, decode),
    FUZZ_BODY(CFLTransferAlarmRequest, decode),
    FUZZ_BODY(CFLTyreAlarmRequest, decode),
    FUZZ_BODY(CFLTyreAlarmResponse, decode),
    FUZZ_BODY(CFLCUSetAlarmHostRequest, decode),
    FUZZ_BODY(CFLCUAlarmTypeQueryResponse, decode),
    FUZZ_BODY(CFLCUChnAlarmTypeQueryResponse, decode),
    FUZZ_BODY(CFLCUDatetimeTemplateQueryResponse, decode),
    FUZZ_BODY(CFLCUSaveAreaInfoRequest, decode),
    FUZZ_BODY(CFLCUBatchGetStatusRequest, decode),
    FUZZ_BODY(CFLCUBatchGetStatusResponse, decode),
    FUZZ_BODY(CFLCUCommonSentenceRequest, decode),
    FUZZ_BODY(CFLCUCommonSentenceResponse, decode),
    FUZZ_BODY(CFLCUSaveDevAreaRelationRequest, decode),
    FUZZ_BODY(CFLCUGetDevBurnerInfoResponse, decode),
    FUZZ_BODY(CFLCUSetDevBurnerInfoRequest, decode),
    FUZZ_BODY(CFLCUDeviceModifyMessageRequest, dencode),
    FUZZ_BODY(CFLCUGetDiskInfoResponse, decode),
    FUZZ_BODY(CFLCUGetDomainADSByIdResponse, decode),
    FUZZ_BODY(CFLCUGetDomainInfoResponse, decode),
    FUZZ_BODY(CFLCUGetDoorAuthResponse, decode),
    FUZZ_BODY(CFLCUDoorProgramRequest, decode),
    FUZZ_BODY(CFLCUGetDynRelChnResponse, decode),
    FUZZ_BODY(CFLCUEnvQueryResponse, decode),
    FUZZ_BODY(CFLCUDetectFaceRequest, decode),
    FUZZ_BODY(CFLCUDetectFaceResponse, decode),
    FUZZ_BODY(CFLCUFaceCongnitionAttendanceRequest, decode),
    FUZZ_BODY(CFLCUFaceCongnitionRegRequest, decode),
    FUZZ_BODY(CFLCUDoFindFaceResponse, decode),
    FUZZ_BODY(CFLCUStartFindFaceRequest, decode),
    FUZZ_BODY(CFLCUDoFindIvsfAlarmResponse, decode),
    FUZZ_BODY(CFLCUGetIvsfAlarmPicRequest, decode),
    FUZZ_BODY(CFLCUGetIvsfAlarmPicResponse, decode),
    FUZZ_BODY(CFLGetFiveUnionInfoResponse, decode),
    FUZZ_BODY_AS(CFLCUGetChnDiagResultDataResponse, decode, (const char*)),
    FUZZ_BODY_AS(CFLCUGetChnDiagResultDataResponse, decode, (const char*, int)),
    FUZZ_BODY(CFLCUGetDeviceByChannelIDResponse, decode),
    FUZZ_BODY_AS(CFLCUGetDiagReportDataResponse, decode, (const char*)),
    FUZZ_BODY_AS(CFLCUGetDiagReportDataResponse, decode, (const char*, int)),
    FUZZ_BODY(CFLCUGetMenuRightExResponse, decode),
    FUZZ_BODY(CFLCUGetMenuRightExResponse, FromStream),
    FUZZ_BODY(CFLCUGetMeterStatusResponse, decode),
    FUZZ_BODY(CFLCUGetOrgByIDResponse, dencode),
    FUZZ_BODY_AS(CFLCUGetPeDataResponse, decode, (const char*)),
    FUZZ_BODY_AS(CFLCUGetPeDataResponse, decode, (const char*, int)),
    FUZZ_BODY(CFLCUGetPeopleCountResponse, decode),
    FUZZ_BODY(CFLCUGetServerListResponse, decode),
    FUZZ_BODY_AS(CFLCUGetVqdChnListResponse, decode, (const char*)),
    FUZZ_BODY_AS(CFLCUGetVqdChnListResponse, decode, (const char*, int)),
    FUZZ_BODY(CFLIvsAlarmRequest, decode),
    FUZZ_BODY(CFLIvsAlarmWithPicRequest, decode),
    FUZZ_BODY(CFLGetIvsAlarmPicResponse, decode),
    FUZZ_BODY(CFLIvsAlarmPicRequest, decode),
    FUZZ_BODY(CFLCUGetInterrogateLabelInfoResponse, decode),
    FUZZ_BODY(CFLCUGetSingleCaseInfoResponse, decode),
    FUZZ_BODY(CFLCULoginInterrogationResponse, decode),
    FUZZ_BODY(CFLSaveMCaliInfoRequest, decode),
    FUZZ_BODY(CFLCUMatrixControlRequest, decode),
    FUZZ_BODY(CFLCUMatrixStartRequest, decode),
    FUZZ_BODY(CFLCUSetElectricNetRequest, decode),
    FUZZ_BODY(CFLCUSetFiberNetRequest, decode),
    FUZZ_BODY(CFLCUNoteTemplateRequest, decode),
    FUZZ_BODY(CFLCUGetTemplateListResponse, decode),
    FUZZ_BODY_AS(CFLOptionRequest, decode, (const char*)),
    FUZZ_BODY_AS(CFLOptionRequest, decode, (const char*, int)),
    FUZZ_BODY_AS(CFLOptionResponse, decode, (const char*)),
    FUZZ_BODY_AS(CFLOptionResponse, decode, (const char*, int)),
    FUZZ_BODY(CFLCUPatrolLinePlanRequest, decode),
    FUZZ_BODY(CFLCUPatrolLineRequest, decode),
    FUZZ_BODY(CFLCUPatrolMapGroupsRequest, decode),
    FUZZ_BODY(CFLCUPatrolRecordRequest, decode),
    FUZZ_BODY(CFLCUPatrolTaskRequest, decode),
    FUZZ_BODY(CFLCUGetPicInPicCapResponse, decode),
    FUZZ_BODY(CFLCUGetPicInPicResponse, decode),
    FUZZ_BODY(CFLCUSetPicInPicRequest, decode),
    FUZZ_BODY(CFLGetPowerControlerInfoResponse, decode),
    FUZZ_BODY(CFLCUGetPtzCfgResponse, decode),
    FUZZ_BODY(CFLCUSetPtzCfgRequest, decode),
    FUZZ_BODY(CFLCUQueryACCStateResponse, decode),
    FUZZ_BODY(CFLCUQueryAlarmExResponse, decode),
    FUZZ_BODY(CFLCUQueryAllAlarmCountRequest, decode),
    FUZZ_BODY(CFLCUQueryAllAlarmRequest, decode),
    FUZZ_BODY(CFLCUQueryDiagnosisCountResponse, decode),
    FUZZ_BODY(CFLCUQueryDiagnosisIdResponse, decode),
    FUZZ_BODY(CFLCUQueryDiagnosisInfoResponse, decode),
    FUZZ_BODY(CFLCUQueryInterrogationCaseInfoResponse, decode),
    FUZZ_BODY(CFLCUQueryInterrogationPersonInfoResponse, decode),
    FUZZ_BODY(CFLCUQueryInterrogationPersonInfoResponseEx, decode),
    FUZZ_BODY(CFLCUQueryPersonCountResponse, decode),
    FUZZ_BODY(CFLCURealVideoDiagnosisAlarmRequest, decode),
    FUZZ_BODY(CFLCUGetRecordStatusPlusRequest, decode),
    FUZZ_BODY(CFLCUQueryRecordTagResponse, decode),
    FUZZ_BODY(CFLCUQuerySMSResponse, decode),
    FUZZ_BODY(CFLCUSaveAllInterrogationInfoRequest, decode),
    FUZZ_BODY(CFLCUSaveAllInterrogationInfoRequestEx, decode),
    FUZZ_BODY(CFLCUSaveInterrogationInfoRequest, decode),
    FUZZ_BODY(CFLCUSavePartInterrogationInfoRequest, decode),
    FUZZ_BODY(CFLGetScanBeamBandInfoResponse, decode),
    FUZZ_BODY(CFLCUGetSchemeInfoResponse, decode),
    FUZZ_BODY(CFLCUSaveSchemeFileRequest, decode),
    FUZZ_BODY(CFLCuGetSchemeListResponse, decode),
    FUZZ_BODY(CFLCUShareVideoRequest, decode),
    FUZZ_BODY(CFLCULoadDataResponse, decode),
    FUZZ_BODY(CFLCUSaveDataRequest, decode),
    FUZZ_BODY(CFLCUGetTVWallConfigRequest, decode),
    FUZZ_BODY(CFLCuGetTVWallListResponse, decode),
    FUZZ_BODY(CFLCUQueryTVWallTaskListResponse, decode),
    FUZZ_BODY_AS(CFLCUQueryTalkRecordResponse, decode, (const char*)),
    FUZZ_BODY_AS(CFLCUQueryTalkRecordResponse, decode, (const char*, int)),
    FUZZ_BODY(CFLCUUploadFileBurnedRequest, decode),
    FUZZ_BODY(CFLCUUploadMonitorRequest, decode),
    FUZZ_BODY(CFLCUGetFileResponse, decode),
    FUZZ_BODY(CFLCUNotifyAllResponse, decode),
    FUZZ_BODY(CFLCUNotifyInformationRequest, decode),
    FUZZ_BODY(CFLCUQueryInformationResponse, decode),
    FUZZ_BODY(CFLVorlanPicInPicRequest, decode),
    FUZZ_BODY(CFLCUDownLoadPicFileResponse, decode),
    FUZZ_BODY(CFLDMSStartCatchPicRequest, decode),
    FUZZ_BODY(CFLDMSGeneralJsonRequest, decode),
    FUZZ_BODY(CFLDMSGeneralJsonResponse, decode),
    FUZZ_BODY(CFLGetIscsiStorePlanResponse, decode),
    FUZZ_BODY(CFLIscsiStorePlanNotifyRequest, decode),
    FUZZ_BODY(CFLDevDMSCFGNotifyRequest, decode),
    FUZZ_BODY(CFLGetDevMdsCfgResponse, decode),
    FUZZ_BODY(CFLDMSDevSelfCheckNotifyRequest, decode),
    FUZZ_BODY(CFLTrafficMsgRequest, decode),
    FUZZ_BODY(CFLNotifyPtsListRequest, decode),
    FUZZ_BODY(CFLFUNBatchSurveyBinaryRequest, decode),
    FUZZ_BODY(CFLFUNStartAlarmRecordRequest, decode),
    FUZZ_BODY(CFLReportRunningStatRequest, decode),
    FUZZ_BODY(CFLFunGetServerListResponse, decode),
    FUZZ_BODY(CFLGetDevStateRequest, decode),
    FUZZ_BODY(CFLDevStreamInfoNotifyRequest, decode),
    FUZZ_BODY(CFLFunShareVideoRequest, decode),
    FUZZ_BODY(CFLGetDevStreamInfoResponse, decode),
    FUZZ_BODY(CFLNotifyAreasRequest, decode),
    FUZZ_BODY(CFLAddDvrRequest, decode),
    FUZZ_BODY(CFLGetBlockInfoResponse, decode),
    FUZZ_BODY(CFLGetEssInfoResponse, decode),
    FUZZ_BODY(CFLGeneralJsonTransportRequest, decode),
    FUZZ_BODY(CFLGeneralJsonTransportResponse, decode),
    FUZZ_BODY(CFLGeneralJsonWithBinaryRequest, decode),
    FUZZ_BODY(CFLGeneralJsonWithBinaryResponse, decode),
    FUZZ_BODY(CFLGeneralJsonWithBinaryStandardRequest, decode),
    FUZZ_BODY(CFLGeneralJsonWithBinaryStandardResponse, decode),
    FUZZ_BODY(CFLIscsiPlaybackByTimeRequest, decode),
    FUZZ_BODY(CFLFunGetTVWallConfigRequest, decode),
    FUZZ_BODY(CFLFunGetTVWallTaskInfoResponse, decode),
    FUZZ_BODY(CFLMatrixControlRequest, decode),
    FUZZ_BODY(CFLMatrixStartRequest, decode),
    FUZZ_BODY(CFLFunGetRecordStatusPlusRequest, decode),
    FUZZ_BODY(CFL_NotifyPoliceSurveryRequest, decode),
    FUZZ_BODY(CFLSnapResponse, decode),
    FUZZ_BODY(CFLFunVQDSDiagReport, decode),
    FUZZ_BODY(CFLFunVQDSTaskRequest, decode),
    FUZZ_BODY(CFL_CU_LargeMessageResponse_Test, decode),
    FUZZ_BODY(CFL_LargeMessageRequest_Test, decode),
    FUZZ_BODY(CFLLargeMessageRequest, decode),
    FUZZ_BODY_AS(CFLMCDReportDevDataRequest, decode, (const char*, int)),
    FUZZ_BODY_AS(CFLMCDReportDevDataRequest, decode, (const std::string&)),
    FUZZ_BODY_AS(CFLMCDReportDevListRequest, decode, (const char*, int)),
    FUZZ_BODY_AS(CFLMCDReportDevListRequest, decode, (const std::string&)),
    FUZZ_BODY_AS(CFLPESGetChnlIdResponse, decode, (const char*, int)),
    FUZZ_BODY_AS(CFLPESGetChnlIdResponse, decode, (const std::string&)),
    FUZZ_BODY(CFLCUFaceRecognitionAlarmRequest, decode),
    FUZZ_BODY(CFLFUNBatchSurveyRequest, decode),
    FUZZ_BODY_AS(CFLAddITCDeviceExRequset, decode, (const char*)),
    FUZZ_BODY_AS(CFLAddITCDeviceExRequset, decode, (const char*, int)),
    FUZZ_BODY(CFLSaveDomainFileRequest, decode),
    FUZZ_BODY(CFLLoadMCaliInfoResponse, decode),
    FUZZ_BODY(CFLWebGeneralJsonTransportRequest, decode),
    FUZZ_BODY(CFLWebGeneralJsonTransportResponse, decode),

    // Readers of the shared body helpers and the password text.
    FUZZ_READER_AS(UrlHelper, FromStream, (char*)),
    FUZZ_READER_AS(XmlHelper, FromStream, (char*)),
    FUZZ_READER_AS(MessageOptionBody, fromStream, (const char*)),
    // The first byte is the room for the password (a buffer of exactly that
    // size), which must not be passed.
    {"DecodeKelPassword",
     [](const char* t, int n) {
         // Without a first byte there is no buffer size to choose, so an empty input counts as
         // passed.
         if (n < 1) return true;
         // A first byte of 0 gives a buffer of 1 byte and 255 gives 256, so the buffer is never
         // empty and its address is always usable. The cast matters: a negative char plus one,
         // turned into size_t, would ask for a huge buffer.
         std::vector<char> dst((size_t)(unsigned char)t[0] + 1);
         // Left unterminated so that a decoder reading beyond the n - 1 bytes it was told about
         // leaves the copied text. With n of 1 the source is a single NUL and the length passed is
         // 0.
         std::vector<char> src = copyOf(t + 1, n - 1, false);
         int r = DecodeKelPassword(src.data(), n - 1, dst.data(), (int)dst.size());
         // The size is cast to int so that the comparison is signed. A negative result therefore
         // passes, where an unsigned comparison would turn -1 into a huge number and report it. A
         // result equal to the buffer size passes too.
         return r <= (int)dst.size();
     },
     [](bool filled) {
         // There is just one seed, given for the unfilled case; the empty string tells the seed
         // maker that no second one exists.
         if (filled) return std::string();
         char text[128] = {0};
         int n = EncodeKelPassword("pw-1", 4, text, sizeof text, '1');
         // The leading 64 is read back by the decoder above as a buffer of 65 bytes, ample for the
         // four-character password encoded here. The encoder's result is used as the text length,
         // and a result of zero or less leaves the size byte alone as the seed.
         return std::string(1, (char)64) + std::string(text, n > 0 ? (size_t)n : 0);
     },
     nullptr, nullptr},
};

// Taken from the array itself, so it follows the table when rows are added or removed.
const size_t kRowCount = sizeof kRows / sizeof kRows[0];
// One byte has the values 0 to 255, so 256 rows still fit and a 257th could not be picked. The
// build stops there instead of leaving rows that no input reaches; going further needs a wider
// picker in both the body target and its seeds.
static_assert(sizeof kRows / sizeof kRows[0] <= 256, "one picker byte names every row");

}  // namespace bodies

#endif
