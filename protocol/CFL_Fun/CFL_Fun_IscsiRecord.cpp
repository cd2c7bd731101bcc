/*
 * Translates five recording operations between message members and frames, in three styles. Short
 * requests go through URL-form tables, the playback answer through a TinyXML table, and the
 * playback request and the running-record answer through attribute tables that describe an XML
 * document. Answers that hold only the salt inherit their reading and writing. A playback sender
 * calls encode() before serialize(), because the head depends on what encode() sets; a playback
 * receiver calls deserialize() and then decode().
 */
#include "protocol/CFL_Fun/CFL_Fun_IscsiRecord.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/CFL_Fun/detail/CFL_Fun_BlockRows.h"

namespace {

using cfl::Presence;


struct DeletePairs {
    // WithAmp keeps the separator behind the last pair too: streamid=7&begintime=100&endtime=200&
    // is a complete body. Dropping the option changes the text on the wire.
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(256).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("streamid", &M::_streamId);
        f("begintime", &M::_beginTime);
        f("endtime", &M::_endTime);
    }
};

// The file name is written raw as the last pair: it runs to the end of the
// body.
struct AddPairs {
    // The 256 bytes also limit the file name: less 9 for "filename=" and 1 for the NUL, 246
    // characters remain, although _filename itself has room for 255.
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(256).last(cfl::LastPair::RawToEnd);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
        f("channelno", &M::_channel);
        f("streamtype", &M::_streamType);
        f("streamid", &M::_streamId);
        f("begintime", &M::_beginTime);
        f("endtime", &M::_endTime);
        f("filesize", &M::_totalSize);
        f("diskid", &M::_diskuuId);
        // This row must stay last. A raw name may itself contain "&" or "=", and a pair placed
        // behind it would be read as part of the name.
        f("filename", &M::_filename);
    }
};

struct QueryPairs {
    // No last() option here, so the body ends with the plain value, as in
    // id=cam&channelno=1&streamtype=0, unlike DeletePairs.
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(256);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
        f("channelno", &M::_channel);
        f("streamtype", &M::_streamType);
    }
};

struct StopPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("session", &M::_sessionId);
    }
};

// In document order, every element required; the reader looks for them the
// other way round, "token" first.
struct PlaybackAnswer {
    // The numbers are row positions in fields() below, counted from 0: 3 is "token", 2 "url", 1
    // "prot", 0 "session". Adding, removing or moving a row means adjusting this list as well.
    static constexpr auto kKnobs = cfl::tinyXml().readOrder({3, 2, 1, 0});
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("session", &M::_sessionId);
        f("prot", &M::_prot);
        f("url", &M::_url);
        // The member is signed but travels as its unsigned 32 bits, so -1 is written as
        // 4294967295.
        f("token", &M::_token);
    }
};

// ---- the playback document ----

typedef CFLIscsiPlaybackByTimeRequest Playback;

// The attributes of "other", in writing and reading order; one that is
// absent leaves its field.
const cfl::CtcRow<Playback> kStreamRows[] = {
    cfl::ctcAttr("id", &Playback::_streamId).ifPresent(),
    cfl::ctcAttr("cameraid", &Playback::_cameraId).ifPresent(),
    cfl::ctcAttr("begintime", &Playback::_beginTime).ifPresent(),
    cfl::ctcAttr("endtime", &Playback::_endTime).ifPresent(),
    cfl::ctcAttr("streamtype", &Playback::_streamType).ifPresent(),
    cfl::ctcAttr("diskid", &Playback::_diskuuid).ifPresent(),
    cfl::ctcAttr("size", &Playback::_totalsize).ifPresent(),
};

// "BLOCK" beside "other": written even when empty, read when present.
const cfl::CtcList<_BlockInfo>& playbackBlocks() {
    // Built on the first call and shared by encode() and decode(), so both use the same
    // description of a block. Being local, it does not depend on the order in which static objects
    // of different source files are initialised.
    static const cfl::CtcList<_BlockInfo> kBlocks =
        cfl::CtcList<_BlockInfo>(cfl::blockItems(cfl::BlockTimes::Unsigned)).in("BLOCK", Presence::Optional);
    return kBlocks;
}

