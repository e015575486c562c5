// SPDX-License-Identifier: MIT
#pragma once
// The shop's own tables (车间数据): the materials it stamps, with the source of
// every value (a certificate number is a source), and its presses with their
// nameplates. The user keeps them, every front end reads them: the desktop and the
// command line from one folder of the user's data, the Web page from the browser's
// storage, always as the same UTF-8 CSV files with a header:
//
//   materials.csv  名称,牌号,标准,状态,σb,σs,τ,E,δ,来源
//   presses.csv    型号,公称压力,公称压力行程,滑块行程,最大闭合高度,闭合高度调节量,工作台尺寸,备注
//
// Nothing a file holds is lost. A line that cannot be read is reported with its
// file, line and column, shown as such and written back as it stands; a file that
// could not be read whole (a wrong header, a read error) is never written over.
// Files are written atomically: a temporary file in the same folder, renamed over
// the old one.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "materials.h"

namespace tavrisk {

enum class ShopFile { Materials, Presses };

// "materials.csv", "presses.csv".
std::string_view ShopFileName(ShopFile file);
// The header's column names, in order.
const std::vector<std::string>& ShopFileColumns(ShopFile file);

// The texts every front end shows for the shop's data, written once.
struct ShopDataTexts {
    std::string title;           // the window's and the menu entry's: "车间数据"
    std::string materialsTitle;  // "材料"
    std::string pressesTitle;    // "压力机"
    std::string shopMark;        // after a shop row's name wherever it is listed: "（车间）"
    std::string unreadable;      // a row shown as not used: "无法使用"
    std::string help;            // what the files are and where they live
};
const ShopDataTexts& ShopTexts();

// What is wrong with a file or one of its rows, by file, line and column.
struct ShopProblem {
    std::string file;      // as the user knows it: a path, or the file's name
    std::size_t line = 0;  // counting from 1; 0 for the file as a whole
    std::string column;    // the column's name; empty for the whole line
    std::string message;
    // "…/materials.csv 第 3 行“τ”列：…"
    std::string Text() const;
};

// One line of a file as it reads: its fields as text, whatever they say. A line
// whose CSV is broken keeps its text as it stands, and is written back so until
// one of its cells is edited.
struct ShopRecord {
    std::vector<std::string> fields;
    std::size_t line = 0;                 // in the file as read; 0 for a row added since
    std::optional<std::string> verbatim;  // the line as it stands, where its CSV is broken
    std::string csvProblem;               // what is wrong with its CSV
};

// A file as text cells, the form that is shown, edited and written back.
struct ShopTable {
    ShopFile file = ShopFile::Materials;
    std::string name{};  // as problems name it: the path, or the file's name
    std::vector<ShopRecord> records{};
    // False when the file could not be read whole: it is shown, never written over.
    bool writable = true;
    std::vector<ShopProblem> fileProblems{};
};

// A file's text as a table; `name` is what problems call the file.
ShopTable ParseShopTable(ShopFile file, std::string_view text, std::string name);
// The file in `folder`; a file that does not exist is an empty table.
ShopTable ReadShopTable(ShopFile file, const std::string& folder);
// Adds the rows of `imported` (a file with the same header) after the table's
// own; answers why not where either was not read whole.
std::optional<std::string> ImportShopRows(ShopTable& table, const ShopTable& imported);
// The CSV text of a table: the header, then every record (a broken one as it stood).
std::string ShopTableText(const ShopTable& table);
// Writes the table into `folder` (made where missing), atomically. Refuses a table
// that was not read whole. Answers what went wrong, or nothing.
std::optional<std::string> WriteShopTable(const ShopTable& table, const std::string& folder);
// Writes `bytes` to `path` through a temporary file in the same folder renamed
// over it: the old file stays whole until the new one is complete.
std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes);

// The folder of the user's data the command line and the desktop share:
// $XDG_DATA_HOME/tavrisk, or ~/.local/share/tavrisk where XDG_DATA_HOME is not set
// (or not absolute, as the XDG base directories say); empty without a home.
std::string DefaultShopDataFolder();

// A value cell as the built-in table keeps its values: "375～500" a range, "≥235"
// a minimum, "310" typical; a label before it ("A11.3 ≥30") and a unit after it
// ("200～210 GPa", "35 %") are allowed, E in GPa kept in MPa. Answers the value,
// or why the text is none.
struct MaterialValueReading {
    std::optional<MaterialValue> value;
    std::string problem;
};
MaterialValueReading ReadMaterialValue(std::string_view symbol, std::string_view text);

// The shop's materials: the rows that can be used, marked as the shop's, and what
// is wrong with the rest (a row with a bad cell, a name a built-in row has).
struct ShopMaterials {
    ShopTable table;
    std::vector<MaterialRow> rows;
    std::vector<ShopProblem> problems;  // the file's, then the rows' in line order
    std::vector<bool> usable;           // per record of the table
};
ShopMaterials ReadShopMaterials(ShopTable table);

// A press as its nameplate gives it (kN, mm). Only the model, the nominal force
// and the slide stroke are required; what is not given is absent.
struct Press {
    std::string model;                           // 型号
    double nominalForce = 0.0;                   // 公称压力, kN
    std::optional<double> nominalForceStroke;    // 公称压力行程, mm above bottom dead centre
    double slideStroke = 0.0;                    // 滑块行程, mm
    std::optional<double> maxShutHeight;         // 最大闭合高度, mm
    std::optional<double> shutHeightAdjustment;  // 闭合高度调节量, mm
    std::optional<std::pair<double, double>> bed;  // 工作台尺寸, mm × mm
    std::vector<std::string> texts;                // the cells as written
    std::size_t line = 0;                          // in the file
    // The smallest shut height the slide reaches: max − adjustment, where both are given.
    std::optional<double> MinShutHeight() const;
};
struct ShopPresses {
    ShopTable table;
    std::vector<Press> presses;  // in file order
    std::vector<ShopProblem> problems;
    std::vector<bool> usable;  // per record of the table
};
ShopPresses ReadShopPresses(ShopTable table);

// A material by name: the built-in table first, then the shop's rows.
const MaterialRow* FindMaterialWithShop(std::string_view name,
                                        const std::vector<MaterialRow>* shop);

// For people: the shop's material rows after a heading, each marked, then its
// problems; the press list as a table with its problems.
std::string ShopMaterialsText(const ShopMaterials& shop);
std::string ShopPressesText(const ShopPresses& presses);

}  // namespace tavrisk
