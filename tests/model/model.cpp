/*
 * Predicts what the program does, in plain values and without windows. Each event a pupil can
 * cause is a method that changes state_, mostly through show, load, unload and setEnabled, which
 * also keep the list of open documents and the main menu in step. beginEvent must come before each
 * event: it stores the pupil whose replies the modal boxes use, and clears the boxes and pages
 * recorded for the last one. Where the outcome is left open, followFocus and settleOpenChoices
 * take the missing detail from the actual state.
 */
#include "model.h"

#include "shell/frm_intro.h"
#include "support/answers.h"
#include "text_box_model.h"
#include "wordfill/frm_wrong_blank.h"

namespace model {

namespace {

// The captions also identify the open documents: state_.documents holds them in stacking order,
// with the active child last.
const QString welcomeCaption = QStringLiteral("Welcome!");
const QString wordFillCaption = QStringLiteral("Word Fill");
const QString showWords = QStringLiteral("&Show words >>");
const QString stopWords = QStringLiteral("&Stop Words");
const QString printingPassword = QStringLiteral("QX7");

// Box kinds and answers carry the numbers of the platform's message boxes.
constexpr int okButton = 0;
constexpr int yesNoButtons = 1;
constexpr int retryCancelButtons = 2;
constexpr int noIcon = 0;
constexpr int questionIcon = 1;
constexpr int stopIcon = 2;

int number(Answer a)
{
    return static_cast<int>(a);
}

// One label of the diagram. The caption at load must occur in the cycle, or the label's button
// would do nothing.
struct LabelBox {
    QString atLoad;
    QString right;
    const QStringList* cycle;
};

// The order matters, since a click moves one place on and wraps at the end: from Combustion to
// Decay and then to Respiration is two clicks.
const QStringList processCycle{"Respiration", "Breathing", "Photosynthesis", "Combustion", "Decay"};
const QStringList decomposerCycle{"Bugs", "Macro-Organisms", "Decay Organisms", "Decaying Insects",
                                  "Decay"};
const QStringList fossilFuelCycle{"Deep-sea drilling", "Fossil fuels slowly produced", "Rotting",
                                  "Fossil fuels quickly produced"};

// lblCond, lblEvapor, lbl3, lbl4, lbl5, lbl6 and Label1; the "Next" button of each is the
// button with the same number.
const std::array<LabelBox, labelBoxCount> labelBoxes{{
    {"Combustion", "Respiration", &processCycle},
    {"Respiration", "Respiration", &processCycle},
    {"Breathing", "Respiration", &processCycle},
    {"Decay", "Photosynthesis", &processCycle},
    {"Photosynthesis", "Combustion", &processCycle},
    {"Macro-Organisms", "Decay Organisms", &decomposerCycle},
    {"Rotting", "Fossil fuels slowly produced", &fossilFuelCycle},
}};

// Line1, Line2 and Line5: the two elements of the head at the atmosphere end, the two of the
// other head, and the lines shown at load.
struct Arrow {
    // The two pairs together cover elements 0 to 3. Element 0 is in the atmosphere pair of all
    // three arrows, and reverseClicked relies on that to read the direction.
    std::array<int, 2> atmosphereHead;
    std::array<int, 2> otherHead;
    std::array<bool, 4> atLoad;
};

const std::array<Arrow, arrowCount> arrows{{
    {{0, 1}, {2, 3}, {true, true, false, false}},
    {{0, 2}, {1, 3}, {false, true, false, true}},
    {{0, 2}, {1, 3}, {false, true, false, true}},
}};

// The flags of the labels come first and those of the arrows follow, in one list.
constexpr int firstArrowFlag = labelBoxCount;

// 15% slower, to the nearest millisecond with halves to the even neighbour, at most 5 s.
int slowerInterval(int interval)
{
    // Whole numbers keep the rounding exact. From 20 the steps are 23, 26 (from 26.45), 30 (from
    // 29.9) and then 34, because 34.5 goes to the even neighbour.
    const int hundredths = interval * 115;
    int next = hundredths / 100;
    const int rest = hundredths % 100;
    if (rest > 50 || (rest == 50 && next % 2 == 1))
        ++next;
    return std::min(next, 5000);
}

// Has an answer only for the two documents; any screen but Intro gets the word fill's caption, so
// ask isDocument first.
QString captionOf(Screen s)
{
    return s == Screen::Intro ? welcomeCaption : wordFillCaption;
}

bool isDocument(Screen s)
{
    return s == Screen::Intro || s == Screen::Fill;
}

} // namespace

const QStringList& Model::answers()
{
    return wordFillAnswers();
}

QString Model::normalise(const QString& typed)
{
    qsizetype from = 0;
    qsizetype to = typed.size();
    // Input of spaces only brings both ends together, which gives an empty string. Spaces between
    // words are kept.
    while (from < to && typed.at(from).isSpace())
        ++from;
    while (to > from && typed.at(to - 1).isSpace())
        --to;
    return typed.mid(from, to - from);
}

Model::Model()
{
    // The main window is set directly because it has no load step of its own; showing the welcome
    // screen then fills in the document list and the menu.
    state_[Screen::Main] = {Load::Shown, true};
    show(Screen::Intro);
}

bool Model::canUse(Screen s) const
{
    if (!state_.running)
        return false;
    const bool mainEnabled = state_[Screen::Main].enabled;
    switch (s) {
    case Screen::Main:
        return mainEnabled;
    case Screen::Intro:
    case Screen::Fill:
        // A document can be used only as the active child of an enabled main window. Testing shown
        // first also guards last(), since a shown document is always in the list.
        return state_.shown(s) && state_.documents.last() == captionOf(s) && mainEnabled &&
               state_[s].enabled;
    default:
        // The other screens do not depend on the main window; the exit screen has to work while
        // the main window is disabled.
        return state_.shown(s) && state_[s].enabled;
    }
}

bool Model::wordListTicks() const
{
    // Being loaded is enough: the word list goes on ticking while the word fill is disabled behind
    // the congratulations.
    return state_.running && state_.loaded(Screen::Fill) && state_.fill.wordListRunning;
}

bool Model::winkTicks() const
{
    return state_.running && state_.loaded(Screen::Smiley) && state_.smiley.timerRunning;
}

void Model::beginEvent(const Pupil& pupil)
{
    pupil_ = pupil;
    boxes.clear();
    pagesPrinted.clear();
}

// ---- Screen operations ---------------------------------------------------------------------

void Model::show(Screen s)
{
    if (!state_.loaded(s))
        load(s);
    state_[s].load = Load::Shown;
    if (isDocument(s)) {
        // Removing before appending moves an open document to the top without listing it twice.
        state_.documents.removeAll(captionOf(s));
        state_.documents.append(captionOf(s));
        refreshMainMenu();
    }
}

// Sets a screen to its starting values without showing it. A document loaded this way is not yet
// in the document list; show puts it there.
void Model::load(Screen s)
{
    state_[s] = {Load::Hidden, true};
    switch (s) {
    case Screen::Intro:
        state_.name = {};
        break;
    case Screen::Diagram:
        loadDiagram();
        break;
    case Screen::Fill:
        loadFill();
        break;
    case Screen::WrongBlank:
        loadFeedback();
        break;
    case Screen::Smiley:
        loadSmiley();
        break;
    case Screen::About:
        setEnabled(Screen::Main, false);
        break;
    case Screen::Main:
    case Screen::End:
        break;
    }
}

// Leaves the screen's own data behind, which the next load overwrites, and does not undo effects
// on other screens: closing the exit screen does not enable the main window, so its callers do
// that themselves.
void Model::unload(Screen s)
{
    if (!state_.loaded(s))
        return;
    state_[s] = {Load::NotLoaded, true};
    if (isDocument(s)) {
        state_.documents.removeAll(captionOf(s));
        refreshMainMenu();
    }
}

void Model::setEnabled(Screen s, bool enabled)
{
    // Setting the flag on a screen that is not loaded loads it, hidden, as a side effect.
    if (s != Screen::Main && !state_.loaded(s))
        load(s);
    state_[s].enabled = enabled;
}

// The names, the score and the goes survive. With running off, canUse and both tick queries answer
// false.
void Model::end()
{
    state_.running = false;
    for (ScreenStatus& screen : state_.screens)
        screen = {Load::NotLoaded, true};
    state_.documents.clear();
    state_.mainMenu.clear();
}

// Has to run after each change to the documents, because ReStart is missing from the menu while
// the welcome screen is the active child.
void Model::refreshMainMenu()
{
    const bool welcomeActive =
        !state_.documents.isEmpty() && state_.documents.last() == welcomeCaption;
    state_.mainMenu = welcomeActive ? QStringList{"&File"} : QStringList{"&File", "Re&Start"};
}

// ---- Modal boxes ---------------------------------------------------------------------------

void Model::tickTimersDuringBox()
{
    if (!pupil_.timersTickDuringBoxes)
        return;
    if (wordListTicks())
        wordListTick();
    if (winkTicks())
        winkTick();
}

Answer Model::ask(const Box& box)
{
    // Recorded before the reply, so that boxes holds them in the order in which they opened.
    boxes.append(box);
    tickTimersDuringBox();
    return pupil_.answer(box);
}

QString Model::askText(const Box& box)
{
    boxes.append(box);
    tickTimersDuringBox();
    return pupil_.type(box);
}

// ---- Main window ---------------------------------------------------------------------------

void Model::mainFileExit()
{
    show(Screen::About);
}

void Model::mainReStart()
{
    show(Screen::Intro);
}

void Model::mainClosedByFrame()
{
    end();
}

void Model::menuBarFileExit()
{
    // With no document, or with the word fill on top, the main window's own menu applies; the
    // welcome screen brings its own. The empty test has to come first because last() needs an
    // element.
    if (state_.documents.isEmpty() || state_.documents.last() != welcomeCaption) {
        mainFileExit();
        return;
    }
    setEnabled(Screen::Main, false);
    show(Screen::About);
}

namespace {

// The keys that edit a text box alike wherever it is: pasting, deleting and moving the caret.
void editBox(TextBoxState& box, const Key& key)
{
    switch (key.kind) {
    case Key::Paste:
        text_box::insert(box, key.text);
        break;
    case Key::Backspace:
        text_box::backspace(box);
        break;
    case Key::Delete:
        text_box::deleteForward(box);
        break;
    case Key::Left:
        text_box::moveLeft(box, key.shift);
        break;
    case Key::Right:
        text_box::moveRight(box, key.shift);
        break;
    case Key::Home:
        text_box::moveHome(box, key.shift);
        break;
    case Key::End:
        text_box::moveEnd(box, key.shift);
        break;
    case Key::SelectAll:
        text_box::selectAll(box);
        break;
    // These two differ from box to box, so the callers deal with them before coming here.
    case Key::Character:
    case Key::Return:
        break;
    }
}

} // namespace

// ---- Welcome screen ------------------------------------------------------------------------

void Model::nameKey(const Key& key)
{
    TextBoxState& box = state_.name;
    switch (key.kind) {
    case Key::Character:
        text_box::insert(box, key.text);
        break;
    default:
        editBox(box, key);
        break;
    case Key::Return: {
        // Stored before the question is asked, so a declined name stays stored and blank input
        // wipes an earlier one.
        state_.pupilNames = normalise(box.text);
        // Without a name there is no question, and the welcome screen stays.
        if (state_.pupilNames.isEmpty())
            return;
        const Box question{
            .title = QStringLiteral("Check your name."),
            .text =
                QStringLiteral("Please check that you spelled your name(s) right\n\nYou typed '") +
                tallowmere::FrmIntro::namesInTheQuestion(state_.pupilNames) +
                QStringLiteral("'.\n\n\tIs that correct?"),
            .buttons = yesNoButtons,
            .icon = questionIcon,
            .defaultButton = number(Answer::Yes)};
        if (ask(question) == Answer::Yes) {
            unload(Screen::Intro);
            show(Screen::Diagram);
        }
        break;
    }
    }
}

void Model::nameClicked(int caret)
{
    state_.name.caret = caret;
    // A start of -1 with length 0 stands for no selection.
    state_.name.selectionStart = -1;
    state_.name.selectionLength = 0;
}

void Model::introClosedByFrame()
{
    unload(Screen::Intro);
}

// ---- Diagram -------------------------------------------------------------------------------

void Model::loadDiagram()
{
    for (int i = 0; i < labelBoxCount; ++i)
        state_.diagram.captions[i] = labelBoxes[i].atLoad;
    for (int a = 0; a < arrowCount; ++a)
        state_.diagram.heads[a] = arrows[a].atLoad;
    // Has to agree with the two tables: the second label already has its right caption and the
    // first arrow already points into the atmosphere, so an untouched diagram scores 2.
    state_.flags = {0, 1, 0, 0, 0, 0, 0, 1, 0, 0};
}

void Model::nextClicked(int button)
{
    const LabelBox& box = labelBoxes[button];
    QString& caption = state_.diagram.captions[button];
    const qsizetype at = box.cycle->indexOf(caption);
    if (at < 0)
        return;
    caption = box.cycle->at((at + 1) % box.cycle->size());
    // The flag is cleared as well as set. The first label reaches Respiration on the second click
    // and gets 1; a third click moves it to Breathing and gives 0 again.
    state_.flags[button] = caption == box.right ? 1 : 0;
}

void Model::reverseClicked(int arrow)
{
    std::array<bool, 4>& heads = state_.diagram.heads[arrow];
    // Read before the loops, which overwrite element 0. The first arrow starts pointing into the
    // atmosphere, so its first click shows the other head and drops its flag from 1 to 0.
    const bool intoAtmosphere = heads[0];
    for (int element : arrows[arrow].atmosphereHead)
        heads[element] = !intoAtmosphere;
    for (int element : arrows[arrow].otherHead)
        heads[element] = intoAtmosphere;
    state_.flags[firstArrowFlag + arrow] = intoAtmosphere ? 0 : 1;
}

void Model::checkArrangement()
{
    int score = 0;
    for (int flag : state_.flags)
        score += flag;
    // Kept for a low score too, and set before the box opens.
    state_.diagramScore = score;
    if (score == 10) {
        ask({.title = QStringLiteral("Well Done!"),
             .text = QStringLiteral("That's right!\n\nPress OK to go on to the next task."),
             .buttons = okButton,
             .icon = noIcon,
             .defaultButton = number(Answer::Ok)});
        unload(Screen::Diagram);
        show(Screen::Fill);
        // show leaves the flag of a loaded screen alone, so a word fill that the congratulations
        // had disabled needs this to be usable again.
        setEnabled(Screen::Fill, true);
        return;
    }
    ask({.title = QStringLiteral("Hard Luck"),
         .text = QStringLiteral("You got %1 out of 10.\n\nPress OK to try again").arg(score),
         .buttons = okButton,
         .icon = noIcon,
         .defaultButton = number(Answer::Ok)});
}

void Model::diagramFileExit()
{
    unload(Screen::Diagram);
    // Loading the exit screen is what disables the main window.
    show(Screen::About);
}

void Model::hotspotDoubleClicked()
{
    unload(Screen::Diagram);
    show(Screen::Fill);
}

void Model::diagramClosedByFrame()
{
    unload(Screen::Diagram);
}

// ---- Word fill -----------------------------------------------------------------------------

void Model::loadFill()
{
    FillState& fill = state_.fill;
    fill.blanks = {};
    fill.wordListRunning = false;
    fill.interval = 20;
    fill.wordButton = showWords;
    fill.wordsShown.clear();
    // After a reload the word list may start again from 0 or carry on where it was, so both are
    // kept as candidates: an index of 5 becomes 0 and 5. The first load can only start from 0.
    if (fillLoadedBefore_ && !wordIndex_.contains(0))
        wordIndex_.prepend(0);
    else
        wordIndex_ = {0};
    fillLoadedBefore_ = true;
    // Loading the word fill starts the count of tries again.
    state_.goes = 0;
}

void Model::typeIntoBlank(int blank, const QString& character)
{
    TextBoxState& box = state_.fill.blanks[blank];
    QString typed = character;
    // Only A to Z are put into lower case; other characters go in as typed.
    if (typed.size() == 1 && typed.at(0).unicode() >= 'A' && typed.at(0).unicode() <= 'Z')
        typed = typed.toLower();
    // Once the text is as long as the answer, a further character deletes instead of being added:
    // with a four-letter answer filled in, the fifth key press takes one away.
    if (box.text.size() == answers()[blank].size())
        text_box::backspace(box);
    else
        text_box::insert(box, typed);
}

void Model::blankKey(int blank, const Key& key)
{
    TextBoxState& box = state_.fill.blanks[blank];
    const bool full = box.text.size() == answers()[blank].size();
    switch (key.kind) {
    case Key::Character:
        typeIntoBlank(blank, key.text);
        break;
    case Key::Return:
        // Return acts like any character on a full blank, and does nothing on one that is not
        // full.
        if (full)
            text_box::backspace(box);
        break;
    default:
        editBox(box, key);
        break;
    }
}

void Model::blankClicked(int blank, int caret)
{
    TextBoxState& box = state_.fill.blanks[blank];
    box.caret = caret;
    box.selectionStart = -1;
    box.selectionLength = 0;
}

void Model::wordListClicked()
{
    FillState& fill = state_.fill;
    // The caption on the button decides whether a click starts or stops the list.
    if (fill.wordButton == showWords) {
        fill.wordListRunning = true;
        fill.wordButton = stopWords;
        return;
    }
    fill.wordButton = showWords;
    fill.wordListRunning = false;
    // Stopping takes the current word off the screen but keeps the index, so the next start goes
    // on with the word after it.
    fill.wordsShown.removeAll(wordIndex_.first());
}

void Model::wordListTick()
{
    FillState& fill = state_.fill;
    // The old word must go before the index moves on, or it would stay on the screen beside the
    // new one.
    fill.wordsShown.removeAll(wordIndex_.first());
    // All candidates advance together; the first serves as the guess for what is shown until
    // settleOpenChoices picks one.
    for (int& index : wordIndex_)
        index = (index + 1) % wordCount;
    if (!fill.wordsShown.contains(wordIndex_.first()))
        fill.wordsShown.append(wordIndex_.first());
    fill.interval = slowerInterval(fill.interval);
}

// Takes over the caret and selection from the actual program for a box that did not keep the
// focus, or when the mouse was pressed on the screen. Text is never copied, so a difference in
// what the box holds still shows.
void Model::followFocus(const Keyboard& before, const Keyboard& after, const State& actual,
                        bool pressedOnScreen)
{
    const auto kept = [pressedOnScreen](bool focusedBefore, bool focusedAfter) {
        return focusedBefore && focusedAfter && !pressedOnScreen;
    };
    const auto follow = [](TextBoxState& box, const TextBoxState& seen) {
        box.caret = seen.caret;
        box.selectionStart = seen.selectionStart;
        box.selectionLength = seen.selectionLength;
    };
    if (!kept(before.nameBox, after.nameBox) && state_.loaded(Screen::Intro) &&
        actual.loaded(Screen::Intro))
        follow(state_.name, actual.name);
    if (!state_.loaded(Screen::Fill) || !actual.loaded(Screen::Fill))
        return;
    for (int k = 0; k < blankCount; ++k)
        if (!kept(before.blank == k, after.blank == k))
            follow(state_.fill.blanks[k], actual.fill.blanks[k]);
}

void Model::settleOpenChoices(const State& actual)
{
    // Needs more than one candidate, and exactly one word shown on both sides.
    if (wordIndex_.size() < 2 || !state_.loaded(Screen::Fill) ||
        actual.fill.wordsShown.size() != 1 || state_.fill.wordsShown.size() != 1)
        return;
    const int shown = actual.fill.wordsShown.first();
    // With candidates 0 and 5, one tick gives 1 and 6; if the program shows 6, the model drops 1
    // and follows 6 from then on. A word that is no candidate changes nothing, so the difference
    // remains visible.
    if (wordIndex_.contains(shown)) {
        wordIndex_ = {shown};
        state_.fill.wordsShown = {shown};
    }
}

void Model::fillInSpotDoubleClicked()
{
    for (int k = 0; k < blankCount; ++k)
        text_box::setText(state_.fill.blanks[k], answers()[k]);
}

bool Model::blankRight(int blank) const
{
    return state_.fill.blanks[blank].text == answers()[blank];
}

void Model::markFeedback()
{
    // Loads the feedback without showing it, which is how it comes to be hidden after a first
    // check with everything right.
    if (!state_.loaded(Screen::WrongBlank))
        load(Screen::WrongBlank);
    for (int k = 0; k < blankCount; ++k)
        state_.feedback.faces[k] = blankRight(k) ? Face::Happy : Face::Sad;
}

void Model::checkAnswers()
{
    int numRight = 0;
    // Counted before marking and whatever the result, so the right check itself is included in the
    // printed number.
    ++state_.goes;
    markFeedback();
    for (int k = 0; k < blankCount - 1; ++k)
        numRight += blankRight(k) ? 1 : 0;
    // The loop counts all blanks but the last, which is tested by itself; both conditions together
    // mean that every blank is right.
    if (blankRight(blankCount - 1) && numRight == blankCount - 1) {
        show(Screen::Smiley);
        // Leaves before the words and the count are written, so feedback that is already open gets
        // new faces but keeps its old text.
        return;
    }
    for (int k = 0; k < blankCount; ++k)
        state_.feedback.names[k] = tallowmere::FrmWrongBlank::shownWord(state_.fill.blanks[k].text);
    state_.feedback.tries = QString::number(state_.goes);
    state_.feedback.goes = state_.goes == 1 ? QStringLiteral(" go.") : QStringLiteral(" goes.");
    show(Screen::WrongBlank);
}

void Model::fillClosedByFrame()
{
    unload(Screen::Fill);
}

// ---- Feedback screen -----------------------------------------------------------------------

void Model::loadFeedback()
{
    state_.feedback = {};
    // Stands until a wrong check replaces it with the singular or plural ending.
    state_.feedback.goes = QStringLiteral("Goes");
}

void Model::tryAgainClicked()
{
    unload(Screen::WrongBlank);
}

void Model::feedbackClosedByFrame()
{
    unload(Screen::WrongBlank);
}

// ---- Congratulations and printing ----------------------------------------------------------

void Model::loadSmiley()
{
    // The timer runs from the start although there is no wink yet; its first tick stops it.
    state_.smiley = {.wink = false, .timerRunning = true};
    setEnabled(Screen::Fill, false);
}

void Model::pointerOverStrip()
{
    state_.smiley.wink = true;
    state_.smiley.timerRunning = true;
}

// Ends the wink and stops its own timer, so each pass over the strip gives a single tick.
void Model::winkTick()
{
    state_.smiley.wink = false;
    state_.smiley.timerRunning = false;
}

// Asks until the password is right, the box comes back empty or the pupil does not choose Retry.
// Spaces around the entry are ignored, but case counts.
bool Model::passwordGiven()
{
    const QString prompt =
        QStringLiteral("Please enter the printing password.\n\r\n\r\n\r(ask your "
                       "teacher what the password is if you do not know.)");
    for (;;) {
        const QString typed = normalise(askText({.input = true, .text = prompt}));
        // An empty entry, like a cancelled box, gives up without the message about a wrong
        // password.
        if (typed.isEmpty())
            return false;
        if (typed == printingPassword)
            return true;
        const Answer again = ask({.title = QStringLiteral("NO!"),
                                  .text = QStringLiteral("That was not right!"),
                                  .buttons = retryCancelButtons,
                                  .icon = stopIcon,
                                  .defaultButton = number(Answer::Retry)});
        if (again != Answer::Retry)
            return false;
    }
}

QString Model::verdict(int goes)
{
    if (goes == 1)
        return QStringLiteral(" go. . . Well Done!");
    if (goes > 1 && goes < 4)
        return QStringLiteral(" goes, which is not bad at all.");
    // Reached from 4 goes upwards, and also for 0, which neither test above accepts.
    return QStringLiteral(" goes.  Maybe you should do a bit more revision. . . .");
}

void Model::printText(Printer printer)
{
    if (!passwordGiven())
        return;
    if (printer != Printer::Takes) {
        // What the failure says is the implementer's; it is told in a box with a stop icon.
        ask({.title = QString(),
             .text = QString(),
             .buttons = okButton,
             .icon = stopIcon,
             .defaultButton = number(Answer::Ok),
             .wordingOpen = true});
        // Nothing is unloaded on a failure, so the congratulations stay up and printing can be
        // tried again.
        return;
    }
    // For Ann after two checks this gives "Done by Ann in 2 goes, which is not bad at all."
    pagesPrinted.append(QStringLiteral("Done by ") + state_.pupilNames + QStringLiteral(" in ") +
                        QString::number(state_.goes) + verdict(state_.goes));
    unload(Screen::Smiley);
    unload(Screen::Fill);
    show(Screen::End);
}

void Model::doItAgain()
{
    // Only the blanks are emptied. The word list keeps its state, and feedback that is loaded
    // stays loaded, to be shown by the next wrong check.
    for (TextBoxState& blank : state_.fill.blanks)
        text_box::setText(blank, QString());
    unload(Screen::Smiley);
    // Undoes the disabling done when the congratulations loaded; show by itself would bring the
    // word fill to the top but leave it disabled.
    setEnabled(Screen::Fill, true);
    show(Screen::Fill);
    state_.goes = 0;
}

void Model::smileyExitProgram()
{
    unload(Screen::Smiley);
    unload(Screen::Fill);
    show(Screen::About);
}

// ---- End and exit screens ------------------------------------------------------------------

void Model::endTryAgain()
{
    unload(Screen::End);
    show(Screen::Intro);
}

void Model::endExitProgram()
{
    unload(Screen::End);
    show(Screen::About);
}

void Model::endClosedByFrame()
{
    unload(Screen::End);
}

void Model::restartClicked()
{
    // Unloading the exit screen does not do this, and without it the main window and its documents
    // would stay unusable. The documents that were open reappear as they were left.
    setEnabled(Screen::Main, true);
    unload(Screen::About);
}

void Model::quitClicked()
{
    end();
}

// Closing by the frame counts as Restart and not as Quit: the program goes on.
void Model::aboutClosedByFrame()
{
    setEnabled(Screen::Main, true);
    unload(Screen::About);
}

} // namespace model
