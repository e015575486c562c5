// SPDX-License-Identifier: MIT
#pragma once
// The dimensioned line drawing of a calculator screen: an SVG shown at its natural
// size, rendered once at the screen's device pixel ratio so that it stays sharp on
// high-DPI displays, and only when it is first painted.
//
// The drawings are read through Qt's image plugin for SVG, which brings in the SVG
// library the first time a drawing is read: the main menu, which has none, starts
// without it.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace tavrisk {

// An SVG resource drawn on `background` at `scale` times its natural size (the size
// its width and height give, in pixels), stored in `natural`; a null image when the
// drawing cannot be read.
QImage RenderSvg(const QString& resource, qreal scale, const QColor& background, QSize* natural);

class DiagramView : public QWidget {
    Q_OBJECT

public:
    explicit DiagramView(const QString& svgResource, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    QPixmap rendered_;
};

}  // namespace tavrisk
