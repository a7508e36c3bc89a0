#include "ManualPdf.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace ponderix::manualpdf {

namespace {

// Device units: the PDF is laid out and painted at this resolution. The lengths of the text formats
// (margins, borders, padding, picture sizes) are pixels of 96 dpi, which the layout scales to the device.
constexpr int kResolution = 300;
constexpr double pt(double points) {
    return points * kResolution / 72.0;
}
constexpr double cssPt(double points) { // points as format lengths
    return points * 96.0 / 72.0;
}
// Pictures are 96 dpi screenshots: one picture pixel is one CSS pixel of the text document.
constexpr double kPictureDpi = 96.0;

const QMarginsF kPageMarginsMm(22, 18, 20, 14); // left, top, right, bottom
constexpr double kFooterHeightPt = 26;
constexpr double kBodyPointSize = 10;
const QString kSans = QStringLiteral("Liberation Sans");
const QString kMono = QStringLiteral("Liberation Mono");
const QColor kHeadingColour(0, 45, 90);
const QColor kRuleColour(150, 160, 175);
const QColor kTableHeaderColour(228, 232, 240);

const QString kContentsMarker = QStringLiteral("@@manualpdf-contents@@");
const QString kPageBreakMarker = QStringLiteral("@@manualpdf-pagebreak@@");

struct Directives {
    QString footer = QStringLiteral("{page} / {pages}");
    QString contentsTitle;
};

struct HeadingStyle {
    double pointSize, topMargin, bottomMargin;
};
// Levels 1 to 4.
constexpr HeadingStyle kHeadings[] = {{22, 0, 12}, {15, 20, 7}, {12, 13, 4}, {10.5, 9, 3}};

// The directive comments become marker paragraphs (the footer is only remembered).
QString takeDirectives(const QString& markdown, Directives& directives) {
    static const QRegularExpression directive(QStringLiteral(R"(^\s*<!--\s*(\w+)\s*:?\s*(.*?)\s*-->\s*$)"));
    QStringList out;
    for (const QString& line : markdown.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = directive.match(line);
        const QString name = m.hasMatch() ? m.captured(1) : QString();
        if (name == QLatin1String("footer")) {
            directives.footer = m.captured(2);
        } else if (name == QLatin1String("contents")) {
            directives.contentsTitle = m.captured(2);
            out << QString() << kContentsMarker << QString();
        } else if (name == QLatin1String("pagebreak")) {
            out << QString() << kPageBreakMarker << QString();
        } else {
            out << line;
        }
    }
    return out.join(QLatin1Char('\n'));
}

void setBlockCharFormat(QTextBlock block, const std::function<void(QTextCharFormat&)>& change) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        QTextCharFormat format = fragment.charFormat();
        change(format);
        QTextCursor cursor(block);
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

void styleHeading(QTextBlock block, const HeadingStyle& style) {
    setBlockCharFormat(block, [&style](QTextCharFormat& format) {
        format.clearProperty(QTextFormat::FontSizeAdjustment);
        format.setFontPointSize(style.pointSize);
        format.setFontWeight(QFont::Bold);
        format.setForeground(kHeadingColour);
    });
    QTextBlockFormat format = block.blockFormat();
    format.setTopMargin(cssPt(style.topMargin));
    format.setBottomMargin(cssPt(style.bottomMargin));
    QTextCursor(block).setBlockFormat(format);
}

std::vector<QTextTable*> tablesIn(QTextFrame* frame) {
    std::vector<QTextTable*> tables;
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) tables.push_back(table);
        for (QTextTable* inner : tablesIn(child))
            tables.push_back(inner);
    }
    return tables;
}

void styleTable(QTextTable* table) {
    QTextTableFormat format = table->format();
    format.setBorder(cssPt(0.75));
    format.setBorderBrush(kRuleColour);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(cssPt(3));
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setTopMargin(cssPt(3));
    format.setBottomMargin(cssPt(6));
    format.setHeaderRowCount(1);
    table->setFormat(format);
    for (int column = 0; column < table->columns(); ++column) {
        QTextTableCell cell = table->cellAt(0, column);
        QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
        cellFormat.setBackground(kTableHeaderColour);
        cell.setFormat(cellFormat);
    }
}

