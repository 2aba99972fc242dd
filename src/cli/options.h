// options: the command line, read once into one record that every module reads.
#pragma once

// A secret named on the command line, in the order given: decrypt.cpp reads it.
struct secret_arg {
    enum kind_t { session_key, session_key_file, passphrase_file } kind = session_key;
    char *arg = nullptr; // the option's argument; a --session-key value is blanked once read
    // A --session-key value as read, until crypto_start moves it into secure
    // memory and wipes it here; algo 0 when the value names none.
    int algo = 0;
    unsigned int len = 0;
    unsigned char key[32] = {};
};

// The letters are counters, as they always were: readers only test them for non-zero.
struct options {
    int a = 0; // ASCII armored input only
    int g = 0; // alternate dump format
    int i = 0; // dump integer values
    int l = 0; // dump literal content
    int m = 0; // dump marker strings
    int p = 0; // dump private packet bodies
    int u = 0; // times in UTC
    bool fingerprint = false; // --fingerprint: computed fingerprint and key ID of each key
    bool offsets = false;     // --offsets: where each packet and chunk header stands
    bool modern = false; // --modern: what RFC 4880 does not define
    bool all_blocks = false; // --all-blocks: every armored block, and clear-signed text
    bool json = false; // --json: JSON Lines instead of the text listing
    bool hex = false; // --hex: the bytes of each line under it
    bool redact = false; // --redact: pseudonyms for identifying values, -i and -p ignored
    const char *input = nullptr; // the file operand; standard input without one
    // --session-key, --session-key-file, --passphrase-file: at most 16 of each.
    secret_arg secrets[48] = {};
    int n_secrets = 0;
    // --s2k-limit: string-to-key memory for one derivation (Argon2's), and the
    // work of all of them in a run (skesk.cpp).
    unsigned long long s2k_memory = 256ull << 20;
    unsigned long long s2k_work = 2ull << 30;
};

extern options opt;

// --s2k-limit MEMORY[,WORK] into opt (skesk.cpp); a malformed value is a usage error.
void parse_s2k_limit(const char *arg);

// Reads argv into opt; -h, -v, --help, --version and any usage error end the run
// here. A --session-key value is parsed and blanked in argv as it is read.
void parse_options(int argc, char *argv[]);

// secrets.cpp: a session key in one of the forms the suites print (see
// quelpix(1)) into algo (0: none named), key and len; false with what is
// wrong in why, which never holds the key.
bool parse_session_key(const char *text, unsigned long n, int &algo, unsigned char (&key)[32],
                       unsigned int &len, char (&why)[96]);

