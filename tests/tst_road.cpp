/*
 * Takes one pupil from the welcome screen through the diagram, the word fill and the
 * congratulations to the end screen and back to the start, then reads the page printed on the way.
 * It is one ordered sequence, in which a step relies on the screen that the step before left
 * loaded. Answers for dialogs are queued before the click that asks for them. The results are
 * judged by the recorded dialog messages, the load state of the screens, gGoes and the text of the
 * PDF.
 */
#include "diagram/frm_tallowmere.h"
#include "flow/steps.h"
#include "reward/frm_smiley.h"
#include "reward/printed_summary.h"
#include "shell/frm_end.h"
#include "shell/frm_intro.h"
#include "state/pupil_state.h"
#include "state/screen_flow.h"
#include "support/answers.h"
#include "support/pdf.h"
#include "support/program.h"
#include "support/pupil_settings.h"
#include "toolkit/print_job.h"
#include "wordfill/frm_fill.h"

#include <QMenuBar>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace tallowmere;
using toolkit::Answer;
using toolkit::ScreenState;

namespace {

} // namespace

// One pupil's whole road through the real program, by the mouse and the keyboard, with the page
// printed into the PDF file that the print setting names.
class TestRoad : public QObject {
    Q_OBJECT
private slots:
    void welcomeToPrintedPageAndBack();
};

void TestRoad::welcomeToPrintedPageAndBack()
{
    Program program;
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("summary.pdf"));
    QSettings settings = pupilSettings();
    settings.setValue(QStringLiteral("print/to-file"), pdf);
    // QSettings may hold changes in memory for a while; sync() writes them out, so the path is on
    // disk before anything prints.
    settings.sync();
    toolkit::setPrintJobFactory(configuredPrintJob);

    enterName(program, QStringLiteral(" Ann & Bo "), Answer::Yes);
    auto& diagram = requireScreen<FrmTallowmere>();
    QVERIFY(diagram.isVisible());

    // A first check says 2 out of 10; the sixteen clicks put everything right.
    program.dialogs.answer(Answer::Ok);
    QVERIFY(clickMenu(diagram.menuBar(), QStringLiteral("&Check Arrangement")));
    QVERIFY(program.dialogs.messages.last().text.startsWith(QLatin1String("You got 2 out of 10.")));
    solveDiagram(diagram);
    program.dialogs.answer(Answer::Ok);
    QVERIFY(clickMenu(diagram.menuBar(), QStringLiteral("&Check Arrangement")));
    Program::settle();
    QCOMPARE(program.dialogs.messages.last().title, QStringLiteral("Well Done!"));

    // The word fill: one wrong go, then every answer typed, capitals and all.
    auto& fill = requireScreen<FrmFill>();
    QVERIFY(fill.isEnabled());
    click(fill.cmdCheck);
    QStringList answers = wordFillAnswers();
    answers.first() = answers.first().toUpper();
    answers.last()[0] = answers.last()[0].toUpper();
    for (int i = 0; i < answers.size(); ++i) {
        fill.blanks()[i]->setFocus();
        typeInto(fill.blanks()[i], answers[i]);
    }
    // The check with empty blanks was the first go and this one is the second, hence gGoes of 2
    // here and "in 2 goes" on the page.
    click(fill.cmdCheck);
    QCOMPARE(gGoes, 2);
    QCOMPARE(toolkit::Screens::instance().state<FrmSmiley>(), ScreenState::Shown);
    QVERIFY(!fill.isEnabled());

    // The text must be queued before the click, because the prompt that takes it opens during the
    // click.
    program.dialogs.type(QStringLiteral("QX7"));
    click(requireScreen<FrmSmiley>().Command3D1);
    QCOMPARE(toolkit::Screens::instance().state<FrmSmiley>(), ScreenState::NotLoaded);
    QCOMPARE(toolkit::Screens::instance().state<FrmFill>(), ScreenState::NotLoaded);
    QCOMPARE(toolkit::Screens::instance().state<FrmEnd>(), ScreenState::Shown);

    const QString page = pdfText(pdf, {QStringLiteral("-layout")});
    QVERIFY2(page.contains(QLatin1String("Done by Ann & Bo in 2 goes, which is not bad at all.")),
             qPrintable(page));
    // A form feed ends a page in the extracted text, so one of them means that the summary fits a
    // single page.
    QCOMPARE(page.count(QLatin1Char('\f')), 1);

    click(requireScreen<FrmEnd>().Command3D2);
    QCOMPARE(toolkit::Screens::instance().state<FrmIntro>(), ScreenState::Shown);
    QCOMPARE(requireScreen<FrmIntro>().txtName->text(), QString());
    QVERIFY(program.dialogs.scriptUsedUp());
}

QTEST_MAIN(TestRoad)
#include "tst_road.moc"
