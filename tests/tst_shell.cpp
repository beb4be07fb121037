/*
 * Tests the frame round the exercises: the main window with its title and menu, the welcome screen
 * with its name check, and the exit and end screens. Each test and each data row gets a new
 * Program from init(), which starts with the welcome screen up, and cleanup() takes it down. The
 * tests act through menus, clicks and keys, then compare the screens, the recorded dialog messages
 * and gPupilNames. Where a click unloads or enables something, Program::settle() lets pending work
 * finish before the result is read.
 */
#include "flow/steps.h"
#include "shell/frm_about.h"
#include "shell/frm_end.h"
#include "shell/frm_intro.h"
#include "shell/mdi_tallowmere.h"
#include "state/pupil_state.h"
#include "state/screen_flow.h"
#include "support/program.h"
#include "toolkit/colour.h"
#include "wordfill/frm_fill.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tallowmere;
using toolkit::Answer;

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void mainWindowMenuFollowsTheActiveChild();
    void frameTitleShowsTheActiveChildsCaption();
    void mainWindowOpensAtItsDesignPlaceWithRoomForTheWordFill();
    void frameTitleNamesOneChildEvenWhenShownWhileDisabled();

    void welcomeScreenTexts_data();
    void welcomeScreenTexts();
    void welcomeScreenControlsStandWhereDesigned();
    void welcomeScreenHasTheFocusInTheNameBox();
    void confirmationQuotesTheNormalisedName();
    void noLeavesTheTypedTextForCorrection();
    void confirmationShowsMarkupLiterally();
    void normalisation_data();
    void normalisation();

    void exitFromWelcomeAndRestartKeepsTheTypedText();
    void disabledMainWindowIgnoresItsMenu();
    void exitScreenLayout();
    void spaceOnTheExitScreenQuits();
    void endScreenLayout();
    void tryAgainGivesAnEmptyNameBoxButKeepsTheOldNames();

private:
    std::unique_ptr<Program> program;
};

void TestShell::init()
{
    program = std::make_unique<Program>();
}

void TestShell::cleanup()
{
    // Releasing the old Program here keeps two from existing at once, because the assignment in
    // init() builds the new one before it lets go of the old. Qt Test calls cleanup() after a
    // failed test too.
    program.reset();
}

void TestShell::mainWindowMenuFollowsTheActiveChild()
{
    QMenuBar* bar = mainWindow().menuBar();
    QCOMPARE(menuCaptions(bar), QStringList{"&File"});
    // The pointers are compared, so the bar has to hold the welcome screen's own menu and not a
    // copy of it.
    QCOMPARE(bar->actions().first()->menu(), useScreen<FrmIntro>().mnuFile);

    showScreen<FrmFill>();
    // The inner parentheses are needed because QCOMPARE is a macro and would take the comma
    // between the braces as the end of an argument.
    QCOMPARE(menuCaptions(bar), (QStringList{"&File", "Re&Start"}));

    QVERIFY(clickMainMenu(QStringLiteral("Re&Start")));
    QCOMPARE(menuCaptions(bar), QStringList{"&File"});

    unloadScreen<FrmIntro>();
    unloadScreen<FrmFill>();
    Program::settle();
    // The captions match those of the word fill, but no child is loaded now, so this is the menu
    // the main window has by itself.
    QCOMPARE(menuCaptions(bar), (QStringList{"&File", "Re&Start"}));
    QCOMPARE(bar->actions().first()->menu()->actions().first()->text(), QStringLiteral("E&xit"));
}

void TestShell::frameTitleShowsTheActiveChildsCaption()
{
    QCOMPARE(mainWindow().windowTitle(), QStringLiteral("Tallowmere - [Welcome!]"));
    unloadScreen<FrmIntro>();
    Program::settle();
    QCOMPARE(mainWindow().windowTitle(), QStringLiteral("Tallowmere"));
    showScreen<FrmFill>();
    QCOMPARE(mainWindow().windowTitle(), QStringLiteral("Tallowmere - [Word Fill]"));
}

void TestShell::mainWindowOpensAtItsDesignPlaceWithRoomForTheWordFill()
{
    MDITallowmere& main = mainWindow();
    QCOMPARE(main.pos(), QPoint(5, 26));
    QVERIFY(!main.windowIcon().isNull());
    // The word fill reaches 9465 twips across and 6315 down.
    QVERIFY(main.area()->width() >= 631);
    // At 15 twips to the pixel, 9465 / 15 = 631 across and 6315 / 15 = 421 down.
    QVERIFY(main.area()->height() >= 421);
}

