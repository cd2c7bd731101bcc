/*
 * Each message's wire form is a table pairing keys with members, and the methods hand that table
 * to a codec, so a table's order is the order on the wire. The configuration request and the wall
 * list answer have a body beside their head: encode() leaves it in a buffer the object owns, and
 * decode() fills the members from a received one. The other messages use serialize() and
 * deserialize() alone. The wall list has separate tables for writing and reading, which must name
 * the same attributes.
 */
#include "protocol/CFL_CU/CFL_CU_TVWallConfig.h"

#include <string.h>
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_PugiCodec.h"

namespace {

using cfl::Presence;
typedef CFLCuGetTVWallListResponse::_TVWall Wall;

// The configuration body: five pairs, then all the rest.
const int kConfigPairs = 6;

// The pairs in front of the raw "data".
struct ConfigPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("parm1", &M::parm1);
        // The 1024-byte line sets the limit for this text: 8 characters of "strmsg1=", 1014 of
        // value, the "&" and the NUL fill it exactly, though the member itself is wider.
        f("strmsg1", &M::strmsg1);
        f("alarmLevel", &M::alarmLevel);
        f("screenOrgcode", &M::screenOrgcode);
        // "count" shares _len with the tail. On reading, count=10 with 4 bytes received leaves
        // _len at 4, while count=2 with the same 4 bytes leaves it at 2 although _data holds all
        // 4.
        f("count", &M::_len);
    }
};

struct ConfigAnswerElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("parm1", &M::parm1, Presence::Optional);
        f("strmsg1", &M::strmsg1, Presence::Required);
    }
};

struct RecordPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("recordFlag", &M::_recordFlag);
        f("cameraId", &M::_cameraId);
        f("devId", &M::_devId);
        f("subStream", &M::_subStream);
        f("duration", &M::_duration);
        f("type", &M::_type);
    }
};

// One "TVWallInfo" per wall: written through the document class, read back
// with pugixml; both by the members' signedness.
const cfl::CtcRow<Wall> kWallRows[] = {
    cfl::ctcAttr("dbid", &Wall::dbid), cfl::ctcAttr("name", &Wall::name),   cfl::ctcAttr("orgCode", &Wall::orgCode),
    cfl::ctcAttr("stat", &Wall::stat), cfl::ctcAttr("right", &Wall::right), cfl::ctcAttr("version", &Wall::version),
};
const cfl::CtcList<Wall> kWalls("TVWallInfo", kWallRows);

// Same six names as kWallRows: an attribute renamed or added in one table only is written but not
// read back, or the reverse.
const cfl::PugiAttr<Wall> kWallAttrs[] = {
    {"dbid", &Wall::dbid}, {"name", &Wall::name},   {"orgCode", &Wall::orgCode},
    {"stat", &Wall::stat}, {"right", &Wall::right}, {"version", &Wall::version},
};
const cfl::PugiList<Wall> kWallList("TVWallInfo", kWallAttrs);

}  // namespace

// ---- getTVWallConfigInfo ----

CFLCUGetTVWallConfigRequest::CFLCUGetTVWallConfigRequest() : CFLCUDataTailRequest(CFL_GET_TV_WALL_CONFIG_INFO) {
    // The base constructor has already taken the command, so only the fields are left to clear;
    // _len is among them because ConfigPairs lists it.
    cfl::clearFields<ConfigPairs>(*this);
}
CFLCUGetTVWallConfigRequest::~CFLCUGetTVWallConfigRequest() {}

int CFLCUGetTVWallConfigRequest::encode() {
    return cfl::encodeTextTail<ConfigPairs>(*this, "data", _data, _len, _encodeBuf, _encodeLen, cfl::RawCopy::Bytes);
}

// "data" takes every byte behind its "=" to the end of the body; "count"
// only bounds the length reported.
int CFLCUGetTVWallConfigRequest::decode(char* text, int len) {
    // The limit is the five table pairs plus "data". A pair added to ConfigPairs must raise it
    // too, or the sixth pair would run to the end of the body and swallow the "data" behind it.
    cfl::TwoStepDecoder d(kConfigPairs);
    // The split works on the copy in _encodeBuf, so decoding discards a body that encode() built
    // earlier in the same object.
    return cfl::readFields<ConfigPairs>(d, *this)
        .payload("data", _data, _len, cfl::RawCopy::AllBytes)
        .rawTail("data")
        .decode(text, len, _encodeBuf, _encodeLen);
}

