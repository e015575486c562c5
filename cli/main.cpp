// SPDX-License-Identifier: MIT
// tavrisk-calc: the calculators of Tavrisk on the command line, one case from the
// arguments or a CSV file of cases. All the work is in the units beside this file;
// here the command line is parsed, files opened and exit statuses chosen.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "arguments.h"
#include "batch.h"
#include "byte_streams.h"
#include "case_output.h"
#include "csv.h"
#include "engine_json.h"
#include "help_text.h"
#include "materials.h"
#include "shop_data.h"
#include "text_escaping.h"
#include "version.h"

namespace {

using namespace tavrisk;
using namespace tavrisk::cli;

// As scripts expect them: 1 when the output is complete but some case is not
// clean, 2 when it could not be made (a usage error) or is not complete (an input
// or output error part of the way through).
enum ExitStatus {
    kAllComputed = 0,
    kSomeWarned = 1,  // done, but some case has a warning instead of (all) its results
    kUsageError = 2,  // nothing or not everything could be done as asked
};

// After this many, malformed rows are reported only in their warning column.
constexpr std::size_t kMalformedRowsOnStandardError = 20;

void Complain(const std::string& message)
{
    const std::string line = "tavrisk-calc: " + message + '\n';
    std::fputs(line.c_str(), stderr);
}

// The shop's own tables, read once: from --shop-data, else the user's data folder.
std::string ShopFolder(const std::string& given)
{
    return given.empty() ? DefaultShopDataFolder() : given;
}

// What is wrong in a shop file goes to standard error, a line each, whatever the
// output is; the rows it names are not used.
void ReportShopProblems(const std::vector<ShopProblem>& problems)
{
    for (const ShopProblem& problem : problems)
        Complain(problem.Text());
}

const ShopMaterials& ShopMaterialsIn(const std::string& given)
{
    static std::optional<ShopMaterials> shop;
    if (!shop) {
        const std::string folder = ShopFolder(given);
        shop = folder.empty() ? ShopMaterials{}
                              : ReadShopMaterials(ReadShopTable(ShopFile::Materials, folder));
    }
    return *shop;
}

// --material and a batch's "material" column: the built-in rows, then the shop's.
const MaterialRow* LookUpMaterial(std::string_view name, const std::string& shopData)
{
    if (const MaterialRow* row = FindMaterial(name))
        return row;
    const ShopMaterials& shop = ShopMaterialsIn(shopData);
    const MaterialRow* row = FindMaterialWithShop(name, &shop.rows);
    if (!row)
        ReportShopProblems(shop.problems);  // the row asked for may be among those not used
    return row;
}

int Print(std::string_view text)
{
    FileSink standardOutput(STDOUT_FILENO, "standard output");
    BufferedOutput out(standardOutput);
    out.Append(text);
    out.Flush();
    return kAllComputed;
}

// The shop's press list, read once, for a calculator that chooses presses; what
// is wrong in the file goes to standard error.
const ShopPresses& ShopPressesIn(const std::string& given)
{
    static std::optional<ShopPresses> shop;
    if (!shop) {
        const std::string folder = ShopFolder(given);
        shop = ReadShopPresses(folder.empty() ? ShopTable{ShopFile::Presses}
                                              : ReadShopTable(ShopFile::Presses, folder));
        ReportShopProblems(shop->problems);
    }
    return *shop;
}

// What the runs of the invocation's calculator read beside their texts.
RunData RunDataOf(const Invocation& invocation)
{
    if (!invocation.calculator || !invocation.calculator->readsPressList)
        return {};
    return {.presses = &ShopPressesIn(invocation.shopData).presses};
}

int RunOneCase(const Invocation& invocation)
{
    for (const std::string& notice : invocation.notices)
        Complain(notice);
    const RecalculationOutcome outcome = RunRecalculateWithMaterial(
        *invocation.calculator, invocation.material, invocation.inputTexts, invocation.Format(),
        invocation.Working(), RunDataOf(invocation));
    if (invocation.json)
        Print(OneCaseJson(*invocation.calculator, invocation.inputTexts, outcome,
                          invocation.explain, invocation.material));
    else if (invocation.explain)
        Print(OneCaseText(*invocation.calculator, outcome) + WorkingSection(outcome));
    else
        Print(OneCaseText(*invocation.calculator, outcome));
    return outcome.warning ? kSomeWarned : kAllComputed;
}

int RunBatchFile(const Invocation& invocation)
{
    const bool standardInput = invocation.batchFile == "-";
    const std::string name = standardInput ? "standard input" : Quoted(invocation.batchFile);
    const int fd =
        standardInput ? STDIN_FILENO : open(invocation.batchFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Complain("cannot open " + name + ": " + std::strerror(errno));
        return kUsageError;
    }

    // Output appended to the very file being read (batch … f.csv >> f.csv) would be
    // read again as input, and the file grow until the disk is full: refused, as
    // cat refuses it.
    struct stat input {
    }, output{};
    if (fstat(fd, &input) == 0 && fstat(STDOUT_FILENO, &output) == 0 && S_ISREG(input.st_mode) &&
        input.st_dev == output.st_dev && input.st_ino == output.st_ino) {
        Complain(name + ": input file is output file");
        if (!standardInput)
            close(fd);
        return kUsageError;
    }

    std::size_t malformedRows = 0;
    const auto reportMalformed = [&](const std::string& message) {
        if (++malformedRows <= kMalformedRowsOnStandardError)
            Complain(name + ": " + message);
    };

    int status = kUsageError;
    try {
        FileSink standardOutput(STDOUT_FILENO, "standard output");
        BufferedOutput out(standardOutput);
        FileSource source(fd, name, [&out] { out.Flush(); });
        CsvReader reader(source, invocation.Separator());
        reader.OnNotice([&name](const std::string& notice) { Complain(name + ": " + notice); });
        const BatchSettings settings{invocation.calculator,
                                     invocation.Format(),
                                     invocation.Separator(),
                                     invocation.explain,
                                     &ShopMaterialsIn(invocation.shopData).rows,
                                     RunDataOf(invocation)};
        const BatchSummary summary =
            RunBatch(settings, reader, out, reportMalformed,
                     [&name](const std::string& notice) { Complain(name + ": " + notice); });
        out.Flush();
        status = summary.warned > 0 ? kSomeWarned : kAllComputed;
    } catch (const BatchHeaderError& error) {
        Complain(name + ": " + error.what());
    } catch (const std::system_error& error) {  // "cannot read …" or "cannot write …"
        Complain(error.what());
    }
    if (malformedRows > kMalformedRowsOnStandardError)
        Complain(name + ": " + std::to_string(malformedRows - kMalformedRowsOnStandardError) +
                 " more malformed rows, each named in its warning column");
    if (!standardInput)
        close(fd);
    return status;
}

int Run(const Invocation& invocation)
{
    switch (invocation.command) {
    case Command::Help:
        return Print(HelpText());
    case Command::Version:
        return Print(std::string("tavrisk-calc ") + kVersion + '\n');
    case Command::List:
        return Print(invocation.json ? ListJson(invocation.Format())
                                     : ListText(invocation.Format()));
    case Command::Materials: {
        const ShopMaterials& shop = ShopMaterialsIn(invocation.shopData);
        ReportShopProblems(shop.problems);
        Print(invocation.json ? ShopMaterialsJson(shop) + '\n'
                              : MaterialsText() + '\n' + ShopMaterialsText(shop));
        return shop.problems.empty() ? kAllComputed : kSomeWarned;
    }
    case Command::Presses: {
        const ShopPresses& presses = ShopPressesIn(invocation.shopData);
        Print(invocation.json ? ShopPressesJson(presses) + '\n' : ShopPressesText(presses));
        return presses.problems.empty() ? kAllComputed : kSomeWarned;
    }
    case Command::OneCase:
        return RunOneCase(invocation);
    case Command::Batch:
        return RunBatchFile(invocation);
    }
    return kUsageError;
}

// A standard stream that is closed would be taken by the next file opened (the
// batch's input, its temporary copy) and written to or read as if it were that
// stream. Each closed one gets /dev/null, opened the wrong way round, so that
// using it fails as using a closed stream does ("cannot write standard output").
void OpenClosedStandardStreams()
{
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int opened = open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (opened != fd) {  // not even /dev/null: nothing is opened safely
            if (opened >= 0)
                close(opened);
            _exit(kUsageError);
        }
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    OpenClosedStandardStreams();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto parsed = ParseArguments(arguments, LookUpMaterial);
    if (const UsageError* error = std::get_if<UsageError>(&parsed)) {
        Complain(error->message);
        std::fputs("Try 'tavrisk-calc --help' for more information.\n", stderr);
        return kUsageError;
    }
    try {
        return Run(std::get<Invocation>(parsed));
    } catch (const std::system_error& error) {  // standard output cannot be written
        Complain(error.what());
        return kUsageError;
    }
}
