// The body shared by the alarm requests that carry two Base64 attachments
// (the alarm report and the alarm transfer), internal to their sources.
//
// encode() builds URL-form pairs, every one ending with "&" (the last too),
// into the message's own buffer, which travels as the large body; decode()
// reads such a body back. Formatted pairs go through a 1024-byte line (a
// longer one is cut inside its value and keeps its "&"); raw pairs (free
// texts and the attachments' Base64 texts) are written whole. The buffer is
// sized from the text it holds, at least both attachments' lengths + 8192
// bytes, at most cfl::kMaxPeerAllocation.
//
// Reading: pairs end at the next "&" (the rest is one last pair when none
// follows or it starts with "&"), keys are trimmed and values are not, keys
// are compared whole. "count"/"data" and "picDataLen"/"picData" are the two
// attachments: each text is Base64-decoded after the walk when its length
// pair is not 0. Lists travel as a count pair and keys "<name>_<i>", which
// count only when i lies below the count received so far.
//
// A class lists its pairs once, for both directions (putPairs / PairReader):
//
//     f("handle", cfl::signedDecimal(m.m_handle));          // "%d"
//     f("Message", alarm_body::whole(m.m_message));          // raw, read as text
//     f("count", alarm_body::attachmentLen(m.m_ivsDataLen)); // the attachment
//     f("data", alarm_body::attachment(m.m_ivsData, m.m_ivsDataLen));
//     f("retransCount", alarm_body::names(m.m_retransUserName, "retransName"));
#ifndef CFL_ALARM_BODY_H
#define CFL_ALARM_BODY_H

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>
#include "../../codec/CFL_CodecCommon.h"
#include "../../codec/CFL_Fields.h"
#include "../../codec/CFL_PayloadCodec.h"
#include "../../codec/CFL_UrlFormCodec.h"
namespace alarm_body {

// The line of every formatted pair.
const int kPairLine = 1024;

// The owned buffers of an alarm request: the two attachments (Base64 text
// after the setters, the decoded bytes after a decode) and the encode buffer.
struct Buffers {
    cfl::OwnedBuffer<uint32_t> data;
    cfl::OwnedBuffer<uint32_t> pic;
    cfl::OwnedBuffer<uint32_t> encoded;
};
template <class M>
Buffers buffersOf(M& m) {
    return Buffers{{m.m_ivsData, m.m_ivsDataLen}, {m.m_ivsPicData, m.m_ivsPicDataLen}, {m.m_encodeBuf, m.m_encodeLen}};
}

// Frees the three buffers and leaves none (lengths 0), for the destructors.
void freeBuffers(Buffers b);

// Builds the body: pairs(p) writes the pairs, then the text replaces the
// encode buffer (zeroed, at least dataLen + picLen + 8192 bytes). 0; -1 with
// nothing changed for an attachment length without its text, a size above
// cfl::kMaxPeerAllocation or when memory runs out.
int encodeBody(Buffers b, const std::function<void(cfl::PairFormatter& p)>& pairs);

// Reads a body of len bytes: the encode buffer becomes a copy of it with a
// NUL behind (encodeLen = len + 1), both attachments become buffers of
// len + 1 zero bytes with length 0, then fn(key, value) gets every pair
// other than the attachments' four, and last the attachments are decoded.
// text may lie in one of the buffers. 0; -1 with nothing changed for a null
// text, a negative len or one above cfl::kMaxPeerAllocation, or when memory
// runs out (fields fn set before stay).
int decodeBody(const char* text, int len, Buffers b, const std::function<void(const char* key, const char* value)>& fn);

// Whether key is "<name>_<i>" exactly as "%s_%d" writes it, with i below
// received; name then holds the part before the "_".
bool countedKey(const char* key, uint32_t received, std::string& name);

// ---- entries of a field list beside the plain members -------------------------

// A text pair written whole (raw, not bounded by the line), read as the
// plain member.
template <class T>
struct Whole {
    T& member;
};
template <class T>
Whole<T> whole(T& member) {
    return Whole<T>{member};
}
template <class C, class T>
constexpr auto whole(T C::*p) {
    return cfl::memberEntry([p](auto& m) { return whole(m.*p); });
}

// An attachment: its length pair ("%u") and its Base64 text (raw); both are
// read by decodeBody().
struct AttachmentLen {
    uint32_t& len;
};
inline AttachmentLen attachmentLen(uint32_t& len) { return AttachmentLen{len}; }
template <class C>
constexpr auto attachmentLen(uint32_t C::*p) {
    return cfl::memberEntry([p](auto& m) { return attachmentLen(m.*p); });
}
struct Attachment {
    char*& data;
    uint32_t& len;
};
inline Attachment attachment(char*& data, uint32_t& len) { return Attachment{data, len}; }
template <class C>
constexpr auto attachment(char* C::*data, uint32_t C::*len) {
    return cfl::memberEntry([data, len](auto& m) { return attachment(m.*data, m.*len); });
}

// A list of texts: the count pair, then one pair "<item>_<i>" per text.
struct Names {
    std::vector<std::string>& list;
    const char* item;
};
inline Names names(std::vector<std::string>& list, const char* item) { return Names{list, item}; }
template <class C>
constexpr auto names(std::vector<std::string> C::*p, const char* item) {
    return cfl::memberEntry([p, item](auto& m) { return names(m.*p, item); });
}

// ---- writing -----------------------------------------------------------------

template <class T>
void putPair(cfl::PairFormatter& p, const char* key, const T& v) {
    cfl::putField(p, key, v);
}
template <size_t N>
void putPair(cfl::PairFormatter& p, const char* key, const Whole<char[N]>& v) {
    std::string t = cfl::fieldText(v.member);
    p.rawPair(key, t.data(), t.size());
}
inline void putPair(cfl::PairFormatter& p, const char* key, const Whole<std::string>& v) {
    p.rawPair(key, v.member.c_str(), strlen(v.member.c_str()));
}
inline void putPair(cfl::PairFormatter& p, const char* key, const AttachmentLen& v) { p.u32(key, v.len); }
inline void putPair(cfl::PairFormatter& p, const char* key, const Attachment& v) {
    p.rawPair(key, v.data, v.data ? v.len : 0);
}
void putPair(cfl::PairFormatter& p, const char* key, const Names& v);

// Writes every pair of the list in list order.
template <class List, class Msg>
void putPairs(cfl::PairFormatter& p, Msg& m) {
    cfl::eachField<List>(m, [&p](const char* key, auto&& entry) { putPair(p, key, entry); });
}

// ---- reading -----------------------------------------------------------------

template <class T>
void readValue(T& field, const char* v) {
    cfl::convertValue(v, field);
}
template <size_t N>
void readValue(char (&field)[N], const char* v) {
    cfl::copyText(field, v);
}
inline void readValue(std::string& field, const char* v) { field = v; }

// Reads the pairs of a body into the members of a list: the first entry of
// a key takes its pair; keys of no entry are ignored. Use one reader per
// body (it keeps the counts received so far).
template <class List, class Msg>
class PairReader {
public:
    explicit PairReader(Msg& m) : m_msg(m) {}

