// subfunc: signature subpacket bodies (RFC 4880 5.2.3.1-5.2.3.26).
#include "quelpix.h"

void signature_creation_time(int len) { skip(len); }
void signature_expiration_time(int len) { skip(len); }
void exportable_certification(int len) { skip(len); }
void trust_signature(int len) { skip(len); }
void regular_expression(int len) { skip(len); }
void revocable(int len) { skip(len); }
void key_expiration_time(int len) { skip(len); }
void additional_decryption_key(int len) { skip(len); }
void preferred_symmetric_algorithms(int len) { skip(len); }
void revocation_key(int len) { skip(len); }
void issuer_key_ID(int len) { skip(len); }
void notation_data(int len) { skip(len); }
void preferred_hash_algorithms(int len) { skip(len); }
void preferred_compression_algorithms(int len) { skip(len); }
void key_server_preferences(int len) { skip(len); }
void preferred_key_server(int len) { skip(len); }
void primary_user_id(int len) { skip(len); }
void policy_URL(int len) { skip(len); }
void key_flags(int len) { skip(len); }
void signer_user_id(int len) { skip(len); }
void reason_for_revocation(int len) { skip(len); }
void features(int len) { skip(len); }
void signature_target(int len) { skip(len); }
void embedded_signature(int len) { skip(len); }
