/*
 * Tests the printed summary page from its text to the printer, and the password that guards
 * printing. One group hands printSummary a recording job and compares the lines it was given;
 * another lets it write real PDFs and reads them back with pdftotext. The print server tests
 * follow a page that gets no reply or finds no print library, and the last groups store, damage
 * and type passwords. PDF tests call begin, then printSummary, then end, and read error() after a
 * refusal. The tests share settings files, which init() empties before each run so that the
 * delivered password holds again.
 */
#include "reward/frm_smiley.h"
#include "reward/print_password.h"
#include "reward/printed_summary.h"
#include "state/screen_flow.h"
#include "support/file_size_limit.h"
#include "support/pdf.h"
#include "support/printing.h"
#include "support/pupil_settings.h"
#include "support/recording_print_job.h"
#include "support/school_settings.h"
#include "support/scripted_dialogs.h"
#include "support/text_file.h"
#include "toolkit/cups_library.h"
#include "toolkit/pdf_print_job.h"
#include "toolkit/twips.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace tallowmere;
using toolkit::Answer;

using tallowmere::test::fileBytes;
using tallowmere::test::writeFile;

namespace {

// Its bytes are what matter: tests put it where a page or another file already stands and compare
// the file with it afterwards. A newly printed page has other contents, so an early overwrite
// shows at once.
const QByteArray previousPage = QByteArrayLiteral("%PDF-1.4 the page printed before\n%%EOF\n");

// What stands in a folder besides its own entries, temporary files included.
QStringList entries(const QString& folder)
{
    // QDir leaves out dot files unless Hidden is given, and FIFOs, devices and broken links unless
    // System is given. Without the two flags a leftover hidden temporary file, the FIFO or the
    // dangling link would be missing from the list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data is
// not a test itself but fills the table for the slot of the same name, which then runs once for
// each row.
class TestPrinting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void verdicts_data();
    void verdicts();
    void pageLines();
    void pdfPageReadsBackInOrder();
    void longNamesStayOnThePage();
    void unwritablePdfIsAFailure();
    void pdfPathsThatAreNoPlainFileAreLeftAlone_data();
    void pdfPathsThatAreNoPlainFileAreLeftAlone();
    void aNewPageReplacesThePreviousOneWhole();
    void aPageThatCannotBeWrittenWholeKeepsThePreviousOne();
    void aPrintServerThatNeverAnswersIsGivenUpOn();
    void aComputerWithoutThePrintSystemSaysPrintingIsNotInstalled();

    void deliveredPasswordIsRightAndCaseMatters_data();
    void deliveredPasswordIsRightAndCaseMatters();
    void aNewPasswordReplacesTheOldOne();
    void setPrintPasswordOption_data();
    void setPrintPasswordOption();
    void damagedSettings_data();
    void damagedSettings();
    void schoolsPasswordWinsOverAUsers();

    void dialogue_data();
    void dialogue();
    void promptIsExactAndMasked();

private:
    // Holds the per-user settings. The --set-print-password test also gives this folder to the
    // child process as XDG_CONFIG_HOME, so the path init() chooses below it must be the one the
    // child arrives at by itself.
    QTemporaryDir userConfig;
    SchoolSettings school;
    // Shared by the tests that need nothing but a place for a PDF, each with its own file name.
    // Tests that list a folder's entries make a folder of their own, since leftovers here would
    // spoil the comparison.
    QTemporaryDir output;
};

void TestPrinting::initTestCase()
{
    // QSettings builds its default paths from the organisation and application names. They are the
    // same two names that stand in the settings path in init().
    QCoreApplication::setOrganizationName(QStringLiteral("Zelbrook"));
    QCoreApplication::setApplicationName(QStringLiteral("tallowmere"));
}

void TestPrinting::init()
{
    // Set before every test: a test that starts the whole program moves them to its own.
    tallowmere::usePupilSettingsFile(
        userConfig.filePath(QStringLiteral("Zelbrook/tallowmere.ini")));
    school.use();
    // A school password left by schoolsPasswordWinsOverAUsers would take precedence in the tests
    // after it, and the dialogue rows that type QX7 would then be told they are wrong.
    QVERIFY(school.write({}));
    QSettings s = pupilSettings();
    // Removes a password stored by an earlier test, so that QX7 is right again. The sync writes
    // the emptied settings out, where the child process started by one of the tests can read them.
    s.clear();
    s.sync();
}

void TestPrinting::verdicts_data()
{
    QTest::addColumn<int>("goes");
    QTest::addColumn<QString>("line");
    // Begins with a space because the rows append it straight to the number: "Done by Ann in 4"
    // becomes "Done by Ann in 4 goes.  Maybe you should…". The two spaces after the full stop are
    // part of the exact comparison.
    const QString revision =
        QStringLiteral(" goes.  Maybe you should do a bit more revision. . . .");
    // The rows stand on both sides of each change of verdict: 1 alone gets the singular "go" and
    // the praise, 2 and 3 are "not bad", and from 4 on revision is advised. 0 gets the revision
    // line too, so a test such as "fewer than 2" for the praise would fail here.
    QTest::newRow("1") << 1 << "Done by Ann in 1 go. . . Well Done!";
    QTest::newRow("2") << 2 << "Done by Ann in 2 goes, which is not bad at all.";
    QTest::newRow("3") << 3 << "Done by Ann in 3 goes, which is not bad at all.";
    QTest::newRow("4") << 4 << "Done by Ann in 4" + revision;
    QTest::newRow("12") << 12 << "Done by Ann in 12" + revision;
    QTest::newRow("0") << 0 << "Done by Ann in 0" + revision;
}

void TestPrinting::verdicts()
{
    QFETCH(int, goes);
    QFETCH(QString, line);
    RecordingPrintJob job;
    printSummary(job, QStringLiteral("Ann"), goes);
    // The job records blank lines as well: four lines of 25 points, title included, and an empty
    // one of 9 points come first, which puts the verdict at index 5. A line added above it on the
    // page moves this index.
    QCOMPARE(job.lines.at(5).text, line);
}

void TestPrinting::pageLines()
{
    RecordingPrintJob job;
    // The ampersand has to reach the page as typed, neither dropped as a shortcut marker nor
    // doubled.
    printSummary(job, QStringLiteral("Ann & Bo"), 1);
    const QString empty;
    // Each entry is the font size in points, the indent in twips and the text. At 20 twips to the
    // point the title's 1700 is 85 points and the closing line's 4600 is 230. Trailing spaces in
    // the text count, because whole lines are compared.
    const PrintedPage expected{
        {25, 0, empty},
        {25, 0, empty},
        {25, 1700, "The Tallowmere."},
        {25, 0, empty},
        {9, 0, empty},
        {9, 0, "Done by Ann & Bo in 1 go. . . Well Done!"},
        {9, 0, empty},
        {12, 0, empty},
        {12, 0, "1.   All green plants take in carbon dioxide in a process called "},
        {12, 0, "photosynthesis.  They use this gas together with water to "},
        {12, 0, "make carbohydrates such as glucose."},
        {12, 0, empty},
        {12, 0, "2.   Animals eat plants.  Some animals eat other animals.  "},
        {12, 0, "This means that the carbon taken in by plants eventually "},
        {12, 0, "gets in to all animals."},
        {12, 0, empty},
        {12, 0, "3.   Animals and plants give out carbon as carbon dioxide as "},
        {12, 0, "they respire."},
        {12, 0, empty},
        {12, 0, "4.   Dead animals and plants are decomposed by bacteria and "},
        {12, 0, "fungi.  The carbon they contained is given out as the bacteria "},
        {12, 0, "and fungi respire."},
        {12, 0, empty},
        {12, 0, "5.   Power stations, factories, houses and anything else which "},
        {12, 0, "burn fuel give out carbon dioxide.  This is called combustion."},
        {12, 0, empty},
        {12, 0, "1, 2, 3, 4 and 5 go on all the time without stopping.  The "},
        {12, 0, "carbon circulates and we have: "},
        {20, 4600, "the Tallowmere."},
        {9, 0, empty},
    };
    // Must come before the loop: QCOMPARE leaves the function when it fails, so the loop never
    // indexes past the end of a shorter list.
    QCOMPARE(job.lines.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const PrintedLine& a = job.lines[i];
        const PrintedLine& e = expected[i];
        QVERIFY2(a == e, qPrintable(QStringLiteral("line %1: %2 pt at %3 '%4'")
                                        .arg(i + 1)
                                        .arg(a.points)
                                        .arg(a.x)
                                        .arg(a.text)));
    }
}

void TestPrinting::pdfPageReadsBackInOrder()
{
    const QString pdf = output.filePath(QStringLiteral("page.pdf"));
    toolkit::PdfPrintJob job(pdf);
    QVERIFY(job.begin());
    // Names are plain text. If they were taken as rich text, the tags would vanish from the page
    // and the second piece looked for below would not be found.
    printSummary(job, QStringLiteral("<b>Ann</b> & Bo"), 3);
    QVERIFY(job.end());

    // The -layout option keeps words that share a line on the sheet together in the output, which
    // the pieces of several words below depend on.
    const QString text = pdfText(pdf, {QStringLiteral("-layout")});
    QVERIFY2(!text.isEmpty(), "pdftotext (poppler-utils) reads the page");
    // pdftotext ends each page with a form feed, so a single one means a single sheet.
    QCOMPARE(text.count(QLatin1Char('\f')), 1);
    const QStringList inOrder{"The Tallowmere.",
                              "Done by <b>Ann</b> & Bo in 3 goes, which is not bad at all.",
                              "1.",
                              "photosynthesis.",
                              "2.",
                              "3.",
                              "4.",
                              "5.",
                              "carbon circulates and we have:",
                              "the Tallowmere."};
    // Each search starts behind the piece found before it, so a piece that stands too early on the
    // page counts as missing. If "The Tallowmere." is found at offset 10, its 15 characters move
    // the next search to 25.
    qsizetype at = 0;
    for (const QString& piece : inOrder) {
        const qsizetype found = text.indexOf(piece, at);
        QVERIFY2(found >= 0, qPrintable(QStringLiteral("'%1' after offset %2").arg(piece).arg(at)));
        at = found + piece.size();
    }
}

void TestPrinting::longNamesStayOnThePage()
{
    const QString pdf = output.filePath(QStringLiteral("long.pdf"));
    // Pupil0 to Pupil59 make 469 characters once trimmed, far more than one line holds, so the
    // sentence has to be wrapped or otherwise fitted in.
    QString names;
    for (int i = 0; i < 60; ++i)
        names += QStringLiteral("Pupil%1 ").arg(i);
    toolkit::PdfPrintJob job(pdf);
    QVERIFY(job.begin());
    printSummary(job, names.trimmed(), 5);
    QVERIFY(job.end());

    // Every word's box lies inside the page's.
    const QString boxes = pdfText(pdf, {QStringLiteral("-bbox")});
    // The -bbox output gives the page's size and each word's box in the same units, so the two can
    // be compared without conversion.
    const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    const QRegularExpressionMatch size = page.match(boxes);
    QVERIFY(size.hasMatch());
    const double width = size.captured(1).toDouble();
    const double height = size.captured(2).toDouble();
    const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                                 "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)<"));
    int words = 0;
    for (const QRegularExpressionMatch& m : word.globalMatch(boxes)) {
        ++words;
        QVERIFY2(m.captured(3).toDouble() <= width && m.captured(4).toDouble() <= height,
                 qPrintable(m.captured(5)));
    }
    // Keeps the loop from passing because it matched nothing. The names alone give 60 words, so
    // more than 60 means that other text of the page was read as well.
    QVERIFY(words > 60);
    // The last name, matched as a whole word between its tags, shows that the list was not cut
    // short to make it fit.
    QVERIFY(boxes.contains(QLatin1String(">Pupil59<")));
    QCOMPARE(boxes.count(QLatin1String("<page ")), 1);
}

