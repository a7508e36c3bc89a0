// Any bytes as a type table (the value types "vftyp.rdb" and the information types "wiztyp.rdb"), read from
// a file as the program reads them: no crash, no read out of bounds, a message exactly when the read
// failed (and then no types), one type per row numbered from 1; and the information column editor, which
// lists the types and takes one over into a column, chooses every type it lists without a fault.
#include "FuzzSupport.h"
#include "engine/ValueFinder.h"
#include "support/ScriptedAsker.h"
#include "wizard/InfoColumnEditor.h"
#include "wizard/WizardViews.h"

#include <cstdint>
#include <string_view>

namespace {

struct NoTexts : ponderix::wizard::WizardTexts {
    std::string text(ponderix::wizard::WizardTextTable, int) const override { return {}; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ponderix;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    test::ScriptedAsker asker;
    std::vector<engine::ValueType> types{{1, "stale", "", ""}};
    const bool read = engine::readValueTypes(fuzz::scratch().write("types.rdb", bytes), types, asker);
    FUZZ_CHECK(read == asker.messages().empty());
    FUZZ_CHECK(read || types.empty());
    for (std::size_t k = 0; k < types.size(); ++k)
        FUZZ_CHECK(types[k].code == static_cast<int>(k) + 1);

    // A column of the first type's code (or of a code the table lacks), edited.
    const std::string code = types.empty() ? "7" : std::to_string(types.front().code);
    wizard::InfoColumnEditor editor(wizard::EditorMode::Edit, {code, "name", "-", "-"}, types, NoTexts{});
    const int listed = static_cast<int>(editor.state().types.size());
    FUZZ_CHECK(listed <= static_cast<int>(types.size()));
    for (int k = -1; k <= listed; ++k) {
        editor.typeChosen(k, {"typed", "t", "mm"});
        const storage::InfoColumn column = editor.apply({"typed", "t", "mm"});
        if (k >= 0 && k < listed)
            FUZZ_CHECK(column.code == std::to_string(editor.state().types[static_cast<std::size_t>(k)].code));
    }
    return 0;
}
