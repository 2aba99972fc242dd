// emit: what the decoders report, between decoding and rendering.
//
// A decoder says what it found; it never formats. Every report goes through one
// of the calls below, which tests the render mode and calls the renderer
// directly: no virtual call, no function pointer per field, which the
// default listing would pay on every field. The text renderer
// (render_text.cpp) writes the listing, tabs, labels, dashes and parentheses
// included; the JSON renderer
// (render_json.cpp, --json) writes one JSON object per packet.
//
// The reports:
//   packet_begin / packet_header / chunk_begin / chunk / packet_end
//       the framing: format (new/old), tag and its name, the length or a
//       partial start, then the later partial chunks.
//   subpacket_begin ... group_end(group::subpacket)
//   attribute_begin ... group_end(group::attribute)
//   s2k_begin ... group_end(group::s2k), hash_material_begin ... group_end(...)
//   group_begin(g) ... group_end(g)
//       groups: what is reported between begin and end belongs to the group.
//       The nesting depth is the emitter's business: decoders never write tabs.
//   value(kind, id, name)   an identifier from a table: its kind, its number
//                           and its table row (nullptr when the number has none)
//   bytes(field, form, n)   reads n bytes of the body and reports them in one of
//                           the dump forms (hex, literal text, key ID, elided)
//   mpi(field, bits)        a multiprecision integer; reads its value bytes
//   secret_mpi(field, bits) the same for secret key material: without -i no
//                           byte of its value is shown in any output
//   time(field, seconds)    a point in time (already absolute)
//   text(field, word)       a field whose value is a word the decoder chose
//   size(field, n)          the extent of a part that is not decoded
//   version(form, v)        a version number, in the form its packet shows it
//   note(n) / note(n, v)    a fixed line, with a number where it has one
//   s2k_count, valid_days   two fields with a form of their own
//   open(field) / part(word) / close()
//                           a field whose label is due before its bytes are
//                           read (the listing shows it on a cut input); its
//                           parts may be part_yes_no (JSON: a boolean) or
//                           part_flags (JSON: a list of the flags set)
//   yes_no(field, yes, word) a field that says yes or no
//   flag(kind, value, row) / no_flags(kind)
//                           (--modern) a flag bit set, by the value its
//                           document gives it; a flags field with none
//   octet(field)            a one-octet number, read here, that the listing
//                           dumps in hex
//   terminated_text(field, n) text that its standard ends with a NUL
//   lead()                  the bytes of the next line's field are about to be
//                           read: the text renderer writes the line's outer
//                           indentation now, as the listing always has
//   offset(p)               (--offsets) where the header of the packet or chunk
//                           just reported stands, after packet_header or chunk
//   chain_chunk(p) / chain_chunks_dropped(n)
//                           (--offsets) chunk lengths the reader chain took out
//                           of compressed data, before the next packet_begin
//   fingerprint(f) / no_fingerprint(why)
//                           (--fingerprint) the key packet's computed fingerprint
//                           and key ID, after its public fields, or why none
//   block_begin / armor_header / armor_checksum, cleartext_begin / cleartext /
//   cleartext_end           an armored block under --all-blocks: its number and
//                           kind, its header lines and checksum line as they
//                           stand, the text of a clear-signed message and its size
// Fatal diagnostics are not reports: they stay warn_exit.
//
// Order: a decoder reports a field when the text listing writes its line, which
// is after the field's bytes are read, except for the calls that read them
// themselves (bytes, mpi) and the two that announce a field before the decoder
// reads it (open, lead). On a cut input the listing shows exactly what was
// written before the input ended, so keep the order a field has.
//
// Every field carries a stable snake_case key beside its text label (struct
// field), so a second renderer names every field without parsing text. The
// tables (types.cpp and others) give each row a machine identifier beside
// the exact text (struct named). A key is unique within its packet or group,
// but for the items of a list (preferred algorithms, key flags), which repeat it.
//
// A new decoder, for example a table value, a length and the bytes it counts:
//     hash_algs(static_cast<unsigned int>(Getc()));         // "\tHash alg - SHA256(hash 8)"
//     int n = Getc();
//     emit::size({"salt_size", "Salt"}, n);                  // "\tSalt(2 bytes)"
//     emit::bytes({"salt", "Salt"}, emit::body::hex, n);     // "\tSalt - 01 02 "
// A new line form is a new call here, a branch in each renderer, and a line
// in the manual; never a printf in the decoder.
//
// Renderers: each call below has a function in namespace render_text
// (render_text.h) and one in render_json (render_json.h); lead() is the text
// renderer's alone, as only its indentation needs it. The text renderer keeps the
// indentation: groups shift it (GROUP_DEPTH there), a packet's fields stand at
// one tab.
//
// Positions: each report covers the bytes read since the previous report
// (those it reads itself included). A renderer that shows them (--hex,
// --offsets, JSON offsets) reads chain_level() and chain_pos() (chain.h) at
// each report and keeps the previous one; the text renderer does not look.
#pragma once

