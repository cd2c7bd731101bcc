// Feeds arbitrary bodies to the two-step decoders of the surveillance lists,
// the domain files, the extended ITC registration, the monitor plan upload
// and the batch device status, to the size/xml answer, to the in-place
// decoders of the area save and the device-area relations, to the four
// decoders of the interrogation record saves, to the two IVS alarm decoders
// with their Base64 blocks, to the patrol data requests, the patrol task,
// the calibration save and the scan-beam band answer, to the four decoders
// of the matrix task requests and the TV-wall data (function server and
// client unit alike), to the note-template upload and the common
// sentences, to the scheme answer, the scheme save and the client data
// save, to the four-screen picture-in-picture body, to the police survey
// notice and the device areas notice, to the count-and-data answers, to the
// information notice with its Base64 payload and the information query
// answer, to the device-state request cut in place, to the data blocks of
// the alarm and face searches and the face operations and the face
// detection picture, to the SMS query answer and the FiveUnion data
// answers, and to the shared two-step decoder in each of its modes. The
// first byte picks the decoder (for the shared decoder two more bytes pick
// its knobs), the rest is the body. Every decoder must stay inside the
// body, report a
// payload no longer than the bytes it received, and read back what its own
// encoder writes from the fields it decoded; the shared decoder must read
// alike in every mode and write nothing but NULs at cut "&" and key "=".
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/CFL_CU/CFL_CU_AreaInfo.h"
#include "protocol/CFL_CU/CFL_CU_BatchGetStatus.h"
#include "protocol/CFL_CU/CFL_CU_CommonSentence.h"
#include "protocol/CFL_CU/CFL_CU_DevAreaRelation.h"
#include "protocol/CFL_CU/CFL_CU_FaceRecognition.h"
#include "protocol/CFL_CU/CFL_CU_FindFace.h"
#include "protocol/CFL_CU/CFL_CU_FindIvsfAlarm.h"
#include "protocol/CFL_CU/CFL_CU_FiveUnion.h"
#include "protocol/CFL_CU/CFL_CU_IVSAlarm.h"
#include "protocol/CFL_CU/CFL_CU_MCaliInfo.h"
#include "protocol/CFL_CU/CFL_CU_Matrix.h"
#include "protocol/CFL_CU/CFL_CU_NoteTemplate.h"
#include "protocol/CFL_CU/CFL_CU_Picture.h"
#include "protocol/CFL_CU/CFL_CU_PatrolData.h"
#include "protocol/CFL_CU/CFL_CU_SMS.h"
#include "protocol/CFL_CU/CFL_CU_SaveInterrogationInfo.h"
#include "protocol/CFL_CU/CFL_CU_ScanBeam.h"
#include "protocol/CFL_CU/CFL_CU_Scheme.h"
#include "protocol/CFL_CU/CFL_CU_StoredData.h"
#include "protocol/CFL_CU/CFL_CU_TVWallConfig.h"
#include "protocol/CFL_CU/CFL_CU_UserNotify.h"
#include "protocol/CFL_CU/CFL_CU_UploadMonitor.h"
#include "protocol/CFL_CU/CFL_CU_VorlanPicInPic.h"
#include "protocol/CFL_Fun/CFL_FUN_BatchSurveyBinary.h"
#include "protocol/CFL_Fun/CFL_Fun_ChnRightRedirect.h"
#include "protocol/CFL_Fun/CFL_Fun_DeviceArea.h"
#include "protocol/CFL_Fun/CFL_Fun_Matrix.h"
#include "protocol/CFL_Fun/CFL_Fun_SpecialServices.h"
#include "protocol/CFL_PCSPTS/CFL_FUN_BatchSurvey.h"
#include "protocol/CFL_PCSPTS/CFL_Fun_AddITCDeviceEx.h"
#include "protocol/CFL_PCSPTS/CFL_Fun_SaveDomainFile.h"
#include "protocol/CFL_SizeXml.h"