void TestPrinting::unwritablePdfIsAFailure()
{
    // The folder does not exist, so the failure has to come from begin(), before anything is
    // drawn, and the error has to name the path for whoever reads the message.
    toolkit::PdfPrintJob job(QStringLiteral("/nonexistent-folder/page.pdf"));
    QVERIFY(!job.begin());
    QVERIFY(job.error().contains(QLatin1String("/nonexistent-folder/page.pdf")));
}

void TestPrinting::pdfPathsThatAreNoPlainFileAreLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("told");
    QTest::newRow("a link to another file") << "link"
                                            << "is a link to another file";
    // A link whose target is missing looks like no file at all to a check that follows links, so
    // the path has to be examined as a link before it is taken to be free.
    QTest::newRow("a link to nothing yet") << "dangling link"
                                           << "is a link to another file";
    QTest::newRow("a FIFO") << "fifo"
                            << "is not a plain file";
    QTest::newRow("a folder") << "folder"
                              << "is a folder";
    QTest::newRow("a device") << "device"
                              << "is not a plain file";
}

// The setting's path is refused, and named, when it is not a plain file: a link planted there
// is not written through (as root it could overwrite any file), and a FIFO does not hold the
// window up waiting for a reader.
void TestPrinting::pdfPathsThatAreNoPlainFileAreLeftAlone()
{
    QFETCH(QString, kind);
    QFETCH(QString, told);
    QTemporaryDir folder;
    const QString victim = folder.filePath(QStringLiteral("passwd"));
    QVERIFY(writeFile(victim, previousPage));
    QString path = folder.filePath(QStringLiteral("summary.pdf"));
    // Puts the row's kind of entry at the path. The last branch points at /dev/null instead,
    // because creating a device node takes root's rights.
    if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(victim, path));
    else if (kind == QLatin1String("dangling link"))
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("elsewhere.pdf")), path));
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else
        path = QStringLiteral("/dev/null");
    const QStringList before = entries(folder.path());

    toolkit::PdfPrintJob job(path);
    // The refusal comes from begin(). In the FIFO row it matters that the call returns at all,
    // since a plain open for writing would block until somebody reads.
    QVERIFY(!job.begin());
    QVERIFY2(job.error().contains(path) && job.error().contains(told), qPrintable(job.error()));
    QCOMPARE(fileBytes(victim), previousPage);
    // The same names before and after show that the odd entry was not removed and that no
    // temporary file was left beside it.
    QCOMPARE(entries(folder.path()), before);
}

