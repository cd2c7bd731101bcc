// 32-bit counter changed only by locked (full-barrier) instructions.
#ifndef QB_ATOMIC_H
#define QB_ATOMIC_H

typedef struct {
    volatile int counter;
} atomic_t;

static inline void atomic_set(atomic_t* v, int i) { __atomic_store_n(&v->counter, i, __ATOMIC_SEQ_CST); }
static inline int atomic_read(const atomic_t* v) { return __atomic_load_n(&v->counter, __ATOMIC_SEQ_CST); }
// Adds i and yields the new value.
static inline int atomic_add(atomic_t* v, int i) { return __atomic_add_fetch(&v->counter, i, __ATOMIC_SEQ_CST); }
static inline int atomic_inc(atomic_t* v) { return __atomic_add_fetch(&v->counter, 1, __ATOMIC_SEQ_CST); }
static inline int atomic_dec(atomic_t* v) { return __atomic_sub_fetch(&v->counter, 1, __ATOMIC_SEQ_CST); }

#endif
