// The matrix messages that the function server ("stopMatrix", "startMatrix",
// "closeMatrix", "controlMatrix") and the client unit ("cuStopMatrix",
// "cuStartMatrix", "cuCloseMatrix", "cuControlMatrix") both carry: one
// definition per message kind, instantiated by each class with its operation
// code and, where the two units read a body differently, a named knob. Each
// class method is one call into it; the classes, their members and their
// exported symbols stay each unit's own.
//
// What both units' twins do (stated here once; the class headers keep their
// wire tables and say only what differs):
//
//   stop, close    URL-form bodies, content type 5, shape plain: pairs
//                  through a 128-byte line, read through a 256-byte pair
//                  buffer (MatrixStopPairs, MatrixClosePairs).
//   start, control two-step requests. serialize() writes the head alone: no
//                  URL unless the sender filled url, no content type of its
//                  own, Content-Length announcing the attached large body.
//                  deserialize() reads the head in the large-2 shape (-2
//                  while a shorter inline body is incomplete; 8192 or more
//                  is accepted at once, the body follows apart).
//                  setTask(task, len) keeps a terminated copy of len bytes
//                  (none for a null task or len 0, _len then 0).
//                  encode() writes the class's pairs, then "task=" and the
//                  task up to its first NUL, raw and last, into a new encode
//                  buffer; -1 with the old buffer kept when _len is not 0
//                  but no task is held. The control request also sets the
//                  frame's Content-Length to the encoded length.
//                  decode(text, len): the task becomes a new terminated copy
//                  of the "task" value and _len its length (no "task":
//                  empty, 0); keys are trimmed; the encode buffer is left
//                  alone. The start decoder cuts the caller's text in place
//                  (a NUL where each cut "&" and each key's "=" stood, never
//                  at or past text[len]); the control decoder reads it
//                  without a change, every pair ending at its "&" but
//                  "task", which runs to the end of the body.
//   output flags   one number: bit i is the lowest bit of _output[i]; a
//                  reading sets all 32 entries to their bit (0 or 1).
//   numbers        32-bit numbers travel "%u" (a negative one as the
//                  decimal of its bits, read back unchanged), floats "%f".
//   answers        TinyXML bodies, content type 1: the start answer carries
//                  "session", the control answer "session" and then "id";
//                  "session" is required (one without text keeps the
//                  field); "id" keeps its first 127 characters and becomes
//                  empty when it is absent or empty. The stop and close
//                  answers carry the salt alone, required (CFLSaltRequiredResponse).
//
// Internal to the two matrix sources (include it from a .cpp).
#ifndef CFL_TWINMATRIX_H
#define CFL_TWINMATRIX_H

#include <stdint.h>

#include "../codec/CFL_Fields.h"
#include "../codec/CFL_FrameCodec.h"
#include "../codec/CFL_PayloadCodec.h"
#include "../codec/CFL_TinyXmlCodec.h"
#include "../codec/CFL_TwoStepCodec.h"
#include "../codec/CFL_UrlFormCodec.h"
#include "CFL_MatrixFields.h"

