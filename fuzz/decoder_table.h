// The entry point of a fuzz target over several decoders: the first input
// byte picks one, the rest is handed to it by its length in a buffer of
// exactly that size (so any read past it is caught). A decoder returns false
// for a fault found (its own checks failed), which stops the run.
#ifndef FUZZ_DECODER_TABLE_H
#define FUZZ_DECODER_TABLE_H

#include <stddef.h>
#include <stdint.h>

#include <vector>

typedef bool (*FuzzDecoder)(const char* text, int len);

inline int runPickedDecoder(const uint8_t* data, size_t size, FuzzDecoder const* decoders, size_t n) {
    if (size < 1 || size > (1 << 20) || n == 0) return 0;
    std::vector<char> exact(data + 1, data + size);
    char none = 0;
    if (!decoders[data[0] % n](exact.empty() ? &none : exact.data(), (int)exact.size())) __builtin_trap();
    return 0;
}

template <size_t N>
int runPickedDecoder(const uint8_t* data, size_t size, FuzzDecoder const (&decoders)[N]) {
    return runPickedDecoder(data, size, decoders, N);
}

#endif
