// Body helpers of the message classes.
//
// MessageHelper is the interface shared by the two helpers: append a named
// value, produce the body text, parse a body text, get a named value as a
// given type. A message class creates a helper as a local object inside its
// serialize()/encode() to write a body (one append per field in wire order,
// then ToStream once into the body buffer, whose result is the
// Content-Length) or inside its deserialize()/decode() to read one
// (FromStream once on the received body, then one lookup per field).
//
//   UrlHelper: URL-form bodies, "key=value" pairs joined by "&".
//   XmlHelper: XML bodies, a root element "body" with one child element per
//     field, the value being the element's text.
//
// A body that does not fit the buffer given to ToStream is refused: ToStream
// returns -1 and the caller must not send the message; a body is never cut
// and reported as complete. Nothing is ever written past a buffer.
//
// Threading: a helper lives on one thread inside one call; no locks.
// No exception leaves any operation (an out-of-memory condition becomes -1 or
// the lookup's default value). Null pointers never crash: a null name or
// buffer gives -1 (or the lookup's default), a null text value is taken as
// the empty text.
#ifndef MESSAGE_HELPER_H
#define MESSAGE_HELPER_H

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../zuvodirurad_standin/DStr.h"
#include "../QB_API/QB_Export.h"
#include "../QB_API/platform.h"
#include "../zuvodirurad_standin/qrn_libs.h"

class FERRIN_API MessageHelper {
public:
    virtual ~MessageHelper();

    // Parses the NUL-terminated body text. Result: see each helper.
    virtual int FromStream(char* body) = 0;
    // Writes the body text into the bodyLen bytes at body: the text length,
    // or -1 when it does not fit (see each helper).
    virtual int ToStream(char* body, int bodyLen) = 0;
    virtual int GetParamAsInt(const char* paramName) = 0;
    virtual int64 GetParamAsInt64(const char* paramName) = 0;
    // Copies the value into buffer, at most bufLen - 1 characters and a NUL.
    virtual int GetParamAsStr(const char* paramName, char* buffer, int bufLen) = 0;
    virtual std::string GetParamAsString(const char* paramName) = 0;
    virtual int AppendParam(const char* paramName, int paramValue) = 0;
    virtual int AppendParam(const char* paramName, unsigned int paramValue) = 0;
    virtual int AppendParam(const char* paramName, int64 paramValue) = 0;
    virtual int AppendParam(const char* paramName, char* paramValue) = 0;
    virtual int AppendParam(const char* paramName, const char* paramValue) = 0;
    // Appends a value without a name. Here: does nothing and returns -1.
    virtual int AppendParamNoName(char* paramValue);
};

// URL-form body helper.
//
// Writing appends "name=value&" per call to the text m_url (values are
// written as they stand: nothing is escaped, so a value holding "&" or "="
// cannot be read back under its name). ToStream drops the "&" behind the
// last pair and copies the text into the body.
//
// Reading (FromStream) fills the map m_map: the text is split at every "&";
// a pair is divided at its LAST "=" (key before, value behind), both taken
// byte for byte with no trimming and no decoding; a pair without "=" is
// skipped; a later pair with the same key wins; the map is not emptied
// first. The two sides are independent: appended pairs are not visible to
// the lookups.
//
// Every lookup behaves like a map subscript: a missing key is inserted with
// an empty value, so missing and empty read alike (0 or "").
class FERRIN_API UrlHelper : public MessageHelper {
public:
    UrlHelper();
    ~UrlHelper() override;

    // Parses the NUL-terminated text into m_map. 0, or -1 for a null body.
    int FromStream(char* body) override;
    // Drops the last character of m_url (the "&" of the last pair) and copies
    // the text into body with a NUL. Returns the text length. Returns -1, with
    // body and m_url unchanged, when body is null, bodyLen is negative or the
    // text does not fit in bodyLen - 1 characters. An empty text writes an
    // empty string (nothing for bodyLen 0) and returns 0.
    int ToStream(char* body, int bodyLen) override;
    // The value's decimal reading (strtol-like, 0 for no number).
    int GetParamAsInt(const char* paramName) override;
    int64 GetParamAsInt64(const char* paramName) override;
    // Copies the value into buffer (cut at bufLen - 1, NUL-terminated): 0, or
    // -1 for a null buffer or name or a negative bufLen.
    int GetParamAsStr(const char* paramName, char* buffer, int bufLen) override;
    std::string GetParamAsString(const char* paramName) override;
    // The appends return 0, or -1 (nothing appended) for a null name.
    int AppendParam(const char* paramName, int paramValue) override;
    int AppendParam(const char* paramName, unsigned int paramValue) override;
    int AppendParam(const char* paramName, int64 paramValue) override;
    int AppendParam(const char* paramName, char* paramValue) override;
    int AppendParam(const char* paramName, const char* paramValue) override;
    // Appends "value&" without a key: 0, or -1 for a null value.
    int AppendParamNoName(char* paramValue) override;
    // strtoul of the value in base 10, kept in its low 32 bits.
    virtual int GetParamAsUInt(const char* paramName);
    // A copy of the value.
    virtual qrn::DStr GetParamAsDStr(const char* paramName);

    float GetParamAsFloat(const char* paramName);
    double GetParamAsDouble(const char* paramName);
    // strtoull of the value in base 10.
    uint64 GetParamAsUInt64(const char* paramName);
    // "%f" (six decimals) for float and double, "%llu" for 64-bit unsigned,
    // the text up to its first NUL for strings.
    int AppendParam(const char* paramName, float paramValue);
    int AppendParam(const char* paramName, double paramValue);
    int AppendParam(const char* paramName, uint64 paramValue);
    int AppendParam(const char* paramName, const std::string& paramValue);
    int AppendParam(const char* paramName, const qrn::DStr& paramValue);
    // A long long written as the int64 form writes it (int64 is long here,
    // so without this overload a long long argument would be ambiguous).
    int AppendParam(const char* paramName, long long paramValue);
    // The whole text appended so far, "&" behind the last pair included.
    qrn::DStr GetURL();