void TestShell::frameTitleNamesOneChildEvenWhenShownWhileDisabled()
{
    // The exit screen is up over the welcome screen when the word fill is shown (the diagram's
    // shortcut can do that, the diagram being a window of its own).
    QVERIFY(clickMainMenu(QStringLiteral("&File"), QStringLiteral("E&xit")));
    showScreen<FrmFill>();
    Program::settle();
    QCOMPARE(mainWindow().windowTitle(), QStringLiteral("Tallowmere - [Word Fill]"));
    // Restart enables the main window again. The word fill, shown while that window was disabled,
    // has to remain the active child, with its title and its menu, and not give way to the welcome
    // screen.
    QTest::mouseClick(useScreen<FrmAbout>().Command2, Qt::LeftButton);
    Program::settle();
    QCOMPARE(mainWindow().windowTitle(), QStringLiteral("Tallowmere - [Word Fill]"));
    QCOMPARE(menuCaptions(mainWindow().menuBar()), (QStringList{"&File", "Re&Start"}));
}

void TestShell::welcomeScreenTexts_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    // Qt Test calls this function once, before init() runs for the first row. The rows keep copies
    // of the texts, so welcomeScreenTexts() only compares strings and needs no screen.
    auto& intro = useScreen<FrmIntro>();
    QTest::newRow("caption") << intro.windowTitle() << "Welcome!";
    QTest::newRow("title panel") << intro.Panel3D1->caption() << "The Tallowmere";
    QTest::newRow("maker panel") << intro.pnZelbrook->caption() << "Zelbrook 1995";
    QTest::newRow("menu label") << intro.Label2->caption() << "Check Arrangement";
    // The run of 21 spaces belongs to the caption: it leaves the gap in which a picture stands, so
    // changing its length moves the words after it.
    QTest::newRow("aim") << intro.Label1[0]->caption()
                         << "  The aim is to re-order a muddled Tallowmere diagram.  You may "
                            "change the direction of some arrows using the" +
                                QString(21, ' ') +
                                "button, or change labels by clicking the smaller \"Next\" "
                                "button like this:";
    QTest::newRow("check") << intro.Label1[1]->caption()
                           << "   When you think that you have everything right, select:" +
                                  QString(30, ' ') + "from the menu bar at the top of the screen.";
    QTest::newRow("name") << intro.Label1[2]->caption()
                          << "  Please type your name(s) into the box below and then press "
                             "\"Return\".";
    QTest::newRow("name box") << intro.txtName->text() << "";
}

void TestShell::welcomeScreenTexts()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestShell::welcomeScreenControlsStandWhereDesigned()
{
    auto& intro = useScreen<FrmIntro>();
    QCOMPARE(intro.txtName->geometry(), QRect(186, 353, 378, 51));
    QCOMPARE(intro.Panel3D1->geometry(), QRect(46, 16, 525, 104));
    QCOMPARE(intro.Image2->bounds().topLeft(), QPointF(17, 17));
    QCOMPARE(intro.client()->background(), toolkit::colour(0x00FFFF00));
    // The maker panel lies on the title panel, not under it.
    QVERIFY(intro.Panel3D1->geometry().contains(intro.pnZelbrook->geometry()));
    // childAt() returns the topmost child at a point, so this would find the title panel if the
    // maker panel lay beneath it.
    QCOMPARE(intro.client()->childAt(intro.pnZelbrook->geometry().center()), intro.pnZelbrook);
    // The pictures stand in the gaps the runs of spaces leave: no word lies under them.
    const QString aim = intro.Label1[0]->caption();
    // Only the word right after each gap is measured, 6 characters for "button" and 4 for "from",
    // since that word would slide under the picture if the gap were too narrow.
    const int button = aim.indexOf(QLatin1String("button, or"));
    for (const QRectF& word : intro.Label1[0]->textRects(button, 6))
        QVERIFY(!word.intersects(QRectF(50, 177, 84, 22)));
    const QString check = intro.Label1[1]->caption();
    const int from = check.indexOf(QLatin1String("from the"));
    for (const QRectF& word : intro.Label1[1]->textRects(from, 4))
        QVERIFY(!word.intersects(intro.Label2->bounds()));
}

