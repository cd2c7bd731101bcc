// The shared base of the answers that name a client: a TinyXML body with the
// elements "clientname", "level" and "useless" (the salt), in that order.
//
//   writing   "clientname" (the text of _clientName), "level" (_clientLevel
//             as "%u": a negative level travels as the unsigned value of its
//             32 bits), "useless" (the salt, empty in a new message);
//             content type 1; -1 and no frame when the document does not
//             fit the body
//   reading   "clientname" and "level" are optional: a missing element, or
//             one without text, leaves its field; "clientname" keeps at
//             most 63 characters, "level" the low bits that fit the member.
//             "useless" is required: without it the reading gives -1 (the
//             two fields read before it keep their new values); without
//             text it keeps the salt, else its first 3 characters become
//             the salt.
//
// The knobs are template arguments, so that a class built on the base keeps
// the layout of one that declares the two fields itself:
//   Level    the member type of _clientLevel (uint8 for most answers)
//   S        the deserialize shape; with ReadOn the inline part of a frame
//            whose Content-Length is 8192 or more is read too
//
//     class FERRIN_API CFLCUSnapResponse : public CFLClientNameResponse<> {
//     public:
//         CFLCUSnapResponse() : CFLClientNameResponse(CFL_CU_SNAP) {}
//     };
//
// The combinations compiled into the library are listed in
// CFL_CLIENT_NAME_RESPONSES below (instantiated in CFL_ClientNameResponse.cpp);
// another one needs one more entry there. The contract of every message
// (CFLMessage's, CFL_Message.h) holds: a message object is used by one
// thread at a time; the base owns nothing beyond it.
#ifndef CFL_CLIENTNAMERESPONSE_H
#define CFL_CLIENTNAMERESPONSE_H

#include "CFL_BodyShapes.h"
#include "CFL_Message.h"

template <class Level = uint8, cfl::Shape S = cfl::Shape::Plain, bool ReadOn = false>
class FERRIN_API CFLClientNameResponse : public CFLMessageResponse {
public:
    ~CFLClientNameResponse() override;
    int serialize() override;
    // The bytes used; -1 for a frame that does not parse, a document that
    // does not parse (after an "Error in" line on standard output), no
    // "body" or no "useless"; a short body gives -1 (-2 in Shape::Large2).
    int deserialize(char* data, int len) override;

    char _clientName[64];  // "clientname"
    Level _clientLevel;    // "level"

protected:
    // Empty name, level 0; stores the operation code.
    explicit CFLClientNameResponse(uint32 operation);
};

// The combinations compiled into the library.
#define CFL_CLIENT_NAME_RESPONSES(X) \
    X(uint8, cfl::Shape::Plain, false) X(uint8, cfl::Shape::Large2, true) X(int32, cfl::Shape::Plain, false)
#define CFL_CLIENT_NAME_EXTERN(L, S, R) extern template class CFLClientNameResponse<L, S, R>;
CFL_CLIENT_NAME_RESPONSES(CFL_CLIENT_NAME_EXTERN)
#undef CFL_CLIENT_NAME_EXTERN

#endif
