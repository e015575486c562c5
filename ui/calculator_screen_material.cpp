// SPDX-License-Identifier: MIT
// The material choice of a calculator screen: any screen whose calculator has an
// input the material table fills (σb, τ, σs, E) gets it, placed by the pattern in
// the first free place: in the field column under the inputs, else under the
// diagram, else in a band the window grows by at its foot. Choosing a row fills
// those fields as the engine says (a force the upper end of a range, springback a
// typical value only), empties those the row leaves to the user, and recalculates;
// the fields stay editable. The status beside the choice says which field waits
// and why; a field left empty gets the engine's warning when it is left, and no
// result is computed without it.

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <algorithm>

#include "calculation_sheet.h"
#include "calculator_screen.h"
#include "choice_field.h"
#include "input_field.h"
#include "materials.h"
#include "number_io.h"
#include "shop_data_store.h"

namespace tavrisk {
namespace {

constexpr int kGap = 6;            // px between the choice and what stands around it
constexpr int kRowHeight = 20;     // px: a combo box that shows Chinese unclipped
constexpr int kLabelWidth = 34;    // px: "材料"
constexpr int kChoiceWidth = 124;  // px: the longest entry, "T2-Y4（T3-Y4）", and the arrow

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The first vertical gap of at least `height` px in the band [left, right) below
// `from`, among the screen's controls; -1 where there is none above `bottom`.
int FreeTop(const QWidget* screen, int left, int right, int from, int bottom, int height)
{
    std::vector<std::pair<int, int>> taken;
    for (const QWidget* child : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = child->geometry();
        if (g.right() >= left && g.left() < right && g.bottom() >= from)
            taken.emplace_back(g.top(), g.bottom() + 1);
    }
    std::sort(taken.begin(), taken.end());
    int top = from;
    for (const auto& [start, end] : taken) {
        if (start - top >= height)
            return top;
        top = std::max(top, end);
    }
    return bottom - top >= height ? top : -1;
}

}  // namespace

void CalculatorScreen::BuildMaterialChoice()
{
    if (!TakesMaterial(*definition_.calculator))
        return;
    const MaterialTexts& texts = MaterialTableTexts();
    // "材料(M)", M underlined: Alt+M reaches the choice, which stands outside the
    // fields' Tab cycle; the field being edited is left on the way.
    auto* label = new QLabel(Text(texts.choiceLabel) + QStringLiteral("(&M)"), this);
    label->setObjectName(QStringLiteral("MaterialLabel"));
    label->setTextFormat(Qt::PlainText);
    materialChoice_ = new QComboBox(this);
    materialChoice_->setObjectName(QStringLiteral("MaterialChoice"));
    materialChoice_->setAccessibleName(Text(texts.choiceLabel));
    // Like the card and sheet buttons: reached by mouse, outside the fields' tab
    // cycle; a click leaves the edited field first, as any click does.
    materialChoice_->setFocusPolicy(Qt::ClickFocus);
    materialChoice_->addItem(Text(texts.noChoice));
    for (const MaterialRow& row : MaterialTable()) {
        materialChoice_->addItem(Text(MaterialChoiceText(row)));
        materialChoice_->setItemData(
            materialChoice_->count() - 1,
            Text(row.grade + "，" + row.standard + "，" + row.condition + "\n来源：" + row.source),
            Qt::ToolTipRole);
    }
    FillShopMaterialChoices();
    connect(&ShopDataStore::Instance(), &ShopDataStore::changed, this,
            &CalculatorScreen::FillShopMaterialChoices);
    label->setBuddy(materialChoice_);
    materialStatus_ = new QLabel(this);
    materialStatus_->setObjectName(QStringLiteral("MaterialStatus"));
    materialStatus_->setTextFormat(Qt::PlainText);

    // Where it stands: two rows in the field column, under the inputs, where the
    // column has room; else one row under the diagram; else a row the window
    // grows by.
    // The column is that of the last field a material fills: on a screen whose
    // inputs stand in several columns, the choice stands under σb and τ, in their
    // column, up to the next column's labels.
    QWidget* diagram = findChild<QWidget*>(definition_.diagramObjectName);
    std::size_t lastFilled = static_cast<std::size_t>(inputCount() - 1);
    for (std::size_t i = 0; i < definition_.inputs.size(); ++i)
        for (std::string_view property : MaterialProperties)
            if (definition_.calculator->inputs[i].symbol == property)
                lastFilled = i;
    const QWidget* lastFilledField = inputControl(static_cast<int>(lastFilled));
    const QLabel* columnLabel = findChild<QLabel*>(definition_.inputs[lastFilled].labelObjectName);
    const int left = columnLabel ? columnLabel->x() : lastFilledField->x();
    int columnRight = diagram ? diagram->x() - kGap / 2 : width() - kGap;
    for (const FieldDefinition& input : definition_.inputs)
        if (const QLabel* other = findChild<QLabel*>(input.labelObjectName);
            other && other->x() > lastFilledField->geometry().right())
            columnRight = std::min(columnRight, other->x() - kGap);
    const int inputsBottom = lastFilledField->geometry().bottom() + 1;
    const int twoRows = 2 * kRowHeight + 3 * kGap;
    const int columnTop = FreeTop(this, left, columnRight, inputsBottom, height(), twoRows);
    if (columnTop >= 0) {
        // The label in the labels' column, the choice in the fields' column up to
        // the diagram, the status under both.
        const int top = columnTop + kGap;
        // Where the fields' column is narrower than the longest name, the choice
        // reaches left into the labels' column as far as its label allows.
        const int labelWidth = label->sizeHint().width();
        const int widest = columnRight - (left + labelWidth + 2);
        const int width = std::max(columnRight - lastFilledField->x(),
                                   std::min(materialChoice_->sizeHint().width(), widest));
        label->setGeometry(left, top, labelWidth, kRowHeight);
        materialChoice_->setGeometry(columnRight - width, top, width, kRowHeight);
        materialStatus_->setGeometry(left, top + kRowHeight + kGap, columnRight - left, kRowHeight);
    } else {
        const int rowLeft = diagram ? diagram->x() : left;
        const int rowRight = diagram ? diagram->geometry().right() + 1 : width() - kGap;
        const int below = diagram ? diagram->geometry().bottom() + 1 : height();
        int top = FreeTop(this, rowLeft, rowRight, below, height(), kRowHeight + 2 * kGap);
        if (top < 0) {
            top = height();
            resize(width(), height() + kRowHeight + 2 * kGap);
        }
        top += kGap;
        const int labelWidth = label->sizeHint().width();
        label->setGeometry(rowLeft, top, labelWidth, kRowHeight);
        materialChoice_->setGeometry(rowLeft + labelWidth, top, kChoiceWidth, kRowHeight);
        const int statusLeft = rowLeft + labelWidth + kChoiceWidth + kGap;
        materialStatus_->setGeometry(statusLeft, top, rowRight - statusLeft, kRowHeight);
    }

    connect(materialChoice_, &QComboBox::activated, this, &CalculatorScreen::OnMaterialChosen);
    for (InputField* input : inputs_)
        if (input)
            connect(input, &QLineEdit::textChanged, this, &CalculatorScreen::UpdateMaterialStatus);
}

void CalculatorScreen::FillShopMaterialChoices()
{
    const std::size_t builtIn = MaterialTable().size();
    const int firstShop = static_cast<int>(builtIn) + 1;
    while (materialChoice_->count() > firstShop)
        materialChoice_->removeItem(materialChoice_->count() - 1);
    shopMaterials_ = ShopDataStore::Instance().materials();
    for (const MaterialRow& row : shopMaterials_->rows) {
        materialChoice_->addItem(Text(row.name + ShopTexts().shopMark));
        materialChoice_->setItemData(
            materialChoice_->count() - 1,
            Text(ShopTexts().title + "：" + row.grade + "，" + row.standard + "，" + row.condition +
                 "\n来源：" + row.source),
            Qt::ToolTipRole);
    }
    materialChoice_->view()->setMinimumWidth(materialChoice_->view()->sizeHintForColumn(0) + 24);
    // A shop row chosen before stays chosen (and its values as filled) while the
    // table still has a row of its name; the row itself is the one chosen then.
    if (material_ && material_->shop) {
        int found = 0;
        for (std::size_t i = 0; i < shopMaterials_->rows.size() && found == 0; ++i)
            if (shopMaterials_->rows[i].name == material_->name)
                found = firstShop + static_cast<int>(i);
        materialChoice_->setCurrentIndex(found);
        if (found == 0) {
            material_ = nullptr;
            chosenShop_.reset();
            UpdateMaterialStatus();
        }
    }
}

void CalculatorScreen::OnMaterialChosen(int index)
{
    const std::vector<MaterialRow>& table = MaterialTable();
    const auto position = static_cast<std::size_t>(index);
    material_ = nullptr;
    chosenShop_.reset();
    if (index > 0 && position <= table.size()) {
        material_ = &table[position - 1];
    } else if (index > 0 && position - 1 - table.size() < shopMaterials_->rows.size()) {
        chosenShop_ = shopMaterials_;
        material_ = &chosenShop_->rows[position - 1 - table.size()];
    }
    if (!material_) {
        UpdateMaterialStatus();
        return;
    }
    // Every field the row has no usable value for is emptied: a value kept from
    // the worked example or from the material before would be taken for this one's.
    for (const MaterialFill& fill : MaterialFills(*definition_.calculator, *material_)) {
        InputField* field = input(static_cast<int>(fill.input));
        if (!field) {
            // A choice the material names (the clearance's material group, the smallest bend
            // radius's row): chosen.
            if (ChoiceField* group = choice(static_cast<int>(fill.input)); group && fill.text)
                group->setCurrentIndex(std::max(0, group->findText(Text(*fill.text))));
            continue;
        }
        field->setText(fill.text ? LocalizeDefaultText(Text(*fill.text)) : QString());
        field->setCursorPosition(0);
    }
    UpdateMaterialStatus();
    // The results follow the fields just filled, as after leaving a field. A field
    // that waits for the user empties them without a warning box: the status line
    // says it here, and the field's warning comes when it is left empty.
    const bool sheetShown = sheet_ && sheet_->isVisible();
    ShowMaterialOutcome(RunNow(sheetShown ? WorkingRecord::Keep : WorkingRecord::Skip), sheetShown,
                        -1);
}

bool CalculatorScreen::RecalculateLeaving(int index)
{
    if (!material_)
        return Recalculate();
    const bool sheetShown = sheet_ && sheet_->isVisible();
    return ShowMaterialOutcome(RunNow(sheetShown ? WorkingRecord::Keep : WorkingRecord::Skip),
                               sheetShown, index);
}

bool CalculatorScreen::ShowMaterialOutcome(const SheetContent& content, bool followingSheet,
                                           int warnFor)
{
    const std::vector<std::string>& texts = content.inputTexts;
    if (!material_ || !content.outcome.warning ||
        content.outcome.warning !=
            MaterialWaitingWarning(*definition_.calculator, *material_, texts))
        return ShowOutcome(content, followingSheet);
    // Which warning, if any: the left field's own, where it is one that waits.
    std::optional<std::string> own;
    for (const MaterialFill& fill : MaterialFills(*definition_.calculator, *material_))
        if (!fill.text && static_cast<int>(fill.input) == warnFor &&
            QString::fromStdString(texts[fill.input]).trimmed().isEmpty())
            own = fill.waiting;
    SheetContent shown = content;
    shown.outcome.warning = own;
    const bool warned = ShowOutcome(shown, false);
    if (followingSheet)
        sheet_->FollowScreen(content);
    return warned;
}

void CalculatorScreen::UpdateMaterialStatus()
{
    if (!materialStatus_)
        return;
    QString status;
    QString tip;
    if (material_) {
        const NumberFormat format = NumberFormatOf();
        std::vector<std::string> texts;
        for (int i = 0; i < inputCount(); ++i)
            texts.push_back(inputText(i).toStdString());
        status = Text(MaterialStatusText(*definition_.calculator, *material_, texts, format));
        const WorkingStep step =
            MaterialWorkingStep(*definition_.calculator, *material_, texts, format);
        tip = status + QStringLiteral("\n") +
              Text(step.title + "\n" + step.explanation).replace(QStringLiteral("；"), "\n");
    }
    // Whole in its place: a long status is shortened there, and said in full by
    // the tooltip and to screen readers.
    materialStatus_->setText(materialStatus_->fontMetrics().elidedText(status, Qt::ElideRight,
                                                                       materialStatus_->width()));
    materialStatus_->setToolTip(tip);
    materialStatus_->setAccessibleName(status);
    materialStatus_->setAccessibleDescription(tip);
    materialChoice_->setToolTip(tip);
}

}  // namespace tavrisk
