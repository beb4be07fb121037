#include "diagram/frm_tallowmere.h"
#include "flow/steps.h"
#include "reward/frm_smiley.h"
#include "reward/print_password.h"
#include "shell/frm_end.h"
#include "shell/frm_intro.h"
#include "state/pupil_state.h"
#include "state/screen_flow.h"
#include "support/answers.h"
#include "support/program.h"
#include "support/pupil_settings.h"
#include "toolkit/timer.h"
#include "wordfill/frm_fill.h"
#include "wordfill/frm_wrong_blank.h"

#include <QFile>
#include <QMenuBar>
#include <QTest>

using namespace tallowmere;
using toolkit::Answer;
using toolkit::ScreenState;

namespace {

const QStringList answers = wordFillAnswers();

// The program's resident memory, from the kernel's own account.
qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The value follows the six characters of "VmRSS:" and is in kB, so a line with 20480 kB gives
    // 20971520 bytes. A failure gives -1, which the test's check for positive readings catches.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

// GCC announces the address sanitizer with a macro, Clang through __has_feature. That test is
// nested because a compiler without __has_feature could not parse it in the same condition.
bool sanitizerBuild()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

// One pupil's whole road by the mouse and the keyboard, from the welcome screen to the end
// screen and back to a fresh welcome screen.
void walkOneRoad(Program& program)
{
    auto& intro = requireScreen<FrmIntro>();
    typeInto(intro.txtName, QStringLiteral("Ann & Bo"));
    program.dialogs.answer(Answer::Yes);
    pressReturn(intro.txtName);
    Program::settle();

    auto& diagram = requireScreen<FrmTallowmere>();
    program.dialogs.answer(Answer::Ok);
    QVERIFY(clickMenu(diagram.menuBar(), QStringLiteral("&Check Arrangement")));
    solveDiagram(diagram);
    program.dialogs.answer(Answer::Ok);
    QVERIFY(clickMenu(diagram.menuBar(), QStringLiteral("&Check Arrangement")));
    Program::settle();

    auto& fill = requireScreen<FrmFill>();
    click(fill.Command3D1);
    emit fill.Timer1->timer();
    click(fill.Command3D1);
    click(fill.cmdCheck);
    click(requireScreen<FrmWrongBlank>().cmdReTry);
    for (int k = 0; k < answers.size(); ++k)
        typeInto(fill.blanks()[k], answers[k]);
    click(fill.cmdCheck);

    auto& smiley = requireScreen<FrmSmiley>();
    const QPoint strip(toolkit::toWholePixels(60), toolkit::toWholePixels(6100));
    QTest::mouseMove(smiley.windowHandle(), QPoint(-5, -5));
    QTest::mouseMove(smiley.windowHandle(), smiley.client()->mapTo(&smiley, strip));
    emit smiley.tim1->timer();
    program.dialogs.type(QStringLiteral("QX7"));
    click(smiley.Command3D1);

    QCOMPARE(program.printed.size(), 1);
    QCOMPARE(program.printed.first().at(5).text,
             QStringLiteral("Done by Ann & Bo in 2 goes, which is not bad at all."));
    click(requireScreen<FrmEnd>().Command3D2);
    QCOMPARE(toolkit::Screens::instance().state<FrmIntro>(), ScreenState::Shown);
    QCOMPARE(toolkit::Screens::instance().state<FrmFill>(), ScreenState::NotLoaded);
    QVERIFY(program.dialogs.scriptUsedUp());

    // What the test itself keeps of each road goes, so that only the program's memory counts.
    program.printed.clear();
    program.dialogs.messages.clear();
    program.dialogs.inputs.clear();
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { quietenThePlatform(); }
    void aThousandRoadsInOneRun();
};

void TestSoak::aThousandRoadsInOneRun()
{
    Program program;
    // After the program's fresh start, which sets the clock going again.
    toolkit::Timer::setClockStopped(true);
    QSettings settings = pupilSettings();
    settings.setValue(QLatin1String(tallowmere::setting::password),
                      PrintPassword::encode(QStringLiteral("QX7"), 1));
    settings.sync();

    // The first roads fill what the program keeps for the rest of its run: glyphs, pictures, the
    // spare buffers of the kept layers (a megabyte each). On a machine with few fonts, ten roads
    // were not enough for that, and the megabyte still to come counted as growth.
    constexpr int warmUp = 100;
    constexpr int roads = 1100;
    qint64 afterWarmUp = 0;
    for (int road = 1; road <= roads; ++road) {
        walkOneRoad(program);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("road %1 went wrong").arg(road)));
        if (road == warmUp)
            afterWarmUp = residentBytes();
    }
    const qint64 atTheEnd = residentBytes();
    toolkit::Timer::setClockStopped(false);

    const qint64 growth = atTheEnd - afterWarmUp;
    qInfo("resident memory after %d roads: %.2f MiB; after %d roads: %.2f MiB; growth %.1f KiB",
          warmUp, afterWarmUp / 1048576.0, roads, atTheEnd / 1048576.0, growth / 1024.0);
    QVERIFY(afterWarmUp > 0 && atTheEnd > 0);
    // The sanitizers keep freed memory in quarantine on purpose; there LeakSanitizer judges.
    if (!sanitizerBuild())
        QVERIFY2(growth < qint64{1024} * 1024,
                 qPrintable(QStringLiteral("grew by %1 KiB").arg(growth / 1024.0)));
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