namespace {

// memcmp over n bytes, where n == 0 may come with a null pointer (an empty
// payload): memcmp itself must not be handed null even for zero bytes.
bool sameBytes(const void* a, const void* b, size_t n) { return n == 0 || memcmp(a, b, n) == 0; }

void check(bool ok) {
    if (!ok) __builtin_trap();
}

// Decodes body, then checks the payload bound and that the message decodes
// its own encoding of what it read (when no text field holds an "&", which
// the body format cannot carry).
// The body's bytes (an empty body still has an address).
char* bytes(std::vector<char>& body) {
    static char none = 0;
    return body.empty() ? &none : body.data();
}

template <class T>
void batch(std::vector<char>& body, bool textsCarryAmp) {
    T m;
    check(m.decode(bytes(body), (int)body.size()) == 0);
    check(m.getDataLen() <= body.size());
    volatile char sink = 0;
    for (uint32_t i = 0; i < m.getDataLen(); ++i) sink = sink ^ m.getData()[i];
    check(m.encode() == 0);
    if (textsCarryAmp) return;
    std::string first(m.getEncodeBuf(), (size_t)m.getEncodeLen());
    T back;
    std::vector<char> copy(first.begin(), first.end());
    check(back.decode(bytes(copy), (int)copy.size()) == 0);
    check(back.encode() == 0);
    check(std::string(back.getEncodeBuf(), (size_t)back.getEncodeLen()) == first);
}

bool has_amp(const char* text) { return strchr(text, '&') != nullptr; }

bool trimmed_char(char c) { return c == '\t' || c == ' ' || c == '\r' || c == '\n' || c == 8 || c == 12; }
// Whether a trimming reader would read the n bytes at p back shorter.
bool loses_to_trim(const char* p, size_t n) { return n > 0 && (trimmed_char(p[0]) || trimmed_char(p[n - 1])); }

// An in-place decoder: the caller's text changes only by NULs at "&" and "=",
// and the message then reads back its own encoding (batch).
template <class T>
void in_place(std::vector<char>& body, bool (*textsCarryAmp)(const T&)) {
    std::vector<char> before = body;
    T probe;
    check(probe.decode(bytes(body), (int)body.size()) == 0);
    for (size_t j = 0; j < body.size(); ++j)
        if (body[j] != before[j]) check(body[j] == 0 && (before[j] == '&' || before[j] == '='));
    batch<T>(before, textsCarryAmp(probe));
}

bool save_texts_carry_amp(const CFLCUSaveAreaInfoRequest& m) {
    return has_amp(m._areaId) || has_amp(m._areaAttr) || has_amp(m._areaName) || has_amp(m._szStartTime) ||
           has_amp(m._szEndTime);
}
bool no_texts(const CFLCUSaveDevAreaRelationRequest&) { return false; }

// ---- the police survey and device areas notices ------------------------------------

// The police survey decoder only reads the body; what it read encodes and
// reads back alike.
void police_survey(std::vector<char>& body) {
    std::vector<char> before = body;
    CFL_NotifyPoliceSurveryRequest probe;
    check(probe.decode(bytes(body), (int)body.size()) == 0);
    check(body == before);
    check(probe.getData() != nullptr && probe.getDataLen() == strlen(probe.getData()));
    batch<CFL_NotifyPoliceSurveryRequest>(body, false);
}

// The areas decoder cuts at most two "&" within the body's length and
// touches nothing behind it; what it read encodes and reads back alike.
void areas_notice(std::vector<char>& body) {
    static const char kBehind[] = "&id=Z&count=1&data=z";
    std::vector<char> padded = body;
    padded.insert(padded.end(), kBehind, kBehind + sizeof kBehind);
    CFLNotifyAreasRequest probe;
    check(probe.decode(padded.data(), (int)body.size()) == 0);
    int cuts = 0;
    for (size_t j = 0; j < body.size(); ++j)
        if (padded[j] != body[j]) check(padded[j] == 0 && body[j] == '&' && ++cuts <= 2);
    check(sameBytes(padded.data() + body.size(), kBehind, sizeof kBehind));
    check(probe.getEncodeBuf() == nullptr);
    batch<CFLNotifyAreasRequest>(body, has_amp(probe._deviceId));
}

// ---- the size/xml answer ----------------------------------------------------------

struct SizeXml : CFLSizeXmlResponse {
    SizeXml() : CFLSizeXmlResponse(CFL_FUN_NOTIFY_PTS_LIST) {}
};

void size_xml(std::vector<char>& body) {
    SizeXml m;
    std::vector<char> before = body;
    check(m.decode(bytes(body), (int)body.size()) == 0);
    check(body == before);
    check(m.getData() != nullptr && m.getDataLen() <= body.size() && m.getDataLen() <= strlen(m.getData()));
    check(m.encode() == 0);
    if (loses_to_trim(m.getData(), m.getDataLen())) return;
    std::string first(m.getEncodeBuf(), (size_t)m.getEncodeLen());
    SizeXml back;
    check(back.decode(m.getEncodeBuf(), m.getEncodeLen()) == 0);
    check(back.encode() == 0);
    check(std::string(back.getEncodeBuf(), (size_t)back.getEncodeLen()) == first);
}

// ---- the monitor plan upload ------------------------------------------------------

// Decodes in place: only NULs at the first "&" and at "=" may change the
// text, the encoded body stays, the plan is a text of the reported length;
// its own encoding reads back the same id and plan.
void monitor_plan(std::vector<char>& body) {
    CFLCUUploadMonitorRequest m;
    check(m.encode() == 0);
    std::string enc(m.getEncodeBuf(), (size_t)m.getEncodeLen());
    std::vector<char> before = body;
    check(m.decode(bytes(body), (int)body.size()) == 0);
    for (size_t i = 0; i < body.size(); ++i)
        if (body[i] != before[i]) check(body[i] == 0 && (before[i] == '&' || before[i] == '='));
    check(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()) == enc);
    check(m.getXml() != nullptr && m.getXmlLen() <= body.size() && strlen(m.getXml()) == m.getXmlLen());

    check(m.encode() == 0);
    std::vector<char> again(m.getEncodeBuf(), m.getEncodeBuf() + m.getEncodeLen());
    CFLCUUploadMonitorRequest back;
    check(back.decode(bytes(again), (int)again.size()) == 0);
    check(back._userId == m._userId && back.getXmlLen() == m.getXmlLen() &&
          sameBytes(back.getXml(), m.getXml(), m.getXmlLen()));
}

// ---- the interrogation record saves ----------------------------------------------

// Decodes the body (All reads it unchanged, the others cut it in place:
// NULs only where "&" and "=" stood), then checks the data bound and that
// the message decodes its own encoding of what it read. A field that took
// an "&" (the rest of the text behind the last cut) moves the cut count of
// an in-place decoder, which then reads its own text differently: that
// text has more than leadPairs "&" in front of its data ("<dataKey>=").
// An empty body is refused (-1) or read as empty data, as emptyRefused says.
template <class T>
void record(std::vector<char>& body, bool inPlace, size_t leadPairs, const char* dataKey = "_data",
            bool emptyRefused = true) {
    std::vector<char> before = body;
    T m;
    int r = m.decode(bytes(body), (int)body.size());
    if (body.empty() && emptyRefused) {
        check(r == -1);
        return;
    }
    check(r == 0);
    for (size_t j = 0; j < body.size(); ++j)
        if (body[j] != before[j]) check(inPlace && body[j] == 0 && (before[j] == '&' || before[j] == '='));
    check(m.getData() != nullptr && m.getDataLen() <= body.size() && strlen(m.getData()) >= m.getDataLen());
    check(m.encode() == 0);
    std::string first(m.getEncodeBuf(), (size_t)m.getEncodeLen());
    if (inPlace) {
        std::string key = std::string(dataKey) + "=";
        size_t lead = first.size() - m.getDataLen() - key.size();
        check(first.compare(lead, key.size(), key) == 0);
        size_t amps = 0;
        for (size_t j = 0; j < lead; ++j) amps += first[j] == '&';
        if (amps != leadPairs) return;
    }
    T back;
    std::vector<char> copy(first.begin(), first.end());
    check(back.decode(bytes(copy), (int)copy.size()) == 0);
    check(back.encode() == 0);
    check(std::string(back.getEncodeBuf(), (size_t)back.getEncodeLen()) == first);
}

