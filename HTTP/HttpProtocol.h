// Codes of the frame codec: request methods, content types (with the text
// each one writes), the protocol of a record and the body compression type.
#ifndef HTTP_PROTOCOL_H
#define HTTP_PROTOCOL_H

// Request method codes (HTTPCommon::method). The writer has a first line for
// every named verb; HTTP_METHOD_UNKNOWN and HTTP_METHOD_OTHER are set only by
// the parser and, like HTTP_METHOD_NONE, write no first line.
enum HTTP_METHOD {
    HTTP_METHOD_NONE = -1,
    HTTP_METHOD_GET = 0,             // "GET", "HTTP/1.1"
    HTTP_METHOD_PUT = 1,             // "PUT", "HTTP/1.1"
    HTTP_METHOD_POST = 2,            // "POST", "HTTP/1.1"
    HTTP_METHOD_OPTIONS = 5,         // "OPTIONS", "RTSP/1.0"
    HTTP_METHOD_UNKNOWN = 7,         // a verb the parser does not know
    HTTP_METHOD_OTHER = 9,           // "DELETE", "CONNECT" or "TRACE"
    HTTP_METHOD_INVITE = 11,         // "INVITE", "SIP/2.0"
    HTTP_METHOD_ACK = 12,            // "ACK", "SIP/2.0"
    HTTP_METHOD_BYE = 13,            // "BYE", "SIP/2.0"
    HTTP_METHOD_INFO = 14,           // "INFO", "SIP/2.0"
    HTTP_METHOD_REGISTER = 15,       // "REGISTER", "SIP/2.0"
    HTTP_METHOD_DESCRIBE = 22,       // "DESCRIBE", "RTSP/1.0"
    HTTP_METHOD_ANNOUNCE = 23,       // "ANNOUNCE", "RTSP/1.0"
    HTTP_METHOD_SETUP = 24,          // "SETUP", "RTSP/1.0"
    HTTP_METHOD_PLAY = 25,           // "PLAY", "RTSP/1.0"
    HTTP_METHOD_PAUSE = 26,          // "PAUSE", "RTSP/1.0"
    HTTP_METHOD_TEARDOWN = 27,       // "TEARDOWN", "RTSP/1.0"
    HTTP_METHOD_GET_PARAMETER = 28,  // "GET_PARAMETER", "RTSP/1.0"
    HTTP_METHOD_SET_PARAMETER = 29,  // "SET_PARAMETER", "RTSP/1.0"
    HTTP_METHOD_REDIRECT = 30,       // "REDIRECT", "RTSP/1.0"
    HTTP_METHOD_RECORD = 31          // "RECORD", "RTSP/1.0"
};

// Content-type codes (HTTPCommon::contentType). CONTENT_TYPE_NONE writes the
// record's contentTypeString when it is not empty and no line otherwise;
// CONTENT_TYPE_STRING (0, and any code above 8) writes contentTypeString as
// it is; CONTENT_TYPE_MULTIPART is followed by the record's boundary.
enum CONTENT_TYPE {
    CONTENT_TYPE_NONE = -1,
    CONTENT_TYPE_STRING = 0,
    CONTENT_TYPE_XML = 1,
    CONTENT_TYPE_SDP = 2,
    CONTENT_TYPE_HTTP = 3,
    CONTENT_TYPE_HTML = 4,
    CONTENT_TYPE_OCTET_STREAM = 5,
    CONTENT_TYPE_JPEG = 6,
    CONTENT_TYPE_JSON = 7,
    CONTENT_TYPE_MULTIPART = 8
};

// The text of content-type codes 1 to 8; null for every other code.
inline const char* contentTypeText(int code) {
    static const char* const texts[] = {
        nullptr,
        "text/xml",
        "application/sdp",
        "application/http",
        "text/html",
        "application/octet-stream",
        "image/jpeg",
        "application/json",
        "multipart/form-data; boundary=",
    };
    return code >= 1 && code <= 8 ? texts[code] : nullptr;
}

// The protocol of a record (HTTPCommon::_protocol): it chooses the version
// text of a response's status line.
enum PROTOCOL_TYPE { PROTOCOL_HTTP = 1, PROTOCOL_SIP = 2, PROTOCOL_RTSP = 3 };

// Body compression (HTTPCommon::contentCompressType).
enum CONTENT_COMPRESS_TYPE { CCT_NONE = 0, CCT_ZIP = 1 };

#endif
