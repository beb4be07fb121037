#include "reward/printed_summary.h"
#include "reward/summary_page.h"
#include "support/pdf.h"
#include "toolkit/pdf_print_job.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tallowmere;

namespace {

// Twips as the PDF counts them, in points.
constexpr double points(int twips)
{
    return twips / 20.0;
}

struct Word {
    QRectF box;
    QString text;
};

// The words of the page as a reader finds them, each with its box in points.
QList<Word> pdfWords(const QString& pdf)
{
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.-]+)\" yMin=\"([\\d.-]+)\" "
                       "xMax=\"([\\d.-]+)\" yMax=\"([\\d.-]+)\">([^<]*)<"));
    QList<Word> words;
    for (const QRegularExpressionMatch& m :
         word.globalMatch(pdfText(pdf, {QStringLiteral("-bbox")}))) {
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.append({QRectF(topLeft, bottomRight), m.captured(5)});
    }
    return words;
}

// The page's lines from the top down, each its words from the left, as they stand on the
// sheet. Letters from another font sit a little higher or lower on the same line.
QList<QList<Word>> pdfLines(const QString& pdf)
{
    QList<Word> words = pdfWords(pdf);
    std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        return a.box.center().y() < b.box.center().y();
    });
    QList<QList<Word>> lines;
    for (const Word& w : words) {
        if (lines.isEmpty() || w.box.center().y() - lines.last().first().box.center().y() > 3.0)
            lines.append(QList<Word>{});
        lines.last().append(w);
    }
    for (QList<Word>& line : lines) {
        std::stable_sort(line.begin(), line.end(),
                         [](const Word& a, const Word& b) { return a.box.left() < b.box.left(); });
    }
    return lines;
}

QString lineText(const QList<Word>& line)
{
    QStringList words;
    for (const Word& w : line)
        words << w.text;
    return words.join(QLatin1Char(' '));
}

// The printable area's left edge on the PDF, in points: where the job's origin lies.
double printableLeft()
{
    return toolkit::PdfPrintJob::pageLayout().paintRectPoints().left();
}

// The code points that the text layer's ToUnicode maps give the page's glyphs. A map may be
// stored plain or as a flate stream, which qUncompress reads behind a four-byte size hint.
QList<uint> textLayerCharacters(const QString& pdf)
{
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString data = QString::fromLatin1(file.readAll());
    const QRegularExpression stream(QStringLiteral("(?<!end)stream\\r?\\n(.*?)endstream"),
                                    QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression target(QStringLiteral("<([0-9A-Fa-f]{4})>"));
    QList<uint> characters;
    for (const QRegularExpressionMatch& s : stream.globalMatch(data)) {
        QString map = s.captured(1);
        if (!map.contains(QLatin1String("beginbf")))
            map =
                QString::fromLatin1(qUncompress(QByteArray::fromHex("00100000") + map.toLatin1()));
        const qsizetype entries = map.indexOf(QLatin1String("beginbf"));
        if (entries < 0)
            continue;
        // Each entry is a line: a range's first and last glyph, or a single glyph, then the
        // characters they stand for.
        int glyphs = 0;
        for (const QString& line : map.mid(entries).split(QLatin1Char('\n'))) {
            if (line.contains(QLatin1String("beginbfrange")))
                glyphs = 2;
            else if (line.contains(QLatin1String("beginbfchar")))
                glyphs = 1;
            int code = 0;
            for (const QRegularExpressionMatch& m : target.globalMatch(line)) {
                if (++code > glyphs)
                    characters << m.captured(1).toUInt(nullptr, 16);
            }
        }
    }
    return characters;
}

} // namespace

class TestPrintedPage : public QObject {
    Q_OBJECT
private slots:
    void linesStandWhereThePageSetsThem();
    void spacesCopyOutAsSpaces_data();
    void spacesCopyOutAsSpaces();
    void thePageStaysOnOneSheetForEveryName_data();
    void thePageStaysOnOneSheetForEveryName();

private:
    QString printed(const QString& names, int goes);

    QTemporaryDir output;
};

QString TestPrintedPage::printed(const QString& names, int goes)
{
    const QString pdf = output.filePath(QStringLiteral("page-%1.pdf").arg(goes));
    toolkit::PdfPrintJob job(pdf);
    if (!job.begin())
        return {};
    printSummary(job, names, goes);
    return job.end() ? pdf : QString();
}

// Every line starts 1100 twips inside the printable area; the title is set 1700 twips further
// in and the closing "the Tallowmere." 4600.
void TestPrintedPage::linesStandWhereThePageSetsThem()
{
    const QString pdf = printed(QStringLiteral("Ann"), 3);
    QVERIFY(!pdf.isEmpty());
    const QList<QList<Word>> lines = pdfLines(pdf);
    QCOMPARE(lines.size(), 18); // the lines of text, the empty ones left out
    const double margin = printableLeft() + points(1100);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Word& first = lines.at(i).first();
        double expected = margin;
        if (i == 0)
            expected += points(1700);
        else if (i == lines.size() - 1)
            expected += points(4600);
        QVERIFY2(std::abs(first.box.left() - expected) <= 1.5,
                 qPrintable(QStringLiteral("'%1' at %2 pt, not %3 pt")
                                .arg(first.text)
                                .arg(first.box.left())
                                .arg(expected)));
    }
    QCOMPARE(lines.first().first().text, QStringLiteral("The"));
    QCOMPARE(lines.at(1).first().text, QStringLiteral("Done"));
    QCOMPARE(lines.last().first().text, QStringLiteral("the"));
    QCOMPARE(lines.last().last().text, QStringLiteral("Tallowmere."));
}

