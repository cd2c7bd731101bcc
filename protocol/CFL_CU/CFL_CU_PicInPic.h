// Picture-in-picture layouts of a device channel: "CU_SetPicInPic" sends a
// layout (a split mode, the device and channel of the big picture and any
// number of small pictures, each a channel in a rectangle), "CU_GetPicInPic"
// asks for the layout of a device and is answered with the same document,
// "CU_GetPicInPicCap" asks which split modes a device supports.
//
//   set request       the head alone; the layout document that encode()
//                     builds travels as the large body
//   set answer        TinyXML "useless" (the salt, required)
//   cap / get request URL-form  id=<device>
//   cap answer        the head alone; the capability document
//   get answer        the head alone; the layout document
//
//   layout        <PicInPic>
//                   <BigPic flag=".." mode=".." DevId=".." channel=".." count="n">
//                     <SmallPic channel=".." left=".." top=".." right=".." bottom=".."/> ...
//                   </BigPic>
//                 </PicInPic>
//   capability    <SplitModeCap>
//                   <SplitModes count="n"><SplitMode flag=".." mode=".."/> ...</SplitModes>
//                 </SplitModeCap>
//
// The document classes keep the encoded document with its NUL (_dataLen
// counts it), so the body sent ends with that NUL. Their heads carry no URL
// or content type of their own; Content-Length announces the attached large
// body. They read the head in the large-2 shape and no body, so a document of
// 8192 bytes or more, which arrives apart from the frame, is taken; the host
// then hands the inline body or the large body to decode().
#ifndef CFL_CU_PICINPIC_H
#define CFL_CU_PICINPIC_H

#include <deque>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

struct SPLIT_MODE {
    uint32 _flag;  // flag of the split mode
    uint32 _mode;  // split mode (screen layout) code
};

struct SMALLPIC_INFO {
    uint32 _channel;  // channel shown in the small picture
    uint32 _left;     // its rectangle
    uint32 _top;
    uint32 _right;
    uint32 _bottom;
};

struct BIGPIC_INFO {
    SPLIT_MODE _splitMode;                    // split mode of the layout
    char _deviceId[64];                       // device of the big picture
    uint32 _channel;                          // channel of the big picture
    std::deque<SMALLPIC_INFO> _smallPicInfo;  // the small pictures, in order
};

// encode() builds the layout document of _picInfo into a new _data (the
// text and its NUL; _dataLen the text's length plus 1). decode() reads the
// layout document of the len bytes at text (an earlier NUL ends it) into
// _picInfo ("DevId" cut to 63 characters); the small pictures are read only
// when "count", taken as a signed number, is above 0, and then every
// "SmallPic" there is, appended to those the queue holds. 0; -1 for a null
// text or a len below 1 (nothing changed); -1 for a text that does not load,
// lacks "PicInPic" or "BigPic", or announces small pictures it does not hold,
// and once the small pictures would pass 64 MiB (what was read before kept).
// GetEncodeBuf() stays valid until the next encode().
class FERRIN_API CFLCUSetPicInPicRequest : public CFLHeadRequest<cfl::UrlKind::None, cfl::Shape::Large2> {
public:
    CFLCUSetPicInPicRequest();
    ~CFLCUSetPicInPicRequest() override;

    int32 encode();
    int32 decode(char* text, int32 len);
    char* GetEncodeBuf();
    uint32 GetEncodeBufLen();

    char* _data;      // the encoded document, owned
    uint32 _dataLen;  // its length plus the NUL
    BIGPIC_INFO _picInfo;
};

class FERRIN_API CFLCUSetPicInPicResponse : public CFLSaltRequiredResponse {
public:
    CFLCUSetPicInPicResponse();
    ~CFLCUSetPicInPicResponse() override;
};

// "id=<device>" through a 128-byte line, content type 5; read through a
// 128-byte buffer, "id" cut to 31 characters (a body without it leaves the
// field).
class FERRIN_API CFLCUGetPicInPicCapRequest : public CFLMessageRequest {
public:
    CFLCUGetPicInPicCapRequest();
    ~CFLCUGetPicInPicCapRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[32];  // "id"
};

// The capability document: encode() and decode() as for the layout, over
// _splitMode ("SplitMode" elements read when the "count" of "SplitModes" is
// above 0, appended).
class FERRIN_API CFLCUGetPicInPicCapResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUGetPicInPicCapResponse();
    ~CFLCUGetPicInPicCapResponse() override;

    int32 encode();
    int32 decode(char* text, int32 len);
    char* GetEncodeBuf();
    uint32 GetEncodeBufLen();

    char* _data;                        // the encoded document, owned
    uint32 _dataLen;                    // its length plus the NUL
    std::deque<SPLIT_MODE> _splitMode;  // the supported modes
};

class FERRIN_API CFLCUGetPicInPicRequest : public CFLMessageRequest {
public:
    CFLCUGetPicInPicRequest();
    ~CFLCUGetPicInPicRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[32];  // "id"
};

// The layout document, as the set request has it.
class FERRIN_API CFLCUGetPicInPicResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUGetPicInPicResponse();
    ~CFLCUGetPicInPicResponse() override;

    int32 encode();
    int32 decode(char* text, int32 len);
    char* GetEncodeBuf();
    uint32 GetEncodeBufLen();

    char* _data;      // the encoded document, owned
    uint32 _dataLen;  // its length plus the NUL
    BIGPIC_INFO _picInfo;
};

#endif
