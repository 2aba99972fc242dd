// emit: the reports with side consumers attached, out of line: the renderer
// chosen, then each side consumer in turn.
#include "emit.h"

namespace emit {

#define QUELPIX_REPORT(name, params, args)                                                         \
    void name##_beside params {                                                                    \
        if (text_mode())                                                                           \
            render_text::name args;                                                                \
        else                                                                                       \
            render_json::name args;                                                                \
        for (int side_ = 0; side_ < sides.n; ++side_)                                              \
            sides.at[side_]->name args;                                                            \
    }
#include "render_calls.h"

} // namespace emit
