/*
 * Checks what a screen reader finds and hears on the program's screens, by asking Qt's
 * accessibility interfaces for names, roles, descriptions and parents, and checks the ring drawn
 * around the focused control. Each test gets a Program of its own from init, and cleanup drops it.
 * Two shared lists record events: told is filled by the toolkit's change listener, sent by the
 * update handler that initTestCase installs. A test that watches one step clears its list just
 * before that step, since opening a screen can add to it. The Opening functions bring up a screen
 * and return the window to walk from.
 */
#include "diagram/frm_tallowmere.h"
#include "flow/steps.h"
#include "reward/frm_smiley.h"
#include "shell/frm_about.h"
#include "shell/frm_end.h"
#include "shell/frm_intro.h"
#include "shell/mdi_tallowmere.h"
#include "state/happenings.h"
#include "state/pupil_state.h"
#include "state/screen_flow.h"
#include "support/program.h"
#include "toolkit/accessibility.h"
#include "wordfill/frm_fill.h"
#include "wordfill/frm_wrong_blank.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace tallowmere;
using toolkit::FocusRing;

namespace {

// Every change a screen reader is told of, as the kind of change and the object it concerns.
struct Told {
    QAccessible::Event change;
    // Turns null when the object is deleted, so a late look at the list never follows a dangling
    // pointer.
    QPointer<QObject> object;
};
// Filled by the listener that init sets, and emptied there once the new Program has started.
QList<Told> told;

// Asks only whether such a change came at all, not how often or in what order; the word list test
// counts for itself where that matters.
bool wasTold(QAccessible::Event change, const QObject* object)
{
    return std::any_of(told.begin(), told.end(),
                       [&](const Told& t) { return t.change == change && t.object == object; });
}

// Every change that the toolkit lets through to the platform's screen readers.
struct Sent {
    QAccessible::Event change;
    QPointer<QObject> object;
};
QList<Sent> sent;

// maskedTypingNeverReachesScreenReaders compares the installed handler with this function by
// address, so it has to stay a named function.
void recordSent(QAccessibleEvent* event)
{
    sent.append({event->type(), event->object()});
}

// Qt makes the interface at the first request and keeps it for as long as the object lives, so
// nobody here deletes one. The result is null for a null object, and the helpers below use it
// unchecked.
QAccessibleInterface* spoken(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject* object)
{
    return spoken(object)->text(QAccessible::Name);
}

QString descriptionOf(QObject* object)
{
    return spoken(object)->text(QAccessible::Description);
}

// Casts its net wide: the focusable state, one of the listed roles or a single action name is
// enough. A button that the Tab key passes over is therefore still held to having a name.
bool isInteractive(QAccessibleInterface* node)
{
    static const QList<QAccessible::Role> acting{
        QAccessible::Button,   QAccessible::CheckBox,       QAccessible::RadioButton,
        QAccessible::ComboBox, QAccessible::EditableText,   QAccessible::MenuItem,
        QAccessible::Link,     QAccessible::ButtonDropDown, QAccessible::ButtonMenu,
        QAccessible::SpinBox,  QAccessible::Slider,         QAccessible::PageTab};
    if (node->state().focusable || acting.contains(node->role()))
        return true;
    // Null for a node that offers no actions, hence the test before it is used.
    QAccessibleActionInterface* actions = node->actionInterface();
    return actions && !actions->actionNames().isEmpty();
}

// Words a node for a failure message. A node with no QObject behind it leaves the first part
// empty, and the role prints as its number.
QString describe(QAccessibleInterface* node)
{
    QString where;
    if (QObject* object = node->object())
        where = QStringLiteral("%1 \"%2\"")
                    .arg(object->metaObject()->className(), object->objectName());
    return QStringLiteral("%1 (role %2, name \"%3\")")
        .arg(where)
        .arg(node->role())
        .arg(node->text(QAccessible::Name));
}

// Visits every node a screen reader can reach under a window, hidden ones left out, and
// reports any child that does not lead back to its parent.
void walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit,
          QStringList& faults, int depth = 0)
{
    // A tree that loops back on itself would recurse without end; the limit turns that into a
    // reported fault.
    if (depth > 40) {
        faults << QStringLiteral("the tree runs too deep at ") + describe(node);
        return;
    }
    visit(node);
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child) {
            faults << QStringLiteral("child %1 of %2 is missing").arg(i).arg(describe(node));
            continue;
        }
        // Qt's own multiple-document area lists its windows past its viewport, which it
        // keeps from screen readers; from a window the way up leads through that viewport.
        QAccessibleInterface* up = child->parent();
        // The second half lets one case through: the node is a QMdiArea, the child's parent is the
        // viewport, and the viewport's parent is the area. Anywhere else the parent has to be the
        // node itself.
        const bool leadsBack =
            up == node || (up && up->parent() == node && qobject_cast<QMdiArea*>(node->object()));
        // The index has to agree as well as the parent, since a reader finds the next sibling by
        // counting on from it.
        if (!leadsBack || node->indexOfChild(child) != i)
            faults << QStringLiteral("%1 does not lead back to %2")
                          .arg(describe(child), describe(node));
        // A hidden child has had its links checked by now; what it is spared is the visit and the
        // walk through its own children.
        if (!child->state().invisible)
            walk(child, visit, faults, depth + 1);
    }
}

// Every node of a window as a screen reader finds it, in the order it reads them.
QList<QAccessibleInterface*> nodesOf(QWidget* window)
{
    QList<QAccessibleInterface*> nodes;
    // Gathered because walk needs somewhere to put them, then dropped: broken links are reported
    // by everyControlAndPictureHasANameAndEveryChildItsParent.
    QStringList faults;
    walk(
        spoken(window), [&](QAccessibleInterface* node) { nodes << node; }, faults);
    return nodes;
}

// Goes one level down only, unlike nodesOf, so the result shows the order in which a single
// container lists its own children.
QStringList namesUnder(QObject* parent)
{
    QStringList names;
    QAccessibleInterface* node = spoken(parent);
    for (int i = 0; i < node->childCount(); ++i) {
        if (!node->child(i)->state().invisible)
            names << node->child(i)->text(QAccessible::Name);
    }
    return names;
}

// The welcome screen is unloaded first, so the word fill is the screen found in the main window.
// blanksAreNumberedInTabOrder relies on the focus being in Text1 when this returns.
FrmFill& openWordFill()
{
    unloadScreen<FrmIntro>();
    auto& fill = showScreen<FrmFill>();
    Program::settle();
    return fill;
}

// Fills the first blank alone. With "plants" the feedback then shows blank 1 right and blanks 2 to
// 13 wrong, which several tests below count on.
FrmWrongBlank& feedbackAfterTyping(const QString& first)
{
    FrmFill& fill = openWordFill();
    fill.Text1->setFocus();
    typeInto(fill.Text1, first);
    click(fill.cmdCheck);
    return requireScreen<FrmWrongBlank>();
}

// One screen brought up, and the window a screen reader finds it in.
using Opening = std::function<QWidget*()>;

// Opens nothing: a new Program already has the welcome screen up, and a reader finds that screen
// inside the main window.
const Opening openWelcome = [] { return static_cast<QWidget*>(&mainWindow()); };
const Opening openDiagram = [] { return static_cast<QWidget*>(&showScreen<FrmTallowmere>()); };
// Gives back the main window and not the form, for the word fill too is read from there.
const Opening openFill = [] {
    openWordFill();
    return static_cast<QWidget*>(&mainWindow());
};
const Opening openFeedback = [] {
    return static_cast<QWidget*>(&feedbackAfterTyping(QStringLiteral("plants")));
};
const Opening openSmiley = [] { return static_cast<QWidget*>(&showScreen<FrmSmiley>()); };
const Opening openEnd = [] { return static_cast<QWidget*>(&showScreen<FrmEnd>()); };
const Opening openExit = [] { return static_cast<QWidget*>(&showScreen<FrmAbout>()); };
// With no screen in it, the main window has only its own controls left to be named.
const Opening openEmptyMainWindow = [] {
    unloadScreen<FrmIntro>();
    return static_cast<QWidget*>(&mainWindow());
};

