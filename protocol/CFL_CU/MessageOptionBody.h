// Option bodies: one named set of text parameters carried as a small XML
// document. The root element is named after the option; each parameter is
// one child element whose text is its value, in ascending byte order of the
// names:
//   <?xml version="1.0"?>          (buffer form only)
//   <Opt>
//   <TAB><a>1</a>
//   <TAB><b>2</b>
//   </Opt>
// each line ending in a line feed; an option without parameters prints as the
// empty-element tag <Opt />. Values are escaped by the printer.
//
// A document that does not fit the buffer given is refused (-1), never cut
// and reported as complete; nothing is written past a buffer.
//
// Ownership and threading: an object belongs to one message and one thread
// at a time; no locks. No exception leaves any operation (out of memory
// gives -1, or leaves the object as it was for the operations without a
// result).
#ifndef MESSAGE_OPTION_BODY_H
#define MESSAGE_OPTION_BODY_H

#include <map>
#include <string>

#include "../../QB_API/QB_Export.h"

class FERRIN_API MessageOptionBody {
public:
    // An empty option name and no parameters.
    MessageOptionBody();
    ~MessageOptionBody();

    // Empties the parameters and parses the NUL-terminated text. When it
    // parses, the option name becomes the name of the root element and each
    // child element of the root gives one parameter (its name and the value
    // of its first text or CDATA child, "" without one; a repeated name keeps
    // the later value; nested elements are not descended into). When it does
    // not parse (also when it nests deeper than 256 levels), no parameters
    // remain and the option name is kept. Returns 0 in both cases (callers
    // detect a failed parse by the empty map), or -1 for a null buffer
    // (parameters emptied).
    int fromStream(const char* buffer);
    // The same over at most len bytes at buffer (a NUL ends the text
    // earlier), for received bodies that need not be terminated; -1 also for
    // a negative len.
    int fromStream(const char* buffer, int len);

    // Prints the document, declaration first, into the bufferLen bytes at
    // buffer and terminates it. Returns the text length, also stored in
    // retLen. An empty option name returns 0 and touches neither buffer nor
    // retLen. Returns -1 when buffer is null or bufferLen negative (nothing
    // written, retLen untouched) and when the document does not fit in
    // bufferLen - 1 bytes: buffer then holds an empty text and retLen is 0.
    int toStream(char* buffer, int bufferLen, int& retLen);
    // Prints the document without a declaration into a new zero-filled array
    // of its length plus one (text and NUL), stored in *buffer; the caller
    // releases it with delete[]. A null buffer allocates nothing. Returns the
    // printed length; 0 for an empty option name (nothing allocated, *buffer
    // untouched); -1 when memory runs out (*buffer untouched).
    int toStream(char** buffer);

    // The value stored under paramName, or "" when absent (nothing is added).
    // The text belongs to the object and stays valid until that entry is
    // changed or removed or the object is destroyed.
    const char* GetParam(const char* paramName);
    // Stores the value under the name, replacing an earlier value. A null
    // value stores "". 0, or -1 for a null name or when memory runs out.
    int SetParam(const char* paramName, const char* paramValue);
    // Sets the option name (null empties it). 0, or -1 when memory runs out.
    int SetOption(const char* optName);
    // The option name ("" when none is set); valid until it is changed.
    const char* GetOption();
    // Empties mapParams and copies every parameter into it.
    void GetAllParam(std::map<std::string, std::string>& mapParams);
    // When body is not null, replaces its parameters by copies of these; its
    // option name is kept.
    void GetAllParam(MessageOptionBody* body);

private:
    int parse(const char* text, size_t len);

    std::map<std::string, std::string> m_mapParams;
    std::string m_option;
};

#endif
