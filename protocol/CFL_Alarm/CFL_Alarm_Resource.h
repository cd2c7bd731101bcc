// Resources of the alarm service: "GetResource" asks for one by its URL,
// "SendResource" sends one.
//
//   GetResource request   URL-form   ResURL=..
//   the other three       head only: the body or large body the host placed
//
// The URL-form request puts its pair behind any text the host left in the
// body, and serializing again gives the same frame.
#ifndef CFL_ALARM_RESOURCE_H
#define CFL_ALARM_RESOURCE_H

#include <string>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLGetResourceRequest : public CFLMessageRequest {
public:
    CFLGetResourceRequest();
    ~CFLGetResourceRequest() override;
    // A URL longer than 376 characters is sent cut to its first 376.
    int serialize() override;
    int deserialize(char* data, int len) override;

    std::string m_resURL;  // "ResURL", raw: the whole trimmed rest of the body
};

// Head-only answer: deserialize() takes a Content-Length of 8192 or more at
// once and gives -2 for a short inline body.
class FERRIN_API CFLGetResourceResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLGetResourceResponse();
    ~CFLGetResourceResponse() override;
};

class FERRIN_API CFLSendResourceRequest : public CFLMessageRequest {
public:
    CFLSendResourceRequest();
    ~CFLSendResourceRequest() override;
    // Writes the head with content type 5 and the body the host placed:
    // Content-Length is the attached large body's length when one is
    // attached, else the length of the body text.
    int serialize() override;
    // Reads the head only and accepts a large body.
    int deserialize(char* data, int len) override;
};

class FERRIN_API CFLSendResourceResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLSendResourceResponse();
    ~CFLSendResourceResponse() override;
};

#endif
