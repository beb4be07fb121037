// The teacher's collection of a results folder: every record read, the damaged and foreign
// files told, results.csv and the class overview written the same on every run.
#include "reward/class_results.h"
#include "reward/page_record.h"
#include "reward/result_folder.h"
#include "support/pdf.h"
#include "support/text_file.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tallowmere;
using tallowmere::test::fileBytes;
using tallowmere::test::writeFile;

namespace {

// Record times are offsets from this fixed local time, so file names and list cells can be spelled
// out in the tests: minute 1 gives 09:01:00 and the page "2027-01-04_09-01-00 Ann.pdf".
const QDateTime morning(QDate(2027, 1, 4), QTime(9, 0, 0));

// A record of a known page: the pupil's names, goes, the blanks wrong at each check.
PageRecord pageOf(const QString& names, int minute, const QList<QList<int>>& wrong)
{
    PageRecord record;
    record.when = morning.addSecs(60LL * minute);
    record.pupilNames = names;
    record.account = uidName(::getuid());
    // Each inner list is one check, and the last, empty one is the go that got everything right:
    // {{1, 2, 13}, {}} makes 2 goes.
    record.goes = static_cast<int>(wrong.size());
    // The time taken differs with the minute, so a line with another record's time shows up:
    // minute 1 gives 66 seconds, told as 1:06 in the overview, and minute 2 gives 127, told as
    // 2:07.
    record.seconds = 61 * minute + 5;
    record.wrongBlanks = wrong;
    // Of the pages in aClass(), just Bo & Cy's is at minute 2, so one line there says "yes" in the
    // list and "word fill" in the overview.
    record.wordFillShortcut = minute == 2;
    return record;
}

// Four pupils, one of whom printed twice: the first page of each counts in the chart.
QList<PageRecord> aClass()
{
    // Ann's pages at minutes 1 and 5 have different wrong blanks, so a chart that took the later
    // page, or both, would show a pupil at blank 7.
    return {pageOf(QStringLiteral("Ann"), 1, {{1, 2, 13}, {}}),
            pageOf(QStringLiteral("Bo & Cy"), 2, {{2, 5}, {5}, {}}),
            pageOf(QStringLiteral("Di"), 3, {{}}),
            pageOf(QStringLiteral("Ed"), 4, {{2, 3, 4, 5, 6}, {2}, {2}, {}}),
            pageOf(QStringLiteral("Ann"), 5, {{7}, {}})};
}
// Pupils per blank, from blank 1 to 13. Blank 2 has 3: Ann, Bo & Cy, and Ed, who counts once
// though he had it wrong in three checks. Blank 7 stays 0 because it is wrong just on Ann's second
// page. Change this together with aClass().
const QList<int> aClassCounts{1, 3, 1, 1, 2, 1, 0, 0, 0, 0, 0, 0, 1};

// Stops at the first record that cannot be filed and returns false; the records before it stay in
// the folder. The page is a stub, since the tests look at the records and not at the pages'
// contents.
bool fileAll(const QString& folder, const QList<PageRecord>& records)
{
    ResultFolder results(folder);
    return std::all_of(records.begin(), records.end(), [&results](const PageRecord& record) {
        return results.file("%PDF-1.4 a page", record).has_value();
    });
}

struct Collected {
    // Starts at a value that none of the tests expects, so a status left unset cannot pass for
    // success (0) or for a refused list (1).
    int status = -1;
    QString report;
};

// With no output given, the tests find the list and the overview in the records' own folder. The
// report is captured as a string so that the tests can search its wording.
Collected collectInto(const QString& folder, const QString& output = {})
{
    Collected collected;
    QTextStream report(&collected.report);
    collected.status = ClassResults::collect(folder, output, report);
    return collected;
}

// results.csv read back: its lines of cells after the column names.
QList<QStringList> listLines(const QString& folder)
{
    // A list without its byte order mark or with other columns comes back as one line of a single
    // cell that holds the reason. An empty result therefore means a readable list with no records,
    // not a failure.
    QByteArray bytes = fileBytes(QDir(folder).filePath(QLatin1String(ClassResults::listName)));
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return {{QStringLiteral("no byte order mark")}};
    // The three bytes skipped are the byte order mark, which would otherwise become part of the
    // first column's name and make the comparison with recordColumns() fail.
    const std::optional<QList<QStringList>> lines = parseCsv(QString::fromUtf8(bytes.mid(3)));
    if (!lines || lines->isEmpty() || lines->first() != recordColumns())
        return {{QStringLiteral("not a results list")}};
    return lines->mid(1);
}

QString overviewPdf(const QString& folder)
{
    return QDir(folder).filePath(QLatin1String(ClassResults::overviewName));
}

// The chart's bars on the rendered page, blank by blank: their heights in points.
QList<int> barHeights(const QString& pdf)
{
    // Page one is rendered at 72 dots per inch, where one pixel is one point, so counting pixels
    // down a column gives a height in points with no conversion.
    QTemporaryDir rendered;
    QProcess tool;
    tool.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                QStringLiteral("1"), pdf, rendered.filePath("page")});
    // A tool that is not installed or does not end in time gives an empty list, so callers must
    // check for 13 heights before they index it.
    if (!tool.waitForFinished(30000))
        return {};
    const QImage page(rendered.filePath(QStringLiteral("page-1.png")));
    const QColor bar(0x2b, 0x5d, 0x8c);
    QList<int> heights;
    for (int blank = 0; blank < 13; ++blank) {
        // One pixel column is sampled for each blank: x is 95 for the first, 38 more for each next
        // one and 551 for the last. These numbers must follow the chart's layout, or the samples
        // miss the bars.
        const int x = 42 + 40 + blank * 38 + 13;
        int height = 0;
        for (int y = 0; y < page.height(); ++y) {
            const QColor pixel = page.pixelColor(x, y);
            // Red and blue may each be off by up to 7, which allows for blending at a bar's edges.
            // Every matching pixel in the column counts, wherever it is, so anything else drawn
            // there in this colour would make the bar seem taller.
            if (qAbs(pixel.red() - bar.red()) < 8 && qAbs(pixel.blue() - bar.blue()) < 8)
                ++height;
        }
        heights << height;
    }
    return heights;
}

