// QB_stringstream: a growable text buffer to which 64-bit integers are
// appended as signed decimal text.
#ifndef QB_STRINGSTREAM_H
#define QB_STRINGSTREAM_H

#include <string>

#include "qrn_export.h"

class QRN_API QB_stringstream {
public:
    explicit QB_stringstream(unsigned int capacity = 1024);
    ~QB_stringstream();

    QB_stringstream& operator<<(const long long& value);
    QB_stringstream& operator<<(const char* text);
    std::string str() const;

    QB_stringstream(const QB_stringstream&) = delete;
    QB_stringstream& operator=(const QB_stringstream&) = delete;

private:
    void append(const char* data, unsigned int len);

    char* _buf;
    unsigned int _capacity;
    unsigned int _writePos;
    unsigned int _step;
    unsigned int _readPos;
};

#endif
