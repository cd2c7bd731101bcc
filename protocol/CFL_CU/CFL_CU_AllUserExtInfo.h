// "allUserExtInfo": the extended information of all users.
//
//   request   the head alone: body emptied, content type 5, Content-Length 0
//   answer    the head alone, read in the large-2 shape, body untouched
//
// The answer's data is a body the answering host puts into the frame (or
// attaches as the large body); its layout is the hosts' own.
#ifndef CFL_CU_ALLUSEREXTINFO_H
#define CFL_CU_ALLUSEREXTINFO_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLAllUserExtInfoRequest : public CFLMessageRequest {
public:
    // Method POST.
    CFLAllUserExtInfoRequest();
    ~CFLAllUserExtInfoRequest() override;
    // Empties the whole inline body whatever it held and writes the head
    // (Content-Length 0, or the attached large body's length).
    int serialize() override;
    // Reads no body.
    int deserialize(char* data, int len) override;
};

class FERRIN_API CFLAllUserExtInfoResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLAllUserExtInfoResponse();
    ~CFLAllUserExtInfoResponse() override;
};

#endif
