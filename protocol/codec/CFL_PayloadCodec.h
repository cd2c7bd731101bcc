// The payloads and encode buffers a message owns: their lifecycle, copies
// and Base64 texts, and the lengths a peer announces for what it sends.
//
// Internal to the message sources (protocol/codec/).
#ifndef CFL_PAYLOADCODEC_H
#define CFL_PAYLOADCODEC_H

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "CFL_CodecCommon.h"

namespace cfl {

// Owned buffers. A message owns each payload and encode buffer it allocates
// as two members of its own, a pointer and a length (char* _data and
// uint32_t _len, char* _encodeBuf and int32_t _encodeLen, ...), the buffer
// allocated by new[] (or none: null pointer, length 0). Every constructor,
// destructor and setter handles such a pair through these three, given one
// or more (pointer, length) pairs:
//
//   noBuffers(p, n, ...)    none held: pointers null, lengths 0; frees
//                           nothing (for a constructor)
//   freeBuffers(p, n, ...)  frees each buffer held (array delete) and leaves
//                           none held (for a destructor, or to drop a
//                           buffer)
//   setPayload(p, n, src, count)
//                           replaces the buffer with a copy of count bytes
//                           at src and a NUL behind them (below)
//
//     CFLCUSaveDataRequest::CFLCUSaveDataRequest() { cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen); }
//     CFLCUSaveDataRequest::~CFLCUSaveDataRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }
inline void noBuffers() {}
template <class T, class N, class... More>
void noBuffers(T*& data, N& len, More&... more) {
    data = nullptr;
    len = 0;
    noBuffers(more...);
}
inline void freeBuffers() {}
template <class T, class N, class... More>
void freeBuffers(T*& data, N& len, More&... more) {
    delete[] data;
    data = nullptr;
    len = 0;
    freeBuffers(more...);
}

// An owned buffer handed to a helper that replaces or frees it without
// naming the message's members (a body shared by several classes, members
// the class keeps to itself): references to the pointer and its length.
template <class N>
struct OwnedBuffer {
    char*& ptr;
    N& len;
};

// Staging, for a call that replaces one or more owned buffers ("allocate
// all, then swap"): every new buffer is allocated first, each held by a
// Staged; only once all of them are there and nothing else can fail are
// they handed to their members (commitBuffer). A call refused on the way
// returns, its Staged buffers free themselves, and the message is as it was.
// A buffer read from the old one is filled before the old one goes. A Staged
// also holds a buffer another reader allocated until the message keeps it.
//
//   stage(n)          n bytes, not set
//   stageZeroed(n)    n zero bytes
//   stageCopy(src, n) n + 1 bytes: the n bytes at src and a NUL behind them
//                     (each empty, null, when memory runs out)
//   commitBuffer(p, len, staged, n)
//                     frees the buffer held; p takes staged's buffer (null
//                     for an empty one) and len becomes n
//
//     cfl::Staged pic = cfl::stageCopy(data, n), alarm = cfl::stageCopy(data + n, rest);
//     if (!pic || !alarm) return -1;
//     cfl::commitBuffer(_picData, _picDataLen, std::move(pic), n);
//     cfl::commitBuffer(_alarmData, _alarmDataLen, std::move(alarm), rest);
using Staged = std::unique_ptr<char[]>;
inline Staged stage(size_t n) { return Staged(new (std::nothrow) char[n]); }
inline Staged stageZeroed(size_t n) { return Staged(new (std::nothrow) char[n]()); }
Staged stageCopy(const char* src, size_t n);
template <class N, class L>
void commitBuffer(char*& data, N& len, Staged staged, L n) {
    freeBuffers(data, len);
    data = staged.release();
    len = (N)n;
}
template <class N, class L>
void commitBuffer(OwnedBuffer<N> b, Staged staged, L n) {
    commitBuffer(b.ptr, b.len, std::move(staged), n);
}

// Replaces an owned payload (data, len) with a copy of the n bytes at src
// and a NUL behind them; a null src or n 0 leave none (null, 0), as does a
// failed allocation (-1; 0 otherwise). The copy is made before the old
// payload goes, so src may point into it.
int setPayload(char*& data, uint32_t& len, const char* src, uint32_t n);

// A length or count a peer announced for what the class then read itself
// (a text, a list of ids), cut to what was received: the smaller of the two,
// so a host that trusts it never reads past what it describes. A signed one
// is taken as the unsigned value of its bits, as it travels ("%u"): a
// negative announcement becomes the count received.
template <class L>
void capToReceived(L& announced, uint64_t received) {
    static_assert(std::is_integral<L>::value, "a length is an integer");
    if ((uint64_t)(std::make_unsigned_t<L>)announced > received) announced = (L)received;
}

// Base64 payloads of the two-step messages that carry binary attachments as
// text (alarm data and pictures, tyre data, information blocks).
//
// setBase64 replaces an owned payload (data, len) with the Base64 text of the
// n bytes at src and a NUL behind it; len becomes the text's length. A null
// src or n 0 leave none (null, 0), as does a failed encoding or allocation
// (-1; 0 otherwise). The text is made before the old payload goes, so src
// may point into it.
int setBase64(char*& data, uint32_t& len, const char* src, uint32_t n);
// The same for a payload whose length is an int32 (a picture's length).
int setBase64(char*& data, int32_t& len, const char* src, uint32_t n);
// decodeBase64 reads the Base64 text of n bytes at text (no terminator
// needed): data is replaced with a new buffer of the decoded bytes and a NUL
// behind them, len becomes their count; 0. A text that does not decode, or
// a failed allocation, leaves data as it was and len 0 (-1); so does an
// empty text or a null one (0).
int decodeBase64(const char* text, size_t n, char*& data, uint32_t& len);

}  // namespace cfl

#endif
