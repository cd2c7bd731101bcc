// "cuReportPeopleCount": one people-count record reported.
//
//   request   UrlHelper  _begin_time=..&_count_in_ship=..&_count_out_ship=..
//                        &_end_time=..&_memo=..&_department_code=..
//   answer    the head alone, content type 5
//
// Texts travel as they stand (an "&" or "=" inside a value breaks the pairs);
// a key that is absent reads as 0 or the empty text.
#ifndef CFL_CU_REPORTPEOPLECOUNT_H
#define CFL_CU_REPORTPEOPLECOUNT_H

#include <string>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// serialize(): the URL and the pairs, content type 5. deserialize(): the
// bytes used, or -1 when the frame does not parse or a body below 8192 bytes
// has not fully arrived; the inline body is read also when Content-Length
// announces 8192 or more.
class FERRIN_API CFLCUReportPeopleCountRequest : public CFLMessageRequest {
public:
    CFLCUReportPeopleCountRequest();
    ~CFLCUReportPeopleCountRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    std::string _begin_time;       // "_begin_time"
    std::string _end_time;         // "_end_time"
    int32 _count_in_ship;          // "_count_in_ship"
    int32 _count_out_ship;         // "_count_out_ship"
    std::string _memo;             // "_memo"
    std::string _department_code;  // "_department_code"
};

// The head alone, content type 5; deserialize() reads it in the large-1
// shape.
class FERRIN_API CFLCUReportPeopleCountResponse : public CFLHeadResponse<cfl::Shape::Large1, 5> {
public:
    CFLCUReportPeopleCountResponse();
    ~CFLCUReportPeopleCountResponse() override;
};

#endif
