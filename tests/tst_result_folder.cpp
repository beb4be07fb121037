#include "diagram/frm_tallowmere.h"
#include "flow/steps.h"
#include "reward/frm_smiley.h"
#include "reward/page_record.h"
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
#include "wordfill/frm_wrong_blank.h"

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
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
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

// What the folder holds: the pages, their records and anything left behind.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
}

QStringList pagesIn(const QString& folder)
{
    return filesIn(folder).filter(QRegularExpression(QStringLiteral("\\.pdf$")));
}

// A page's record, read back; an empty record when it is missing or damaged.
PageRecord recordOf(const QString& folder, const QString& page)
{
    return readRecord(fileBytes(QDir(folder).filePath(recordFileName(page))))
        .record.value_or(PageRecord{});
}

PageRecord christmasRecord(const QString& names, int goes)
{
    PageRecord record;
    record.when = christmas;
    record.pupilNames = names;
    record.account = QStringLiteral("ann");
    record.goes = goes;
    return record;
}

// A real PDF job whose page is the pupil's summary.
bool printThrough(toolkit::PrintJob& job, const QString& names, int goes)
{
    // When begin() fails nothing is printed and end() is not called. The reason stays in the job's
    // error() for the test to look at.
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
        // Failure is not reported here: not every file system knows the flag and not every user
        // may set it. The test has to ask holds() whether the folder is really closed.
        setImmutable(true);
    }
    ~UnwritableFolder()
    {
        // The flag has to go first, since the mode of an immutable folder cannot be changed. After
        // that the folder can be written to and emptied again for the next test.
        setImmutable(false);
        ::chmod(QFile::encodeName(path_).constData(), 0755);
    }
    // The destructor reopens the folder, so a copy that went away early would undo the protection
    // while the test still relied on it.
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    bool holds() const
    {
        // Tries it out by making a folder inside. If that works the protection does not hold, and
        // the probe is removed again so that it is not counted among the pages.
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
        // The present flags are read first and only one bit is changed, so that other attributes
        // of the folder survive. If they cannot be read, nothing is set.
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0)
            ::close(fd);
    }

    QString path_;
};

// Takes on another account: its groups, then its group, then its user.
bool becomeAccount(const QStringList& account)
{
    if (account.size() < 2)
        return true;
    const uid_t uid = account.value(0).toUInt();
    const gid_t gid = account.value(1).toUInt();
    std::vector<gid_t> groups{gid};
    for (const QString& group : account.mid(2))
        groups.push_back(group.toUInt());
    // A pupil's own login keeps its /proc entries its own, which changing the account drops.
    return ::setgroups(groups.size(), groups.data()) == 0 && ::setgid(gid) == 0 &&
           ::setuid(uid) == 0 && ::prctl(PR_SET_DUMPABLE, 1) == 0;
}

// Files count small pages into a folder as fast as it can, each named "label number", for
// Ann at one fixed time so that every name clashes. Waits for the start file first, if one is
// given, so that the helpers start at once; files as another account, if one is given.
int filePagesHelper(const QStringList& arguments)
{
    const QString folderPath = arguments.value(2);
    const int count = arguments.value(3).toInt();
    const QString label = arguments.value(4);
    const QString start = arguments.value(5);
    const QDeadlineTimer hangGuard(60000);
    while (!start.isEmpty() && !QFile::exists(start) && !hangGuard.hasExpired())
        QThread::msleep(1);
    if (!becomeAccount(arguments.mid(6)))
        return 2;
    ResultFolder folder(folderPath);
    for (int i = 0; i < count; ++i) {
        PageRecord record = recordOfThisPupil(QStringLiteral("Ann"), 1 + i % 5);
        record.when = christmas;
        const QByteArray page = (label + QLatin1Char(' ') + QString::number(i)).toUtf8();
        if (!folder.file(page, record)) {
            fprintf(stderr, "%s\n", qPrintable(folder.error()));
            return 1;
        }
    }
    return 0;
}

