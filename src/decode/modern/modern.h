// modern: what --modern decodes beyond RFC 4880 (RFC 9580, LibrePGP, draft-ietf-openpgp-pqc),
// shared by its modules. Nothing here is reached without --modern.
#pragma once

#include "emit/emit.h"

#include <array>
#include <cstdint>

// ---- names (decode/modern/tables.cpp, packet.cpp) ----
// The criticality of an unassigned tag, said after its "(tag N)": 15, 16 and 22-39
// critical, 40-59 not; "" for any other tag (packet.cpp, from the tag table).
const char *modern_tag_note(int tag);
// The AEAD table (nullptr: unknown) and its value line.
const emit::named *aead_row(unsigned int id);
void aead_algs(unsigned int id);
// The nonce size of an AEAD mode, 0 when unknown.
int aead_nonce_len(unsigned int id);
// The salt size a v6 signature must carry for a hash, 0 when none is defined.
int hash_salt_len(unsigned int id);
// The digest size of a hash, 0 when unknown.
int hash_digest_len(unsigned int id);
// The row of a cipher as the listing names it (types.cpp), nullptr for none.
const emit::named *sym_alg_row(unsigned int id);

// ---- a frame: the declared extent of a part (decode/modern/frame.h) ----
#include "decode/modern/frame.h"

// ---- curves (curves.cpp) ----
// The curve OID of an EC key: its line, and which curve it names (for the point
// format and the rules of key versions). Returns the curve index or -1.
int curve_field(frame &f);
bool curve_is_legacy25519(int curve);
// The curve of the last curve line, -1 for none known.
int last_curve();

// ---- algorithms (decode/modern/algs.cpp) ----
enum class alg_part { public_key, secret_key, signature, session_key };
// Whether this module decodes the fields of alg in that part.
bool modern_alg_known(int alg, alg_part part);
// Reads the fields of alg in a part; pkesk_version for session keys (3 or 6).
void modern_alg_fields(frame &f, int alg, alg_part part, int pkesk_version = 3);
// RSA (1-3), ElGamal (16, 20) and DSA (17); inline, as every signature and key asks.
inline bool classic_alg(int alg) {
    return (alg >= 1 && alg <= 3) || alg == 16 || alg == 17 || alg == 20;
}
// The names of the encrypted secret fields of alg, as the default names RSA's.
void modern_encrypted_names(int alg);
// The classic algorithms (RSA, DSA, ElGamal), framed, with the default's labels.
void classic_alg_fields(frame &f, int alg, alg_part part, int key_version);

// ---- string-to-key (decode/modern/s2k.cpp) ----
// What follows a specifier: unknown (its extent is unknown, the caller passes over
// the rest of its part), nothing of the secret (gnu-dummy, or a card serial number
// already read), an IV or nonce, GnuPG's card serial number (not in f), or the key
// of GnuPG's mode 1003.
enum class s2k_next { unknown, nothing, iv, card_serial, gnupg_key };
// Reads one specifier within f, as a secret key holds it.
s2k_next modern_key_s2k(frame &f);
// The same for a session key: 1 when an IV or nonce follows, 0 when nothing does,
// -1 when its extent is unknown.
int modern_s2k(frame &f);
// A divert-to-card serial number: its length octet, then that many octets.
void gnupg_card_serial(frame &f);

// ---- packet handlers (decode/modern/keys.cpp, decode/modern/signature.cpp, decode/modern/packets.cpp) ----
void modern_key_packet(int len, bool secret);
void modern_signature_packet(int len);
void modern_one_pass_signature(int len);
void modern_pkesk(int len);
void modern_skesk(int len);
void modern_seipd(int len);
void modern_aead_packet(int len);
void modern_padding(int len);
// The header of an encrypted data packet (tag 9, 18 or 20) as its handler lists it,
// the encrypted part left unread for a key; false when the header is cut short
// (the rest of its frame is then passed over).
bool modern_encrypted_header(int tag, int len);
void modern_sed(int len);
void modern_secret_key(int len);
void modern_secret_subkey(int len);
void modern_public_key(int len);
void modern_public_subkey(int len);
// The handler of tag under --modern: one of the above or the default's (packet.cpp,
// from the tag table).
funcptr modern_tag_handler(int tag);
// An octet with bit 7 clear where a packet header is due: said in a line, then the
// run ends (nothing tells where a packet could start again).
[[noreturn]] void modern_no_header(int h);
// Literal format octets the default does not name; nullptr for the rest.
const char *modern_literal_format(int format);
// The word of a literal format octet, as the Format line gives it (tagfuncs.cpp).
const char *literal_format_word(int format);
// Literal data and user attributes, read within their packet (decode/modern/packets.cpp,
// uatfunc.cpp).
void modern_literal_data(int len);
void modern_user_attribute(int len);
// A signature nested in a subpacket or a key block counts towards one bound.
bool modern_nest_enter();
void modern_nest_leave();
constexpr int MAX_MODERN_NESTING = 64;

// ---- subpackets (decode/modern/subpackets.cpp) ----
// What a signature's subpackets need beside their own bytes: its version (issuer
// fingerprints), its hash algorithm (the digests of attested certifications), and the
// creation times its expiration times count from, -1 where none is known.
struct sig_context {
    int version;
    int hash;
    // The key the signature is about (decode/modern/signature.cpp), for a key expiration time.
    long long key_created;
    // The signature's: the first creation time of its hashed area.
    long long created = -1;
    // A signature expiration time of the hashed area read before its creation time:
    // its seconds, whose absolute time the creation time's group then says.
    long long pending = -1;
};
// A subpacket area of the signature, framed by its declared length.
void modern_subpacket_area(emit::area which, uint64_t len, sig_context &sig);
// The default's signature type line (signature.cpp), which names 0x16 and 0xff
// under --modern.
void signature_type(int type);
// The default's tag names (packet.cpp), with tags 20 and 21 under --modern.
const emit::named &tag_row(int tag);
// The packets of a key block (sub 38), listed one level deeper.
void modern_nested_packets(frame &f);
