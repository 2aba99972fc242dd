// quelpix: shared declarations of the OpenPGP packet lister (RFC 4880).
// Only what crosses modules is declared here; each module keeps the rest private.
#pragma once

#include <csetjmp>
#include <cstdio>

using byte = unsigned char;
using string = const char *;

namespace emit {
struct field;
}

// The handler type of every dispatch table: takes a body length, reports (emit.h) as it reads.
using funcptr = void (*)(int);

// The options record, read once from the command line.
#include "options.h"

// quelpix: diagnostics and byte primitives; writer: the output primitives.
void setprog(string p);
string getprog();
void warning(string fmt, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void warn_exit(string fmt, ...) __attribute__((format(printf, 1, 2)));
// Called once by warn_exit after its text and before the run ends (not while
// held), ahead of the diagnostic hook; it returns the run's status. nullptr for
// none. Decrypted data reports its integrity check there.
void set_fatal_hook(int (*hook)());
// While a hold is set, warning and warn_exit hand their text to it instead of
// printing it, and warn_exit then jumps to *jump instead of ending the run; a
// reader that reads ahead shows the text later, when it is due.
using diag_hold = void (*)(void *ctx, string text, bool fatal);
void hold_diagnostics(diag_hold hold, void *ctx, jmp_buf *jump); // nullptr: print them again
// Prints a held text as warning or warn_exit would have; a fatal one ends the run.
void show_diagnostic(string text, bool fatal);
// Told the text of every diagnostic as it is shown (after standard error has
// it), a fatal one just before the run ends: another form of the listing ends
// with it. nullptr: nobody is told.
using diag_hook = void (*)(string text, bool fatal);
void set_diag_hook(diag_hook hook);
// What is left of a length after used bytes, taken in 64 bits and held at
// INT_MIN: lengths come from the input, and a negative count reads nothing.
int rest(int len, long long used);
// Passes over bytes no field decodes (--hex shows them as such).
void skip(int len);
// The same for bytes that may hold secret key material: --hex counts them and,
// without -i, shows none.
void skip_secret(int len);
// The same for every byte to the end of the input.
void skip_secret_to_end();
// Passes over the bytes of a field the listing elides.
void pass(int len);
// The same for every byte to the end of the input.
void pass_to_end();
// The dump forms of a run of bytes the emitter has read (writer.cpp): "xx " each
// (-g: gdump_run's), as they are (-g: gdump_run's), printable or "\xhh", "XX" each.
void dump_run(const byte *p, int n);
void pdump_run(const byte *p, int n, string key = nullptr); // key: for terminal_output::text
void gdump_run(const byte *p, int n);
void kdump_run(const byte *p, int n);
// The listing's writer for the hot lines: unlocked, no format to parse. Each prints
// exactly what the printf or putchar call named beside it would.
void put_str(string s);                       // printf("%s", s)
void put_chr(int c);                          // putchar(c)
void put_mem(const char *s, int n);           // fwrite(s, 1, n, stdout)
void put_int(int v);                          // printf("%d", v)
void put_int(string pre, int v, string post); // printf("<pre>%d<post>", v)
void put_hex2(unsigned int v);                // printf("%02x", v)
// A write of the listing has failed: says so and ends the run with status 1, the
// rest of the input unread.
[[noreturn]] void listing_unwritable();
// Ends the line being written, if one is, after a fatal diagnostic cut it.
void end_line_if_open();

// buffer: the byte source chain, armor and decompression.
// Ends the run if reading standard input has failed.
void check_input();
int Getc1();
int Getc();
// Takes 1 to max (max > 0) bytes at once from the top buffer, as that many Getc calls
// would, and points *p at them; ends the run at the end of the input, as Getc does.
int Getc_bulk(const byte **p, int max);
void Getc_resetlen();
int Getc_getlen();
void set_binary();
void set_armor();
void Compressed_Data_Packet(int len);
// The same for a packet with partial body lengths; len is the first chunk's.
void Compressed_Data_Packet_partial(int len);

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
namespace emit {
struct named;
}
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
