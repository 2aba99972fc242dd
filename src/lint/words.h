// words: the text of a finding's detail, put together in place.
#pragma once

#include "emit/emit_types.h"
#include "lint/policy.h"
#include "out/writer.h"

#include <cstddef>
#include <cstring>

namespace lint {

// A finding's detail, put together without a format to parse: findings can
// come with every key of a keyring. Past its room the text is cut.
class words {
  public:
    words() { buf[0] = 0; }
    // A literal, its length known where it is written.
    template <size_t N> words &s(const char (&t)[N]) { return mem(t, N - 1); }
    words &str(const char *t) { return mem(t, strlen(t)); }
    words &mem(const char *t, size_t k) {
        if (k > kRoom - n) k = kRoom - n;
        memcpy(buf + n, t, k);
        n += k;
        buf[n] = 0;
        return *this;
    }
    words &i(long long v) {
        char d[24];
        return mem(d, static_cast<size_t>(append_int(d, v) - d));
    }
    // YYYY-MM-DD of t (UTC), days to the civil date.
    words &date(long long t) {
        long long z = (t >= 0 ? t : t - 86399) / 86400 + 719468;
        long long era = (z >= 0 ? z : z - 146096) / 146097;
        long long doe = z - era * 146097;
        long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        long long mp = (5 * doy + 2) / 153;
        long long d = doy - (153 * mp + 2) / 5 + 1;
        long long m = mp < 10 ? mp + 3 : mp - 9;
        long long y = yoe + era * 400 + (m <= 2);
        char out[16] = "0000-00-00";
        for (int k = 3; k >= 0; k--, y /= 10)
            out[k] = static_cast<char>('0' + (y % 10 + 10) % 10);
        out[5] = static_cast<char>('0' + m / 10);
        out[6] = static_cast<char>('0' + m % 10);
        out[8] = static_cast<char>('0' + d / 10);
        out[9] = static_cast<char>('0' + d % 10);
        return mem(out, 10);
    }
    // "rejected from 2013-02-01", or "always rejected".
    words &rejected_from(long long cutoff) {
        if (cutoff == NEVER || cutoff == UNSET) return s("always rejected");
        return s("rejected from ").date(cutoff);
    }
    // The table's text of a value, or its unknown form.
    words &value(const emit::named *name, const char *kind, int id) {
        if (name && name->text) return str(name->text);
        return s("unknown(").str(kind).s(" ").i(id).s(")");
    }
    const char *text() const { return buf; }

  private:
    static constexpr size_t kRoom = 199;
    char buf[kRoom + 1];
    size_t n = 0;
};

} // namespace lint
