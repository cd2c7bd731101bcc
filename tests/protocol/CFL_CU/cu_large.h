// Helpers of the client-unit tests of large messages: the envelope around a
// parameter document, the document a message encodes, and decoding a
// document of a test's own.
#ifndef TESTS_PROTOCOL_CFL_CU_CU_LARGE_H
#define TESTS_PROTOCOL_CFL_CU_CU_LARGE_H

#include <string>
#include <vector>

namespace cu_large {

// The declaration the document helper prints in front of "Params".
const char* const kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// The envelope of a parameter document (a whole "<Params>..." text) and raw
// data.
inline std::string envelope(const std::string& params, const std::string& data = std::string()) {
    return "paramsLen=" + std::to_string(params.size()) + "&paramsData=" + params +
           "&size=" + std::to_string(data.size()) + "&data=" + data;
}

// The parameter document m's encode() put into its envelope ("" when the
// envelope does not have the expected shape).
template <class M>
std::string encoded_params(M& m) {
    std::string env(m.getEncodeBuf() ? m.getEncodeBuf() : "", m.getEncodeBuf() ? (size_t)m.getEncodeLen() : 0);
    size_t from = env.find("&paramsData=");
    size_t to = env.rfind("&size=");
    if (from == std::string::npos || to == std::string::npos || to < from) return std::string();
    from += 12;
    return env.substr(from, to - from);
}

// decode() of an envelope around the given "Params" content, passed in a
// buffer of exactly its length.
template <class M>
int decode_params(M& m, const std::string& inside, const std::string& data = std::string()) {
    std::string env = envelope(std::string(kDecl) + "<Params>" + inside + "</Params>", data);
    std::vector<char> exact(env.begin(), env.end());
    return m.decode(exact.data(), (int)exact.size());
}

}  // namespace cu_large

#endif
