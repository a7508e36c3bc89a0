#include "widgets/Drawing.h"

#include <QPainter>
#include <QString>
#include <QSvgRenderer>

namespace ponderix::widgets {

QPixmap renderDrawing(const std::filesystem::path& file, QSize size, qreal ratio) {
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::white);
    const QString path = QString::fromStdString(file.string());
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSizeF natural;
    QSvgRenderer svg;
    QPixmap raster;
    if (file.extension() == ".svg" && svg.load(path)) {
        natural = svg.defaultSize();
    } else if (raster.load(path)) {
        natural = raster.size();
    } else {
        return pixmap;
    }
    if (natural.isEmpty()) return pixmap;
    const QSizeF fitted = natural.scaled(QSizeF(size), Qt::KeepAspectRatio);
    const QRectF target(QPointF((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2),
                        fitted);
    if (svg.isValid())
        svg.render(&painter, target);
    else
        painter.drawPixmap(target, raster, QRectF(raster.rect()));
    return pixmap;
}

} // namespace ponderix::widgets
