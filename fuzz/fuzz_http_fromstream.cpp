// Feeds arbitrary bytes to the frame parser (request and response records and
// the factory), then writes each parsed record again and reads the written
// frame back: it must give exactly the written length. Every input is also
// read by the literal reading of the parser's rules (the tests' reference):
// both must give the same result and the same record. The readers of a
// terminated text without a length get the input with a NUL behind it.
#include <stdint.h>
#include <string.h>

#include <memory>

#include "HTTP/ZQ_HTTP.h"
#include "tests/HTTP/reference_parser.h"

namespace {

// Writes the record and reads the frame back into a new record of the same
// kind. A frame without a first line, or with a head the parser does not
// take, is not compared.
template <class Record>
void roundTrip(Record& parsed) {
    char* frame = parsed.toStream();
    if (frame == nullptr) return;
    int len = parsed.getLength();
    if (parsed.contentLength >= 8192 || strncmp(frame, "Content-Length:", 15) == 0) return;
    std::unique_ptr<char[]> copy(new char[len]);
    memcpy(copy.get(), frame, (size_t)len);
    std::unique_ptr<Record> again(new Record());
    int used = again->fromStream(copy.get(), len);
    if (used >= 0 && used != len) __builtin_trap();
}

template <class Record>
void parseAs(const char* bytes, size_t size) {
    // Exactly the input bytes, so that any read past them is caught.
    std::unique_ptr<char[]> data(new char[size]);
    memcpy(data.get(), bytes, size);
    std::unique_ptr<Record> record(new Record());
    int used = record->fromStream(data.get(), (int)size);
    if (used > (int)size) __builtin_trap();
    if (used >= 0) roundTrip(*record);
}

template <class Record>
void sameAsReference(const char* bytes, size_t size) {
    std::unique_ptr<char[]> a(new char[size]), b(new char[size]);
    memcpy(a.get(), bytes, size);
    memcpy(b.get(), bytes, size);
    std::unique_ptr<Record> fast(new Record()), ref(new Record());
    std::string why;
    if (fast->fromStream(a.get(), (int)size) != ref->refFromStream(b.get(), (int)size) || !fast->sameAs(*ref, why))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 65536) return 0;
    const char* bytes = reinterpret_cast<const char*>(data);
    parseAs<HTTPRequest>(bytes, size);
    parseAs<HTTPResponse>(bytes, size);
    sameAsReference<refparse::RefRequest>(bytes, size);
    sameAsReference<refparse::RefResponse>(bytes, size);

    std::unique_ptr<char[]> copy(new char[size]);
    memcpy(copy.get(), bytes, size);
    int readlen = 0;
    HTTPCommon* made = HTTPFactory::createPDUFromStream(copy.get(), (int)size, readlen, 1);
    if (made != nullptr) made->release();

    std::unique_ptr<char[]> text(new char[size + 1]);
    memcpy(text.get(), bytes, size);
    text[size] = 0;
    made = HTTPFactory::createPDUFromStream(text.get());
    if (made != nullptr) made->release();
    return 0;
}