// Does one thing to a file as another account: 0 when it was done, 1 when it was refused.
int tryHelper(const QStringList& arguments)
{
    const QString action = arguments.value(2);
    const QByteArray path = QFile::encodeName(arguments.value(3));
    if (!becomeAccount(arguments.mid(4)))
        return 2;
    char byte = 0;
    bool done = false;
    if (action == QLatin1String("read")) {
        const int fd = ::open(path.constData(), O_RDONLY);
        done = fd >= 0 && ::read(fd, &byte, 1) == 1;
    } else if (action == QLatin1String("truncate")) {
        done = ::open(path.constData(), O_WRONLY | O_TRUNC) >= 0;
    } else if (action == QLatin1String("write")) {
        const int fd = ::open(path.constData(), O_WRONLY | O_APPEND);
        done = fd >= 0 && ::write(fd, "x", 1) == 1;
    } else if (action == QLatin1String("remove")) {
        done = ::unlink(path.constData()) == 0;
    } else if (action == QLatin1String("rename")) {
        done = ::rename(path.constData(), path + ".moved") == 0;
    } else if (action == QLatin1String("replace")) {
        const QByteArray mine = QFile::encodeName(QFileInfo(arguments.value(3)).path()) +
                                "/forged-" + QByteArray::number(::getpid());
        const int fd = ::open(mine.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        done = fd >= 0 && ::rename(mine.constData(), path.constData()) == 0;
        ::unlink(mine.constData());
    } else if (action == QLatin1String("chmod")) {
        done = ::chmod(path.constData(), 0666) == 0;
    } else if (action == QLatin1String("list")) {
        DIR* entries = ::opendir(path.constData());
        done = entries && ::readdir(entries);
        if (entries)
            ::closedir(entries);
    }
    return done ? 0 : 1;
}

// The delivered password, hashed quickly: the check is the same, only cheaper to run.
void quickPassword()
{
    QSettings settings = pupilSettings();
    settings.setValue(QLatin1String(tallowmere::setting::password),
                      PrintPassword::encode(QStringLiteral("QX7"), 1));
    settings.sync();
}

// The word fill after the names and the diagram: put right click by click, or skipped by its
// hidden spot. Empty, or where the road broke.
QString throughTheDiagram(Program& program, const QString& names, bool shortcut)
{
    enterName(program, names, Answer::Yes);
    auto* diagram = loadedScreen<FrmTallowmere>();
    if (!diagram)
        return QStringLiteral("no diagram after the names were confirmed");
    if (shortcut) {
        doubleClick(diagram->client(), diagram->Image9);
    } else {
        solveDiagram(*diagram);
        program.dialogs.answer(Answer::Ok);
        clickMenu(diagram->menuBar(), QStringLiteral("&Check Arrangement"));
    }
    Program::settle();
    return loadedScreen<FrmFill>() ? QString() : QStringLiteral("no word fill after the diagram");
}

// A pupil's road from the welcome screen to a printed page and the end screen, the word fill
// checked empty first `wrongChecks` times, then filled by its hidden spot. Empty, or where the
// road broke.
QString printAsAPupil(Program& program, const QString& names, int wrongChecks = 0,
                      bool diagramShortcut = false)
{
    if (QString broke = throughTheDiagram(program, names, diagramShortcut); !broke.isEmpty())
        return broke;
    FrmFill& fill = *loadedScreen<FrmFill>();
    for (int check = 0; check < wrongChecks; ++check) {
        click(fill.cmdCheck);
        auto* feedback = loadedScreen<FrmWrongBlank>();
        if (!feedback)
            return QStringLiteral("no feedback after a wrong check");
        click(feedback->cmdReTry);
    }
    doubleClick(fill.client(), fill.Image1);
    click(fill.cmdCheck);
    auto* smiley = loadedScreen<FrmSmiley>();
    if (!smiley)
        return QStringLiteral("no congratulations after a right check");
    program.dialogs.type(QStringLiteral("QX7"));
    click(smiley->Command3D1);
    if (toolkit::Screens::instance().state<FrmEnd>() != ScreenState::Shown)
        return QStringLiteral("no end screen after printing: ") +
               program.dialogs.messages.value(0).text;
    return {};
}

// A page drawn by a test printer that can be told to fail.
class TestPdfJob : public PdfPageJob {
public:
    explicit TestPdfJob(RecordingPrintJob::Failure failure) : job_(nullptr, failure) {}
    bool begin() override { return job_.begin(); }
    void setFontSize(qreal points) override { job_.setFontSize(points); }
    void setX(int twips) override { job_.setX(twips); }
    void printLine(const QString& text) override { job_.printLine(text); }
    int linesFor(const QString& text) const override { return job_.linesFor(text); }
    bool end() override { return job_.end(); }
    QString error() const override { return job_.error(); }
    QByteArray pdf() const override { return "%PDF-1.4 a test page"; }

private:
    RecordingPrintJob job_;
};

// Accounts with no name on this computer, as a school's directory service may give them: two
// pupils and a teacher in the teachers' group.
constexpr uid_t pupilA = 61001;
constexpr uid_t pupilB = 61002;
constexpr uid_t teacher = 61003;
constexpr gid_t pupils = 61100;
constexpr gid_t teachers = 61000;

QStringList accountOf(uid_t uid)
{
    QStringList account{QString::number(uid), QString::number(uid == teacher ? teachers : pupils)};
    if (uid == teacher)
        account << QString::number(teachers);
    return account;
}

// Runs the test program as a helper, as another account where one is given; its exit code.
int runHelper(const QStringList& arguments)
{
    QProcess helper;
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper.start(QCoreApplication::applicationFilePath(), arguments);
    if (!helper.waitForFinished(60000))
        return -1;
    return helper.exitStatus() == QProcess::NormalExit ? helper.exitCode() : -1;
}

// The folder as a school sets it up for a class: the teachers' group's, set-group-ID and
// sticky, written and searched but not listed by pupils: 3773.
bool setUpForAClass(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    return ::chown(path.constData(), 0, teachers) == 0 && ::chmod(path.constData(), 03773) == 0;
}

} // namespace

