#include "app/forms/frm_KTR_Settings.h"

#include "app/Workspace.h"
#include "app/forms/FormText.h"
#include "widgets/EntryBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace ponderix::forms {

namespace {

QLabel* heading(QWidget* parent) {
    auto* label = new QLabel(parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

frm_KTR_Settings::frm_KTR_Settings(app::Workspace& ws, app::SettingsDialog& dialog,
                                   std::function<void()> languageChanged, std::function<void()> downloadRates,
                                   QWidget* parent)
    : QDialog(parent), ws_(ws), dialog_(dialog), languageChanged_(std::move(languageChanged)),
      downloadRates_(std::move(downloadRates)) {
    setObjectName(QStringLiteral("frm_KTR_Settings"));
    setModal(true);
    build();
    applyTexts();
    applyState();
}

void frm_KTR_Settings::build() {
    auto* outer = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    auto* buttons = new QVBoxLayout;
    for (int page = 0; page < app::kSettingsPages; ++page) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("cmd_Set_%1").arg(page));
        button->setCheckable(true);
        button->setAutoDefault(false);
        button->setMinimumWidth(140);
        connect(button, &QPushButton::clicked, this, [this, page] {
            dialog_.showPage(page);
            applyState();
        });
        pageButtons_[static_cast<std::size_t>(page)] = button;
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    body->addLayout(buttons);
    pages_ = new QStackedWidget(this);
    pages_->addWidget(buildGeneral());
    pages_->addWidget(buildBoxes(1));
    pages_->addWidget(buildBoxes(2));
    pages_->addWidget(buildWizard());
    pages_->addWidget(buildRates());
    pages_->addWidget(buildUser());
    body->addWidget(pages_, 1);
    outer->addLayout(body, 1);

    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    apply_ = new QPushButton(this);
    apply_->setObjectName(QStringLiteral("cmd_Apply"));
    apply_->setDefault(true);
    exit_ = new QPushButton(this);
    exit_->setObjectName(QStringLiteral("cmd_Exit"));
    exit_->setAutoDefault(false);
    connect(apply_, &QPushButton::clicked, this, &frm_KTR_Settings::apply);
    connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
    bar->addWidget(apply_);
    bar->addWidget(exit_);
    outer->addLayout(bar);
}

QWidget* frm_KTR_Settings::buildGeneral() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    languageCaption_ = new QLabel(page);
    language_ = new QComboBox(page);
    language_->setObjectName(QStringLiteral("cmb_Language"));
    languageCaption_->setBuddy(language_);
    connect(language_, &QComboBox::activated, this, [this](int row) {
        if (applying_ || !dialog_.languageChosen(row)) return;
        if (languageChanged_) languageChanged_();
        applyTexts();
        applyState();
    });
    grid->addWidget(languageCaption_, 0, 0);
    grid->addWidget(language_, 0, 1, 1, 2);
    loadlast_ = new QCheckBox(page);
    loadlast_->setObjectName(QStringLiteral("chk_LoadLast"));
    updateCheck_ = new QCheckBox(page);
    updateCheck_->setObjectName(QStringLiteral("chk_UpdateCheck"));
    grid->addWidget(loadlast_, 1, 0, 1, 4);
    grid->addWidget(updateCheck_, 2, 0, 1, 4);

    const auto folderRow = [&](int row, QLabel*& caption, QLineEdit*& box, QToolButton*& select,
                               const char* name, bool data) {
        caption = new QLabel(page);
        box = new QLineEdit(page);
        box->setObjectName(QLatin1String(name));
        box->setReadOnly(data); // the data folder changes through its dialog or the default button only
        caption->setBuddy(box);
        select = new QToolButton(page);
        select->setObjectName(QStringLiteral("%1Select").arg(QLatin1String(name)));
        select->setText(QStringLiteral("..."));
        connect(select, &QToolButton::clicked, this, [this, data] { chooseFolder(data); });
        grid->addWidget(caption, row, 0);
        grid->addWidget(box, row, 1);
        grid->addWidget(select, row, 2);
    };
    folderRow(3, dataCaption_, dataFolder_, dataSelect_, "txt_DataFolder", true);
    default_ = new QPushButton(page);
    default_->setObjectName(QStringLiteral("cmd_Default"));
    default_->setAutoDefault(false);
    connect(default_, &QPushButton::clicked, this, [this] {
        dialog_.defaultPressed();
        applyState();
    });
    grid->addWidget(default_, 3, 3);
    folderRow(4, listCaption_, listFolder_, listSelect_, "txt_TrzFolder", false);
    unlock_ = new QPushButton(page);
    unlock_->setObjectName(QStringLiteral("cmd_DB_Unlock"));
    unlock_->setAutoDefault(false);
    connect(unlock_, &QPushButton::clicked, this, [this] {
        dialog_.unlockPressed();
        applyState();
    });
    grid->addWidget(unlock_, 5, 0, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(6, 1);
    return page;
}

QWidget* frm_KTR_Settings::buildBoxes(int page) {
    auto* widget = new QWidget(this);
    auto* layout = new QVBoxLayout(widget);
    QLabel*& title = page == 1 ? copyHeading_ : printHeading_;
    title = heading(widget);
    layout->addWidget(title);
    auto* grid = new QGridLayout;
    const int count = page == 1 ? app::kCopyBoxes : app::kPrintBoxes;
    for (int k = 0; k < count; ++k) {
        auto* box = new QCheckBox(widget);
        box->setObjectName(QStringLiteral("%1_%2").arg(page == 1 ? "chk_Copy" : "chk_Print").arg(k));
        (page == 1 ? copy_[static_cast<std::size_t>(k)] : print_[static_cast<std::size_t>(k)]) = box;
        grid->addWidget(box, k % 10, k / 10);
    }
    layout->addLayout(grid);
    layout->addStretch(1);
    return widget;
}

QWidget* frm_KTR_Settings::buildWizard() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    wizardHeading_ = heading(page);
    layout->addWidget(wizardHeading_);
    const char* names[] = {"chk_WizAutoKgm", "chk_WizAutoAktiv", "chk_WizAutoPriceUnit"};
    for (std::size_t k = 0; k < wizard_.size(); ++k) {
        wizard_[k] = new QCheckBox(page);
        wizard_[k]->setObjectName(QLatin1String(names[k]));
        layout->addWidget(wizard_[k]);
    }
    layout->addStretch(1);
    return page;
}

QWidget* frm_KTR_Settings::buildRates() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    ratesHeading_ = heading(page);
    layout->addWidget(ratesHeading_);
    auto* grid = new QGridLayout;
    rateCaption_ = new QLabel(page);
    dateCaption_ = new QLabel(page);
    grid->addWidget(rateCaption_, 0, 1);
    grid->addWidget(dateCaption_, 0, 2);
    for (int row = 0; row < app::kRateRows; ++row) {
        RateLine& line = rates_[static_cast<std::size_t>(row)];
        line.caption = new QLabel(page);
        // a numeric box: "," typed becomes ".", a second "." is refused, the value normalised on leaving
        line.rate = new widgets::EntryBox(widgets::EntryBox::Kind::Numeric, page);
        line.rate->setObjectName(QStringLiteral("txt_Cash_%1").arg(row));
        line.caption->setBuddy(line.rate->field());
        line.date = new QLabel(page);
        line.store = new QToolButton(page);
        line.store->setObjectName(QStringLiteral("cmd_Cash_%1").arg(row));
        line.store->setIcon(
            QIcon(qs((ws_.folders.programFolder / "gfx" / "icons" / "btnSave.svg").string())));
        connect(line.rate, &widgets::EntryBox::edited, this, [this, row] {
            dialog_.rateTyped(row);
            rates_[static_cast<std::size_t>(row)].store->setEnabled(
                dialog_.state().rates[static_cast<std::size_t>(row)].storeEnabled);
        });
        connect(line.store, &QToolButton::clicked, this, [this, row] {
            dialog_.storeRate(row, rates_[static_cast<std::size_t>(row)].rate->text().toStdString());
            applyState();
        });
        grid->addWidget(line.caption, row + 1, 0);
        grid->addWidget(line.rate, row + 1, 1);
        grid->addWidget(line.date, row + 1, 2);
        grid->addWidget(line.store, row + 1, 3);
    }
    grid->setColumnStretch(0, 1);
    layout->addLayout(grid);
    download_ = new QPushButton(page);
    download_->setObjectName(QStringLiteral("cmd_EZB"));
    download_->setAutoDefault(false);
    connect(download_, &QPushButton::clicked, this, [this] {
        if (downloadRates_) downloadRates_();
    });
    autoCurrency_ = new QCheckBox(page);
    autoCurrency_->setObjectName(QStringLiteral("chk_AutoCurrency"));
    ratesSource_ = new QLabel(page);
    ratesSource_->setWordWrap(true);
    auto* downloadRow = new QHBoxLayout;
    downloadRow->addWidget(download_);
    downloadRow->addWidget(autoCurrency_, 1);
    layout->addLayout(downloadRow);
    layout->addWidget(ratesSource_);
    layout->addStretch(1);
    return page;
}

