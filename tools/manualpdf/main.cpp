// ponderix-manualpdf MARKDOWN PDF: the user manual of one language as a PDF (see ManualPdf.h). Run by the
// build for each language folder; it needs no display (the offscreen platform is used when none is set).

#include "ManualPdf.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("ponderix-manualpdf"));
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: ponderix-manualpdf MARKDOWN PDF\n", stderr);
        return 2;
    }
    QString error;
    if (!ponderix::manualpdf::writeManual({arguments.at(1), arguments.at(2)}, error)) {
        std::fprintf(stderr, "ponderix-manualpdf: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
