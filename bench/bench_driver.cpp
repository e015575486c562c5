// SPDX-License-Identifier: MIT
// tavrisk_bench: the performance figures of Tavrisk, each against a baseline
// measured in the same run, so that the noise of a busy machine cancels out.
// Every process runs on Qt's offscreen platform.
//
//   start-up        the program until its main menu's first paint, against the
//                   least window the program could show and against a bare window
//                   with the menu's own captions from the engine's catalogue
//                   (bench/minimal_window.cpp); alternating runs, all watched by the
//                   same preloaded observer
//   peak memory     the same processes' peak resident set (VmHWM)
//   first opening   each calculator screen and the card, from the click to the
//                   first paint, against an empty window of the same size; a fresh
//                   process per sample, since a first opening happens once
//   Recalculate     a Tab from an input, which runs Recalculate, against the same
//                   Tab between plain line edits
//   core            the calculations and number texts (Google Benchmark)
//
// Where valgrind is installed, start-up and first openings are also counted in
// instructions (callgrind), which a busy machine does not disturb.
//
//   tavrisk_bench [--runs N] [--openings N] [--tabs N] [--no-core] [--no-instructions]
//                 [--program PATH] [--baseline PATH]   (start-up of other builds)

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue.h"

namespace {

struct ChildResult {
    int exitStatus = -1;
    std::string out;
    std::string err;
    long maxRssKb = 0;
    double cpuMs = 0;  // user + system
};

std::string g_runtimeDir;

std::string ReadAll(int fd)
{
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0)
            text.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    return text;
}

// Runs a program with extra environment variables. With `stampLaunch` the child
// gets TAVRISK_LAUNCH_NS, a CLOCK_MONOTONIC stamp taken just before exec.
ChildResult Run(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                bool stampLaunch = false)
{
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    char errPath[] = "/tmp/tavrisk-bench-stderr.XXXXXX";
    const int errFd = mkstemp(errPath);
    unlink(errPath);

    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(errFd, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        for (const std::string& assignment : env)
            putenv(const_cast<char*>(assignment.c_str()));
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        if (stampLaunch) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            static char stamp[64];
            std::snprintf(stamp, sizeof stamp, "TAVRISK_LAUNCH_NS=%lld",
                          static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            putenv(stamp);
        }
        execv(args[0], args.data());
        std::perror(args[0]);
        _exit(127);
    }
    close(out[1]);
    ChildResult result;
    result.out = ReadAll(out[0]);
    close(out[0]);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.maxRssKb = usage.ru_maxrss;
    result.cpuMs = (static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                    static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3);
    lseek(errFd, 0, SEEK_SET);
    result.err = ReadAll(errFd);
    close(errFd);
    return result;
}

std::vector<std::string> QtEnvironment()
{
    return {"QT_QPA_PLATFORM=offscreen", "LC_ALL=C.UTF-8", "QT_ENABLE_HIGHDPI_SCALING=0",
            "XDG_RUNTIME_DIR=" + g_runtimeDir};
}

// "key=value" out of a line of output, as a number.
double Field(const std::string& text, const std::string& key)
{
    const std::string needle = key + "=";
    const std::size_t at = text.find(needle);
    if (at == std::string::npos)
        return -1.0;
    return std::strtod(text.c_str() + at + needle.size(), nullptr);
}

void Require(const ChildResult& result, const std::string& what)
{
    if (result.exitStatus == 0 && !result.out.empty())
        return;
    std::fprintf(stderr, "%s failed (exit status %d)\n%s%s", what.c_str(), result.exitStatus,
                 result.out.c_str(), result.err.c_str());
    std::exit(1);
}

