#include "app/DensityCalc.h"

#include "app/Workspace.h"
#include "base/NumberText.h"
#include "engine/DrawingFile.h"
#include "storage/MaterialFile.h"

namespace ponderix::app {

namespace {

using materials::ToleranceMode;
using storage::MaterialRecord;

// The percent sign beside the percent tolerance: a symbol, the same in every language.
constexpr std::string_view kPercentUnit = "%";

std::size_t at(DensityBox box) {
    return static_cast<std::size_t>(box);
}

// The columns of the hit list: key, caption (an entry of the material grid's captions, or -1 for the
// deviation's own caption), width in twips, alignment, hidden, picture.
struct HitColumn {
    const char* key;
    int caption;
    int widthTwips;
    CellAlign align;
    bool hidden = false;
    bool picture = false;
};
constexpr int kDeviationCaption = -1;
constexpr HitColumn kHitColumns[] = {
    {"id", 0, 1, CellAlign::Right, true},     {"ico", 1, 350, CellAlign::Centre, false, true},
    {"bez1", 2, 2800, CellAlign::Left},       {"bez2", 3, 4000, CellAlign::Left},
    {"rho", 4, 1300, CellAlign::Right},       {"tol", kDeviationCaption, 1200, CellAlign::Right},
    {"ico_id", 5, 0, CellAlign::Right, true}, {"emodul", 6, 1100, CellAlign::Right},
    {"gmodul", 7, 1100, CellAlign::Right},    {"w_koeff", 8, 1100, CellAlign::Right},
    {"bem", 9, 1100, CellAlign::Left},
};

} // namespace

DensityCalc::DensityCalc(Workspace& workspace) : ws_(workspace) {}

const units::UnitTable& DensityCalc::unitTable(DensityUnit unit) const {
    switch (unit) {
    case DensityUnit::Mass:
        return ws_.units.mass;
    case DensityUnit::Volume:
        return ws_.units.volume;
    case DensityUnit::Density:
        break;
    }
    return ws_.units.density;
}

void DensityCalc::open() {
    if (base::readNumber(text(DensityBox::TolerancePercent)) == 0.0 &&
        base::readNumber(text(DensityBox::Tolerance)) == 0.0)
        text(DensityBox::TolerancePercent) = base::formatNumber(materials::kDefaultTolerancePercent);
    listHits();
    refresh();
}

void DensityCalc::absorb(const DensityTexts& typed) {
    texts_ = typed.boxes;
}

void DensityCalc::boxFocused(DensityBox box, const DensityTexts& typed) {
    absorb(typed);
    if (box == DensityBox::TolerancePercent) {
        mode_ = ToleranceMode::Percent;
        text(DensityBox::Tolerance) = "0";
    } else if (box == DensityBox::Tolerance) {
        mode_ = ToleranceMode::Absolute;
        text(DensityBox::TolerancePercent) = "0";
    }
    refresh();
}

void DensityCalc::boxLeft(DensityBox box, const DensityTexts& typed) {
    absorb(typed);
    text(box) = base::normaliseEntryText(text(box));
    refresh();
}

void DensityCalc::unitChosen(DensityUnit unit, int row, const DensityTexts& typed) {
    absorb(typed);
    unitRows_[static_cast<std::size_t>(unit)] = row;
    compute();
}

void DensityCalc::calculate(const DensityTexts& typed) {
    absorb(typed);
    compute();
}

void DensityCalc::compute() {
    materials::DensityInput input;
    input.mass = base::readNumber(text(DensityBox::Mass));
    input.massUnit = unitRow(DensityUnit::Mass);
    input.volume = base::readNumber(text(DensityBox::Volume));
    input.volumeUnit = unitRow(DensityUnit::Volume);
    input.mode = mode_;
    input.tolerancePercent = base::readNumber(text(DensityBox::TolerancePercent));
    input.tolerance = base::readNumber(text(DensityBox::Tolerance));
    result_ = materials::computeDensity(input, ws_.units.mass, ws_.units.volume);
    // Every box shows its value again, the derived tolerance the one just derived. Without a density
    // the entered tolerance stays as typed (it counts again once there is a volume).
    text(DensityBox::Mass) = base::formatNumber(input.mass);
    text(DensityBox::Volume) = base::formatNumber(input.volume);
    text(DensityBox::TolerancePercent) = base::formatNumber(result_.tolerancePercent);
    text(DensityBox::Tolerance) =
        base::formatNumber(mode_ == ToleranceMode::Percent ? result_.tolerance : input.tolerance);
    listHits();
    refresh();
}

void DensityCalc::listHits() {
    hits_ = materials::findDensityHits(ws_.materials, result_.density, result_.tolerance, ws_.calc.decimals);
}

void DensityCalc::refresh() {
    const auto txt = [&](int index) { return ws_.texts.text(TextTable::txtDensity, index); };
    DensityCalcState& s = state_;
    s.title = txt(1);
    s.heading = txt(2);
    s.exitCaption = txt(3);
    s.calculateCaption = txt(4);

    const int captions[kDensityBoxCount] = {5, 6, 8, 9};
    for (std::size_t k = 0; k < s.boxes.size(); ++k) {
        DensityBoxView& box = s.boxes[k];
        box.caption = txt(captions[k]);
        box.text = texts_[k];
        box.background = kDensityInputColour;
        box.tabStop = true;
    }
    s.boxes[at(DensityBox::Mass)].unitText = ws_.units.mass.unit(unitRow(DensityUnit::Mass));
    s.boxes[at(DensityBox::Volume)].unitText = ws_.units.volume.unit(unitRow(DensityUnit::Volume));
    s.boxes[at(DensityBox::TolerancePercent)].unitText = std::string(kPercentUnit);
    // the absolute tolerance is a density in kg/dm³, the unit of the density table's initial row
    s.boxes[at(DensityBox::Tolerance)].unitText = ws_.units.density.unit(materials::kInitialDensityUnit);
    DensityBoxView& derived =
        s.boxes[at(mode_ == ToleranceMode::Percent ? DensityBox::Tolerance : DensityBox::TolerancePercent)];
    derived.background = kDensityResultColour;
    derived.tabStop = false;

    for (int u = 0; u < kDensityUnitCount; ++u)
        s.units[static_cast<std::size_t>(u)] =
            unitList(unitTable(static_cast<DensityUnit>(u)), unitRow(static_cast<DensityUnit>(u)));

    const int decimals = ws_.calc.decimals;
    s.densityCaption = txt(7);
    s.densityText = base::formatDisplay(
        ws_.units.density.fromBase(result_.density, unitRow(DensityUnit::Density)), decimals);
    s.densityUnit = ws_.units.density.unit(unitRow(DensityUnit::Density));
    s.hitsCaption = txt(10);
    s.hitsText = std::to_string(hits_.size());

    s.columns.clear();
    for (const HitColumn& c : kHitColumns) {
        const std::string caption =
            c.caption == kDeviationCaption ? txt(11) : ws_.texts.text(TextTable::txtMatSelect4, c.caption);
        s.columns.push_back({c.key, caption, c.widthTwips, c.align, c.hidden, c.picture});
    }
    s.rows.clear();
    for (const materials::DensityHit& hit : hits_) {
        const MaterialRecord& m = ws_.materials[static_cast<std::size_t>(hit.number - 1)];
        GridRow row;
        row.id = hit.number;
        row.icon = base::readInteger(m[MaterialRecord::kIcoId]);
        // numbers as the material grid writes them
        const auto number = [&](int field) { return base::formatNumber(base::readNumber(m[field])); };
        row.cells = {std::to_string(hit.number),      "",
                     m[MaterialRecord::kBez1],        m[MaterialRecord::kBez2],
                     number(MaterialRecord::kRho),    base::formatNumber(hit.deviation),
                     number(MaterialRecord::kIcoId),  number(MaterialRecord::kEmodul),
                     number(MaterialRecord::kGmodul), number(MaterialRecord::kWKoeff),
                     m[MaterialRecord::kBem]};
        switch (hit.band) {
        case materials::MatchBand::Half:
            row.coloured = true;
            row.background = kHalfMatchColour;
            break;
        case materials::MatchBand::Tenth:
            row.coloured = true;
            row.background = kTenthMatchColour;
            break;
        case materials::MatchBand::Exact:
            row.coloured = true;
            row.background = kExactMatchColour;
            break;
        case materials::MatchBand::None:
            break;
        }
        s.rows.push_back(std::move(row));
    }
    const materials::HitScroll scroll = materials::hitScroll(hits_);
    s.scrollRow = scroll.row;
    s.topRow = scroll.topRow;

    s.classIcons.clear();
    const std::filesystem::path gfx = engine::drawingFolder(ws_.folders.programFolder);
    for (int cls = 1; cls <= 7; ++cls)
        s.classIcons.push_back(materialClassIcon(gfx, cls));
}

} // namespace ponderix::app