    void operator()(const char* key, const char* value) {
        bool done = false;
        cfl::eachField<List>(m_msg, [&](const char* k, auto&& entry) {
            if (!done) done = read(k, entry, key, value);
        });
    }

private:
    template <class E>
    bool read(const char* k, E& entry, const char* key, const char* value) {
        if (strcmp(k, key) != 0) return false;
        readValue(cfl::fieldMember(entry), value);
        return true;
    }
    template <class T>
    bool read(const char* k, Whole<T>& entry, const char* key, const char* value) {
        if (strcmp(k, key) != 0) return false;
        readValue(entry.member, value);
        return true;
    }
    // decodeBody() reads the attachments.
    bool read(const char*, AttachmentLen&, const char*, const char*) { return false; }
    bool read(const char*, Attachment&, const char*, const char*) { return false; }
    bool read(const char* k, Names& entry, const char* key, const char* value) {
        uint32_t& received = m_counts[k];
        if (strcmp(k, key) == 0) {
            cfl::convertValue(value, received);
            return true;
        }
        std::string name;
        if (!countedKey(key, received, name) || name != entry.item) return false;
        entry.list.push_back(value);
        return true;
    }

    Msg& m_msg;
    std::map<std::string, uint32_t> m_counts;
};

}  // namespace alarm_body

#endif