// Solving gives several label boxes the same caption, which is the hard case for names that must
// all differ.
const Opening openSolvedDiagram = [] {
    auto& diagram = showScreen<FrmTallowmere>();
    solveDiagram(diagram);
    Program::settle();
    return static_cast<QWidget*>(&diagram);
};

// A row for each screen, in the order of the pupil's road.
void addEveryScreen()
{
    // QTest matches the type of each value streamed into a row against its column, so a row takes
    // an Opening object and not a bare lambda.
    QTest::addColumn<Opening>("open");
    QTest::newRow("welcome") << openWelcome;
    QTest::newRow("diagram") << openDiagram;
    QTest::newRow("word fill") << openFill;
    QTest::newRow("feedback") << openFeedback;
    QTest::newRow("congratulations") << openSmiley;
    QTest::newRow("end") << openEnd;
    QTest::newRow("exit") << openExit;
}

// One of the diagram's buttons.
using ButtonOf = std::function<toolkit::Command3D*(const FrmTallowmere&)>;

// Types the given words into the first blanks, one a blank, and checks the answers.
FrmWrongBlank* checkAfterTyping(const QStringList& words)
{
    FrmFill& fill = openWordFill();
    const auto blanks = fill.blanks();
    // Word k goes into blank k, in the order that blanks() gives, so {"water", "photosynthesis"}
    // puts "water" in the first. The list may be empty but must not be longer than the blanks,
    // since the index is not checked.
    for (int k = 0; k < words.size(); ++k) {
        blanks[k]->setFocus();
        typeInto(blanks[k], words[k]);
    }
    click(fill.cmdCheck);
    // Null when no feedback screen is loaded, so the caller has to test it before use.
    return loadedScreen<FrmWrongBlank>();
}

// Presses a control as a screen reader does, then gives Qt the time its own press takes to
// let the button up (a tenth of a second) and lets any click and deletion that follow run, as
// they would inside the loop of the box or check that is running.
void pressAsReader(QObject* control)
{
    spoken(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(150);
}

// One of the congratulations screen's buttons.
using SmileyButton = toolkit::Command3D* FrmSmiley::*;

// When the password's prompt, the "NO!" box and the password's check run.
enum class PasswordStep { Prompt, No, Check };

// Every control that took the keyboard focus while the steps ran, in turn.
QList<QPointer<QWidget>> focusesDuring(const std::function<void()>& steps)
{
    // Can hold null entries: focusChanged reports null when the focus goes to nothing, and a
    // control deleted later turns null here as well.
    QList<QPointer<QWidget>> focused;
    const QMetaObject::Connection watch = QObject::connect(
        qApp, &QApplication::focusChanged, [&focused](QWidget*, QWidget* now) { focused << now; });
    steps();
    // Cut before the list goes back to the caller. The lambda holds the list by reference and qApp
    // lives on, so a later change of focus would write into a variable that is gone.
    QObject::disconnect(watch);
    return focused;
}

// A drawn item of the screen in front.
using Finding = std::function<toolkit::Item*()>;

} // namespace

// QtTest runs init and cleanup around every data row as well as every plain test, so no row sees
// the screens, dialogs or printed pages of the one before. A slot whose name ends in _data fills
// the table for the slot named without that ending.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyControlAndPictureHasANameAndEveryChildItsParent_data();
    void everyControlAndPictureHasANameAndEveryChildItsParent();
    void hotspotsStayHiddenFromScreenReaders_data();
    void hotspotsStayHiddenFromScreenReaders();

    void everyFocusableControlHasANameOfItsOwn_data();
    void everyFocusableControlHasANameOfItsOwn();
    void nextAndReverseButtonsAreNamedByTheirPlace_data();
    void nextAndReverseButtonsAreNamedByTheirPlace();
    void screensAreReadAsWindowsOrDialogs_data();
    void screensAreReadAsWindowsOrDialogs();
    void theMainWindowsNewTitleIsTold();
    void menuBarCommandsRunAfterTheReadersPress();
    void congratulationsTakesNoPressWhileThePasswordIsAsked_data();
    void congratulationsTakesNoPressWhileThePasswordIsAsked();
    void diagramTakesNoPressWhileItsCheckTells();
    void aScreenUnloadedUnderABoxGoesOnlyOnceTheBoxIsAnswered();

    void feedbackTellsItsResult_data();
    void feedbackTellsItsResult();
    void feedbackIsReadColumnByColumn();
    void theWordListButtonTellsTheWordShown();
    void maskedTypingNeverReachesScreenReaders_data();
    void maskedTypingNeverReachesScreenReaders();

    void welcomeTextSaysWhatStandsInItsGaps();
    void panelsAndFramesReadTheirCaptions();
    void labelBoxesReadTheirCaptionAndTellWhenItChanges();
    void reverseArrowButtonsSayWhereTheirArrowPoints_data();
    void reverseArrowButtonsSayWhereTheirArrowPoints();
    void blanksAreNumberedInTabOrder();
    void paragraphsReadTheirBlanksNotTheAnswers();
    void blanksReadTheirSentenceWithThemselvesAsAGap();
    void printingIsToldWhereverTheFocusIs();
    void aControlLosingTheFocusIsNotReadOutAgain();
    void theWordListIsReadOnlyWhileAWordShows();
    void facesReadRightOrWrongBesideTheTypedWord();
    void footLineReadsAsTextInReadingOrder();
    void pointingFindsTheControlBeforeTheItemUnderIt();

    void focusRingSurroundsTheFocusedControl_data();
    void focusRingSurroundsTheFocusedControl();
    void focusRingFollowsTheFocusAndLeavesWithIt();

private:
    // Holds a Program only between init and cleanup; the _data slots run outside that span and
    // must not use it.
    std::unique_ptr<Program> program;
};

void TestAccessibility::initTestCase()
{
    // Installed before any screen is made, so that the toolkit's own handler passes what it
    // lets through on to this one.
    QAccessible::installUpdateHandler(recordSent);
}

void TestAccessibility::init()
{
    program = std::make_unique<Program>();
    // After the program's fresh start, which takes every listener away.
    toolkit::setChangeListener([](QObject* object, QAccessible::Event change) {
        told.append({change, object});
    });
    // Emptied last, so that nothing told while the program started is taken for the work of a
    // test.
    told.clear();
    sent.clear();
}

void TestAccessibility::cleanup()
{
    // Without this, init's assignment would build the next Program while the last one was still
    // alive, as the right-hand side is made before the old value is dropped.
    program.reset();
}

void TestAccessibility::everyControlAndPictureHasANameAndEveryChildItsParent_data()
{
    addEveryScreen();
    QTest::newRow("empty main window") << openEmptyMainWindow;
}

