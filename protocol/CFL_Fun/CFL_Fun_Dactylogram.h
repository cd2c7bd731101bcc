// Fingerprints (dactylograms) carried as texts: "GetDactylogram" asks for a
// fingerprint by two identifiers and is answered with it as one text;
// "CheckDactylogram" sends an environment id with a fingerprint text and is
// answered with a state number.
//
//   requests  URL-form bodies, content type 5, POST: each pair formatted in
//             a 384-byte line, so a value keeps at most 379 characters as
//             the last pair and 378 ("rid") or 376 ("envID") as the first
//             one, which always keeps its "&"; read through a 4224-byte
//             pair buffer, each trimmed value replacing the whole string
//   answers   TinyXML bodies, content type 1, the one element optional; read
//             in the large-2 shape, the inline body read also when the head
//             announces 8192 bytes or more
//
// What the identifiers and the fingerprint text hold is the hosts' business:
// they are texts of any length.
#ifndef CFL_FUN_DACTYLOGRAM_H
#define CFL_FUN_DACTYLOGRAM_H

#include <string>

#include "../CFL_Message.h"

class FERRIN_API CFLGetDactylogramRequest : public CFLMessageRequest {
public:
    CFLGetDactylogramRequest();
    ~CFLGetDactylogramRequest() override;
    int serialize() override;
    // Keys that do not come leave their strings.
    int deserialize(char* data, int len) override;

    std::string m_rid;  // "rid"
    std::string m_did;  // "did", last
};

class FERRIN_API CFLGetDactylogramResponse : public CFLMessageResponse {
public:
    CFLGetDactylogramResponse();
    ~CFLGetDactylogramResponse() override;
    int serialize() override;
    // The bytes used; -1 for a frame or document that does not parse or no
    // "body"; -2 while a body below 8192 bytes is incomplete. No "str" (or
    // one without text) leaves the string.
    int deserialize(char* data, int len) override;

    std::string m_str;  // "str", the fingerprint
};

class FERRIN_API CFLCheckDactylogramRequest : public CFLMessageRequest {
public:
    CFLCheckDactylogramRequest();
    ~CFLCheckDactylogramRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    std::string m_envID;  // "envID"
    std::string m_str;    // "str", the fingerprint, last
};

class FERRIN_API CFLCheckDactylogramResponse : public CFLMessageResponse {
public:
    CFLCheckDactylogramResponse();
    ~CFLCheckDactylogramResponse() override;
    int serialize() override;
    // As CFLGetDactylogramResponse; "state" is read back bit for bit from
    // the unsigned text it is written as.
    int deserialize(char* data, int len) override;

    int32 m_state;  // "state", written "%u"
};

#endif