// Files one page as another account, for the helper processes.
int filePageHelper(const QStringList& arguments)
{
    // The arguments after "--file-page" are the folder, the pupil's label, the file to wait for,
    // and optionally a user id and a group id. value() gives an empty string for one left out, so
    // an empty start file means no wait.
    const QString folder = arguments.value(2);
    const QString label = arguments.value(3);
    const QString start = arguments.value(4);
    // If the start file does not appear, because the test ended early for instance, the helper
    // goes on after a minute instead of waiting for ever.
    const QDeadlineTimer hangGuard(60000);
    while (!start.isEmpty() && !QFile::exists(start) && !hangGuard.hasExpired())
        QThread::msleep(1);
    if (arguments.size() > 6) {
        const gid_t gid = arguments.value(6).toUInt();
        // The order matters: once setuid has given up root, the groups could no longer be changed.
        // A change of user also clears the process's dumpable flag, which leaves its /proc/self
        // entries owned by root, so prctl sets it again.
        if (::setgroups(1, &gid) != 0 || ::setgid(gid) != 0 ||
            ::setuid(arguments.value(5).toUInt()) != 0 || ::prctl(PR_SET_DUMPABLE, 1) != 0)
            return 2;
    }
    // Built after the switch of user, so that the account in the record is the one that files the
    // page.
    PageRecord record = pageOf(label, 1, {{3}, {}});
    record.account = uidName(::getuid());
    ResultFolder results(folder);
    // Exit code 1 means that the page was not filed and 2, above, that the account could not be
    // taken on. The reason goes to standard error, which the tests forward to their own output.
    if (!results.file("%PDF-1.4 " + label.toUtf8(), record)) {
        fprintf(stderr, "%s\n", qPrintable(results.error()));
        return 1;
    }
    return 0;
}

} // namespace

class TestClassResults : public QObject {
    Q_OBJECT
private slots:
    void init();

    void listReadsBackCellByCell();
    void rerunGivesTheSameFiles();
    void overviewHasEveryPupilAndTheCounts();
    void chartBarsMatchTheCounts();
    void skippedFiles_data();
    void skippedFiles();
    void reportNeverMakesTheTerminalAct();
    void earlierListIsKept();
    void earlierListThatCannotBeReadIsLeftAlone();
    void hostileNames_data();
    void hostileNames();
    void recordsFiledWhileCollectingAreNotLost();
    void classOfAccountsCollectedByTheTeacher();
    void commandNeedsNoDisplay();

private:
    // One path serves all the tests; init() makes the folder anew before each test and each data
    // row.
    QTemporaryDir folder_;
};

