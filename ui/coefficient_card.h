// SPDX-License-Identifier: MIT
#pragma once
// Form9: the reference card of first-flanging coefficients for ten materials. The
// user reads a coefficient here and types it into a flanging screen; no program
// logic reads the card. One card serves both flanging screens.

#include <QWidget>

namespace tavrisk {

class CoefficientCard : public QWidget {
    Q_OBJECT

public:
    explicit CoefficientCard(QWidget* parent = nullptr);
};

}  // namespace tavrisk
