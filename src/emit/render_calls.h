// render_calls: the reports of emit.h, written once. Each line names a report,
// its parameters and the arguments that pass them on; the includer defines
// QUELPIX_REPORT(name, params, args) first. The list declares each renderer's
// entry points (render_text.h, render_json.h), the calls of emit.h that reach
// them, and the hooks of emit::consumer. A new report is one line here and a
// function in each renderer.
// No include guard: every includer expands the list its own way.

#ifndef QUELPIX_REPORT
#error "render_calls.h: define QUELPIX_REPORT(name, params, args) first"
#endif
// The reports that read their field's bytes: the emitter reads them for the
// text listing (emit.cpp), which gets them in runs. An includer that makes no
// difference leaves it undefined.
#ifndef QUELPIX_READS
#define QUELPIX_READS QUELPIX_REPORT
#endif
// ---- framing ----

// A packet header starts (before its length is read).
QUELPIX_REPORT(packet_begin, (bool new_format), (new_format))
// The tag and length are known. len is -1 for a packet that runs to the end of
// its input; partial: len is the first chunk's; depth: the level of the reader
// chain it stands at (0 at the top, one more inside each compressed or
// decrypted layer).
QUELPIX_REPORT(packet_header, (int tag, const emit::named &name, long long len, bool partial, int depth),
               (tag, name, len, partial, depth))
// A later partial chunk starts (before its length is read), then is known:
// more, whether another follows.
QUELPIX_REPORT(chunk_begin, (), ())
QUELPIX_REPORT(chunk, (long long len, bool more), (len, more))
QUELPIX_REPORT(packet_end, (), ())

// ---- groups ----

// A signature subpacket: its area, type, row (nullptr: no name), criticality
// and body length after the type byte.
QUELPIX_REPORT(subpacket_begin, (emit::area a, int type, const emit::named *name, bool critical,
               int len),
               (a, type, name, critical, len))
// A user attribute subpacket.
QUELPIX_REPORT(attribute_begin, (int type, const emit::named *name, int len), (type, name, len))
// A string-to-key specifier; fields: whether fields of its own follow (it is
// then a group, to be ended); otherwise it is one line.
QUELPIX_REPORT(s2k_begin, (int type, const emit::named &name, bool fields), (type, name, fields))
// The hashed material of a version 3 signature, n its declared length.
QUELPIX_REPORT(hash_material_begin, (int n), (n))
// A group without a line of its own (embedded signature, secret part).
QUELPIX_REPORT(group_begin, (emit::group g), (g))
QUELPIX_REPORT(group_end, (emit::group g), (g))

// ---- fields ----

QUELPIX_REPORT(value, (emit::value_kind k, int id, const emit::named *name), (k, id, name))
QUELPIX_READS(bytes, (emit::field f, emit::body form, int len), (f, form, len))
// The same for a field that may pass INT_MAX bytes (a literal's content).
QUELPIX_READS(bytes_long, (emit::field f, emit::body form, long long len), (f, form, len))
QUELPIX_READS(mpi, (emit::field f, int bits), (f, bits))
QUELPIX_READS(secret_mpi, (emit::field f, int bits), (f, bits))
QUELPIX_REPORT(time, (emit::field f, long long seconds), (f, seconds))
QUELPIX_REPORT(text, (emit::field f, const char *word), (f, word))
QUELPIX_REPORT(size, (emit::field f, long long n), (f, n))
QUELPIX_REPORT(version, (emit::version_form form, int v), (form, v))
QUELPIX_REPORT(note, (emit::note_id n), (n))
QUELPIX_REPORT(note, (emit::note_id n, int v), (n, v))
// The iteration count of a string-to-key, decoded and as coded.
QUELPIX_REPORT(s2k_count, (int count, int coded), (count, coded))
// The validity of a version 2 or 3 key, 0 for no end.
QUELPIX_REPORT(valid_days, (int days), (days))
QUELPIX_REPORT(open, (emit::field f), (f))
QUELPIX_REPORT(part, (const char *word), (word))
// A flag byte of a notation that has no name: its position (1 to 4) and value.
QUELPIX_REPORT(part_unknown_flag, (int which, int v), (which, v))
// A part that says yes or no: the listing's word for it (JSON: a boolean).
QUELPIX_REPORT(part_yes_no, (bool yes, const char *word), (yes, word))
// Flag octet which (1 first) of v: the listing's word for it, nullptr for the
// unknown-flag form (nothing where v is 0); names: the n bits a document names,
// by their value across all the octets (JSON: a list of the bits set).
QUELPIX_REPORT(part_flags, (int which, int v, const char *word, const emit::flag_name *names, int n),
               (which, v, word, names, n))
