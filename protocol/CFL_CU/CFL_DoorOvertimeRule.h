// "doorOvertimeRule": an overtime rule of five levels, each with a time
// value; the answer only acknowledges.
//
//   request   UrlHelper  level1=..&..&level5=..&time1=..&..&time5=..   (no "&" at the end)
//   answer    the head alone
//
// Levels travel as signed 32-bit decimals, times as signed 64-bit ones, and
// come back at the same width. The request's reader sets every field: a key
// the body lacks gives 0.
#ifndef CFL_DOOROVERTIMERULE_H
#define CFL_DOOROVERTIMERULE_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLDoorOvertimeRuleRequest : public CFLMessageRequest {
public:
    // Every level and time 0; method POST.
    CFLDoorOvertimeRuleRequest();
    ~CFLDoorOvertimeRuleRequest() override;
    // Replaces the whole body.
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _levels[5];  // "level1" .. "level5"
    int64 _times[5];   // "time1" .. "time5"
};

// The head alone: a body the sender placed (or attached) travels as it is;
// the reader takes no body and needs the whole announced body inline.
class FERRIN_API CFLDoorOvertimeRuleResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLDoorOvertimeRuleResponse();
    ~CFLDoorOvertimeRuleResponse() override;
};

#endif
