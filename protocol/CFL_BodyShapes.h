// The few names of the body-style toolkit (protocol/codec/) that the
// exported message bases take as template arguments (CFL_SaltMessages.h):
// how a frame is read, how a request URL is written, whether an element must
// be present, and the content type left as it is. The toolkit itself stays
// inside the library.
#ifndef CFL_BODYSHAPES_H
#define CFL_BODYSHAPES_H

namespace cfl {

// What deserialize() does after the frame parse.
//   Plain:  a body shorter than Content-Length (or 8192 and more) gives -1.
//   Large1: Content-Length of 8192 or more is accepted (the body follows as
//           the large body); a short body below that gives -1.
//   Large2: as Large1, but a short body gives -2.
//   Received: no test against Content-Length at all: the body bytes that
//           arrived inline are read as they are (a body that arrived
//           incomplete then fails in its own reader, not here).
enum class Shape { Plain, Large1, Large2, Received };

// How a request's URL is written.
enum class UrlKind {
    Plain,     // "http://ip:port/operation"
    Question,  // "http://ip:port/operation?"
    None,      // the url is left as the caller set it
};

// Whether a document element must be there.
enum class Presence { Required, Optional };

// What a salt request's reader takes from the body: the salt behind the
// body's first "=" when "useless" occurs in it (Probe), or nothing (HeadOnly:
// the head is read, the salt stays as it was).
enum class SaltRead { Probe, HeadOnly };

// Leaves the content type as it is (for the finish()/writeHead() knobs).
const int kKeepContentType = -100;

}  // namespace cfl

#endif