QUELPIX_REPORT(close, (), ())
// A flag bit set (--modern), by its value: the bit times 256 to the power of its
// octet's place (from 0); name nullptr where its table does not name it.
QUELPIX_REPORT(flag, (emit::value_kind k, unsigned long long v, const emit::named *name),
               (k, v, name))
// A flags field without a bit set.
QUELPIX_REPORT(no_flags, (emit::value_kind k), (k))
// A field that says yes or no, in the listing's word for it (JSON: a boolean).
QUELPIX_REPORT(yes_no, (emit::field f, bool yes, const char *word), (f, yes, word))
// A one-octet count or amount, read here: in hex as a dump (JSON: a number).
QUELPIX_READS(octet, (emit::field f), (f))
// Text of len bytes, read here, that ends in a NUL where it was written as its
// standard asks (JSON: the text without it, and whether it had one).
QUELPIX_READS(terminated_text, (emit::field f, int len), (f, len))

// ---- decryption ----

// At a session key packet (skesk: true) or an encrypted one: index is the
// passphrase's for opened_by, why the reason for not_tried.
QUELPIX_REPORT(key_result, (emit::key_outcome o, bool skesk, int index, const char *why),
               (o, skesk, index, why))
// The key that opened an encrypted packet: its cipher and where it came from
// (the index among the passphrase files or among the session keys).
QUELPIX_REPORT(opened_with, (int sym, const emit::named *name, emit::key_source from, int index),
               (sym, name, from, index))
// How the packet's integrity is checked; for AEAD its mode and chunk size.
QUELPIX_REPORT(integrity_check, (emit::integrity i, int aead, const emit::named *name,
               long long chunk),
               (i, aead, name, chunk))
// The packets of a decrypted layer, listed one level deeper than its packet
// (in JSON, lines of their own that count their layers).
QUELPIX_REPORT(nested_begin, (), ())
QUELPIX_REPORT(nested_end, (), ())
// After the packets inside: the check's result; chunks is the count of good
// ones (the number of a bad one for bad_tag).
QUELPIX_REPORT(decrypted_end, (int tag, emit::decrypt_result r, bool aead, long long chunks),
               (tag, r, aead, chunks))
// A fatal diagnostic inside decrypted data, before the layers' results: the
// line being written ends, cut.
QUELPIX_REPORT(fatal_cut, (), ())

// ---- positions and computed facts ----

QUELPIX_REPORT(offset, (const emit::position &p), (p))
QUELPIX_REPORT(chain_chunk, (const emit::position &p), (p))
QUELPIX_REPORT(chain_chunks_dropped, (uint64_t n), (n))
// fpr: len octets (16, 20 or 32); key_id: 8.
QUELPIX_REPORT(fingerprint, (const byte *fpr, int len, const byte *key_id), (fpr, len, key_id))
QUELPIX_REPORT(no_fingerprint, (const char *why), (why))

// ---- what --modern adds ----

// A packet header whose tag carries a note after its number ("(critical)").
QUELPIX_REPORT(packet_header_noted, (int tag, const emit::named &name, const char *note, long long len,
               bool partial, int depth),
               (tag, name, note, len, partial, depth))
// The header of a packet nested in a key block; its fields follow in
// group_begin(group::key_block) ... group_end.
QUELPIX_REPORT(nested_packet_header, (bool new_format, int tag, const emit::named &name,
               const char *note, long long len),
               (new_format, tag, name, note, len))
