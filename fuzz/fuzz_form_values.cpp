// Feeds arbitrary input to the URL-form knobs that read peer text: list
// values, the append mode's own-pairs mark and the form reader's bindings.
// The first byte picks the part, the rest is the text.
//   0: a list value, read in both list styles: entries stay terminated and
//      inside their arrays, and what the items join to reads back the same.
//   1: a body the host left (any bytes, a forged mark behind its terminator
//      included) behind which a writer appends: the host's text is kept as a
//      prefix, and a repeat gives the same body.
//   2: a form body read through every kind of binding.
//   3: a form body whose binary last value runs to its end: the bytes
//      handed over lie inside the body and end where it ends.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "DStr.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/CFL_Message.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

struct Probe : CFLMessageRequest {
    int serialize() override { return -1; }
    int deserialize(char*, int) override { return -1; }
};

void list_value(const std::string& value) {
    const cfl::ListValue styles[] = {cfl::ListValue(',', cfl::ListEnd::Terminated, 1023, 31),
                                     cfl::ListValue('$', cfl::ListEnd::Joined, 19199)};
    for (const cfl::ListValue& f : styles) {
        std::vector<int32_t> numbers;
        cfl::readList(value.c_str(), f, numbers);
        static char ids[300][64];
        memset(ids, 'x', sizeof ids);
        size_t filled = cfl::readList(value.c_str(), f, ids, 300);
        check(filled <= 300);
        for (size_t i = 0; i < filled; ++i) check(strnlen(ids[i], 64) < 64);

        cfl::ListValue whole(f.separator, f.end);
        std::vector<std::string> items;
        cfl::readList(value.c_str(), whole, items);
        if (f.end == cfl::ListEnd::Joined && items.size() == 1 && items[0].empty()) continue;
        std::string joined;
        check(cfl::joinList(joined, whole, items) == items.size());
        std::vector<std::string> back;
        cfl::readList(joined.c_str(), whole, back);
        check(back == items);
    }
}

void appended(const uint8_t* data, size_t size) {
    Probe m;
    size_t n = size < (size_t)cfl::kInlineBody ? size : (size_t)cfl::kInlineBody;
    memcpy(m.getBody(), data, n);
    std::string host(m.getBody(), strnlen(m.getBody(), (size_t)cfl::kInlineBody));
    auto write = [&m] { return cfl::UrlFormWriter(m, 128).appendToBody().last().u32("Type", 7).finish(); };
    if (write() < 0) return;
    std::string first(m.getBody());
    check(first.size() >= 6 && first.compare(first.size() - 6, 6, "Type=7") == 0);
    check(host.compare(0, first.size() - 6, first, 0, first.size() - 6) == 0);
    // The mark of a text with room for it makes the repeat replace its pairs.
    if (first.size() <= 8175) {
        check(write() == 0);
        check(std::string(m.getBody()) == first);
    }
}

void form_body(const std::vector<char>& body) {
    Probe m;
    uint32_t u = 0;
    int64_t i = 0;
    char text[8];
    char ids[4][16];
    std::string s;
    qrn::DStr d;
    std::vector<uint64_t> values;
    memset(text, 'x', sizeof text);
    memset(ids, 'x', sizeof ids);
    cfl::UrlFormReader(m, 64)
        .val("u", u)
        .valOr("i", i, -1)
        .valOr("t", text, "none")
        .val("s", s)
        .val("d", d)
        .listValue("v", values, cfl::ListValue(',', cfl::ListEnd::Terminated, 0, 31))
        .listValue("ids", ids, cfl::ListValue('$', cfl::ListEnd::Joined))
        .readBody(body.empty() ? "" : body.data(), (int)body.size());
    check(strnlen(text, sizeof text) < sizeof text);
    check(s.size() < 64);
}

void binary_tail(const std::vector<char>& body) {
    Probe m;
    uint32_t size = 0;
    char text[8] = {0};
    const char* tail = nullptr;
    int tailLen = -1;
    const char* begin = body.empty() ? "" : body.data();
    cfl::UrlFormReader(m, 1152)
        .val("size", size)
        .val("t", text)
        .binaryTail("data",
                    [&](const char* d, int n) {
                        tail = d;
                        tailLen = n;
                    })
        .readBody(begin, (int)body.size());
    if (tail == nullptr) return;
    check(tailLen >= 0 && tail >= begin + 5 && tail + tailLen == begin + body.size());
    check(memcmp(tail - 5, "data=", 5) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 65536) return 0;
    // An exact-size copy, so any read past the text is caught.
    std::vector<char> body(data + 1, data + size);
    switch (data[0] % 4) {
        case 0:
            list_value(std::string(body.begin(), body.end()));
            break;
        case 1:
            appended(data + 1, size - 1);
            break;
        case 2:
            form_body(body);
            break;
        default:
            binary_tail(body);
            break;
    }
    return 0;
}
