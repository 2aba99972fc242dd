// reading: the reports that read, under --redact: a field that names
// someone is read whole and shown by its pseudonym, in the text listing and in
// JSON alike; the rest go to the emitter's own reading (see redact.h).
#include "redact/redact.h"
#include "emit/emit.h"

#include "render/json/json_bytes.h"
#include "render/json/json_frames.h"
#include "render/json/json_writer.h"

namespace redact {

namespace {

// A field's hidden kind, for a form that shows its bytes (an elided one shows none).
bool hides(emit::field f, emit::body form, kind &k) {
    return form < emit::body::elided && kind_of(f.key, k);
}

struct text_ctx {
    emit::body form;
    const char *key;
};
void to_text(void *ctx, const byte *p, int n) {
    auto &c = *static_cast<text_ctx *>(ctx);
    render_text::bytes_run(c.form, p, n, c.key);
}
void to_json_text(void *, const byte *p, int n) {
    json_frames::field_piece(p, static_cast<size_t>(n));
}
void to_json_hex(void *, const byte *p, int n) {
    json::hex_piece(p, static_cast<size_t>(n));
}

// Reads the field and writes its line with the pseudonym in place of its bytes.
void text_field(emit::field f, emit::body form, long long len, kind k) {
    render_text::hex_open(form);
    render_text::bytes_open(f, form);
    if (opt.hex) [[unlikely]]
        hexview::redact();
    taken t = take(k, len);
    text_ctx c{form, f.key};
    pseudonym(k, t, form, to_text, &c);
    render_text::piece_close(form);
    render_text::bytes_close();
}

// What a JSON field passes over outside a line, as the JSON renderer does.
void json_skip(long long len) {
    for (; len > 0; len -= INT_MAX)
        skip(len > INT_MAX ? INT_MAX : static_cast<int>(len));
}

void json_field(emit::field f, emit::body form, long long len, kind k) {
    if (!json_frames::in_line()) {
        json_skip(len);
        return;
    }
    if (opt.hex) [[unlikely]]
        hexview::redact();
    taken t = take(k, len);
    if (form == emit::body::literal) {
        json_frames::field_begin(f.key);
        pseudonym(k, t, form, to_json_text, nullptr);
        json_frames::field_end();
    } else {
        json_frames::member(f.key);
        json::hex_begin(true);
        pseudonym(k, t, form, to_json_hex, nullptr);
        json::hex_end();
    }
    json_bytes::at(f.key);
}

constexpr emit::field FINGERPRINT = {"fingerprint", "Fingerprint"};
constexpr emit::field KEY_VERSION = {"key_version", "Key version"};

} // namespace

namespace text_reading {

void bytes(emit::field f, emit::body form, int len) {
    kind k;
    if (hides(f, form, k))
        text_field(f, form, len, k);
    else
        emit::reading::bytes(f, form, len);
}

void bytes_long(emit::field f, emit::body form, long long len) {
    kind k;
    if (hides(f, form, k))
        text_field(f, form, len, k);
    else
        emit::reading::bytes_long(f, form, len);
}

void mpi(emit::field f, int bits) {
    emit::reading::mpi(f, bits);
}

void secret_mpi(emit::field f, int bits) {
    emit::reading::secret_mpi(f, bits);
}

void octet(emit::field f) {
    emit::reading::octet(f);
}

// The NUL its standard ends it with stays after the pseudonym.
void terminated_text(emit::field f, int len) {
    kind k;
    if (!kind_of(f.key, k)) {
        emit::reading::terminated_text(f, len);
        return;
    }
    render_text::hex_open(emit::body::literal);
    render_text::bytes_open(f, emit::body::literal);
    if (opt.hex) [[unlikely]]
        hexview::redact();
    taken t = take(k, len);
    text_ctx c{emit::body::literal, f.key};
    pseudonym(k, t, emit::body::literal, to_text, &c);
    if (t.last == 0) {
        static constexpr byte NUL = 0;
        render_text::bytes_run(emit::body::literal, &NUL, 1, f.key);
    }
    render_text::piece_close(emit::body::literal);
    render_text::bytes_close();
}

void sized(emit::field f, emit::body form, long long n) {
    kind k;
    if (!hides(f, form, k)) {
        emit::reading::sized(f, form, n);
        return;
    }
    render_text::sized_open(f, form, n);
    if (opt.hex) [[unlikely]]
        hexview::redact();
    taken t = take(k, n);
    text_ctx c{emit::body::hex, f.key};
    pseudonym(k, t, emit::body::hex, to_text, &c);
    render_text::sized_close();
}

// The two reports, as the text listing writes them where it cannot at once.
void key_fingerprint(int version, int n) {
    render_text::number(KEY_VERSION, version);
    text_field(FINGERPRINT, emit::body::hex, n, kind::key);
}

} // namespace text_reading

namespace json_reading {

void bytes(emit::field f, emit::body form, int len) {
    kind k;
    if (hides(f, form, k))
        json_field(f, form, len, k);
    else
        emit::json_reading::bytes(f, form, len);
}

void bytes_long(emit::field f, emit::body form, long long len) {
    kind k;
    if (hides(f, form, k))
        json_field(f, form, len, k);
    else
        emit::json_reading::bytes_long(f, form, len);
}

void mpi(emit::field f, int bits) {
    emit::json_reading::mpi(f, bits);
}

void secret_mpi(emit::field f, int bits) {
    emit::json_reading::secret_mpi(f, bits);
}

void octet(emit::field f) {
    emit::json_reading::octet(f);
}

void terminated_text(emit::field f, int len) {
    kind k;
    if (!kind_of(f.key, k)) {
        emit::json_reading::terminated_text(f, len);
        return;
    }
    if (!json_frames::in_line()) {
        skip(len);
        return;
    }
    if (opt.hex) [[unlikely]]
        hexview::redact();
    taken t = take(k, len);
    json_frames::field_begin(f.key);
    pseudonym(k, t, emit::body::literal, to_json_text, nullptr);
    json_frames::field_end();
    if (json_frames::member(f.key, "_null_terminated")) json::boolean(t.last == 0);
    json_bytes::at(f.key);
}

void sized(emit::field f, emit::body form, long long n) {
    kind k;
    if (hides(f, form, k))
        json_field(f, emit::body::hex, n, k);
    else
        emit::json_reading::sized(f, form, n);
}

void key_fingerprint(int version, int n) {
    render_json::number(KEY_VERSION, version);
    json_field(FINGERPRINT, emit::body::hex, n, kind::key);
}

} // namespace json_reading

} // namespace redact
