#pragma once
// Shared by the file benchmarks: a generated file in a temporary folder of its own (removed with the
// object); copying it, the reference each reader and writer is measured against; and the report of each
// reader's and writer's speed as a fraction of the copy's.
//
// Two copies are measured in the same run as the readers and writers:
//   BM_CatCopy        `cat FILE > COPY` through the shell: the copy as a user makes it, program start of
//                     sh and cat included (about 1 ms here, which dominates for files of a few hundred kB);
//   BM_CopyInProcess  what cat does, in this process: the bytes copied by the kernel (copy_file_range,
//                     with read and write where that is not available), no program started.
// Where a writer is measured, BM_WriteEncodedBytes shows its floor: the same bytes, already encoded,
// written through the safe write.
// A file benchmark sets the bytes it processed; after the run, every such benchmark is listed with its
// speed divided by each copy's speed (bytes per second over bytes per second: 1.0 is as fast as the
// copy, 0.5 half as fast), from the fastest and the median of its repetitions. The benchmarks run five
// times each, interleaved in random order, so that a change of the machine's load during the run affects
// the references and the readers alike (command-line flags given override these defaults).

#include "storage/SafeFile.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace ponderix::bench {

// A file name in a temporary folder of its own, removed with the object.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string_view name) : path_(folder_ / name) {}

    const std::filesystem::path& folder() const { return folder_.path(); }
    const std::filesystem::path& path() const { return path_; }

private:
    test::TempDir folder_;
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

// The copy cat makes, without starting a program: open both files, let the kernel copy the bytes.
inline bool copyInProcess(const std::filesystem::path& from, const std::filesystem::path& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    for (;;) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, std::size_t{1} << 30, 0);
        if (n == 0) break;
        if (n > 0) continue;
        // Not available between these files: read and write through a buffer of cat's size.
        static thread_local std::vector<char> buffer(std::size_t{128} << 10);
        ::lseek(in, 0, SEEK_SET);
        ::lseek(out, 0, SEEK_SET);
        ssize_t got = 0;
        while ((got = ::read(in, buffer.data(), buffer.size())) > 0)
            if (::write(out, buffer.data(), static_cast<std::size_t>(got)) != got) ok = false;
        ok = ok && got == 0;
        break;
    }
    ok = (::close(out) == 0) && ok;
    ::close(in);
    return ok;
}

inline void copyInProcess(benchmark::State& state, const TemporaryFile& file, std::uintmax_t bytes) {
    const std::filesystem::path target = file.folder() / "copy.bin";
    for (auto _ : state) {
        if (!copyInProcess(file.path(), target)) state.SkipWithError("copy failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// The floor of every writer: the file's bytes, already encoded in memory, written through the program's
// safe write (a temporary file in the target's folder, renamed over the target), once per iteration.
inline void writeEncodedBytes(benchmark::State& state, const TemporaryFile& file, std::uintmax_t bytes) {
    std::string content;
    if (storage::readWholeFile(file.path(), content) != storage::ReadStatus::Ok)
        state.SkipWithError("not read");
    const std::filesystem::path target = file.folder() / "written.bin";
    for (auto _ : state) {
        if (!storage::writeFileReplacing(target, content)) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// The file a benchmark program measures and its size; given by a function, so that the file is made
// when the first benchmark runs.
struct FileUnderTest {
    const TemporaryFile& file;
    std::uintmax_t bytes;
};
using FileSource = FileUnderTest (*)();

// Registers BM_CatCopy and BM_CopyInProcess on the file (at namespace scope, before the benchmarks that
// are compared with them).
inline bool registerCopies(FileSource source, benchmark::TimeUnit unit) {
    benchmark::RegisterBenchmark(
        "BM_CatCopy",
        [source](benchmark::State& state) { copyWithCat(state, source().file, source().bytes); })
        ->Unit(unit)
        ->MinTime(0.5)
        ->UseRealTime();
    benchmark::RegisterBenchmark(
        "BM_CopyInProcess",
        [source](benchmark::State& state) { copyInProcess(state, source().file, source().bytes); })
        ->Unit(unit)
        ->MinTime(0.5)
        ->UseRealTime();
    return true;
}

// Registers BM_WriteEncodedBytes on the file (after the writer it is the floor of).
inline bool registerWriteFloor(FileSource source, benchmark::TimeUnit unit) {
    benchmark::RegisterBenchmark(
        "BM_WriteEncodedBytes",
        [source](benchmark::State& state) { writeEncodedBytes(state, source().file, source().bytes); })
        ->Unit(unit)
        ->MinTime(0.5)
        ->UseRealTime();
    return true;
}

// The console report, then the table of speeds relative to the two copies.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override {
        // The console shows the aggregates of repeated benchmarks (mean, median, deviation), the table
        // at the end takes every run.
        std::vector<Run> shown;
        for (const Run& run : reports)
            if (run.run_type == Run::RT_Aggregate || run.repetitions <= 1) shown.push_back(run);
        ConsoleReporter::ReportRuns(shown);
        for (const Run& run : reports) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const auto bytes = run.counters.find("bytes_per_second");
            if (bytes == run.counters.end()) continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            speeds_[name].push_back(bytes->second.value);
            order_[{run.family_index, run.per_family_instance_index}] = name; // in the order registered
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto cat = speeds_.find("BM_CatCopy");
        const auto copy = speeds_.find("BM_CopyInProcess");
        if (cat == speeds_.end() || copy == speeds_.end()) return;
        std::printf("\nSpeed as a fraction of the copy's (same bytes; fastest run, median in brackets):\n");
        std::printf("%-34s %-16s %s\n", "", "of cat", "of the copy in-process");
        for (const auto& [index, name] : order_) {
            if (name == "BM_CatCopy" || name == "BM_CopyInProcess") continue; // the references
            const std::vector<double>& speeds = speeds_[name];
            std::printf("%-34s %5.2f (%5.2f)    %5.2f (%5.2f)\n", name.c_str(),
                        best(speeds) / best(cat->second), median(speeds) / median(cat->second),
                        best(speeds) / best(copy->second), median(speeds) / median(copy->second));
        }
        std::printf("%-34s %5.0f MB/s        %5.0f MB/s\n", "(the copy's speed, fastest run)",
                    best(cat->second) / 1e6, best(copy->second) / 1e6);
    }

private:
    static double best(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }
    static double median(std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

    std::map<std::string, std::vector<double>> speeds_;
    std::map<std::pair<std::int64_t, std::int64_t>, std::string> order_;
};

// main() of a file benchmark: five interleaved repetitions unless the command line says otherwise, and
// the ratio table at the end.
inline int runFileBenchmarks(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    const auto given = [&](std::string_view flag) {
        return std::any_of(argv + 1, argv + argc,
                           [&](const char* a) { return std::string_view(a).starts_with(flag); });
    };
    if (!given("--benchmark_repetitions")) arguments.push_back(repetitions.data());
    if (!given("--benchmark_enable_random_interleaving")) arguments.push_back(interleaving.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace ponderix::bench

#define PONDERIX_FILE_BENCHMARK_MAIN()                                                                       \
    int main(int argc, char** argv) {                                                                        \
        return ponderix::bench::runFileBenchmarks(argc, argv);                                               \
    }
