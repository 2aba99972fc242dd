// fields: packet bodies as named fields, for the packets people edit: keys,
// signatures and their subpackets, user IDs and attributes, literal data; the
// headers of the others, their octets after. Names come from the listing's tables.
#include "asm/disasm.h"
#include "asm/names.h"
#include "decode/attribute_table.h"
#include "base.h"
#include "cli/options.h"
#include "decode/handlers.h"
#include "out/diagnostics.h"
#include "out/writer.h"
#include "read/chain.h"
#include "read/input.h"
#include "emit/emit.h"
#include "decode/subpacket_table.h"

#include <cstdio>
#include <ctime>

namespace pgpasm {
namespace {

// A null row, or a row without text, falls back to the number, so an unknown algorithm 99 reads
// "public-key algorithm: 99".
std::string name_of(const emit::named *row, unsigned v, const char *what) {
    if (row && row->text) return std::string(what) + ": " + row->text;
    return std::string(what) + ": " + std::to_string(v);
}

// Each field is written only when it is read whole; one that runs past the body
// stops the fields of its block, whose octets are then written as hex.
void u8(text_out &o, cursor &c, const std::string &comment) {
    if (c.need(1)) o.line("u8 " + std::to_string(c.be(1)), comment);
}

void u16(text_out &o, cursor &c, const std::string &comment) {
    if (c.need(2)) o.line("u16 " + std::to_string(c.be(2)), comment);
}

// The version octet, which decides the fields after it (0 where there is none).
unsigned version(text_out &o, cursor &c) {
    // The octet is peeked at before u8 consumes it, and an empty cursor gives 0 rather than a read
    // past the end. The same peek recurs below wherever an octet picks its own comment or the
    // fields after it.
    unsigned v = c.left() ? c.p[c.i] : 0;
    u8(o, c, "version");
    return v;
}

// Signature types are read in hexadecimal.
void u8_hex(text_out &o, cursor &c, const std::string &comment) {
    if (!c.need(1)) return;
    char b[16];
    snprintf(b, sizeof b, "u8 0x%02x", static_cast<unsigned>(c.be(1)));
    o.line(b, comment);
}

// UTC keeps the listing the same in any time zone. A time that gmtime_r cannot convert gives an
// empty string.
std::string date(std::uint64_t t) {
    time_t s = static_cast<time_t>(t);
    struct tm tm;
    char b[40];
    if (!gmtime_r(&s, &tm) || !strftime(b, sizeof b, "%Y-%m-%d %H:%M:%S UTC", &tm)) return "";
    return b;
}

// The raw number is the operand and the date goes in the comment alone.
void time4(text_out &o, cursor &c, const char *what) {
    if (!c.need(4)) return;
    std::uint64_t t = c.be(4);
    o.line("u32 " + std::to_string(t), std::string(what) + ": " + date(t));
}

// With fewer than k octets left nothing is written here, and a later rest picks up what remains.
void fixed_hex(text_out &o, cursor &c, std::size_t k, const char *what) {
    const std::uint8_t *q = c.take(k);
    if (q) o.hex(q, k, what);
}

// Writes what is left of a block as hex and moves the cursor to its end, so a second rest on the
// same cursor writes nothing. Callers rely on this to end a block without checking whether an
// earlier step consumed it. Once a field has failed, the overrun note replaces the caller's
// comment.
void rest(text_out &o, cursor &c, const char *what) {
    if (c.left() == 0) return;
    o.hex(c.p + c.i, c.left(), c.bad ? "a field runs past its block" : what ? what : "");
    c.i = c.n;
}

// An integer is a two-octet bit count, then that many bits rounded up to octets: a count of 9
// takes 2 octets.
void mpi(text_out &o, cursor &c, const char *what) {
    std::size_t start = c.i;
    std::uint64_t bits = c.be(2);
    std::size_t k = static_cast<std::size_t>((bits + 7) / 8);
    const std::uint8_t *q = c.take(k);
    if (!q) {
        c.i = start; // the count and what it counts go as hex together
        return;
    }
    std::size_t z = 0;
    while (z < k && q[z] == 0)
        z++;
    // The count the value itself implies, from its highest set bit. Octets 01 ff have z = 0 and
    // top = 1, so want is 1 * 8 + 1 = 9; an integer of zeros wants 0. If the stored count differs,
    // say 16 for those octets, the head carries bits=16 so that the difference is not lost.
    std::uint64_t want = 0;
    if (z < k) {
        int top = 8;
        while (!(q[z] & (1u << (top - 1))))
            top--;
        want = (k - z - 1) * 8 + static_cast<unsigned>(top);
    }
    std::string head = "mpi";
    if (want != bits) head += " bits=" + std::to_string(bits);
    std::string comment = std::string(what) + ", " + std::to_string(bits) + " bits";
    // Up to 24 octets fit on one line as 48 hex digits; longer integers get a block of their own.
    if (k <= 24) {
        std::string h = "`";
        for (std::size_t i = 0; i < k; i++) {
            char b[3];
            snprintf(b, sizeof b, "%02x", q[i]);
            h += b;
        }
        o.line(head + " { " + h + "` }", comment);
        return;
    }
    o.open(head, comment);
    o.hex(q, k);
    o.close();
}

// A block of a counted length (len8, len16, len32) around what fill writes.
template <typename F>
void counted(text_out &o, cursor &c, int width, const char *what, F fill) {
    // If the length field itself is cut short, no block is opened and the caller's cursor stays
    // bad, which ends the fields around it.
    std::uint64_t n = c.be(width);
    if (c.bad) return;
    const char *word = width == 1 ? "len8" : width == 2 ? "len16" : "len32";
    // A count larger than what is there is clamped, and the claimed number is kept in the head: a
    // len8 of 20 with 5 octets left opens "len8 length=20" around 5 octets.
    std::size_t have = c.left() < n ? c.left() : static_cast<std::size_t>(n);
    std::string head = word;
    if (have != n) head += " length=" + std::to_string(n);
    o.open(head, what);
    // fill gets a cursor of its own, so a field that fails inside the block does not mark the
    // outer one bad. The outer cursor then moves by the block's size however much fill read, and
    // the fields after the block are still found.
    cursor in{c.p + c.i, have};
    fill(in);
    rest(o, in, "past the fields");
    o.close();
    c.i += have;
}

// Declared ahead because subpackets and sig_fields call each other for embedded signatures.
void sig_fields(text_out &o, cursor &c, walk &w);

// Subpackets in an area: a subpacket that does not fit leaves the area's octets
// as hex. attribute: a user attribute's, whose types are its own.
void subpackets(text_out &o, cursor &c, walk &w, bool attribute) {
    // The area is parsed on a copy of the cursor into a separate text. If a later subpacket does
    // not fit, both are dropped and c still stands at the start, so the whole area goes as hex.
    // The copied depth keeps the indentation right when the text is appended.
    text_out t;
    t.depth = o.depth;
    cursor s = c;
    while (s.left() > 0) {
        unsigned o1 = static_cast<unsigned>(s.be(1));
        // A first octet below 192 is the length itself, 192 to 254 starts a two-octet length and
        // 255 is followed by four octets. For example c5 fb gives ((197 - 192) << 8) + 251 + 192 =
        // 1723.
        int form = o1 < 192 ? 1 : o1 < 255 ? 2 : 5;
        std::uint64_t len = form == 1 ? o1 : form == 2 ? ((o1 - 192) << 8) + s.be(1) + 192 : s.be(4);
        if (s.bad || len == 0 || len > s.left()) {
            // A length counts the type octet, so 0 leaves no room for a type and cannot be written
            // as a sub block.
            rest(o, c, s.bad || len > s.left() ? "a subpacket runs past its area" : "a subpacket of length 0");
            return;
        }
        unsigned octet = static_cast<unsigned>(s.be(1));
        unsigned type = octet & 0x7f;
        std::string head = "sub " + std::to_string(type);
        if (octet & 0x80) head += " crit";
        // The form that the length calls for by itself; another one is spelled out in the head. A
        // length of 100 stored in five octets gives "len5". A two-octet length can reach 16319, so
        // one of 8384 or more is marked "len2".
        int want = len < 192 ? 1 : len < 8384 ? 2 : 5;
        if (form != want) head += " len" + std::to_string(form);
        std::string name;
        // For an attribute the whole octet is the type, so the name is looked up by all eight bits
        // and the high bit is not called critical. The head still splits it: octet 0x81 is written
        // as "sub 1 crit".
        if (attribute)
            name = octet < ATTRIBUTE_TYPES && ATTRIBUTES[octet].name.text ? ATTRIBUTES[octet].name.text
                                                                           : "attribute subpacket " + std::to_string(octet);
        else
            name = SUBPACKETS[type].name.text ? SUBPACKETS[type].name.text : "subpacket " + std::to_string(type);
        if (!attribute && (octet & 0x80)) name += ", critical";
        cursor b{s.p + s.i, static_cast<std::size_t>(len - 1)};
        // The area's cursor passes the body before its fields are read, so a malformed body cannot
        // shift where the next subpacket starts.
        s.i += b.n;
        t.open(head, name);
        if (attribute) {
            rest(t, b, nullptr);
        } else if ((type == 2 || type == 3 || type == 9) && b.n == 4) {
            std::uint64_t v = b.be(4);
            t.line("u32 " + std::to_string(v), type == 2 ? date(v) : std::to_string(v) + " seconds");
        } else if (type == 33 && b.n > 1) {
            u8(t, b, "key version");
            rest(t, b, "fingerprint");
        } else if ((type == 28 || type == 26 || type == 24) && b.n > 0) {
            t.text(b.p, b.n);
            b.i = b.n;
        } else if (type == 32 && w.depth < 8) {
            text_out e;
            e.depth = t.depth;
            w.depth++;
            sig_fields(e, b, w);
            w.depth--;
            // A signature with a broken field of its own is discarded and the cursor rewound, so
            // the rest below writes the body from its first octet. A failure inside one of its
            // counted blocks stays in that block and does not come here.
            if (b.bad) {
                b.i = 0;
                b.bad = false;
            } else {
                t.s += e.s;
            }
        }
        rest(t, b, nullptr);
        t.close();
    }
    o.s += t.s;
    c.i = c.n;
}

// The integers (or fixed fields) of a signature by its algorithm.
void sig_material(text_out &o, cursor &c, unsigned pk) {
    switch (pk) {
    case 1:
    case 2:
    case 3: mpi(o, c, "RSA m^d"); break;
    case 16:
    case 20:
    case 17:
    case 19:
    case 22:
        mpi(o, c, "r");
        mpi(o, c, "s");
        break;
    case 27: fixed_hex(o, c, 64, "Ed25519 signature"); break;
    case 28: fixed_hex(o, c, 114, "Ed448 signature"); break;
    default: break;
    }
    // An algorithm without a case above reaches this with nothing read, so its material is written
    // as hex.
    rest(o, c, "signature material");
}

void sig_fields(text_out &o, cursor &c, walk &w) {
    unsigned ver = version(o, c);
    if (ver == 2 || ver == 3) {
        // In versions 2 and 3 the hashed octets, type and time, sit behind a length octet; odd
        // lengths are kept by the counted block.
        counted(o, c, 1, "hashed material", [&](cursor &h) {
            u8_hex(o, h, name_of(sig_type_row(h.left() ? h.p[h.i] : 0), h.left() ? h.p[h.i] : 0, "signature type"));
            time4(o, h, "creation time");
        });
        fixed_hex(o, c, 8, "key ID");
        unsigned pk = c.left() ? c.p[c.i] : 0;
        u8(o, c, name_of(pub_alg_row(pk), pk, "public-key algorithm"));
        unsigned hash = c.left() ? c.p[c.i] : 0;
        u8(o, c, name_of(hash_alg_row(hash), hash, "hash algorithm"));
        fixed_hex(o, c, 2, "hash left 16 bits");
        sig_material(o, c, pk);
        return;
    }
    if (ver != 4 && ver != 5 && ver != 6) {
        rest(o, c, "a version whose fields are unknown");
        return;
    }
    unsigned type = c.left() ? c.p[c.i] : 0;
    u8_hex(o, c, name_of(sig_type_row(type), type, "signature type"));
    unsigned pk = c.left() ? c.p[c.i] : 0;
    u8(o, c, name_of(pub_alg_row(pk), pk, "public-key algorithm"));
    unsigned hash = c.left() ? c.p[c.i] : 0;
    u8(o, c, name_of(hash_alg_row(hash), hash, "hash algorithm"));
    // Version 6 counts its subpacket areas in four octets, versions 4 and 5 in two.
    int width = ver == 6 ? 4 : 2;
    counted(o, c, width, "hashed subpackets", [&](cursor &a) { subpackets(o, a, w, false); });
    counted(o, c, width, "unhashed subpackets", [&](cursor &a) { subpackets(o, a, w, false); });
    fixed_hex(o, c, 2, "hash left 16 bits");
    if (ver == 6) counted(o, c, 1, "salt", [&](cursor &s) { rest(o, s, nullptr); });
    sig_material(o, c, pk);
}

// A string-to-key specifier; false for a type whose fields are unknown.
bool s2k(text_out &o, cursor &c) {
    unsigned type = c.left() ? c.p[c.i] : 0;
    u8(o, c, "string-to-key type");
    if (type == 4) {
        fixed_hex(o, c, 16, "Argon2 salt");
        u8(o, c, "passes");
        u8(o, c, "parallelism");
        u8(o, c, "memory exponent");
        return true;
    }
    // Without known fields the end of the specifier is unknown too, so the caller must not read on
    // as if it had passed it.
    if (type != 0 && type != 1 && type != 3) return false;
    unsigned hash = c.left() ? c.p[c.i] : 0;
    u8(o, c, name_of(hash_alg_row(hash), hash, "hash algorithm"));
    if (type != 0) fixed_hex(o, c, 8, "salt");
    if (type == 3) {
        unsigned k = c.left() ? c.p[c.i] : 0;
        // The low four bits are a mantissa and the high four an exponent: for 0x60 this is 16 <<
        // 12 = 65536, for 0xff it is 31 << 21 = 65011712.
        u8(o, c, "count: " + std::to_string((16u + (k & 15)) << ((k >> 4) + 6)) + " octets hashed");
    }
    return true;
}

void skesk_fields(text_out &o, cursor &c) {
    unsigned ver = version(o, c);
    if (ver == 4) {
        unsigned sym = c.left() ? c.p[c.i] : 0;
        u8(o, c, name_of(sym_alg_row(sym), sym, "symmetric algorithm"));
        if (s2k(o, c)) rest(o, c, "encrypted session key");
    } else if (ver == 6) {
        counted(o, c, 1, "the fields up to the key", [&](cursor &f) {
            unsigned sym = f.left() ? f.p[f.i] : 0;
            u8(o, f, name_of(sym_alg_row(sym), sym, "symmetric algorithm"));
            u8(o, f, "AEAD mode");
            // The result of s2k can be dropped here, because the length octet bounds the specifier
            // and counted writes what it did not read.
            counted(o, f, 1, "string-to-key", [&](cursor &k) { s2k(o, k); });
            rest(o, f, "nonce");
        });
        rest(o, c, "encrypted session key and tag");
    }
}

// A v4 secret key's part after its public one: the protection, then the integers
// in the clear or the octets encrypted.
void secret_part(text_out &o, cursor &c, unsigned algo) {
    // Works on a trial cursor from key_fields. An early return leaves the remaining octets there,
    // and the caller writes them as hex.
    unsigned usage = c.left() ? c.p[c.i] : 0;
    u8(o, c, "string-to-key usage");
    if (usage == 254 || usage == 255 || usage == 253) {
        unsigned sym = c.left() ? c.p[c.i] : 0;
        u8(o, c, name_of(sym_alg_row(sym), sym, "symmetric algorithm"));
        if (usage == 253) u8(o, c, "AEAD mode");
        if (!s2k(o, c)) return;
        // The IV has no length of its own: its size follows from the cipher, and a cipher without
        // a positive iv_len leaves the octets to the encrypted material.
        if (usage != 253 && iv_len(sym) > 0) fixed_hex(o, c, static_cast<std::size_t>(iv_len(sym)), "IV");
        rest(o, c, "encrypted secret material");
        return;
    }
    if (usage != 0) return;
    switch (algo) {
    case 1:
    case 2:
    case 3:
        mpi(o, c, "RSA d");
        mpi(o, c, "RSA p");
        mpi(o, c, "RSA q");
        mpi(o, c, "RSA u");
        break;
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 22: mpi(o, c, "secret integer"); break;
    default: return;
    }
    // Exactly two octets must remain to be named the checksum; another number is left as hex by
    // the caller.
    if (c.left() == 2) u16(o, c, "checksum");
}

void oid(text_out &o, cursor &c) {
    counted(o, c, 1, "curve OID", [&](cursor &s) { rest(o, s, nullptr); });
}

// A key's public integers or fields by its algorithm; secret: where the public part ends.
void key_material(text_out &o, cursor &c, unsigned algo) {
    switch (algo) {
    case 1:
    case 2:
    case 3:
        mpi(o, c, "RSA n");
        mpi(o, c, "RSA e");
        break;
    case 16:
    case 20:
        mpi(o, c, "ElGamal p");
        mpi(o, c, "ElGamal g");
        mpi(o, c, "ElGamal y");
        break;
    case 17:
        mpi(o, c, "DSA p");
        mpi(o, c, "DSA q");
        mpi(o, c, "DSA g");
        mpi(o, c, "DSA y");
        break;
    case 18:
        oid(o, c);
        mpi(o, c, "ECDH point");
        counted(o, c, 1, "KDF parameters", [&](cursor &s) { rest(o, s, nullptr); });
        break;
    case 19:
    case 22:
        oid(o, c);
        mpi(o, c, "EC point");
        break;
    case 25: fixed_hex(o, c, 32, "X25519 public key"); break;
    case 26: fixed_hex(o, c, 56, "X448 public key"); break;
    case 27: fixed_hex(o, c, 32, "Ed25519 public key"); break;
    case 28: fixed_hex(o, c, 57, "Ed448 public key"); break;
    // Nothing is consumed for an unknown algorithm, so the caller has to decide what the remaining
    // octets are.
    default: break;
    }
}

// Returns false when a secret key's public part cannot be told from its secret one; body_fields
// then drops the text. A public key has nothing to hold back, so its unread octets go as hex and
// the result is true.
bool key_fields(text_out &o, cursor &c, bool secret, walk &w) {
    unsigned ver = version(o, c);
    time4(o, c, "creation time");
    if (ver == 2 || ver == 3) u16(o, c, "days valid");
    unsigned algo = c.left() ? c.p[c.i] : 0;
    u8(o, c, name_of(pub_alg_row(algo), algo, "public-key algorithm"));
    // Algorithms whose public fields key_material can walk. Up to version 4 nothing but that walk
    // shows where the secret part starts, so a secret key of an unknown algorithm fails. Versions
    // 5 and 6 store the length of the public material and do not need it.
    bool known = algo <= 3 || algo == 16 || algo == 17 || algo == 18 || algo == 19 || algo == 20 ||
                 (algo >= 22 && algo <= 28 && algo != 23 && algo != 24);
    if (ver == 5 || ver == 6) {
        counted(o, c, 4, "public key material", [&](cursor &m) { key_material(o, m, algo); });
    } else if (ver >= 2 && ver <= 4 && known) {
        key_material(o, c, algo);
    } else if (secret) {
        return false;
    }
    if (c.bad) return !secret; // a secret's octets past a broken field: all withheld or all hex
    if (secret && c.left()) {
        // Without w.secrets the material is replaced by its octet count and the cursor skips it,
        // so the rest below has nothing to write. The flag tells the caller that something was
        // held back.
        if (!w.secrets) {
            w.withheld = true;
            o.line("withheld " + std::to_string(c.left()), "secret key material: --disasm -i writes it");
            c.i = c.n;
        } else {
            if (ver == 4) {
                // The fields are tried on copies and kept if none failed. Otherwise c has not
                // moved, and the rest after this writes the secret part whole as hex.
                cursor part = c;
                text_out t;
                t.depth = o.depth;
                secret_part(t, part, algo);
                if (!part.bad) {
                    o.s += t.s;
                    c = part;
                }
            }
            rest(o, c, "secret part: string-to-key usage, its fields and the secret material");
        }
    }
    rest(o, c, "key material");
    return true;
}

void literal_fields(text_out &o, cursor &c) {
    unsigned f = c.left() ? c.p[c.i] : 0;
    std::string fc = f >= 0x20 && f < 0x7f ? std::string("format '") + static_cast<char>(f) + "'" : "format";
    u8(o, c, fc);
    counted(o, c, 1, "file name", [&](cursor &s) {
        if (s.left()) o.text(s.p + s.i, s.left());
        s.i = s.n;
    });
    time4(o, c, "date");
    if (c.bad || !c.left()) return;
    // Content is written as text when at least nine octets in ten are printable ASCII, tab or a
    // line end: of 100 octets, 90 pass (900 >= 900) and 89 do not.
    std::size_t printable = 0;
    for (std::size_t i = c.i; i < c.n; i++)
        printable += (c.p[i] >= 0x20 && c.p[i] < 0x7f) || c.p[i] == '\n' || c.p[i] == '\r' || c.p[i] == '\t';
    if (printable * 10 >= c.left() * 9) {
        o.text(c.p + c.i, c.left(), "content");
        c.i = c.n;
    }
    rest(o, c, "content");
}

} // namespace

bool body_fields(text_out &o, int tag, const std::uint8_t *p, std::size_t n, walk &w, std::string &why) {
    // The body is written to a separate text and appended at the end, so a false return leaves o
    // untouched. The flag is saved for the same reason: key_fields may change it before the body
    // is given up.
    text_out t;
    t.depth = o.depth;
    cursor c{p, n};
    bool withheld = w.withheld;
    switch (tag) {
    case 1: {
        unsigned ver = version(t, c);
        if (ver == 3) {
            fixed_hex(t, c, 8, "key ID");
            unsigned algo = c.left() ? c.p[c.i] : 0;
            u8(t, c, name_of(pub_alg_row(algo), algo, "public-key algorithm"));
            if (algo <= 3) mpi(t, c, "RSA m^e");
            if (algo == 16 || algo == 20) {
                mpi(t, c, "ElGamal g^k");
                mpi(t, c, "ElGamal m*y^k");
            }
            if (algo == 18) {
                mpi(t, c, "ECDH ephemeral point");
                counted(t, c, 1, "wrapped session key", [&](cursor &k) { rest(t, k, nullptr); });
            }
            if (algo == 25 || algo == 26) {
                fixed_hex(t, c, algo == 25 ? 32 : 56, "ephemeral public key");
                counted(t, c, 1, "encrypted session key", [&](cursor &k) { rest(t, k, nullptr); });
            }
        }
        rest(t, c, "encrypted session key");
        break;
    }
    case 2: sig_fields(t, c, w); break;
    case 3: skesk_fields(t, c); break;
    case 4: {
        unsigned ver = version(t, c);
        if (ver == 3 || ver == 6) {
            unsigned type = c.left() ? c.p[c.i] : 0;
            u8_hex(t, c, name_of(sig_type_row(type), type, "signature type"));
            unsigned hash = c.left() ? c.p[c.i] : 0;
            u8(t, c, name_of(hash_alg_row(hash), hash, "hash algorithm"));
            unsigned pk = c.left() ? c.p[c.i] : 0;
            u8(t, c, name_of(pub_alg_row(pk), pk, "public-key algorithm"));
            if (ver == 6) {
                counted(t, c, 1, "salt", [&](cursor &s) { rest(t, s, nullptr); });
                fixed_hex(t, c, 32, "fingerprint");
            } else {
                fixed_hex(t, c, 8, "key ID");
            }
            u8(t, c, "nested: 0 when more one-pass signatures follow");
        }
        rest(t, c, "past the fields");
        break;
    }
    case 5:
    case 6:
    case 7:
    case 14:
        if (!key_fields(t, c, tag == 5 || tag == 7, w)) {
            w.withheld = withheld;
            why = "the key fields do not parse";
            return false;
        }
        break;
    case 8: {
        unsigned algo = c.left() ? c.p[c.i] : 0;
        u8(t, c, name_of(comp_alg_row(algo), algo, "compression algorithm"));
        if (c.bad) break;
        if (algo == 0) {
            // An uncompressed body holds packets directly, so they are listed inside this one;
            // algorithms 1 to 3 go to compressed_body. Both are handed the whole remainder, and
            // the cursor is moved to the end to keep rest from writing it again.
            stream(t, c.p + c.i, c.left(), w);
            c.i = c.n;
        } else if (algo <= 3) {
            compressed_body(t, static_cast<int>(algo), c.p + c.i, c.left(), w);
            c.i = c.n;
        }
        rest(t, c, "compressed with an unknown algorithm");
        break;
    }
    case 10:
    case 13:
        if (n) t.text(p, n, tag == 13 ? "user ID" : "marker");
        // These bodies are text from end to end, so the cursor is set to the end by hand.
        c.i = n;
        break;
    case 11: literal_fields(t, c); break;
    case 17: subpackets(t, c, w, true); break;
    case 18:
    case 20: {
        unsigned ver = version(t, c);
        // Fields are named for this one version of each tag; another version has its octets after
        // the first written as hex.
        if ((tag == 18 && ver == 2) || (tag == 20 && ver == 1)) {
            unsigned sym = c.left() ? c.p[c.i] : 0;
            u8(t, c, name_of(sym_alg_row(sym), sym, "symmetric algorithm"));
            u8(t, c, "AEAD mode");
            u8(t, c, "chunk size octet");
            if (tag == 18) fixed_hex(t, c, 32, "salt");
        }
        rest(t, c, "encrypted data");
        break;
    }
    default: break;
    }
    // Catches what the cases left: tags without a case, bodies cut short and fields that stopped
    // early. It writes nothing if the cursor is at its end.
    rest(t, c, nullptr);
    o.s += t.s;
    return true;
}

} // namespace pgpasm
