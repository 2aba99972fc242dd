// emit: the reports with side consumers attached, out of line: the renderer
// chosen, then each side consumer in turn. Under --redact the values go
// through the redaction first (redact/redact.h).
#include "emit/emit.h"

#include "redact/redact.h"

namespace emit {

#define QUELPIX_BESIDE(name, params, args, to_text, to_json)                                       \
    void name##_beside params {                                                                    \
        if (redacting()) [[unlikely]]                                                              \
            redact::rewrite args;                                                                  \
        if (text_mode())                                                                           \
            to_text::name args;                                                                    \
        else                                                                                       \
            to_json::name args;                                                                    \
        for (int side_ = 0; side_ < sides.n; ++side_)                                              \
            sides.at[side_]->name args;                                                            \
    }
#define QUELPIX_REPORT(name, params, args) QUELPIX_BESIDE(name, params, args, render_text, render_json)
#define QUELPIX_READS(name, params, args)                                                          \
    void name##_beside params {                                                                    \
        if (redacting()) [[unlikely]] {                                                            \
            if (text_mode())                                                                       \
                redact::text_reading::name args;                                                   \
            else                                                                                   \
                redact::json_reading::name args;                                                   \
        } else if (text_mode()) {                                                                  \
            reading::name args;                                                                    \
        } else {                                                                                   \
            json_reading::name args;                                                               \
        }                                                                                          \
        for (int side_ = 0; side_ < sides.n; ++side_)                                              \
            sides.at[side_]->name args;                                                            \
    }
#include "emit/render_calls.h"
#undef QUELPIX_BESIDE

} // namespace emit

// The bytes a decoder takes without a field of its own: what they show as is
// the emitter's business.
void skip(int len) {
    emit::undecoded(len);
}

void skip_secret(int len) {
    emit::undecoded(len, emit::undecoded_kind::maybe_secret);
}

void skip_secret_to_end() {
    emit::undecoded(-1, emit::undecoded_kind::maybe_secret_to_end);
}


