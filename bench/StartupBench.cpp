// Start-up to a usable main window (second start of a user, with the full default data): constructing
// the window and running its start-up order, offscreen. Reported in milliseconds per start.
#include "app/forms/frm_KTR_Main.h"
#include "base/Platform.h"
#include "support/MainWindow.h"
#include "support/ScriptedAsker.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const std::filesystem::path kProgramFolder = std::filesystem::path(PONDERIX_BINARY_DIR) / "data";

void BM_StartUp(benchmark::State& state) {
    QTemporaryDir home;
    ponderix::base::FixedPlatform platform;
    platform.appData = home.path().toStdString();
    platform.documents = home.path().toStdString();
    ponderix::test::ScriptedAsker asker;
    {
        // The first start imports the default data; it is not measured.
        ponderix::test::MainWindow first(platform, kProgramFolder, &asker);
        first.prepare({});
        first.close();
    }
    for (auto _ : state) {
        ponderix::test::MainWindow window(platform, kProgramFolder, &asker);
        if (!window.prepare({})) state.SkipWithError("start-up failed");
        window.show();
        QApplication::processEvents();
        state.PauseTiming();
        window.close();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