void TestClassResults::init()
{
    // The folder is removed and made again, not just emptied, so that the group and mode which
    // classOfAccountsCollectedByTheTeacher() gives it do not carry over to the next test.
    QDir(folder_.path()).removeRecursively();
    QDir().mkpath(folder_.path());
    ::chmod(QFile::encodeName(folder_.path()).constData(), 0755);
}

void TestClassResults::listReadsBackCellByCell()
{
    QVERIFY(fileAll(folder_.path(), aClass()));
    const Collected collected = collectInto(folder_.path());
    QCOMPARE(collected.status, 0);
    const QList<QStringList> lines = listLines(folder_.path());
    QCOMPARE(lines.size(), 5);
    const QString me = uidName(::getuid());
    // The wrong blanks are written check by check as "1: 1 2 13; 2:", where the check with none
    // wrong keeps its number. The 66 is 61 * 1 + 5 seconds from pageOf().
    QCOMPARE(lines[0],
             QStringList({"2027-01-04 09:01:00", "Ann", me, "2", "not bad at all",
                          "2027-01-04_09-01-00 Ann.pdf", "66", "1: 1 2 13; 2:", "no", "no"}));
    QCOMPARE(lines[1], QStringList({"2027-01-04 09:02:00", "Bo & Cy", me, "3", "not bad at all",
                                    "2027-01-04_09-02-00 Bo & Cy.pdf", "127",
                                    "1: 2 5; 2: 5; 3:", "no", "yes"}));
    QCOMPARE(lines[3][3], QStringLiteral("4"));
    QCOMPARE(lines[3][4], QStringLiteral("a bit more revision"));
    // Ann's second page has a line of its own: the list has a line for each record, while the
    // overview has one for each pupil.
    QCOMPARE(lines[4][1], QStringLiteral("Ann"));
    QCOMPARE(lines[4][5], QStringLiteral("2027-01-04_09-05-00 Ann.pdf"));
    struct stat list {};
    QCOMPARE(::stat(QFile::encodeName(folder_.filePath("results.csv")).constData(), &list), 0);
    // The owner may write the list, the group may read it, and other accounts get nothing, since
    // it holds every pupil's results.
    QCOMPARE(list.st_mode & 0777, 0640u);
}

void TestClassResults::rerunGivesTheSameFiles()
{
    QVERIFY(fileAll(folder_.path(), aClass()));
    QCOMPARE(collectInto(folder_.path()).status, 0);
    const QByteArray list = fileBytes(folder_.filePath(QStringLiteral("results.csv")));
    const QByteArray overview = fileBytes(overviewPdf(folder_.path()));
    // Without this, two runs that both wrote something other than a PDF could still compare as
    // equal.
    QVERIFY(overview.startsWith("%PDF"));
    // Lets the clock move on a whole second, so that a time of writing put into either file, even
    // one kept in seconds, would make the two runs differ.
    QThread::sleep(1);
    QCOMPARE(collectInto(folder_.path()).status, 0);
    QCOMPARE(fileBytes(folder_.filePath(QStringLiteral("results.csv"))), list);
    QCOMPARE(fileBytes(overviewPdf(folder_.path())), overview);
}

void TestClassResults::overviewHasEveryPupilAndTheCounts()
{
    QVERIFY(fileAll(folder_.path(), aClass()));
    QCOMPARE(collectInto(folder_.path()).status, 0);
    // The layout option keeps a table row's cells on one text line, which the patterns below rely
    // on: they allow spaces between cells but no line break.
    const QString text = pdfText(overviewPdf(folder_.path()), {QStringLiteral("-layout")});
    // An account name may hold characters that mean something in a pattern, such as a dot, so it
    // is escaped before it goes into one.
    const QString me = QRegularExpression::escape(uidName(::getuid()));
    const QStringList pupils{"Ann +" + me + " +2 +not bad at all +1:06 +none",
                             "Bo & Cy +" + me + " +3 +not bad at all +2:07 +word fill",
                             "Di +" + me + " +1 +Well Done! +3:08 +none",
                             "Ed +" + me + " +4 +a bit more revision +4:09 +none"};
    for (const QString& pupil : pupils)
        QVERIFY2(QRegularExpression(pupil).match(text).hasMatch(), qPrintable(pupil + "\n" + text));
    // The multiline option lets ^ match at the start of every line, so this counts the lines that
    // begin with Ann: one, though she printed twice.
    QCOMPARE(text.count(
                 QRegularExpression(QStringLiteral("^Ann "), QRegularExpression::MultilineOption)),
             1);
    QVERIFY(text.contains(QStringLiteral("Pupils: 4")));
    // Matches the chart's row of exactly 13 numbers. The line "Pupils: 4" cannot match, because
    // its colon stands where a space is required.
    const QRegularExpressionMatch counts =
        QRegularExpression(QStringLiteral("^Pupils((?: +\\d+){13})$"),
                           QRegularExpression::MultilineOption)
            .match(text);
    QVERIFY2(counts.hasMatch(), qPrintable(text));
    QList<int> read;
    for (const QString& number : counts.captured(1).split(' ', Qt::SkipEmptyParts))
        read << number.toInt();
    QCOMPARE(read, aClassCounts);
}

