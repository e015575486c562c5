// SPDX-License-Identifier: MIT
#include "help_text.h"

#include <string_view>

#include "calculator.h"

namespace tavrisk::cli {
namespace {

constexpr std::string_view kHelpTemplate =
    R"(Usage: tavrisk-calc [--json] [--decimal-comma] [--explain] [--material NAME]
                    CALCULATOR [SYMBOL=VALUE]...
       tavrisk-calc [--decimal-comma] [--explain] batch CALCULATOR FILE
       tavrisk-calc [--json] [--decimal-comma] list
       tavrisk-calc [--json] materials

The calculators of Tavrisk (sheet-metal press-work design) on the command line:
one case from the arguments, or a CSV file of cases.

  tavrisk-calc l-bend L1=12 T=0.5        one case; inputs not given keep their
                                         worked-example defaults
  tavrisk-calc l-bend R=1 --explain      the same, then the working step by step
  tavrisk-calc batch l-bend parts.csv    every row of parts.csv, as CSV on stdout
  tavrisk-calc list                      the calculators, their inputs and results
  tavrisk-calc materials                 the material table with its sources
  tavrisk-calc --material Q235 blanking-force L=100 t=1
                                         τ from the material table

@CALCULATORS@ Inputs and results are named by their symbols exactly
as the screens label them (L1, T, σs, Kmin, K0 ...; case matters).

One case prints one result a line ("K = 0.41"; "K =" where there is none), then
"警告：<text>" when the case gets a warning, the same texts as on the screen.

Batch: FILE (- for standard input) is CSV (RFC 4180, UTF-8 with or without a
byte-order mark, LF or CRLF line ends) whose header names inputs by their symbols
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
a cell of an input column that is not empty wins over the material, an unknown
name is that row's warning. What a quoted field over several lines
may need to read again is re-read from a regular file, or copied from a pipe to
a temporary file in $TMPDIR (/tmp), at most 16 MiB.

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
                   (a force must not be underestimated), for springback a
                   typical value only; a value the source gives only as a
                   minimum is not filled. --explain names the material, the
                   values taken, why, and their sources. An unknown name is a
                   usage error that lists the known ones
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

// "CALCULATOR is one of l-bend, u-bend, …", from the engine's own list in menu
// order, wrapped at 80 columns like the rest of the text.
std::string CalculatorSentence()
{
    std::string text, line = "CALCULATOR is one of";
    const auto& all = Calculators();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string word = all[i]->id + (i + 1 < all.size() ? "," : ".");
        if (line.size() + 1 + word.size() > 80) {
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
