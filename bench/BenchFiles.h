#pragma once
// Shared by the file benchmarks: a generated file in a temporary folder of its own (removed with the
// object), and copying it with cat, the reference each reader and writer is measured against.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

namespace ponderix::bench {

class TemporaryFile {
public:
    explicit TemporaryFile(std::string_view name)
        : folder_(std::filesystem::temp_directory_path() /
                  ("ponderix-bench-" + std::to_string(std::random_device{}()))),
          path_(folder_ / name) {
        std::filesystem::create_directories(folder_);
    }
    ~TemporaryFile() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path path_;
};

// Copies `file` (`bytes` long) with cat into its folder, once per iteration.
inline void copyWithCat(benchmark::State& state, const TemporaryFile& file, std::uintmax_t bytes) {
    const std::string command =
        "cat '" + file.path().string() + "' > '" + (file.folder() / "copy.bin").string() + "'";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("cat failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

} // namespace ponderix::bench