void TestShell::welcomeScreenHasTheFocusInTheNameBox()
{
    auto& intro = useScreen<FrmIntro>();
    // focusWidget() on the screen gives the focus inside that screen, whether or not its window is
    // the active one.
    QCOMPARE(intro.focusWidget(), intro.txtName);
    QCOMPARE(intro.txtName->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
}

void TestShell::confirmationQuotesTheNormalisedName()
{
    enterName(*program, QStringLiteral("\t Ann, Bo and Cy  "), Answer::No);
    QCOMPARE(program->dialogs.messages.size(), 1);
    const toolkit::Message& box = program->dialogs.messages.first();
    QCOMPARE(box.title, QStringLiteral("Check your name."));
    QCOMPARE(box.text, QStringLiteral("Please check that you spelled your name(s) right\n\n"
                                      "You typed 'Ann, Bo and Cy'.\n\n\tIs that correct?"));
    QCOMPARE(box.buttons, toolkit::Buttons::YesNo);
    QCOMPARE(box.icon, toolkit::Icon::Question);
    QCOMPARE(box.defaultButton, Answer::Yes);
    // The name is stored although the answer was No; the answer decides only whether the pupil
    // moves on.
    QCOMPARE(gPupilNames, QStringLiteral("Ann, Bo and Cy"));
}

void TestShell::noLeavesTheTypedTextForCorrection()
{
    enterName(*program, QStringLiteral(" Ann "), Answer::No);
    auto& intro = useScreen<FrmIntro>();
    QCOMPARE(intro.txtName->text(), QStringLiteral(" Ann "));
    // The key must land at the end of the kept text without replacing it: " Ann " becomes " Ann
    // e", which is quoted as 'Ann e'.
    typeInto(intro.txtName, QStringLiteral("e"));
    program->dialogs.answer(Answer::No);
    pressReturn(intro.txtName);
    QCOMPARE(program->dialogs.messages.size(), 2);
    QVERIFY(program->dialogs.messages.last().text.contains(QLatin1String("'Ann e'")));
    QCOMPARE(gPupilNames, QStringLiteral("Ann e"));
    QCOMPARE(toolkit::Screens::instance().state<FrmIntro>(), toolkit::ScreenState::Shown);
}

void TestShell::confirmationShowsMarkupLiterally()
{
    // Qt's own box this time, to see what the pupil sees.
    toolkit::setDialogs(nullptr);
    QString shown;
    // Starting from RichText makes the last check fail unless the label was really found and is
    // plain.
    Qt::TextFormat format = Qt::RichText;
    // The box runs an event loop of its own inside pressReturn(), so the code that reads and
    // closes it has to be queued beforehand. Without the click on No the loop would not end. A
    // failed QVERIFY in here leaves only the lambda.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text().contains(QLatin1String("You typed"))) {
                shown = label->text();
                format = label->textFormat();
            }
        }
        box->button(QMessageBox::No)->click();
    });
    auto& intro = useScreen<FrmIntro>();
    typeInto(intro.txtName, QStringLiteral("<b>Ann</b> & Bo"));
    pressReturn(intro.txtName);
    // The scripted dialogs go back before the checks, because a failed check returns from the test
    // at once.
    toolkit::setDialogs(&program->dialogs);
    QVERIFY(shown.contains(QLatin1String("You typed '<b>Ann</b> & Bo'.")));
    QCOMPARE(format, Qt::PlainText);
}

void TestShell::normalisation_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("normalised");
    QTest::newRow("spaces around") << "  Ann  "
                                   << "Ann";
    QTest::newRow("tabs and line breaks around") << "\t\nAnn\r\n"
                                                 << "Ann";
    QTest::newRow("spaces inside stay") << " Ann  and Bo "
                                        << "Ann  and Bo";
    QTest::newRow("spaces only") << "   "
                                 << "";
    // A no-break space at either end is dropped like an ordinary one, and the ë inside is kept.
    QTest::newRow("no-break space") << QString::fromUtf8("\u00A0Zoë\u00A0") << "Zoë";
    QTest::newRow("case stays") << "QX7 qx7"
                                << "QX7 qx7";
}

void TestShell::normalisation()
{
    QFETCH(QString, typed);
    QFETCH(QString, normalised);
    QCOMPARE(normaliseTyped(typed), normalised);
}

