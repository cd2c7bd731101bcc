/*
 * Puts four exchanges on the wire from declarative tables: each table binds wire names to members
 * once, and the codec templates use it for both writing and reading. The requests defined here by
 * pairs travel as URL forms, and the MDS answer is a small XML body. The two list answers instead
 * build a separate document: encode() fills _encodebuf through encodeList(), and decode() parses a
 * received body through decodeList(). Those two answers own their buffer from construction to
 * destruction.
 */
#include "protocol/CFL_Fun/CFL_Fun_EssBlockMds.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/CFL_Fun/detail/CFL_Fun_BlockRows.h"

namespace {

using cfl::Presence;


typedef CFLGetEssInfoResponse::_EssInfo EssInfo;

// One table for both directions: a name changed here changes what encode() writes and what
// decode() looks for, so peers must change with it. The member usename travels as "username".
const cfl::CtcRow<EssInfo> kEssRows[] = {
    cfl::ctcAttr("essno", &EssInfo::essno),       cfl::ctcAttr("essip", &EssInfo::ip),
    cfl::ctcAttr("essport", &EssInfo::port),      cfl::ctcAttr("username", &EssInfo::usename),
    cfl::ctcAttr("password", &EssInfo::password),
};
// The root "ESS", written even when empty and needed on reading.
const cfl::CtcList<EssInfo> kEssList = cfl::CtcList<EssInfo>("ESSList", kEssRows).in("ESS");

// The root "BLOCK", likewise.
const cfl::CtcList<_BlockInfo>& blockAnswer() {
    // Built on the first call rather than at load time, so it does not depend on the order in
    // which static objects of other source files are constructed. Later calls return the same
    // object.
    static const cfl::CtcList<_BlockInfo> kBlocks =
        cfl::CtcList<_BlockInfo>(cfl::blockItems(cfl::BlockTimes::Signed)).in("BLOCK");
    return kBlocks;
}

struct NotifyPairs {
    // The longest pair is a name of 8 characters, "=" and a text of up to 63, 72 characters in
    // all. Even with each text character escaped to three it comes to 198, which fits the line of
    // 256.
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(256);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("operation", &M::_operate);
        f("id", &M::_essno);
        f("ip", &M::_ip);
        f("port", &M::_port);
        f("username", &M::_usename);
        f("password", &M::_password);
    }
};

struct BlockPairs {
    // This size limits the disk id: "diskid=" takes 7 of the 128 bytes and the terminator 1, which
    // leaves 120 for the text although _diskuuid has room for 127. A longer id needs a larger line
    // as well as a larger field.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("streamid", &M::_streamId);
        f("begintime", &M::_beginTime);
        f("endtime", &M::_endTime);
        f("diskid", &M::_diskuuid);
    }
};

struct MdsPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(320);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_mdsServerId);
    }
};

// Unlike the pair tables above, this one lists the salt itself. _salt is inherited from the
// response base, and Required makes reading fail without it, while an answer lacking either
// credential still reads.
struct MdsElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("clientname", &M::_mdsUsername, Presence::Optional);
        f("password", &M::_mdsPassword, Presence::Optional);
        f("useless", &M::_salt, Presence::Required);
    }
};

// A document of the list into an owned buffer / a document's entries
// appended to the list (none for an empty body): 0 or -1.
template <class R, class L>
int encodeList(const cfl::CtcList<R>& kind, const L& list, char*& buf, int32& len) {
    // The buffer and its length go in by reference so that the codec can set both. The lambda
    // cannot fail itself, so a negative result comes from the codec, and every such code is
    // reduced to -1 for the callers.
    return cfl::ctcEncode(buf, len,
                          [&](CTCXml& doc) {
                              kind.write(doc, list);
                              return 0;
                          }) < 0
               ? -1
               : 0;
}
template <class R, class L>
int decodeList(const cfl::CtcList<R>& kind, L& list, const char* data, int len) {
    // Entries go straight into the caller's list, which is not cleared first: decoding two servers
    // and then three into the same message leaves five. Clear the list before using a message
    // again.
    return cfl::ctcLoad(data, len, [&](CTCXml& doc) { return kind.read(doc, list); }) < 0 ? -1 : 0;
}

}  // namespace

// ---- getEssInfo ----

CFLGetEssInfoRequest::CFLGetEssInfoRequest() : CFLSaltXmlRequest(CFL_GET_ESS_INFO) {}
CFLGetEssInfoRequest::~CFLGetEssInfoRequest() {}

