// The text step of the body uncompression (protocol/CFLPublicFun), for the
// JSON codec (not exported).
//
// Internal to the library's sources (include it from a .cpp).
#ifndef CFL_UNCOMPRESSTEXT_H
#define CFL_UNCOMPRESSTEXT_H

#include <string>

// The text step of ProtocolUnCompress, for bodies that are not JSON as a
// whole: text becomes the body's text (type <= 0: the body as it is, within
// bodyLen and its first NUL, as ProtocolUnCompress reads it; type 1: the
// inflated bytes). The same bounds and negative results as
// ProtocolUnCompress; 1, with text untouched, for a type of 2 or more (a
// form this library does not unpack).
int ProtocolUnCompressText(std::string& text, const char* pBody, int bodyLen, int nContentCompressType,
                           int nContentBefCompressLength, int nContentBefBase64Length);

#endif
