#include "protocol/CFL_CU/CFL_CU_RecordStatus.h"

#include "protocol/CFL_BodyCodec.h"
#include "protocol/CFL_CtcCodec.h"
#include "protocol/CFL_Factory.h"
#include "protocol/CFL_FormFields.h"

namespace {

using cfl::Presence;
typedef CFLCUGetRecordStatusPlusRequest PlusRequest;

// Pair lines of the request writers, which are also the pair buffers of
// their readers.
const int kStatusLine = 128;
const int kQueryLine = 1024;

// The pairs in wire order (the declaration order differs).
struct StatusPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("id", m._deviceId);
        f("channelno", m._channel);
        f("type", m._type);
        f("data", m._date);
        f("bBackupRecord", m._bBackupRecord);
    }
};

struct QueryPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("id", m._id);
        f("cameraid", m._cameraId);
    }
};

// Both status answers.
struct DayElements {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("day", m._days, Presence::Optional);
    }
};

struct RecordingElements {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("recordingStatus", m._recording);
        f("begintime", m._beginTime);
    }
};

template <class M>
int writeDays(M& m) {
    cfl::TinyXmlWriter w(m);
    return cfl::writeElements<DayElements>(w, m);
}

template <class M>
int readDays(M& m, char* data, int len) {
    cfl::TinyXmlReader r(m);
    return cfl::readElements<DayElements>(r, m).read(data, len);
}

// The document of the status plus request: the attributes of "Record"
// ("count" follows them, written only), then one "list" per camera.
const cfl::CtcRow<PlusRequest> kRecordRows[] = {
    cfl::ctcAttr("type", &PlusRequest::_type),
    cfl::ctcAttr("day", &PlusRequest::_date),
};
const int kCameraIdWidth = 64;
const cfl::CtcRow<std::string> kCameraRows[] = {
    cfl::CtcRow<std::string>(
        "camaraID", [](CTCXml& d, const std::string& id) { d.set_string_attr("camaraID", id.c_str()); },
        [](CTCXml& d, std::string& id) { id = d.get_string_attr("camaraID").substr(0, kCameraIdWidth - 1); }),
};
const cfl::CtcList<std::string> kCameras("list", kCameraRows);

}  // namespace

// ---- cuGetRecordStatus ----

CFLCUGetRecordStatusRequest::CFLCUGetRecordStatusRequest() {
    cfl::clearFields<StatusPairs>(*this);
    _operation = CFL_CU_GET_RECORD_STATUS;
    method = HTTP_METHOD_POST;
}
CFLCUGetRecordStatusRequest::~CFLCUGetRecordStatusRequest() {}

int CFLCUGetRecordStatusRequest::serialize() {
    cfl::UrlFormWriter w(*this, kStatusLine);
    return cfl::writeFields<StatusPairs>(w, *this, cfl::LastPair::WithAmp);
}

int CFLCUGetRecordStatusRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kStatusLine);
    return cfl::readFields<StatusPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUGetRecordStatusResponse::CFLCUGetRecordStatusResponse() {
    cfl::clearFields<DayElements>(*this);
    _operation = CFL_CU_GET_RECORD_STATUS;
}
CFLCUGetRecordStatusResponse::~CFLCUGetRecordStatusResponse() {}

int CFLCUGetRecordStatusResponse::serialize() { return writeDays(*this); }

int CFLCUGetRecordStatusResponse::deserialize(char* data, int len) { return readDays(*this, data, len); }

// ---- cuGetRecordStatusPlus ----

CFLCUGetRecordStatusPlusRequest::CFLCUGetRecordStatusPlusRequest()
    : _type(0), _camaraIDList(), _encodebuf(nullptr), _encodelen(0) {
    memset(_date, 0, sizeof _date);
    _operation = CFL_CU_GET_RECORD_STATUS_PLUS;
    method = HTTP_METHOD_POST;
}
CFLCUGetRecordStatusPlusRequest::~CFLCUGetRecordStatusPlusRequest() {
    delete[] _encodebuf;
    _encodebuf = nullptr;
    _encodelen = 0;
}

int CFLCUGetRecordStatusPlusRequest::serialize() { return cfl::writeHead(*this, cfl::UrlKind::None, 1); }

int CFLCUGetRecordStatusPlusRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

int CFLCUGetRecordStatusPlusRequest::encode() {
    return cfl::ctcEncode(_encodebuf, _encodelen, [this](CTCXml& doc) {
        return cfl::ctcNew(doc, "Record", [this](CTCXml& d) {
            cfl::ctcWriteRows(d, *this, kRecordRows);
            d.set_int32_attr("count", (int32)_camaraIDList.size());
            kCameras.write(d, _camaraIDList);
            return 0;
        });
    });
}

int CFLCUGetRecordStatusPlusRequest::decode(char* buf, int len) {
    return cfl::ctcDecode(buf, len, [this](CTCXml& doc) {
        return cfl::ctcLevel(doc, "Record", Presence::Required, [this](CTCXml& d) {
            cfl::ctcReadRows(d, *this, kRecordRows);
            return kCameras.read(d, _camaraIDList);
        });
    });
}

CFLCUGetRecordStatusPlusResponse::CFLCUGetRecordStatusPlusResponse() {
    cfl::clearFields<DayElements>(*this);
    _operation = CFL_CU_GET_RECORD_STATUS_PLUS;
}
CFLCUGetRecordStatusPlusResponse::~CFLCUGetRecordStatusPlusResponse() {}

int CFLCUGetRecordStatusPlusResponse::serialize() { return writeDays(*this); }

int CFLCUGetRecordStatusPlusResponse::deserialize(char* data, int len) { return readDays(*this, data, len); }

// ---- cfl_queryRecordStatus ----

CFLCUQueryRecordStatusRequest::CFLCUQueryRecordStatusRequest() {
    cfl::clearFields<QueryPairs>(*this);
    _operation = CFL_QUERY_RECORD_STATUS;
    method = HTTP_METHOD_POST;
}
CFLCUQueryRecordStatusRequest::~CFLCUQueryRecordStatusRequest() {}

int CFLCUQueryRecordStatusRequest::serialize() {
    cfl::UrlFormWriter w(*this, kQueryLine);
    return cfl::writeFields<QueryPairs>(w, *this);
}

int CFLCUQueryRecordStatusRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kQueryLine);
    return cfl::readFields<QueryPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUQueryRecordStatusResponse::CFLCUQueryRecordStatusResponse() {
    cfl::clearFields<RecordingElements>(*this);
    _operation = CFL_QUERY_RECORD_STATUS;
}
CFLCUQueryRecordStatusResponse::~CFLCUQueryRecordStatusResponse() {}

int CFLCUQueryRecordStatusResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    return cfl::writeElements<RecordingElements>(w, *this);
}

int CFLCUQueryRecordStatusResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    return cfl::readElements<RecordingElements>(r, *this).read(data, len);
}

CFL_REQUEST_FACTORY(CFLCUGetRecordStatusRequest)
CFL_RESPONSE_FACTORY(CFLCUGetRecordStatusResponse)
CFL_REQUEST_FACTORY(CFLCUGetRecordStatusPlusRequest)
CFL_RESPONSE_FACTORY(CFLCUGetRecordStatusPlusResponse)
CFL_REQUEST_FACTORY(CFLCUQueryRecordStatusRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryRecordStatusResponse)
