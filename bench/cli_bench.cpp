// SPDX-License-Identifier: MIT
// tavrisk_cli_bench: the figures of tavrisk-calc, each against a baseline measured
// in the same run, taking turns, so that the noise of a shared machine largely
// cancels out.
//
//   batch throughput  1,000,000 rows of each calculator through tavrisk-calc batch,
//                     against tavrisk_cli_floor: the same CSV read and written with
//                     the same number functions, but nothing calculated. Best of
//                     the runs: on a shared machine noise only ever adds time.
//                     Where valgrind is installed, also the instructions of
//                     20,000 rows (callgrind), which a busy machine cannot disturb:
//                     against the floor's, and per row (target <= 2,500)
//   against awk       1,000,000 L-bend rows through tavrisk-calc batch against a
//                     one-line awk script computing the L-bend formula (no table,
//                     no checking) and against cat, on the same file
//   memory            peak resident set of 1,000,000 rows against 1,000 rows
//   one case          tavrisk-calc l-bend from process start to exit, against
//                     /bin/true started the same way
//
//   tavrisk_cli_bench [--rows N] [--runs N] [--starts N] [--no-instructions]

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "calculator.h"
#include "child_process.h"

namespace {

struct Sample {
    double wallSeconds = 0;
    double cpuSeconds = 0;  // user + system
    long maxRssKb = 0;
    int exitStatus = -1;
};

double Now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Runs a program with standard input from `inputPath`, output to /dev/null and
// standard error to `errorPath`.
Sample Run(const std::vector<std::string>& arguments, const std::string& inputPath = "/dev/null",
           const std::string& errorPath = "/dev/null")
{
    const int input = open(inputPath.c_str(), O_RDONLY | O_CLOEXEC);
    const int output = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const int error = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (input < 0 || output < 0 || error < 0) {
        std::perror(inputPath.c_str());
        std::exit(1);
    }
    Sample sample;
    const double start = Now();
    try {
        const tavrisk::testing::ChildOutcome outcome = tavrisk::testing::WaitForChild(
            tavrisk::testing::StartChild(arguments, input, output, error));
        sample.wallSeconds = Now() - start;
        sample.cpuSeconds = outcome.cpuSeconds;
        sample.maxRssKb = outcome.maxRssKb;
        sample.exitStatus = outcome.exitStatus;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        std::exit(1);
    }
    close(input);
    close(output);
    close(error);
    return sample;
}

template <typename Field>
double Best(const std::vector<Sample>& samples, Field field)
{
    double best = double(samples.front().*field);
    for (const Sample& sample : samples)
        best = std::min(best, double(sample.*field));
    return best;
}

// Instructions executed by a program, counted by callgrind; 0 where it cannot be.
double Instructions(std::vector<std::string> arguments, const std::string& directory)
{
    const std::string log = directory + "/callgrind.log";
    arguments.insert(arguments.begin(),
                     {"/usr/bin/valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"});
    Run(arguments, "/dev/null", log);
    std::FILE* file = std::fopen(log.c_str(), "r");
    double count = 0;
    char line[512];
    while (file && std::fgets(line, sizeof line, file)) {
        if (const char* collected = std::strstr(line, "Collected : "))
            count = std::atof(collected + 12);
    }
    if (file)
        std::fclose(file);
    std::remove(log.c_str());
    return count;
}

template <typename Field>
double Median(const std::vector<Sample>& samples, Field field)
{
    std::vector<double> values;
    for (const Sample& sample : samples)
        values.push_back(double(sample.*field));
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A parts list as an engineer would write it: every input a column, each value
// the worked example's scaled by up to ±50 %, with one to three decimals.
std::string WriteParts(const tavrisk::Calculator& calculator, std::size_t rows,
                       const std::string& directory)
{
    const std::string path = directory + "/" + calculator.id + "-" + std::to_string(rows) + ".csv";
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        std::perror(path.c_str());
        std::exit(1);
    }
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> scale(0.5, 1.5);
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i)
        std::fprintf(file, "%s%s", i ? "," : "", calculator.inputs[i].symbol.c_str());
    std::fputc('\n', file);
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t i = 0; i < calculator.inputs.size(); ++i) {
            const double value =
                std::atof(calculator.inputs[i].defaultText.c_str()) * scale(random);
            std::fprintf(file, "%s%.*f", i ? "," : "", int(1 + random() % 3), value);
        }
        std::fputc('\n', file);
    }
    std::fclose(file);
    return path;
}