// Text, inline code and paragraph spacing of the body.
void styleBody(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level >= 1 && level <= 4) {
            styleHeading(block, kHeadings[level - 1]);
            continue;
        }
        const bool code = block.blockFormat().hasProperty(QTextFormat::BlockCodeFence);
        setBlockCharFormat(block, [code](QTextCharFormat& format) {
            if (code || format.fontFixedPitch() || format.font().fixedPitch()) {
                format.setFontFamilies({kMono});
                format.setFontPointSize(kBodyPointSize * 0.92);
            }
        });
        QTextBlockFormat format = block.blockFormat();
        if (block.length() <= 1 && !QTextCursor(block).currentTable()) {
            // the empty paragraph the layout keeps after a table takes no room
            format.setTopMargin(0);
            format.setBottomMargin(0);
            format.setLineHeight(1, QTextBlockFormat::FixedHeight);
            QTextCursor(block).setBlockFormat(format);
            continue;
        }
        if (!block.textList() && !QTextCursor(block).currentTable()) {
            format.setTopMargin(0);
            format.setBottomMargin(cssPt(6));
        } else {
            format.setBottomMargin(cssPt(2));
        }
        format.setLineHeight(112, QTextBlockFormat::ProportionalHeight);
        QTextCursor(block).setBlockFormat(format);
    }
    for (QTextTable* table : tablesIn(document.rootFrame()))
        styleTable(table);
}

// Whether a block holds pictures and nothing else.
bool onlyPictures(const QTextBlock& block) {
    bool pictures = false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().isImageFormat())
            pictures = true;
        else if (!it.fragment().text().trimmed().isEmpty())
            return false;
    }
    return pictures;
}

// Every picture read from its file, fitted into the text width and at most half a page high; a block
// that holds only a picture is centred.
bool placePictures(QTextDocument& document, const QString& folder, QSizeF body, QString& error) {
    const double cssPerDevice = kPictureDpi / kResolution;
    const double maxWidth = body.width() * cssPerDevice;
    const double maxHeight = body.height() * cssPerDevice * 0.55;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QString path = QFileInfo(folder + QLatin1Char('/') + format.name()).absoluteFilePath();
            const QImage image(path);
            if (image.isNull()) {
                error = QStringLiteral("picture %1 cannot be read").arg(path);
                return false;
            }
            document.addResource(QTextDocument::ImageResource, QUrl(format.name()), image);
            const double scale = std::min({1.0, maxWidth / image.width(), maxHeight / image.height()});
            format.setWidth(image.width() * scale);
            format.setHeight(image.height() * scale);
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
        if (onlyPictures(block)) {
            QTextBlockFormat format = block.blockFormat();
            format.setLineHeight(0, QTextBlockFormat::SingleHeight); // no leading below a picture
            format.setAlignment(Qt::AlignHCenter);
            format.setTopMargin(cssPt(4));
            format.setBottomMargin(cssPt(4));
            QTextCursor(block).setBlockFormat(format);
        }
    }
    return true;
}

QTextBlock findBlock(QTextDocument& document, const QString& text) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.text() == text) return block;
    return {};
}

// Marker paragraphs of page breaks: removed, the block after each starts a new page.
void applyPageBreaks(QTextDocument& document) {
    for (QTextBlock marker = findBlock(document, kPageBreakMarker); marker.isValid();
         marker = findBlock(document, kPageBreakMarker)) {
        const QTextBlock next = marker.next();
        if (next.isValid()) {
            QTextBlockFormat format = next.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(next).setBlockFormat(format);
        }
        QTextCursor cursor(marker);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        if (marker.previous().isValid())
            cursor.deletePreviousChar(); // the empty block joins the one before, keeping that one's format
        else
            cursor.deleteChar();
    }
}

