// Any text as a block pasted from a spreadsheet into the wizard, as whole sizes or as the values of one
// information column, over a family of the default data of each category (and a new family): no crash,
// no read out of bounds; the preview's rows say why they do not fit, the insert takes exactly the fitting
// ones, the family keeps one cell per column in every size and one combination per size and material, and
// what the wizard stores writes to a family file that reads back and writes to the same bytes.
//
// The first input byte chooses the family and what is pasted, the second where; the rest is the text.
#include "FuzzSupport.h"
#include "base/MainCategory.h"
#include "storage/DataSetFiles.h"
#include "storage/FamilyFile.h"
#include "support/ScriptedAsker.h"
#include "wizard/WizardPaste.h"
#include "wizard/WizardState.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace {

using namespace ponderix;

constexpr std::array<std::string_view, 5> kDefaultFiles = {"0b.rdx", "1b.rdx", "3.rdx", "4.rdx", "5.rdx"};

// The first family of each table category's default data.
const std::array<storage::FamilyRecord, 5>& defaultFamilies() {
    static const std::array<storage::FamilyRecord, 5> families = [] {
        std::array<storage::FamilyRecord, 5> first;
        for (std::size_t k = 0; k < first.size(); ++k) {
            test::ScriptedAsker asker;
            std::vector<storage::FamilyRecord> read;
            const int category = base::kTableCategories[k];
            if (!storage::readFamilyFile(fuzz::installedData() / "rdx" / kDefaultFiles[k], category, read,
                                         asker) ||
                read.empty())
                std::abort();
            first[k] = read.front();
        }
        return first;
    }();
    return families;
}

void checkShape(const storage::FamilyRecord& family) {
    FUZZ_CHECK(family.sizes.size() <= std::size_t{storage::kMaxFamilySizes});
    FUZZ_CHECK(family.combinations.size() == family.sizes.size() * family.materials.size());
    for (const storage::SizeRow& row : family.sizes)
        FUZZ_CHECK(row.size() == family.infoColumns.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t choice = data[0] % 6;
    const bool values = (data[0] / 6) % 2 == 1;
    const int where = data[1];

    const int category = base::kTableCategories[choice % 5];
    wizard::WizardState state = choice < 5
                                    ? wizard::WizardState::editFamily(category, 0, defaultFamilies()[choice])
                                    : wizard::WizardState::newFamily(base::kCustomProfiles, 0);
    const int sizesBefore = state.sizeCount();
    wizard::PastePreview preview;
    if (values) {
        const int columns = state.infoColumnCount();
        const int column = where % (columns + 1);
        preview = wizard::previewValuePaste(state, column, where / (columns + 1), text);
        const int set = wizard::insertPastedValues(state, preview);
        FUZZ_CHECK(set == (column >= 1 && column < columns ? preview.fitting() : -1));
        FUZZ_CHECK(state.sizeCount() == sizesBefore);
    } else {
        preview = wizard::previewSizePaste(state, where, text);
        const int inserted = wizard::insertPastedSizes(state, preview);
        FUZZ_CHECK(inserted == preview.fitting());
        FUZZ_CHECK(state.sizeCount() == sizesBefore + inserted);
    }
    int line = 0;
    for (const wizard::PasteRow& row : preview.rows) {
        FUZZ_CHECK(row.line > line);
        line = row.line;
        if (row.problem == wizard::PasteProblem::ColumnCount) FUZZ_CHECK(row.found != row.expected);
        if (row.problem == wizard::PasteProblem::NoSize) FUZZ_CHECK(row.size >= sizesBefore);
        if (!row.fits()) (void)wizard::pasteProblemMessage(row, state).body(nullptr);
    }
    checkShape(state.family());

    test::ScriptedAsker asker;
    const storage::FamilyRecord stored = state.familyToStore();
    checkShape(stored);
    const std::string written = storage::familyFileBytes(state.category(), {stored});
    FUZZ_CHECK(!written.empty());
    std::vector<storage::FamilyRecord> reread;
    FUZZ_CHECK(storage::parseFamilyFile(written, state.category(), reread, asker));
    FUZZ_CHECK(asker.messages().empty() && reread.size() == 1);
    FUZZ_CHECK(reread.front().sizes.size() == stored.sizes.size());
    FUZZ_CHECK(storage::familyFileBytes(state.category(), reread) == written);
    return 0;
}
