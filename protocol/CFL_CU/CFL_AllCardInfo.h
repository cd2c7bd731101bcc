// "allCardInfo": the information of all cards. The request carries nothing;
// the answer's body is the sender's own (placed inline or attached as the
// large body) and the class neither builds nor reads it.
//
//   request   the head alone, an empty body, content type 5
//   answer    the head alone, with the sender's body if any
#ifndef CFL_ALLCARDINFO_H
#define CFL_ALLCARDINFO_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLAllCardInfoRequest : public CFLMessageRequest {
public:
    // Method POST.
    CFLAllCardInfoRequest();
    ~CFLAllCardInfoRequest() override;
    // Empties the inline body and writes the head: Content-Length 0 (or the
    // attached large body's length).
    int serialize() override;
    // No body is read.
    int deserialize(char* data, int len) override;
};

// The head alone: a body of 8192 bytes or more is taken as announced (it
// follows as the large body); a shorter one that has not fully arrived
// gives -2.
class FERRIN_API CFLAllCardInfoResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLAllCardInfoResponse();
    ~CFLAllCardInfoResponse() override;
};

#endif
