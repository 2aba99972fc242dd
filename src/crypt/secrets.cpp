// secrets: the crypto library's start, the secrets of the command line, and the
// cipher facts and primitives the decrypting modules share.
#include "crypt/secrets.h"
#include "out/diagnostics.h"

#include "emit/emit.h"

#include "cli/options.h"

#include "crypt/gcry_api.h"
#include <array>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

// One for the run: a block of secure memory that the exit hook, which takes no argument, wipes.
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

// Key octets by OpenPGP symmetric algorithm number (RFC 9580 9.3), known
// before the library is loaded: a --session-key value is checked as it is read.
constexpr std::array<unsigned char, 14> KEYLEN = {0,  16, 24, 16, 16, 0,  0,
                                                  16, 24, 32, 32, 16, 24, 32};

// A key without its algorithm is tried as each cipher of its length, the
// commoner first.
constexpr int BY_LENGTH[] = {7, 11, 3, 1, 4, 8, 12, 2, 9, 13, 10};

// A CR too: a key file's lone CR at its end is no part of a key.
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Takes the words around a key that gpg's and sq's lines have, if both are there.
bool strip(const char *&text, size_t &n, const char *head, const char *tail) {
    size_t h = strlen(head), t = strlen(tail);
    if (n < h + t || memcmp(text, head, h) != 0 || memcmp(text + n - t, tail, t) != 0) return false;
    text += h;
    n -= h + t;
    return true;
}

__attribute__((format(printf, 2, 3))) bool fault(char (&why)[96], const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(why, sizeof why, fmt, ap);
    va_end(ap);
    return false;
}

} // namespace

bool parse_session_key(const char *text, size_t n, int &algo, unsigned char (&key)[32],
                       unsigned int &len, char (&why)[96]) {
    while (n > 0 && is_blank(*text)) {
        text++;
        n--;
    }
    while (n > 0 && is_blank(text[n - 1]))
        n--;
    // gpg --show-session-key's whole line, sq decrypt --dump-session-key's.
    if (!strip(text, n, "gpg: session key: '", "'")) strip(text, n, "Session key: ", "");
    const char *colon = static_cast<const char *>(memchr(text, ':', n));
    algo = 0;
    len = 0;
    if (colon) {
        int a = 0;
        if (colon == text) return fault(why, "the algorithm before ':' is missing.");
        for (const char *q = text; q < colon; q++) {
            if (*q < '0' || *q > '9')
                return fault(why, "the algorithm before ':' is not a number below 256.");
            a = a * 10 + (*q - '0');
            if (a > 255) return fault(why, "the algorithm before ':' is not a number below 256.");
        }
        if (a >= static_cast<int>(KEYLEN.size()) || KEYLEN[a] == 0)
            return fault(why, "symmetric algorithm %d is not one this tool decrypts.", a);
        algo = a;
        n -= static_cast<size_t>(colon + 1 - text);
        text = colon + 1;
    }
    if (n == 0) return fault(why, "the key is empty.");
    for (size_t i = 0; i < n; i++)
        if (hexval(text[i]) < 0)
            return fault(why, "the key has a character that is not a hexadecimal digit.");
    if (n % 2) return fault(why, "the key has an odd number of hexadecimal digits.");
    size_t octets = n / 2;
    if (algo && octets != KEYLEN[algo])
        return fault(why, "the key has %d octets; symmetric algorithm %d takes %d.",
                     static_cast<int>(octets), algo, static_cast<int>(KEYLEN[algo]));
    if (!algo && octets != 16 && octets != 24 && octets != 32)
        return fault(why, "the key has %d octets; a key without its algorithm has 16, 24 or 32.",
                     static_cast<int>(octets));
    for (size_t i = 0; i < octets; i++)
        key[i] = static_cast<byte>(hexval(text[2 * i]) << 4 | hexval(text[2 * i + 1]));
    len = static_cast<unsigned int>(octets);
    return true;
}

namespace {

// Puts a key into the vault: once under its algorithm, or once for each cipher
// of its length when it names none.
void give(int index, int algo, const byte *key, unsigned int len) {
    for (int a : BY_LENGTH) {
        if (algo ? a != algo : KEYLEN[a] != len) continue;
        session_key &k = secrets->given[secrets->n_given++];
        k.index = index;
        k.algo = a;
        k.len = len;
        memcpy(k.key, key, len);
    }
}

// The first line of a file, without its line end, into the vault's scratch
// space; read with read(2), so no stdio buffer holds a copy. Returns its length.
size_t first_line(const char *path) {
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) warn_exit("can't open %s (%s).", path, strerror(errno));
    byte *buf = secrets->scratch;
    size_t n = 0;
    bool eol = false;
    while (!eol && n < sizeof secrets->scratch) {
        ssize_t r = read(fd, buf + n, sizeof secrets->scratch - n);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) warn_exit("can't read %s (%s).", path, strerror(errno));
        if (r == 0) break;
        byte *nl = static_cast<byte *>(memchr(buf + n, '\n', static_cast<size_t>(r)));
        if (nl) {
            n = static_cast<size_t>(nl - buf);
            eol = true;
        } else {
            n += static_cast<size_t>(r);
        }
    }
    close(fd);
    if (!eol && n == sizeof secrets->scratch)
        usage_exit("%s: the first line is longer than %d octets.", path,
                   static_cast<int>(MAX_PASSPHRASE));
    // A line ends at LF or CRLF; a CR that no LF follows is part of the line.
    if (eol && n > 0 && buf[n - 1] == '\r') n--;
    return n;
}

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

