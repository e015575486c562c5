// SPDX-License-Identifier: MIT
// The calculations and the number texts, per call, each beside a baseline that
// does comparable work with the standard library or Qt: the ratio says what our
// code adds. Inputs are the worked examples the screens open with.
//
//   tavrisk_core_bench [Google Benchmark flags]
//
// Prints, instead of Google Benchmark's own table, the median, least and greatest
// time per call over the repetitions (--benchmark_repetitions), beside the
// baseline's median and the ratio of the medians.

#include <benchmark/benchmark.h>

#include <QLocale>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bending.h"
#include "drawing.h"
#include "flanging.h"
#include "neutral_layer.h"
#include "number_io.h"
#include "number_text.h"
#include "screen_run.h"
#include "screens/calculator_screens.h"

namespace {

using tavrisk::ScreenDefinition;

std::vector<float> DefaultSingles(const ScreenDefinition& screen)
{
    std::vector<float> values;
    for (const auto& field : screen.inputs)
        values.push_back(tavrisk::ParseDecimalSingle(field.defaultText.toStdString()).value);
    return values;
}

std::vector<double> DefaultDoubles(const ScreenDefinition& screen)
{
    std::vector<double> values;
    for (const auto& field : screen.inputs)
        values.push_back(tavrisk::ParseDecimalDouble(field.defaultText.toStdString()).value);
    return values;
}

QStringList DefaultTexts(const ScreenDefinition& screen)
{
    QStringList texts;
    for (const auto& field : screen.inputs)
        texts.append(field.defaultText);
    return texts;
}

// --- calculations -----------------------------------------------------------

// The least a calculation does: a square root and a division of values the
// compiler cannot see through.
void BM_Baseline_SqrtDivide(benchmark::State& state)
{
    double a = 22.0, b = 14.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        double r = std::sqrt(a * a + 4.0 * b) / (b + 1.0);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Baseline_SqrtDivide);

void BM_NeutralLayerCoefficient(benchmark::State& state)
{
    // Ratios across the whole table, below and beyond it.
    const std::vector<float> ratios{0.05f, 0.15f, 0.7f, 1.2f, 2.5f, 4.5f, 6.0f, 8.0f};
    std::size_t i = 0;
    for (auto _ : state) {
        float ratio = ratios[i++ & 7];
        benchmark::DoNotOptimize(ratio);
        auto lookup = tavrisk::NeutralLayerCoefficient(ratio);
        benchmark::DoNotOptimize(lookup);
    }
}
BENCHMARK(BM_NeutralLayerCoefficient);

void BM_LBendDevelopment(benchmark::State& state)
{
    auto v = DefaultSingles(*tavrisk::ScreenLayoutOf("l-bend"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(v.data());
        auto r = tavrisk::LBendDevelopment(v[0], v[1], v[2], v[3], v[4]);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_LBendDevelopment);

void BM_UBendDevelopment(benchmark::State& state)
{
    auto v = DefaultSingles(*tavrisk::ScreenLayoutOf("u-bend"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(v.data());
        auto r = tavrisk::UBendDevelopment(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_UBendDevelopment);

void BM_CupBlankDiameter(benchmark::State& state)
{
    auto v = DefaultSingles(*tavrisk::ScreenLayoutOf("cup"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(v.data());
        auto r = tavrisk::CupBlankDiameter(v[0], v[1], v[2]);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_CupBlankDiameter);

void BM_FlangedCupBlankDiameter(benchmark::State& state)
{
    auto v = DefaultSingles(*tavrisk::ScreenLayoutOf("flanged-cup"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(v.data());
        auto r = tavrisk::FlangedCupBlankDiameter(v[0], v[1], v[2], v[3], v[4]);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_FlangedCupBlankDiameter);

void BM_PreHoleFlanging(benchmark::State& state)
{
    auto v = DefaultSingles(*tavrisk::ScreenLayoutOf("pre-hole-flanging"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(v.data());
        auto r = tavrisk::PreHoleFlanging(v[0], v[1], v[2], v[3], v[4]);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_PreHoleFlanging);

void BM_DrawnFlange(benchmark::State& state)
{
    auto v = DefaultSingles(*tavrisk::ScreenLayoutOf("drawn-flange"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(v.data());
        auto r = tavrisk::DrawnFlange(v[0], v[1], v[2], v[3], v[4]);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_DrawnFlange);

void BM_BendSpringback(benchmark::State& state)
{
    auto v = DefaultDoubles(*tavrisk::ScreenLayoutOf("springback"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(v.data());
        auto r = tavrisk::BendSpringback(v[0], v[1], v[2], v[3], v[4]);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_BendSpringback);

// --- number texts, toolkit-free -----------------------------------------------

const std::vector<std::string> kNumberTexts{"3.45", "211000", "0.65", "33.8", "1.25e-3", "-12.5"};

void BM_Baseline_strtof(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& text = kNumberTexts[i++ % kNumberTexts.size()];
        float value = std::strtof(text.c_str(), nullptr);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_Baseline_strtof);

void BM_ParseDecimalSingle(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& text = kNumberTexts[i++ % kNumberTexts.size()];
        auto parsed = tavrisk::ParseDecimalSingle(text);
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_ParseDecimalSingle);

void BM_Baseline_strtod(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& text = kNumberTexts[i++ % kNumberTexts.size()];
        double value = std::strtod(text.c_str(), nullptr);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_Baseline_strtod);

void BM_ParseDecimalDouble(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& text = kNumberTexts[i++ % kNumberTexts.size()];
        auto parsed = tavrisk::ParseDecimalDouble(text);
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_ParseDecimalDouble);

const std::vector<double> kResults{29.7274, 32.2148, 16.1245, 8.2157, 0.0005, -1234.56789};

void BM_Baseline_snprintf(benchmark::State& state)
{
    std::size_t i = 0;
    char buffer[64];
    for (auto _ : state) {
        int n = std::snprintf(buffer, sizeof buffer, "%.4f", kResults[i++ % kResults.size()]);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(BM_Baseline_snprintf);

void BM_FormatFixed(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = tavrisk::FormatFixed(kResults[i++ % kResults.size()], 4);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatFixed);

// --- field texts through the locale ---------------------------------------------

const QStringList kFieldTexts{"3.45", "211000", " 0.65 ", "33.8", "1.25E-3", "－12．5"};

void BM_Baseline_QLocaleToDouble(benchmark::State& state)
{
    const QLocale locale = QLocale::c();
    std::size_t i = 0;
    for (auto _ : state) {
        bool ok = false;
        double value = locale.toDouble(kFieldTexts[static_cast<qsizetype>(i++ % 6)], &ok);
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_Baseline_QLocaleToDouble);

void BM_ReadInputSingle(benchmark::State& state)
{
    const QLocale locale = QLocale::c();
    std::size_t i = 0;
    for (auto _ : state) {
        auto input = tavrisk::ReadInput(kFieldTexts[static_cast<qsizetype>(i++ % 6)],
                                        tavrisk::Precision::Single, locale);
        benchmark::DoNotOptimize(input);
    }
}
BENCHMARK(BM_ReadInputSingle);

void BM_ReadInputDouble(benchmark::State& state)
{
    const QLocale locale = QLocale::c();
    std::size_t i = 0;
    for (auto _ : state) {
        auto input = tavrisk::ReadInput(kFieldTexts[static_cast<qsizetype>(i++ % 6)],
                                        tavrisk::Precision::Double, locale);
        benchmark::DoNotOptimize(input);
    }
}
BENCHMARK(BM_ReadInputDouble);

void BM_Baseline_QStringNumber(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        QString text = QString::number(kResults[i++ % kResults.size()], 'f', 4);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_Baseline_QStringNumber);

void BM_FormatResult(benchmark::State& state)
{
    const QLocale locale = QLocale::c();
    std::size_t i = 0;
    for (auto _ : state) {
        QString text = tavrisk::FormatResult(kResults[i++ % kResults.size()],
                                             tavrisk::ResultPattern::UpToFourDecimals, locale);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatResult);

// --- a whole Recalculate without widgets -----------------------------------------

// What any Recalculate of the screen must do at least: read each input text and
// write each result text.
void BM_ReadAndFormat(benchmark::State& state)
{
    const ScreenDefinition& screen =
        *tavrisk::MenuCalculatorScreens()[static_cast<std::size_t>(state.range(0))];
    const QStringList texts = DefaultTexts(screen);
    const QLocale locale = QLocale::c();
    for (auto _ : state) {
        QStringList results;
        double sum = 0;
        for (const QString& text : texts)
            sum += tavrisk::ReadInput(text, screen.precision, locale).value;
        for (std::size_t i = 0; i < screen.results.size(); ++i)
            results.append(tavrisk::FormatResult(sum + static_cast<double>(i),
                                                 tavrisk::ResultPattern::UpToFourDecimals, locale));
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK(BM_ReadAndFormat)->DenseRange(0, static_cast<int>(tavrisk::Calculators().size()) - 1);

void BM_RunRecalculate(benchmark::State& state)
{
    const ScreenDefinition& screen =
        *tavrisk::MenuCalculatorScreens()[static_cast<std::size_t>(state.range(0))];
    const QStringList texts = DefaultTexts(screen);
    const QLocale locale = QLocale::c();
    state.SetLabel(screen.objectName.toStdString());
    for (auto _ : state) {
        auto outcome = tavrisk::RunScreen(screen, texts, locale);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_RunRecalculate)->DenseRange(0, static_cast<int>(tavrisk::Calculators().size()) - 1);

// --- the ratio table ---------------------------------------------------------------

const std::vector<std::pair<std::string, std::string>> kPairs{
    {"BM_NeutralLayerCoefficient", "BM_Baseline_SqrtDivide"},
    {"BM_LBendDevelopment", "BM_Baseline_SqrtDivide"},
    {"BM_UBendDevelopment", "BM_Baseline_SqrtDivide"},
    {"BM_CupBlankDiameter", "BM_Baseline_SqrtDivide"},
    {"BM_FlangedCupBlankDiameter", "BM_Baseline_SqrtDivide"},
    {"BM_PreHoleFlanging", "BM_Baseline_SqrtDivide"},
    {"BM_DrawnFlange", "BM_Baseline_SqrtDivide"},
    {"BM_BendSpringback", "BM_Baseline_SqrtDivide"},
    {"BM_ParseDecimalSingle", "BM_Baseline_strtof"},
    {"BM_ParseDecimalDouble", "BM_Baseline_strtod"},
    {"BM_FormatFixed", "BM_Baseline_snprintf"},
    {"BM_ReadInputSingle", "BM_Baseline_QLocaleToDouble"},
    {"BM_ReadInputDouble", "BM_Baseline_QLocaleToDouble"},
    {"BM_FormatResult", "BM_Baseline_QStringNumber"},
    {"BM_RunRecalculate/0", "BM_ReadAndFormat/0"},
    {"BM_RunRecalculate/1", "BM_ReadAndFormat/1"},
    {"BM_RunRecalculate/2", "BM_ReadAndFormat/2"},
    {"BM_RunRecalculate/3", "BM_ReadAndFormat/3"},
    {"BM_RunRecalculate/4", "BM_ReadAndFormat/4"},
    {"BM_RunRecalculate/5", "BM_ReadAndFormat/5"},
    {"BM_RunRecalculate/6", "BM_ReadAndFormat/6"},
};

// Collects the time per call of every repetition of every benchmark; the table
// printed at the end replaces Google Benchmark's own.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            samples_[run.run_name.str()].push_back(run.GetAdjustedRealTime() *
                                                   ToNanoseconds(run.time_unit));
        }
    }

    struct Figure {
        double median = -1, min = -1, max = -1;
    };

    Figure Nanoseconds(const std::string& name) const
    {
        const auto it = samples_.find(name);
        if (it == samples_.end() || it->second.empty())
            return {};
        std::vector<double> sorted = it->second;
        std::sort(sorted.begin(), sorted.end());
        return {sorted[sorted.size() / 2], sorted.front(), sorted.back()};
    }

private:
    static double ToNanoseconds(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1.0;
        case benchmark::kMicrosecond:
            return 1e3;
        case benchmark::kMillisecond:
            return 1e6;
        case benchmark::kSecond:
            return 1e9;
        }
        return 1.0;
    }

    std::map<std::string, std::vector<double>> samples_;
};

std::string Shown(const std::string& name)
{
    std::string shown = name.substr(3);  // without "BM_"
    const std::size_t slash = shown.find('/');
    if (slash != std::string::npos) {
        const int index = std::atoi(shown.c_str() + slash + 1);
        shown = shown.substr(0, slash) + " " +
                tavrisk::MenuCalculatorScreens()[static_cast<std::size_t>(index)]
                    ->objectName.toStdString();
    }
    return shown;
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n  %-25s %9s %9s %9s   %-25s %9s %8s\n", "per call, ns", "median", "min", "max",
                "baseline", "median", "ratio");
    for (const auto& [name, baseline] : kPairs) {
        const auto ns = reporter.Nanoseconds(name);
        const auto base = reporter.Nanoseconds(baseline);
        if (ns.median < 0 || base.median <= 0)
            continue;
        std::printf("  %-25s %9.1f %9.1f %9.1f   %-25s %9.1f %7.2fx\n", Shown(name).c_str(),
                    ns.median, ns.min, ns.max, Shown(baseline).c_str(), base.median,
                    ns.median / base.median);
    }
    return 0;
}
