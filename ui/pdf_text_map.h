// SPDX-License-Identifier: MIT
#pragma once
// The text layer of a PDF that Qt has written, put right where Qt maps a glyph to
// another character than the one that was set.
//
// Why: Qt's PDF writer (6.4) does not record which character each glyph came
// from. It writes each embedded font's ToUnicode map by reading the font's own
// character map backwards, and where several code points share one glyph it keeps
// the lowest. Noto CJK draws each Kangxi radical (U+2F00 …) and many CJK radicals
// supplement forms (U+2E80 …) with the very glyph of the ideograph, so 工 日 力 长
// come out as ⼯ ⽇ ⼒ ⻓; it draws the full-width tilde ～ (U+FF5E) with the glyph of
// the wave dash 〜 (U+301C), so "0.5～0.6" comes out as "0.5〜0.6". The page shows
// the right glyphs, but a search for 日期 or 0.5～0.6 finds nothing and copied text
// is wrong.
//
// The mend: each code point named in a ToUnicode map that the document does not
// show, and that a face draws with the glyph of a character the document does show,
// is replaced by that character, so the map says what the page shows. The code
// points are written as four hex digits either way, so the file keeps its length
// and every offset in it.

#include <QString>
#include <QStringList>

namespace tavrisk {

// Mends the PDF at `path`, whose text is `shownText`, set in `families` (the
// faces whose character maps may share a glyph between several code points). Returns the number of
// mappings mended, or -1 when the file could not be read or written.
int MendPdfTextMap(const QString& path, const QString& shownText, const QStringList& families);

}  // namespace tavrisk