struct ContentsEntry {
    QTextBlock heading;
    QTextTableCell pageCell;
};

// The table of contents in place of its marker: the headings of levels 2 and 3 with a page number each
// (filled in once the pages are known).
std::vector<ContentsEntry> insertContents(QTextDocument& document, const QString& title) {
    const QTextBlock marker = findBlock(document, kContentsMarker);
    if (!marker.isValid()) return {};
    std::vector<QTextBlock> headings;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if ((level == 2 || level == 3) && block.position() > marker.position()) headings.push_back(block);
    }
    QTextCursor cursor(marker);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(title);
    styleHeading(cursor.block(), kHeadings[1]);
    if (headings.empty()) return {};

    QTextTableFormat format;
    format.setBorder(0);
    format.setCellPadding(cssPt(1.2));
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints(
        {QTextLength(QTextLength::PercentageLength, 90), QTextLength(QTextLength::PercentageLength, 10)});
    cursor.movePosition(QTextCursor::EndOfBlock);
    QTextTable* table = cursor.insertTable(static_cast<int>(headings.size()), 2, format);
    std::vector<ContentsEntry> entries;
    for (int row = 0; row < static_cast<int>(headings.size()); ++row) {
        const QTextBlock heading = headings[static_cast<std::size_t>(row)];
        const bool chapter = heading.blockFormat().headingLevel() == 2;
        QTextCharFormat text;
        text.setFontPointSize(chapter ? kBodyPointSize + 0.5 : kBodyPointSize);
        text.setFontWeight(chapter ? QFont::Bold : QFont::Normal);
        QTextCursor titleCell = table->cellAt(row, 0).firstCursorPosition();
        QTextBlockFormat indent;
        indent.setLeftMargin(chapter ? 0 : cssPt(16));
        indent.setTopMargin(chapter && row > 0 ? cssPt(4) : 0);
        titleCell.setBlockFormat(indent);
        titleCell.insertText(heading.text(), text);
        QTextCursor pageCell = table->cellAt(row, 1).firstCursorPosition();
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        right.setTopMargin(indent.topMargin());
        pageCell.setBlockFormat(right);
        pageCell.insertText(QStringLiteral("000"), text);
        entries.push_back({heading, table->cellAt(row, 1)});
    }
    return entries;
}

int pageOf(const QTextDocument& document, const QTextBlock& block) {
    const double top = document.documentLayout()->blockBoundingRect(block).top();
    return static_cast<int>(std::floor(top / document.pageSize().height())) + 1;
}

// Writes the page numbers into the table of contents; true when one of them changed.
bool fillContents(QTextDocument& document, const std::vector<ContentsEntry>& entries) {
    bool changed = false;
    for (const ContentsEntry& entry : entries) {
        const QString number = QString::number(pageOf(document, entry.heading));
        QTextCursor cursor = entry.pageCell.firstCursorPosition();
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        if (cursor.selectedText() == number) continue;
        const QTextCharFormat format = cursor.charFormat();
        cursor.insertText(number, format);
        changed = true;
    }
    return changed;
}

// A heading that starts below this part of a page moves to the next one.
constexpr double kHeadingRoom = 0.88;

// Headings and pictures keep with the block after them (the text of the heading, the caption of the
// picture).
bool keepsWithTheNext(const QTextBlock& block) {
    return block.blockFormat().headingLevel() >= 2 || onlyPictures(block);
}

// The page on which a block ends.
int lastPageOf(const QTextDocument& document, const QTextBlock& block) {
    const double bottom = document.documentLayout()->blockBoundingRect(block).bottom();
    return static_cast<int>(std::floor((bottom - 1) / document.pageSize().height())) + 1;
}

