// secrets: the crypto library's start, the secrets of the command line, and the
// cipher facts and primitives the decrypting modules share.
#include "crypto.h"

#include "emit.h"

#include "options.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include "gcry_api.h"
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

// Null until crypto_start has made the vault, and it stays null when the command line gives no
// secrets. It is null again after wipe_vault.
vault *secrets = nullptr;

namespace {

// By OpenPGP symmetric algorithm number (RFC 9580 9.3): the library's cipher.
constexpr std::array<int, 14> GCRY_CIPHER = {
    0,
    GCRY_CIPHER_IDEA,
    GCRY_CIPHER_3DES,
    GCRY_CIPHER_CAST5,
    GCRY_CIPHER_BLOWFISH,
    0,
    0,
    GCRY_CIPHER_AES128,
    GCRY_CIPHER_AES192,
    GCRY_CIPHER_AES256,
    GCRY_CIPHER_TWOFISH,
    GCRY_CIPHER_CAMELLIA128,
    GCRY_CIPHER_CAMELLIA192,
    GCRY_CIPHER_CAMELLIA256,
};

// A row's place is its algorithm number. A mode of 0 means the row can't be used to decrypt; nonce
// is in octets.
struct aead_mode {
    emit::named name;
    int mode;
    unsigned int nonce;
};
// By AEAD algorithm number (RFC 9580 9.6).
constexpr std::array<aead_mode, 4> AEAD = {{
    {{"reserved", "Reserved(aead 0)"}, 0, 0},
    {{"eax", "EAX(aead 1)"}, GCRY_CIPHER_MODE_EAX, 16},
    {{"ocb", "OCB(aead 2)"}, GCRY_CIPHER_MODE_OCB, 15},
    {{"gcm", "GCM(aead 3)"}, GCRY_CIPHER_MODE_GCM, 12},
}};

// Runs at exit. The contents are zeroed while the block is still ours and the pointer is cleared
// last, so a second call does nothing.
void wipe_vault() {
    if (!secrets) return;
    wipe(secrets, sizeof *secrets);
    gc.free(secrets);
    secrets = nullptr;
}

int hexval(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// ALGO:HEX or HEX, as gpg --show-session-key prints it; what names the secret
// in a diagnostic, never the secret itself.
void parse_session_key(const char *text, size_t n, session_key &k, string what) {
    // Bounded by n, because text may be the scratch buffer, which has no terminating zero.
    const char *colon = static_cast<const char *>(memchr(text, ':', n));
    // 0 stands for a key given without an algorithm; the length check at the end is then left out.
    k.algo = 0;
    if (colon) {
        int a = 0;
        for (const char *q = text; q < colon; q++) {
            // Testing a before the multiplication keeps it at 2559 or less, so a long run of
            // digits can't overflow. Numbers too large for a cipher are refused just below.
            if (*q < '0' || *q > '9' || a > 255) warn_exit("%s: the algorithm before ':' is not a number.", what);
            a = a * 10 + (*q - '0');
        }
        if (colon == text || cipher_gcry(a) == 0) warn_exit("%s: symmetric algorithm %d is not one this tool decrypts.", what, a);
        k.algo = a;
        // n must shrink before text moves, since the difference is taken from the old start. For
        // "9:" and 64 digits, n goes from 66 to 64.
        n -= static_cast<size_t>(colon + 1 - text);
        text = colon + 1;
    }
    // Comes before the loop, which relies on it: whole pairs only, and no more octets than k.key
    // holds.
    if (n == 0 || n % 2 || n / 2 > sizeof k.key) warn_exit("%s: the key is not 2 to 64 hexadecimal digits.", what);
    for (size_t i = 0; i < n / 2; i++) {
        int hi = hexval(text[2 * i]), lo = hexval(text[2 * i + 1]);
        if (hi < 0 || lo < 0) warn_exit("%s: the key is not 2 to 64 hexadecimal digits.", what);
        k.key[i] = static_cast<byte>(hi << 4 | lo);
    }
    k.len = static_cast<unsigned int>(n / 2);
    // The key length comes from the library, so this can run only after gcry_load.
    if (k.algo && k.len != cipher_keylen(k.algo))
        warn_exit("%s: the key has %d octets; symmetric algorithm %d takes %d.", what, static_cast<int>(k.len), k.algo,
                  static_cast<int>(cipher_keylen(k.algo)));
}

// The first line of a file, without its line end, into the vault's scratch
// space; read with read(2), so no stdio buffer holds a copy. Returns its length.
size_t first_line(const char *path) {
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) warn_exit("can't open %s (%s).", path, strerror(errno));
    byte *buf = secrets->scratch;
    size_t n = 0;
    bool eol = false;
    // A pipe or terminal may hand over a line in several reads, so this goes on until a line end,
    // the end of the file or a full buffer.
    while (!eol && n < sizeof secrets->scratch) {
        ssize_t r = read(fd, buf + n, sizeof secrets->scratch - n);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) warn_exit("can't read %s (%s).", path, strerror(errno));
        if (r == 0) break;
        // Only the new octets are searched, but the length is counted from the start of the
        // buffer: with 5 octets held and "ab" and a line end read, n becomes 7.
        byte *nl = static_cast<byte *>(memchr(buf + n, '\n', static_cast<size_t>(r)));
        if (nl) {
            n = static_cast<size_t>(nl - buf);
            eol = true;
        } else {
            n += static_cast<size_t>(r);
        }
    }
    close(fd);
    // A full buffer without a line end is refused, not cut, since a shortened passphrase would
    // simply fail to open anything.
    if (!eol && n == sizeof secrets->scratch) warn_exit("%s: the first line is longer than %d octets.", path, static_cast<int>(MAX_PASSPHRASE));
    // Drops the one carriage return of a CRLF line end. An empty line gives length 0.
    if (n > 0 && buf[n - 1] == '\r') n--;
    return n;
}

