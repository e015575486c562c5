// SPDX-License-Identifier: MIT
#pragma once
// Where a window goes when it is shown for the first time. Positions are those of
// the window frame (title bar and border included): a window is centred as the
// user sees it, and its title bar, by which it is moved, always starts on the
// screen's available area, even when the window is larger than the screen.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tavrisk {

// The frame centred in `available`; a frame larger than the area starts at its
// top (and left) edge instead of above it.
QPoint CentredFramePosition(const QSize& frame, const QRect& available);

// Where a window goes beside another when neither side has room for it: centred
// on the area, or against the area's edge on the side where it covers less of the
// other (the right on a tie: the screens keep their fields at the left).
enum class WithoutRoom { Centred, CoverLeast };

// The frame beside `anchor` (a frame), top edges level: to its right where the
// area has room, else to its left, else as `withoutRoom` says.
QPoint FramePositionBeside(const QRect& anchor, const QSize& frame, const QRect& available,
                           WithoutRoom withoutRoom = WithoutRoom::Centred);

// Shows a window for the first time: centred on its screen, or beside `anchor`
// when one is given.
void PlaceAndShowFirstTime(QWidget* window, const QWidget* anchor = nullptr,
                           WithoutRoom withoutRoom = WithoutRoom::Centred);

// A window not yet shown made no larger than its display's available area, frame
// included (its content then scrolls, or its layout shrinks it).
void FitWithinDisplay(QWidget* window);

// A window larger than the display it is about to open on (a large screen at a high
// scale on a small display) shows its controls in a scroll area instead, as large
// as the display allows with its frame: every control stays within reach, in the
// same places and the same Tab order. A window that fits is left as it is.
void ScrollWhereLargerThanDisplay(QWidget* window, const QWidget* onDisplayOf = nullptr);

// The widget that holds a window's controls: the scrolled content where the window
// scrolls, else the window itself.
QWidget* ControlsOf(QWidget* window);

}  // namespace tavrisk
