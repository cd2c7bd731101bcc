// A recycling pool of work items (T: an IPdu with a default constructor).
//
// CreateObject hands out a free object (Reset) or a new one; an object whose
// last reference is released comes back through Recycle and is kept while
// fewer than m_iMaxQueueSize (100) are free, else deleted. The pool owns
// every object it created: destroying it deletes them all, in use or free,
// so every object must be released before the pool goes away.
//
// Any thread. Lock order: m_mtxDeque before m_mtxList.
#ifndef OBJECTPOOL_H
#define OBJECTPOOL_H

#include <deque>
#include <list>

#include "../QB_API/QB_Mutex.h"
#include "../QB_API/QB_Thread_Guard.h"
#include "PlateChain.h"
#include "Singleton.h"

template <class T>
class CObjectPool : public Singleton<CObjectPool<T> >, public IPoolBase {
    friend class Singleton<CObjectPool<T> >;

public:
    // Deletes every object the pool created, in use or free.
    ~CObjectPool() override {
        {
            QB_Guard<QB_Mutex> guard(m_mtxDeque);
            m_deque.clear();
        }
        QB_Guard<QB_Mutex> guard(m_mtxList);
        for (T* object : m_list) delete object;
        m_list.clear();
    }

    // Takes back object (the IPdu* of a T of this pool whose last reference
    // was released). Returns 0.
    int Recycle(void* object) override {
        T* item = static_cast<T*>(static_cast<IPdu*>(object));
        QB_Guard<QB_Mutex> guard(m_mtxDeque);
        if ((int)m_deque.size() < m_iMaxQueueSize) {
            m_deque.push_back(item);
            return 0;
        }
        delete item;
        --m_iCreateNum;
        QB_Guard<QB_Mutex> listGuard(m_mtxList);
        m_list.remove(item);
        return 0;
    }

    // A ready object with reference count 0, never null: the oldest free
    // object (Reset again) or a new one whose pool is this pool.
    T* CreateObject() {
        QB_Guard<QB_Mutex> guard(m_mtxDeque);
        if (m_deque.empty()) {
            T* item = new T();
            item->SetPool(this);
            ++m_iCreateNum;
            QB_Guard<QB_Mutex> listGuard(m_mtxList);
            m_list.push_back(item);
            return item;
        }
        T* item = m_deque.front();
        item->Reset();
        m_deque.pop_front();
        return item;
    }

    // The most free objects kept (100 by default).
    void SetMaxSize(int size) {
        QB_Guard<QB_Mutex> guard(m_mtxDeque);
        m_iMaxQueueSize = size;
    }
    // Objects created and not yet deleted.
    int GetCreateNum() {
        QB_Guard<QB_Mutex> guard(m_mtxDeque);
        return m_iCreateNum;
    }
    // Free objects.
    int GetDequeSize() {
        QB_Guard<QB_Mutex> guard(m_mtxDeque);
        return (int)m_deque.size();
    }

protected:
    CObjectPool() : m_mtxDeque(0), m_iMaxQueueSize(100), m_iCreateNum(0), m_mtxList(0) {}

    std::deque<T*> m_deque;
    QB_Mutex m_mtxDeque;
    int m_iMaxQueueSize;
    int m_iCreateNum;
    std::list<T*> m_list;
    QB_Mutex m_mtxList;
};

#endif
