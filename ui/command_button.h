// SPDX-License-Identifier: MIT
#pragma once
// CommandButton: a push button that Enter and Return press when it has the focus,
// as Space does. Outside a dialog QPushButton answers Return only when it is an
// auto-default button, and auto-default buttons are drawn with room for a
// default-button frame; the windows have no default button.

#include <QPushButton>

namespace tavrisk {

class CommandButton : public QPushButton {
    Q_OBJECT

public:
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tavrisk
