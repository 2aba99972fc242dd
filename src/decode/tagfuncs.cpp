// tagfuncs: session key and encrypted data packets (RFC 4880 5.1, 5.3, 5.7, 5.13, 5.14) and
// simple content packets (RFC 4880 5.8-5.12).
#include "decode/handlers.h"
#include "decode/listing_state.h"
#include "decode/modern/modern.h"

#include <climits>

// ---- session keys and encrypted data ----

void Public_Key_Encrypted_Session_Key_Packet(int len) {
    // The version and the eight-octet key ID come before the algorithm octet, which decides how
    // many integers follow.
    ver(2, 3, Getc());
    key_id();
    int pub = Getc();
    pub_algs(static_cast<unsigned int>(pub));
    switch (pub) {
    case 1:
    case 2:
    case 3: multi_precision_integer({"rsa_encrypted", "RSA m^e mod n"}); break;
    case 16:
    case 20:
        multi_precision_integer({"elgamal_gk", "ElGamal g^k mod p"});
        multi_precision_integer({"elgamal_myk", "ElGamal m * y^k mod p"});
        break;
    case 17:
        // DSA only signs, so these two integers have no defined meaning here; reading them still
        // moves the input past them.
        multi_precision_integer({"dsa_1", "DSA ?"});
        multi_precision_integer({"dsa_2", "DSA ?"});
        break;
    default:
        emit::note(emit::note_id::pkesk_unknown_alg, pub);
        // Ten octets are gone by now: version, key ID (8) and algorithm. A body of 30 leaves 20 to
        // pass over.
        skip(rest(len, 10));
        break;
    }
    emit::note(emit::note_id::pkesk_block);
    // Remembered for the encrypted data packet that follows; with several session key packets in a
    // row, the last one decides.
    listing.session_key_mode = 3;
}

void Symmetric_Key_Encrypted_Session_Key_Packet(int len) {
    ver(-1, 4, Getc());
    sym_algs(static_cast<unsigned int>(Getc()));
    // The string-to-key specifier varies in length, so its octets are counted from here. The
    // version and cipher octets came earlier, hence the 2 added below.
    Getc_resetlen();
    string_to_key();
    int left = rest(len, 2 + Getc_getlen());
    // The encrypted session key is optional. With an 11-octet specifier, a body of 13 leaves 0 and
    // no note is shown; a body of 30 leaves 17.
    if (left != 0) {
        emit::note(emit::note_id::encrypted_session_key);
        emit::note(emit::note_id::session_key_block);
        skip(left);
    }
    listing.session_key_mode = 2;
}

void sed_fields() {
    switch (listing.session_key_mode) {
    case 1: emit::note(emit::note_id::data_idea); break;
    case 2: emit::note(emit::note_id::data_skesk); break;
    case 3: emit::note(emit::note_id::data_pkesk); break;
    default: break;
    }
    // Back to 1 once used, so a second data packet with no session key packet before it gets the
    // IDEA note, not a stale 2 or 3.
    listing.session_key_mode = 1;
}

void seipd_fields(int version) {
    int mode = listing.session_key_mode;
    if (version == 2) listing.modern_decodes = true;
    emit::version(emit::version_form::plain, version);
    // Unlike sed_fields, mode 1 gets no note here.
    if (mode == 2) emit::note(emit::note_id::data_skesk);
    if (mode == 3) emit::note(emit::note_id::data_pkesk);
    emit::note(emit::note_id::mdc_block);
    listing.session_key_mode = 1;
}

void Symmetrically_Encrypted_Data_Packet(int len) {
    sed_fields();
    skip(len);
}

void Symmetrically_Encrypted_and_MDC_Packet(int len) {
    seipd_fields(Getc());
    skip(rest(len, 1));
}

void Modification_Detection_Code_Packet(int len) {
    emit::note(emit::note_id::mdc);
    skip(len);
}

// ---- end of session keys and encrypted data ----

// ---- simple content packets ----

void Reserved(int len) {
    skip(len);
}

void Marker_Packet(int len) {
    emit::bytes({"marker", "String"}, emit::shown(emit::asked::marker), len);
}

const char *literal_format_word(int format) {
    switch (format) {
    case 'b': return "binary";
    case 't': return "text";
    case 'u': return "UTF-8 text";
    case 'l': return "local";
    default: {
        // The further names are looked up only under --modern; a null result becomes "unknown", so
        // the caller always gets a text.
        const char *m = opt.modern ? modern_literal_format(format) : nullptr;
        return m ? m : "unknown";
    }
    }
}

void Literal_Data_Packet(int len) {
    int format = Getc();
    emit::text({"format", "Format"}, literal_format_word(format));
    int flen = Getc();
    emit::bytes({"filename", "Filename"}, emit::body::literal, flen);
    time4({"modified_time", "File modified time"});
    // The content is what the body holds after the 6 header bytes and the name.
    long long blen = rest(len, 6LL + flen);
    if (listing.body_over > 0) [[unlikely]] {
        // Added as long long, since the total may not fit an int, then cleared so the next literal
        // packet does not count it again.
        blen += listing.body_over;
        listing.body_over = 0;
    }
    emit::bytes_long({"literal", "Literal"}, emit::shown(emit::asked::literal), blen);
}

void Trust_Packet(int len) {
    emit::bytes({"trust", "Trust"}, emit::body::hex, len);
}

void User_ID_Packet(int len) {
    // Also run for the signer's user ID subpacket, with that subpacket's body length.
    emit::bytes({"user_id", "User ID"}, emit::body::literal, len);
}

void User_Attribute_Packet(int len) {
    parse_userattr_subpacket(len);
}

void Private_Packet(int len) {
    emit::bytes({"private", "Private"}, emit::shown(emit::asked::private_body), len);
}
