// SPDX-License-Identifier: MIT
// The plain entry point a fuzz target gets outside libFuzzer: it feeds every file named on the
// command line, and every file inside the folders named there, to the target once, so that the
// target's corpus (its seeds and every input that once went wrong) runs as an ordinary test.
// A fault in the target ends the process, which fails the test.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {
std::vector<std::uint8_t> contents_of(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>() };
}

int replay(const std::filesystem::path& file)
{
    const std::vector<std::uint8_t> input = contents_of(file);
    // An empty input still gets a valid pointer, as libFuzzer gives.
    static const std::uint8_t nothing = 0;
    LLVMFuzzerTestOneInput(input.empty() ? &nothing : input.data(), input.size());
    return 1;
}
}

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path named(argv[i]);
        if (!std::filesystem::is_directory(named)) {
            replayed += replay(named);
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(named)) {
            if (entry.is_regular_file())
                replayed += replay(entry.path());
        }
    }
    std::printf("%d inputs replayed\n", replayed);
    // A corpus that went missing must not pass for a clean one.
    return replayed > 0 ? 0 : 1;
}
