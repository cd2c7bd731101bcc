// qrn::DStr: bounded C-text functions and a growable text value.
//
// Static functions: every size is the destination's whole capacity,
// terminator included; at most size - 1 characters are kept, the result is
// always terminated and nothing is written past size bytes. A size of 0 or
// less writes nothing. They return the characters written.
//
// Numeric parsing (atoi, asInt, asInt64, asDouble) works like strtol:
// leading blanks are skipped, an optional sign is taken, trailing junk is
// ignored, and a text without digits gives 0. Numbers that a writer of the
// other signedness produces keep their bits: atoi and asInt take any number
// from -2147483648 to 4294967295 by its low 32 bits ("4294967295" is -1),
// asInt64 takes an unsigned 64-bit number above 2^63 - 1 by its bits
// ("18446744073709551615" is -1). Numbers beyond those ranges saturate.
#ifndef QRN_DSTR_H
#define QRN_DSTR_H

#include <stdint.h>

#include "qrn_export.h"

namespace qrn {

class QRN_API DStr {
public:
    static int sprintf_x(char* buf, int size, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
    static int strcpy_x(char* dst, int size, const char* src);
    // Appends src to the text in dst. A dst without a terminator inside its
    // size is first terminated at size - 1.
    static int strcat_x(char* dst, int size, const char* src);
    // count is the destination's full width: copies at most count - 1
    // characters and always terminates (unlike the C function).
    static int strncpy(char* dst, const char* src, int count);
    static int atoi(const char* text);

    DStr();
    // len -1 takes the text up to its terminator, else exactly len bytes.
    DStr(const char* text, int len = -1);
    DStr(const DStr& other);
    DStr& operator=(const DStr& other);
    ~DStr();

    DStr& assign(const char* text, int len = -1);
    DStr& assignfmt(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    DStr& appendfmt(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    DStr& append(const char* text, int len = -1);
    DStr& setValue(int value);
    DStr& setValue(long value);
    // Removes count characters at pos (clamped to the text).
    DStr& erase(int pos, int count);

    int asInt() const;
    int64_t asInt64() const;
    double asDouble() const;

    const char* c_str() const { return m_str; }
    int length() const { return m_len; }
    bool empty() const { return m_len == 0; }

    // Byte-wise order; two values are equivalent exactly when their texts
    // are equal.
    bool operator<(const DStr& other) const;
    bool operator==(const DStr& other) const;

    char* m_str;  // always terminated
    int m_len;
    int m_cap;

private:
    void reserve(int cap);
};

}  // namespace qrn

#endif
