#include "diagram/frm_tallowmere.h"
#include "flow/steps.h"
#include "reward/frm_smiley.h"
#include "reward/print_password.h"
#include "reward/printed_summary.h"
#include "reward/result_folder.h"
#include "reward/summary_page.h"
#include "shell/frm_end.h"
#include "shell/frm_intro.h"
#include "state/screen_flow.h"
#include "support/file_size_limit.h"
#include "support/pdf.h"
#include "support/program.h"
#include "support/pupil_settings.h"
#include "support/recording_print_job.h"
#include "support/text_file.h"
#include "toolkit/pdf_print_job.h"
#include "wordfill/frm_fill.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <fcntl.h>
#include <linux/fs.h>
#include <optional>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tallowmere;
using toolkit::Answer;
using toolkit::ScreenState;

using tallowmere::test::fileBytes;
using tallowmere::test::writeFile;

namespace {

const QDateTime christmas(QDate(2026, 12, 25), QTime(14, 3, 7));
const QString stamp = QStringLiteral("2026-12-25_14-03-07");
const QString header = QStringLiteral("\uFEFFDate and time,Names,Goes,Verdict,File\r\n");

// What the folder holds besides the results list: the pages and any scratch left behind.
QStringList pagesIn(const QString& folder)
{
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                   QDir::Name)
        .filter(QRegularExpression(QStringLiteral("^(?!results\\.csv$)")));
}

// The list's lines after its header.
QStringList linesOf(const QString& list)
{
    const QByteArray bytes = fileBytes(list);
    if (!bytes.startsWith(header.toUtf8()))
        return {QStringLiteral("no header: ") + QString::fromUtf8(bytes)};
    QStringList lines =
        QString::fromUtf8(bytes.mid(header.toUtf8().size())).split(QStringLiteral("\r\n"));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A real PDF job whose page is the pupil's summary.
bool printThrough(toolkit::PrintJob& job, const QString& names, int goes)
{
    if (!job.begin())
        return false;
    printSummary(job, names, goes);
    return job.end();
}

// A folder nobody may write in: read-only by its mode, and for root, who ignores the mode,
// immutable as well where the file system lets it be.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& path) : path_(path)
    {
        ::chmod(QFile::encodeName(path).constData(), 0555);
        setImmutable(true);
    }
    ~UnwritableFolder()
    {
        setImmutable(false);
        ::chmod(QFile::encodeName(path_).constData(), 0755);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    bool holds() const
    {
        const QByteArray probe = QFile::encodeName(path_ + QStringLiteral("/probe"));
        if (::mkdir(probe.constData(), 0700) != 0)
            return true;
        ::rmdir(probe.constData());
        return false;
    }

private:
    void setImmutable(bool on)
    {
        const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0)
            ::close(fd);
    }

    QString path_;
};

// Files count small pages into a folder as fast as it can, each named "label number", for
// Ann at one fixed time so that every name clashes. Waits for the start file first, if one is
// given, so that two helpers start at once; files as another account, if one is given.
int filePagesHelper(const QStringList& arguments)
{
    const QString folderPath = arguments.value(2);
    const int count = arguments.value(3).toInt();
    const QString label = arguments.value(4);
    const QString start = arguments.value(5);
    const QDeadlineTimer hangGuard(60000);
    while (!start.isEmpty() && !QFile::exists(start) && !hangGuard.hasExpired())
        QThread::msleep(1);
    if (arguments.size() > 6) {
        const uid_t account = arguments.value(6).toUInt();
        if (::setgid(account) != 0 || ::setuid(account) != 0)
            return 2;
    }
    ResultFolder folder(folderPath);
    for (int i = 0; i < count; ++i) {
        const QString scratch = folder.makeScratchFolder();
        const QString page = scratch + QStringLiteral("/page.pdf");
        const bool filed =
            !scratch.isEmpty() &&
            writeFile(page, (label + QLatin1Char(' ') + QString::number(i)).toUtf8()) &&
            folder.file(page, {christmas, QStringLiteral("Ann"), 1 + i % 5});
        folder.removeScratchFolder(scratch);
        if (!filed) {
            fprintf(stderr, "%s\n", qPrintable(folder.error()));
            return 1;
        }
    }
    return 0;
}

