// SPDX-License-Identifier: MIT
#include "engine_json.h"

#include "catalogue.h"
#include "json_text.h"
#include "working_text.h"

namespace tavrisk {
namespace {

// Writes the members of one object: the first without a comma before it.
class JsonObject {
public:
    explicit JsonObject(std::string& json) : json_(json) { json_ += '{'; }
    ~JsonObject() { json_ += '}'; }
    JsonObject(const JsonObject&) = delete;
    JsonObject& operator=(const JsonObject&) = delete;

    // The name and its colon; the value is written by the caller.
    std::string& Name(std::string_view name)
    {
        if (!first_)
            json_ += ',';
        first_ = false;
        AppendJsonString(json_, name);
        json_ += ':';
        return json_;
    }
    void Text(std::string_view name, std::string_view value)
    {
        AppendJsonString(Name(name), value);
    }
    void Raw(std::string_view name, std::string_view value) { Name(name) += value; }
    void Bool(std::string_view name, bool value) { Raw(name, value ? "true" : "false"); }

private:
    std::string& json_;
    bool first_ = true;
};

// [item, item, …], each written by `write`.
template <typename Range, typename Write>
void AppendArray(std::string& json, const Range& range, Write write)
{
    json += '[';
    bool first = true;
    for (const auto& item : range) {
        if (!first)
            json += ',';
        first = false;
        write(item);
    }
    json += ']';
}

void AppendCalculator(std::string& json, const Calculator& calculator, const NumberFormat& format)
{
    JsonObject object(json);
    object.Text("id", calculator.id);
    object.Text("title", calculator.title);
    object.Text("precision", calculator.precision == Precision::Single ? "single" : "double");
    object.Text("introduction", calculator.introduction);
    object.Bool("readsPressList", calculator.readsPressList);
    AppendArray(object.Name("inputs"), calculator.inputs, [&](const InputDefinition& input) {
        JsonObject item(json);
        item.Text("symbol", input.symbol);
        // The name to type where only ASCII can be typed: the symbol itself or its alias.
        const std::string_view alias = InputAsciiAlias(input);
        item.Text("ascii", alias.empty() ? std::string_view(input.symbol) : alias);
        item.Text("caption", input.caption);
        item.Text("default", input.IsChoice() ? input.defaultText
                                              : LocalizeDefaultText(input.defaultText, format));
        item.Text("meaning", input.meaning);
        item.Text("unit", input.unit);
        // A choice input: its texts, each with the form to type where only ASCII
        // can be typed (the text itself where it is ASCII).
        if (input.IsChoice())
            AppendArray(item.Name("choices"), input.choices, [&](const InputChoice& choice) {
                JsonObject entry(json);
                entry.Text("text", choice.text);
                entry.Text("ascii", choice.ascii.empty() ? choice.text : choice.ascii);
            });
    });
    AppendArray(object.Name("results"), calculator.results, [&](const ResultDefinition& result) {
        JsonObject item(json);
        item.Text("symbol", result.symbol);
        item.Text("caption", result.caption);
        item.Text("default", LocalizeDefaultText(result.defaultText, format));
        item.Text("meaning", result.meaning);
        item.Text("unit", result.unit);
        // A verdict or a name is a text, with no decimals to count.
        item.Raw("decimals",
                 result.pattern == ResultPattern::Verdict || result.pattern == ResultPattern::Name
                     ? std::string("null")
                     : std::to_string(MaxDecimals(result.pattern)));
        item.Bool("writtenWhereItApplies", result.writtenWhereItApplies);
    });
    const ScreenTexts& screen = ScreenTextsOf(calculator);
    JsonObject texts(object.Name("screen"));
    texts.Text("exit", screen.exitCaption);
    texts.Text("diagram", screen.diagram);
    texts.Raw("resultsGap", std::to_string(screen.resultsGap));
    texts.Text("cardButton", screen.cardButton);
    texts.Text("card", screen.cardButton.empty() ? "" : ReferenceCardKey(screen.card));
    texts.Text("helpNote", screen.helpNote);
    if (!screen.inputGroups.empty())
        AppendArray(texts.Name("inputGroups"), screen.inputGroups, [&](const InputGroup& group) {
            JsonObject item(json);
            item.Text("caption", group.caption);
            item.Raw("firstInput", std::to_string(group.firstInput));
        });
    if (screen.sheetTable) {
        JsonObject sheet(texts.Name("sheetTable"));
        sheet.Text("heading", screen.sheetTable->heading);
        const auto list = [&](std::string_view name, const std::vector<std::string>& cells) {
            AppendArray(sheet.Name(name), cells,
                        [&](const std::string& text) { AppendJsonString(json, text); });
        };
        list("columnHeadings", screen.sheetTable->columnHeadings);
        AppendArray(sheet.Name("rows"), screen.sheetTable->rows,
                    [&](const std::vector<std::string>& row) {
                        AppendArray(json, row,
                                    [&](const std::string& text) { AppendJsonString(json, text); });
                    });
        sheet.Text("closing", screen.sheetTable->closing);
    }
    if (!screen.resultTable) {
        texts.Raw("resultTable", "null");
        return;
    }
    JsonObject table(texts.Name("resultTable"));
    table.Raw("firstResult", std::to_string(screen.resultTable->firstResult));
    const auto appendTexts = [&](std::string_view name, const std::vector<std::string>& list) {
        AppendArray(table.Name(name), list,
                    [&](const std::string& text) { AppendJsonString(json, text); });
    };
    appendTexts("columnHeadings", screen.resultTable->columnHeadings);
    appendTexts("rowCaptions", screen.resultTable->rowCaptions);
}

void AppendMenu(std::string& json)
{
    const MainMenuCatalogue& menu = MainMenuTexts();
    JsonObject object(json);
    AppendArray(object.Name("groups"), menu.groups, [&](const MenuGroup& group) {
        JsonObject item(json);
        item.Text("key", group.key);
        item.Text("caption", group.caption);
        AppendArray(item.Name("entries"), group.entries, [&](const MenuEntry& entry) {
            JsonObject e(json);
            e.Text("calculator", entry.calculator->id);
            e.Text("caption", entry.caption);
        });
    });
    object.Text("exit", menu.exitCaption);
}

void AppendCard(std::string& json)
{
    const FlangingCard& card = FlangingCoefficientCard();
    JsonObject object(json);
    object.Text("title", card.title);
    object.Text("materialHeading", card.materialHeading);
    object.Text("coefficientHeading", card.coefficientHeading);
    object.Text("k0Heading", card.k0Heading);
    object.Text("k0minHeading", card.k0minHeading);
    AppendArray(object.Name("rows"), card.rows, [&](const FlangingCardRow& row) {
        JsonObject item(json);
        item.Text("material", row.material);
        item.Text("k0", row.k0);
        item.Text("k0min", row.k0min);
    });
    object.Text("note", card.note);
    object.Text("exit", card.exitCaption);
}

void AppendClearanceCard(std::string& json, const ClearanceCard& card = BlankingClearanceCard())
{
    JsonObject object(json);
    const auto appendTexts = [&](std::string_view name, const std::vector<std::string>& list) {
        AppendArray(object.Name(name), list,
                    [&](const std::string& text) { AppendJsonString(json, text); });
    };
    object.Text("title", card.title);
    object.Text("thicknessHeading", card.thicknessHeading);
    appendTexts("materialGroups", card.materialGroups);
    object.Text("zMinHeading", card.zMinHeading);
    object.Text("zMaxHeading", card.zMaxHeading);
    AppendArray(object.Name("rows"), card.rows, [&](const ClearanceCardRow& row) {
        JsonObject item(json);
        item.Text("thickness", row.thickness);
        AppendArray(item.Name("clearances"), row.clearances,
                    [&](const std::string& text) { AppendJsonString(json, text); });
        item.Text("acrossGroups", row.acrossGroups);
    });
    object.Text("note", card.note);
    object.Text("source", card.source);
    object.Text("fill", card.fillCaption);
    object.Text("fillHint", card.fillHint);
    object.Text("exit", card.exitCaption);
    appendTexts("fills", card.fills);
}

void AppendSheetTexts(std::string& json)
{
    const SheetTexts& texts = CalculationSheetTexts();
    JsonObject object(json);
    const std::pair<std::string_view, const std::string*> members[] = {
        {"button", &texts.button},
        {"titleSuffix", &texts.titleSuffix},
        {"date", &texts.date},
        {"introduction", &texts.introduction},
        {"inputs", &texts.inputs},
        {"working", &texts.working},
        {"results", &texts.results},
        {"symbolColumn", &texts.symbolColumn},
        {"valueColumn", &texts.valueColumn},
        {"meaningColumn", &texts.meaningColumn},
        {"empty", &texts.empty},
        {"warning", &texts.warning},
        {"advice", &texts.advice},
        {"note", &texts.note},
        {"copyText", &texts.copyText},
        {"copyTextTip", &texts.copyTextTip},
        {"copyTsv", &texts.copyTsv},
        {"copyTsvTip", &texts.copyTsvTip},
        {"print", &texts.print},
        {"printTip", &texts.printTip},
        {"close", &texts.close},
    };
    for (const auto& [name, value] : members)
        object.Text(name, *value);
    AppendArray(object.Name("sections"), CalculationSheetSections(),
                [&](SheetSection section) { AppendJsonString(json, SheetSectionName(section)); });
}

void AppendStep(std::string& json, const Calculator& calculator, const WorkingStep& step)
{
    JsonObject object(json);
    object.Text("kind", WorkingStepKindName(step.kind));
    const std::pair<std::string_view, const std::string*> fields[] = {
        {"title", &step.title},     {"explanation", &step.explanation},
        {"formula", &step.formula}, {"substituted", &step.substituted},
        {"value", &step.value},     {"stored", &step.stored},
        {"message", &step.message},
    };
    for (const auto& [name, value] : fields)
        object.Text(name, *value);
    if (step.result && *step.result < calculator.results.size())
        object.Text("result", calculator.results[*step.result].symbol);
    else
        object.Raw("result", "null");
    object.Text("shown", step.shown);
    object.Text("text", WorkingStepText(step));
    // The same step laid out, for a front end that sets its lines itself.
    const WorkingStepLayout layout = LayOutWorkingStep(step);
    object.Text("heading", layout.heading);
    AppendArray(object.Name("lines"), layout.lines, [&](const WorkingLine& line) {
        JsonObject item(json);
        item.Text("kind", WorkingLineKindName(line.kind));
        item.Text("text", line.text);
    });
}

// The shop's tables' texts and files, for the pages that show them.
void AppendShopTexts(std::string& json)
{
    const ShopDataTexts& texts = ShopTexts();
    JsonObject named(json);
    named.Text("title", texts.title);
    named.Text("materialsTitle", texts.materialsTitle);
    named.Text("pressesTitle", texts.pressesTitle);
    named.Text("shopMark", texts.shopMark);
    named.Text("unreadable", texts.unreadable);
    named.Text("help", texts.help);
    JsonObject files(named.Name("files"));
    for (const ShopFile file : {ShopFile::Materials, ShopFile::Presses}) {
        JsonObject one(files.Name(file == ShopFile::Materials ? "materials" : "presses"));
        one.Text("name", ShopFileName(file));
        AppendArray(one.Name("columns"), ShopFileColumns(file),
                    [&](const std::string& column) { AppendJsonString(json, column); });
    }
}

}  // namespace

std::string CatalogueJson(const NumberFormat& format)
{
    std::string json;
    {
        JsonObject object(json);
        object.Text("format", JsonFormatVersion);
        AppendArray(object.Name("calculators"), Calculators(), [&](const Calculator* calculator) {
            AppendCalculator(json, *calculator, format);
        });
        AppendMenu(object.Name("menu"));
        AppendCard(object.Name("flangingCard"));
        AppendClearanceCard(object.Name("clearanceCard"));
        AppendArray(object.Name("clearanceCards"), ClearanceCards(),
                    [&](const ClearanceCard* card) { AppendClearanceCard(json, *card); });
        AppendSheetTexts(object.Name("sheet"));
        AppendShopTexts(object.Name("shopData"));
    }
    return json;
}

std::string CalculatorJson(const Calculator& calculator, const NumberFormat& format)
{
    std::string json;
    AppendCalculator(json, calculator, format);
    return json;
}

std::string OutcomeJson(const Calculator& calculator, const std::vector<std::string>& inputTexts,
                        const RecalculationOutcome& outcome, const NumberFormat& format,
                        const OutcomeJsonParts& parts)
{
    std::string json;
    {
        JsonObject object(json);
        object.Text("format", JsonFormatVersion);
        object.Text("calculator", calculator.id);
        if (parts.material)
            object.Text("material", parts.material->name);
        {
            JsonObject inputs(object.Name("inputs"));
            for (std::size_t i = 0; i < calculator.inputs.size() && i < inputTexts.size(); ++i)
                inputs.Text(calculator.inputs[i].symbol, inputTexts[i]);
        }
        {
            JsonObject results(object.Name("results"));
            for (std::size_t i = 0; i < calculator.results.size(); ++i)
                results.Text(calculator.results[i].symbol,
                             i < outcome.resultTexts.size() ? outcome.resultTexts[i] : "");
        }
        if (outcome.warning)
            object.Text("warning", *outcome.warning);
        else
            object.Raw("warning", "null");
        AppendArray(object.Name("notes"), outcome.notes,
                    [&](const std::string& note) { AppendJsonString(json, note); });
        if (!outcome.inputHints.empty()) {
            JsonObject hints(object.Name("inputHints"));
            for (std::size_t i = 0; i < calculator.inputs.size() && i < outcome.inputHints.size();
                 ++i)
                if (!outcome.inputHints[i].empty())
                    hints.Text(calculator.inputs[i].symbol, outcome.inputHints[i]);
        }
        if (parts.working || parts.sheetMadeAt) {
            AppendArray(object.Name("working"), outcome.working,
                        [&](const WorkingStep& step) { AppendStep(json, calculator, step); });
            object.Text("workingText", WorkingText(outcome));
        }
        if (parts.sheetMadeAt) {
            object.Text("madeAt", *parts.sheetMadeAt);
            AppendArray(object.Name("sheetInputs"), SheetInputTexts(calculator, inputTexts, format),
                        [&](const std::string& text) { AppendJsonString(json, text); });
            object.Text("sheetText", CalculationSheetText(calculator, inputTexts, outcome,
                                                          *parts.sheetMadeAt, format));
            object.Text("tsv", InputsAndResultsTsv(calculator, inputTexts, outcome, format));
            // A process card's table of operations, filled as every sheet shows it.
            if (const std::optional<SheetTable>& table = ScreenTextsOf(calculator).sheetTable) {
                JsonObject operations(object.Name("operations"));
                operations.Text("heading", table->heading);
                AppendArray(operations.Name("rows"), SheetTableRows(calculator, outcome),
                            [&](const std::vector<std::string>& row) {
                                AppendArray(json, row, [&](const std::string& cell) {
                                    AppendJsonString(json, cell);
                                });
                            });
                bool shown = false;
                const std::string closing =
                    FillSheetCell(calculator, outcome, table->closing, shown);
                operations.Text("closing", shown ? closing : std::string());
            } else {
                object.Raw("operations", "null");
            }
        }
    }
    return json;
}

namespace {

void AppendOptionalNumber(JsonObject& object, std::string_view name, std::optional<double> value)
{
    object.Raw(name, value ? WorkingNumber(*value) : "null");
}

// What the shop's file holds as read: every record, usable or not, and the problems.
void AppendShopData(std::string& json, const ShopTable& table, const std::vector<bool>& usable,
                    const std::vector<ShopProblem>& problems)
{
    JsonObject object(json);
    object.Text("file", table.name);
    object.Bool("writable", table.writable);
    AppendShopTexts(object.Name("texts"));
    AppendArray(object.Name("columns"), ShopFileColumns(table.file),
                [&](const std::string& column) { AppendJsonString(json, column); });
    std::size_t index = 0;
    AppendArray(object.Name("records"), table.records, [&](const ShopRecord& record) {
        JsonObject row(json);
        row.Raw("line", std::to_string(record.line));
        AppendArray(row.Name("cells"), record.fields,
                    [&](const std::string& cell) { AppendJsonString(json, cell); });
        row.Bool("usable", usable[index++]);
        if (record.verbatim)
            row.Text("verbatim", *record.verbatim);
        else
            row.Raw("verbatim", "null");
    });
    AppendArray(object.Name("problems"), problems, [&](const ShopProblem& problem) {
        JsonObject item(json);
        item.Text("file", problem.file);
        item.Raw("line", std::to_string(problem.line));
        item.Text("column", problem.column);
        item.Text("message", problem.message);
        item.Text("text", problem.Text());
    });
}

void AppendMaterialValue(std::string& json, const MaterialValue& value,
                         const std::string& rowSource)
{
    JsonObject object(json);
    object.Text("kind", MaterialValueKindName(value.kind));
    object.Text("text", value.text);
    object.Raw("low", WorkingNumber(value.low));
    object.Raw("high", WorkingNumber(value.high));
    object.Bool("derived", value.derived);
    // A value's source: its own, or the row's.
    object.Text("source", value.source.empty() ? rowSource : value.source);
    if (!value.quote.empty())
        object.Text("quote", value.quote);
}

void AppendMaterialRow(std::string& json, const MaterialRow& row)
{
    JsonObject object(json);
    object.Text("name", row.name);
    AppendArray(object.Name("aliases"), row.aliases,
                [&json](const std::string& alias) { AppendJsonString(json, alias); });
    object.Text("label", MaterialChoiceText(row));
    object.Text("grade", row.grade);
    object.Text("standard", row.standard);
    object.Text("condition", row.condition);
    object.Text("source", row.source);
    if (row.shop)
        object.Bool("shop", true);
    JsonObject properties(object.Name("properties"));
    for (const MaterialProperty& property : row.properties)
        AppendMaterialValue(properties.Name(property.symbol), property.value, row.source);
}

}  // namespace

std::string ShopMaterialsJson(const ShopMaterials& shop)
{
    // The built-in rows first, then the shop's, each marked.
    std::vector<MaterialRow> rows = MaterialTable();
    rows.insert(rows.end(), shop.rows.begin(), shop.rows.end());
    std::string json = MaterialsJson(rows);
    json.pop_back();  // the document's closing brace: one more member follows
    json += ",\"shopData\":";
    AppendShopData(json, shop.table, shop.usable, shop.problems);
    return json + '}';
}

std::string ShopPressesJson(const ShopPresses& list)
{
    std::string json;
    {
        JsonObject document(json);
        document.Text("format", JsonFormatVersion);
        AppendArray(document.Name("presses"), list.presses, [&](const Press& press) {
            JsonObject object(json);
            object.Raw("line", std::to_string(press.line));
            object.Text("model", press.model);
            object.Raw("nominalForce", WorkingNumber(press.nominalForce));
            AppendOptionalNumber(object, "nominalForceStroke", press.nominalForceStroke);
            object.Raw("slideStroke", WorkingNumber(press.slideStroke));
            AppendOptionalNumber(object, "maxShutHeight", press.maxShutHeight);
            AppendOptionalNumber(object, "shutHeightAdjustment", press.shutHeightAdjustment);
            if (press.bed) {
                JsonObject bed(object.Name("bed"));
                bed.Raw("width", WorkingNumber(press.bed->first));
                bed.Raw("depth", WorkingNumber(press.bed->second));
            } else {
                object.Raw("bed", "null");
            }
            object.Text("remark", press.texts.back());
        });
        AppendShopData(document.Name("shopData"), list.table, list.usable, list.problems);
    }
    return json;
}

std::string MaterialsJson(const std::vector<MaterialRow>& rows)
{
    std::string json;
    {
        JsonObject document(json);
        document.Text("format", JsonFormatVersion);
        const MaterialTexts& texts = MaterialTableTexts();
        {
            JsonObject named(document.Name("texts"));
            named.Text("choiceLabel", texts.choiceLabel);
            named.Text("noChoice", texts.noChoice);
            named.Text("modified", texts.modified);
            named.Text("filled", texts.filled);
            named.Text("leftToUser", texts.leftToUser);
        }
        {
            JsonObject rule(document.Name("derivedRule"));
            rule.Text("rule", texts.derivedRule);
            rule.Text("source", texts.derivedRuleSource);
        }
        AppendArray(document.Name("materials"), rows,
                    [&json](const MaterialRow& row) { AppendMaterialRow(json, row); });
    }
    return json;
}

std::string MaterialsJson() { return MaterialsJson(MaterialTable()); }

std::string MaterialFillsJson(const Calculator& calculator, const MaterialRow& material,
                              const NumberFormat& format)
{
    std::string json;
    AppendArray(json, MaterialFills(calculator, material), [&](const MaterialFill& fill) {
        JsonObject object(json);
        object.Raw("input", std::to_string(fill.input));
        object.Text("symbol", calculator.inputs[fill.input].symbol);
        if (fill.text)
            object.Text("text", MaterialFillText(calculator, fill, format));
        else
            object.Raw("text", "null");
        object.Text("reason", fill.reason);
        if (fill.text)
            object.Raw("waiting", "null");
        else
            object.Text("waiting", fill.waiting);
    });
    return json;
}

std::string MaterialStateJson(const Calculator& calculator, const MaterialRow& material,
                              const std::vector<std::string>& inputTexts,
                              const NumberFormat& format)
{
    std::string json;
    {
        JsonObject object(json);
        object.Text("status", MaterialStatusText(calculator, material, inputTexts, format));
        const std::optional<std::string> waiting =
            MaterialWaitingWarning(calculator, material, inputTexts);
        if (waiting)
            object.Text("warning", *waiting);
        else
            object.Raw("warning", "null");
        const WorkingStep step = MaterialWorkingStep(calculator, material, inputTexts, format);
        object.Text("detail", step.title + "；" + step.explanation);
    }
    return json;
}

}  // namespace tavrisk
