#include "reward/frm_smiley.h"
#include "shell/frm_end.h"
#include "state/screen_flow.h"
#include "support/printing.h"
#include "toolkit/cups_library.h"
#include "toolkit/cups_printer.h"
#include "toolkit/pdf_print_job.h"
#include "wordfill/frm_fill.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>
#include <csignal>

using namespace tallowmere;
using toolkit::ScreenState;

namespace {

// scripts/test starts a CUPS server of the run's own, points CUPS_SERVER at it and names the
// file that its queue Classroom writes into; without it there is no print system to talk to.
const char* const pageVariable = "TALLOWMERE_CLASSROOM_PAGE";
// The server's process, which a test stops and starts again.
const char* const serverPidVariable = "TALLOWMERE_CLASSROOM_SERVER_PID";
const QString classroom = QStringLiteral("Classroom");
// The queue whose device never finishes a job, so that a job sent after one waits.
const QString slow = QStringLiteral("Slow");
const QByteArray emptyPdf = "%PDF-1.4\n%%EOF\n";
using Outcome = toolkit::CupsResult::Outcome;
using std::chrono::milliseconds;

QString run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// What lpstat says, in the words the test looks for whatever the computer's language.
QString lpstat(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral("lpstat"), arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Whether the print system still has a job for the queue in hand.
bool queueBusy(const QString& queue)
{
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue});
    return !lpstat.waitForFinished(20000) || !lpstat.readAllStandardOutput().trimmed().isEmpty();
}

bool succeeds(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    return process.waitForFinished(20000) && process.exitCode() == 0;
}

bool makeDefault(const QString& queue)
{
    return succeeds(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue});
}

// The jobs the print system has in hand for the queue, by their names ("Slow-12").
QStringList jobsIn(const QString& queue)
{
    QStringList jobs;
    for (const QString& line :
         lpstat({QStringLiteral("-o"), queue}).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        jobs << line.section(QLatin1Char(' '), 0, 0);
    return jobs;
}

// The queues as the run set them up: Classroom the default, no job left on any queue, and the
// queue that stops itself on a failed job started again, so that the tests can run any number
// of times on one server.
bool restoreQueues()
{
    if (!makeDefault(classroom) || !succeeds(QStringLiteral("cancel"), {QStringLiteral("-a")}) ||
        !succeeds(QStringLiteral("cupsenable"), {QStringLiteral("Stopping")}))
        return false;
    QElapsedTimer clock;
    clock.start();
    while (!lpstat({QStringLiteral("-o")}).trimmed().isEmpty() && clock.elapsed() < 20000)
        QTest::qWait(100);
    return lpstat({QStringLiteral("-o")}).trimmed().isEmpty();
}

// A job on the slow queue, which its device never finishes, so that the jobs after it wait.
bool sendJobAhead()
{
    QTemporaryFile file;
    if (!file.open() || file.write(emptyPdf) != emptyPdf.size() || !file.flush())
        return false;
    return succeeds(QStringLiteral("lp"), {QStringLiteral("-d"), slow, QStringLiteral("-o"),
                                           QStringLiteral("raw"), file.fileName()}) &&
           jobsIn(slow).size() == 1;
}

pid_t serverToStop = 0;

// The print system's answer to the page, after which its server stops, as a server frozen
// after taking a job does.
ipp_t* answerThenStop(http_t* http, const char* resource)
{
    ipp_t* answer = toolkit::CupsLibrary::system().getResponse(http, resource);
    ::kill(serverToStop, SIGSTOP);
    return answer;
}

QString pageText(const QString& pdf)
{
    return run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

} // namespace

// The summary page printed on the default printer through a real CUPS print system: queues
// that take the page, and queues that refuse it, are paused or fail it.
class TestCups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void theClassroomQueueIsTheDefaultPrinter();
    void printTextSendsOnePageToTheDefaultPrinter();
    void aPageThePrinterDoesNotPrintIsNotCounted_data();
    void aPageThePrinterDoesNotPrintIsNotCounted();
    void aJobWaitingInTheQueueIsWatchedForAMomentOnly();
    void aServerThatStopsAfterTakingThePageHasTheJobCancelled();

private:
    QString page;
};

void TestCups::initTestCase()
{
    quietenThePlatform();
    page = qEnvironmentVariable(pageVariable);
    if (page.isEmpty())
        QSKIP("No CUPS print server was set up for this run (scripts/test starts one of its own "
              "when it runs as root and CUPS can be installed), so real printers are not tried.");
    QVERIFY(restoreQueues());
}

void TestCups::cleanup()
{
    if (serverToStop > 0)
        ::kill(serverToStop, SIGCONT);
    QVERIFY(restoreQueues());
}

void TestCups::theClassroomQueueIsTheDefaultPrinter()
{
    QCOMPARE(lpstat({QStringLiteral("-d")}).trimmed(),
             QStringLiteral("system default destination: ") + classroom);
    QVERIFY(lpstat({QStringLiteral("-a"), classroom})
                .startsWith(classroom + QStringLiteral(" accepting requests")));
}

