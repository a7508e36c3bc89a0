// The value finder on its worst case: the five table categories full (40 families each), every family
// with 1000 sizes and 30 information columns, all of the searched type, so that every value of every
// size is read and compared (5.8 million values, 580 000 hits). Measured in stages: one search as a whole
// (engine::findValues, as the command line calls it), the search a user waits for in the window (the
// view's search and the rows of its first screen; again and again in an open window, and the first one
// of a new window), and the texts of every hit (what the command line prints).
//
// The figure the target of 50 ms is about is the window's: the search plus the texts of the first
// screen, BM_ValueFinderWindowSearch, and its first search, BM_ValueFinderFirstWindowSearch. Release
// build, milliseconds as min / median of 10 runs (the two versions measured in turns), on a 15-core
// machine under a load of 9 from parallel builds ("fresh": the first run in a new process,
// --benchmark_min_time=0):
//
//                                       reading the texts (earlier)   numbers kept by the sizes
//   BM_ValueFinderWindowSearch               59.9 / 63.5                 27.1 / 30.6
//   BM_ValueFinderFirstWindowSearch          81.9 / 88.1                 42.8 / 44.6
//     fresh                                  81.4 / 87.9                 38.6 / 41.9
//   BM_ValueFinderWorstCase                  78.3 / 90.7                 35.8 / 43.5
//     fresh                                  93.0 / 106.5                43.8 / 47.5
//   BM_ValueFinderAllHitTexts                16.6 / 17.5                 27.2 / 28.8
//
// An earlier run on the same machine, with less traffic from the other processes, gave the medians 23.5,
// 35.7, 39.7, 38.2 and 40.7 ms (the earlier version 50.0, 71.2, 77.4, 76.0 and 83.5 ms). The search is
// bound by reading the 48 MB of numbers and by the first use of fresh memory for the hits (about 10 ms
// per 18 MB here), both slower the more the other processes use the memory.
//
// The texts of all hits take about 10 ms longer than before: the hits are reached through the sorted
// list of their indices, in no order in memory, instead of being copied into their order by the search.

#include "app/ValueFinder.h"
#include "app/Workspace.h"
#include "base/Platform.h"
#include "engine/ValueFinder.h"
#include "storage/DataSetFiles.h"
#include "support/DataSetFixtures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <optional>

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
        benchmark::DoNotOptimize(found[hits / 2]);
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_ValueFinderWorstCase)->Unit(benchmark::kMillisecond);

// The worst case in a workspace, as the value finder window searches it.
struct WindowWorkspace {
    const base::FixedPlatform platform;
    app::Workspace ws{platform, std::filesystem::temp_directory_path()};
    WindowWorkspace() {
        ws.data = worstCase();
        ws.valueTypes = {{1, "Area", "A", "cm²"}};
        ws.calc.decimals = 3;
    }
};

// The search button: the view searches and the grid asks for the rows of its first screen (the hit
// brought into view with three rows above it, 40 rows). Returns the number of hits.
std::size_t searchAndShow(app::ValueFinderView& view) {
    view.find({"500.5", "10", "0"});
    const std::size_t first = static_cast<std::size_t>(std::max(0, view.state().scrollRow - 3));
    for (std::size_t k = first; k < std::min(first + 40, view.state().rowCount); ++k)
        benchmark::DoNotOptimize(view.row(k));
    return view.state().rowCount;
}

// The search a user triggers in the open window, which keeps the memory of its earlier searches.
void BM_ValueFinderWindowSearch(benchmark::State& state) {
    WindowWorkspace w;
    app::ValueFinderView view(w.ws);
    view.open();
    std::size_t hits = 0;
    for (auto _ : state)
        hits = searchAndShow(view);
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_ValueFinderWindowSearch)->Unit(benchmark::kMillisecond);

// The first search of a window: a new view, opened (without a value it finds nothing), searches with
// memory of its own, not yet kept from an earlier search. Run alone with --benchmark_min_time=0 for the
// first search in a fresh process.
void BM_ValueFinderFirstWindowSearch(benchmark::State& state) {
    WindowWorkspace w;
    std::size_t hits = 0;
    std::optional<app::ValueFinderView> view;
    for (auto _ : state) {
        view.emplace(w.ws);
        view->open();
        hits = searchAndShow(*view);
        state.PauseTiming();
        view.reset(); // its memory is given back outside the measurement
        state.ResumeTiming();
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_ValueFinderFirstWindowSearch)->Unit(benchmark::kMillisecond);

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
