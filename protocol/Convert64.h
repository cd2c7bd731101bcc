// Base64 conversion of message payloads (compressed bodies, pictures, files,
// analysis data). The coding itself is the base library's qrn::DBase64
// (RFC 4648 alphabet with "=" padding; characters outside the alphabet, line
// breaks and lengths that are not a multiple of 4 are refused).
//
// CConvert has no state: every function works on its arguments and a work
// array of its own, any thread may call any function at any time, and no
// exception leaves them (an allocation failure is reported like a coding
// failure).
#ifndef CONVERT64_H
#define CONVERT64_H

#include <stddef.h>

#include <string>

#include "../QB_API/QB_Export.h"

class FERRIN_API CConvert {
public:
    // Base64 text of the inbufLen bytes at inbuf (NUL bytes included). An
    // empty text when inbufLen is 0, when inbuf is null with a length, when
    // the text would be longer than an int can count, or when encoding fails.
    static std::string enBase64(const char* inbuf, size_t inbufLen);
    // The same as enBase64(inbuf.data(), inbuf.length()).
    static std::string enBase64(const std::string& inbuf);

    // The bytes that the Base64 text src stands for, NUL bytes included; an
    // empty string for an empty text and for a text that does not decode.
    static std::string deBase64(std::string src);

    // Decodes src into outbuf and returns the byte count (0 for an empty
    // text, nothing copied), or a negative value when src does not decode
    // (nothing copied) or outbuf is null (-1). No bound is passed: outbuf
    // must hold at least src.length() / 4 * 3 bytes. New callers use the
    // bounded form below.
    static int deBase64(std::string src, char* outbuf);

    // Bounded form: decodes src into the outSize bytes at outbuf and returns
    // the byte count. Negative on failure, with outbuf left as it was: -1
    // for a null outbuf, a negative outSize, a text that does not decode or
    // an allocation failure; -2 when the bytes would not fit in outSize.
    // Never writes past outSize.
    static int deBase64(const std::string& src, char* outbuf, int outSize);
};

#endif