// Until the new page is complete the previous one stays whole where it was, so a program
// killed while writing leaves a page, never an empty file; the new page keeps the file's
// permissions and leaves no temporary file behind.
void TestPrinting::aNewPageReplacesThePreviousOneWhole()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("summary.pdf"));
    QVERIFY(writeFile(pdf, previousPage));
    // Mode 0640 differs from the 0644 that a new file usually gets, so permissions that were not
    // carried over to the new page would show.
    QVERIFY(QFile::setPermissions(pdf, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

    toolkit::PdfPrintJob job(pdf);
    QVERIFY(job.begin());
    printSummary(job, QStringLiteral("Ann"), 1);
    // The whole page has been drawn by now, yet the file still has its old bytes; only end() may
    // put the new page in place.
    QCOMPARE(fileBytes(pdf), previousPage);
    QVERIFY(job.end());

    const QByteArray page = fileBytes(pdf);
    QVERIFY(page.startsWith("%PDF-"));
    QVERIFY(page.trimmed().endsWith("%%EOF"));
    QVERIFY(pdfText(pdf).contains(QLatin1String("Done by Ann in 1 go")));
    // Besides the owner bits, QFile reports the rights of the current user as the User bits. These
    // were not among the flags set above, so they are masked out before the comparison.
    QCOMPARE(QFile::permissions(pdf) & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    QCOMPARE(entries(folder.path()), QStringList{QStringLiteral("summary.pdf")});
}

void TestPrinting::aPageThatCannotBeWrittenWholeKeepsThePreviousOne()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("summary.pdf"));
    QVERIFY(writeFile(pdf, previousPage));
    toolkit::PdfPrintJob job(pdf);
    QVERIFY(job.begin());
    printSummary(job, QStringLiteral("Ann"), 1);
    {
        // The page is drawn before the limit begins, so it is end() that has to notice the failed
        // write and return false. The inner block ends the limit before the files are looked at.
        const FileSizeLimit limit(2048);
        QVERIFY(!job.end());
    }
    QVERIFY2(job.error().contains(pdf), qPrintable(job.error()));
    QCOMPARE(fileBytes(pdf), previousPage);
    QCOMPARE(entries(folder.path()), QStringList{QStringLiteral("summary.pdf")});
}

