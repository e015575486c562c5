// SPDX-License-Identifier: MIT
#pragma once
// Helpers for driving the real windows with real events on the offscreen platform.

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "fonts.h"

namespace tavrisk::testing {

// Watches for warning boxes while it lives: records each one's text (and what
// `atOpen` sees while the box is up) and presses its OK button, as a user would.
// Every UI test keeps one alive. A test states the boxes it expects with
// expect(); any other box fails the test (it is still answered, so the test
// ends instead of hanging on it). A session that answers whatever comes, such
// as the soak test or a benchmark, is made with AnswerAll.
class WarningCatcher {
public:
    enum Policy { FailUnexpected, AnswerAll };

    explicit WarningCatcher(Policy policy = FailUnexpected) : policy_(policy)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    // The next `boxes` warning boxes are expected.
    void expect(int boxes = 1) { expected_ += boxes; }
    void setAtOpen(std::function<void()> atOpen) { atOpen_ = std::move(atOpen); }
    void clear()
    {
        texts_.clear();
        titles_.clear();
    }
    int count() const { return static_cast<int>(texts_.size()); }
    QStringList titles() const { return titles_; }
    QStringList texts() const { return texts_; }
    QString last() const { return texts_.isEmpty() ? QString() : texts_.back(); }

private:
    void Poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        texts_.append(box->text());
        titles_.append(box->windowTitle());
        const bool wanted = policy_ == AnswerAll || expected_ > 0;
        if (expected_ > 0)
            --expected_;
        if (atOpen_)
            atOpen_();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        if (!wanted)
            QTest::qFail(qPrintable(QStringLiteral("unexpected warning box: ") + texts_.back()),
                         __FILE__, __LINE__);
    }

    Policy policy_;
    int expected_ = 0;
    std::function<void()> atOpen_;
    QTimer timer_;
    QStringList texts_;
    QStringList titles_;
};

// Overtypes the text of the focused field, as a user would.
inline void TypeInto(QWidget* field, const QString& text)
{
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

inline void PressTab(QWidget* from, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(from, modifiers & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
}

inline QWidget* FocusWidget() { return QApplication::focusWidget(); }

}  // namespace tavrisk::testing
