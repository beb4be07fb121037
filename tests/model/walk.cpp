/*
 * Drives the real program and the reference model through the same events and reports the first
 * event after which they disagree. Walker::step runs the model first, because the answers and
 * texts the model asks for become the script for the program's own boxes. It then fires the event
 * at the real controls, observes the program and compares states, boxes and printed pages. walk
 * picks events at random from a seed; on a failure, shrink shortens the list by replaying
 * candidates, each in a new Walker. The program and the model of a Walker must be restarted
 * together, which start does.
 */
#include "walk.h"

#include "diagram/frm_tallowmere.h"
#include "observe.h"
#include "reward/frm_smiley.h"
#include "reward/print_password.h"
#include "shell/frm_about.h"
#include "shell/frm_end.h"
#include "shell/frm_intro.h"
#include "shell/mdi_tallowmere.h"
#include "state/screen_flow.h"
#include "support/program.h"
#include "support/pupil_settings.h"
#include "toolkit/pdf_print_job.h"
#include "toolkit/timer.h"
#include "wordfill/frm_fill.h"
#include "wordfill/frm_wrong_blank.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <cstdio>

namespace model {

using namespace tallowmere;

namespace {

// Its folder must not exist: modelPrinter expects a job for this path to fail at the start.
const QString unwritablePdf = QStringLiteral("/nonexistent-folder/summary.pdf");

// These two are compared with Box::buttons, which holds toolkit::Buttons as a number, so they must
// keep the values of that enum.
constexpr int yesNoButtons = 1;
constexpr int retryCancelButtons = 2;

// A missing command is noted as a problem, which compareOutputs later reports as a difference, and
// the walk itself goes on to that point. An empty item stands for a command directly on the bar.
void clickMenuCommand(QMenuBar* bar, const QString& menu, const QString& item,
                      QStringList* problems)
{
    if (!clickMenu(bar, menu, item))
        *problems << QStringLiteral("the menu bar has no command %1 %2").arg(menu, item);
}

// The window system's Close on a document screen goes to the frame round it.
void closeDocument(toolkit::Form* form)
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        frame->close();
    else
        form->close();
}

// The window system gives a window the keyboard when the pupil clicks into it.
void clickAcross(QWidget* box, int across)
{
    // The events are processed here so that the activation can arrive before the click does.
    if (!box->window()->isActiveWindow()) {
        box->window()->activateWindow();
        QCoreApplication::processEvents();
    }
    // The position is a percentage of the width, kept off the outermost pixels: in a box 200 wide,
    // 0 gives 1 and 100 gives 198. The inner max keeps the upper bound from falling below the
    // lower one in a very narrow box, which std::clamp does not allow.
    const int x = std::clamp(box->width() * across / 100, 1, std::max(1, box->width() - 2));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, box->height() / 2));
}

// Return comes out of the default path, and so would any kind not listed. pressKey deals with
// Character, SelectAll and Paste before it calls this.
Qt::Key movementKey(Key::Kind kind)
{
    switch (kind) {
    case Key::Backspace:
        return Qt::Key_Backspace;
    case Key::Delete:
        return Qt::Key_Delete;
    case Key::Left:
        return Qt::Key_Left;
    case Key::Right:
        return Qt::Key_Right;
    case Key::Home:
        return Qt::Key_Home;
    case Key::End:
        return Qt::Key_End;
    default:
        break;
    }
    return Qt::Key_Return;
}

