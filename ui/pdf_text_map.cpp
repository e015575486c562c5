// SPDX-License-Identifier: MIT
#include "pdf_text_map.h"

#include <QFile>
#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace tavrisk {
namespace {

// For a code point that a ToUnicode map names but the document does not show, the
// character of the document that one of the faces draws with the same glyph, if any:
// the character that was set there. A code point the document shows itself is kept,
// as is one whose glyph no shown character shares.
class ShownTwins {
public:
    ShownTwins(const QString& shownText, const QStringList& families)
    {
        for (const char32_t code : shownText.toUcs4())
            shown_.insert(code);
        for (const QString& family : families) {
            Face face{QRawFont::fromFont(QFont(family)), {}};
            if (!face.font.isValid())
                continue;
            for (const char32_t code : std::as_const(shown_))
                if (const quint32 glyph = GlyphOf(face.font, code))
                    face.shownByGlyph.insert(glyph, code);
            faces_.push_back(std::move(face));
        }
    }

    std::optional<char32_t> Of(char32_t code)
    {
        if (shown_.contains(code))
            return std::nullopt;
        if (const auto known = found_.constFind(code); known != found_.constEnd())
            return *known;
        std::optional<char32_t> twin;
        for (const Face& face : faces_) {
            const quint32 glyph = GlyphOf(face.font, code);
            if (glyph && face.shownByGlyph.contains(glyph)) {
                twin = face.shownByGlyph.value(glyph);
                break;
            }
        }
        found_.insert(code, twin);
        return twin;
    }

private:
    struct Face {
        QRawFont font;
        QHash<quint32, char32_t> shownByGlyph;
    };

    static quint32 GlyphOf(const QRawFont& font, char32_t code)
    {
        const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&code, 1));
        return glyphs.size() == 1 ? glyphs.front() : 0;
    }

    QSet<char32_t> shown_;
    std::vector<Face> faces_;
    QHash<char32_t, std::optional<char32_t>> found_;
};

QByteArray Hex4(char32_t code)
{
    return QByteArray::number(code, 16).toUpper().rightJustified(4, '0');
}

// Mends one ToUnicode map in place (its text between "stream" and "endstream"),
// returning the number of destinations replaced. A destination is the third entry
// of a bfrange line (one code, or an array of codes) or the second of a bfchar
// line; a range whose glyphs map to consecutive code points from a radical on is
// left as it is (the codes after the first would need a line of their own).
int MendMap(char* begin, char* end, ShownTwins& twins)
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
                // A surrogate is half of a pair: its character is not known alone.
                if (!ok || (code >= 0xD800 && code <= 0xDFFF))
                    continue;
                const std::optional<char32_t> twin = twins.Of(code);
                if (!twin || *twin > 0xFFFF)
                    continue;
                const QByteArray hex = Hex4(*twin);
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

    ShownTwins twins(shownText, families);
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
        mended += MendMap(data + dictionaryEnd + 7, data + streamEnd, twins);
    }
    if (mended == 0)
        return 0;
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return -1;
    return mended;
}

}  // namespace tavrisk