// The size of the library's secure pool, and of the mapping can_lock tries. The vault and the
// secure cipher and MAC handles come out of this pool.
constexpr size_t SECMEM = 256 * 1024;

// Whether the library could lock its pool: the same lock tried on a mapping of its size.
bool can_lock(size_t n) {
    void *p = mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return false;
    bool ok = mlock(p, n) == 0;
    if (ok) munlock(p, n);
    munmap(p, n);
    return ok;
}

} // namespace

// The volatile pointer makes the compiler keep these stores, which it could otherwise drop for
// memory that is freed or goes out of scope next.
void wipe(void *p, size_t n) {
    volatile byte *v = static_cast<volatile byte *>(p);
    while (n--)
        *v++ = 0;
}

void crypto_start() {
    // Without secrets the library is not even loaded, so gc must not be used and the vault stays
    // null.
    if (opt.n_secrets == 0) return;
    // No core dump and no debugger's attach may show what we hold.
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    // Both the soft and the hard limit are zero, so an unprivileged process can't raise it again.
    struct rlimit none = {0, 0};
    setrlimit(RLIMIT_CORE, &none);
    gcry_load();
    // libgcrypt wants this call before its others, as it also starts up the library's internals.
    if (!gc.check_version(GCRYPT_VERSION)) warn_exit("libgcrypt is older than the one built against.");
    // The library's own warning would not be in the listing's form: ours is.
    gc.control(GCRYCTL_DISABLE_SECMEM_WARN);
    // The pool has to be set up before initialization is declared finished, and calloc_secure
    // draws on it afterwards.
    gc.control(GCRYCTL_INIT_SECMEM, SECMEM, 0);
    if (!can_lock(SECMEM)) warning("can't lock memory for the secrets: they may be written to swap.");
    gc.control(GCRYCTL_INITIALIZATION_FINISHED, 0);
    // Zeroed memory, so n_pass and n_given start at 0 and can serve as the next free index in the
    // loop.
    secrets = static_cast<vault *>(gc.calloc_secure(1, sizeof(vault)));
    if (!secrets) warn_exit("no secure memory for the secrets.");
    // Registered before the first secret is read into the vault, so that an exit() while reading a
    // later one still wipes the earlier ones.
    atexit(wipe_vault);

    int n_key = 0, n_pass = 0;
    for (int i = 0; i < opt.n_secrets; i++) {
        secret_arg &s = opt.secrets[i];
        char what[64];
        if (s.kind == secret_arg::passphrase_file) {
            size_t n = first_line(s.arg);
            // Tested before the copy, as p.text is filled with n octets and no further check. An
            // empty first line is accepted as an empty passphrase.
            if (n > MAX_PASSPHRASE) warn_exit("%s: the first line is longer than %d octets.", s.arg, static_cast<int>(MAX_PASSPHRASE));
            passphrase &p = secrets->pass[secrets->n_pass++];
            memcpy(p.text, secrets->scratch, n);
            p.len = n;
            n_pass++;
        } else {
            session_key &k = secrets->given[secrets->n_given++];
            // Counts from 1 over both kinds of session key, in command-line order; the messages
            // use the same number.
            k.index = ++n_key;
            if (s.kind == secret_arg::session_key_file) {
                size_t n = first_line(s.arg);
                snprintf(what, sizeof what, "session key file %d", n_key);
                parse_session_key(reinterpret_cast<char *>(secrets->scratch), n, k, what);
            } else {
                snprintf(what, sizeof what, "session key %d", n_key);
                parse_session_key(s.arg, strlen(s.arg), k, what);
                // Out of the process table from here on.
                for (char *q = s.arg; *q; q++)
                    *q = 'x';
            }
        }
        // Done after each secret, so neither a passphrase nor the hex of a key stays behind in the
        // shared buffer.
        wipe(secrets->scratch, sizeof secrets->scratch);
    }
}