QWidget* frm_KTR_Settings::buildUser() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    userHeading_ = heading(page);
    grid->addWidget(userHeading_, 0, 0, 1, 3);
    const auto passwordBox = [&](const char* name) {
        auto* box = new QLineEdit(page);
        box->setObjectName(QLatin1String(name));
        box->setEchoMode(QLineEdit::Password);
        box->installEventFilter(this);
        return box;
    };
    passwordCaption_ = new QLabel(page);
    password_ = passwordBox("txt_Password");
    passwordCaption_->setBuddy(password_);
    check_ = new QPushButton(page);
    check_->setObjectName(QStringLiteral("cmd_PWCheck"));
    check_->setAutoDefault(false);
    connect(check_, &QPushButton::clicked, this, [this] {
        dialog_.checkPassword(password_->text().toStdString());
        password_->clear();
        applyState();
    });
    change_ = new QPushButton(page);
    change_->setObjectName(QStringLiteral("cmd_PWChange"));
    change_->setAutoDefault(false);
    connect(change_, &QPushButton::clicked, this, [this] {
        dialog_.changePassword();
        newPassword_->clear();
        repeatPassword_->clear();
        applyState();
        newPassword_->setFocus();
    });
    grid->addWidget(passwordCaption_, 1, 0);
    grid->addWidget(password_, 1, 1);
    grid->addWidget(check_, 1, 2);
    grid->addWidget(change_, 1, 1, Qt::AlignLeft);
    newCaption_ = new QLabel(page);
    repeatCaption_ = new QLabel(page);
    newPassword_ = passwordBox("txt_PasswordNew");
    repeatPassword_ = passwordBox("txt_PasswordRepeat");
    storePassword_ = new QPushButton(page);
    storePassword_->setObjectName(QStringLiteral("cmd_PWGetNew"));
    storePassword_->setAutoDefault(false);
    connect(storePassword_, &QPushButton::clicked, this, [this] {
        dialog_.storeNewPassword(newPassword_->text().toStdString(), repeatPassword_->text().toStdString());
        newPassword_->clear();
        repeatPassword_->clear();
        applyState();
    });
    grid->addWidget(newCaption_, 2, 0);
    grid->addWidget(newPassword_, 2, 1);
    grid->addWidget(repeatCaption_, 3, 0);
    grid->addWidget(repeatPassword_, 3, 1);
    grid->addWidget(storePassword_, 3, 2);

    const auto modes = [&](int row, QLabel*& caption, std::array<QRadioButton*, 2>& buttons, bool database) {
        caption = new QLabel(page);
        grid->addWidget(caption, row, 0);
        auto* line = new QHBoxLayout;
        for (int mode = 0; mode < 2; ++mode) {
            auto* button = new QRadioButton(page);
            button->setObjectName(
                QStringLiteral("%1_%2").arg(database ? "opt_ModeDb" : "opt_ModeTrz").arg(mode));
            button->setAutoExclusive(false);
            connect(button, &QRadioButton::clicked, this, [this, database, mode] {
                dialog_.accessModeChosen(database, mode);
                applyState();
            });
            buttons[static_cast<std::size_t>(mode)] = button;
            line->addWidget(button);
        }
        line->addStretch(1);
        grid->addLayout(line, row, 1, 1, 2);
    };
    modes(4, modeDbCaption_, modeDb_, true);
    modes(5, modeTrzCaption_, modeTrz_, false);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(6, 1);
    return page;
}

