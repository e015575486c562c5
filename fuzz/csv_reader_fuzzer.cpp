// SPDX-License-Identifier: MIT
// Any bytes as a batch file. The reader ends, hands out records whose lines only
// go up, reads the same however the bytes arrive, and what it read without a
// problem is written back and read again unchanged. A whole batch over the same
// bytes writes well-formed UTF-8 CSV with exactly one row per input record.
//
// The first byte chooses the separator, the size of the pieces the input arrives
// in, the longest record the reader accepts and the calculator of the batch.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "batch.h"
#include "byte_streams.h"
#include "cli_fuzz_checks.h"
#include "csv.h"

namespace {

using namespace tavrisk;
using namespace tavrisk::cli;

struct Settings {
    char separator;
    std::size_t piece;
    std::size_t longestRecord;
    const Calculator* calculator;
};

std::vector<CsvRecord> ReadAll(std::string_view text, char separator, std::size_t piece,
                               std::size_t longestRecord, const Calculator* calculator = nullptr)
{
    StringSource source(text, piece);
    CsvReader reader(source, separator, longestRecord);
    std::vector<CsvRecord> records;
    for (CsvRecord record; reader.Next(record, calculator && records.empty());) {
        // As a batch reads: after the header, no input's cell spans lines (every
        // column is an input's where the header binds only as GBK).
        if (calculator && records.empty()) {
            const auto bound = BindHeader(*calculator, record, separator);
            std::vector<bool> singleLine(record.fields.size(), true);
            if (const auto* columns = std::get_if<std::vector<std::size_t>>(&bound))
                for (std::size_t i = 0; i < columns->size(); ++i)
                    singleLine[i] = !IsCarriedColumn((*columns)[i]);
            reader.SingleLineColumns(std::move(singleLine));
        }
        records.push_back(record);
    }
    return records;
}

bool SameRecords(const std::vector<CsvRecord>& a, const std::vector<CsvRecord>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const CsvRecord& x, const CsvRecord& y) {
                          return x.fields == y.fields && x.line == y.line && x.blank == y.blank &&
                                 x.problem == y.problem;
                      });
}

void CheckRecords(std::string_view text, const Settings& settings)
{
    const std::vector<CsvRecord> records =
        ReadAll(text, settings.separator, settings.piece, settings.longestRecord);
    const std::size_t lines =
        static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    std::size_t previousLine = 0;
    for (const CsvRecord& record : records) {
        TAVRISK_FUZZ_CHECK(record.line > previousLine && record.line <= lines,
                           "record on line " + std::to_string(record.line));
        previousLine = record.line;
        if (record.problem != CsvProblem::TooLong)
            TAVRISK_FUZZ_CHECK(!record.fields.empty(), "a record without fields");
    }

    // However the bytes arrive, the records are the same.
    TAVRISK_FUZZ_CHECK(
        SameRecords(records, ReadAll(text, settings.separator, 1, settings.longestRecord)),
        "reading in pieces of 1 differs");

    // Written out and read again, the records without a problem stay the same.
    StringSink sink;
    {
        BufferedOutput out(sink, 64);
        CsvWriter writer(out, settings.separator);
        for (const CsvRecord& record : records) {
            if (record.problem != CsvProblem::None)
                continue;
            for (const std::string_view field : record.fields)
                writer.Field(field);
            writer.EndRecord();
        }
        out.Flush();
    }
    const std::vector<CsvRecord> reread =
        ReadAll(sink.text, settings.separator, 4096, CsvReader::kDefaultLongestRecord);
    std::size_t next = 0;
    for (const CsvRecord& record : records) {
        if (record.problem != CsvProblem::None)
            continue;
        TAVRISK_FUZZ_CHECK(next < reread.size(), "a written record is lost");
        TAVRISK_FUZZ_CHECK(
            reread[next].fields == record.fields && reread[next].problem == CsvProblem::None,
            "a written record reads back differently");
        ++next;
    }
    TAVRISK_FUZZ_CHECK(next == reread.size(), "writing made records up");
}

void CheckBatch(std::string_view text, const Settings& settings)
{
    const std::vector<CsvRecord> records = ReadAll(text, settings.separator, settings.piece,
                                                   settings.longestRecord, settings.calculator);
    // Blank lines at the end are no rows.
    std::size_t rows = records.empty() ? 0 : records.size() - 1;
    while (rows > 0 && records[rows].blank && records[rows].problem == CsvProblem::None)
        --rows;

    BatchSettings batch;
    batch.calculator = settings.calculator;
    batch.separator = settings.separator;
    batch.format = settings.separator == ';' ? NumberFormat{",", "-"} : NumberFormat{};
    StringSource source(text, settings.piece);
    CsvReader reader(source, settings.separator, settings.longestRecord);
    StringSink sink;
    BatchSummary summary;
    {
        BufferedOutput out(sink, 256);
        try {
            summary = RunBatch(batch, reader, out);
        } catch (const BatchHeaderError& error) {
            TAVRISK_FUZZ_CHECK(sink.text.empty(), "output before a header error");
            TAVRISK_FUZZ_CHECK(fuzzing::IsPrintableText(error.what()), error.what());
            return;
        }
        out.Flush();
    }
    TAVRISK_FUZZ_CHECK(summary.rows == rows,
                       "rows in " + std::to_string(rows) + ", out " + std::to_string(summary.rows));
    TAVRISK_FUZZ_CHECK(IsValidUtf8(sink.text), "the output is not UTF-8");

    // The output reads back as CSV without a problem: a header and one row for
    // every input row, each as wide as the header.
    const std::vector<CsvRecord> output =
        ReadAll(sink.text, settings.separator, 4096, CsvReader::kDefaultLongestRecord);
    TAVRISK_FUZZ_CHECK(output.size() == rows + 1,
                       "output records " + std::to_string(output.size()));
    for (const CsvRecord& record : output) {
        TAVRISK_FUZZ_CHECK(record.problem == CsvProblem::None && !record.blank,
                           "a malformed output line " + std::to_string(record.line));
        TAVRISK_FUZZ_CHECK(record.fields.size() == output[0].fields.size(),
                           "a ragged output line " + std::to_string(record.line));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t choice = data[0];
    const Settings settings{
        (choice & 1) ? ';' : ',',
        std::size_t{1} + (choice >> 1 & 7) * 97,
        (choice & 16) ? 24 : CsvReader::kDefaultLongestRecord,
        Calculators()[(choice >> 5) % Calculators().size()],
    };
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    CheckRecords(text, settings);
    CheckBatch(text, settings);
    return 0;
}
