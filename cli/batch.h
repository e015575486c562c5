// SPDX-License-Identifier: MIT
#pragma once
// tavrisk-calc batch: a CSV of cases in, the same rows with their results out.
//
// The header names inputs by their symbols, in any order; the inputs it does not
// name keep their worked-example defaults. Each row is one Recalculate, exactly as
// the screen would run it. Every input row gives exactly one output row, in order:
// a row that cannot be computed, or that breaks the CSV format, gets empty results
// and says why in its warning column, and the batch goes on. With explain, a last
// column "working" holds each row's steps (empty for a malformed row), one line
// each, in one quoted field.

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "byte_streams.h"
#include "calculator.h"
#include "csv.h"
#include "materials.h"

namespace tavrisk::cli {

struct BatchSettings {
    const Calculator* calculator = nullptr;
    NumberFormat format;  // how the numbers in the file are written, and the results
    char separator = ',';
    bool explain = false;  // a last column "working": each row's working as WorkingText
    // The shop's material rows, found by a row's "material" after the built-in ones.
    const std::vector<MaterialRow>* shopMaterials = nullptr;
};

struct BatchSummary {
    std::size_t rows = 0;       // data rows written
    std::size_t warned = 0;     // rows with a warning, malformed ones included
    std::size_t malformed = 0;  // rows that break the CSV format
};

// The file has no header, or one that does not fit the calculator.
class BatchHeaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The input each column of the header names, or why the header cannot be used.
// `separator` is the one the file was read with.
// A column named as an input was before it was split (the clearance calculator's
// x, now x1 and x2) is bound to the first of the inputs it sets; `alsoSets`, where
// given, gets the others, by column.
struct FormerColumn {
    std::size_t column;
    std::vector<std::size_t> alsoSets;
    std::string notice;  // what the column is taken for, for standard error
};
std::variant<std::vector<std::size_t>, std::string> BindHeader(
    const Calculator& calculator, const CsvRecord& header, char separator = ',',
    std::vector<FormerColumn>* formerColumns = nullptr);

// A column BindHeader found to be the parts list's own: carried through as read.
bool IsCarriedColumn(std::size_t inputOfColumn);

// Why a data record cannot be computed as a row ("第 7 行有 3 个字段，表头有 2 个"),
// or nothing when it can.
std::string MalformedRowMessage(const CsvRecord& record, std::size_t columnCount);

// Reads the header and every record, and writes the output as it goes. Each
// malformed row is also passed to `reportMalformed` when it is met. Throws
// BatchHeaderError before anything is written when the header cannot be used.
// Each column carried through as the parts list's own (neither an input nor
// material) is named once to `reportNotice`.
BatchSummary RunBatch(const BatchSettings& settings, CsvReader& reader, BufferedOutput& out,
                      const std::function<void(const std::string&)>& reportMalformed = {},
                      const std::function<void(const std::string&)>& reportNotice = {});

}  // namespace tavrisk::cli
