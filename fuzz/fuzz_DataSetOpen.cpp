// Any bytes as one file of the shared data folder — the material table, a family file, a picture list or
// the exchange-rate table, chosen by the first input byte — read by the program running on the
// repository's default data, and then used: the calculator shows each category of that file with its
// first families, sizes and materials and calculates them, with every currency for the price; a
// calculation is taken into a parts list, which writes and reads back; the material dialog lists the
// table; the value finder searches every family; the wizard shows each view of the first families. No
// crash, no read out of bounds, no undefined behaviour.
//
// The data folder is shared by several workstations and its files are edited by hand and by other
// programs, so any of them may hold anything.
#include "FuzzSupport.h"
#include "StartedProgram.h"
#include "app/CalcView.h"
#include "app/MaterialSelection.h"
#include "app/ValueFinder.h"
#include "base/MainCategory.h"
#include "partslist/PartsListFile.h"
#include "storage/DataSetFiles.h"
#include "storage/SafeFile.h"
#include "support/ShownFieldTexts.h"
#include "wizard/WizardState.h"
#include "wizard/WizardViews.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

using namespace ponderix;

// How far each list is walked: enough to reach every kind of row (every event rebuilds the whole view,
// which costs most of an input), few enough for thousands of inputs.
constexpr int kFamiliesShown = 2;
constexpr std::size_t kMaterialsChosen = 2;
constexpr int kCurrenciesChosen = 6;

enum class FileKind { Materials, Family, Pictures, ExchangeRates };

struct DataFile {
    FileKind kind;
    int category = 0; // family files and picture lists
};

constexpr DataFile kFiles[] = {
    {FileKind::Materials},
    {FileKind::Family, base::kStandardProfiles},
    {FileKind::Family, base::kStandardSheets},
    {FileKind::Family, base::kCustomProfiles},
    {FileKind::Family, base::kCustomSheets},
    {FileKind::Family, base::kCustomParts},
    {FileKind::Pictures, base::kCustomProfiles},
    {FileKind::Pictures, base::kCustomSheets},
    {FileKind::Pictures, base::kCustomParts},
    {FileKind::ExchangeRates},
};

std::filesystem::path fileOf(const DataFile& file, const std::filesystem::path& folder) {
    switch (file.kind) {
    case FileKind::Materials:
        return folder / storage::kMaterialFileName;
    case FileKind::Family:
        return folder / storage::familyFileName(file.category);
    case FileKind::Pictures:
        return folder / storage::pictureFileName(file.category);
    case FileKind::ExchangeRates:
        return folder / storage::kExchangeRateFileName;
    }
    return {};
}

struct NoTexts : wizard::WizardTexts {
    std::string text(wizard::WizardTextTable, int) const override { return {}; }
};

// The default bytes of each file of kFiles, put back after an input replaced one.
const std::vector<std::string>& defaultFiles(const app::Workspace& ws) {
    static const std::vector<std::string> files = [&] {
        std::vector<std::string> bytes;
        for (const DataFile& file : kFiles)
            if (storage::readWholeFile(fileOf(file, ws.dataFolder()), bytes.emplace_back()) !=
                storage::ReadStatus::Ok)
                std::abort();
        return bytes;
    }();
    return files;
}

// The file read again as the program reads it after another workstation changed it.
void readAgain(app::Workspace& ws, const DataFile& file, base::Asker& asker) {
    switch (file.kind) {
    case FileKind::Materials:
        ws.readMaterials(asker);
        break;
    case FileKind::Family:
    case FileKind::Pictures:
        ws.data.loadCategory(file.category, asker);
        break;
    case FileKind::ExchangeRates:
        ws.loadExchangeRates(asker);
        break;
    }
}

