// render_calls: the entry points every renderer has, one per report of emit.h.
// No include guard: a renderer's header includes it inside its own namespace.

void packet_begin(bool new_format);
// len is -1 for a packet that runs to the end of the input; partial is tested before that, and a
// whole packet of tag 8 shows no length.
void packet_header(int tag, const emit::named &name, int len, bool partial);
void chunk_begin();
void chunk(int len, bool more);
// The JSON renderer closes the groups still open, then writes the warnings held back during the
// line; with no packet open it writes nothing.
void packet_end();

void subpacket_begin(emit::area a, int type, const emit::named *name, bool critical, int len);
void attribute_begin(int type, const emit::named *name, int len);
void s2k_begin(int type, const emit::named &name, bool fields);
void hash_material_begin(int n);
void group_begin(emit::group g);
// g has to be the innermost group: the JSON renderer ignores another kind, and the open one then
// lasts until the packet ends.
void group_end(emit::group g);

void value(emit::value_kind k, int id, const emit::named *name);
// The JSON renderer takes the octets from the input itself, and passes over them for an elided
// field or between packets, so that the next field is read from its right place.
void bytes(emit::field f, emit::body form, int len);
// The value takes (bits + 7) / 8 octets: 1023 bits are 128 octets, 0 bits none.
void mpi(emit::field f, int bits);
void secret_mpi(emit::field f, int bits);
void time(emit::field f, long long seconds);
void text(emit::field f, string word);
void size(emit::field f, long long n);
void version(emit::version_form form, int v);
void note(emit::note_id n);
void note(emit::note_id n, int v);
void s2k_count(int count, int coded);
void valid_days(int days);
// Begins one value that part() extends and close() ends; in JSON a member begun in between ends it
// too, and later parts are dropped.
void open(emit::field f);
void part(string word);
void part_unknown_flag(int which, int v);
void close();

void key_result(emit::key_outcome o, bool skesk, int index, string why);
void opened_with(int sym, const emit::named *name, emit::key_source from, int index);
void integrity_check(emit::integrity i, int aead, const emit::named *name, long long chunk);
void nested_begin();
void nested_end();
void decrypted_end(int tag, emit::decrypt_result r, bool aead, long long chunks);
void offset(const emit::position &p);
void chain_chunk(const emit::position &p);
void chain_chunks_dropped(uint64_t n);
void fingerprint(const byte *fpr, int len, const byte *key_id);
void no_fingerprint(string why);
void packet_header_noted(int tag, const emit::named &name, string note, int len, bool partial);
void nested_packet_header(bool new_format, int tag, const emit::named &name, string note,
                          long long len);
void sized(emit::field f, emit::body form, long long n);
void number(emit::field f, long long v);
void cut(emit::field f, long long need, long long left);
void leftover(emit::field f, long long n);
void disagree(emit::field f, long long got, string between, long long want, string after);
void curve(const emit::named *name, string dotted);
void curve_octets(const byte *oid, int len);
void curve_reserved(int len);
void kdf_begin(int n);
void ciphersuite(int sym, const emit::named *sym_name, int aead, const emit::named *aead_name);
void chunk_size(int c);
void s2k_memory(int m);
void label_only(emit::field f);
void subpacket_empty(emit::area a);
void subpacket_overrun(emit::area a, long long n, long long left);
void area_overrun(emit::area a, long long n, long long left);
void block_begin(uint64_t n, const byte *kind, size_t len);
// A header line may come in pieces: first opens it, last ends it, and a line in one piece sets
// both.
void armor_header(const byte *s, size_t len, bool first, bool last);
void armor_checksum(const byte *s, size_t len);
void cleartext_begin();
void cleartext(const byte *s, size_t len);
// The JSON renderer writes both counts even without -l, which governs the text alone.
void cleartext_end(uint64_t lines, uint64_t octets);
