#include "protocol/CFL_CU/CFL_CU_ShareVideo.h"

#include <string.h>

#include "protocol/CFL_BodyCodec.h"
#include "protocol/CFL_CtcCodec.h"
#include "protocol/CFL_Factory.h"

namespace {

using cfl::Presence;
typedef CFLCUShareVideoRequest Request;
typedef CFLCUShareVideoRequest::_video Video;

// The texts of "Video", ahead of its records.
const cfl::CtcRow<Request> kVideoTexts[] = {
    cfl::ctcValue("Message", &Request::_message),
    cfl::ctcValue("Name", &Request::_name),
};

// One "VideoList" per video: the numbers unsigned, the two 64-bit values
// read only where they are present (a record starts zeroed).
const cfl::CtcRow<Video> kVideoRows[] = {
    cfl::ctcAttr("id", &Video::_cameraId),
    cfl::ctcAttr("type", &Video::_type).writeUnsigned().readUnsigned(),
    cfl::ctcAttr("subStream", &Video::_subStream).writeUnsigned().readUnsigned(),
    cfl::ctcAttr("mobile", &Video::_isMobile).writeUnsigned().readUnsigned(),
    cfl::ctcValue("planID", &Video::_planID).ifPresent(),
    cfl::ctcValue("playbackTime", &Video::_playbacktime).ifPresent(),
};
const cfl::CtcList<Video> kVideos("VideoList", kVideoRows);

// One "userIdList" per user, its id an unsigned attribute.
const cfl::CtcRow<int32> kUserRows[] = {
    cfl::ctcSelfAttr<int32>("id").writeUnsigned().readUnsigned(),
};
const cfl::CtcList<int32> kUsers("userIdList", kUserRows);

}  // namespace

CFLCUShareVideoRequest::CFLCUShareVideoRequest()
    : _videoList(), _userId(), _encodebuf(nullptr), _encodelen(0) {
    memset(_message, 0, sizeof _message);
    memset(_name, 0, sizeof _name);
    _operation = CFL_CU_SHARE_VIDEO;
    method = HTTP_METHOD_POST;
}
CFLCUShareVideoRequest::~CFLCUShareVideoRequest() {
    delete[] _encodebuf;
    _encodebuf = nullptr;
    _encodelen = 0;
}

int CFLCUShareVideoRequest::serialize() { return cfl::writeHead(*this, cfl::UrlKind::None, 1); }

int CFLCUShareVideoRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

// Two elements at the document level: "Video", then "userId".
int CFLCUShareVideoRequest::encode() {
    return cfl::ctcEncode(_encodebuf, _encodelen, [this](CTCXml& doc) {
        cfl::ctcNew(doc, "Video", [this](CTCXml& d) {
            cfl::ctcWriteRows(d, *this, kVideoTexts);
            kVideos.write(d, _videoList);
            return 0;
        });
        return cfl::ctcNew(doc, "userId", [this](CTCXml& d) {
            kUsers.write(d, _userId);
            return 0;
        });
    });
}

// Both lists take one budget: what a peer's document makes us keep is capped
// as a whole.
int CFLCUShareVideoRequest::decode(char* text, int len) {
    return cfl::ctcDecode(text, len, [this](CTCXml& doc) {
        cfl::RecordBudget budget;
        int r = cfl::ctcLevel(doc, "Video", Presence::Required, [&](CTCXml& d) {
            cfl::ctcReadRows(d, *this, kVideoTexts);
            return kVideos.read(d, _videoList, budget);
        });
        if (r < 0) return r;
        return cfl::ctcLevel(doc, "userId", Presence::Required,
                             [&](CTCXml& d) { return kUsers.read(d, _userId, budget); });
    });
}

CFLCUShareVideoResponse::CFLCUShareVideoResponse() : CFLSaltRequiredResponse(CFL_CU_SHARE_VIDEO) {}
CFLCUShareVideoResponse::~CFLCUShareVideoResponse() {}

CFL_REQUEST_FACTORY(CFLCUShareVideoRequest)
CFL_RESPONSE_FACTORY(CFLCUShareVideoResponse)
