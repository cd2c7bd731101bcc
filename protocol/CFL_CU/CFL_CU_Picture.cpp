/*
 * Carries picture queries, picture file downloads and picture registrations. Two codecs are in
 * play: the info and download requests use the URL form, while the upload request and its answer
 * use UrlHelper, and the two treat absent keys and signed numbers differently. Each pair list
 * serves both writing and reading of its class. The info and download answers have no list, since
 * their count-and-data body is built and read by the encode() and decode() of their base.
 */
#include "protocol/CFL_CU/CFL_CU_Picture.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

using cfl::PairCut;

struct InfoPairs {
    // The device pair is the longest, 35 characters with its "&"; a number pair such as
    // "channelno=4294967295&" takes 21, so 128 holds either.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128).cut(PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
        f("channelno", &M::_channelId);
        f("begintime", &M::_startTime);
        f("endtime", &M::_endTime);
    }
};

// The writer's line holds the longest pair whole ("filePath=", a path of 255
// characters and "&"); the reader's pair buffer is narrower.
struct DownloadPairs {
    // The sum is 9 for "filePath=", 255 for the path and 1 for "&", 265 in all, plus one place for
    // the terminator. On reading, 127 characters less the 9 of the key leave 118 for the path, so
    // a longer path does not survive a round trip.
    static constexpr auto kKnobs = cfl::urlForm().line(266).pairBuf(128).cut(PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("downLoadType", &M::_src);
        f("id", &M::_deviceId);
        f("filePath", &M::_picPath);
        // Unsigned here but signed in the info request; both travel as an unsigned decimal, so the
        // wire form is the same.
        f("channelno", &M::_channelId);
        f("size", &M::_size);
        f("time", &M::_time);
        f("driveNo", &M::_driveNo);
        f("startCluster", &M::_startCluster);
        f("recordFileType", &M::_nRecordFileType);
        f("importantRecid", &M::_bImportantRecID);
        f("hint", &M::_bHint);
    }
};

// "opratorId" and "opratorName" are spelt so on the wire.
struct UploadPairs {
    // There is no kKnobs in this list or in DbIdPair: they are handed to the UrlHelper functions,
    // not to writeForm and readForm, which the lists with line and buffer sizes serve.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("deviceId", &M::deviceId);
        f("deviceName", &M::deviceName);
        f("unit_seq", &M::unit_seq);
        f("chn_seq", &M::chn_seq);
        f("chnName", &M::chnName);
        f("operateTime", &M::operateTime);
        f("opratorId", &M::opratorId);
        f("opratorName", &M::opratorName);
        f("operateReason", &M::operateReason);
        f("alarmCode", &M::alarmCode);
        f("remark", &M::remark);
        f("picUrl", &M::picUrl);
    }
};

struct DbIdPair {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("dbId", &M::dbId);
    }
};

}  // namespace

// ---- cuGetPicInfo ----

CFLCUGetPicInfoRequest::CFLCUGetPicInfoRequest() {
    cfl::initRequest<InfoPairs>(*this, CFL_CU_GET_PIC_INFO);
    // Has to follow initRequest, which zeroes the fields and would wipe it out. Left unset by the
    // caller, the channel goes out as channelno=4294967295 and reads back as -1, distinct from
    // channel 0.
    _channelId = -1;
}
CFLCUGetPicInfoRequest::~CFLCUGetPicInfoRequest() {}

int CFLCUGetPicInfoRequest::serialize() { return cfl::writeForm<InfoPairs>(*this); }

int CFLCUGetPicInfoRequest::deserialize(char* data, int len) { return cfl::readForm<InfoPairs>(*this, data, len); }

CFLCUGetPicInfoResponse::CFLCUGetPicInfoResponse() : CFLCountDataResponse(CFL_CU_GET_PIC_INFO) {}
CFLCUGetPicInfoResponse::~CFLCUGetPicInfoResponse() {}

// ---- cuDownLoadPicFile ----

CFLCUDownLoadPicFileRequest::CFLCUDownLoadPicFileRequest() {
    cfl::initRequest<DownloadPairs>(*this, CFL_CU_DOWN_LOAD_PIC_FILE);
}
CFLCUDownLoadPicFileRequest::~CFLCUDownLoadPicFileRequest() {}

int CFLCUDownLoadPicFileRequest::serialize() { return cfl::writeForm<DownloadPairs>(*this); }

int CFLCUDownLoadPicFileRequest::deserialize(char* data, int len) {
    return cfl::readForm<DownloadPairs>(*this, data, len);
}

CFLCUDownLoadPicFileResponse::CFLCUDownLoadPicFileResponse() : CFLCountDataResponse(CFL_CU_DOWN_LOAD_PIC_FILE) {}
CFLCUDownLoadPicFileResponse::~CFLCUDownLoadPicFileResponse() {}

// ---- UploadPicture ----

CFLUploadPictureRequest::CFLUploadPictureRequest() { cfl::initRequest<UploadPairs>(*this, CFL_UPLOAD_PICTURE); }
CFLUploadPictureRequest::~CFLUploadPictureRequest() {}

int CFLUploadPictureRequest::serialize() { return cfl::writeUrlHelper<UploadPairs>(*this); }

int CFLUploadPictureRequest::deserialize(char* data, int len) {
    // A key that is absent resets its field, so a reused object keeps no old values; the URL-form
    // requests above would keep them.
    return cfl::readUrlHelper<UploadPairs>(*this, data, len);
}

// A response is set up through initResponse rather than initRequest, but with the same kind of
// pair list, so dbId starts empty.
CFLUploadPictureResponse::CFLUploadPictureResponse() { cfl::initResponse<DbIdPair>(*this, CFL_UPLOAD_PICTURE); }
CFLUploadPictureResponse::~CFLUploadPictureResponse() {}

int CFLUploadPictureResponse::serialize() { return cfl::writeUrlHelper<DbIdPair>(*this); }

int CFLUploadPictureResponse::deserialize(char* data, int len) {
    return cfl::readUrlHelper<DbIdPair>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCUGetPicInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUGetPicInfoResponse)
CFL_REQUEST_FACTORY(CFLCUDownLoadPicFileRequest)
CFL_RESPONSE_FACTORY(CFLCUDownLoadPicFileResponse)
CFL_REQUEST_FACTORY(CFLUploadPictureRequest)
CFL_RESPONSE_FACTORY(CFLUploadPictureResponse)
