// Behaviour of the calculation view: category and type selection, the entry area, alternative entries,
// units, material favourites, the size list, prices, the calculation and the result display. Every rule
// is the core's (engine::setUpEntries, engine::calculate, engine::resultRows, …); this file moves texts
// between the widgets and the Workspace and decides when to call the core.

#include "app/forms/CalcPanel.h"

#include "app/Workspace.h"
#include "app/forms/CalcPanelImpl.h"
#include "base/NumberText.h"
#include "base/Twips.h"
#include "engine/CalcDriver.h"
#include "engine/DrawingFile.h"
#include "engine/EntrySetup.h"
#include "engine/SizeList.h"
#include "prices/PiecePrice.h"
#include "prices/PriceUnits.h"
#include "widgets/EntryBox.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace ponderix::forms {

using app::TextTable;
using units::UnitSelector;

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

bool isProfileOrSheet(int category) {
    return category == 2 || category == 3 || category == 5 || category == 6;
}

// The class icon of a material record (classes 1..7).
std::filesystem::path classIcon(const std::filesystem::path& gfx, const storage::MaterialRecord& record) {
    const int cls = static_cast<int>(base::readNumber(record[storage::MaterialRecord::kIcoId]));
    if (cls < 1 || cls > 7) return {};
    return gfx / "icons" / ("class_" + std::to_string(cls) + ".svg");
}

// Renders a drawing file into a pixmap of `size`, keeping its proportions, on white.
QPixmap renderDrawing(const std::filesystem::path& file, QSize size, qreal ratio) {
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::white);
    const QString path = qs(file.string());
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSizeF natural;
    QSvgRenderer svg;
    QPixmap raster;
    if (file.extension() == ".svg" && svg.load(path)) {
        natural = svg.defaultSize();
    } else if (raster.load(path)) {
        natural = raster.size();
    } else {
        return pixmap;
    }
    if (natural.isEmpty()) return pixmap;
    const QSizeF fitted = natural.scaled(QSizeF(size), Qt::KeepAspectRatio);
    const QRectF target(QPointF((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2),
                        fitted);
    if (svg.isValid())
        svg.render(&painter, target);
    else
        painter.drawPixmap(target, raster, QRectF(raster.rect()));
    return pixmap;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The panel

CalcPanel::CalcPanel(app::Workspace& workspace, base::Asker& asker, QWidget* parent)
    : QFrame(parent), d_(new Impl(this, workspace, asker)) {
    // A new calculation is for one piece until the user says otherwise.
    if (workspace.calc.stck == 0.0) workspace.calc.stck = 1.0;
    d_->colourScheme = workspace.settings.imc_bgcol;
    d_->build();
    d_->applyColours();
    d_->applyTexts();
    setInitialView();
    d_->selectCategory(std::clamp(workspace.calc.hauswahl, 0, 7));
    d_->fixSize();
}

CalcPanel::~CalcPanel() {
    // The widgets go first: while they are destroyed they may still report a focus change or a cleared
    // list, and their handlers need the state.
    qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly));
    delete d_;
}

void CalcPanel::applyTexts() {
    d_->saveEntriesIfShown();
    d_->applyTexts();
    d_->setUpEntries();
    d_->showResults();
    d_->fixSize();
}

void CalcPanel::setColourScheme(int scheme) {
    d_->colourScheme = scheme;
    d_->applyColours();
}

void CalcPanel::resetCatalogue() {
    d_->saveEntriesIfShown();
    auto& calc = d_->ws.calc;
    calc.hauswahl = 0;
    calc.auswahl.fill(0);
    rebuildFamilyButtons();
    for (std::size_t k = 0; k < d_->typeButtons.size(); ++k)
        if (!d_->typeButtons[k].empty()) d_->typeButtons[k].front()->setChecked(true);
    d_->selectCategory(0);
}

void CalcPanel::rebuildFamilyButtons() {
    d_->saveEntriesIfShown();
    for (int category : base::kTableCategories) {
        auto& selected = d_->ws.calc.auswahl[static_cast<std::size_t>(category)];
        const int families = static_cast<int>(d_->ws.data.families(category).size());
        if (selected >= families) selected = 0;
        d_->buildTypeButtons(category);
    }
    if (!d_->isFormulaCategory()) {
        d_->showTip(); // the wizard may just have stored the category's first family
        d_->setUpEntries();
    }
    d_->fixSize();
}