// Valgrind, when installed: instruction counts hardly move however busy the
// machine is, so they back up the timings.
std::string FindValgrind()
{
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::string candidate = dir + "/valgrind";
        if (!dir.empty() && access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

std::string g_valgrind;

// Instructions the program executes (callgrind), all of them or only inside the
// functions matching `toggle`; -1 without valgrind.
double Instructions(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                    const std::string& toggle = {})
{
    if (g_valgrind.empty())
        return -1;
    std::vector<std::string> command{g_valgrind, "--tool=callgrind",
                                     "--callgrind-out-file=/dev/null"};
    if (!toggle.empty()) {
        command.push_back("--collect-atstart=no");
        command.push_back("--toggle-collect=" + toggle);
    }
    command.insert(command.end(), argv.begin(), argv.end());
    const ChildResult result = Run(command, env);
    const std::size_t at = result.err.find("Collected : ");
    if (result.exitStatus != 0 || at == std::string::npos)
        return -1;
    return std::strtod(result.err.c_str() + at + 12, nullptr);
}

struct Spread {
    double median = 0, p25 = 0, p75 = 0, min = 0, max = 0;
};

Spread Summarize(std::vector<double> samples)
{
    Spread s;
    if (samples.empty())
        return s;
    std::sort(samples.begin(), samples.end());
    auto at = [&](double q) {
        return samples[static_cast<std::size_t>(q * static_cast<double>(samples.size() - 1) + 0.5)];
    };
    s.median = at(0.5);
    s.p25 = at(0.25);
    s.p75 = at(0.75);
    s.min = samples.front();
    s.max = samples.back();
    return s;
}

struct Target {
    std::string what;
    bool met;
    std::string figure;
};
std::vector<Target> g_targets;

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

std::string g_program = TAVRISK_PROGRAM;
std::string g_minimal = TAVRISK_MINIMAL_WINDOW;

// The bare window with the main menu's captions, as the catalogue has them: the
// first group's buttons and the exit under them, then each further group under its
// heading.
std::vector<std::string> MenuCaptionsWindow()
{
    const tavrisk::MainMenuCatalogue& menu = tavrisk::MainMenuTexts();
    std::vector<std::string> argv{g_minimal, "--menu"};
    for (std::size_t g = 0; g < menu.groups.size(); ++g) {
        if (g > 0) {
            argv.push_back("--column");
            argv.push_back(menu.groups[g].caption);
        }
        for (const tavrisk::MenuEntry& entry : menu.groups[g].entries)
            argv.push_back(entry.caption);
        if (g == 0)
            argv.push_back(menu.exitCaption);
    }
    return argv;
}

std::size_t MenuButtonCount() { return tavrisk::Calculators().size() + 1; }

void StartUp(int runs)
{
    const std::vector<std::string> program{g_program};
    const std::vector<std::string> minimal{g_minimal};
    const std::vector<std::string> captions = MenuCaptionsWindow();
    std::vector<std::string> env = QtEnvironment();
    env.push_back("LD_PRELOAD=" TAVRISK_WINDOW_OBSERVER);
    env.push_back("TAVRISK_OBSERVE=startup");

    // Warm the page cache and the font cache first; these runs do not count.
    for (int i = 0; i < 2; ++i) {
        Require(Run(program, env, true), "tavrisk");
        Require(Run(minimal, env, true), "tavrisk_minimal_window");
        Require(Run(captions, env, true), "tavrisk_minimal_window --menu");
    }
    std::vector<double> programMs, minimalMs, programKb, minimalKb, programRusageKb,
        minimalRusageKb, programCpu, minimalCpu, captionsMs, captionsKb, captionsCpu;
    for (int i = 0; i < runs; ++i) {
        const ChildResult p = Run(program, env, true);
        Require(p, "tavrisk");
        if (p.out.find("painted Form1 ") == std::string::npos) {
            std::fprintf(stderr, "the first window tavrisk painted was not Form1: %s",
                         p.out.c_str());
            std::exit(1);
        }
        const ChildResult m = Run(minimal, env, true);
        Require(m, "tavrisk_minimal_window");
        const ChildResult c = Run(captions, env, true);
        Require(c, "tavrisk_minimal_window --menu");
        captionsMs.push_back(Field(c.out, "ms"));
        captionsKb.push_back(Field(c.out, "hwm_kb"));
        captionsCpu.push_back(c.cpuMs);
        programMs.push_back(Field(p.out, "ms"));
        minimalMs.push_back(Field(m.out, "ms"));
        programKb.push_back(Field(p.out, "hwm_kb"));
        minimalKb.push_back(Field(m.out, "hwm_kb"));
        programRusageKb.push_back(static_cast<double>(p.maxRssKb));
        minimalRusageKb.push_back(static_cast<double>(m.maxRssKb));
        programCpu.push_back(p.cpuMs);
        minimalCpu.push_back(m.cpuMs);
    }
    const Spread pt = Summarize(programMs), mt = Summarize(minimalMs), ct = Summarize(captionsMs);
    std::printf(
        "\nStart-up: process start to the first paint of the main menu (%d alternating runs "
        "each)\n",
        runs);
    std::printf("  %-37s %9s %9s %9s %9s %9s\n", "", "median", "p25", "p75", "min", "max");
    std::printf("  %-37s %9.1f %9.1f %9.1f %9.1f %9.1f  ms\n", "tavrisk (Form1, the whole menu)",
                pt.median, pt.p25, pt.p75, pt.min, pt.max);
    std::printf("  %-37s %9.1f %9.1f %9.1f %9.1f %9.1f  ms\n", "baseline: minimal window, 1 button",
                mt.median, mt.p25, mt.p75, mt.min, mt.max);
    std::printf("  %-37s %9.1f %9.1f %9.1f %9.1f %9.1f  ms\n",
                "baseline: bare window, menu captions", ct.median, ct.p25, ct.p75, ct.min, ct.max);
    const double startRatio = pt.median / mt.median;
    const double captionsRatio = pt.median / ct.median;
    std::printf("  ratio of medians to the minimal window %.3f   target <= 1.10: %s\n", startRatio,
                Verdict(startRatio <= 1.10));
    std::printf(
        "  ratio of medians to the window with the %zu captions %.3f   target <= 1.10: %s\n",
        MenuButtonCount(), captionsRatio, Verdict(captionsRatio <= 1.10));
    g_targets.push_back(
        {"start-up <= 1.10x minimal window", startRatio <= 1.10, std::to_string(startRatio)});
    g_targets.push_back({"start-up <= 1.10x bare window with the menu's captions",
                         captionsRatio <= 1.10, std::to_string(captionsRatio)});
    const Spread pc = Summarize(programCpu), mc = Summarize(minimalCpu),
                 cc = Summarize(captionsCpu);
    std::printf(
        "  CPU time (user+system) medians: tavrisk %.1f ms [%.1f-%.1f], minimal window %.1f ms "
        "[%.1f-%.1f], ratio %.3f; captions window %.1f ms [%.1f-%.1f], ratio %.3f\n",
        pc.median, pc.p25, pc.p75, mc.median, mc.p25, mc.p75, pc.median / mc.median, cc.median,
        cc.p25, cc.p75, pc.median / cc.median);
    const double programIr = Instructions(program, env), minimalIr = Instructions(minimal, env),
                 captionsIr = Instructions(captions, env);
    if (programIr > 0 && minimalIr > 0 && captionsIr > 0) {
        std::printf(
            "  instructions (callgrind, the same on a busy machine): tavrisk %.1f M, "
            "minimal window %.1f M (ratio %.3f), captions window %.1f M (ratio %.3f)\n",
            programIr / 1e6, minimalIr / 1e6, programIr / minimalIr, captionsIr / 1e6,
            programIr / captionsIr);
        // What the program does beyond showing the same captions in a bare window:
        // its own work before the first paint.
        const double own = (programIr - captionsIr) / programIr;
        std::printf(
            "  the program's own work before the first paint: %.1f M instructions, "
            "%.1f %% of its start-up   target < 3 %%: %s\n",
            (programIr - captionsIr) / 1e6, own * 100, Verdict(own < 0.03));
        g_targets.push_back({"own work before the first paint < 3% of start-up instructions",
                             own < 0.03, std::to_string(own * 100) + " %"});
    }

    const Spread pm = Summarize(programKb), mm = Summarize(minimalKb), cm = Summarize(captionsKb);
    const Spread pr = Summarize(programRusageKb), mr = Summarize(minimalRusageKb);
    std::printf(
        "\nPeak resident memory at the first paint (VmHWM; getrusage maxrss of the child in "
        "brackets)\n");
    std::printf("  %-37s %9.0f KiB  (min %.0f, max %.0f)  [maxrss %.0f KiB]\n", "tavrisk",
                pm.median, pm.min, pm.max, pr.median);
    std::printf("  %-37s %9.0f KiB  (min %.0f, max %.0f)  [maxrss %.0f KiB]\n",
                "baseline: minimal window", mm.median, mm.min, mm.max, mr.median);
    std::printf("  %-37s %9.0f KiB  (min %.0f, max %.0f)\n", "baseline: bare window, menu captions",
                cm.median, cm.min, cm.max);
    const double memoryRatio = pm.median / mm.median;
    std::printf("  ratio of medians to the minimal window %.3f   target <= 1.10: %s\n", memoryRatio,
                Verdict(memoryRatio <= 1.10));
    std::printf("  ratio of medians to the captions window %.3f\n", pm.median / cm.median);
    g_targets.push_back(
        {"peak memory <= 1.10x minimal window", memoryRatio <= 1.10, std::to_string(memoryRatio)});
}

void FirstOpenings(int samples)
{
    const std::vector<std::string> env = QtEnvironment();
    // Every screen of the catalogue and the card, as the probe lists them.
    const ChildResult listed = Run({TAVRISK_SCREEN_PROBE, "forms"}, env);
    Require(listed, "listing the screens");
    std::vector<std::string> forms;
    for (std::size_t start = 0, end; (end = listed.out.find('\n', start)) != std::string::npos;
         start = end + 1)
        forms.push_back(listed.out.substr(start, end - start));
    std::printf(
        "\nFirst opening: click to first paint, a fresh process per sample (%d each, alternating)\n"
        "  (\"fonts warm\": another screen was opened and left before, so the fonts the\n"
        "  screens use are loaded: the cost of the window itself)\n",
        samples);
    std::printf("  %-6s %-8s %24s %24s %10s %16s  %s\n", "window", "size", "opening [p25-p75] ms",
                "empty window [p25-p75] ms", "ratio", "fonts warm, ratio", "target <= 2.00");
    bool allMet = true;
    double worst = 0;
    std::vector<std::string> instructionLines;
    for (const std::string& form : forms) {
        // The screen opened before, for "fonts warm": any other calculator screen.
        const std::string before = form == "Form2" ? "Form3" : "Form2";
        std::vector<double> opening, warm, empty;
        std::string size, shown = form;
        int width = 0, height = 0;
        for (int i = 0; i < samples; ++i) {
            const ChildResult o = Run({TAVRISK_SCREEN_PROBE, "open", form}, env);
            Require(o, "opening " + form);
            opening.push_back(Field(o.out, "ms"));
            if (size.empty()) {
                const std::size_t at = o.out.find("size=");
                std::sscanf(o.out.c_str() + at, "size=%dx%d", &width, &height);
                size = std::to_string(width) + "x" + std::to_string(height);
                // A card is named by the screen it opens from; shown by its own name.
                char window[64] = {};
                const std::size_t named = o.out.find("window=");
                if (named != std::string::npos &&
                    std::sscanf(o.out.c_str() + named, "window=%63s", window) == 1)
                    shown = window;
            }
            const ChildResult e = Run({TAVRISK_SCREEN_PROBE, "empty", std::to_string(width),
                                       std::to_string(height), form},
                                      env);
            Require(e, "empty window for " + form);
            empty.push_back(Field(e.out, "ms"));
            const ChildResult w = Run({TAVRISK_SCREEN_PROBE, "open", form, before}, env);
            Require(w, "opening " + form + " after " + before);
            warm.push_back(Field(w.out, "ms"));
        }
        const Spread o = Summarize(opening), e = Summarize(empty), w = Summarize(warm);
        const double ratio = o.median / e.median;
        worst = std::max(worst, ratio);
        allMet = allMet && ratio <= 2.0;
        std::printf(
            "  %-6s %-8s %6.2f [%5.2f-%5.2f] %6.2f [%5.2f-%5.2f] %9.2fx %6.2f ms %5.2fx  %s\n",
            shown.c_str(), size.c_str(), o.median, o.p25, o.p75, e.median, e.p25, e.p75, ratio,
            w.median, w.median / e.median, Verdict(ratio <= 2.0));
        const double openingIr =
            Instructions({TAVRISK_SCREEN_PROBE, "open", form}, env, "*MeasuredPaint*");
        const double emptyIr = Instructions(
            {TAVRISK_SCREEN_PROBE, "empty", std::to_string(width), std::to_string(height), form},
            env, "*MeasuredPaint*");
        if (openingIr > 0 && emptyIr > 0) {
            char line[128];
            std::snprintf(line, sizeof line, "%s %6.2f M   (empty window %.2f M)", shown.c_str(),
                          openingIr / 1e6, emptyIr / 1e6);
            instructionLines.push_back(line);
        }
    }
    if (!instructionLines.empty()) {
        // An empty window costs little CPU work; most of its time goes to the
        // kernel (memory for the window's pixels), so these are no ratio to judge.
        std::printf("  instructions (callgrind) of each first opening, for tracking changes:\n");
        for (const std::string& line : instructionLines)
            std::printf("    %s\n", line.c_str());
    }
    g_targets.push_back({"first opening of every window <= 2x an empty window", allMet,
                         "worst " + std::to_string(worst)});
}

void Recalculations(int tabs)
{
    const ChildResult r =
        Run({TAVRISK_SCREEN_PROBE, "tabs", std::to_string(tabs)}, QtEnvironment());
    Require(r, "Tabs through the screens");
    std::printf(
        "\nRecalculate through a Tab from an input (%d Tabs per screen; microseconds per Tab)\n",
        tabs);
    std::printf("  %-6s %6s %8s %8s %8s %8s %8s   %14s  %6s  %s\n", "window", "n", "median", "p25",
                "p75", "min", "max", "plain Tab med.", "ratio", "target < 50 us");
    std::istringstream lines(r.out);
    std::string line;
    bool allMet = true;
    double worst = 0;
    while (std::getline(lines, line)) {
        char form[32] = {};
        int warnings = 0;
        std::size_t n = 0;
        Spread s, p;
        if (std::sscanf(
                line.c_str(),
                "tab %31s warnings=%d n=%zu screen %lf %lf %lf %lf %lf plain %lf %lf %lf %lf %lf",
                form, &warnings, &n, &s.median, &s.p25, &s.p75, &s.min, &s.max, &p.median, &p.p25,
                &p.p75, &p.min, &p.max) != 13)
            continue;
        const bool met = s.median < 50.0;
        allMet = allMet && met;
        worst = std::max(worst, s.median);
        std::printf("  %-6s %6zu %8.1f %8.1f %8.1f %8.1f %8.1f   %14.1f  %6.2f  %s%s\n", form, n,
                    s.median, s.p25, s.p75, s.min, s.max, p.median, s.median / p.median,
                    Verdict(met), warnings ? "  (warnings were raised!)" : "");
    }
    g_targets.push_back({"one Recalculate (Tab) under 50 us median", allMet,
                         "worst " + std::to_string(worst) + " us"});
}

void Core()
{
    std::printf(
        "\nCore calculations and number texts (Google Benchmark, median of 5 repetitions)\n");
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        const char* args[] = {TAVRISK_CORE_BENCH, "--benchmark_repetitions=5",
                              "--benchmark_min_time=0.05", "--benchmark_color=false", nullptr};
        execv(args[0], const_cast<char**>(args));
        std::perror(args[0]);
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "tavrisk_core_bench failed\n");
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    int runs = 41, openings = 15, tabs = 3000;
    bool core = true;
    bool instructions = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (arg == "--openings" && i + 1 < argc)
            openings = std::atoi(argv[++i]);
        else if (arg == "--tabs" && i + 1 < argc)
            tabs = std::atoi(argv[++i]);
        else if (arg == "--program" && i + 1 < argc)
            g_program = argv[++i];
        else if (arg == "--baseline" && i + 1 < argc)
            g_minimal = argv[++i];
        else if (arg == "--no-core")
            core = false;
        else if (arg == "--no-instructions")
            instructions = false;
        else {
            std::fprintf(stderr,
                         "usage: tavrisk_bench [--runs N] [--openings N] [--tabs N] [--no-core] "
                         "[--no-instructions] [--program PATH] [--baseline PATH]\n");
            return 2;
        }
    }
    char runtimeDir[] = "/tmp/tavrisk-bench-runtime.XXXXXX";
    if (!mkdtemp(runtimeDir)) {
        std::perror("mkdtemp");
        return 1;
    }
    g_runtimeDir = runtimeDir;
    if (instructions)
        g_valgrind = FindValgrind();

    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    std::printf(
        "Tavrisk benchmarks: offscreen platform, %ld cores; every figure beside a baseline from "
        "this run\n",
        cores);
    std::fflush(stdout);
    if (runs > 0)
        StartUp(runs);
    std::fflush(stdout);
    if (openings > 0)
        FirstOpenings(openings);
    std::fflush(stdout);
    if (tabs > 0)
        Recalculations(tabs);
    std::fflush(stdout);
    if (core)
        Core();

    std::printf("\nTargets\n");
    int met = 0;
    for (const Target& target : g_targets) {
        std::printf("  %-62s %-7s (%s)\n", target.what.c_str(), Verdict(target.met),
                    target.figure.c_str());
        met += target.met ? 1 : 0;
    }
    std::printf("  %d of %zu targets met\n", met, g_targets.size());
    rmdir(runtimeDir);
    return 0;
}
