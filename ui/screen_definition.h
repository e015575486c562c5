#pragma once
// A calculator screen described as data: its caption, size, fields and diagram,
// and the Recalculate that turns its input texts into result texts. The widgets
// and the focus behaviour that every screen shares live in CalculatorScreen.

#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "number_io.h"

namespace tavrisk {

class Recalculation;

// The inputs of one Recalculate, read from their texts in the screen's precision
// (all of them before anything is computed). A single-precision value is held
// exactly, so Single() gives back the float that was read.
class InputValues {
public:
    explicit InputValues(std::vector<double> values) : values_(std::move(values)) {}
    float Single(std::size_t index) const { return static_cast<float>(values_.at(index)); }
    double Double(std::size_t index) const { return values_.at(index); }

private:
    std::vector<double> values_;
};

struct FieldDefinition {
    QString labelObjectName;  // "Label1_0" for Label1(0), "Label2" ...
    QString caption;          // "L1 =", blanks included
    QString defaultText;      // written with a full stop
    int top;                  // twips
    // How a result field shows its value; inputs ignore it.
    ResultPattern pattern = ResultPattern::UpToFourDecimals;
};

struct ButtonDefinition {
    QString caption;
    QRect geometry;  // twips: left, top, width, height
};

struct ScreenDefinition {
    QString objectName;  // "Form2" ... "Form8"
    QString caption;
    QSize clientSize;    // twips
    int labelLeft = 100;  // twips; a label stands at the top of its field
    int fieldLeft = 600;  // twips; fields are 1000 × 270
    Precision precision = Precision::Single;
    std::vector<FieldDefinition> inputs;   // Text1 ... TextN
    std::vector<FieldDefinition> results;  // TextN+1 ...
    ButtonDefinition exitButton;           // Command1
    std::optional<ButtonDefinition> tableButton{};  // Command2, opens the coefficient card
    QString diagramObjectName = "Image1";           // or "Picture1"
    QRect diagramGeometry;      // twips
    QString diagramResource;    // ":/diagrams/....svg"
    void (*recalculate)(Recalculation&, const InputValues&);
};

// The symbol a field is known by, from its label: "T  =" → "T", "σs=" → "σs".
QString FieldSymbol(const QString& caption);

}  // namespace tavrisk
