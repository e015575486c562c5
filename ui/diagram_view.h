// SPDX-License-Identifier: MIT
#pragma once
// The dimensioned line drawing of a calculator screen: an SVG shown at its natural
// size, rendered once at the screen's device pixel ratio so that it stays sharp on
// high-DPI displays, and only when it is first painted.

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace tavrisk {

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
