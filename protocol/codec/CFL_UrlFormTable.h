// The compile-time field table of URL-form lists: a list whose entries are
// all member pointers to texts of fixed width and numbers is read through
// rows built once per list and class (formTable), which take each value
// where it stands in the text, instead of through a reader's bindings made
// for every body. readForm() (CFL_UrlFormCodec.h) does so for every list the
// table takes (kTableTakes); the "CFL_Asynch" header line is read through a
// table of its own (CFL_Message.cpp).
//
// Internal to the message sources (protocol/codec/).
#ifndef CFL_URLFORMTABLE_H
#define CFL_URLFORMTABLE_H

#include <stdint.h>
#include <string.h>

#include <type_traits>
#include <vector>

#include "CFL_CodecCommon.h"
#include "CFL_PairWalk.h"

namespace cfl {

// The conversion of a table row by the member's type: texts of fixed width
// and numbers; other members have no row.
template <class T>
struct TableMember {
    static constexpr bool kText = std::is_array<T>::value && std::rank<T>::value == 1 &&
                                  std::is_same<typename std::remove_extent<T>::type, char>::value;
    static constexpr bool kNumber = std::is_arithmetic<T>::value || std::is_enum<T>::value;
    static constexpr bool kTakes = kText || kNumber;
    static void set(void* member, const char* value, size_t len, char* scratch) {
        if constexpr (kText)
            copyTextOfLength(static_cast<char*>(member), (int)sizeof(T), value, len);
        else if constexpr (kNumber)
            convertValue(value, len, scratch, *static_cast<T*>(member));
    }
    // The same for the member of the object (a C) that the member pointer
    // held at pointer names (its bytes as UrlFormTable::add copied them).
    template <class C>
    static void setIn(void* object, const void* pointer, const char* value, size_t len, char* scratch) {
        T C::*member;
        memcpy(&member, pointer, sizeof member);
        set(&(static_cast<C*>(object)->*member), value, len, scratch);
    }
};

// Bindings made once for a class and shared by all its objects: each row a
// key and where its member lies in the object, with the conversion by the
// member's type (as UrlFormReader::val). formTable() (below) builds one
// from a field list's member pointers, once per list and class, with no
// object; UrlFormReader::rows() reads through it.
struct UrlFormTable {
    // Stores the len characters at value (not terminated: the value as it
    // stands in the text) into a member; scratch has room for len + 1 bytes
    // for a conversion that needs a terminated text.
    typedef void (*Setter)(void* member, const char* value, size_t len, char* scratch);
    // The same into the member of object that a row's member pointer names.
    typedef void (*MemberSetter)(void* object, const void* pointer, const char* value, size_t len, char* scratch);
    // Room for a data member pointer.
    static constexpr size_t kPointerRoom = 2 * sizeof(void*);
    struct Row {
        const char* key;
        size_t len;
        uint32_t hash;
        // The first row of the same key: the one its pairs go to.
        size_t first;
        // The member: at offset in the object, stored by set; or, for a row
        // made from a member pointer, named by the pointer's bytes held in
        // pointer and stored by setIn.
        size_t offset;
        Setter set;
        MemberSetter setIn;
        alignas(void*) unsigned char pointer[kPointerRoom];
        // The key holds no "=" or "&" and no trimmed character at either end:
        // a pair can be matched against it where it stands in the text.
        bool plain;
    };
    std::vector<Row> rows;
    // Appends the row of key (a text that lives as long as the table) for
    // the member at offset in the object.
    void add(const char* key, size_t offset, Setter set);
    // Appends the row of key for the member that member names in the object
    // the table reads into, a C: a member pointer is copied into the row as
    // its bytes and back into a member pointer of the same type (its value
    // then), so the member is found as the language finds it, whatever the
    // class's layout.
    template <class C, class T>
    void add(const char* key, T C::*member) {
        static_assert(sizeof member <= kPointerRoom, "a data member pointer fits a row");
        Row r = row(key);
        memcpy(r.pointer, &member, sizeof member);
        r.setIn = &TableMember<T>::template setIn<C>;
        rows.push_back(r);
    }

private:
    // A row of key with no member yet.
    Row row(const char* key) const;
};

// Reads the pairs of the len characters at text into the members of object
// through table, as UrlFormReader::rows() reads a body: pairs cut to
// pairBufSize - 1 characters, split and trimmed as walkPairs() does; each
// pair goes to the first row of its key, pairs of other keys are skipped.
void readTablePairs(const char* text, int len, int pairBufSize, const UrlFormTable& table, void* object,
                    PairTrim trim = PairTrim::Both);

template <class P>
struct TableEntry {
    static constexpr bool kTakes = false;
};
template <class T, class C>
struct TableEntry<T C::*> {
    typedef T Member;
    static constexpr bool kTakes = TableMember<T>::kTakes;
};

// Walks a list at compile time: clears takes at an entry the table cannot
// hold (a modifier, a member of another type, an object outside the
// message, an entry with more arguments).
struct TableProbe {
    bool* takes;
    template <class K, class E, class... More>
    constexpr void operator()(K&&, E&&, More&&...) const {
        if (!TableEntry<std::decay_t<E>>::kTakes || sizeof...(More) != 0) *takes = false;
    }
};
template <class List, class Msg>
constexpr bool probeTable() {
    bool takes = true;
    List::template fields<Msg>(TableProbe{&takes});
    return takes;
}
template <class List, class Msg, bool kTakes = probeTable<List, Msg>()>
constexpr bool tableTakes(int) {
    return kTakes;
}
// A list whose walk is no constant expression (its entries are made at
// run time): bound as usual.
template <class List, class Msg>
constexpr bool tableTakes(...) {
    return false;
}

// Whether the table takes the list of Msg: every entry a member pointer
// (&M::member) to a text of fixed width or a number, decided at compile
// time.
template <class List, class Msg>
constexpr bool kTableTakes = tableTakes<List, std::remove_cv_t<Msg>>(0);

// The table of a field list of Msg: built once per list and class, from the
// member pointers alone (no object). Read into a Msg.
template <class List, class Msg>
const UrlFormTable& formTable() {
    static_assert(kTableTakes<List, Msg>, "the table takes member pointers to texts of fixed width and numbers");
    static const UrlFormTable table = [] {
        UrlFormTable t;
        List::template fields<Msg>([&t](const char* key, auto member) {
            typedef typename TableEntry<decltype(member)>::Member T;
            t.add(key, static_cast<T Msg::*>(member));
        });
        return t;
    }();
    return table;
}

}  // namespace cfl

#endif
