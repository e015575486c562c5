// SPDX-License-Identifier: MIT
#include "shop_data.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "csv_text.h"
#include "engine_json.h"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;

const std::string MaterialsHeader = "名称,牌号,标准,状态,σb,σs,τ,E,δ,来源\n";
const std::string PressesHeader =
    "型号,公称压力,公称压力行程,滑块行程,最大闭合高度,闭合高度调节量,工作台尺寸,备注\n";

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "tavrisk-shop-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TemporaryFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    fs::path path_;
};

TEST(CsvText, RecordsWithTheirLinesAndProblems)
{
    const std::string text =
        "\xEF\xBB\xBF"
        "a,\"b,c\",\"say \"\"hi\"\"\"\r\n"
        "\n"
        "\"two\nlines\",x\n"
        "bad\"quote,y\n"
        "\"stray,z\n"
        "after,w\n"
        "\xFF\xFE,v";
    const auto records = ReadCsvText(text);
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[0].fields, (std::vector<std::string>{"a", "b,c", "say \"hi\""}));
    EXPECT_EQ(records[0].line, 1u);
    EXPECT_EQ(records[1].fields, (std::vector<std::string>{"two\nlines", "x"}));
    EXPECT_EQ(records[1].line, 3u);
    EXPECT_EQ(records[1].lastLine, 4u);
    EXPECT_EQ(records[2].problem, CsvTextProblem::QuoteInsideField);
    EXPECT_EQ(records[2].line, 5u);
    EXPECT_EQ(records[2].verbatim, "bad\"quote,y");
    // A quote left open takes no other line with it.
    EXPECT_EQ(records[3].problem, CsvTextProblem::UnclosedQuote);
    EXPECT_EQ(records[3].line, 6u);
    EXPECT_EQ(records[3].verbatim, "\"stray,z");
    EXPECT_EQ(records[4].fields, (std::vector<std::string>{"after", "w"}));
    EXPECT_EQ(records[4].line, 7u);
    EXPECT_EQ(records[5].problem, CsvTextProblem::InvalidUtf8);
    EXPECT_EQ(records[5].line, 8u);
}

TEST(CsvText, FieldsWrittenReadBackUnchanged)
{
    const std::vector<std::string> fields = {"",         "plain", "a,b", "q\"uote", "two\nlines",
                                             " padded ", "≥235",  "\"",  "cr\r"};
    const auto records = ReadCsvText(CsvTextLine(fields) + "\n");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].problem, CsvTextProblem::None);
    EXPECT_EQ(records[0].fields, fields);
}

