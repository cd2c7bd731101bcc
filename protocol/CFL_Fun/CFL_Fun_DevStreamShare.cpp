/*
 * Carries device streams and shared videos as XML documents described by row tables, which serve
 * encode() and decode() alike. To send, encode() fills the owned _encodebuf, the host attaches it,
 * and serialize() then writes only the head. On receipt, the head is read first and the body is
 * handed to decode(), which appends to the message's list. The salt-only messages take their
 * reading and writing from their base classes.
 */
#include "protocol/CFL_Fun/CFL_Fun_DevStreamShare.h"

#include <string.h>
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_ShareVideoRows.h"

namespace {

using cfl::Presence;
typedef CFLDevStreamInfoNotifyRequest Notify;

// One "List" element per stream; the attribute getters do not throw, so an
// entry without an attribute reads 0 or empty there.
const cfl::CtcRow<_StreamInfo> kStreamRows[] = {
    cfl::ctcAttr("streamid", &_StreamInfo::streamId),
    cfl::ctcAttr("devid", &_StreamInfo::devid),
    cfl::ctcAttr("channelno", &_StreamInfo::channelno),
    cfl::ctcAttr("streamtype", &_StreamInfo::streamType),
};
// The answer's root "STREAM": written even for no streams, needed on reading.
const cfl::CtcList<_StreamInfo> kAnswerStreams = cfl::CtcList<_StreamInfo>("List", kStreamRows).in("STREAM");
// The notice's "STREAM" under "xml": read only when present.
const cfl::CtcList<_StreamInfo> kNoticeStreams =
    cfl::CtcList<_StreamInfo>("List", kStreamRows).in("STREAM", Presence::Optional);

// The device of the notice, the attribute of "other".
const cfl::CtcRow<Notify> kNoticeDevice[] = {
    cfl::ctcAttr("devid", &Notify::_devid),
};

// Both directions of funShareVideo take their rows from here, so a changed element name reaches
// writer and reader together.
const cfl::ShareVideoRows<CFLFunShareVideoRequest>& videoRows() {
    return cfl::shareVideoRows<CFLFunShareVideoRequest>();
}

}  // namespace

// ---- getDevStream ----

CFLGetDevStreamInfoRequest::CFLGetDevStreamInfoRequest() : CFLSaltXmlRequest(CFL_GET_DEV_STREAM) {}
CFLGetDevStreamInfoRequest::~CFLGetDevStreamInfoRequest() {}

CFLGetDevStreamInfoResponse::CFLGetDevStreamInfoResponse() : CFLHeadResponse(CFL_GET_DEV_STREAM), _streamInfoList() {
    // The pointer has no initializer, and the destructor frees it even when encode() never ran, so
    // it must be cleared here.
    cfl::noBuffers(_encodebuf, _encodelen);
}
// The message owns the encoded text: a pointer taken from _encodebuf is dead once the message is
// destroyed.
CFLGetDevStreamInfoResponse::~CFLGetDevStreamInfoResponse() { cfl::freeBuffers(_encodebuf, _encodelen); }

int CFLGetDevStreamInfoResponse::encode() { return kAnswerStreams.encodeTo(_encodebuf, _encodelen, _streamInfoList); }

int CFLGetDevStreamInfoResponse::decode(char* buf, int len) {
    // Entries are added behind those already held: decoding a three-stream document twice leaves
    // six. A caller that wants the latest list alone clears _streamInfoList first.
    return cfl::ctcLoad(buf, len, [this](CTCXml& doc) { return kAnswerStreams.read(doc, _streamInfoList); });
}

// ---- devStreamNotify ----

CFLDevStreamInfoNotifyRequest::CFLDevStreamInfoNotifyRequest()
    : CFLHeadRequest(CFL_DEV_STREAM_NOTIFY), _streamInfoList() {
    // A new message thus has an empty, terminated device id, which is also what remains after
    // decoding a notice without "other".
    memset(_devid, 0, sizeof _devid);
    cfl::noBuffers(_encodebuf, _encodelen);
}
CFLDevStreamInfoNotifyRequest::~CFLDevStreamInfoNotifyRequest() { cfl::freeBuffers(_encodebuf, _encodelen); }

int CFLDevStreamInfoNotifyRequest::encode() {
    return cfl::ctcEncode(_encodebuf, _encodelen, [this](CTCXml& doc) {
        // The inner function writes while "xml" is the open element, so "other" and "STREAM"
        // become its children, in that order.
        return cfl::ctcNew(doc, "xml", [this](CTCXml& d) {
            cfl::ctcWriteRecord(d, "other", *this, kNoticeDevice);
            kNoticeStreams.write(d, _streamInfoList);
            return 0;
        });
    });
}

int CFLDevStreamInfoNotifyRequest::decode(char* buf, int len) {
    return cfl::ctcLoad(buf, len, [this](CTCXml& doc) {
        return cfl::ctcLevel(doc, "xml", Presence::Required, [this](CTCXml& d) {
            // The result is not looked at, because "other" may be missing. A reused message then
            // shows the previous device's id beside the newly read streams.
            cfl::ctcReadRecord(d, "other", *this, kNoticeDevice, Presence::Optional);
            // Once "xml" is found, the stream list alone decides the result; no "STREAM" counts as
            // success with nothing appended.
            return kNoticeStreams.read(d, _streamInfoList);
        });
    });
}

CFLDevStreamInfoNotifyResponse::CFLDevStreamInfoNotifyResponse() : CFLSaltRequiredResponse(CFL_DEV_STREAM_NOTIFY) {}
CFLDevStreamInfoNotifyResponse::~CFLDevStreamInfoNotifyResponse() {}

// ---- funShareVideo ----

CFLFunShareVideoRequest::CFLFunShareVideoRequest() : CFLHeadRequest(CFL_FUN_SHARE_VIDEO), _videoList() {
    memset(_message, 0, sizeof _message);
    memset(_name, 0, sizeof _name);
    cfl::noBuffers(_encodebuf, _encodelen);
}
CFLFunShareVideoRequest::~CFLFunShareVideoRequest() { cfl::freeBuffers(_encodebuf, _encodelen); }

int CFLFunShareVideoRequest::encode() {
    return cfl::ctcEncode(_encodebuf, _encodelen, [this](CTCXml& doc) {
        videoRows().write(doc, *this);
        return 0;
    });
}

int CFLFunShareVideoRequest::decode(char* buf, int len) {
    return cfl::ctcLoad(buf, len, [this](CTCXml& doc) {
        // A new budget for each call makes the 64 MiB limit apply to one document, not to the
        // records _videoList already holds.
        cfl::RecordBudget budget;
        return videoRows().read(doc, *this, budget);
    });
}

CFLFunShareVideoResponse::CFLFunShareVideoResponse() : CFLSaltRequiredResponse(CFL_FUN_SHARE_VIDEO) {}
CFLFunShareVideoResponse::~CFLFunShareVideoResponse() {}

CFL_REQUEST_FACTORY(CFLGetDevStreamInfoRequest)
CFL_RESPONSE_FACTORY(CFLGetDevStreamInfoResponse)
CFL_REQUEST_FACTORY(CFLDevStreamInfoNotifyRequest)
CFL_RESPONSE_FACTORY(CFLDevStreamInfoNotifyResponse)
CFL_REQUEST_FACTORY(CFLFunShareVideoRequest)
CFL_RESPONSE_FACTORY(CFLFunShareVideoResponse)
