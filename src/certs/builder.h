// certs/builder: groups the packet stream into transferable keys (RFC 9580
// 10.1, 10.2) as a side consumer of the reports (emit.h), and hands each
// complete certificate to a receiver.
#pragma once

#include "emit/emit.h"
#include "certs/model.h"

#include <memory>

namespace certs {

// Told each certificate once it is complete: at the next primary key, or when
// the caller says the input has ended (builder::finish). The record is the
// builder's and is reused after the call returns: copy what must outlive it.
struct receiver {
    virtual void certificate(const certificate &c) = 0;
    virtual ~receiver() = default;
};

struct builder_state;

// Attach it (emit::attach) before the listing runs, detach it after and call
// finish(). Several builders may run one after the other in a process (one per
// input); each keeps its own index of the keys it has seen.
class builder final : public emit::consumer {
public:
    explicit builder(receiver &r);
    ~builder() override;
    builder(const builder &) = delete;
    builder &operator=(const builder &) = delete;

    // The input has ended (cut: inside a packet, after a fatal diagnostic):
    // the pending certificate, if any, goes to the receiver.
    void finish(bool cut = false);
    // Certificates handed over so far.
    uint64_t count() const;

private:
    // The reports the builder reads; the rest it leaves to the listing.
    void packet_header(int tag, const emit::named &name, long long len, bool partial,
                       int depth) override;
    void packet_header_noted(int tag, const emit::named &name, const char *note, long long len,
                             bool partial, int depth) override;
    void packet_end() override;
    void offset(const emit::position &p) override;
    void version(emit::version_form form, int v) override;
    void value(emit::value_kind k, int id, const emit::named *name) override;
    void flag(emit::value_kind k, unsigned long long v, const emit::named *name) override;
    void no_flags(emit::value_kind k) override;
    void time(emit::field f, long long seconds) override;
    void expiration(emit::field f, long long seconds, long long base) override;
    void valid_days(int days) override;
    void mpi(emit::field f, int bits) override;
    void secret_mpi(emit::field f, int bits) override;
    void curve(const emit::named *name, const char *dotted) override;
    void fingerprint(const byte *fpr, int len, const byte *key_id) override;
    void subpacket_begin(emit::area a, int type, const emit::named *name, bool critical,
                         int len) override;
    void attribute_begin(int type, const emit::named *name, int len) override;
    void group_begin(emit::group g) override;
    void group_end(emit::group g) override;
    void part_yes_no(bool yes, const char *word) override;
    void bytes(emit::field f, emit::body form, int len) override;
    void bytes_long(emit::field f, emit::body form, long long len) override;
    void octet(emit::field f) override;
    void terminated_text(emit::field f, int len) override;
    void sized(emit::field f, emit::body form, long long n) override;
    void key_fingerprint(int version, int n) override;
    void block_begin(uint64_t n, const byte *kind, size_t len) override;
    void run(const byte *p, int n, emit::run_kind k) override;

    std::unique_ptr<builder_state> s;
};

} // namespace certs
