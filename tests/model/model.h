#pragma once

#include "state.h"

#include <functional>

// The reference model of the program: the eight screens, the shared values and what each
// screen holds, and every handler as a transition on them. It is written from how the program
// is meant to behave, not from the screens' code, so that the walk can hold the two against
// each other.
namespace model {

// A key a pupil presses in a text box. Character types its text; Paste inserts its text as the
// clipboard holds it; the movement keys extend the selection with shift.
struct Key {
    enum Kind { Character, Backspace, Delete, Left, Right, Home, End, SelectAll, Paste, Return };
    Kind kind = Character;
    QString text{};
    bool shift = false;
    friend bool operator==(const Key&, const Key&) = default;
};

// Which text box has the keyboard focus, so takes what the pupil types: the platform decides
// that, and the walk reads it from the program.
struct Keyboard {
    bool nameBox = false;
    int blank = -1;
};

enum class Answer { Ok = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };

// How the printer takes a page.
enum class Printer { Takes, FailsAtStart, FailsAtEnd };

// The pupil's side of the modal boxes: what they answer, what they type.
struct Pupil {
    std::function<Answer(const Box&)> answer;
    std::function<QString(const Box&)> type;
    // The timers tick while a modal box waits for its answer.
    bool timersTickDuringBoxes = false;
};

inline constexpr int nextButtonCount = 7;
inline constexpr int reverseButtonCount = 3;

class Model {
public:
    Model();

    const State& state() const { return state_; }

    // What the last event showed and printed.
    QList<Box> boxes;
    QStringList pagesPrinted; // the "Done by" line of each page

    // The typed text as the name box and the password box normalise it.
    static QString normalise(const QString& typed);
    static const QStringList& answers();
    // The ending of the printed "Done by" line.
    static QString verdict(int goes);

    // Which screen the pupil can use at the moment.
    bool canUse(Screen s) const;
    bool wordListTicks() const;
    bool winkTicks() const;

    void beginEvent(const Pupil& pupil);

    // The main window.
    void mainFileExit();
    void mainReStart();
    void mainClosedByFrame();
    // Whichever "&File", "E&xit" is on the main window's menu bar: the welcome screen's while
    // it is the active child, else the main window's own.
    void menuBarFileExit();

    void nameKey(const Key& key);
    void nameClicked(int caret);
    void introClosedByFrame();

    void nextClicked(int button); // cmdCondens, lblEvap, Command3D2..4, Command3D1, Command3D5
    void reverseClicked(int arrow);
    void checkArrangement();
    void diagramFileExit();
    void hotspotDoubleClicked();
    void diagramClosedByFrame();

    void blankKey(int blank, const Key& key);
    void blankClicked(int blank, int caret);
    void wordListClicked();
    void wordListTick();
    void fillInSpotDoubleClicked();
    void checkAnswers();
    void fillClosedByFrame();

    void tryAgainClicked();
    void feedbackClosedByFrame();

    void pointerOverStrip();
    void winkTick();
    void printText(Printer printer);
    void doItAgain();
    void smileyExitProgram();

    void endTryAgain();
    void endExitProgram();
    void endClosedByFrame();

    void restartClicked();
    void quitClicked();
    void aboutClosedByFrame();

    // Where the caret and the selection of a text box stand when the focus comes or goes is the
    // platform's affair (its edit control drops the selection when the focus leaves, selects
    // all when it comes by the keyboard); only a box that kept the focus all through an event
    // is held to the model's caret. A press of the mouse on a screen's own surface counts as the
    // focus going and coming (the platform's document frame takes it back to the box).
    void followFocus(const Keyboard& before, const Keyboard& after, const State& actual,
                     bool pressedOnScreen);

    // The word list's position is carried over a new load of the word fill or started afresh,
    // as the implementer chose; the first word it shows after such a load settles which.
    void settleOpenChoices(const State& actual);

private:
    Answer ask(const Box& box);
    QString askText(const Box& box);
    void tickTimersDuringBox();

    void show(Screen s);
    void unload(Screen s);
    void load(Screen s);
    void setEnabled(Screen s, bool enabled);
    void end();
    void refreshMainMenu();

    void loadDiagram();
    void loadFill();
    void loadFeedback();
    void loadSmiley();

    void typeIntoBlank(int blank, const QString& character);
    bool blankRight(int blank) const;
    void markFeedback();
    bool passwordGiven();

    State state_;
    Pupil pupil_;
    // Where the word list stands; more than one value while a fresh load has not yet shown
    // which the program chose.
    QList<int> wordIndex_{0};
    bool fillLoadedBefore_ = false;
};

} // namespace model
