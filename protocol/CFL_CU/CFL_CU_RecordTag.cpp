/*
 * Queries, edits and reports record tags in three message pairs. The requests are URL forms driven
 * by field tables. The query answer is a bare head whose tag list travels separately, as a
 * document that encode() builds into an owned buffer and decode() reads back into the list. The
 * operate answer is TinyXML, written from a table but read by hand so that a failed read leaves
 * its operation unchanged.
 */
#include "protocol/CFL_CU/CFL_CU_RecordTag.h"

#include <string>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_PugiCodec.h"

namespace {

// In wire order ("readstat", declared last, travels before "subject").
struct QueryPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(192).pairBuf(256);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("cameraid", &M::_cameraId);
        f("begintime", &M::_beginTime);
        f("endtime", &M::_endTime);
        // The other fields keep their old values when their key is absent; this one is reset, so a
        // reused request does not carry over the source of its previous message.
        f("source", cfl::resetIfAbsent(&M::_source));
        f("owner", &M::_ownerId);
        f("readstat", &M::_readStat);
        f("subject", &M::_subject);
    }
};

// In wire order: the times signed, the picture address last, written raw
// (it runs to the end of the body).
struct OperatePairs {
    // RawToEnd lets the picture address contain "&" and "=": a body ending in "url=a?b=1&c=2"
    // gives _picURL "a?b=1&c=2". A pair placed after it would be swallowed into the address, so
    // new pairs go before "url".
    static constexpr auto kKnobs = cfl::urlForm().line(2176).pairBuf(2048).last(cfl::LastPair::RawToEnd);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Reset when absent, so a reused request cannot repeat the operation of an earlier
        // message.
        f("operationType", cfl::resetIfAbsent(&M::_operateType));
        f("id", &M::_tagid);
        f("cameraid", &M::_cameraId);
        f("source", cfl::resetIfAbsent(&M::_source));
        // Written signed, so a time of -1 travels as "-1" and not as a large unsigned number.
        f("time", cfl::signedDecimal(&M::_tagtime));
        f("begintime", cfl::signedDecimal(&M::_begintime));
        f("endtime", cfl::signedDecimal(&M::_endtime));
        f("subject", &M::_subject);
        f("content", &M::_content);
        f("owner", &M::_ownerid);
        f("ownerTime", cfl::signedDecimal(&M::_ownertime));
        f("roomId", &M::_roomId);
        f("channelname", &M::_chnName);
        f("readstat", &M::_readStat);
        f("ownername", &M::_ownerUserName);
        f("codeName", &M::_codeName);
        f("trialRoom", &M::_trialRoom);
        f("url", &M::_picURL);
    }
};

struct OperateAnswerElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Used for initialising and writing only. deserialize() names the same elements again, so
        // an element added here must be added there as well.
        f("id", &M::_tagid);
        f("operationType", &M::_operateType);
        f("result", &M::_result);
    }
};

// In wire order; "_content", declared before "_depCode", travels last.
struct CasePairs {
    // Without RawToEnd the last pair is an ordinary one, so "_content" does not run to the end of
    // the body as the address in OperatePairs does.
    static constexpr auto kKnobs = cfl::urlForm().line(2176).pairBuf(2048);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The underscores are part of the keys on the wire, not only of the member names.
        f("_operateType", &M::_operateType);
        f("_trialseq", &M::_trialseq);
        f("_tagtime", cfl::signedDecimal(&M::_tagtime));
        f("_caseid", &M::_caseid);
        f("_depCode", &M::_depCode);
        f("_content", &M::_content);
    }
};

typedef Query_Record_Tag_Result Tag;

// The attributes of a "RecordTag", in wire order (which differs from the
// record's), for both directions.
const cfl::PugiAttr<Tag> kTagRows[] = {
    {"tagid", &Tag::tagid},         {"cameraId", &Tag::cameraId},   {"source", &Tag::source},
    {"tagtime", &Tag::tagtime},     {"begintime", &Tag::begintime}, {"endtime", &Tag::endtime},
    {"subject", &Tag::subject},     {"content", &Tag::content},     {"ownerid", &Tag::ownerid},
    {"ownertime", &Tag::ownertime}, {"picURL", &Tag::picURL},       {"readstat", &Tag::readStat},
};

// A tag read from a document starts unread.
Tag unreadTag() {
    Tag t = Tag();
    // An element without a "readstat" attribute keeps this -1, which stays distinct from a
    // "readstat" of 0; an attribute that is present replaces it.
    t.readStat = -1;
    return t;
}

// The tags are the document's top-level "RecordTag" elements; a reading
// replaces the list.
const cfl::PugiList<Tag> kTags =
    cfl::PugiList<Tag>("RecordTag", kTagRows).fill(cfl::ListFill::Clear).start(unreadTag());

}  // namespace

// ---- queryRecordTag ----

CFLCUQueryRecordTagRequest::CFLCUQueryRecordTagRequest() {
    cfl::initRequest<QueryPairs>(*this, CFL_QUERY_RECORD_TAG);
    // Set after initRequest(), which clears the fields named in QueryPairs, this one included.
    _readStat = -1;
}
CFLCUQueryRecordTagRequest::~CFLCUQueryRecordTagRequest() {}

int CFLCUQueryRecordTagRequest::serialize() { return cfl::writeForm<QueryPairs>(*this); }

int CFLCUQueryRecordTagRequest::deserialize(char* data, int len) { return cfl::readForm<QueryPairs>(*this, data, len); }

