#pragma once
// The entry box of the program's windows: a caption above a value field with a unit label beside it.
// Kinds: numeric entry (digits and one "."; "," typed becomes "."; optionally "-"), text entry, text entry
// of several lines (Tab moves on, Enter starts a new line), drop-down list (with icons and an item value
// per row), check box and display (a read-only result field). The
// window layer builds every entry, result field and unit selector from it.
//
// A numeric entry applies the typing rule of base::acceptEntryKey to every text the user brings in:
// typed keys, text pasted by key or context menu, dropped text and text composed by an input method
// (base::filterEntryInsertion). Texts the program writes with setText are taken as they are. A display
// field whose text is too long for it shows the beginning, and the whole text as its tool tip.

#include <QFrame>
#include <QString>
#include <QStringList>

#include <vector>

class QLabel;
class QLineEdit;
class QComboBox;
class QCheckBox;
class QPlainTextEdit;

namespace ponderix::widgets {

class EntryBox : public QFrame {
    Q_OBJECT
public:
    enum class Kind { Numeric, Text, MultiLine, DropDown, Check, Display };

    explicit EntryBox(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    void setCaption(const QString& caption);
    QString caption() const;
    void setUnitText(const QString& unit);
    QString unitText() const;

    // Numeric, text (one or several lines) and display boxes; lines are separated by "\n"
    void setText(const QString& text);
    QString text() const;
    void setAllowMinus(bool allow) { allowMinus_ = allow; }
    void setBackColour(const QColor& colour);
    void setTabStop(bool on);
    void setReadOnly(bool on);

    // Drop-down boxes: rows of text (columns separated by TAB are shown with a gap), icon and value
    void clearItems();
    void addItem(const QString& text, int value, const QIcon& icon = {});
    // Drop-down boxes with columns: the closed box shows the first column, the open list shows the
    // columns side by side. setColumns gives their widths in twips (before the rows are added); addRow
    // adds a row of cells; fitColumns, after filling, makes each column at least its width and wide
    // enough for its texts.
    void setColumns(const std::vector<int>& twips);
    void addRow(const QStringList& cells, int value, const QIcon& icon = {});
    void fitColumns();
    int currentIndex() const;
    void setCurrentIndex(int index);
    int currentValue() const; // the value of the current row, 0 when none
    int count() const;
    QString itemText(int index) const;

    // Check boxes
    void setChecked(bool on);
    bool isChecked() const;

    // The widget that takes the focus (for tab order and focus handling).
    QWidget* field() const;

signals:
    void enterPressed();           // numeric boxes: Return or Enter pressed in the value field
    void focused();                // the value field got the focus
    void left();                   // the value field lost the focus (numeric boxes: text normalised first)
    void edited();                 // the user changed the text
    void currentIndexChanged(int); // drop-down selection changed (by the user or the program)
    void toggled(bool);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class InsertionFilter;
    void setFieldText(const QString& text);

    Kind kind_;
    bool allowMinus_ = false;
    QLabel* caption_ = nullptr;
    QLabel* unit_ = nullptr;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* lines_ = nullptr;
    bool programText_ = false; // a text the program writes into `lines_` is no edit
    QComboBox* combo_ = nullptr;
    QCheckBox* check_ = nullptr;
    InsertionFilter* filter_ = nullptr; // numeric boxes
    std::vector<int> columnTwips_;      // drop-down boxes with columns: the least width of each column
};

} // namespace ponderix::widgets
