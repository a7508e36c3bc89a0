// Throughput of the family file reader and writer on the largest file the capacities allow (40 families
// of 1000 sizes in 12 materials with 30 information columns, about 65 MB), next to copying the same bytes
// (BenchFiles.h), with the speeds as fractions of the copy's at the end.
//
// The steady-state read fills the same family list again, as re-reading a category does; the fresh read
// builds a new list each time and so also pays for the memory of 480 000 combinations.
//
// Development machine (release build, load 6 to 11, docs/DESIGN.md "Speed"): read again 0.76–0.88 of
// cat, write 0.65–0.76 (0.97 with the files in memory, TMPDIR=/dev/shm); read into new memory
// 0.45–0.49, bounded by making the records in new memory (BM_MakeRecordsFresh, 0.57–0.62).
#include "BenchFiles.h"
#include "storage/FamilyFile.h"
#include "support/ScriptedAsker.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kCategory = 5; // user-defined profiles: 40 families, every combination field in use
constexpr int kFamilies = 40;
constexpr int kSizes = 1000;
constexpr int kMaterials = 12;
constexpr int kColumns = 30;

std::string number(std::mt19937& random, unsigned range, int decimals) {
    std::string text = std::to_string(random() % range);
    if (decimals > 0) {
        text += '.';
        for (int d = 0; d < decimals; ++d)
            text += static_cast<char>('0' + random() % 10);
    }
    return text;
}

struct Fixture {
    ponderix::bench::TemporaryFile file{"c_profile.rdb"};
    std::uintmax_t bytes = 0;

    Fixture() {
        // Written line by line in the file's own layout, with data shaped like real profile tables:
        // designations with umlauts and ×, suppliers, ERP numbers, prices, masses and dates.
        std::ofstream out(file.path(), std::ios::binary);
        std::mt19937 random(42);
        std::string text = "KTR070-CProfile\t" + std::to_string(kFamilies) + "\r\n";
        auto flush = [&] {
            out << text;
            bytes += text.size();
            text.clear();
        };
        for (int f = 1; f <= kFamilies; ++f) {
            const std::string shortName = "HE" + std::to_string(f);
            text += std::to_string(f) + "\r\nBreitflanschtr\xE4ger " + shortName + " nach Ma\xDF\r\n" +
                    shortName + "\r\n-Mat\t" + std::to_string(kMaterials) + "\r\n";
            for (int m = 1; m <= kMaterials; ++m)
                text += "M" + std::to_string(m) + "\tS" + std::to_string(200 + m) + "JR\tBaustahl | 1.0" +
                        std::to_string(30 + m) + "\t7.85\t1\t210000\t81000\t-\t0.000012\r\n";
            text += "-Typ\t" + std::to_string(kSizes) + "\r\n";
            for (int s = 1; s <= kSizes; ++s) {
                for (int m = 1; m <= kMaterials; ++m) {
                    const std::string kgm = number(random, 400, 2);
                    text += std::string(random() % 4 ? "1" : "0") + "\t" + shortName + " " +
                            std::to_string(s) + " \xD7 " + std::to_string(100 + s % 300) + " - S" +
                            std::to_string(200 + m) + "JR\tStahlhandel M\xFCller\tERP-" +
                            number(random, 1000000, 0) + "\t" + number(random, 5000, 2) + "\t2\t" + kgm +
                            "\t" + kgm + "\t6000\t3\t5\t20\t0.5\t-\t" + (random() % 2 ? "1" : "0") +
                            "\t14.12.2026\t" + (random() % 5 ? "" : "1") + "\t10110\t\r\n";
                    if (text.size() > (1u << 20)) flush();
                }
            }
            text += "-Geo\t" + std::to_string(kColumns) + "\r\n";
            // Information columns: codes, names, symbols, units; column 0 is the designation column.
            const std::string first[] = {"0", "Bez", "-", "-"};
            const std::string other[] = {"1", "Spalte ", "s", "mm"};
            for (int line = 0; line < 4; ++line) {
                text += first[line];
                for (int c = 1; c < kColumns; ++c)
                    text += "\t" + other[line] + (line == 1 || line == 2 ? std::to_string(c) : "");
                text += "\r\n";
            }
            for (int s = 1; s <= kSizes; ++s) {
                text += shortName + " " + std::to_string(s);
                for (int c = 1; c < kColumns; ++c)
                    text += "\t" + number(random, 1000, 2);
                text += "\r\n";
                if (text.size() > (1u << 20)) flush();
            }
        }
        flush();
    }
};