// A heading or a picture whose following block starts on the next page moves there with it, and so do
// the headings right before it; so does a heading in the last lines of a page. One pass from the top is
// enough: moving a block changes only the pages of the blocks after it. True when a block moved.
bool keepWithTheNextBlock(QTextDocument& document) {
    bool moved = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!keepsWithTheNext(block) || !block.next().isValid()) continue;
        const int page = pageOf(document, block);
        // a heading also needs a few lines of room below it
        const double height = document.pageSize().height();
        const double top = document.documentLayout()->blockBoundingRect(block).top() - (page - 1) * height;
        const bool lowHeading = block.blockFormat().headingLevel() >= 2 && top > height * kHeadingRoom;
        if (!lowHeading && pageOf(document, block.next()) == page) continue;
        QTextBlock first = block; // the block that is to start the next page
        while (first.previous().isValid() && first.previous().blockFormat().headingLevel() >= 2 &&
               pageOf(document, first.previous()) == page)
            first = first.previous();
        // already at the top of its page, or breaking there already: nothing to gain
        if (!first.previous().isValid() || lastPageOf(document, first.previous()) != page) continue;
        QTextBlockFormat format = first.blockFormat();
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) continue;
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(first).setBlockFormat(format);
        moved = true;
    }
    return moved;
}

QString firstHeading(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() == 1) return block.text();
    return {};
}

} // namespace

bool writeManual(const ManualSource& source, QString& error) {
    QFile in(source.markdownFile);
    if (!in.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1 cannot be read").arg(source.markdownFile);
        return false;
    }
    Directives directives;
    const QString markdown = takeDirectives(QString::fromUtf8(in.readAll()), directives);

    QSaveFile out(source.pdfFile);
    if (!out.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("%1 cannot be written").arg(source.pdfFile);
        return false;
    }
    QPdfWriter writer(&out);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kPageMarginsMm,
                                     QPageLayout::Millimeter));
    const QRectF paint = writer.pageLayout().paintRectPixels(kResolution);
    const QSizeF body(paint.width(), paint.height() - pt(kFooterHeightPt));

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&writer);
    document.setDefaultFont(QFont(kSans, kBodyPointSize));
    document.setDocumentMargin(0);
    document.setPageSize(body);
    document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    styleBody(document);
    if (!placePictures(document, QFileInfo(source.markdownFile).absolutePath(), body, error)) return false;
    applyPageBreaks(document);
    const std::vector<ContentsEntry> contents = insertContents(document, directives.contentsTitle);
    // Moving headings changes page numbers, and page numbers can change the contents' length: until
    // nothing changes any more.
    for (int pass = 0; pass < 12; ++pass) {
        const bool moved = keepWithTheNextBlock(document);
        const bool renumbered = fillContents(document, contents);
        if (!moved && !renumbered) break;
    }

    const QString title = firstHeading(document);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("ponderix-manualpdf"));
    QPainter painter(&writer);
    // screenshots keep sharp text: compressed without loss instead of as JPEG
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const int pages = document.pageCount();
    QFont footerFont(kSans, 8);
    for (int page = 0; page < pages; ++page) {
        if (page > 0) writer.newPage();
        painter.save();
        const QRectF clip(0, page * body.height(), body.width(), body.height());
        painter.translate(0, -clip.top());
        painter.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        document.documentLayout()->draw(&painter, context);
        painter.restore();

        const double top = paint.height() - pt(kFooterHeightPt) + pt(10);
        painter.setPen(QPen(kRuleColour, pt(0.5)));
        painter.drawLine(QPointF(0, top), QPointF(body.width(), top));
        painter.setFont(footerFont);
        painter.setPen(QColor(70, 75, 85));
        QString footer = directives.footer;
        footer.replace(QLatin1String("{page}"), QString::number(page + 1))
            .replace(QLatin1String("{pages}"), QString::number(pages));
        painter.drawText(QRectF(0, top + pt(3), body.width(), pt(12)), Qt::AlignHCenter | Qt::AlignTop,
                         footer);
    }
    if (!painter.end() || !out.commit()) {
        error = QStringLiteral("%1 cannot be written").arg(source.pdfFile);
        return false;
    }
    return true;
}

} // namespace ponderix::manualpdf
