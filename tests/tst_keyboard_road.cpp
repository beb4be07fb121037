#include "diagram/frm_tallowmere.h"
#include "reward/frm_smiley.h"
#include "shell/frm_about.h"
#include "shell/frm_end.h"
#include "shell/frm_intro.h"
#include "shell/mdi_tallowmere.h"
#include "state/pupil_state.h"
#include "state/screen_flow.h"
#include "support/answers.h"
#include "support/program.h"
#include "toolkit/accessibility.h"
#include "wordfill/frm_fill.h"
#include "wordfill/frm_wrong_blank.h"

#include <QApplication>
#include <QTest>
#include <functional>

using namespace tallowmere;
using toolkit::Answer;
using toolkit::ScreenState;

namespace {

const QStringList answers = wordFillAnswers();

// Where a key goes, as the window system sends it: to an open menu, else to the control that
// has the keyboard focus, else to the active window itself (its menu's access keys still
// work). Nothing when no window of the program is active.
QWidget* keyTarget()
{
    if (QWidget* menu = QApplication::activePopupWidget())
        return menu;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

[[nodiscard]] bool press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                         int times = 1)
{
    for (int i = 0; i < times; ++i) {
        QWidget* target = keyTarget();
        if (!target)
            return false;
        QTest::keyClick(target, key, modifiers);
        Program::settle();
    }
    return true;
}

[[nodiscard]] bool type(const QString& text)
{
    QWidget* target = keyTarget();
    if (!target)
        return false;
    typeInto(target, text);
    return true;
}

// The pupil can see where the keys will go: the control has the focus in the active window and
// the focus ring stands round it.
bool focusShowsOn(QWidget* control)
{
    const toolkit::FocusRing* ring = toolkit::FocusRing::current();
    return QApplication::focusWidget() == control && QApplication::activeWindow() &&
           QApplication::activeWindow() == control->window() && ring && ring->target() == control;
}

#define QVERIFY_FOCUS(control)                                                                     \
    QVERIFY2(focusShowsOn(control),                                                                \
             qPrintable(QStringLiteral("the focus is on %1 in %2")                                 \
                            .arg(QApplication::focusWidget()                                       \
                                     ? QApplication::focusWidget()->metaObject()->className()      \
                                     : "nothing",                                                  \
                                 QApplication::activeWindow()                                      \
                                     ? qPrintable(QApplication::activeWindow()->windowTitle())     \
                                     : "no window")))

// Types every answer, Tab by Tab from the first blank.
[[nodiscard]] bool typeEveryAnswer()
{
    for (int k = 0; k < answers.size(); ++k) {
        if ((k > 0 && !press(Qt::Key_Tab)) || !type(answers[k]))
            return false;
    }
    return true;
}

// A starting state, made by the screen operations; the keys then do the rest.
using Arrange = std::function<void()>;
using KeyPresses = QList<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
// The control that should have the focus in the end.
using Expect = std::function<QWidget*()>;

} // namespace

// One pupil's whole road through the real program with the keyboard alone: every key goes
// where the focus is, and after each change of screen the focus must be where the pupil
// needs it.
class TestKeyboardRoad : public QObject {
    Q_OBJECT
private slots:
    void welcomeToPrintedPageAndBackByKeysAlone();
    void everyWayOutLandsOnQuitAndRestartGivesTheKeysBack_data();
    void everyWayOutLandsOnQuitAndRestartGivesTheKeysBack();
    void typingGoesOnWhereThePupilLeftOffAfterTheExitScreen();
};