void pressKey(QWidget* box, const Key& key)
{
    switch (key.kind) {
    case Key::Character: {
        // A Character key must carry at least one character. A single ASCII character goes out as
        // an ordinary key click; other text is sent with an unknown key code, so the box has to
        // take it from the event's text.
        const QChar c = key.text.at(0);
        if (key.text.size() == 1 && c.unicode() < 128)
            QTest::keyClick(box, static_cast<char>(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, key.text, Qt::NoModifier);
        return;
    }
    case Key::SelectAll:
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        return;
    case Key::Paste:
        // The text goes through the real clipboard and the paste shortcut, so the box's own
        // handling of a paste is what gets tested. Whatever the clipboard held before is replaced.
        QApplication::clipboard()->setText(key.text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        return;
    default:
        QTest::keyClick(box, movementKey(key.kind), key.shift ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

// A window that closes at a double-click never gets the button's release; the window system
// hands it to the window now under the pointer, so that the button is not left held down.
void releaseButtonOfClosedWindow(QWidget* window)
{
    // Nothing is sent when Qt already counts all buttons as up. The point lies outside the window,
    // so the release falls on none of its controls.
    if (QGuiApplication::mouseButtons() != Qt::NoButton && window && window->windowHandle())
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, QPoint(-10, -10));
}

// The result is in the coordinates of the item's bounds, which fire uses as positions on the
// form's client widget.
QPoint centreOf(const toolkit::Item* item)
{
    return item->bounds().center().toPoint();
}

void movePointer(FrmSmiley& smiley, const PointerSpot& spot)
{
    const QPoint at(toolkit::toWholePixels(spot.x), toolkit::toWholePixels(spot.y));
    // The pointer first goes outside the window, so that moving to the spot is a real change of
    // place even when the pointer already stood there.
    QTest::mouseMove(smiley.windowHandle(), QPoint(-5, -5));
    QTest::mouseMove(smiley.windowHandle(), smiley.client()->mapTo(&smiley, at));
}

// Five destinations come down to three outcomes. A PDF file that cannot be written counts as a
// failure at the start, just like the recorder told to fail there.
Printer modelPrinter(PrintTo to)
{
    switch (to) {
    case PrintTo::Recorder:
    case PrintTo::PdfFile:
        return Printer::Takes;
    case PrintTo::RecorderFailsAtStart:
    case PrintTo::UnwritablePdf:
        return Printer::FailsAtStart;
    case PrintTo::RecorderFailsAtEnd:
        break;
    }
    return Printer::FailsAtEnd;
}

// wordingOpen keeps its default of false, since a box the program really showed has definite
// words.
Box boxOf(const toolkit::Message& m)
{
    return {.title = m.title,
            .text = m.text,
            .buttons = static_cast<int>(m.buttons),
            .icon = static_cast<int>(m.icon),
            .defaultButton = static_cast<int>(m.defaultButton)};
}

Box boxOf(const toolkit::InputRequest& r)
{
    return {.input = true, .title = r.title, .text = r.prompt};
}

// Takes the field name of the first difference, so "goes: expected 1, actual 2" gives "goes".
// Shrinking may change the values, and the failure still counts as the same one.
QString signature(const QStringList& differences)
{
    return differences.isEmpty() ? QString() : differences.first().section(QLatin1Char(':'), 0, 0);
}

// Timers tick only when the walk says so, however slowly a build runs.
int walkersAlive = 0;

} // namespace

Walker::Walker()
{
    ++walkersAlive;
    start();
}

// Walkers overlap: the replays in shrink come and go while the Walker in walk lives on. The clock
// is therefore stopped again here as long as another one remains.
Walker::~Walker()
{
    program_.reset();
    if (--walkersAlive > 0)
        toolkit::Timer::setClockStopped(true);
}

void Walker::start()
{
    // The old program has to be gone before the new one is built, because both would use the same
    // screen registry and global values. Assigning the new one directly would build it first and
    // destroy the old one afterwards.
    program_.reset();
    program_ = std::make_unique<Program>();
    // After the program's fresh start, which sets the clock going again.
    toolkit::Timer::setClockStopped(true);
    model_ = Model();
    // The walk checks the password thousands of times: the same check, with a hash that is
    // quick to work out.
    QSettings settings = pupilSettings();
    settings.setValue(QLatin1String(tallowmere::setting::password),
                      PrintPassword::encode(QStringLiteral("QX7"), 1));
    settings.sync();
    pagesSeen_ = 0;
}

// Both functions share one list of passwords, so each text typed changes what is answered next.
// With two wrong passwords, the first is typed and answered with Retry because one is left; after
// the second the list is empty and the answer is Cancel. The texts and answers are recorded
// through pointers, so the Pupil may be called only while the caller's lists exist.
Pupil Walker::pupilFor(const Event& event, QStringList* typed, QList<int>* answers) const
{
    auto passwordsLeft = std::make_shared<QStringList>(event.passwords);
    Pupil pupil;
    pupil.timersTickDuringBoxes = event.timersTickDuringBoxes;
    pupil.answer = [event, passwordsLeft, answers](const Box& box) {
        Answer a = Answer::Ok;
        if (box.buttons == yesNoButtons)
            a = event.answer;
        else if (box.buttons == retryCancelButtons)
            a = passwordsLeft->isEmpty() ? Answer::Cancel : Answer::Retry;
        answers->append(static_cast<int>(a));
        return a;
    };
    pupil.type = [passwordsLeft, typed](const Box&) {
        // A text is recorded for each input box, even when no password is left, so the script for
        // the program has one entry per box.
        QString text = passwordsLeft->isEmpty() ? QString() : passwordsLeft->takeFirst();
        typed->append(text);
        return text;
    };
    return pupil;
}

void Walker::applyToModel(const Event& e)
{
    Model& m = model_;
    switch (e.kind) {
    // step deals with StartAgain before it comes here. The two clicks wait until the program has
    // handled them, because only then is the caret position known.
    case Event::StartAgain:
    case Event::NameClick:
    case Event::BlankClick:
        break;
    case Event::MenuFileExit:
        m.menuBarFileExit();
        break;
    case Event::MenuReStart:
        m.mainReStart();
        break;
    case Event::MainClose:
        m.mainClosedByFrame();
        break;
    case Event::NameKey:
        m.nameKey(e.key);
        break;
    case Event::IntroClose:
        m.introClosedByFrame();
        break;
    case Event::NextClick:
        m.nextClicked(e.index);
        break;
    case Event::ReverseClick:
        m.reverseClicked(e.index);
        break;
    case Event::CheckArrangement:
        m.checkArrangement();
        break;
    case Event::DiagramExit:
        m.diagramFileExit();
        break;
    case Event::HotspotDoubleClick:
        m.hotspotDoubleClicked();
        break;
    // The model has no transition for these, so a change of state or a box that the program shows
    // in response counts as a difference.
    case Event::HotspotClick:
    case Event::CowDoubleClick:
    case Event::FillInSpotClick:
        break;
    case Event::DiagramClose:
        m.diagramClosedByFrame();
        break;
    case Event::BlankKey:
        m.blankKey(e.index, e.key);
        break;
    case Event::WordListClick:
        m.wordListClicked();
        break;
    case Event::WordListTick:
        m.wordListTick();
        break;
    case Event::FillInSpotDoubleClick:
        m.fillInSpotDoubleClicked();
        break;
    case Event::CheckAnswers:
        m.checkAnswers();
        break;
    case Event::FillClose:
        m.fillClosedByFrame();
        break;
    case Event::TryAgain:
        m.tryAgainClicked();
        break;
    case Event::FeedbackClose:
        m.feedbackClosedByFrame();
        break;
    case Event::PointerMove:
        // Away from the strip the model stays as it is, and the program is expected to do the
        // same.
        if (pointerSpots().at(e.index).onStrip)
            m.pointerOverStrip();
        break;
    case Event::WinkTick:
        m.winkTick();
        break;
    case Event::PrintText:
        m.printText(modelPrinter(e.printer));
        break;
    case Event::DoItAgain:
        m.doItAgain();
        break;
    case Event::SmileyExit:
        m.smileyExitProgram();
        break;
    case Event::EndTryAgain:
        m.endTryAgain();
        break;
    case Event::EndExit:
        m.endExitProgram();
        break;
    case Event::EndClose:
        m.endClosedByFrame();
        break;
    case Event::Restart:
        m.restartClicked();
        break;
    case Event::Quit:
        m.quitClicked();
        break;
    case Event::AboutClose:
        m.aboutClosedByFrame();
        break;
    }
}

void Walker::choosePrinter(PrintTo printer)
{
    const QString pdf = pdfFolder_.filePath(QStringLiteral("summary.pdf"));
    // A file left by an earlier event would otherwise pass for one written by this event.
    QFile::remove(pdf);
    QList<PrintedPage>* printed = &program_->printed;
    switch (printer) {
    case PrintTo::Recorder:
    case PrintTo::RecorderFailsAtStart:
    case PrintTo::RecorderFailsAtEnd: {
        const auto failure = printer == PrintTo::Recorder ? RecordingPrintJob::Failure::None
                             : printer == PrintTo::RecorderFailsAtStart
                                 ? RecordingPrintJob::Failure::AtBegin
                                 : RecordingPrintJob::Failure::AtEnd;
        // The factory keeps a pointer into the current program's list of pages. step chooses the
        // printer anew before each PrintText, so the pointer is not used after a restart has
        // replaced that program.
        toolkit::setPrintJobFactory(
            [printed, failure] { return std::make_unique<RecordingPrintJob>(printed, failure); });
        break;
    }
    case PrintTo::PdfFile:
    case PrintTo::UnwritablePdf: {
        const QString file = printer == PrintTo::PdfFile ? pdf : unwritablePdf;
        toolkit::setPrintJobFactory(
            [file] { return std::make_unique<toolkit::PdfPrintJob>(file); });
        break;
    }
    }
}

// The clock is stopped, so the signals are emitted by hand. The second screen is looked up after
// the first tick has run, in case that tick loaded or unloaded something.
void Walker::tickRunningTimers()
{
    if (auto* fill = loadedScreen<FrmFill>(); fill && fill->Timer1->isEnabled())
        emit fill->Timer1->timer();
    if (auto* smiley = loadedScreen<FrmSmiley>(); smiley && smiley->tim1->isEnabled())
        emit smiley->tim1->timer();
}

// Called once for each box while it is up, and copies at most one entry. The dialogs keep messages
// and inputs in separate lists; taking each as it appears puts a message, an input and another
// message into seen_ in that order. The entry must already be in its list by then.
void Walker::noteBox()
{
    ScriptedDialogs& d = program_->dialogs;
    if (d.messages.size() > messagesSeen_)
        seen_ << boxOf(d.messages.at(messagesSeen_++));
    else if (d.inputs.size() > inputsSeen_)
        seen_ << boxOf(d.inputs.at(inputsSeen_++));
}

void Walker::fire(const Event& e)
{
    QStringList problems;
    MDITallowmere* main = toolkit::Screens::instance().host() ? &mainWindow() : nullptr;
    // A screen that is not loaded gives a null pointer, and the cases below use theirs unchecked.
    // The event must therefore have passed possible first. The event may also destroy the screen,
    // so its pointer is not to be used afterwards.
    auto* intro = loadedScreen<FrmIntro>();
    auto* diagram = loadedScreen<FrmTallowmere>();
    auto* fill = loadedScreen<FrmFill>();
    auto* feedback = loadedScreen<FrmWrongBlank>();
    auto* smiley = loadedScreen<FrmSmiley>();
    auto* end = loadedScreen<FrmEnd>();
    auto* about = loadedScreen<FrmAbout>();
    switch (e.kind) {
    case Event::StartAgain:
        break;
    case Event::MenuFileExit:
        clickMenuCommand(main->menuBar(), QStringLiteral("&File"), QStringLiteral("E&xit"),
                         &problems);
        break;
    case Event::MenuReStart:
        clickMenuCommand(main->menuBar(), QStringLiteral("Re&Start"), {}, &problems);
        break;
    case Event::MainClose:
        main->close();
        break;
    case Event::NameKey:
        pressKey(intro->txtName, e.key);
        break;
    case Event::NameClick:
        clickAcross(intro->txtName, e.across);
        break;
    case Event::IntroClose:
        closeDocument(intro);
        break;
    case Event::NextClick:
        // The order must match the button numbers of Model::nextClicked, from 0 for cmdCondens to
        // 6 for Command3D5.
        clickWithoutSettling(std::array<toolkit::Command3D*, nextButtonCount>{
            diagram->cmdCondens, diagram->lblEvap, diagram->Command3D2, diagram->Command3D3,
            diagram->Command3D4, diagram->Command3D1, diagram->Command3D5}[e.index]);
        break;
    case Event::ReverseClick:
        clickWithoutSettling(std::array<toolkit::Command3D*, reverseButtonCount>{
            diagram->cmdReverse1, diagram->cmdReverse2, diagram->cmdReverse3}[e.index]);
        break;
    case Event::CheckArrangement:
        clickMenuCommand(diagram->menuBar(), QStringLiteral("&Check Arrangement"), {}, &problems);
        break;
    case Event::DiagramExit:
        clickMenuCommand(diagram->menuBar(), QStringLiteral("&File"), QStringLiteral("E&xit"),
                         &problems);
        break;
    case Event::HotspotDoubleClick:
        QTest::mouseDClick(diagram->client(), Qt::LeftButton, {}, centreOf(diagram->Image9));
        // The diagram may be gone after the double-click, so the release goes to the main window,
        // whose pointer was fetched beforehand.
        releaseButtonOfClosedWindow(main);
        break;
    case Event::HotspotClick:
        QTest::mouseClick(diagram->client(), Qt::LeftButton, {}, centreOf(diagram->Image9));
        break;
    case Event::CowDoubleClick:
        QTest::mouseDClick(diagram->client(), Qt::LeftButton, {},
                           (diagram->Image1->bounds().topLeft() + QPointF(30, 30)).toPoint());
        break;
    case Event::DiagramClose:
        diagram->close();
        break;
    case Event::BlankKey:
        pressKey(fill->blanks()[e.index], e.key);
        break;
    case Event::BlankClick:
        clickAcross(fill->blanks()[e.index], e.across);
        break;
    case Event::WordListClick:
        clickWithoutSettling(fill->Command3D1);
        break;
    case Event::WordListTick:
        emit fill->Timer1->timer();
        break;
    case Event::FillInSpotDoubleClick:
        QTest::mouseDClick(fill->client(), Qt::LeftButton, {}, centreOf(fill->Image1));
        break;
    case Event::FillInSpotClick:
        QTest::mouseClick(fill->client(), Qt::LeftButton, {}, centreOf(fill->Image1));
        break;
    case Event::CheckAnswers:
        clickWithoutSettling(fill->cmdCheck);
        break;
    case Event::FillClose:
        closeDocument(fill);
        break;
    case Event::TryAgain:
        clickWithoutSettling(feedback->cmdReTry);
        break;
    case Event::FeedbackClose:
        feedback->close();
        break;
    case Event::PointerMove:
        movePointer(*smiley, pointerSpots().at(e.index));
        break;
    case Event::WinkTick:
        emit smiley->tim1->timer();
        break;
    case Event::PrintText:
        clickWithoutSettling(smiley->Command3D1);
        break;
    case Event::DoItAgain:
        clickWithoutSettling(smiley->Command3D2);
        break;
    case Event::SmileyExit:
        clickWithoutSettling(smiley->Command3D3);
        break;
    case Event::EndTryAgain:
        clickWithoutSettling(end->Command3D2);
        break;
    case Event::EndExit:
        clickWithoutSettling(end->Command3D1);
        break;
    case Event::EndClose:
        end->close();
        break;
    case Event::Restart:
        clickWithoutSettling(about->Command2);
        break;
    case Event::Quit:
        clickWithoutSettling(about->Command1);
        break;
    case Event::AboutClose:
        about->close();
        break;
    }
    // An optional hook that runs after the event has been fired but before the program settles and
    // is observed.
    if (beforeSettling)
        beforeSettling();
    Program::settle();
    // Replaces the problems of the event before, so compareOutputs reports those of this event
    // alone.
    firingProblems_ = problems;
}

// Compares what State does not hold: the boxes in the order they were shown, and the pages
// printed.
QStringList Walker::compareOutputs(const Event& e)
{
    QStringList found = firingProblems_;
    const QList<Box>& expected = model_.boxes;
    // Runs to the end of the longer list, so that a box missing on either side is reported too.
    for (qsizetype i = 0; i < std::max(expected.size(), seen_.size()); ++i) {
        if (i >= seen_.size())
            found << QStringLiteral("box %1: expected %2, none shown")
                         .arg(i + 1)
                         .arg(describe(expected[i]));
        else if (i >= expected.size())
            found << QStringLiteral("box %1: none expected, shown %2")
                         .arg(i + 1)
                         .arg(describe(seen_[i]));
        else if (!sameBox(expected[i], seen_[i]))
            found << QStringLiteral("box %1: expected %2, shown %3")
                         .arg(i + 1)
                         .arg(describe(expected[i]), describe(seen_[i]));
    }
    // A question without a script entry means the program asked more than the model did; entries
    // left over mean it asked less.
    if (program_->dialogs.unscripted > 0 || !program_->dialogs.scriptUsedUp())
        found << QStringLiteral("boxes answered: the program asked other questions than the "
                                "pupil answered");

    const QList<PrintedPage>& printed = program_->printed;
    const QStringList& pages = model_.pagesPrinted;
    // A PDF job leaves nothing in the recorder's list, so the file itself is the evidence: it must
    // begin with the PDF signature exactly when the model printed something. The unwritable PDF
    // takes the branch below, where both counts should be zero.
    if (e.kind == Event::PrintText && e.printer == PrintTo::PdfFile) {
        QFile pdf(pdfFolder_.filePath(QStringLiteral("summary.pdf")));
        const bool written = pdf.open(QIODevice::ReadOnly) && pdf.read(4) == "%PDF";
        if (written != !pages.isEmpty())
            found << QStringLiteral("pages printed: expected %1, the PDF file %2")
                         .arg(pages.size())
                         .arg(written ? QStringLiteral("was written")
                                      : QStringLiteral("was not written"));
    } else if (printed.size() != pages.size()) {
        found << QStringLiteral("pages printed: expected %1, actual %2")
                     .arg(pages.size())
                     .arg(printed.size());
    } else {
        for (qsizetype i = 0; i < pages.size(); ++i) {
            // The "Done by" line is looked for at index 5, and only on a page of exactly 30
            // entries. A page of another length leaves the text empty, so a short page is never
            // read past its end.
            const QString doneBy = printed[i].size() == 30 ? printed[i][5].text : QString();
            if (doneBy != pages[i])
                found << QStringLiteral("printed page: expected the line '%1', actual '%2' "
                                        "on a page of %3 lines")
                             .arg(pages[i], doneBy, QString::number(printed[i].size()));
        }
    }
    return found;
}

// A blank of -1 means that none of the blanks has the focus.
Keyboard Walker::keyboard() const
{
    const auto focused = [](const QWidget* box) { return box->hasFocus(); };
    Keyboard k;
    if (const FrmIntro* intro = loadedScreen<FrmIntro>())
        k.nameBox = focused(intro->txtName);
    if (const FrmFill* fill = loadedScreen<FrmFill>())
        for (int blank = 0; blank < blankCount; ++blank)
            if (focused(fill->blanks()[blank]))
                k.blank = blank;
    return k;
}

QStringList Walker::step(const Event& e)
{
    // Must be read before anything is fired: followFocus needs the focus on both sides of the
    // event.
    const Keyboard focusBefore = keyboard();
    // An event that cannot happen now comes back as a difference, and neither the model nor the
    // program has been touched.
    if (!possible(e, model_, focusBefore))
        return {QStringLiteral("the pupil could not make this event now: %1").arg(e.describe())};
    // A restart is judged by state alone; it has no boxes or pages to compare.
    if (e.kind == Event::StartAgain) {
        start();
        return differences(model_.state(), observe(*program_));
    }

    ScriptedDialogs& dialogs = program_->dialogs;
    // The counters index these lists, so lists and counters have to be reset together.
    dialogs.messages.clear();
    dialogs.inputs.clear();
    dialogs.unscripted = 0;
    messagesSeen_ = 0;
    inputsSeen_ = 0;
    seen_.clear();
    program_->printed.clear();

    QStringList typed;
    QList<int> answers;
    // While the model runs the event it fills typed and answers. Both are then queued for the
    // dialogs, so the program gets the same replies as the model did.
    model_.beginEvent(pupilFor(e, &typed, &answers));
    applyToModel(e);
    for (const QString& t : typed)
        dialogs.type(t);
    // The cast relies on model::Answer and toolkit::Answer giving the same number to the same
    // answer.
    for (int a : answers)
        dialogs.answer(static_cast<toolkit::Answer>(a));
    ticksDuringBoxes_ = e.timersTickDuringBoxes;
    dialogs.whileShown = [this] {
        // The box is noted before the timers tick, so that what a tick sets off cannot come ahead
        // of it.
        noteBox();
        if (ticksDuringBoxes_)
            tickRunningTimers();
    };
    if (e.kind == Event::PrintText)
        choosePrinter(e.printer);

    fire(e);

    // Where a click puts the caret depends on how the text is drawn, which the model does not
    // know. It is told the program's caret position.
    if (e.kind == Event::NameClick)
        model_.nameClicked(requireScreen<FrmIntro>().txtName->cursorPosition());
    if (e.kind == Event::BlankClick)
        model_.blankClicked(e.index, requireScreen<FrmFill>().blanks()[e.index]->cursorPosition());
    const State actual = observe(*program_);
    const bool pressedOnScreen = e.kind == Event::FillInSpotClick ||
                                 e.kind == Event::FillInSpotDoubleClick ||
                                 e.kind == Event::HotspotClick || e.kind == Event::CowDoubleClick;
    // These two let the model adopt what the platform or the implementer may decide, so they must
    // run before the states are compared.
    model_.followFocus(focusBefore, keyboard(), actual, pressedOnScreen);
    model_.settleOpenChoices(actual);
    return differences(model_.state(), actual) + compareOutputs(e);
}

Replay replay(const QList<Event>& events, bool trace)
{
    Walker walker;
    for (int i = 0; i < events.size(); ++i) {
        // Impossible is kept apart from Failed because shrink may have removed an event that a
        // later one depends on; such a list says nothing about the failure.
        if (!possible(events[i], walker.model(), walker.keyboard()))
            return {Replay::Impossible, i, {}};
        // Written before the step, so if the event crashes or hangs, its line is the last one on
        // stderr.
        if (trace)
            std::fprintf(stderr, "%d. %s\n", i + 1, qPrintable(events[i].describe()));
        const QStringList found = walker.step(events[i]);
        if (!found.isEmpty())
            return {Replay::Failed, i, found};
    }
    return {};
}

namespace {

// Drops runs of events, long ones first, for as long as what is left still fails the same way.
QList<Event> shrink(QList<Event> events, const QString& failure)
{
    // The most replays allowed, since each one starts a new program and may run through a long
    // list.
    int budget = 1500;
    // The run length halves each round: a list of 20 events is tried with runs of 10, 5, 2 and 1.
    for (qsizetype chunk = std::max<qsizetype>(1, events.size() / 2); chunk >= 1 && budget > 0;
         chunk /= 2) {
        qsizetype at = 0;
        while (at < events.size() && budget > 0) {
            QList<Event> candidate = events;
            candidate.remove(at, std::min(chunk, candidate.size() - at));
            --budget;
            const Replay r = replay(candidate);
            if (r.outcome == Replay::Failed && signature(r.differences) == failure)
                events = candidate.mid(0, r.at + 1);
            else
                at += chunk;
        }
        if (chunk == 1)
            break;
    }
    return events;
}

} // namespace

// The seed fixes the random numbers, so a walk can be repeated as long as the program behaves the
// same way. It ends at the first failure, and failedAt counts from 0.
WalkReport walk(quint64 seed, int count)
{
    WalkReport report;
    std::mt19937_64 random(seed);
    Walker walker;
    // The events since the program last started: a failure needs nothing from before.
    QList<Event> sinceStart;
    for (int i = 0; i < count; ++i) {
        // The choice depends on the model and the current focus, so it has to be made after the
        // step before has finished.
        const Event e = pickEvent(walker.model(), walker.keyboard(), random);
        if (e.kind == Event::StartAgain) {
            sinceStart.clear();
            ++report.programRuns;
        } else {
            sinceStart << e;
        }
        ++report.kindsFired[e.kind];
        ++report.eventsWalked;
        const QStringList found = walker.step(e);
        if (!found.isEmpty()) {
            report.passed = false;
            report.failedAt = i;
            report.differences = found;
            report.shortest = shrink(sinceStart, signature(found));
            // shrink matches only the field name, so the differences of the shortened list may
            // have other values. They replace the first ones if this last replay fails too;
            // otherwise the original differences stay. Setting the variable makes this replay list
            // its events.
            const Replay r =
                replay(report.shortest, qEnvironmentVariableIsSet("TALLOWMERE_WALK_TRACE"));
            if (r.outcome == Replay::Failed)
                report.differences = r.differences;
            return report;
        }
    }
    return report;
}

// Numbers the events from 1, as the trace in replay does, so the two can be read side by side.
QString describe(const QList<Event>& events)
{
    QStringList lines;
    for (int i = 0; i < events.size(); ++i)
        lines << QStringLiteral("  %1. %2").arg(i + 1).arg(events[i].describe());
    return lines.join(QLatin1Char('\n'));
}

} // namespace model
