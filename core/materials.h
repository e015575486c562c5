// SPDX-License-Identifier: MIT
#pragma once
// The material table of the catalogue: strengths of sheet materials as their
// sources state them, and how a calculator's inputs are filled from a row.
//
// One row per material and condition (temper, thickness range) and per source row.
// Each value keeps its kind: a range ("375～500"), a minimum ("≥235") or a typical
// value ("310"); the text is the source's own. A property the source does not give
// is absent, never guessed. A shear strength derived from the tensile strength by
// the rule τ ≈ 0.8·σb is marked as derived and names the rule's source.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator.h"

namespace tavrisk {

enum class MaterialValueKind { Range, Minimum, Typical };

struct MaterialValue {
    MaterialValueKind kind = MaterialValueKind::Typical;
    double low = 0.0;      // the lower end, the minimum or the typical value (MPa; % for δ)
    double high = 0.0;     // the upper end of a range; equal to low otherwise
    std::string text;      // as the source writes it: "375～500", "≥235", "68.9 GPa"
    std::string source{};  // where this value differs from the row's source
    bool derived = false;  // formed by a rule (τ ≈ 0.8·σb), not read from the source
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

    const MaterialValue* Find(std::string_view symbol) const;
};

// What the table's column headings and texts say, written once for every front end.
struct MaterialTexts {
    std::string choiceLabel;  // beside the choice on a screen: "材料"
    std::string noChoice;     // the choice's first entry: no material, fields as typed
    std::string modified;     // shown when a filled field was overtyped: "已修改"
    std::string filled;       // before the symbols filled: "已填入 "
    std::string leftToUser;   // before the symbols the source leaves to the user: "需自填："
    std::string help;         // how a choice fills the fields, for a help text
    std::string derivedRule;  // τ ≈ 0.8·σb, with its source
    std::string derivedRuleSource;
};

const MaterialTexts& MaterialTableTexts();

// The table, in the order the choices list it.
const std::vector<MaterialRow>& MaterialTable();
const MaterialRow* FindMaterial(std::string_view name);
// "Q235, 65Mn, …": for a message that lists the names a user may give.
std::string MaterialNames();

// τ ≈ 0.8·σb, marked as derived, for a row that gives σb and no τ.
MaterialValue ShearFromTensile(const MaterialValue& tensile);

std::string_view MaterialValueKindName(MaterialValueKind kind);  // "range", "minimum", "typical"
// "375～500（范围）", "≥235（最小值）", "310（典型值）"; derived: "（由 σb 推得）" added.
std::string MaterialValueText(const MaterialValue& value);

// How a calculator's input is filled from a material: by the input's symbol, so
// that any calculator with σb, τ, σs or E gets the choice without code of its own.
struct MaterialFill {
    std::size_t input = 0;            // index into the calculator's inputs
    std::optional<std::string> text;  // the text filled (full stop); none: the field is left
    std::string reason;               // which value was taken and why, or why none
};

// The fills of every input of the calculator that the table knows; empty when the
// calculator has none of σb, τ, σs, E.
std::vector<MaterialFill> MaterialFills(const Calculator& calculator, const MaterialRow& material);
bool TakesMaterial(const Calculator& calculator);

// The step of the working that names the material, its source and, per input,
// the value taken and why; an input whose text differs from the value filled is
// said to be modified ("已修改") and computed as typed.
WorkingStep MaterialWorkingStep(const Calculator& calculator, const MaterialRow& material,
                                const std::vector<std::string>& inputTexts,
                                const NumberFormat& format = {});

// A run as RunRecalculate, with the material's step first in the working.
RecalculationOutcome RunRecalculateWithMaterial(const Calculator& calculator,
                                                const MaterialRow* material,
                                                const std::vector<std::string>& inputTexts,
                                                const NumberFormat& format = {},
                                                WorkingRecord record = WorkingRecord::Keep);

// The input texts with the material's fills put in, in `format`.
void ApplyMaterial(const Calculator& calculator, const MaterialRow& material,
                   std::vector<std::string>& inputTexts, const NumberFormat& format = {});

// The table as JSON: {"format":"tavrisk-1","texts":{…},"derivedRule":…,"materials":[…]}.
// One line. The shop's rows follow the built-in ones, each with "shop":true.
std::string MaterialsJson(const std::vector<MaterialRow>& shopRows = {});
// The fills of a calculator's inputs from a material, in `format`, as JSON:
// [{"input":2,"symbol":"τ","text":"400","reason":"…"},…]; "text" is null where the
// field is left to the user.
std::string MaterialFillsJson(const Calculator& calculator, const MaterialRow& material,
                              const NumberFormat& format = {});
// The table as text for people, one row a block.
std::string MaterialsText();

}  // namespace tavrisk
