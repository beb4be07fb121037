#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// What the walk compares after every event: the part of the program a pupil can see or that
// the screens share, written down once for what the reference model predicts and once for what
// the real program shows.
namespace model {

enum class Screen { Main, Intro, Diagram, Fill, WrongBlank, Smiley, End, About };
inline constexpr int screenCount = 8;

enum class Load { NotLoaded, Hidden, Shown };

struct ScreenStatus {
    Load load = Load::NotLoaded;
    bool enabled = true;
    friend bool operator==(const ScreenStatus&, const ScreenStatus&) = default;
};

// A single-line text box: its text, the caret and the selection (start and length).
struct TextBoxState {
    QString text{};
    int caret = 0;
    int selectionStart = -1;
    int selectionLength = 0;
    friend bool operator==(const TextBoxState&, const TextBoxState&) = default;
};

enum class Face { None, Happy, Sad, Both };

// A message or input box as the pupil saw it.
struct Box {
    bool input = false;
    QString title{};
    QString text{};
    int buttons = 0; // toolkit::Buttons
    int icon = 0;    // toolkit::Icon
    int defaultButton = 0;
    // Only the kind of box is known, not its words: they are the implementer's.
    bool wordingOpen = false;
};

inline constexpr int labelBoxCount = 7;
inline constexpr int arrowCount = 3;
inline constexpr int blankCount = 13;
inline constexpr int wordCount = 11;

struct DiagramState {
    std::array<QString, labelBoxCount> captions;
    // Line1, Line2 and Line5: which of the four arrowhead lines show.
    std::array<std::array<bool, 4>, arrowCount> heads{};
    friend bool operator==(const DiagramState&, const DiagramState&) = default;
};

struct FillState {
    std::array<TextBoxState, blankCount> blanks;
    bool wordListRunning = false;
    int interval = 20;
    QString wordButton;
    QList<int> wordsShown; // elements of label9 that are visible
    friend bool operator==(const FillState&, const FillState&) = default;
};

struct FeedbackState {
    std::array<Face, blankCount> faces{};
    std::array<QString, blankCount> names;
    QString tries;
    QString goes;
    friend bool operator==(const FeedbackState&, const FeedbackState&) = default;
};

struct SmileyState {
    bool wink = false;
    bool timerRunning = false;
    friend bool operator==(const SmileyState&, const SmileyState&) = default;
};

struct State {
    bool running = true;
    std::array<ScreenStatus, screenCount> screens{};
    // Captions of the main window's document screens, the lowest first; the last is the
    // active child.
    QStringList documents;
    QStringList mainMenu;

    QString pupilNames;
    int goes = 0;
    int diagramScore = 0;
    // gOkLblCond, gOkLblEvapor, gOkLbl3, gOkLbl4, gOkLbl5, gOkLbl6, gOkLabel1, gOkLine1,
    // gOkLine2, gOkLine5.
    std::array<int, 10> flags{};

    TextBoxState name;
    DiagramState diagram;
    FillState fill;
    FeedbackState feedback;
    SmileyState smiley;

    ScreenStatus& operator[](Screen s) { return screens[static_cast<int>(s)]; }
    const ScreenStatus& operator[](Screen s) const { return screens[static_cast<int>(s)]; }
    bool loaded(Screen s) const { return (*this)[s].load != Load::NotLoaded; }
    bool shown(Screen s) const { return (*this)[s].load == Load::Shown; }
};

// Whether a box the pupil saw is the one expected.
bool sameBox(const Box& expected, const Box& actual);
QString describe(const Box& box);

// Every field in which two states differ, as "field: expected ..., actual ...". Parts of a
// screen that is not loaded are not compared.
QStringList differences(const State& expected, const State& actual);

QString screenName(Screen s);

} // namespace model
