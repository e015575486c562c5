// SPDX-License-Identifier: MIT
#include "diagram_view.h"

#include <QImageReader>
#include <QPainter>

namespace tavrisk {

QImage RenderSvg(const QString& resource, qreal scale, const QColor& background, QSize* natural)
{
    QImageReader reader(resource, QByteArrayLiteral("svg"));
    *natural = reader.size();
    if (!natural->isValid())
        return {};
    // The plugin draws antialiased, on the background colour it is given.
    reader.setScaledSize((QSizeF(*natural) * scale).toSize());
    reader.setBackgroundColor(background);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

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
        QSize natural;
        rendered_ = QPixmap::fromImage(RenderSvg(resource_, ratio, Qt::black, &natural));
        rendered_.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // Natural size, centred where the control is larger than the picture.
    const QSizeF natural = QSizeF(rendered_.size()) / ratio;
    const QPointF topLeft((width() - natural.width()) / 2, (height() - natural.height()) / 2);
    painter.drawPixmap(topLeft, rendered_);
}

}  // namespace tavrisk
