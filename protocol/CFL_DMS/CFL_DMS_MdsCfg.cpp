/*
 * Carries lists of MDS entries as a counted XML document, either alone in an answer or wrapped
 * with an address and a port in a notice. The row tables decide what is written and read, and the
 * message classes only pass their own members to the shared document object. The head and the
 * document are handled separately: serialize() and deserialize() never touch the list, encode()
 * and decode() never touch the head.
 */
#include "protocol/CFL_DMS/CFL_DMS_MdsCfg.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/CFL_DMS/detail/CFL_DMS_CountedDoc.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

namespace {

// dbid is a signed int and needs both unsigned switches, while mdsport is a uint32 already. The
// password is a row like the others, so logging the encoded document would log it too.
const cfl::CtcRow<_MdsConfig> kMdsRows[] = {
    cfl::ctcAttr("dbid", &_MdsConfig::dbid).writeUnsigned().readUnsigned(),
    cfl::ctcAttr("devid", &_MdsConfig::deviceId),
    cfl::ctcAttr("mdsip", &_MdsConfig::mdsip),
    cfl::ctcAttr("mdsport", &_MdsConfig::mdsport),
    cfl::ctcAttr("username", &_MdsConfig::usename),
    cfl::ctcAttr("password", &_MdsConfig::password),
};
const cfl::CtcList<_MdsConfig> kMdsItems("MDSList", kMdsRows);
const cfl::CountedDoc<_MdsConfig> kMdsDoc("MDS", kMdsItems);

// The notice's own values, on its "other" element.
const cfl::CtcRow<CFLDevDMSCFGNotifyRequest> kNoticeRows[] = {
    cfl::ctcAttr("ip", &CFLDevDMSCFGNotifyRequest::_mdsip),
    cfl::ctcAttr("port", &CFLDevDMSCFGNotifyRequest::_mdsport),
};

}  // namespace

// ---- setMdsCfg ----

CFLGetDevMdsCfgRequest::CFLGetDevMdsCfgRequest() : CFLSaltXmlRequest(CFL_FUN_GET_DEV_MDS_CFG) {}
CFLGetDevMdsCfgRequest::~CFLGetDevMdsCfgRequest() {}

CFLGetDevMdsCfgResponse::CFLGetDevMdsCfgResponse() : CFLHeadResponse(CFL_FUN_GET_DEV_MDS_CFG), _count(0) {
    // Gives the destructor a defined pointer and length to release.
    cfl::noBuffers(_encodebuf, _encodelen);
}
// The message owns the encoded text, so an attached pointer to it must not be used once the
// message is gone.
CFLGetDevMdsCfgResponse::~CFLGetDevMdsCfgResponse() { cfl::freeBuffers(_encodebuf, _encodelen); }

int CFLGetDevMdsCfgResponse::encode() { return kMdsDoc.encode(_encodebuf, _encodelen, _count, _mdsCfgList); }

int CFLGetDevMdsCfgResponse::decode(char* data, int len) { return kMdsDoc.decode(data, len, _count, _mdsCfgList); }

// ---- notifyDevMdsCfg ----

CFLDevDMSCFGNotifyRequest::CFLDevDMSCFGNotifyRequest() : _mdsport(0), _count(0) {
    // A notice without "other" leaves the address and port untouched, so on a new message they
    // then read as an empty text and 0.
    _mdsip[0] = 0;
    // NoFields hands over no member list, which is why this constructor sets its own members by
    // hand.
    cfl::initRequest<cfl::NoFields>(*this, CFL_FUN_NOTIFY_DEV_MDS_CFG);
    cfl::noBuffers(_encodebuf, _encodelen);
}
CFLDevDMSCFGNotifyRequest::~CFLDevDMSCFGNotifyRequest() { cfl::freeBuffers(_encodebuf, _encodelen); }

int CFLDevDMSCFGNotifyRequest::serialize() { return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_XML); }

int CFLDevDMSCFGNotifyRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

int CFLDevDMSCFGNotifyRequest::encode() {
    // The message itself is passed as the source of the "other" values, next to the list for the
    // inner document.
    return kMdsDoc.encodeNotice(_encodebuf, _encodelen, *this, kNoticeRows, _count, _mdsCfgList);
}

int CFLDevDMSCFGNotifyRequest::decode(char* data, int len) {
    return kMdsDoc.decodeNotice(data, len, *this, kNoticeRows, _count, _mdsCfgList);
}

CFLDevDMSCFGNotifyResponse::CFLDevDMSCFGNotifyResponse() : CFLSaltRequiredResponse(CFL_FUN_NOTIFY_DEV_MDS_CFG) {}
CFLDevDMSCFGNotifyResponse::~CFLDevDMSCFGNotifyResponse() {}

CFL_REQUEST_FACTORY(CFLGetDevMdsCfgRequest)
CFL_RESPONSE_FACTORY(CFLGetDevMdsCfgResponse)
CFL_REQUEST_FACTORY(CFLDevDMSCFGNotifyRequest)
CFL_RESPONSE_FACTORY(CFLDevDMSCFGNotifyResponse)