void TestCups::printTextSendsOnePageToTheDefaultPrinter()
{
    QFile::remove(page);
    Program program;
    const QString names = QStringLiteral("Ann & Bo %1").arg(QCoreApplication::applicationPid());
    pressPrintText(program, names);
    QVERIFY(printingEnded(program));
    QVERIFY2(program.dialogs.messages.isEmpty(),
             qPrintable(program.dialogs.messages.value(0).text));
    QCOMPARE(toolkit::Screens::instance().state<FrmEnd>(), ScreenState::Shown);

    // The print system converts and writes the page in its own time.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(page) && !queueBusy(classroom), 60000);
    const QString raw = pageText(page);
    QCOMPARE(raw.count(QLatin1Char('\f')), 1);
    // The print system's PDF filter does not keep the page's double spaces.
    const QString text = raw.simplified();
    const QStringList inOrder{"The Tallowmere.",
                              "Done by " + names + " in 3 goes, which is not bad at all.",
                              "1. All green plants take in carbon dioxide",
                              "2. Animals eat plants.",
                              "3. Animals and plants give out carbon",
                              "4. Dead animals and plants are decomposed",
                              "5. Power stations, factories, houses",
                              "burn fuel give out carbon dioxide. This is called combustion.",
                              "carbon circulates and we have:",
                              "the Tallowmere."};
    qsizetype at = 0;
    for (const QString& piece : inOrder) {
        const qsizetype found = text.indexOf(piece, at);
        QVERIFY2(found >= 0,
                 qPrintable(
                     QStringLiteral("'%1' after offset %2 in:\n%3").arg(piece).arg(at).arg(text)));
        at = found + piece.size();
    }
}

void TestCups::aPageThePrinterDoesNotPrintIsNotCounted_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("told");
    QTest::newRow("a queue that rejects jobs") << "Rejecting"
                                               << "The printer Rejecting is not accepting pages.";
    QTest::newRow("a paused queue") << "Paused"
                                    << "The printer Paused is paused.";
    QTest::newRow("a printer whose device fails the job")
        << "Failing"
        << "The printer Failing could not print the page.";
    QTest::newRow("a printer that stops when its device fails")
        << "Stopping"
        << "The printer Stopping could not print the page.";
    QTest::newRow("a queue that holds its jobs") << "Holding"
                                                 << "The printer Holding could not print the page.";
}

// The pupil is told why in the stop box and stays on the congratulations screen, with its
// buttons back for another try; and no page comes out later behind their back.
void TestCups::aPageThePrinterDoesNotPrintIsNotCounted()
{
    QFETCH(QString, queue);
    QFETCH(QString, told);
    QVERIFY(makeDefault(queue));
    Program program;
    FrmSmiley& smiley = pressPrintText(program, QStringLiteral("Ann"));
    QVERIFY(printingEnded(program));

    QCOMPARE(program.dialogs.messages.size(), 1);
    const toolkit::Message& message = program.dialogs.messages.first();
    QCOMPARE(message.icon, toolkit::Icon::Stop);
    QVERIFY2(message.text.endsWith(told), qPrintable(message.text));
    const auto& screens = toolkit::Screens::instance();
    QCOMPARE(screens.state<FrmSmiley>(), ScreenState::Shown);
    QCOMPARE(screens.state<FrmEnd>(), ScreenState::NotLoaded);
    QVERIFY(!loadedScreen<FrmFill>()->isEnabledFlag());
    QVERIFY(smiley.Command3D1->isEnabled());
    QVERIFY(smiley.Command3D2->isEnabled());
    QVERIFY(smiley.Command3D3->isEnabled());
    QVERIFY(!queueBusy(queue));
}

// A job that waits behind another is on its way: it is watched for three seconds, not for the
// whole of the talk's bound, and counts as sent.
void TestCups::aJobWaitingInTheQueueIsWatchedForAMomentOnly()
{
    QVERIFY(makeDefault(slow));
    QVERIFY(sendJobAhead());
    QElapsedTimer clock;
    clock.start();
    const toolkit::CupsResult result = toolkit::sendToDefaultPrinter(emptyPdf);
    const qint64 watched = clock.elapsed();
    QCOMPARE(result.outcome, Outcome::Printed);
    QCOMPARE(jobsIn(slow).size(), 2);
    QVERIFY2(watched >= 3000 && watched <= 4000, qPrintable(QString::number(watched)));
}

// A server that stops once it has taken the page: the talk gives up at its bound, tries to
// cancel the job within a wait of its own, and tells the pupil that the page may still come
// out. The stopped server cannot hear the cancel; the pupil's next try, once it runs again,
// cancels that job before it sends its own page, so the page does not come out twice.
void TestCups::aServerThatStopsAfterTakingThePageHasTheJobCancelled()
{
    serverToStop = qEnvironmentVariableIntValue(serverPidVariable);
    QVERIFY2(serverToStop > 0, serverPidVariable);
    QVERIFY(makeDefault(slow));
    QVERIFY(sendJobAhead());
    toolkit::CupsLibrary stopping = toolkit::CupsLibrary::system();
    stopping.getResponse = answerThenStop;
    const milliseconds bound{3000};
    QElapsedTimer clock;
    clock.start();
    const toolkit::CupsResult result = toolkit::sendToDefaultPrinter(emptyPdf, bound, stopping);
    const qint64 waited = clock.elapsed();
    ::kill(serverToStop, SIGCONT);

    QCOMPARE(result.outcome, Outcome::NoAnswerAfterSending);
    QCOMPARE(result.queue, slow);
    // The bound, the cancel's own two seconds, and a second more.
    QVERIFY2(waited <= bound.count() + 2000 + 1000, qPrintable(QString::number(waited)));
    const QString told = toolkit::PdfPrintJob::describe(result);
    QVERIFY2(told.contains(QLatin1String("may still come out")), qPrintable(told));
    const QStringList givenUp = jobsIn(slow);
    QCOMPARE(givenUp.size(), 2);

    QCOMPARE(toolkit::sendToDefaultPrinter(emptyPdf).outcome, Outcome::Printed);
    const QStringList retried = jobsIn(slow);
    QCOMPARE(retried.size(), 2);
    QCOMPARE(retried.first(), givenUp.first()); // the job ahead
    QVERIFY2(!retried.contains(givenUp.last()), qPrintable(retried.join(QLatin1Char(' '))));
}

QTEST_MAIN(TestCups)
#include "tst_cups.moc"
