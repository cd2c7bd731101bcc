// Body compression of the JSON transports, and the password encoding that
// hosts may use.
//
// A JSON body text longer than 32768 bytes travels compressed with zlib and
// then Base64-encoded; three frame headers tell the receiver how to undo it:
// "Content-Compress-TYPE" (0 or absent: plain JSON; 1: Base64 of the zlib
// stream; other values: a body this library does not read),
// "Content-BeforeCompress-Length" (bytes of the JSON text) and
// "Content-BeforeBase64-Length" (bytes of the zlib stream).
//
// All these functions are free of shared state: any thread may call them at
// any time. No exception leaves them.
#ifndef CFL_PUBLIC_FUN_H
#define CFL_PUBLIC_FUN_H

#include <string>

#include "../QB_API/QB_Export.h"
#include "../zuvodirurad_standin/qrn_libs.h"

// The largest JSON text a received compressed body may unpack to. A body
// whose length header announces more is refused.
const int kMaxUncompressedBody = 64 * 1024 * 1024;

// Compresses strData in place when it is longer than 32768 bytes:
// strData becomes the Base64 text of its zlib stream (default level) and the
// three values become 1, the text's length and the stream's length. A text
// of 32768 bytes or fewer is left alone and the three values
// are not written (callers set them beforehand). Returns 0, or -6 with
// strData and the three values unchanged when compression or encoding
// fails (allocation failure included).
FERRIN_API int ProtocolCompress(std::string& strData, int& nContentCompressType, int& nContentBefCompressLength,
                                int& nContentBefBase64Length);

// Fills jdata from the received body pBody, a text of bodyLen bytes; with a
// negative bodyLen the body ends at its first NUL, and with bodyLen >= 0 it
// ends at bodyLen or at an earlier NUL. The three values are the received
// headers.
//   type <= 0: the body is parsed as JSON (comments kept): 0, or -1 when it
//     does not parse.
//   type >= 1: the body is Base64-decoded first: -1 when it does not decode,
//     when it stands for more than nContentBefBase64Length + 2 bytes (or
//     more than any stream of kMaxUncompressedBody bytes needs) or when
//     nContentBefBase64Length is negative.
//   type 1: the bytes are inflated and parsed as JSON: 0, -1 when the JSON
//     does not parse or nContentBefCompressLength is negative or above
//     kMaxUncompressedBody, -3 out of memory, -4 when the text is more than
//     one byte longer than nContentBefCompressLength says, -5 for a damaged
//     or truncated stream.
//   type >= 2: 0 and jdata untouched.
// JSON nested deeper than 256 levels of arrays and objects does not parse.
// A null pBody gives -1. Running out of memory gives -3 (-1 when it happens
// inside the Base64 step). On failure jdata is as the JSON reader left it.
// The work buffers are bounded by what the body can stand for, never only
// by the headers.
FERRIN_API int ProtocolUnCompress(qrn::Json::Value& jdata, const char* pBody, int bodyLen, int nContentCompressType,
                                  int nContentBefCompressLength, int nContentBefBase64Length);

// Password encoding.
//
// THIS IS A REVERSIBLE ENCODING, NOT PROTECTION. It keeps a password from
// being read at a glance in a text; anyone who has the encoded text can get
// the password back with DecodeKelPassword or by hand, because no secret key
// is involved. Treat an encoded password like the password itself.
//
// Format: one variant character, then the Base64 text of the password's
// bytes after that variant's fixed transformation:
//   '0': the bytes unchanged;
//   '1': byte i XOR (0x5C + 0x3B * i) mod 256 (a fixed, public mask).
// A password has at most 63 bytes (any byte values, NUL included).

// Encodes the srcLen bytes at src into at most dstMaxLen bytes at dst, using
// variant encodeType ('0' or '1'). Returns the length of the encoded text;
// dst is NUL-terminated when a byte remains after the text. -8 when src or
// dst is null or srcLen is negative or 64 or more; -4 when the text is
// longer than dstMaxLen (dst untouched); -6 for an unknown encodeType; -10
// when the Base64 step fails; -11 for any other internal failure.
FERRIN_API int EncodeKelPassword(const char* src, int srcLen, char* dst, int dstMaxLen, char encodeType);

// The reverse of EncodeKelPassword: decodes the srcLen bytes at src into at
// most dstMaxLen bytes at dst. Returns the password's length; dst is
// NUL-terminated when a byte remains after the password. -2 when src or dst
// is null; -4 when the password is longer than dstMaxLen (dst untouched);
// -7 when the text after the variant character is no Base64; -9 when the
// text is empty, has a negative length, names an unknown variant or stands
// for 64 or more bytes; -11 for any other internal failure.
FERRIN_API int DecodeKelPassword(const char* src, int srcLen, char* dst, int dstMaxLen);

#endif
