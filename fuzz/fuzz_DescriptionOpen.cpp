// Any bytes as a body description of the language folder ("trans.txt", "solid.txt" or "extra.txt") or as
// its area figures ("areacalc.txt"), chosen by the first input byte, read as the program reads them and
// then used: the calculator sets up the entries of a type of that category (the second byte) and of its
// first type, with their captions and units, calculates with every entry 2 and takes the body into a parts
// list; the area calculator sets up a figure and calculates it. No crash, no read out of bounds, no
// undefined behaviour.
//
// The description files come with the installation, but translators and administrators edit them.
#include "FuzzSupport.h"
#include "StartedProgram.h"
#include "app/AreaCalc.h"
#include "app/CalcView.h"
#include "engine/BodyDescription.h"
#include "partslist/PartsListFile.h"
#include "storage/SafeFile.h"
#include "support/ShownFieldTexts.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using namespace ponderix;

struct DescriptionFile {
    std::string_view name;
    int category; // -1: the area figures
};

constexpr DescriptionFile kFiles[] = {{"trans.txt", base::kPrismatic},
                                      {"solid.txt", base::kSolid},
                                      {"extra.txt", base::kExtra},
                                      {"areacalc.txt", -1}};

fuzz::StartedProgram& program() {
    static fuzz::StartedProgram started(fuzz::copiedInstallation());
    return started;
}

// The installed bytes of each file of kFiles, put back after an input replaced one.
const std::string& installedBytes(const app::Workspace& ws, std::size_t k) {
    static const std::vector<std::string> files = [&] {
        std::vector<std::string> bytes;
        for (const DescriptionFile& file : kFiles)
            if (storage::readWholeFile(ws.languageFolder() / file.name, bytes.emplace_back()) !=
                storage::ReadStatus::Ok)
                std::abort();
        return bytes;
    }();
    return files[k];
}

engine::BodyDescription& descriptionOf(app::Workspace& ws, int category) {
    return category == base::kPrismatic ? ws.trans : category == base::kSolid ? ws.solid : ws.extra;
}

app::FieldTexts typedTwos(const app::CalcViewState& state) {
    app::FieldTexts typed = test::shownFieldTexts(state);
    for (std::string& entry : typed.entries)
        entry = "2";
    return typed;
}

void calculateTypes(app::Workspace& ws, base::Asker& asker, int category, int type) {
    app::CalcView calc(ws, asker);
    calc.resetCatalogue(test::shownFieldTexts(calc.state()));
    calc.setEntryMode(partslist::PartsListEntryMode::New, test::shownFieldTexts(calc.state()));
    calc.selectCategory(category, test::shownFieldTexts(calc.state()));
    for (const int t : {type, 0}) {
        calc.selectType(t, test::shownFieldTexts(calc.state()));
        calc.calculate(typedTwos(calc.state()));
    }
    if (const auto entry = calc.takeOverEntry(typedTwos(calc.state()))) {
        partslist::PartsList list;
        list.entries.push_back(*entry);
        list.entries.back()[partslist::field::kId] = "1";
        partslist::PartsList again;
        FUZZ_CHECK(partslist::parsePartsList(partslist::partsListBytes(list), again, asker));
    }
}

void calculateFigure(app::Workspace& ws, base::Asker& asker, int figure) {
    app::AreaCalc area(ws, asker);
    area.open(true);
    app::AreaTexts typed;
    for (std::string& entry : typed.entries)
        entry = "2";
    typed.pieces = "3";
    area.selectFigure(figure, typed);
    area.calculate(typed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    fuzz::StartedProgram& p = program();
    p.reset();
    app::Workspace& ws = p.ws();
    const std::size_t choice = data[0] % std::size(kFiles);
    const DescriptionFile& file = kFiles[choice];
    const std::filesystem::path path = ws.languageFolder() / file.name;
    const std::string& installed = installedBytes(ws, choice);
    fuzz::scratch().write(path, {reinterpret_cast<const char*>(data) + 2, size - 2});

    if (file.category >= 0) {
        engine::loadBodyDescription(path, descriptionOf(ws, file.category), p.asker);
        calculateTypes(ws, p.asker, file.category, data[1] % engine::kMaxTypes);
    } else {
        calculateFigure(ws, p.asker, data[1] % app::kFigureCount);
    }
    fuzz::scratch().write(path, installed);
    return 0;
}
