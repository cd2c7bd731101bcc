// "DownLoadLogoPic": asks for the logo picture, giving the time of the last
// update the asker holds. The request is sent with GET to a URL ending in
// "?", its one pair in the body:
//
//   request    URL-form   m_lastUpdateTime=..
//   response   head only; a picture the host attaches travels as its body
//              (from 8192 bytes on as the large body)
#ifndef CFL_CU_DOWNLOADLOGOPIC_H
#define CFL_CU_DOWNLOADLOGOPIC_H

#include "../CFL_Message.h"

class FERRIN_API CFLCUDownLoadLogoPicRequest : public CFLMessageRequest {
public:
    // Time 0, method GET.
    CFLCUDownLoadLogoPicRequest();
    ~CFLCUDownLoadLogoPicRequest() override;
    // Writes the frame; the body is cleared and holds only the pair.
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 m_lastUpdateTime;  // "m_lastUpdateTime"
};

class FERRIN_API CFLCUDownLoadLogoPicResponse : public CFLMessageResponse {
public:
    CFLCUDownLoadLogoPicResponse();
    ~CFLCUDownLoadLogoPicResponse() override;
    // Writes the head; a body and content type the host put into the frame
    // travel as they stand.
    int serialize() override;
    // Reads the head, not the body: the bytes used; -1 when it does not
    // parse, -2 while an inline body is incomplete; a Content-Length of 8192
    // or more is accepted at once (the body follows as the large body).
    int deserialize(char* data, int len) override;
};

#endif
