#pragma once
// For the window tests that take the pictures of scripts/screenshots: whether pictures are asked for,
// the language they are taken in and the folder they go into.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace ponderix::test {

// The language of the pictures (PONDERIX_SCREENSHOT_LANGUAGE: "ger" or "eng"); empty: the start's own.
inline QByteArray screenshotLanguage() {
    return qgetenv("PONDERIX_SCREENSHOT_LANGUAGE");
}

// Whether pictures are asked for: a language given, or PONDERIX_SCREENSHOTS set.
inline bool screenshotsWanted() {
    return !screenshotLanguage().isEmpty() || qEnvironmentVariableIsSet("PONDERIX_SCREENSHOTS");
}

// The folder of the pictures, build/screenshots/scale-<QT_SCALE_FACTOR>[-<language>] (not made here).
inline QString screenshotFolder() {
    const QByteArray language = screenshotLanguage();
    return QStringLiteral(PONDERIX_BINARY_DIR "/screenshots/scale-") +
           qEnvironmentVariable("QT_SCALE_FACTOR", "1") +
           (language.isEmpty() ? QString() : "-" + QString::fromLatin1(language));
}

} // namespace ponderix::test
