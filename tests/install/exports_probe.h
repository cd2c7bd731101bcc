// The probe of the exports check (gen_exports_probe.sh writes the program
// around it): for one exported class T, what a host does with it, in a form
// that makes the host link against every symbol it needs from the library.
//
//   - typeid of T and of each of its bases (the type information a host
//     needs for dynamic_cast, exceptions and -fsanitize=vptr);
//   - the members the message classes are used through (serialize,
//     deserialize, encode, decode, the accessors of encoded and raw data,
//     createResponse...), each called by its qualified name T::name, so that
//     the call binds the definition the class has, its own or a base's (a
//     template base's included), and never goes through the vtable.
//
// A message class with a public default constructor is also made and run:
// serialize(), its own frame read back with deserialize(), encode(),
// decode() of what encode() built (or of an empty body), the accessors and
// createResponse(); under -fsanitize=undefined every call is also checked
// against the object's type. For the other classes the calls are compiled
// (so they must link) but not made; an abstract class gets only its type
// information checked (its members are reached through the classes that
// derive from it).
//
// The references to every public member (gen_exports_probe.sh writes one a
// member) go through call(), construct() and use(): they are compiled, so
// they must link, but never made.
#ifndef FERRIN_EXPORTS_PROBE_H
#define FERRIN_EXPORTS_PROBE_H

#include <stddef.h>
#include <stdio.h>
#include <string.h>

#include <new>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#if defined(__GNUC__) && !defined(__clang__)
#include <tr2/type_traits>
#define FERRIN_PROBE_BASES 1
#endif

namespace probe {

struct Totals {
    int classes = 0;
    int run = 0;         // message objects made and run
    int typeinfos = 0;   // type information of classes and bases referenced
    int calls = 0;       // member calls made at run time
    int references = 0;  // members and functions referenced, never called
    const volatile void* sink = nullptr;
    std::set<std::string> names;  // typeid names of the probed classes
};
inline Totals& totals() {
    static Totals t;
    return t;
}

template <class T>
void typeOf() {
    if constexpr (std::is_polymorphic<T>::value) {
        const std::type_info& t = typeid(T);
        totals().typeinfos += t.name() != nullptr;
    }
}

#ifdef FERRIN_PROBE_BASES
template <class... B>
void typesOf(std::tr2::__reflection_typelist<B...>) {
    (typeOf<B>(), ...);
}
#endif

// False, but not to the compiler: the branch of the references that are
// never made.
inline volatile bool never = false;

// A value of type A for a call that is never made.
inline void* slot() {
    alignas(max_align_t) static char storage[256];
    return storage;
}
template <class A>
A&& arg() {
    return static_cast<A&&>(*static_cast<typename std::remove_reference<A>::type*>(slot()));
}

// call<void(parameters)>(reach): compiles reach(a...) with one argument of
// each parameter type, exactly (so that an overloaded member is reached by
// the parameters of its declaration), in a branch never taken.
template <class F>
struct Call;
template <class... A>
struct Call<void(A...)> {
    template <class L>
    static void run(L& reach) {
        if (never) reach(arg<A>()...);
    }
};
template <class... A>
struct Call<void(A..., ...)> {
    template <class L>
    static void run(L& reach) {
        if (never) reach(arg<A>()...);
    }
};
template <class F, class L>
void call(L reach) {
    Call<F>::run(reach);
    ++totals().references;
}

// A constructor of T reached by a placement new (a call() makes it never);
// nothing for an abstract class.
template <class T, class... A>
void construct(A&&... a) {
    if constexpr (!std::is_abstract<T>::value) ::new (slot()) T(static_cast<A&&>(a)...);
}

// The address of a variable (a static data member), taken in a branch never
// taken.
template <class P>
void use(P* p) {
    if (never) totals().sink = (const volatile void*)p;
    ++totals().references;
}

// call_<name>(p, 0, args...): p->T::name(args...) when T has such a member
// that these arguments can call, made only when p is not null; returns
// whether the member exists. The second overload takes what the first
// cannot.
#define FERRIN_PROBE_MEMBER(name)                                                 \
    template <class T, class... A>                                                \
    auto call_##name(T* p, int, A... a)->decltype((void)p->T::name(a...), true) { \
        if (p != nullptr) {                                                       \
            (void)p->T::name(a...);                                               \
            ++totals().calls;                                                     \
        }                                                                         \
        return true;                                                              \
    }                                                                             \
    template <class T, class... A>                                                \
    bool call_##name(T*, long, A...) {                                            \
        return false;                                                             \
    }

FERRIN_PROBE_MEMBER(getType)
FERRIN_PROBE_MEMBER(serialize)
FERRIN_PROBE_MEMBER(deserialize)
FERRIN_PROBE_MEMBER(encode)
FERRIN_PROBE_MEMBER(decode)
FERRIN_PROBE_MEMBER(getEncodeBuf)
FERRIN_PROBE_MEMBER(GetEncodeBuf)
FERRIN_PROBE_MEMBER(getEncodeLen)
FERRIN_PROBE_MEMBER(getData)
FERRIN_PROBE_MEMBER(getDataLen)
FERRIN_PROBE_MEMBER(getLargeData)
FERRIN_PROBE_MEMBER(getLargeDataLen)
FERRIN_PROBE_MEMBER(setData)
FERRIN_PROBE_MEMBER(setLargeData)
FERRIN_PROBE_MEMBER(getXMLdata)
FERRIN_PROBE_MEMBER(getString)
FERRIN_PROBE_MEMBER(getLength)
FERRIN_PROBE_MEMBER(attachLargeBody)
FERRIN_PROBE_MEMBER(operationIntToStr)
FERRIN_PROBE_MEMBER(addRef)

