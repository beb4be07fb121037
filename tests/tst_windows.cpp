// How the screens behave as windows: restoring and maximising document screens, sizing the main
// window, and the screens that hold another one disabled.
#include "reward/frm_smiley.h"
#include "reward/print_password.h"
#include "shell/frm_about.h"
#include "shell/frm_end.h"
#include "shell/frm_intro.h"
#include "shell/mdi_tallowmere.h"
#include "state/screen_flow.h"
#include "support/program.h"
#include "toolkit/dialogs.h"
#include "toolkit/screens.h"
#include "wordfill/frm_fill.h"
#include "wordfill/frm_wrong_blank.h"

#include <QApplication>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace tallowmere;

namespace {

using Opening = std::function<toolkit::Form&()>;

// A lambda without a return type would hand the screen back by value. std::ref keeps it a
// reference, and Opening turns that into the toolkit::Form& it promises.
const Opening openWelcome = [] { return std::ref<toolkit::Form>(showScreen<FrmIntro>()); };
const Opening openWordFill = [] {
    // A new program comes up with the welcome screen loaded, so that is taken away before the word
    // fill is shown.
    unloadScreen<FrmIntro>();
    return std::ref<toolkit::Form>(showScreen<FrmFill>());
};

// Gives nullptr for a form that no sub-window of the main window holds, so callers check the
// result before using it.
QMdiSubWindow* subWindowOf(const QWidget* form)
{
    for (QMdiSubWindow* sub : mainWindow().area()->subWindowList())
        if (sub->widget() == form)
            return sub;
    return nullptr;
}

// A screen that holds another one disabled, and the screen it holds.
struct Holding {
    // Both are functions and not pointers because the rows are made before init() has started the
    // program whose screens they name. This one loads what is needed and returns the screen that
    // does the holding.
    std::function<QWidget&()> open;
    // To be called after open(), since it looks up a screen that open() has loaded.
    std::function<QWidget&()> held;
};

// Answers the program's real message and input boxes as they come up, one step per box, and
// keeps what each box looked like.
class BoxAnswerer : public QObject {
public:
    using Step = std::function<void(QWidget* box)>;
    // Copied while the box is up, because the box may be gone by the time a test looks. The parent
    // is a QPointer, so it reads as null if that screen has been deleted since.
    struct Seen {
        QString title;
        QPointer<QWidget> parent;
        QRect geometry;
    };

    explicit BoxAnswerer(QList<Step> steps) : steps_(std::move(steps))
    {
        // A modal box runs an event loop of its own and the call that opened it does not return
        // until the box closes. The timer fires inside that loop, which is how a box can be
        // answered while the test itself waits.
        connect(&poll_, &QTimer::timeout, this, &BoxAnswerer::look);
        poll_.start(5);
    }
    QList<Seen> seen;

private:
    void look()
    {
        QWidget* box = QApplication::activeModalWidget();
        // The poll finds the same box many times, and a box must use up one step only, so the last
        // one answered is passed over. Once the steps have run out a further box stays up, so a
        // test gives one step for every box it expects.
        if (!box || box == last_ || !box->isVisible() || steps_.isEmpty())
            return;
        // Noted before the step runs, as the step closes the box. Being a QPointer it turns null
        // when the box is deleted, so a later box that happens to get the same address is still
        // taken for a new one.
        last_ = box;
        seen.append({box->windowTitle(), box->parentWidget(), box->frameGeometry()});
        // The step is taken off the list before it is called, so a poll that fires while it runs
        // finds the next one at the front.
        steps_.takeFirst()(box);
    }

    QList<Step> steps_;
    QPointer<QWidget> last_;
    QTimer poll_;
};

// The cast is unchecked: the step has to stand at the place in the list where an input box comes
// up.
void typeAndConfirm(QWidget* box, const QString& text)
{
    auto* input = static_cast<QInputDialog*>(box);
    input->setTextValue(text);
    input->accept();
}

// button() returns null for a button that the box does not have, so the caller must name one that
// this box shows.
void press(QWidget* box, QMessageBox::StandardButton button)
{
    static_cast<QMessageBox*>(box)->button(button)->click();
}

// Minimises or maximises a window as the frame Qt draws on a Wayland desktop does: through its
// QWindow, which tells the widget only if the platform reports the change back.
void setStateAsTheFrameDoes(QWidget& window, Qt::WindowState state)
{
    window.windowHandle()->setWindowState(state);
}

const struct {
    const char* name;
    Qt::WindowState state;
} unaskedStates[] = {{"minimised", Qt::WindowMinimized}, {"maximised", Qt::WindowMaximized}};

} // namespace

Q_DECLARE_METATYPE(Opening)
Q_DECLARE_METATYPE(toolkit::Message)
Q_DECLARE_METATYPE(Holding)
Q_DECLARE_METATYPE(Qt::WindowState)