CFLGetEssInfoResponse::CFLGetEssInfoResponse() : CFLHeadResponse(CFL_GET_ESS_INFO) {
    // The members have no initial value of their own. Without this the destructor would free an
    // indeterminate pointer whenever encode() was not called.
    cfl::noBuffers(_encodebuf, _encodelen);
}
// The document belongs to the message, so a pointer taken from _encodebuf must not be used after
// the message is gone.
CFLGetEssInfoResponse::~CFLGetEssInfoResponse() { cfl::freeBuffers(_encodebuf, _encodelen); }

int CFLGetEssInfoResponse::encode() { return encodeList(kEssList, _essInfoList, _encodebuf, _encodelen); }

int CFLGetEssInfoResponse::decode(char* data, int len) { return decodeList(kEssList, _essInfoList, data, len); }

// ---- essInfoNotify ----

CFLEssInfoNotifyRequest::CFLEssInfoNotifyRequest() { cfl::initRequest<NotifyPairs>(*this, CFL_ESS_INFO_NOTIFY); }
CFLEssInfoNotifyRequest::~CFLEssInfoNotifyRequest() {}

// The constructor, serialize() and deserialize() must all name the same table, or the fields
// prepared, written and read would differ.
int CFLEssInfoNotifyRequest::serialize() { return cfl::writeForm<NotifyPairs>(*this); }

int CFLEssInfoNotifyRequest::deserialize(char* data, int len) { return cfl::readForm<NotifyPairs>(*this, data, len); }

CFLEssInfoNotifyResponse::CFLEssInfoNotifyResponse() : CFLSaltRequiredResponse(CFL_ESS_INFO_NOTIFY) {}
CFLEssInfoNotifyResponse::~CFLEssInfoNotifyResponse() {}

// ---- getBlockInfo ----

CFLGetBlockInfoRequest::CFLGetBlockInfoRequest() { cfl::initRequest<BlockPairs>(*this, CFL_GET_BLOCK_INFO); }
CFLGetBlockInfoRequest::~CFLGetBlockInfoRequest() {}

int CFLGetBlockInfoRequest::serialize() { return cfl::writeForm<BlockPairs>(*this); }

int CFLGetBlockInfoRequest::deserialize(char* data, int len) { return cfl::readForm<BlockPairs>(*this, data, len); }

CFLGetBlockInfoResponse::CFLGetBlockInfoResponse() : CFLHeadResponse(CFL_GET_BLOCK_INFO) {
    cfl::noBuffers(_encodebuf, _encodelen);
}
CFLGetBlockInfoResponse::~CFLGetBlockInfoResponse() { cfl::freeBuffers(_encodebuf, _encodelen); }

// Goes through blockAnswer() so that the description exists before its first use; decode() below
// uses the same one.
int CFLGetBlockInfoResponse::encode() { return encodeList(blockAnswer(), _blockInfoList, _encodebuf, _encodelen); }

int CFLGetBlockInfoResponse::decode(char* data, int len) {
    return decodeList(blockAnswer(), _blockInfoList, data, len);
}

// ---- getMdsInfo ----

CFLGetMdsInfoRequest::CFLGetMdsInfoRequest() { cfl::initRequest<MdsPairs>(*this, CFL_GET_MDS_INFO); }
CFLGetMdsInfoRequest::~CFLGetMdsInfoRequest() {}

int CFLGetMdsInfoRequest::serialize() { return cfl::writeForm<MdsPairs>(*this); }

int CFLGetMdsInfoRequest::deserialize(char* data, int len) { return cfl::readForm<MdsPairs>(*this, data, len); }

CFLGetMdsInfoResponse::CFLGetMdsInfoResponse() { cfl::initResponse<MdsElements>(*this, CFL_GET_MDS_INFO); }
CFLGetMdsInfoResponse::~CFLGetMdsInfoResponse() {}

// The whole answer is written here, with no separate encode() step as the list answers need.
int CFLGetMdsInfoResponse::serialize() { return cfl::writeTinyXml<MdsElements>(*this); }

int CFLGetMdsInfoResponse::deserialize(char* data, int len) { return cfl::readTinyXml<MdsElements>(*this, data, len); }

CFL_REQUEST_FACTORY(CFLGetEssInfoRequest)
CFL_RESPONSE_FACTORY(CFLGetEssInfoResponse)
CFL_REQUEST_FACTORY(CFLEssInfoNotifyRequest)
CFL_RESPONSE_FACTORY(CFLEssInfoNotifyResponse)
CFL_REQUEST_FACTORY(CFLGetBlockInfoRequest)
CFL_RESPONSE_FACTORY(CFLGetBlockInfoResponse)
CFL_REQUEST_FACTORY(CFLGetMdsInfoRequest)
CFL_RESPONSE_FACTORY(CFLGetMdsInfoResponse)