void TestKeyboardRoad::welcomeToPrintedPageAndBackByKeysAlone()
{
    Program program;
    QVERIFY_FOCUS(requireScreen<FrmIntro>().txtName);
    QVERIFY(type(QStringLiteral("Ann & Bo")));
    program.dialogs.answer(Answer::Yes);
    QVERIFY(press(Qt::Key_Return));

    // The diagram: a first check by Alt+C, then the sixteen presses of Space along the Tab
    // order, then the check again.
    auto& diagram = requireScreen<FrmTallowmere>();
    QVERIFY_FOCUS(diagram.cmdCondens);
    program.dialogs.answer(Answer::Ok);
    QVERIFY(press(Qt::Key_C, Qt::AltModifier));
    QCOMPARE(program.dialogs.messages.last().title, QStringLiteral("Hard Luck"));
    QVERIFY_FOCUS(diagram.cmdCondens);
    const int spacesAlongTheTabOrder[] = {2, 0, 4, 3, 1, 0, 1, 1, 1, 3};
    for (int spaces : spacesAlongTheTabOrder) {
        QVERIFY(press(Qt::Key_Space, Qt::NoModifier, spaces));
        QVERIFY(press(Qt::Key_Tab));
    }
    program.dialogs.answer(Answer::Ok);
    QVERIFY(press(Qt::Key_C, Qt::AltModifier));
    QCOMPARE(program.dialogs.messages.last().title, QStringLiteral("Well Done!"));

    // The word fill: the word list shown and stopped, a check with one word, Try Again.
    auto& fill = requireScreen<FrmFill>();
    QVERIFY_FOCUS(fill.Text1);
    QVERIFY(press(Qt::Key_S, Qt::AltModifier));
    emit fill.Timer1->timer();
    QVERIFY(fill.label9[1]->isVisible());
    QVERIFY(press(Qt::Key_S, Qt::AltModifier));
    QVERIFY(!fill.Timer1->isEnabled());
    QVERIFY(!fill.label9[1]->isVisible());
    QVERIFY(type(answers[0]));
    QVERIFY(press(Qt::Key_C, Qt::AltModifier));
    auto& feedback = requireScreen<FrmWrongBlank>();
    QCOMPARE(toolkit::Screens::instance().state<FrmWrongBlank>(), ScreenState::Shown);
    QVERIFY_FOCUS(feedback.cmdReTry);
    QVERIFY(press(Qt::Key_Space));
    QCOMPARE(toolkit::Screens::instance().state<FrmWrongBlank>(), ScreenState::NotLoaded);
    QVERIFY_FOCUS(fill.Text1);
    QCOMPARE(fill.Text1->text(), answers[0]);

    // Every answer, the check, and the congratulations screen's "Do it again".
    QVERIFY(press(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(press(Qt::Key_Backspace));
    QVERIFY(typeEveryAnswer());
    QVERIFY(press(Qt::Key_C, Qt::AltModifier));
    auto* smiley = loadedScreen<FrmSmiley>();
    QVERIFY(smiley);
    QVERIFY_FOCUS(smiley->Command3D1);
    QVERIFY(press(Qt::Key_Tab));
    QVERIFY_FOCUS(smiley->Command3D3);
    QVERIFY(press(Qt::Key_Tab));
    QVERIFY_FOCUS(smiley->Command3D2);
    QVERIFY(press(Qt::Key_Space));
    QCOMPARE(toolkit::Screens::instance().state<FrmSmiley>(), ScreenState::NotLoaded);
    QVERIFY_FOCUS(fill.Text1);
    QCOMPARE(fill.Text13->text(), QString());
    QCOMPARE(gGoes, 0);

    // Once more, right first go, and the page printed with the teacher's password.
    QVERIFY(typeEveryAnswer());
    QVERIFY(press(Qt::Key_C, Qt::AltModifier));
    smiley = loadedScreen<FrmSmiley>();
    QVERIFY(smiley);
    QVERIFY_FOCUS(smiley->Command3D1);
    program.dialogs.type(QStringLiteral("QX7"));
    QVERIFY(press(Qt::Key_Space));
    QCOMPARE(program.dialogs.inputs.size(), 1);
    QCOMPARE(program.printed.size(), 1);
    QVERIFY(program.printed.first().contains(
        {9, 0, QStringLiteral("Done by Ann & Bo in 1 go. . . Well Done!")}));

    // The end screen, and Try Again to a fresh welcome screen.
    auto& end = requireScreen<FrmEnd>();
    QVERIFY_FOCUS(end.Command3D1);
    QVERIFY(press(Qt::Key_Tab));
    QVERIFY_FOCUS(end.Command3D2);
    QVERIFY(press(Qt::Key_Space));
    auto& intro = requireScreen<FrmIntro>();
    QVERIFY_FOCUS(intro.txtName);
    QCOMPARE(intro.txtName->text(), QString());
    QVERIFY(program.dialogs.scriptUsedUp());
}

// A button's own access key presses it only after Qt's short press animation, which no key
// of a test waits for: the ways out through buttons go by Tab and Space.
void TestKeyboardRoad::everyWayOutLandsOnQuitAndRestartGivesTheKeysBack_data()
{
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<KeyPresses>("wayOut");
    QTest::addColumn<KeyPresses>("afterRestart");
    QTest::addColumn<Expect>("focusAfterRestart");

    const KeyPresses fileExit{{Qt::Key_F, Qt::AltModifier}, {Qt::Key_X, Qt::NoModifier}};
    const KeyPresses tabThenSpace{{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier}};
    const KeyPresses space{{Qt::Key_Space, Qt::NoModifier}};
    const KeyPresses reStart{{Qt::Key_S, Qt::AltModifier}};
    const Expect welcomeNameBox = [] { return requireScreen<FrmIntro>().txtName; };
    const Expect firstBlank = [] { return requireScreen<FrmFill>().Text1; };
    const Arrange welcome = [] {};
    const Arrange wordFill = [] {
        unloadScreen<FrmIntro>();
        showScreen<FrmFill>();
    };
    const Arrange diagram = [] {
        unloadScreen<FrmIntro>();
        showScreen<FrmTallowmere>();
    };
    const Arrange congratulations = [wordFill] {
        wordFill();
        showScreen<FrmSmiley>();
    };
    const Arrange end = [] {
        unloadScreen<FrmIntro>();
        showScreen<FrmEnd>();
    };

    QTest::newRow("the welcome screen's File, Exit")
        << welcome << fileExit << KeyPresses{} << welcomeNameBox;
    QTest::newRow("the main window's File, Exit over the word fill")
        << wordFill << fileExit << KeyPresses{} << firstBlank;
    QTest::newRow("the diagram's File, Exit") << diagram << fileExit << reStart << welcomeNameBox;
    QTest::newRow("the congratulations screen's Exit Program")
        << congratulations << tabThenSpace << reStart << welcomeNameBox;
    QTest::newRow("the end screen's Exit Program") << end << space << reStart << welcomeNameBox;
}

void TestKeyboardRoad::everyWayOutLandsOnQuitAndRestartGivesTheKeysBack()
{
    QFETCH(Arrange, arrange);
    QFETCH(KeyPresses, wayOut);
    QFETCH(KeyPresses, afterRestart);
    QFETCH(Expect, focusAfterRestart);
    Program program;
    arrange();
    Program::settle();

    for (const auto& [key, modifiers] : wayOut)
        QVERIFY(press(key, modifiers));
    auto* about = loadedScreen<FrmAbout>();
    QVERIFY(about);
    QVERIFY_FOCUS(about->Command1);
    QVERIFY(!mainWindow().isEnabled());
    QVERIFY(press(Qt::Key_Tab));
    QVERIFY_FOCUS(about->Command2);
    QVERIFY(press(Qt::Key_Space));
    QCOMPARE(toolkit::Screens::instance().state<FrmAbout>(), ScreenState::NotLoaded);
    QVERIFY(mainWindow().isEnabled());
    QCOMPARE(QApplication::activeWindow(), &mainWindow());

    for (const auto& [key, modifiers] : afterRestart)
        QVERIFY(press(key, modifiers));
    QVERIFY_FOCUS(focusAfterRestart());
}

void TestKeyboardRoad::typingGoesOnWhereThePupilLeftOffAfterTheExitScreen()
{
    Program program;
    QVERIFY(type(QStringLiteral("Cy")));
    QVERIFY(press(Qt::Key_F, Qt::AltModifier));
    QVERIFY(press(Qt::Key_X));
    QVERIFY(press(Qt::Key_Tab));
    QVERIFY(press(Qt::Key_Space));
    QVERIFY(type(QStringLiteral("n")));
    QCOMPARE(requireScreen<FrmIntro>().txtName->text(), QStringLiteral("Cyn"));
}

QTEST_MAIN(TestKeyboardRoad)
#include "tst_keyboard_road.moc"
