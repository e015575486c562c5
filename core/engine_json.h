// SPDX-License-Identifier: MIT
#pragma once
// The engine's documents as JSON, one writer for every front end that answers in
// JSON: the command line (`tavrisk-calc --json`, `tavrisk-calc list --json`) and
// the Web page's WebAssembly module. docs/json.md describes the members.
//
// Every document opens with "format":"tavrisk-1". A later version adds members
// under the same name; one that changes or drops a member gets a new name.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator.h"
#include "materials.h"
#include "shop_data.h"

namespace tavrisk {

inline constexpr std::string_view JsonFormatVersion = "tavrisk-1";

// The catalogue: every calculator (id, title, precision, introduction, its inputs
// and results with symbol, caption, worked-example text in `format`, meaning; a
// result adds the decimals its pattern shows at most and whether it is written
// only where it applies), then the main menu (groups with their captions and
// entries, the exit caption), the flanging-coefficient card and the calculation
// sheet's fixed texts. On one line, without a line break at the end.
std::string CatalogueJson(const NumberFormat& format = {});

// One calculator as the catalogue lists it: {"id":…,"inputs":[…],…}. A choice
// input adds "choices": [{"text":"U形","ascii":"U"},…].
std::string CalculatorJson(const Calculator& calculator, const NumberFormat& format = {});

// What an outcome document carries beyond the case and its results.
struct OutcomeJsonParts {
    // "working": every step with all its fields, and "workingText", the numbered
    // steps as the calculation sheet has them.
    bool working = false;
    // "madeAt", "sheetText" (the whole sheet as text for that stamp) and "tsv"
    // (inputs and results as tab-separated rows, in `format`); implies the working.
    std::optional<std::string_view> sheetMadeAt;
    // "material": the name of the material whose values filled the inputs, where
    // one was chosen; the member is absent otherwise.
    const MaterialRow* material = nullptr;
};

// One case: {"format":"tavrisk-1","calculator":"l-bend","inputs":{"L1":"10",…},
// "results":{"K":"0.41",…},"warning":null}. Inputs and results are objects from
// a symbol to its text, in the calculator's order; a result not written is "".
// On one line, without a line break at the end.
std::string OutcomeJson(const Calculator& calculator, const std::vector<std::string>& inputTexts,
                        const RecalculationOutcome& outcome, const NumberFormat& format = {},
                        const OutcomeJsonParts& parts = {});

// The material table with the shop's rows after the built-in ones (each with
// "shop":true), and "shopData": the file, whether it may be written, its records
// as read ({"line":2,"cells":[…],"usable":true}) and its problems
// ({"file":…,"line":3,"column":"τ","message":…,"text":…}). One line.
std::string ShopMaterialsJson(const ShopMaterials& shop);
// The press list: {"format":"tavrisk-1","presses":[{"line":2,"model":"J23-63",
// "nominalForce":630,"slideStroke":100,…},…],"shopData":{…}}; kN and mm, null where
// the nameplate gives none. One line.
std::string ShopPressesJson(const ShopPresses& presses);
// The material table: {"format":"tavrisk-1","texts":{…},"derivedRule":{…},
// "materials":[…]}, every row with its aliases, the label a choice lists it by,
// and each value with its kind, text, ends, source and the source's words
// (docs/json.md, "Material table"). On one line. Without rows: the built-in table.
std::string MaterialsJson(const std::vector<MaterialRow>& rows);
std::string MaterialsJson();
// The fills of a calculator's inputs from a material, in `format`, as JSON:
// [{"input":2,"symbol":"τ","text":"380","reason":"…","waiting":null},…]; "text"
// is null where the field is emptied for the user, and "waiting" then says why.
std::string MaterialFillsJson(const Calculator& calculator, const MaterialRow& material,
                              const NumberFormat& format = {});
// What a screen shows for a material and its fields' texts:
// {"status":"需自填：τ（…）","warning":"τ：…，请输入 τ" or null,"detail":"…"}.
std::string MaterialStateJson(const Calculator& calculator, const MaterialRow& material,
                              const std::vector<std::string>& inputTexts,
                              const NumberFormat& format = {});

}  // namespace tavrisk