// A print server that takes the connection and then never says a word: the window goes on
// working while the page waits ("Printing" shown, the buttons held), and then the pupil is
// told that the printer does not answer and may try again.
void TestPrinting::aPrintServerThatNeverAnswersIsGivenUpOn()
{
    QTcpServer silent;
    // Without a port number listen() takes a free one, which serverPort() then reports. No code
    // here accepts or answers a connection, but the system completes it all the same, so the
    // client sees a server that is there and silent.
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    const QByteArray server = "127.0.0.1:" + QByteArray::number(silent.serverPort());
    const QByteArray saved = qgetenv("CUPS_SERVER");
    // Has to be set before the button press below starts the printing, so that the page goes to
    // the silent server and not to a real printer.
    qputenv("CUPS_SERVER", server);
    Program program;
    FrmSmiley& smiley = pressPrintText(program, QStringLiteral("Ann"));

    QVERIFY(!smiley.Command3D1->isEnabled());
    QVERIFY(!smiley.Command3D2->isEnabled());
    QVERIFY(!smiley.Command3D3->isEnabled());
    QCOMPARE(smiley.Label2->caption(), QStringLiteral("Printing the page…"));
    // Keeps the event loop running for half a second. No message may appear in that time, which
    // shows that the program is really waiting and has not given up at once.
    QTest::qWait(500);
    QVERIFY(program.dialogs.messages.isEmpty());
    // Still following the pointer, and its timer still ticking, while it waits.
    const QPoint strip(toolkit::toWholePixels(60), toolkit::toWholePixels(6100));
    // Puts the pointer outside the window first, so that the next move is a real change of
    // position. The strip's place is given in the client area's coordinates and has to be mapped
    // to the window's, which mouseMove expects.
    QTest::mouseMove(smiley.windowHandle(), QPoint(-5, -5));
    QTest::mouseMove(smiley.windowHandle(), smiley.client()->mapTo(&smiley, strip));
    QTRY_VERIFY(smiley.shpWink->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!smiley.shpWink->isVisible(), 5000);
    QVERIFY(program.dialogs.messages.isEmpty());

    QVERIFY(printingEnded(program));
    // Put back before the checks that follow, because a failing one leaves the function at once
    // and later tests would inherit the silent server's address.
    qputenv("CUPS_SERVER", saved);
    QCOMPARE(program.dialogs.messages.size(), 1);
    QVERIFY2(program.dialogs.messages.first().text.endsWith(
                 QLatin1String("The printer does not answer.")),
             qPrintable(program.dialogs.messages.first().text));
    // Giving up must leave the pupil on the same screen with its buttons and prompt restored, so
    // that printing can be tried again.
    QCOMPARE(toolkit::Screens::instance().state<FrmSmiley>(), toolkit::ScreenState::Shown);
    QVERIFY(smiley.Command3D1->isEnabled());
    QVERIFY(smiley.Command3D2->isEnabled());
    QVERIFY(smiley.Command3D3->isEnabled());
    QCOMPARE(smiley.Label2->caption(),
             QStringLiteral("Now use the buttons to choose what to do next."));
}