void TestClassResults::chartBarsMatchTheCounts()
{
    QVERIFY(fileAll(folder_.path(), aClass()));
    QCOMPARE(collectInto(folder_.path()).status, 0);
    const QList<int> heights = barHeights(overviewPdf(folder_.path()));
    // Has to come before the loop, which would read past the end of the empty list that a failed
    // rendering gives.
    QCOMPARE(heights.size(), 13);
    for (int blank = 0; blank < 13; ++blank) {
        // A bar for all four pupils would be 180 points high, so counts of 1, 2 and 3 should give
        // 45, 90 and 135. The 1.5 points allowed cover rounding to whole pixels at the bar's ends.
        const double expected = 180.0 * aClassCounts[blank] / 4;
        QVERIFY2(qAbs(heights[blank] - expected) <= 1.5,
                 qPrintable(QStringLiteral("blank %1: %2 points, %3 expected")
                                .arg(blank + 1)
                                .arg(heights[blank])
                                .arg(expected)));
    }
}

void TestClassResults::skippedFiles_data()
{
    // The first column is a key that skippedFiles() turns into a file, the second the reason
    // expected in the report. A key without a branch there falls through to a whole record under
    // the wrong name, which is what "another" wants.
    QTest::addColumn<QString>("planted");
    QTest::addColumn<QString>("told");
    QTest::newRow("a record cut off mid-write") << "cut"
                                                << "cut off before its end";
    QTest::newRow("a link") << "link"
                            << "not a plain file";
    QTest::newRow("a FIFO") << "fifo"
                            << "not a plain file";
    QTest::newRow("a folder") << "folder"
                              << "not a plain file";
    QTest::newRow("a foreign file") << "foreign"
                                    << "not a record of a page";
    QTest::newRow("too large") << "large"
                               << "too large for a record";
    QTest::newRow("another page's record") << "another"
                                           << "it names another page";
    QTest::newRow("not a page or a record") << "other"
                                            << "not a page or a record";
    QTest::newRow("a page without its record") << "page"
                                               << "a page without its record";
}

