/*
 * Reports and queries backup records and deletes records, each request being a URL form described
 * by one table of keys and members. The constructor, serialize() and deserialize() of a request
 * all use that table, so its order is the wire order and a new pair needs just one entry. The
 * tables differ in line length, in pair buffer and in how the last pair ends. The answers rely on
 * their bases: the head alone for the report and the query, the salt for the deletion.
 */
#include "protocol/CFL_CU/CFL_CU_BackupRecord.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The backup report writes every pair whole: its line is the whole body.
struct ReportPairs {
    // The line has to take all nine pairs together, while the 128-byte buffer concerns single
    // pairs on reading.
    static constexpr auto kKnobs = cfl::urlForm().line(cfl::kInlineBody).pairBuf(128).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("deviceid", &M::_deviceId);
        f("devicename", &M::_deviceName);
        f("channelid", &M::_channelId);
        f("channelname", &M::_channelName);
        f("provider", &M::_provider);
        f("begintime", &M::_startTime);
        f("endtime", &M::_endTime);
        f("storagepath", &M::_storagePath);
        f("storagefilename", &M::_storageFileName);
    }
};

// In wire order (the declaration order differs).
struct QueryPairs {
    // All three pairs, keys included, share the 256-byte line on writing; the 1024-byte buffer
    // matters for reading.
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(1024).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("begintime", &M::_startTime);
        f("endtime", &M::_endTime);
        f("channelid", &M::_channelId);
    }
};

// The file name is written raw as the last pair: it runs to the end of the
// body.
struct DeletePairs {
    // A body ending in "name=a&b.dat" gives the file name "a&b.dat" instead of stopping at the
    // "&". This is why "name" must stay the last entry: a pair added behind it would be read as
    // part of the file name.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128).last(cfl::LastPair::RawToEnd);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("ssId", &M::ssId);
        f("diskid", &M::diskId);
        f("handle", &M::fileHandle);
        f("name", &M::filename);
    }
};

}  // namespace

// ---- cuWriteBackupRecord ----

CFLCUWriteBackupRecordRequest::CFLCUWriteBackupRecordRequest() {
    // No member is set here directly; the setup reaches them through the table.
    cfl::initRequest<ReportPairs>(*this, CFL_CU_WRITE_BACKUP_RECORD);
}
CFLCUWriteBackupRecordRequest::~CFLCUWriteBackupRecordRequest() {}

int CFLCUWriteBackupRecordRequest::serialize() { return cfl::writeForm<ReportPairs>(*this); }

int CFLCUWriteBackupRecordRequest::deserialize(char* data, int len) {
    return cfl::readForm<ReportPairs>(*this, data, len);
}

CFLCUWriteBackupRecordResponse::CFLCUWriteBackupRecordResponse() : CFLHeadResponse(CFL_CU_WRITE_BACKUP_RECORD) {}
CFLCUWriteBackupRecordResponse::~CFLCUWriteBackupRecordResponse() {}

// ---- cuQueryBackupRecord ----

CFLCUQueryBackupRecordRequest::CFLCUQueryBackupRecordRequest() {
    cfl::initRequest<QueryPairs>(*this, CFL_CU_QUERY_BACKUP_RECORD);
}
CFLCUQueryBackupRecordRequest::~CFLCUQueryBackupRecordRequest() {}

int CFLCUQueryBackupRecordRequest::serialize() { return cfl::writeForm<QueryPairs>(*this); }

int CFLCUQueryBackupRecordRequest::deserialize(char* data, int len) {
    return cfl::readForm<QueryPairs>(*this, data, len);
}

// _count is not part of the message: the base handles the head alone, and nothing in the methods
// here changes it after this zero.
CFLCUQueryBackupRecordResponse::CFLCUQueryBackupRecordResponse()
    : CFLHeadResponse(CFL_CU_QUERY_BACKUP_RECORD), _count(0) {}
CFLCUQueryBackupRecordResponse::~CFLCUQueryBackupRecordResponse() {}

// ---- cuDeleteRecord ----

CFLCuDelRecordRequest::CFLCuDelRecordRequest() { cfl::initRequest<DeletePairs>(*this, CFL_CU_DELETE_RECORD); }
CFLCuDelRecordRequest::~CFLCuDelRecordRequest() {}

int CFLCuDelRecordRequest::serialize() { return cfl::writeForm<DeletePairs>(*this); }

int CFLCuDelRecordRequest::deserialize(char* data, int len) { return cfl::readForm<DeletePairs>(*this, data, len); }

CFLCuDelRecordResponse::CFLCuDelRecordResponse() : CFLSaltResponse(CFL_CU_DELETE_RECORD) {}
CFLCuDelRecordResponse::~CFLCuDelRecordResponse() {}

CFL_REQUEST_FACTORY(CFLCUWriteBackupRecordRequest)
CFL_RESPONSE_FACTORY(CFLCUWriteBackupRecordResponse)
CFL_REQUEST_FACTORY(CFLCUQueryBackupRecordRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryBackupRecordResponse)
CFL_REQUEST_FACTORY(CFLCuDelRecordRequest)
CFL_RESPONSE_FACTORY(CFLCuDelRecordResponse)