// The delivered password, hashed quickly: the check is the same, only cheaper to run.
void quickPassword()
{
    QSettings settings = pupilSettings();
    settings.setValue(QLatin1String(tallowmere::setting::password),
                      PrintPassword::encode(QStringLiteral("QX7"), 1));
    settings.sync();
}

// A pupil's road from the welcome screen to a printed page and the end screen, the diagram
// put right click by click and the word fill filled by its hidden spot in one go.
bool printAsAPupil(Program& program, const QString& names)
{
    enterName(program, names, Answer::Yes);
    FrmTallowmere& diagram = *loadedScreen<FrmTallowmere>();
    solveDiagram(diagram);
    program.dialogs.answer(Answer::Ok);
    clickMenu(diagram.menuBar(), QStringLiteral("&Check Arrangement"));
    Program::settle();
    FrmFill& fill = *loadedScreen<FrmFill>();
    doubleClick(fill.client(), fill.Image1);
    click(fill.cmdCheck);
    program.dialogs.type(QStringLiteral("QX7"));
    click(loadedScreen<FrmSmiley>()->Command3D1);
    return toolkit::Screens::instance().state<FrmEnd>() == ScreenState::Shown;
}

} // namespace

Q_DECLARE_METATYPE(ResultFolder::Publishing)
Q_DECLARE_METATYPE(RecordingPrintJob::Failure)

class TestResultFolder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void fileNames_data();
    void fileNames();
    void csvCells_data();
    void csvCells();
    void csvLineHoldsTheWholeNames();
    void verdictWordsAreThePagesOwn_data();
    void verdictWordsAreThePagesOwn();

    void twoPupilsInTurnThroughTheProgram();
    void clashGetsANumberAndLeavesTheOldFile_data();
    void clashGetsANumberAndLeavesTheOldFile();
    void listWithoutItsLastLineBreakIsMended();
    void twoProgramsFilingAtOnceKeepEveryPage();
    void plantedList_data();
    void plantedList();
    void folderThatCannotTakeThePage_data();
    void folderThatCannotTakeThePage();
    void listThatCannotGrowTakesThePageBack();
    void listHeldByAnotherProgram();
    void pupilsOwnAccountAddsToAWriteOnlyList();
    void scratchSwappedForALinkLeavesItsTargetAlone();
    void failedPrintJob_data();
    void failedPrintJob();

private:
    QTemporaryDir settings_;
    QTemporaryDir folder_;
};

void TestResultFolder::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Zelbrook"));
    QCoreApplication::setApplicationName(QStringLiteral("tallowmere"));
    tallowmere::usePupilSettingsFile(settings_.filePath("user/Zelbrook/tallowmere.ini"));
    tallowmere::useSchoolSettingsFile(settings_.filePath("system/Zelbrook/tallowmere.ini"));
}

void TestResultFolder::init()
{
    QDir(folder_.path()).removeRecursively();
    QDir().mkpath(folder_.path());
}