Q_DECLARE_METATYPE(toolkit::NewFile::Naming)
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
    void verdictWordsAreThePagesOwn_data();
    void verdictWordsAreThePagesOwn();
    void recordKeepsHostileNames_data();
    void recordKeepsHostileNames();
    void recordCutShortIsNeverWhole();
    void damagedRecords_data();
    void damagedRecords();

    void twoPupilsInTurnThroughTheProgram();
    void clashGetsANumberAndLeavesTheOldFile_data();
    void clashGetsANumberAndLeavesTheOldFile();
    void takenRecordNameMovesThePageOn();
    void thirtyProgramsFilingAtOnceKeepEveryPage();
    void plantedFilesBlockNobody_data();
    void plantedFilesBlockNobody();
    void folderThatCannotTakeThePage_data();
    void folderThatCannotTakeThePage();
    void recordThatDoesNotFitTakesThePageBack();
    void accountsCannotHarmOneAnother_data();
    void accountsCannotHarmOneAnother();
    void folderSwappedForALinkBetweenSteps();
    void toFileFolderSwappedForALinkBetweenSteps();
    void toFileThatCannotBeWrittenLeavesNothing();
    void failedPrintJob_data();
    void failedPrintJob();

private:
    // Holds the settings and also whatever a test needs outside the results folder, such as link
    // targets and the start file, so that these are not counted as pages. It is not emptied
    // between tests.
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
    ::chmod(QFile::encodeName(folder_.path()).constData(), 0755);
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
    // Linux file systems commonly allow 255 bytes for a name. The row of faces comes to 19 for the
    // stamp, 1 for the space, 199 and 4 for ".pdf", which is 223 and leaves room for a copy
    // number.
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
    QTest::newRow("a leading apostrophe") << "'Ann"
                                          << "''Ann";
    QTest::newRow("bidi controls stay, the names as typed") << "Ann\u202Eoj"
                                                            << "Ann\u202Eoj";
}

void TestResultFolder::csvCells()
{
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QCOMPARE(csvCell(text), cell);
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
    // The words in the list have to occur in the page's own sentence, so changing one of the two
    // without the other fails.
    QVERIFY2(doneBy.contains(words), qPrintable(doneBy));
}

void TestResultFolder::recordKeepsHostileNames_data()
{
    QTest::addColumn<QString>("names");
    QTest::newRow("a formula") << R"(=HYPERLINK("http://x","y"))";
    QTest::newRow("each formula start") << "+1, -1, @SUM(A1), \t=1";
    QTest::newRow("a carriage return first") << "\r=1";
    QTest::newRow("a typed apostrophe before a formula") << "'=1+1";
    QTest::newRow("a typed apostrophe alone") << "'Ann";
    QTest::newRow("quotes") << R"(Ann "the best" ""Bo"")";
    QTest::newRow("line breaks") << "Ann\r\nBo\nCy\r";
    QTest::newRow("right to left") << "\u202Eoj Ann \u05D0\u05D1\u05D2 \u0627\u0644\u0639";
    QTest::newRow("a megabyte") << QString(1 << 20, 'a') + ",\"\r\n" + QString(1000, 'b');
}

// The names come back from the record as typed, and the record opens in a spreadsheet with no
// cell run as a formula.
void TestResultFolder::recordKeepsHostileNames()
{
    QFETCH(QString, names);
    PageRecord record = christmasRecord(names, 3);
    record.fileName = resultFileName(christmas, names);
    record.seconds = 75;
    record.wrongBlanks = {{2, 13}, {13}, {}};
    record.wordFillShortcut = true;
    const QByteArray file = recordFile(record);
    QVERIFY(file.startsWith("\xEF\xBB\xBF"
                            "Date and time,Names,Account,Goes,Verdict,File,"
                            "Seconds to print,Wrong blanks at each check,Diagram shortcut,"
                            "Word fill shortcut\r\n"));
    const std::optional<QList<QStringList>> lines = parseCsv(QString::fromUtf8(file.mid(3)));
    QVERIFY(lines);
    QCOMPARE(lines->size(), 2);
    QCOMPARE(lines->at(1).size(), 10);
    QVERIFY2(!QStringLiteral("=+-@\t\r").contains(lines->at(1).at(1).front()),
             qPrintable(lines->at(1).at(1).left(20)));
    QCOMPARE(lines->at(1).mid(6), QStringList({"75", "1: 2 13; 2: 13; 3:", "no", "yes"}));
    const ReadRecord read = readRecord(file);
    QVERIFY(read.record);
    QCOMPARE(read.record->pupilNames, names);
    QCOMPARE(*read.record, record);
}

