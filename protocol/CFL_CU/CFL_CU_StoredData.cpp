/*
 * Stores and fetches files and configuration texts by two routes. The load and config requests are
 * URL forms: one pair list each drives the constructor, serialize() and deserialize(). The save
 * request's own serialize() sends a head alone, so its body goes through encode() and decode(),
 * which place the file between two pair lists. A sender calls setData() before encode(), and _len
 * serves both as the file's length and as the "count" pair.
 */
#include "protocol/CFL_CU/CFL_CU_StoredData.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The save body's pairs in front of the raw "data" ...
struct SaveLeadPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("clientid", &M::_clientId);
        f("filename", &M::_filename);
        f("tvwallId", &M::_tvwallId);
        f("taskId", &M::_taskId);
        // "count" is _len, the member that setData() and the payload step also set, so it is no
        // independent value. With "ab", a NUL and "cd" held, _len 5 sends count=5 but only "ab" as
        // the file, and decode() then leaves _len at most 2.
        f("count", &M::_len);
        f("desc", &M::_taskDes);
        f("type", &M::_fileType);
    }
};
// ... and behind it.
struct SaveTailPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("devId", &M::_devId);
        f("remaintime", &M::m_remaintime);
        f("tasksortpri", &M::m_iTaskSortPRI);
    }
};
// Seven pairs, the file and three pairs: the first ten end at their "&".
const int kSavePairs = 11;

// The file name is written raw as the last pair: it runs to the end of the
// body.
struct LoadPairs {
    // "filename=" and 255 characters make 264, so the longest name fits the 384-byte line and the
    // reader's cut at 511.
    static constexpr auto kKnobs = cfl::urlForm().line(384).pairBuf(512).append(true).last(cfl::LastPair::RawToEnd);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("clientid", &M::_clientId);
        f("filename", &M::_filename);
    }
};

struct ConfigPairs {
    // "config=" and 1023 characters make 1030, within both the line and the reader's cut at 1151.
    static constexpr auto kKnobs = cfl::urlForm().line(1152).pairBuf(1152).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
        f("config", &M::_configData);
    }
};

}  // namespace

// ---- cuSaveData ----

CFLCUSaveDataRequest::CFLCUSaveDataRequest() : CFLHeadRequest(CFL_CU_SAVE_DATA) {
    cfl::clearFields<SaveLeadPairs>(*this);
    cfl::clearFields<SaveTailPairs>(*this);
    // Must follow clearFields: the tail list covers this member too, and clearing it later would
    // lose the -1.
    m_iTaskSortPRI = -1;
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}

CFLCUSaveDataRequest::~CFLCUSaveDataRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

void CFLCUSaveDataRequest::setData(const char* data, unsigned int len) { cfl::setPayload(_data, _len, data, len); }

int CFLCUSaveDataRequest::encode() {
    return cfl::encodeTextBetween<SaveLeadPairs, SaveTailPairs>(*this, "data", _data, _len, _encodeBuf, _encodeLen);
}

int CFLCUSaveDataRequest::decode(char* data, int len) {
    // A file "a&b" takes one of the ten cuts for itself: the tenth then falls behind "devId", and
    // "remaintime" and "tasksortpri" stay together in the eleventh pair.
    cfl::TwoStepDecoder d(kSavePairs);
    cfl::readFields<SaveLeadPairs>(d, *this);
    return cfl::readFields<SaveTailPairs>(d, *this)
        .payload("data", _data, _len, cfl::RawCopy::Text)
        .emptyBody(cfl::EmptyBody::Refuse)
        .decodeInPlace(data, len);
}

CFLCUSaveDataResponse::CFLCUSaveDataResponse() : CFLSaltRequiredResponse(CFL_CU_SAVE_DATA) {}
CFLCUSaveDataResponse::~CFLCUSaveDataResponse() {}

// ---- cuLoadData ----

CFLCULoadDataRequest::CFLCULoadDataRequest() { cfl::initRequest<LoadPairs>(*this, CFL_CU_LOAD_DATA); }
CFLCULoadDataRequest::~CFLCULoadDataRequest() {}

int CFLCULoadDataRequest::serialize() { return cfl::writeForm<LoadPairs>(*this); }

int CFLCULoadDataRequest::deserialize(char* data, int len) { return cfl::readForm<LoadPairs>(*this, data, len); }

CFLCULoadDataResponse::CFLCULoadDataResponse() : CFLSizeXmlResponse(CFL_CU_LOAD_DATA) {}
CFLCULoadDataResponse::~CFLCULoadDataResponse() {}

int32 CFLCULoadDataResponse::decode(char* text, int32 len) { return decodeWith(text, len, cfl::EmptyBody::Refuse); }

// ---- cuSaveConfig ----

CFLCUSaveConfigRequest::CFLCUSaveConfigRequest() { cfl::initRequest<ConfigPairs>(*this, CFL_CU_SAVE_CONFIG); }
CFLCUSaveConfigRequest::~CFLCUSaveConfigRequest() {}

int CFLCUSaveConfigRequest::serialize() { return cfl::writeForm<ConfigPairs>(*this); }

int CFLCUSaveConfigRequest::deserialize(char* data, int len) { return cfl::readForm<ConfigPairs>(*this, data, len); }

CFLCUSaveConfigResponse::CFLCUSaveConfigResponse() : CFLSaltRequiredResponse(CFL_CU_SAVE_CONFIG) {}
CFLCUSaveConfigResponse::~CFLCUSaveConfigResponse() {}

CFL_REQUEST_FACTORY(CFLCUSaveDataRequest)
CFL_RESPONSE_FACTORY(CFLCUSaveDataResponse)
CFL_REQUEST_FACTORY(CFLCULoadDataRequest)
CFL_RESPONSE_FACTORY(CFLCULoadDataResponse)
CFL_REQUEST_FACTORY(CFLCUSaveConfigRequest)
CFL_RESPONSE_FACTORY(CFLCUSaveConfigResponse)
