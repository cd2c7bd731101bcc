#include "protocol/CFL_CU/CFL_CU_OrgMessage.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Pair line and pair buffer.
const int kLine = 4224;

// The pairs in wire order; the record's members through pDBinfo.
struct OrgPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("regionOpt", m._regionOpt);
        f("op", m._op);
        f("parentId", m.pDBinfo->parentId);
        f("id", m.pDBinfo->id);
        f("name", m.pDBinfo->name);
        f("type", m.pDBinfo->type);
        f("encode", m.pDBinfo->encode);
        f("mem", m.pDBinfo->mem);
        f("lastencode", m.pDBinfo->lastencode);
        f("parentencode", m.pDBinfo->parentencode);
        f("coding", m.pDBinfo->coding);
    }
};

}  // namespace

CFLCUOrgMessageRequest::CFLCUOrgMessageRequest() : pDBinfo(new DB_Org_Info_Protocol_Ex()), _regionOpt(0), _op(0) {
    _operation = CFL_CU_ORG_MESSAGE;
    _unit = UNIT_OP_CLIENT;
    method = HTTP_METHOD_POST;
}

CFLCUOrgMessageRequest::~CFLCUOrgMessageRequest() {
    delete pDBinfo;
    pDBinfo = nullptr;
}

int CFLCUOrgMessageRequest::serialize() {
    if (pDBinfo == nullptr) return -1;
    return cfl::writeForm<OrgPairs>(*this, kLine);
}

int CFLCUOrgMessageRequest::deserialize(char* data, int len) {
    if (pDBinfo == nullptr) return -1;
    return cfl::readForm<OrgPairs>(*this, kLine, data, len);
}

CFLCUOrgMessageResponse::CFLCUOrgMessageResponse() : CFLSaltResponse(CFL_CU_ORG_MESSAGE) {}
CFLCUOrgMessageResponse::~CFLCUOrgMessageResponse() {}

CFL_REQUEST_FACTORY(CFLCUOrgMessageRequest)
CFL_RESPONSE_FACTORY(CFLCUOrgMessageResponse)