// ---- the running-record document ----

typedef CFLQueryIscsiRunningRecordResponse Running;

// "count" as the host set it (absent: the field stays).
const cfl::CtcRow<Running> kRunningRows[] = {
    cfl::ctcAttr("count", &Running::_count).ifPresent(),
};

// Wire names are not uniform across the operations: "diskuuid" and "totalsize" here are "diskid"
// and "size" in the playback document, and "diskid" and "filesize" in the add form. No row here
// has ifPresent(), so the rule that an absent attribute leaves its field is not asked for.
const cfl::CtcRow<_IscsiRecordInfo> kRecordRows[] = {
    cfl::ctcAttr("devid", &_IscsiRecordInfo::_deviceId),        cfl::ctcAttr("channelno", &_IscsiRecordInfo::_channel),
    cfl::ctcAttr("streamtype", &_IscsiRecordInfo::_streamType), cfl::ctcAttr("streamid", &_IscsiRecordInfo::_streamId),
    cfl::ctcAttr("begintime", &_IscsiRecordInfo::_beginTime),   cfl::ctcAttr("endtime", &_IscsiRecordInfo::_endTime),
    cfl::ctcAttr("diskuuid", &_IscsiRecordInfo::_diskuuid),     cfl::ctcAttr("filename", &_IscsiRecordInfo::_filename),
    cfl::ctcAttr("totalsize", &_IscsiRecordInfo::_totalsize),
};
// Must follow kRecordRows: objects of one source file are initialised in the order of their
// definition, and this one is built from that array.
const cfl::CtcList<_IscsiRecordInfo> kRecords("ISCSIList", kRecordRows);

}  // namespace

// ---- deleteIscsiRecord ----

CFLDelISCSIRecordNotifyRequest::CFLDelISCSIRecordNotifyRequest() {
    cfl::initRequest<DeletePairs>(*this, CFL_DELETE_ISCSI_RECORD);
}
CFLDelISCSIRecordNotifyRequest::~CFLDelISCSIRecordNotifyRequest() {}

int CFLDelISCSIRecordNotifyRequest::serialize() { return cfl::writeForm<DeletePairs>(*this); }

int CFLDelISCSIRecordNotifyRequest::deserialize(char* data, int len) {
    return cfl::readForm<DeletePairs>(*this, data, len);
}

// Only the operation is given here; serialize() and deserialize() come from the base class, so no
// table is needed.
CFLDelISCSIRecordNotifyResponse::CFLDelISCSIRecordNotifyResponse() : CFLSaltRequiredResponse(CFL_DELETE_ISCSI_RECORD) {}
CFLDelISCSIRecordNotifyResponse::~CFLDelISCSIRecordNotifyResponse() {}

// ---- addIscsiRecord ----

CFLAddISCSIRecordNotifyRequest::CFLAddISCSIRecordNotifyRequest() {
    cfl::initRequest<AddPairs>(*this, CFL_ADD_ISCSI_RECORD);
}
CFLAddISCSIRecordNotifyRequest::~CFLAddISCSIRecordNotifyRequest() {}

int CFLAddISCSIRecordNotifyRequest::serialize() { return cfl::writeForm<AddPairs>(*this); }

int CFLAddISCSIRecordNotifyRequest::deserialize(char* data, int len) {
    return cfl::readForm<AddPairs>(*this, data, len);
}

CFLAddISCSIRecordNotifyResponse::CFLAddISCSIRecordNotifyResponse() : CFLSaltRequiredResponse(CFL_ADD_ISCSI_RECORD) {}
CFLAddISCSIRecordNotifyResponse::~CFLAddISCSIRecordNotifyResponse() {}

// ---- issciTimePlayback ----