// ---- the IVS alarms -----------------------------------------------------------------

// Whether any text member of the alarm holds an "&", which a re-encoded
// body could not carry as one pair.
bool ivs_texts_carry_amp(const CFLIvsAlarmRequest& m) { return has_amp(m._deviceId) || has_amp(m._ivsURL); }
bool ivs_texts_carry_amp(const CFLIvsAlarmWithPicRequest& m) {
    for (const std::string* s : {&m.m_personName, &m.m_personid, &m.m_facePicInfo, &m.m_province, &m.m_city, &m.m_uid,
                                 &m.m_facePicAddr1, &m.m_facePicAddr2, &m.m_facePicAddr3})
        if (s->find('&') != std::string::npos) return true;
    return has_amp(m._deviceId) || has_amp(m._deviceIp) || has_amp(m._message) || has_amp(m._dbLongitude) ||
           has_amp(m._dbLatitude) || has_amp(m._dbHeight) || has_amp(m._dbSpeed) || has_amp(m._dbAngle);
}

// The sender's road from what a decode gave: the decoded bytes back as
// Base64 text, then encode().
void ivs_reencode(CFLIvsAlarmRequest& m) {
    std::vector<char> d(m.getData(), m.getData() + m.getDataLen());
    m.setData(d.data(), (unsigned)d.size());
    check(m.encode() == 0);
}
void ivs_reencode(CFLIvsAlarmWithPicRequest& m) {
    std::vector<char> d(m.getData(), m.getData() + m.getDataLen());
    std::vector<char> p(m.getPicData(), m.getPicData() + m.getPicDataLen());
    m.setData(d.data(), (unsigned)d.size());
    m.setPicData(p.data(), (unsigned)p.size());
    check(m.encode() == 0);
}
void ivs_payloads_bounded(CFLIvsAlarmRequest& m, size_t n) { check(m.getData() && m.getDataLen() <= n); }
void ivs_payloads_bounded(CFLIvsAlarmWithPicRequest& m, size_t n) {
    check(m.getData() && m.getDataLen() <= n && m.getPicData() && m.getPicDataLen() >= 0 &&
          (size_t)m.getPicDataLen() <= n);
}

// Decode, encode what was read, decode that again: the body the second
// encode writes is the first one's (cuts at the lines included), and the
// caller's body is never written.
template <class T>
void ivs(std::vector<char>& body) {
    std::vector<char> before = body;
    T m;
    check(m.decode(bytes(body), (int)body.size()) == 0);
    check(body == before);
    ivs_payloads_bounded(m, body.size());
    bool amp = ivs_texts_carry_amp(m);
    ivs_reencode(m);
    std::vector<char> first(m.getEncodeBuf(), m.getEncodeBuf() + m.getEncodeLen());
    T back;
    std::vector<char> copy = first;
    check(back.decode(bytes(copy), (int)copy.size()) == 0);
    ivs_reencode(back);
    if (amp) return;
    check(std::vector<char>(back.getEncodeBuf(), back.getEncodeBuf() + back.getEncodeLen()) == first);
}

// ---- patrol data, task, calibration save, band answer ------------------------------

// The band answer reads without writing, trims every pair and reports the
// length of the XML text it took.
void band(std::vector<char>& body) {
    std::vector<char> before = body;
    CFLGetScanBeamBandInfoResponse m;
    check(m.decode(bytes(body), (int)body.size()) == 0);
    check(body == before);
    check(m.getXMLdata() != nullptr && m.getXMLLen() == strlen(m.getXMLdata()) && m.getXMLLen() <= body.size());
    check(m.encode() == 0);
    // A beam id cut to its width may end in a blank that a reading trims.
    if (loses_to_trim(m.beamId, strlen(m.beamId))) return;
    std::string first(m.getEncodeBuf(), (size_t)m.getEncodeLen());
    CFLGetScanBeamBandInfoResponse back;
    check(back.decode(m.getEncodeBuf(), m.getEncodeLen()) == 0);
    check(back.encode() == 0);
    check(std::string(back.getEncodeBuf(), (size_t)back.getEncodeLen()) == first);
}

// The patrol items and the calibration save: in place, their data key
// "data", an empty body read as empty data.
void patrol_items(const std::vector<char>& body) {
    std::vector<char> a = body, b = body, c = body, d = body, e = body;
    record<CFLCUPatrolLineRequest>(a, true, 6, "data", false);
    record<CFLCUPatrolLinePlanRequest>(b, true, 7, "data", false);
    record<CFLCUPatrolMapGroupsRequest>(c, true, 8, "data", false);
    record<CFLCUPatrolRecordRequest>(d, true, 10, "data", false);
    record<CFLSaveMCaliInfoRequest>(e, true, 2, "data", false);
}

// ---- the matrix tasks and the TV-wall data -----------------------------------------

template <class T>
std::string encoding(T& m) {
    check(m.encode() == 0);
    return std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen());
}