// A damaged or foreign file is told with its reason, and every whole record is still collected.
void TestClassResults::skippedFiles()
{
    QFETCH(QString, planted);
    QFETCH(QString, told);
    QVERIFY(fileAll(folder_.path(), aClass()));
    // Apart from the two rows about other kinds of file, the name ends like a record's, so the
    // file is refused for what it is and not for its name.
    const QString name = planted == QLatin1String("other")  ? QStringLiteral("notes.txt")
                         : planted == QLatin1String("page") ? QStringLiteral("planted.pdf")
                                                            : QStringLiteral("planted.result.csv");
    const QString path = folder_.filePath(name);
    PageRecord zed = pageOf(QStringLiteral("Zed"), 9, {{}});
    // The record is whole and names the page made from Zed's time and names, yet it is planted as
    // "planted.result.csv". That mismatch is the sole thing wrong in the "another" row; the "cut"
    // row uses the same bytes without the last nine.
    zed.fileName = resultFileName(zed.when, zed.pupilNames);
    const QByteArray whole = recordFile(zed);
    if (planted == QLatin1String("cut"))
        QVERIFY(writeFile(path, whole.left(whole.size() - 9)));
    else if (planted == QLatin1String("link"))
        QVERIFY(QFile::link(folder_.filePath("2027-01-04_09-01-00 Ann.result.csv"), path));
    else if (planted == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    else if (planted == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else if (planted == QLatin1String("foreign"))
        QVERIFY(writeFile(path, "name,score\r\nx,1\r\n"));
    else if (planted == QLatin1String("large"))
        QVERIFY(writeFile(path, QByteArray(ClassResults::mostRecordBytes + 1, 'x')));
    else if (planted == QLatin1String("page"))
        QVERIFY(writeFile(path, "%PDF-1.4 a page filed by hand"));
    else
        QVERIFY(writeFile(path, whole));

    const Collected collected = collectInto(folder_.path());
    // A skipped file is no failure: the run still ends with 0, and the report is where the teacher
    // learns of it.
    QCOMPARE(collected.status, 0);
    QVERIFY2(collected.report.contains(QStringLiteral("Skipped \"%1\": %2").arg(name, told)),
             qPrintable(collected.report));
    // Five lines mean both that no record of the class was lost and that the planted file added
    // none.
    QCOMPARE(listLines(folder_.path()).size(), 5);
}

// A file a pupil named with a terminal's control sequence is told by a name that shows, not
// one that clears the teacher's screen or retitles the window.
void TestClassResults::reportNeverMakesTheTerminalAct()
{
    // The name holds two escape characters and a bell. Each must come out as U+FFFD, with the
    // harmless characters between them kept, so that the teacher can still recognise the file.
    QVERIFY(writeFile(folder_.filePath(QStringLiteral("\x1b[2J\x1b]0;owned\x07.txt")), "x"));
    const Collected collected = collectInto(folder_.path());
    // The folder holds no record at all here, and collecting from it still succeeds.
    QCOMPARE(collected.status, 0);
    QVERIFY2(
        collected.report.contains(QStringLiteral("Skipped \"\uFFFD[2J\uFFFD]0;owned\uFFFD.txt\"")),
        qPrintable(collected.report));
    QVERIFY(!collected.report.contains(QChar(0x1b)));
    QVERIFY(!collected.report.contains(QChar(0x07)));
}

// A list written before pages had records keeps its lines, under today's columns, beside the
// records' lines; a line for a page that now has a record takes the record's.
void TestClassResults::earlierListIsKept()
{
    QVERIFY(fileAll(folder_.path(), aClass().mid(0, 1)));
    // The earlier list has five columns, with no account, and a name that needs its quotes
    // doubled. Its second line is for the page just filed from aClass(), so that line must give
    // way to the record's.
    QVERIFY(writeFile(folder_.filePath(QStringLiteral("results.csv")),
                      "\xEF\xBB\xBF"
                      "Date and time,Names,Goes,Verdict,File\r\n"
                      "2026-12-25 14:03:07,\"'=Old, \"\"Pupil\"\"\",4,a bit more revision,"
                      "2026-12-25_14-03-07 Old.pdf\r\n"
                      "2027-01-04 09:01:00,Ann,2,not bad at all,2027-01-04_09-01-00 Ann.pdf\r\n"));
    QCOMPARE(collectInto(folder_.path()).status, 0);
    const QList<QStringList> lines = listLines(folder_.path());
    QCOMPARE(lines.size(), 2);
    // The old cells move to the columns of the same name and the columns the old list lacked stay
    // empty. The apostrophe is still there because listLines() returns the cells as stored.
    QCOMPARE(lines[0],
             QStringList({"2026-12-25 14:03:07", "'=Old, \"Pupil\"", "", "4", "a bit more revision",
                          "2026-12-25_14-03-07 Old.pdf", "", "", "", ""}));
    // The earlier list had no account, so finding one here shows that the line came from the
    // record.
    QCOMPARE(lines[1][2], uidName(::getuid()));
    const QByteArray first = fileBytes(folder_.filePath(QStringLiteral("results.csv")));
    // This run reads the list the first one wrote as its earlier list, so lines that were doubled
    // or apostrophes added again would show as a difference.
    QCOMPARE(collectInto(folder_.path()).status, 0);
    QCOMPARE(fileBytes(folder_.filePath(QStringLiteral("results.csv"))), first);
}

void TestClassResults::earlierListThatCannotBeReadIsLeftAlone()
{
    QVERIFY(fileAll(folder_.path(), aClass()));
    // The quote is never closed, so the text has no reading as lines of cells.
    const QByteArray damaged("Date and time,Names\r\n\"open quote,x\r\n");
    QVERIFY(writeFile(folder_.filePath(QStringLiteral("results.csv")), damaged));
    const Collected collected = collectInto(folder_.path());
    // Unlike a damaged record, which is skipped with status 0, a damaged list ends the run with 1
    // before anything is written: the list keeps its bytes and no overview appears. Replacing it
    // would lose lines that may have no record.
    QCOMPARE(collected.status, 1);
    QVERIFY2(collected.report.contains(QStringLiteral("cannot be read as a results list")),
             qPrintable(collected.report));
    QCOMPARE(fileBytes(folder_.filePath(QStringLiteral("results.csv"))), damaged);
    QVERIFY(!QFileInfo::exists(overviewPdf(folder_.path())));
}

void TestClassResults::hostileNames_data()
{
    QTest::addColumn<QString>("names");
    QTest::newRow("a formula") << R"(=HYPERLINK("http://x","y"))";
    QTest::newRow("a typed apostrophe") << "'@Ann";
    QTest::newRow("quotes and commas") << "Ann \"A\", Bo";
    QTest::newRow("line breaks") << "Ann\r\nBo\nCy";
    QTest::newRow("right to left") << "\u202E\u05D0\u05D1 Ann";
    // Just over a million letters, with a comma and a quote at the end, so the long cell needs
    // quoting as well.
    QTest::newRow("a megabyte") << QString(1 << 20, 'a') + QStringLiteral(",\"x");
}

// Names come through the list as typed and no cell starts like a formula; the overview keeps
// the pupil's line to one line.
void TestClassResults::hostileNames()
{
    QFETCH(QString, names);
    QVERIFY(fileAll(folder_.path(), {pageOf(names, 1, {{4}, {}})}));
    QCOMPARE(collectInto(folder_.path()).status, 0);
    const QList<QStringList> lines = listLines(folder_.path());
    QCOMPARE(lines.size(), 1);
    // Ten cells show that the commas, quotes and line breaks in the names did not split the line.
    QCOMPARE(lines[0].size(), 10);
    // uncsvCell() has to undo exactly what was added when the cell was written: an apostrophe the
    // pupil typed, as in '@Ann, must survive.
    QCOMPARE(uncsvCell(lines[0][1]), names);
    QVERIFY(!QStringLiteral("=+-@\t\r").contains(lines[0][1].front()));
    const QString text = pdfText(overviewPdf(folder_.path()), {QStringLiteral("-layout")});
    QVERIFY2(
        QRegularExpression(QStringLiteral("not bad at all +1:06 +none")).match(text).hasMatch(),
        qPrintable(text.left(3000)));
}

// Thirty programs file a page each while the teacher collects again and again: every run
// writes its files, and the last one, after them all, has all thirty.
void TestClassResults::recordsFiledWhileCollectingAreNotLost()
{
    // The start file lies beside the results folder, not in it, so that the collection does not
    // come across it. One left from an earlier run is removed first, or the helpers would not
    // wait.
    const QString start = folder_.filePath(QStringLiteral("../start-filing"));
    QFile::remove(start);
    std::vector<std::unique_ptr<QProcess>> pupils;
    for (int i = 0; i < 30; ++i) {
        auto pupil = std::make_unique<QProcess>();
        pupil->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        pupil->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--file-page"), folder_.path(),
                      QStringLiteral("Pupil %1").arg(i), start});
        QVERIFY(pupil->waitForStarted());
        pupils.push_back(std::move(pupil));
    }
    // Written once all thirty processes have started, so that they file at about the same time and
    // overlap with the runs below. A helper slow to reach its wait finds the file there and goes
    // straight on.
    QVERIFY(writeFile(start, "go"));
    qsizetype before = 0;
    for (int run = 0; run < 5; ++run) {
        const Collected collected = collectInto(folder_.path());
        QVERIFY2(collected.status == 0, qPrintable(collected.report));
        const qsizetype now = listLines(folder_.path()).size();
        // How many pages are filed by a given run depends on timing, so no number is expected
        // here, only that no run loses lines an earlier one had.
        QVERIFY(now >= before);
        before = now;
    }
    for (const auto& pupil : pupils) {
        QVERIFY(pupil->waitForFinished(60000));
        QCOMPARE(pupil->exitCode(), 0);
    }
    QFile::remove(start);
    // With all the helpers ended, this run must find every page. All thirty have the same time, so
    // their labels alone keep them apart.
    QCOMPARE(collectInto(folder_.path()).status, 0);
    QCOMPARE(listLines(folder_.path()).size(), 30);
}

