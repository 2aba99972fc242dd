// facts: the members of what the listing computes or opens beside the
// packets' own fields: positions (--offsets), fingerprints, and what the keys open.
#include "emit/emit.h"

#include "render/json/json_bytes.h"
#include "render/json/json_frames.h"
#include "render/json/json_writer.h"

#include <array>

using namespace json_frames;
using json_bytes::at;

namespace render_json {

// ---- positions and computed facts ----

// Where the header of the packet or chunk just reported starts, and its length.
void offset(const emit::position &p) {
    if (!member("offset")) return;
    json::unsigned_number(p.start);
    number_member("header_length", p.header);
    at("offset");
}

// A line of its own: the packet it was part of has been written long before.
void chain_chunk(const emit::position &p) {
    if (in_line()) packet_end();
    begin_line(kChainChunk);
    member("chunk_offset");
    json::unsigned_number(p.start);
    number_member("depth", p.level);
    number_member("header_length", p.header);
    member("length");
    json::unsigned_number(p.len);
    end_line();
}

void chain_chunks_dropped(uint64_t n) {
    if (in_line()) packet_end();
    begin_line(kChainChunk);
    member("chunks_not_shown");
    json::unsigned_number(n);
    end_line();
}

void fingerprint(const byte *fpr, int len, const byte *key_id) {
    if (member("fingerprint")) json::hex(fpr, static_cast<size_t>(len), true);
    if (member("key_id")) json::hex(key_id, 8, true);
    at("fingerprint");
}

void no_fingerprint(const char *why) {
    if (member("fingerprint_not_computed")) json::text(why);
    at("fingerprint");
}

// ---- decryption ----

void key_result(emit::key_outcome o, bool, int index, const char *why) {
    using emit::key_outcome;
    if (o == key_outcome::left_out) {
        // The packet is opened: key_result stays for what became of it.
        if (member("key_left_out")) json::text(why);
        return at("key_left_out");
    }
    static constexpr std::array<const char *, 6> WORDS = {"opened",    "unwrapped", "tried_later", "none_opens",
                                                    "not_tried", "wrong_key_or_changed"};
    word_member("key_result", WORDS[static_cast<int>(o)]);
    if (o == key_outcome::opened_by || o == key_outcome::unwrapped_by) number_member("key_passphrase", index);
    if (o == key_outcome::not_tried && why && member("key_not_tried")) json::text(why);
    at("key_result");
}

void opened_with(int sym, const emit::named *name, emit::key_source from, int index) {
    if (!member("opened_with")) return;
    json::begin_object();
    json::key("sym_alg");
    table_value(sym, name);
    json::key_word("source", from == emit::key_source::passphrase ? "passphrase" : "session_key");
    json::key_number("index", index);
    json::end_object();
    at("opened_with");
}

void integrity_check(emit::integrity i, int aead, const emit::named *name, long long chunk) {
    if (!member("integrity")) return;
    static constexpr std::array<const char *, 3> WORDS = {"none", "mdc", "aead"};
    json::begin_object();
    json::key_word("check", WORDS[static_cast<int>(i)]);
    if (i == emit::integrity::aead) {
        json::key("aead_alg");
        table_value(aead, name);
        json::key_number("chunk_length", chunk);
    }
    json::end_object();
    at("integrity");
}

} // namespace render_json
