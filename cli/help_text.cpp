// SPDX-License-Identifier: MIT
#include "help_text.h"

#include <string_view>
#include <vector>

#include "calculator.h"

namespace tavrisk::cli {
namespace {

constexpr std::string_view kHelpTemplate =
    R"(Usage: tavrisk-calc [--json] [--decimal-comma] [--explain] [--material NAME]
                    CALCULATOR [SYMBOL=VALUE]...
       tavrisk-calc [--decimal-comma] [--explain] batch CALCULATOR FILE
       tavrisk-calc [--json] [--decimal-comma] list
       tavrisk-calc [--json] [--shop-data DIR] materials | presses

The calculators of Tavrisk (sheet-metal press-work design) on the command line:
one case from the arguments, or a CSV file of cases.

  tavrisk-calc l-bend L1=12 T=0.5        one case; inputs not given keep their
                                         worked-example defaults
  tavrisk-calc l-bend R=1 --explain      the same, then the working step by step
  tavrisk-calc batch l-bend parts.csv    every row of parts.csv, CSV on stdout
  tavrisk-calc list                      the calculators, inputs and results
  tavrisk-calc materials                 the material table with its sources,
                                         then the shop's own materials
  tavrisk-calc presses                   the shop's press list
  tavrisk-calc --material Q235 blanking-force L=100 t=1
                                         τ from the material table

@CALCULATORS@

An input that is a choice among fixed texts (list shows them under its meaning:
"可选：L形（L）、U形（U）") takes one of its texts, as an argument or a batch
cell: the text itself or the ASCII form in brackets, in either case, full-width
letters read as ASCII ones (形状=U形, shape=u). Any other text is that case's
warning, which lists the choices. The process card cup-process has one,
首工序 (first_op): 首工序=单独落料 or first_op=separate; 落料拉深复合
(compound) is the default. The card chooses each operation's press from the
shop's presses.csv (--shop-data); without one its presses read 未设压力机表.
Its old factor k压 (k_press), as an argument or a batch column, still sets
both k冲 and k拉, and standard error says so.

One case prints one result a line ("K = 0.41"; "K =" where there is none), then
"警告：<text>" when the case gets a warning, the same texts as on the screen.

Batch: FILE (- for standard input) is CSV (RFC 4180, UTF-8 with or without a
byte-order mark, LF or CRLF line ends) whose header names inputs by symbol
in any order; inputs without a column keep their defaults. A column of the
parts list's own (part, name, qty) goes through unchanged in its place and is
named once on standard error; a heading one slip from an input's name (tua,
sigmab) is a usage error that names the input meant. An input cell never spans
lines: stray quotes that would make it are read line by line. A file that is not
UTF-8 but GBK, as Chinese spreadsheet programs save CSV (逗号分隔), is read as
GBK, and standard error says so. The output has the input columns as read, one
column per result, a "warning" column (a computed row's notes there, each after
提示：) and, with --explain, a last "working" column; one row for every input
row in the same order, written as it goes; an output that is the input file
itself is refused. A row
that cannot be computed (a text that is no number, a case the formulas do not
cover, a result out of range), or that breaks the CSV format, gets empty results
and the reason in its warning (a broken row with its line number, also on
standard error; a stray quote takes no other line with it); a check made after
the results (drawn-flange's "D-d0<2R...") leaves them beside its warning. Input
cells that are not numbers are written so that a spreadsheet never runs them
('=..., control characters as <U+001B>). Blank lines at the end of the file are
ignored; elsewhere a blank line is a row. A column "material" (for the
calculators with σb, τ, σs or E) names each row's material as --material does;
a cell of an input column that is not empty wins over the material; an unknown
name, or a field the material leaves to you left empty, is that row's warning.
What a quoted field over several lines may need to read again is re-read from a
regular file, or copied from a pipe to a temporary file in $TMPDIR (/tmp), at
most 16 MiB.

Options:
  --json           one case or the list as one JSON document on one line
                   ("format":"tavrisk-1", see docs/json.md): every number is a
                   string exactly as shown, "warning" is null or text; list
                   gives "calculators", "menu", "flangingCard",
                   "clearanceCard" and "sheet"
  --explain        the working too, as the calculation sheet (计算书) words it:
                   one case prints a blank line, "计算过程" and the numbered
                   steps after the results; with --json a "working" array of
                   steps {"kind","title","explanation","formula","substituted",
                   "value","stored","message","result","shown","text"} and
                   "workingText", the steps numbered; batch
                   adds a last column "working" with the row's steps
  --material NAME  fill σb, τ, σs and E from the material table (tavrisk-calc
                   materials lists the names and sources) where SYMBOL=VALUE
                   does not give them: for a force the upper end of a range
                   or a maximum (a force must not be underestimated), for
                   springback a typical value only. A field the table has no
                   usable value for (none, or only a minimum for a force) is
                   left to you: without SYMBOL=VALUE the case is a warning
                   naming it and why (exit status 1), never a result.
                   Names are matched without regard to case and width (q235,
                   ST12 for DC01). --explain names the material, the values
                   taken, why, and their sources. An unknown name is a usage
                   error that lists the known ones
  --shop-data DIR  the shop's own tables (车间数据) from DIR instead of the
                   user's data folder $XDG_DATA_HOME/tavrisk (default
                   ~/.local/share/tavrisk), which the desktop edits: UTF-8 CSV
                   files materials.csv (名称,牌号,标准,状态,σb,σs,τ,E,δ,来源;
                   values as their source writes them: 375～500, ≥235, 310;
                   来源 required) and presses.csv (型号,公称压力,公称压力行程,
                   滑块行程,最大闭合高度,闭合高度调节量,工作台尺寸,备注; kN and
                   mm; 型号, 公称压力, 滑块行程 required). The shop's materials
                   follow the built-in ones, marked （车间）, and --material and
                   a batch's "material" column find them; a name a built-in row
                   has is not used. A line that cannot be used is named on
                   standard error by file, line and column (exit status 1),
                   listed as such and left in the file; nothing is written
  --decimal-comma  numbers are written with a decimal comma ("0,5"), read and
                   printed; batch fields are then separated by ';'
  -h, --help       this text
  --version        the version

Exit status:
  0  every case computed without a warning
  1  some case got a warning, could not be computed, or was a malformed row;
     the output is complete
  2  usage or input/output error: bad arguments, unknown calculator or input, a
     file that cannot be read, a missing or bad header, or output that cannot
     be written; nothing or only part was written
)";

// The columns a line takes in a terminal: one per character (the paragraph below
// has no wide ones).
std::size_t Columns(std::string_view line)
{
    std::size_t columns = 0;
    for (const char byte : line)
        columns += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return columns;
}

// "CALCULATOR is one of l-bend, u-bend, …", from the engine's own list in menu
// order, and how inputs and results are named, wrapped at 80 columns like the
// rest of the text.
std::string CalculatorSentence()
{
    std::vector<std::string> words{"CALCULATOR", "is", "one", "of"};
    const auto& all = Calculators();
    for (std::size_t i = 0; i < all.size(); ++i)
        words.push_back(all[i]->id + (i + 1 < all.size() ? "," : "."));
    for (const char* word :
         {"Inputs",  "and",   "results", "are",     "named", "by",       "their", "symbols",
          "exactly", "as",    "the",     "screens", "label", "them",     "(L1,",  "T,",
          "σs,",     "Kmin,", "K0",      "...;",    "case",  "matters)."})
        words.emplace_back(word);
    std::string text, line;
    for (const std::string& word : words) {
        if (line.empty()) {
            line = word;
        } else if (Columns(line) + 1 + Columns(word) > 80) {
            text += line + '\n';
            line = word;
        } else {
            line += ' ' + word;
        }
    }
    return text + line;
}

}  // namespace

std::string HelpText()
{
    std::string text(kHelpTemplate);
    const std::string_view marker = "@CALCULATORS@";
    text.replace(text.find(marker), marker.size(), CalculatorSentence());
    return text;
}

}  // namespace tavrisk::cli
