// "CU_CMSDirSearch": a directory search under an organisation code.
//
//   request   UrlHelper  szCoding=..
//   answer    the head alone: the result is the body the answering host
//             supplies; read in the plain shape (so it must fit the inline
//             body), body untouched
//
// The request's reader assigns its field: a body without "szCoding" gives an
// empty code.
#ifndef CFL_CU_CMSDIRSEARCH_H
#define CFL_CU_CMSDIRSEARCH_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCU_CMSDirSearchRequest : public CFLMessageRequest {
public:
    CFLCU_CMSDirSearchRequest();
    ~CFLCU_CMSDirSearchRequest() override;
    // Replaces the body with the pair.
    int serialize() override;
    int deserialize(char* data, int len) override;

    char szCoding[64];  // "szCoding"
};

class FERRIN_API CFLCU_CMSDirSearchResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCU_CMSDirSearchResponse();
    ~CFLCU_CMSDirSearchResponse() override;
};

#endif
