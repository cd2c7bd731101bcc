// The web post family: requests posted to a web server's administration
// actions as ordinary form posts, and the server's short answers.
//
// Every request goes out as a POST to "http://<address><action path>" (no
// port) with the content type
// "application/x-www-form-urlencoded;charset=UTF-8". Its form body takes one
// of two roads:
//   - large-body post (CFLWebLargePost, CFLWebLargeOrgPost): encode() builds
//         domainId=<n>&sessionId=<n>[&orgCode=<text>]&<key>=<document>
//     in the message's own buffer (a few posts write "sessionId" alone); the
//     host attaches getEncodeBuf()/getEncodeLen() as the large body and
//     sends the message; serialize() writes the head only, announcing the
//     attached body's length.
//   - inline post (CFLWebFormPost): serialize() writes the two numbers, in
//     the class's order, and one text pair last into the frame body (the
//     user-channel delete writes them through UrlHelper, signed).
//   - head only (CFLWebHeadPost): no body of its own.
// The values travel raw and unescaped, as the web servers read them: a
// document or code holding "&", "+" or "%" reaches the server as it is.
// Numbers are written "%u", so -1 travels as 4294967295, except where a post
// writes them signed. The last value has no "&" behind it.
//
// A request's reader takes the head only and keeps none of the fields. The
// answers are a short result text (CFLWebResultResponse) or the head alone
// (CFLWebHeadResponse). Every reader of the family refuses (-1) a head that
// does not parse, a body shorter than its Content-Length and a
// Content-Length above 8192.
//
// A class states only its operation code; its action path, the order of its
// number pairs and the key of its last value are its row of the post table
// in CFL_Web_Post.cpp, found by the code. serialize() and encode() give -1
// for a code that has no row.
//
//     class FERRIN_API CFLWebAddALLOrganizationRequest : public CFLWebLargePost {
//     public:
//         CFLWebAddALLOrganizationRequest() : CFLWebLargePost(CFL_WEB_ADD_ALLORG) {}
//     };
//
// The contract of every message (CFLMessage's, CFL_Message.h) holds: used
// by one thread at a time; a post owns its document and its form body.
#ifndef CFL_WEB_POST_H
#define CFL_WEB_POST_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The numbers every web post holds, first among its fields. (Both records
// carry the export macro so that the large-body post instantiated over them
// below is exported with its type information and members.)
struct FERRIN_API CFLWebPostIds {
    int _sessionId;  // "sessionId"
    int _domainId;   // "domainId" (held but not posted by the "sessionId" alone posts)
};

// The same followed by the organisation code of the large-body posts that
// carry one ("orgCode", after the numbers).
struct FERRIN_API CFLWebPostOrgIds {
    int _sessionId;
    int _domainId;
    char _orgCode[4096];
};

// A large-body post. Fields in declared order: the numbers of Ids, then
// _len, _data, _encodeBuf, _encodeLen.
template <class Ids>
class FERRIN_API CFLWebLargePostOf : public CFLMessageRequest, public Ids {
public:
    ~CFLWebLargePostOf() override;

    // Writes the head: the URL, the form content type and Content-Length =
    // the attached large body's length (else the length of a body text the
    // caller left in the frame, 0 in a new message).
    int serialize() override;
    // Reads the head (shape plain); no field is kept.
    int deserialize(char* data, int len) override;

    // Replaces the document with a terminated copy of len bytes of data (no
    // document, _len 0, for null data or len 0). data may point into the
    // document held.
    void setData(const char* data, unsigned int len);
    char* getData() { return _data; }
    uint32 getDataLen() { return _len; }
    // Builds the form body into a new zeroed buffer of at least _len + 1024
    // bytes (4224 with orgCode), replacing the old one: the number pairs,
    // the orgCode pair where the class has one, then the last key, "=" and
    // the document up to its first NUL. _encodeLen is the text's length.
    // 0, or -1 with nothing changed when _len is not 0 but there is no
    // document, when _len does not fit an int, when the buffer would pass
    // 64 MiB or memory runs out, and for a code without a row.
    int encode();
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }

    uint32 _len;       // length of _data
    char* _data;       // the document, owned, terminated
    char* _encodeBuf;  // the form body encode() built, owned
    int32 _encodeLen;  // length of the text in _encodeBuf

protected:
    explicit CFLWebLargePostOf(uint32 operation);
};

typedef CFLWebLargePostOf<CFLWebPostIds> CFLWebLargePost;
typedef CFLWebLargePostOf<CFLWebPostOrgIds> CFLWebLargeOrgPost;
extern template class CFLWebLargePostOf<CFLWebPostIds>;
extern template class CFLWebLargePostOf<CFLWebPostOrgIds>;

// An inline post: _sessionId and _domainId, then the class's one text field
// of 4096 bytes, which its serialize() hands to writeForm().
class FERRIN_API CFLWebFormPost : public CFLMessageRequest, public CFLWebPostIds {
public:
    ~CFLWebFormPost() override;
    // Reads the head (shape plain); no field is kept.
    int deserialize(char* data, int len) override;

protected:
    explicit CFLWebFormPost(uint32 operation);
    // Writes the frame: the URL, a body that replaces the old one (the two
    // number pairs in the row's order, then the row's key, "=" and text,
    // whole, up to its terminator or its 4096 bytes), the form content type
    // and Content-Length. 0, or -1 when the address holds a blank or a
    // control character, the URL does not fit or the frame is refused.
    int writeForm(const char (&text)[4096]);
    // The same through the UrlHelper road with signed numbers ("-1") and the
    // 1024-byte text of the user-channel posts: the body replaces the old
    // one, "&" behind every pair but the last, nothing escaped.
    int writeSignedForm(const char (&text)[1024]);
};

// A web post that is the head alone: serialize() writes the URL from the
// row's path, the form content type and the body as the caller left it in
// the frame (Content-Length its text's length, 0 in a new message, or the
// attached large body's); a code without a row gives -1. Posts that build
// their URL another way override serialize(). deserialize() reads the head
// (shape plain) and keeps nothing.
class FERRIN_API CFLWebHeadPost : public CFLMessageRequest {
public:
    ~CFLWebHeadPost() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

protected:
    explicit CFLWebHeadPost(uint32 operation);
};

// A result-text answer: _result holds at most the first 15 characters of
// the answer's body, up to its first NUL.
class FERRIN_API CFLWebResultResponse : public CFLMessageResponse {
public:
    ~CFLWebResultResponse() override;

    // Writes the frame with the body the caller placed (_result is not
    // written); Content-Length is that body's length (or the attached large
    // body's).
    int serialize() override;
    // Reads the frame (shape plain); _result is cleared and takes the body
    // text read within its length. The bytes used, or -1 with _result
    // unchanged.
    int deserialize(char* data, int len) override;

    char _result[16];

protected:
    explicit CFLWebResultResponse(uint32 operation);
};

// A head-only answer: the head read in shape plain, nothing kept (its body
// stays in the frame); written with the body the caller placed.
typedef CFLHeadResponse<cfl::Shape::Plain> CFLWebHeadResponse;

#endif
