/*
 * Carries four server administration exchanges, with two ways of handling the body. The
 * description, status and restart requests each go through a list of key-to-member pairs that the
 * constructor, serialize() and deserialize() all take, so a change to a list reaches the three
 * steps together. The report request and the four answers have no list: their constructors only
 * hand a command to a head-only base, which does the writing and reading.
 */
#include "protocol/CFL_CU/CFL_CU_ServerAdmin.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// One server of a domain (the description and the restart ask alike).
struct ServerPairs {
    // The inline pairs are read even when Content-Length announces a large body: with 9000
    // announced, past the 8192 limit, an inline serverCode=3 still reaches its member.
    static constexpr auto kKnobs = cfl::urlHelper().shape(cfl::Shape::Large2).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Call order is wire order. M is the message class, so a class that uses this list must
        // have these three member names.
        f("serverCode", &M::serverCode);
        f("serverType", &M::serverType);
        f("domainID", &M::domainID);
    }
};

struct StatusPairs {
    static constexpr auto kKnobs = cfl::urlHelper().shape(cfl::Shape::Large2).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("level", &M::level);
        f("domainID", &M::domainID);
    }
};

// The requests are read in the large-2 shape, reading on past an announced
// large body.
template <class List, class Msg>
int readRequest(Msg& m, char* data, int len) {
    // The shape comes from kKnobs in List, not from an argument here, so both lists must keep
    // theirs for the three readers to behave alike.
    return cfl::readUrlHelper<List>(m, data, len);
}

}  // namespace

CFLGetServerDescRequest::CFLGetServerDescRequest() { cfl::initRequest<ServerPairs>(*this, CFL_GET_SERVER_DESC); }
CFLGetServerDescRequest::~CFLGetServerDescRequest() {}
int CFLGetServerDescRequest::serialize() { return cfl::writeUrlHelper<ServerPairs>(*this); }
int CFLGetServerDescRequest::deserialize(char* data, int len) { return readRequest<ServerPairs>(*this, data, len); }

CFLGetServersStatusRequest::CFLGetServersStatusRequest() {
    cfl::initRequest<StatusPairs>(*this, CFL_GET_SERVERS_STATUS);
}
CFLGetServersStatusRequest::~CFLGetServersStatusRequest() {}
int CFLGetServersStatusRequest::serialize() { return cfl::writeUrlHelper<StatusPairs>(*this); }
int CFLGetServersStatusRequest::deserialize(char* data, int len) { return readRequest<StatusPairs>(*this, data, len); }

CFLReportServerStatusRequest::CFLReportServerStatusRequest() : CFLHeadRequest(CFL_REPORT_SERVER_STATUS) {}
CFLReportServerStatusRequest::~CFLReportServerStatusRequest() {}

CFLRestartServerRequest::CFLRestartServerRequest() { cfl::initRequest<ServerPairs>(*this, CFL_RESTART_SERVER); }
CFLRestartServerRequest::~CFLRestartServerRequest() {}
int CFLRestartServerRequest::serialize() { return cfl::writeUrlHelper<ServerPairs>(*this); }
int CFLRestartServerRequest::deserialize(char* data, int len) { return readRequest<ServerPairs>(*this, data, len); }

// Each answer passes the same command constant as its request, so the two constructors must change
// together.
CFLGetServerDescResponse::CFLGetServerDescResponse() : CFLHeadResponse(CFL_GET_SERVER_DESC) {}
CFLGetServerDescResponse::~CFLGetServerDescResponse() {}
CFLGetServersStatusResponse::CFLGetServersStatusResponse() : CFLHeadResponse(CFL_GET_SERVERS_STATUS) {}
CFLGetServersStatusResponse::~CFLGetServersStatusResponse() {}
CFLReportServerStatusResponse::CFLReportServerStatusResponse() : CFLHeadResponse(CFL_REPORT_SERVER_STATUS) {}
CFLReportServerStatusResponse::~CFLReportServerStatusResponse() {}
CFLRestartServerResponse::CFLRestartServerResponse() : CFLHeadResponse(CFL_RESTART_SERVER) {}
CFLRestartServerResponse::~CFLRestartServerResponse() {}

CFL_REQUEST_FACTORY(CFLGetServerDescRequest)
CFL_RESPONSE_FACTORY(CFLGetServerDescResponse)
CFL_REQUEST_FACTORY(CFLGetServersStatusRequest)
CFL_RESPONSE_FACTORY(CFLGetServersStatusResponse)
CFL_REQUEST_FACTORY(CFLReportServerStatusRequest)
CFL_RESPONSE_FACTORY(CFLReportServerStatusResponse)
CFL_REQUEST_FACTORY(CFLRestartServerRequest)
CFL_RESPONSE_FACTORY(CFLRestartServerResponse)
