#pragma once
// What several fuzz targets share: a folder of their own for the readers the program calls with a path,
// the installation data of the repository, and the check that stops a run on a broken property.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

// Stops the run with a report (libFuzzer keeps the input that led here). Assertions of a target use it
// instead of assert(), which a release build would drop.
#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", __FILE__, __LINE__, #condition);          \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

namespace ponderix::fuzz {

// The repository's installation tree (language folders, default data, settings template).
inline std::filesystem::path installedData() {
    return std::filesystem::path(PONDERIX_SOURCE_DIR) / "data";
}

// A temporary folder of this process, removed when the process ends normally. Every process has its own,
// so that fuzzing runs in parallel never share a file.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ponderix-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes `bytes` as the file `name` of the folder (replacing it) and returns its path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view bytes) const {
        const std::filesystem::path file = path_ / name;
        std::FILE* out = std::fopen(file.c_str(), "wb");
        if (!out) std::abort();
        if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) std::abort();
        if (std::fclose(out) != 0) std::abort();
        return file;
    }

private:
    std::filesystem::path path_;
};

inline const ScratchFolder& scratch() {
    static const ScratchFolder folder;
    return folder;
}

} // namespace ponderix::fuzz
