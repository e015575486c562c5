// SPDX-License-Identifier: MIT
#include "diagram_view.h"

#include <QPainter>
#include <QSvgRenderer>

namespace tavrisk {

DiagramView::DiagramView(const QString& svgResource, QWidget* parent)
    : QWidget(parent), resource_(svgResource)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DiagramView::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    if (rendered_.isNull() || rendered_.devicePixelRatio() != ratio) {
        QSvgRenderer renderer(resource_);
        const QSize natural = renderer.defaultSize();
        rendered_ = QPixmap(natural * ratio);
        rendered_.setDevicePixelRatio(ratio);
        rendered_.fill(Qt::black);
        QPainter painter(&rendered_);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(natural)));
    }
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // Natural size, centred where the control is larger than the picture.
    const QSizeF natural = QSizeF(rendered_.size()) / ratio;
    const QPointF topLeft((width() - natural.width()) / 2, (height() - natural.height()) / 2);
    painter.drawPixmap(topLeft, rendered_);
}

}  // namespace tavrisk
