// Device streams and video sharing: "getDevStream" asks for the streams of
// the devices, "devStreamNotify" sends the streams of one device unasked and
// "funShareVideo" shares a list of live or recorded videos with a message
// and a name. The three lists travel as documents that encode() builds into
// _encodebuf; the sending host attaches that buffer (_encodelen bytes) as
// the large body before serialize(), and the receiving host gives the large
// body (or the inline frame body) to decode(). The answers of the two
// notices and the stream request are the salt alone.
#ifndef CFL_FUN_DEVSTREAMSHARE_H
#define CFL_FUN_DEVSTREAMSHARE_H

#include <list>

#include "CFL_Fun_Common.h"
#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// Asks for the device streams: a TinyXML body holding the salt alone
// ("useless" needed on reading), content type 1. The request URL is left as
// the caller set it (empty in a new message).
class FERRIN_API CFLGetDevStreamInfoRequest : public CFLSaltXmlRequest<cfl::UrlKind::None> {
public:
    CFLGetDevStreamInfoRequest();
    ~CFLGetDevStreamInfoRequest() override;
};

// The answer: the streams as a document,
//     <STREAM><List streamid=".." devid=".." channelno=".." streamtype=".."/>...</STREAM>
// serialize() writes the head alone (content type 1, Content-Length the
// attached body's length); deserialize() reads the head in the large-2 shape
// (-2 while a body below 8192 bytes is incomplete).
class FERRIN_API CFLGetDevStreamInfoResponse : public CFLHeadResponse<cfl::Shape::Large2, 1> {
public:
    CFLGetDevStreamInfoResponse();
    ~CFLGetDevStreamInfoResponse() override;

    // Builds the document into a new _encodebuf (text and NUL; _encodelen
    // the text's length).
    int encode();
    // Appends the streams of a document of len bytes (an earlier NUL ends
    // it) to _streamInfoList; the list is not emptied first. 0; -1 for a
    // null buf, a negative len or one above 64 MiB, a text that does not
    // parse (an empty one too) or has no root "STREAM",
    // or once the records read would pass 64 MiB (entries appended before
    // stay).
    int decode(char* buf, int len);

    StreamInfoList _streamInfoList;
    char* _encodebuf;
    int _encodelen;
};

// The streams of one device, sent unasked:
//     <xml><other devid=".."/><STREAM><List .../>...</STREAM></xml>
// serialize() writes the request URL ("http://ip:port/devStreamNotify"),
// content type 5 and the head alone; deserialize() reads the head in the
// large-2 shape.
class FERRIN_API CFLDevStreamInfoNotifyRequest : public CFLHeadRequest<cfl::UrlKind::Plain, cfl::Shape::Large2, 5> {
public:
    CFLDevStreamInfoNotifyRequest();
    ~CFLDevStreamInfoNotifyRequest() override;

    // As CFLGetDevStreamInfoResponse::encode().
    int encode();
    // Reads the root "xml": the "devid" of "other" into _devid (cut to 63
    // characters; without "other" _devid is left as it was), then the
    // streams of "STREAM" appended to _streamInfoList (none without
    // "STREAM"). Results as CFLGetDevStreamInfoResponse::decode().
    int decode(char* buf, int len);

    char _devid[64];  // the device the notice is about
    StreamInfoList _streamInfoList;
    char* _encodebuf;
    int _encodelen;
};

// The answer: the salt ("useless" needed on reading).
class FERRIN_API CFLDevStreamInfoNotifyResponse : public CFLSaltRequiredResponse {
public:
    CFLDevStreamInfoNotifyResponse();
    ~CFLDevStreamInfoNotifyResponse() override;
};

// Shares videos: the document
//     <Video><Message>..</Message><Name>..</Name>
//            <VideoList id=".." type=".." subStream=".." mobile="..">
//              <planID>..</planID><playbackTime>..</playbackTime>
//            </VideoList>...</Video>
// serialize() writes content type 1 and the head alone, with the URL the
// caller set (none by default); deserialize() reads the head in the large-2
// shape.
class FERRIN_API CFLFunShareVideoRequest : public CFLHeadRequest<cfl::UrlKind::None, cfl::Shape::Large2, 1> {
public:
    // One shared video.
    struct _video {
        char _cameraId[64];    // attribute "id", at most 63 characters
        int32 _type;           // attribute "type", unsigned in the document
        int32 _subStream;      // attribute "subStream": main or sub stream
        int32 _isMobile;       // attribute "mobile"
        uint64 _planID;        // value "planID"
        uint64 _playbacktime;  // value "playbackTime", for a recorded video
    };
    typedef std::list<_video> VideoList;

    CFLFunShareVideoRequest();
    ~CFLFunShareVideoRequest() override;

    // As CFLGetDevStreamInfoResponse::encode().
    int encode();
    // Reads the root "Video": "Message" and "Name" (cut to 255 and 63
    // characters), then a record per "VideoList" appended to _videoList (a
    // record without "planID" or "playbackTime" has 0 there). Results as
    // CFLGetDevStreamInfoResponse::decode(); a document without "Message"
    // or "Name" gives -1 too.
    int decode(char* buf, int len);

    VideoList _videoList;
    char _message[256];  // "Message": text to the receivers
    char _name[64];      // "Name" of the sharing
    char* _encodebuf;
    int _encodelen;
};

// The answer: the salt ("useless" needed on reading).
class FERRIN_API CFLFunShareVideoResponse : public CFLSaltRequiredResponse {
public:
    CFLFunShareVideoResponse();
    ~CFLFunShareVideoResponse() override;
};

#endif