TEST(ShopMaterialValue, ReadAsTheBuiltInTableKeepsItsValues)
{
    struct Case {
        const char* symbol;
        const char* text;
        MaterialValueKind kind;
        double low, high;
    };
    const Case cases[] = {
        {"σb", "375～500", MaterialValueKind::Range, 375, 500},
        {"σb", "375~500", MaterialValueKind::Range, 375, 500},
        {"σs", "≥235", MaterialValueKind::Minimum, 235, 235},
        {"σs", ">= 235", MaterialValueKind::Minimum, 235, 235},
        {"σb", "310", MaterialValueKind::Typical, 310, 310},
        {"σb", "４２０ MPa", MaterialValueKind::Typical, 420, 420},
        {"τ", " 260.5 ", MaterialValueKind::Typical, 260.5, 260.5},
        {"E", "200～210 GPa", MaterialValueKind::Range, 200000, 210000},
        {"E", "206000", MaterialValueKind::Typical, 206000, 206000},
        {"δ", "A11.3 ≥30", MaterialValueKind::Minimum, 30, 30},
        {"δ", "35 %", MaterialValueKind::Typical, 35, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const MaterialValueReading reading = ReadMaterialValue(c.symbol, c.text);
        ASSERT_TRUE(reading.value) << reading.problem;
        EXPECT_EQ(reading.value->kind, c.kind);
        EXPECT_EQ(reading.value->low, c.low);
        EXPECT_EQ(reading.value->high, c.high);
        EXPECT_FALSE(reading.value->derived);
    }
    for (const auto& [symbol, text] :
         std::initializer_list<std::pair<const char*, const char*>>{{"σb", "abc"},
                                                                    {"σb", "500～375"},
                                                                    {"σb", "≥"},
                                                                    {"σb", "-5"},
                                                                    {"σb", "0"},
                                                                    {"σb", "300 GPa"},
                                                                    {"τ", "300～"},
                                                                    {"σb", "3 00"},
                                                                    {"σb", "1e999"}}) {
        const MaterialValueReading reading = ReadMaterialValue(symbol, text);
        EXPECT_FALSE(reading.value) << text;
        EXPECT_NE(reading.problem.find("写法如"), std::string::npos) << reading.problem;
    }
}

// The shop's value texts follow the built-in table's: each of its texts reads as
// the kind and numbers the table keeps beside it.
TEST(ShopMaterialValue, EveryBuiltInTextReadsAsTheTableKeepsIt)
{
    for (const MaterialRow& row : MaterialTable())
        for (const MaterialProperty& property : row.properties) {
            if (property.value.derived)
                continue;
            SCOPED_TRACE(row.name + " " + property.symbol + " " + property.value.text);
            const MaterialValueReading reading =
                ReadMaterialValue(property.symbol, property.value.text);
            ASSERT_TRUE(reading.value) << reading.problem;
            EXPECT_EQ(reading.value->kind, property.value.kind);
            EXPECT_EQ(reading.value->low, property.value.low);
            EXPECT_EQ(reading.value->high, property.value.high);
        }
}

TEST(ShopMaterials, GoodRowsAreUsedAndMarked)
{
    const ShopMaterials shop = ReadShopMaterials(ParseShopTable(
        ShopFile::Materials,
        MaterialsHeader +
            "08F-宝钢,08F,GB/T 5213-2019,冷轧 1.0 mm,275～410,≥195,,,≥36,宝钢质保书 B2026-0815\n"
            "\"SPCC,卷\",SPCC,JIS G 3141,,≥270,,,,,\"供方证书 \"\"A-17\"\"\"\n",
        "materials.csv"));
    EXPECT_TRUE(shop.problems.empty()) << shop.problems.front().Text();
    ASSERT_EQ(shop.rows.size(), 2u);
    const MaterialRow& row = shop.rows[0];
    EXPECT_TRUE(row.shop);
    EXPECT_EQ(row.name, "08F-宝钢");
    EXPECT_EQ(row.source, "宝钢质保书 B2026-0815");
    ASSERT_TRUE(row.Find("σb"));
    EXPECT_EQ(row.Find("σb")->high, 410);
    // τ from σb, as for the built-in rows, in the table's order of properties.
    ASSERT_TRUE(row.Find("τ"));
    EXPECT_TRUE(row.Find("τ")->derived);
    EXPECT_EQ(row.Find("τ")->high, 328);
    EXPECT_EQ(row.properties[2].symbol, "τ");
    EXPECT_EQ(shop.rows[1].name, "SPCC,卷");
    EXPECT_EQ(shop.rows[1].source, "供方证书 \"A-17\"");
    // Found after the built-in rows; a built-in name still finds the built-in row.
    EXPECT_EQ(FindMaterialWithShop("08F-宝钢", &shop.rows), &shop.rows[0]);
    EXPECT_FALSE(FindMaterialWithShop("Q235", &shop.rows)->shop);
    EXPECT_EQ(FindMaterialWithShop("08F-宝钢", nullptr), nullptr);
    // The JSON lists them after the built-in rows, marked.
    const std::string json = ShopMaterialsJson(shop);
    EXPECT_LT(json.find("\"name\":\"6061-T6\""), json.find("\"name\":\"08F-宝钢\""));
    EXPECT_NE(json.find("\"shop\":true"), std::string::npos);
    EXPECT_NE(json.find("\"shopData\":{\"file\":\"materials.csv\",\"writable\":true"),
              std::string::npos);
}

TEST(ShopMaterials, BrokenRowsNamedByFileLineAndColumnAndKept)
{
    const std::string text = MaterialsHeader +
                             "好料,08,,,300,,,,,证书 1\n"         // line 2: good
                             "无来源,08,,,300,,,,,\n"             // 3: no source
                             "坏值,08,,,三百,,≥,,,证书 3\n"       // 4: two bad values
                             "Q235,Q235,,,400,,,,,证书 5\n"       // 5: a built-in name
                             "好料,10,,,320,,,,,证书 6\n"         // 6: the shop's own name again
                             "短行,08,300\n"                      // 7: too few cells
                             "\"引号,08,,,300,,,,,证书 8\n"       // 8: a stray quote
                             ",08,,,300,,,,,证书 9\n"             // 9: no name
                             "也好,10,,,320～400,,,,,证书 10\n";  // 10: good
    const ShopMaterials shop =
        ReadShopMaterials(ParseShopTable(ShopFile::Materials, text, "/d/materials.csv"));
    ASSERT_EQ(shop.rows.size(), 2u);
    EXPECT_EQ(shop.rows[0].name, "好料");
    EXPECT_EQ(shop.rows[1].name, "也好");
    std::vector<std::string> messages;
    for (const ShopProblem& problem : shop.problems)
        messages.push_back(problem.Text());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"/d/materials.csv 第 3 行“来源”列：", "来源必填"},
        {"/d/materials.csv 第 4 行“σb”列：", "“三百”"},
        {"/d/materials.csv 第 4 行“τ”列：", "“≥”"},
        {"/d/materials.csv 第 5 行“名称”列：", "与内置材料“Q235”同名"},
        {"/d/materials.csv 第 6 行“名称”列：", "与第 2 行同名"},
        {"/d/materials.csv 第 7 行：", "应有 10 列，此行有 3 列"},
        {"/d/materials.csv 第 8 行：", "引号未闭合"},
        {"/d/materials.csv 第 9 行“名称”列：", "名称必填"},
    };
    ASSERT_EQ(messages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(messages[i].starts_with(expected[i].first)) << messages[i];
        EXPECT_NE(messages[i].find(expected[i].second), std::string::npos) << messages[i];
    }
    // Every line is still there, and written back as it was read.
    EXPECT_EQ(shop.table.records.size(), 9u);
    EXPECT_EQ(ShopTableText(shop.table), text);
    const std::vector<bool> usable = {true, false, false, false, false, false, false, false, true};
    EXPECT_EQ(shop.usable, usable);
}

