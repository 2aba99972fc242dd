// passing: the bytes a decoder takes without a field of its own.
#include "emit/passing.h"

#include "emit/emit.h"

#include <climits>

int rest(int len, long long used) {
    long long r = len - used;
    return r < INT_MIN ? INT_MIN : static_cast<int>(r);
}

namespace {

[[gnu::always_inline]] inline void pass_over(int len) {
    const byte *p;
    while (len > 0)
        len -= Getc_bulk(&p, len);
}

} // namespace

// What the bytes show as is the emitter's business.
void skip(int len) {
    emit::undecoded(len);
}

void skip_secret(int len) {
    emit::undecoded(len, emit::undecoded_kind::maybe_secret);
}

void skip_secret_to_end() {
    emit::undecoded(-1, emit::undecoded_kind::maybe_secret_to_end);
}

void pass(int len) {
    pass_over(len);
}

void pass_to_end() {
    while (Getc1() >= 0) {
    }
}

