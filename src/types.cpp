// types: algorithm names and the fields that recur across packets (RFC 4880 3.1-3.7, 9).
#include "quelpix.h"

void pub_algs(unsigned int) {}
void sym_algs(unsigned int) {}
void sym_algs2(unsigned int) {}
void comp_algs(unsigned int) {}
void hash_algs(unsigned int) {}
int iv_len(unsigned int) { return 0; }
void key_id() {}
void fingerprint() {}
void time4(string) {}
void sig_creation_time4(string) {}
void sig_expiration_time4(string) {}
void key_creation_time4(string) {}
void key_expiration_time4(string) {}
void ver(int, int, int) {}
int string_to_key() { return 0; }
void multi_precision_integer(string) {}
