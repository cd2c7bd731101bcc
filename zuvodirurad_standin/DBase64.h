// qrn::DBase64: RFC 4648 base64 with "=" padding.
//
// Encode writes the text and a terminator; it needs 4 * ceil(len / 3) + 1
// bytes and returns the text length, or -1 (dst[0] = 0 when dst has room)
// when the destination is too small or an argument is invalid.
//
// Decode accepts only the standard alphabet, with a length that is a
// multiple of 4 and at most two "=" at the end; line breaks and other
// characters are refused. It returns the byte count, or -1 for invalid input
// and -2 when the output would not fit in dstSize. It never writes past
// dstSize, and writes nothing on failure.
#ifndef QRN_DBASE64_H
#define QRN_DBASE64_H

#include "qrn_export.h"

namespace qrn {

class QRN_API DBase64 {
public:
    static int Encode(const char* src, int len, char* dst, int dstSize);
    static int Decode(const char* src, int len, char* dst, int dstSize);
    // Sizes a destination must have.
    static int EncodedSize(int len) { return len < 0 ? 0 : (len + 2) / 3 * 4 + 1; }
    static int DecodedSize(int len) { return len < 0 ? 0 : len / 4 * 3; }
};

}  // namespace qrn

#endif
