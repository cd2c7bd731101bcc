// Messages for the tests: operation names, makers of requests addressed to
// h:1 (and of answers) for tables of cases, reading a body through a
// message's own deserialize(), and small text builders.
#ifndef TESTS_SUPPORT_MESSAGES_H
#define TESTS_SUPPORT_MESSAGES_H

#include <string.h>

#include <functional>
#include <string>

#include "support/frames.h"
#include "support/operation_rows.h"

// The operation name of m's code ("cuLogin", ...) as the operation table
// lists it (support/operation_rows.h), not as the library looks it up.
inline std::string op_name(const CFLMessage& m) { return operation_name(m._operation); }

// A maker of a request of class T addressed to h:1, its fields set by fill.
template <class T>
std::function<CFLMessageRequest*()> req(std::function<void(T&)> fill = nullptr) {
    return [fill]() {
        T* m = new T;
        strcpy(m->_destIp, "h");
        m->_destPort = 1;
        if (fill) fill(*m);
        return m;
    };
}

// A maker of an answer of class T, its fields set by fill.
template <class T>
std::function<CFLMessage*()> res(std::function<void(T&)> fill = nullptr) {
    return [fill]() {
        T* m = new T;
        if (fill) fill(*m);
        return m;
    };
}

// Reads body as the URL-form body of a request frame ("http://h:1/" and the
// operation name), or as the body of an answer frame (TinyXML unless ctype
// says otherwise), through the message's deserialize().
template <class T>
int read_request(T& m, const std::string& body) {
    std::string op = op_name(m);
    std::string f = request_frame("http://h:1/" + op, kOctet, asynch(op), body);
    return m.deserialize(&f[0], (int)f.size());
}
template <class T>
int read_answer(T& m, const std::string& body, const char* ctype = kXml) {
    std::string f = response_frame(ctype, asynch(op_name(m)), body);
    return m.deserialize(&f[0], (int)f.size());
}

// One element line of a TinyXML body.
inline std::string el(const std::string& name, const std::string& text) {
    return "  <" + name + ">" + text + "</" + name + ">\n";
}

// The expected text of a buffer, with "|" standing for a NUL byte.
inline std::string nuls(std::string s) {
    for (char& c : s)
        if (c == '|') c = 0;
    return s;
}

#endif