// Without the print system's library the page goes nowhere, nothing is asked of a server, and
// the pupil is told that printing is not installed rather than that a printer failed.
void TestPrinting::aComputerWithoutThePrintSystemSaysPrintingIsNotInstalled()
{
    // A library name that no computer should have makes loading fail even where CUPS is installed.
    // The object is passed to sendToDefaultPrinter explicitly, so the outcome does not depend on
    // the machine running the test.
    const toolkit::CupsLibrary missing(QStringLiteral("tallowmere-no-such-print-system"), 2);
    QVERIFY(!missing.usable());
    const toolkit::CupsResult result = toolkit::sendToDefaultPrinter(
        "%PDF-1.4\n%%EOF\n", std::chrono::milliseconds{2000}, missing);
    QCOMPARE(result.outcome, toolkit::CupsResult::Outcome::NotInstalled);
    const QString told = toolkit::PdfPrintJob::describe(result);
    QVERIFY2(told.startsWith(QLatin1String("Printing is not installed on this computer")),
             qPrintable(told));
    // The message also names the library that was looked for, which tells whoever looks after the
    // computer what to install.
    QVERIFY2(told.contains(QLatin1String("tallowmere-no-such-print-system")), qPrintable(told));
}

void TestPrinting::deliveredPasswordIsRightAndCaseMatters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("the delivered password") << "QX7" << true;
    QTest::newRow("lower case") << "qx7" << false;
    // This row and the next rule out a match on the beginning only: a shorter text and a longer
    // one are both refused.
    QTest::newRow("a part of it") << "QX" << false;
    QTest::newRow("longer") << "QX77" << false;
    // A combining accent after the 7 makes a different text, so it must not be dropped or ignored
    // before the comparison.
    QTest::newRow("unicode") << QString::fromUtf8("QX7\u0301") << false;
}

