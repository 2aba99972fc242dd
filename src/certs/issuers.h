// certs/issuers: where a signature's issuer is: a key of its own certificate,
// of an earlier certificate in the input, or of none seen.
#pragma once

#include "certs/model.h"

#include <unordered_map>
#include <vector>

namespace certs {

// The keys of the certificates handed over so far, by key ID, each naming the
// first certificate that holds it: bounded by limits::index_keys; past it,
// later certificates are not indexed.
class issuer_index {
public:
    void add(const certificate &c);
    // Sets s.where, s.where_index and s.where_cert from s.issuer.
    void locate(const certificate &c, signature &s) const;
    bool full() const { return full_; }

private:
    struct entry {
        uint64_t number;      // the certificate's
        uint32_t primary;     // into primaries
    };
    std::unordered_map<uint64_t, entry> by_id;
    std::vector<key_name> primaries;
    bool full_ = false;
};

} // namespace certs
