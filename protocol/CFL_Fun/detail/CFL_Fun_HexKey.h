// The hexadecimal text of the register messages' keys (not exported).
//
// Internal to the message sources (include it from a .cpp).
#ifndef CFL_FUN_HEXKEY_H
#define CFL_FUN_HEXKEY_H

// Hexadecimal text of binary key data and back (keys of at most 512 bytes).
// PacketDataToHexStr writes two upper-case digits per byte for at most 511
// bytes into dst (dstLen bytes, 1024 by its callers) and terminates it; it
// leaves dst untouched for null arguments or srcLen < 1. ParseHexStrToData
// returns the bytes written to dst (at most dstLen, 512 by its callers).
char* PacketDataToHexStr(const char* src, int srcLen, char* dst, int dstLen);
int ParseHexStrToData(const char* src, int srcLen, char* dst, int dstLen);

#endif
