// The exit statuses of a run, one table for every option; quelpix.1 lists them.
#pragma once

namespace exit_status {

constexpr int complete = 0;      // everything asked for was done
constexpr int fatal = 1;         // a fatal condition in the input ended the listing
constexpr int usage = 2;         // an unknown option, a missing or malformed option value
constexpr int integrity = 3;     // the listing is complete, but an integrity check failed
constexpr int not_decrypted = 4; // keys or passphrases were given and none opened anything
constexpr int lint_errors = 5;   // --lint found an error

} // namespace exit_status
