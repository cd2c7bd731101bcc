// "linkedResource": the resources linked with one another, as the hosts lay
// them out.
//
//   request   the head alone: URL, and the content type and body the sender
//             left in the record (Content-Length announcing the body)
//   answer    the head alone: the data is the body the answering host
//             supplies (as the large body when it is long); read in the
//             large-2 shape, body untouched
#ifndef CFL_CU_LINKEDRESOURCE_H
#define CFL_CU_LINKEDRESOURCE_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLGetLinkedResourceRequest : public CFLMessageRequest {
public:
    CFLGetLinkedResourceRequest();
    ~CFLGetLinkedResourceRequest() override;
    int serialize() override;
    // The body stays in the record.
    int deserialize(char* data, int len) override;
};

class FERRIN_API CFLGetLinkedResourceResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLGetLinkedResourceResponse();
    ~CFLGetLinkedResourceResponse() override;
};

#endif
