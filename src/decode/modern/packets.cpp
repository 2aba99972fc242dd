// packets: session keys and encrypted data under --modern: PKESK v3 and v6 (RFC 9580
// 5.1), SKESK v4, LibrePGP's v5 and RFC 9580's v6 (5.3), SEIPD v1 and v2 (5.13), the AEAD
// packet of tag 20 (LibrePGP 5.16), padding (5.14), and the packets of a key block.
#include "decode/listing_state.h"
#include "out/diagnostics.h"
#include "decode/handlers.h"
#include "decode/modern/modern.h"

#include <array>
#include <climits>
#include <cstdio>

namespace {

void data_lines() {
    if (listing.session_key_mode == 2)
        emit::note(emit::note_id::data_skesk);
    if (listing.session_key_mode == 3)
        emit::note(emit::note_id::data_pkesk);
}

void chunk_size(frame &f) {
    int c = f.u8({"chunk_size", "Chunk size"});
    if (c >= 0) emit::chunk_size(c);
}

void version_line(int v, bool known) {
    emit::version(known ? emit::version_form::new_word : emit::version_form::unknown_word, v);
}

// The headers of the encrypted data packets, each within f; the encrypted part is
// left unread, for the handler to pass over or a key to open.
void sed_header() {
    switch (listing.session_key_mode) {
    case 1: emit::note(emit::note_id::data_idea); break;
    default: data_lines(); break;
    }
    listing.session_key_mode = 1;
}

void seipd_header(frame &f) {
    int v = f.u8({"version", "Version"});
    if (v < 0) return;
    emit::version(emit::version_form::plain, v);
    if (v == 1) {
        data_lines();
        emit::note(emit::note_id::mdc_block);
    } else if (v == 2) {
        int sym = f.u8({"sym_alg", "Sym alg"});
        if (sym >= 0) sym_algs(static_cast<unsigned int>(sym));
        int aead = f.u8({"aead_alg", "AEAD alg"});
        if (aead >= 0) aead_algs(static_cast<unsigned int>(aead));
        chunk_size(f);
        hex_field(f, {"salt", "Salt"}, 32);
        if (!f.cut) emit::note(emit::note_id::encrypted_chunks);
    } else {
        emit::note(emit::note_id::unknown_version_passed);
    }
    listing.session_key_mode = 1;
}

// One reading fits both documents: bis09's AEAD Encrypted Data and LibrePGP's OCB
// Encrypted Data share this layout; the mode octet names which.
void aead_header(frame &f) {
    int v = f.u8({"version", "Version"});
    if (v < 0) return;
    emit::version(emit::version_form::plain, v);
    if (v != 1) {
        emit::note(emit::note_id::unknown_version_passed);
    } else {
        int sym = f.u8({"sym_alg", "Sym alg"});
        if (sym >= 0) sym_algs(static_cast<unsigned int>(sym));
        int aead = f.u8({"aead_alg", "AEAD alg"});
        if (aead >= 0) aead_algs(static_cast<unsigned int>(aead));
        chunk_size(f);
        hex_field(f, {"iv", "IV"}, static_cast<uint64_t>(aead_nonce_len(static_cast<unsigned int>(aead))));
        if (!f.cut) emit::note(emit::note_id::encrypted_chunks);
    }
    listing.session_key_mode = 1;
}

} // namespace

void modern_sed(int len) {
    sed_header();
    frame::of(len).skip_rest();
}

namespace {

// A primary key starts a certificate: no subkey read before it is one of its.
void key_packet(int len, bool secret, bool subkey) {
    if (!subkey) listing.primary_key_created = -1;
    listing.subkey_created = -1;
    listing.subkey_packet = subkey;
    modern_key_packet(len, secret);
}

} // namespace

void modern_secret_key(int len) {
    key_packet(len, true, false);
}

void modern_secret_subkey(int len) {
    key_packet(len, true, true);
}

void modern_public_key(int len) {
    key_packet(len, false, false);
}

void modern_public_subkey(int len) {
    key_packet(len, false, true);
}

namespace {

// The encrypted session key and its tag, to the end of f.
void esk_and_tag(frame &f) {
    if (f.cut) return;
    uint64_t n = f.left();
    if (n < 16) {
        f.short_field({"aead_tag", "AEAD tag"}, 16);
        return;
    }
    fixed_field(f, {"encrypted_session_key", "Encrypted session key"}, n - 16);
    hex_field(f, {"aead_tag", "AEAD tag"}, 16);
}

} // namespace

