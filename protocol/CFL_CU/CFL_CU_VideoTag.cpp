#include "protocol/CFL_CU/CFL_CU_VideoTag.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

const int kSaveLine = 384;
const int kSavePairBuffer = 512;
const int kSearchLine = 192;
const int kSearchPairBuffer = 256;

// Where a tag sits and what kind it is: the same run of pairs in a save and
// in a search.
struct TagPlace {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("department", m._departmentId);
        f("devid", m._deviceId);
        f("cameraid", m._cameraId);
        f("tagTypeId", m._tagTypeId);
        f("source", m._source);
        f("recordType", m._recordType);
    }
};

// In wire order: "tagTypeId", declared last, travels sixth.
struct SavePairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("type", m._operateType);
        f("id", m._tagId);
        TagPlace::each(m, f);
        f("videoTime", m._videoTime);
        f("createTime", m._createTime);
        f("userId", m._createUserId);
        f("modifyTime", m._modifyTime);
        f("modifyUser", m._modifyUserId);
        f("subject", m._notesSubject);
        f("content", m._notesContent);
        f("comment1", m._comments1);
        f("comment2", m._comments2);
        f("comment3", m._comments3);
    }
};

struct SaveAnswerElements {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("result", m._result);
        f("id", m._tagId);
        f("type", m._operateType);
    }
};

// In wire order (the declaration order differs).
struct SearchPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("type", m._operateType);
        TagPlace::each(m, f);
        f("begintime", m._searchStartVideoTime);
        f("endtime", m._searchEndVideoTime);
        f("begintime2", m._searchStartTagTime);
        f("endtime2", m._searchEndTagTime);
        f("userId", m._loginUserId);
        f("keywords", m._searchKeyWord);
    }
};

}  // namespace

// ---- cuSaveVideoTag ----

CFLCUSaveVideoTagRequest::CFLCUSaveVideoTagRequest() { cfl::initRequest<SavePairs>(*this, CFL_CU_SAVE_VIDEO_TAG); }
CFLCUSaveVideoTagRequest::~CFLCUSaveVideoTagRequest() {}

int CFLCUSaveVideoTagRequest::serialize() { return cfl::writeForm<SavePairs>(*this, kSaveLine); }

int CFLCUSaveVideoTagRequest::deserialize(char* data, int len) {
    return cfl::readForm<SavePairs>(*this, kSavePairBuffer, data, len);
}

CFLCUSaveVideoTagResponse::CFLCUSaveVideoTagResponse() {
    cfl::clearFields<SaveAnswerElements>(*this);
    _operation = CFL_CU_SAVE_VIDEO_TAG;
}
CFLCUSaveVideoTagResponse::~CFLCUSaveVideoTagResponse() {}

int CFLCUSaveVideoTagResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    return cfl::writeElements<SaveAnswerElements>(w, *this);
}

int CFLCUSaveVideoTagResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    return cfl::readElements<SaveAnswerElements>(r, *this).read(data, len);
}

// ---- cuQueryVideoTag ----

CFLCUQueryVideoTagRequest::CFLCUQueryVideoTagRequest() { cfl::initRequest<SearchPairs>(*this, CFL_CU_QUERY_VIDEO_TAG); }
CFLCUQueryVideoTagRequest::~CFLCUQueryVideoTagRequest() {}

int CFLCUQueryVideoTagRequest::serialize() { return cfl::writeForm<SearchPairs>(*this, kSearchLine); }

int CFLCUQueryVideoTagRequest::deserialize(char* data, int len) {
    return cfl::readForm<SearchPairs>(*this, kSearchPairBuffer, data, len);
}

CFLCUQueryVideoTagResponse::CFLCUQueryVideoTagResponse() : CFLHeadResponse(CFL_CU_QUERY_VIDEO_TAG) {}
CFLCUQueryVideoTagResponse::~CFLCUQueryVideoTagResponse() {}

// ---- cuQueryVideoTagType ----

CFLCUQueryVideoTagTypeRequest::CFLCUQueryVideoTagTypeRequest() : CFLHeadRequest(CFL_CU_QUERY_VIDEO_TAG_TYPE) {}
CFLCUQueryVideoTagTypeRequest::~CFLCUQueryVideoTagTypeRequest() {}

CFLCUQueryVideoTagTypeResponse::CFLCUQueryVideoTagTypeResponse() : CFLHeadResponse(CFL_CU_QUERY_VIDEO_TAG_TYPE) {}
CFLCUQueryVideoTagTypeResponse::~CFLCUQueryVideoTagTypeResponse() {}

// ---- cuQueryLogPoints ----

CFLCuQueryLotPointsRequest::CFLCuQueryLotPointsRequest() : CFLHeadRequest(CFL_CU_QUERY_LOT_POINTS) {}
CFLCuQueryLotPointsRequest::~CFLCuQueryLotPointsRequest() {}

CFLCuQueryLotPointsResponse::CFLCuQueryLotPointsResponse() : CFLHeadResponse(CFL_CU_QUERY_LOT_POINTS) {}
CFLCuQueryLotPointsResponse::~CFLCuQueryLotPointsResponse() {}

CFL_REQUEST_FACTORY(CFLCUSaveVideoTagRequest)
CFL_RESPONSE_FACTORY(CFLCUSaveVideoTagResponse)
CFL_REQUEST_FACTORY(CFLCUQueryVideoTagRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryVideoTagResponse)
CFL_REQUEST_FACTORY(CFLCUQueryVideoTagTypeRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryVideoTagTypeResponse)
CFL_REQUEST_FACTORY(CFLCuQueryLotPointsRequest)
CFL_RESPONSE_FACTORY(CFLCuQueryLotPointsResponse)