// The held text of len bytes lies within what came, in a buffer that ends
// in a NUL behind it; a text ends right at len.
void held_within(const char* text, uint32_t len, size_t received, bool isText) {
    check(text != nullptr && len <= received && text[received] == 0);
    if (isText) check(strlen(text) == len);
}

// Any text the writer puts raw and last reads back whole (up to its first
// NUL, where the writer stops): m takes the fuzz bytes as its text, encodes,
// and a fresh message decodes the same text with its length.
template <class T>
void text_survives(T& m, const std::vector<char>& text, void (T::*set)(const char*, unsigned int), char* (T::*get)(),
                   uint32 (T::*len)()) {
    (m.*set)(text.data(), (unsigned int)text.size());
    std::string enc = encoding(m);
    std::vector<char> copy(enc.begin(), enc.end());
    T back;
    check(back.decode(bytes(copy), (int)copy.size()) == 0);
    size_t n = text.empty() ? 0 : strnlen(text.data(), text.size());
    check((back.*len)() == n && sameBytes((back.*get)(), text.data(), n));
}

// The start task: cut in place (only NULs at "&" and "="), then its own
// encoding reads back the same fields, unless the matrix id took an "&".
template <class T>
void matrix_start(std::vector<char>& body) {
    std::vector<char> before = body;
    T m;
    std::string enc = encoding(m);
    check(m.decode(bytes(body), (int)body.size()) == 0);
    for (size_t j = 0; j < body.size(); ++j)
        if (body[j] != before[j]) check(body[j] == 0 && (before[j] == '&' || before[j] == '='));
    check(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()) == enc);
    held_within(m.getTask(), m.getTaskLen(), body.size(), true);
    for (uint8_t f : m._output) check(f <= 1);
    std::string first = encoding(m);
    if (has_amp(m._matrixId)) return;
    T back;
    std::vector<char> copy(first.begin(), first.end());
    check(back.decode(bytes(copy), (int)copy.size()) == 0);
    check(encoding(back) == first);
    text_survives(m, before, &T::setTask, &T::getTask, &T::getTaskLen);
}

// The control task: read without a change; its own encoding reads back the
// same numbers, matrix id and task (floats pass through "%f"). A decoder
// that trims its values reads back a task without blanks at its ends only.
template <class T>
void matrix_control(std::vector<char>& body, cfl::PairTrim trim) {
    std::vector<char> before = body;
    T m;
    check(m.decode(bytes(body), (int)body.size()) == 0);
    check(body == before);
    held_within(m.getTask(), m.getTaskLen(), body.size(), true);
    std::string first = encoding(m);
    check(m.contentLength == m.getEncodeLen());
    if (has_amp(m._matrixId)) return;
    // A matrix id cut at its width may end in blanks, which a trimming
    // reader drops when it reads the id back.
    if (trim == cfl::PairTrim::Both && loses_to_trim(m._matrixId, strlen(m._matrixId))) return;
    T back;
    std::vector<char> copy(first.begin(), first.end());
    check(back.decode(bytes(copy), (int)copy.size()) == 0);
    check(back._clientId == m._clientId && strcmp(back._matrixId, m._matrixId) == 0 &&
          back._controlType == m._controlType && back._tvIndex == m._tvIndex && back._subTvIndex == m._subTvIndex &&
          back._splitNum == m._splitNum && back._tvType == m._tvType && back._screenId == m._screenId &&
          back._tvWallDBId == m._tvWallDBId && back._alarmLevel == m._alarmLevel && back._zoder == m._zoder &&
          back._subWinNo == m._subWinNo && back.getTaskLen() == m.getTaskLen() &&
          sameBytes(back.getTask(), m.getTask(), m.getTaskLen()));
    size_t n = body.empty() ? 0 : strnlen(body.data(), body.size());
    if (trim == cfl::PairTrim::Both && loses_to_trim(body.data(), n)) return;
    text_survives(m, body, &T::setTask, &T::getTask, &T::getTaskLen);
}

// The TV-wall configuration: its copy becomes the encoded body; the data
// may hold NULs, its length never passes the bytes that came; data without
// a NUL reads back from its own encoding.
void tv_wall_config(std::vector<char>& body) {
    std::vector<char> before = body;
    CFLFunGetTVWallConfigRequest m;
    check(m.decode(bytes(body), (int)body.size()) == 0);
    check(body == before && m.getEncodeLen() == (int)body.size() + 1);
    held_within(m.getData(), m.getDataLen(), body.size(), false);
    std::string first = encoding(m);
    if (strnlen(m.getData(), m.getDataLen()) == m.getDataLen()) {
        CFLFunGetTVWallConfigRequest back;
        std::vector<char> copy(first.begin(), first.end());
        check(back.decode(bytes(copy), (int)copy.size()) == 0);
        check(encoding(back) == first);
    }
    text_survives(m, body, &CFLFunGetTVWallConfigRequest::setData, &CFLFunGetTVWallConfigRequest::getData,
                  &CFLFunGetTVWallConfigRequest::getDataLen);
}

// The TV-wall task information: read without a change, the data a text of
// its length; its own encoding always reads back.
void tv_wall_task_info(std::vector<char>& body) {
    std::vector<char> before = body;
    CFLFunGetTVWallTaskInfoResponse m;
    check(m.decode(bytes(body), (int)body.size()) == 0);
    check(body == before);
    held_within(m.getData(), m.getDataLen(), body.size(), true);
    std::string first = encoding(m);
    CFLFunGetTVWallTaskInfoResponse back;
    std::vector<char> copy(first.begin(), first.end());
    check(back.decode(bytes(copy), (int)copy.size()) == 0);
    check(encoding(back) == first);
    text_survives(m, body, &CFLFunGetTVWallTaskInfoResponse::setData, &CFLFunGetTVWallTaskInfoResponse::getData,
                  &CFLFunGetTVWallTaskInfoResponse::getDataLen);
}

