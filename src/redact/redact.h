// redact: pseudonyms for every identifying value of the listing (--redact).
//
// The emitter sends the reports that read through here when --redact is on
// (bit 3 of emit::render): a field that names someone (a user ID, an address,
// a notation value, a URI, a file name, a key ID or fingerprint) is read
// whole, and its renderer is handed a pseudonym in place of its bytes; --hex
// and JSON's KEY_bytes count them without showing one. Every other report
// reaches the renderer as it is, after rewrite() has replaced the values of
// the few that carry them as arguments (a computed fingerprint, an armor
// header). The renderers and side consumers never know.
//
// A pseudonym is a number given in the order values first appear, the same
// for equal values within the run (value_names below); nothing in it comes
// from the value's bytes. A key ID and the fingerprint it is part of share
// their number, so the pseudonym fingerprint holds the pseudonym key ID where
// the real one holds the real one (the last 8 octets of a version 4
// fingerprint, the first 8 of a version 5 or 6 one).
#pragma once

#include "emit/emit_types.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace redact {

// Sets the emitter's redaction bit; called once, after the options.
void start();

// The kinds of value, each numbered on its own from 1.
enum class kind : unsigned char { key, user, value, uri, file, regex, comment, alias, header };
constexpr int kKinds = static_cast<int>(kind::header) + 1;

// The kind a field of that key names, false for a field shown as it is.
bool kind_of(const char *key, kind &k);

// The numbers: a value is told by a digest of its bytes, fed in runs. Past
// kMaxNames distinct values in a run a new one gets 0, shared by all such: the
// memory stays bounded.
class value_names {
public:
    static constexpr uint32_t kMaxNames = 1u << 18;
    uint32_t number(kind k, const byte digest[16]);

private:
    struct slot {
        byte digest[16];
        uint32_t n; // 0: empty
    };
    slot *slots_ = nullptr;
    uint32_t cap_ = 0; // a power of 2, or 0
    uint32_t used_ = 0;
    uint32_t next_[kKinds] = {};
    void grow();
};

// What a redacted field read: its digest, its first octets (a key ID or
// fingerprint is at most 32) and its length.
struct taken {
    byte digest[16] = {};
    byte head[32] = {};
    long long len = 0;
    int last = -1; // the last octet, -1 for none
    bool zero = true; // every octet 0 (a wildcard key ID stays as it is)
};
// Reads len bytes of the field, of kind k.
taken take(kind k, long long len);
// The pseudonym of what t holds, of kind k, in the field's form, handed to
// each in pieces; a binary form keeps the field's length.
void pseudonym(kind k, const taken &t, emit::body form, void (*each)(void *ctx, const byte *p, int n),
               void *ctx);
// The pseudonym fingerprint of len octets (16, 20 or 32) and key ID of number n.
void key_pseudonym(uint32_t n, int len, byte *fpr, byte *key_id);
uint32_t key_number(const byte key_id[8]);

// The reports that read, for the text listing and for JSON: a field of a kind
// above is redacted, every other goes to the emitter's own reading.
// One declaration per report that reads (emit/render_calls.h), in each.
#define QUELPIX_REPORT(name, params, args)
#define QUELPIX_READS(name, params, args) void name params;
namespace text_reading {
#include "emit/render_calls.h"
} // namespace text_reading
#define QUELPIX_REPORT(name, params, args)
#define QUELPIX_READS(name, params, args) void name params;
namespace json_reading {
#include "emit/render_calls.h"
} // namespace json_reading

// The arguments of a report that carry values, replaced before any renderer or
// consumer sees them; every other report's pass as they are.
template <typename... Args> inline void rewrite(Args &&...) {}
void rewrite(const byte *&fpr, int &len, const byte *&key_id);
void rewrite(const byte *&s, size_t &len, bool &first, bool &last);

} // namespace redact
