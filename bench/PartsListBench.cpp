// A parts list of 4999 entries (the most a list holds), half prismatic bodies and half profiles of a
// family of 40 sizes in 6 materials: reading and writing its file, building the grid (consistency with
// the family table, cell texts, sorting) and the totals. The file's reading and writing are measured next
// to copying the same bytes (BenchFiles.h), with the speeds as fractions of the copy's at the end.
//
// Development machine (release build, load 6 to 11, docs/DESIGN.md "Speed"): read 1.7–2.2 of cat and
// 0.33–0.45 of the copy in-process, bounded by the entries' memory (BM_MakeEntries, 0.52–0.78); write
// 1.0–1.6 and 0.23 (the safe write of the bytes alone 0.41–0.48).
#include "BenchFiles.h"
#include "app/LanguageTexts.h"
#include "app/PartsListView.h"
#include "app/Settings.h"
#include "engine/BodyDescription.h"
#include "engine/EntrySetup.h"
#include "partslist/PartsListFile.h"
#include "storage/DataSetFiles.h"
#include "support/DataSetFixtures.h"
#include "support/ScriptedAsker.h"
#include "support/UnitFixtures.h"

#include <benchmark/benchmark.h>

namespace {

using namespace ponderix;

struct Fixture {
    bench::TemporaryFile file{"list.trz"};
    partslist::PartsList list;
    test::Units units;
    storage::DataSet data;
    engine::BodyDescription trans, solid, extra;
    engine::Descriptions descriptions{&trans, &solid, &extra};
    app::LanguageTexts texts;
    app::Settings settings;
    std::uintmax_t bytes = 0;

