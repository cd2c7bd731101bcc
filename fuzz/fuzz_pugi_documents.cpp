// Feeds arbitrary texts to the pugixml document decoders.
//
// The first byte picks the decoder, the rest is the document, passed by its
// length in a buffer of exactly that size so that any read past it is
// caught. A document that decodes is encoded again; what that text decodes
// to must encode and decode to the same records (one round is allowed to
// normalise texts the printer does not keep as they are).
//
// Each decoder is one entry of kDecoders; a class with a document of its own
// joins by adding an entry that decodes, encodes and compares its records.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <list>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "decoder_table.h"
#include "protocol/CFL_CU/CFL_CU_DynRelChn.h"
#include "protocol/CFL_CU/CFL_CU_GetChnDiagResult.h"
#include "protocol/CFL_CU/CFL_CU_GetDiagReport.h"
#include "protocol/CFL_CU/CFL_CU_GetMeterStatus.h"
#include "protocol/CFL_CU/CFL_CU_GetPeData.h"
#include "protocol/CFL_CU/CFL_CU_GetPeopleCount.h"
#include "protocol/CFL_CU/CFL_CU_GetVqdChnList.h"
#include "protocol/CFL_CU/CFL_CU_GetMenuRight.h"
#include "protocol/CFL_CU/CFL_CU_Option.h"
#include "protocol/CFL_CU/CFL_CU_PowerControlerInfo.h"
#include "protocol/CFL_CU/CFL_CU_PtzCfg.h"
#include "protocol/CFL_CU/CFL_CU_RecordTag.h"
#include "protocol/CFL_CU/CFL_CU_TalkRecord.h"
#include "protocol/CFL_CU/MessageOptionBody.h"
#include "protocol/CFL_CU/CFL_CU_TVWallConfig.h"
#include "protocol/CFL_CU/CFL_CU_VorlanPicInPic.h"
#include "protocol/CFL_Fun/CFL_Fun_VQDS.h"
#include "protocol/codec/CFL_PugiCodec.h"

namespace xml = qrn::pugi;

