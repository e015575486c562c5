// SPDX-License-Identifier: MIT
#pragma once
// The help window (F1 on any window, or the main menu's context menu): what the
// program does, what each calculation computes and when it warns, and About.
// Its text is fixed in the program; nothing the user typed ever appears in it.

#include <QWidget>

class QTextBrowser;

namespace tavrisk {

struct Calculator;

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    enum class Section { Start, About };

    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the text from the top, or from About.
    void ShowSection(Section section);
    // Shows the text from the paragraph on a calculation.
    void ShowCalculation(const Calculator& calculator);
    QTextBrowser* text() const { return text_; }

private:
    QTextBrowser* text_ = nullptr;
};

// The help as static HTML (no user text, no external resources).
QString HelpHtml();

}  // namespace tavrisk
