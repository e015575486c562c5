// SPDX-License-Identifier: MIT
// The command line as words: what each form asks for, and a usage error that
// names the offending word for everything else.

#include "arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "calculator.h"

namespace tavrisk::cli {
namespace {

std::variant<Invocation, UsageError> Parse(const std::vector<std::string_view>& words)
{
    return ParseArguments(words);
}

TEST(Arguments, TheFormsOfTheCommandLine)
{
    struct Case {
        std::vector<std::string_view> words;
        Command command;
        const char* calculator;  // "" where none
        bool json;
        bool decimalComma;
        const char* batchFile;
        bool explain = false;
    };
    const std::vector<Case> cases = {
        {{"l-bend"}, Command::OneCase, "l-bend", false, false, ""},
        {{"--json", "springback", "σs=350"}, Command::OneCase, "springback", true, false, ""},
        {{"cup", "--decimal-comma", "d=12,5"}, Command::OneCase, "cup", false, true, ""},
        {{"batch", "l-bend", "parts.csv"}, Command::Batch, "l-bend", false, false, "parts.csv"},
        {{"--decimal-comma", "batch", "drawn-flange", "-"},
         Command::Batch,
         "drawn-flange",
         false,
         true,
         "-"},
        // After "--" a file may start with a dash.
        {{"batch", "cup", "--", "--odd-name.csv"},
         Command::Batch,
         "cup",
         false,
         false,
         "--odd-name.csv"},
        {{"list"}, Command::List, "", false, false, ""},
        {{"list", "--json"}, Command::List, "", true, false, ""},
        {{"--help"}, Command::Help, "", false, false, ""},
        {{"-h"}, Command::Help, "", false, false, ""},
        // Help wins over what follows, even over nonsense.
        {{"l-bend", "--help", "nonsense"}, Command::Help, "", false, false, ""},
        {{"--version"}, Command::Version, "", false, false, ""},
        // --explain anywhere before "--", with one case, JSON and batch.
        {{"l-bend", "L1=12", "--explain"}, Command::OneCase, "l-bend", false, false, "", true},
        {{"--explain", "--json", "cup"}, Command::OneCase, "cup", true, false, "", true},
        {{"batch", "--explain", "springback", "-"},
         Command::Batch,
         "springback",
         false,
         false,
         "-",
         true},
        {{"--decimal-comma", "--explain", "batch", "u-bend", "parts.csv"},
         Command::Batch,
         "u-bend",
         false,
         true,
         "parts.csv",
         true},
        // After "--" it is a word like any other: here a file name.
        {{"batch", "cup", "--", "--explain"}, Command::Batch, "cup", false, false, "--explain"},
    };
    for (const Case& c : cases) {
        const auto parsed = Parse(c.words);
        ASSERT_TRUE(std::holds_alternative<Invocation>(parsed))
            << c.words[0] << ": " << std::get<UsageError>(parsed).message;
        const Invocation& invocation = std::get<Invocation>(parsed);
        EXPECT_EQ(invocation.command, c.command) << c.words[0];
        EXPECT_EQ(invocation.calculator ? invocation.calculator->id : "", c.calculator);
        EXPECT_EQ(invocation.json, c.json) << c.words[0];
        EXPECT_EQ(invocation.decimalComma, c.decimalComma) << c.words[0];
        EXPECT_EQ(invocation.batchFile, c.batchFile) << c.words[0];
        EXPECT_EQ(invocation.explain, c.explain) << c.words[0];
        // The working is recorded exactly when it is printed.
        EXPECT_EQ(invocation.Working(), c.explain ? WorkingRecord::Keep : WorkingRecord::Skip);
    }
}

TEST(Arguments, OneCaseTakesTheDefaultsWhereNoValueIsGiven)
{
    struct Case {
        std::vector<std::string_view> words;
        std::vector<std::string> inputTexts;
    };
    const std::vector<Case> cases = {
        {{"l-bend"}, {"10", "10", "0.5", "0.5", "90"}},
        {{"l-bend", "a=45", "L1=12"}, {"12", "10", "0.5", "0.5", "45"}},
        // Values are texts for the engine to judge: empty, junk, more equals signs.
        {{"l-bend", "T=", "R=abc", "a==5"}, {"10", "10", "", "abc", "=5"}},
        {{"springback", "σs=350", "t=1"}, {"9", "33.8", "1", "211000", "350"}},
        {{"pre-hole-flanging", "Kmin=0.7"}, {"3.45", "1", "0.2", "0.4", "0.7"}},
        {{"drawn-flange", "K0=0.85"}, {"10", "2", "0.5", "20", "0.85"}},
        // With a decimal comma the defaults are shown with a comma too.
        {{"--decimal-comma", "l-bend", "T=0,8"}, {"10", "10", "0,8", "0,5", "90"}},
    };
    for (const Case& c : cases) {
        const auto parsed = Parse(c.words);
        ASSERT_TRUE(std::holds_alternative<Invocation>(parsed))
            << std::get<UsageError>(parsed).message;
        EXPECT_EQ(std::get<Invocation>(parsed).inputTexts, c.inputTexts) << c.words[1];
    }
}

TEST(Arguments, AnUnknownCalculatorIsAnsweredWithEveryCalculator)
{
    // The engine's list, in menu order.
    std::string ids;
    for (const tavrisk::Calculator* calculator : tavrisk::Calculators())
        ids += (ids.empty() ? "" : ", ") + calculator->id;
    const auto parsed = Parse({"l-bnd"});
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
    EXPECT_EQ(std::get<UsageError>(parsed).message,
              "unknown calculator \"l-bnd\"; the calculators are " + ids +
                  " (tavrisk-calc list describes them)");
}

TEST(Arguments, UsageErrorsNameTheOffendingWord)
{
    struct Case {
        std::vector<std::string_view> words;
        const char* message;
    };
    const std::vector<Case> cases = {
        {{}, "no calculator given"},
        {{"--json"}, "no calculator given"},
        {{"l-bnd"}, "unknown calculator \"l-bnd\"; the calculators are "},
        {{"L-BEND"}, "unknown calculator \"L-BEND\""},
        {{"l-bend", "t=0.5"},
         "l-bend has no input \"t\": did you mean T? Its inputs are L1, L2, T, R, a"},
        {{"l-bend", "x=0.5"}, "l-bend has no input \"x\"; its inputs are L1, L2, T, R, a"},
        {{"cup-process", "tua=250"}, "cup-process has no input \"tua\": did you mean τ (tau)?"},
        {{"cup-process", "qty=250"}, "cup-process has no input \"qty\"; its inputs are"},
        // Symbols match exactly: no blanks, no other case, no look-alike letters.
        {{"l-bend", "T =0.5"}, "l-bend has no input \"T \""},
        {{"springback", "σS=1"},
         "springback has no input \"σS\": did you mean σs (sigma_s)? Its inputs are R, a, t, E, "
         "σs"},
        {{"pre-hole-flanging", "kmin=1"}, "has no input \"kmin\""},
        {{"drawn-flange", "KO=1"}, "has no input \"KO\""},
        {{"l-bend", "K=0.4"}, "\"K\" is a result of l-bend, not an input"},
        {{"l-bend", "T=1", "T=2"}, "input \"T\" is given twice"},
        {{"l-bend", "12"}, "expected SYMBOL=VALUE, got \"12\""},
        {{"l-bend", "=12"}, "expected SYMBOL=VALUE, got \"=12\""},
        {{"--jsn", "l-bend"}, "unknown option \"--jsn\""},
        {{"l-bend", "-T=1"}, "unknown option \"-T=1\""},
        {{"batch"}, "batch needs a calculator and a CSV file"},
        {{"batch", "l-bend"}, "batch needs a calculator and a CSV file"},
        {{"batch", "l-bnd", "x.csv"}, "unknown calculator \"l-bnd\""},
        {{"batch", "l-bend", "a.csv", "b.csv"}, "unexpected argument \"b.csv\""},
        {{"batch", "l-bend", ""}, "the batch file name is empty"},
        {{"--json", "batch", "l-bend", "a.csv"}, "--json is for one case and for list"},
        {{"list", "l-bend"}, "unexpected argument \"l-bend\" after list"},
        {{"list", "--explain"}, "--explain is for one case and for batch"},
        {{"--explain", "--json", "list"}, "--explain is for one case and for batch"},
        {{"--explain"}, "no calculator given"},
        {{"l-bend", "--explain=1"}, "unknown option \"--explain=1\""},
        {{"--json", "--explain", "batch", "l-bend", "a.csv"},
         "--json is for one case and for list"},
        // What a terminal would act on is shown escaped.
        {{"\x1b[31mred"}, "unknown calculator \"\\x1B[31mred\""},
        {{"l-bend", "\xFF=1"}, "l-bend has no input \"\\xFF\""},
        {{"l-bend", "\u202Ea=1"}, "l-bend has no input \"\\u{202E}a\""},
        // The engine's one rule for what cannot be seen: a C1 control whole, a
        // Hangul filler, a tag beyond U+FFFF.
        {{"l-bend", "a\u0085=1"}, "l-bend has no input \"a\\u{0085}\""},
        {{"l-bend", "\u3164a=1"}, "l-bend has no input \"\\u{3164}a\""},
        {{"l-bend", "a\U000E0041=1"}, "l-bend has no input \"a\\u{E0041}\""},
    };
    for (const Case& c : cases) {
        const auto parsed = Parse(c.words);
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << c.message;
        EXPECT_NE(std::get<UsageError>(parsed).message.find(c.message), std::string::npos)
            << std::get<UsageError>(parsed).message;
    }
}

}  // namespace
}  // namespace tavrisk::cli