CFLIscsiPlaybackByTimeRequest::CFLIscsiPlaybackByTimeRequest()
    : _streamId(0), _streamType(0), _beginTime(0), _endTime(0), _totalsize(0) {
    // The destructor passes both members to freeBuffers(), so they need a defined "no buffer"
    // state even when encode() is never called.
    cfl::noBuffers(_encodebuf, _encodelen);
    // Only the first byte is set, which makes each array an empty C string; the bytes behind it
    // stay undefined. NoFields below names no members, so this constructor gives the stream fields
    // their starting values itself.
    _cameraId[0] = _diskuuid[0] = 0;
    cfl::initRequest<cfl::NoFields>(*this, CFL_ISSCI_TIME_PLAYBACK);
}
CFLIscsiPlaybackByTimeRequest::~CFLIscsiPlaybackByTimeRequest() { cfl::freeBuffers(_encodebuf, _encodelen); }

int CFLIscsiPlaybackByTimeRequest::serialize() { return cfl::writeHead(*this); }

int CFLIscsiPlaybackByTimeRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

// The innermost lambda fills the "xml" element, and its result passes out through ctcNew() and
// ctcEncode(), so a failure at any level arrives as a negative r.
int CFLIscsiPlaybackByTimeRequest::encode() {
    int r = cfl::ctcEncode(_encodebuf, _encodelen, [this](CTCXml& doc) {
        return cfl::ctcNew(doc, "xml", [this](CTCXml& d) {
            cfl::ctcWriteRecord(d, "other", *this, kStreamRows);
            // Written on the same level d as "other", so "BLOCK" becomes its sibling and not its
            // child.
            playbackBlocks().write(d, _blocInfoList);
            return 0;
        });
    });
    // Leaving here keeps the previous content type; octet-stream is announced only once a document
    // exists.
    if (r < 0) return -1;
    contentType = CONTENT_TYPE_OCTET_STREAM;
    return 0;
}

// "xml" is required, its contents are not. For <xml><other id="7"/></xml>, _streamId becomes 7,
// the remaining fields keep their values, no block is added and the result is 0.
int CFLIscsiPlaybackByTimeRequest::decode(char* data, int len) {
    return cfl::ctcLoad(data, len,
                        [this](CTCXml& doc) {
                            return cfl::ctcLevel(doc, "xml", Presence::Required, [this](CTCXml& d) {
                                cfl::ctcReadRecord(d, "other", *this, kStreamRows, Presence::Optional);
                                // Decoding twice into one message collects the blocks of both
                                // documents; clear _blocInfoList first if only the latest are
                                // wanted.
                                return playbackBlocks().read(d, _blocInfoList);
                            });
                        }) < 0
               ? -1
               : 0;
}

CFLIscsiPlaybackByTimeResponse::CFLIscsiPlaybackByTimeResponse() {
    cfl::initResponse<PlaybackAnswer>(*this, CFL_ISSCI_TIME_PLAYBACK);
}
CFLIscsiPlaybackByTimeResponse::~CFLIscsiPlaybackByTimeResponse() {}

int CFLIscsiPlaybackByTimeResponse::serialize() { return cfl::writeTinyXml<PlaybackAnswer>(*this); }

int CFLIscsiPlaybackByTimeResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<PlaybackAnswer>(*this, data, len);
}

// ---- queryIscsiRunningRecord ----

CFLQueryIscsiRunningRecordRequest::CFLQueryIscsiRunningRecordRequest() {
    cfl::initRequest<QueryPairs>(*this, CFL_QUERY_ISCSI_RUNNING_RECORD);
}
CFLQueryIscsiRunningRecordRequest::~CFLQueryIscsiRunningRecordRequest() {}

int CFLQueryIscsiRunningRecordRequest::serialize() { return cfl::writeForm<QueryPairs>(*this); }

int CFLQueryIscsiRunningRecordRequest::deserialize(char* data, int len) {
    return cfl::readForm<QueryPairs>(*this, data, len);
}

