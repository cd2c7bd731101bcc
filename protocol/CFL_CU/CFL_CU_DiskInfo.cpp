/*
 * Encodes and decodes the disk list and disk control messages. The requests are plain forms, but
 * the disk answer is split: its frame is just a head, and the disks go in a separate XML document
 * that encode() builds and decode() parses through one shared attribute table. The sender calls
 * encode() before attaching the text, and the receiver calls decode() once the text has been
 * delivered. The built text belongs to the response object.
 */
#include "protocol/CFL_CU/CFL_CU_DiskInfo.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

using cfl::Presence;

struct DiskPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_deviceId", &M::_deviceId);
    }
};

struct ControlPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_deviceId", &M::_deviceId);
        f("_diskId", &M::_diskId);
        f("_cmd", &M::_cmd);
    }
};

// Every attribute of a disk travels as an unsigned 32-bit number; the four
// byte-wide members keep the low 8 bits of what they read.
const cfl::CtcRow<DISK_INFO> kDiskRows[] = {
    cfl::ctcAttr("diskId", &DISK_INFO::_diskId).writeUnsigned().readUnsigned(),
    cfl::ctcAttr("volume", &DISK_INFO::_volume),
    cfl::ctcAttr("freeSpace", &DISK_INFO::_freeSpace),
    cfl::ctcAttr("diskState", &DISK_INFO::_diskState),
    cfl::ctcAttr("diskNum", &DISK_INFO::_diskNum),
    cfl::ctcAttr("subareaNum", &DISK_INFO::_subareaNum),
    cfl::ctcAttr("signal", &DISK_INFO::_signal),
};
// The disks sit in the root "DiskInfo", appended to the queue on reading; a
// root without any "Disk" holds no disks.
const cfl::CtcList<DISK_INFO> kDisks("Disk", kDiskRows);

// What encode() and decode() print (no line end) when the document helper
// fails.
const cfl::CtcErrorStyle kEncodeError = {-1, -1, "encode error", "encode error"};
// Both codes are -1 and both texts are the same, so a caller cannot tell a document that fails to
// load from one that lacks "DiskInfo".
const cfl::CtcErrorStyle kDecodeError = {-1, -1, "decode error", "decode error"};

}  // namespace

// ---- CU_GetDiskInfo ----

CFLCUGetDiskInfoRequest::CFLCUGetDiskInfoRequest() { cfl::initRequest<DiskPairs>(*this, CFL_CU_GET_DISK_INFO); }
CFLCUGetDiskInfoRequest::~CFLCUGetDiskInfoRequest() {}

int CFLCUGetDiskInfoRequest::serialize() { return cfl::writeForm<DiskPairs>(*this); }

int CFLCUGetDiskInfoRequest::deserialize(char* data, int len) { return cfl::readForm<DiskPairs>(*this, data, len); }

CFLCUGetDiskInfoResponse::CFLCUGetDiskInfoResponse() : CFLHeadResponse(CFL_CU_GET_DISK_INFO) {
    // Both encode() and the destructor work on _data, so it must start as null; an indeterminate
    // pointer would otherwise be freed.
    cfl::noBuffers(_data, _dataLen);
}
// A pointer taken from GetEncodeBuf() dangles after this.
CFLCUGetDiskInfoResponse::~CFLCUGetDiskInfoResponse() { cfl::freeBuffers(_data, _dataLen); }

int CFLCUGetDiskInfoResponse::encode() {
    // The new text replaces _data on success alone. After a failure GetEncodeBuf() can still
    // return the previous list, so check the result before attaching it.
    return cfl::ctcEncode(
        _data, _dataLen,
        [this](CTCXml& doc) {
            return cfl::ctcNew(doc, "DiskInfo", [this](CTCXml& d) {
                // Purely informative, as decode() goes by the "Disk" elements. An empty queue
                // gives count="0" and a root without children, which decode() accepts.
                d.set_uint32_attr("count", (uint32_t)_diskInfos.size());
                kDisks.write(d, _diskInfos);
                return 0;
            });
        },
        cfl::TextLen::Text, kEncodeError);
}

int CFLCUGetDiskInfoResponse::decode(char* buf, int len) {
    return cfl::ctcLoad(
        buf, len,
        [this](CTCXml& doc) {
            // Required turns a missing root into an error, while an empty root is fine. The queue
            // is not cleared first: decoding a two-disk text twice leaves four records.
            return cfl::ctcLevel(doc, "DiskInfo", Presence::Required,
                                 [this](CTCXml& d) { return kDisks.read(d, _diskInfos); });
        },
        kDecodeError, 1);
}

// ---- CU_ControlDisk ----

CFLCUControlDiskRequest::CFLCUControlDiskRequest() { cfl::initRequest<ControlPairs>(*this, CFL_CU_CONTROL_DISK); }
CFLCUControlDiskRequest::~CFLCUControlDiskRequest() {}

int CFLCUControlDiskRequest::serialize() { return cfl::writeForm<ControlPairs>(*this); }

int CFLCUControlDiskRequest::deserialize(char* data, int len) { return cfl::readForm<ControlPairs>(*this, data, len); }

CFLCUControlDiskResponse::CFLCUControlDiskResponse() : CFLSaltRequiredResponse(CFL_CU_CONTROL_DISK) {}
CFLCUControlDiskResponse::~CFLCUControlDiskResponse() {}

CFL_REQUEST_FACTORY(CFLCUGetDiskInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUGetDiskInfoResponse)
CFL_REQUEST_FACTORY(CFLCUControlDiskRequest)
CFL_RESPONSE_FACTORY(CFLCUControlDiskResponse)
