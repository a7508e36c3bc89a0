#pragma once
// ValueFinderView: the value finder dialog as the core sees it — the value types, the search value with
// the type's symbol and unit, the two tolerances (one leading, the other derived and greyed), the hit grid
// with its bands and the row brought into view, the number of hits, the tip and the drawing of the
// selected hit's family.
//
// Flow: the main window owns one ValueFinderView for the whole run, so that the search parameters are
// there again at the next opening. `open` fills the type list and searches. Each event arrives with the
// texts of the three boxes; the search button (and opening) derives the tolerance that is not leading and
// searches the families in memory (engine::ValueSearch). The grid asks for the rows it shows (row).

#include "app/CalcView.h"
#include "app/GridView.h"
#include "engine/ValueFinder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ponderix::app {

class Workspace;

inline constexpr Rgb kValueHalfColour{236, 240, 113};
inline constexpr Rgb kValueTenthColour{205, 255, 35};
inline constexpr Rgb kValueExactColour{128, 255, 0};
inline constexpr Rgb kValueInputColour{240, 241, 245};
inline constexpr Rgb kValueDerivedColour{217, 219, 227};

struct ValueBoxView {
    std::string caption, text, unit;
    Rgb background = kValueInputColour;
    bool tabStop = true;
    bool operator==(const ValueBoxView&) const = default;
};

struct ValueFinderState {
    std::string title, heading;
    std::string typeCaption;
    ListView types; // the offered value types (name), each standing for its code
    ValueBoxView value, percent, absolute;
    std::string findCaption, exitCaption;
    std::string hitsCaption, hitsText;
    std::string lampTip;
    std::string tip;
    bool tipShown = false;
    std::vector<GridColumn> columns;
    std::size_t rowCount = 0;      // one row per hit; ValueFinderView::row gives the texts of a row
    int search = 0;                // counts the searches: the rows are new when it changed
    int scrollRow = 0;             // the row to bring into view, with three rows above it where possible
    std::filesystem::path drawing; // the selected hit's family drawing, empty for the empty drawing
    bool noDrawing = true;         // the empty drawing shows its text
    std::string noDrawingText;
};

struct ValueFinderTexts {
    std::string value, percent, absolute;
};

class ValueFinderView {
public:
    explicit ValueFinderView(Workspace& workspace);

    const ValueFinderState& state() const { return state_; }
    // Row `k` of the hit grid (0 ≤ k < state().rowCount): its texts are made when asked for, so that a
    // search with many hits costs no texts beyond the rows a window shows. The icon is the category
    // picture (category + 1).
    GridRow row(std::size_t k) const;

    // Prepares an opening: texts, the type list with the kept type, and a search of the kept values.
    void open();
    void chooseType(int code, const ValueFinderTexts& typed);
    // A tolerance box got the focus: it becomes the leading one, the other is set to 0 and greyed.
    void percentFocused(const ValueFinderTexts& typed);
    void absoluteFocused(const ValueFinderTexts& typed);
    void find(const ValueFinderTexts& typed);
    void inputLeft(const ValueFinderTexts& typed);
    // A hit row was selected (its id): its family's drawing.
    void hitSelected(int id);

private:
    void absorb(const ValueFinderTexts& typed);
    void showType();
    void showTolerances();
    void search();
    const engine::ValueType* type() const;

    Workspace& ws_;
    ValueFinderState state_;
    engine::ValueSearch search_; // the hits, and the memory of a search kept for the next
    // Kept until the program ends.
    int type_ = 0;
    double value_ = 0.0, percent_ = 0.0, absolute_ = 0.0;
    bool percentLeading_ = true;
};

} // namespace ponderix::app
