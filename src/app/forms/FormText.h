#pragma once
// The two conversions every form makes when it copies a core state onto its widgets: a text of the core
// (UTF-8) as a QString, and a colour of the core as a QColor.

#include "app/GridView.h"

#include <QColor>
#include <QString>

#include <string>

namespace ponderix::forms {

inline QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

inline QColor colour(const app::Rgb& rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

} // namespace ponderix::forms
