/*
 * Moves a configuration file in a body kept apart from the message head. serialize() and
 * deserialize() handle the head alone, while encode() and decode() translate between the members
 * and the body. setData() has to come before encode(), which takes the payload as it stands at
 * that moment.
 */
#include "protocol/CFL_PCSPTS/CFL_Fun_SaveDomainFile.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// The pairs in front of the raw "data" value, in wire order; "count", the
// payload's length (a member the list cannot reach), follows them.
struct DomainFilePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("srcId", &M::_srcId);
        f("srcType", &M::_srcType);
        f("server", &M::_serverId);
        f("type", &M::_serverType);
        f("name", &M::_configName);
        f("authString", &M::_authString);
    }
};

}  // namespace

CFLSaveDomainFileRequest::CFLSaveDomainFileRequest() {
    cfl::initRequest<DomainFilePairs>(*this, CFL_SAVE_DOMAIN_FILE);
    // The pair list does not name these four members, so they get their empty state here; the
    // destructor hands them to freeBuffers() even when no payload was ever set.
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}

CFLSaveDomainFileRequest::~CFLSaveDomainFileRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

int CFLSaveDomainFileRequest::serialize() {
    return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_OCTET_STREAM);
}

int CFLSaveDomainFileRequest::deserialize(char* buf, int len) {
    return cfl::readHead(*this, buf, len, cfl::Shape::Large2);
}

void CFLSaveDomainFileRequest::setData(const char* data, uint32 len) { cfl::setPayload(_data, _len, data, len); }

int32 CFLSaveDomainFileRequest::encode() {
    cfl::TwoStepEncoder e(1024);
    // A seven-byte file "abc", NUL, "def" gives count=7 but data=abc. The raw value goes last
    // because an "&" inside it would otherwise look like the start of another pair.
    cfl::putLeadingPairs<DomainFilePairs>(e.pairs(), *this).u32("count", _len);
    // Leaving here skips finish(), the one step that is given the encode buffer, so a body from an
    // earlier call stays readable.
    if (e.raw("data", _data, (int)_len, cfl::RawCopy::Text) < 0) return -1;
    return e.finish(_encodeBuf, _encodeLen);
}

int32 CFLSaveDomainFileRequest::decode(char* buf, int32 len) {
    cfl::TwoStepDecoder d(8);
    // These calls only state where each value goes; the bytes are first handed over in the closing
    // decode(). "count" and the payload share _len, so a stated count of 500 does not survive when
    // fewer bytes arrived.
    return cfl::readFields<DomainFilePairs>(d, *this)
        .val("count", _len)
        .payload("data", _data, _len, cfl::RawCopy::Text)
        .decode(buf, len, _encodeBuf, _encodeLen);
}

CFLSaveDomainFileResponse::CFLSaveDomainFileResponse() : CFLSaltRequiredResponse(CFL_SAVE_DOMAIN_FILE) {}
CFLSaveDomainFileResponse::~CFLSaveDomainFileResponse() {}

CFL_REQUEST_FACTORY(CFLSaveDomainFileRequest)
CFL_RESPONSE_FACTORY(CFLSaveDomainFileResponse)
