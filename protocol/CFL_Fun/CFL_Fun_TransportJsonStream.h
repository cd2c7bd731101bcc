// "TransportJsonStream": a JSON text of at most 6143 characters carried
// inline, addressed to a client, channel, device and camera, and the JSON
// text of the answer. Both bodies are UrlHelper pairs, nothing escaped, each
// pair split at its last "=": a "content" that holds "&" or "=" does not
// arrive as it was sent (the format's limit).
#ifndef CFL_FUN_TRANSPORTJSONSTREAM_H
#define CFL_FUN_TRANSPORTJSONSTREAM_H

#include "../CFL_Message.h"

class FERRIN_API CFLTransportJsonStreamRequest : public CFLMessageRequest {
public:
    CFLTransportJsonStreamRequest();
    ~CFLTransportJsonStreamRequest() override;

    // The frame: URL "http://<address>:<port>/TransportJsonStream", content
    // type 5, the pairs below.
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 clientId;     // "clientId", "%u"
    int32 channelId;     // "channelId", signed decimal
    char deviceId[64];   // "deviceId"
    char cameraId[64];   // "cameraId"
    char content[6144];  // "content", the JSON text
};

class FERRIN_API CFLTransportJsonStreamResponse : public CFLMessageResponse {
public:
    CFLTransportJsonStreamResponse();
    ~CFLTransportJsonStreamResponse() override;

    // The one pair "content", content type 5; as the request.
    int serialize() override;
    int deserialize(char* data, int len) override;

    char content[6144];  // "content", the JSON text
};

#endif