void TestResultFolder::fileNames_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<int>("copy");
    QTest::addColumn<QString>("fileName");
    const QString ellipsis(QChar(0x2026));
    const auto stamped = [](const QString& names) { return stamp + ' ' + names + ".pdf"; };
    const QString bare = stamp + ".pdf";

    QTest::newRow("a group") << "Ann & Bo" << 1 << stamped("Ann & Bo");
    QTest::newRow("a second copy") << "Ann & Bo" << 2 << stamped("Ann & Bo (2)");
    QTest::newRow("slashes and backslashes") << "Ann/Bo\\Cy" << 1 << stamped("Ann Bo Cy");
    QTest::newRow("a climb out of the folder") << "../../etc/passwd" << 1 << stamped("etc passwd");
    QTest::newRow("characters Windows forbids")
        << "a:b*c?d\"e<f>g|h" << 1 << stamped("a b c d e f g h");
    QTest::newRow("slashes that only look like one")
        << "Ann\u2215Bo\uFF0FCy\u2044Di" << 1 << stamped("Ann Bo Cy Di");
    QTest::newRow("only dots") << "...." << 1 << bare;
    QTest::newRow("only spaces and tabs") << "  \t  " << 1 << bare;
    QTest::newRow("nothing") << "" << 1 << bare;
    QTest::newRow("a leading dot would hide the file") << ".Ann." << 1 << stamped("Ann");
    QTest::newRow("bidi controls")
        << "Ann\u202Eoj\u202C \u2067Bo\u2069" << 1 << stamped("Annoj Bo");
    QTest::newRow("invisible characters") << "A\u200Bn\u00ADn\uFEFF" << 1 << stamped("Ann");
    QTest::newRow("control characters")
        << QStringLiteral("Ann\tBo\nCy\x01\x1b[2J\x7f") << 1 << stamped("Ann Bo Cy[2J");
    QTest::newRow("runs of odd spaces")
        << "Ann\u00A0\u00A0\u3000Bo\u2028Cy" << 1 << stamped("Ann Bo Cy");
    QTest::newRow("private and unassigned characters")
        << "Ann\uE000\U000E0001\uFFFF" << 1 << stamped("Ann");
    QTest::newRow("accents are composed") << "Zoe\u0308" << 1 << stamped("Zo\u00EB");
    QTest::newRow("80 letters stay whole") << QString(80, 'a') << 1 << stamped(QString(80, 'a'));
    QTest::newRow("81 letters are cut")
        << QString(81, 'a') << 1 << stamped(QString(79, 'a') + ellipsis);
    QTest::newRow("a megabyte of name")
        << QString(1 << 20, 'a') << 1 << stamped(QString(79, 'a') + ellipsis);
    QTest::newRow("a cut before a space leaves no space")
        << QString(78, 'a') + " bbbb" << 1 << stamped(QString(78, 'a') + ellipsis);
    QTest::newRow("wide characters are cut by bytes")
        << QString("\U0001F600").repeated(60) << 1
        << stamped(QString("\U0001F600").repeated(49) + ellipsis);
    QTest::newRow("a flag is never split")
        << QString("\U0001F1EC\U0001F1E7").repeated(50) << 1
        << stamped(QString("\U0001F1EC\U0001F1E7").repeated(24) + ellipsis);
    QTest::newRow("a megabyte of invisible characters before the name")
        << QString(1 << 20, QChar(0x200B)) + "Ann" << 1 << bare;
}

void TestResultFolder::fileNames()
{
    QFETCH(QString, names);
    QFETCH(int, copy);
    QFETCH(QString, fileName);
    const QString made = resultFileName(christmas, names, copy);
    QCOMPARE(made, fileName);
    QVERIFY(made.toUtf8().size() <= 255);
}

