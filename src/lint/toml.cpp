// toml: a policy file in sequoia-policy-config's TOML format, read with
// toml++ (header-only here, so a run without --policy loads nothing more).
// The tables, names, values and default_disposition follow that format, so
// one file serves both tools.
#define TOML_HEADER_ONLY 1
// Without exceptions parse_file returns a parse_result that holds either the table or the error,
// and read_policy_file has to test it before it takes the table.
#define TOML_EXCEPTIONS 0
// Nothing here writes TOML, so the formatters are left out of the build.
#define TOML_ENABLE_FORMATTERS 0
#include <toml++/toml.h>

#include "lint/policy.h"
#include "out/diagnostics.h"
#include "cli/options.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace lint {

namespace {

// The id is the slot in the policy's array, so it has to agree with the default tables in
// policy.cpp.
struct name_id {
    const char *name;
    int id;
};

// Names are compared byte for byte: "sha256" is found, "SHA256" is an unknown key.
constexpr name_id HASHES[] = {{"md5", 1},     {"sha1", 2},     {"ripemd160", 3},
                              {"sha256", 8},  {"sha384", 9},   {"sha512", 10},
                              {"sha224", 11}, {"sha3-256", 12}, {"sha3-512", 14}};
constexpr name_id CIPHERS[] = {{"idea", 1},    {"tripledes", 2},    {"cast5", 3},
                               {"blowfish", 4}, {"aes128", 7},      {"aes192", 8},
                               {"aes256", 9},  {"twofish", 10},     {"camellia128", 11},
                               {"camellia192", 12}, {"camellia256", 13}};
constexpr name_id MODES[] = {{"eax", 1}, {"ocb", 2}, {"gcm", 3}};
// Tags, and the versions each may name (a bit per version).
struct packet_name {
    const char *name;
    int tag;
    // Bit v stands for version v: the signature's mask has bits 3 to 6, so "v4" is accepted and
    // "v2" is not. A mask of 0 takes no version keys at all.
    unsigned versions;
};
constexpr packet_name PACKETS[] = {
    {"pkesk", 1, 1u << 3 | 1u << 5 | 1u << 6},
    {"signature", 2, 1u << 3 | 1u << 4 | 1u << 5 | 1u << 6},
    {"skesk", 3, 1u << 4 | 1u << 5 | 1u << 6},
    {"onepasssig", 4, 1u << 3 | 1u << 6},
    {"secretkey", 5, 1u << 4 | 1u << 5 | 1u << 6},
    {"publickey", 6, 1u << 4 | 1u << 5 | 1u << 6},
    {"secretsubkey", 7, 1u << 4 | 1u << 5 | 1u << 6},
    {"compresseddata", 8, 0},
    {"sed", 9, 0},
    {"marker", 10, 0},
    {"literal", 11, 0},
    {"trust", 12, 0},
    {"userid", 13, 0},
    {"publicsubkey", 14, 1u << 4 | 1u << 5 | 1u << 6},
    {"userattribute", 17, 0},
    {"seip", 18, 1u << 1 | 1u << 2},
    {"mdc", 19, 0},
    {"aed", 20, 1u << 1},
    {"padding", 21, 0},
};

// The run ends here: a usage error naming the file, the line and the reason.
[[noreturn]] void fail(const char *path, const toml::source_region &at, const std::string &why) {
    // toml++ counts lines from 1; a 0 means the error has no place in the text, so the message
    // leaves the line out.
    if (at.begin.line > 0)
        usage_exit("policy %s, line %u: %s.", path, static_cast<unsigned>(at.begin.line), why.c_str());
    usage_exit("policy %s: %s.", path, why.c_str());
}

// Walks the parsed tables and writes cutoffs straight into the policy. An error does not return to
// the caller, so a half-changed policy is never judged by. It keeps the path only for messages and
// does not own it.
struct reader {
    const char *path;

