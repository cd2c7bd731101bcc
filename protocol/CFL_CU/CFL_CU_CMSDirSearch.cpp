/*
 * Sends an organisation code as a single UrlHelper pair and takes back an answer of which only the
 * head is handled here. The pair list is shared by the constructor, the writer and the reader.
 */
#include "protocol/CFL_CU/CFL_CU_CMSDirSearch.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct SearchPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The array bounds the code to 63 characters and its NUL.
        f("szCoding", &M::szCoding);
    }
};

}  // namespace

CFLCU_CMSDirSearchRequest::CFLCU_CMSDirSearchRequest() { cfl::initRequest<SearchPairs>(*this, CFL_CU_CMS_DIR_SEARCH); }
CFLCU_CMSDirSearchRequest::~CFLCU_CMSDirSearchRequest() {}

int CFLCU_CMSDirSearchRequest::serialize() { return cfl::writeUrlHelper<SearchPairs>(*this); }

// Reusing an object is possible without clearing it: a body lacking the key empties the old code.
int CFLCU_CMSDirSearchRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<SearchPairs>(*this, data, len);
}

CFLCU_CMSDirSearchResponse::CFLCU_CMSDirSearchResponse() : CFLHeadResponse(CFL_CU_CMS_DIR_SEARCH) {}
CFLCU_CMSDirSearchResponse::~CFLCU_CMSDirSearchResponse() {}

CFL_REQUEST_FACTORY(CFLCU_CMSDirSearchRequest)
CFL_RESPONSE_FACTORY(CFLCU_CMSDirSearchResponse)