void TestShell::exitFromWelcomeAndRestartKeepsTheTypedText()
{
    auto& intro = useScreen<FrmIntro>();
    typeInto(intro.txtName, QStringLiteral("Ann"));
    QVERIFY(clickMainMenu(QStringLiteral("&File"), QStringLiteral("E&xit")));
    QTest::mouseClick(useScreen<FrmAbout>().Command2, Qt::LeftButton);
    Program::settle();
    // The same object must still be loaded, so the typed text survived in place and was not copied
    // into a new screen.
    QCOMPARE(loadedScreen<FrmIntro>(), &intro);
    QCOMPARE(intro.txtName->text(), QStringLiteral("Ann"));
    QVERIFY(mainWindow().isEnabled());
}

void TestShell::disabledMainWindowIgnoresItsMenu()
{
    unloadScreen<FrmIntro>();
    Program::settle();
    QVERIFY(clickMainMenu(QStringLiteral("&File"), QStringLiteral("E&xit")));
    QVERIFY(!mainWindow().isEnabled());
    // The result of the click is left unchecked on purpose; what matters is that no welcome screen
    // was loaded by it.
    clickMainMenu(QStringLiteral("Re&Start"));
    QCOMPARE(toolkit::Screens::instance().state<FrmIntro>(), toolkit::ScreenState::NotLoaded);
}

void TestShell::exitScreenLayout()
{
    auto& about = showScreen<FrmAbout>();
    QCOMPARE(about.windowTitle(), QStringLiteral("About this Program."));
    QCOMPARE(about.pos(), QPoint(153, 52));
    QCOMPARE(about.Command1->text(), QStringLiteral("&Quit."));
    QCOMPARE(about.Command2->text(), QStringLiteral("&Restart"));
    QCOMPARE(about.Command1->geometry(), QRect(48, 160, 81, 25));
    QCOMPARE(about.Command2->geometry(), QRect(232, 160, 81, 25));
    QCOMPARE(about.Frame1->caption(), QStringLiteral("Zelbrook Presents"));
    QCOMPARE(about.Label1->caption(), QStringLiteral("Tallowmere"));
    QCOMPARE(about.Label4->caption(), QStringLiteral("Version 1.0"));
    QCOMPARE(about.client()->background(), QColor(Qt::black));
    QCOMPARE(about.focusWidget(), about.Command1);
    QVERIFY(about.client()->width() >= 363 - 8);
}

void TestShell::spaceOnTheExitScreenQuits()
{
    auto& about = showScreen<FrmAbout>();
    // Space presses the focused button, and exitScreenLayout() checks that this is Command1, the
    // Quit button.
    QTest::keyClick(about.focusWidget(), Qt::Key_Space);
    QVERIFY(program->ended);
}

void TestShell::endScreenLayout()
{
    auto& end = showScreen<FrmEnd>();
    QCOMPARE(end.windowTitle(), QStringLiteral("Well Done!"));
    QCOMPARE(end.Label2->caption(), QStringLiteral("Well Done."));
    QCOMPARE(end.Label1->caption(),
             QStringLiteral("You have now finished the carbon cycle challenge.  Now choose one of "
                            "the buttons below."));
    QCOMPARE(end.Command3D1->text(), QStringLiteral("E&xit Program"));
    QCOMPARE(end.Command3D2->text(), QStringLiteral("&Try Again"));
    QCOMPARE(end.Command3D2->geometry(), QRect(48, 120, 125, 52));
    QCOMPARE(end.focusWidget(), end.Command3D1);
    // The buttons are whole inside the window, not cut off at its foot.
    QVERIFY(end.client()->height() >= end.Command3D1->geometry().bottom() + 1);
}

void TestShell::tryAgainGivesAnEmptyNameBoxButKeepsTheOldNames()
{
    enterName(*program, QStringLiteral("Ann"), Answer::Yes);
    auto& end = showScreen<FrmEnd>();
    QTest::mouseClick(end.Command3D2, Qt::LeftButton);
    Program::settle();
    QCOMPARE(useScreen<FrmIntro>().txtName->text(), QString());
    // Trying again empties only the name box; the global keeps the last confirmed names until
    // others are entered.
    QCOMPARE(gPupilNames, QStringLiteral("Ann"));
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
