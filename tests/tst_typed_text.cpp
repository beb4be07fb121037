/*
 * Checks functions that trim, shorten and isolate typed text, and one that cuts a word too wide
 * for its place. Each table-driven test takes its rows from the function of the same name ending
 * in _data and compares one call with the expected string. Many rows turn on UTF-16, where an
 * emoji is two code units, so that counting or cutting by unit gives a wrong string. The last test
 * has no table, because its widths depend on the font.
 */
#include "toolkit/typed_text.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QTest>

namespace {

const QChar ellipsis(0x2026);
const QChar fsi(0x2068);
const QChar pdi(0x2069);

} // namespace

class TestTypedText : public QObject {
    Q_OBJECT
private slots:
    void trimming_data();
    void trimming();
    void shortening_data();
    void shortening();
    void isolating_data();
    void isolating();
    void aTooWideWordIsCutWhereItReachesTheWidth();
};

void TestTypedText::trimming_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("nothing") << ""
                             << "";
    QTest::newRow("a word") << "Ann"
                            << "Ann";
    QTest::newRow("spaces and tabs") << " \tAnn \r\n"
                                     << "Ann";
    QTest::newRow("zero-width characters")
        << QStringLiteral("\u200b\ufeffAnn\u200d\u2060") << "Ann";
    // These look blank but are not white space to Unicode, so QChar::isSpace alone would leave
    // them in place.
    QTest::newRow("blank letters") << QStringLiteral("\u3164\u115fAnn\u2800\uffa0") << "Ann";
    QTest::newRow("a variation selector outside the basic plane")
        << QStringLiteral("Ann") + QString::fromUcs4(U"\U000E0100") << "Ann";
    QTest::newRow("an emoji at the end stays")
        << QStringLiteral("Ann 😀") << QStringLiteral("Ann 😀");
    QTest::newRow("a lone surrogate stays") << QString(QChar(0xd83d)) << QString(QChar(0xd83d));
    QTest::newRow("blanks inside stay")
        << QStringLiteral("A\u200b\u3164n") << QStringLiteral("A\u200b\u3164n");
    // The length 4 counts the NUL; without it fromUtf16 would stop there and the row would test
    // three plain characters.
    QTest::newRow("a NUL is something typed")
        << QString::fromUtf16(u"QX7\0", 4) << QString::fromUtf16(u"QX7\0", 4);
}

void TestTypedText::trimming()
{
    QFETCH(QString, typed);
    QFETCH(QString, trimmed);
    QCOMPARE(toolkit::trimmedOfBlanks(typed), trimmed);
}

void TestTypedText::shortening_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short enough") << "abc" << 3 << 1 << "abc";
    QTest::newRow("one too many") << "abcd" << 3 << 1 << QStringLiteral("abc") + ellipsis;
    QTest::newRow("an emoji is one character and is never split")
        << QStringLiteral("😀😀😀😀") << 2 << 1 << QStringLiteral("😀😀") + ellipsis;
    QTest::newRow("a family emoji is one character")
        << QStringLiteral("👩‍👩‍👧x") << 1 << 1
        << QStringLiteral("👩‍👩‍👧") + ellipsis;
    // Two characters are within the limit of 5, so no ellipsis is added although six of the ten
    // accents go.
    QTest::newRow("a letter keeps four of its accents")
        << QStringLiteral("a") + QString(10, QChar(0x0301)) + QStringLiteral("b") << 5 << 1
        << QStringLiteral("a") + QString(4, QChar(0x0301)) + QStringLiteral("b");
    QTest::newRow("a line too many") << "a\nb\nc" << 10 << 2 << QStringLiteral("a\nb") + ellipsis;
    QTest::newRow("a CRLF is one line break") << "a\r\nb" << 10 << 2 << "a\r\nb";
    // The whole run joins into one character, so the limit of 3 alone would not cut it. What is
    // kept is 2 + 7 * 3 + 1 = 24 code units, ending on a joiner.
    QTest::newRow("a joined run longer than anything read")
        << QStringLiteral("👩") + QStringLiteral("\u200d👩").repeated(500) << 3 << 1
        << QStringLiteral("👩") + QStringLiteral("\u200d👩").repeated(7) + QChar(0x200d) + ellipsis;
    // After the one-unit x each U+1D167 takes two units, so a cut after an even number of units
    // would split a pair. Four marks stay, as with the accents above, but here an ellipsis
    // follows.
    QTest::newRow("reading stops between the halves of a character, not inside one")
        << QStringLiteral("x") + QString::fromUcs4(U"\U0001D167").repeated(100) << 2 << 1
        << QStringLiteral("x") + QString::fromUcs4(U"\U0001D167").repeated(4) + ellipsis;
}

void TestTypedText::shortening()
{
    QFETCH(QString, text);
    QFETCH(int, characters);
    QFETCH(int, lines);
    QFETCH(QString, shown);
    QCOMPARE(toolkit::shortened(text, characters, lines), shown);
}

void TestTypedText::isolating_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("isolated");
    QTest::newRow("left to right is unchanged") << "Ann & Bo 12"
                                                << "Ann & Bo 12";
    QTest::newRow("Hebrew") << QStringLiteral("שרה") << fsi + QStringLiteral("שרה") + pdi;
    QTest::newRow("Arabic letters")
        << QStringLiteral("Ann محمد") << fsi + QStringLiteral("Ann محمد") + pdi;
    // Arabic digits alone are enough to have the line isolated; the 12 in the first row is not.
    QTest::newRow("Arabic digits")
        << QStringLiteral("Bo ١٢") << fsi + QStringLiteral("Bo ١٢") + pdi;
    QTest::newRow("an override is left out") << QStringLiteral("A\u202enn") << "Ann";
    QTest::newRow("embeddings and isolates are left out")
        << QStringLiteral("\u202bA\u202c\u2067n\u2069\u2066n\u2068") << "Ann";
    // The line breaks stay outside the isolate, because an isolate cannot reach past the end of
    // its paragraph.
    QTest::newRow("each line on its own")
        << QStringLiteral("Ann\nשרה\r\nBo")
        << QStringLiteral("Ann\n") + fsi + QStringLiteral("שרה") + pdi + QStringLiteral("\r\nBo");
}

void TestTypedText::isolating()
{
    QFETCH(QString, text);
    QFETCH(QString, isolated);
    QCOMPARE(toolkit::isolatedForSentence(text), isolated);
}

void TestTypedText::aTooWideWordIsCutWhereItReachesTheWidth()
{
    const QFontMetricsF metrics(QApplication::font());
    const QString words = QStringLiteral("Ann and Bo");
    QCOMPARE(toolkit::cutAtTooWideWord(words, metrics, metrics.horizontalAdvance(words)), words);
    const QString cut = toolkit::cutAtTooWideWord(
        QStringLiteral("Ann ") + QString(500, QLatin1Char('W')) + QStringLiteral(" Bo"), metrics,
        200);
    QVERIFY(cut.startsWith(QStringLiteral("Ann WW")));
    QVERIFY(cut.endsWith(ellipsis));
    // Leaving out the four characters of "Ann " holds the limit of 200 against the long word and
    // its ellipsis, not against the whole text.
    QVERIFY(metrics.horizontalAdvance(cut.mid(4)) <= 200);
}

QTEST_MAIN(TestTypedText)
#include "tst_typed_text.moc"
