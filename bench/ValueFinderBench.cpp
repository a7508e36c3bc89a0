// The value finder on its worst case: the five table categories full (40 families each), every family
// with 1000 sizes and 30 information columns, all of the searched type, so that every value of every
// size is read and compared. Measured in stages: the search with its sorting (engine), the search as the
// window triggers it (the view's search and the rows of the first screen), and the texts of every hit
// (what the command line prints).

#include "app/ValueFinder.h"
#include "app/Workspace.h"
#include "base/Platform.h"
#include "engine/ValueFinder.h"
#include "storage/DataSetFiles.h"
#include "support/DataSetFixtures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

namespace {

using namespace ponderix;

const storage::DataSet& worstCase() {
    static const storage::DataSet data = [] {
        storage::DataSet d;
        for (const int category : {2, 3, 5, 6, 7}) {
            for (int f = 0; f < 40; ++f) {
                storage::FamilyRecord family = test::makeFamily(f + 1, 1, 1000, 30);
                // every column a cross-section area (code 11): all of them are searched
                for (std::size_t c = 1; c < family.infoColumns.size(); ++c)
                    family.infoColumns[c].code = "11";
                d.families(category).push_back(std::move(family));
            }
        }
        return d;
    }();
    return data;
}

// Around 500.5: about a tenth of the sizes lie within ± 10 %, so the hits are built and sorted too.
void BM_ValueFinderWorstCase(benchmark::State& state) {
    const storage::DataSet& data = worstCase();
    std::size_t hits = 0;
    for (auto _ : state) {
        const auto found = engine::findValues(data, 1, 500.5, 50.05, 3);
        hits = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_ValueFinderWorstCase)->Unit(benchmark::kMillisecond);

// The search a user triggers: the view searches, and the grid asks for the rows of its first screen
// (the hit brought into view with three rows above it, 40 rows).
void BM_ValueFinderWindowSearch(benchmark::State& state) {
    const base::FixedPlatform platform;
    app::Workspace ws(platform, std::filesystem::temp_directory_path());
    ws.data = worstCase();
    ws.valueTypes = {{1, "Area", "A", "cm²"}};
    ws.calc.decimals = 3;
    app::ValueFinderView view(ws);
    view.open();
    std::size_t hits = 0;
    for (auto _ : state) {
        view.find({"500.5", "10", "0"});
        const std::size_t first = static_cast<std::size_t>(std::max(0, view.state().scrollRow - 3));
        for (std::size_t k = first; k < std::min(first + 40, view.state().rowCount); ++k)
            benchmark::DoNotOptimize(view.row(k));
        hits = view.state().rowCount;
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_ValueFinderWindowSearch)->Unit(benchmark::kMillisecond);

// The texts of every hit, as the command line prints them.
void BM_ValueFinderAllHitTexts(benchmark::State& state) {
    const storage::DataSet& data = worstCase();
    const auto found = engine::findValues(data, 1, 500.5, 50.05, 3);
    for (auto _ : state) {
        std::size_t characters = 0;
        for (const engine::ValueHit& hit : found) {
            const engine::HitTexts texts = engine::hitTexts(data, hit);
            characters += texts.familyName.size() + texts.sizeName.size() + texts.symbol.size();
        }
        benchmark::DoNotOptimize(characters);
    }
    state.counters["hits"] = static_cast<double>(found.size());
}
BENCHMARK(BM_ValueFinderAllHitTexts)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
