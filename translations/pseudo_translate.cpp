// Makes the pseudo-translation from the translation template: every text comes out at least
// 30 % longer, so that the screens can be checked for room before a real translation exists.
// Words are stretched letter by letter and stay words, so that a word always stretches the
// same way wherever it stands; access keys, placeholders and white space are kept as they are,
// and so are the numbers the program reads.
//
// Usage: pseudo_translate <template.ts> <language> <output.ts>

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double growth = 1.3;
const QChar padding = QLatin1Char('~');

bool marksAccessKey(const QString& text, qsizetype at)
{
    return text[at] == QLatin1Char('&') && at + 1 < text.size() && text[at + 1].isLetter();
}

// A "&" that marks an access key is not drawn, and "&&" is drawn as one "&".
qsizetype drawnLength(const QString& text)
{
    qsizetype length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (marksAccessKey(text, i) || text.mid(i, 2) == QLatin1String("&&"))
            ++i;
        ++length;
    }
    return length;
}

// Doubles letters spread evenly over the word, so it reads on: "plants" becomes "plaantss".
QString stretchWord(const QString& word)
{
    const qsizetype letters =
        std::count_if(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
    const auto extra = static_cast<qsizetype>(std::ceil(letters * (growth - 1)));
    QString stretched;
    qsizetype letter = 0;
    for (const QChar c : word) {
        stretched += c;
        if (!c.isLetter())
            continue;
        if ((letter + 1) * extra / letters > letter * extra / letters)
            stretched += c;
        ++letter;
    }
    return stretched;
}

// A placeholder: %1 to %99, %L1, or %n.
qsizetype placeholderLength(const QString& text, qsizetype at)
{
    qsizetype end = at + 1;
    if (end < text.size() && (text[end] == QLatin1Char('L')))
        ++end;
    if (end < text.size() && text[end] == QLatin1Char('n'))
        return end + 1 - at;
    const qsizetype digits = end;
    while (end < text.size() && text[end].isDigit())
        ++end;
    return end > digits ? end - at : 0;
}

// A text of digits only is a number the program reads, such as which occurrence of a word a
// blank covers, and is never shown: it stays as it is.
bool isNumber(const QString& text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

QString pseudoTranslate(const QString& source)
{
    if (isNumber(source))
        return source;
    QString result;
    qsizetype i = 0;
    while (i < source.size()) {
        const QChar c = source[i];
        if (c == QLatin1Char('%')) {
            if (const qsizetype length = placeholderLength(source, i)) {
                result += source.mid(i, length);
                i += length;
                continue;
            }
        }
        if (c == QLatin1Char('&') && i + 1 < source.size() && source[i + 1] == c) {
            result += QStringLiteral("&&");
            i += 2;
            continue;
        }
        // A word with any access key marks inside it.
        qsizetype end = i;
        while (end < source.size() && (source[end].isLetter() || marksAccessKey(source, end)))
            ++end;
        if (end > i) {
            result += stretchWord(source.mid(i, end - i));
            i = end;
            continue;
        }
        result += c;
        ++i;
    }
    // White space and punctuation do not stretch: what is still missing goes on the end, in
    // front of any white space the text ends with.
    const auto wanted = static_cast<qsizetype>(std::ceil(drawnLength(source) * growth));
    const qsizetype missing = wanted - drawnLength(result);
    if (missing > 0) {
        qsizetype tail = result.size();
        while (tail > 0 && result[tail - 1].isSpace())
            --tail;
        result.insert(tail, QString(missing, padding));
    }
    return result;
}

// A text that counts has a form for each number its language tells apart; the made-up English
// tells apart one and more, as English does, and stretches both alike.
void writeNumerusForms(QXmlStreamWriter& out, const QString& translation)
{
    out.writeStartElement(QStringLiteral("translation"));
    for (int form = 0; form < 2; ++form)
        out.writeTextElement(QStringLiteral("numerusform"), translation);
    out.writeEndElement();
}

// Copies the template, filling in every translation and naming the language.
bool writePseudoTranslation(QXmlStreamReader& in, QXmlStreamWriter& out, const QString& language)
{
    QString source;
    bool counts = false;
    while (!in.atEnd()) {
        in.readNext();
        if (in.isStartElement() && in.name() == QLatin1String("TS")) {
            out.writeStartElement(QStringLiteral("TS"));
            for (const QXmlStreamAttribute& attribute : in.attributes()) {
                if (attribute.name() != QLatin1String("language"))
                    out.writeAttribute(attribute);
            }
            out.writeAttribute(QStringLiteral("language"), language);
        } else if (in.isStartElement() && in.name() == QLatin1String("message")) {
            counts = in.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            out.writeCurrentToken(in);
        } else if (in.isStartElement() && in.name() == QLatin1String("source")) {
            source = in.readElementText();
            out.writeTextElement(QStringLiteral("source"), source);
        } else if (in.isStartElement() && in.name() == QLatin1String("translation")) {
            in.skipCurrentElement();
            if (counts)
                writeNumerusForms(out, pseudoTranslate(source));
            else
                out.writeTextElement(QStringLiteral("translation"), pseudoTranslate(source));
        } else if (!in.isStartDocument() && !in.isDTD()) {
            out.writeCurrentToken(in);
        }
    }
    return !in.hasError();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fputs("usage: pseudo_translate <template.ts> <language> <output.ts>\n", stderr);
        return 2;
    }
    QFile templateFile(args[1]);
    QFile output(args[3]);
    if (!templateFile.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "pseudo_translate: cannot read %s or write %s\n", qPrintable(args[1]),
                     qPrintable(args[3]));
        return 1;
    }
    QXmlStreamReader in(&templateFile);
    QXmlStreamWriter out(&output);
    out.writeStartDocument();
    out.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    if (!writePseudoTranslation(in, out, args[2])) {
        std::fprintf(stderr, "pseudo_translate: %s: %s\n", qPrintable(args[1]),
                     qPrintable(in.errorString()));
        return 1;
    }
    return 0;
}