void TestResultFolder::csvCells_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");
    QTest::newRow("plain") << "Ann & Bo"
                           << "Ann & Bo";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("a comma") << "Ann, Bo"
                             << "\"Ann, Bo\"";
    QTest::newRow("quotes") << "Ann \"the best\""
                            << R"("Ann ""the best""")";
    QTest::newRow("a line break") << "Ann\nBo"
                                  << "\"Ann\nBo\"";
    QTest::newRow("a carriage return inside") << "Ann\r\nBo"
                                              << "\"Ann\r\nBo\"";
    QTest::newRow("a formula") << "=1+1"
                               << "'=1+1";
    QTest::newRow("plus") << "+44 123"
                          << "'+44 123";
    QTest::newRow("minus") << "-2+3"
                           << "'-2+3";
    QTest::newRow("at") << "@SUM(A1:A9)"
                        << "'@SUM(A1:A9)";
    QTest::newRow("a tab first") << "\t=1"
                                 << "'\t=1";
    QTest::newRow("a carriage return first") << "\rAnn"
                                             << "\"'\rAnn\"";
    QTest::newRow("a formula with quotes and commas")
        << R"(=HYPERLINK("http://x","y"))"
        << R"csv("'=HYPERLINK(""http://x"",""y"")")csv";
    QTest::newRow("a full-width equals sign") << "\uFF1D1+1"
                                              << "'\uFF1D1+1";
    QTest::newRow("signs inside stay") << "Ann=Bo-Cy+Di@Ed"
                                       << "Ann=Bo-Cy+Di@Ed";
    QTest::newRow("a terminal's escape sequence")
        << QStringLiteral("Ann\x1b[2J\x07") << "Ann\uFFFD[2J\uFFFD";
    QTest::newRow("bidi controls stay, the names as typed") << "Ann\u202Eoj"
                                                            << "Ann\u202Eoj";
}

void TestResultFolder::csvCells()
{
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QCOMPARE(csvCell(text), cell);
}

void TestResultFolder::csvLineHoldsTheWholeNames()
{
    const QString names = QStringLiteral("=Ann, ") + QString(1 << 20, 'b');
    const QByteArray line = resultCsvLine({christmas, names, 2}, QStringLiteral("page.pdf"));
    QCOMPARE(line, QStringLiteral("2026-12-25 14:03:07,\"'=Ann, %1\",2,not bad at all,page.pdf\r\n")
                       .arg(QString(1 << 20, 'b'))
                       .toUtf8());
}

void TestResultFolder::verdictWordsAreThePagesOwn_data()
{
    QTest::addColumn<int>("goes");
    QTest::addColumn<QString>("words");
    QTest::newRow("1") << 1 << "Well Done!";
    QTest::newRow("2") << 2 << "not bad at all";
    QTest::newRow("3") << 3 << "not bad at all";
    QTest::newRow("4") << 4 << "a bit more revision";
    QTest::newRow("0") << 0 << "a bit more revision";
}

void TestResultFolder::verdictWordsAreThePagesOwn()
{
    QFETCH(int, goes);
    QFETCH(QString, words);
    QCOMPARE(resultVerdict(goes), words);
    const QString doneBy = SummaryPage::doneBy(QStringLiteral("Ann"), goes);
    QVERIFY2(doneBy.contains(words), qPrintable(doneBy));
}

// Two pupils print one after the other with a results folder set: two pages, each the pupil's
// own, and two lines; the to-file setting beside it is not used.
void TestResultFolder::twoPupilsInTurnThroughTheProgram()
{
    Program program;
    quickPassword();
    QSettings settings = pupilSettings();
    settings.setValue(QStringLiteral("print/to-folder"), folder_.path());
    const QString single = settings_.filePath(QStringLiteral("single.pdf"));
    settings.setValue(QStringLiteral("print/to-file"), single);
    settings.sync();

    QVERIFY(printAsAPupil(program, QStringLiteral("Ann & Bo")));
    click(loadedScreen<FrmEnd>()->Command3D2);
    QVERIFY(printAsAPupil(program, QStringLiteral("Cy")));

    QVERIFY(program.printed.isEmpty());
    QVERIFY(!QFileInfo::exists(single));
    const QStringList pages = pagesIn(folder_.path());
    QCOMPARE(pages.size(), 2);
    const QStringList lines = linesOf(folder_.filePath(QLatin1String(ResultFolder::listName)));
    QCOMPARE(lines.size(), 2);
    const QStringList pupils{QStringLiteral("Ann & Bo"), QStringLiteral("Cy")};
    for (int i = 0; i < 2; ++i) {
        const QRegularExpressionMatch line =
            QRegularExpression(QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d),%1,1,"
                                              "Well Done!,(.*)$")
                                   .arg(QRegularExpression::escape(pupils[i])))
                .match(lines[i]);
        QVERIFY2(line.hasMatch(), qPrintable(lines[i]));
        const QString file = line.captured(2);
        QVERIFY(pages.contains(file));
        QVERIFY2(file.endsWith(' ' + pupils[i] + ".pdf"), qPrintable(file));
        QVERIFY(file.startsWith(QString(line.captured(1)).replace(' ', '_').replace(':', '-')));
        const QString page = pdfText(folder_.filePath(file));
        QVERIFY2(page.contains("Done by " + pupils[i] + " in 1 go. . . Well Done!"),
                 qPrintable(page));
        QCOMPARE(page.count(QLatin1Char('\f')), 1);
    }
}

void TestResultFolder::clashGetsANumberAndLeavesTheOldFile_data()
{
    QTest::addColumn<ResultFolder::Publishing>("how");
    QTest::newRow("by a link") << ResultFolder::Publishing::Link;
    QTest::newRow("by a reserved name") << ResultFolder::Publishing::Reservation;
}

// The first name holds the teacher's own file and the second a link planted to elsewhere:
// the page takes the third name and neither is touched.
void TestResultFolder::clashGetsANumberAndLeavesTheOldFile()
{
    QFETCH(ResultFolder::Publishing, how);
    const QString first = folder_.filePath(resultFileName(christmas, QStringLiteral("Ann")));
    QVERIFY(writeFile(first, "the teacher's own"));
    const QString elsewhere = settings_.filePath(QStringLiteral("elsewhere"));
    QVERIFY(writeFile(elsewhere, "not for the page"));
    QVERIFY(QFile::link(elsewhere,
                        folder_.filePath(resultFileName(christmas, QStringLiteral("Ann"), 2))));

    ResultFolder folder(folder_.path());
    const QString scratch = folder.makeScratchFolder();
    QVERIFY(writeFile(scratch + "/page.pdf", "the page"));
    const std::optional<QString> name =
        folder.publish(scratch + "/page.pdf", {christmas, QStringLiteral("Ann"), 1}, how);
    folder.removeScratchFolder(scratch);

    QCOMPARE(name.value_or(folder.error()), resultFileName(christmas, QStringLiteral("Ann"), 3));
    QCOMPARE(fileBytes(folder_.filePath(*name)), QByteArray("the page"));
    QCOMPARE(fileBytes(first), QByteArray("the teacher's own"));
    QCOMPARE(fileBytes(elsewhere), QByteArray("not for the page"));
    QCOMPARE(pagesIn(folder_.path()).size(), 3);
}

void TestResultFolder::listWithoutItsLastLineBreakIsMended()
{
    const QString list = folder_.filePath(QLatin1String(ResultFolder::listName));
    QVERIFY(writeFile(list, "when,who\r\nearlier,Zed"));
    ResultFolderJob job(folder_.path(), {christmas, QStringLiteral("Ann"), 4});
    QVERIFY2(printThrough(job, QStringLiteral("Ann"), 4), qPrintable(job.error()));
    QCOMPARE(QString::fromUtf8(fileBytes(list)),
             QStringLiteral("when,who\r\nearlier,Zed\r\n2026-12-25 14:03:07,Ann,4,a bit more "
                            "revision,%1\r\n")
                 .arg(job.fileName()));
}

// Two programs filing fifty pages each at the same moment, all for the same pupil at the
// same second: a hundred pages under a hundred names, each named in one whole line.
void TestResultFolder::twoProgramsFilingAtOnceKeepEveryPage()
{
    const QString start = settings_.filePath(QStringLiteral("start"));
    QList<QProcess*> helpers;
    for (const QString& label : {QStringLiteral("first"), QStringLiteral("second")}) {
        auto* helper = new QProcess(this);
        helper->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        helper->start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--file-pages"), folder_.path(), QStringLiteral("50"), label, start});
        QVERIFY(helper->waitForStarted());
        helpers << helper;
    }
    QVERIFY(writeFile(start, "go"));
    for (QProcess* helper : helpers) {
        QVERIFY(helper->waitForFinished(120000));
        QCOMPARE(helper->exitCode(), 0);
        delete helper;
    }

    const QStringList lines = linesOf(folder_.filePath(QLatin1String(ResultFolder::listName)));
    QCOMPARE(lines.size(), 100);
    const QRegularExpression whole(
        QStringLiteral("^2026-12-25 14:03:07,Ann,([1-5]),[a-zA-Z! ]+,(%1 Ann( \\(\\d+\\))?\\.pdf)$")
            .arg(stamp));
    QSet<QString> named;
    QSet<QByteArray> contents;
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = whole.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        named.insert(match.captured(2));
        contents.insert(fileBytes(folder_.filePath(match.captured(2))));
    }
    QCOMPARE(named.size(), 100);
    const QStringList pages = pagesIn(folder_.path());
    QCOMPARE(QSet<QString>(pages.cbegin(), pages.cend()), named);
    QCOMPARE(contents.size(), 100);
    QVERIFY(!contents.contains(QByteArray()));
}

void TestResultFolder::plantedList_data()
{
    QTest::addColumn<QString>("planted");
    QTest::newRow("a link to another file") << "link";
    QTest::newRow("a link to nowhere") << "dangling link";
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a second name of another file") << "hard link";
    QTest::newRow("a folder") << "folder";
}

// Something other than a plain file planted as the results list is refused, never followed or
// written through, and then the page is not filed either.
void TestResultFolder::plantedList()
{
    QFETCH(QString, planted);
    const QString list = folder_.filePath(QLatin1String(ResultFolder::listName));
    const QString target = settings_.filePath(QStringLiteral("target.csv"));
    QFile::remove(target);
    if (planted != QLatin1String("dangling link"))
        QVERIFY(writeFile(target, "the teacher's marks\n"));
    if (planted.endsWith(QLatin1String("link")) && !planted.startsWith(QLatin1String("hard")))
        QVERIFY(QFile::link(target, list));
    else if (planted == QLatin1String("hard link"))
        QCOMPARE(::link(QFile::encodeName(target).constData(), QFile::encodeName(list).constData()),
                 0);
    else if (planted == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(list).constData(), 0644), 0);
    else
        QVERIFY(QDir().mkdir(list));

    ResultFolderJob job(folder_.path(), {christmas, QStringLiteral("Ann"), 1});
    QVERIFY(!printThrough(job, QStringLiteral("Ann"), 1));
    QVERIFY2(job.error().contains(QLatin1String("\"results.csv\" in the results folder")),
             qPrintable(job.error()));
    QVERIFY(job.error().contains(QLatin1String("is not a plain file")));
    QCOMPARE(pagesIn(folder_.path()), QStringList());
    if (planted == QLatin1String("dangling link"))
        QVERIFY(!QFileInfo::exists(target));
    else if (planted != QLatin1String("fifo") && planted != QLatin1String("folder"))
        QCOMPARE(fileBytes(target), QByteArray("the teacher's marks\n"));
}

void TestResultFolder::folderThatCannotTakeThePage_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("told");
    QTest::newRow("a missing folder") << "missing"
                                      << "The results folder \"%1\" does not exist.";
    QTest::newRow("a file, not a folder") << "file"
                                          << "The results folder \"%1\" is not a folder.";
    QTest::newRow("a read-only folder") << "read-only"
                                        << "The results folder \"%1\" cannot be written to.";
    QTest::newRow("a full disk") << "full"
                                 << "The page could not be written in the results "
                                    "folder \"%1\". It may be full.";
}

// The pupil is told in a box what is wrong with the folder, the page does not count as printed
// and nothing is left in the folder; the congratulations screen stays for another try.
void TestResultFolder::folderThatCannotTakeThePage()
{
    QFETCH(QString, folder);
    QFETCH(QString, told);
    Program program;
    const bool inTheFolder =
        folder == QLatin1String("read-only") || folder == QLatin1String("full");
    const QString path = inTheFolder ? folder_.path() : folder_.filePath(folder);
    if (folder == QLatin1String("file"))
        QVERIFY(writeFile(path, "not a folder"));
    QSettings settings = pupilSettings();
    settings.setValue(QStringLiteral("print/to-folder"), path);
    settings.sync();
    std::optional<UnwritableFolder> readOnly;
    if (folder == QLatin1String("read-only")) {
        readOnly.emplace(folder_.path());
        if (!readOnly->holds())
            QSKIP("This file system lets this user write in any folder.");
    }

    bool printed = true;
    {
        const FileSizeLimit full(folder == QLatin1String("full") ? 4096 : 0);
        // A page filed into a folder is done at once: the answer comes before the call returns.
        QObject context;
        printSummaryPage(QStringLiteral("Ann"), 1, &context,
                         [&printed](bool sent) { printed = sent; });
    }

    QVERIFY(!printed);
    QCOMPARE(program.dialogs.messages.size(), 1);
    const toolkit::Message& message = program.dialogs.messages.first();
    QCOMPARE(message.icon, toolkit::Icon::Stop);
    QCOMPARE(message.text, QStringLiteral("The page was not printed.\n\n") + told.arg(path) +
                               QStringLiteral("\n\nPlease tell your teacher."));
    QCOMPARE(pagesIn(folder_.path()),
             folder == QLatin1String("file") ? QStringList{folder} : QStringList());
}

// The page is filed but its line does not fit: the page is taken back, so that the list and the
// pages always agree, and the list keeps every line it had.
void TestResultFolder::listThatCannotGrowTakesThePageBack()
{
    const QString list = folder_.filePath(QLatin1String(ResultFolder::listName));
    const QByteArray earlier = header.toUtf8() + QByteArray(300000, 'x') + "\r\n";
    QVERIFY(writeFile(list, earlier));
    ResultFolderJob job(folder_.path(), {christmas, QStringLiteral("Ann"), 1});
    bool printed = true;
    {
        const FileSizeLimit limit(earlier.size() + 10);
        printed = printThrough(job, QStringLiteral("Ann"), 1);
    }
    QVERIFY(!printed);
    QVERIFY2(job.error().startsWith(
                 QStringLiteral("The results folder \"%1\" is full.").arg(folder_.path())),
             qPrintable(job.error()));
    QCOMPARE(fileBytes(list), earlier);
    QCOMPARE(pagesIn(folder_.path()), QStringList());
}

void TestResultFolder::listHeldByAnotherProgram()
{
    const QString list = folder_.filePath(QLatin1String(ResultFolder::listName));
    QVERIFY(writeFile(list, header.toUtf8()));
    const int held = ::open(QFile::encodeName(list).constData(), O_RDONLY);
    QCOMPARE(::flock(held, LOCK_EX), 0);
    ResultFolderJob job(folder_.path(), {christmas, QStringLiteral("Ann"), 1});
    const bool printed = printThrough(job, QStringLiteral("Ann"), 1);
    ::close(held);
    QVERIFY(!printed);
    QVERIFY2(job.error().contains(QLatin1String("is in use by another program")),
             qPrintable(job.error()));
    QCOMPARE(fileBytes(list), header.toUtf8());
    QCOMPARE(pagesIn(folder_.path()), QStringList());
}

// Pupils with accounts of their own: the teacher made the list for them to write, not to
// read, and the folder a drop box they may add to but not list. A pupil's pages and lines
// still arrive.
void TestResultFolder::pupilsOwnAccountAddsToAWriteOnlyList()
{
    if (::geteuid() != 0)
        QSKIP("Filing as another account needs root.");
    const QString list = folder_.filePath(QLatin1String(ResultFolder::listName));
    QVERIFY(writeFile(list, {}));
    QCOMPARE(::chmod(QFile::encodeName(list).constData(), 0622), 0);
    QCOMPARE(::chmod(QFile::encodeName(folder_.path()).constData(), 01733), 0);
    constexpr uid_t nobody = 65534;

    QProcess helper;
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--file-pages"), folder_.path(), QStringLiteral("2"),
                  QStringLiteral("pupil"), QString(), QString::number(nobody)});
    QVERIFY(helper.waitForFinished(60000));
    QCOMPARE(helper.exitCode(), 0);

    const QString first = resultFileName(christmas, QStringLiteral("Ann"));
    const QString second = resultFileName(christmas, QStringLiteral("Ann"), 2);
    QCOMPARE(linesOf(list), QStringList({"2026-12-25 14:03:07,Ann,1,Well Done!," + first,
                                         "2026-12-25 14:03:07,Ann,2,not bad at all," + second}));
    QCOMPARE(QFileInfo(folder_.filePath(second)).ownerId(), nobody);
    QCOMPARE(fileBytes(folder_.filePath(second)), QByteArray("pupil 1"));
}

void TestResultFolder::scratchSwappedForALinkLeavesItsTargetAlone()
{
    ResultFolder folder(folder_.path());
    const QString scratch = folder.makeScratchFolder();
    QVERIFY(!scratch.isEmpty());
    QVERIFY(QDir().rmdir(scratch));
    QTemporaryDir elsewhere;
    QVERIFY(writeFile(elsewhere.filePath(QStringLiteral("page.pdf")), "someone's own"));
    QVERIFY(QFile::link(elsewhere.path(), scratch));
    folder.removeScratchFolder(scratch);
    QCOMPARE(fileBytes(elsewhere.filePath(QStringLiteral("page.pdf"))),
             QByteArray("someone's own"));
}

void TestResultFolder::failedPrintJob_data()
{
    QTest::addColumn<RecordingPrintJob::Failure>("failure");
    QTest::newRow("at the start") << RecordingPrintJob::Failure::AtBegin;
    QTest::newRow("at the end") << RecordingPrintJob::Failure::AtEnd;
}

// A page that never came out whole files nothing: no page, no line, no scratch.
void TestResultFolder::failedPrintJob()
{
    QFETCH(RecordingPrintJob::Failure, failure);
    ResultFolderJob job(folder_.path(), {christmas, QStringLiteral("Ann"), 1},
                        [failure](const QString&) {
                            return std::make_unique<RecordingPrintJob>(nullptr, failure);
                        });
    QVERIFY(!printThrough(job, QStringLiteral("Ann"), 1));
    QVERIFY(job.error().contains(QLatin1String("could not be written in the results folder")));
    QCOMPARE(pagesIn(folder_.path()), QStringList());
    QVERIFY(!QFileInfo::exists(folder_.filePath(QLatin1String(ResultFolder::listName))));
}

// The test program doubles as the helper that files pages from a second process.
int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.value(1) == QLatin1String("--file-pages")) {
        QCoreApplication app(argc, argv);
        return filePagesHelper(arguments);
    }
    QApplication app(argc, argv);
    TestResultFolder test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_result_folder.moc"