// n bytes of a field of declared size, read here: "Label(n bytes) - " and the
// form (hex, or elided: "...").
QUELPIX_READS(sized, (emit::field f, emit::body form, long long n), (f, form, n))
// A count or other number.
QUELPIX_REPORT(number, (emit::field f, long long v), (f, v))
// The key version and the fingerprint of n bytes (20 or 32, read here) of an issuer or
// intended recipient: number() and bytes() as one report, which the text renderer
// writes at once; the JSON renderer is given the two.
QUELPIX_READS(key_fingerprint, (int version, int n), (version, n))
// An expiration time of seconds after a creation time base (-1: none known); 0 is
// never.
QUELPIX_REPORT(expiration, (emit::field f, long long seconds, long long base), (f, seconds, base))
// A field of need bytes that its part cannot hold: left bytes remain in it.
QUELPIX_REPORT(cut, (emit::field f, long long need, long long left), (f, need, left))
// A part whose fields leave n of its bytes unread (they are passed over).
QUELPIX_REPORT(leftover, (emit::field f, long long n), (f, n))
// A value that is not what its context gives: got, then the context's want.
QUELPIX_REPORT(disagree, (emit::field f, long long got, const char *between, long long want,
               const char *after),
               (f, got, between, want, after))
// The curve of an EC key: its row (nullptr: not in the table) and dotted OID;
// OID octets that are not DER; a reserved OID length.
QUELPIX_REPORT(curve, (const emit::named *name, const char *dotted), (name, dotted))
QUELPIX_REPORT(curve_octets, (const byte *oid, int len), (oid, len))
QUELPIX_REPORT(curve_reserved, (int len), (len))
// ECDH KDF parameters of n bytes: a group, one level deeper.
QUELPIX_REPORT(kdf_begin, (int n), (n))
// A cipher and AEAD pair of a ciphersuite preference.
QUELPIX_REPORT(ciphersuite, (int sym, const emit::named *sym_name, int aead,
               const emit::named *aead_name),
               (sym, sym_name, aead, aead_name))
// An AEAD chunk size octet: 2^(c+6) bytes.
QUELPIX_REPORT(chunk_size, (int c), (c))
// Argon2 memory: 2^m KiB.
QUELPIX_REPORT(s2k_memory, (int m), (m))
// A field named by its label alone (the encrypted secret fields).
QUELPIX_REPORT(label_only, (emit::field f), (f))
// An octet with bit 7 clear where a packet header is due (--modern).
QUELPIX_REPORT(no_header, (int h), (h))
// Subpackets that are no subpackets: one of 0 bytes (no type), one longer
// than what is left of its area (left), or one no int holds (left -1).
QUELPIX_REPORT(subpacket_empty, (emit::area a), (a))
QUELPIX_REPORT(subpacket_overrun, (emit::area a, long long n, long long left), (a, n, left))
// A subpacket area longer than what is left of its packet.
QUELPIX_REPORT(area_overrun, (emit::area a, long long n, long long left), (a, n, left))

// ---- armored blocks (--all-blocks) ----

// A block begins, numbered from 1; kind is what its BEGIN line says after
// "BEGIN PGP". Its packets follow on a fresh listing.
QUELPIX_REPORT(block_begin, (uint64_t n, const byte *kind, size_t len), (n, kind, len))
// A piece of an armor header line, as it stands without its line end: first,
// the line starts with it; last, the line ends with it (a last piece may be empty).
QUELPIX_REPORT(armor_header, (const byte *s, size_t len, bool first, bool last),
               (s, len, first, last))
// The block's checksum line as it stands, after its packets.
QUELPIX_REPORT(armor_checksum, (const byte *s, size_t len), (s, len))
// The text of a clear-signed message, in runs as it is read: dash-unescaped,
// every line end included but the one before the signature (RFC 9580 7.1);
// then its count of lines and octets.
QUELPIX_REPORT(cleartext_begin, (), ())
QUELPIX_REPORT(cleartext, (const byte *s, size_t len), (s, len))
QUELPIX_REPORT(cleartext_end, (uint64_t lines, uint64_t octets), (lines, octets))

#undef QUELPIX_REPORT
#undef QUELPIX_READS