TEST(ShopTables, WrongHeaderIsNeverWrittenOver)
{
    TemporaryFolder folder;
    const fs::path file = folder.path() / "presses.csv";
    const std::string text = "型号,公称力,滑块行程\nJ23-63,630,100\n";
    WriteBytes(file, text);
    ShopTable table = ReadShopTable(ShopFile::Presses, folder.str());
    EXPECT_FALSE(table.writable);
    ASSERT_EQ(table.fileProblems.size(), 1u);
    EXPECT_NE(
        table.fileProblems[0].Text().find(file.string() + " 第 1 行：表头第 2 列应为“公称压力”"),
        std::string::npos)
        << table.fileProblems[0].Text();
    const ShopPresses presses = ReadShopPresses(table);
    EXPECT_TRUE(presses.presses.empty());
    EXPECT_FALSE(presses.usable[0]);
    table.records.push_back({{"J23-40", "400", "", "80", "", "", "", ""}, 0, std::nullopt, {}});
    const auto refused = WriteShopTable(table, folder.str());
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("不改写"), std::string::npos);
    EXPECT_EQ(ReadBytes(file), text);
}

TEST(ShopTables, WrittenAtomicallyAndReadBack)
{
    TemporaryFolder folder;
    const std::string sub = (folder.path() / "new" / "tavrisk").string();
    // A folder that is not there yet is an empty table that may be written.
    ShopTable table = ReadShopTable(ShopFile::Presses, sub);
    EXPECT_TRUE(table.writable);
    EXPECT_TRUE(table.fileProblems.empty());
    table.records.push_back(
        {{"J23-63", "630", "5", "100", "250", "60", "710×480", "老, 车间 \"二号\""}, 0, {}, {}});
    ASSERT_FALSE(WriteShopTable(table, sub));
    // Only the file: no temporary one left beside it.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(sub))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"presses.csv"});
    const ShopPresses read = ReadShopPresses(ReadShopTable(ShopFile::Presses, sub));
    ASSERT_EQ(read.presses.size(), 1u) << read.problems.front().Text();
    const Press& press = read.presses[0];
    EXPECT_EQ(press.model, "J23-63");
    EXPECT_EQ(press.nominalForce, 630);
    EXPECT_EQ(press.nominalForceStroke, 5);
    EXPECT_EQ(press.slideStroke, 100);
    EXPECT_EQ(press.MinShutHeight(), 190);
    ASSERT_TRUE(press.bed);
    EXPECT_EQ(press.bed->first, 710);
    EXPECT_EQ(press.bed->second, 480);
    EXPECT_EQ(press.texts.back(), "老, 车间 \"二号\"");
}