void TestPrinting::deliveredPasswordIsRightAndCaseMatters()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);
    // Relies on init() having removed stored passwords, because the delivered one counts only
    // while none is set.
    QCOMPARE(PrintPassword::check(typed) == PrintPassword::Check::Right, right);
}

void TestPrinting::aNewPasswordReplacesTheOldOne()
{
    QString error;
    QVERIFY(PrintPassword::store(QStringLiteral("Owl 7"), QSettings::UserScope, &error));
    QCOMPARE(PrintPassword::check(QStringLiteral("Owl 7")), PrintPassword::Check::Right);
    QCOMPARE(PrintPassword::check(QStringLiteral("QX7")), PrintPassword::Check::Wrong);

    // Reads the raw file and not the setting, so a clear copy of the password anywhere in it would
    // be found, under whatever key.
    QFile file(pupilSettings().fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    // The salt and key are base64, so a short word of the password turns up in them now and
    // then by chance; the password with its space never can.
    QVERIFY(!stored.contains("Owl 7"));
    QVERIFY(stored.contains("pbkdf2-sha256$"));
}

void TestPrinting::setPrintPasswordOption_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("nowRight");
    // Spaces around the typed line are cut off and those inside are kept: "  Owl 7 by the lake "
    // is stored as "Owl 7 by the lake". The refused rows below end with exit code 1 and leave QX7
    // in force.
    QTest::newRow("a new password")
        << QByteArray("  Owl 7 by the lake \n") << 0 << "Owl 7 by the lake";
    QTest::newRow("empty") << QByteArray("\n") << 1 << "QX7";
    QTest::newRow("spaces only") << QByteArray("   \n") << 1 << "QX7";
    QTest::newRow("nothing at all") << QByteArray() << 1 << "QX7";
    // An octal escape takes at most three digits, so \000 is the NUL and the 7 after it is a
    // character. The length 6 counts O, w, l, NUL, 7 and the newline; without it the array would
    // end at the NUL.
    QTest::newRow("a NUL in it") << QByteArray("Owl\0007\n", 6) << 1 << "QX7";
}

