// The payloads and encode buffers a message owns: copies, Base64 texts and
// the lifecycle of the usual two-step members.
//
// Internal to the message sources (protocol/codec/).
#ifndef CFL_PAYLOADCODEC_H
#define CFL_PAYLOADCODEC_H

#include <stddef.h>
#include <stdint.h>

#include "CFL_CodecCommon.h"

namespace cfl {

// Replaces an owned payload (data, len) with a copy of the n bytes at src
// and a NUL behind them; a null src or n 0 leave none (null, 0), as does a
// failed allocation (-1; 0 otherwise). The copy is made before the old
// payload goes, so src may point into it.
int setPayload(char*& data, uint32_t& len, const char* src, uint32_t n);

// The owned buffers of a two-step message that keeps them in the usual
// members (_len, _data, _encodeBuf, _encodeLen): clearTwoStepBuffers sets
// none held, lengths 0 (for a constructor); freeTwoStepBuffers frees both
// (array delete) and leaves none held (for a destructor).
template <class Msg>
void clearTwoStepBuffers(Msg& m) {
    m._len = 0;
    m._data = nullptr;
    m._encodeBuf = nullptr;
    m._encodeLen = 0;
}
template <class Msg>
void freeTwoStepBuffers(Msg& m) {
    delete[] m._data;
    delete[] m._encodeBuf;
    clearTwoStepBuffers(m);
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
