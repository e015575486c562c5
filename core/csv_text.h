// SPDX-License-Identifier: MIT
#pragma once
// Small CSV texts as RFC 4180 writes them, read whole: the shop's own tables
// (materials, presses) that a user keeps and edits, a few hundred lines at most.
//
// Nothing of the text is lost in reading. A record whose quoting is broken is
// still handed out, with its fields as far as they could be read, what is wrong
// with it and its line as it stands in the text, so that it can be shown and
// written back unchanged. A quote left open is taken for a stray one: the record
// is its first line alone, and the lines after it are records of their own.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavrisk {

enum class CsvTextProblem {
    None,
    QuoteInsideField,       // a"b: only a field that starts with a quote may hold one
    TextAfterClosingQuote,  // "a"b: a quote inside a quoted field is written twice
    UnclosedQuote,          // "a… never closed: the record is its first line
    InvalidUtf8,            // the line's bytes are not UTF-8 text
};

// What is wrong, in words for the user: "引号未闭合".
std::string_view CsvTextProblemText(CsvTextProblem problem);

struct CsvTextRecord {
    std::vector<std::string> fields;
    std::size_t line = 0;      // where the record starts, counting from 1
    std::size_t lastLine = 0;  // where it ends (a quoted field may hold line breaks)
    CsvTextProblem problem = CsvTextProblem::None;
    std::size_t problemField = 0;  // the field where the problem was seen, from 0
    std::string verbatim;          // the record's text without its line end
};

// The records of `text`, blank lines left out. A byte-order mark at the start is
// skipped; line ends are LF or CRLF.
std::vector<CsvTextRecord> ReadCsvText(std::string_view text);

// One field as a record holds it: quoted when it holds a comma, a quote or a line
// break, or has blanks at either end (the quotes in it doubled).
std::string CsvTextField(std::string_view field);
// Fields joined by commas, without a line end.
std::string CsvTextLine(const std::vector<std::string>& fields);

}  // namespace tavrisk
