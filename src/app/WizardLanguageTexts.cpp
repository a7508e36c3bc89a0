#include "app/WizardLanguageTexts.h"

namespace ponderix::app {

TextTable WizardLanguageTexts::tableOf(wizard::WizardTextTable table) {
    using W = wizard::WizardTextTable;
    switch (table) {
    case W::txtWizStart:
        return TextTable::txtWizStart;
    case W::txtWiz1:
        return TextTable::txtWiz1;
    case W::txtWiz2:
        return TextTable::txtWiz2;
    case W::txtWiz3:
        return TextTable::txtWiz3;
    case W::txtWiz4:
        return TextTable::txtWiz4;
    case W::txtWiz5:
        return TextTable::txtWiz5;
    case W::txtWiz6:
        return TextTable::txtWiz6;
    case W::txtWiz7:
        return TextTable::txtWiz7;
    case W::txtWiz8:
        return TextTable::txtWiz8;
    case W::txtWiz9:
        return TextTable::txtWiz9;
    case W::txtWizInfo:
        return TextTable::txtWizInfo;
    case W::txtWizGeo:
        return TextTable::txtWizGeo;
    }
    return TextTable::txtWiz1;
}

std::string WizardLanguageTexts::text(wizard::WizardTextTable table, int index) const {
    return texts_.text(tableOf(table), index);
}

} // namespace ponderix::app
