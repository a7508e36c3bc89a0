#pragma once
// The user manual as a PDF: one Markdown text (GitHub dialect) laid out on A4 pages with the program's
// fonts, its pictures fitted to the text width, a table of contents with page numbers and a footer with
// the page number on every page.
//
// The Markdown text stays readable as it is (a repository viewer shows it with its pictures); what only
// the printed manual needs is said in HTML comments on lines of their own, which viewers do not show:
//
//   <!-- footer: Ponderix professional · Handbuch · Seite {page} von {pages} -->   the footer line
//   <!-- contents: Inhalt -->        the table of contents here, with this heading (levels 2 and 3)
//   <!-- pagebreak -->               the next block starts a new page
//
// Pictures are paths relative to the Markdown file; a picture that cannot be read is an error, so that a
// broken reference never reaches a manual. A heading that would end a page is moved to the next one.

#include <QString>

namespace ponderix::manualpdf {

struct ManualSource {
    QString markdownFile; // UTF-8 Markdown; pictures relative to its folder
    QString pdfFile;      // written completely or not at all
};

// Writes the PDF. False with `error` set when the text or a picture cannot be read or the PDF cannot be
// written.
bool writeManual(const ManualSource& source, QString& error);

} // namespace ponderix::manualpdf
