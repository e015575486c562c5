// SPDX-License-Identifier: MIT
// The floor that tavrisk-calc batch is measured against: the same CSV reader and
// writer, the same number functions, the same output layout, but no calculation.
// Each row's inputs are read with ReadInput in the calculator's precision and
// its result columns get FormatResult of those numbers, so that what is left
// between this and tavrisk-calc is the calculators themselves.
//
//   tavrisk_cli_floor CALCULATOR FILE|-      (writes CSV to standard output)

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "byte_streams.h"
#include "calculator.h"
#include "calculator_lookup.h"
#include "csv.h"
#include "field_text.h"

int main(int argc, char* argv[])
{
    using namespace tavrisk;
    using namespace tavrisk::cli;
    if (argc != 3 || !FindCalculator(argv[1])) {
        std::fputs("usage: tavrisk_cli_floor CALCULATOR FILE|-\n", stderr);
        return 1;
    }
    const Calculator& calculator = *FindCalculator(argv[1]);
    const std::string path = argv[2];
    const int fd = path == "-" ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::perror(argv[2]);
        return 1;
    }

    FileSink standardOutput(STDOUT_FILENO, "standard output");
    BufferedOutput out(standardOutput);
    FileSource source(fd, path, [&out] { out.Flush(); });
    CsvReader reader(source, ',');
    CsvWriter writer(out, ',');

    CsvRecord record;
    if (!reader.Next(record))
        return 1;
    std::vector<std::size_t> inputOfColumn;
    for (const std::string_view name : record.fields) {
        inputOfColumn.push_back(FindInput(calculator, name).value_or(0));
        writer.Field(name);
    }
    for (const ResultDefinition& result : calculator.results)
        writer.Field(result.symbol);
    writer.Field("warning");
    writer.EndRecord();

    std::vector<std::string> inputTexts = DefaultInputTexts(calculator);
    std::vector<double> values(calculator.inputs.size());
    while (reader.Next(record)) {
        for (std::size_t column = 0; column < inputOfColumn.size(); ++column)
            inputTexts[inputOfColumn[column]].assign(record.fields[column]);
        for (std::size_t i = 0; i < inputTexts.size(); ++i)
            values[i] = ReadInput(inputTexts[i], calculator.precision).value;
        for (const std::string_view field : record.fields)
            writer.Field(field);
        for (std::size_t i = 0; i < calculator.results.size(); ++i)
            writer.Field(FormatResult(values[i % values.size()], calculator.results[i].pattern));
        writer.Field({});
        writer.EndRecord();
    }
    out.Flush();
    return 0;
}