void frm_KTR_Settings::applyTexts() {
    const auto t = [this](int index) { return qs(ws_.texts.text(app::TextTable::txtSettings, index)); };
    setWindowTitle(t(1));
    for (int page = 0; page < app::kSettingsPages; ++page)
        pageButtons_[static_cast<std::size_t>(page)]->setText(t(2 + page));
    apply_->setText(t(8));
    exit_->setText(t(9));
    languageCaption_->setText(t(10));
    loadlast_->setText(t(11));
    updateCheck_->setText(t(12));
    dataCaption_->setText(t(13));
    default_->setText(t(14));
    listCaption_->setText(t(15));
    dataSelect_->setToolTip(t(16));
    listSelect_->setToolTip(t(16));
    unlock_->setText(t(17));
    copyHeading_->setText(t(18));
    printHeading_->setText(t(20));
    wizardHeading_->setText(t(21));
    for (std::size_t k = 0; k < wizard_.size(); ++k)
        wizard_[k]->setText(t(22 + static_cast<int>(k)));
    ratesHeading_->setText(t(25));
    rateCaption_->setText(t(26));
    dateCaption_->setText(t(27));
    for (RateLine& line : rates_)
        line.store->setToolTip(t(28));
    download_->setText(t(29));
    autoCurrency_->setText(t(30));
    ratesSource_->setText(t(31));
    userHeading_->setText(t(32));
    passwordCaption_->setText(t(33));
    check_->setText(t(34));
    change_->setText(t(35));
    newCaption_->setText(t(36));
    repeatCaption_->setText(t(37));
    storePassword_->setText(t(38));
    modeDbCaption_->setText(t(39));
    modeTrzCaption_->setText(t(40));
    for (auto* buttons : {&modeDb_, &modeTrz_}) {
        (*buttons)[0]->setText(t(41));
        (*buttons)[1]->setText(t(42));
    }
}

