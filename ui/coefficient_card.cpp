// SPDX-License-Identifier: MIT
#include "coefficient_card.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "catalogue.h"
#include "command_button.h"
#include "input_field.h"
#include "twips.h"

namespace tavrisk {
namespace {

// A coefficient as the user's locale writes it: "0.70" under a full-stop locale,
// "0,70" under a comma locale, where the flanging screens read "0,70" and would
// refuse "0.70" typed from the card. Ranges keep their full-width tilde.
QString LocalizedCoefficient(const std::string& fullStopText)
{
    return QString::fromStdString(fullStopText).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

constexpr int kFirstRowTop = 900;
constexpr int kRowPitch = 400;
constexpr int kCellHeight = 370;

}  // namespace

CoefficientCard::CoefficientCard(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form9"));
    // Every text of the card is the engine's catalogue, shared with the Web page.
    const FlangingCard& card = FlangingCoefficientCard();
    setWindowTitle(Text(card.title));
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

    cell("Text1", Text(card.materialHeading), {50, 50, 2550, 800}, Qt::AlignHCenter);
    cell("Text2", Text(card.coefficientHeading), {2700, 50, 3600, kCellHeight}, Qt::AlignHCenter);
    cell("Text3", Text(card.k0Heading), {2700, 480, 1800, kCellHeight}, Qt::AlignHCenter);
    cell("Text4", Text(card.k0minHeading), {4500, 480, 1815, kCellHeight}, Qt::AlignHCenter);
    const int rows = static_cast<int>(card.rows.size());
    const auto row = [&card](int i) -> const FlangingCardRow& {
        return card.rows[static_cast<std::size_t>(i)];
    };
    // The focus runs down each column in turn: materials, then K0, then K0min.
    for (int i = 0; i < rows; ++i)
        cell(QStringLiteral("Text5_%1").arg(i), Text(row(i).material),
             {50, kFirstRowTop + kRowPitch * i, 2550, kCellHeight}, Qt::AlignLeft);
    for (int i = 0; i < rows; ++i)
        cell(QStringLiteral("Text6_%1").arg(i), LocalizedCoefficient(row(i).k0),
             {2700, kFirstRowTop + kRowPitch * i, 1800, kCellHeight}, Qt::AlignHCenter);
    for (int i = 0; i < rows; ++i)
        cell(QStringLiteral("Text7_%1").arg(i), LocalizedCoefficient(row(i).k0min),
             {4500, kFirstRowTop + kRowPitch * i, 1800, kCellHeight}, Qt::AlignHCenter);

    auto* note = new QLabel(Text(card.note), this);
    note->setObjectName(QStringLiteral("Label1"));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note->setGeometry(TwipsRect(50, 5000, 6375, kCellHeight));

    // The card's only button hides it (as its close box does). Its object name,
    // "Command1_35", is the name tests and automation tools find it by.
    auto* exit = new CommandButton(Text(card.exitCaption), this);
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
