#include "toolkit/cups_printer.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

using std::chrono::milliseconds;
using Outcome = toolkit::CupsResult::Outcome;

// The talk with the print system is held to its bound: a server that takes the connection and
// then never says a word is given up on when the bound has passed, not when the screen's own
// later limit does.
class TestPrintDeadlines : public QObject {
    Q_OBJECT
private slots:
    void aServerThatNeverAnswersIsGivenUpOnAtTheBound_data();
    void aServerThatNeverAnswersIsGivenUpOnAtTheBound();
};

void TestPrintDeadlines::aServerThatNeverAnswersIsGivenUpOnAtTheBound_data()
{
    QTest::addColumn<int>("bound"); // milliseconds
    QTest::newRow("one second") << 1000;
    QTest::newRow("three seconds") << 3000;
}

void TestPrintDeadlines::aServerThatNeverAnswersIsGivenUpOnAtTheBound()
{
    QFETCH(int, bound);
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    const QByteArray saved = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", "127.0.0.1:" + QByteArray::number(silent.serverPort()));

    // The print system's library keeps its server for each thread, so each try has a thread of
    // its own; a talk that never ends is left behind rather than waited for.
    const auto outcome = std::make_shared<std::promise<Outcome>>();
    std::future<Outcome> told = outcome->get_future();
    QElapsedTimer clock;
    clock.start();
    std::thread([outcome, bound] {
        outcome->set_value(
            toolkit::sendToDefaultPrinter("%PDF-1.4\n%%EOF\n", milliseconds{bound}).outcome);
    }).detach();
    const bool ended = told.wait_for(milliseconds{bound + 1000}) == std::future_status::ready;
    const qint64 waited = clock.elapsed();
    qputenv("CUPS_SERVER", saved);
    QVERIFY2(ended, "the talk went on past its bound and a second more");
    QCOMPARE(told.get(), Outcome::NoAnswer);
    QVERIFY2(waited >= bound - 50, qPrintable(QString::number(waited)));
}

QTEST_GUILESS_MAIN(TestPrintDeadlines)
#include "tst_print_deadlines.moc"
