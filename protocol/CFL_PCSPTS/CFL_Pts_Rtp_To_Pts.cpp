/*
 * Sends the relay order as URL-form pairs and takes the answer as TinyXML elements. Each direction
 * has its own list, which its constructor, writer and reader share, so a key added to a list takes
 * effect in all three at once.
 */
#include "protocol/CFL_PCSPTS/CFL_Pts_Rtp_To_Pts.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// The request's pairs in wire order, "alias" last.
struct RtpToPtsPairs {
    // The reader's limit covers key and value together: "cameraid=" with a full 63-character id
    // makes 72 characters as plain text, well within the 127 it keeps.
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("cameraid", &M::_CaremaId);
        f("ip", &M::_RemoteIp);
        f("port", &M::_RemotePort);
        f("alias", &M::_AdditionInfo);
    }
};

// The answer's elements in wire order, each required.
struct RtpToPtsAnswer {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The member is signed but travels unsigned, so a result of -1 is written as 4294967295.
        f("result", &M::_Result);
        f("cameraid", &M::_CaremaId);
    }
};

}  // namespace

CPtsRtpToPtsReq::CPtsRtpToPtsReq() { cfl::initRequest<RtpToPtsPairs>(*this, CFL_PTS_RTP_TO_PTS); }
CPtsRtpToPtsReq::~CPtsRtpToPtsReq() {}

int CPtsRtpToPtsReq::serialize() { return cfl::writeForm<RtpToPtsPairs>(*this); }

int CPtsRtpToPtsReq::deserialize(char* data, int len) { return cfl::readForm<RtpToPtsPairs>(*this, data, len); }

CPtsRtpToPtsRes::CPtsRtpToPtsRes() { cfl::initResponse<RtpToPtsAnswer>(*this, CFL_PTS_RTP_TO_PTS); }
CPtsRtpToPtsRes::~CPtsRtpToPtsRes() {}

int CPtsRtpToPtsRes::serialize() { return cfl::writeTinyXml<RtpToPtsAnswer>(*this); }

int CPtsRtpToPtsRes::deserialize(char* data, int len) { return cfl::readTinyXml<RtpToPtsAnswer>(*this, data, len); }

CFL_REQUEST_FACTORY(CPtsRtpToPtsReq)
CFL_RESPONSE_FACTORY(CPtsRtpToPtsRes)