void CalcPanel::setInitialView() {
    d_->showView(0);
    d_->showAreaView(false);
    d_->tipPanel->hide();
    d_->picSurface->setVisible(d_->checkSurface->isChecked());
}

void CalcPanel::selectCategory(int category) {
    d_->selectCategory(category);
}

void CalcPanel::selectType(int type) {
    d_->selectType(type);
}

void CalcPanel::calculate() {
    d_->calculate();
}

void CalcPanel::showResults() {
    d_->showResults();
}

void CalcPanel::setLoading(bool loading) {
    d_->loading = loading;
}

// ---------------------------------------------------------------------------------------------------
// Selection

bool CalcPanel::Impl::isFormulaCategory() const {
    const int c = ws.calc.hauswahl;
    return c == 0 || c == 1 || c == 4;
}

const storage::FamilyRecord* CalcPanel::Impl::currentFamily() const {
    if (isFormulaCategory()) return nullptr;
    const auto& families = ws.data.families(ws.calc.hauswahl);
    const int t = ws.calc.currentType();
    return t >= 0 && t < static_cast<int>(families.size()) ? &families[static_cast<std::size_t>(t)] : nullptr;
}

void CalcPanel::Impl::selectCategory(int category) {
    if (category < 0 || category > 7) return;
    tipPanel->hide();
    saveEntriesIfShown();
    ws.calc.hauswahl = category;
    showTip();
    categoryButtons[static_cast<std::size_t>(category)]->setChecked(true);
    typeStack->setCurrentIndex(category);
    const auto& buttons = typeButtons[static_cast<std::size_t>(category)];
    const int type = ws.calc.currentType();
    if (type >= 0 && type < static_cast<int>(buttons.size()))
        buttons[static_cast<std::size_t>(type)]->setChecked(true);
    setUpEntries();
    calculate();
}

void CalcPanel::Impl::showTip() {
    // A user-defined category without any family yet: the hint that leads to the wizard.
    const int category = ws.calc.hauswahl;
    const bool show = ws.settings.mode_db == 0 && category >= 5 && ws.data.families(category).empty();
    tipPanel->setVisible(show);
    if (show) tipPanel->raise();
}

void CalcPanel::Impl::selectType(int type) {
    if (type < 0 || type >= engine::kTypesPerCategory) return;
    saveEntriesIfShown();
    const auto category = static_cast<std::size_t>(ws.calc.hauswahl);
    ws.calc.auswahl[category] = type;
    if (type < static_cast<int>(typeButtons[category].size()))
        typeButtons[category][static_cast<std::size_t>(type)]->setChecked(true);
    setUpEntries();
    calculate();
}

void CalcPanel::Impl::prepareView() {
    // The table-based bodies are computed by a later part of the program: until then their calculate
    // button stays disabled and no result is shown for them.
    calcButton->setEnabled(isFormulaCategory());
    const bool extra = ws.calc.hauswahl == 4;
    avButtons[0]->parentWidget()->setVisible(!extra); // the switch and the surface check box
    if (extra) {
        // extra bodies have no surface
        showAreaView(false);
        checkSurface->setChecked(false);
    }
    picSurface->setVisible(!extra && checkSurface->isChecked());
}

