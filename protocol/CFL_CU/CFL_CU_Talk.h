// Talk and broadcast: "cuStartTalk" opens a two-way talk with a device's
// channel and "cuStopTalk" ends it; "CU_StartBroadCast" and
// "CU_StopBroadCast" do the same for a broadcast of the client's audio. The
// start answers tell where the audio goes (an RTSP URL with its token and
// session) and in which format.
//
//   start talk request    URL-form  cameraid=..&autiotype=..&talkMode=..&type=..&audiobit=..
//                                   &auSampleRate=..&channelno=..&source=..&channelnum=..
//                                   &strChannelList=..&target=..
//   stop talk request     URL-form  cameraid=..&session=..&type=..&channelno=..&source=..&target=..
//   start broadcast       URL-form  autiotype=..&audiobit=..&auSampleRate=..&source=..&target=..
//   stop broadcast        URL-form  sessionId=..&source=..&target=..
//   start answers         TinyXML   token, autiotype, session, url (required),
//                                   audiobit, auSampleRate[, proType] (optional)
//   stop answers          TinyXML   the salt ("useless", required)
//
// The audio type travels as "autiotype" (so spelt). Numbers travel as "%u" (a
// signed field as the unsigned value of its 32 bits) and read back to the
// same bits. The requests' pairs are written whole with their "&" and read
// through a 128-byte pair buffer, so a pair longer than 127 characters is cut
// on reading (at most 112 characters of the channel list). Keys absent from a
// request body leave their fields as they were.
#ifndef CFL_CU_TALK_H
#define CFL_CU_TALK_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUStartTalkRequest : public CFLMessageRequest {
public:
    CFLCUStartTalkRequest();
    ~CFLCUStartTalkRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];         // "cameraid": the device to talk with
    int32 _audioType;           // "autiotype": audio coding type
    int32 _nMode;               // "talkMode"
    int32 _talkType;            // "type"
    int32 _channel;             // "channelno"
    int32 _audioBit;            // "audiobit": bits per sample
    uint32 _sampleRate;         // "auSampleRate", in Hz
    char _sourceId[64];         // "source"
    char _targetId[64];         // "target", the last pair
    int32 _nchannelNum;         // "channelnum": channels in the list
    char strChannelList[2048];  // "strChannelList": the channel list
};

// Where the talk's audio goes. Defaults: 8 bits, 8000 Hz, protocol type 2;
// a received body without "audiobit", "auSampleRate" or "proType" keeps
// what the field held.
class FERRIN_API CFLCUStartTalkResponse : public CFLMessageResponse {
public:
    CFLCUStartTalkResponse();
    ~CFLCUStartTalkResponse() override;
    int serialize() override;
    // Needs "body", "token", "autiotype", "session" and "url"; a document
    // that does not parse is refused after an "Error in" line on standard
    // output. An element without text leaves its field.
    int deserialize(char* data, int len) override;

    char _rtspUrl[1024];  // "url": RTSP URL of the talk stream
    uint32 _token;        // "token" of the stream
    uint32 _sessionId;    // "session": media session
    int32 _audioType;     // "autiotype"
    int32 _audioBit;      // "audiobit", 8 by default
    uint32 _sampleRate;   // "auSampleRate", 8000 by default
    int32 _proType;       // "proType": protocol type, 2 by default
};

class FERRIN_API CFLCUStopTalkRequest : public CFLMessageRequest {
public:
    CFLCUStopTalkRequest();
    ~CFLCUStopTalkRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "cameraid"
    uint32 _sessionId;   // "session"
    int32 _talkType;     // "type"
    int32 _channel;      // "channelno"
    char _sourceId[64];  // "source"
    char _targetId[64];  // "target", the last pair
};

// The answer: only the salt; a body without "useless" reads as -1.
class FERRIN_API CFLCUStopTalkResponse : public CFLSaltRequiredResponse {
public:
    CFLCUStopTalkResponse();
    ~CFLCUStopTalkResponse() override;
};

class FERRIN_API CFLCUStartBroadCastRequest : public CFLMessageRequest {
public:
    CFLCUStartBroadCastRequest();
    ~CFLCUStartBroadCastRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _audioType;    // "autiotype"
    int32 _audioBit;     // "audiobit"
    uint32 _sampleRate;  // "auSampleRate"
    char _sourceId[64];  // "source"
    char _targetId[64];  // "target", the last pair
};

// The talk answer without "proType": the same elements, presence and
// defaults.
class FERRIN_API CFLCUStartBroadCastResponse : public CFLMessageResponse {
public:
    CFLCUStartBroadCastResponse();
    ~CFLCUStartBroadCastResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _rtspUrl[1024];  // "url"
    uint32 _token;        // "token"
    uint32 _sessionId;    // "session"
    int32 _audioType;     // "autiotype"
    int32 _audioBit;      // "audiobit", 8 by default
    uint32 _sampleRate;   // "auSampleRate", 8000 by default
};

// The stop request names its session "sessionId" (the stop talk request
// says "session").
class FERRIN_API CFLCUStopBroadCastRequest : public CFLMessageRequest {
public:
    CFLCUStopBroadCastRequest();
    ~CFLCUStopBroadCastRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _sessionId;   // "sessionId"
    char _sourceId[64];  // "source"
    char _targetId[64];  // "target", the last pair
};

// The answer: only the salt; a body without "useless" reads as -1.
class FERRIN_API CFLCUStopBroadCastResponse : public CFLSaltRequiredResponse {
public:
    CFLCUStopBroadCastResponse();
    ~CFLCUStopBroadCastResponse() override;
};

#endif