// Cut at any byte, a record is never taken for a whole one.
void TestResultFolder::recordCutShortIsNeverWhole()
{
    PageRecord record = christmasRecord(QStringLiteral("Ann \"A\", Bo"), 2);
    record.fileName = resultFileName(christmas, record.pupilNames);
    record.wrongBlanks = {{4}, {}};
    const QByteArray file = recordFile(record);
    QVERIFY(readRecord(file).record);
    for (qsizetype cut = 0; cut < file.size(); ++cut)
        QVERIFY2(!readRecord(file.left(cut)).record, qPrintable(QString::number(cut)));
}

void TestResultFolder::damagedRecords_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<RecordProblem>("problem");
    PageRecord record = christmasRecord(QStringLiteral("Ann"), 2);
    record.fileName = resultFileName(christmas, record.pupilNames);
    const QByteArray whole = recordFile(record);
    QByteArray twice = whole;
    twice += whole.mid(whole.indexOf('\n') + 1);
    QTest::newRow("empty") << QByteArray() << RecordProblem::NotARecord;
    QTest::newRow("not UTF-8") << QByteArray("\xFF\xFE\x00", 3) << RecordProblem::NotText;
    QTest::newRow("an open quote") << QByteArray("a,\"b\r\n") << RecordProblem::CutOff;
    QTest::newRow("a foreign list")
        << QByteArray("when,who\r\nx,y\r\n") << RecordProblem::NotARecord;
    QTest::newRow("two records in one") << twice << RecordProblem::NotOneRecord;
    QTest::newRow("goes not a number")
        << QByteArray(whole).replace(",2,not bad", ",two,not bad") << RecordProblem::Damaged;
    QTest::newRow("a blank that is not one")
        << QByteArray(whole).replace(",no,no", ",no,maybe") << RecordProblem::Damaged;
    QTest::newRow("a page in another folder")
        << QByteArray(whole).replace("2026-12-25_14-03-07 Ann.pdf", "../elsewhere/x.pdf")
        << RecordProblem::Damaged;
}

void TestResultFolder::damagedRecords()
{
    QFETCH(QByteArray, file);
    QFETCH(RecordProblem, problem);
    const ReadRecord read = readRecord(file);
    QVERIFY(!read.record);
    QCOMPARE(read.problem, problem);
}

