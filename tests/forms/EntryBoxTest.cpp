// The entry box offscreen: every way text enters a numeric box obeys the typing rules, Enter is
// reported, and a result field too narrow for its text shows the beginning.

#include "widgets/EntryBox.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using ponderix::widgets::EntryBox;

namespace {

// Gives null when the field is not a QLineEdit, so it suits the numeric and display boxes but not
// the one with several lines.
QLineEdit* lineOf(EntryBox& box) {
    return qobject_cast<QLineEdit*>(box.field());
}

// The ways text arrives in a box besides typing it key by key.
enum class Way { PasteKey, ContextMenu, Drop, InputMethod };

// Sends the text along the route Qt itself uses for each way. All of it runs synchronously, so the
// caller can compare the box right afterwards. The two paste ways overwrite the clipboard.
void bringIn(EntryBox& box, Way way, const QString& text) {
    QLineEdit* line = lineOf(box);
    switch (way) {
    case Way::PasteKey:
        QApplication::clipboard()->setText(text);
        QTest::keySequence(line, QKeySequence::Paste);
        break;
    case Way::ContextMenu: {
        QApplication::clipboard()->setText(text);
        // The caller owns the menu that Qt creates here, hence the unique_ptr.
        std::unique_ptr<QMenu> menu(line->createStandardContextMenu());
        const QString pasteKey = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        // Finds the paste entry by the shortcut after the tab character, as in "Paste", tab,
        // "Ctrl+V", because the label itself changes with the language.
        for (QAction* action : menu->actions())
            if (action->text().endsWith(QLatin1Char('\t') + pasteKey)) action->trigger();
        break;
    }
    case Way::Drop: {
        QMimeData data;
        data.setText(text);
        const QPoint at(line->width() - 2, line->height() / 2); // behind the text (right aligned)
        // A drop is preceded by a drag entering the widget, so both events are sent in that order
        // with the same data and position. The data lives on the stack, which is enough because
        // sendEvent returns only after the event is handled.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(line, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(line, &drop);
        break;
    }
    case Way::InputMethod: {
        // An input method delivers finished text as a commit string without key presses, so a
        // filter that looked only at keys would miss it.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(line, &commit);
        break;
    }
    }
}

} // namespace

class EntryBoxTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void insertedTextObeysTheTypingRules_data();
    void insertedTextObeysTheTypingRules();
    void programTextIsTakenAsItIs();
    void enterIsReported();
    void longResultShowsItsBeginning();
    void severalLinesTakeEnterAndLeaveWithTab();
};

// Crosses four ways with six cases, which makes 24 rows. The values of a row must follow the order
// and types of the columns above. The way travels as an int and is cast back in the test.
void EntryBoxTest::insertedTextObeysTheTypingRules_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("allowMinus");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("after");
    const std::pair<Way, const char*> ways[] = {{Way::PasteKey, "paste key"},
                                                {Way::ContextMenu, "context menu"},
                                                {Way::Drop, "drop"},
                                                {Way::InputMethod, "input method"}};
    for (const auto& [way, name] : ways) {
        const int w = static_cast<int>(way);
        QTest::addRow("%s: comma", name) << w << false << ""
                                         << "12,5"
                                         << "12.5";
        // A sign that is not allowed is dropped alone; the digits after it stay.
        QTest::addRow("%s: sign", name) << w << false << ""
                                        << "-100"
                                        << "100";
        QTest::addRow("%s: sign allowed", name) << w << true << ""
                                                << "-3"
                                                << "-3";
        // The filter works character by character and knows no exponent: minus, e, a, b and c go,
        // and 7 and 300 join to 7300.
        QTest::addRow("%s: letters", name) << w << false << ""
                                           << "-7e300abc"
                                           << "7300";
        // The rules look at the text already in the box: 1.5 has its point, so only 25 is added.
        QTest::addRow("%s: second point", name) << w << false << "1.5"
                                                << ".25"
                                                << "1.525";
        // nothing acceptable: the box stays as it was
        QTest::addRow("%s: refused", name) << w << false << "8"
                                           << "abc"
                                           << "8";
    }
}