void frm_KTR_Settings::applyState() {
    // what the boxes hold goes into the state first, so that copying it back loses nothing typed
    if (populated_) dialog_.inputsTyped(inputs());
    populated_ = true;
    applying_ = true;
    const app::SettingsDialogState& s = dialog_.state();
    for (int page = 0; page < app::kSettingsPages; ++page)
        pageButtons_[static_cast<std::size_t>(page)]->setChecked(page == s.page);
    pages_->setCurrentIndex(s.page);

    language_->clear();
    for (const std::string& name : s.languages)
        language_->addItem(qs(name));
    language_->setCurrentIndex(s.languageRow);
    loadlast_->setChecked(s.loadlast);
    updateCheck_->setChecked(s.updateCheck);
    dataFolder_->setText(qs(s.dataFolder));
    default_->setEnabled(s.defaultEnabled);
    if (listFolder_->text().toStdString() != s.partsListFolder) listFolder_->setText(qs(s.partsListFolder));
    unlock_->setEnabled(s.unlockEnabled);

    for (std::size_t k = 0; k < copy_.size(); ++k) {
        copy_[k]->setText(qs(s.copyCaptions[k]));
        copy_[k]->setChecked(s.copy[k]);
    }
    for (std::size_t k = 0; k < print_.size(); ++k) {
        print_[k]->setText(qs(s.printCaptions[k]));
        print_[k]->setChecked(s.print[k]);
    }
    wizard_[0]->setChecked(s.autoKgm);
    wizard_[1]->setChecked(s.autoAktiv);
    wizard_[2]->setChecked(s.autoPriceUnit);

    for (std::size_t row = 0; row < rates_.size(); ++row) {
        RateLine& line = rates_[row];
        const bool shown = row < s.rates.size();
        for (QWidget* widget :
             std::initializer_list<QWidget*>{line.caption, line.rate, line.date, line.store})
            widget->setVisible(shown);
        if (!shown) continue;
        line.caption->setText(qs(s.rates[row].caption));
        if (!s.rates[row].storeEnabled) line.rate->setText(qs(s.rates[row].rate)); // not while typed
        line.date->setText(qs(s.rates[row].date));
        line.rate->setEnabled(s.ratesEditable);
        line.store->setEnabled(s.ratesEditable && s.rates[row].storeEnabled);
    }
    download_->setEnabled(s.ratesEditable && static_cast<bool>(downloadRates_));
    autoCurrency_->setEnabled(s.ratesEditable);
    autoCurrency_->setChecked(s.autoCurrency);

    const bool locked = s.password == app::PasswordStage::Locked;
    const bool changing = s.password == app::PasswordStage::Changing;
    passwordCaption_->setVisible(locked);
    password_->setVisible(locked);
    check_->setVisible(locked);
    change_->setVisible(s.password == app::PasswordStage::Unlocked);
    for (QWidget* widget : std::initializer_list<QWidget*>{newCaption_, repeatCaption_, newPassword_,
                                                           repeatPassword_, storePassword_})
        widget->setVisible(changing);
    for (int mode = 0; mode < 2; ++mode) {
        modeDb_[static_cast<std::size_t>(mode)]->setChecked(s.modeDb == mode);
        modeTrz_[static_cast<std::size_t>(mode)]->setChecked(s.modeTrz == mode);
        modeDb_[static_cast<std::size_t>(mode)]->setEnabled(s.modesEnabled);
        modeTrz_[static_cast<std::size_t>(mode)]->setEnabled(s.modesEnabled);
    }
    if (s.passwordFocus) (*s.passwordFocus == 0 ? password_ : newPassword_)->setFocus();
    applying_ = false;
}

