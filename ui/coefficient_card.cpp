// SPDX-License-Identifier: MIT
#include "coefficient_card.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <array>

#include "command_button.h"
#include "input_field.h"
#include "twips.h"

namespace tavrisk {
namespace {

struct MaterialRow {
    const char* material;
    const char* k0;
    const char* k0min;
};

// Ranges are written with the full-width tilde; "TAl" is the grade as printed
// (lower-case l), and the last K0 range runs from the larger value down.
constexpr std::array<MaterialRow, 10> kMaterials{{
    {"白铁皮", "0.70", "0.65"},
    {"软钢t=0.25～2mm", "0.72", "0.68"},
    {"软钢t=2～4mm", "0.78", "0.75"},
    {"黄铜H62 t=0.5～4mm", "0.68", "0.62"},
    {"铝t=0.5～5mm", "0.70", "0.64"},
    {"硬铝合金", "0.89", "0.80"},
    {"钛合金 TAl(冷态)", "0.64～0.68", "0.55"},
    {"钛合金 TAl(加热300～400度)", "0.40～0.50", "0.45"},
    {"钛合金 TA5(冷态)", "0.85～0.90", "0.75"},
    {"钛合金 TA5(加热500～600度)", "0.70～0.65", "0.55"},
}};

// A coefficient as the user's locale writes it: "0.70" under a full-stop locale,
// "0,70" under a comma locale, where the flanging screens read "0,70" and would
// refuse "0.70" typed from the card. Ranges keep their full-width tilde.
QString LocalizedCoefficient(const char* fullStopText)
{
    return QString::fromUtf8(fullStopText).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

constexpr int kFirstRowTop = 900;
constexpr int kRowPitch = 400;
constexpr int kCellHeight = 370;

}  // namespace

CoefficientCard::CoefficientCard(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("各种材料的一次翻边系数"));
    resize(TwipsSize(6330, 5880));

    QList<QWidget*> focusOrder;
    // Locked cells: the text can be selected and copied, not changed.
    auto cell = [this, &focusOrder](const QString& objectName, const QString& text, QRect twips,
                                    Qt::Alignment alignment) {
        auto* box = new LockedField(text, this);
        box->setObjectName(objectName);
        box->setFocusPolicy(Qt::StrongFocus);
        box->setAlignment(alignment | Qt::AlignVCenter);
        box->setAccessibleName(text);
        box->setGeometry(TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        box->setCursorPosition(0);
        focusOrder.append(box);
    };

    cell("Text1", "材料名称", {50, 50, 2550, 800}, Qt::AlignHCenter);
    cell("Text2", "翻边系数", {2700, 50, 3600, kCellHeight}, Qt::AlignHCenter);
    cell("Text3", "K0", {2700, 480, 1800, kCellHeight}, Qt::AlignHCenter);
    cell("Text4", "K0min", {4500, 480, 1815, kCellHeight}, Qt::AlignHCenter);
    // The focus runs down each column in turn: materials, then K0, then K0min.
    for (int i = 0; i < 10; ++i)
        cell(QStringLiteral("Text5_%1").arg(i), QString::fromUtf8(kMaterials[i].material),
             {50, kFirstRowTop + kRowPitch * i, 2550, kCellHeight}, Qt::AlignLeft);
    for (int i = 0; i < 10; ++i)
        cell(QStringLiteral("Text6_%1").arg(i), LocalizedCoefficient(kMaterials[i].k0),
             {2700, kFirstRowTop + kRowPitch * i, 1800, kCellHeight}, Qt::AlignHCenter);
    for (int i = 0; i < 10; ++i)
        cell(QStringLiteral("Text7_%1").arg(i), LocalizedCoefficient(kMaterials[i].k0min),
             {4500, kFirstRowTop + kRowPitch * i, 1800, kCellHeight}, Qt::AlignHCenter);

    auto* note = new QLabel(
        QStringLiteral("注:1)在翻边壁上允许有不大的裂痕时,可以用K0min数值;2)K0为首次翻边系数。"),
        this);
    note->setObjectName(QStringLiteral("Label1"));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note->setGeometry(TwipsRect(50, 5000, 6375, kCellHeight));

    // The card's only button hides it (as its close box does). Its object name,
    // "Command1_35", is the name tests and automation tools find it by.
    auto* exit = new CommandButton(QStringLiteral("退      出"), this);
    exit->setObjectName(QStringLiteral("Command1_35"));
    exit->setAccessibleName(exit->text());
    exit->setGeometry(TwipsRect(4250, 5400, 2000, 400));
    connect(exit, &QPushButton::clicked, this, &QWidget::hide);
    focusOrder.append(exit);

    for (int i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    focusOrder.front()->setFocus(Qt::OtherFocusReason);
}

}  // namespace tavrisk
