#pragma once
// DeltaLCalc: the thermal expansion calculator as the core sees it — the material (name, density and
// expansion coefficient), the initial length with its unit, the temperature difference and the change of
// length with the two resulting lengths.
//
// Flow: the main window owns one DeltaLCalc for the whole run, so that the temperature difference is
// there again at the next opening. `open` takes the material and the length of the body calculated in the
// main window; the events arrive with the texts of the two input boxes; choosing a unit, a material
// (from the material dialog) or the calculate button computes.

#include "app/CalcView.h"
#include "storage/MaterialFile.h"

#include <string>

namespace ponderix::base {
class Asker;
} // namespace ponderix::base

namespace ponderix::app {

class Workspace;

struct DeltaLCalcState {
    std::string title, heading;
    std::string materialCaption, densityCaption, coefficientCaption;
    std::string materialText, densityText, coefficientText;
    std::string densityUnit, coefficientUnit;
    std::string lengthCaption, lengthText;
    std::string unitCaption;
    ListView units;         // the length units (unit, description)
    std::string lengthUnit; // the chosen unit, beside the length and the three results
    std::string deltaTCaption, deltaTText, deltaTUnit;
    std::string deltaLCaption, plusCaption, minusCaption;
    std::string deltaLText, plusText, minusText;
    std::string materialButton, calculateCaption, infoCaption, exitCaption;
};

struct DeltaLTexts {
    std::string length;
    std::string deltaT;
};

class DeltaLCalc {
public:
    DeltaLCalc(Workspace& workspace, base::Asker& asker);

    const DeltaLCalcState& state() const { return state_; }

    // Prepares an opening from the main window's current body: its material (the family material of a
    // profile or sheet, else the current material), its length where it has one (prismatic bodies: the
    // type's last entry; profiles: the profile length) and the unit of that length.
    void open();
    void calculate(const DeltaLTexts& typed);
    void unitChosen(int row, const DeltaLTexts& typed);
    // The material dialog handed back a material: message 172 when it has no expansion coefficient.
    void materialApplied(const storage::MaterialRecord& record, const DeltaLTexts& typed);
    // cmd_Info: message 171.
    void info();
    // An input box was left: its text becomes the number it reads as.
    void inputLeft(const DeltaLTexts& typed);

private:
    void absorb(const DeltaLTexts& typed);
    void setMaterial(const storage::MaterialRecord& record);
    void compute();

    Workspace& ws_;
    base::Asker& asker_;
    DeltaLCalcState state_;
    int unit_ = 2;
    double length_ = 0.0;
    double alpha_ = 0.0;
    double deltaT_ = 0.0; // kept until the program ends
};

} // namespace ponderix::app
