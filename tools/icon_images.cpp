// SPDX-License-Identifier: MIT
// tavrisk_icon_images SVG FOLDER SIZE...: the program's icon drawn as PNG images of
// the given sizes (FOLDER/tavrisk_32.png ...), run at build time, so that the
// program sets its window icon without reading SVG.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[])
{
    // No application object: the drawing has no text, so neither a platform nor
    // fonts are needed, only the raster painter.
    if (argc < 4) {
        std::fprintf(stderr, "usage: tavrisk_icon_images SVG FOLDER SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "tavrisk_icon_images: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "tavrisk_icon_images: cannot make %s\n", argv[2]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        const QString path = folder.filePath(QStringLiteral("tavrisk_%1.png").arg(size));
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "tavrisk_icon_images: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
