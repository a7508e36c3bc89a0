// The calculation view's events and the copying of its state. Every decision is the core view's
// (app::CalcView): this file forwards what the user did, with the texts the editable fields hold, and
// copies the resulting state onto the widgets, touching only what changed.

#include "app/forms/CalcPanel.h"

#include "app/Workspace.h"
#include "app/forms/CalcPanelImpl.h"
#include "app/forms/FormText.h"
#include "app/forms/frm_KTR_MaterialEdit.h"
#include "base/Twips.h"
#include "widgets/Drawing.h"
#include "widgets/EntryBox.h"

#include <QButtonGroup>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace ponderix::forms {

namespace {

// Setting a line edit's text moves its cursor to the end and drops the selection. apply() also
// runs while the user is typing, so a box that already holds the state's text is left alone.
void setTextIfChanged(EntryBox* box, const std::string& text) {
    const QString shown = qs(text);
    if (box->text() != shown) box->setText(shown);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The panel

CalcPanel::CalcPanel(app::Workspace& workspace, base::Asker& asker, QWidget* parent)
    : QFrame(parent), d_(new Impl(this, workspace, asker)) {
    d_->colourScheme = workspace.settings.imc_bgcol;
    d_->build();
    d_->applyColours();
    d_->applyTexts();
    // storing favourites, ERP numbers and prices into the family tables is part of this view
    d_->view.setWindows({.valueWriteBack = true});
    // The first apply() builds the type buttons and puts the view's initial texts into the fields,
    // so that typed() below hands the view its own texts back and not those of empty boxes.
    d_->apply();
    d_->view.selectCategory(workspace.calc.hauswahl, d_->typed());
    d_->apply();
    // Measured last, because the type buttons that apply() has built count towards the panel's
    // size.
    d_->fixSize();
}

CalcPanel::~CalcPanel() {
    // The widgets go first: while they are destroyed they may still report a focus change or a cleared
    // list, and their handlers need the view.
    d_->applying = true;
    // Just the direct children: deeper ones are deleted by their parents, and a list that also
    // held them would lead to a second deletion.
    qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly));
    delete d_;
}

// The static captions are set first, then the core view is told and apply() copies the texts it
// makes. The new language may have longer captions, so the panel's fixed size is measured again at
// the end.
void CalcPanel::applyTexts() {
    d_->applyTexts();
    d_->view.textsChanged(d_->typed());
    d_->apply();
    d_->fixSize();
}

void CalcPanel::setColourScheme(int scheme) {
    d_->colourScheme = scheme;
    d_->applyColours();
}

void CalcPanel::resetCatalogue() {
    d_->view.resetCatalogue(d_->typed());
    d_->apply();
}

void CalcPanel::rebuildFamilyButtons() {
    d_->icons.clear(); // a family's picture may have been stored anew under its old name
    d_->view.rebuildFamilyButtons(d_->typed());
    d_->apply();
    d_->fixSize();
}

void CalcPanel::setInitialView() {
    d_->view.showPanel(app::ResultsPanel::Description, d_->typed());
    d_->view.showSurfaceView(false, d_->typed());
    d_->apply();
}

void CalcPanel::selectCategory(int category) {
    d_->view.selectCategory(category, d_->typed());
    d_->apply();
}

void CalcPanel::selectType(int type) {
    d_->view.selectType(type, d_->typed());
    d_->apply();
}

void CalcPanel::calculate() {
    d_->view.calculate(d_->typed());
    d_->apply();
}

void CalcPanel::showResults() {
    d_->view.showResults(d_->typed());
    d_->apply();
}

void CalcPanel::materialApplied(const storage::MaterialRecord& record) {
    d_->view.materialApplied(record, d_->typed());
    d_->apply();
}

void CalcPanel::areaApplied(double totalArea, int areaUnit) {
    d_->view.areaApplied(totalArea, areaUnit, d_->typed());
    d_->apply();
}