void CalcPanel::Impl::setUpEntries() {
    auto& calc = ws.calc;
    const int category = calc.hauswahl;
    prepareView();

    // price of the type with its unit
    priceUnit = prices::priceUnitOrDefault(calc.at(calc.typePriceUnit));
    priceInput->setText(qs(engine::formatPriceEntry(calc.at(calc.typePrice))));
    fillPriceUnits();

    const units::UnitConverter converter(ws.units, ws.selection);
    const storage::FamilyRecord* family = currentFamily();
    const engine::TableEntryCaptions captions{ws.texts.text(TextTable::txtMainField, 19),
                                              ws.texts.text(TextTable::txtMainField, 20),
                                              ws.texts.text(TextTable::txtMainField, 21)};
    const engine::EntrySetup setup = engine::setUpEntries(calc, ws.descriptions(), converter, captions,
                                                          family ? family->designation : std::string());
    typeCaption->setText(qs(setup.typeCaption));
    showDrawing(setup.drawingName);
    quantity->setText(qs(base::formatNumber(calc.stck)));
    setErpButton->hide();
    setPriceButton->hide();
    dateGP->hide();

    unitLInput->setVisible(setup.unitLInput);
    unitLInput1->setVisible(setup.unitLInput1);
    unitLInput2->setVisible(setup.unitLInput2);
    unitAInput->setVisible(setup.unitAInput);
    unitAInput2->setVisible(setup.unitAInput2);
    unitVInput->setVisible(setup.unitVInput);
    unitMInput->setVisible(setup.unitMInput);
    unitMInput2->setVisible(setup.unitMInput2);

    for (std::size_t k = 0; k < entries.size(); ++k) {
        const engine::EntryView& view = setup.entries[k];
        EntryBox* box = entries[k];
        box->setCaption(qs(view.caption));
        box->setUnitText(qs(view.unitText));
        box->setText(qs(view.text));
        box->setBackColour(entryColour());
        box->setTabStop(true);
        box->setVisible(view.visible);
        entryShown[k] = view.visible;
    }

    matFav->setEnabled(setup.favourites);
    rho->setEnabled(setup.favourites);
    if (isProfileOrSheet(category))
        fillFamilyMaterials();
    else
        fillFavourites();

    sizeList->setVisible(setup.sizeList);
    if (setup.sizeList) {
        fillSizeList();
        if (sizeList->count() > 0) {
            // storing ERP numbers and prices back into the data tables belongs to a later part of the
            // program: the buttons are shown where they belong, but stay disabled
            setErpButton->show();
            setPriceButton->show();
            dateGP->show();
        }
    }
    shownCategory = category;
    shownType = calc.currentType();
}

void CalcPanel::Impl::showUnitTexts() {
    const units::UnitConverter converter(ws.units, ws.selection);
    const engine::TableEntryCaptions captions{ws.texts.text(TextTable::txtMainField, 19),
                                              ws.texts.text(TextTable::txtMainField, 20),
                                              ws.texts.text(TextTable::txtMainField, 21)};
    const engine::EntrySetup setup = engine::setUpEntries(ws.calc, ws.descriptions(), converter, captions);
    for (std::size_t k = 0; k < entries.size(); ++k)
        if (entryShown[k]) entries[k]->setUnitText(qs(setup.entries[k].unitText));
}

void CalcPanel::Impl::showDrawing(const std::string& drawingName) {
    noDrawing->hide();
    std::optional<std::filesystem::path> file;
    if (ws.calc.hauswahl <= 4)
        file = engine::findDrawing(gfx(), drawingName);
    else if (const storage::FamilyRecord* family = currentFamily())
        file = engine::findFamilyDrawing(ws.folders.programFolder, family->drawingPath);
    const std::filesystem::path shown = file ? *file : engine::placeholderDrawing(ws.folders.programFolder);
    drawing->setPixmap(renderDrawing(shown, drawing->size(), drawing->devicePixelRatioF()));
    drawing->setProperty("drawingFile", qs(shown.string()));
    if (!file) noDrawing->show();
}

// ---------------------------------------------------------------------------------------------------
// Materials and sizes

void CalcPanel::Impl::fillFavourites() {
    filling = true;
    matFav->clearItems();
    const auto& favouriteSlots = ws.favourites.slotList();
    for (std::size_t k = 0; k < favouriteSlots.size(); ++k) {
        const auto& record = favouriteSlots[k];
        if (record[storage::MaterialRecord::kBez1].empty()) continue; // an unused slot
        matFav->addItem(qs(record[storage::MaterialRecord::kBez1]), static_cast<int>(k),
                        icon(classIcon(gfx(), record)));
    }
    matFav->setCurrentIndex(matFav->count() > 0 ? 0 : -1);
    rho->setText(qs(base::normaliseEntryText(ws.favourites.current()[storage::MaterialRecord::kRho])));
    filling = false;
}