#include "emit_types.h"

#include <climits>

// The renderers' entry points, one per report; only the calls below use them.
#include "render_json.h"
#include "render_text.h"

namespace emit {

inline bool text_mode() {
    return render == render_mode::text;
}

// ---- framing ----

// A packet header starts (before its length is read).
inline void packet_begin(bool new_format) {
    if (text_mode())
        render_text::packet_begin(new_format);
    else
        render_json::packet_begin(new_format);
}
// The tag and length are known. len is -1 for a packet that runs to the end of
// its input; partial: len is the first chunk's.
inline void packet_header(int tag, const named &name, long long len, bool partial) {
    if (text_mode())
        render_text::packet_header(tag, name, len, partial);
    else
        render_json::packet_header(tag, name, len, partial);
}
// A later partial chunk starts (before its length is read), then is known:
// more, whether another follows.
inline void chunk_begin() {
    if (text_mode())
        render_text::chunk_begin();
    else
        render_json::chunk_begin();
}
inline void chunk(long long len, bool more) {
    if (text_mode())
        render_text::chunk(len, more);
    else
        render_json::chunk(len, more);
}
inline void packet_end() {
    if (text_mode())
        render_text::packet_end();
    else
        render_json::packet_end();
}

// ---- groups ----

// A signature subpacket: its area, type, row (nullptr: no name), criticality
// and body length after the type byte.
inline void subpacket_begin(area a, int type, const named *name, bool critical, int len) {
    if (text_mode())
        render_text::subpacket_begin(a, type, name, critical, len);
    else
        render_json::subpacket_begin(a, type, name, critical, len);
}
// A user attribute subpacket.
inline void attribute_begin(int type, const named *name, int len) {
    if (text_mode())
        render_text::attribute_begin(type, name, len);
    else
        render_json::attribute_begin(type, name, len);
}
// A string-to-key specifier; fields: whether fields of its own follow (it is
// then a group, to be ended); otherwise it is one line.
inline void s2k_begin(int type, const named &name, bool fields) {
    if (text_mode())
        render_text::s2k_begin(type, name, fields);
    else
        render_json::s2k_begin(type, name, fields);
}
// The hashed material of a version 3 signature, n its declared length.
inline void hash_material_begin(int n) {
    if (text_mode())
        render_text::hash_material_begin(n);
    else
        render_json::hash_material_begin(n);
}
// A group without a line of its own (embedded signature, secret part).
inline void group_begin(group g) {
    if (text_mode())
        render_text::group_begin(g);
    else
        render_json::group_begin(g);
}
inline void group_end(group g) {
    if (text_mode())
        render_text::group_end(g);
    else
        render_json::group_end(g);
}

// ---- fields ----

inline void lead() {
    if (text_mode()) render_text::lead();
}
inline void value(value_kind k, int id, const named *name) {
    if (text_mode())
        render_text::value(k, id, name);
    else
        render_json::value(k, id, name);
}
inline void bytes(field f, body form, int len) {
    if (text_mode())
        render_text::bytes(f, form, len);
    else
        render_json::bytes(f, form, len);
}
// The same for a field that may pass INT_MAX bytes (a literal's content).
inline void bytes_long(field f, body form, long long len) {
    if (len <= INT_MAX) [[likely]] {
        bytes(f, form, static_cast<int>(len));
        return;
    }
    if (text_mode())
        render_text::bytes_long(f, form, len);
    else
        render_json::bytes_long(f, form, len);
}
inline void mpi(field f, int bits) {
    if (text_mode())
        render_text::mpi(f, bits);
    else
        render_json::mpi(f, bits);
}
inline void secret_mpi(field f, int bits) {
    if (text_mode())
        render_text::secret_mpi(f, bits);
    else
        render_json::secret_mpi(f, bits);
}
inline void time(field f, long long seconds) {
    if (text_mode())
        render_text::time(f, seconds);
    else
        render_json::time(f, seconds);
}
inline void text(field f, string word) {
    if (text_mode())
        render_text::text(f, word);
    else
        render_json::text(f, word);
}
inline void size(field f, long long n) {
    if (text_mode())
        render_text::size(f, n);
    else
        render_json::size(f, n);
}
inline void version(version_form form, int v) {
    if (text_mode())
        render_text::version(form, v);
    else
        render_json::version(form, v);
}
inline void note(emit::note_id n) {
    if (text_mode())
        render_text::note(n);
    else
        render_json::note(n);
}
inline void note(emit::note_id n, int v) {
    if (text_mode())
        render_text::note(n, v);
    else
        render_json::note(n, v);
}
// The iteration count of a string-to-key, decoded and as coded.
inline void s2k_count(int count, int coded) {
    if (text_mode())
        render_text::s2k_count(count, coded);
    else
        render_json::s2k_count(count, coded);
}
// The validity of a version 2 or 3 key, 0 for no end.
inline void valid_days(int days) {
    if (text_mode())
        render_text::valid_days(days);
    else
        render_json::valid_days(days);
}
inline void open(field f) {
    if (text_mode())
        render_text::open(f);
    else
        render_json::open(f);
}
inline void part(string word) {
    if (text_mode())
        render_text::part(word);
    else
        render_json::part(word);
}
// A flag byte of a notation that has no name: its position (1 to 4) and value.
inline void part_unknown_flag(int which, int v) {
    if (text_mode())
        render_text::part_unknown_flag(which, v);
    else
        render_json::part_unknown_flag(which, v);
}
// A part that says yes or no: the listing's word for it (JSON: a boolean).
inline void part_yes_no(bool yes, string word) {
    if (text_mode())
        render_text::part_yes_no(yes, word);
    else
        render_json::part_yes_no(yes, word);
}
// Flag octet which (1 first) of v: the listing's word for it, nullptr for the
// unknown-flag form (nothing where v is 0); names: the n bits a document names,
// by their value across all the octets (JSON: a list of the bits set).
inline void part_flags(int which, int v, string word, const flag_name *names, int n) {
    if (text_mode())
        render_text::part_flags(which, v, word, names, n);
    else
        render_json::part_flags(which, v, word, names, n);
}
inline void close() {
    if (text_mode())
        render_text::close();
    else
        render_json::close();
}
// A flag bit set (--modern), by its value: the bit times 256 to the power of its
// octet's place (from 0); name nullptr where its table does not name it.
inline void flag(value_kind k, unsigned long long v, const named *name) {
    if (text_mode())
        render_text::flag(k, v, name);
    else
        render_json::flag(k, v, name);
}
// A flags field without a bit set.
inline void no_flags(value_kind k) {
    if (text_mode())
        render_text::no_flags(k);
    else
        render_json::no_flags(k);
}
// A field that says yes or no, in the listing's word for it (JSON: a boolean).
inline void yes_no(field f, bool yes, string word) {
    if (text_mode())
        render_text::text(f, word);
    else
        render_json::yes_no(f, yes, word);
}
// A one-octet count or amount, read here: in hex as a dump (JSON: a number).
inline void octet(field f) {
    if (text_mode())
        render_text::octet(f);
    else
        render_json::octet(f);
}
// Text of len bytes, read here, that ends in a NUL where it was written as its
// standard asks (JSON: the text without it, and whether it had one).
inline void terminated_text(field f, int len) {
    if (text_mode())
        render_text::terminated_text(f, len);
    else
        render_json::terminated_text(f, len);
}

// ---- decryption ----

// At a session key packet (skesk: true) or an encrypted one: index is the
// passphrase's for opened_by, why the reason for not_tried.
inline void key_result(key_outcome o, bool skesk, int index, string why) {
    if (text_mode())
        render_text::key_result(o, skesk, index, why);
    else
        render_json::key_result(o, skesk, index, why);
}
// The key that opened an encrypted packet: its cipher and where it came from
// (the index among the passphrase files or among the session keys).
inline void opened_with(int sym, const named *name, key_source from, int index) {
    if (text_mode())
        render_text::opened_with(sym, name, from, index);
    else
        render_json::opened_with(sym, name, from, index);
}
// How the packet's integrity is checked; for AEAD its mode and chunk size.
inline void integrity_check(integrity i, int aead, const named *name, long long chunk) {
    if (text_mode())
        render_text::integrity_check(i, aead, name, chunk);
    else
        render_json::integrity_check(i, aead, name, chunk);
}
// The packets of a decrypted layer, listed one level deeper than its packet
// (in JSON, lines of their own that count their layers).
inline void nested_begin() {
    if (text_mode())
        render_text::nested_begin();
    else
        render_json::nested_begin();
}
inline void nested_end() {
    if (text_mode())
        render_text::nested_end();
    else
        render_json::nested_end();
}

// After the packets inside: the check's result; chunks is the count of good
// ones (the number of a bad one for bad_tag).
inline void decrypted_end(int tag, decrypt_result r, bool aead, long long chunks) {
    if (text_mode())
        render_text::decrypted_end(tag, r, aead, chunks);
    else
        render_json::decrypted_end(tag, r, aead, chunks);
}

// A fatal diagnostic inside decrypted data, before the layers' results: the
// line being written ends, cut.
inline void fatal_cut() {
    if (text_mode())
        render_text::fatal_cut();
    else
        render_json::fatal_cut();
}

// ---- positions and computed facts ----

inline void offset(const position &p) {
    if (text_mode())
        render_text::offset(p);
    else
        render_json::offset(p);
}
inline void chain_chunk(const position &p) {
    if (text_mode())
        render_text::chain_chunk(p);
    else
        render_json::chain_chunk(p);
}
inline void chain_chunks_dropped(uint64_t n) {
    if (text_mode())
        render_text::chain_chunks_dropped(n);
    else
        render_json::chain_chunks_dropped(n);
}
// fpr: len octets (16, 20 or 32); key_id: 8.
inline void fingerprint(const byte *fpr, int len, const byte *key_id) {
    if (text_mode())
        render_text::fingerprint(fpr, len, key_id);
    else
        render_json::fingerprint(fpr, len, key_id);
}
inline void no_fingerprint(string why) {
    if (text_mode())
        render_text::no_fingerprint(why);
    else
        render_json::no_fingerprint(why);
}

// ---- what --modern adds ----

// A packet header whose tag carries a note after its number ("(critical)").
inline void packet_header_noted(int tag, const named &name, string note, long long len, bool partial) {
    if (text_mode())
        render_text::packet_header_noted(tag, name, note, len, partial);
    else
        render_json::packet_header_noted(tag, name, note, len, partial);
}
// The header of a packet nested in a key block; its fields follow in
// group_begin(group::key_block) ... group_end.
inline void nested_packet_header(bool new_format, int tag, const named &name, string note,
                                 long long len) {
    if (text_mode())
        render_text::nested_packet_header(new_format, tag, name, note, len);
    else
        render_json::nested_packet_header(new_format, tag, name, note, len);
}
// n bytes of a field of declared size, read here: "Label(n bytes) - " and the
// form (hex, or elided: "...").
inline void sized(field f, body form, long long n) {
    if (text_mode())
        render_text::sized(f, form, n);
    else
        render_json::sized(f, form, n);
}
// A count or other number.
inline void number(field f, long long v) {
    if (text_mode())
        render_text::number(f, v);
    else
        render_json::number(f, v);
}
// The key version and the fingerprint of n bytes (20 or 32, read here) of an issuer or
// intended recipient: number() and bytes() as one report, which the text renderer
// writes at once; the JSON renderer is given the two.
inline void key_fingerprint(int version, int n) {
    if (text_mode()) {
        render_text::key_fingerprint(version, n);
    } else {
        render_json::number({"key_version", "Key version"}, version);
        render_json::bytes({"fingerprint", "Fingerprint"}, body::hex, n);
    }
}
// An expiration time of seconds after a creation time base (-1: none known); 0 is
// never.
inline void expiration(field f, long long seconds, long long base) {
    if (text_mode())
        render_text::expiration(f, seconds, base);
    else
        render_json::expiration(f, seconds, base);
}
// A field of need bytes that its part cannot hold: left bytes remain in it.
inline void cut(field f, long long need, long long left) {
    if (text_mode())
        render_text::cut(f, need, left);
    else
        render_json::cut(f, need, left);
}
// A part whose fields leave n of its bytes unread (they are passed over).
inline void leftover(field f, long long n) {
    if (text_mode())
        render_text::leftover(f, n);
    else
        render_json::leftover(f, n);
}
// A value that is not what its context gives: got, then the context's want.
inline void disagree(field f, long long got, string between, long long want, string after) {
    if (text_mode())
        render_text::disagree(f, got, between, want, after);
    else
        render_json::disagree(f, got, between, want, after);
}
// The curve of an EC key: its row (nullptr: not in the table) and dotted OID;
// OID octets that are not DER; a reserved OID length.
inline void curve(const named *name, string dotted) {
    if (text_mode())
        render_text::curve(name, dotted);
    else
        render_json::curve(name, dotted);
}
inline void curve_octets(const byte *oid, int len) {
    if (text_mode())
        render_text::curve_octets(oid, len);
    else
        render_json::curve_octets(oid, len);
}
inline void curve_reserved(int len) {
    if (text_mode())
        render_text::curve_reserved(len);
    else
        render_json::curve_reserved(len);
}
// ECDH KDF parameters of n bytes: a group, one level deeper.
inline void kdf_begin(int n) {
    if (text_mode())
        render_text::kdf_begin(n);
    else
        render_json::kdf_begin(n);
}
// A cipher and AEAD pair of a ciphersuite preference.
inline void ciphersuite(int sym, const named *sym_name, int aead, const named *aead_name) {
    if (text_mode())
        render_text::ciphersuite(sym, sym_name, aead, aead_name);
    else
        render_json::ciphersuite(sym, sym_name, aead, aead_name);
}
// An AEAD chunk size octet: 2^(c+6) bytes.
inline void chunk_size(int c) {
    if (text_mode())
        render_text::chunk_size(c);
    else
        render_json::chunk_size(c);
}
// Argon2 memory: 2^m KiB.
inline void s2k_memory(int m) {
    if (text_mode())
        render_text::s2k_memory(m);
    else
        render_json::s2k_memory(m);
}
// A field named by its label alone (the encrypted secret fields).
inline void label_only(field f) {
    if (text_mode())
        render_text::label_only(f);
    else
        render_json::label_only(f);
}
// Subpackets that are no subpackets: one of 0 bytes (no type), one longer
// than what is left of its area (left), or one no int holds (left -1).
// An octet with bit 7 clear where a packet header is due (--modern).
inline void no_header(int h) {
    if (text_mode())
        render_text::no_header(h);
    else
        render_json::no_header(h);
}
inline void subpacket_empty(area a) {
    if (text_mode())
        render_text::subpacket_empty(a);
    else
        render_json::subpacket_empty(a);
}
inline void subpacket_overrun(area a, long long n, long long left) {
    if (text_mode())
        render_text::subpacket_overrun(a, n, left);
    else
        render_json::subpacket_overrun(a, n, left);
}
// A subpacket area longer than what is left of its packet.
inline void area_overrun(area a, long long n, long long left) {
    if (text_mode())
        render_text::area_overrun(a, n, left);
    else
        render_json::area_overrun(a, n, left);
}

// ---- armored blocks (--all-blocks) ----

// A block begins, numbered from 1; kind is what its BEGIN line says after
// "BEGIN PGP". Its packets follow on a fresh listing.
inline void block_begin(uint64_t n, const byte *kind, size_t len) {
    if (text_mode())
        render_text::block_begin(n, kind, len);
    else
        render_json::block_begin(n, kind, len);
}
// A piece of an armor header line, as it stands without its line end: first,
// the line starts with it; last, the line ends with it (a last piece may be empty).
inline void armor_header(const byte *s, size_t len, bool first, bool last) {
    if (text_mode())
        render_text::armor_header(s, len, first, last);
    else
        render_json::armor_header(s, len, first, last);
}
// The block's checksum line as it stands, after its packets.
inline void armor_checksum(const byte *s, size_t len) {
    if (text_mode())
        render_text::armor_checksum(s, len);
    else
        render_json::armor_checksum(s, len);
}
// The text of a clear-signed message, in runs as it is read: dash-unescaped,
// every line end included but the one before the signature (RFC 9580 7.1);
// then its count of lines and octets.
inline void cleartext_begin() {
    if (text_mode())
        render_text::cleartext_begin();
    else
        render_json::cleartext_begin();
}
inline void cleartext(const byte *s, size_t len) {
    if (text_mode())
        render_text::cleartext(s, len);
    else
        render_json::cleartext(s, len);
}
inline void cleartext_end(uint64_t lines, uint64_t octets) {
    if (text_mode())
        render_text::cleartext_end(lines, octets);
    else
        render_json::cleartext_end(lines, octets);
}

} // namespace emit

