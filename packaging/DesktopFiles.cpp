// Writes the desktop files of a system installation into a share folder of the build, from where the
// install rules copy them into the system's data folder:
//
//   applications/ponderix.desktop                         the program, started with a file ("%f")
//   mime/packages/ponderix-trz.xml                         the parts-list type with its glob "*.trz"
//   icons/hicolor/scalable/{apps,mimetypes}/…svg           the program's icon as it is
//   icons/hicolor/NxN/{apps,mimetypes}/…png                renderings of it for desktops that want pictures
//
// The texts and file names are those of the per-user registration (app/DesktopIntegration), so that a
// system installation and a registration by the program itself agree. The icon of the parts-list type
// is the program's icon, as in the per-user registration.
//
// Usage: ponderix_desktop_files SHARE_FOLDER PROGRAM_NAME ICON_SVG

#include "app/DesktopIntegration.h"
#include "storage/SafeFile.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace ponderix;

namespace {

// The sizes of the hicolor theme's fixed-size folders that desktops ask for most (48 is the one the theme
// rules require).
constexpr std::array kPixelSizes = {16, 22, 24, 32, 48, 64, 128, 256};

bool fail(const std::string& what) {
    std::fprintf(stderr, "ponderix_desktop_files: %s\n", what.c_str());
    return false;
}

bool writeText(const fs::path& file, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::string reason;
    if (!storage::writeFileReplacing(file, bytes, &reason)) return fail(file.string() + ": " + reason);
    return true;
}

bool writePng(const fs::path& file, QSvgRenderer& svg, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
    }
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    QSaveFile out(QString::fromStdString(file.string()));
    if (!out.open(QIODevice::WriteOnly) || !image.save(&out, "PNG") || !out.commit())
        return fail(file.string() + ": cannot be written");
    return true;
}

bool writeDesktopFiles(const fs::path& share, const std::string& program, const fs::path& iconSvg) {
    std::string icon;
    if (storage::readWholeFile(iconSvg, icon) != storage::ReadStatus::Ok)
        return fail(iconSvg.string() + ": cannot be read");
    QSvgRenderer svg(QString::fromStdString(iconSvg.string()));
    if (!svg.isValid()) return fail(iconSvg.string() + ": not a picture");

    // Only our own folders of the share folder are renewed, so that a size dropped here leaves nothing.
    const app::DesktopFiles files = app::desktopFiles({"", share.string(), ""});
    std::error_code ec;
    for (const fs::path& folder : {files.applicationsFolder(), files.mimeFolder(), share / "icons"})
        fs::remove_all(folder, ec);

    const std::string appIcon(app::kAppIconName);
    const std::string mimeIcon(app::kTrzMimeIcon);
    if (!writeText(files.desktopEntry, app::desktopEntryText(program, appIcon)) ||
        !writeText(files.mimePackage, app::mimePackageText(app::kTrzDescription)) ||
        !writeText(app::hicolorIcon(share, "scalable", "apps", appIcon + ".svg"), icon) ||
        !writeText(files.mimeIcon, icon))
        return false;
    for (int size : kPixelSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        if (!writePng(app::hicolorIcon(share, folder, "apps", appIcon + ".png"), svg, size) ||
            !writePng(app::hicolorIcon(share, folder, "mimetypes", mimeIcon + ".png"), svg, size))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: ponderix_desktop_files SHARE_FOLDER PROGRAM_NAME ICON_SVG\n");
        return 2;
    }
    // Rendering needs no screen: the build runs without one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const fs::path share = fs::absolute(argv[1]);
    return writeDesktopFiles(share, argv[2], argv[3]) ? 0 : 1;
}