namespace {

enum class Kind : int { A = 1 };

struct Entry {
    int32_t id;
    uint32_t size;
    int64_t when;
    Kind kind;
    std::string url;
    char name[6];
};

bool operator==(const Entry& a, const Entry& b) {
    return a.id == b.id && a.size == b.size && a.when == b.when && a.kind == b.kind && a.url == b.url &&
           strcmp(a.name, b.name) == 0;
}

const cfl::PugiAttr<Entry> kRows[] = {
    {"id", &Entry::id},     {"size", &Entry::size}, {"when", &Entry::when},
    {"kind", &Entry::kind}, {"url", &Entry::url},   {"name", &Entry::name},
};

// Decodes root "List" with the given list, encodes, decodes, compares.
bool roundTrip(const char* text, int len, const cfl::PugiList<Entry>& list) {
    std::vector<Entry> first;
    {
        xml::xml_document doc;
        if (!cfl::loadDocument(doc, text, len)) return true;
        if (list.read(doc.child("List"), first) != 0) return true;
    }
    auto encode = [&](const std::vector<Entry>& in, std::string& out) {
        xml::xml_document doc;
        return cfl::addDeclaration(doc, "UTF-8") && list.write(doc.append_child("List"), in) &&
               cfl::printText(doc, out) >= 0;
    };
    auto decode = [&](const std::string& in, std::vector<Entry>& out) {
        xml::xml_document doc;
        return cfl::loadDocument(doc, in.data(), (int)in.size()) && list.read(doc.child("List"), out) == 0;
    };
    std::string t1, t2;
    std::vector<Entry> second, third;
    if (!encode(first, t1) || !decode(t1, second) || second.size() != first.size()) return false;
    if (!encode(second, t2) || !decode(t2, third)) return false;
    return second == third;
}

const cfl::PugiList<Entry> kNamed("Entry", kRows);

bool namedList(const char* text, int len) { return roundTrip(text, len, kNamed); }

// Every node after the first "Entry" is a record: the re-encoded list holds
// only "Entry" elements, so only the count and the fixpoint are checked.
bool anySibling(const char* text, int len) {
    const cfl::PugiList<Entry> any = cfl::PugiList<Entry>("Entry", kRows).siblings(cfl::Siblings::Any);
    return roundTrip(text, len, any);
}

// The related-cameras answer: decode, encode, decode into a fresh message;
// the ids must survive a second round unchanged.
bool relatedCameras(const char* text, int len) {
    CFLCUGetDynRelChnResponse first;
    if (first.decode(text, len) != 0) return true;
    CFLCUGetDynRelChnResponse second, third;
    if (first.encode() != 0 || second.decode(first.getEncodeBuf(), first.getEncodeLen()) != 0) return false;
    if (second._infoVec.size() != first._infoVec.size()) return false;
    if (second.encode() != 0 || third.decode(second.getEncodeBuf(), second.getEncodeLen()) != 0) return false;
    return third._infoVec == second._infoVec;
}

// The text menu rights: decode (within the length, whatever the root),
// encode, decode into a fresh message; the rights must survive a second
// round unchanged.
bool menuRights(const char* text, int len) {
    CFLCUGetMenuRightExResponse first;
    // decode() only reads the text it is given.
    if (first.decode(const_cast<char*>(text), len) != 0) return false;
    CFLCUGetMenuRightExResponse second, third;
    if (first.encode() != 0 || second.decode(first.getEncodeBuf(), first.getEncodeLen()) != 0) return false;
    if (second.m_rights.size() != first.m_rights.size()) return false;
    if (second.encode() != 0 || third.decode(second.getEncodeBuf(), second.getEncodeLen()) != 0) return false;
    return third.m_rights == second.m_rights;
}

// The TV wall list: written through the document class, read with pugixml.
// What a peer's document decodes to must encode; a second round must give
// the same walls as the first re-read (texts the printer normalises may
// change once).
bool sameWalls(const CFLCuGetTVWallListResponse::TVWallList& a, const CFLCuGetTVWallListResponse::TVWallList& b) {
    if (a.size() != b.size()) return false;
    auto j = b.begin();
    for (const auto& w : a) {
        const auto& v = *j++;
        if (w.dbid != v.dbid || strcmp(w.name, v.name) != 0 || strcmp(w.orgCode, v.orgCode) != 0 || w.stat != v.stat ||
            w.right != v.right || w.version != v.version)
            return false;
    }
    return true;
}

bool tvWallList(const char* text, int len) {
    CFLCuGetTVWallListResponse first;
    // decode() only reads the text it is given.
    int r = first.decode(const_cast<char*>(text), len);
    if (len < 1) return r == -1 && first._tvwallList.empty();
    if (r != 0) return true;
    CFLCuGetTVWallListResponse second, third;
    if (first.encode() != 0 || second.decode(first._encodebuf, first._encodelen) != 0) return false;
    if (second._tvwallList.size() != first._tvwallList.size()) return false;
    if (second.encode() != 0 || third.decode(second._encodebuf, second._encodelen) != 0) return false;
    return sameWalls(second._tvwallList, third._tvwallList);
}

// The diagnosis documents: decode (a refused text is no fault), encode,
// decode into a fresh message, twice; the second and third readings must
// hold the same content.
bool sameTask(const CFLFunVQDSTaskRequest& a, const CFLFunVQDSTaskRequest& b) {
    if (a._operationType != b._operationType || a._task.id != b._task.id ||
        a._task.residentTime != b._task.residentTime || a._task.channelVec != b._task.channelVec ||
        a._task.diagItemVec.size() != b._task.diagItemVec.size())
        return false;
    for (size_t i = 0; i < a._task.diagItemVec.size(); ++i) {
        const VQDiagnoseItem& x = a._task.diagItemVec[i];
        const VQDiagnoseItem& y = b._task.diagItemVec[i];
        if (x.item != y.item || x.warnValue != y.warnValue || x.alarmValue != y.alarmValue) return false;
    }
    return true;
}

bool sameReport(const CFLFunVQDSDiagReport& a, const CFLFunVQDSDiagReport& b) {
    if (a._result.size() != b._result.size()) return false;
    for (size_t i = 0; i < a._result.size(); ++i) {
        const VQDSTaskResult& x = a._result[i];
        const VQDSTaskResult& y = b._result[i];
        if (x.time != y.time || x.channel != y.channel || x.resultMap != y.resultMap) return false;
    }
    return true;
}

template <class M>
bool diagnosisRoundTrip(const char* text, int len, bool (*same)(const M&, const M&)) {
    M first;
    if (first.decode(const_cast<char*>(text), len) != 0) return true;
    M second, third;
    if (first.encode() != 0 || second.decode(first._encodebuf, first._encodelen) != 0) return false;
    if (second.encode() != 0 || third.decode(second._encodebuf, second._encodelen) != 0) return false;
    return same(second, third);
}

bool diagnosisTask(const char* text, int len) { return diagnosisRoundTrip<CFLFunVQDSTaskRequest>(text, len, sameTask); }
bool diagnosisReport(const char* text, int len) {
    return diagnosisRoundTrip<CFLFunVQDSDiagReport>(text, len, sameReport);
}

// The PTZ configuration document: decode, encode, decode into a fresh
// message; the fields must survive a second round unchanged.
bool ptzConfig(const char* text, int len) {
    CFLCUSetPtzCfgRequest first;
    if (first.decode(std::string(text, (size_t)len)) != 0) return true;
    CFLCUSetPtzCfgRequest second, third;
    if (first.encode() != 0 || second.decode(first._encodeBuf) != 0) return false;
    if (second.encode() != 0 || third.decode(second._encodeBuf) != 0) return false;
    return third._devCode == second._devCode && third._channelNo == second._channelNo && third._cfg == second._cfg;
}

// The four-screen document: whatever FromStream reads from a text (which
// ends at its NUL) is written by ToStream and read back the same.
bool screens(const char* text, int len) {
    std::string terminated(text, (size_t)len);
    PicInPicInfo first[4], second[4];
    CFLVorlanPicInPicRequest::FromStream(terminated.c_str(), first);
    std::string doc;
    CFLVorlanPicInPicRequest::ToStream(first, doc);
    CFLVorlanPicInPicRequest::FromStream(doc.c_str(), second);
    return memcmp(first, second, sizeof first) == 0;
}

// The power-controller answer: its body is decoded without being written,
// the text taken is no longer than what was received, and the relations read
// from it travel the whole road (list, text, body, text, list) unchanged once
// the printer has normalised them.
using Relation = CFLGetPowerControlerInfoResponse::PowerControlerRelation;

bool sameRelations(const std::vector<Relation>& a, const std::vector<Relation>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].nChnNo != b[i].nChnNo || a[i].nElecPort != b[i].nElecPort || a[i].nElecNo != b[i].nElecNo ||
            strcmp(a[i].pDevId, b[i].pDevId) != 0 || strcmp(a[i].pElecIP, b[i].pElecIP) != 0)
            return false;
    return true;
}

