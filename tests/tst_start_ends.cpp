#include "support/text_file.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/resource.h>

namespace {

// Bounds on a start that should end at once: generous, far from any speed, but far below the
// time the slow font configuration below takes to read (about a minute).
constexpr int promptly = 20000;

// A display number nobody serves: no socket for it, and no lock file.
QString unservedDisplay()
{
    for (int number = 99; number > 10; --number) {
        const QString n = QString::number(number);
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X") + n) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":") + n;
    }
    return QStringLiteral(":99");
}

// A font configuration fontconfig takes about a minute to read: its parse of thirty
// megabytes of rules grows with the square of their number.
QByteArray slowFontConfiguration()
{
    QByteArray text = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                      "<fontconfig>\n<include ignore_missing=\"yes\">/etc/fonts/fonts.conf"
                      "</include>\n";
    for (int rule = 0; text.size() < qsizetype{30} * 1024 * 1024; ++rule)
        text += R"(<match target="pattern"><test name="family"><string>Nothing)" +
                QByteArray::number(rule) +
                "</string></test><edit name=\"family\" mode=\"assign\"><string>Other</string>"
                "</edit></match>\n";
    return text + "</fontconfig>\n";
}

struct Ending {
    bool ended = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString said;
};

Ending run(QProcess& program, const QStringList& options)
{
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(TALLOWMERE_BINARY), options);
    Ending ending;
    ending.ended = program.waitForFinished(promptly);
    if (!ending.ended) {
        program.kill();
        program.waitForFinished();
        return ending;
    }
    ending.status = program.exitStatus();
    ending.code = program.exitCode();
    ending.said = QString::fromLocal8Bit(program.readAll());
    return ending;
}

} // namespace

class TestStartEnds : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void aMessageAndItsExitNeverWaitForTheFonts_data();
    void aMessageAndItsExitNeverWaitForTheFonts();
    void aStartThatCannotGetMemorySaysSo_data();
    void aStartThatCannotGetMemorySaysSo();
    void quitAfterStartQuitsOnceTheFirstFrameIsOut();

private:
    QTemporaryDir folder_;
    QString slowConfiguration_;
};

void TestStartEnds::initTestCase()
{
    QVERIFY(folder_.isValid());
    slowConfiguration_ = folder_.filePath(QStringLiteral("fonts.conf"));
    QVERIFY(tallowmere::test::writeFile(slowConfiguration_, slowFontConfiguration()));
}

void TestStartEnds::aMessageAndItsExitNeverWaitForTheFonts_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("an unreachable display")
        << QString() << QStringList() << 1 << QStringLiteral("cannot be reached");
    QTest::newRow("an unknown option")
        << QStringLiteral("offscreen") << QStringList{QStringLiteral("--bogus")} << 1
        << QStringLiteral("bogus");
    QTest::newRow("help") << QStringLiteral("offscreen") << QStringList{QStringLiteral("--help")}
                          << 0 << QStringLiteral("--quit-after-start");
    QTest::newRow("version") << QStringLiteral("offscreen")
                             << QStringList{QStringLiteral("--version")} << 0
                             << QStringLiteral("1.0");
}

// Whatever the font configuration costs to read, a start that only says something ends once it
// has said it.
void TestStartEnds::aMessageAndItsExitNeverWaitForTheFonts()
{
    QFETCH(QString, platform);
    QFETCH(QStringList, options);
    QFETCH(int, code);
    QFETCH(QString, message);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), slowConfiguration_);
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (platform.isEmpty()) {
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("DISPLAY"), unservedDisplay());
    } else {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    const Ending ending = run(program, options);
    QVERIFY2(ending.ended, "the program waited for the font configuration");
    QCOMPARE(ending.status, QProcess::NormalExit);
    QCOMPARE(ending.code, code);
    QVERIFY2(ending.said.contains(message), qPrintable(ending.said));
}

void TestStartEnds::aStartThatCannotGetMemorySaysSo_data()
{
    QTest::addColumn<int>("megabytes");
    QTest::newRow("100 MB") << 100;
    QTest::newRow("115 MB") << 115;
    QTest::newRow("130 MB") << 130;
}

// Where the address space is limited below what a start takes, fontconfig would crash in its
// parser and Qt abort: the start says so itself, in one line, and fails.
void TestStartEnds::aStartThatCannotGetMemorySaysSo()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer's shadow memory is larger than any of these limits");
#endif
    QFETCH(int, megabytes);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setChildProcessModifier([megabytes] {
        const rlimit limit{.rlim_cur = rlim_t(megabytes) << 20,
                           .rlim_max = rlim_t(megabytes) << 20};
        setrlimit(RLIMIT_AS, &limit);
    });
    const Ending ending = run(program, {});
    QVERIFY2(ending.ended, "the start hung");
    QCOMPARE(ending.status, QProcess::NormalExit);
    QVERIFY(ending.code != 0);
    QCOMPARE(ending.said, QStringLiteral("tallowmere: not enough memory to start\n"));
}

// The check of an installation sees the welcome screen: drawn and sent to the window system
// before the program ends. Qt's own painting log names every widget drawn and every flush.
void TestStartEnds::quitAfterStartQuitsOnceTheFirstFrameIsOut()
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("qt.widgets.painting*=true"));
    program.setProcessEnvironment(environment);
    const Ending ending = run(program, {QStringLiteral("--quit-after-start")});
    QVERIFY(ending.ended);
    QCOMPARE(ending.status, QProcess::NormalExit);
    QCOMPARE(ending.code, 0);
    const qsizetype drawn = ending.said.indexOf(QStringLiteral("of tallowmere::FrmIntro"));
    QVERIFY2(drawn >= 0, "the welcome screen was not drawn");
    QVERIFY2(ending.said.indexOf(QStringLiteral("Flushing"), drawn) > drawn,
             "the welcome screen's frame was not sent");
}

QTEST_MAIN(TestStartEnds)
#include "tst_start_ends.moc"