// The client unit's TV-wall configuration: its copy becomes the encoded
// body; the tail is taken whole, NULs included, its length never passes the
// bytes that came; it goes out by that length, so its own encoding reads
// back unless a text took an "&", and so does any tail a host sets.
void cu_tv_wall_config(std::vector<char>& body) {
    std::vector<char> before = body;
    CFLCUGetTVWallConfigRequest m;
    check(m.decode(bytes(body), (int)body.size()) == 0);
    check(body == before && m.getEncodeLen() == (int)body.size() + 1);
    held_within(m.getData(), m.getDataLen(), body.size(), false);
    std::string first = encoding(m);
    if (has_amp(m.strmsg1) || has_amp(m.screenOrgcode)) return;
    {
        CFLCUGetTVWallConfigRequest back;
        std::vector<char> copy(first.begin(), first.end());
        check(back.decode(bytes(copy), (int)copy.size()) == 0);
        check(encoding(back) == first);
    }
    m.setData(body.data(), (unsigned int)body.size());
    std::string enc = encoding(m);
    std::vector<char> copy(enc.begin(), enc.end());
    CFLCUGetTVWallConfigRequest back;
    check(back.decode(bytes(copy), (int)copy.size()) == 0);
    check(back.getDataLen() == body.size() && sameBytes(back.getData(), body.data(), body.size()));
}

// ---- the shared decoder ------------------------------------------------------------

enum class Mode { Kept, Copy, InPlace, InPlaceCuts };

struct Knobs {
    int maxPairs;
    bool rawTail;
    bool trimBoth;
    cfl::RawCopy copy;
    cfl::PayloadLen rule;
};

struct Fields {
    uint32_t id = 0;
    char name[8] = {};
    std::string str;
    uint32_t count = 0;
    char* data = nullptr;
    char* encodeBuf = nullptr;
    int encodeLen = 0;
    Fields() = default;
    Fields(const Fields&) = delete;
    ~Fields() {
        delete[] data;
        delete[] encodeBuf;
    }
    bool same(const Fields& o) const {
        return id == o.id && sameBytes(name, o.name, sizeof name) && str == o.str && count == o.count &&
               sameBytes(data, o.data, count);
    }
};

int run(Mode m, const Knobs& k, Fields& f, char* text, int len) {
    cfl::TwoStepDecoder d(k.maxPairs);
    d.val("id", f.id).val("name", f.name).val("str", f.str).val("count", f.count);
    d.payload("data", f.data, f.count, k.copy, k.rule);
    if (k.rawTail) d.rawTail("data");
    if (k.trimBoth) d.trim(cfl::PairTrim::Both);
    switch (m) {
        case Mode::Kept:
            return d.decode(text, len, f.encodeBuf, f.encodeLen);
        case Mode::Copy:
            return d.decodeCopy(text, len);
        case Mode::InPlace:
            return d.decodeInPlace(text, len);
        default:
            return d.decodeInPlace(text, len, cfl::InPlaceMarks::CutsOnly);
    }
}

void shared(const uint8_t* cfg, std::vector<char>& body) {
    Knobs k{cfg[0] % 8, (cfg[0] & 8) != 0, (cfg[0] & 16) != 0,
            cfg[1] % 3 == 0   ? cfl::RawCopy::Text
            : cfg[1] % 3 == 1 ? cfl::RawCopy::Bytes
                              : cfl::RawCopy::AllBytes,
            (cfg[1] & 4) ? cfl::PayloadLen::Copied : cfl::PayloadLen::Capped};
    uint32_t oldCount = (cfg[1] & 8) ? 0 : 5;
    const Mode modes[] = {Mode::Kept, Mode::Copy, Mode::InPlace, Mode::InPlaceCuts};
    Fields got[4];
    for (int i = 0; i < 4; ++i) {
        Fields& f = got[i];
        f.count = oldCount;
        // An exact-size copy per mode: in place, only NULs at "&" and "=".
        std::vector<char> text = body;
        check(run(modes[i], k, f, bytes(text), (int)text.size()) == 0);
        check(f.data != nullptr && f.count <= body.size() && f.data[body.size()] == 0);
        volatile char sink = 0;
        for (uint32_t j = 0; j < f.count; ++j) sink = sink ^ f.data[j];
        for (size_t j = 0; j < body.size(); ++j) {
            if (text[j] == body[j]) continue;
            check(modes[i] == Mode::InPlace || modes[i] == Mode::InPlaceCuts);
            check(text[j] == 0 && (body[j] == '&' || (body[j] == '=' && modes[i] == Mode::InPlace)));
        }
        if (modes[i] == Mode::Kept) check(f.encodeLen == (int)body.size() + 1 && f.encodeBuf[body.size()] == 0);
        if (i > 0) check(f.same(got[0]));
    }

    // What the decoder read, written again in the body's own layout, reads
    // back the same: the pairs in order, the payload last and whole.
    const Fields& f = got[0];
    if (!(k.maxPairs == 5 || (k.maxPairs == 0 && k.rawTail))) return;
    if (has_amp(f.name) || f.str.find('&') != std::string::npos) return;
    if (k.trimBoth && (loses_to_trim(f.name, strlen(f.name)) || loses_to_trim(f.str.data(), f.str.size()) ||
                       loses_to_trim(f.data, f.count)))
        return;
    // A line that holds any pair whole.
    cfl::TwoStepEncoder enc((int)body.size() + 64);
    enc.pairs().u32("id", f.id).text("name", f.name).text("str", f.str.c_str()).u32("count", f.count);
    check(enc.raw("data", f.data, (int)f.count,
                  k.copy == cfl::RawCopy::Text ? cfl::RawCopy::Text : cfl::RawCopy::Bytes) == 0);
    char* again = nullptr;
    int againLen = 0;
    check(enc.finish(again, againLen) == 0);
    Fields back;
    back.count = oldCount;
    check(run(Mode::Copy, k, back, again, againLen) == 0);
    check(back.same(f));
    delete[] again;
}