CFLCUQueryRecordTagResponse::CFLCUQueryRecordTagResponse() : CFLHeadResponse(CFL_QUERY_RECORD_TAG) {
    // Has to come before any use, because the destructor passes the buffer to freeBuffers() even
    // when encode() never ran.
    cfl::noBuffers(_encodebuf, _encodelen);
}
CFLCUQueryRecordTagResponse::~CFLCUQueryRecordTagResponse() { cfl::freeBuffers(_encodebuf, _encodelen); }

int CFLCUQueryRecordTagResponse::encode() {
    // Building the document and the string can throw, for instance when memory runs out; callers
    // get -1 instead of an exception.
    try {
        qrn::pugi::xml_document doc;
        std::string text;
        // Both steps work on local objects, so a failure here leaves the previously encoded buffer
        // as it was. Printing is skipped when the tags could not be written.
        if (!kTags.write(doc, _queryRecordTagResult) || cfl::printText(doc, text) < 0) return -1;
        return cfl::ownText(text, _encodebuf, _encodelen);
    } catch (...) {
        return -1;
    }
}

int CFLCUQueryRecordTagResponse::decode(char* buf, int len) {
    // Bad arguments are refused before the list is cleared, so the tags already held survive this
    // failure. A length of 0 passes.
    if (buf == nullptr || len < 0) return -1;
    // The list is emptied before parsing because a document that does not load never reaches
    // kTags.read(). With 5 tags held, broken text gives -1 and an empty list, never the old tags.
    _queryRecordTagResult.clear();
    try {
        qrn::pugi::xml_document doc;
        // Blank text loads as a document without tags instead of counting as malformed.
        if (!cfl::loadDocument(doc, buf, len, cfl::BlankText::EmptyDocument)) return -1;
        return kTags.read(doc, _queryRecordTagResult);
    } catch (...) {
        return -1;
    }
}

// ---- operateRecordTag ----

CFLCUOperateRecordTagRequest::CFLCUOperateRecordTagRequest() {
    cfl::initRequest<OperatePairs>(*this, CFL_OPERATE_RECORD_TAG);
}
CFLCUOperateRecordTagRequest::~CFLCUOperateRecordTagRequest() {}

int CFLCUOperateRecordTagRequest::serialize() { return cfl::writeForm<OperatePairs>(*this); }

int CFLCUOperateRecordTagRequest::deserialize(char* data, int len) {
    return cfl::readForm<OperatePairs>(*this, data, len);
}

CFLCUOperateRecordTagResponse::CFLCUOperateRecordTagResponse() {
    cfl::initResponse<OperateAnswerElements>(*this, CFL_OPERATE_RECORD_TAG);
}
CFLCUOperateRecordTagResponse::~CFLCUOperateRecordTagResponse() {}

int CFLCUOperateRecordTagResponse::serialize() { return cfl::writeTinyXml<OperateAnswerElements>(*this); }

// Hand-written: the operation is stored only once the whole answer is read (a list stores each element as found).
int CFLCUOperateRecordTagResponse::deserialize(char* data, int len) {
    // The operation is kept aside until "result" has been found.
    OSTREL_OPERATE_TYPE operation = UNKOWN_OPERATE_TYPE;
    // "id" and "result" are bound straight to their members, so _tagid may already be new when a
    // later element fails; only the operation is held back.
    int r = cfl::TinyXmlReader(*this)
                .val("id", _tagid)
                .on("operationType",
                    [&operation](const char* text) {
                        operation = UNKOWN_OPERATE_TYPE;
                        // An element without text passes null, which must not reach the
                        // conversion; the operation then stays UNKOWN_OPERATE_TYPE.
                        if (text) cfl::convertValue(text, operation);
                    })
                .val("result", _result)
                .read(data, len);
    // Only a positive result means success. If "id" and "operationType" are read but "result" is
    // missing, _operateType keeps its earlier value.
    if (r > 0) _operateType = operation;
    return r;
}

// ---- CU_P_OperateRecordTag ----

CFLCUKelpOperateRecordTagRequest::CFLCUKelpOperateRecordTagRequest() {
    // CasePairs serves this constructor and both directions below, so it is the one place to
    // change this request's fields.
    cfl::initRequest<CasePairs>(*this, CFL_CU_P_OPERATE_RECORD_TAG);
}
CFLCUKelpOperateRecordTagRequest::~CFLCUKelpOperateRecordTagRequest() {}

int CFLCUKelpOperateRecordTagRequest::serialize() { return cfl::writeForm<CasePairs>(*this); }

int CFLCUKelpOperateRecordTagRequest::deserialize(char* data, int len) {
    return cfl::readForm<CasePairs>(*this, data, len);
}

// The answer has no field table and no encoded document; the command code is all it passes to its
// base.
CFLCUKelpOperateRecordTagResponse::CFLCUKelpOperateRecordTagResponse() : CFLHeadResponse(CFL_CU_P_OPERATE_RECORD_TAG) {}
CFLCUKelpOperateRecordTagResponse::~CFLCUKelpOperateRecordTagResponse() {}

CFL_REQUEST_FACTORY(CFLCUQueryRecordTagRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryRecordTagResponse)
CFL_REQUEST_FACTORY(CFLCUOperateRecordTagRequest)
CFL_RESPONSE_FACTORY(CFLCUOperateRecordTagResponse)
CFL_REQUEST_FACTORY(CFLCUKelpOperateRecordTagRequest)
CFL_RESPONSE_FACTORY(CFLCUKelpOperateRecordTagResponse)