// Makes one walk do two jobs: the visitor collects controls and pictures without a name, while
// walk itself collects the broken links. Everything lands in one list, so a failing run shows all
// faults of a screen together and not just the first.
void TestAccessibility::everyControlAndPictureHasANameAndEveryChildItsParent()
{
    QFETCH(Opening, open);
    QWidget* window = open();
    Program::settle();
    QStringList faults;
    int controls = 0;
    walk(
        spoken(window),
        [&](QAccessibleInterface* node) {
            // Trimmed, so a name made of spaces alone counts as no name.
            const bool named = !node->text(QAccessible::Name).trimmed().isEmpty();
            if (isInteractive(node)) {
                ++controls;
                if (!named)
                    faults << QStringLiteral("unnamed control: ") + describe(node);
            }
            if (node->role() == QAccessible::Graphic && !named)
                faults << QStringLiteral("picture without words: ") + describe(node);
        },
        faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // Guards against an empty pass: a window with no controls in it would have no faults either.
    QVERIFY(controls > 0);
}

void TestAccessibility::hotspotsStayHiddenFromScreenReaders_data()
{
    // The rows carry functions and not pointers because this slot runs before init, when there is
    // no screen yet to point into. The test calls them once the screen is up.
    QTest::addColumn<Opening>("open");
    QTest::addColumn<Finding>("hotspot");
    QTest::newRow("diagram: the man's head")
        << openDiagram << Finding([] { return requireScreen<FrmTallowmere>().Image9; });
    QTest::newRow("word fill: the fill-in spot")
        << openFill << Finding([] { return requireScreen<FrmFill>().Image1; });
    QTest::newRow("congratulations: the wink strip")
        << openSmiley << Finding([] { return requireScreen<FrmSmiley>().imgWink; });
}

void TestAccessibility::hotspotsStayHiddenFromScreenReaders()
{
    QFETCH(Opening, open);
    QFETCH(Finding, hotspot);
    QWidget* window = open();
    Program::settle();
    // Looked up only after open() has run, for requireScreen inside the row's function needs the
    // screen to be loaded.
    toolkit::Item* spot = hotspot();
    for (QAccessibleInterface* node : nodesOf(window))
        QVERIFY2(node->object() != spot, qPrintable(describe(node)));
    // Pointing at it finds what lies under it, never the hotspot itself.
    const QPoint centre = spot->surface()->mapToGlobal(spot->bounds().center().toPoint());
    // childAt expects screen coordinates, which is why the centre was mapped through the surface
    // the hotspot is drawn on. Null is a good answer here, as there may be nothing to read beneath
    // the spot.
    QAccessibleInterface* found = spoken(spot->surface())->childAt(centre.x(), centre.y());
    QVERIFY(!found || found->object() != spot);
}

void TestAccessibility::everyFocusableControlHasANameOfItsOwn_data()
{
    addEveryScreen();
    // Solved, three label boxes read "Respiration".
    QTest::newRow("diagram solved") << openSolvedDiagram;
}

// Groups the focusable controls by the name a reader speaks and fails for a name with more than
// one holder, listing those that share it.
void TestAccessibility::everyFocusableControlHasANameOfItsOwn()
{
    QFETCH(Opening, open);
    QWidget* window = open();
    Program::settle();
    QMap<QString, QStringList> holders;
    for (QAccessibleInterface* node : nodesOf(window)) {
        // isWidgetType has to come before the cast, which is valid only for widgets. Windows are
        // left out, so that only the controls inside them are compared.
        if (node->state().focusable && node->object() && node->object()->isWidgetType() &&
            !static_cast<QWidget*>(node->object())->isWindow())
            holders[node->text(QAccessible::Name)] << describe(node);
    }
    // With nothing gathered, the loop below would pass without comparing anything.
    QVERIFY(!holders.isEmpty());
    for (auto it = holders.cbegin(); it != holders.cend(); ++it)
        QVERIFY2(it.value().size() == 1, qPrintable(it.value().join(QLatin1Char('\n'))));
}

void TestAccessibility::nextAndReverseButtonsAreNamedByTheirPlace_data()
{
    QTest::addColumn<ButtonOf>("button");
    // ButtonOf wraps a pointer to a member, so calling it with a screen reads that field of the
    // screen.
    QTest::addColumn<QString>("name");
    QTest::newRow("Next by the decomposers' arrow")
        << ButtonOf(&FrmTallowmere::cmdCondens)
        << "Next: the arrow between the decomposers and the atmosphere";
    QTest::newRow("Next by the animals' arrow")
        << ButtonOf(&FrmTallowmere::lblEvap)
        << "Next: the arrow between the animals and the atmosphere";
    QTest::newRow("Next under the decomposers")
        << ButtonOf(&FrmTallowmere::Command3D1) << "Next: the name of the decomposers";
    QTest::newRow("Reverse Arrow by the factory")
        << ButtonOf(&FrmTallowmere::cmdReverse3)
        << "Reverse Arrow: between the factory and the atmosphere";
}

// Holds two texts apart: the name says where a button stands and survives a press, while the
// description says what the button would act on now and has to change with it.
void TestAccessibility::nextAndReverseButtonsAreNamedByTheirPlace()
{
    QFETCH(ButtonOf, button);
    QFETCH(QString, name);
    // On the solved diagram some captions are alike, so a name drawn from what a button changes
    // could not tell the buttons apart.
    openSolvedDiagram();
    toolkit::Command3D* pressed = button(*loadedScreen<FrmTallowmere>());
    QCOMPARE(nameOf(pressed), name);
    // What the button shows now is its description, never its name.
    const QString before = descriptionOf(pressed);
    // A Next button moves its label box on to another caption and a Reverse Arrow button turns its
    // arrow; either way the description has something new to say.
    click(pressed);
    QVERIFY(descriptionOf(pressed) != before);
    QCOMPARE(nameOf(pressed), name);
}

void TestAccessibility::screensAreReadAsWindowsOrDialogs_data()
{
    QTest::addColumn<Opening>("open");
    QTest::addColumn<QAccessible::Role>("role");
    // The word fill has no row of its own: like the welcome screen it is read inside the main
    // window, whose role is checked here.
    QTest::newRow("main window") << openWelcome << QAccessible::Window;
    QTest::newRow("diagram") << openDiagram << QAccessible::Window;
    QTest::newRow("feedback") << openFeedback << QAccessible::Dialog;
    QTest::newRow("congratulations") << openSmiley << QAccessible::Dialog;
    QTest::newRow("end") << openEnd << QAccessible::Dialog;
    QTest::newRow("exit") << openExit << QAccessible::Dialog;
}

void TestAccessibility::screensAreReadAsWindowsOrDialogs()
{
    QFETCH(Opening, open);
    QFETCH(QAccessible::Role, role);
    QWidget* window = open();
    Program::settle();
    QCOMPARE(spoken(window)->role(), role);
    // The name a reader speaks for a window has to be the very title that a sighted pupil sees.
    QCOMPARE(nameOf(window), window->windowTitle());
}

void TestAccessibility::theMainWindowsNewTitleIsTold()
{
    // Cleared so that the NameChanged looked for below can only come from the change of screens.
    told.clear();
    openWordFill();
    QCOMPARE(nameOf(&mainWindow()), QStringLiteral("Tallowmere - [Word Fill]"));
    QVERIFY(wasTold(QAccessible::NameChanged, &mainWindow()));
}

// Presses the menu entry through the reader's interface and checks the count of message boxes
// twice, once straight after the press and once after the events have run. The command has to be
// queued, since a box opened within the press would keep the reader waiting until it was answered.
void TestAccessibility::menuBarCommandsRunAfterTheReadersPress()
{
    auto& diagram = showScreen<FrmTallowmere>();
    Program::settle();
    QAccessibleInterface* check = spoken(diagram.mnuCheck);
    QCOMPARE(check->role(), QAccessible::MenuItem);
    QCOMPARE(check->text(QAccessible::Name), QStringLiteral("Check Arrangement"));
    QCOMPARE(check->parent()->object(), diagram.menuBar());
    // Counted from 0, so the entry is the second one on the menu bar.
    QCOMPARE(check->parent()->indexOfChild(check), 1);
    const auto asked = program->dialogs.messages.size();
    check->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press returns to the reader before the check opens its message box.
    QCOMPARE(program->dialogs.messages.size(), asked);
    // Runs the queued command. Its box finds no scripted answer, takes its default and closes,
    // leaving one more message than before.
    Program::settle();
    QCOMPARE(program->dialogs.messages.size(), asked + 1);
}

void TestAccessibility::congratulationsTakesNoPressWhileThePasswordIsAsked_data()
{
    // The step says during which box or check the press falls, the button which control is
    // pressed; the test turns the step into a box number.
    QTest::addColumn<PasswordStep>("step");
    QTest::addColumn<SmileyButton>("button");
    QTest::newRow("password box, Exit Program") << PasswordStep::Prompt << &FrmSmiley::Command3D3;
    QTest::newRow("password box, Do it again") << PasswordStep::Prompt << &FrmSmiley::Command3D2;
    QTest::newRow("NO! box, Exit Program") << PasswordStep::No << &FrmSmiley::Command3D3;
    QTest::newRow("NO! box, Do it again") << PasswordStep::No << &FrmSmiley::Command3D2;
    QTest::newRow("check, Exit Program") << PasswordStep::Check << &FrmSmiley::Command3D3;
    QTest::newRow("check, Do it again") << PasswordStep::Check << &FrmSmiley::Command3D2;
    QTest::newRow("check, Print Text") << PasswordStep::Check << &FrmSmiley::Command3D1;
}

// The script leads through three boxes: the prompt gets a wrong word (box 0), the "NO!" box is
// answered with Retry (box 1), and the second prompt gets the word that lets the printing go ahead
// (box 2). In the middle of this a reader presses one button, and the course of events must be the
// same as if it had not.
void TestAccessibility::congratulationsTakesNoPressWhileThePasswordIsAsked()
{
    QFETCH(PasswordStep, step);
    QFETCH(SmileyButton, button);
    openWordFill();
    // A known count, compared again at the end to show that the press did not alter it.
    gGoes = 2;
    tell(Happening::AllAnswersRight);
    Program::settle();
    // A QPointer, so that the last check can see that the screen has been deleted.
    QPointer<FrmSmiley> smiley = &requireScreen<FrmSmiley>();
    program->dialogs.type(QStringLiteral("not it"));
    program->dialogs.answer(toolkit::Answer::Retry);
    program->dialogs.type(QStringLiteral("QX7"));
    // The pointer to a member picks the button out of the live screen; the QPointer is
    // dereferenced first because it has no ->* of its own.
    QObject* pressed = (*smiley).*button;
    int boxes = 0;
    program->dialogs.whileShown = [&] {
        // Numbered before the press, so that a box opened by the press would get the next number
        // and upset the count of three.
        const int box = boxes++;
        if ((step == PasswordStep::Prompt && box == 0) || (step == PasswordStep::No && box == 1))
            pressAsReader(pressed);
        // The check of the second password runs right after its prompt, in a loop of its own.
        if (step == PasswordStep::Check && box == 2)
            QTimer::singleShot(0, pressed, [pressed] { pressAsReader(pressed); });
    };
    smiley->Command3D1->click();
    // The page arrives through later events, so this polls for it instead of looking once.
    QTRY_COMPARE(program->printed.size(), 1);
    Program::settle();
    QCOMPARE(boxes, 3);
    // One message for three boxes: the two prompts are input boxes and are recorded in another
    // list.
    QCOMPARE(program->dialogs.messages.size(), 1);
    QVERIFY(program->dialogs.scriptUsedUp());
    // Together with the used-up script, this shows that the replies matched the boxes exactly,
    // with none left over and none lacking.
    QCOMPARE(program->dialogs.unscripted, 0);
    QCOMPARE(gGoes, 2);
    QCOMPARE(toolkit::Screens::instance().state<FrmEnd>(), toolkit::ScreenState::Shown);
    // This is the screen that the "exit" row opens elsewhere; had an Exit Program press been
    // taken, it could not be counted on to stay unloaded.
    QCOMPARE(toolkit::Screens::instance().state<FrmAbout>(), toolkit::ScreenState::NotLoaded);
    QVERIFY(!smiley);
}

// Presses two controls while the check's message box is up: one would change a caption, the other
// would start a second check. The unchanged caption and the single message rule them out one by
// one, and a last press after the box proves that the screen is not left deaf.
void TestAccessibility::diagramTakesNoPressWhileItsCheckTells()
{
    auto& diagram = showScreen<FrmTallowmere>();
    Program::settle();
    // Taken before the check begins, as the measure for both comparisons further down.
    const QString caption = diagram.lblCond->caption();
    program->dialogs.whileShown = [&] {
        // Pressed under the first box only: a second check would press again under its own.
        if (program->dialogs.messages.size() > 1)
            return;
        pressAsReader(diagram.cmdCondens);
        pressAsReader(diagram.mnuCheck);
    };
    diagram.mnuCheck->trigger();
    Program::settle();
    QCOMPARE(program->dialogs.messages.size(), 1);
    QCOMPARE(diagram.lblCond->caption(), caption);
    // Once the box is answered, the screen takes presses again.
    pressAsReader(diagram.cmdCondens);
    QVERIFY(diagram.lblCond->caption() != caption);
}

// Unloads the welcome screen from inside a box that the screen itself has opened, then lets events
// run there. Were the screen deleted at that point, the code waiting for the box would return into
// an object that no longer exists.
void TestAccessibility::aScreenUnloadedUnderABoxGoesOnlyOnceTheBoxIsAnswered()
{
    QPointer<FrmIntro> welcome = &requireScreen<FrmIntro>();
    bool keptUnderTheBox = false;
    program->dialogs.whileShown = [&] {
        unloadScreen<FrmIntro>();
        Program::settle();
        // A QPointer reads as false once its object is gone, so this records whether the screen
        // outlived the events run under the box.
        keptUnderTheBox = welcome;
    };
    enterName(*program, QStringLiteral("Ann"), toolkit::Answer::No);
    // Also fails if no box came up, since only the code run under a box sets it to true.
    QVERIFY(keptUnderTheBox);
    Program::settle();
    QVERIFY(!welcome);
    QCOMPARE(toolkit::Screens::instance().state<FrmIntro>(), toolkit::ScreenState::NotLoaded);
}

void TestAccessibility::feedbackTellsItsResult_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("nothing typed") << QStringList() << "0 of 13 right";
    QTest::newRow("a wrong word") << QStringList{"animals"} << "0 of 13 right";
    QTest::newRow("four right") << QStringList{"plants", "photosynthesis", "water", "glucose"}
                                << "4 of 13 right";
    // Each blank is judged by itself: "water" is wrong in the first and "photosynthesis" right in
    // the second, which makes 1 of 13.
    QTest::newRow("right after a wrong one")
        << QStringList{"water", "photosynthesis"} << "1 of 13 right";
}

