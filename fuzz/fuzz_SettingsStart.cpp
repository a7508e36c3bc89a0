// Any bytes as the user's settings file, read at the start of the program (which runs on the repository's
// installation data) and then used by the windows that show what it holds: the calculator (decimals,
// favourite materials), the main window (recent lists, access modes), the settings dialog (every page),
// the parts-list grid (column widths), the material dialog (its columns) and the area calculator (its
// decimals). No crash, no read out of bounds, no undefined behaviour; the start keeps the decimals within
// 0..7.
//
// The settings file is a text file that users and administrators edit by hand.
#include "FuzzSupport.h"
#include "StartedProgram.h"
#include "app/AreaCalc.h"
#include "app/CalcView.h"
#include "app/MainView.h"
#include "app/MaterialSelection.h"
#include "app/PartsListSession.h"
#include "app/SettingsDialog.h"
#include "support/ScriptedListWindows.h"
#include "support/ShownFieldTexts.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ponderix;
    fuzz::StartedProgram& p = fuzz::startedProgram();
    p.reset();
    app::Workspace& ws = p.ws();
    fuzz::scratch().write(ws.folders.settingsFile(), {reinterpret_cast<const char*>(data), size});
    // The start's steps that take the settings: the file, then the language it names.
    ws.readSettings();
    FUZZ_CHECK(ws.settings.decimal >= 0 && ws.settings.decimal <= 7 &&
               ws.calc.decimals == ws.settings.decimal);
    if (!ws.readLanguageTexts()) std::abort(); // German is always there to fall back on

    app::CalcView calc(ws, p.asker);
    calc.resetCatalogue(test::shownFieldTexts(calc.state()));
    calc.selectCategory(base::kStandardProfiles, test::shownFieldTexts(calc.state()));
    calc.calculate(test::shownFieldTexts(calc.state()));

    test::ScriptedListWindows windows;
    app::PartsListSession session(ws, p.asker, windows);
    app::MainView main(ws, &session);
    main.refresh();

    app::SettingsDialog dialog(ws, p.asker);
    dialog.open(); // every page's state

    app::MaterialSelection materials(ws);
    materials.open(p.asker);
    app::AreaCalc area(ws, p.asker);
    area.open(true);
    return 0;
}
