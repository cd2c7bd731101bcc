// "AppAlarm": an alarm whose body the sending application supplies whole.
// The classes add no fields and no body of their own.
//
//   request  head only: the body the sender put into _body (or attached as
//            the large body) travels as it stands, with the content type the
//            sender set; Content-Length announces exactly the bytes sent
//            (the large body's length, else the length of the body text, 0
//            for an empty body)
//   answer   head only, with whatever body the answering side placed
//
// The receiver finds the request's body in _body after deserialize(), or
// delivered apart as the large body when Content-Length is 8192 or more.
#ifndef CFL_CU_APPALARM_H
#define CFL_CU_APPALARM_H

#include "../CFL_SaltMessages.h"

class FERRIN_API CFLAppAlarmRequest : public CFLHeadRequest<cfl::UrlKind::Plain, cfl::Shape::Large2> {
public:
    CFLAppAlarmRequest();  // method POST
    ~CFLAppAlarmRequest() override;
};

class FERRIN_API CFLAppAlarmResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLAppAlarmResponse();
    ~CFLAppAlarmResponse() override;
};

#endif
