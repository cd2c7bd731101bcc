// "cuGetPeopleCount": the people-count records of a period.
//
//   request   UrlHelper  _begin_time=..&_end_time=..
//   answer    the head alone, content type 1; the records travel as a
//             document that encode() builds and the sender attaches as the
//             large body (the host reads _encodeBuf):
//
//       <?xml version="1.0" encoding="UTF-8"?>
//       <root>
//           <Data beginTime=".." endTime=".." count_in_ship=".." count_out_ship=".."
//                 memo=".." department_code=".." />   (one tab per level)
//       </root>
//
// Texts travel as they stand (an "&" or "=" inside a value breaks the pairs);
// a key that is absent reads as 0 or the empty text.
#ifndef CFL_CU_GETPEOPLECOUNT_H
#define CFL_CU_GETPEOPLECOUNT_H

#include <string>
#include <vector>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// One people-count record.
struct PeopleCount {
    std::string begin_time;       // start of the period
    std::string end_time;         // end of the period
    int32 count_in_ship;          // people who came in
    int32 count_out_ship;         // people who went out
    std::string memo;             // remark
    std::string department_code;  // department (organisation) code
};

// serialize(): the URL and the pairs, content type 5. deserialize(): the
// bytes used, or -1 when the frame does not parse or a body below 8192 bytes
// has not fully arrived; the inline body is read also when Content-Length
// announces 8192 or more.
class FERRIN_API CFLCUGetPeopleCountRequest : public CFLMessageRequest {
public:
    CFLCUGetPeopleCountRequest();
    ~CFLCUGetPeopleCountRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    std::string _begin_time;  // "_begin_time"
    std::string _end_time;    // "_end_time"
};

// serialize() sets content type 1 and writes the head (Content-Length: the
// attached large body's length, else the length of the body text left in
// the record); deserialize() reads the head in the large-1 shape and no body.
class FERRIN_API CFLCUGetPeopleCountResponse : public CFLHeadResponse<cfl::Shape::Large1, 1> {
public:
    CFLCUGetPeopleCountResponse();
    ~CFLCUGetPeopleCountResponse() override;

    // Replaces _encodeBuf with the document of _infoVec, one "Data" per
    // record in order (an empty list gives an empty "root").
    int32 encode();
    // Empties _infoVec, then reads a record from the first "Data" of the
    // top-level "root" and from every node after it, whatever its name (an
    // absent attribute gives 0 or the empty text); the text ends at its
    // first NUL. 0 (also without "root" or "Data": no records); -1 for a
    // text that does not parse (the list is empty then), one above the
    // allocation cap (the list unchanged), or once the records would pass
    // that cap (those read so far kept).
    int32 decode(std::string const& data);

    std::vector<PeopleCount> _infoVec;  // the records
    std::string _encodeBuf;             // the document built by encode()
};

#endif