TEST(ShopTables, FailedWriteLeavesTheOldFileWhole)
{
    TemporaryFolder folder;
    const fs::path file = folder.path() / "materials.csv";
    const std::string old = MaterialsHeader + "好料,08,,,300,,,,,证书 1\n";
    WriteBytes(file, old);
    // A target that cannot be replaced (a folder of that name) fails the rename;
    // the temporary file goes again.
    const fs::path blocked = folder.path() / "blocked";
    fs::create_directories(blocked / "inner");
    const auto failed = WriteFileAtomically(blocked.string(), "x");
    ASSERT_TRUE(failed);
    EXPECT_NE(failed->find("原文件未改动"), std::string::npos);
    std::size_t entries = 0;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        entries += entry.path().filename().string().starts_with(".") ? 100 : 1;
    EXPECT_EQ(entries, 2u);
    // A folder that cannot be made.
    const auto noFolder =
        WriteShopTable(ReadShopTable(ShopFile::Materials, folder.str()), (file / "sub").string());
    ASSERT_TRUE(noFolder);
    EXPECT_EQ(ReadBytes(file), old);
}

TEST(ShopPresses, RequiredCellsAndNameplateChecks)
{
    const std::string text = PressesHeader +
                             "J23-63,630,5,100,250,60,710×480,\n"     // 2: good
                             ",630,,100,,,,\n"                        // 3: no model
                             "J23-40,,,,,,,\n"                        // 4: no force, no stroke
                             "J23-25,250,90,80,,,,\n"                 // 5: force stroke > stroke
                             "J23-16,160,,70,180,200,600,\n"          // 6: adjustment > height, bed
                             "JH21-80,８００,,130,,,700*420,备注\n";  // 7: good
    const ShopPresses list =
        ReadShopPresses(ParseShopTable(ShopFile::Presses, text, "presses.csv"));
    ASSERT_EQ(list.presses.size(), 2u);
    EXPECT_EQ(list.presses[1].nominalForce, 800);
    EXPECT_FALSE(list.presses[1].MinShutHeight());
    std::vector<std::string> messages;
    for (const ShopProblem& problem : list.problems)
        messages.push_back(problem.Text());
    const std::vector<std::string> starts = {
        "presses.csv 第 3 行“型号”列：",       "presses.csv 第 4 行“公称压力”列：",
        "presses.csv 第 4 行“滑块行程”列：",   "presses.csv 第 5 行“公称压力行程”列：",
        "presses.csv 第 6 行“工作台尺寸”列：", "presses.csv 第 6 行“闭合高度调节量”列：",
    };
    ASSERT_EQ(messages.size(), starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i)
        EXPECT_TRUE(messages[i].starts_with(starts[i])) << messages[i];
    const std::string json = ShopPressesJson(list);
    EXPECT_NE(json.find("{\"line\":2,\"model\":\"J23-63\",\"nominalForce\":630,"
                        "\"nominalForceStroke\":5,\"slideStroke\":100,\"maxShutHeight\":250,"
                        "\"shutHeightAdjustment\":60,\"bed\":{\"width\":710,\"depth\":480}"),
              std::string::npos)
        << json;
}

TEST(ShopTables, FolderOfTheUsersData)
{
    const char* savedHome = std::getenv("HOME");
    const char* savedData = std::getenv("XDG_DATA_HOME");
    const std::string home = savedHome ? savedHome : "";
    const std::string data = savedData ? savedData : "";
    setenv("HOME", "/home/me", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DefaultShopDataFolder(), "/data/tavrisk");
    setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: as if not set
    EXPECT_EQ(DefaultShopDataFolder(), "/home/me/.local/share/tavrisk");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DefaultShopDataFolder(), "/home/me/.local/share/tavrisk");
    savedHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
    savedData ? setenv("XDG_DATA_HOME", data.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace tavrisk
