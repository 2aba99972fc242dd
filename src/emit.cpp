// emit: the reports with side consumers attached, out of line: the renderer
// chosen, then each side consumer in turn. Under --redact the values go
// through the redaction first (redact/redact.h).
#include "emit.h"

#include "redact/redact.h"

namespace emit {

// Defines the out-of-line variant of one report: name packet_end gives packet_end_beside. args is
// the parenthesized argument list, pasted unchanged after each callee, so the renderer and the
// consumers are handed the same parameters. rewrite has to come first and its result is not used:
// only what it changes in the parameters themselves reaches the calls after it. Consumers run in
// index order from 0, and with sides.n at 0 only the renderer runs.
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
// Expanded only where render_calls.h names a report, so QUELPIX_BESIDE must stay defined until
// after that include.
#define QUELPIX_REPORT(name, params, args) QUELPIX_BESIDE(name, params, args, render_text, render_json)
// For reports whose renderer reads the field's bytes from the input itself. The values are not in
// the arguments, so there is no rewrite step; under redaction a reader from redact takes the place
// of the plain one. Exactly one of the four branches runs, which keeps the field from being read
// twice. The consumers come after the read and get the arguments as passed.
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
#include "render_calls.h"
#undef QUELPIX_BESIDE

} // namespace emit
