// decrypt: encrypted data packets opened with the keys of the options (RFC
// 9580 5.7, 5.13; LibrePGP 5.16), as levels of the reader chain.
#include "crypt/decrypt.h"
#include "out/diagnostics.h"
#include "decode/handlers.h"

#include "crypt/decrypt_layer.h"
#include "cli/exit_status.h"
#include "render/hex/hexview.h"
#include "decode/modern/modern.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include "crypt/gcry_api.h"

/*
 * An encrypted packet that a key opens puts a decrypting layer on top of the
 * chain and opens the next level, as a compressed packet does; the packets
 * inside are listed by the same loop, and when the plaintext ends the layer
 * is taken off again and the listing goes on after the packet.
 *
 * The body comes through a chunk reader that stops at the packet's end
 * (partial lengths: after the final chunk), so a layer never reads the
 * packets after it; once the layer is done the chunk reader passes the rest
 * of the stream through.
 *
 * The layer itself, its readers and the trial of a key, is decrypt_layer.cpp.
 */

namespace {

using namespace decrypt_layer;

constexpr int MAX_DECRYPT_DEPTH = 4; // decrypted layers inside each other
layer layers[MAX_COMPRESSION_DEPTH];
layer *active[MAX_DECRYPT_DEPTH];
int n_active = 0;
bool integrity_failed = false;
bool opened_any = false; // some encrypted packet was opened by a key

// ---- keys ----

bool fits(const session_key &k, int algo) {
    if (k.algo && algo && k.algo != algo) return false;
    int a = algo ? algo : k.algo;
    return a && k.len == cipher_keylen(a);
}

void key_origin(const session_key &k, int algo) {
    emit::opened_with(algo, sym_alg_row(static_cast<unsigned int>(algo)),
                      k.from_passphrase ? emit::key_source::passphrase : emit::key_source::session_key, k.index);
}

// The result line; true when the check failed on a packet read whole (one cut
// short by the input's end is the input's fault, and a fatal diagnostic says so).
bool end_line(layer &l) {
    using emit::decrypt_result;
    static constexpr decrypt_result FORM[] = {decrypt_result::cut,     decrypt_result::good,
                                              decrypt_result::bad_tag, decrypt_result::bad_final,
                                              decrypt_result::bad_mdc, decrypt_result::cut,
                                              decrypt_result::unchecked};
    emit::decrypted_end(l.tag, FORM[l.result], l.aead, static_cast<long long>(l.index));
    bool failed = l.result != good && l.result != unchecked && !l.body_cut();
    if (failed) integrity_failed = true;
    return failed;
}

// Passes over what is left of the packet's body, by its framing, so that the
// listing goes on after the packet whatever the layer took of it.
void pass_rest(layer &l) {
    byte sink[BUFSIZE];
    while (l.src_read(sink, sizeof sink) > 0) {
    }
}

// Reads what is left of the plaintext, so that every octet is checked.
void drain(layer &l) {
    byte sink[BUFSIZE];
    while (l.read(sink, sizeof sink) > 0) {
    }
    wipe(sink, sizeof sink);
}

// A fatal diagnostic inside decrypted data: what the check of each open
// layer says, innermost first, before the run ends. A check that failed is
// the cause (plaintext after a bad chunk is withheld, and a packet cut there
// runs out): the run ends with the integrity failure's status.
int fatal_inside() {
    emit::fatal_cut();
    bool failed = false;
    while (n_active > 0) {
        layer &l = *active[--n_active];
        emit::nested_end();
        drain(l);
        pass_rest(l);
        failed |= end_line(l);
    }
    return failed ? exit_status::integrity : exit_status::fatal;
}

// The body of the packet as a chunk reader on top of the chain, stopping at
// its end; len as parse_packet read it.
chunk_reader &take_body(int depth, int64_t len, bool partial) {
    chunk_reader &c = layers[depth].body;
    uint64_t at = chain_pos();
    if (top_reader() == reader_of(c)) {
        // A packet before this one at this level passes the stream through it.
        memmove(c.buf + top_waiting(), c.pos, c.avail);
        c.avail += hand_over(c.buf);
    } else {
        c.src = top_reader();
        c.avail = hand_over(c.buf);
        c.ended = false;
    }
    // Its chunk lengths stand where the level's positions say (--offsets).
    c.below = depth;
    c.base = at;
    c.top = false;
    c.pos = c.buf;
    c.taken = 0;
    c.left = partial || len > 0 ? static_cast<uint32_t>(len) : 0;
    c.last = !partial;
    c.stops = len != -1;
    set_top_reader(reader_of(c));
    return c;
}

void forget_found() {
    wipe(secrets->found, sizeof secrets->found);
    secrets->n_found = 0;
}

// Why a packet's header keeps it shut, or nullptr.
const char *header_fault(layer &l) {
    if (!l.aead) return nullptr;
    if (cipher_gcry(l.algo) == 0 || cipher_blocklen(l.algo) != 16) return "a symmetric algorithm this tool does not decrypt";
    if (aead_gcry(l.mode) == 0) return "an AEAD algorithm this tool does not decrypt";
    if (l.chunk_octet > MAX_CHUNK_OCTET) return "a chunk size octet above 16";
    return nullptr;
}

void opened_lines(layer &l) {
    emit::integrity i = l.sed ? emit::integrity::none : l.aead ? emit::integrity::aead : emit::integrity::mdc;
    emit::integrity_check(i, l.mode, aead_row(l.mode), static_cast<long long>(l.cs));
}

struct capture {
    byte buf[4096] = {};
    size_t n = 0;
};
capture cap;

void capture_tap(void *ctx, const byte *p, size_t n) {
    capture &cap = *static_cast<capture *>(ctx);
    size_t k = std::min(n, sizeof cap.buf - cap.n);
    memcpy(cap.buf + cap.n, p, k);
    cap.n += k;
}

// The header as the listing without options shows it, read with the layer's fields.
const char *default_header(layer &l, int tag) {
    const char *fault = nullptr;
    int version = 1;
    if (tag == 9) {
        sed_fields();
    } else if (tag == 18) {
        version = Getc();
        seipd_fields(version);
    }
    if ((tag == 18 && version == 2) || tag == 20) {
        l.aead = true;
        if (tag == 20) {
            version = Getc();
            if (version != 1) fault = "a version this tool does not decrypt";
        }
        l.algo = Getc();
        l.mode = Getc();
        l.chunk_octet = static_cast<unsigned int>(Getc());
        if (!fault) fault = header_fault(l);
        if (!fault) {
            if (tag == 18) {
                for (byte &b : l.salt)
                    b = static_cast<byte>(Getc());
            } else {
                for (unsigned int i = 0; i < aead_noncelen(l.mode); i++)
                    l.iv[i] = static_cast<byte>(Getc());
            }
        }
    } else if (tag == 18 && version != 1) {
        fault = "a version this tool does not decrypt";
    }
    return fault;
}

// Under --modern the header is listed by the newer decoder, exactly as without a
// key; the layer takes its fields from the octets the tap saw.
const char *modern_header(layer &l, int tag, int64_t len) {
    cap.n = 0;
    bool tapped = chain_tap(capture_tap, &cap);
    // Past INT_MAX the frame holds the input's end anyway.
    bool whole = modern_encrypted_header(tag, len > INT_MAX ? INT_MAX : static_cast<int>(len));
    if (tapped) chain_untap(&cap);
    if (!whole) return "its header is cut short";
    if (!tapped) return "its header could not be read whole";
    if (tag == 9) return nullptr;
    const byte *b = cap.buf;
    if (tag == 18 && b[0] == 1) return nullptr;
    if (b[0] != (tag == 18 ? 2 : 1)) return "a version this tool does not decrypt";
    l.aead = true;
    l.algo = b[1];
    l.mode = b[2];
    l.chunk_octet = b[3];
    if (const char *fault = header_fault(l)) return fault;
    byte *to = tag == 18 ? l.salt : l.iv;
    size_t n = tag == 18 ? sizeof l.salt : aead_noncelen(l.mode);
    // The decoder's field sizes are the ones read here; a header they disagree on stays shut.
    if (cap.n != 4 + n) return "its header is cut short";
    memcpy(to, b + 4, n);
    return nullptr;
}

// The body read ahead to tell keys apart by their MDC: at most this much.
constexpr size_t HOLD_MAX = size_t{1} << 20;

const char *key_name(char *to, size_t room, const session_key &k, const char *why) {
    snprintf(to, room, "%s %d, which passes the quick check too; %s", k.from_passphrase ? "passphrase" : "session key",
             k.index, why);
    return to;
}

/*
 * The keys found, then those given, each on the first octets. An AEAD key is
 * right when the first chunk's tag checks; failing that, a key that an AEAD
 * session key packet proved opens the data as damaged. CFB's quick check
 * passes a wrong key once in 65536, so when several pass, the MDC decides:
 * the body, when it ends within HOLD_MAX, is read ahead and each is tried on
 * it whole; otherwise (and for tag 9, which has no MDC) the first is taken and
 * untried names the next one.
 */
const session_key *choose_key(layer &l, const byte *first, size_t first_len, const char *&untried, char (&line)[160],
                              bool &tried) {
    const session_key *cand[MAX_FOUND + MAX_SECRETS], *proven = nullptr, *last = nullptr;
    size_t n_cand = 0;
    int algo = l.algo;
    for (int pass = 0; pass < 2 && !(l.aead && n_cand); pass++) {
        size_t n = pass == 0 ? secrets->n_found : secrets->n_given;
        for (size_t i = 0; i < n && !(l.aead && n_cand); i++) {
            const session_key &k = pass == 0 ? secrets->found[i] : secrets->given[i];
            if (!fits(k, algo)) continue;
            if (!l.aead && first_len < cipher_blocklen(k.algo) + 2) continue;
            last = &k;
            tried = true;
            bool ok = try_key(l, k, first);
            l.algo = algo;
            // The same key twice (a passphrase given twice, a session key that
            // a packet also gives) is one candidate.
            for (size_t j = 0; ok && j < n_cand; j++)
                ok = !(cand[j]->algo == k.algo && cand[j]->len == k.len && memcmp(cand[j]->key, k.key, k.len) == 0);
            if (ok)
                cand[n_cand++] = &k;
            else if (l.aead && k.proven && l.h && !proven)
                proven = &k;
        }
    }
    const session_key *chosen = n_cand ? cand[0] : proven;
    if (!l.aead && n_cand > 1) {
        if (l.sed) {
            untried = key_name(line, sizeof line, *cand[1], "the packet has no integrity check to tell which is right");
        } else if (l.hold(HOLD_MAX)) {
            for (size_t j = 0; j < n_cand; j++)
                if (mdc_good(l, *cand[j], first, first_len)) {
                    chosen = cand[j];
                    break;
                }
        } else {
            untried = key_name(line, sizeof line, *cand[1], "the data, over 1 MiB, is read once and its MDC checked at its end");
        }
    }
    // CFB takes its cipher from the key: set up again for the one chosen.
    if (chosen && (!l.aead || chosen != last) && !try_key(l, *chosen, first) && !(l.aead && l.h)) return nullptr;
    return chosen;
}

void encrypted_data(int tag, int64_t len, bool partial) {
    int depth = chain_level();
    uint64_t outer = chain_pos();
    layer &l = layers[depth];
    chunk_reader &c = take_body(depth, len, partial);
    l.tag = tag;
    l.sed = tag == 9;
    l.aead = false;
    l.algo = l.mode = 0;
    l.result = pending;
    l.ended = false;
    l.start = l.have = 0;
    l.index = l.total = 0;
    const char *fault = opt.modern ? modern_header(l, tag, len) : default_header(l, tag);
    const char *untried = nullptr; // a key left out, when another opens it all the same
    char untried_line[160];
    const char *idea_why = nullptr; // why a passphrase was not derived for tag 9 alone
    if (!fault && (n_active == MAX_DECRYPT_DEPTH || depth + 1 >= MAX_COMPRESSION_DEPTH))
        fault = "encrypted data nested too deep";

    // The first octets every key is tried on: the CFB prefix, or the first chunk.
    l.pre_n = hand_over(l.pre);
    l.pre_at = 0;
    byte first[18];
    size_t first_len = 0;
    if (!fault && !l.aead) {
        if (tag == 9 && secrets->n_found == 0) {
            // No session key packet: IDEA keyed with the MD5 of the passphrase (RFC 1991).
            static constexpr byte simple_md5[2] = {0, 1};
            for (size_t i = 0; i < secrets->n_pass && secrets->n_found < MAX_FOUND; i++) {
                session_key &k = secrets->found[secrets->n_found];
                if (!s2k_derive(simple_md5, 2, secrets->pass[i], k.key, 16, &idea_why)) break;
                k.algo = 1;
                k.len = 16;
                k.from_passphrase = true;
                k.index = static_cast<int>(i + 1);
                secrets->n_found++;
            }
        }
        first_len = src_full(l, first, sizeof first);
    } else if (!fault) {
        l.cs = size_t{1} << (l.chunk_octet + 6);
        l.act = static_cast<byte *>(malloc(l.cs + 32));
        l.apt = static_cast<byte *>(malloc(l.cs));
        if (!l.act || !l.apt) warn_exit("out of memory for a chunk of %d bytes.", static_cast<int>(l.cs));
        l.ct_have = 0;
        l.apt_have = 0;
        l.fill();
    }

    bool tried = false;
    const session_key *opened = fault ? nullptr : choose_key(l, first, first_len, untried, untried_line, tried);

    if (!opened) {
        if (!fault) fault = idea_why;
        // An AEAD first chunk, there whole, that fails under every key tried:
        // no key can tell a wrong key from changed data.
        bool changed = !fault && l.aead && tried && (l.ct_have == l.cs + 32 || !l.body_cut());
        emit::key_outcome o = fault     ? emit::key_outcome::not_tried
                              : changed ? emit::key_outcome::wrong_or_changed
                                        : emit::key_outcome::none_opens;
        emit::key_result(o, false, 0, fault);
        if (changed) integrity_failed = true;
        // What no key opens is reported as it is without a key, a run no field
        // decodes: the octets the keys were tried on, then the rest (both read
        // past the taps).
        emit::undecoded_run run;
        if (l.aead && l.act)
            run.bytes(l.act, l.ct_have);
        else if (!l.aead)
            run.bytes(first, first_len);
        byte sink[BUFSIZE];
        for (;;) {
            int n = l.src_read(sink, sizeof sink);
            if (n <= 0) break;
            run.bytes(sink, static_cast<size_t>(n));
        }
        run.end(outer + c.taken);
    } else {
        key_origin(*opened, l.algo);
        opened_any = true;
        opened_lines(l);
        if (untried) emit::key_result(emit::key_outcome::left_out, false, 0, untried);
        if (!l.aead) {
            // The prefix is read; the rest of the first octets are plaintext.
            unsigned int bs = cipher_blocklen(l.algo);
            size_t rest_n = first_len - (bs + 2);
            gc.cipher_decrypt(l.h, l.pt, rest_n, first + bs + 2, rest_n);
            l.have = static_cast<unsigned int>(rest_n);
        } else if (!l.decode_chunk(true)) {
            if (l.result == pending) l.result = cut;
            l.ended = true;
        }
        chain_push_level(MAX_COMPRESSION_DEPTH);
        set_top_reader(reader_of(l));
        active[n_active++] = &l;
        set_fatal_hook(fatal_inside);
        emit::nested_begin();
        list_packets(true);
        emit::nested_end();
        n_active--;
        if (n_active == 0) set_fatal_hook(nullptr);
        byte sink[BUFSIZE];
        hand_over(sink);
        drain(l);
        pass_rest(l);
        end_line(l);
        inflate_end_above(depth + 1);
        chain_pop_level(depth);
    }
    bool cut = l.body_cut();
    l.close();
    forget_found();
    c.stops = false;
    set_top_reader(reader_of(c));
    chain_set_pos(outer + c.taken);
    // As without a key: the input ended inside the packet.
    if (cut) warn_exit("unexpected end of file.");
}

} // namespace

