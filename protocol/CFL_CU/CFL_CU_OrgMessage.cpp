/*
 * Sends one organisation unit's change as form pairs, most of them taken from a separate record
 * that the request owns. The table reaches that record through pDBinfo, so the pointer must be
 * valid whenever the table is used. The constructor creates the record first, and both directions
 * check it before they start. The answer leaves its work to CFLSaltResponse.
 */
#include "protocol/CFL_CU/CFL_CU_OrgMessage.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The pairs in wire order; the record's members through pDBinfo.
struct OrgPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("regionOpt", &M::_regionOpt);
        f("op", &M::_op);
        f("parentId", cfl::nested(&M::pDBinfo, &DB_Org_Info_Protocol_Ex::parentId));
        f("id", cfl::nested(&M::pDBinfo, &DB_Org_Info_Protocol_Ex::id));
        f("name", cfl::nested(&M::pDBinfo, &DB_Org_Info_Protocol_Ex::name));
        f("type", cfl::nested(&M::pDBinfo, &DB_Org_Info_Protocol_Ex::type));
        f("encode", cfl::nested(&M::pDBinfo, &DB_Org_Info_Protocol_Ex::encode));
        f("mem", cfl::nested(&M::pDBinfo, &DB_Org_Info_Protocol_Ex::mem));
        f("lastencode", cfl::nested(&M::pDBinfo, &DB_Org_Info_Protocol_Ex::lastencode));
        f("parentencode", cfl::nested(&M::pDBinfo, &DB_Org_Info_Protocol_Ex::parentencode));
        // The wire order is set here and not by the struct, where coding stands before encode.
        f("coding", cfl::nested(&M::pDBinfo, &DB_Org_Info_Protocol_Ex::coding));
    }
};

}  // namespace

// The initializer runs before the body, so the record exists when initRequest gets the table; the
// parentheses zero it.
CFLCUOrgMessageRequest::CFLCUOrgMessageRequest() : pDBinfo(new DB_Org_Info_Protocol_Ex()) {
    cfl::initRequest<OrgPairs>(*this, CFL_CU_ORG_MESSAGE);
    _unit = UNIT_OP_CLIENT;
}

CFLCUOrgMessageRequest::~CFLCUOrgMessageRequest() {
    delete pDBinfo;
    pDBinfo = nullptr;
}

int CFLCUOrgMessageRequest::serialize() {
    // pDBinfo is public and a host may have cleared it; nested() would then go through a null
    // pointer.
    if (pDBinfo == nullptr) return -1;
    return cfl::writeForm<OrgPairs>(*this);
}

int CFLCUOrgMessageRequest::deserialize(char* data, int len) {
    if (pDBinfo == nullptr) return -1;
    return cfl::readForm<OrgPairs>(*this, data, len);
}

CFLCUOrgMessageResponse::CFLCUOrgMessageResponse() : CFLSaltResponse(CFL_CU_ORG_MESSAGE) {}
CFLCUOrgMessageResponse::~CFLCUOrgMessageResponse() {}

CFL_REQUEST_FACTORY(CFLCUOrgMessageRequest)
CFL_RESPONSE_FACTORY(CFLCUOrgMessageResponse)
