#pragma once
// The material editor: a modal dialog that adds, copies or edits one material record of the material
// table, or re-creates the material a parts-list entry names. What it shows and what its events do is
// app::MaterialEditor's; the dialog builds the widgets, forwards each event with the texts its boxes
// hold and copies the editor's state back. Storing the record in the table is the caller's.

#include "app/MaterialEditor.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ponderix::base {
class Asker;
} // namespace ponderix::base

namespace ponderix::app {
class Workspace;
} // namespace ponderix::app

namespace ponderix::widgets {
class EntryBox;
} // namespace ponderix::widgets

namespace ponderix::forms {

class frm_KTR_MaterialEdit : public QDialog {
    Q_OBJECT
public:
    // Opens the editor modally with `record` as its source. True when the user applied: `record` then
    // holds the new values. False (cancelled, Escape, window closed): `record` is unchanged.
    static bool run(QWidget* parent, app::Workspace& ws, base::Asker& asker, app::MaterialEditorMode mode,
                    storage::MaterialRecord& record);

    frm_KTR_MaterialEdit(app::Workspace& ws, base::Asker& asker, app::MaterialEditorMode mode,
                         const storage::MaterialRecord& source, QWidget* parent = nullptr);
    ~frm_KTR_MaterialEdit() override;

    // The editor behind the dialog: after the dialog was accepted its record holds the new values.
    const app::MaterialEditor& editor() const { return editor_; }

private:
    void build();
    void setKeyboardOrder();
    app::MaterialEditorTexts typed() const;
    // A slot that forwards an event to the editor with the typed texts and copies the new state
    // (nothing while the state is being copied or a message is shown).
    template <typename Event> auto forward(Event event) {
        return [this, event] {
            if (applying_) return;
            event(typed());
            copyState();
        };
    }
    void copyState();
    void applyClicked();
    // Multi-line boxes take no more than the editor stores: what the user brings in beyond the limit is
    // cut from the end of what was brought in, as a one-line box with a maximum length does.
    void limitLength(QPlainTextEdit* edit);
    QWidget* boxWidget(app::MaterialBox box) const;

    base::Asker& asker_;
    app::MaterialEditor editor_;
    app::MaterialEditorState applied_; // what the widgets show
    bool appliedOnce_ = false;
    bool applying_ = false;

    QLabel* heading_ = nullptr;             // lbl_Heading
    widgets::EntryBox* bez1_ = nullptr;     // sevText_sInput_0
    QLabel* bez2Caption_ = nullptr;         // lbl_sInput_1
    QPlainTextEdit* bez2_ = nullptr;        // sevText_sInput_1
    widgets::EntryBox* matClass_ = nullptr; // sevText_MatClass
    widgets::EntryBox* rho_ = nullptr;      // sevText_dInput_0
    widgets::EntryBox* unit_ = nullptr;     // sevText_Unit_Input
    widgets::EntryBox* emodul_ = nullptr;   // sevText_dInput_1
    widgets::EntryBox* gmodul_ = nullptr;   // sevText_dInput_2
    widgets::EntryBox* wKoeff_ = nullptr;   // sevText_dInput_3
    QLabel* bemCaption_ = nullptr;          // lbl_sInput_2
    QPlainTextEdit* bem_ = nullptr;         // sevText_sInput_2
    QPushButton* apply_ = nullptr;          // cmd_Apply
    QPushButton* exit_ = nullptr;           // cmd_Exit
};

} // namespace ponderix::forms
