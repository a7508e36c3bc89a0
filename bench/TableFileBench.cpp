// Throughput of the generic table reader and writer on a generated 50 MB table, next to copying the same
// bytes (BenchFiles.h), with the speeds as fractions of the copy's at the end.
//
// Development machine (release build, load 6 to 11, docs/DESIGN.md "Speed"): read 0.83–0.87 of cat,
// write 0.80–0.91 (0.95 with the files in memory, TMPDIR=/dev/shm); the safe write of the encoded bytes
// alone 1.2–1.35.
#include "BenchFiles.h"
#include "storage/TableFile.h"
#include "support/ScriptedAsker.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Fixture {
    ponderix::bench::TemporaryFile table{"table.rdb"};
    std::uintmax_t bytes = 0;

    Fixture() {
        // Rows shaped like the data tables: a row number, designations with umlauts and ×, numbers.
        std::ofstream out(table.path(), std::ios::binary);
        std::mt19937 random(42);
        std::string line;
        const std::uintmax_t target = 50u * 1024u * 1024u;
        for (int r = 1; bytes < target; ++r) {
            line = std::to_string(r);
            line += "\tIPE ";
            line += std::to_string(80 + random() % 520);
            line += "\tWarmgewalzter I-Tr\xE4ger mit parallelen Flanschfl\xE4"
                    "chen\t";
            for (int c = 0; c < 8; ++c) {
                line += std::to_string(random() % 100000 / 100.0);
                line += '\t';
            }
            line += "200 \xD7 100 \xD7 5.6\r\n";
            out << line;
            bytes += line.size();
        }
    }
};

Fixture& fixture() {
    static Fixture f; // created once, on first use, for all benchmarks of the run
    return f;
}

ponderix::bench::FileUnderTest underTest() {
    return {fixture().table, fixture().bytes};
}

const bool kCopiesRegistered = ponderix::bench::registerCopies(underTest, benchmark::kMillisecond);

void BM_ReadTableFile(benchmark::State& state) {
    auto& f = fixture();
    ponderix::test::ScriptedAsker asker;
    ponderix::storage::TableFile table;
    for (auto _ : state) {
        if (!ponderix::storage::ReadTableFile(f.table.path(), '\t', table, asker))
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(table.rowCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
}

void BM_WriteTableFile(benchmark::State& state) {
    auto& f = fixture();
    ponderix::test::ScriptedAsker asker;
    ponderix::storage::TableFile table;
    ponderix::storage::ReadTableFile(f.table.path(), '\t', table, asker);
    const int rows = table.rowCount();
    const int columns = table.cellCount(1);
    const fs::path target = f.table.folder() / "written.rdb";
    for (auto _ : state) {
        if (!ponderix::storage::WriteTableFile(target, table, rows, columns))
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
}

} // namespace

BENCHMARK(BM_ReadTableFile)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime();
BENCHMARK(BM_WriteTableFile)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime();

const bool kFloorRegistered = ponderix::bench::registerWriteFloor(underTest, benchmark::kMillisecond);

PONDERIX_FILE_BENCHMARK_MAIN()
