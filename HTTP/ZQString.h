// Static text helpers of the frame codec, also used by the hand-written body
// readers. Text arguments are NUL-terminated; every buffer argument comes with
// its whole capacity (terminator included) and is never written past it.
// A null text or buffer is a caller error: the helper then changes nothing and
// returns -1 (int results) or its first argument (pointer results).
// All helpers are stateless and safe to call from any thread.
#ifndef ZQ_STRING_H
#define ZQ_STRING_H

#include <stddef.h>

#include "../QB_API/QB_Export.h"

class FERRIN_API String {
public:
    // Removes tab, blank, CR, LF, backspace and form feed from both ends, in
    // place (the text moves to the start of pszSource). Returns pszSource.
    static char* trim(char* pszSource);

    // Positional decimal value: every character counts as a digit worth its
    // code minus that of '0', times the power of ten of its position from the
    // right, summed in 32-bit wrap-around arithmetic. No sign, no check of the
    // characters ("1a" gives 59); an empty text gives 0 (so does null).
    static int str2int(const char* str);

    // Change the ASCII letters of str in place. Return str.
    static char* toLowerCase(char* str);
    static char* toUpperCase(char* str);

    // Index of the first ch in source, or -1 (ch 0 is never found).
    static int indexOf(const char* source, char ch);
    // Index of the first occurrence of str in source (case-sensitive), or -1.
    static int indexOf(const char* source, const char* str);
    // Index of the num-th ch in source (counted from 1), or -1 when source
    // holds fewer (also for num < 1 and an empty source).
    static int indexOf(int num, const char* source, char ch);
    // Index of the start-th occurrence of str (start >= 1; occurrences do not
    // overlap), -1 when there are fewer or str is empty, -3 when str is longer
    // than source.
    static int indexOf(int start, const char* source, const char* str);

    // Copies the characters of source from start up to end (not included),
    // at most bufLen - 1 of them, into buf and terminates it; positions are
    // clamped to the text. Returns buf.
    static char* subString(const char* source, int start, int end, char* buf, int bufLen);

    // 0 and buf = data up to and including its first "\r\n\r\n" (cut to
    // bufLen - 1 characters), or -1 when data holds no "\r\n\r\n" or starts
    // with it (buf then untouched).
    static int getHttpHead(const char* data, char* buf, int bufLen);

    // When src holds seperate: des = the text before its first occurrence
    // (bounded by desLen). Otherwise des is untouched. Returns 0.
    static int readName(const char* src, const char* seperate, char* des, int desLen);
    // When src holds seperate: des = the text after its first occurrence up
    // to the end of src (bounded). Otherwise des is untouched. Returns 0.
    static int readValue(const char* src, const char* seperate, char* des, int desLen);
    // The same with a one-character separator (0 is never found) and the
    // capacity as a size (terminator included; a capacity above INT_MAX is
    // taken as INT_MAX). 0, or -1 for a null text or buffer or capacity 0.
    static int readValue(const char* src, char seperate, char* des, size_t desLen);
    // Let a be the index of the first seperate and b that of the first "\r\n".
    // With both present des = the first min(a, b) characters; otherwise the
    // first b characters when b >= 1, else the whole text. Bounded by desLen.
    // Returns 0.
    static int readWord(const char* src, const char* seperate, char* des, int desLen);
    // The num-th word (num >= 1): the form above applied after the
    // (num - 1)-th seperate of src; from the start of src when it has fewer.
    // Returns 0.
    static int readWord(const char* src, const char* seperate, int num, char* des, int desLen);
};

#endif