// Two pupils print one after the other with a results folder set: two pages, each the pupil's
// own, each with its record of the pupil's road; the to-file setting beside it is not used.
void TestResultFolder::twoPupilsInTurnThroughTheProgram()
{
    Program program;
    quickPassword();
    QSettings settings = pupilSettings();
    settings.setValue(QStringLiteral("print/to-folder"), folder_.path());
    const QString single = settings_.filePath(QStringLiteral("single.pdf"));
    settings.setValue(QStringLiteral("print/to-file"), single);
    settings.sync();

    const QString first = printAsAPupil(program, QStringLiteral("Ann & Bo"), 2);
    QVERIFY2(first.isEmpty(), qPrintable(first));
    click(loadedScreen<FrmEnd>()->Command3D2);
    const QString second = printAsAPupil(program, QStringLiteral("Cy"), 0, true);
    QVERIFY2(second.isEmpty(), qPrintable(second));

    QVERIFY(program.printed.isEmpty());
    QVERIFY(!QFileInfo::exists(single));
    const QStringList pages = pagesIn(folder_.path());
    QCOMPARE(pages.size(), 2);
    QCOMPARE(filesIn(folder_.path()).size(), 4);
    const QStringList pupils{QStringLiteral("Ann & Bo"), QStringLiteral("Cy")};
    const QList<QList<QList<int>>> wrong{{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
                                          {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
                                          {}},
                                         {{}}};
    for (int i = 0; i < 2; ++i) {
        const QString file = pages.filter(' ' + pupils[i] + ".pdf").value(0);
        QVERIFY2(!file.isEmpty(), qPrintable(pages.join('|')));
        const PageRecord record = recordOf(folder_.path(), file);
        QCOMPARE(record.pupilNames, pupils[i]);
        QCOMPARE(record.fileName, file);
        QCOMPARE(record.account, uidName(::getuid()));
        QCOMPARE(record.goes, i == 0 ? 3 : 1);
        QCOMPARE(record.wrongBlanks, wrong[i]);
        QCOMPARE(record.diagramShortcut, i == 1);
        QVERIFY(record.wordFillShortcut);
        QVERIFY(record.seconds >= 0);
        QVERIFY(file.startsWith(QLocale::c().toString(record.when, "yyyy-MM-dd_HH-mm-ss")));
        for (const QString& name : {file, recordFileName(file)}) {
            struct stat filed {};
            QCOMPARE(::stat(QFile::encodeName(folder_.filePath(name)).constData(), &filed), 0);
            QCOMPARE(filed.st_mode & 07777, 0440u);
        }
        const QString page = pdfText(folder_.filePath(file));
        const QString doneBy = i == 0 ? "Done by Ann & Bo in 3 goes, which is not bad at all."
                                      : "Done by Cy in 1 go. . . Well Done!";
        QVERIFY2(page.contains(doneBy), qPrintable(page));
        QCOMPARE(page.count(QLatin1Char('\f')), 1);
    }
}

void TestResultFolder::clashGetsANumberAndLeavesTheOldFile_data()
{
    QTest::addColumn<toolkit::NewFile::Naming>("how");
    QTest::newRow("by a link") << toolkit::NewFile::Naming::Link;
    QTest::newRow("by a reserved name") << toolkit::NewFile::Naming::Reservation;
}

// The first name holds the teacher's own file and the second a link planted to elsewhere:
// the page takes the third name and neither is touched.
void TestResultFolder::clashGetsANumberAndLeavesTheOldFile()
{
    QFETCH(toolkit::NewFile::Naming, how);
    const QString first = folder_.filePath(resultFileName(christmas, QStringLiteral("Ann")));
    QVERIFY(writeFile(first, "the teacher's own"));
    const QString elsewhere = settings_.filePath(QStringLiteral("elsewhere"));
    QVERIFY(writeFile(elsewhere, "not for the page"));
    QVERIFY(QFile::link(elsewhere,
                        folder_.filePath(resultFileName(christmas, QStringLiteral("Ann"), 2))));

    ResultFolder folder(folder_.path());
    const std::optional<QString> name =
        folder.file("the page", christmasRecord(QStringLiteral("Ann"), 1), how);

    QCOMPARE(name.value_or(folder.error()), resultFileName(christmas, QStringLiteral("Ann"), 3));
    QCOMPARE(fileBytes(folder_.filePath(*name)), QByteArray("the page"));
    QCOMPARE(recordOf(folder_.path(), *name).fileName, *name);
    QCOMPARE(fileBytes(first), QByteArray("the teacher's own"));
    QCOMPARE(fileBytes(elsewhere), QByteArray("not for the page"));
    QCOMPARE(filesIn(folder_.path()).size(), 4);
}

// A record's name already taken (planted, or a page filed by hand): the page does not stay
// without its record, and both take the next name.
void TestResultFolder::takenRecordNameMovesThePageOn()
{
    const QString planted =
        folder_.filePath(recordFileName(resultFileName(christmas, QStringLiteral("Ann"))));
    QVERIFY(writeFile(planted, "someone's own"));
    ResultFolder folder(folder_.path());
    const std::optional<QString> name =
        folder.file("the page", christmasRecord(QStringLiteral("Ann"), 1));
    QCOMPARE(name.value_or(folder.error()), resultFileName(christmas, QStringLiteral("Ann"), 2));
    QCOMPARE(fileBytes(planted), QByteArray("someone's own"));
    QStringList files{QFileInfo(planted).fileName(), *name, recordFileName(*name)};
    files.sort();
    QCOMPARE(filesIn(folder_.path()), files);
}

// Thirty programs filing a page each at the same moment, all for the same pupil at the same
// second: thirty pages under thirty names, each with its whole record.
void TestResultFolder::thirtyProgramsFilingAtOnceKeepEveryPage()
{
    const QString start = settings_.filePath(QStringLiteral("start"));
    QFile::remove(start);
    std::vector<std::unique_ptr<QProcess>> helpers;
    for (int i = 0; i < 30; ++i) {
        auto helper = std::make_unique<QProcess>();
        helper->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        helper->start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--file-pages"), folder_.path(), QStringLiteral("1"),
                       QString::number(i), start});
        QVERIFY(helper->waitForStarted());
        helpers.push_back(std::move(helper));
    }
    QVERIFY(writeFile(start, "go"));
    for (const auto& helper : helpers) {
        QVERIFY(helper->waitForFinished(120000));
        QCOMPARE(helper->exitCode(), 0);
    }
    const QStringList pages = pagesIn(folder_.path());
    QCOMPARE(pages.size(), 30);
    QCOMPARE(filesIn(folder_.path()).size(), 60);
    QSet<QByteArray> contents;
    for (const QString& page : pages) {
        QCOMPARE(recordOf(folder_.path(), page).fileName, page);
        contents.insert(fileBytes(folder_.filePath(page)));
    }
    QCOMPARE(contents.size(), 30);
}

