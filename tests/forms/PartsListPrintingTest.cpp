// Printing the parts list offscreen: a list of 41 entries printed to a PDF file gives two landscape pages,
// a page painted on a picture shows its frame, heading line and texts, and the copy puts the plain text
// and the HTML table on the clipboard. The screenshot script prints the list to build/screenshots/.

#include "app/forms/PartsListPrinting.h"
#include "app/PartsListPrint.h"
#include "app/PartsListView.h"
#include "app/ProgramVersion.h"
#include "app/Workspace.h"
#include "partslist/PartsList.h"
#include "support/Screenshots.h"
#include "support/WindowHome.h"
#include "units/UnitTable.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace ponderix;
using test::Home;
using test::kProgramFolder;

namespace {

namespace field = partslist::field;

// The row of the unit `symbol` in `table` (1 when there is none).
int unitNumber(const units::UnitTable& table, const std::string& symbol) {
    for (int number = 1; number <= table.rowCount(); ++number)
        if (table.unit(number) == symbol) return number;
    return 1;
}

// A started workspace with a list of `count` shafts (prismatic bodies) and its printout.
struct PrintedList {
    Home home;
    std::unique_ptr<app::Workspace> ws;
    partslist::PartsList list;
    app::PartsListViewState grid;

    PrintedList(int count, const std::string& language = {}) {
        ws = std::make_unique<app::Workspace>(home.platform, kProgramFolder);
        app::StartOptions options;
        options.language = language;
        if (ws->start(home.asker, options) != app::StartOutcome::Ready) return;
        list = partslist::PartsList::newList("tester");
        list.path = "/home/tester/Documents/Gearbox 7.trz";
        list.projectLine(partslist::ProjectLine::Project) = "Gearbox GX-7 for the conveyor of hall 3";
        list.projectLine(partslist::ProjectLine::ProjectNumber) = "P-2026-017";
        list.projectLine(partslist::ProjectLine::DrawingNumber) = "GX7-000-100";
        list.projectLine(partslist::ProjectLine::Position) = "Drive side, stage 1 and 2";
        for (int i = 1; i <= count; ++i) {
            partslist::PartsListEntry entry;
            for (auto& f : entry.fields)
                f = "0";
            entry[field::kPos] = std::to_string(10 * i);
            entry[field::kStck] = std::to_string(1 + i % 4);
            entry[field::kSachnr] = "4711-" + std::to_string(100 + i);
            entry[field::kBenennung] = i % 7 == 0 ? "Intermediate shaft with keyway and retaining ring groove"
                                                  : "Shaft " + std::to_string(i);
            entry[field::kMatico] = "1";
            entry[field::kMatbez] = "S235JR";
            entry[field::kRho] = "7.85";
            entry[field::mass(1)] = std::to_string(20 + i);
            entry[field::unit(1)] = "mm";
            entry[field::mass(2)] = std::to_string(100 + 5 * i);
            entry[field::unit(2)] = "mm";
            entry[field::kErp] = "-";
            entry[field::kVe] = "0.0000314";
            entry[field::kMe] = "246.5";
            entry[field::kPrice] = "12.5";
            entry[field::kPriceunittyp] = "1";
            entry[field::kPe] = "12.5";
            entry[field::kBem] = i % 5 == 0 ? "hardened" : "-";
            entry[field::kAe] = "0.0071";
            entry[field::kSurfaceIco] = "1";
            list.append(entry);
        }
        const engine::Descriptions descriptions = ws->descriptions();
        app::PartsListView view;
        const partslist::DisplayChoice display{unitNumber(ws->units.volume, "dm³"),
                                               unitNumber(ws->units.mass, "kg"),
                                               unitNumber(ws->units.area, "m²"), 1, 3};
        grid = view.build(list, {ws->texts, ws->settings, ws->data, descriptions, ws->units}, display, 0);
    }

    app::PartsListPrintout printout() const {
        return app::partsListPrintout({grid, list, ws->settings.trzsetprint, ws->texts, app::kProgramVersion,
                                       app::printDate(ws->texts, ws->platform())});
    }
};

// Prints to a PDF file through Qt's own PDF output, as the printer dialog's "print to file" does.
bool printToPdf(const app::PartsListPrintout& printout, const QString& file) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return forms::printPages(printer, printout);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether any pixel within `radius` of (x, y) is dark.
bool darkNear(const QImage& image, int x, int y, int radius = 1) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (qGray(image.pixel(x + dx, y + dy)) < 128) return true;
    return false;
}

