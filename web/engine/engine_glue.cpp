// SPDX-License-Identifier: MIT
// The engine as the Web page calls it: plain C functions over UTF-8 texts that
// answer with the engine's JSON documents (core/engine_json.h, docs/json.md), the
// same documents `tavrisk-calc --json` writes. The page copies the input texts
// into the module's memory with their lengths, so any text a user can type, a
// NUL included, arrives unchanged.
//
// The page sets its number format once, and names a calculator by its place in
// the catalogue (the order of Calculators()), so a call neither copies a format
// nor searches for an id.
//
// An answer stays valid until the next call; the page copies it out at once.

#include <cstddef>
#include <string>
#include <vector>

#include <emscripten/emscripten.h>

#include "calculator.h"
#include "engine_json.h"
#include "json_text.h"
#include "materials.h"
#include "shop_data.h"

namespace {

std::string& Answer()
{
    static std::string answer;
    return answer;
}

tavrisk::NumberFormat& SessionFormat()
{
    static tavrisk::NumberFormat format;
    return format;
}

const tavrisk::Calculator* CalculatorAt(std::size_t index)
{
    const auto& calculators = tavrisk::Calculators();
    return index < calculators.size() ? calculators[index] : nullptr;
}

// The shop's materials the page keeps in the browser's storage, as last given.
tavrisk::ShopMaterials& ShopMaterials()
{
    static tavrisk::ShopMaterials shop;
    return shop;
}

// The shop's press list the page keeps in the browser's storage, as last given:
// every run reads it beside its texts.
tavrisk::ShopPresses& ShopPresses()
{
    static tavrisk::ShopPresses presses;
    return presses;
}

tavrisk::RunData SessionData() { return {.presses = &ShopPresses().presses}; }

// The built-in rows, then the shop's: the places the page's choice lists.
const tavrisk::MaterialRow* MaterialAt(std::size_t index)
{
    const auto& table = tavrisk::MaterialTable();
    if (index < table.size())
        return &table[index];
    const auto& shop = ShopMaterials().rows;
    return index - table.size() < shop.size() ? &shop[index - table.size()] : nullptr;
}

tavrisk::ShopFile ShopFileOf(int file)
{
    return file == 1 ? tavrisk::ShopFile::Presses : tavrisk::ShopFile::Materials;
}

tavrisk::ShopTable ShopTableOf(int file, const char* text, std::size_t length)
{
    const tavrisk::ShopFile which = ShopFileOf(file);
    return tavrisk::ParseShopTable(which, std::string_view(text, length),
                                   std::string(tavrisk::ShopFileName(which)));
}

std::vector<std::string> InputTexts(const char* const* texts, const std::size_t* lengths,
                                    std::size_t count)
{
    std::vector<std::string> inputTexts;
    inputTexts.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        inputTexts.emplace_back(texts[i], lengths[i]);
    return inputTexts;
}

}  // namespace