// ---- schemes and client data ---------------------------------------------------------

// The scheme answer reads without writing, trims every pair and runs its
// file to the end; what it read reads back from its own encoding, unless a
// text took an "&" or would lose a blank to the trimming.
void scheme_info(std::vector<char>& body) {
    std::vector<char> before = body;
    CFLCUGetSchemeInfoResponse m;
    int r = m.decode(bytes(body), (int)body.size());
    check(body == before);
    if (body.empty()) {
        check(r == -1);
        return;
    }
    check(r == 0);
    check(m.getData() != nullptr && m.getDataLen() <= body.size() && strlen(m.getData()) >= m.getDataLen());
    std::string first = encoding(m);
    if (has_amp(m._schemeName) || has_amp(m._desc) || loses_to_trim(m._schemeName, strlen(m._schemeName)) ||
        loses_to_trim(m._desc, strlen(m._desc)) || loses_to_trim(m.getData(), m.getDataLen()))
        return;
    CFLCUGetSchemeInfoResponse back;
    check(back.decode(m.getEncodeBuf(), m.getEncodeLen()) == 0);
    check(encoding(back) == first);
}

// The client data save: cut in place (only NULs at "&" and "="), the file
// in the middle of the body; its own encoding reads back the same body
// unless a text or the file took an "&" (which uses up a cut).
void save_data(std::vector<char>& body) {
    std::vector<char> before = body;
    CFLCUSaveDataRequest m;
    int r = m.decode(bytes(body), (int)body.size());
    if (body.empty()) {
        check(r == -1);
        return;
    }
    check(r == 0);
    for (size_t j = 0; j < body.size(); ++j)
        if (body[j] != before[j]) check(body[j] == 0 && (before[j] == '&' || before[j] == '='));
    check(m.getData() != nullptr && m.getDataLen() <= body.size() && strlen(m.getData()) >= m.getDataLen());
    check(m.getEncodeBuf() == nullptr);
    std::string first = encoding(m);
    if (has_amp(m._filename) || has_amp(m._taskDes) || has_amp(m._devId) ||
        memchr(m.getData(), '&', m.getDataLen()) != nullptr)
        return;
    CFLCUSaveDataRequest back;
    std::vector<char> copy(first.begin(), first.end());
    check(back.decode(bytes(copy), (int)copy.size()) == 0);
    check(encoding(back) == first);
}

// The four-screen body, read on a private copy: the caller's text stays as
// it is, the document runs to the end of the body and reads back whole, as
// do the other values unless an "&" or trimmed white space ends them.
void vorlan(std::vector<char>& body) {
    const std::vector<char> before = body;
    CFLVorlanPicInPicRequest m;
    int r = m.decode(bytes(body), (int)body.size());
    check(body == before);
    if (body.empty()) {
        check(r == -1 && m.getXMLdata() == nullptr);
        return;
    }
    check(r == 0 && m.getXMLdata() != nullptr);
    check(m.getXMLLen() == strlen(m.getXMLdata()) && m.getXMLLen() <= body.size());
    check(m.encode() == 0);
    if (has_amp(m._matrixId) || loses_to_trim(m._matrixId, strlen(m._matrixId))) return;
    std::vector<char> again(m.getEncodeBuf(), m.getEncodeBuf() + m.getEncodeLen());
    CFLVorlanPicInPicRequest back;
    check(back.decode(bytes(again), (int)again.size()) == 0);
    check(back._clientId == m._clientId && strcmp(back._matrixId, m._matrixId) == 0);
    check(back.getXMLLen() == m.getXMLLen() && sameBytes(back.getXMLdata(), m.getXMLdata(), m.getXMLLen()));
}

// The count-and-data answers: the copy becomes the encoded body, the data
// is taken whole (NULs, "&" and "=" included) and its length never passes
// the bytes that came; the data goes out by that length, so what was read
// reads back from its own encoding, from its own encoded body given back,
// and so does any data a host sets.
void count_data(std::vector<char>& body) {
    const std::vector<char> before = body;
    CFLCUGetPicInfoResponse m;
    check(m.decode(bytes(body), (int)body.size()) == 0);
    check(body == before && m.getEncodeLen() == (int)body.size() + 1);
    held_within(m.getData(), m.getDataLen(), body.size(), false);
    std::string first = encoding(m);
    const std::string data(m.getData(), m.getDataLen());
    check(m.decode(m.getEncodeBuf(), m.getEncodeLen()) == 0);
    check(std::string(m.getData(), m.getDataLen()) == data);
    {
        CFLCUGetPicInfoResponse back;
        std::vector<char> copy(first.begin(), first.end());
        check(back.decode(bytes(copy), (int)copy.size()) == 0);
        check(encoding(back) == first);
    }
    m.setData(body.data(), (uint32)body.size());
    std::string enc = encoding(m);
    std::vector<char> copy(enc.begin(), enc.end());
    CFLCUGetPicInfoResponse back;
    check(back.decode(bytes(copy), (int)copy.size()) == 0);
    check(back.getDataLen() == body.size() && sameBytes(back.getData(), body.data(), body.size()));
}

