// Documents nested to a given depth, for the cap of 256 levels on the
// nesting of a received document.
#ifndef TESTS_SUPPORT_NESTING_H
#define TESTS_SUPPORT_NESTING_H

#include <string>

// levels times open, inner, levels times close: "<a><a>inner</a></a>".
inline std::string nested(int levels, const std::string& inner = "", const std::string& open = "<a>",
                          const std::string& close = "</a>") {
    std::string s;
    s.reserve((open.size() + close.size()) * (size_t)levels + inner.size());
    for (int i = 0; i < levels; ++i) s += open;
    s += inner;
    for (int i = 0; i < levels; ++i) s += close;
    return s;
}

inline std::string nestedJson(int levels, const std::string& inner = "") { return nested(levels, inner, "[", "]"); }

inline std::string repeated(const std::string& s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += s;
    return out;
}

// The depths every document style is read at: the cap, one level more, and
// far more (where a recursive parser overflows the stack of its thread).
// Each document is well formed, so only its depth can refuse it.
struct DepthCase {
    int levels;
    bool accepted;
};
inline const DepthCase kDepthCases[] = {{256, true}, {257, false}, {50000, false}, {200000, false}};

#endif