void TestResultFolder::plantedFilesBlockNobody_data()
{
    QTest::addColumn<QString>("planted");
    QTest::newRow("a link to another file") << "link";
    QTest::newRow("a link to nowhere") << "dangling link";
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a second name of another file") << "hard link";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a list locked by another program") << "locked";
    QTest::newRow("a list nobody may write") << "read-only";
}

// Whatever stands under the old shared list's name, or any other foreign file, blocks no page
// and is left alone: no pupil's page writes to a file another made.
void TestResultFolder::plantedFilesBlockNobody()
{
    QFETCH(QString, planted);
    const QString list = folder_.filePath(QStringLiteral("results.csv"));
    const QString target = settings_.filePath(QStringLiteral("target.csv"));
    QFile::remove(target);
    if (planted != QLatin1String("dangling link"))
        QVERIFY(writeFile(target, "the teacher's marks\n"));
    std::optional<toolkit::Descriptor> lock;
    if (planted.endsWith(QLatin1String("link")) && !planted.startsWith(QLatin1String("hard")))
        QVERIFY(QFile::link(target, list));
    else if (planted == QLatin1String("hard link"))
        QCOMPARE(::link(QFile::encodeName(target).constData(), QFile::encodeName(list).constData()),
                 0);
    else if (planted == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(list).constData(), 0644), 0);
    else if (planted == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(list));
    else
        QVERIFY(writeFile(list, "the teacher's marks\n"));
    if (planted == QLatin1String("locked")) {
        lock.emplace(::open(QFile::encodeName(list).constData(), O_RDONLY));
        QCOMPARE(::flock(lock->get(), LOCK_EX), 0);
    }
    if (planted == QLatin1String("read-only"))
        QCOMPARE(::chmod(QFile::encodeName(list).constData(), 0), 0);

    ResultFolderJob job(folder_.path(), christmasRecord(QStringLiteral("Ann"), 1));
    QVERIFY2(printThrough(job, QStringLiteral("Ann"), 1), qPrintable(job.error()));
    QCOMPARE(pagesIn(folder_.path()), QStringList{job.fileName()});
    if (planted == QLatin1String("dangling link"))
        QVERIFY(!QFileInfo::exists(target));
    else if (planted != QLatin1String("fifo") && planted != QLatin1String("folder"))
        QCOMPARE(fileBytes(target), QByteArray("the teacher's marks\n"));
}

void TestResultFolder::folderThatCannotTakeThePage_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("told");
    const QString unsafe = "The results folder \"%1\" is shared, but not set up to keep each "
                           "pupil's pages from the others: it needs the set-group-ID and sticky "
                           "bits (chmod 3773).";
    QTest::newRow("a missing folder") << "missing"
                                      << "The results folder \"%1\" does not exist.";
    QTest::newRow("a file, not a folder") << "file"
                                          << "The results folder \"%1\" is not a folder.";
    QTest::newRow("a read-only folder") << "read-only"
                                        << "The results folder \"%1\" cannot be written to.";
    QTest::newRow("a full disk") << "full"
                                 << "The results folder \"%1\" is full.";
    QTest::newRow("shared without the sticky bit") << "2777" << unsafe;
    QTest::newRow("shared without the set-group-ID bit") << "1733" << unsafe;
}

// The pupil is told in a box what is wrong with the folder, the page does not count as printed
// and nothing is left in the folder; the congratulations screen stays for another try.
void TestResultFolder::folderThatCannotTakeThePage()
{
    QFETCH(QString, folder);
    QFETCH(QString, told);
    Program program;
    const bool inTheFolder = folder != QLatin1String("missing") && folder != QLatin1String("file");
    const QString path = inTheFolder ? folder_.path() : folder_.filePath(folder);
    if (folder == QLatin1String("file"))
        QVERIFY(writeFile(path, "not a folder"));
    if (folder.front().isDigit())
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), folder.toUInt(nullptr, 8)), 0);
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
    QCOMPARE(filesIn(folder_.path()),
             folder == QLatin1String("file") ? QStringList{folder} : QStringList());
}