// list -> ToStream -> setXMLdata -> encode -> decode -> FromStream.
bool relationRoad(std::vector<Relation>& in, std::vector<Relation>& out) {
    CFLGetPowerControlerInfoResponse send, receive;
    std::string xml;
    send.ToStream(in, xml);
    send.setXMLdata(xml.c_str(), (unsigned)xml.size());
    if (send.encode() != 0 || receive.decode(send.getEncodeBuf(), send.getEncodeLen()) != 0) return false;
    receive.FromStream(receive.getXMLdata(), out);
    return true;
}

bool powerControler(const char* text, int len) {
    CFLGetPowerControlerInfoResponse first;
    std::string before(text, (size_t)len);
    if (first.decode(const_cast<char*>(text), len) != 0) return false;
    if (before.compare(0, before.size(), text, (size_t)len) != 0) return false;
    if (first.getXMLdata() == nullptr || first.getXMLLen() > (uint32_t)len ||
        first.getXMLLen() != strlen(first.getXMLdata()))
        return false;
    std::vector<Relation> read, second, third;
    first.FromStream(first.getXMLdata(), (int)first.getXMLLen(), read);
    if (!relationRoad(read, second) || second.size() != read.size()) return false;
    return relationRoad(second, third) && sameRelations(second, third);
}

// The option body: a text read as "cuOption" reads a delivered large body;
// what it held must encode and read back the same option name and
// parameters (one round may normalise texts).
bool optionBody(const char* text, int len) {
    CFLOptionRequest first;
    int r = first.decode(text, len);
    if (len == 0 || text[0] == 0) return r == -1;
    if (r != 0 || first.encode() != 0) return false;
    if (first._encodeBuf == nullptr) return first._encodeLen == 0 && first.GetOption()[0] == 0;
    CFLOptionRequest second, third;
    if (second.decode(first._encodeBuf, first._encodeLen) != 0 || second.encode() != 0 ||
        third.decode(second._encodeBuf, second._encodeLen) != 0 || third.encode() != 0)
        return false;
    std::map<std::string, std::string> p1, p2;
    first.m_impl->GetAllParam(p1);
    second.m_impl->GetAllParam(p2);
    return p1.size() == p2.size() && strcmp(first.GetOption(), second.GetOption()) == 0 &&
           std::string(second._encodeBuf, (size_t)second._encodeLen) ==
               std::string(third._encodeBuf, (size_t)third._encodeLen);
}