extern "C" {

// The catalogue: every calculator in menu order, the menu, the card and the
// sheet's fixed texts; defaults with a full stop.
EMSCRIPTEN_KEEPALIVE const char* tavrisk_catalogue()
{
    Answer() = tavrisk::CatalogueJson();
    return Answer().c_str();
}

// The decimal separator and minus sign every later call reads and writes with.
EMSCRIPTEN_KEEPALIVE void tavrisk_set_number_format(const char* decimalSeparator,
                                                    const char* minusSign)
{
    SessionFormat() = tavrisk::NumberFormat{decimalSeparator, minusSign};
}

// One Recalculate of the calculator at `index`: `count` input texts (UTF-8,
// `lengths` bytes each). Answers the outcome document, or null for an index
// outside the catalogue.
EMSCRIPTEN_KEEPALIVE const char* tavrisk_recalculate(std::size_t index, const char* const* texts,
                                                     const std::size_t* lengths, std::size_t count)
{
    const tavrisk::Calculator* calculator = CalculatorAt(index);
    if (!calculator)
        return "null";
    const std::vector<std::string> inputTexts = InputTexts(texts, lengths, count);
    Answer() =
        tavrisk::OutcomeJson(*calculator, inputTexts,
                             tavrisk::RunRecalculate(*calculator, inputTexts, SessionFormat(),
                                                     tavrisk::WorkingRecord::Skip, SessionData()),
                             SessionFormat());
    return Answer().c_str();
}

// The calculation sheet of the same inputs: the outcome document with the
// working and the sheet's texts for the stamp `madeAt` ("2026-12-13 14:30").
EMSCRIPTEN_KEEPALIVE const char* tavrisk_calculation_sheet(std::size_t index,
                                                           const char* const* texts,
                                                           const std::size_t* lengths,
                                                           std::size_t count, const char* madeAt)
{
    const tavrisk::Calculator* calculator = CalculatorAt(index);
    if (!calculator)
        return "null";
    const std::vector<std::string> inputTexts = InputTexts(texts, lengths, count);
    Answer() =
        tavrisk::OutcomeJson(*calculator, inputTexts,
                             tavrisk::RunRecalculate(*calculator, inputTexts, SessionFormat(),
                                                     tavrisk::WorkingRecord::Keep, SessionData()),
                             SessionFormat(), tavrisk::OutcomeJsonParts{false, madeAt});
    return Answer().c_str();
}

// The material table of the catalogue (docs/json.md, "Material table").
EMSCRIPTEN_KEEPALIVE const char* tavrisk_materials()
{
    Answer() = tavrisk::MaterialsJson();
    return Answer().c_str();
}

// The shop's materials.csv as the page keeps it (UTF-8, `length` bytes): from now
// on the material places after the built-in rows are its usable rows. Answers the
// material table with them (docs/json.md, "The shop's own tables").
EMSCRIPTEN_KEEPALIVE const char* tavrisk_shop_materials(const char* text, std::size_t length)
{
    ShopMaterials() = tavrisk::ReadShopMaterials(ShopTableOf(0, text, length));
    Answer() = tavrisk::ShopMaterialsJson(ShopMaterials());
    return Answer().c_str();
}

// The shop's presses.csv as the page keeps it: the press list document. From now
// on every run chooses its presses from these rows.
EMSCRIPTEN_KEEPALIVE const char* tavrisk_shop_presses(const char* text, std::size_t length)
{
    ShopPresses() = tavrisk::ReadShopPresses(ShopTableOf(1, text, length));
    Answer() = tavrisk::ShopPressesJson(ShopPresses());
    return Answer().c_str();
}

// A file imported into the shop's table `file` (0 materials, 1 presses) kept as
// `stored`: {"csv": the table's text with the imported rows after its own, or
// null, "problem": why not, or null}.
EMSCRIPTEN_KEEPALIVE const char* tavrisk_shop_import(int file, const char* stored,
                                                     std::size_t storedLength, const char* imported,
                                                     std::size_t importedLength)
{
    tavrisk::ShopTable table = ShopTableOf(file, stored, storedLength);
    const auto problem =
        tavrisk::ImportShopRows(table, ShopTableOf(file, imported, importedLength));
    Answer() = "{\"csv\":";
    if (problem)
        Answer() += "null,\"problem\":" + tavrisk::JsonString(*problem) + "}";
    else
        Answer() += tavrisk::JsonString(tavrisk::ShopTableText(table)) + ",\"problem\":null}";
    return Answer().c_str();
}

// What the material at `material` (its place in the table) fills in the
// calculator at `index`, in the session's format; null for a place outside.
EMSCRIPTEN_KEEPALIVE const char* tavrisk_material_fills(std::size_t index, std::size_t material)
{
    const tavrisk::Calculator* calculator = CalculatorAt(index);
    const tavrisk::MaterialRow* row = MaterialAt(material);
    if (!calculator || !row)
        return "null";
    Answer() = tavrisk::MaterialFillsJson(*calculator, *row, SessionFormat());
    return Answer().c_str();
}

// tavrisk_recalculate with a chosen material: a field the material leaves to the
// user that is still blank is the outcome's warning, with every result empty.
EMSCRIPTEN_KEEPALIVE const char* tavrisk_material_recalculate(std::size_t index,
                                                              const char* const* texts,
                                                              const std::size_t* lengths,
                                                              std::size_t count,
                                                              std::size_t material)
{
    const tavrisk::Calculator* calculator = CalculatorAt(index);
    const tavrisk::MaterialRow* row = MaterialAt(material);
    if (!calculator || !row)
        return "null";
    const std::vector<std::string> inputTexts = InputTexts(texts, lengths, count);
    Answer() = tavrisk::OutcomeJson(
        *calculator, inputTexts,
        tavrisk::RunRecalculateWithMaterial(*calculator, row, inputTexts, SessionFormat(),
                                            tavrisk::WorkingRecord::Skip, SessionData()),
        SessionFormat());
    return Answer().c_str();
}

// What the screen shows beside the choice for these texts: the status, the
// warning of the first field that waits (or null) and the detail for a tooltip.
EMSCRIPTEN_KEEPALIVE const char* tavrisk_material_state(std::size_t index, const char* const* texts,
                                                        const std::size_t* lengths,
                                                        std::size_t count, std::size_t material)
{
    const tavrisk::Calculator* calculator = CalculatorAt(index);
    const tavrisk::MaterialRow* row = MaterialAt(material);
    if (!calculator || !row)
        return "null";
    Answer() = tavrisk::MaterialStateJson(*calculator, *row, InputTexts(texts, lengths, count),
                                          SessionFormat());
    return Answer().c_str();
}

// tavrisk_calculation_sheet with a chosen material: the working opens with the
// material's step (values taken, why, sources) and the document names it.
EMSCRIPTEN_KEEPALIVE const char* tavrisk_material_sheet(std::size_t index, const char* const* texts,
                                                        const std::size_t* lengths,
                                                        std::size_t count, const char* madeAt,
                                                        std::size_t material)
{
    const tavrisk::Calculator* calculator = CalculatorAt(index);
    const tavrisk::MaterialRow* row = MaterialAt(material);
    if (!calculator || !row)
        return "null";
    const std::vector<std::string> inputTexts = InputTexts(texts, lengths, count);
    tavrisk::OutcomeJsonParts parts{false, madeAt};
    parts.material = row;
    Answer() = tavrisk::OutcomeJson(
        *calculator, inputTexts,
        tavrisk::RunRecalculateWithMaterial(*calculator, row, inputTexts, SessionFormat(),
                                            tavrisk::WorkingRecord::Keep, SessionData()),
        SessionFormat(), parts);
    return Answer().c_str();
}

}  // extern "C"