// The page is filed but its record does not fit: the page is taken back, so that every page
// has its record, and nothing is left behind.
void TestResultFolder::recordThatDoesNotFitTakesThePageBack()
{
    const QString names = QString(300000, 'x');
    ResultFolderJob job(folder_.path(), christmasRecord(names, 1));
    bool printed = true;
    {
        const FileSizeLimit limit(200000);
        printed = printThrough(job, names, 1);
    }
    QVERIFY(!printed);
    QVERIFY2(job.error().startsWith(
                 QStringLiteral("The results folder \"%1\" is full.").arg(folder_.path())),
             qPrintable(job.error()));
    QCOMPARE(filesIn(folder_.path()), QStringList());
}

void TestResultFolder::accountsCannotHarmOneAnother_data()
{
    QTest::addColumn<uid_t>("who");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("whose");
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("done");
    const QStringList harms{"read", "truncate", "write", "remove", "rename", "replace", "chmod"};
    for (const QString& what : {QStringLiteral("record"), QStringLiteral("page")}) {
        for (const QString& harm : harms)
            QTest::addRow("B cannot %s A's %s", qPrintable(harm), qPrintable(what))
                << pupilB << harm << "A" << what << false;
        for (const QString& harm : {QStringLiteral("truncate"), QStringLiteral("write")})
            QTest::addRow("B cannot %s its own %s once filed", qPrintable(harm), qPrintable(what))
                << pupilB << harm << "B" << what << false;
        QTest::addRow("the teacher reads A's %s", qPrintable(what)) << teacher << "read"
                                                                    << "A" << what << true;
        QTest::addRow("the teacher reads B's %s", qPrintable(what)) << teacher << "read"
                                                                    << "B" << what << true;
        QTest::addRow("the teacher cannot remove A's %s", qPrintable(what)) << teacher << "remove"
                                                                            << "A" << what << false;
    }
    QTest::newRow("B cannot list the folder") << pupilB << "list"
                                              << ""
                                              << "" << false;
    QTest::newRow("the teacher lists the folder") << teacher << "list"
                                                  << ""
                                                  << "" << true;
}

// Pupils A and B, two accounts of their own, file a page each into a folder set up for a class,
// beside a foreign file that blocks nobody; then one of them, or the teacher, tries a thing.
void TestResultFolder::accountsCannotHarmOneAnother()
{
    QFETCH(uid_t, who);
    QFETCH(QString, action);
    QFETCH(QString, whose);
    QFETCH(QString, what);
    QFETCH(bool, done);
    if (::geteuid() != 0)
        QSKIP("Filing as other accounts needs root.");
    QVERIFY(setUpForAClass(folder_.path()));
    QVERIFY(writeFile(folder_.filePath(QStringLiteral("results.csv")), "root's own\n"));
    QCOMPARE(::chmod(QFile::encodeName(folder_.filePath(QStringLiteral("results.csv"))).constData(),
                     0600),
             0);
    for (uid_t pupil : {pupilA, pupilB}) {
        QCOMPARE(runHelper(QStringList{QStringLiteral("--file-pages"), folder_.path(),
                                       QStringLiteral("1"), QString::number(pupil), QString()} +
                           accountOf(pupil)),
                 0);
    }
    QStringList pages = pagesIn(folder_.path());
    QCOMPARE(pages.size(), 2);
    std::sort(pages.begin(), pages.end(), [this](const QString& a, const QString& b) {
        return QFileInfo(folder_.filePath(a)).ownerId() < QFileInfo(folder_.filePath(b)).ownerId();
    });
    for (int i = 0; i < 2; ++i) {
        const PageRecord record = recordOf(folder_.path(), pages[i]);
        QCOMPARE(record.account, QStringLiteral("uid %1").arg(i == 0 ? pupilA : pupilB));
        QCOMPARE(QFileInfo(folder_.filePath(pages[i])).groupId(), teachers);
    }
    const QString page = pages[whose == QLatin1String("B") ? 1 : 0];
    const QString target = what.isEmpty()                  ? folder_.path()
                           : what == QLatin1String("page") ? folder_.filePath(page)
                                                           : folder_.filePath(recordFileName(page));
    const QByteArray before = fileBytes(target);

    QCOMPARE(runHelper(QStringList{QStringLiteral("--try"), action, target} + accountOf(who)),
             done ? 0 : 1);
    if (!what.isEmpty() && action != QLatin1String("read")) {
        QCOMPARE(fileBytes(target), before);
        QCOMPARE(pagesIn(folder_.path()).size(), 2);
    }
}

