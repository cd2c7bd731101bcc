// The list documents of the device-management carriers (MDS settings, ISCSI
// store plans): one element holding a "count" attribute and one item element
// per record,
//
//     <MDS count="2"><MDSList .../><MDSList .../></MDS>
//
// either as the document's root (the answers) or inside a root "xml" behind
// an "other" element with the notice's own values (the notices):
//
//     <xml><other ip=".." port=".."/><MDS count="2">...</MDS></xml>
//
// "count" is a number of its own, the one the host set: written as a signed
// 32-bit attribute and read back so, never taken from the records. Readers
// append to the list, read every item that follows the first (the count
// gates nothing) and take what an absent attribute gives (0 or empty).
//
// Internal to the message sources (include it from a .cpp, never from an
// exported header).
#ifndef CFL_DMS_COUNTEDDOC_H
#define CFL_DMS_COUNTEDDOC_H

#include <stddef.h>
#include <stdint.h>

#include "../../codec/CFL_CtcCodec.h"

namespace cfl {

template <class R>
class CountedDoc {
public:
    // element: the name of the element holding the count and the items.
    CountedDoc(const char* element, const CtcList<R>& items) : m_element(element), m_items(items) {}

    // The answers: the counted element is the root. encode(): 0, or -1 with
    // buf and len unchanged when the document cannot be built. decode(): 0;
    // -1 for a null text, a negative or oversized len, or a document that
    // does not read (an empty text and a missing root among them; records
    // appended before stay).
    template <class L>
    int encode(char*& buf, int& len, uint32_t count, const L& list) const {
        return ctcEncode(buf, len,
                         [&](CTCXml& d) {
                             write(d, count, list);
                             return 0;
                         }) < 0
                   ? -1
                   : 0;
    }
    template <class L>
    int decode(const char* data, int len, uint32_t& count, L& list) const {
        return ctcLoad(data, len, [&](CTCXml& d) { return read(d, Presence::Required, count, list); }) < 0 ? -1 : 0;
    }

    // The notices: root "xml" holding "other" (the rows of the message M)
    // and then the counted element. A missing "other" leaves the message's
    // values, a missing counted element its count and list; a missing "xml"
    // gives -1. Results as above.
    template <class M, size_t N, class L>
    int encodeNotice(char*& buf, int& len, const M& m, const CtcRow<M> (&other)[N], uint32_t count,
                     const L& list) const {
        return ctcEncode(buf, len,
                         [&](CTCXml& d) {
                             return ctcNew(d, "xml", [&](CTCXml& x) {
                                 ctcWriteRecord(x, "other", m, other);
                                 write(x, count, list);
                                 return 0;
                             });
                         }) < 0
                   ? -1
                   : 0;
    }
    template <class M, size_t N, class L>
    int decodeNotice(const char* data, int len, M& m, const CtcRow<M> (&other)[N], uint32_t& count, L& list) const {
        return ctcLoad(data, len,
                       [&](CTCXml& d) {
                           return ctcLevel(d, "xml", Presence::Required, [&](CTCXml& x) {
                               ctcReadRecord(x, "other", m, other, Presence::Optional);
                               return read(x, Presence::Optional, count, list);
                           });
                       }) < 0
                   ? -1
                   : 0;
    }

private:
    template <class L>
    void write(CTCXml& d, uint32_t count, const L& list) const {
        d.new_enter(m_element);
        d.set_int32_attr("count", (int32_t)count);
        m_items.write(d, list);
        d.leave();
    }
    template <class L>
    int read(CTCXml& d, Presence presence, uint32_t& count, L& list) const {
        return ctcLevel(d, m_element, presence, [&](CTCXml& e) {
            count = (uint32_t)e.get_int32_attr("count");
            return m_items.read(e, list);
        });
    }

    const char* m_element;
    const CtcList<R>& m_items;
};

}  // namespace cfl

#endif
