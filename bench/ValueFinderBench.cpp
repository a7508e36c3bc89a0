// The value finder on its worst case: the five table categories full (40 families each), every family
// with 1000 sizes and 30 information columns, all of the searched type, so that every value of every
// size is read and compared.

#include "engine/ValueFinder.h"
#include "storage/DataSetFiles.h"
#include "support/DataSetFixtures.h"

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK_MAIN();
