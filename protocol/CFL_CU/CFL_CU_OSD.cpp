/*
 * Connects two on-screen display exchanges to the shared codecs. One pair table serves the
 * constructor, writer and reader of the operation request, so its keys and members are listed
 * once. The change notice has no fields and passes only its head through. Both answers add just
 * their operation code to CFLHeadResponse, which does their writing and reading.
 */
#include "protocol/CFL_CU/CFL_CU_OSD.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {

// The pairs in wire order.
struct OperationPairs {
    // The cut applies to the last entry alone, so "memo" has to stay at the end: its "memo=" takes
    // 5 of the 1023 characters and leaves 1018 for the text.
    static constexpr auto kKnobs = cfl::urlForm().line(1024).pairBuf(1024).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("type", &M::type);
        f("tgID", &M::msgTmpID);
        f("name", &M::msgName);
        f("msgtype", &M::msgType);
        f("content", &M::msgContent);
        f("memo", &M::msgMemo);
    }
};

}  // namespace

// ---- CU_OSD_Operation ----

CFLCUOSDOperationRequest::CFLCUOSDOperationRequest() { cfl::initRequest<OperationPairs>(*this, CFL_CU_OSD_OPERATION); }
CFLCUOSDOperationRequest::~CFLCUOSDOperationRequest() {}

int CFLCUOSDOperationRequest::serialize() { return cfl::writeForm<OperationPairs>(*this); }

int CFLCUOSDOperationRequest::deserialize(char* data, int len) {
    return cfl::readForm<OperationPairs>(*this, data, len);
}

CFLCUOSDOperationResponse::CFLCUOSDOperationResponse() : CFLHeadResponse(CFL_CU_OSD_OPERATION) {}
CFLCUOSDOperationResponse::~CFLCUOSDOperationResponse() {}

// ---- CU_OSD_Changed ----

CFLCUNotifyOSDChangedRequest::CFLCUNotifyOSDChangedRequest() {
    // The empty table fits a request that declares no members of its own.
    cfl::initRequest<cfl::NoFields>(*this, CFL_CU_OSD_CHANGED);
}
CFLCUNotifyOSDChangedRequest::~CFLCUNotifyOSDChangedRequest() {}

int CFLCUNotifyOSDChangedRequest::serialize() {
    return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_OCTET_STREAM);
}

// The length still matters here, because the head is parsed out of the bytes given.
int CFLCUNotifyOSDChangedRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Plain);
}

CFLCUNotifyOSDChangedResponse::CFLCUNotifyOSDChangedResponse() : CFLHeadResponse(CFL_CU_OSD_CHANGED) {}
CFLCUNotifyOSDChangedResponse::~CFLCUNotifyOSDChangedResponse() {}

CFL_REQUEST_FACTORY(CFLCUOSDOperationRequest)
CFL_RESPONSE_FACTORY(CFLCUOSDOperationResponse)
CFL_REQUEST_FACTORY(CFLCUNotifyOSDChangedRequest)
CFL_RESPONSE_FACTORY(CFLCUNotifyOSDChangedResponse)
