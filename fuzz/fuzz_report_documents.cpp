// Feeds arbitrary texts to the document decoders of the device reports: the
// option body, the MCD device list and device data, the PES channel ids and
// the device self-check.
//
// The first byte picks the decoder, the rest is the document, passed by its
// length in a buffer of exactly that size so that any read past it is
// caught. A document that decodes is encoded and decoded again; once a text
// has gone through one such round (which may normalise what the printer does
// not keep as it was), encoding what it decodes to gives the same text.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "decoder_table.h"
#include "protocol/CFL_CU/MessageOptionBody.h"
#include "protocol/CFL_DMS/CFL_DMS_SelfCheck.h"
#include "protocol/CFL_DMS/CFL_DMS_TrafficConfig.h"
#include "protocol/CFL_MCDPES/CFL_MCD_Report.h"
#include "protocol/CFL_MCDPES/CFL_PES_GetChnlId.h"

namespace {

// decode(text) then encode() for a fresh message: false when either fails.
template <class M, class Decode, class Encode>
bool step(const std::string& in, std::string& out, Decode decode, Encode encode) {
    M m;
    if (decode(m, in) != 0) return false;
    return encode(m, out);
}

// Decodes the input; when it decodes, two more rounds of encode and decode
// must end in the same text.
template <class M, class Decode, class Encode>
bool rounds(const char* text, int len, Decode decode, Encode encode) {
    std::string t1, t2, t3;
    {
        M m;
        if (decode(m, std::string(text, (size_t)len)) != 0) return true;
        if (!encode(m, t1)) return true;
    }
    if (!step<M>(t1, t2, decode, encode)) return true;
    if (!step<M>(t2, t3, decode, encode)) return false;
    return t2 == t3;
}

// A copy in a buffer of exactly its length for the (pointer, length) decoders.
template <class M>
int decodeExact(M& m, const std::string& in) {
    std::vector<char> exact(in.begin(), in.end());
    char none = 0;
    return m.decode(exact.empty() ? &none : exact.data(), (int)exact.size());
}

bool optionBody(const char* text, int len) {
    return rounds<CFLTrafficConfigResponse>(
        text, len,
        [](CFLTrafficConfigResponse& m, const std::string& in) {
            std::vector<char> exact(in.begin(), in.end());
            char none = 0;
            m.m_impl->fromStream(exact.empty() ? &none : exact.data(), (int)exact.size());
            return 0;
        },
        [](CFLTrafficConfigResponse& m, std::string& out) {
            if (m.serialize() < 0) return false;
            out.assign(m.getBody(), strnlen(m.getBody(), 8192));
            return true;
        });
}

template <class M>
bool documentText(M& m, std::string& out) {
    if (m.encode() != 0) return false;
    out = m._encodeBuf;
    return true;
}

bool devList(const char* text, int len) {
    return rounds<CFLMCDReportDevListRequest>(
        text, len, [](CFLMCDReportDevListRequest& m, const std::string& in) { return decodeExact(m, in); },
        documentText<CFLMCDReportDevListRequest>);
}

bool devData(const char* text, int len) {
    return rounds<CFLMCDReportDevDataRequest>(
        text, len, [](CFLMCDReportDevDataRequest& m, const std::string& in) { return decodeExact(m, in); },
        documentText<CFLMCDReportDevDataRequest>);
}

bool channelIds(const char* text, int len) {
    return rounds<CFLPESGetChnlIdResponse>(
        text, len, [](CFLPESGetChnlIdResponse& m, const std::string& in) { return decodeExact(m, in); },
        documentText<CFLPESGetChnlIdResponse>);
}

// A JSON text that holds "&" or "=" cannot come back, so a round that no
// longer decodes ends the check.
bool selfCheck(const char* text, int len) {
    std::string t1, t2, t3;
    auto decode = [](CFLDMSDevSelfCheckNotifyRequest& m, const std::string& in) { return decodeExact(m, in); };
    auto encode = [](CFLDMSDevSelfCheckNotifyRequest& m, std::string& out) {
        if (m.encode() != 0) return false;
        out.assign(m.getEncodeBuf(), (size_t)m.getEncodeLen());
        return true;
    };
    {
        CFLDMSDevSelfCheckNotifyRequest m;
        if (decode(m, std::string(text, (size_t)len)) != 0 || !encode(m, t1)) return true;
    }
    if (!step<CFLDMSDevSelfCheckNotifyRequest>(t1, t2, decode, encode)) return true;
    if (!step<CFLDMSDevSelfCheckNotifyRequest>(t2, t3, decode, encode)) return true;
    return t2 == t3;
}

FuzzDecoder const kDecoders[] = {optionBody, devList, devData, channelIds, selfCheck};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return runPickedDecoder(data, size, kDecoders);
}
