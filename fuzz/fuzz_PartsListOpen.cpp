// Any bytes as a parts-list file opened in the program, which runs on the repository's installation data:
// the list is read, checked against the family tables and shown in the grid with its totals, copied to
// the clipboard as text and as a table, laid out for printing, and its first entries are loaded into the
// calculator as for editing (body, material, dimensions, units, price) and calculated. No crash, no read
// out of bounds, no undefined behaviour; the grid shows one row per entry and the calculator's state
// stays within its categories and types.
//
// A list comes from another workstation or an older program version, so every field may hold anything.
#include "FuzzSupport.h"
#include "StartedProgram.h"
#include "app/CalcView.h"
#include "app/PartsListPrint.h"
#include "app/PartsListSession.h"
#include "app/PartsListView.h"
#include "app/ProgramVersion.h"
#include "support/ScriptedListWindows.h"
#include "support/ShownFieldTexts.h"

#include <cstdint>
#include <string_view>

namespace {

using namespace ponderix;

// Loading an entry into the calculator costs a read of the material table; the first entries suffice to
// reach every kind of body.
constexpr int kEntriesLoaded = 8;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StartedProgram& p = fuzz::startedProgram();
    p.reset();
    app::Workspace& ws = p.ws();
    const std::string path = fuzz::scratch().write("list.trz", {reinterpret_cast<const char*>(data), size});

    test::ScriptedListWindows windows;
    app::PartsListSession session(ws, p.asker, windows);
    const bool opened = session.openPath(path, false);
    const partslist::PartsList& list = session.list();
    if (opened) {
        FUZZ_CHECK(session.view().rows.size() == list.entries.size());
        (void)session.copyText();
        (void)app::partsListCopyHtml(session.view(), ws.settings.trzsetcopy);
        (void)app::partsListPrintout(
            {session.view(), list, ws.settings.trzsetprint, ws.texts, app::kProgramVersion, "14.12.2026"});

        app::CalcView calc(ws, p.asker);
        calc.resetCatalogue(test::shownFieldTexts(calc.state()));
        const int loaded = std::min(static_cast<int>(list.entries.size()), kEntriesLoaded);
        for (int k = 0; k < loaded; ++k) {
            const auto& entry = list.entries[static_cast<std::size_t>(k)];
            (void)calc.loadEntry(entry, partslist::PartsListEntryMode::Edit,
                                 test::shownFieldTexts(calc.state()));
            FUZZ_CHECK(ws.calc.hauswahl >= 0 && ws.calc.hauswahl < base::kCategoryCount);
            FUZZ_CHECK(ws.calc.currentType() >= 0 && ws.calc.currentType() < engine::kTypesPerCategory);
        }
    }
    session.releaseLock();
    return 0;
}