void EntryBoxTest::insertedTextObeysTheTypingRules() {
    QFETCH(int, way);
    QFETCH(bool, allowMinus);
    QFETCH(QString, before);
    QFETCH(QString, inserted);
    QFETCH(QString, after);
    EntryBox box(EntryBox::Kind::Numeric);
    box.setAllowMinus(allowMinus);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Set by the program and therefore unfiltered, so the starting text is exactly the one in the
    // row.
    box.setText(before);
    QLineEdit* line = lineOf(box);
    line->setFocus();
    // Puts the cursor behind the starting text without selecting it. Otherwise the pasted or
    // committed text could land elsewhere or replace it, and 1.5 would not become 1.525.
    line->end(false);
    (void)box.grab(); // lays the text out as it is shown (a drop lands where the text is)
    bringIn(box, static_cast<Way>(way), inserted);
    QCOMPARE(box.text(), after);
}

void EntryBoxTest::programTextIsTakenAsItIs() {
    // Values the program writes (a normalised tiny entry, a derived value) are not filtered.
    EntryBox box(EntryBox::Kind::Numeric);
    // The rules for inserted text would drop the E and the minus and make 105 of this value.
    box.setText(QStringLiteral("1E-05"));
    QCOMPARE(box.text(), QStringLiteral("1E-05"));
    box.setText(QStringLiteral("-2.5"));
    QCOMPARE(box.text(), QStringLiteral("-2.5"));
}

// Qt has separate key codes for the main Return key and the Enter key of the number pad. Each must
// be reported exactly once, hence the count of 2.
void EntryBoxTest::enterIsReported() {
    EntryBox box(EntryBox::Kind::Numeric);
    QSignalSpy enter(&box, &EntryBox::enterPressed);
    QTest::keyClick(box.field(), Qt::Key_Return);
    QTest::keyClick(box.field(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(enter.count(), 2);
}

// A view of the last digits would hide the size of the number, so the start must be in view and
// the tool tip must carry the whole value.
void EntryBoxTest::longResultShowsItsBeginning() {
    EntryBox box(EntryBox::Kind::Display);
    box.setFixedWidth(120);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QString value = QStringLiteral("1000000000000000019884624838656.000");
    box.setText(value);
    QLineEdit* line = lineOf(box);
    QVERIFY(line->fontMetrics().horizontalAdvance(value) > line->width()); // it does not fit
    (void)box.grab();                                                      // lays the text out as it is shown
    // the leading digits are in view, at the field's left edge
    const QRect cursor = line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The cursor position stands in for the scroll position: with the end of the text in view it
    // would sit near the right edge. In a field at most 120 pixels wide, the limit is at most 30
    // pixels from the left.
    QVERIFY2(cursor.left() < line->width() / 4, qPrintable(QString::number(cursor.left())));
    QCOMPARE(line->toolTip(), value);
    // the tool tip follows the value
    box.setText(QStringLiteral("0.005"));
    QCOMPARE(line->toolTip(), QStringLiteral("0.005"));
}

// A box of several lines: Enter starts a new line, Tab moves on; only the user's changes are edits.
void EntryBoxTest::severalLinesTakeEnterAndLeaveWithTab() {
    QWidget window;
    // Box, line edit and layout belong to the window, which deletes them when it goes out of
    // scope.
    auto* box = new EntryBox(EntryBox::Kind::MultiLine, &window);
    auto* next = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    layout->addWidget(next);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Both spies are attached before the text is set, so the count of 0 below shows that setting
    // it from the program is not reported as an edit.
    QSignalSpy edited(box, &EntryBox::edited);
    QSignalSpy left(box, &EntryBox::left);
    box->setText(QStringLiteral("first\nsecond"));
    QCOMPARE(box->text(), QStringLiteral("first\nsecond"));
    QCOMPARE(edited.count(), 0);
    box->field()->setFocus();
    QTRY_VERIFY(box->field()->hasFocus());
    // Control+End goes to the end of the whole text; End alone would stop at the end of the
    // current line, and "third" could land after "first".
    QTest::keyClick(box->field(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(box->field(), Qt::Key_Return);
    QTest::keyClicks(box->field(), "third");
    QCOMPARE(box->text(), QStringLiteral("first\nsecond\nthird"));
    QVERIFY(edited.count() > 0);
    // Tab must move the focus on and report leaving once. The last comparison shows that it puts
    // no tab character into the text.
    QTest::keyClick(box->field(), Qt::Key_Tab);
    QTRY_VERIFY(next->hasFocus());
    QCOMPARE(left.count(), 1);
    QCOMPARE(box->text(), QStringLiteral("first\nsecond\nthird"));
}

// Supplies main with a QApplication, which the widgets need. The moc file is included because the
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(EntryBoxTest)
#include "EntryBoxTest.moc"
