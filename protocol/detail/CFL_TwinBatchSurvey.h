// The batch survey ("batchSurvey") and its binary twin ("batchSurveyBinary"):
// one two-step body, stated here once. encode() writes "optSurvet",
// "surComplete" and "surNum", then "count" (the payload's length) and the
// raw "data" value last; decode() reads them back, the payload into a new
// owned copy. The twins differ in one knob each way:
//   - the URL: the binary form is sent as a query (its URL ends in "?"),
//     the text form as a plain operation URL;
//   - the payload copy: the text form carries a text (RawCopy::Text: the
//     value ends at its first NUL), the binary form any bytes (RawCopy::Bytes:
//     "count" of them, NULs included).
//
// Internal to the message sources.
#ifndef CFL_TWINBATCHSURVEY_H
#define CFL_TWINBATCHSURVEY_H

#include <stdint.h>

#include "../codec/CFL_Fields.h"
#include "../codec/CFL_PayloadCodec.h"
#include "../codec/CFL_TwoStepCodec.h"

namespace cfl {
namespace batch_survey {

// The pairs in front of "count" and the raw "data", in wire order, each
// with its "&".
struct LeadPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("optSurvet", &M::_SurveyOpt);
        f("surComplete", &M::_nComplete);
        f("surNum", &M::_nSurNum);
    }
};

// The request's owned payload and encode buffer are members the class keeps
// to itself: it hands them over.
template <class M>
int32_t encode(M& m, OwnedBuffer<uint32_t> payload, OwnedBuffer<int32_t> encoded, RawCopy copy) {
    TwoStepEncoder e(1024);
    putLeadingPairs<LeadPairs>(e.pairs(), m).u32("count", payload.len);
    if (e.raw("data", payload.ptr, (int)payload.len, copy) < 0) return -1;
    return e.finish(encoded.ptr, encoded.len);
}

template <class M>
int32_t decode(M& m, OwnedBuffer<uint32_t> payload, OwnedBuffer<int32_t> encoded, RawCopy copy, char* buf,
               int32_t len) {
    TwoStepDecoder d(5);
    return readFields<LeadPairs>(d, m)
        .val("count", payload.len)
        .payload("data", payload.ptr, payload.len, copy)
        .decode(buf, len, encoded.ptr, encoded.len);
}

}  // namespace batch_survey
}  // namespace cfl

#endif
