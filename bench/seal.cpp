// quelpix-bench-seal: writes a large SEIPD v2 message (RFC 9580 5.13.2) under a
// given session key, for timing the decryption options; libgcrypt does the
// cipher work (HKDF-SHA256 over its HMAC).
//
//   quelpix-bench-seal MEGABYTES CHUNK_OCTET AEAD(1 EAX, 2 OCB, 3 GCM) KEYHEX OUT
//
// The plaintext is one literal packet of MEGABYTES MiB of a fixed pattern; the
// key is AES-256 (32 octets of KEYHEX), the salt fixed: the same arguments
// give the same bytes.
#include <gcrypt.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

[[noreturn]] void die(const char *what) {
    fprintf(stderr, "quelpix-bench-seal: %s\n", what);
    exit(1);
}

void hmac(const unsigned char *key, size_t klen, const Bytes &msg, unsigned char out[32]) {
    gcry_mac_hd_t h;
    size_t len = 32;
    if (gcry_mac_open(&h, GCRY_MAC_HMAC_SHA256, 0, nullptr) || gcry_mac_setkey(h, key, klen) ||
        gcry_mac_write(h, msg.data(), msg.size()) || gcry_mac_read(h, out, &len))
        die("HMAC failed");
    gcry_mac_close(h);
}

void put_be(Bytes &b, uint64_t v, int n) {
    for (int i = n - 1; i >= 0; i--)
        b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 6) die("usage: quelpix-bench-seal MEGABYTES CHUNK_OCTET AEAD KEYHEX OUT");
    uint64_t size = strtoull(argv[1], nullptr, 10) << 20;
    int c = atoi(argv[2]), mode = atoi(argv[3]);
    if (c < 0 || c > 16 || mode < 1 || mode > 3 || strlen(argv[4]) != 64) die("bad arguments");
    static const int gmode[4] = {0, GCRY_CIPHER_MODE_EAX, GCRY_CIPHER_MODE_OCB, GCRY_CIPHER_MODE_GCM};
    static const unsigned nonce_len[4] = {0, 16, 15, 12};
    unsigned char key[32];
    for (int i = 0; i < 32; i++)
        sscanf(argv[4] + 2 * i, "%2hhx", &key[i]);
    if (!gcry_check_version(GCRYPT_VERSION)) die("libgcrypt version");
    gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);

    // HKDF: PRK = HMAC(salt, key); OKM = T(1) | T(2), 32 octets of key and N-8 of IV.
    unsigned char salt[32];
    for (int i = 0; i < 32; i++)
        salt[i] = static_cast<unsigned char>(i * 7 + 1);
    Bytes info = {0xd2, 2, 9, static_cast<unsigned char>(mode), static_cast<unsigned char>(c)};
    unsigned char prk[32], t1[32], t2[32];
    hmac(salt, 32, Bytes(key, key + 32), prk);
    Bytes m1 = info;
    m1.push_back(1);
    hmac(prk, 32, m1, t1);
    Bytes m2(t1, t1 + 32);
    m2.insert(m2.end(), info.begin(), info.end());
    m2.push_back(2);
    hmac(prk, 32, m2, t2);
    unsigned nl = nonce_len[mode];
    unsigned char nonce[16];
    memcpy(nonce, t2, nl - 8);

    // The literal: binary, name "big", time 0, then the pattern.
    Bytes lit_head = {0xcb, 0xff};
    put_be(lit_head, size + 1 + 1 + 3 + 4, 4);
    lit_head.insert(lit_head.end(), {'b', 3, 'b', 'i', 'g', 0, 0, 0, 0});
    uint64_t total = lit_head.size() + size;
    uint64_t cs = uint64_t{1} << (c + 6), chunks = (total + cs - 1) / cs;
    uint64_t body = 4 + 32 + total + 16 * chunks + 16;

    FILE *out = fopen(argv[5], "wb");
    if (!out) die("can't open the output");
    Bytes head = {0xd2, 0xff};
    put_be(head, body, 4);
    head.insert(head.end(), {2, 9, static_cast<unsigned char>(mode), static_cast<unsigned char>(c)});
    head.insert(head.end(), salt, salt + 32);
    fwrite(head.data(), 1, head.size(), out);

    gcry_cipher_hd_t h;
    if (gcry_cipher_open(&h, GCRY_CIPHER_AES256, gmode[mode], 0) || gcry_cipher_setkey(h, t1, 32))
        die("cipher setup failed");
    Bytes buf(cs + 16);
    uint64_t done = 0, index = 0;
    auto seal = [&](unsigned char *p, size_t n, const Bytes &ad) {
        for (int i = 0; i < 8; i++)
            nonce[nl - 8 + static_cast<unsigned>(i)] = static_cast<unsigned char>(index >> (56 - 8 * i));
        if (gcry_cipher_reset(h) || gcry_cipher_setiv(h, nonce, nl) ||
            gcry_cipher_authenticate(h, ad.data(), ad.size()) || gcry_cipher_final(h) ||
            gcry_cipher_encrypt(h, p, n, nullptr, 0) || gcry_cipher_gettag(h, p + n, 16))
            die("encryption failed");
        fwrite(p, 1, n + 16, out);
    };
    while (done < total) {
        size_t n = static_cast<size_t>(total - done < cs ? total - done : cs);
        for (size_t i = 0; i < n; i++) {
            uint64_t at = done + i;
            buf[i] = at < lit_head.size() ? lit_head[at] : static_cast<unsigned char>('a' + (at % 26));
        }
        seal(buf.data(), n, info);
        done += n;
        index++;
    }
    Bytes final_ad = info;
    put_be(final_ad, total, 8);
    seal(buf.data(), 0, final_ad);
    gcry_cipher_close(h);
    if (fclose(out) != 0) die("can't write the output");
    return 0;
}