// The information notice: the decoded payload is no longer than the body,
// the body is kept as the encode buffer, and the payload sent again
// (Base64 once more) decodes to the same bytes, type and count.
void notify_information(std::vector<char>& body) {
    const std::vector<char> before = body;
    CFLCUNotifyInformationRequest m;
    check(m.decode(bytes(body), (int)body.size()) == 0);
    check(body == before);
    check(m._data != nullptr && m._dataLen <= body.size());
    check(m.getEncodeLen() == (int)body.size() + 1 && m.getEncodeBuf()[body.size()] == 0);
    std::vector<char> payload(m._data, m._data + m._dataLen);
    m.setData(payload.data(), (unsigned)payload.size());
    check(m.encode() == 0);
    std::vector<char> again(m.getEncodeBuf(), m.getEncodeBuf() + m.getEncodeLen());
    CFLCUNotifyInformationRequest back;
    check(back.decode(bytes(again), (int)again.size()) == 0);
    check(back._code == m._code && back._count == m._count && back._dataLen == payload.size());
    check(payload.empty() || sameBytes(back._data, payload.data(), payload.size()));
}

// ---- the data blocks of the searches and the face operations ------------------------

// A data block is read on a copy that becomes the encode buffer; the block
// is a text within the body, its length the body's "count" cut to it. What
// was read encodes and reads back alike unless a text took an "&" (which
// the body cannot carry), and any NUL-free data a host sets reads back
// whole, "&" and "=" included.
template <class T>
void data_block(const std::vector<char>& received, bool textsCarryAmp(const T&)) {
    std::vector<char> body = received;
    T m;
    check(m.decode(bytes(body), (int)body.size()) == 0);
    check(body == received);
    check(m.getEncodeLen() == (int)body.size() + 1 && m.getEncodeBuf()[body.size()] == 0);
    check(m._data != nullptr && m._dataLen <= body.size() && strlen(m._data) >= m._dataLen);
    std::string first = encoding(m);
    if (textsCarryAmp(m)) return;
    {
        T back;
        std::vector<char> copy(first.begin(), first.end());
        check(back.decode(bytes(copy), (int)copy.size()) == 0);
        check(encoding(back) == first);
    }
    const uint32_t n = (uint32_t)strnlen(bytes(body), body.size());
    m.setData(bytes(body), n);
    std::string enc = encoding(m);
    std::vector<char> copy(enc.begin(), enc.end());
    T back;
    check(back.decode(bytes(copy), (int)copy.size()) == 0);
    check(back._dataLen == n && sameBytes(back._data, bytes(body), n));
}

template <class T>
bool no_block_texts(const T&) {
    return false;
}
template <class T>
bool dev_id_amp(const T& m) {
    return has_amp(m._devId);
}
bool reg_amp(const CFLCUFaceCongnitionRegRequest& m) { return has_amp(m._devId) || has_amp(m._groupId); }
bool attendance_amp(const CFLCUFaceCongnitionAttendanceRequest& m) { return has_amp(m._devId) || has_amp(m._staffId); }

void data_blocks(const std::vector<char>& body) {
    data_block<CFLCUDoFindIvsfAlarmResponse>(body, no_block_texts);
    data_block<CFLCUDoFindFaceResponse>(body, no_block_texts);
    data_block<CFLCUGetIvsfAlarmPicResponse>(body, no_block_texts);
    data_block<CFLCUDetectFaceResponse>(body, no_block_texts);
    data_block<CFLCUGetIvsfAlarmPicRequest>(body, dev_id_amp);
    data_block<CFLCUStartFindFaceRequest>(body, dev_id_amp);
    data_block<CFLCUFaceCongnitionRegRequest>(body, reg_amp);
    data_block<CFLCUFaceCongnitionAttendanceRequest>(body, attendance_amp);
}

// The detection picture: decoded from Base64 only when counted, never longer
// than the body; sent again (Base64 once more) it decodes to the same bytes
// and fields.
void detect_face(std::vector<char>& body) {
    const std::vector<char> before = body;
    CFLCUDetectFaceRequest m;
    check(m.decode(bytes(body), (int)body.size()) == 0);
    check(body == before);
    check(m.getEncodeLen() == (int)body.size() + 1);
    check(m.getPicData() != nullptr && m.getPicDataLen() >= 0 && (size_t)m.getPicDataLen() <= body.size());
    std::vector<char> pic(m.getPicData(), m.getPicData() + m.getPicDataLen());
    m.setPicData(pic.data(), (unsigned)pic.size());
    std::string enc = encoding(m);
    if (has_amp(m._devId)) return;
    std::vector<char> copy(enc.begin(), enc.end());
    CFLCUDetectFaceRequest back;
    check(back.decode(bytes(copy), (int)copy.size()) == 0);
    check(strcmp(back._devId, m._devId) == 0 && back._picHeight == m._picHeight && back._picWidth == m._picWidth);
    check(back.getPicDataLen() == (int32)pic.size());
    check(pic.empty() || sameBytes(back.getPicData(), pic.data(), pic.size()));
}

// The SMS query answer: read on a private copy, its length never passes
// the characters received, its payload runs to the end of the body; its
// encoding (the payload's first _len characters) reads back alike unless
// the trim takes white space off the end of those characters.
void sms_answer(std::vector<char>& body) {
    const std::vector<char> before = body;
    CFLCUQuerySMSResponse m;
    check(m.decode(bytes(body), (int)body.size()) == 0);
    check(body == before && m.getEncodeBuf() == nullptr);
    check(m.getData() != nullptr && m.getDataLen() <= strlen(m.getData()) && strlen(m.getData()) <= body.size());
    check(m.encode() == 0);
    if (loses_to_trim(m.getData(), m.getDataLen())) return;
    std::vector<char> again(m.getEncodeBuf(), m.getEncodeBuf() + m.getEncodeLen());
    CFLCUQuerySMSResponse back;
    check(back.decode(bytes(again), (int)again.size()) == 0);
    check(back.getDataLen() == m.getDataLen() && strlen(back.getData()) == m.getDataLen() &&
          sameBytes(back.getData(), m.getData(), m.getDataLen()));
}