    // Bounded reading: parses at most len bytes at body (a NUL ends the text
    // earlier). For received bodies, which need not be terminated (a full
    // 8192-byte frame body is not). 0, or -1 for a null body or negative len.
    int FromStream(const char* body, int len);

private:
    UrlHelper(const UrlHelper&) = delete;
    UrlHelper& operator=(const UrlHelper&) = delete;

    // The value stored under paramName, inserting an empty one when it is
    // missing; nullptr for a null name or when memory runs out.
    const qrn::DStr* lookup(const char* paramName);
    void parse(const char* text, int len);

    qrn::DStr m_url;
    std::map<qrn::DStr, qrn::DStr> m_map;
};

// XML body helper over pugixml.
//
// The appends add one child element per call under xmlroot (the "body"
// element of a new helper), its text set with pugixml's xml_text::set for the
// type: decimal numbers, "true"/"false", text as it stands (escaped by the
// printer). ToStream prints
//   <?xml version="1.0" encoding="UTF-8"?>
//   <body>
//   <TAB><name>value</name>        one line per append, in order
//   </body>
// each line ending in a line feed. Each successful ToStream puts one more
// declaration in front of the document, so a body is printed once.
//
// FromStream parses with pugixml's default options (entities decoded, line
// ends normalised) and makes the document's first child, whatever its name,
// the element whose children the lookups read. Lookups read the first child
// element of that name; a missing element or text gives 0, false or "".
// Integers are read as decimal text (hexadecimal behind "0x"), their bits
// kept: GetParamAsInt gives the low 32 bits, so "4294967295" reads -1 and
// stored into a uint32 gives 4294967295 back; GetParamAsInt64 reads the
// whole unsigned 64-bit range the same way.
class FERRIN_API XmlHelper : public MessageHelper {
public:
    XmlHelper();
    ~XmlHelper() override;

    // Parses the NUL-terminated text: 0, or -1 on a parse error (also for a
    // text nested deeper than 256 levels; the helper then has no root:
    // lookups give defaults and appends fail) or a null body (helper
    // unchanged).
    int FromStream(char* body) override;
    // Prints the document into the bodyLen bytes at body without a NUL (the
    // caller passes a zero-filled buffer or uses the result as the length).
    // Returns the text length. Returns -1 when body is null, bodyLen is
    // negative or the text does not fit in bodyLen - 1 bytes; the bytes it
    // wrote are then zeroed again and the document is left as it was.
    int ToStream(char* body, int bodyLen) override;
    int GetParamAsInt(const char* paramName) override;
    int64 GetParamAsInt64(const char* paramName) override;
    // Copies the text into buffer (cut at bufLen - 1, NUL-terminated): 0, or
    // -1 for a null buffer or name or a negative bufLen.
    int GetParamAsStr(const char* paramName, char* buffer, int bufLen) override;
    std::string GetParamAsString(const char* paramName) override;
    // The appends return 0, or -1 for a null name, a helper without a root
    // (after a failed FromStream) or when memory runs out.
    int AppendParam(const char* paramName, int paramValue) override;
    int AppendParam(const char* paramName, unsigned int paramValue) override;
    int AppendParam(const char* paramName, int64 paramValue) override;
    int AppendParam(const char* paramName, char* paramValue) override;
    int AppendParam(const char* paramName, const char* paramValue) override;
    virtual bool GetParamAsBool(const char* paramName);
    // The text of node's first child element named paramName, or "".
    virtual std::string GetParamNodeAsString(qrn::pugi::xml_node node, const char* paramName);
    virtual int AppendParam(const char* paramName, bool paramValue);

    // Appends to result (not emptied first), in document order, the text of
    // every child element named paramName. Returns 0 (-1 for a null name or
    // when memory runs out).
    int GetParamsVecAsString(const char* paramName, std::vector<std::string>& result);
    // The same with each element's int value (its low 32 bits, as
    // GetParamAsInt reads them).
    int GetParamsAsInt(const char* paramName, std::vector<int>& result);
    // Calls fn, in document order, with the text of every child element
    // named paramName ("" for one without text) until fn returns false.
    // Returns 0, 1 when fn stopped the walk, -1 for a null name or fn or when
    // memory runs out.
    int ForEachParam(const char* paramName, const std::function<bool(const char* text)>& fn);
    // Prints the document, declaration included, into strBuf: its length, or
    // -1 when memory runs out (document left as it was).
    int ToStream(std::string& strBuf);
    int AppendParam(const char* paramName, const std::string& paramValue);
    // A long long written as the int64 form writes it (see UrlHelper).
    int AppendParam(const char* paramName, long long paramValue);

    // Bounded reading: parses at most len bytes at body (a NUL ends the text
    // earlier). For received bodies, which need not be terminated. Results as
    // FromStream(char*); -1 also for a negative len.
    int FromStream(const char* body, int len);

private:
    XmlHelper(const XmlHelper&) = delete;
    XmlHelper& operator=(const XmlHelper&) = delete;

    // The text of xmlroot's first child element named paramName (empty for a
    // null name).
    qrn::pugi::xml_text textOf(const char* paramName);
    // A new child element of xmlroot (null for a null name or no root).
    qrn::pugi::xml_node appendChild(const char* paramName);
    qrn::pugi::xml_node prependDeclaration();

    qrn::pugi::xml_document doc;
    qrn::pugi::xml_node xmlroot;
};

#endif