void TestAccessibility::feedbackTellsItsResult()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, result);
    FrmWrongBlank* feedback = checkAfterTyping(typed);
    // Stops both for a screen that never loaded and for one that is loaded but hidden, before the
    // pointer is used.
    QVERIFY(feedback && feedback->isVisible());
    QCOMPARE(descriptionOf(feedback), result);
    // Nothing new is drawn for it.
    QCOMPARE(feedback->windowTitle(), QStringLiteral("WRONG!"));
}

// Builds the order in which a reader meets the feedback and compares it whole: thirteen pairs of a
// blank and its face, then the button and the three parts of the foot line, 30 entries in all.
void TestAccessibility::feedbackIsReadColumnByColumn()
{
    FrmWrongBlank& feedback = feedbackAfterTyping(QStringLiteral("plants"));
    QAccessibleInterface* client = spoken(feedback.client());
    QStringList order;
    for (int i = 0; i < client->childCount(); ++i) {
        QAccessibleInterface* node = client->child(i);
        if (node->state().invisible)
            continue;
        // A typed word is listed by its description, "Blank 1" and so on, because the word itself
        // varies and is the name. Faces and the foot line have no such description and are listed
        // by name.
        const QString blank = node->text(QAccessible::Description);
        order << (blank.startsWith(QLatin1String("Blank ")) ? blank
                                                            : node->text(QAccessible::Name));
    }
    QStringList expected;
    // Only the first blank was filled, and rightly, so the list runs Blank 1, right, Blank 2,
    // wrong, and so on to Blank 13, wrong.
    for (int k = 1; k <= 13; ++k)
        expected << QStringLiteral("Blank %1").arg(k) << (k == 1 ? "right" : "wrong");
    expected << "Try Again..."
             << "You have had"
             << "1"
             << "go.";
    QCOMPARE(order, expected);
}

