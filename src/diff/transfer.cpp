// diff transfer: each struct of the model lists its members once (fields below),
// and the two archives walk them, the one writing, the other reading.
#include "diff/transfer.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace diff {

namespace {

// Where the stream ends well: a count no real keyring reaches says it does not.
constexpr uint32_t kEnd = 0x71706466;
// The largest count in_archive::count() accepts; exactly this value still passes.
constexpr size_t kMaxCount = size_t{1} << 32;

// The order in each fields() is the order in the stream, for writer and reader alike. A member
// missing from the list is not sent and keeps its default on the other side.
template <class A> void fields(A &a, signature &s) {
    a(s.version, s.type, s.pub_alg, s.hash_alg, s.created, s.issuer, s.issuer_id, s.id,
      s.key_expiry, s.has_flags, s.has_features, s.has_primary, s.flags, s.features, s.sym, s.hash,
      s.comp, s.aead, s.primary, s.reason);
}
// The field member crosses as a bare pointer, as do the table rows elsewhere. That works because
// run.cpp forks the sender: what stood in memory before the fork has the same address in both
// processes.
template <class A> void fields(A &a, lint_note &n) {
    a(n.rule, n.severity, n.field, n.detail);
}
template <class A> void fields(A &a, part &p) {
    a(p.kind, p.id, p.text, p.length, p.pub_alg, p.created, p.sigs, p.findings);
}
template <class A> void fields(A &a, certificate &c) {
    a(c.fpr, c.key_id, c.version, c.pub_alg, c.created, c.sigs, c.parts, c.findings,
      c.findings_kept, c.part_at, c.sig_seen, c.not_kept);
}
template <class A> void fields(A &a, keyring &r) {
    a(r.names, r.flag_names, r.certs, r.cert_at, r.loose, r.loose_not_kept, r.order, r.order_rest,
      r.order_rest_id);
}

template <class T> constexpr bool is_string = std::is_same_v<T, std::string>;
template <class T> concept mapping = requires { typename T::mapped_type; };
// A map has a key_type too, so it must be excluded here.
template <class T> concept set_of = requires { typename T::key_type; } && !mapping<T>;
template <class T> concept sequence = requires(T t) { t.emplace_back(); } && !is_string<T>;
template <class T> concept paired = requires { typename T::first_type; };

struct out_archive {
    FILE *f;
    bool ok = true;
    void raw(const void *p, size_t n) {
        if (n && fwrite(p, 1, n, f) != n) ok = false;
    }
    // Containers go as a count and then their elements, plain values as their bytes in memory,
    // other structs through fields(). The string "ab" is a size_t of 2 and two bytes.
    template <class T> void item(const T &v) {
        if constexpr (is_string<T>) {
            item(v.size());
            raw(v.data(), v.size());
        } else if constexpr (mapping<T>) {
            item(v.size());
            for (const auto &[k, m] : v) {
                item(k);
                item(m);
            }
        } else if constexpr (set_of<T> || sequence<T>) {
            item(v.size());
            for (const auto &x : v) item(x);
        } else if constexpr (paired<T>) {
            item(v.first);
            item(v.second);
        } else if constexpr (std::is_trivially_copyable_v<T>) {
            raw(&v, sizeof v);
        } else {
            // One fields() serves both directions and so takes a non-const reference; the writing
            // archive only reads through it.
            fields(*this, const_cast<T &>(v));
        }
    }
    template <class... T> void operator()(const T &...v) { (item(v), ...); }
};

struct in_archive {
    FILE *f;
    bool ok = true;
    void raw(void *p, size_t n) {
        // After the first short read nothing more is read, and ok stays false to the end.
        if (n && ok && fread(p, 1, n, f) != n) ok = false;
    }
    // Gives 0 once anything has failed, so the loops and the resize that rely on it do nothing.
    size_t count() {
        size_t n = 0;
        item(n);
        if (n > kMaxCount) ok = false;
        return ok ? n : 0;
    }
    template <class T> void item(T &v) {
        if constexpr (is_string<T>) {
            v.resize(count());
            raw(v.data(), v.size());
        } else if constexpr (mapping<T>) {
            for (size_t n = count(); n > 0 && ok; n--) {
                typename T::key_type k;
                typename T::mapped_type m;
                item(k);
                item(m);
                v.emplace(std::move(k), std::move(m));
            }
        } else if constexpr (set_of<T>) {
            for (size_t n = count(); n > 0 && ok; n--) {
                typename T::key_type k;
                item(k);
                v.insert(std::move(k));
            }
        } else if constexpr (sequence<T>) {
            // Each element is built in its final place and filled there. Elements are appended, so
            // the keyring handed in should be empty.
            for (size_t n = count(); n > 0 && ok; n--) item(v.emplace_back());
        } else if constexpr (paired<T>) {
            item(v.first);
            item(v.second);
        } else if constexpr (std::is_trivially_copyable_v<T>) {
            raw(&v, sizeof v);
        } else {
            fields(*this, v);
        }
    }
    template <class... T> void operator()(T &...v) { (item(v), ...); }
};

} // namespace

bool send(const keyring &ring, FILE *to) {
    out_archive a{to};
    a.item(ring);
    a.item(kEnd);
    // The flush brings out write errors still hidden in the buffer, before the result is given.
    return a.ok && fflush(to) == 0;
}

// True needs both every read complete and the end mark in its place, which also catches a stream
// that went out of step. On false the ring may be partly filled and must not be compared.
bool receive(keyring &ring, FILE *from) {
    in_archive a{from};
    a.item(ring);
    uint32_t end = 0;
    a.item(end);
    return a.ok && end == kEnd;
}

} // namespace diff