// The calculator on `category`: its first families, sizes and materials, calculated; the first
// currencies for the price; the last calculation taken into a parts list written and read back.
void calculateCategory(app::Workspace& ws, base::Asker& asker, int category) {
    app::CalcView calc(ws, asker);
    const auto typed = [&] { return test::shownFieldTexts(calc.state()); };
    calc.resetCatalogue(typed());
    calc.setEntryMode(partslist::PartsListEntryMode::New, typed());
    calc.selectCategory(category, typed());
    const int types = std::min(static_cast<int>(calc.state().typeButtons[category].size()), kFamiliesShown);
    for (int t = 0; t < types; ++t) {
        calc.selectType(t, typed());
        // the first and the last size, and the first materials at the last one
        const auto sizes = calc.state().sizes.items;
        if (sizes.size() > 1) calc.sizeChosen(sizes.front().value, typed());
        if (!sizes.empty()) calc.sizeChosen(sizes.back().value, typed());
        const auto materials = calc.state().materials.items;
        for (std::size_t m = 0; m < materials.size() && m < kMaterialsChosen; ++m)
            calc.materialChosen(materials[m].value, typed());
        calc.hgToggled(true, typed());
        calc.calculate(typed());
    }
    for (int row = 0; row <= std::min(ws.units.currency.rowCount(), kCurrenciesChosen) + 1; ++row)
        calc.unitChosen(units::UnitSelector::PResults, row, typed());
    if (const auto entry = calc.takeOverEntry(typed())) {
        partslist::PartsList list;
        list.entries.push_back(*entry);
        list.entries.back()[partslist::field::kId] = "1";
        const std::string bytes = partslist::partsListBytes(list);
        partslist::PartsList again;
        FUZZ_CHECK(partslist::parsePartsList(bytes, again, asker));
        FUZZ_CHECK(partslist::partsListBytes(again) == bytes);
    }
}

void showWizard(const app::Workspace& ws, int category) {
    const NoTexts texts;
    const auto& families = ws.data.families(category);
    for (std::size_t f = 0; f < families.size() && f < std::size_t{kFamiliesShown}; ++f) {
        const auto state = wizard::WizardState::editFamily(category, static_cast<int>(f), families[f]);
        (void)wizard::wizardWindowState(state, texts);
        (void)wizard::designationViewState(state, texts, ws.folders.programFolder);
        (void)wizard::materialsViewState(state, texts);
        (void)wizard::infoColumnsGrid(state, texts);
        (void)wizard::sizesGrid(state, texts);
        (void)wizard::combinationsGrid(state, texts, ws.units.price);
    }
}

void findValues(app::Workspace& ws) {
    app::ValueFinderView finder(ws);
    finder.open();
    for (const engine::ValueType& type : ws.valueTypes) {
        finder.chooseType(type.code, {"10", "90", "0"});
        finder.find({"10", "90", "0"});
        for (std::size_t k = 0; k < finder.state().rowCount && k < 4; ++k)
            (void)finder.row(k);
    }
}

void listMaterials(app::Workspace& ws, base::Asker& asker) {
    app::MaterialSelection dialog(ws);
    dialog.open(asker);
    const auto rows = dialog.state().rows;
    for (std::size_t k = 0; k < rows.size() && k < kMaterialsChosen; ++k)
        dialog.select(rows[k].id);
    app::CalcView calc(ws, asker);
    calc.resetCatalogue(test::shownFieldTexts(calc.state()));
    if (const storage::MaterialRecord* record = dialog.selectedRecord())
        calc.materialApplied(*record, test::shownFieldTexts(calc.state()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::StartedProgram& p = fuzz::startedProgram();
    app::Workspace& ws = p.ws();
    const std::size_t choice = data[0] % std::size(kFiles);
    const DataFile& file = kFiles[choice];
    const std::string& original = defaultFiles(ws)[choice];
    fuzz::scratch().write(fileOf(file, ws.dataFolder()), {reinterpret_cast<const char*>(data) + 1, size - 1});
    readAgain(ws, file, p.asker);

    switch (file.kind) {
    case FileKind::Materials:
        listMaterials(ws, p.asker);
        calculateCategory(ws, p.asker, base::kPrismatic);
        calculateCategory(ws, p.asker, base::kStandardProfiles);
        break;
    case FileKind::Family:
    case FileKind::Pictures:
        calculateCategory(ws, p.asker, file.category);
        showWizard(ws, file.category);
        findValues(ws);
        break;
    case FileKind::ExchangeRates:
        calculateCategory(ws, p.asker, base::kCustomParts);
        break;
    }
    fuzz::scratch().write(fileOf(file, ws.dataFolder()), original);
    p.reset();
    return 0;
}
