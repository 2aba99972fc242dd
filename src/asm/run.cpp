// run: --disasm and --asm, from a file or standard input to standard output.
#include "asm/armor_text.h"
#include "asm/asm.h"
#include "cli/exit_status.h"
#include "cli/options.h"
#include "out/diagnostics.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pgpasm {
namespace {

// Both forms are read whole: a block's lengths are known only at its end.
constexpr std::size_t MAX_INPUT = std::size_t{1} << 30;

// Appends the file to data, with "-" for standard input, which is not closed here. On false a
// message has been printed and data may hold part of the input, so callers stop.
bool read_all(const char *file, bytes &data) {
    bool std_in = std::strcmp(file, "-") == 0;
    FILE *f = std_in ? stdin : fopen(file, "rb");
    if (!f) {
        fprintf(stderr, "%s: can't open %s: %s.\n", getprog(), file, strerror(errno));
        return false;
    }
    std::uint8_t buf[65536];
    std::size_t k;
    while ((k = fread(buf, 1, sizeof buf, f)) > 0) {
        // Checked before the insert, so data does not grow past the limit; exactly 1 GiB is still
        // accepted.
        if (data.size() + k > MAX_INPUT) {
            fprintf(stderr, "%s: %s is longer than 1 GiB.\n", getprog(), std_in ? "standard input" : file);
            if (!std_in) fclose(f);
            return false;
        }
        data.insert(data.end(), buf, buf + k);
    }
    // fread returns 0 both at the end and on an error, and ferror has to be asked before the file
    // is closed.
    bool failed = ferror(f) != 0;
    if (!std_in) fclose(f);
    if (failed) fprintf(stderr, "%s: can't read %s.\n", getprog(), file);
    return !failed;
}

int write_all(const void *p, std::size_t n) {
    // Output is buffered, so a full disk may show up no earlier than the flush; without it the
    // exit status could report success.
    if (fwrite(p, 1, n, stdout) != n || fflush(stdout) != 0) {
        fprintf(stderr, "%s: can't write the output: %s.\n", getprog(), strerror(errno));
        return exit_status::fatal;
    }
    return exit_status::complete;
}

} // namespace

int disasm_main(const char *file) {
    bytes data;
    if (!read_all(file, data)) return exit_status::fatal;
    opt.modern = true; // the comments name what --modern names
    std::string text = disassemble(data.data(), data.size());
    return write_all(text.data(), text.size());
}

int asm_main(const char *file, bool armored) {
    bytes text, out;
    if (!read_all(file, text)) return exit_status::fatal;
    syntax_error err;
    // The whole text is assembled before output starts, so a syntax error leaves standard output
    // empty and gives its line and column on standard error.
    if (!assemble(std::string_view(reinterpret_cast<const char *>(text.data()), text.size()), out, err)) {
        fprintf(stderr, "%s: %s:%d:%d: %s.\n", getprog(), std::strcmp(file, "-") == 0 ? "<stdin>" : file,
                err.line, err.column, err.what.c_str());
        return exit_status::fatal;
    }
    if (!armored) return write_all(out.data(), out.size());
    std::string a = armor_text(out.data(), out.size(), armor_params{});
    return write_all(a.data(), a.size());
}

} // namespace pgpasm