void CalcPanel::Impl::fillFamilyMaterials() {
    filling = true;
    matFav->clearItems();
    rho->setText(QStringLiteral("0"));
    if (const storage::FamilyRecord* family = currentFamily()) {
        for (std::size_t m = 0; m < family->materials.size(); ++m) {
            const auto& material = family->materials[m];
            matFav->addItem(qs(material[storage::MaterialRecord::kBez1]), static_cast<int>(m),
                            icon(classIcon(gfx(), material)));
        }
        int& chosen = ws.calc.at(ws.calc.selectedMaterial);
        if (chosen < 0 || chosen >= static_cast<int>(family->materials.size())) chosen = 0;
        if (!family->materials.empty()) {
            matFav->setCurrentIndex(chosen);
            rho->setText(qs(base::normaliseEntryText(
                family->materials[static_cast<std::size_t>(chosen)][storage::MaterialRecord::kRho])));
        }
    }
    filling = false;
}

void CalcPanel::Impl::fillSizeList() {
    filling = true;
    sizeList->clearItems();
    dateGP->setText(QString());
    if (const storage::FamilyRecord* family = currentFamily()) {
        const int material = ws.calc.at(ws.calc.selectedMaterial);
        const auto offered = engine::sizeListEntries(*family, material);
        const QIcon favourite = icon(gfx() / "icons" / "favourite.svg");
        for (const auto& entry : offered)
            sizeList->addItem(qs(entry.designation), entry.size, entry.favourite ? favourite : QIcon());
        int& chosen = ws.calc.at(ws.calc.selectedSize);
        if (!offered.empty()) {
            const int position = engine::sizeListPosition(offered, chosen);
            chosen = offered[static_cast<std::size_t>(position)].size;
            sizeList->setCurrentIndex(position);
            if (const auto* combination =
                    family->combination(static_cast<std::size_t>(chosen), static_cast<std::size_t>(material)))
                dateGP->setText(qs(std::string((*combination)[storage::Combination::kDatumGp])));
        }
    }
    filling = false;
}

void CalcPanel::Impl::onFavouriteChosen(int index) {
    if (filling || index < 0) return;
    const int category = ws.calc.hauswahl;
    if (isProfileOrSheet(category)) {
        // a material of the family: its density, and the size list of that material from its first line
        ws.calc.at(ws.calc.selectedMaterial) = matFav->currentValue();
        ws.calc.at(ws.calc.selectedSize) = -1;
        fillFamilyMaterials();
        fillSizeList();
    } else if (isFormulaCategory()) {
        const int slot = matFav->currentValue();
        if (slot > 0) ws.favourites.chooseSlot(slot);
        fillFavourites();
    }
    calculate();
}

void CalcPanel::Impl::onSizeChosen(int index) {
    if (filling || index < 0) return;
    ws.calc.at(ws.calc.selectedSize) = sizeList->currentValue();
    fillSizeList();
    calculate();
}

// ---------------------------------------------------------------------------------------------------
// Entries

void CalcPanel::Impl::saveEntriesIfShown() {
    // Only entries that show the current type are saved: before the first set-up the boxes hold nothing
    // that belongs to any type.
    if (shownCategory != ws.calc.hauswahl || shownType != ws.calc.currentType()) return;
    engine::EntryTexts texts;
    for (std::size_t k = 0; k < entries.size(); ++k)
        texts.entries[k] = entryShown[k] ? entries[k]->text().toStdString() : std::string();
    texts.price = priceInput->text().toStdString();
    texts.priceUnit = priceUnit;
    engine::saveEntries(ws.calc, texts);
    // The quantity box shows the quantity again after every set-up: a quantity typed since the last
    // calculation is kept with the entries rather than replaced by the previous one.
    ws.calc.stck = base::readNumber(quantity->text().toStdString());
}

