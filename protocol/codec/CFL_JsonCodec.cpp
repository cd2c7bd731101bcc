#include "protocol/codec/CFL_JsonCodec.h"

#include "protocol/CFLPublicFun.h"
#include "protocol/detail/CFL_UnCompressText.h"

namespace cfl {

namespace {

// The length before Base64 is a protected field of the frame record; a class
// derived from the record may name it, and the member pointer it forms reaches
// the field of any record.
struct CompressFields : HTTPCommon {
    static int HTTPCommon::*befBase64() { return &CompressFields::contentBefBase64Length; }
};

int& befBase64(HTTPCommon& frame) { return frame.*CompressFields::befBase64(); }
int befBase64(const HTTPCommon& frame) { return frame.*CompressFields::befBase64(); }

// A request member copied into the answer: null when the request has none.
qrn::Json::Value member(const qrn::Json::Value& doc, const char* key) {
    return doc.isObject() ? doc.get(key, qrn::Json::Value()) : qrn::Json::Value();
}

}  // namespace

int compressBody(HTTPCommon& frame, std::string& text) {
    frame.contentCompressType = 0;
    frame.contentBefCompressLength = 0;
    befBase64(frame) = 0;
    return ProtocolCompress(text, frame.contentCompressType, frame.contentBefCompressLength, befBase64(frame));
}

int encodeJson(HTTPCommon& frame, const qrn::Json::Value& doc, std::string& text, const std::string& prefix) {
    std::string body;
    try {
        body = prefix + qrn::Json::StyledWriter().write(doc);
    } catch (...) {
        return -1;
    }
    text.swap(body);
    return compressBody(frame, text);
}

int unpackBody(const HTTPCommon& frame, const char* data, int len, std::string& text) {
    if (data == nullptr || len < 0) return -1;
    return ProtocolUnCompressText(text, data, len, frame.contentCompressType, frame.contentBefCompressLength,
                                  befBase64(frame));
}

int decodeJson(const HTTPCommon& frame, qrn::Json::Value& doc, const char* data, int len) {
    if (data == nullptr || len < 0) return -1;
    try {
        // A text that does not parse leaves the document as it was.
        qrn::Json::Value read;
        int rc = ProtocolUnCompress(read, data, len, frame.contentCompressType, frame.contentBefCompressLength,
                                    befBase64(frame));
        if (rc == 0 && frame.contentCompressType < 2) doc.swap(read);
        return rc;
    } catch (...) {
        return -1;
    }
}

int fillJsonAnswer(const qrn::Json::Value& request, qrn::Json::Value& answer, int code, const char* text,
                   JsonAnswer how) {
    try {
        if (how == JsonAnswer::CopyAll) {
            answer = request;
            return 0;
        }
        if (!answer.isObject()) answer = qrn::Json::Value(qrn::Json::objectValue);
        answer["result"] = code == 200;
        if (how == JsonAnswer::ResultError && code != 200) {
            qrn::Json::Value error(qrn::Json::objectValue);
            error["code"] = code;
            error["message"] = text ? text : "";
            answer["error"] = error;
        }
        answer["id"] = member(request, "id");
        if (how == JsonAnswer::ResultError) answer["method"] = member(request, "method");
        return 0;
    } catch (...) {
        return -1;
    }
}

}  // namespace cfl
