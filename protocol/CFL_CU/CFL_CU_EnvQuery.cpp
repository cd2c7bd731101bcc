/*
 * Asks for stored environment data and carries the items found. The request is a URL-form body
 * described by one pair list. The answer only supplies the content of the parameters, through
 * encode_params() and decode_params(), while its base class drives the envelope around them; one
 * list description, kItems, serves both directions.
 */
#include "protocol/CFL_CU/CFL_CU_EnvQuery.h"

#include <string.h>

#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
namespace {

struct QueryPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Keys and member names differ in places ("id" fills _envId, "endtime" fills _endTime);
        // the key is what the peer sees, so renaming a member must leave the key alone.
        f("userId", &M::_userId);
        f("id", &M::_envId);
        f("devtype", &M::_devType);
        f("subType", &M::_subType);
        f("startTime", &M::_startTime);
        f("endtime", &M::_endTime);
    }
};

typedef CFLCUEnvQueryResponse::EnvInfo EnvInfo;

const cfl::CtcRow<EnvInfo> kItemRows[] = {
    cfl::ctcValue("DataType", &EnvInfo::_dataType),
    cfl::ctcValue("DataLen", &EnvInfo::_dataLen),
    cfl::ctcValue("Data", &EnvInfo::_data),
};
// Each item read keeps its "DataLen" within the text read.
const cfl::CtcList<EnvInfo> kItems = cfl::CtcList<EnvInfo>("EnvInfo", kItemRows)
                                         .in("EnvList")
                                         .children(nullptr, [](CTCXml&, EnvInfo& item, cfl::RecordBudget&) {
                                             // Runs for each item after its values are read, since
                                             // it needs both the length and the text. A "DataLen"
                                             // of 2000 beside the text "abc" becomes 3, so code
                                             // that trusts _dataLen stays within the text. The
                                             // bound of strnlen() keeps the scan inside the array.
                                             cfl::capToReceived(item._dataLen, strnlen(item._data, sizeof item._data));
                                             return 0;
                                         });

}  // namespace

CFLCUEnvQueryRequest::CFLCUEnvQueryRequest() { cfl::initRequest<QueryPairs>(*this, CFL_CU_ENV_QUERY); }
CFLCUEnvQueryRequest::~CFLCUEnvQueryRequest() {}

int CFLCUEnvQueryRequest::serialize() { return cfl::writeForm<QueryPairs>(*this); }

int CFLCUEnvQueryRequest::deserialize(char* data, int len) { return cfl::readForm<QueryPairs>(*this, data, len); }

// The empty initialiser zeroes the whole array, so a new item holds an empty, terminated text.
CFLCUEnvQueryResponse::EnvInfo::EnvInfo() : _dataType(0), _dataLen(0), _data() {}

CFLCUEnvQueryResponse::CFLCUEnvQueryResponse() { cfl::initResponse<cfl::NoFields>(*this, CFL_CU_ENV_QUERY); }
CFLCUEnvQueryResponse::~CFLCUEnvQueryResponse() {}

int CFLCUEnvQueryResponse::encode_params(CTCXml& xml) {
    kItems.write(xml, _envList);
    return 0;
}

// The result is handed on unchanged, so a refusal by the list reaches the caller of
// decode_params().
int CFLCUEnvQueryResponse::decode_params(CTCXml& xml) { return kItems.read(xml, _envList); }

CFL_REQUEST_FACTORY(CFLCUEnvQueryRequest)
CFL_RESPONSE_FACTORY(CFLCUEnvQueryResponse)