const char* Verdict(double ratio, double target) { return ratio <= target ? "met" : "missed"; }

}  // namespace

int main(int argc, char* argv[])
{
    std::size_t rows = 1000000;
    int runs = 5;
    int starts = 201;
    bool instructions = access("/usr/bin/valgrind", X_OK) == 0;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : "0";
        if (option == "--no-instructions") {
            instructions = false;
            continue;
        }
        if (option == "--rows")
            rows = std::strtoul(value, nullptr, 10);
        else if (option == "--runs")
            runs = std::max(1, std::atoi(value));
        else if (option == "--starts")
            starts = std::max(1, std::atoi(value));
        ++i;
    }
    char directoryTemplate[] = "/tmp/tavrisk-cli-bench.XXXXXX";
    const std::string directory = mkdtemp(directoryTemplate);
    const std::string calc = TAVRISK_CALC, floor = TAVRISK_CLI_FLOOR;

    std::printf("tavrisk-calc benchmark: %zu rows a calculator, best of %d alternating runs\n\n",
                rows, runs);
    std::printf("%-18s %10s %12s %7s %9s %6s %6s %7s %9s  %s\n", "batch", "rows/s", "floor rows/s",
                "cpu s", "floor cpu", "cpu x", "wall x", "instr x", "instr/row",
                "target <= 1.3 (cpu)");
    double worstPerRow = 0;
    double worstRatio = 0;
    std::string bigLBend;
    for (const tavrisk::Calculator* calculator : tavrisk::Calculators()) {
        const std::string parts = WriteParts(*calculator, rows, directory);
        std::vector<Sample> calcSamples, floorSamples;
        for (int run = 0; run < runs; ++run) {
            floorSamples.push_back(Run({floor, calculator->id, parts}));
            calcSamples.push_back(Run({calc, "batch", calculator->id, parts}));
            if (calcSamples.back().exitStatus > 2 || calcSamples.back().exitStatus < 0) {
                std::fprintf(stderr, "tavrisk-calc failed on %s\n", parts.c_str());
                return 1;
            }
        }
        const double wall = Best(calcSamples, &Sample::wallSeconds);
        const double floorWall = Best(floorSamples, &Sample::wallSeconds);
        const double cpu = Best(calcSamples, &Sample::cpuSeconds);
        const double floorCpu = Best(floorSamples, &Sample::cpuSeconds);
        const double ratio = cpu / floorCpu;
        worstRatio = std::max(worstRatio, ratio);
        std::string instructionRatio = "-", perRow = "-";
        if (instructions) {
            constexpr double kSampleRows = 20000;
            const std::string sample = WriteParts(*calculator, std::size_t(kSampleRows), directory);
            const std::string header = WriteParts(*calculator, 0, directory);
            const double calcCount =
                Instructions({calc, "batch", calculator->id, sample}, directory);
            const double floorCount = Instructions({floor, calculator->id, sample}, directory);
            const double startCount =
                Instructions({calc, "batch", calculator->id, header}, directory);
            if (calcCount > 0 && floorCount > 0)
                instructionRatio = std::to_string(calcCount / floorCount).substr(0, 4);
            if (calcCount > 0 && startCount > 0) {
                const double count = (calcCount - startCount) / kSampleRows;
                worstPerRow = std::max(worstPerRow, count);
                perRow = std::to_string(long(count));
            }
            std::remove(sample.c_str());
            std::remove(header.c_str());
        }
        std::printf("%-18s %10.0f %12.0f %7.3f %9.3f %6.2f %6.2f %7s %9s  %s\n",
                    calculator->id.c_str(), double(rows) / wall, double(rows) / floorWall, cpu,
                    floorCpu, ratio, wall / floorWall, instructionRatio.c_str(), perRow.c_str(),
                    Verdict(ratio, 1.3));
        std::fflush(stdout);
        if (calculator->id == "l-bend")
            bigLBend = parts;
        else
            std::remove(parts.c_str());
    }

    // The L-bend rows through a one-line awk script that computes the formula
    // without the table and without any checking, and through cat.
    {
        const std::string script =
            "NR==1{print $0\",L\";next}{printf \"%s,%.4f\\n\",$0,"
            "$1+$2+3.14159265*($4+0.41*$3)*$5/180-2*($4+$3)}";
        std::vector<Sample> calcSamples, awkSamples, catSamples;
        for (int run = 0; run < runs; ++run) {
            awkSamples.push_back(Run({"/usr/bin/awk", "-F,", script, bigLBend}));
            catSamples.push_back(Run({"/bin/cat", bigLBend}));
            calcSamples.push_back(Run({calc, "batch", "l-bend", bigLBend}));
        }
        const double calcCpu = Best(calcSamples, &Sample::cpuSeconds);
        const double awkCpu = Best(awkSamples, &Sample::cpuSeconds);
        const double catCpu = Best(catSamples, &Sample::cpuSeconds);
        const double calcWall = Best(calcSamples, &Sample::wallSeconds);
        const double awkWall = Best(awkSamples, &Sample::wallSeconds);
        const double catWall = Best(catSamples, &Sample::wallSeconds);
        std::printf(
            "\nl-bend, %zu rows   tavrisk-calc batch %.3f s cpu (%.3f s wall), awk %.3f s "
            "(%.3f s), cat %.3f s (%.3f s)\n",
            rows, calcCpu, calcWall, awkCpu, awkWall, catCpu, catWall);
        std::printf(
            "                   against awk %.2fx cpu, %.2fx wall (target <= 1: %s); "
            "against cat %.1fx wall\n",
            calcCpu / awkCpu, calcWall / awkWall, Verdict(calcCpu / awkCpu, 1.0),
            calcWall / std::max(catWall, 1e-6));
    }
    if (worstPerRow > 0)
        std::printf("instructions       worst %.0f a row under callgrind (target <= 2500: %s)\n",
                    worstPerRow, Verdict(worstPerRow, 2500));

    // Memory: the reader keeps one record and the writer one buffer, whatever the length.
    const std::string smallLBend = WriteParts(*tavrisk::FindCalculator("l-bend"), 1000, directory);
    std::vector<Sample> big, small;
    for (int run = 0; run < runs; ++run) {
        small.push_back(Run({calc, "batch", "l-bend", smallLBend}));
        big.push_back(Run({calc, "batch", "l-bend", bigLBend}));
    }
    const double bigRss = Median(big, &Sample::maxRssKb),
                 smallRss = Median(small, &Sample::maxRssKb);
    std::printf(
        "\nmemory (peak RSS)  %zu rows %.0f KB, 1000 rows %.0f KB: %.3fx  (target <= 1.1: %s)\n",
        rows, bigRss, smallRss, bigRss / smallRss, Verdict(bigRss / smallRss, 1.1));
    std::remove(bigLBend.c_str());
    std::remove(smallLBend.c_str());
    rmdir(directory.c_str());

    // One case, from process start to exit.
    std::vector<Sample> oneCase, truth;
    for (int start = 0; start < starts; ++start) {
        truth.push_back(Run({"/bin/true"}));
        oneCase.push_back(Run({calc, "l-bend"}));
    }
    const double caseMs = Median(oneCase, &Sample::wallSeconds) * 1e3;
    const double trueMs = Median(truth, &Sample::wallSeconds) * 1e3;
    std::printf(
        "one case           tavrisk-calc l-bend %.3f ms, /bin/true %.3f ms: %.2fx  "
        "(median of %d; target <= 3: %s)\n",
        caseMs, trueMs, caseMs / trueMs, starts, Verdict(caseMs / trueMs, 3));
    std::printf("\nbatch: worst cpu ratio %.2fx (target <= 1.3: %s)\n", worstRatio,
                Verdict(worstRatio, 1.3));
    return 0;
}