void modern_pkesk(int len) {
    frame f = frame::of(len);
    int v = f.u8({"version", "Version"});
    if (v < 0) return;
    if (v == 2 || v == 3) {
        ver(2, 3, v);
        if (!f.has(8)) {
            f.short_field({"key_id", "Key ID"}, 8);
            return;
        }
        key_id();
    } else if (v == 6) {
        version_line(6, true);
        int n = f.u8({"recipient", "Recipient"});
        if (n < 0) return;
        if (n == 0) {
            emit::text({"recipient", "Recipient"}, "anonymous");
        } else {
            int kv = f.u8({"key_version", "Key version"});
            if (kv < 0) return;
            emit::number({"key_version", "Key version"}, kv);
            int want = kv == 4 ? 20 : kv == 6 ? 32 : 0;
            if (want != 0 && n - 1 != want)
                emit::disagree({"fingerprint_size", "Fingerprint"}, n - 1,
                               " bytes, the key version's is ", want, "");
            dump_field(f, {"fingerprint", "Fingerprint"}, static_cast<uint64_t>(n - 1));
        }
    } else {
        version_line(v, false);
        f.skip_rest();
        return;
    }
    listing.session_key_mode = 3;
    int alg = f.u8({"pub_alg", "Pub alg"});
    if (alg < 0) return;
    pub_algs(static_cast<unsigned int>(alg));
    if (classic_alg(alg)) {
        classic_alg_fields(f, alg, alg_part::session_key, 4);
        emit::note(v == 6 ? emit::note_id::pkesk_block_v6 : emit::note_id::pkesk_block);
    } else if (modern_alg_known(alg, alg_part::session_key)) {
        modern_alg_fields(f, alg, alg_part::session_key, v);
    } else {
        emit::note(emit::note_id::pkesk_unknown_alg, alg);
        f.skip_rest();
        return;
    }
    f.finish({"session_key", "Session key"});
}

void modern_skesk(int len) {
    frame f = frame::of(len);
    int v = f.u8({"version", "Version"});
    if (v < 0) return;
    if (v != 4 && v != 5 && v != 6) {
        version_line(v, false);
        f.skip_rest();
        return;
    }
    version_line(v, true);
    listing.session_key_mode = 2;
    frame sub = f;
    frame *pp = &f;
    if (v == 6) {
        // The count of the five fields up to the encrypted key.
        if (!counted(f, 1, {"parameters_length", "Parameters length"}, {"parameters", "Parameters"}, sub))
            return;
        pp = &sub;
    }
    frame &p = *pp;
    int sym = p.u8({"sym_alg", "Sym alg"});
    if (sym >= 0) sym_algs(static_cast<unsigned int>(sym));
    int aead = 0;
    if (v >= 5 && !p.cut) {
        aead = p.u8({"aead_alg", "AEAD alg"});
        if (aead >= 0) aead_algs(static_cast<unsigned int>(aead));
    }
    if (v == 6 && !p.cut) {
        int n = p.u8({"s2k_specifier_length", "S2K specifier length"});
        if (n >= 0) emit::number({"s2k_specifier_length", "S2K specifier length"}, n);
        if (n >= 0 && !p.has(static_cast<uint64_t>(n))) {
            p.short_field({"string_to_key", "String-to-key"}, static_cast<uint64_t>(n));
        } else if (n >= 0) {
            frame s = frame::of(n);
            // The length gives the specifier's end even where its type is unknown.
            if (modern_s2k(s) < 0)
                s.skip_rest();
            else
                s.finish({"string_to_key", "String-to-key"});
        }
    } else if (!p.cut && modern_s2k(p) < 0) {
        f.skip_rest();
        return;
    }
    if (v == 4) {
        if (!f.cut && f.left() != 0) {
            emit::note(emit::note_id::encrypted_session_key);
            emit::note(emit::note_id::session_key_block);
            f.skip_rest();
        }
        return;
    }
    if (!p.cut)
        hex_field(p, {"iv", "IV"}, static_cast<uint64_t>(aead_nonce_len(static_cast<unsigned int>(aead))));
    // A version 6 key starts at the end of the counted fields, whatever they held.
    if (v == 6) sub.finish({"parameters", "Parameters"});
    esk_and_tag(f);
    f.finish({"session_key", "Session key"});
}

void modern_seipd(int len) {
    frame f = frame::of(len);
    seipd_header(f);
    f.skip_rest();
}

void modern_aead_packet(int len) {
    frame f = frame::of(len);
    aead_header(f);
    f.skip_rest();
}