void TestAccessibility::theWordListButtonTellsTheWordShown()
{
    FrmFill& fill = openWordFill();
    // An empty description and a null QString compare as equal, so this asks for no text whichever
    // of the two comes back.
    QCOMPARE(descriptionOf(fill.Command3D1), QString());
    click(fill.Command3D1);
    for (const char* word : {"dioxide", "plants", "carbon"}) {
        told.clear();
        // The tick is sent by hand, so the test sets the pace and need not wait for the timer. The
        // first three ticks show "dioxide", "plants" and "carbon" in turn.
        emit fill.Timer1->timer();
        // Events run before the counting, so a second telling that came late would be counted too.
        Program::settle();
        QCOMPARE(descriptionOf(fill.Command3D1), QString::fromLatin1(word));
        // Told once a word: the word going and the next one coming are one change.
        QCOMPARE(std::count_if(told.begin(), told.end(),
                               [&](const Told& t) {
                                   return t.object == fill.Command3D1 &&
                                          t.change == QAccessible::DescriptionChanged;
                               }),
                 1);
    }
    // The second press ends the showing of words, and the description has to go empty with it and
    // not keep the last word.
    click(fill.Command3D1);
    QCOMPARE(descriptionOf(fill.Command3D1), QString());
}

void TestAccessibility::maskedTypingNeverReachesScreenReaders_data()
{
    QTest::addColumn<QLineEdit::EchoMode>("echo");
    QTest::addColumn<bool>("heard");
    QTest::newRow("password") << QLineEdit::Password << false;
    QTest::newRow("no echo") << QLineEdit::NoEcho << false;
    QTest::newRow("shown while typed") << QLineEdit::PasswordEchoOnEdit << false;
    QTest::newRow("plain text") << QLineEdit::Normal << true;
}

// Sends the events of a line edit straight to the toolkit's handler and looks at what comes
// through to recordSent. For a masked field only the focus event may pass; for a plain one all
// five must, so the handler cannot pass the test by holding back everything.
void TestAccessibility::maskedTypingNeverReachesScreenReaders()
{
    QFETCH(QLineEdit::EchoMode, echo);
    QFETCH(bool, heard);
    QLineEdit field;
    field.setEchoMode(echo);
    // Offscreen no screen reader listens and Qt passes nothing on, so the changes a line edit
    // makes as it is typed into and cleared go to the toolkit's handler directly.
    const QAccessible::UpdateHandler toolkitHandler = QAccessible::installUpdateHandler(nullptr);
    // Qt gives no way to read the handler other than to replace it and keep what comes back, so
    // the old one is put back at once, before any event can go astray.
    QAccessible::installUpdateHandler(toolkitHandler);
    // If recordSent itself were on top, the loop below would feed it directly and the toolkit's
    // filter would never be tried.
    QVERIFY(toolkitHandler && toolkitHandler != recordSent);
    // The events follow one course of typing: three characters go in, the one at position 2 comes
    // out, the text is replaced by a longer one, and that one is given as the field's value.
    QAccessibleTextInsertEvent typed(&field, 0, QStringLiteral("QX7"));
    QAccessibleTextRemoveEvent rubbedOut(&field, 2, QStringLiteral("7"));
    QAccessibleTextUpdateEvent replaced(&field, 0, QStringLiteral("QX"), QStringLiteral("QX8"));
    QAccessibleValueChangeEvent value(&field, QStringLiteral("QX8"));
    QAccessibleEvent focused(&field, QAccessible::Focus);
    for (QAccessibleEvent* change :
         std::initializer_list<QAccessibleEvent*>{&typed, &rubbedOut, &replaced, &value, &focused})
        toolkitHandler(change);

    QList<QAccessible::Event> passed;
    // Only events about the field count; whatever the program's own screens have sent stays out of
    // the comparison.
    for (const Sent& s : sent) {
        if (s.object == &field)
            passed << s.change;
    }
    // Listed in the order the loop sends them, because the comparison minds the order as well as
    // the kinds.
    const QList<QAccessible::Event> typing{QAccessible::TextInserted, QAccessible::TextRemoved,
                                           QAccessible::TextUpdated, QAccessible::ValueChanged};
    // A reader still hears that the focus is on the field.
    QCOMPARE(passed, heard ? typing + QList{QAccessible::Focus} : QList{QAccessible::Focus});
    // The echo that shows characters while they are typed counts as a password too; Normal alone
    // does not.
    QCOMPARE(spoken(&field)->state().passwordEdit, echo != QLineEdit::Normal);
}

// The drawn captions leave runs of spaces where other things stand in the gaps. The name read out
// has words in those places, and the caption itself has to keep its spaces, thirty in a row in the
// second text.
void TestAccessibility::welcomeTextSaysWhatStandsInItsGaps()
{
    auto& intro = requireScreen<FrmIntro>();
    QVERIFY(nameOf(intro.Label1[0])
                .contains(QLatin1String("using the \"Reverse Arrow\" button, or change labels")));
    QCOMPARE(nameOf(intro.Label1[1]),
             QStringLiteral("When you think that you have everything right, select: \"Check "
                            "Arrangement\" from the menu bar at the top of the screen."));
    QCOMPARE(nameOf(intro.txtName), QStringLiteral("Your name(s)"));
    QCOMPARE(spoken(intro.txtName)->role(), QAccessible::EditableText);
    // What the gaps hold is read in the text, and the farm scene is only decoration.
    const QList<QAccessibleInterface*> nodes = nodesOf(&mainWindow());
    // Searched for by address among the nodes a reader can reach, so it makes no difference
    // whether they are drawn on the screen.
    for (QObject* shownInTheText :
         std::initializer_list<QObject*>{intro.Label2, intro.Image3, intro.Panel3D2, intro.Image2})
        QVERIFY(std::none_of(nodes.begin(), nodes.end(), [&](QAccessibleInterface* node) {
            return node->object() == shownInTheText;
        }));
    // Unlike those four, this picture keeps its place as one with words of its own.
    QCOMPARE(spoken(intro.Image1)->role(), QAccessible::Graphic);
    // The visible texts are untouched.
    QVERIFY(intro.Label1[1]->caption().contains(QString(30, QLatin1Char(' '))));
}

// A caption drawn by a panel or frame is no child that could be read separately, so it has to
// arrive as the name. The frame is a grouping, and what it holds is read below it in order.
void TestAccessibility::panelsAndFramesReadTheirCaptions()
{
    auto& diagram = showScreen<FrmTallowmere>();
    QCOMPARE(nameOf(diagram.Panel3D1[0]), QStringLiteral("Carbon Dioxide in Atmosphere"));
    QCOMPARE(spoken(diagram.Panel3D1[2])->role(), QAccessible::StaticText);
    QCOMPARE(nameOf(diagram.Panel3D1[2]), QStringLiteral("Peat, Coal, Oil and Gas"));

    auto& about = showScreen<FrmAbout>();
    QCOMPARE(spoken(about.Frame1)->role(), QAccessible::Grouping);
    QCOMPARE(nameOf(about.Frame1), QStringLiteral("Zelbrook Presents"));
    QCOMPARE(namesUnder(about.Frame1),
             (QStringList{QStringLiteral("Tallowmere"), QStringLiteral("Version 1.0")}));
}

