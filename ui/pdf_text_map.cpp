// SPDX-License-Identifier: MIT
#include "pdf_text_map.h"

#include <QFile>
#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <vector>

namespace tavrisk {
namespace {

// The blocks whose code points Noto CJK draws with an ideograph's glyph: the CJK
// radicals supplement and the Kangxi radicals. Nothing the sheet sets lies there.
bool IsRadical(char32_t code) { return code >= 0x2E80 && code <= 0x2FDF; }

// For each radical that one of the faces draws with the glyph of a character the
// document shows, that character.
QHash<char32_t, char32_t> ShownCharacterOfRadical(const QString& shownText,
                                                  const QStringList& families)
{
    QSet<char32_t> shown;
    for (const char32_t code : shownText.toUcs4())
        shown.insert(code);
    QHash<char32_t, char32_t> replacement;
    for (const QString& family : families) {
        const QRawFont font = QRawFont::fromFont(QFont(family));
        if (!font.isValid())
            continue;
        const auto glyphOf = [&font](char32_t code) -> quint32 {
            const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&code, 1));
            return glyphs.size() == 1 ? glyphs.front() : 0;
        };
        QHash<quint32, char32_t> shownByGlyph;
        for (const char32_t code : shown)
            if (!IsRadical(code))
                if (const quint32 glyph = glyphOf(code))
                    shownByGlyph.insert(glyph, code);
        for (char32_t radical = 0x2E80; radical <= 0x2FDF; ++radical) {
            if (shown.contains(radical) || replacement.contains(radical))
                continue;  // a radical the document itself shows stays one
            const quint32 glyph = glyphOf(radical);
            if (glyph && shownByGlyph.contains(glyph))
                replacement.insert(radical, shownByGlyph.value(glyph));
        }
    }
    return replacement;
}

QByteArray Hex4(char32_t code)
{
    return QByteArray::number(code, 16).toUpper().rightJustified(4, '0');
}

// Mends one ToUnicode map in place (its text between "stream" and "endstream"),
// returning the number of destinations replaced. A destination is the third entry
// of a bfrange line (one code, or an array of codes) or the second of a bfchar
// line; a range whose glyphs map to consecutive code points from a radical on is
// left as it is (the codes after the first would need a line of their own).
int MendMap(char* begin, char* end, const QHash<char32_t, char32_t>& replacement)
{
    int mended = 0;
    enum class Section { None, Range, Char } section = Section::None;
    char* line = begin;
    while (line < end) {
        char* lineEnd = std::find(line, end, '\n');
        const QByteArray text =
            QByteArray::fromRawData(line, static_cast<qsizetype>(lineEnd - line));
        if (text.endsWith("beginbfrange"))
            section = Section::Range;
        else if (text.endsWith("beginbfchar"))
            section = Section::Char;
        else if (text.startsWith("end"))
            section = Section::None;
        else if (section != Section::None) {
            // The hex codes of the line, in order: <source> [<source>] destination(s).
            std::vector<char*> codes;
            for (char* c = line; c + 5 < lineEnd; ++c)
                if (c[0] == '<' && c[5] == '>')
                    codes.push_back(c + 1);
            const std::size_t sources = section == Section::Range ? 2 : 1;
            const bool array = text.contains('[');
            const bool single = section == Section::Char || array ||
                                (codes.size() == 3 && std::equal(codes[0], codes[0] + 4, codes[1]));
            for (std::size_t i = sources; single && i < codes.size(); ++i) {
                bool ok = false;
                const auto code =
                    static_cast<char32_t>(QByteArray::fromRawData(codes[i], 4).toUInt(&ok, 16));
                const auto found = replacement.constFind(code);
                if (!ok || found == replacement.constEnd() || *found > 0xFFFF)
                    continue;
                const QByteArray hex = Hex4(*found);
                std::copy(hex.begin(), hex.end(), codes[i]);
                ++mended;
            }
        }
        line = lineEnd + 1;
    }
    return mended;
}

}  // namespace

int MendPdfTextMap(const QString& path, const QString& shownText, const QStringList& families)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QByteArray pdf = file.readAll();
    file.close();

    // The objects that fonts name as their ToUnicode map; each is a plain stream
    // (Qt writes these maps uncompressed: a compressed one is left alone).
    static const QRegularExpression reference(QStringLiteral("/ToUnicode (\\d+) 0 R"));
    QSet<QByteArray> objects;
    const QString latin = QString::fromLatin1(pdf);
    for (auto it = reference.globalMatch(latin); it.hasNext();)
        objects.insert(it.next().captured(1).toLatin1());
    if (objects.isEmpty())
        return 0;

    const QHash<char32_t, char32_t> replacement = ShownCharacterOfRadical(shownText, families);
    if (replacement.isEmpty())
        return 0;
    int mended = 0;
    for (const QByteArray& object : objects) {
        const qsizetype start = pdf.indexOf("\n" + object + " 0 obj\n");
        if (start < 0)
            continue;
        const qsizetype dictionaryEnd = pdf.indexOf("stream\n", start);
        const qsizetype streamEnd = pdf.indexOf("endstream", dictionaryEnd);
        if (dictionaryEnd < 0 || streamEnd < 0 ||
            pdf.mid(start, dictionaryEnd - start).contains("/Filter"))
            continue;
        char* data = pdf.data();
        mended += MendMap(data + dictionaryEnd + 7, data + streamEnd, replacement);
    }
    if (mended == 0)
        return 0;
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return -1;
    return mended;
}

}  // namespace tavrisk