class TestWindows : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        program_ = std::make_unique<Program>();
        quietenThePlatform();
    }
    // Ends the program before the next init(). The assignment there builds the new Program before
    // it lets go of an old one, so without this two of them would overlap.
    void cleanup() { program_.reset(); }

    void restoredDocumentScreenShowsAtItsDesignSize_data();
    void restoredDocumentScreenShowsAtItsDesignSize();
    void mainWindowCanBeMadeSmallerThanItOpens();
    void closeRequestLeavesTheCongratulationsScreenUp();
    void holdingScreenStaysAboveTheMainWindow_data();
    void holdingScreenStaysAboveTheMainWindow();
    void congratulationsStepAsideForANewWelcomeScreen();
    void screenWithoutMinimiseOrMaximiseComesBack_data();
    void screenWithoutMinimiseOrMaximiseComesBack();
    void boxComesBackFromItsFrame_data();
    void boxComesBackFromItsFrame();
    void tabInTheOnlyControlChangesNothing_data();
    void tabInTheOnlyControlChangesNothing();
    void boxesOfOneDialogueStayOverTheScreenThatAsked();
    void boxIsWideEnoughForItsTitle_data();
    void boxIsWideEnoughForItsTitle();

private:
    std::unique_ptr<Program> program_;
};

void TestWindows::restoredDocumentScreenShowsAtItsDesignSize_data()
{
    QTest::addColumn<Opening>("open");
    QTest::addColumn<QRect>("outer");
    // The design's Left, Top, Width and Height, in pixels: the sub-window's frame and title
    // are part of the outer size, and the place is in the main window's client area.
    QTest::newRow("welcome screen") << openWelcome << QRect(4, 43, 628, 430);
    QTest::newRow("word fill") << openWordFill << QRect(4, 48, 632, 433);
}

void TestWindows::restoredDocumentScreenShowsAtItsDesignSize()
{
    QFETCH(Opening, open);
    QFETCH(QRect, outer);
    toolkit::Form& form = open();
    Program::settle();
    QMdiSubWindow* sub = subWindowOf(&form);
    QVERIFY(sub);
    QVERIFY(sub->isMaximized());
    const QSize room = mainWindow().area()->viewport()->size();

    // The restore button on the menu bar restores the sub-window.
    sub->showNormal();
    Program::settle();
    QVERIFY(form.isVisible());
    QCOMPARE(sub->pos(), outer.topLeft());
    QCOMPARE(sub->size(), outer.size().boundedTo(room));
    QCOMPARE(form.size(), sub->size().shrunkBy(sub->contentsMargins()));

    sub->showMaximized();
    Program::settle();
    QCOMPARE(sub->geometry(), QRect(QPoint(0, 0), room));
}

void TestWindows::mainWindowCanBeMadeSmallerThanItOpens()
{
    MDITallowmere& main = mainWindow();
    const QSize opened = main.size();
    // It opens with room for the whole of the largest document screen under its menu bar.
    QVERIFY(main.area()->width() >= toolkit::toWholePixels(9480));

    const QSize smaller = opened / 2;
    // resize() stops at a widget's minimum size, so the comparison fails if the window or its
    // layout asks for more than half the opening size.
    main.resize(smaller);
    Program::settle();
    QCOMPARE(main.size(), smaller);
}

void TestWindows::closeRequestLeavesTheCongratulationsScreenUp()
{
    auto& fill = static_cast<FrmFill&>(openWordFill());
    // A QPointer, so that a screen deleted by the close request shows as null further down instead
    // of being read after its end.
    QPointer<FrmSmiley> smiley = &showScreen<FrmSmiley>();
    Program::settle();
    QVERIFY(!fill.isEnabled());

    // Alt+F4, or the window manager's own Close.
    QVERIFY(!smiley->close());
    Program::settle();
    QVERIFY(smiley);
    QCOMPARE(loadedScreen<FrmSmiley>(), smiley.data());
    QVERIFY(smiley->isVisible());
    QVERIFY(!fill.isEnabled());

    // Its own button still hands the word fill back.
    QTest::mouseClick(smiley->Command3D2, Qt::LeftButton);
    Program::settle();
    QVERIFY(!loadedScreen<FrmSmiley>());
    QVERIFY(fill.isEnabled());
}

void TestWindows::holdingScreenStaysAboveTheMainWindow_data()
{
    QTest::addColumn<Holding>("holding");
    QTest::newRow("congratulations over the word fill")
        << Holding{[]() -> QWidget& {
                       unloadScreen<FrmIntro>();
                       showScreen<FrmFill>();
                       return showScreen<FrmSmiley>();
                   },
                   []() -> QWidget& { return requireScreen<FrmFill>(); }};
    QTest::newRow("exit screen over the main window")
        << Holding{[]() -> QWidget& { return showScreen<FrmAbout>(); },
                   []() -> QWidget& { return mainWindow(); }};
}