// Two pupils with accounts of their own file into a folder set up for a class; a teacher in its
// group, not root, collects it there, with each page under the account that filed it.
void TestClassResults::classOfAccountsCollectedByTheTeacher()
{
    if (::geteuid() != 0)
        QSKIP("Filing and collecting as other accounts needs root.");
    constexpr gid_t teachers = 61000;
    const QByteArray path = QFile::encodeName(folder_.path());
    QCOMPARE(::chown(path.constData(), 0, teachers), 0);
    // Owner and group have full use of the folder, while others may enter it and add files but not
    // list it. The set-group-ID bit gives new files the teachers' group, and the sticky bit stops
    // pupils from removing or renaming each other's files.
    QCOMPARE(::chmod(path.constData(), 03773), 0);
    for (uid_t pupil : {61001u, 61002u}) {
        QProcess filing;
        filing.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        filing.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--file-page"), folder_.path(),
                      QStringLiteral("Pupil %1").arg(pupil), QString(), QString::number(pupil),
                      QStringLiteral("61100")});
        QVERIFY(filing.waitForFinished(60000));
        QCOMPARE(filing.exitCode(), 0);
    }
    // The second run has to replace the files that the first left in the sticky folder, and to
    // read back its own list.
    for (int run = 0; run < 2; ++run) {
        QProcess teacher;
        teacher.setProcessChannelMode(QProcess::MergedChannels);
        // setpriv drops root before it starts the real program, so reading the pupils' records
        // depends on the group's permissions and not on root's.
        teacher.start(QStringLiteral("setpriv"),
                      {QStringLiteral("--reuid=61003"), QStringLiteral("--regid=61000"),
                       QStringLiteral("--groups=61000"), QStringLiteral(TALLOWMERE_BINARY),
                       QStringLiteral("--collect-results"), folder_.path()});
        QVERIFY(teacher.waitForFinished(60000));
        QVERIFY2(teacher.exitCode() == 0, teacher.readAll().constData());
    }
    const QList<QStringList> lines = listLines(folder_.path());
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0][1], QStringLiteral("Pupil 61001"));
    // These ids are expected to have no account name, so the list shows the number instead.
    QCOMPARE(lines[0][2], QStringLiteral("uid 61001"));
    QCOMPARE(lines[1][2], QStringLiteral("uid 61002"));
    // The list belongs to the teacher's user id, which shows that the program wrote it after root
    // was given up.
    QCOMPARE(QFileInfo(folder_.filePath(QStringLiteral("results.csv"))).ownerId(), 61003u);
}