// The FiveUnion data answers: read on a private copy, the text behind
// "data" keeps its "&" and its length is what was copied; what was read
// encodes and reads back alike.
void five_union_data(std::vector<char>& body) {
    const std::vector<char> before = body;
    CFLGetWasteLabelResponse m;
    int r = m.decode(bytes(body), (int)body.size());
    check(r == 0 && body == before && m.getEncodeBuf() == nullptr);
    check(m.getXMLdata() != nullptr && m.getXMLLen() == strlen(m.getXMLdata()) && m.getXMLLen() <= body.size());
    check(m.encode() == 0);
    std::vector<char> again(m.getEncodeBuf(), m.getEncodeBuf() + m.getEncodeLen());
    CFLGetFiveUnionInfoResponse back;
    check(back.decode(bytes(again), (int)again.size()) == 0);
    check(back.code == m.code && back.getXMLLen() == m.getXMLLen() &&
          sameBytes(back.getXMLdata(), m.getXMLdata(), m.getXMLLen()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 65536) return 0;
    // An exact-size copy, so any read past the body is caught.
    std::vector<char> body(data + 1, data + size);
    switch (data[0] % 49) {
        case 0: {
            CFLFUNBatchSurveyRequest probe;
            probe.decode(bytes(body), (int)body.size());
            batch<CFLFUNBatchSurveyRequest>(body, has_amp(probe._SurveyOpt));
            break;
        }
        case 1: {
            CFLFUNBatchSurveyBinaryRequest probe;
            probe.decode(bytes(body), (int)body.size());
            batch<CFLFUNBatchSurveyBinaryRequest>(body, has_amp(probe._SurveyOpt));
            break;
        }
        case 2: {
            CFLSaveDomainFileRequest probe;
            probe.decode(bytes(body), (int)body.size());
            batch<CFLSaveDomainFileRequest>(body, has_amp(probe._configName) || has_amp(probe._authString));
            break;
        }
        case 3: {
            CFLAddITCDeviceExRequset m;
            if (m.decode(bytes(body), (int)body.size()) == 0) check(m.encode() == 0);
            break;
        }
        case 4:
            size_xml(body);
            break;
        case 13:
            in_place<CFLCUSaveAreaInfoRequest>(body, save_texts_carry_amp);
            break;
        case 14:
            in_place<CFLCUSaveDevAreaRelationRequest>(body, no_texts);
            break;
        case 15:
            monitor_plan(body);
            break;
        case 16:
            // Its data runs to the end of the body, so any text reads back.
            batch<CFLCUBatchGetStatusRequest>(body, false);
            batch<CFLCUBatchGetStatusResponse>(body, false);
            break;
        case 17:
            record<CFLCUSaveAllInterrogationInfoRequest>(body, false, 0);
            break;
        case 18:
            record<CFLCUSaveAllInterrogationInfoRequestEx>(body, true, 29);
            break;
        case 19:
            record<CFLCUSaveInterrogationInfoRequest>(body, true, 17);
            break;
        case 20:
            record<CFLCUSavePartInterrogationInfoRequest>(body, true, 10);
            break;
        case 21:
            ivs<CFLIvsAlarmRequest>(body);
            break;
        case 22:
            ivs<CFLIvsAlarmWithPicRequest>(body);
            break;
        case 23:
            patrol_items(body);
            break;
        case 24:
            record<CFLCUPatrolTaskRequest>(body, false, 7, "data", false);
            break;
        case 25:
            band(body);
            break;
        case 26:
            matrix_start<CFLMatrixStartRequest>(body);
            break;
        case 27:
            matrix_control<CFLMatrixControlRequest>(body, cfl::PairTrim::KeyOnly);
            break;
        case 28:
            tv_wall_config(body);
            break;
        case 29:
            tv_wall_task_info(body);
            break;
        case 30:
            // Five pairs cut in place before the template text.
            record<CFLCUNoteTemplateRequest>(body, true, 5, "elecNote", false);
            break;
        case 31: {
            // Read on a private copy; the sentences run to the end.
            std::vector<char> answer = body;
            record<CFLCUCommonSentenceRequest>(body, false, 0, "_data", false);
            record<CFLCUCommonSentenceResponse>(answer, false, 0, "_data", false);
            break;
        }
        case 32:
            matrix_start<CFLCUMatrixStartRequest>(body);
            break;
        case 33:
            matrix_control<CFLCUMatrixControlRequest>(body, cfl::PairTrim::Both);
            break;
        case 34:
            cu_tv_wall_config(body);
            break;
        case 35:
            scheme_info(body);
            break;
        case 36:
            // Seven pairs in front of its file, an empty body refused.
            record<CFLCUSaveSchemeFileRequest>(body, true, 7, "data", true);
            break;
        case 37:
            save_data(body);
            break;
        case 38:
            vorlan(body);
            break;
        case 39:
            police_survey(body);
            break;
        case 40:
            areas_notice(body);
            break;
        case 41:
            count_data(body);
            break;
        case 42:
            notify_information(body);
            break;
        case 43:
            // Its text runs to the end of the body, so any text reads back.
            batch<CFLCUQueryInformationResponse>(body, false);
            break;
        case 44:
            // Two pairs cut in place; the data runs to the end of the body.
            in_place<CFLGetDevStateRequest>(body, [](const CFLGetDevStateRequest&) { return false; });
            break;
        case 45:
            data_blocks(body);
            break;
        case 46:
            detect_face(body);
            break;
        case 47:
            sms_answer(body);
            break;
        case 48:
            five_union_data(body);
            break;
        default: {
            if (size < 3) break;
            std::vector<char> rest(data + 3, data + size);
            shared(data + 1, rest);
            break;
        }
    }
    return 0;
}
