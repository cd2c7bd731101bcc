// Channel flag texts: an array of per-channel flags (a right, a grant)
// carried in one URL-form value, one character per channel from channel 0
// on. A writer puts the text through text(), a reader takes it through on():
//
//     w.text("ptzChannel", cfl::channelText(_ptzChannel));
//     r.on("ptzChannel", [this](const char* v) { cfl::readChannelText(v, _ptzChannel); });
//
// Internal to the message sources (include it from a .cpp, never from an
// exported header).
#ifndef CFL_CHANNELCODEC_H
#define CFL_CHANNELCODEC_H

#include <stddef.h>
#include <string.h>

#include <string>

namespace cfl {

// The text of n flags: character i is "1" when flag i is not 0 and "0"
// when it is, cut after the last "1"; flags that are all 0 (or none) give
// the single character "0". So the text has 1 to n characters and never
// more than n.
template <class T>
std::string channelText(const T* flags, size_t n) {
    size_t end = 0;
    for (size_t i = 0; i < n; ++i)
        if (flags[i] != 0) end = i + 1;
    if (end == 0) return "0";
    std::string text(end, '0');
    for (size_t i = 0; i < end; ++i)
        if (flags[i] != 0) text[i] = '1';
    return text;
}
template <class T, size_t N>
std::string channelText(const T (&flags)[N]) {
    return channelText(flags, N);
}

// Reads a text back into n flags: for each i below both the text's length
// (it ends at its first NUL) and n, flag i becomes 0 for "0" and 1 for any
// other character; flags past the text keep their values. A null text sets
// nothing. Returns the flags set.
template <class T>
size_t readChannelText(const char* text, T* flags, size_t n) {
    if (text == nullptr) return 0;
    size_t k = strnlen(text, n);
    for (size_t i = 0; i < k; ++i) flags[i] = text[i] == '0' ? (T)0 : (T)1;
    return k;
}
template <class T, size_t N>
size_t readChannelText(const char* text, T (&flags)[N]) {
    return readChannelText(text, flags, N);
}

}  // namespace cfl

#endif
