/*
 * Writes and reads the requests that look for record files on ordinary, OSS and iSCSI storage. The
 * first two share one pair table and differ on the wire only by the operation code given to their
 * constructors; the iSCSI request has a shorter table of its own. The answers add no codec here,
 * since their base handles the head and the record list stays unread.
 */
#include "protocol/CFL_CU/CFL_CU_QueryRecord.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_SharedRecordTypes.h"
namespace {

// The pairs of both record queries, in wire order (the declaration order
// differs): the record query's lead, then the client unit's own. The pairs
// that others follow are written whole (only the list text could pass the
// line); the reader takes 1024 bytes a pair.
struct RecordPairs {
    // The reader's buffer sets the list limit: 1024 bytes less the NUL and the 15 characters of
    // "recordTypeList=" leave 1008 for the items.
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(1024).cut(cfl::PairCut::LastOnly);
    // Both record request classes are passed as M, so a pair added here needs a member of the same
    // name in each, or the build fails.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Runs first because its pairs lead the body. f is passed on as an lvalue since the calls
        // below still use it.
        cfl::RecordQueryLeadPairs::fields<M>(f);
        f("_alarmId", &M::_alarmId);
        f("flag", &M::_flag);
        f("nvrId", &M::m_nvrId);
        // Reading appends: a message that read "1,2," and then reads "3," holds 1, 2, 3. Clear the
        // vector before reusing the object.
        f("recordTypeList", cfl::listField(&M::m_vecRecType, cfl::kRecordTypes));
        f("driveNo", &M::_driveNo);
        f("startCluster", &M::_startCluster);
        f("bHint", &M::_bHint);
        f("bStreamType", &M::_bStreamType);
        f("bBackupRecord", &M::_bBackupRecord);
        f("queryOnLowerPlatform", &M::_queryOnLowerPlatform);
        // LastOnly applies to this pair, at most 20 characters with a ten-digit number, so the
        // 256-byte line never cuts it. A long text placed last could be cut.
        f("queryMode", &M::_queryMode);
    }
};

struct IscsiPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(256);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
        // The field has 16 bits, so a received 65537 is stored as 1.
        f("channelno", &M::_channel);
        f("begintime", &M::_starttime);
        f("endtime", &M::_endtime);
        f("streamtype", &M::_streamType);
    }
};

}  // namespace

// ---- cuQueryRecord ----

CFLCUQueryRecordRequest::CFLCUQueryRecordRequest() { cfl::initRequest<RecordPairs>(*this, CFL_CU_QUERY_RECORD); }
CFLCUQueryRecordRequest::~CFLCUQueryRecordRequest() {}

int CFLCUQueryRecordRequest::serialize() { return cfl::writeForm<RecordPairs>(*this); }

int CFLCUQueryRecordRequest::deserialize(char* data, int len) { return cfl::readForm<RecordPairs>(*this, data, len); }

// No codec fills _count, so it stays 0 until the using code sets it.
CFLCUQueryRecordResponse::CFLCUQueryRecordResponse() : CFLHeadResponse(CFL_CU_QUERY_RECORD), _count(0) {}
CFLCUQueryRecordResponse::~CFLCUQueryRecordResponse() {}

// ---- cuQueryOssRecord ----

CFLCUQueryOssRecordRequest::CFLCUQueryOssRecordRequest() {
    cfl::initRequest<RecordPairs>(*this, CFL_CU_QUERY_OSS_RECORD);
}
CFLCUQueryOssRecordRequest::~CFLCUQueryOssRecordRequest() {}

int CFLCUQueryOssRecordRequest::serialize() { return cfl::writeForm<RecordPairs>(*this); }

int CFLCUQueryOssRecordRequest::deserialize(char* data, int len) {
    return cfl::readForm<RecordPairs>(*this, data, len);
}

CFLCUQueryOssRecordResponse::CFLCUQueryOssRecordResponse() : CFLHeadResponse(CFL_CU_QUERY_OSS_RECORD), _count(0) {}
CFLCUQueryOssRecordResponse::~CFLCUQueryOssRecordResponse() {}

// ---- cuQueryIscsiRecord ----

CFLCUQueryIscsiRecordRequest::CFLCUQueryIscsiRecordRequest() {
    cfl::initRequest<IscsiPairs>(*this, CFL_CU_QUERY_ISCSI_RECORD);
}
CFLCUQueryIscsiRecordRequest::~CFLCUQueryIscsiRecordRequest() {}

int CFLCUQueryIscsiRecordRequest::serialize() { return cfl::writeForm<IscsiPairs>(*this); }

int CFLCUQueryIscsiRecordRequest::deserialize(char* data, int len) {
    return cfl::readForm<IscsiPairs>(*this, data, len);
}

CFLCUQueryIscsiRecordResponse::CFLCUQueryIscsiRecordResponse() : CFLHeadResponse(CFL_CU_QUERY_ISCSI_RECORD) {}
CFLCUQueryIscsiRecordResponse::~CFLCUQueryIscsiRecordResponse() {}

CFL_REQUEST_FACTORY(CFLCUQueryRecordRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryRecordResponse)
CFL_REQUEST_FACTORY(CFLCUQueryOssRecordRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryOssRecordResponse)
CFL_REQUEST_FACTORY(CFLCUQueryIscsiRecordRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryIscsiRecordResponse)
