#include "reward/frmsmile.h"
#include "reward/printed_summary.h"
#include "shell/frmend.h"
#include "state/pupil_state.h"
#include "state/screen_flow.h"
#include "support/program.h"
#include "toolkit/print_job.h"
#include "wordfill/frmfill.h"

#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QTest>

using namespace tallowmere;
using toolkit::ScreenState;

namespace {

// scripts/test sets up the queue and names the file its device writes to; without it there is
// no print system to talk to.
const char* const pageVariable = "TALLOWMERE_CLASSROOM_PAGE";
const QString queue = QStringLiteral("Classroom");

QString run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Whether the print system still has a job for the queue in hand.
bool queueBusy()
{
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue});
    return !lpstat.waitForFinished(20000) || !lpstat.readAllStandardOutput().trimmed().isEmpty();
}

QString pageText(const QString& pdf)
{
    return run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

} // namespace

// The summary page printed on the system's default printer through a real CUPS print system:
// the queue "Classroom" writes what it is sent into a PDF file, which is read back.
class TestCups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theClassroomQueueIsTheDefaultPrinter();
    void printTextSendsOnePageToTheDefaultPrinter();

private:
    QString page;
};

void TestCups::initTestCase()
{
    page = qEnvironmentVariable(pageVariable);
    if (page.isEmpty())
        QSKIP("No CUPS print queue was set up for this run (scripts/test sets one up when it "
              "can start a CUPS server as root), so the real printer is not tried.");
}

void TestCups::theClassroomQueueIsTheDefaultPrinter()
{
    QCOMPARE(QPrinterInfo::defaultPrinterName(), queue);
    QVERIFY(QPrinterInfo::availablePrinterNames().contains(queue));
}

void TestCups::printTextSendsOnePageToTheDefaultPrinter()
{
    QFile::remove(page);
    Program program;
    // The program's own choice of printer: no file is set, so the default printer.
    toolkit::setPrintJobFactory(configuredPrintJob);
    const QString names = QStringLiteral("Ann & Bo %1").arg(QCoreApplication::applicationPid());
    gPupilNames = names;
    showScreen<FrmFill>();
    gGoes = 3;
    showScreen<FrmSmiley>();
    Program::settle();

    program.dialogs.type(QStringLiteral("QX7"));
    QTest::mouseClick(requireScreen<FrmSmiley>().Command3D1, Qt::LeftButton);
    Program::settle();
    QVERIFY2(program.dialogs.messages.isEmpty(),
             qPrintable(program.dialogs.messages.value(0).text));
    QCOMPARE(toolkit::Screens::instance().state<FrmEnd>(), ScreenState::Shown);

    // The print system converts and writes the page in its own time.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(page) && !queueBusy(), 60000);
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

QTEST_MAIN(TestCups)
#include "tst_cups.moc"