bool decrypt_takes(int tag, int64_t, bool partial) {
    if (!decrypting()) return false;
    if (tag == 3) return !partial;
    // Too deep to open a level of its own, it is listed as not tried.
    return tag == 9 || tag == 18 || tag == 20;
}

void decrypt_packet(int tag, int64_t len, bool partial, funcptr list) {
    if (tag == 3) {
        cap.n = 0;
        bool tapped = chain_tap(capture_tap, &cap);
        // Listed by the handler the listing chose (the newer versions' under --modern);
        // of a body past INT_MAX it gets that much, and the packet parser passes over the rest.
        (list ? list : Symmetric_Key_Encrypted_Session_Key_Packet)(len > INT_MAX ? INT_MAX : static_cast<int>(len));
        if (tapped) chain_untap(&cap);
        if (len >= 0 && static_cast<size_t>(len) <= cap.n)
            skesk_try(cap.buf, static_cast<size_t>(len));
        else if (secrets->n_pass)
            emit::key_result(emit::key_outcome::not_tried, true, 0, "its body could not be read whole");
        return;
    }
    encrypted_data(tag, len, partial);
}

int decrypt_status() {
    if (integrity_failed) return exit_status::integrity;
    if (decrypting() && !opened_any) return exit_status::not_decrypted;
    return exit_status::complete;
}