void CalcPanel::setLoading(bool loading) {
    d_->view.setLoading(loading);
}

// Collects the letters typed on the size list into a search text and lets the core view find the
// size. Returning true keeps the key from the combo box, whose own search by letters would move
// the selection too; returning false lets the key through.
bool CalcPanel::eventFilter(QObject* watched, QEvent* event) {
    // (while the panel is taken down its widgets are half destroyed: nothing of them is asked then)
    if (d_->applying || watched != d_->sizeField || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shift is not in this test, so capital letters take part in the search, while shortcuts go on
    // to the widget.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    // a pause of more than a second and a half starts a new search, as in every list
    if (!d_->sizeSearchTyped.isValid() || d_->sizeSearchTyped.elapsed() > 1500) d_->sizeSearch.clear();
    // Backspace shortens the search and looks again. After a long pause the text has just been
    // cleared, and chopping an empty string leaves it empty.
    if (key->key() == Qt::Key_Backspace) {
        d_->sizeSearch.chop(1);
    } else {
        const QString text = key->text();
        if (text.isEmpty() || !text.at(0).isPrint()) return false; // arrows, Enter, Tab: the list's own
        d_->sizeSearch += text;
    }
    // Restarted with each key that took part, so the pause counts from the last one: i, p and e in
    // quick succession search for "i", "ip" and "ipe", and an h two seconds later starts over with
    // "h".
    d_->sizeSearchTyped.start();
    d_->view.sizeTyped(d_->sizeSearch.toStdString(), d_->typed());
    d_->apply();
    return true;
}

void CalcPanel::setWindows(const app::CalcViewWindows& windows) {
    d_->view.setWindows(windows);
    d_->apply();
}

void CalcPanel::setEntryMode(partslist::PartsListEntryMode mode) {
    d_->view.setEntryMode(mode, d_->typed());
    d_->apply();
}

void CalcPanel::newEntry() {
    d_->view.newEntry(d_->typed());
    d_->apply();
}

// The state is copied whether or not an entry comes back, since the attempt to calculate can
// change what the view shows, such as the entry to correct.
std::optional<partslist::PartsListEntry> CalcPanel::takeOverEntry() {
    auto entry = d_->view.takeOverEntry(d_->typed());
    d_->apply();
    return entry;
}

bool CalcPanel::loadEntry(const partslist::PartsListEntry& entry, partslist::PartsListEntryMode mode) {
    const app::FieldTexts texts = d_->typed();
    // The messages and the material editor shown while the entry is loaded move the focus: the boxes'
    // reports of it are no events of their own.
    d_->applying = true;
    const bool loaded = d_->view.loadEntry(entry, mode, texts, [this](storage::MaterialRecord& record) {
        return frm_KTR_MaterialEdit::run(this, d_->ws, d_->asker, app::MaterialEditorMode::FromEntry, record);
    });
    // Cleared before apply(), which sets and clears the flag itself and then needs it off for its
    // signals and the focus change.
    d_->applying = false;
    d_->apply();
    return loaded;
}

const app::CalcViewState& CalcPanel::viewState() const {
    return d_->view.state();
}

// ---------------------------------------------------------------------------------------------------
// Events

app::FieldTexts CalcPanel::Impl::typed() const {
    app::FieldTexts texts;
    for (std::size_t k = 0; k < entries.size(); ++k)
        texts.entries[k] = entries[k]->text().toStdString();
    texts.rho = rho->text().toStdString();
    texts.quantity = quantity->text().toStdString();
    texts.price = priceInput->text().toStdString();
    // The places in sInput are fixed: 0 is the part number, 1 the designation, 2 the ERP number
    // and 3 the remarks. applyEntryBoxes(), buildDescriptionPanel() and the captions rely on the
    // same places.
    texts.erp = sInput[2]->text().toStdString();
    texts.position = position->text().toStdString();
    texts.partNumber = sInput[0]->text().toStdString();
    texts.designation = sInput[1]->text().toStdString();
    texts.remarks = sInput[3]->text().toStdString();
    return texts;
}

// The texts are taken at the click, and the calculation follows 50 ms later from the event loop,
// which gives the button time to be painted pressed. With calcButton as the timer's context the
// call is dropped if the button is destroyed first.
void CalcPanel::Impl::calculateWithButton() {
    // shown pressed while the calculation runs, as a click on a physical key would look
    const app::FieldTexts texts = typed();
    calcButton->setDown(true);
    QTimer::singleShot(50, calcButton, [this, texts] {
        view.calculate(texts);
        apply();
        calcButton->setDown(false);
    });
}

// ---------------------------------------------------------------------------------------------------
// Copying the state

void CalcPanel::Impl::apply() {
    const app::CalcViewState& s = view.state();
    // From here on the widgets' change signals are ignored by the handlers that test this flag.
    // Without it, setting a check box or a list row would be forwarded to the view as the user's
    // act and call apply() again from within.
    applying = true;
    const bool all = !appliedOnce;

    // setChecked() emits toggled but not clicked, so the handlers on idClicked and clicked need no
    // test of applying. The exclusive group releases the button that was down.
    categoryButtons[static_cast<std::size_t>(s.category)]->setChecked(true);
    typeStack->setCurrentIndex(s.category);
    applyTypeButtons(s);
    typeCaption->setText(qs(s.typeCaption));
    tipPanel->setVisible(s.tipShown);
    if (s.tipShown) tipPanel->raise();
    wizardButton->setEnabled(s.wizardEnabled);
    if (all || s.drawing != applied.drawing || s.noDrawing != applied.noDrawing)
        showDrawing(s.drawing, s.noDrawing);

    applyEntries(s);
    applyLists(s);
    headPanel->setVisible(s.headPanelShown);
    areaCalcButtons[0]->setVisible(s.areaCalc0);
    areaCalcButtons[1]->setVisible(s.areaCalc1);
    for (QToolButton* button : areaCalcButtons)
        button->setEnabled(s.areaCalcEnabled);
    favouritesOnlyButton->setEnabled(s.favouritesOnlyEnabled);
    favouritesOnlyButton->setChecked(s.favouritesOnlyChecked);
    setFavouriteButton->setEnabled(s.setFavouriteEnabled);
    hgButton->setVisible(s.hgShown);
    hgButton->setEnabled(s.hgEnabled);
    hgButton->setChecked(s.hgChecked);
    hgMark->setVisible(s.hgMarkShown);
    matFav->setEnabled(s.materialsEnabled);
    rho->setEnabled(s.rhoEnabled);
    setTextIfChanged(rho, s.rhoText);
    rho->setUnitText(qs(s.rhoUnit));
    matButton->setEnabled(s.materialButtonEnabled);
    setTextIfChanged(quantity, s.quantityText);
    calcButton->setEnabled(s.calculateEnabled);

    avButtons[0]->parentWidget()->setVisible(s.surfaceSwitchShown); // the switch and the surface check box
    // These two buttons are in no exclusive group, so both are set. A click on the one already
    // down would release it; the apply() after the click presses it again. The three view buttons
    // below work the same way.
    avButtons[0]->setChecked(s.surfaceView);
    avButtons[1]->setChecked(!s.surfaceView);
    avStack->setCurrentWidget(s.surfaceView ? picArea : picVolumen);
    checkSurface->setChecked(s.surfaceChecked);
    picSurface->setVisible(s.surfaceMarkShown);
    for (std::size_t k = 0; k < viewButtons.size(); ++k)
        viewButtons[k]->setChecked(static_cast<int>(k) == static_cast<int>(s.panel));
    viewStack->setCurrentIndex(static_cast<int>(s.panel));

    setTextIfChanged(priceInput, s.priceText);
    priceInput->setUnitText(qs(s.priceUnitText));
    setErpButton->setVisible(s.erpButtonShown);
    setErpButton->setEnabled(s.erpButtonEnabled);
    erpAttention->setVisible(s.erpAttention);
    setTextIfChanged(sInput[2], s.erpText);
    applyEntryBoxes(s);
    setPriceButton->setVisible(s.priceButtonShown);
    setPriceButton->setEnabled(s.priceButtonEnabled);
    priceAttention->setVisible(s.priceAttention);
    dateGP->setVisible(s.priceDateShown);
    dateGP->setEnabled(s.priceDateEnabled);
    dateGP->setText(qs(s.priceDate));
    setCashExchangeButton->setEnabled(s.exchangeButtonEnabled);
    applyResults(s);

    // Taken out of the state now: the signals and the focus change below can start further events,
    // which change the state that s refers to.
    const std::optional<int> focus = s.focusEntry;
    const QString decimals = qs(s.decimalsText);
    // Compared before applied is overwritten, otherwise the old category would be gone.
    const bool categoryChanged = all || s.category != applied.category;
    applied = s;
    appliedOnce = true;
    // Off before the signals go out, so that receivers may call the panel, and so that the focus
    // set below counts as an event and reaches entryFocused().
    applying = false;
    emit q->decimalsText(decimals);
    if (categoryChanged) emit q->categoryShown(applied.category);

    if (focus) {
        // the entry to correct: focused (which also makes it the typed member of its pair) with its
        // text selected, so that typing replaces it
        EntryBox* box = entries[static_cast<std::size_t>(*focus)];
        box->field()->setFocus(Qt::OtherFocusReason);
        if (auto* line = qobject_cast<QLineEdit*>(box->field())) line->selectAll();
    }
}

void CalcPanel::Impl::applyEntryBoxes(const app::CalcViewState& s) {
    setTextIfChanged(position, s.positionText);
    setTextIfChanged(sInput[0], s.partNumberText);
    setTextIfChanged(sInput[1], s.designationText);
    setTextIfChanged(sInput[3], s.remarksText);
    if (!appliedOnce || s.statusIcon != applied.statusIcon) {
        const int size = statusImage->width();
        statusImage->setPixmap(icon(s.statusIcon).pixmap(QSize(size, size)));
    }
    statusImage->setToolTip(qs(s.statusToolTip));
    statusImage->setProperty("statusPicture", s.statusPicture);
    takeOverButton->setEnabled(s.takeOverEnabled);
}

void CalcPanel::Impl::applyTypeButtons(const app::CalcViewState& s) {
    for (std::size_t c = 0; c < s.typeButtons.size(); ++c) {
        const auto& views = s.typeButtons[c];
        // A changed number of buttons rebuilds the whole category and styles the new buttons from
        // scratch: 12 families becoming 13 gives 13 new buttons. With an equal number just the
        // buttons whose view differs are touched.
        const bool rebuilt = !appliedOnce || applied.typeButtons[c].size() != views.size();
        if (rebuilt) buildTypeButtons(static_cast<int>(c), views);
        for (std::size_t i = 0; i < views.size(); ++i) {
            const app::TypeButtonView& view = views[i];
            if (!rebuilt && applied.typeButtons[c][i] == view) continue;
            styleTypeButton(typeButtons[c][i], view);
        }
        const int selected = s.types[c];
        if (selected >= 0 && selected < static_cast<int>(typeButtons[c].size()))
            typeButtons[c][static_cast<std::size_t>(selected)]->setChecked(true);
    }
    // Runs after the styling, which leaves blank pictures; the other categories get theirs when
    // they are shown.
    loadTypeButtonPictures(s.category);
}

void CalcPanel::Impl::applyEntries(const app::CalcViewState& s) {
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const app::EntryBoxView& view = s.entries[k];
        EntryBox* box = entries[k];
        box->setCaption(qs(view.caption));
        box->setUnitText(qs(view.unitText));
        setTextIfChanged(box, view.text);
        // An entry can be visible but inactive: it then has the darker colour and Tab passes it
        // by.
        box->setBackColour(view.active ? entryColour() : inactiveEntryColour());
        box->setTabStop(view.active);
        box->setVisible(view.visible);
    }
}

