// SPDX-License-Identifier: MIT
#include "window_placement.h"

#include <QApplication>
#include <QMargins>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace tavrisk {
namespace {

// Keeps the frame's top-left corner, where the title bar starts, on the area; a
// frame that fits is kept wholly inside it.
QPoint KeptOnArea(QPoint topLeft, const QSize& frame, const QRect& available)
{
    topLeft.setX(
        std::max(available.left(), std::min(topLeft.x(), available.right() + 1 - frame.width())));
    topLeft.setY(
        std::max(available.top(), std::min(topLeft.y(), available.bottom() + 1 - frame.height())));
    return topLeft;
}

QMargins FrameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// The frame of a window not yet on the screen is not known: the window manager
// adds it when it maps the window. The program's other windows carry the same
// decoration, so one of them that has been shown tells its size.
QMargins ExpectedFrameMargins(const QWidget* window)
{
    if (window->testAttribute(Qt::WA_WState_Created))
        return FrameMargins(window);
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other->testAttribute(Qt::WA_WState_Created) &&
            !other->windowFlags().testFlag(Qt::FramelessWindowHint) && !other->isModal()) {
            const QMargins margins = FrameMargins(other);
            if (!margins.isNull())
                return margins;
        }
    }
    return {};
}

QRect AvailableArea(const QWidget* window, const QWidget* anchor)
{
    const QScreen* screen = anchor ? anchor->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QRect(QPoint(0, 0), window->size());
    return screen->availableGeometry();
}

}  // namespace

QPoint CentredFramePosition(const QSize& frame, const QRect& available)
{
    const QPoint centred(available.left() + (available.width() - frame.width()) / 2,
                         available.top() + (available.height() - frame.height()) / 2);
    return KeptOnArea(centred, frame, available);
}

QPoint FramePositionBeside(const QRect& anchor, const QSize& frame, const QRect& available,
                           WithoutRoom withoutRoom)
{
    const QPoint right = KeptOnArea({anchor.right() + 1, anchor.top()}, frame, available);
    const QPoint left = KeptOnArea({anchor.left() - frame.width(), anchor.top()}, frame, available);
    if (anchor.right() + frame.width() <= available.right())
        return right;
    if (anchor.left() - frame.width() >= available.left())
        return left;
    if (withoutRoom == WithoutRoom::Centred)
        return CentredFramePosition(frame, available);
    const auto covered = [&anchor, &frame](const QPoint& at) {
        const QRect overlap = anchor.intersected(QRect(at, frame));
        return overlap.isEmpty() ? 0 : overlap.width();
    };
    return covered(right) <= covered(left) ? right : left;
}

void PlaceAndShowFirstTime(QWidget* window, const QWidget* anchor, WithoutRoom withoutRoom)
{
    const QRect available = AvailableArea(window, anchor);
    auto place = [&](const QSize& frame) {
        return anchor ? FramePositionBeside(anchor->frameGeometry(), frame, available, withoutRoom)
                      : CentredFramePosition(frame, available);
    };
    // Moved before it exists, a window is placed by its frame (Qt passes the
    // position to the window system as frame-inclusive).
    const QSize expected = window->size().grownBy(ExpectedFrameMargins(window));
    window->move(place(expected));
    window->show();
    // Where the window system reports the frame at once, put right a guess that
    // was wrong (the first window shown has nothing to guess from).
    const QSize actual = window->frameGeometry().size();
    if (actual != expected)
        window->move(place(actual));
}

namespace {
constexpr const char* kScrolledContent = "ScrolledContent";
}

void FitWithinDisplay(QWidget* window)
{
    const QScreen* display = QGuiApplication::primaryScreen();
    if (!display)
        return;
    QMargins margins = ExpectedFrameMargins(window);
    if (margins.isNull())
        margins = QMargins(8, 40, 8, 8);  // a title bar and borders, before any window was seen
    const QSize room = display->availableGeometry().size().shrunkBy(margins);
    window->resize(window->size().boundedTo(room));
}

QWidget* ControlsOf(QWidget* window)
{
    auto* content = window->findChild<QWidget*>(QLatin1String(kScrolledContent));
    return content ? content : window;
}

void ScrollWhereLargerThanDisplay(QWidget* window, const QWidget* onDisplayOf)
{
    const QScreen* display = onDisplayOf ? onDisplayOf->screen() : nullptr;
    if (!display)
        display = QGuiApplication::primaryScreen();
    if (!display || ControlsOf(window) != window)
        return;
    const QSize room = display->availableGeometry().size().shrunkBy(ExpectedFrameMargins(window));
    const QSize size = window->size();
    if (size.width() <= room.width() && size.height() <= room.height())
        return;

    // The focus chain as the window set it up: reparenting would append each
    // control at its end in the order moved.
    QList<QWidget*> chain;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        chain.append(w);
    QWidget* focus = window->focusWidget();

    auto* content = new QWidget;
    content->setObjectName(QLatin1String(kScrolledContent));
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool hidden =
            child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide);
        child->setParent(content);
        if (!hidden)
            child->show();
    }
    content->setFixedSize(size);
    auto* area = new QScrollArea(window);
    area->setObjectName(QStringLiteral("ScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(content);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    window->resize(size.boundedTo(room));

    for (qsizetype i = 1; i < chain.size(); ++i)
        if (chain[i - 1]->window() == window && chain[i]->window() == window)
            QWidget::setTabOrder(chain[i - 1], chain[i]);
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

}  // namespace tavrisk