void wipe(void *p, size_t n) {
    volatile byte *v = static_cast<volatile byte *>(p);
    while (n--)
        *v++ = 0;
}

void crypto_start() {
    if (opt.n_secrets == 0) return;
    // No core dump and no debugger's attach may show what we hold.
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    struct rlimit none = {0, 0};
    setrlimit(RLIMIT_CORE, &none);
    gcry_load();
    if (!gc.check_version(GCRYPT_VERSION)) warn_exit("libgcrypt is older than the one built against.");
    // The library's own warning would not be in the listing's form: ours is.
    gc.control(GCRYCTL_DISABLE_SECMEM_WARN);
    gc.control(GCRYCTL_INIT_SECMEM, SECMEM, 0);
    if (!can_lock(SECMEM)) warning("can't lock memory for the secrets: they may be written to swap.");
    gc.control(GCRYCTL_INITIALIZATION_FINISHED, 0);
    secrets = static_cast<vault *>(gc.calloc_secure(1, sizeof(vault)));
    if (!secrets) warn_exit("no secure memory for the secrets.");
    atexit(wipe_vault);

    int n_key = 0, n_pass = 0;
    for (int i = 0; i < opt.n_secrets; i++) {
        secret_arg &s = opt.secrets[i];
        if (s.kind == secret_arg::passphrase_file) {
            size_t n = first_line(s.arg);
            if (n > MAX_PASSPHRASE)
                usage_exit("%s: the first line is longer than %d octets.", s.arg,
                           static_cast<int>(MAX_PASSPHRASE));
            passphrase &p = secrets->pass[secrets->n_pass++];
            memcpy(p.text, secrets->scratch, n);
            p.len = n;
            n_pass++;
        } else if (s.kind == secret_arg::session_key_file) {
            size_t n = first_line(s.arg);
            int algo;
            byte key[32];
            unsigned int len;
            char why[96];
            n_key++;
            if (!parse_session_key(reinterpret_cast<char *>(secrets->scratch), n, algo, key, len,
                                   why)) {
                wipe(secrets->scratch, sizeof secrets->scratch);
                usage_exit("session key file %d: %s", n_key, why);
            }
            give(n_key, algo, key, len);
            wipe(key, sizeof key);
        } else {
            // Parsed as the options were read; argv holds it no longer.
            give(++n_key, s.algo, s.key, s.len);
            wipe(s.key, sizeof s.key);
        }
        wipe(secrets->scratch, sizeof secrets->scratch);
    }
}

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
    return aead_gcry(mode) ? AEAD[mode].nonce : 0;
}

const emit::named *aead_row(int mode) {
    return mode >= 0 && mode < static_cast<int>(AEAD.size()) ? &AEAD[mode].name : nullptr;
}

bool hkdf_sha256(const byte *ikm, size_t ikm_len, const byte *salt, size_t salt_len, const byte *info,
                 size_t info_len, byte *out, size_t out_len) {
    byte zero[32] = {};
    byte prk[32], t[32];
    size_t tlen = 0, done = 0;
    gcry_mac_hd_t h;
    if (out_len > 255 * 32 || gc.mac_open(&h, GCRY_MAC_HMAC_SHA256, GCRY_MAC_FLAG_SECURE, nullptr)) return false;
    bool ok = true;
    size_t len = sizeof prk;
    // Extract: PRK = HMAC(salt, IKM), the salt a hash's length of zeros when absent.
    ok = !gc.mac_setkey(h, salt ? salt : zero, salt ? salt_len : sizeof zero) && !gc.mac_write(h, ikm, ikm_len) &&
         !gc.mac_read(h, prk, &len);
    // Expand: T(i) = HMAC(PRK, T(i-1) | info | i).
    for (byte i = 1; ok && done < out_len; i++) {
        len = sizeof t;
        ok = !gc.mac_ctl(h, GCRYCTL_RESET, nullptr, 0) && !gc.mac_setkey(h, prk, sizeof prk) && !gc.mac_write(h, t, tlen) &&
             !gc.mac_write(h, info, info_len) && !gc.mac_write(h, &i, 1) && !gc.mac_read(h, t, &len);
        tlen = sizeof t;
        size_t k = out_len - done < tlen ? out_len - done : tlen;
        if (ok) memcpy(out + done, t, k);
        done += k;
    }
    gc.mac_close(h);
    wipe(prk, sizeof prk);
    wipe(t, sizeof t);
    return ok;
}

bool aead_open(int algo, int mode, const byte *key, const byte *nonce, const byte *ad, size_t ad_len, byte *data,
               size_t n, const byte *tag) {
    gcry_cipher_hd_t h;
    if (gc.cipher_open(&h, cipher_gcry(algo), aead_gcry(mode), GCRY_CIPHER_SECURE)) return false;
    bool ok = !gc.cipher_setkey(h, key, cipher_keylen(algo)) && !gc.cipher_setiv(h, nonce, aead_noncelen(mode)) &&
              !gc.cipher_authenticate(h, ad, ad_len) && !gc.cipher_ctl(h, GCRYCTL_FINALIZE, nullptr, 0) &&
              !gc.cipher_decrypt(h, data, n, nullptr, 0) && !gc.cipher_checktag(h, tag, 16);
    gc.cipher_close(h);
    return ok;
}