// The command runs on a terminal with no display at all.
void TestClassResults::commandNeedsNoDisplay()
{
    QVERIFY(fileAll(folder_.path(), aClass()));
    QTemporaryDir output;
    QProcess command;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The platform variable goes too: a value inherited from the test run, such as offscreen,
    // could hide that the command needs a display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    command.setProcessEnvironment(environment);
    command.start(QStringLiteral(TALLOWMERE_BINARY),
                  {QStringLiteral("--collect-results"), folder_.path(), QStringLiteral("--into"),
                   output.path()});
    QVERIFY(command.waitForFinished(60000));
    const QString said = QString::fromUtf8(command.readAllStandardOutput());
    QVERIFY2(command.exitCode() == 0, qPrintable(said + command.readAllStandardError()));
    QVERIFY2(said.contains(QStringLiteral("Collected 5 records")), qPrintable(said));
    QCOMPARE(listLines(output.path()).size(), 5);
    QVERIFY(fileBytes(overviewPdf(output.path())).startsWith("%PDF"));
    // With "--into", the results go to the other folder and the folder of records gets no list.
    QVERIFY(!QFileInfo::exists(folder_.filePath(QStringLiteral("results.csv"))));
}

// The test program doubles as the pupils' programs filing pages from other processes.
int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Decided before the QGuiApplication is made, so that the helpers, which run thirty at a time
    // and under other accounts, do without a display platform. value(1) is empty when there are no
    // arguments, and the tests then run as usual.
    if (arguments.value(1) == QLatin1String("--file-page")) {
        QCoreApplication app(argc, argv);
        return filePageHelper(arguments);
    }
    QGuiApplication app(argc, argv);
    TestClassResults test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_class_results.moc"