int px(int twips, int dpi) {
    return static_cast<int>(twips * dpi / 1440.0);
}

} // namespace

class PartsListPrintingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fortyOneEntriesPrintTwoLandscapePages();
    void aPagePaintsItsFrameLinesAndTexts();
    void copyPutsTextAndHtmlOnTheClipboard();
    void printoutForScreenshots();
};

void PartsListPrintingTest::fortyOneEntriesPrintTwoLandscapePages() {
    PrintedList printed(41);
    QCOMPARE(printed.grid.rows.size(), std::size_t{41});
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("list.pdf"));
    QVERIFY(printToPdf(printed.printout(), file));
    const QString pdf = QString::fromLatin1(fileBytes(file));
    QVERIFY(pdf.startsWith(QStringLiteral("%PDF")));
    // Each page object names its type; the page tree is "/Pages".
    QCOMPARE(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))), 2);
    // Every page wider than high.
    const QRegularExpression mediaBox(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)"));
    int boxes = 0;
    for (auto it = mediaBox.globalMatch(pdf); it.hasNext(); ++boxes) {
        const QRegularExpressionMatch match = it.next();
        QVERIFY(match.captured(1).toDouble() > match.captured(2).toDouble());
    }
    QVERIFY(boxes >= 1);
}

void PartsListPrintingTest::aPagePaintsItsFrameLinesAndTexts() {
    PrintedList printed(3);
    const app::PartsListPrintout printout = printed.printout();
    QCOMPARE(printout.pages.size(), std::size_t{1});
    constexpr int dpi = 150;
    QImage image(px(16000, dpi), px(11300, dpi), QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(dpi / 0.0254));
    image.setDotsPerMeterY(static_cast<int>(dpi / 0.0254));
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        forms::paintPrintPage(painter, printout.pages[0]);
    }
    // The frame's four sides, the heading line, the line above the first entry.
    QVERIFY(darkNear(image, px(800, dpi), px(6000, dpi)));
    QVERIFY(darkNear(image, px(15800, dpi), px(6000, dpi)));
    QVERIFY(darkNear(image, px(8000, dpi), px(1450, dpi)));
    QVERIFY(darkNear(image, px(8000, dpi), px(11000, dpi)));
    QVERIFY(darkNear(image, px(4000, dpi), px(2750, dpi)));
    QVERIFY(darkNear(image, px(4000, dpi), px(3000, dpi)));
    // Outside the frame and below the last entry's line nothing is drawn.
    QVERIFY(!darkNear(image, px(400, dpi), px(6000, dpi), 3));
    QVERIFY(!darkNear(image, px(4000, dpi), px(8000, dpi), 3));
    // The first entry's texts lie inside its row, right of the frame's left side.
    int dark = 0;
    for (int y = px(3000, dpi) + 2; y < px(3200, dpi) - 1; ++y)
        for (int x = px(825, dpi) + 2; x < px(2000, dpi); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++dark;
    QVERIFY(dark > 10);
}

void PartsListPrintingTest::copyPutsTextAndHtmlOnTheClipboard() {
    PrintedList printed(2);
    const std::string text = app::partsListCopyText(printed.grid, printed.ws->settings.trzsetcopy);
    const std::string html = app::partsListCopyHtml(printed.grid, printed.ws->settings.trzsetcopy);
    forms::copyPartsListToClipboard(text, html);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(data->hasText());
    QVERIFY(data->hasHtml());
    QCOMPARE(data->text().toStdString(), text);
    QCOMPARE(data->html().toStdString(), html);
    QVERIFY(data->text().contains(QStringLiteral("Shaft 2")));
}

// Pages 1 and 2 of a list of 45 entries as a PDF file in build/screenshots/, in the language of
// PONDERIX_SCREENSHOT_LANGUAGE (the screenshot script turns page 1 into a picture).
void PartsListPrintingTest::printoutForScreenshots() {
    const QByteArray language = test::screenshotLanguage();
    PrintedList printed(45, language.toStdString());
    const QString folder = QStringLiteral(PONDERIX_BINARY_DIR "/screenshots");
    QVERIFY(QDir().mkpath(folder));
    const QString name = QStringLiteral("/parts-list-print") +
                         (language.isEmpty() ? QString() : "-" + QString::fromLatin1(language)) +
                         QStringLiteral(".pdf");
    QVERIFY(printToPdf(printed.printout(), folder + name));
}

QTEST_MAIN(PartsListPrintingTest)
#include "PartsListPrintingTest.moc"
