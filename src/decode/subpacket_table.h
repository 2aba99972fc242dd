// subpacket_table: one row per signature subpacket type (RFC 4880 5.2.3.1, RFC 9580
// 5.2.3.7, LibrePGP 5.2.3.1): its name, the default's handler and what --modern reads.
// The table stands in packet.cpp; the bodies of --modern in decode/modern/subpackets.cpp.
#pragma once

#include "emit/emit.h"
#include "decode/modern/modern.h"
#include "base.h"

#include <array>

// A type is the low seven bits of its octet.
constexpr int SUBPACKET_TYPES = 128;
// The default listing names the types up to this one; past it, --modern does.
constexpr int LAST_DEFAULT_SUBPACKET = 32;

// The bodies --modern decodes itself, within the subpacket's frame.
namespace modern_sub {
using body = void (*)(frame &s, emit::area which, sig_context &sig);
void creation_time(frame &s, emit::area which, sig_context &sig);
void signature_expiration_time(frame &s, emit::area which, sig_context &sig);
void key_expiration_time(frame &s, emit::area which, sig_context &sig);
void revocation_key(frame &s, emit::area which, sig_context &sig);
void notation_data(frame &s, emit::area which, sig_context &sig);
void key_flags(frame &s, emit::area which, sig_context &sig);
void features(frame &s, emit::area which, sig_context &sig);
void embedded_signature(frame &s, emit::area which, sig_context &sig);
void issuer_fingerprint(frame &s, emit::area which, sig_context &sig);
void preferred_aead_algorithms(frame &s, emit::area which, sig_context &sig);
void intended_recipient_fingerprint(frame &s, emit::area which, sig_context &sig);
void attested_certifications(frame &s, emit::area which, sig_context &sig);
void key_block(frame &s, emit::area which, sig_context &sig);
void preferred_aead_ciphersuites(frame &s, emit::area which, sig_context &sig);
void literal_data_meta_hash(frame &s, emit::area which, sig_context &sig);
void trust_alias(frame &s, emit::area which, sig_context &sig);
} // namespace modern_sub

// One subpacket type. name: no text where none is known. handler: the default's body
// (nullptr: passed over). modern: the body --modern reads instead (nullptr: the default
// handler's, or none). Where --modern runs the default handler, least is the shortest
// body it reads whatever the length says (a shorter one is reported instead of read
// past) and whole whether it reads the whole body (else the octets past least are left).
// A row is a power of two long, so the areas' loops find it with one shift.
struct alignas(64) subpacket_type {
    int id;
    emit::named name = {};
    funcptr handler = nullptr;
    modern_sub::body modern = nullptr;
    int least = 0;
    bool whole = false;
};
static_assert(sizeof(subpacket_type) == 64);

// By type (packet.cpp), read in an area's loop without a call.
extern const std::array<subpacket_type, SUBPACKET_TYPES> SUBPACKETS;
