// SPDX-License-Identifier: MIT
// Number texts in and out, one case a line, for comparing the native build (the
// standard from_chars/to_chars) with the WebAssembly build (fast_float and {fmt})
// directly on the hard cases: exact ties at the last shown decimal, the largest
// and smallest doubles, texts exactly halfway between two floats or two doubles,
// overflow and underflow at both precisions.
//
//   number_text_probe generate <seed> <count> <case file>
//   number_text_probe run <case file> <answer file>
//
// A case is "F <hex bits of a double> <decimals>" (FormatFixed) or "P <text>"
// (ParseDecimalSingle and ParseDecimalDouble); its answer is one line.

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <random>
#include <string>

#include "number_text.h"

namespace {

std::uint64_t Bits(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double FromBits(std::uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::uint32_t Bits(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The exact decimal expansion of a long double, with many digits.
std::string Exact(long double value)
{
    char buffer[1200];
    std::snprintf(buffer, sizeof buffer, "%.800Le", value);
    std::string text = buffer;
    // Drop trailing zeros of the mantissa: the text stays exact and shorter.
    const std::size_t e = text.find('e');
    std::size_t end = e;
    while (end > 0 && text[end - 1] == '0')
        --end;
    if (text[end - 1] == '.')
        --end;
    return text.substr(0, end) + text.substr(e);
}

int Generate(std::uint64_t seed, long count, const char* path)
{
    std::mt19937_64 random(seed);
    auto below = [&](std::uint64_t n) { return random() % n; };
    std::ofstream out(path);
    char buffer[128];
    for (long i = 0; i < count; ++i) {
        const int decimals = 3 + static_cast<int>(below(2));
        double value = 0;
        switch (below(10)) {
        case 0:
        case 1: {  // any finite double
            do
                value = FromBits(random());
            while (!std::isfinite(value));
            break;
        }
        case 2:
        case 3:  // binary fractions: exact ties at the third or fourth decimal
            value =
                static_cast<double>(below(1u << 30)) / static_cast<double>(1u << (1 + below(20)));
            break;
        case 4:  // huge
            value = std::ldexp(1.0 + static_cast<double>(below(1u << 20)) / (1u << 20),
                               900 + static_cast<int>(below(124)));
            break;
        case 5:  // what the calculators write: floats
            value = static_cast<float>(
                std::ldexp(static_cast<double>(random() >> 40), static_cast<int>(below(80)) - 40));
            break;
        case 6:  // decimals just beside a tie, like 2.00005
            std::snprintf(buffer, sizeof buffer, "%" PRIu64 ".%0*" PRIu64 "5", below(100000),
                          decimals, below(10000));
            value = std::strtod(buffer, nullptr);
            break;
        case 7:
            value = std::numeric_limits<double>::max() / static_cast<double>(1 + below(4));
            break;
        default:
            value = static_cast<double>(static_cast<std::int64_t>(random() >> 20)) / 1e6;
            break;
        }
        if (below(5) == 0)
            value = -value;
        std::snprintf(buffer, sizeof buffer, "F %016" PRIx64 " %d\n", Bits(value), decimals);
        out << buffer;

        std::string text;
        switch (below(6)) {
        case 0: {  // halfway between two floats, and a hair either side
            const float f = static_cast<float>(std::ldexp(static_cast<double>(random() >> 40),
                                                          static_cast<int>(below(250)) - 150));
            const float g = std::nextafter(f, std::numeric_limits<float>::infinity());
            text = Exact((static_cast<long double>(f) + g) / 2);
            break;
        }
        case 1: {  // halfway between two doubles
            const double d = std::ldexp(static_cast<double>(random() >> 11),
                                        static_cast<int>(below(2000)) - 1100);
            const double g = std::nextafter(d, std::numeric_limits<double>::infinity());
            text = Exact((static_cast<long double>(d) + g) / 2);
            break;
        }
        case 2: {  // long digit strings with an exponent anywhere
            for (std::uint64_t n = 1 + below(30); n > 0; --n)
                text += static_cast<char>('0' + below(10));
            if (below(2))
                text.insert(below(text.size() + 1), ".");
            if (text == ".")
                text = "0.5";
            text += "e" + std::to_string(static_cast<int>(below(900)) - 450);
            break;
        }
        case 3: {  // the edges of both ranges
            static const char* const kEdges[] = {"3.4028234663852886e38",
                                                 "3.4028235677973366e38",
                                                 "3.4028235677973367e38",
                                                 "3.40282356779733661637539395458142568448e38",
                                                 "1.7976931348623157e308",
                                                 "1.7976931348623158e308",
                                                 "1.797693134862315807e308",
                                                 "1.401298464324817e-45",
                                                 "7.006492321624085e-46",
                                                 "7.006492321624086e-46",
                                                 "4.9406564584124654e-324",
                                                 "2.4703282292062327e-324",
                                                 "2.4703282292062328e-324",
                                                 "1e-500",
                                                 "1e500",
                                                 "0e999"};
            text = kEdges[below(std::size(kEdges))];
            break;
        }
        default:
            std::snprintf(buffer, sizeof buffer, "%.*f", static_cast<int>(below(10)),
                          static_cast<double>(random() >> 30) / 1e4);
            text = buffer;
            break;
        }
        if (below(4) == 0)
            text = "-" + text;
        out << "P " << text << '\n';
    }
    return out ? 0 : 1;
}

const char* StatusName(tavrisk::NumberTextStatus status)
{
    switch (status) {
    case tavrisk::NumberTextStatus::Ok:
        return "ok";
    case tavrisk::NumberTextStatus::Empty:
        return "empty";
    case tavrisk::NumberTextStatus::NotANumber:
        return "nan";
    case tavrisk::NumberTextStatus::OutOfRange:
        return "range";
    }
    return "?";
}

int Run(const char* casePath, const char* answerPath)
{
    std::ifstream in(casePath);
    std::ofstream out(answerPath);
    std::string line;
    char buffer[64];
    while (std::getline(in, line)) {
        if (line.rfind("F ", 0) == 0) {
            const std::uint64_t bits = std::strtoull(line.c_str() + 2, nullptr, 16);
            const int decimals = std::atoi(line.c_str() + 19);
            out << tavrisk::FormatFixed(FromBits(bits), decimals) << '\n';
        } else if (line.rfind("P ", 0) == 0) {
            const std::string text = line.substr(2);
            const auto single = tavrisk::ParseDecimalSingle(text);
            const auto twice = tavrisk::ParseDecimalDouble(text);
            std::snprintf(buffer, sizeof buffer, " %08" PRIx32 " ", Bits(single.value));
            out << StatusName(single.status) << buffer << StatusName(twice.status);
            std::snprintf(buffer, sizeof buffer, " %016" PRIx64 "\n", Bits(twice.value));
            out << buffer;
        }
    }
    return out ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "generate") == 0)
        return Generate(std::strtoull(argv[2], nullptr, 10), std::strtol(argv[3], nullptr, 10),
                        argv[4]);
    if (argc == 4 && std::strcmp(argv[1], "run") == 0)
        return Run(argv[2], argv[3]);
    std::cerr << "usage: number_text_probe generate <seed> <count> <case file>\n"
                 "       number_text_probe run <case file> <answer file>\n";
    return 2;
}
