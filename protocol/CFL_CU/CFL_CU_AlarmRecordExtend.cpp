/*
 * Moves the same four values in both directions, as URL pairs in the request and as XML elements
 * in the answer. ExtendFields is the single list behind both codecs, so a change to a key or to
 * the order alters request and answer together, and both classes need members with these names.
 */
#include "protocol/CFL_CU/CFL_CU_AlarmRecordExtend.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_XmlHelperCodec.h"

namespace {

// The four values in wire order, the same in the request's pairs and the
// answer's elements.
struct ExtendFields {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // signedDecimal() fixes the text form of the two numbers here; cameraId and alarmCode go
        // by their member types.
        f("planid", cfl::signedDecimal(&M::planid));
        f("extendtime", cfl::signedDecimal(&M::extendtime));
        f("cameraId", &M::cameraId);
        f("alarmCode", &M::alarmCode);
    }
};

}  // namespace

CFLAlarmRecordExtendRequest::CFLAlarmRecordExtendRequest() {
    cfl::initRequest<ExtendFields>(*this, CFL_CU_ALARMRECORDEXTEND);
}
CFLAlarmRecordExtendRequest::~CFLAlarmRecordExtendRequest() {}

int CFLAlarmRecordExtendRequest::serialize() { return cfl::writeUrlHelper<ExtendFields>(*this); }

int CFLAlarmRecordExtendRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<ExtendFields>(*this, data, len);
}

CFLAlarmRecordExtendResponse::CFLAlarmRecordExtendResponse() {
    cfl::initResponse<ExtendFields>(*this, CFL_CU_ALARMRECORDEXTEND);
}
CFLAlarmRecordExtendResponse::~CFLAlarmRecordExtendResponse() {}

int CFLAlarmRecordExtendResponse::serialize() {
    cfl::XmlHelperWriter w(*this);
    return cfl::writeFields<ExtendFields>(w, *this);
}

// A body that is not XML reads as an empty document: every field 0 or empty.
int CFLAlarmRecordExtendResponse::deserialize(char* data, int len) {
    cfl::XmlHelperReader r(*this);
    // readFields() has not seen the data yet: it ties the four elements to the members, and read()
    // then parses the frame and fills them. Plain gives -1 for a short body.
    return cfl::readFields<ExtendFields>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFL_REQUEST_FACTORY(CFLAlarmRecordExtendRequest)
CFL_RESPONSE_FACTORY(CFLAlarmRecordExtendResponse)
