// The data-block body of the client unit's searches and face operations: a
// two-step body built by encode() apart from the frame and sent as the large
// body,
//
//     <leading pairs, "count=<length>&" among them>data=<the data text>
//
// the data text raw and last: it runs to the end of the body and may hold
// any character but NUL ("&" and "=" included). A class names its leading
// pairs (a field list with "count" bound to _dataLen, in wire order) and how
// many "&" its decoder cuts; its members stay declared in the class:
//
//     struct PicPairs {
//         template <class M, class F>
//         static constexpr void fields(F&& f) { f("_devId", &M::_devId); f("count", &M::_dataLen); }
//     };
//     int32 CFLCUGetIvsfAlarmPicRequest::encode() { return datablock::encode<PicPairs>(*this); }
//     int32 CFLCUGetIvsfAlarmPicRequest::decode(char* text, int len) {
//         return datablock::decode<PicPairs, 2>(*this, text, len);
//     }
//
// The message type M has the members _encodeBuf (char*), _encodeLen (int32),
// _data (char*) and _dataLen (uint32); its constructor and destructor keep
// them through cfl::noBuffers and cfl::freeBuffers (CFL_PayloadCodec.h).
//
// Internal to the message sources (include it from a .cpp).
#ifndef CFL_CU_DATABLOCK_H
#define CFL_CU_DATABLOCK_H

#include <stdint.h>
#include "../../codec/CFL_PayloadCodec.h"
#include "../../codec/CFL_TwoStepCodec.h"
namespace datablock {

// setData(): a copy of the n bytes at data with a NUL behind them; _dataLen
// becomes n. Null data or n 0 leave no block and _dataLen 0. data may point
// into the block held.
template <class M>
void setData(M& m, const char* data, unsigned int n) {
    cfl::setPayload(m._data, m._dataLen, data, n);
}

// encode(): the leading pairs of Lead, each through a 1024-byte line (a
// longer pair loses the end of its value, never its "&"), then "data=" and
// the data text up to its first NUL within _dataLen bytes ("count" still
// says _dataLen). The encode buffer is sized from the text, so nothing is
// cut however long the pairs are; _encodeLen is the body's length. 0, or -1
// with the old buffer kept when _dataLen is set without a block, passes
// 64 MiB or memory runs out.
template <class Lead, class M>
int encode(M& m) {
    return cfl::encodeTextTail<Lead>(m, "data", m._data, m._dataLen, m._encodeBuf, m._encodeLen);
}

// decode(): a terminated copy of the len bytes at text becomes the encode
// buffer (_encodeLen = len + 1). The first Cuts pairs end at their "&" (an
// "&" at the very start of the rest, or none before a NUL, makes the rest the
// last pair); the pair after them runs to the end of the body whatever it
// holds. Keys are trimmed, values are not; texts are cut to their fields,
// numbers keep their low bits. "data" fills a fresh zeroed block as text;
// _dataLen is this body's "count" cut to the text received (0 without a
// "count"). Keys that do not come leave their fields. 0; -1 with nothing
// changed for null text, a negative len, one above 64 MiB or when memory
// runs out. text may be the message's own encode buffer or block.
template <class Lead, int Cuts, class M>
int decode(M& m, char* text, int len) {
    // The body's own "count": its binding comes first, so it takes the key
    // from the list's entry for _dataLen, which is set only on success.
    uint32_t count = 0;
    cfl::TwoStepDecoder d(Cuts + 1);
    d.val("count", count);
    int r = cfl::readFields<Lead>(d, m)
                .payload("data", m._data, count, cfl::RawCopy::Text)
                .decode(text, len, m._encodeBuf, m._encodeLen);
    if (r == 0) m._dataLen = count;
    return r;
}

// The leading pairs of the answers whose body is "count" and the data.
struct CountPair {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("count", &M::_dataLen);
    }
};

}  // namespace datablock

#endif
