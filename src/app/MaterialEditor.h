#pragma once
// MaterialEditor: the material editor (frm_KTR_MaterialEdit) as the core sees it — one material record
// added, copied, edited or re-created from a parts-list entry.
//
// Flow: the caller builds the editor with the language texts, the unit tables, the mode and the source
// record; the editor takes the start values of the mode from it and computes a `MaterialEditorState`:
// heading and captions, the texts of the boxes (line breaks of the further designations and the remarks
// restored from " | ", numbers written with "."), the class list with the chosen class, the density
// units with the chosen one, whether the moduli and the expansion coefficient can be typed, and the box
// that takes the focus. The window copies that state onto its widgets and forwards each event with the
// texts its boxes hold (`MaterialEditorTexts`). `apply` checks the designation (message 301) and the
// density (message 302) through the Asker; when both hold it builds the new record, which the caller
// takes with `record()` and stores (appending, counting and writing the table under the material lock
// are the caller's). Cancelling needs nothing of the editor: the source record is never changed.

#include "app/CalcView.h"
#include "storage/MaterialFile.h"
#include "units/UnitTable.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ponderix::base {
class Asker;
} // namespace ponderix::base

namespace ponderix::app {

class LanguageTexts;

enum class MaterialEditorMode {
    Add,       // a new material from the start values
    Copy,      // a new material from all fields of the source
    Edit,      // the source material changed
    FromEntry, // a parts-list entry's material re-created: its designation, density and class
};

// The boxes of the editor that take text, in keyboard order.
enum class MaterialBox { Bez1, Bez2, Rho, Emodul, Gmodul, WKoeff, Bem };

// The longest designation and the longest further designations and remarks, in characters.
inline constexpr std::size_t kBez1MaxLength = 255;
inline constexpr std::size_t kMultiLineMaxLength = 512;

// The texts of the boxes: what the window shows, and what it forwards with every event.
struct MaterialEditorTexts {
    std::string bez1;   // sevText_sInput(0), designation
    std::string bez2;   // sevText_sInput(1), further designations, line breaks "\n"
    std::string rho;    // sevText_dInput(0), density in the chosen unit
    std::string emodul; // sevText_dInput(1), N/mm²
    std::string gmodul; // sevText_dInput(2), N/mm²
    std::string wKoeff; // sevText_dInput(3), 1/K
    std::string bem;    // sevText_sInput(2), remarks, line breaks "\n"
    bool operator==(const MaterialEditorTexts&) const = default;
};

struct MaterialEditorState {
    std::string windowTitle; // the program title
    std::string heading;     // new material (add, copy, from an entry) or edit material

    // Captions of the boxes, the unit labels of the moduli and the coefficient, the buttons.
    std::string bez1Caption, bez2Caption, classCaption, rhoCaption, unitCaption;
    std::string emodulCaption, gmodulCaption, wKoeffCaption, bemCaption;
    std::string modulusUnit;     // beside emodul and gmodul
    std::string coefficientUnit; // beside w_koeff
    std::string applyCaption, exitCaption;

    MaterialEditorTexts texts;
    ListView classes;           // one row per class (its name and icon), value = class 1..7
    ListView densityUnits;      // cells symbol and description, value = row of the density table
    std::string rhoUnit;        // the density box's unit label: the chosen unit's symbol
    bool modulusEnabled = true; // the moduli and the expansion coefficient can be typed

    // The box that takes the focus with its text selected (set by the event that asks for it only).
    std::optional<MaterialBox> focus;
};

class MaterialEditor {
public:
    // `programFolder` gives the class icons (gfx/icons/class_k.svg); empty: the class list has none.
    MaterialEditor(const LanguageTexts& texts, const units::UnitTables& units, MaterialEditorMode mode,
                   const storage::MaterialRecord& source, const std::filesystem::path& programFolder = {});

    MaterialEditorMode mode() const { return mode_; }
    const MaterialEditorState& state() const { return state_; }

    // A class chosen in the class drop-down: classes 5 and 6 set the moduli and the coefficient to "0"
    // and disable them, the others enable them.
    void classChosen(int materialClass, const MaterialEditorTexts& typed);
    // A density unit (row of the density table) chosen: only the unit label changes; the number typed is
    // read in the new unit.
    void unitChosen(int row, const MaterialEditorTexts& typed);
    // A box left: a number box shows the number its text reads as.
    void boxLeft(MaterialBox box, const MaterialEditorTexts& typed);
    // The apply button. An empty designation (message 301) or a density that is not a positive number in
    // the chosen unit (message 302) is reported through `asker` and focused; the editor stays open and
    // false is returned. Otherwise the new record is built (see record()) and true is returned.
    bool apply(const MaterialEditorTexts& typed, base::Asker& asker);

    // After apply returned true: the record with the new values. Before: the start values.
    const storage::MaterialRecord& record() const { return record_; }

private:
    int chosenClass() const;
    int chosenUnitRow() const;
    void setClass(int materialClass);
    void setUnit(int row);
    void absorb(const MaterialEditorTexts& typed);

    MaterialEditorMode mode_;
    units::UnitTable density_;
    MaterialEditorState state_;
    storage::MaterialRecord record_;
};

// The first `limit` characters (not bytes) of a UTF-8 text; a character is never cut in two.
std::string capCharacters(std::string_view text, std::size_t limit);

} // namespace ponderix::app