    [[noreturn]] void bad(const toml::node &n, const std::string &why) { fail(path, n.source(), why); }

    // Turns one TOML value into a cutoff. Strings, TOML dates and TOML date-times are accepted;
    // any other type ends the run, and key serves only to name the culprit.
    long long cutoff(const toml::node &n, std::string_view key) {
        std::string k(key);
        if (auto s = n.as_string()) {
            const std::string &v = s->get();
            if (v == "always") return ALWAYS;
            if (v == "never") return NEVER;
            long long t;
            // A quoted date goes through the same reader as elsewhere in the policy code, so
            // "2013-02-01" in quotes and the bare TOML date give the same second.
            if (parse_policy_time(v.c_str(), t)) return t;
            bad(n, k + ": \"" + v + "\" is not \"always\", \"never\" or a date (YYYY-MM-DD, or RFC 3339 with an offset)");
        }
        if (auto d = n.as_date()) {
            toml::date v = d->get();
            return utc_date(v.year, v.month, v.day);
        }
        if (auto dt = n.as_date_time()) {
            toml::date_time v = dt->get();
            // TOML also allows local date-times, but these name no single instant to compare with
            // the reference time.
            if (!v.offset) bad(n, k + ": a date and time needs an offset (Z or +HH:MM)");
            // The offset is in minutes east of UTC and is taken away: 01:00 at +01:00 is 3600 - 60
            // * 60, midnight UTC. Fractions of a second are dropped.
            return utc_date(v.date.year, v.date.month, v.date.day) + v.time.hour * 3600LL +
                   v.time.minute * 60LL + v.time.second - v.offset->minutes * 60LL;
        }
        bad(n, k + ": a cutoff is \"always\", \"never\" or a date");
    }

    // The names ignore_invalid lists in this table; a wrong value is an error.
    bool ignored(const toml::table &t, std::string_view name) {
        const toml::node *n = t.get("ignore_invalid");
        if (!n) return false;
        if (auto s = n->as_string()) return s->get() == name;
        if (auto a = n->as_array()) {
            // The loop runs on after a hit, so that a later entry of the wrong type is still
            // reported.
            bool hit = false;
            for (const toml::node &e : *a) {
                auto s = e.as_string();
                if (!s) bad(e, "ignore_invalid: every entry is a string");
                hit |= s->get() == name;
            }
            return hit;
        }
        bad(*n, "ignore_invalid: a string or a list of strings");
    }

    // An unknown key: skipped where ignore_invalid lists it, else an error.
    void unknown(const toml::table &t, const toml::key &k, const toml::node &n, const char *what,
                 const std::string &valid) {
        // A listed key is passed over and changes no slot, so what it would have set keeps its
        // earlier cutoff.
        if (ignored(t, k.str())) return;
        (void)n;
        // The place reported is the key's, not the value's, since the name is what is wrong.
        fail(path, k.source(), std::string("unknown ") + what + " \"" + std::string(k.str()) + "\"; valid: " + valid);
    }

    // A table's default_disposition: "never" alone.
    bool table_never(const toml::table &t) {
        const toml::node *n = t.get("default_disposition");
        if (!n) return false;
        auto s = n->as_string();
        // "always" is refused too: accepting whatever a table does not name is not something a
        // file can ask for.
        if (!s || s->get() != "never") bad(*n, "default_disposition of a table can only be \"never\"");
        return true;
    }

    template <size_t N> static std::string names(const name_id (&list)[N]) {
        std::string s;
        for (const name_id &e : list)
            s += (s.empty() ? "" : " ") + std::string(e.name);
        return s;
    }

    template <size_t N> static int find(const name_id (&list)[N], std::string_view name) {
        for (const name_id &e : list)
            if (name == e.name) return e.id;
        // No id in the lists is negative, so -1 can stand for "not found".
        return -1;
    }

