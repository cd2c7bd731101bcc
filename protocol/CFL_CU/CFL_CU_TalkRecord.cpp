/*
 * Saves one talk record through URL pairs and answers a query with a list of records as an XML
 * document. Each request has one field list that its constructor, writer and reader share, so the
 * two directions cannot drift apart. The query answer works beside its head: encode() turns
 * _talkRecordList into an owned buffer, and decode() appends parsed records to the same list. Fill
 * the list before encode(), and clear it before decode() if old records must not remain.
 */
#include "protocol/CFL_CU/CFL_CU_TalkRecord.h"

#include <string.h>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_PugiCodec.h"

namespace xml = qrn::pugi;

namespace {

// The calls name members through the template parameter M, so the message class must declare each
// member listed here. A new field needs an entry here as well as the member, or it is neither
// initialised by this list nor sent.
struct SavePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("szTalkRecId", &M::_szTalkRecId);
        f("szChnlId", &M::_szChnlId);
        f("szFileName", &M::_szFileName);
        f("szFileFtpPath", &M::_szFileFtpPath);
        f("nProvider", &M::_nProvider);
        f("nRecLength", &M::_nRecLength);
        f("nRecStartTime", &M::_nRecStartTime);
        f("nRecEndTime", &M::_nRecEndTime);
        f("szDeptID", &M::_szDeptID);
        f("szDevId", &M::_szDevId);
        f("szAudioFile", &M::_szAudioFile);
        f("nRecType", &M::_nRecType);
        f("szAlarmId", &M::_szAlarmId);
        f("nUserId", &M::_nUserId);
        f("nUploadTime", &M::_nUploadTime);
        f("szRemark", &M::_szRemark);
        f("szChannelName", &M::_szChannelName);
        f("szDeviceName", &M::_szDeviceName);
    }
};

struct QueryPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("startTime", &M::_startTime);
        f("endTime", &M::_endTime);
        f("chnlId", &M::_chnlId);
        f("alarmId", &M::_alarmId);
    }
};

using Rec = TalkRecordInfo;
// The attribute names drop the type prefix that the save pairs carry: _szTalkRecId is
// "szTalkRecId" in a pair but "TalkRecId" here. The two tables are separate, so a field added to
// one does not appear in the other.
const cfl::PugiAttr<Rec> kRecordAttrs[] = {
    {"TalkRecId", &Rec::_szTalkRecId},
    {"ChnlId", &Rec::_szChnlId},
    {"FileName", &Rec::_szFileName},
    {"FileFtpPath", &Rec::_szFileFtpPath},
    {"Provider", &Rec::_nProvider},
    {"RecLength", &Rec::_nRecLength},
    {"RecStartTime", &Rec::_nRecStartTime},
    {"RecEndTime", &Rec::_nRecEndTime},
    {"DeptID", &Rec::_szDeptID},
    {"DevId", &Rec::_szDevId},
    {"AudioFile", &Rec::_szAudioFile},
    {"RecType", &Rec::_nRecType},
    {"AlarmId", &Rec::_szAlarmId},
    {"UserId", &Rec::_nUserId},
    {"UploadTime", &Rec::_nUploadTime},
    {"Remark", &Rec::_szRemark},
    {"ChannelName", &Rec::_szChannelName},
    {"DeviceName", &Rec::_szDeviceName},
};
const cfl::PugiList<Rec> kRecords("talkRecordInfo", kRecordAttrs);

const char kRoot[] = "TalkRecords";

// Room the encoded buffer keeps behind the text.
const size_t kEncodeSlack = 4;

}  // namespace

CFLCUSaveTalkRecordRequest::CFLCUSaveTalkRecordRequest() {
    cfl::initRequest<SavePairs>(*this, CFL_CU_SAVE_TALKE_RECORD);
}
CFLCUSaveTalkRecordRequest::~CFLCUSaveTalkRecordRequest() {}

int CFLCUSaveTalkRecordRequest::serialize() { return cfl::writeUrlHelper<SavePairs>(*this); }

int CFLCUSaveTalkRecordRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<SavePairs>(*this, data, len);
}

CFLCUSaveTalkRecordResponse::CFLCUSaveTalkRecordResponse() : CFLHeadResponse(CFL_CU_SAVE_TALKE_RECORD) {}
CFLCUSaveTalkRecordResponse::~CFLCUSaveTalkRecordResponse() {}

CFLCUQueryTalkRecordRequest::CFLCUQueryTalkRecordRequest() {
    cfl::initRequest<QueryPairs>(*this, CFL_CU_QUERY_TALK_RECORD);
}
CFLCUQueryTalkRecordRequest::~CFLCUQueryTalkRecordRequest() {}

int CFLCUQueryTalkRecordRequest::serialize() { return cfl::writeUrlHelper<QueryPairs>(*this); }

int CFLCUQueryTalkRecordRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<QueryPairs>(*this, data, len);
}

CFLCUQueryTalkRecordResponse::CFLCUQueryTalkRecordResponse() : CFLHeadResponse(CFL_CU_QUERY_TALK_RECORD) {
    // The destructor frees this pair even when encode() never ran, so it has to start out as no
    // buffer.
    cfl::noBuffers(_enBuffer, _enLength);
}

CFLCUQueryTalkRecordResponse::~CFLCUQueryTalkRecordResponse() {
    cfl::freeBuffers(_enBuffer, _enLength);
    _talkRecordList.clear();
}

int CFLCUQueryTalkRecordResponse::encode() {
    try {
        std::string text;
        // The text is built in a local string first; a failure here returns before _enBuffer is
        // touched, so an earlier document stays in place.
        int r = cfl::printDocument(
            text, kRoot, [this](xml::xml_node root) { return kRecords.write(root, _talkRecordList); }, "utf-8");
        if (r < 0) return -1;
        // The capacity is passed apart from the length: a text of 100 bytes asks for 104 bytes,
        // while _enLength counts the text alone.
        return cfl::ownText(text, _enBuffer, _enLength, cfl::TextLen::Text, text.size() + kEncodeSlack);
    } catch (...) {
        return -1;
    }
}

int CFLCUQueryTalkRecordResponse::decode(const char* text) {
    if (text == nullptr) return -1;
    // Looking one byte past the cap keeps an overlong text from being cut and parsed as if whole:
    // its length comes out as the cap plus 1, which the other overload refuses.
    return decode(text, (int)strnlen(text, (size_t)cfl::kMaxPeerAllocation + 1));
}

int CFLCUQueryTalkRecordResponse::decode(const char* text, int len) {
    if (text == nullptr || len < 0 || len > cfl::kMaxPeerAllocation) return -1;
    try {
        xml::xml_document doc;
        // A text that does not parse holds no records, and is no error.
        if (!cfl::loadDocument(doc, text, len)) return 0;
        // A document without this root gives an empty node, so there is nothing to append and the
        // list stays as it was.
        return kRecords.read(doc.child(kRoot), _talkRecordList);
    } catch (...) {
        return -1;
    }
}

CFL_REQUEST_FACTORY(CFLCUSaveTalkRecordRequest)
CFL_RESPONSE_FACTORY(CFLCUSaveTalkRecordResponse)
CFL_REQUEST_FACTORY(CFLCUQueryTalkRecordRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryTalkRecordResponse)
