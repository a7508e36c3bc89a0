#pragma once
// The wizard's text tables (wizard::WizardTexts) read from the program's language texts.

#include "app/LanguageTexts.h"
#include "wizard/WizardViews.h"

namespace ponderix::app {

class WizardLanguageTexts : public wizard::WizardTexts {
public:
    explicit WizardLanguageTexts(const LanguageTexts& texts) : texts_(texts) {}
    std::string text(wizard::WizardTextTable table, int index) const override;

    // The language table that holds a wizard table.
    static TextTable tableOf(wizard::WizardTextTable table);

private:
    const LanguageTexts& texts_;
};

} // namespace ponderix::app
