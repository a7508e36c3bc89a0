#include "app/forms/PartsListPrinting.h"

#include <QClipboard>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace ponderix::forms {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kLineDotsPerInch = 600.0; // a line width counts dots of a printer of this resolution
constexpr double kNarrowestStretch = 0.55; // a text is condensed to no less than this share of its width

QFont printFont(int pointSize, bool bold) {
    QFont font;
    // Arial where it is installed, else its metric twins, else any sans-serif face.
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(pointSize);
    font.setBold(bold);
    font.setItalic(false);
    return font;
}

} // namespace

void paintPrintPage(QPainter& painter, const app::PrintPage& page) {
    const double sx = painter.device()->logicalDpiX() / kTwipsPerInch;
    const double sy = painter.device()->logicalDpiY() / kTwipsPerInch;
    const double dots = painter.device()->logicalDpiX() / kLineDotsPerInch;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const app::PrintLine& line : page.lines) {
        QPen pen(Qt::black);
        pen.setWidthF(std::max(1.0, line.width * dots));
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(line.x1 * sx, line.y1 * sy), QPointF(line.x2 * sx, line.y2 * sy));
    }
    painter.setPen(Qt::black);
    for (const app::PrintText& text : page.texts) {
        painter.setFont(printFont(text.pointSize, text.bold));
        const QFontMetricsF metrics(painter.font(), painter.device());
        const QString string = QString::fromStdString(text.text);
        const double room = std::max(0, text.width) * sx;
        const double advance = metrics.horizontalAdvance(string);
        // A text wider than its room is condensed into it; below the narrowest stretch it is clipped.
        double stretch = 1.0;
        if (text.width > 0 && advance > room) stretch = std::max(kNarrowestStretch, room / advance);
        painter.save();
        if (text.width > 0 && advance * stretch > room)
            painter.setClipRect(QRectF(text.x * sx, text.y * sy, room, metrics.height()));
        // (x, y) is the top left corner of the text: its base line lies one ascent lower.
        painter.translate(text.x * sx, text.y * sy + metrics.ascent());
        painter.scale(stretch, 1.0);
        painter.drawText(QPointF(0.0, 0.0), string);
        painter.restore();
    }
    painter.restore();
}

bool printPages(QPrinter& printer, const app::PartsListPrintout& printout) {
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(QString::fromStdString(printout.title));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    bool printed = true;
    for (std::size_t p = 0; p < printout.pages.size(); ++p) {
        if (p > 0 && !printer.newPage()) {
            printed = false;
            break;
        }
        paintPrintPage(painter, printout.pages[p]);
    }
    return painter.end() && printed;
}

PrintOutcome printPartsList(QWidget* parent, const app::PartsListPrintout& printout) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(QString::fromStdString(printout.title));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
    return printPages(printer, printout) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

void copyPartsListToClipboard(const std::string& text, const std::string& html) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    data->setHtml(QString::fromStdString(html));
    clipboard->setMimeData(data); // the clipboard owns it
}

} // namespace ponderix::forms