void TestWindows::holdingScreenStaysAboveTheMainWindow()
{
    QFETCH(Holding, holding);
    QWidget& screen = holding.open();
    Program::settle();
    QVERIFY(!holding.held().isEnabled());
    // Window managers and compositors keep a window above the one it is transient for, and
    // minimise the two together; a raise of the program's own is not honoured everywhere.
    QVERIFY(screen.windowHandle());
    QCOMPARE(screen.windowHandle()->transientParent(), mainWindow().windowHandle());

    // A click on the disabled main window activates it: the screen that holds it comes back.
    mainWindow().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &screen);

    screen.showMinimized();
    Program::settle();
    mainWindow().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &screen);
    QVERIFY(!screen.isMinimized());
}

// ReStart over the congratulations screen shows a new welcome screen in the main window, which
// the congratulations screen, kept above the main window, would otherwise cover.
void TestWindows::congratulationsStepAsideForANewWelcomeScreen()
{
    openWordFill();
    auto& smiley = showScreen<FrmSmiley>();
    Program::settle();
    QVERIFY(smiley.isVisible());

    showScreen<FrmIntro>();
    Program::settle();
    QVERIFY(!smiley.isVisible());
    QCOMPARE(toolkit::Screens::instance().state<FrmSmiley>(), toolkit::ScreenState::Shown);

    // The welcome screen goes, the word fill is in front again, and so is what holds it.
    unloadScreen<FrmIntro>();
    Program::settle();
    QVERIFY(smiley.isVisible());
    QCOMPARE(smiley.windowHandle()->transientParent(), mainWindow().windowHandle());
}

void TestWindows::screenWithoutMinimiseOrMaximiseComesBack_data()
{
    QTest::addColumn<Opening>("open");
    QTest::addColumn<Qt::WindowState>("state");
    const Opening exitScreen = [] { return std::ref<toolkit::Form>(showScreen<FrmAbout>()); };
    const Opening endScreen = [] {
        unloadScreen<FrmIntro>();
        return std::ref<toolkit::Form>(showScreen<FrmEnd>());
    };
    const Opening feedback = [] {
        openWordFill();
        return std::ref<toolkit::Form>(showScreen<FrmWrongBlank>());
    };
    const struct {
        const char* name;
        Opening open;
    } screens[] = {{"exit screen", exitScreen}, {"end screen", endScreen}, {"feedback", feedback}};
    for (const auto& screen : screens)
        for (const auto& state : unaskedStates)
            QTest::addRow("%s %s", screen.name, state.name) << screen.open << state.state;
}

// A frame drawn by Qt itself (on a Wayland desktop) offers minimise and maximise on every
// window, and tells only the QWindow of its minimise; a screen whose design has neither does
// not stay minimised or maximised.
void TestWindows::screenWithoutMinimiseOrMaximiseComesBack()
{
    QFETCH(Opening, open);
    QFETCH(Qt::WindowState, state);
    toolkit::Form& screen = open();
    Program::settle();
    const QSize size = screen.size();

    setStateAsTheFrameDoes(screen, state);
    QCOMPARE(screen.windowHandle()->windowState(), state);
    QTRY_COMPARE(screen.windowHandle()->windowState(), Qt::WindowNoState);
    QCOMPARE(screen.windowState(), Qt::WindowNoState);
    QVERIFY(screen.isVisible());
    QCOMPARE(screen.size(), size);
}

void TestWindows::boxComesBackFromItsFrame_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::addColumn<bool>("input");
    for (const bool input : {false, true})
        for (const auto& state : unaskedStates)
            QTest::addRow("%s %s", input ? "input box" : "message box", state.name)
                << state.state << input;
}

// A box asks for neither minimise nor maximise: taken out of them, it stays up with what was
// typed into it, and its answer is the one given.
void TestWindows::boxComesBackFromItsFrame()
{
    QFETCH(Qt::WindowState, state);
    QFETCH(bool, input);
    showScreen<FrmIntro>();
    Program::settle();
    const QString typed = QStringLiteral("Ann");
    bool cameBack = false;
    bool shown = false;
    toolkit::setDialogs(nullptr);
    BoxAnswerer answerer({[&](QWidget* box) {
        if (input)
            static_cast<QInputDialog*>(box)->setTextValue(typed);
        setStateAsTheFrameDoes(*box, state);
        const auto statesNow = [box] {
            return box->windowHandle()->windowStates() | box->windowState();
        };
        cameBack = QTest::qWaitFor([&] { return statesNow() == Qt::WindowNoState; });
        shown = box->isVisible();
        if (input)
            static_cast<QInputDialog*>(box)->accept();
        else
            press(box, QMessageBox::Yes);
    }});
    QString answer;
    if (input)
        answer = toolkit::dialogs().input({QStringLiteral("Your name?")});
    else
        answer = toolkit::dialogs().message({QStringLiteral("Go on?"),
                                             {},
                                             toolkit::Buttons::YesNo,
                                             toolkit::Icon::Question,
                                             toolkit::Answer::No}) == toolkit::Answer::Yes
                     ? typed
                     : QString();
    toolkit::setDialogs(&program_->dialogs);

    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY(cameBack);
    QVERIFY(shown);
    QCOMPARE(answer, typed);
}

