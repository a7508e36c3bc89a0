#pragma once
// Dimension drawings on screen: an SVG or bitmap file rendered into a pixmap of a given size, keeping its
// proportions, on white.

#include <QPixmap>
#include <QSize>

#include <filesystem>

namespace ponderix::widgets {

// An empty white pixmap when the file cannot be read.
QPixmap renderDrawing(const std::filesystem::path& file, QSize size, qreal ratio);

} // namespace ponderix::widgets