    void hashes(const toml::table &t, policy &p) {
        // Done before the entries are read, so that the named ones are set on top of the
        // rejection, wherever default_disposition stands in the file.
        if (table_never(t)) {
            p.hash_collision.fill(NEVER);
            p.hash_second_preimage.fill(NEVER);
        }
        for (auto &&[k, v] : t) {
            if (k == "default_disposition" || k == "ignore_invalid") continue;
            int id = find(HASHES, k.str());
            if (id < 0) {
                unknown(t, k, v, "hash algorithm", names(HASHES));
                continue;
            }
            auto &coll = p.hash_collision[static_cast<size_t>(id)];
            auto &second = p.hash_second_preimage[static_cast<size_t>(id)];
            const toml::table *sub = v.as_table();
            if (!sub) {
                // A plain value such as sha1 = 2020-01-01 sets both cutoffs at once.
                coll = second = cutoff(v, k.str());
                continue;
            }
            // Read ahead of the loop because toml++ walks keys in sorted order:
            // collision_resistance comes before default_disposition, and the default would
            // otherwise overwrite it.
            if (const toml::node *d = sub->get("default_disposition")) coll = second = cutoff(*d, "default_disposition");
            // A property the sub-table does not name keeps the default_disposition just set or,
            // without one, the cutoff it had before.
            for (auto &&[sk, sv] : *sub) {
                if (sk == "collision_resistance")
                    coll = cutoff(sv, sk.str());
                else if (sk == "second_preimage_resistance")
                    second = cutoff(sv, sk.str());
                else if (sk != "default_disposition" && sk != "ignore_invalid")
                    unknown(*sub, sk, sv, "key",
                            "collision_resistance second_preimage_resistance default_disposition");
            }
        }
    }

    // A class whose keys take a cutoff, or a table with default_disposition.
    template <class Find>
    void simple(const toml::table &t, long long *slots, size_t n, const char *what, Find find_id,
                const std::string &valid) {
        // The same order as in hashes: reject everything first, then let the entries reopen slots.
        if (table_never(t))
            for (size_t i = 0; i < n; i++)
                slots[i] = NEVER;
        for (auto &&[k, v] : t) {
            if (k == "default_disposition" || k == "ignore_invalid") continue;
            // find_id has to return -1 or an index below n, as the slot is written without a
            // further check.
            int id = find_id(k.str());
            if (id < 0) {
                unknown(t, k, v, what, valid);
                continue;
            }
            const toml::table *sub = v.as_table();
            if (!sub) {
                slots[id] = cutoff(v, k.str());
                continue;
            }
            // Only one cutoff exists per slot here, so default_disposition is the sole key that
            // sets anything.
            for (auto &&[sk, sv] : *sub) {
                if (sk == "default_disposition")
                    slots[id] = cutoff(sv, sk.str());
                else if (sk != "ignore_invalid")
                    unknown(*sub, sk, sv, "key", "default_disposition");
            }
        }
    }