// Follows one press of a Next button through all that a reader should notice: the box has a new
// name, the button a new description, and both changes are told. Another button's description is
// checked last, to show that it still speaks of its own box.
void TestAccessibility::labelBoxesReadTheirCaptionAndTellWhenItChanges()
{
    auto& diagram = showScreen<FrmTallowmere>();
    Program::settle();
    // Fetched once and used again after the press: the interface belongs to the object, and its
    // text is asked for anew at each call.
    QAccessibleInterface* box = spoken(diagram.lblCond);
    QCOMPARE(box->role(), QAccessible::StaticText);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Combustion"));
    QCOMPARE(box->text(QAccessible::Description),
             QStringLiteral("On the arrow between the decomposers and the atmosphere"));
    QCOMPARE(nameOf(diagram.cmdCondens),
             QStringLiteral("Next: the arrow between the decomposers and the atmosphere"));
    QCOMPARE(descriptionOf(diagram.cmdCondens),
             QStringLiteral("Changes the label box that reads Combustion"));

    // Cleared after the screen has settled, so that both changes looked for below stem from the
    // press.
    told.clear();
    click(diagram.cmdCondens);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Decay"));
    QVERIFY(wasTold(QAccessible::NameChanged, diagram.lblCond));
    QCOMPARE(descriptionOf(diagram.cmdCondens),
             QStringLiteral("Changes the label box that reads Decay"));
    QVERIFY(wasTold(QAccessible::DescriptionChanged, diagram.cmdCondens));
    // The other buttons go on naming their own boxes.
    QCOMPARE(descriptionOf(diagram.Command3D5),
             QStringLiteral("Changes the label box that reads Rotting"));
}

void TestAccessibility::reverseArrowButtonsSayWhereTheirArrowPoints_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("node");
    QTest::addColumn<bool>("intoTheAtmosphereAtLoad");
    // The flag is the direction the arrow has when the screen loads: this one points into the
    // atmosphere, the other two away from it.
    QTest::newRow("arrow 1") << "cmdReverse1"
                             << "the decomposers" << true;
    QTest::newRow("arrow 2") << "cmdReverse2"
                             << "the animals" << false;
    // Mind the numbers: arrow 5 is turned by cmdReverse3, and its shaft in the test's table is
    // Shape5[1], where the other two rows use index 0.
    QTest::newRow("arrow 5") << "cmdReverse3"
                             << "the factory" << false;
}

// The button and the shaft it turns have to tell the same story, so both texts are compared with
// the same sentence at load and after one press. A further press has to bring the button's first
// sentence back.
void TestAccessibility::reverseArrowButtonsSayWhereTheirArrowPoints()
{
    QFETCH(QString, button);
    QFETCH(QString, node);
    QFETCH(bool, intoTheAtmosphereAtLoad);
    auto& diagram = showScreen<FrmTallowmere>();
    // Built here and not in the rows, since these pointers exist only once the diagram is shown;
    // the rows give the button by name.
    const std::map<QString, std::pair<toolkit::Command3D*, toolkit::Shape*>> arrows{
        {QStringLiteral("cmdReverse1"), {diagram.cmdReverse1, diagram.Shape1[0]}},
        {QStringLiteral("cmdReverse2"), {diagram.cmdReverse2, diagram.Shape2[0]}},
        {QStringLiteral("cmdReverse3"), {diagram.cmdReverse3, diagram.Shape5[1]}}};
    // at() throws for a name that is not in the table, where operator[] would have made an entry
    // of null pointers.
    const auto [reverse, shaft] = arrows.at(button);
    // One arg call fills every place with the same number. For the animals the second sentence
    // thus reads "The arrow between the animals and the atmosphere points away from the
    // atmosphere, into the animals".
    const QString into =
        QStringLiteral("The arrow between %1 and the atmosphere points into the atmosphere")
            .arg(node);
    const QString away = QStringLiteral("The arrow between %1 and the atmosphere points away "
                                        "from the atmosphere, into %1")
                             .arg(node);

    QCOMPARE(nameOf(reverse),
             QStringLiteral("Reverse Arrow: between %1 and the atmosphere").arg(node));
    QCOMPARE(descriptionOf(reverse), intoTheAtmosphereAtLoad ? into : away);
    QCOMPARE(nameOf(shaft), intoTheAtmosphereAtLoad ? into : away);
    QCOMPARE(spoken(shaft)->role(), QAccessible::Graphic);

    told.clear();
    click(reverse);
    QCOMPARE(descriptionOf(reverse), intoTheAtmosphereAtLoad ? away : into);
    QCOMPARE(nameOf(shaft), intoTheAtmosphereAtLoad ? away : into);
    QVERIFY(wasTold(QAccessible::DescriptionChanged, reverse));
    QVERIFY(wasTold(QAccessible::NameChanged, shaft));

    click(reverse);
    QCOMPARE(descriptionOf(reverse), intoTheAtmosphereAtLoad ? into : away);
}

