// qrn::DAtomic: a 32-bit integer changed only by locked add and subtract.
// Exactly one field, so it can sit in records of a fixed layout.
#ifndef QRN_DATOMIC_H
#define QRN_DATOMIC_H

namespace qrn {

class DAtomic {
public:
    explicit DAtomic(int value = 0) : m_val(value) {}
    ~DAtomic() {}

    // Each returns the new value.
    int add(int n) { return __atomic_add_fetch(&m_val, n, __ATOMIC_SEQ_CST); }
    int sub(int n) { return __atomic_sub_fetch(&m_val, n, __ATOMIC_SEQ_CST); }
    int inc() { return add(1); }
    int dec() { return sub(1); }
    int get() const { return __atomic_load_n(&m_val, __ATOMIC_SEQ_CST); }
    void set(int value) { __atomic_store_n(&m_val, value, __ATOMIC_SEQ_CST); }

    DAtomic(const DAtomic&) = delete;
    DAtomic& operator=(const DAtomic&) = delete;

    volatile int m_val;
};

}  // namespace qrn

#endif