// A copy of n bytes at data (none for null data or n below 1).
inline std::vector<char> copyOf(const char* data, long n) {
    return data != nullptr && n > 0 ? std::vector<char>(data, data + n) : std::vector<char>();
}

// name(p, 0): a copy of the len() bytes at data() of *p, empty when T has
// no such members or keeps none.
#define FERRIN_PROBE_BYTES(name, data, len)                                            \
    template <class T>                                                                 \
    auto name(T* p, int)->decltype(copyOf(p->T::data(), p->T::len())) {                \
        return p != nullptr ? copyOf(p->T::data(), p->T::len()) : std::vector<char>(); \
    }                                                                                  \
    template <class T>                                                                 \
    std::vector<char> name(T*, long) {                                                 \
        return std::vector<char>();                                                    \
    }

FERRIN_PROBE_BYTES(frameOf, getString, getLength)          // the frame serialize() wrote
FERRIN_PROBE_BYTES(encodedOf, getEncodeBuf, getEncodeLen)  // the body encode() built

// createResponse(code, text): the caller owns the response.
template <class T>
auto respond(T* p, int) -> decltype((void)p->T::createResponse(200, "OK"), true) {
    if (p != nullptr) {
        auto* r = p->T::createResponse(200, "OK");
        delete r;
        ++totals().calls;
    }
    return true;
}
template <class T>
bool respond(T*, long) {
    return false;
}

template <class T>
void members(T* p) {
    call_getType(p, 0);
    call_serialize(p, 0);
    std::vector<char> frame = frameOf(p, 0);
    frame.push_back(0);
    call_deserialize(p, 0, frame.data(), (int)frame.size() - 1);
    call_encode(p, 0);
    call_getEncodeBuf(p, 0);
    call_GetEncodeBuf(p, 0);
    call_getEncodeLen(p, 0);
    call_getData(p, 0);
    call_getDataLen(p, 0);
    call_getLargeData(p, 0);
    call_getLargeDataLen(p, 0);
    call_getXMLdata(p, 0);
    std::vector<char> body = encodedOf(p, 0);
    body.push_back(0);
    call_decode(p, 0, body.data(), (int)body.size() - 1);
    call_setData(p, 0, (const char*)"", 0u);
    call_setLargeData(p, 0, (const char*)"", 0u);
    call_attachLargeBody(p, 0, (char*)"x", 1);
    char name[64];
    call_operationIntToStr(p, 0, name, sizeof name);
    call_getString(p, 0);
    call_getLength(p, 0);
    respond(p, 0);
}

template <class T>
constexpr bool runnable() {
    return std::is_default_constructible<T>::value && !std::is_abstract<T>::value && std::is_polymorphic<T>::value &&
           std::is_base_of<CFLMessage, T>::value;
}

template <class T>
void check() {
    Totals& t = totals();
    ++t.classes;
    typeOf<T>();
#ifdef FERRIN_PROBE_BASES
    typesOf(typename std::tr2::bases<T>::type());
#endif
    if constexpr (std::is_polymorphic<T>::value) t.names.insert(typeid(T).name());
    T* p = nullptr;
    if constexpr (runnable<T>()) {
        p = new T();
        ++t.run;
    }
    // A qualified call of a pure virtual member cannot link: the members of
    // an abstract class are reached through the classes that derive from it.
    if constexpr (!std::is_abstract<T>::value) members<T>(p);
    if constexpr (runnable<T>()) delete p;
}

// Every class of the operation table must be among the probed ones (the
// header scan must not miss one). 0 when so.
inline int finish() {
    Totals& t = totals();
    int rows = 0;
    const CFL_OPERATION_UNIT* table = static_cast<const CFL_OPERATION_UNIT*>(CFLMessage::GetAllProtocol(rows));
    int missed = 0, tableClasses = 0;
    std::set<std::string> seen;
    for (int i = 0; i < rows; ++i) {
        CFLMessage* made[2] = {table[i]._reqFactory ? table[i]._reqFactory() : nullptr,
                               table[i]._resFactory ? table[i]._resFactory() : nullptr};
        for (CFLMessage* m : made) {
            if (m == nullptr) continue;
            std::string name = typeid(*m).name();
            if (seen.insert(name).second) {
                ++tableClasses;
                if (!t.names.count(name)) {
                    fprintf(stderr, "exports probe: the class %s of row %d (%s) was not probed\n", name.c_str(), i,
                            table[i]._opStr);
                    ++missed;
                }
            }
            delete m;
        }
    }
    printf(
        "exports probe: %d exported classes (%d message objects run), %d type informations, %d member calls, "
        "%d members and functions referenced; %d classes of the operation table, %d not probed\n",
        t.classes, t.run, t.typeinfos, t.calls, t.references, tableClasses, missed);
    return missed == 0 && t.classes > 0 ? 0 : 1;
}

}  // namespace probe

#endif