// 0 means no cipher, both for numbers outside the table and for the gaps at 0, 5 and 6. Callers
// need only this one test; the key and block lengths below become 0 along with it.
int cipher_gcry(int algo) {
    return algo >= 0 && algo < static_cast<int>(GCRY_CIPHER.size()) ? GCRY_CIPHER[algo] : 0;
}

unsigned int cipher_keylen(int algo) {
    int c = cipher_gcry(algo);
    return c ? static_cast<unsigned int>(gc.cipher_get_algo_keylen(c)) : 0;
}

unsigned int cipher_blocklen(int algo) {
    int c = cipher_gcry(algo);
    return c ? static_cast<unsigned int>(gc.cipher_get_algo_blklen(c)) : 0;
}

int aead_gcry(int mode) {
    return mode >= 0 && mode < static_cast<int>(AEAD.size()) ? AEAD[mode].mode : 0;
}

unsigned int aead_noncelen(int mode) {
    // aead_gcry has checked the range by the time the table is indexed. Mode 2 gives 15 octets,
    // mode 0 or 4 gives 0.
    return aead_gcry(mode) ? AEAD[mode].nonce : 0;
}

// Unlike aead_gcry this accepts 0, whose row has a name but no mode. Null means outside the table.
const emit::named *aead_row(int mode) {
    return mode >= 0 && mode < static_cast<int>(AEAD.size()) ? &AEAD[mode].name : nullptr;
}

// Fills out with out_len octets derived from ikm, salt and info. On false, out may be partly
// written and must not be used.
bool hkdf_sha256(const byte *ikm, size_t ikm_len, const byte *salt, size_t salt_len, const byte *info,
                 size_t info_len, byte *out, size_t out_len) {
    byte zero[32] = {};
    byte prk[32], t[32];
    size_t tlen = 0, done = 0;
    gcry_mac_hd_t h;
    // The block counter is one octet, so at most 255 blocks of 32, or 8160 octets, can be made.
    // The loop below also depends on this limit to end before i wraps.
    if (out_len > 255 * 32 || gc.mac_open(&h, GCRY_MAC_HMAC_SHA256, GCRY_MAC_FLAG_SECURE, nullptr)) return false;
    bool ok = true;
    size_t len = sizeof prk;
    // Extract: PRK = HMAC(salt, IKM), the salt a hash's length of zeros when absent.
    ok = !gc.mac_setkey(h, salt ? salt : zero, salt ? salt_len : sizeof zero) && !gc.mac_write(h, ikm, ikm_len) &&
         !gc.mac_read(h, prk, &len);
    // Expand: T(i) = HMAC(PRK, T(i-1) | info | i).
    for (byte i = 1; ok && done < out_len; i++) {
        len = sizeof t;
        // The first round replaces the salt with the PRK as the key. tlen is 0 then, so T(1) is
        // made without a previous block.
        ok = !gc.mac_ctl(h, GCRYCTL_RESET, nullptr, 0) && !gc.mac_setkey(h, prk, sizeof prk) && !gc.mac_write(h, t, tlen) &&
             !gc.mac_write(h, info, info_len) && !gc.mac_write(h, &i, 1) && !gc.mac_read(h, t, &len);
        tlen = sizeof t;
        // The last block may be used in part: for 44 octets the rounds copy 32 and then 12.
        size_t k = out_len - done < tlen ? out_len - done : tlen;
        if (ok) memcpy(out + done, t, k);
        done += k;
    }
    gc.mac_close(h);
    // These two are on the stack, outside the library's secure pool, so they are wiped on failure
    // too.
    wipe(prk, sizeof prk);
    wipe(t, sizeof t);
    return ok;
}

// Decrypts data in place and only then compares the 16-octet tag. On false the buffer may already
// hold unchecked plaintext, which the caller must not use.
bool aead_open(int algo, int mode, const byte *key, const byte *nonce, const byte *ad, size_t ad_len, byte *data,
               size_t n, const byte *tag) {
    gcry_cipher_hd_t h;
    if (gc.cipher_open(&h, cipher_gcry(algo), aead_gcry(mode), GCRY_CIPHER_SECURE)) return false;
    // The library's calls return 0 for success, and the chain stops at the first failure. Their
    // order is fixed: key, nonce, associated data, then the mark that the next data is the last,
    // which OCB needs for its final block.
    bool ok = !gc.cipher_setkey(h, key, cipher_keylen(algo)) && !gc.cipher_setiv(h, nonce, aead_noncelen(mode)) &&
              !gc.cipher_authenticate(h, ad, ad_len) && !gc.cipher_ctl(h, GCRYCTL_FINALIZE, nullptr, 0) &&
              !gc.cipher_decrypt(h, data, n, nullptr, 0) && !gc.cipher_checktag(h, tag, 16);
    gc.cipher_close(h);
    return ok;
}
