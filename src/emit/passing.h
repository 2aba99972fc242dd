// passing: the bytes a decoder takes without a field of its own, handed to the
// emitter, which decides what each output shows of them (emit/passing.cpp).
#pragma once

// What is left of a length after used bytes, taken in 64 bits and held at
// INT_MIN: lengths come from the input, and a negative count reads nothing.
int rest(int len, long long used);
// Passes over bytes no field decodes (--hex shows them as such).
void skip(int len);
// The same for bytes that may hold secret key material: --hex counts them and,
// without -i, shows none.
void skip_secret(int len);
// The same for every byte to the end of the input.
void skip_secret_to_end();
// Passes over the bytes of a field the listing elides.
void pass(int len);
// The same for every byte to the end of the input.
void pass_to_end();
