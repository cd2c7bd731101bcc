// "CU_GetMenuTool": the menu tool settings.
//
//   request   the head alone (URL written; body and content type as the
//             sender left them)
//   answer    the head alone, body untouched
//
// The settings travel in a body the answering host puts into the frame; both
// readers need the whole body inline.
#ifndef CFL_CU_GETMENUTOOL_H
#define CFL_CU_GETMENUTOOL_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCU_GetMenuToolRequest : public CFLMessageRequest {
public:
    // Method POST.
    CFLCU_GetMenuToolRequest();
    ~CFLCU_GetMenuToolRequest() override;
    // Writes the URL and the head with the body the sender left (or the
    // attached large body).
    int serialize() override;
    // Reads no body.
    int deserialize(char* data, int len) override;
};

class FERRIN_API CFLCU_GetMenuToolResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCU_GetMenuToolResponse();
    ~CFLCU_GetMenuToolResponse() override;
};

#endif