CFLCUGetTVWallConfigResponse::CFLCUGetTVWallConfigResponse() {
    cfl::initResponse<ConfigAnswerElements>(*this, CFL_GET_TV_WALL_CONFIG_INFO);
}
CFLCUGetTVWallConfigResponse::~CFLCUGetTVWallConfigResponse() {}

int CFLCUGetTVWallConfigResponse::serialize() { return cfl::writeTinyXml<ConfigAnswerElements>(*this); }

int CFLCUGetTVWallConfigResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<ConfigAnswerElements>(*this, data, len);
}

// ---- getTVWallConfigList ----

CFLCuGetTVWallListRequest::CFLCuGetTVWallListRequest() : CFLSaltXmlRequest(CFL_GET_TV_WALL_CONFIG_LIST) {}
CFLCuGetTVWallListRequest::~CFLCuGetTVWallListRequest() {}

CFLCuGetTVWallListResponse::CFLCuGetTVWallListResponse() : CFLHeadResponse(CFL_GET_TV_WALL_CONFIG_LIST), _tvwallList() {
    // The destructor hands _encodebuf to freeBuffers() even if encode() never ran, so the pointer
    // must be set here.
    cfl::noBuffers(_encodebuf, _encodelen);
}
CFLCuGetTVWallListResponse::~CFLCuGetTVWallListResponse() { cfl::freeBuffers(_encodebuf, _encodelen); }

int CFLCuGetTVWallListResponse::encode() {
    return cfl::ctcEncode(_encodebuf, _encodelen, [this](CTCXml& doc) {
        return cfl::ctcNew(doc, "TVWallList", [this](CTCXml& d) {
            kWalls.write(d, _tvwallList);
            return 0;
        });
    });
}

// Whether the text parses is not asked: the walls the parser delivers are
// taken.
int CFLCuGetTVWallListResponse::decode(char* text, int len) {
    if (text == nullptr || len < 1) return -1;
    qrn::pugi::xml_document doc;
    // The result is dropped on purpose: pugixml keeps the nodes it built before an error, and
    // those are read below.
    cfl::loadDocument(doc, text, len);
    // Without a "TVWallList" root, child() gives pugixml's null node and no wall is found. Walls
    // are appended: two in the list and three in the text make five, so a caller wanting only the
    // new ones empties the list first.
    return kWallList.read(doc.child("TVWallList"), _tvwallList);
}

// ---- cuVideoWallRecord ----

CFLCUVideoWallRecordRequest::CFLCUVideoWallRecordRequest() {
    cfl::initRequest<RecordPairs>(*this, CFL_CU_VIDEO_WALL_RECORD);
}
CFLCUVideoWallRecordRequest::~CFLCUVideoWallRecordRequest() {}

int CFLCUVideoWallRecordRequest::serialize() { return cfl::writeUrlHelper<RecordPairs>(*this); }

int CFLCUVideoWallRecordRequest::deserialize(char* data, int len) {
    // Unlike the configuration's decode(), this resets fields whose keys are absent, so nothing
    // survives from an earlier read.
    return cfl::readUrlHelper<RecordPairs>(*this, data, len);
}

CFLCUVideoWallRecordResponse::CFLCUVideoWallRecordResponse() : CFLHeadResponse(CFL_CU_VIDEO_WALL_RECORD) {}
CFLCUVideoWallRecordResponse::~CFLCUVideoWallRecordResponse() {}

CFL_REQUEST_FACTORY(CFLCUGetTVWallConfigRequest)
CFL_RESPONSE_FACTORY(CFLCUGetTVWallConfigResponse)
CFL_REQUEST_FACTORY(CFLCuGetTVWallListRequest)
CFL_RESPONSE_FACTORY(CFLCuGetTVWallListResponse)
CFL_REQUEST_FACTORY(CFLCUVideoWallRecordRequest)
CFL_RESPONSE_FACTORY(CFLCUVideoWallRecordResponse)
