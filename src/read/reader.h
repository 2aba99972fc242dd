// reader: one stage of the reader chain, a function and the state it reads,
// and the size of every request made along the chain.
#pragma once

#include "base.h"

// The size of every request made along the chain, and of the top buffer.
constexpr unsigned int BUFSIZE = 512;

// A reader fills at most max bytes at p and returns how many it placed; 0 means
// its source has ended, and an ended reader keeps returning 0. It is a function
// and the state it reads, so one kind of reader can stand at every level.
struct reader {
    int (*fn)(void *self, byte *p, unsigned int max) = nullptr;
    void *self = nullptr;
    int read(byte *p, unsigned int max) const {
        return fn(self, p, max);
    }
    bool operator==(const reader &) const = default;
};

template <class T> int read_member(void *self, byte *p, unsigned int max) {
    return static_cast<T *>(self)->read(p, max);
}

// The reader over an object with a member read(p, max).
template <class T> reader reader_of(T &obj) {
    return {read_member<T>, &obj};
}