bool modern_encrypted_header(int tag, int len) {
    frame f = frame::of(len);
    switch (tag) {
    case 9: sed_header(); break;
    case 18: seipd_header(f); break;
    case 20: aead_header(f); break;
    default: break;
    }
    return !f.cut;
}

void modern_padding(int len) {
    frame f = frame::of(len);
    if (opt.p)
        hex_field(f, {"padding", "Padding"}, f.left());
    else
        fixed_field(f, {"padding", "Padding"}, f.left());
}

// The default's lines, each field within the packet: a name longer than what the
// packet holds is cut there, not read from the packets after it.
void modern_literal_data(int len) {
    frame f = frame::of(len);
    int format = f.u8({"format", "Format"});
    if (format < 0) return;
    emit::text({"format", "Format"}, literal_format_word(format));
    constexpr emit::field NAME = {"filename", "Filename"};
    int flen = f.u8(NAME);
    if (flen < 0) return;
    if (!f.has(static_cast<uint64_t>(flen))) {
        f.short_field(NAME, static_cast<uint64_t>(flen));
        return;
    }
    emit::bytes(NAME, emit::body::literal, flen);
    if (!time_field(f, time4, {"modified_time", "File modified time"})) return;
    // A packet to the end of the input: its content too, as the default reads it.
    long long blen = len < 0 ? rest(len, 6LL + flen) : static_cast<long long>(f.left());
    // A body past INT_MAX: the content takes the rest the handler was not given.
    if (listing.body_over > 0) [[unlikely]] {
        blen += listing.body_over;
        listing.body_over = 0;
    }
    emit::bytes_long({"literal", "Literal"}, opt.l ? emit::body::literal : emit::body::elided, blen);
}

void modern_no_header(int h) {
    emit::no_header(h);
    warn_exit("%02x is no packet header (bit 7 clear).", h);
}

const char *modern_literal_format(int format) {
    return format == 'm' ? "MIME (LibrePGP)" : nullptr;
}

// Packets inside a key block (sub 38): headers as RFC 9580 4.2 frames them, each body
// within its length; only the packets of a certificate are decoded, the rest passed over.
void modern_nested_packets(frame &s) {
    while (!s.cut && s.left() > 0) {
        int h = s.u8({"packet_header", "Packet header"});
        if (h < 0) return;
        if (!(h & 0x80)) {
            char text[64];
            snprintf(text, sizeof text, "%02x is no packet header, the rest is passed over", h);
            emit::text({"packet_header", "Packet header"}, text);
            s.skip_rest();
            return;
        }
        int tag;
        long long len;
        if (h & 0x40) {
            tag = h & 0x3f;
            int b = s.u8({"packet_length", "Packet length"});
            if (b < 0) return;
            if (b < 192) {
                len = b;
            } else if (b < 224) {
                int c = s.u8({"packet_length", "Packet length"});
                if (c < 0) return;
                len = ((b - 192) << 8) + c + 192;
            } else if (b == 255) {
                len = s.be(4, {"packet_length", "Packet length"});
            } else {
                emit::nested_packet_header(true, tag, tag_row(tag), modern_tag_note(tag), -1);
                emit::text({"packet_length", "Packet length"},
                           "partial, not allowed here; the rest is passed over");
                s.skip_rest();
                return;
            }
        } else {
            tag = (h >> 2) & 0x0f;
            switch (h & 3) {
            case 0: len = s.u8({"packet_length", "Packet length"}); break;
            case 1: len = s.be(2, {"packet_length", "Packet length"}); break;
            case 2: len = s.be(4, {"packet_length", "Packet length"}); break;
            default: len = static_cast<long long>(s.left()); break;
            }
        }
        if (len < 0) return;
        emit::nested_packet_header((h & 0x40) != 0, tag, tag_row(tag), modern_tag_note(tag), len);
        if (static_cast<uint64_t>(len) > s.left() || len > INT_MAX) {
            s.short_field({"packet", "Packet"}, static_cast<uint64_t>(len));
            return;
        }
        frame p = frame::of(static_cast<int>(len));
        emit::group_begin(emit::group::key_block);
        switch (tag) {
        case 2:
        case 5:
        case 6:
        case 7:
        case 14:
        case 21: modern_tag_handler(tag)(static_cast<int>(len)); break;
        case 13: User_ID_Packet(static_cast<int>(len)); break;
        case 12: Trust_Packet(static_cast<int>(len)); break;
        default: break;
        }
        p.skip_rest();
        emit::group_end(emit::group::key_block);
    }
}