void CalcPanel::Impl::applyLists(const app::CalcViewState& s) {
    // The row is compared with the box, not with the state before: if the user picks row 3 and the
    // view stays at row 1, the old and the new state agree, but the box stands at 3 and has to go
    // back. fillList() sets the row itself.
    const auto copy = [&](EntryBox* box, const app::ListView& list, const app::ListView& before) {
        if (!appliedOnce || list.items != before.items)
            fillList(box, list);
        else if (box->currentIndex() != list.current)
            box->setCurrentIndex(list.current);
    };
    for (const UnitBox& u : unitBoxes) {
        const auto k = static_cast<std::size_t>(u.selector);
        copy(u.box, s.selectors[k].list, applied.selectors[k].list);
        u.box->setVisible(s.selectors[k].shown);
    }
    copy(sizeList, s.sizes, applied.sizes);
    sizeList->setVisible(s.sizeListShown);
    copy(matFav, s.materials, applied.materials);
    copy(unitPrice, s.priceUnits, applied.priceUnits);
}

void CalcPanel::Impl::applyResults(const app::CalcViewState& s) {
    for (std::size_t k = 0; k < 2; ++k) {
        vResult[k]->setText(qs(s.volume[k]));
        mResult[k]->setText(qs(s.mass[k]));
        aResult[k]->setText(qs(s.surface[k]));
        pResult[k]->setText(qs(s.price[k]));
        vResult[k]->setUnitText(qs(s.volumeUnit));
        mResult[k]->setUnitText(qs(s.massUnit));
        aResult[k]->setUnitText(qs(s.surfaceUnit));
        pResult[k]->setUnitText(qs(s.currencyUnit));
    }
    dateCashExchange->setText(qs(s.rateDate));

    grid->setRowCount(static_cast<int>(s.rows.size()));
    for (int r = 0; r < static_cast<int>(s.rows.size()); ++r) {
        const auto& row = s.rows[static_cast<std::size_t>(r)];
        // The grid owns its items; setItem() deletes the one that was in the cell.
        auto* value = new QTableWidgetItem(qs(row.value));
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->setItem(r, 0, new QTableWidgetItem(qs(row.label)));
        grid->setItem(r, 1, value);
        grid->setItem(r, 2, new QTableWidgetItem(qs(row.unit)));
    }
    // The columns are 3500, 1350 and 600 twips wide; when a value or unit needs more, the description
    // column gives it up (long descriptions wrap), and it takes whatever room the grid has beyond them.
    const int dpi = grid->logicalDpiX();
    const int twips[] = {3500, 1350, 600};
    // The total the three columns share, in pixels. At 96 dpi the value and unit columns are at
    // least 90 and 40 wide; of a total of 400 the description gets 270, or 240 when a value needs
    // 120.
    int rest = std::max(base::twipsToPixels(twips[0] + twips[1] + twips[2], dpi), gridColumnsWidth);
    for (int c = 1; c <= 2; ++c) {
        grid->resizeColumnToContents(c);
        const int width = std::max(grid->columnWidth(c), base::twipsToPixels(twips[c], dpi));
        grid->setColumnWidth(c, width);
        rest -= width;
    }
    grid->setColumnWidth(0, rest);
    // Last, because the height of a wrapped description depends on the width its column has just
    // been given.
    grid->resizeRowsToContents();
}

void CalcPanel::Impl::showDrawing(const std::filesystem::path& file, bool missing) {
    drawing->setPixmap(widgets::renderDrawing(file, drawing->size(), drawing->devicePixelRatioF()));
    drawing->setProperty("drawingFile", qs(file.string()));
    noDrawing->setVisible(missing);
}

} // namespace ponderix::forms