namespace cfl {
namespace matrix {

// ---- the knobs where the two units differ -------------------------------------

// Where a start request's decoder lets the task end. Both units cut the
// start body by place: the first three pairs end at their "&", the fourth
// is all the rest. Bodies that send the three pairs first, as both writers
// do, read the same either way; the knob only tells what a "task" sent in
// an earlier place takes.
enum class StartTask {
    // The function server reads strictly by place: a "task" in the first
    // three places ends at its "&" like any other pair, and what follows is
    // read as further pairs.
    ByPlace,
    // The client unit also takes the task as the raw last value that its
    // writer makes it: a "task" pair runs to the end of the body, "&" and
    // "=" included, wherever it stands.
    RawToEnd,
};

// Whether a control request's decoder trims values as well as keys. The
// client unit's control decoder trims both (a value " 4 " reads as 4, a
// task " t " as "t"); the function server's trims keys only and keeps
// values as sent. Neither writer puts blanks around a value, so the bodies
// the units write read the same either way.
using ControlTrim = PairTrim;

// ---- stop and close -------------------------------------------------------------

// A URL-form request of the pair list List ("clientid", ..., "matrixId"),
// with its knobs.
template <class List, uint32_t Op>
struct FormRequest {
    template <class M>
    static void init(M& m) {
        initRequest<List>(m, Op);
    }
    template <class M>
    static int serialize(M& m) {
        return writeForm<List>(m);
    }
    template <class M>
    static int deserialize(M& m, char* data, int len) {
        return readForm<List>(m, data, len);
    }
};

template <uint32_t Op>
using Stop = FormRequest<MatrixStopPairs, Op>;
template <uint32_t Op>
using Close = FormRequest<MatrixClosePairs, Op>;

// ---- start and control: the two-step requests ---------------------------------

// The start body: three pairs, then all the rest.
const int kStartPairs = 4;

// What the start and control requests share: the owned task and encode
// buffer, the head-only frame, the task setter and the encoder over the
// pair list List.
template <class List, uint32_t Op>
struct TaskRequest {
    template <class M>
    static void init(M& m) {
        initRequest<List>(m, Op);
        noBuffers(m._data, m._len, m._encodeBuf, m._encodeLen);
    }
    template <class M>
    static void destroy(M& m) {
        freeBuffers(m._data, m._len, m._encodeBuf, m._encodeLen);
    }
    template <class M>
    static int serialize(M& m) {
        return writeHead(m, UrlKind::None);
    }
    template <class M>
    static int deserialize(M& m, char* data, int len) {
        return readHead(m, data, len, Shape::Large2);
    }
    template <class M>
    static void setTask(M& m, const char* task, unsigned int len) {
        setPayload(m._data, m._len, task, len);
    }
    template <class M>
    static int encode(M& m) {
        return encodeTextTail<List>(m, "task", m._data, m._len, m._encodeBuf, m._encodeLen);
    }
};

template <uint32_t Op, StartTask Task>
struct Start : TaskRequest<MatrixStartPairs, Op> {
    template <class M>
    static int decode(M& m, char* text, int len) {
        TwoStepDecoder d(kStartPairs);
        readFields<MatrixStartPairs>(d, m).payload("task", m._data, m._len, RawCopy::Text, PayloadLen::Copied);
        if (Task == StartTask::RawToEnd) d.rawTail("task");
        return d.decodeInPlace(text, len);
    }
};

// The control request of pair list List: each unit keeps its own (the keys,
// their order and the window's fields differ); _subWinNo starts at -1.
template <class List, uint32_t Op, ControlTrim Trim>
struct Control : TaskRequest<List, Op> {
    template <class M>
    static void init(M& m) {
        TaskRequest<List, Op>::init(m);
        m._subWinNo = -1;
    }
    template <class M>
    static int encode(M& m) {
        int r = TaskRequest<List, Op>::encode(m);
        if (r == 0) m.contentLength = m._encodeLen;
        return r;
    }
    template <class M>
    static int decode(M& m, char* text, int len) {
        TwoStepDecoder d(0);
        return readFields<List>(d, m)
            .payload("task", m._data, m._len, RawCopy::Text, PayloadLen::Copied)
            .rawTail("task")
            .trim(Trim)
            .decodeCopy(text, len);
    }
};

// ---- answers ----------------------------------------------------------------------

// How much a control answer's "id" keeps.
const size_t kEncodeIdChars = 127;

template <uint32_t Op>
struct StartAnswer {
    template <class M>
    static void init(M& m) {
        m._sessionId = 0;
        m._operation = Op;
    }
    template <class M>
    static int serialize(M& m) {
        return TinyXmlWriter(m).u32("session", m._sessionId).finish();
    }
    template <class M>
    static int deserialize(M& m, char* data, int len) {
        return TinyXmlReader(m).val("session", m._sessionId).read(data, len);
    }
};

template <uint32_t Op>
struct ControlAnswer {
    template <class M>
    static void init(M& m) {
        StartAnswer<Op>::init(m);
    }
    template <class M>
    static int serialize(M& m) {
        return TinyXmlWriter(m).u32("session", m._sessionId).text("id", m._EncodeID).finish();
    }
    template <class M>
    static int deserialize(M& m, char* data, int len) {
        return TinyXmlReader(m)
            .val("session", m._sessionId)
            .valOr("id", m._EncodeID, "", kEncodeIdChars)
            .read(data, len);
    }
};

}  // namespace matrix
}  // namespace cfl

#endif
