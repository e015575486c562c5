// SPDX-License-Identifier: MIT
#pragma once
// The material table of the catalogue: strengths of sheet materials as their
// sources state them, and how a calculator's inputs are filled from a row.
//
// One row per material and condition (temper, thickness range, drawing grade) and
// per source row. Each value keeps its kind: a range ("375～500"), a minimum
// ("≥235"), a maximum ("≤280") or a typical value ("310"); the text is the
// source's own. A property the source does not give is absent, never guessed. The
// shear strength is the handbook table's where it lists the grade; only where it
// does not is τ derived from the tensile strength by the rule τ ≈ 0.8·σb, marked
// as derived and naming the rule's source.
//
// A material chosen for a calculator fills the inputs the table gives a usable
// value for, and empties those it does not (no value, or only a minimum where a
// force needs an upper bound): such a field waits for the user, and a run with it
// empty is a warning that names the field and why, never a result computed from
// a worked example's figure.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator.h"

namespace tavrisk {

enum class MaterialValueKind : unsigned char { Range, Minimum, Typical, Maximum };

struct MaterialValue {
    MaterialValueKind kind = MaterialValueKind::Typical;
    double low = 0.0;      // the lower end, the minimum or the typical value (MPa; % for δ)
    double high = 0.0;     // the upper end of a range; equal to low otherwise
    std::string text;      // as the source writes it: "375～500", "≥235", "68.9 GPa"
    std::string source{};  // where this value differs from the row's source
    bool derived = false;  // formed by a rule (τ ≈ 0.8·σb), not read from the source
    // The source's own words the value is read from ("08F 220~310"), kept beside
    // the built-in values so that a test holds each number against them; empty
    // for a derived value and for rows that do not come with one.
    std::string quote{};
};

// The properties a row may give, by the symbol the calculators use for them.
inline constexpr std::string_view MaterialProperties[] = {"σb", "σs", "τ", "E", "δ"};

struct MaterialProperty {
    std::string symbol;  // one of MaterialProperties
    MaterialValue value;
};

struct MaterialRow {
    std::string name;       // how the row is chosen: "Q235", "H62-Y2" (grade and temper)
    std::string grade;      // as the standard names it: "H62"
    std::string standard;   // with its edition: "GB/T 2059-2008"
    std::string condition;  // temper, thickness range, product form
    std::string source;     // the table, handbook or page the values are read from
    std::vector<MaterialProperty> properties;  // in the order of MaterialProperties
    bool shop = false;  // a row of the shop's own table (车间数据), not of the built-in one
    // Other names of the same material where a source names them as equivalent
    // ("ST12" for DC01, the old "LY12-O" for 2A12-O); found like the name.
    std::vector<std::string> aliases{};

