// The material selection dialog on a full material table (1999 materials), offscreen: opening it (the
// table read again, the grid filled and sorted, the window shown), a text search that finds about half
// of the materials, and re-sorting by a header click. Reported in milliseconds.
#include "app/MaterialSelection.h"
#include "app/Workspace.h"
#include "app/forms/frm_KTR_MaterialAuswahl.h"
#include "base/Platform.h"
#include "storage/DataSetFiles.h"
#include "support/ScriptedAsker.h"
#include "widgets/EntryBox.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace ponderix;

const std::filesystem::path kProgramFolder = std::filesystem::path(PONDERIX_BINARY_DIR) / "data";

struct FullTable {
    QTemporaryDir home;
    base::FixedPlatform platform;
    test::ScriptedAsker asker;
    std::unique_ptr<app::Workspace> ws;
    std::unique_ptr<app::MaterialSelection> selection;

    FullTable() {
        platform.appData = home.path().toStdString();
        platform.documents = home.path().toStdString();
        ws = std::make_unique<app::Workspace>(platform, kProgramFolder);
        ws->start(asker);
        ws->settings.runs = 2; // opening reads the file again, as on every later start
        std::vector<storage::MaterialRecord> table;
        for (int i = 0; i < storage::kMaxMaterials; ++i) {
            const std::string n = std::to_string((i * 7919) % 10007);
            table.push_back({{"Material " + n, i % 2 ? "EN " + n + " | further name" : "-",
                              std::to_string(1 + (i % 900) / 100.0), std::to_string(1 + i % 7), "210000",
                              "81000", i % 3 ? "Remark on " + n : "-", "0.0000117"}});
        }
        storage::writeMaterialTable(ws->dataFolder() / storage::kMaterialFileName, table);
        selection = std::make_unique<app::MaterialSelection>(*ws);
    }
};

void BM_OpenDialog(benchmark::State& state) {
    FullTable full;
    for (auto _ : state) {
        forms::frm_KTR_MaterialAuswahl dialog(*full.ws, *full.selection, full.asker);
        dialog.show();
        QApplication::processEvents();
        state.PauseTiming();
        dialog.close();
        state.ResumeTiming();
    }
}

void BM_SearchText(benchmark::State& state) {
    FullTable full;
    forms::frm_KTR_MaterialAuswahl dialog(*full.ws, *full.selection, full.asker);
    dialog.show();
    QApplication::processEvents();
    auto* text = dialog.findChild<widgets::EntryBox*>(QStringLiteral("sevText_sInput"));
    auto* search = dialog.findChild<QPushButton*>(QStringLiteral("cmd_Search"));
    int turn = 0;
    for (auto _ : state) {
        text->setText(++turn % 2 ? QStringLiteral("further") : QStringLiteral("remark"));
        search->click();
        QApplication::processEvents();
    }
}

void BM_Resort(benchmark::State& state) {
    FullTable full;
    forms::frm_KTR_MaterialAuswahl dialog(*full.ws, *full.selection, full.asker);
    dialog.show();
    QApplication::processEvents();
    QHeaderView* header = dialog.grid()->horizontalHeader();
    int column = 0;
    const int columns[] = {2, 4, 3, 9, 6};
    for (auto _ : state) {
        emit header->sectionClicked(columns[column++ % 5]);
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(BM_OpenDialog)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_SearchText)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Resort)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
