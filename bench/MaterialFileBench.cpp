// Throughput of the material table's reader and writer on a full table (1999 materials, the most it
// holds, about 230 kB), next to copying the same bytes (BenchFiles.h), with the speeds as fractions of
// the copy's at the end.
//
// A file this small is read and written in a fraction of a millisecond; what then bounds the figures is
// the fixed cost of a file: opening, creating the temporary file and renaming it over the table (the
// safe write), which the copy pays only in part (it overwrites its target in place).
//
// Development machine (release build, load 6 to 11, docs/DESIGN.md "Speed"): read 8.2–8.5 of cat and
// 1.0–1.1 of the copy in-process, write 2.4–2.6 and 0.32–0.33 (the safe write of the bytes alone
// 0.37–0.43).
#include "BenchFiles.h"
#include "storage/MaterialFile.h"
#include "support/ScriptedAsker.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

struct Fixture {
    ponderix::bench::TemporaryFile file{"material.rdb"};
    std::uintmax_t bytes = 0;

    Fixture() {
        // Lines shaped like the default table: number and name, further names with a line break,
        // density, class, moduli, remarks with umlauts and the degree sign, expansion coefficient.
        std::ofstream out(file.path(), std::ios::binary);
        std::mt19937 random(42);
        const char* const remarks[] = {"Allgemeiner Baustahl, schwei\xDF"
                                       "bar",
                                       "Kerbschlagz\xE4h bei -20 \xB0"
                                       "C; Stahlbau, Maschinengestelle",
                                       "Verg\xFCtungsstahl f\xFCr Wellen und Zahnr\xE4"
                                       "der",
                                       "-"};
        for (int m = 1; m <= ponderix::storage::kMaxMaterials; ++m) {
            std::string line =
                "1." + std::to_string(1000 + m) + " S" + std::to_string(200 + m % 300) + "JR\t";
            line +=
                m % 3 ? "St " + std::to_string(30 + m % 40) + "-2 | RSt " + std::to_string(30 + m % 40) + "-2"
                      : std::string("-");
            line += "\t" + std::to_string(7 + random() % 2) + "." + std::to_string(random() % 100) + "\t" +
                    std::to_string(1 + m % 7) + "\t210000\t81000\t" + remarks[random() % 4] + "\t0.0000" +
                    std::to_string(10 + random() % 15) + "\r\n";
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
    return {fixture().file, fixture().bytes};
}

const bool kCopiesRegistered = ponderix::bench::registerCopies(underTest, benchmark::kMicrosecond);

void BM_ReadMaterialTable(benchmark::State& state) {
    auto& f = fixture();
    ponderix::test::ScriptedAsker asker;
    std::vector<ponderix::storage::MaterialRecord> table;
    for (auto _ : state) {
        if (!ponderix::storage::readMaterialTable(f.file.path(), table, asker) ||
            table.size() != static_cast<std::size_t>(ponderix::storage::kMaxMaterials))
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(table.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
}

void BM_WriteMaterialTable(benchmark::State& state) {
    auto& f = fixture();
    ponderix::test::ScriptedAsker asker;
    std::vector<ponderix::storage::MaterialRecord> table;
    ponderix::storage::readMaterialTable(f.file.path(), table, asker);
    const std::filesystem::path target = f.file.folder() / "written.rdb";
    for (auto _ : state) {
        if (!ponderix::storage::writeMaterialTable(target, table)) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
}

} // namespace

BENCHMARK(BM_ReadMaterialTable)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->UseRealTime();
BENCHMARK(BM_WriteMaterialTable)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->UseRealTime();

const bool kFloorRegistered = ponderix::bench::registerWriteFloor(underTest, benchmark::kMicrosecond);

PONDERIX_FILE_BENCHMARK_MAIN()