    const MaterialValue* Find(std::string_view symbol) const;
};

// What the table's column headings and texts say, written once for every front end.
struct MaterialTexts {
    std::string choiceLabel;  // beside the choice on a screen: "材料"
    std::string noChoice;     // the choice's first entry: no material, fields as typed
    std::string modified;     // shown when a filled field was overtyped: "已修改"
    std::string filled;       // before the symbols filled: "已填入 "
    std::string leftToUser;   // before the symbols the source leaves to the user: "需自填："
    std::string derivedRule;  // τ ≈ 0.8·σb, with its source
    std::string derivedRuleSource;
};

const MaterialTexts& MaterialTableTexts();
// How a choice fills the fields, for the help: a text of its own, so that a front
// end without a help (the Web page's module) does not carry it.
const std::string& MaterialHelpText();

// The table, in the order the choices list it.
const std::vector<MaterialRow>& MaterialTable();
// A name as users write it, made comparable: ASCII letters in lower case,
// full-width forms (Ｑ２３５, the ideographic space) as their ASCII ones, blanks
// dropped, so that "q235", "Ｑ２３５" and "Q 235" are one key.
std::string MaterialKey(std::string_view name);
// The row of `rows` whose name or one of whose aliases has the key of `name`;
// null where none has. The built-in table and a shop's own rows are searched alike.
const MaterialRow* FindMaterial(std::string_view name, const std::vector<MaterialRow>& rows);
const MaterialRow* FindMaterial(std::string_view name);  // in MaterialTable()
// How a choice lists a row: its name, with its aliases after it ("DC01（ST12）").
std::string MaterialChoiceText(const MaterialRow& row);
// "Q235, 65Mn, DC01 (ST12), …": for a message that lists the names a user may give.
std::string MaterialNames();

// τ ≈ 0.8·σb, marked as derived, for a row that gives σb and no τ.
MaterialValue ShearFromTensile(const MaterialValue& tensile);

// "range", "minimum", "typical", "maximum"
std::string_view MaterialValueKindName(MaterialValueKind kind);
// "375～500（范围）", "≥235（最小值）", "310（典型值）"; derived: "（由 σb 推得）" added.
std::string MaterialValueText(const MaterialValue& value);

// How a calculator's input is filled from a material: by the input's symbol, so
// that any calculator with σb, τ, σs or E gets the choice without code of its own.
struct MaterialFill {
    std::size_t input = 0;            // index into the calculator's inputs
    std::optional<std::string> text;  // the text filled (full stop); none: the field is emptied
    std::string reason;               // which value was taken and why, or why none
    // Where no text is filled: why the field waits for the user, as its warning
    // says it ("τ：65Mn 在材料表中只有最小值 ≥588，冲压力不能按下限计算，请输入 τ");
    // and the same without the field's name and the request, for a status line.
    std::string waiting{};
    std::string why{};
};

// The fills of every input of the calculator that the table knows; empty when the
// calculator has none of σb, τ, σs, E.
std::vector<MaterialFill> MaterialFills(const Calculator& calculator, const MaterialRow& material);
// Besides the strengths, the clearance calculator's material group (材料组) is
// filled where one of its column headings names the material's grade.
bool TakesMaterial(const Calculator& calculator);
// A fill's text as its field shows it: a number in `format`, a choice as it is.
std::string MaterialFillText(const Calculator& calculator, const MaterialFill& fill,
                             const NumberFormat& format = {});

// The step of the working that names the material, its source and, per input,
// the value taken and why; an input whose text differs from the value filled is
// said to be modified ("已修改") and computed as typed.
WorkingStep MaterialWorkingStep(const Calculator& calculator, const MaterialRow& material,
                                const std::vector<std::string>& inputTexts,
                                const NumberFormat& format = {});

// A run as RunRecalculate, with the material's step first in the working; where a
// field the material leaves to the user is blank, the run is that field's
// warning (MaterialWaitingWarning) with every result empty.
RecalculationOutcome RunRecalculateWithMaterial(const Calculator& calculator,
                                                const MaterialRow* material,
                                                const std::vector<std::string>& inputTexts,
                                                const NumberFormat& format = {},
                                                WorkingRecord record = WorkingRecord::Keep,
                                                RunData data = {});

// The input texts with the material's fills put in, in `format`; a field the
// material leaves to the user is emptied.
void ApplyMaterial(const Calculator& calculator, const MaterialRow& material,
                   std::vector<std::string>& inputTexts, const NumberFormat& format = {});

// The warning of a run with the material whose first field left to the user is
// still blank; none where every such field has a text (a value typed wins).
std::optional<std::string> MaterialWaitingWarning(const Calculator& calculator,
                                                  const MaterialRow& material,
                                                  const std::vector<std::string>& inputTexts);

// The status a screen shows beside the choice: the fields that wait for the user
// and why ("需自填：τ（65Mn 在材料表中只有最小值 ≥588，冲压力不能按下限计算）"),
// else those overtyped ("已修改：σb"), else those filled ("已填入 σb、τ").
std::string MaterialStatusText(const Calculator& calculator, const MaterialRow& material,
                               const std::vector<std::string>& inputTexts,
                               const NumberFormat& format = {});

// The table as text for people, one row a block; the JSON form is written by the
// engine's one JSON writer (MaterialsJson in engine_json.h).
std::string MaterialsText();

}  // namespace tavrisk