// The results folder renamed and a link to another pupil's folder put in its place between
// the check and the filing: the page still goes into the folder that was checked, and the
// other's folder keeps its files and gains none.
void TestResultFolder::folderSwappedForALinkBetweenSteps()
{
    const QString results = folder_.filePath(QStringLiteral("results"));
    QVERIFY(QDir().mkdir(results));
    QTemporaryDir victim;
    const QString victimsPage = resultFileName(christmas, QStringLiteral("Ann"));
    QVERIFY(writeFile(victim.filePath(victimsPage), "someone's own"));
    QVERIFY(writeFile(victim.filePath(recordFileName(victimsPage)), "someone's record"));

    ResultFolderJob job(results, christmasRecord(QStringLiteral("Ann"), 1));
    QVERIFY(job.begin());
    printSummary(job, QStringLiteral("Ann"), 1);
    const QString moved = folder_.filePath(QStringLiteral("moved"));
    QVERIFY(QDir().rename(results, moved));
    QVERIFY(QFile::link(victim.path(), results));
    QVERIFY2(job.end(), qPrintable(job.error()));

    QCOMPARE(filesIn(victim.path()), QStringList({victimsPage, recordFileName(victimsPage)}));
    QCOMPARE(fileBytes(victim.filePath(victimsPage)), QByteArray("someone's own"));
    QCOMPARE(fileBytes(victim.filePath(recordFileName(victimsPage))),
             QByteArray("someone's record"));
    QCOMPARE(filesIn(moved), QStringList({job.fileName(), recordFileName(job.fileName())}));
    QVERIFY(fileBytes(QDir(moved).filePath(job.fileName())).startsWith("%PDF"));
}

// The to-file setting's folder renamed and a link to another's folder put in its place between
// the check and the writing: the page goes into the folder that was checked, the other's file
// of the same name is not replaced, and no temporary file is left anywhere.
void TestResultFolder::toFileFolderSwappedForALinkBetweenSteps()
{
    const QString folder = folder_.filePath(QStringLiteral("class"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(writeFile(folder + "/summary.pdf", "the old page"));
    QTemporaryDir victim;
    QVERIFY(writeFile(victim.filePath(QStringLiteral("summary.pdf")), "someone's own"));

    toolkit::PdfPrintJob job(folder + "/summary.pdf");
    QVERIFY(job.begin());
    printSummary(job, QStringLiteral("Ann"), 1);
    const QString moved = folder_.filePath(QStringLiteral("moved"));
    QVERIFY(QDir().rename(folder, moved));
    QVERIFY(QFile::link(victim.path(), folder));
    QVERIFY2(job.end(), qPrintable(job.error()));

    QCOMPARE(filesIn(victim.path()), QStringList{"summary.pdf"});
    QCOMPARE(fileBytes(victim.filePath(QStringLiteral("summary.pdf"))),
             QByteArray("someone's own"));
    QCOMPARE(filesIn(moved), QStringList{"summary.pdf"});
    QVERIFY(fileBytes(moved + "/summary.pdf").startsWith("%PDF"));
}

// A page that does not fit on the disk leaves the old file as it was and nothing beside it.
void TestResultFolder::toFileThatCannotBeWrittenLeavesNothing()
{
    const QString file = folder_.filePath(QStringLiteral("summary.pdf"));
    QVERIFY(writeFile(file, "the old page"));
    toolkit::PdfPrintJob job(file);
    bool written = true;
    {
        const FileSizeLimit full(1024);
        written = printThrough(job, QStringLiteral("Ann"), 1);
    }
    QVERIFY(!written);
    QCOMPARE(filesIn(folder_.path()), QStringList{"summary.pdf"});
    QCOMPARE(fileBytes(file), QByteArray("the old page"));
}

void TestResultFolder::failedPrintJob_data()
{
    QTest::addColumn<RecordingPrintJob::Failure>("failure");
    QTest::newRow("at the start") << RecordingPrintJob::Failure::AtBegin;
    QTest::newRow("at the end") << RecordingPrintJob::Failure::AtEnd;
}

// A page that never came out whole files nothing: no page, no record.
void TestResultFolder::failedPrintJob()
{
    QFETCH(RecordingPrintJob::Failure, failure);
    ResultFolderJob job(folder_.path(), christmasRecord(QStringLiteral("Ann"), 1),
                        [failure] { return std::make_unique<TestPdfJob>(failure); });
    QVERIFY(!printThrough(job, QStringLiteral("Ann"), 1));
    QVERIFY(job.error().contains(QLatin1String("could not be written in the results folder")));
    QCOMPARE(filesIn(folder_.path()), QStringList());
}

// The test program doubles as the helper that files pages from other processes and accounts.
int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.value(1) == QLatin1String("--file-pages")) {
        QCoreApplication app(argc, argv);
        return filePagesHelper(arguments);
    }
    if (arguments.value(1) == QLatin1String("--try"))
        return tryHelper(arguments);
    QApplication app(argc, argv);
    TestResultFolder test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_result_folder.moc"
