#include "protocol/CFL_CU/CFL_CU_SnapPic.h"

#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Every pair goes out whole (a line as long as the inline body): the file
// name raw as the last pair, and its reader takes all the rest of the body
// as the name.
struct SnapPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(cfl::kInlineBody).pairBuf(1152).last(cfl::LastPair::RawToEnd);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
        f("channelno", &M::_channel);
        f("fileName", &M::_fileName);
    }
};

}  // namespace

// ---- cuSnapPic ----

CFLCUSnapRequest::CFLCUSnapRequest() { cfl::initRequest<SnapPairs>(*this, CFL_CU_SNAP_PIC); }
CFLCUSnapRequest::~CFLCUSnapRequest() {}

int CFLCUSnapRequest::serialize() { return cfl::writeForm<SnapPairs>(*this); }

int CFLCUSnapRequest::deserialize(char* data, int len) { return cfl::readForm<SnapPairs>(*this, data, len); }

CFLCUSnapResponse::CFLCUSnapResponse() : CFLClientNameResponse(CFL_CU_SNAP_PIC) {}
CFLCUSnapResponse::~CFLCUSnapResponse() {}

// ---- cuSnapPicBak ----

CFLCUSnapBakRequest::CFLCUSnapBakRequest() : CFLHeadRequest(CFL_CU_SNAP_PIC_BAK) {}
CFLCUSnapBakRequest::~CFLCUSnapBakRequest() {}

CFLCUSnapBakResponse::CFLCUSnapBakResponse() : CFLSaltRequiredResponse(CFL_CU_SNAP_PIC_BAK) {}
CFLCUSnapBakResponse::~CFLCUSnapBakResponse() {}

CFL_REQUEST_FACTORY(CFLCUSnapRequest)
CFL_RESPONSE_FACTORY(CFLCUSnapResponse)
CFL_REQUEST_FACTORY(CFLCUSnapBakRequest)
CFL_RESPONSE_FACTORY(CFLCUSnapBakResponse)
