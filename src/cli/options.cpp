// options: getopt_long over the letters and the long options, the usage and help texts.
#include "cli/options.h"

#include "cli/exit_status.h"
#include "out/diagnostics.h"
#include "lint/policy.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <getopt.h>

// One for the run: set from argv before the first byte is read, only read after.
options opt;

namespace {

// Printed by version() after the program's name and the word "version", so it starts with the
// number and ends the sentence.
constexpr const char *quelpix_version =
    "0.28, lists OpenPGP packets; decrypts only with keys you give, never verifies.";

// The short text of -h and of a bad option, on standard error, word for word
// the same under every option; status 0 when asked for, the usage error's after
// a complaint.
[[noreturn]] void usage(int status = exit_status::complete) {
    // Lists the letters only; the long options are in help(). A new letter needs a line here, one
    // in help() and its place in the getopt string in parse_options.
    fprintf(stderr, "%s -h|-v\n", getprog());
    fprintf(stderr, "%s [-agilmpu] [PGPfile]\n", getprog());
    fprintf(stderr, "\t -h -- displays this help\n");
    fprintf(stderr, "\t -v -- displays version\n");
    fprintf(stderr, "\t -a -- accepts ASCII input only\n");
    fprintf(stderr, "\t -g -- selects alternate dump format\n");
    fprintf(stderr, "\t -i -- dumps integer packets\n");
    fprintf(stderr, "\t -l -- dumps literal packets\n");
    fprintf(stderr, "\t -m -- dumps marker packets\n");
    fprintf(stderr, "\t -p -- dumps private packets\n");
    fprintf(stderr, "\t -u -- displays UTC time\n");
    exit(status);
}

[[noreturn]] void version() {
    // Goes to standard error as the usage text does, so it never mixes with a listing on standard
    // output.
    fprintf(stderr, "%s version %s\n", getprog(), quelpix_version);
    exit(0);
}

// The full help, long options included: asked for, so it goes to standard output.
[[noreturn]] void help() {
    printf("Usage: %s [OPTION]... [PGPfile]\n", getprog());
    // The text is itself the format string of printf: a percent sign added to it must be doubled,
    // and a backslash too, as in "\\xhh".
    printf("Lists the packets and fields of an OpenPGP packet stream, binary or ASCII armored,\n"
           "read from PGPfile or standard input. Never verifies; decrypts only with the keys\n"
           "or passphrases given below.\n"
           "\n"
           "  -a         accept ASCII armored input only\n"
           "  -g         alternate dump format: printable ASCII as itself, other bytes as \\xhh\n"
           "  -i         dump the values of multiprecision integers\n"
           "  -l         dump the content of literal data packets\n"
           "  -m         dump the string of marker packets\n"
           "  -p         dump the bodies of private packets\n"
           "  -u         print times in UTC\n"
           "      --modern\n"
           "             decode what RFC 4880 does not define: elliptic curves, v5 and v6\n"
           "             packets, AEAD, padding, the newer subpackets and algorithms\n"
           "      --fingerprint\n"
           "             print the fingerprint and key ID computed from each key packet\n"
           "      --offsets\n"
           "             print where each packet (and each partial chunk) starts in its\n"
           "             stream, its header length and its body length\n"
           "      --all-blocks\n"
           "             list every armored block of the input, and the text of a\n"
           "             clear-signed message, each block after a line naming it\n"
           "      --json write JSON Lines: one object per packet, every field named, and an\n"
           "             end line that says whether the listing is complete\n"
           "      --hex  after each line, the bytes it was read from, 16 to a row, with\n"
           "             their offsets; long fields and undecoded runs shortened\n"
           "      --certs\n"
           "             one record per certificate (with --json one JSON line each): its\n"
           "             keys, validity, user IDs, subkeys, revocations and where each\n"
           "             signature's issuer is, as declared; nothing is verified\n"
           "      --resync\n"
           "             after a fatal error in a packet, report the damage and go on at the\n"
           "             next plausible packet header; the bytes between are passed over\n"
           "      --html write one self-contained HTML page: the listing as a tree beside\n"
           "             the bytes of each line, linked both ways\n"
           "      --redact\n"
           "             replace user IDs, addresses, key IDs, fingerprints, notation\n"
           "             values, URIs and file names by pseudonyms; -i and -p ignored\n"
           "      --session-key [ALGO:]HEX\n"
           "             decrypt with this session key: the symmetric algorithm's number\n"
           "             and the key in hexadecimal, or the key alone: as gpg --show-session-key\n"
           "             or sq decrypt --dump-session-key prints it (their whole line too);\n"
           "             other users can see it: prefer\n"
           "      --session-key-file FILE\n"
           "             decrypt with the session key on the first line of FILE\n"
           "      --passphrase-file FILE\n"
           "             decrypt what the passphrase on the first line of FILE opens\n"
           "      --diff OLD NEW\n"
           "             compare two certificates or keyrings: what NEW adds, removes and\n"
           "             changes; status 0 the same, 1 different, 2 trouble\n"
           "      --diff-order\n"
           "             with --diff, compare the order of the packets too\n"
           "      --s2k-limit MEMORY[,WORK]\n"
           "             spend at most MEMORY on one string-to-key (Argon2's memory) and\n"
           "             WORK on all of them (default 256M,2G; WORK: 8 times MEMORY)\n"
           "      --lint after each field, what is weak or wrong in it (weak hashes, small\n"
           "             keys, old ciphers, unprotected secrets, ...), then a summary;\n"
           "             status 5 when an error is found; implies --modern\n"
           "      --policy FILE\n"
           "             judge algorithms by FILE, in sequoia-policy-config's TOML format\n"
           "      --at TIME\n"
           "             judge as of TIME (ISO 8601: 2024-01-31 or 2024-01-31T12:00:00Z);\n"
           "             default now\n"
           "      --disasm FILE\n"
           "             write the packets of FILE (- for standard input) in a text form\n"
           "             that --asm assembles back into the same octets\n"
           "      --asm FILE\n"
           "             write the packets that the text form in FILE stands for\n"
           "      --asm-armor\n"
           "             with --asm, write them ASCII armored\n"
           "  -h         print the short usage text on standard error\n"
           "  -v, --version\n"
           "             print the version line on standard error\n"
           "      --help print this help on standard output\n"
           "\n"
           "Example: gpg --show-session-key prints \"gpg: session key: '9:8AC3...'\"; with\n"
           "9:8AC3... on the first line of a file KEYFILE,\n"
           "  quelpix --session-key-file KEYFILE message.gpg\n"
           "lists the packets inside the encrypted data.\n"
           "\n"
           "Options end at the first operand or at --. See quelpix(1).\n");
    exit(0);
}

// Values start at 256, above every option letter, because getopt_long returns both through one
// int. bad_option also takes an optopt below opt_version for a letter, so opt_version must stay
// the lowest value here.
enum long_only {
    opt_version = 256,
    opt_help,
    opt_all_blocks,
    opt_fingerprint,
    opt_offsets,
    opt_session_key,
    opt_session_key_file,
    opt_passphrase_file,
    opt_modern,
    opt_json,
    opt_hex,
    opt_s2k_limit,
    opt_lint,
    opt_policy,
    opt_at,
    opt_certs,
    opt_resync,
    opt_diff,
    opt_diff_order,
    opt_html,
    opt_redact,
    opt_disasm,
    opt_asm,
    opt_asm_armor
};

// With a null flag pointer getopt_long returns the last column, which the switch in parse_options
// handles. --diff takes no argument here since its two inputs are operands. The row of zeros ends
// the table for getopt_long and must stay last.
constexpr struct option long_options[] = {
    {"help", no_argument, nullptr, opt_help},
    {"modern", no_argument, nullptr, opt_modern},
    {"all-blocks", no_argument, nullptr, opt_all_blocks},
    {"json", no_argument, nullptr, opt_json},
    {"hex", no_argument, nullptr, opt_hex},
    {"html", no_argument, nullptr, opt_html},
    {"redact", no_argument, nullptr, opt_redact},
    {"version", no_argument, nullptr, opt_version},
    {"fingerprint", no_argument, nullptr, opt_fingerprint},
    {"offsets", no_argument, nullptr, opt_offsets},
    {"session-key", required_argument, nullptr, opt_session_key},
    {"session-key-file", required_argument, nullptr, opt_session_key_file},
    {"passphrase-file", required_argument, nullptr, opt_passphrase_file},
    {"s2k-limit", required_argument, nullptr, opt_s2k_limit},
    {"lint", no_argument, nullptr, opt_lint},
    {"policy", required_argument, nullptr, opt_policy},
    {"at", required_argument, nullptr, opt_at},
    {"certs", no_argument, nullptr, opt_certs},
    {"resync", no_argument, nullptr, opt_resync},
    {"diff", no_argument, nullptr, opt_diff},
    {"diff-order", no_argument, nullptr, opt_diff_order},
    {"disasm", required_argument, nullptr, opt_disasm},
    {"asm", required_argument, nullptr, opt_asm},
    {"asm-armor", no_argument, nullptr, opt_asm_armor},
    {nullptr, 0, nullptr, 0},
};

// Keys from the command line and from files count together: they share the vault.
bool is_key(secret_arg::kind_t kind) {
    // True for both kinds of session key, from the command line or from a file.
    return kind != secret_arg::passphrase_file;
}

// Takes the next free slot of opt.secrets, in command line order, and returns it for the caller to
// fill in further.
secret_arg &add_secret(secret_arg::kind_t kind, char *arg) {
    int same = 0;
    // Counts the secrets already held in the same group, session keys or passphrase files, by
    // comparing is_key of both.
    for (int i = 0; i < opt.n_secrets; i++)
        same += is_key(opt.secrets[i].kind) == is_key(kind);
    // Each group has its own limit of 16, so opt.secrets needs room for 32. With 15 keys and one
    // key file a further key is refused, while passphrase files can still be added. usage_exit
    // must not return, or the slot below would be taken past the limit.
    if (same == 16) {
        if (kind == secret_arg::passphrase_file) usage_exit("more than %d passphrase files.", 16);
        usage_exit("more than %d session keys.", 16);
    }
    secret_arg &s = opt.secrets[opt.n_secrets++];
    s = {};
    s.kind = kind;
    s.arg = arg;
    return s;
}

// Read, then blanked in argv before anything can block (a FIFO's open): from
// here on the process table shows x's.
void add_session_key(char *arg) {
    secret_arg &s = add_secret(secret_arg::session_key, arg);
    // The position among the keys, from 1, for the message below. The new one is already in
    // opt.secrets and counts itself: after one --session-key-file this key is number 2.
    int index = 0;
    for (int i = 0; i < opt.n_secrets; i++)
        index += is_key(opt.secrets[i].kind);
    char why[96];
    // Must come before the blanking, as it reads the key from arg itself. The result is kept in ok
    // and not acted on yet, so that a malformed key, which may be a real one with a slip in it, is
    // blanked too.
    bool ok = parse_session_key(arg, strlen(arg), s.algo, s.key, s.len, why);
    // Overwrites in place and keeps the length, since the string belongs to argv.
    for (char *q = arg; *q; q++)
        *q = 'x';
    // Names the key by its number and the reason, not by its text, which would bring the key back
    // on standard error.
    if (!ok) usage_exit("session key %d: %s", index, why);
}

// The name of the long option a word names, without a value after '=' (it may
// be a key), and with '?' for a control byte, which a terminal would act on.
void word_name(const char *word, char (&name)[64]) {
    // "--session-key=9:AB" yields "--session-key". At most 60 characters are taken, which leaves
    // room for the terminating null in the 64 of name.
    size_t n = strcspn(word, "=");
    snprintf(name, sizeof name, "%.*s", static_cast<int>(n < 60 ? n : 60), word);
    // The cast matters where char is signed: bytes from 0x80 up would be negative there, and UTF-8
    // letters would turn into question marks.
    for (char *q = name; *q; q++)
        if (static_cast<unsigned char>(*q) < 0x20 || *q == 0x7f) *q = '?';
}

// How many long options begin with this name (--mod is --modern).
int prefixed(const char *name) {
    // name must start with its two dashes, which are skipped because the table holds the names
    // without them.
    size_t n = strlen(name + 2);
    int k = 0;
    // The closing row has no name and is passed over. "--s" counts 3 (session-key,
    // session-key-file, s2k-limit), "--as" counts 2 and "--foo" none. An exact name such as
    // "--diff" is accepted by getopt_long itself, though it also begins "--diff-order".
    for (const option &o : long_options)
        k += o.name && strncmp(o.name, name + 2, n) == 0;
    return k;
}

// getopt's own complaint names argv[0] and differs between libraries: ours
// names the program as every diagnostic does, then the usage text follows.
[[noreturn]] void bad_option(int c, char *argv[]) {
    // Called for both '?' and ':' from getopt_long; prints one line on the cause and leaves
    // through usage(), so it does not return.
    char name[64];
    // For a long option getopt_long has already moved optind past the word, so the word complained
    // about is the one before it.
    const char *word = argv[optind - 1];
    // optopt tells the cases apart: a letter for a short option, the value from the enum for a
    // long option used wrongly, and 0 for a long name that is unknown or ambiguous.
    if (optopt > 0 && optopt < opt_version) {
        // A control character is shown as '?', for the reason given at word_name.
        fprintf(stderr, "%s: unknown option -%c.\n", getprog(),
                optopt < 0x20 || optopt == 0x7f ? '?' : optopt);
    } else {
        word_name(word, name);
        // ':' is returned for a missing value, as with "--policy" at the end of the line.
        // "--json=1" comes as '?' with optopt set, since the option is known but takes no value.
        // With optopt 0, the number of names that begin this way separates ambiguous from unknown.
        if (c == ':')
            fprintf(stderr, "%s: option %s needs a value.\n", getprog(), name);
        else if (optopt != 0)
            fprintf(stderr, "%s: option %s takes no value.\n", getprog(), name);
        else if (prefixed(name) > 1)
            fprintf(stderr, "%s: option %s is ambiguous: it begins more than one long option.\n",
                    getprog(), name);
        else
            fprintf(stderr, "%s: unknown option %s.\n", getprog(), name);
    }
    // Ends the run with status 2, after the same text that -h prints with status 0.
    usage(exit_status::usage);
}

} // namespace

