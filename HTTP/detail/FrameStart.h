// Where frames begin in a received byte stream, for a reader that has lost
// its place in it (the frame cutter): the first lines the frame parser
// takes, and the heads it can never read. Internal to the library.
#ifndef HTTP_DETAIL_FRAMESTART_H
#define HTTP_DETAIL_FRAMESTART_H

#include <stddef.h>

namespace httpframe {

// The first place in the len bytes at data where the first line of a frame
// begins (a verb of the request parser's table followed by a blank, or the
// status line's "HTTP/1.1 "), or null. A frame begins at a line start or
// right behind the body of the frame before it, which starts at a line start
// (behind the blank line of its head) and, inside a frame, holds less than
// 8192 bytes: so only places less than 8192 bytes behind a line start (the
// start of data counts as one) are taken. Longer bytes without a line break
// hold no frame.
const char* findFrameStart(const char* data, size_t len);

// What HTTPCommon::fromStream can make of the head at the start of the len
// bytes at data.
enum HeadState {
    kHeadComplete,    // a head it reads: ended by its blank line in time, no NUL
    kHeadIncomplete,  // no end yet, but more bytes may still complete it
    kHeadUnreadable,  // never: a NUL before its end, no end within the
                      // 2047-character head limit although that many bytes
                      // are there, or a blank line first
};
HeadState headState(const char* data, size_t len);

}  // namespace httpframe

#endif
