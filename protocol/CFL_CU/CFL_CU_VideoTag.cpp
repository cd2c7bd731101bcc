/*
 * Carries the messages for saving and searching video tags and for asking for tag types and log
 * points. The save and search requests are URL-form bodies that share the TagPlace run of pairs,
 * and the save answer is a small TinyXML document. The remaining messages have no field list:
 * their constructors pass the operation's constant to CFLHeadRequest or CFLHeadResponse, which do
 * the reading and writing. A list in their answers stays in the body for the caller to interpret.
 */
#include "protocol/CFL_CU/CFL_CU_VideoTag.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Where a tag sits and what kind it is: the same run of pairs in a save and
// in a search.
struct TagPlace {
    // A pair added or moved here changes the wire order of both the save and the search request,
    // and both classes must have the member.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("department", &M::_departmentId);
        f("devid", &M::_deviceId);
        f("cameraid", &M::_cameraId);
        f("tagTypeId", &M::_tagTypeId);
        f("source", &M::_source);
        f("recordType", &M::_recordType);
    }
};

// In wire order: "tagTypeId", declared last, travels sixth.
struct SavePairs {
    // The longest pair is a comment: "comment1=" (9), 255 characters and a NUL make 265 bytes,
    // which fits the 384-byte line and the 512-byte read buffer.
    static constexpr auto kKnobs = cfl::urlForm().line(384).pairBuf(512);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("type", &M::_operateType);
        f("id", &M::_tagId);
        TagPlace::fields<M>(f);
        f("videoTime", &M::_videoTime);
        f("createTime", &M::_createTime);
        // In a save this key carries the creating user; the search below sends _loginUserId under
        // the same key.
        f("userId", &M::_createUserId);
        f("modifyTime", &M::_modifyTime);
        f("modifyUser", &M::_modifyUserId);
        f("subject", &M::_notesSubject);
        f("content", &M::_notesContent);
        f("comment1", &M::_comments1);
        f("comment2", &M::_comments2);
        f("comment3", &M::_comments3);
    }
};

// Used for both writing and reading. All three elements are required, so an answer without "id" is
// refused even when "result" is present.
struct SaveAnswerElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("result", &M::_result);
        f("id", &M::_tagId);
        f("type", &M::_operateType);
    }
};

// In wire order (the declaration order differs).
struct SearchPairs {
    // The longest pair is "keywords=" (9) with 127 characters and a NUL, 137 bytes in all.
    static constexpr auto kKnobs = cfl::urlForm().line(192).pairBuf(256);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("type", &M::_operateType);
        TagPlace::fields<M>(f);
        // The plain keys bound the time in the recording, and the keys ending in 2 bound the tag's
        // own time. One key of each couple is a prefix of the other, so they must be matched
        // whole.
        f("begintime", &M::_searchStartVideoTime);
        f("endtime", &M::_searchEndVideoTime);
        f("begintime2", &M::_searchStartTagTime);
        f("endtime2", &M::_searchEndTagTime);
        f("userId", &M::_loginUserId);
        f("keywords", &M::_searchKeyWord);
    }
};

}  // namespace

// ---- cuSaveVideoTag ----

CFLCUSaveVideoTagRequest::CFLCUSaveVideoTagRequest() { cfl::initRequest<SavePairs>(*this, CFL_CU_SAVE_VIDEO_TAG); }
CFLCUSaveVideoTagRequest::~CFLCUSaveVideoTagRequest() {}

int CFLCUSaveVideoTagRequest::serialize() { return cfl::writeForm<SavePairs>(*this); }

// Fields whose keys are absent keep their values, so a reused object can still hold parts of an
// earlier request.
int CFLCUSaveVideoTagRequest::deserialize(char* data, int len) { return cfl::readForm<SavePairs>(*this, data, len); }

CFLCUSaveVideoTagResponse::CFLCUSaveVideoTagResponse() {
    cfl::initResponse<SaveAnswerElements>(*this, CFL_CU_SAVE_VIDEO_TAG);
}
CFLCUSaveVideoTagResponse::~CFLCUSaveVideoTagResponse() {}

int CFLCUSaveVideoTagResponse::serialize() { return cfl::writeTinyXml<SaveAnswerElements>(*this); }

int CFLCUSaveVideoTagResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<SaveAnswerElements>(*this, data, len);
}

// ---- cuQueryVideoTag ----

CFLCUQueryVideoTagRequest::CFLCUQueryVideoTagRequest() { cfl::initRequest<SearchPairs>(*this, CFL_CU_QUERY_VIDEO_TAG); }
CFLCUQueryVideoTagRequest::~CFLCUQueryVideoTagRequest() {}

int CFLCUQueryVideoTagRequest::serialize() { return cfl::writeForm<SearchPairs>(*this); }

int CFLCUQueryVideoTagRequest::deserialize(char* data, int len) { return cfl::readForm<SearchPairs>(*this, data, len); }

// The found tags are not parsed into fields; the large-2 head shape allows for a long list.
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

// The class and its constant say "Lot" where the operation's name says "Log", so a search for one
// spelling misses the other.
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