CFLQueryIscsiRunningRecordResponse::CFLQueryIscsiRunningRecordResponse() : _count(0) {
    cfl::initResponse<cfl::NoFields>(*this, CFL_QUERY_ISCSI_RUNNING_RECORD);
}
CFLQueryIscsiRunningRecordResponse::~CFLQueryIscsiRunningRecordResponse() {}

// The order matters: the document becomes the body first, then the content type is set, and
// writeFrame() comes last because it sends both.
int CFLQueryIscsiRunningRecordResponse::serialize() {
    int r = cfl::ctcEncodeBody(*this, [this](CTCXml& doc) {
        return cfl::ctcNew(doc, "ISCSI", [this](CTCXml& d) {
            // Puts "count" on the "ISCSI" element itself. The number is not taken from the list:
            // with three records and _count still 0, the answer says count="0".
            cfl::ctcWriteRows(d, *this, kRunningRows);
            kRecords.write(d, _iscsiRunningRecordInfoList);
            return 0;
        });
    });
    if (r < 0) return -1;
    contentType = CONTENT_TYPE_XML;
    return cfl::writeFrame(*this);
}

int CFLQueryIscsiRunningRecordResponse::deserialize(char* data, int len) {
    bool inlineBody = false;
    int used = cfl::parseFrame(*this, data, len, cfl::Shape::Plain, &inlineBody);
    if (used < 0) return -1;
    // parseFrame() has to come first, as it provides the body read here. The head has been taken
    // over by then, so a bad document gives -1 with the message already partly changed.
    int r = cfl::ctcLoad(getBody(), getBodyLen(), [this](CTCXml& doc) {
        return cfl::ctcLevel(doc, "ISCSI", Presence::Required, [this](CTCXml& d) {
            // A document without "count" leaves _count as it was, so a reused message keeps its
            // earlier number.
            cfl::ctcReadRows(d, *this, kRunningRows);
            return kRecords.read(d, _iscsiRunningRecordInfoList);
        });
    });
    // Success returns the value of parseFrame(), not a plain 0; callers should test for a negative
    // result.
    return r < 0 ? -1 : used;
}

// ---- stopIscsiPlayback ----

CFLStopIscsiPlaybackRequest::CFLStopIscsiPlaybackRequest() {
    cfl::initRequest<StopPairs>(*this, CFL_STOP_ISCSI_PLAYBACK);
}
CFLStopIscsiPlaybackRequest::~CFLStopIscsiPlaybackRequest() {}

int CFLStopIscsiPlaybackRequest::serialize() { return cfl::writeForm<StopPairs>(*this); }

int CFLStopIscsiPlaybackRequest::deserialize(char* data, int len) { return cfl::readForm<StopPairs>(*this, data, len); }

CFLStopIscsiPlaybackResponse::CFLStopIscsiPlaybackResponse() : CFLSaltRequiredResponse(CFL_STOP_ISCSI_PLAYBACK) {}
CFLStopIscsiPlaybackResponse::~CFLStopIscsiPlaybackResponse() {}

// Requests and responses use different macros, one line per class; a message added above needs its
// own line here.
CFL_REQUEST_FACTORY(CFLDelISCSIRecordNotifyRequest)
CFL_RESPONSE_FACTORY(CFLDelISCSIRecordNotifyResponse)
CFL_REQUEST_FACTORY(CFLAddISCSIRecordNotifyRequest)
CFL_RESPONSE_FACTORY(CFLAddISCSIRecordNotifyResponse)
CFL_REQUEST_FACTORY(CFLIscsiPlaybackByTimeRequest)
CFL_RESPONSE_FACTORY(CFLIscsiPlaybackByTimeResponse)
CFL_REQUEST_FACTORY(CFLQueryIscsiRunningRecordRequest)
CFL_RESPONSE_FACTORY(CFLQueryIscsiRunningRecordResponse)
CFL_REQUEST_FACTORY(CFLStopIscsiPlaybackRequest)
CFL_RESPONSE_FACTORY(CFLStopIscsiPlaybackResponse)