void TestWindows::tabInTheOnlyControlChangesNothing_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Tab") << Qt::Key_Tab << Qt::KeyboardModifiers();
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still among the modifiers.
    QTest::newRow("Shift+Tab") << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void TestWindows::tabInTheOnlyControlChangesNothing()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    auto& intro = requireScreen<FrmIntro>();
    Program::settle();
    QVERIFY(intro.txtName->hasFocus());
    typeInto(intro.txtName, QStringLiteral("Al and Bo"));
    intro.txtName->setCursorPosition(2);

    QTest::keyClick(intro.txtName, key, modifiers);
    Program::settle();
    QVERIFY(intro.txtName->hasFocus());
    QCOMPARE(intro.txtName->selectedText(), QString());
    QCOMPARE(intro.txtName->cursorPosition(), 2);
    // The next key goes in where the cursor was, replacing nothing.
    typeInto(intro.txtName, QStringLiteral("!"));
    QCOMPARE(intro.txtName->text(), QStringLiteral("Al! and Bo"));
}

void TestWindows::boxesOfOneDialogueStayOverTheScreenThatAsked()
{
    openWordFill();
    auto& smiley = showScreen<FrmSmiley>();
    Program::settle();
    toolkit::setDialogs(nullptr);
    BoxAnswerer answerer({[](QWidget* box) { typeAndConfirm(box, QStringLiteral("not it")); },
                          [](QWidget* box) { press(box, QMessageBox::Retry); },
                          [](QWidget* box) { static_cast<QDialog*>(box)->reject(); }});
    const bool right = askForPrintingPassword();
    toolkit::setDialogs(&program_->dialogs);

    QVERIFY(!right);
    QCOMPARE(answerer.seen.size(), 3);
    const QPoint centre = answerer.seen.first().geometry.center();
    for (const BoxAnswerer::Seen& box : answerer.seen) {
        QVERIFY2(box.parent == &smiley, qPrintable(box.title));
        QVERIFY2((box.geometry.center() - centre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("'%1' is centred at %2, %3, the first box at %4, %5")
                                .arg(box.title)
                                .arg(box.geometry.center().x())
                                .arg(box.geometry.center().y())
                                .arg(centre.x())
                                .arg(centre.y())));
    }
}

void TestWindows::boxIsWideEnoughForItsTitle_data()
{
    using toolkit::Buttons;
    QTest::addColumn<toolkit::Message>("message");
    QTest::newRow("diagram score")
        << toolkit::Message{.text = QStringLiteral("You got 2 out of 10.\n\nPress OK to try again"),
                            .title = QStringLiteral("Hard Luck")};
    QTest::newRow("wrong password")
        << toolkit::Message{.text = QStringLiteral("That was not right!"),
                            .title = QStringLiteral("NO!"),
                            .buttons = Buttons::RetryCancel,
                            .icon = toolkit::Icon::Stop};
    // A box sized by its text alone would be far too narrow here.
    QTest::newRow("short text under a long title")
        << toolkit::Message{.text = QStringLiteral("Yes?"),
                            .title = QStringLiteral("A title much longer than the text it heads"),
                            .buttons = Buttons::YesNo};
}

void TestWindows::boxIsWideEnoughForItsTitle()
{
    QFETCH(toolkit::Message, message);
    toolkit::setDialogs(nullptr);
    int width = 0;
    // The width is read inside the step, since the box is closed before message() returns.
    // reject() closes it whichever buttons it has, so one step serves every row.
    BoxAnswerer answerer({[&](QWidget* box) {
        width = box->width();
        static_cast<QDialog*>(box)->reject();
    }});
    toolkit::dialogs().message(message);
    toolkit::setDialogs(&program_->dialogs);

    // The title is drawn by the window manager in a font the test cannot ask for, so the
    // application's font in bold is used as the measure.
    QFont bold = QApplication::font();
    bold.setBold(true);
    // A usual title bar holds the window's icon and three buttons beside the title.
    const int frameControls = 100;
    const int needed = QFontMetrics(bold).horizontalAdvance(message.title) + frameControls;
    QVERIFY2(width >= needed,
             qPrintable(QStringLiteral("%1 wide, %2 needed").arg(width).arg(needed)));
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