// Moves by real Tab presses and asks each control that gets the focus for its name. A blank out of
// turn shows up as a wrong number, which going through blanks() would not reveal.
void TestAccessibility::blanksAreNumberedInTabOrder()
{
    FrmFill& fill = openWordFill();
    QCOMPARE(QApplication::focusWidget(), fill.Text1);
    for (int k = 1; k <= 13; ++k) {
        QAccessibleInterface* blank = spoken(QApplication::focusWidget());
        QCOMPARE(blank->role(), QAccessible::EditableText);
        QCOMPARE(blank->text(QAccessible::Name), QStringLiteral("Blank %1 of 13").arg(k));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The thirteenth Tab leaves the last blank, so the button comes straight after it.
    QCOMPARE(QApplication::focusWidget(), fill.cmdCheck);
    QCOMPARE(nameOf(fill.cmdCheck), QStringLiteral("Check Your Answers"));
    // What the pupil types is the blank's value.
    fill.Text3->setFocus();
    // Typed with a capital, the word is held and read in small letters.
    typeInto(fill.Text3, QStringLiteral("Water"));
    QCOMPARE(spoken(fill.Text3)->text(QAccessible::Value), QStringLiteral("water"));
}

// The captions hold the answers, so a reader given the plain caption would give them away. Each
// answer has to be replaced in the name by the number of its blank, and no node on the whole
// screen may let one slip.
void TestAccessibility::paragraphsReadTheirBlanksNotTheAnswers()
{
    FrmFill& fill = openWordFill();
    QCOMPARE(nameOf(fill.Label1),
             QStringLiteral("All green (blank 1) take in carbon dioxide in a process called "
                            "(blank 2). They use this gas together with (blank 3) to make "
                            "carbohydrates such as (blank 4)."));
    QCOMPARE(nameOf(fill.Label7),
             QStringLiteral("1, 2, 3, 4 and 5 go on all the time without stopping. The "
                            "(blank 13) circulates and we have:"));
    // Words that stand only in blanks are nowhere to be heard on the screen.
    const QRegularExpression answersOnlyInBlanks(
        QStringLiteral("\\b(photosynthesis|water|glucose|burn|combustion)\\b"));
    // The pattern matches whole words only. Words that the paragraphs say openly could not be part
    // of it: "carbon dioxide", for one, is read out in the first.
    QStringList heard;
    for (QAccessibleInterface* node : nodesOf(&mainWindow())) {
        if (!node->state().invisible)
            heard << node->text(QAccessible::Name);
    }
    QVERIFY2(!heard.join(QLatin1Char('\n')).contains(answersOnlyInBlanks),
             qPrintable(heard.join(QLatin1Char('\n'))));
    // The closing bracket matters: without it "(blank 1" would also be found in "(blank 13)", and
    // a missing first blank would go unnoticed.
    for (int k = 1; k <= 13; ++k)
        QVERIFY(heard.join(QLatin1Char(' ')).contains(QStringLiteral("(blank %1)").arg(k)));
    // The answer is still in the caption, which shows that the gap is made for the reader and that
    // the text on the screen is left alone.
    QVERIFY(fill.Label1->caption().contains(QLatin1String("photosynthesis")));
}

void TestAccessibility::blanksReadTheirSentenceWithThemselvesAsAGap()
{
    FrmFill& fill = openWordFill();
    // Just the sentence around the blank is read, not the paragraph. The second blank's ends with
    // it, while the third blank's begins afresh with "They use this gas".
    QCOMPARE(descriptionOf(fill.Text2),
             QStringLiteral("All green (blank 1) take in carbon dioxide in a process called "
                            "(this blank)."));
    QCOMPARE(descriptionOf(fill.Text3),
             QStringLiteral("They use this gas together with (this blank) to make carbohydrates "
                            "such as (blank 4)."));
    QCOMPARE(descriptionOf(fill.Text13),
             QStringLiteral("The (this blank) circulates and we have:"));
    const QRegularExpression answersOnlyInBlanks(
        QStringLiteral("\\b(photosynthesis|water|glucose|burn|combustion)\\b"));
    for (const toolkit::TextBox* blank : fill.blanks()) {
        // The cast is there because the lookup takes a plain QObject pointer and the list holds
        // const ones; nothing is changed through it.
        const QString sentence = descriptionOf(const_cast<toolkit::TextBox*>(blank));
        // Exactly one: none would leave the pupil without a place in the sentence, and two would
        // leave it open which gap is meant.
        QVERIFY2(sentence.count(QLatin1String("(this blank)")) == 1, qPrintable(sentence));
        QVERIFY2(!sentence.contains(answersOnlyInBlanks), qPrintable(sentence));
    }
}

// Collects two things while the page prints: the notices shown to a reader and every control that
// took the focus. Qt moves the focus on when a focused button is disabled, so a button in that
// second list would have been read out in the middle of the printing.
void TestAccessibility::printingIsToldWhereverTheFocusIs()
{
    openWordFill();
    tell(Happening::AllAnswersRight);
    Program::settle();
    auto& smiley = requireScreen<FrmSmiley>();
    program->dialogs.type(QStringLiteral("QX7"));
    const QList<QPointer<QWidget>> focused = focusesDuring([&] {
        told.clear();
        smiley.Command3D1->click();
        // On failure this macro returns from the lambda alone, so the checks after it still run
        // and report what they find.
        QTRY_COMPARE(toolkit::Screens::instance().state<FrmEnd>(), toolkit::ScreenState::Shown);
    });
    QStringList notified;
    for (const Told& change : told) {
        // The object is tested first, because a notice deleted by now has become null and could
        // not be asked for its role.
        if (change.object && change.change == QAccessible::ObjectShow &&
            spoken(change.object)->role() == QAccessible::Notification)
            notified << nameOf(change.object);
    }
    // Comparing the whole list settles the order as well as the number: one notice at the start,
    // one at the end.
    QCOMPARE(notified, QStringList({QStringLiteral("Printing the page…"),
                                    QStringLiteral("The page was printed.")}));
    // Not one button was read out, unavailable, as the printing disabled them.
    QVERIFY(!focused.contains(smiley.Command3D2) && !focused.contains(smiley.Command3D3));
}

void TestAccessibility::aControlLosingTheFocusIsNotReadOutAgain()
{
    FrmFill& fill = openWordFill();
    // Puts the focus in a blank, so that there is a control to lose it when the congratulations
    // come up.
    fill.Text13->setFocus();
    Program::settle();
    tell(Happening::AllAnswersRight);
    Program::settle();
    auto& smiley = requireScreen<FrmSmiley>();
    QCOMPARE(QApplication::focusWidget(), smiley.Command3D1);
    // What Qt tells as it clears the focus of the blank disabled under it, and as the focus
    // comes to the congratulations screen; offscreen it goes to the toolkit's handler directly.
    const QAccessible::UpdateHandler toolkitHandler = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(toolkitHandler);
    // Both are focus events, but only the second concerns the control that has the focus now. The
    // first has to be held back, or the reader would speak the blank once more as the pupil leaves
    // it.
    QAccessibleEvent lost(fill.Text13, QAccessible::Focus);
    QAccessibleEvent gained(smiley.Command3D1, QAccessible::Focus);
    // Cleared after the screens have changed, so the count of one below covers just the two events
    // sent here.
    sent.clear();
    toolkitHandler(&lost);
    toolkitHandler(&gained);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.front().object, smiley.Command3D1);
}

// Takes a single word through its life: hidden before the list is started, readable after the
// first tick, hidden again when the second tick brings the next word.
void TestAccessibility::theWordListIsReadOnlyWhileAWordShows()
{
    FrmFill& fill = openWordFill();
    QAccessibleInterface* dioxide = spoken(fill.label9[1]);
    QVERIFY(dioxide->state().invisible);
    click(fill.Command3D1);
    told.clear();
    emit fill.Timer1->timer();
    QVERIFY(!dioxide->state().invisible);
    QCOMPARE(dioxide->text(QAccessible::Name), QStringLiteral("dioxide"));
    QVERIFY(wasTold(QAccessible::ObjectShow, fill.label9[1]));
    // told is not cleared between the ticks. The show and the hide differ in kind, so each can be
    // found in the same list.
    emit fill.Timer1->timer();
    QVERIFY(dioxide->state().invisible);
    QVERIFY(wasTold(QAccessible::ObjectHide, fill.label9[1]));
}

void TestAccessibility::facesReadRightOrWrongBesideTheTypedWord()
{
    // The twelve blanks left empty matter as well: a reader hears "empty" for them, where an empty
    // name would leave a silent gap.
    FrmWrongBlank& feedback = feedbackAfterTyping(QStringLiteral("plants"));
    QCOMPARE(nameOf(feedback.lblName(1)), QStringLiteral("plants"));
    QCOMPARE(descriptionOf(feedback.lblName(1)), QStringLiteral("Blank 1"));
    QCOMPARE(nameOf(feedback.lblName(2)), QStringLiteral("empty"));
    for (int k = 1; k <= 13; ++k) {
        QAccessibleInterface* happy = spoken(feedback.picHap(k));
        QAccessibleInterface* sad = spoken(feedback.picSad(k));
        QCOMPARE(happy->role(), QAccessible::Graphic);
        QCOMPARE(happy->text(QAccessible::Name), QStringLiteral("right"));
        QCOMPARE(sad->text(QAccessible::Name), QStringLiteral("wrong"));
        // Exactly one face of each row is there to be heard.
        QCOMPARE(happy->state().invisible, k != 1);
        QCOMPARE(sad->state().invisible, k == 1);
    }
    // Read in order, each word is followed by its face.
    const QStringList heard = namesUnder(feedback.client());
    const auto plants = heard.indexOf(QStringLiteral("plants"));
    // Has to come before the next line: a missing word gives -1, and -1 + 1 would quietly read the
    // first entry.
    QVERIFY(plants >= 0);
    // value() gives an empty string when "plants" is the last entry, so the comparison fails in an
    // orderly way and does not run past the end.
    QCOMPARE(heard.value(plants + 1), QStringLiteral("right"));
}

