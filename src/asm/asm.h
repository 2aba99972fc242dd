// asm: a text form of a packet stream that assembles back into the same bytes.
// --disasm writes it (disassemble.cpp, fields.cpp), --asm reads it (assemble.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pgpasm {

using bytes = std::vector<std::uint8_t>;

// Where the text is wrong, 1-based, and what is wrong there.
struct syntax_error {
    int line = 0;
    int column = 0;
    std::string what;
};

// The bytes a text stands for; false with the first error. The output is bounded
// (max_output): a text can ask for more than memory holds (a pinned length does not,
// a long run of hex does).
bool assemble(std::string_view text, bytes &out, syntax_error &err);
constexpr std::size_t max_output = std::size_t{1} << 32;

// The text of a whole input, binary or armored.
std::string disassemble(const std::uint8_t *data, std::size_t n);

// Compression as --asm does it where a block's kept octets were removed: zlib's
// and bzip2's defaults, raw deflate for algorithm 1.
enum class squeeze { deflate = 1, zlib = 2, bzip2 = 3 };
bool compress(squeeze how, const bytes &in, bytes &out);
// What a compressed stream inflates to, at most limit octets; false where the
// stream is broken or longer than that, with what was inflated.
bool inflate(squeeze how, const std::uint8_t *p, std::size_t n, std::size_t limit, bytes &out,
             std::string &why);

// The entry points of the options: the file (or "-") to read; the exit status.
int disasm_main(const char *file);
int asm_main(const char *file, bool armored);

} // namespace pgpasm