void frm_KTR_Settings::ratesReloaded() {
    dialog_.reloadRates();
    dialog_.markRatesChanged();
    applyState();
}

app::SettingsInputs frm_KTR_Settings::inputs() const {
    app::SettingsInputs in;
    in.loadlast = loadlast_->isChecked();
    in.updateCheck = updateCheck_->isChecked();
    in.dataFolder = dialog_.state().dataFolder;
    in.partsListFolder = listFolder_->text().toStdString();
    for (std::size_t k = 0; k < copy_.size(); ++k)
        in.copy[k] = copy_[k]->isChecked();
    for (std::size_t k = 0; k < print_.size(); ++k)
        in.print[k] = print_[k]->isChecked();
    in.autoKgm = wizard_[0]->isChecked();
    in.autoAktiv = wizard_[1]->isChecked();
    in.autoPriceUnit = wizard_[2]->isChecked();
    in.autoCurrency = autoCurrency_->isChecked();
    return in;
}

void frm_KTR_Settings::chooseFolder(bool dataFolder) {
    const auto t = [this](int index) { return qs(ws_.texts.text(app::TextTable::txtSettings, index)); };
    const QString start =
        qs(dataFolder ? dialog_.dataFolderDialogStart()
                      : dialog_.partsListFolderDialogStart(listFolder_->text().toStdString()));
    const QString title = t(dataFolder ? 43 : 44);
    const QString chosen =
        chooser_ ? chooser_(title, start) : QFileDialog::getExistingDirectory(this, title, start);
    if (chosen.isEmpty()) return;
    if (dataFolder) {
        dialog_.dataFolderChosen(chosen.toStdString());
    } else {
        dialog_.partsListFolderChosen(chosen.toStdString());
        listFolder_->setText(chosen);
    }
    applyState();
}

void frm_KTR_Settings::apply() {
    if (dialog_.apply(inputs())) accept();
}

bool frm_KTR_Settings::eventFilter(QObject* watched, QEvent* event) {
    // Enter in a password box presses its own button, not Apply
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == password_) {
                check_->click();
                return true;
            }
            if (watched == newPassword_ || watched == repeatPassword_) {
                storePassword_->click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ponderix::forms