// Fills opt in three steps: the loop records each option, the checks after it judge the
// combinations, and the operands are taken last. The checks wait until the loop is done so that
// the order of the options does not matter to them.
void parse_options(int argc, char *argv[]) {
    // Starts from the defaults, so the counters and n_secrets below begin from a known state.
    opt = options{};
    // The leading '+' keeps getopt from reordering: options end at the first operand.
    // ':' first: a missing value is told from an unknown option; opterr 0: the
    // complaints are ours.
    opterr = 0;
    int c;
    // Options are handled as they are met: "-h" before a bad option prints the help and exits
    // without seeing the bad one, and the other way round the complaint comes first.
    while ((c = getopt_long(argc, argv, "+:hvagilmpu", long_options, nullptr)) != -1) {
        switch (c) {
        // The letters count their uses, while most long options only set a flag.
        case 'a': opt.a++; break;
        case 'g': opt.g++; break;
        case 'i': opt.i++; break;
        case 'l': opt.l++; break;
        case 'm': opt.m++; break;
        case 'p': opt.p++; break;
        case 'u': opt.u++; break;
        // usage(), version() and help() do not return, so these cases need no break and cannot
        // fall into the next one.
        case 'h': usage();
        case 'v':
        case opt_version: version();
        case opt_help: help();
        case opt_fingerprint: opt.fingerprint = true; break;
        case opt_offsets: opt.offsets = true; break;
        // The only secret whose value stands in argv itself; the two below name files and are not
        // blanked.
        case opt_session_key: add_session_key(optarg); break;
        case opt_session_key_file: add_secret(secret_arg::session_key_file, optarg); break;
        case opt_passphrase_file: add_secret(secret_arg::passphrase_file, optarg); break;
        case opt_s2k_limit: parse_s2k_limit(optarg); break;
        case opt_diff: opt.diff = true; break;
        case opt_diff_order: opt.diff_order = true; break;
        case opt_modern: opt.modern = true; break;
        case opt_all_blocks: opt.all_blocks = true; break;
        case opt_resync: opt.resync = true; break;
        // Some options switch on others they depend on: --json and --lint set modern, --html sets
        // hex. Nothing later in this function takes that back.
        case opt_json: opt.json = opt.modern = true; break;
        case opt_hex: opt.hex = true; break;
        case opt_lint: opt.lint = opt.modern = true; break;
        // A repeated option that stores its argument replaces the earlier one, so the last
        // --policy counts; the same holds for --disasm and --asm.
        case opt_policy: opt.policy = optarg; break;
        case opt_at:
            // Parsed at once, so a malformed time ends the run before any input is opened.
            if (!lint::parse_time(optarg, opt.at))
                usage_exit("--at %s: not an ISO 8601 date (YYYY-MM-DD) or a date and time with Z or an offset.",
                           optarg);
            // Kept apart from the time itself, so that a given time can be told from the default.
            opt.at_given = true;
            break;
        case opt_certs: opt.certs = true; break;
        case opt_html: opt.html = opt.hex = true; break;
        case opt_redact: opt.redact = true; break;
        case opt_disasm: opt.disasm = optarg; break;
        case opt_asm: opt.asm_text = optarg; break;
        case opt_asm_armor: opt.asm_armor = true; break;
        // Takes '?' and ':', the two values getopt_long returns for a complaint.
        default: bad_option(c, argv);
        }
    }
    // Integer values identify a key (its public ones give its fingerprint), and
    // a private packet may hold anything.
    if (opt.redact) opt.i = opt.p = 0;
    // main runs --disasm first and exits, so an --asm given with it would be dropped without a
    // word.
    if (opt.disasm && opt.asm_text) usage_exit("--disasm and --asm do not go together.");
    // The armor flag is only handed on to the assembler, so alone it would have no effect.
    if (opt.asm_armor && !opt.asm_text) usage_exit("--asm-armor needs --asm.");
    if (opt.diff_order && !opt.diff) usage_exit("option --diff-order needs --diff.");
    // --diff takes its inputs from the operands and returns early: opt.input is not set for it,
    // and main leaves through diff::run before a listing begins.
    if (opt.diff) {
        // optind is the index of the first operand once the loop ends, so the difference is the
        // number of operands. Fewer or more than two are refused before either is read from argv.
        if (argc - optind != 2) usage_exit("option --diff needs two inputs, OLD and NEW.");
        opt.diff_old = argv[optind];
        opt.diff_new = argv[optind + 1];
        // "-" stands for standard input, which can be read through only once, so it can serve as
        // OLD or as NEW but not as both.
        if (strcmp(opt.diff_old, "-") == 0 && strcmp(opt.diff_new, "-") == 0)
            usage_exit("option --diff reads standard input for one of its inputs at most.");
        return;
    }
    // Without an operand opt.input keeps its default, and main reopens stdin only when a name is
    // set, so the listing then reads standard input.
    if (argc - optind > 0) opt.input = argv[optind];
    // Only these two exclude each other here. --html has set opt.hex by now, but --hex together
    // with --json passes, so the test has to look at opt.html. Under --diff this line is not
    // reached.
    if (opt.html && opt.json) usage_exit("--html and --json are two forms of the listing: give one.");
}