    Fixture() {
        units.tables.price = test::unitTable(units::UnitKind::Price, {{"EUR/kg", 1}, {"EUR/Stk", 1}});
        trans.typeCount = 1;
        trans.types[0].typeName = "Rechteck";
        trans.types[0].inputs = {{"Breite", "b", 1}, {"Höhe", "h", 1}, {"Länge", "l", 1}};
        data.families(2).push_back(test::makeFamily(7, 6, 40, 4));
        list.project = {"Pumpe", "P-17", "Z 4711", "3", "Müller", "Bemerkung | zweite Zeile"};
        for (int k = 1; k <= partslist::kMaxEntries; ++k) {
            partslist::PartsListEntry entry;
            for (auto& f : entry.fields)
                f = "-";
            const bool profile = k % 2 == 0;
            const std::string size = "F7 " + std::to_string(1 + k % 40);
            entry[partslist::field::kPos] = std::to_string((k * 7919) % 10000);
            entry[partslist::field::kStck] = std::to_string(1 + k % 9) + ".5";
            entry[partslist::field::kSachnr] = "T-" + std::to_string(k);
            entry[partslist::field::kBenennung] = "Träger Nr. " + std::to_string(k);
            entry[partslist::field::kHauswahl] = profile ? "2" : "0";
            entry[partslist::field::kAuswahl] = profile ? "7" : "0";
            entry[partslist::field::kMatico] = "1";
            entry[partslist::field::kMatbez] = profile ? "Werkstoff 2" : "S235JR";
            entry[partslist::field::kRho] = profile ? "7.82" : "7.85";
            for (int d = 1; d <= 3; ++d) {
                entry[partslist::field::mass(d)] = std::to_string(10 * d + k % 17);
                entry[partslist::field::unit(d)] = "mm";
                entry[partslist::field::unittyp(d)] = "1";
            }
            if (profile) entry[partslist::field::mass(4)] = size;
            entry[partslist::field::kErp] = profile ? "ERP-" + std::to_string(1 + k % 40) + "/2" : "-";
            entry[partslist::field::kVe] = "0.000" + std::to_string(100 + k % 800);
            entry[partslist::field::kMe] = std::to_string(1000 + k % 5000) + ".25";
            entry[partslist::field::kPrice] = "12.5";
            entry[partslist::field::kPriceunittyp] = "2";
            entry[partslist::field::kPe] = "3.1" + std::to_string(k % 10);
            entry[partslist::field::kAuswahlbez] = profile ? "Familie" : "Rechteck";
            entry[partslist::field::kHgIco] = "0";
            entry[partslist::field::kAe] = "0.0" + std::to_string(10 + k % 80);
            entry[partslist::field::kSurfaceIco] = k % 3 ? "1" : "0";
            list.append(std::move(entry));
        }
        if (!partslist::writePartsListFile(file.path(), list)) std::abort();
        bytes = std::filesystem::file_size(file.path());
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

bench::FileUnderTest underTest() {
    return {fixture().file, fixture().bytes};
}

const bool kCopiesRegistered = bench::registerCopies(underTest, benchmark::kMillisecond);

void BM_ReadPartsList(benchmark::State& state) {
    auto& f = fixture();
    test::ScriptedAsker asker;
    for (auto _ : state) {
        partslist::PartsList list;
        if (!partslist::readPartsListFile(f.file.path(), list, asker)) state.SkipWithError("not read");
        benchmark::DoNotOptimize(list.entries.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
}

// The floor of reading a list into its entries as they are held in memory: 4999 entries of 45 strings
// (7.2 MB for a file of 0.8 MB) made and given short texts, with nothing read or parsed.
void BM_MakeEntries(benchmark::State& state) {
    auto& f = fixture();
    for (auto _ : state) {
        std::vector<partslist::PartsListEntry> entries;
        entries.reserve(partslist::kMaxEntries);
        for (int k = 0; k < partslist::kMaxEntries; ++k) {
            partslist::PartsListEntry& entry = entries.emplace_back();
            for (int c = 0; c < partslist::kFieldCount; ++c)
                entry[c].assign(f.list.entries[static_cast<std::size_t>(k)][c]);
        }
        benchmark::DoNotOptimize(entries.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
}

void BM_WritePartsList(benchmark::State& state) {
    auto& f = fixture();
    const std::filesystem::path target = f.file.folder() / "written.trz";
    for (auto _ : state)
        if (!partslist::writePartsListFile(target, f.list)) state.SkipWithError("not written");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
}

void BM_BuildGrid(benchmark::State& state) {
    auto& f = fixture();
    app::PartsListView view;
    const app::PartsListSources sources{f.texts, f.settings, f.data, f.descriptions, f.units.tables};
    partslist::PartsList list = f.list;
    for (auto _ : state) {
        const app::PartsListViewState grid = view.build(list, sources, {4, 5, 5, 2, 3}, 0);
        benchmark::DoNotOptimize(grid.rows.data());
    }
}

void BM_Totals(benchmark::State& state) {
    auto& f = fixture();
    for (auto _ : state) {
        const auto texts =
            partslist::totalTexts(partslist::computeTotals(f.list), f.units.tables, {4, 5, 5, 2, 3});
        benchmark::DoNotOptimize(texts.volume.data());
    }
}

// What opening the list costs before the window shows it: the file read, the grid built with its totals.
void BM_OpenList(benchmark::State& state) {
    auto& f = fixture();
    test::ScriptedAsker asker;
    app::PartsListView view;
    const app::PartsListSources sources{f.texts, f.settings, f.data, f.descriptions, f.units.tables};
    for (auto _ : state) {
        partslist::PartsList list;
        if (!partslist::readPartsListFile(f.file.path(), list, asker)) state.SkipWithError("not read");
        const app::PartsListViewState grid = view.build(list, sources, {4, 5, 5, 2, 3}, 0);
        benchmark::DoNotOptimize(grid.rows.data());
    }
}

BENCHMARK(BM_ReadPartsList)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime();
BENCHMARK(BM_MakeEntries)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime();
BENCHMARK(BM_WritePartsList)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime();
const bool kFloorRegistered = bench::registerWriteFloor(underTest, benchmark::kMillisecond);
BENCHMARK(BM_OpenList)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime();
BENCHMARK(BM_BuildGrid)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime();
BENCHMARK(BM_Totals)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->UseRealTime();

} // namespace

PONDERIX_FILE_BENCHMARK_MAIN()
