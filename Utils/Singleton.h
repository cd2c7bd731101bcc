// A lazily created, process-wide instance of T (T derives from Singleton<T>).
//
// instance() creates the object on first use under the class's mutex and
// publishes the pointer with release ordering; the unlocked fast path reads
// it with acquire ordering, so every caller sees a fully built object.
// unInstance() deletes it; nothing deletes it at process exit.
#ifndef SINGLETON_H
#define SINGLETON_H

#include "../QB_API/QB_Mutex.h"
#include "../QB_API/QB_Thread_Guard.h"

template <class T>
class Singleton {
public:
    // The one instance, created with T's default constructor on first call.
    // Any thread; must not race with unInstance().
    static T* instance() {
        T* p = __atomic_load_n(&s_instance, __ATOMIC_ACQUIRE);
        if (p != nullptr) return p;
        QB_Guard<QB_Mutex> guard(s_mutex);
        p = __atomic_load_n(&s_instance, __ATOMIC_RELAXED);
        if (p == nullptr) {
            p = new T();
            __atomic_store_n(&s_instance, p, __ATOMIC_RELEASE);
        }
        return p;
    }

    // Deletes the instance, if any, and clears it; a later instance()
    // creates a new one. Callers must have stopped using the old one.
    static void unInstance() {
        if (__atomic_load_n(&s_instance, __ATOMIC_ACQUIRE) == nullptr) return;
        QB_Guard<QB_Mutex> guard(s_mutex);
        T* p = __atomic_load_n(&s_instance, __ATOMIC_RELAXED);
        if (p != nullptr) {
            delete p;
            __atomic_store_n(&s_instance, (T*)nullptr, __ATOMIC_RELEASE);
        }
    }

    // Does nothing (in particular it does not clear the instance pointer).
    virtual ~Singleton() {}

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() {}

    static T* s_instance;
    static QB_Mutex s_mutex;
};

template <class T>
T* Singleton<T>::s_instance = nullptr;

template <class T>
QB_Mutex Singleton<T>::s_mutex(0);

#endif