void TestAccessibility::footLineReadsAsTextInReadingOrder()
{
    // A check with nothing typed still counts as a go, so the line starts at 1.
    FrmWrongBlank& feedback = feedbackAfterTyping(QString());
    QCOMPARE(spoken(feedback.lblTries)->role(), QAccessible::StaticText);
    const QStringList heard = namesUnder(feedback.client());
    const auto youHad = heard.indexOf(QStringLiteral("You have had"));
    QVERIFY(youHad >= 0);
    QCOMPARE(heard.mid(youHad, 3), (QStringList{QStringLiteral("You have had"), QStringLiteral("1"),
                                                QStringLiteral("go.")}));
    // A second check tells the screen reader the new count.
    told.clear();
    // Pressed while the feedback is still up. The same feedback screen has to be brought up to
    // date, since the reference taken above is read again below.
    click(requireScreen<FrmFill>().cmdCheck);
    QCOMPARE(nameOf(feedback.lblTries), QStringLiteral("2"));
    QVERIFY(wasTold(QAccessible::NameChanged, feedback.lblTries));
    // The last word follows the count: "go." with 1, "goes." with 2.
    QCOMPARE(nameOf(feedback.lblGoes), QStringLiteral("goes."));
}

void TestAccessibility::pointingFindsTheControlBeforeTheItemUnderIt()
{
    auto& diagram = showScreen<FrmTallowmere>();
    Program::settle();
    QAccessibleInterface* client = spoken(diagram.client());
    // Both helpers find the middle of something in screen coordinates and ask the client what lies
    // there. A control maps through its own widget; a drawn item has none, so its bounds map
    // through the surface it is drawn on.
    const auto at = [&](QWidget* widget) {
        const QPoint p = widget->mapToGlobal(widget->rect().center());
        return client->childAt(p.x(), p.y());
    };
    const auto atItem = [&](toolkit::Item* item) {
        const QPoint p = item->surface()->mapToGlobal(item->bounds().center().toPoint());
        return client->childAt(p.x(), p.y());
    };
    QCOMPARE(at(diagram.cmdReverse1)->object(), diagram.cmdReverse1);
    // No control covers this item, so the item itself is found.
    QCOMPARE(atItem(diagram.lblEvapor)->object(), diagram.lblEvapor);
    // The label box lies over the shaft it interrupts.
    QCOMPARE(atItem(diagram.lblCond)->object(), diagram.lblCond);
    QCOMPARE(atItem(diagram.Shape1[0])->object(), diagram.Shape1[0]);
}

void TestAccessibility::focusRingSurroundsTheFocusedControl_data()
{
    QTest::addColumn<Opening>("open");
    // The first colour is that of the outermost line of pixels, the second that of the line just
    // within it, as the test reads them from the picture.
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("inner");
    QTest::newRow("a tiny Next button on cyan")
        << openDiagram << QColor(Qt::black) << QColor(Qt::black);
    // The one row in which the two colours differ: white along the edge stands out from the black
    // ground, and black follows inside it.
    QTest::newRow("a push button on black") << openExit << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("a blank on yellow") << openFill << QColor(Qt::black) << QColor(Qt::black);
    QTest::newRow("Try Again on light green")
        << openFeedback << QColor(Qt::black) << QColor(Qt::black);
    QTest::newRow("a 3D button on the window colour")
        << openSmiley << QColor(Qt::black) << QColor(Qt::black);
}

// Looks at the ring in three ways: what the object says of its target, place and colours; what a
// picture of the ground shows at the edge; and, from a second picture taken without the focus,
// whether anything beside the control was touched.
void TestAccessibility::focusRingSurroundsTheFocusedControl()
{
    QFETCH(Opening, open);
    QFETCH(QColor, colour);
    QFETCH(QColor, inner);
    open();
    Program::settle();
    // Whatever the screen gives the focus to at its start is the control under test, which is why
    // the rows name no control.
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    FocusRing* ring = FocusRing::current();
    QVERIFY(ring);
    QCOMPARE(ring->target(), focused);
    // The ring is a sibling laid exactly over its control, so the control's own rectangle can be
    // used below to find the ring in the picture.
    QCOMPARE(ring->parentWidget(), focused->parentWidget());
    QCOMPARE(ring->geometry(), focused->geometry());
    QCOMPARE(ring->colour(), colour);
    QCOMPARE(ring->innerColour(), inner);

    // Drawn, the ring shows on all four sides along the control's edge, and what lies inside
    // the band is left as it is.
    QWidget* ground = focused->parentWidget();
    const QImage drawn = ground->grab().toImage();
    // The picture is in device pixels and the geometry in logical ones; at a ratio of 2 the point
    // (10, 5) is looked up at (20, 10).
    const qreal scale = drawn.devicePixelRatio();
    const QRect box = focused->geometry();
    const QPoint middle = box.center();
    const QPoint sides[] = {{middle.x(), box.top()},
                            {middle.x(), box.bottom()},
                            {box.left(), middle.y()},
                            {box.right(), middle.y()}};
    // Goes with sides entry by entry: top steps down, bottom up, left to the right and right to
    // the left, each by one pixel towards the middle.
    const QPoint inwards[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(drawn.pixelColor(sides[i] * scale), colour);
        QCOMPARE(drawn.pixelColor((sides[i] + inwards[i]) * scale), inner);
    }
    const int band = FocusRing::thickness;
    // Takes the band off all four sides and asks that the rest be free of the ring. With a band of
    // 2, a control of 40 by 20 would leave 36 by 16 starting at (2, 2).
    QVERIFY(!ring->mask().intersects(
        QRect(QPoint(0, 0), box.size()).adjusted(band, band, -band, -band)));

    // Nothing beside the control changes when the ring comes: not a label above a small button,
    // not the full stop after a blank.
    focused->clearFocus();
    Program::settle();
    // Makes sure that the second picture really is one without a ring.
    QVERIFY(!FocusRing::current());
    const QImage bare = ground->grab().toImage();
    // The loop below reads both pictures at the same places, so they have to be of one size.
    QCOMPARE(bare.size(), drawn.size());
    // Scaled like the points above. Pixels within the control are skipped, since the ring is meant
    // to change those.
    const QRect inside(box.topLeft() * scale, box.size() * scale);
    int changed = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (!inside.contains(x, y) && drawn.pixel(x, y) != bare.pixel(x, y))
                ++changed;
    QCOMPARE(changed, 0);
}

// The current ring is asked for afresh after every move of the focus and never kept in a variable,
// as the one seen before may be gone. The steps go along the Tab order, over to another window,
// and at last to no focus at all.
void TestAccessibility::focusRingFollowsTheFocusAndLeavesWithIt()
{
    auto& diagram = showScreen<FrmTallowmere>();
    Program::settle();
    QCOMPARE(FocusRing::current()->target(), diagram.cmdCondens);
    // No events are run between the key and the check, so the ring has to have moved by the time
    // the key press returns.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusRing::current()->target(), diagram.lblEvap);
    // Over to another window, the ring goes with the focus.
    auto& about = showScreen<FrmAbout>();
    Program::settle();
    QCOMPARE(FocusRing::current()->target(), about.Command1);
    // The ring belongs to the window of its control, so it must have left the diagram altogether.
    QCOMPARE(FocusRing::current()->window(), &about);
    // Focus on something that is not a control of the screens, and there is no ring.
    QApplication::focusWidget()->clearFocus();
    // Again without running events: the ring has to go together with the focus, not some time
    // after it.
    QVERIFY(!FocusRing::current());
    // A screen reader never hears of the ring.
    for (QAccessibleInterface* node : nodesOf(&diagram))
        QVERIFY(!qobject_cast<FocusRing*>(node->object()));
}

// Makes the application, runs the slots and returns the number of failures. The .moc file included
// after it is needed because a class with Q_OBJECT is defined here in a source file and not in a
// header.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
