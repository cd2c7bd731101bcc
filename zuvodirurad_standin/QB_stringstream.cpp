/*
 * Collects text in a heap buffer that append enlarges when needed; both operators pass through
 * append, and str copies the collected bytes out. The buffer holds no terminator, so the positions
 * alone mark where the text ends.
 */
#include "QB_stringstream.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

QB_stringstream::QB_stringstream(unsigned int capacity)
    : _buf(nullptr), _capacity(capacity ? capacity : 16), _writePos(0), _step(1024), _readPos(0) {
    _buf = (char*)malloc(_capacity);
    if (_buf == nullptr) abort();
}

QB_stringstream::~QB_stringstream() { free(_buf); }

void QB_stringstream::append(const char* data, unsigned int len) {
    if (_writePos + len > _capacity) {
        // Growth goes in whole steps: 1020 bytes used plus 10 more exceed 1024, so the capacity
        // becomes 2048.
        unsigned int cap = _capacity;
        while (_writePos + len > cap) cap += _step;
        char* p = (char*)realloc(_buf, cap);
        if (p == nullptr) abort();
        _buf = p;
        _capacity = cap;
    }
    memcpy(_buf + _writePos, data, len);
    _writePos += len;
}

QB_stringstream& QB_stringstream::operator<<(const long long& value) {
    // The longest value, "-9223372036854775808", takes 20 characters and a terminator.
    char text[24];
    int n = snprintf(text, sizeof text, "%lld", value);
    append(text, (unsigned int)n);
    return *this;
}

QB_stringstream& QB_stringstream::operator<<(const char* text) {
    if (text) append(text, (unsigned int)strlen(text));
    return *this;
}

std::string QB_stringstream::str() const { return std::string(_buf + _readPos, _writePos - _readPos); }
