#include "typed_text.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <utility>

namespace toolkit {

namespace {

// Letters and marks that fonts leave empty on purpose: the Hangul fillers, the Khmer
// inherent vowels, the Mongolian free variation selectors, the variation selectors and the
// combining grapheme joiner, and the Braille pattern without dots.
bool blankByDesign(char32_t c)
{
    return c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 ||
           (c >= 0x180B && c <= 0x180F) || c == 0x2800 || c == 0x3164 ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFFA0 || (c >= 0xE0100 && c <= 0xE01EF);
}

// The code point that starts at i, and how many code units it takes.
std::pair<char32_t, qsizetype> codePointAt(QStringView text, qsizetype i)
{
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(text[i], text[i + 1]), 2};
    return {text[i].unicode(), 1};
}

// The code point that ends just before i, and how many code units it takes.
std::pair<char32_t, qsizetype> codePointBefore(QStringView text, qsizetype i)
{
    if (text[i - 1].isLowSurrogate() && i >= 2 && text[i - 2].isHighSurrogate())
        return {QChar::surrogateToUcs4(text[i - 2], text[i - 1]), 2};
    return {text[i - 1].unicode(), 1};
}

bool isMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing;
}

// The explicit embeddings, overrides and isolates, with their terminators.
bool isDirectionControl(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool readsRightToLeft(char32_t c)
{
    const QChar::Direction direction = QChar::direction(c);
    return direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirAN;
}

// One character as the reader sees it, with at most four accents and a bounded length: the
// rest of a stack of marks, or of a run of joined pieces, is dropped.
QString tamed(QStringView character)
{
    constexpr int mostMarks = 4;
    constexpr int mostCodePoints = 16;
    QString kept;
    int marks = 0;
    int codePoints = 0;
    for (qsizetype i = 0; i < character.size() && codePoints < mostCodePoints;) {
        const auto [c, length] = codePointAt(character, i);
        if (!isMark(c) || ++marks <= mostMarks) {
            kept += character.mid(i, length);
            ++codePoints;
        }
        i += length;
    }
    return kept;
}

// Wraps one line in a first-strong isolate when it holds anything that reads right to left.
QString isolatedLine(const QString& line)
{
    for (qsizetype i = 0; i < line.size();) {
        const auto [c, length] = codePointAt(line, i);
        if (readsRightToLeft(c))
            return QChar(0x2068) + line + QChar(0x2069);
        i += length;
    }
    return line;
}

} // namespace

bool endsALine(char32_t c)
{
    return c == '\n' || c == '\r' || c == 0x0B || c == 0x0C || c == 0x1C || c == 0x1D ||
           c == 0x1E || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool drawsNothing(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return QChar::isSpace(c) || category == QChar::Other_Format || blankByDesign(c);
}

QString trimmedOfBlanks(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size()) {
        const auto [c, length] = codePointAt(text, start);
        if (!drawsNothing(c))
            break;
        start += length;
    }
    qsizetype end = text.size();
    while (end > start) {
        const auto [c, length] = codePointBefore(text, end);
        if (!drawsNothing(c))
            break;
        end -= length;
    }
    return text.mid(start, end - start);
}

QString shortened(const QString& text, int mostCharacters, int mostLines)
{
    // No character kept is longer than sixteen code points, so what lies beyond this much text
    // is never shown; the finder need not read it.
    const qsizetype readAtMost = static_cast<qsizetype>(mostCharacters + 1) * 32;
    QString head = text.left(readAtMost);
    if (head.size() < text.size() && head.back().isHighSurrogate())
        head.chop(1); // half an emoji is no character
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, head);
    QString shown;
    int count = 0;
    int lines = 1;
    qsizetype from = 0;
    while (characters.toNextBoundary() != -1) {
        const qsizetype to = characters.position();
        const QStringView character = QStringView(head).mid(from, to - from);
        const bool lineBreak = endsALine(character.front().unicode());
        if (++count > mostCharacters || (lineBreak && ++lines > mostLines))
            return shown + QChar(0x2026);
        shown += tamed(character);
        from = to;
    }
    return head.size() < text.size() ? shown + QChar(0x2026) : shown;
}

QString cutAtTooWideWord(const QString& text, const QFontMetricsF& metrics, qreal widest)
{
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !text.at(end).isSpace())
            ++end;
        const QString word = text.mid(start, end - start);
        if (metrics.horizontalAdvance(word) > widest)
            return text.left(start) + metrics.elidedText(word, Qt::ElideRight, widest);
        start = end + 1;
    }
    return text;
}

QString isolatedForSentence(const QString& text)
{
    QString result;
    QString line;
    for (qsizetype i = 0; i < text.size();) {
        const auto [c, length] = codePointAt(text, i);
        const QStringView piece = QStringView(text).mid(i, length);
        i += length;
        if (isDirectionControl(c))
            continue;
        if (endsALine(c)) {
            result += isolatedLine(line);
            result += piece;
            line.clear();
        } else {
            line += piece;
        }
    }
    return result + isolatedLine(line);
}

} // namespace toolkit
