#include "app/forms/frm_KTR_DeltaLCalc.h"

#include "app/forms/FormText.h"
#include "widgets/EntryBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace ponderix::forms {

namespace {

using widgets::EntryBox;

} // namespace

frm_KTR_DeltaLCalc::frm_KTR_DeltaLCalc(app::DeltaLCalc& calc, MaterialChooser chooseMaterial, QWidget* parent)
    : QDialog(parent), calc_(calc), chooseMaterial_(std::move(chooseMaterial)) {
    setObjectName(QStringLiteral("frm_KTR_DeltaLCalc"));
    auto* outer = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("lbl_Heading"));
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    outer->addWidget(heading_);

    const auto make = [this](EntryBox::Kind kind, const char* name) {
        auto* box = new EntryBox(kind, this);
        box->setObjectName(QLatin1String(name));
        return box;
    };
    auto* material = new QHBoxLayout;
    material_ = make(EntryBox::Kind::Display, "sevText_Material");
    density_ = make(EntryBox::Kind::Display, "sevText_Rho");
    coefficient_ = make(EntryBox::Kind::Display, "sevText_Alpha");
    materialButton_ = new QPushButton(this);
    materialButton_->setObjectName(QStringLiteral("cmd_MatAuswahl"));
    materialButton_->setAutoDefault(false);
    material->addWidget(material_, 2);
    material->addWidget(density_, 1);
    material->addWidget(coefficient_, 1);
    material->addWidget(materialButton_, 0, Qt::AlignBottom);
    outer->addLayout(material);

    auto* inputs = new QHBoxLayout;
    length_ = make(EntryBox::Kind::Numeric, "sevText_dInput_0");
    unit_ = make(EntryBox::Kind::DropDown, "sevText_Unit_LInput");
    unit_->setColumns({700, 2200});
    deltaT_ = make(EntryBox::Kind::Numeric, "sevText_dInput_1");
    deltaT_->setAllowMinus(true); // cooling
    inputs->addWidget(length_);
    inputs->addWidget(unit_);
    inputs->addWidget(deltaT_);
    inputs->addStretch(1);
    outer->addLayout(inputs);

    auto* results = new QHBoxLayout;
    const char* names[] = {"sevText_Result_0", "sevText_Result_1", "sevText_Result_2"};
    for (std::size_t k = 0; k < results_.size(); ++k) {
        results_[k] = make(EntryBox::Kind::Display, names[k]);
        results->addWidget(results_[k]);
    }
    results->addStretch(1);
    outer->addLayout(results);

    auto* buttons = new QHBoxLayout;
    info_ = new QPushButton(this);
    info_->setObjectName(QStringLiteral("cmd_Info"));
    info_->setAutoDefault(false);
    buttons->addWidget(info_);
    buttons->addStretch(1);
    calculate_ = new QPushButton(this);
    calculate_->setObjectName(QStringLiteral("cmd_Berechnung"));
    calculate_->setDefault(true);
    exit_ = new QPushButton(this);
    exit_->setObjectName(QStringLiteral("cmd_Exit"));
    exit_->setAutoDefault(false);
    buttons->addWidget(calculate_);
    buttons->addWidget(exit_);
    outer->addLayout(buttons);

    for (EntryBox* box : {length_, deltaT_}) {
        connect(box, &EntryBox::left, this, [this] {
            if (applying_) return;
            calc_.inputLeft(typed());
            apply();
        });
        connect(box, &EntryBox::enterPressed, this, &frm_KTR_DeltaLCalc::calculate);
    }
    connect(unit_, &EntryBox::currentIndexChanged, this, [this](int index) {
        if (applying_ || index < 0) return;
        calc_.unitChosen(unit_->currentValue(), typed());
        apply();
    });
    connect(materialButton_, &QPushButton::clicked, this, [this] {
        const app::DeltaLTexts texts = typed();
        if (const std::optional<storage::MaterialRecord> record =
                chooseMaterial_ ? chooseMaterial_() : std::nullopt) {
            calc_.materialApplied(*record, texts);
            apply();
        }
    });
    connect(info_, &QPushButton::clicked, this, [this] { calc_.info(); });
    connect(calculate_, &QPushButton::clicked, this, &frm_KTR_DeltaLCalc::calculate);
    connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
    apply();
    length_->field()->setFocus();
}

app::DeltaLTexts frm_KTR_DeltaLCalc::typed() const {
    return {length_->text().toStdString(), deltaT_->text().toStdString()};
}

void frm_KTR_DeltaLCalc::calculate() {
    if (applying_) return;
    const app::DeltaLTexts texts = typed();
    calculate_->setDown(true); // shown pressed for a moment
    QTimer::singleShot(50, this, [this, texts] {
        calc_.calculate(texts);
        apply();
        calculate_->setDown(false);
    });
}

void frm_KTR_DeltaLCalc::apply() {
    applying_ = true;
    const app::DeltaLCalcState& s = calc_.state();
    setWindowTitle(qs(s.title));
    heading_->setText(qs(s.heading));
    material_->setCaption(qs(s.materialCaption));
    material_->setText(qs(s.materialText));
    density_->setCaption(qs(s.densityCaption));
    density_->setText(qs(s.densityText));
    density_->setUnitText(qs(s.densityUnit));
    coefficient_->setCaption(qs(s.coefficientCaption));
    coefficient_->setText(qs(s.coefficientText));
    coefficient_->setUnitText(qs(s.coefficientUnit));
    materialButton_->setText(qs(s.materialButton));
    length_->setCaption(qs(s.lengthCaption));
    length_->setText(qs(s.lengthText));
    length_->setUnitText(qs(s.lengthUnit));
    unit_->setCaption(qs(s.unitCaption));
    if (unit_->count() != static_cast<int>(s.units.items.size())) {
        unit_->clearItems();
        for (const app::ListItem& item : s.units.items) {
            QStringList cells;
            for (const std::string& cell : item.cells)
                cells << qs(cell);
            unit_->addRow(cells, item.value);
        }
        unit_->fitColumns();
    }
    unit_->setCurrentIndex(s.units.current);
    deltaT_->setCaption(qs(s.deltaTCaption));
    deltaT_->setText(qs(s.deltaTText));
    deltaT_->setUnitText(qs(s.deltaTUnit));
    const std::array<const std::string*, 3> captions = {&s.deltaLCaption, &s.plusCaption, &s.minusCaption};
    const std::array<const std::string*, 3> texts = {&s.deltaLText, &s.plusText, &s.minusText};
    for (std::size_t k = 0; k < results_.size(); ++k) {
        results_[k]->setCaption(qs(*captions[k]));
        results_[k]->setText(qs(*texts[k]));
        results_[k]->setUnitText(qs(s.lengthUnit));
    }
    calculate_->setText(qs(s.calculateCaption));
    info_->setText(qs(s.infoCaption));
    exit_->setText(qs(s.exitCaption));
    applying_ = false;
}

} // namespace ponderix::forms