Fixture& fixture() {
    static Fixture f; // created once, on first use, for all benchmarks of the run
    return f;
}

ponderix::bench::FileUnderTest underTest() {
    return {fixture().file, fixture().bytes};
}

const bool kCopiesRegistered = ponderix::bench::registerCopies(underTest, benchmark::kMillisecond);

void BM_ReadFamilyFile(benchmark::State& state) {
    auto& f = fixture();
    ponderix::test::ScriptedAsker asker;
    std::vector<ponderix::storage::FamilyRecord> families;
    ponderix::storage::readFamilyFile(f.file.path(), kCategory, families, asker); // the list exists already
    for (auto _ : state) {
        if (!ponderix::storage::readFamilyFile(f.file.path(), kCategory, families, asker) ||
            families.size() != kFamilies)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(families.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
}

// Hands the memory freed so far back to the system, so that the next allocations are as fresh as those of
// a new process (glibc keeps freed heap memory otherwise).
void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void BM_ReadFamilyFileFresh(benchmark::State& state) {
    auto& f = fixture();
    ponderix::test::ScriptedAsker asker;
    for (auto _ : state) {
        std::vector<ponderix::storage::FamilyRecord> families;
        if (!ponderix::storage::readFamilyFile(f.file.path(), kCategory, families, asker))
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(families.data());
        state.PauseTiming(); // freeing the list is not part of reading it
        families = {};
        if (state.range(0) == 1) returnFreedMemory();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
}

// The floor of any reader that keeps the file's content: reading the bytes into newly allocated memory of
// the file's size, with nothing parsed. Where the system is slow to provide fresh memory (page faults in
// some virtual machines cost several microseconds per 4 KiB page), this is far below cat, which reuses one
// small buffer.
void BM_ReadIntoNewMemory(benchmark::State& state) {
    auto& f = fixture();
    for (auto _ : state) {
        std::unique_ptr<char[]> buffer(new char[f.bytes]);
        std::ifstream in(f.file.path(), std::ios::binary);
        if (!in.read(buffer.get(), static_cast<std::streamsize>(f.bytes))) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(buffer.get());
        state.PauseTiming();
        buffer.reset();
        returnFreedMemory();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
}

// The floor of a fresh read with the records' layout: the same records (one string per combination and
// per size, of the lengths the file gives them) made in new memory, with nothing read or parsed. What
// separates a fresh read from re-reading a category is this: half a million allocations, each touching
// memory the process has not used before.
void BM_MakeRecordsFresh(benchmark::State& state) {
    auto& f = fixture();
    ponderix::test::ScriptedAsker asker;
    std::vector<ponderix::storage::FamilyRecord> model;
    ponderix::storage::readFamilyFile(f.file.path(), kCategory, model, asker);
    returnFreedMemory();
    for (auto _ : state) {
        std::vector<ponderix::storage::FamilyRecord> families(model.size());
        for (std::size_t k = 0; k < model.size(); ++k) {
            families[k].combinations.reserve(model[k].combinations.size());
            for (const auto& combination : model[k].combinations)
                families[k].combinations.push_back(
                    ponderix::storage::Combination::joinedFrom(combination.joined()));
            families[k].sizes.reserve(model[k].sizes.size());
            for (const auto& size : model[k].sizes)
                families[k].sizes.emplace_back().assignJoined(size.joined(), size.size());
        }
        benchmark::DoNotOptimize(families.data());
        state.PauseTiming();
        families = {};
        returnFreedMemory();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
}

void BM_WriteFamilyFile(benchmark::State& state) {
    auto& f = fixture();
    ponderix::test::ScriptedAsker asker;
    std::vector<ponderix::storage::FamilyRecord> families;
    ponderix::storage::readFamilyFile(f.file.path(), kCategory, families, asker);
    const fs::path target = f.file.folder() / "written.rdb";
    for (auto _ : state) {
        if (!ponderix::storage::writeFamilyFile(target, kCategory, families))
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
}

} // namespace

BENCHMARK(BM_ReadFamilyFile)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime();
// Argument 0: memory freed by the previous read is reused, as when a running program reads a category
// again after closing it; argument 1: the memory comes fresh from the system, as on the first read of a
// new process.
BENCHMARK(BM_ReadFamilyFileFresh)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();
BENCHMARK(BM_ReadIntoNewMemory)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_MakeRecordsFresh)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_WriteFamilyFile)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime();

const bool kFloorRegistered = ponderix::bench::registerWriteFloor(underTest, benchmark::kMillisecond);

PONDERIX_FILE_BENCHMARK_MAIN()
