#include "protocol/CFL_CU/CFL_CU_Picture.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

using cfl::PairCut;

// Pair lines of the writers: the info request's, and the download
// request's, which holds its longest pair whole ("filePath=", a path of 255
// characters and "&"). Both readers use a 128-byte pair buffer.
const int kInfoLine = 128;
const int kDownloadLine = 266;
const int kPairBuf = 128;

struct InfoPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("id", m._deviceId);
        f("channelno", m._channelId);
        f("begintime", m._startTime);
        f("endtime", m._endTime);
    }
};

struct DownloadPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("downLoadType", m._src);
        f("id", m._deviceId);
        f("filePath", m._picPath);
        f("channelno", m._channelId);
        f("size", m._size);
        f("time", m._time);
        f("driveNo", m._driveNo);
        f("startCluster", m._startCluster);
        f("recordFileType", m._nRecordFileType);
        f("importantRecid", m._bImportantRecID);
        f("hint", m._bHint);
    }
};

// "opratorId" and "opratorName" are spelt so on the wire.
struct UploadPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("deviceId", m.deviceId);
        f("deviceName", m.deviceName);
        f("unit_seq", m.unit_seq);
        f("chn_seq", m.chn_seq);
        f("chnName", m.chnName);
        f("operateTime", m.operateTime);
        f("opratorId", m.opratorId);
        f("opratorName", m.opratorName);
        f("operateReason", m.operateReason);
        f("alarmCode", m.alarmCode);
        f("remark", m.remark);
        f("picUrl", m.picUrl);
    }
};

struct DbIdPair {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("dbId", m.dbId);
    }
};

}  // namespace

// ---- cuGetPicInfo ----

CFLCUGetPicInfoRequest::CFLCUGetPicInfoRequest() {
    cfl::initRequest<InfoPairs>(*this, CFL_CU_GET_PIC_INFO);
    _channelId = -1;
}
CFLCUGetPicInfoRequest::~CFLCUGetPicInfoRequest() {}

int CFLCUGetPicInfoRequest::serialize() { return cfl::writeForm<InfoPairs>(*this, kInfoLine, PairCut::LastOnly); }

int CFLCUGetPicInfoRequest::deserialize(char* data, int len) {
    return cfl::readForm<InfoPairs>(*this, kPairBuf, data, len);
}

CFLCUGetPicInfoResponse::CFLCUGetPicInfoResponse() : CFLCountDataResponse(CFL_CU_GET_PIC_INFO) {}
CFLCUGetPicInfoResponse::~CFLCUGetPicInfoResponse() {}

// ---- cuDownLoadPicFile ----

CFLCUDownLoadPicFileRequest::CFLCUDownLoadPicFileRequest() {
    cfl::initRequest<DownloadPairs>(*this, CFL_CU_DOWN_LOAD_PIC_FILE);
}
CFLCUDownLoadPicFileRequest::~CFLCUDownLoadPicFileRequest() {}

int CFLCUDownLoadPicFileRequest::serialize() {
    return cfl::writeForm<DownloadPairs>(*this, kDownloadLine, PairCut::LastOnly);
}

int CFLCUDownLoadPicFileRequest::deserialize(char* data, int len) {
    return cfl::readForm<DownloadPairs>(*this, kPairBuf, data, len);
}

CFLCUDownLoadPicFileResponse::CFLCUDownLoadPicFileResponse() : CFLCountDataResponse(CFL_CU_DOWN_LOAD_PIC_FILE) {}
CFLCUDownLoadPicFileResponse::~CFLCUDownLoadPicFileResponse() {}

// ---- UploadPicture ----

CFLUploadPictureRequest::CFLUploadPictureRequest() { cfl::initRequest<UploadPairs>(*this, CFL_UPLOAD_PICTURE); }
CFLUploadPictureRequest::~CFLUploadPictureRequest() {}

int CFLUploadPictureRequest::serialize() { return cfl::writeUrlHelper<UploadPairs>(*this); }

int CFLUploadPictureRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<UploadPairs>(*this, data, len);
}

CFLUploadPictureResponse::CFLUploadPictureResponse() {
    cfl::clearFields<DbIdPair>(*this);
    _operation = CFL_UPLOAD_PICTURE;
}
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
