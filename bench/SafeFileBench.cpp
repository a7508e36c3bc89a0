// What the crash-safe replace of a file costs beside writing the same bytes unsafely and beside copying
// them with cat: a 50 MB file written from memory by writeFileReplacing (temporary file, sync of the file,
// rename, sync of the folder, removal of stale temporary files) and by a plain overwrite without any of
// that. The difference of the two is the price of surviving a crash or a power loss; the file writers
// pay it once per file on top of their encoding. A second benchmark writes a small file into folders of
// 0, 1000 and 10000 other files: each commit looks through its folder for stale temporary files.
#include "BenchFiles.h"
#include "storage/SafeFile.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Fixture {
    ponderix::bench::TemporaryFile file{"source.bin"};
    std::string bytes;

    Fixture() {
        const std::string line =
            "4711\tIPE 200\tWarmgewalzter I-Tr\xE4ger\t22.4\t0.768\t200 \xD7 100 \xD7 5.6\r\n";
        while (bytes.size() < 50u * 1024u * 1024u)
            bytes += line;
        std::ofstream(file.path(), std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_CatCopy(benchmark::State& state) {
    ponderix::bench::copyWithCat(state, fixture().file, fixture().bytes.size());
}

void BM_PlainOverwrite(benchmark::State& state) {
    auto& f = fixture();
    const fs::path target = f.file.folder() / "plain.bin";
    for (auto _ : state) {
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(f.bytes.data(), static_cast<std::streamsize>(f.bytes.size()));
        if (!out.flush()) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}

void BM_SafeReplace(benchmark::State& state) {
    auto& f = fixture();
    const fs::path target = f.file.folder() / "safe.bin";
    for (auto _ : state) {
        if (!ponderix::storage::writeFileReplacing(target, f.bytes)) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}

void BM_SafeReplaceSmallInFolderOf(benchmark::State& state) {
    ponderix::bench::TemporaryFile file{"ktr.ini"};
    for (int k = 0; k < state.range(0); ++k)
        std::ofstream(file.folder() / ("Liste " + std::to_string(k) + ".trz")) << "ktr070\r\n";
    const std::string bytes(2048, 'x');
    for (auto _ : state) {
        if (!ponderix::storage::writeFileReplacing(file.path(), bytes)) state.SkipWithError("write failed");
    }
}

} // namespace

BENCHMARK(BM_CatCopy)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_PlainOverwrite)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_SafeReplace)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_SafeReplaceSmallInFolderOf)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

BENCHMARK_MAIN();
