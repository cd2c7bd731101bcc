#include "protocol/CFL_CU/CFL_CU_ShareVideo.h"

#include <string.h>
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/detail/CFL_ShareVideoRows.h"

namespace {

using cfl::Presence;
typedef CFLCUShareVideoRequest Request;

// "Video" with its texts and records (the function server's request has the
// same element).
const cfl::ShareVideoRows<Request>& videoRows() { return cfl::shareVideoRows<Request>(); }

// One "userIdList" per user, its id an unsigned attribute.
const cfl::CtcRow<int32> kUserRows[] = {
    cfl::ctcSelfAttr<int32>("id").writeUnsigned().readUnsigned(),
};
const cfl::CtcList<int32> kUsers("userIdList", kUserRows);

}  // namespace

CFLCUShareVideoRequest::CFLCUShareVideoRequest() : _videoList(), _userId() {
    memset(_message, 0, sizeof _message);
    memset(_name, 0, sizeof _name);
    cfl::initRequest<cfl::NoFields>(*this, CFL_CU_SHARE_VIDEO);
    cfl::noBuffers(_encodebuf, _encodelen);
}
CFLCUShareVideoRequest::~CFLCUShareVideoRequest() { cfl::freeBuffers(_encodebuf, _encodelen); }

int CFLCUShareVideoRequest::serialize() { return cfl::writeHead(*this, cfl::UrlKind::None, CONTENT_TYPE_XML); }

int CFLCUShareVideoRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

// Two elements at the document level: "Video", then "userId".
int CFLCUShareVideoRequest::encode() {
    return cfl::ctcEncode(_encodebuf, _encodelen, [this](CTCXml& doc) {
        videoRows().write(doc, *this);
        return cfl::ctcNew(doc, "userId", [this](CTCXml& d) {
            kUsers.write(d, _userId);
            return 0;
        });
    });
}

// Both lists take one budget: what a peer's document makes us keep is capped
// as a whole.
int CFLCUShareVideoRequest::decode(char* text, int len) {
    return cfl::ctcLoad(text, len, [this](CTCXml& doc) {
        cfl::RecordBudget budget;
        int r = videoRows().read(doc, *this, budget);
        if (r < 0) return r;
        return cfl::ctcLevel(doc, "userId", Presence::Required,
                             [&](CTCXml& d) { return kUsers.read(d, _userId, budget); });
    });
}

CFLCUShareVideoResponse::CFLCUShareVideoResponse() : CFLSaltRequiredResponse(CFL_CU_SHARE_VIDEO) {}
CFLCUShareVideoResponse::~CFLCUShareVideoResponse() {}

CFL_REQUEST_FACTORY(CFLCUShareVideoRequest)
CFL_RESPONSE_FACTORY(CFLCUShareVideoResponse)