void CalcPanel::Impl::onEntryFocus(int entry) {
    if (shownCategory != ws.calc.hauswahl || shownType != ws.calc.currentType()) return;
    const std::optional<int> other = engine::onEntryFocus(ws.calc, entry);
    if (!other || *other < 0 || *other >= static_cast<int>(entries.size())) return;
    EntryBox* derived = entries[static_cast<std::size_t>(*other)];
    derived->setText(QStringLiteral("0"));
    derived->setBackColour(inactiveEntryColour());
    derived->setTabStop(false);
    EntryBox* typed = entries[static_cast<std::size_t>(entry)];
    typed->setBackColour(entryColour());
    typed->setTabStop(true);
}

void CalcPanel::Impl::onEntryLeft(int /*entry*/) {
    // The box has already rewritten its text as the number it reads as. Profiles and sheets recalculate
    // on leaving an entry; the other categories wait for the calculate button.
    if (isProfileOrSheet(ws.calc.hauswahl)) calculate();
}

// ---------------------------------------------------------------------------------------------------
// Units and prices

void CalcPanel::Impl::onUnitChanged(UnitSelector selector, int index) {
    if (filling || index < 0) return;
    auto it = std::find_if(unitBoxes.begin(), unitBoxes.end(),
                           [selector](const UnitBox& u) { return u.selector == selector; });
    if (it == unitBoxes.end()) return;
    ws.selection.setRow(selector, it->box->currentValue());
    if (selector == UnitSelector::LInput || selector == UnitSelector::LInput1) {
        // one setting shown in two selectors
        filling = true;
        EntryBox* twin = selector == UnitSelector::LInput ? unitLInput1 : unitLInput;
        twin->setCurrentIndex(index);
        filling = false;
    }
    if (it->entry)
        showUnitTexts();
    else
        showResultUnitTexts();
    calculate();
}

void CalcPanel::Impl::showResultUnitTexts() {
    const units::UnitConverter converter(ws.units, ws.selection);
    for (EntryBox* box : vResult)
        box->setUnitText(qs(converter.unitName(UnitSelector::VResults)));
    for (EntryBox* box : aResult)
        box->setUnitText(qs(converter.unitName(UnitSelector::AResults)));
    for (EntryBox* box : mResult)
        box->setUnitText(qs(converter.unitName(UnitSelector::MResults)));
    const int currency = ws.selection.row(UnitSelector::PResults);
    for (EntryBox* box : pResult)
        box->setUnitText(qs(ws.units.currency.unit(currency)));
    dateCashExchange->setText(qs(ws.units.currency.row(currency).date));
}

void CalcPanel::Impl::onPriceUnitChosen(int index) {
    if (filling) return;
    const auto& table = ws.units.price;
    priceUnit = index < 0 ? 1 : unitPrice->currentValue();
    priceInput->setUnitText(index < 0 ? QStringLiteral("-") : qs(table.unit(priceUnit)));
    calculate();
}

void CalcPanel::Impl::onPriceLeft() {
    priceInput->setText(qs(engine::formatPriceEntry(base::readNumber(priceInput->text().toStdString()))));
    calculate();
}

// ---------------------------------------------------------------------------------------------------
// Calculation and results

void CalcPanel::Impl::calculateWithButton() {
    saveEntriesIfShown();
    calcButton->setDown(true);
    QTimer::singleShot(50, calcButton, [this] {
        calculate();
        calcButton->setDown(false);
    });
}

void CalcPanel::Impl::calculate() {
    if (loading || calculating) return;
    calculating = true;
    saveEntriesIfShown();
    ws.calc.calculated = false;
    if (!isFormulaCategory()) {
        showNoResults();
        calculating = false;
        return;
    }
    const units::UnitConverter converter(ws.units, ws.selection);
    const engine::Outcome outcome =
        engine::calculate(ws.calc, converter, rho->text().toStdString(), quantity->text().toStdString());
    if (outcome.kind == engine::OutcomeKind::Impossible) {
        asker.ask(engine::impossibleGeometryMessage());
        // the results keep what they showed; the offending entry is cleared for the user to correct
        if (outcome.entry >= 0 && outcome.entry < static_cast<int>(entries.size())) {
            EntryBox* box = entries[static_cast<std::size_t>(outcome.entry)];
            box->setText(QStringLiteral("0"));
            box->field()->setFocus(Qt::OtherFocusReason);
        }
        calculating = false;
        return;
    }
    showResults();
    calculating = false;
}