    void packets(const toml::table &t, policy &p) {
        if (table_never(t)) {
            // Version cutoffs are cleared as well, for packet_cutoff prefers them to the tag's; a
            // version left with its own date would escape the "never".
            p.packet.fill(NEVER);
            for (auto &v : p.packet_version)
                v.fill(UNSET);
        }
        for (auto &&[k, v] : t) {
            if (k == "default_disposition" || k == "ignore_invalid") continue;
            const packet_name *pn = nullptr;
            for (const packet_name &e : PACKETS)
                if (k.str() == e.name) pn = &e;
            if (!pn) {
                std::string valid;
                for (const packet_name &e : PACKETS)
                    valid += (valid.empty() ? "" : " ") + std::string(e.name);
                unknown(t, k, v, "packet", valid);
                continue;
            }
            auto tag = static_cast<size_t>(pn->tag);
            const toml::table *sub = v.as_table();
            if (!sub) {
                // Only the tag's cutoff changes. A version with a cutoff of its own, from the
                // defaults or an earlier entry, still goes by that.
                p.packet[tag] = cutoff(v, k.str());
                continue;
            }
            if (const toml::node *d = sub->get("default_disposition"))
                p.packet[tag] = cutoff(*d, "default_disposition");
            for (auto &&[sk, sv] : *sub) {
                if (sk == "default_disposition" || sk == "ignore_invalid") continue;
                std::string_view s = sk.str();
                // Exactly "v" and one digit: "v4" gives 4, while "v10" or "4" gives -1 and is
                // reported as unknown.
                int ver = s.size() == 2 && s[0] == 'v' && s[1] >= '0' && s[1] <= '9' ? s[1] - '0' : -1;
                // The range tests come first, since shifting by a negative count is undefined. The
                // shift binds tighter than &, so this tests bit ver of the mask.
                if (ver < 0 || ver >= kVersions || !(pn->versions >> ver & 1u)) {
                    std::string valid;
                    for (int i = 0; i < kVersions; i++)
                        if (pn->versions >> i & 1u) valid += "v" + std::to_string(i) + " ";
                    unknown(*sub, sk, sv, "version", valid + "default_disposition");
                    continue;
                }
                p.packet_version[tag][static_cast<size_t>(ver)] = cutoff(sv, s);
            }
        }
    }
};

} // namespace

// p has to hold a complete policy already, such as default_policy's: tables and entries the file
// leaves out are not touched.
void read_policy_file(const char *path, policy &p) {
    toml::parse_result r = toml::parse_file(path);
    // Covers a file that cannot be opened as well as a syntax error; either ends the run with
    // toml++'s own description.
    if (!r) {
        const toml::parse_error &e = r.error();
        fail(path, e.source(), std::string(e.description()));
    }
    const toml::table &top = r.table();
    reader rd{path};
    for (auto &&[k, v] : top) {
        if (k == "ignore_invalid") {
            // Called only for its checks: a list of the wrong type is reported even when no
            // unknown table would ever consult it. The result is not used.
            rd.ignored(top, "");
            continue;
        }
        const toml::table *t = v.as_table();
        bool known = k == "hash_algorithms" || k == "symmetric_algorithms" ||
                     k == "asymmetric_algorithms" || k == "aead_algorithms" || k == "packets";
        // Tested before the type, so that a misspelt table name is called unknown, or skipped if
        // listed, whatever its value is.
        if (!known) {
            rd.unknown(top, k, v, "table",
                       "hash_algorithms symmetric_algorithms asymmetric_algorithms aead_algorithms packets");
            continue;
        }
        if (!t) fail(path, k.source(), std::string(k.str()) + " must be a table");
        if (k == "hash_algorithms") {
            rd.hashes(*t, p);
        } else if (k == "symmetric_algorithms") {
            rd.simple(*t, p.symmetric.data(), p.symmetric.size(), "symmetric algorithm",
                      [](std::string_view n) { return reader::find(CIPHERS, n); }, reader::names(CIPHERS));
        } else if (k == "aead_algorithms") {
            rd.simple(*t, p.aead.data(), p.aead.size(), "AEAD algorithm",
                      [](std::string_view n) { return reader::find(MODES, n); }, reader::names(MODES));
        } else if (k == "asymmetric_algorithms") {
            std::string valid;
            for (const char *n : ASYM_NAMES)
                valid += (valid.empty() ? "" : " ") + std::string(n);
            rd.simple(*t, p.asymmetric.data(), p.asymmetric.size(), "asymmetric algorithm",
                      [](std::string_view n) {
                          // The index in ASYM_NAMES is the asym value, and so the slot in
                          // p.asymmetric; both lists have to keep the same order.
                          for (size_t i = 0; i < ASYM_NAMES.size(); i++)
                              if (n == ASYM_NAMES[i]) return static_cast<int>(i);
                          return -1;
                      },
                      valid);
        } else {
            rd.packets(*t, p);
        }
    }
}

} // namespace lint