// ---- what a display option decides, and bytes no field decodes ----

// The hex consumer (hexview.h) takes the runs below under --hex.
#include "hexview.h"

namespace emit {

// A field the listing shows only when an option asks: its form, decided here
// for every decoder.
enum class asked : unsigned char {
    integer,      // -i: hex, else elided
    secret,       // -i: hex, else withheld as secret key material
    literal,      // -l: the bytes as text, else elided
    marker,       // -m: the bytes as text, else elided
    private_body, // -p: hex, else elided
};
inline body shown(asked a) {
    switch (a) {
    case asked::integer: return opt.i ? body::hex : body::elided;
    case asked::secret: return opt.i ? body::hex : body::secret;
    case asked::literal: return opt.l ? body::literal : body::elided;
    case asked::marker: return opt.m ? body::literal : body::elided;
    case asked::private_body: return opt.p ? body::hex : body::elided;
    }
    return body::elided;
}

// len bytes no field decodes, read here: --hex shows them under a line saying
// so. maybe_secret: they may hold secret key material, and without -i none
// shows; to_end: every byte to the end of the input.
enum class undecoded_kind : unsigned char { plain, maybe_secret, maybe_secret_to_end };
inline void undecoded(int len, undecoded_kind k = undecoded_kind::plain) {
    bool to_end = k == undecoded_kind::maybe_secret_to_end;
    if (opt.hex) [[unlikely]] {
        if (k != undecoded_kind::plain && !opt.i)
            hexview::undecoded_secret(to_end ? -1 : len);
        else if (to_end)
            pass_to_end(); // with -i, read as the current line's bytes
        else
            hexview::undecoded(len);
    } else if (to_end) {
        pass_to_end();
    } else {
        pass(len);
    }
}

// A run no field decodes that its reader reads past the chain (the ciphertext
// no key opens): its bytes in order, then end() with the chain's position at
// the run's end.
struct undecoded_run {
    undecoded_run() {
        if (opt.hex) [[unlikely]] hexview::undecoded_begin();
    }
    void bytes(const byte *p, size_t n) {
        if (opt.hex) [[unlikely]] hexview::undecoded_bytes(p, n);
    }
    void end(uint64_t pos) {
        if (opt.hex) [[unlikely]] hexview::undecoded_end(pos);
    }
};

} // namespace emit
