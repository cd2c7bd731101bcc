// "shareVideo": a client shares a list of live or recorded videos with a
// list of users. The request's head travels alone (content type 1, no URL
// of its own); its document is built by encode() and sent as the large
// body:
//
//   <Video>
//     <Message>..</Message><Name>..</Name>
//     <VideoList id=".." type=".." subStream=".." mobile="..">    one per video
//       <planID>..</planID><playbackTime>..</playbackTime>
//     </VideoList>
//   </Video>
//   <userId>
//     <userIdList id=".."/>                                       one per user
//   </userId>
//
// The answer is the salt alone ("useless", required on reading).
#ifndef CFL_CU_SHAREVIDEO_H
#define CFL_CU_SHAREVIDEO_H

#include <list>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The host fills the lists and texts, calls encode() and attaches _encodebuf
// (_encodelen bytes) as the large body before it sends the request; a
// receiver gives the inline body or the large body delivered with the
// message to decode().
class FERRIN_API CFLCUShareVideoRequest : public CFLMessageRequest {
public:
    // One shared video.
    struct _video {
        char _cameraId[64];    // attribute "id", at most 63 characters
        int32 _type;           // attribute "type"
        int32 _subStream;      // attribute "subStream": main or sub stream
        int32 _isMobile;       // attribute "mobile": a mobile client
        uint64 _planID;        // value "planID"
        uint64 _playbacktime;  // value "playbackTime", for a recorded video
    };
    typedef std::list<_video> VideoList;

    CFLCUShareVideoRequest();
    ~CFLCUShareVideoRequest() override;
    // The head alone, content type 1, no URL of its own (url as the sender
    // left it); Content-Length announces the attached large body.
    int serialize() override;
    // Reads the head in the large-2 shape and no body.
    int deserialize(char* data, int len) override;

    // Builds the document from the fields into a new _encodebuf (the text
    // and a NUL; _encodelen the text's length; the numbers of a record and
    // the user ids as unsigned 32-bit values, the plan and playback time as
    // unsigned 64-bit ones).
    int encode();
    // Reads a document of len bytes at text (an earlier NUL ends it):
    // _message and _name (cut at 255 and 63 characters), then appends a
    // record per "VideoList" to _videoList (a record without "planID" or
    // "playbackTime" has 0 there) and an id per "userIdList" to _userId; the
    // lists are not emptied first. 0; -1 for a null text, a negative len or
    // one above 64 MiB, a text that does not parse (an empty one too), a
    // missing "Video", "Message", "Name" or "userId", or
    // once the records read would pass 64 MiB: what was read before stays.
    int decode(char* text, int len);

    VideoList _videoList;      // the videos that are shared
    std::list<int32> _userId;  // the users they are shared with
    char _message[256];        // "Message": text to the users
    char _name[64];            // "Name" of the sharing
    char* _encodebuf;          // the encoded document, owned
    int32 _encodelen;          // its length without the NUL
};

class FERRIN_API CFLCUShareVideoResponse : public CFLSaltRequiredResponse {
public:
    CFLCUShareVideoResponse();
    ~CFLCUShareVideoResponse() override;
};

#endif
