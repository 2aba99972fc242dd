// diff report: the differences of two keyrings as lines in the listing's style, or
// one JSON line each (--json).
#pragma once

#include "diff/model.h"

#include <string>

namespace diff {

// Where a difference stands: its certificate and, within it, its part.
struct place {
    const certificate *cert = nullptr;
    const part *in = nullptr;
};

// One difference: its mark (+ added, - removed, ~ changed), what kind of fact,
// its line's text, and for a change the old and new values as the line shows
// them (and as numbers where the fact is a time: -1 none).
struct difference {
    char mark = '+';
    const char *kind = "";
    std::string text;
    std::string old_value, new_value;
    long long old_time = -1, new_time = -1;
    const signature *sig = nullptr;
    const lint_note *lint = nullptr;
};

class report {
  public:
    explicit report(bool json) : json_(json) {}
    // Each difference after the lines naming its place, written once a place.
    void add(const place &at, int depth, const difference &d);
    long long count() const { return count_; }
    // The JSON end line.
    void finish();

  private:
    bool json_;
    long long count_ = 0;
    const certificate *shown_cert = nullptr;
    const part *shown_part = nullptr;
    void text_line(char mark, int depth, const std::string &s);
};

// What the lines show of a value.
std::string hex_upper(const std::string &bytes);
std::string date(long long seconds);
std::string name_of(const named_value &v, const char *kind);
std::string certificate_line(const certificate &c);
std::string part_line(const part &p);

} // namespace diff