void TestPrinting::setPrintPasswordOption()
{
    QFETCH(QByteArray, typed);
    QFETCH(int, exitCode);
    QFETCH(QString, nowRight);
    if (const QString why = SchoolSettings::whyChildrenCannotSeeIt(); !why.isEmpty())
        QSKIP(qPrintable(why));
    // The program run by a teacher, with its per-user settings where this test keeps them and
    // the test's empty school settings, never the computer's.
    QProcess program;
    // Starts from the system's environment so that the program still finds its display and
    // libraries; only the settings folder is replaced. setProcessEnvironment exchanges the whole
    // environment, so it comes before giveTo.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), userConfig.path());
    program.setProcessEnvironment(env);
    school.giveTo(program);
    program.start(QStringLiteral(TALLOWMERE_BINARY), {QStringLiteral("--set-print-password")});
    QVERIFY(program.waitForStarted());
    program.write(typed);
    // Ends the program's input. In the row that types nothing this is the only sign that no
    // password is coming, and the program must stop instead of waiting.
    program.closeWriteChannel();
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitCode(), exitCode);
    // Checked in this process against what the child left on disk. In the refused rows nowRight is
    // QX7, which shows that nothing was stored.
    QCOMPARE(PrintPassword::check(nowRight), PrintPassword::Check::Right);
    if (exitCode == 0) {
        QCOMPARE(PrintPassword::check(QStringLiteral("QX7")), PrintPassword::Check::Wrong);
        QFile file(pupilSettings().fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("Owl 7"));
    }
    QVERIFY(!program.readAllStandardError().contains("Owl 7"));
}

void TestPrinting::damagedSettings_data()
{
    QTest::addColumn<QString>("value");
    // Each row breaks one part of the stored form, which is algorithm, iterations, salt and key
    // separated by dollar signs. This one is a bare password, which must not be accepted as if it
    // had been hashed.
    QTest::newRow("a clear password") << "QX7";
    QTest::newRow("another algorithm")
        << "md5$1$c2FsdA==$ZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmY=";
    QTest::newRow("bad base64") << "pbkdf2-sha256$1000$!!$!!";
    QTest::newRow("no iterations")
        << "pbkdf2-sha256$0$c2FsdA==$IbfjHSOyxgyjZD4ga2aUaDelEhYiq6aL286zivAj6z4=";
    QTest::newRow("short key") << "pbkdf2-sha256$1000$c2FsdA==$c2hvcnQ=";
    QTest::newRow("empty") << "";
}

void TestPrinting::damagedSettings()
{
    QFETCH(QString, value);
    QSettings s = pupilSettings();
    s.setValue(QLatin1String(tallowmere::setting::password), value);
    s.sync();
    // A damaged setting gets a verdict of its own. Falling back on the delivered password here
    // would let QX7 in wherever the stored value had been spoilt.
    QCOMPARE(PrintPassword::check(QStringLiteral("QX7")), PrintPassword::Check::SettingDamaged);
    QCOMPARE(PrintPassword::check(value), PrintPassword::Check::SettingDamaged);
}

// A pupil's own password must not lock the teacher out: once the school has set one, a user's
// is never asked.
void TestPrinting::schoolsPasswordWinsOverAUsers()
{
    QString error;
    QVERIFY(PrintPassword::store(QStringLiteral("school"), QSettings::SystemScope, &error));
    QCOMPARE(PrintPassword::check(QStringLiteral("school")), PrintPassword::Check::Right);
    QCOMPARE(PrintPassword::check(QStringLiteral("QX7")), PrintPassword::Check::Wrong);
    // Storing a user's password still succeeds while the school has one; it just has no effect on
    // the check.
    QVERIFY(PrintPassword::store(QStringLiteral("mine"), QSettings::UserScope, &error));
    QCOMPARE(PrintPassword::check(QStringLiteral("mine")), PrintPassword::Check::Wrong);
    QCOMPARE(PrintPassword::check(QStringLiteral("school")), PrintPassword::Check::Right);
}

