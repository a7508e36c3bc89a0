#pragma once
// Printing and copying the parts list on the desktop. The core lays the printout out
// (app::partsListPrintout: pages of texts and lines in twips) and writes the clipboard texts
// (app::partsListCopyText, app::partsListCopyHtml); these functions only put them on a printer, a
// picture or the clipboard.

#include "app/PartsListPrint.h"

#include <string>

class QPainter;
class QPrinter;
class QWidget;

namespace ponderix::forms {

// Draws one page on `painter` with the page's (0, 0) at the painter's origin (on a printer: the top left
// corner of the printable area). Twips become device pixels by the resolution of the painter's device;
// texts are "Arial" (or the sans-serif face standing in for it), not italic.
void paintPrintPage(QPainter& painter, const app::PrintPage& page);

// Prints every page of `printout` on `printer` in landscape, a new sheet for each page. False when the
// printer could not be opened or a page could not be started (nothing, or not everything, printed).
bool printPages(QPrinter& printer, const app::PartsListPrintout& printout);

enum class PrintOutcome { Printed, Cancelled, Failed };
// The print command: the printer dialog (its "print to file" writes a PDF), then every page. Printed when
// every page went to the printer; Failed when the printer (or the PDF file) could not take them.
PrintOutcome printPartsList(QWidget* parent, const app::PartsListPrintout& printout);

// The copy command: clears the clipboard and puts the copy on it as plain text and as HTML (a table that
// spreadsheets and mail programs take with its columns). Both texts are UTF-8.
void copyPartsListToClipboard(const std::string& text, const std::string& html);

} // namespace ponderix::forms
