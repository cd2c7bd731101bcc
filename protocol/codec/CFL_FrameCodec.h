// Frames of a message: the deserialize shapes (how much of a frame must have
// arrived), the request URL and content type, head-only writing and reading,
// and where a writer's body text goes (inline, or as the large body).
//
// Internal to the message sources (protocol/codec/).
#ifndef CFL_FRAMECODEC_H
#define CFL_FRAMECODEC_H

#include <string>

#include "../CFL_BodyShapes.h"

class CFLMessage;
class CFLMessageRequest;
class CFLMessageResponse;
class HTTPCommon;

namespace cfl {

// ---- deserialize shapes -------------------------------------------------------

// Shape (Plain, Large1, Large2): see protocol/CFL_BodyShapes.h.

// Parses the frame of len bytes at data into frame and applies shape.
// Returns the bytes used (> 0), or -1 / -2. *readBody tells whether the
// inline body holds the whole body (false for an announced large body unless
// readInlineOfLarge is set).
int parseFrame(HTTPCommon& frame, char* data, int len, Shape shape, bool* readBody, bool readInlineOfLarge = false);

// Head-only reading: parses the frame and applies the shape; the body, if
// any, stays in the record (or follows as the large body).
int readHead(HTTPCommon& frame, char* data, int len, Shape shape);

// Writes the frame into the record's output buffer: 0, or -1 when the frame
// writer refuses it (it does not fit, or a header would be broken).
int writeFrame(HTTPCommon& frame);

// Replaces the inline body with the len bytes at text (the rest of the body
// zeroed, so the text is terminated) and sets Content-Length to len. For
// bodies built by a helper of their own. 0, or -1 when text is null, len is
// negative or the text does not fit in 8191 bytes (record unchanged).
int setInlineBody(HTTPCommon& frame, const char* text, int len);
// The same for a whole text.
int setInlineBody(HTTPCommon& frame, const std::string& text);

// kKeepContentType leaves the content type as it is (for the finish() and
// writeHead() knobs; protocol/CFL_BodyShapes.h).

// ---- request URL ------------------------------------------------------------

// UrlKind (Plain, Question, None): see protocol/CFL_BodyShapes.h.
// Writes the request URL from the destination and the operation name.
void writeRequestUrl(CFLMessageRequest& req, UrlKind kind = UrlKind::Plain);

// Web posts name a path instead of the operation:
//   NoPort: "http://<address><path>", the path as it stands (it normally
//           begins with "/"; an empty path ends the URL at the address);
//   Port:   "http://<address>:<port>/<path>", the path as it stands (one
//           that begins with "/" gives a doubled "/").
// Nothing is escaped. 0; -1 with url unchanged when the address or the path
// holds a blank, a NUL or another control character, or when the URL does
// not fit the 1024-byte url field. Then writeHead() with UrlKind::None.
enum class PathUrl { NoPort, Port };
int writePathUrl(CFLMessageRequest& req, const std::string& path, PathUrl kind = PathUrl::NoPort);

// The form content type of web posts: code 0 with the text below in
// contentTypeString. Taken by writeHead() and the finish() of the URL-form
// and UrlHelper writers like a content-type code.
const int kFormContentType = -101;
extern const char* const kFormContentTypeText;  // "application/x-www-form-urlencoded;charset=UTF-8"
// Sets a content-type code, kFormContentType, or nothing (kKeepContentType).
void setContentType(HTTPCommon& frame, int contentType);

// Head-only writing: the request URL (by kind), the content type (or
// kKeepContentType) and the frame, with one rule for the head's
// Content-Length, so that it always announces the bytes that follow:
//   Keep:  the body the caller put into the record travels as it stands.
//          Content-Length is the attached large body's length when one is
//          attached (getLargeBody()); else a Content-Length of 8192 or more
//          that the caller set stays (a large body it sends behind the head
//          itself); else it is the length of the body text (up to its first
//          NUL). A body text of 8192 bytes, which cannot travel inline,
//          gives -1.
//   Clear: the inline body is emptied; Content-Length is the attached large
//          body's length, or 0 without one.
//   AsSet: body and Content-Length as the caller or the class set them (a
//          Content-Length of 0 takes the body text's length), for the
//          classes whose head announces a length of their own choosing (an
//          encoded text the sender attaches later, a binary inline body).
// 0, or -1 when the frame is refused.
enum class HeadBody { Keep, Clear, AsSet };
int writeHead(CFLMessageRequest& req, UrlKind url = UrlKind::Plain, int contentType = kKeepContentType,
              HeadBody body = HeadBody::Keep);
int writeHead(CFLMessageResponse& res, int contentType = kKeepContentType, HeadBody body = HeadBody::Keep);
// The same with a URL from a path text (writePathUrl): -1, nothing written,
// when writePathUrl refuses the path.
int writeHead(CFLMessageRequest& req, const std::string& path, PathUrl url, int contentType = kKeepContentType,
              HeadBody body = HeadBody::Keep);

// What UrlFormWriter::finish() does with a body of more than 8191
// characters, which the inline body cannot hold:
//   Refuse:    -1, nothing sent (the rule).
//   LargeBody: the whole text becomes the message's large body (a copy,
//              CFLMessage::attachLargeBody), the inline body is cleared to
//              all zero bytes and Content-Length is the text's length, so
//              the head announces exactly the bytes sent behind it. In this
//              mode the writer owns the large body: a body that fits inline
//              drops the large body an earlier call attached, which the head
//              would not announce. -1 for a text above kMaxPeerAllocation or
//              when memory runs out. Not taken by the append mode.
//   Attached:  the text travels as the large body the sender attached
//              beforehand (the class's encode(), then attachLargeBody()):
//              the inline body is cleared to all zero bytes and
//              Content-Length is the text's whole length. -1, nothing
//              written, when no large body is attached or its length is
//              not the text's, so the head never announces bytes that do
//              not follow it. A text that fits inline travels inline as
//              with Refuse. Not taken by the append mode.
enum class BodyOverflow { Refuse, LargeBody, Attached };

// Puts a writer's whole body text into the frame as overflow says: inline
// when it fits (setInlineBody; with LargeBody an earlier large body is
// dropped), else as the large body attached here (LargeBody) or by the
// sender (Attached). False, frame unchanged, when it cannot travel so.
bool placeBody(CFLMessage& msg, HTTPCommon& frame, const std::string& text, BodyOverflow overflow);

}  // namespace cfl

#endif