void TestPrinting::dialogue_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<bool>("printed");
    QTest::addColumn<QStringList>("messages");
    // Title and text as dialogue() joins them: the box is titled "NO!" and says "That was not
    // right!".
    const QString wrong = QStringLiteral("NO!: That was not right!");
    QTest::newRow("right") << QStringList{"QX7"} << QList<Answer>{} << true << QStringList{};
    QTest::newRow("right with spaces around")
        << QStringList{"  QX7\t"} << QList<Answer>{} << true << QStringList{};
    QTest::newRow("cancelled") << QStringList{""} << QList<Answer>{} << false << QStringList{};
    // Spaces alone count as giving up: no message is shown and the question is not asked again.
    QTest::newRow("spaces only") << QStringList{"   "} << QList<Answer>{} << false << QStringList{};
    QTest::newRow("wrong, Retry, right")
        << QStringList{"qx7", "QX7"} << QList<Answer>{Answer::Retry} << true << QStringList{wrong};
    QTest::newRow("wrong, Cancel")
        << QStringList{"nope"} << QList<Answer>{Answer::Cancel} << false << QStringList{wrong};
    QTest::newRow("wrong, Retry, cancelled")
        << QStringList{"nope", ""} << QList<Answer>{Answer::Retry} << false << QStringList{wrong};
    // Three wrong tries use up three Retry answers and the fourth entry still prints, so the
    // dialogue does not lock the pupil out after a third mistake.
    QTest::newRow("wrong three times, then right")
        << QStringList{"a", "b", "c", "QX7"}
        << QList<Answer>{Answer::Retry, Answer::Retry, Answer::Retry} << true
        << QStringList{wrong, wrong, wrong};
}

void TestPrinting::dialogue()
{
    QFETCH(QStringList, typed);
    QFETCH(QList<Answer>, answers);
    QFETCH(bool, printed);
    QFETCH(QStringList, messages);
    // The script has to be complete before askForPrintingPassword() runs, because the function
    // asks and reacts in one call and returns only with the result.
    ScriptedDialogs dialogs;
    for (const QString& t : typed)
        dialogs.type(t);
    for (Answer a : answers)
        dialogs.answer(a);
    QCOMPARE(askForPrintingPassword(), printed);
    // Together with the count below, this pins the number of questions: an entry left over means
    // the dialogue stopped too early, an extra input box that it went on too long.
    QVERIFY(dialogs.scriptUsedUp());
    QCOMPARE(dialogs.inputs.size(), typed.size());
    QStringList shown;
    for (const toolkit::Message& m : dialogs.messages) {
        shown << m.title + QStringLiteral(": ") + m.text;
        QCOMPARE(m.buttons, toolkit::Buttons::RetryCancel);
        QCOMPARE(m.icon, toolkit::Icon::Stop);
        QCOMPARE(m.defaultButton, Answer::Retry);
    }
    QCOMPARE(shown, messages);
}

void TestPrinting::promptIsExactAndMasked()
{
    ScriptedDialogs dialogs;
    dialogs.type(QString());
    askForPrintingPassword();
    QCOMPARE(dialogs.inputs.size(), 1);
    const toolkit::InputRequest& box = dialogs.inputs.first();
    // The breaks are three pairs of line feed and carriage return, in that order. The comparison
    // is exact, so turning them into plain newlines would fail here.
    QCOMPARE(box.prompt, QStringLiteral("Please enter the printing password.\n\r\n\r\n\r(ask your "
                                        "teacher what the password is if you do not know.)"));
    QCOMPARE(box.title, QString());
    QCOMPARE(box.defaultText, QString());
    QVERIFY(box.masked);
}

// Supplies main() with the application object that the window tests need. The .moc file has to be
// included because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
