// handlers: the decoders' entry points that cross modules: the packet loop, the
// fields that recur, and one handler per packet tag, subpacket and attribute
// (named in the dispatch tables of decode/packet.cpp).
#pragma once

#include "base.h"

namespace emit {
struct field;
struct named;
} // namespace emit

// packet: framing and subpacket loops.
void parse_packet();
// The packets of the stream on top of the chain until it ends; nested: a
// decrypted stream, which may be empty.
void list_packets(bool nested = false);
void parse_signature_subpacket(bool hashed, int tlen);
void parse_userattr_subpacket(int tlen);

// types: algorithm names and the fields that recur; they report through emit.
void pub_algs(unsigned int type);
void sym_algs(unsigned int type);
// The symmetric algorithm's row, nullptr for a number without one.
const emit::named *sym_alg_row(unsigned int type);
void comp_algs(unsigned int type);
void hash_algs(unsigned int type);
int iv_len(unsigned int type);
void key_id();
void fingerprint();
void time4(emit::field f);
void sig_creation_time4(emit::field f);
void sig_expiration_time4(emit::field f);
void key_creation_time4(emit::field f);
void key_expiration_time4(emit::field f);
void ver(int old_ver, int new_ver, int ver);
int string_to_key();
void multi_precision_integer(emit::field f);
// The same for a secret integer, whose value no output shows without -i.
void secret_integer(emit::field f);

// tagfuncs: session key, encrypted data and simple content packets.
void Reserved(int len);
void Public_Key_Encrypted_Session_Key_Packet(int len);
void Symmetric_Key_Encrypted_Session_Key_Packet(int len);
void Symmetrically_Encrypted_Data_Packet(int len);
void Marker_Packet(int len);
void Literal_Data_Packet(int len);
void Trust_Packet(int len);
void User_ID_Packet(int len);
void User_Attribute_Packet(int len);
void Symmetrically_Encrypted_and_MDC_Packet(int len);
// The lines those two print before their ciphertext, which is left unread;
// the session key packet seen before is forgotten, as by the handlers.
void sed_fields();
void seipd_fields(int version);
void Modification_Detection_Code_Packet(int len);
void Private_Packet(int len);

// signature: signature and one-pass signature packets.
void Signature_Packet(int len);
void One_Pass_Signature_Packet(int len);

// keys: public and secret keys and subkeys.
void Public_Key_Packet(int len);
void Public_Subkey_Packet(int len);
void Secret_Key_Packet(int len);
void Secret_Subkey_Packet(int len);

// subfunc: signature subpacket handlers.
void signature_creation_time(int len);
void signature_expiration_time(int len);
void exportable_certification(int len);
void trust_signature(int len);
void regular_expression(int len);
void revocable(int len);
void key_expiration_time(int len);
void additional_decryption_key(int len);
void preferred_symmetric_algorithms(int len);
void revocation_key(int len);
void issuer_key_ID(int len);
void notation_data(int len);
void preferred_hash_algorithms(int len);
void preferred_compression_algorithms(int len);
void key_server_preferences(int len);
void preferred_key_server(int len);
void primary_user_id(int len);
void policy_URL(int len);
void key_flags(int len);
void signer_user_id(int len);
void reason_for_revocation(int len);
void features(int len);
void signature_target(int len);
void embedded_signature(int len);

// uatfunc: the user attribute image.
void image_attribute(int len);