void TestPrintedPage::spacesCopyOutAsSpaces_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("copied"); // a line as the page's text gives it
    QTest::newRow("one name") << "Ann"
                              << "Done by Ann in 3 goes, which is not bad at all.";
    QTest::newRow("names with spaces between them")
        << "Ann and Bo"
        << "Done by Ann and Bo in 3 goes, which is not bad at all.";
    QTest::newRow("a name with a tab in it")
        << "Ann\tBo"
        << "Done by Ann Bo in 3 goes, which is not bad at all.";
}

// Copied out of the PDF the page reads as words with spaces between them: no glyph of its text
// layer stands for a tab, whatever the reader makes of one.
void TestPrintedPage::spacesCopyOutAsSpaces()
{
    QFETCH(QString, names);
    QFETCH(QString, copied);
    const QString pdf = printed(names, 3);
    QVERIFY(!pdf.isEmpty());
    const QList<uint> characters = textLayerCharacters(pdf);
    QVERIFY2(characters.contains('D') && characters.contains('T'), "the text layer was read");
    QVERIFY(!characters.contains('\t'));
    const QString text = pdfText(pdf, {QStringLiteral("-raw")});
    QVERIFY2(text.contains(copied), qPrintable(text.left(200)));
    QVERIFY(text.contains(QStringLiteral("1. All green plants take in carbon dioxide")));
}

void TestPrintedPage::thePageStaysOnOneSheetForEveryName_data()
{
    QTest::addColumn<QString>("names");
    QTest::newRow("a pasted row of tabs") << QStringLiteral("A\t").repeated(500);
    QTest::newRow("eight lines of tabs") << (QString(300, QLatin1Char('\t')) + "\n").repeated(8);
    QTest::newRow("control characters")
        << QStringLiteral("Ann\x01\x02\x1b[2J\x7f\u0085\u009b").repeated(60);
    QTest::newRow("Devanagari") << QStringLiteral("नमस्ते दुनिया ").repeated(80);
    QTest::newRow("a long Arabic name") << QStringLiteral("محمد بن عبد الله ").repeated(50);
    QTest::newRow("a long Hebrew name") << QStringLiteral("שרה בת אברהם ").repeated(60);
    QTest::newRow("a Hebrew word wider than the line") << QStringLiteral("שרה").repeated(300);
    QTest::newRow("mixed scripts and digits")
        << QStringLiteral("Ann שרה 12 محمد ١٢ नमस्ते Bo ").repeated(30);
    QTest::newRow("many short lines") << QStringLiteral("Ann\r\nBo\n").repeated(20);
}

// Whatever the name(s), every glyph lies inside the printable area of one sheet, and every line
// of the page is there in order: the title, the "Done by" sentence beginning and ending with
// its own words, the paragraphs and the closing "the Tallowmere.".
void TestPrintedPage::thePageStaysOnOneSheetForEveryName()
{
    QFETCH(QString, names);
    const QString pdf = printed(names, 3);
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(pdfText(pdf).count(QLatin1Char('\f')), 1);
    const QRectF printable = toolkit::PdfPrintJob::pageLayout().paintRectPoints();
    const QRectF allowed = printable.adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const Word& w : pdfWords(pdf)) {
        QVERIFY2(allowed.contains(w.box),
                 qPrintable(QStringLiteral("'%1' at x %2 to %3, y %4 to %5 pt")
                                .arg(w.text)
                                .arg(w.box.left())
                                .arg(w.box.right())
                                .arg(w.box.top())
                                .arg(w.box.bottom())));
    }

    QStringList design;
    for (const PageLine& line : SummaryPage::lines(QString())) {
        if (!line.text.trimmed().isEmpty())
            design << line.text.simplified();
    }
    const QList<QList<Word>> lines = pdfLines(pdf);
    const qsizetype after = design.size() - 1; // the design's lines after the "Done by" line
    QVERIFY2(lines.size() > after + 1, qPrintable(QString::number(lines.size())));
    QCOMPARE(lineText(lines.first()), design.first());
    for (qsizetype i = 1; i <= after; ++i)
        QCOMPARE(lineText(lines.at(lines.size() - i)), design.at(design.size() - i));
    const QList<QList<Word>> doneBy = lines.mid(1, lines.size() - 1 - after);
    QVERIFY2(doneBy.size() <= 12, qPrintable(QString::number(doneBy.size())));
    // Each line read from the left: the sentence's own words keep their order around the names.
    QStringList doneByText;
    for (const QList<Word>& line : doneBy)
        doneByText << lineText(line);
    const QString sentence = doneByText.join(QLatin1Char(' '));
    QVERIFY2(sentence.startsWith(QStringLiteral("Done by ")), qPrintable(sentence));
    QVERIFY2(sentence.endsWith(QStringLiteral(" in 3 goes, which is not bad at all.")),
             qPrintable(sentence));
}

QTEST_MAIN(TestPrintedPage)
#include "tst_printed_page.moc"