void CalcPanel::Impl::showResults() {
    if (!isFormulaCategory()) {
        showNoResults();
        return;
    }
    const auto& calc = ws.calc;
    const units::UnitConverter converter(ws.units, ws.selection);
    const int d = calc.decimals;
    auto show = [&](EntryBox* box, UnitSelector selector, double value) {
        box->setText(qs(base::formatDisplay(converter.fromBase(selector, value), d)));
    };
    show(vResult[0], UnitSelector::VResults, calc.volumePiece);
    show(vResult[1], UnitSelector::VResults, calc.volumeTotal);
    show(mResult[0], UnitSelector::MResults, calc.massPiece);
    show(mResult[1], UnitSelector::MResults, calc.massTotal);
    show(aResult[0], UnitSelector::AResults, calc.surfacePiece);
    show(aResult[1], UnitSelector::AResults, calc.surfaceTotal);
    const engine::ResultPrices price = engine::resultPrices(calc, converter);
    pResult[0]->setText(qs(base::formatFixed(price.piece, 2)));
    pResult[1]->setText(qs(base::formatFixed(price.total, 2)));

    // derived dimensions (the wall of a tube, say) appear in their entries
    if (calc.hauswahl == 0 || calc.hauswahl == 1) {
        if (const engine::BodyDescription* description = ws.descriptions().of(calc.hauswahl)) {
            const engine::EntryTexts texts = engine::entryTextsFor(calc, *description);
            for (std::size_t k = 0; k < entries.size(); ++k)
                if (entryShown[k]) entries[k]->setText(qs(texts.entries[k]));
        }
    }
    showResultsGrid();
    emitDecimals();
}

void CalcPanel::Impl::showNoResults() {
    for (auto* fields : {&vResult, &mResult, &aResult, &pResult})
        for (EntryBox* box : *fields)
            box->setText(QString());
    grid->setRowCount(0);
    emitDecimals();
}

void CalcPanel::Impl::showResultsGrid() {
    const engine::BodyDescription* description = ws.descriptions().of(ws.calc.hauswahl);
    std::vector<engine::ResultRow> rows;
    if (description)
        rows = engine::resultRows(ws.calc, *description, units::UnitConverter(ws.units, ws.selection));
    grid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        auto* label = new QTableWidgetItem(qs(row.label));
        auto* value = new QTableWidgetItem(qs(row.value));
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* unit = new QTableWidgetItem(qs(row.unit));
        grid->setItem(r, 0, label);
        grid->setItem(r, 1, value);
        grid->setItem(r, 2, unit);
    }
    // The columns are 3500, 1350 and 600 twips wide; when a value or unit needs more, the description
    // column gives it up (long descriptions wrap), and it takes whatever room the grid has beyond them.
    const int dpi = grid->logicalDpiX();
    const int twips[] = {3500, 1350, 600};
    int rest = std::max(base::twipsToPixels(twips[0] + twips[1] + twips[2], dpi), gridColumnsWidth);
    for (int c = 1; c <= 2; ++c) {
        grid->resizeColumnToContents(c);
        const int width = std::max(grid->columnWidth(c), base::twipsToPixels(twips[c], dpi));
        grid->setColumnWidth(c, width);
        rest -= width;
    }
    grid->setColumnWidth(0, rest);
    grid->resizeRowsToContents();
}

void CalcPanel::Impl::emitDecimals() {
    const int d = ws.calc.decimals;
    QString text = this->text(TextTable::txtDecimals, 2);
    text += d >= 7 ? this->text(TextTable::txtDecimals, 3) : QString::number(d);
    emit q->decimalsText(text);
}

// ---------------------------------------------------------------------------------------------------
// Views

void CalcPanel::Impl::showAreaView(bool surface) {
    avButtons[0]->setChecked(surface);
    avButtons[1]->setChecked(!surface);
    avStack->setCurrentWidget(surface ? picArea : picVolumen);
}

void CalcPanel::Impl::showView(int view) {
    for (std::size_t k = 0; k < viewButtons.size(); ++k)
        viewButtons[k]->setChecked(static_cast<int>(k) == view);
    viewStack->setCurrentIndex(view);
}

} // namespace ponderix::forms
