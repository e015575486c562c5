// SPDX-License-Identifier: MIT
#include "application_setup.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPainter>
#include <QPixmap>
#include <QTranslator>
#include <map>
#include <vector>

#include "command_line.h"
#include "fonts.h"

namespace tavrisk {
namespace {

// The program speaks Chinese whatever the system's locale, and so must the texts
// that Qt itself draws: the warning's button (确定), the line edits' context menu.
// They come from Qt's own catalogue (Debian package qt6-translations-l10n); where
// it is missing Qt keeps its English.
void InstallQtTranslation()
{
    static QTranslator translator;
    if (translator.load(QStringLiteral("qtbase_zh_CN"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

// The program's icon: PNG images drawn at build time from assets/tavrisk.svg at the
// sizes desktops ask for, each read when first asked for. (Qt's own icon engine
// reads a file as it is added and, to learn its format, loads every image plugin
// that might read it, the SVG one among them: at start-up, for an icon.)
class ProgramIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // The smallest image at least as large as asked for, else the largest.
        int chosen = kSizes.back();
        for (const int candidate : kSizes)
            if (candidate >= size.width() && candidate >= size.height()) {
                chosen = candidate;
                break;
            }
        QPixmap& image = images_[chosen];
        if (image.isNull())
            image = QPixmap::fromImage(
                QImageReader(QStringLiteral(":/icons/tavrisk_%1.png").arg(chosen), "png").read());
        return image.size() == size
                   ? image
                   : image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int size : kSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

private:
    static inline const std::vector<int> kSizes{TAVRISK_ICON_SIZES};
    std::map<int, QPixmap> images_;
};

}  // namespace

void SetUpApplication()
{
    SetApplicationIdentity();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tavrisk"));
    // Every window carries the program's icon; on Wayland the desktop takes the
    // icon from the desktop entry this names (packaging/tavrisk.desktop.in).
    QApplication::setWindowIcon(QIcon(new ProgramIconEngine));
    QGuiApplication::setDesktopFileName(QStringLiteral("tavrisk"));
    // Windows are hidden and shown, never closed, while the program runs; only
    // closing the main menu ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallChineseFonts();
    InstallQtTranslation();
}

}  // namespace tavrisk