// The record tags: decode, encode, decode into a fresh message, twice; the
// tags must survive a second round unchanged.
bool sameTags(const std::list<Query_Record_Tag_Result>& a, const std::list<Query_Record_Tag_Result>& b) {
    if (a.size() != b.size()) return false;
    auto j = b.begin();
    for (const Query_Record_Tag_Result& x : a) {
        const Query_Record_Tag_Result& y = *j++;
        if (x.tagid != y.tagid || strcmp(x.cameraId, y.cameraId) != 0 || x.source != y.source ||
            x.tagtime != y.tagtime || x.endtime != y.endtime || strcmp(x.subject, y.subject) != 0 ||
            strcmp(x.content, y.content) != 0 || x.ownerid != y.ownerid || x.ownertime != y.ownertime ||
            strcmp(x.picURL, y.picURL) != 0 || x.readStat != y.readStat || x.begintime != y.begintime)
            return false;
    }
    return true;
}

bool recordTags(const char* text, int len) {
    CFLCUQueryRecordTagResponse first;
    // decode() only reads the text it is given.
    if (first.decode(const_cast<char*>(text), len) != 0) return true;
    CFLCUQueryRecordTagResponse second, third;
    if (first.encode() != 0 || second.decode(first._encodebuf, first._encodelen) != 0) return false;
    if (second._queryRecordTagResult.size() != first._queryRecordTagResult.size()) return false;
    if (second.encode() != 0 || third.decode(second._encodebuf, second._encodelen) != 0) return false;
    return sameTags(second._queryRecordTagResult, third._queryRecordTagResult);
}

// The talk-record list: what a text decodes to must encode, and that text
// decode and encode to the same document again.
bool talkRecords(const char* text, int len) {
    CFLCUQueryTalkRecordResponse first, second, third;
    if (first.decode(text, len) != 0) return false;
    if (first.encode() != 0 || second.decode(first.getEncodeBuffer(), first.getEncodeLength()) != 0) return false;
    if (second._talkRecordList.size() != first._talkRecordList.size() || second.encode() != 0) return false;
    if (third.decode(second.getEncodeBuffer(), second.getEncodeLength()) != 0 || third.encode() != 0) return false;
    return std::string(second.getEncodeBuffer(), (size_t)second.getEncodeLength()) ==
           std::string(third.getEncodeBuffer(), (size_t)third.getEncodeLength());
}

// The query lists (diagnosis results and reports, VQD channels, people
// counts, meter readings, PE data): what a text decodes to must encode, and
// after one round that may normalise texts, decoding and encoding again must
// give the same document with as many records.
int decodeList(CFLCUGetPeopleCountResponse& m, const std::string& text) { return m.decode(text); }
int decodeList(CFLCUGetMeterStatusResponse& m, const std::string& text) { return m.decode(text); }
template <class M>
int decodeList(M& m, const std::string& text) {
    return m.decode(text.data(), (int)text.size());
}
int encodeList(CFLCUGetMeterStatusResponse& m) { return m.encode(0); }
template <class M>
int encodeList(M& m) {
    return m.encode();
}

template <class M>
bool queryList(const char* text, int len) {
    M first;
    int r;
    if constexpr (std::is_same<M, CFLCUGetPeopleCountResponse>::value ||
                  std::is_same<M, CFLCUGetMeterStatusResponse>::value)
        r = decodeList(first, std::string(text, (size_t)len));
    else
        r = first.decode(text, len);
    if (r != 0) return r == -1;
    M second, third;
    if (encodeList(first) != 0 || decodeList(second, first._encodeBuf) != 0) return false;
    if (second._infoVec.size() != first._infoVec.size() || encodeList(second) != 0) return false;
    if (decodeList(third, second._encodeBuf) != 0 || encodeList(third) != 0) return false;
    return third._infoVec.size() == second._infoVec.size() && third._encodeBuf == second._encodeBuf;
}

FuzzDecoder const kDecoders[] = {namedList,
                                 anySibling,
                                 relatedCameras,
                                 menuRights,
                                 tvWallList,
                                 diagnosisTask,
                                 diagnosisReport,
                                 ptzConfig,
                                 screens,
                                 powerControler,
                                 optionBody,
                                 recordTags,
                                 talkRecords,
                                 queryList<CFLCUGetChnDiagResultDataResponse>,
                                 queryList<CFLCUGetVqdChnListResponse>,
                                 queryList<CFLCUGetDiagReportDataResponse>,
                                 queryList<CFLCUGetPeopleCountResponse>,
                                 queryList<CFLCUGetMeterStatusResponse>,
                                 queryList<CFLCUGetPeDataResponse>};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return runPickedDecoder(data, size, kDecoders);
}
