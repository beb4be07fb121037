#include "reward/printed_summary.h"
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
    double left;
    double top;
    QString text;
};

// The page's lines from the top down, each its words from the left, as a reader finds them.
QList<QList<Word>> pdfLines(const QString& pdf)
{
    const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                                 "xMax=\"[\\d.]+\" yMax=\"[\\d.]+\">([^<]*)<"));
    const QString boxes = pdfText(pdf, {QStringLiteral("-bbox")});
    QList<QList<Word>> lines;
    for (const QRegularExpressionMatch& m : word.globalMatch(boxes)) {
        const Word w{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)};
        if (lines.isEmpty() || std::abs(lines.last().first().top - w.top) > 1.0)
            lines.append(QList<Word>{});
        lines.last().append(w);
    }
    return lines;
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
        QVERIFY2(std::abs(first.left - expected) <= 1.5,
                 qPrintable(QStringLiteral("'%1' at %2 pt, not %3 pt")
                                .arg(first.text)
                                .arg(first.left)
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

QTEST_MAIN(TestPrintedPage)
#include "tst_printed_page.moc"
