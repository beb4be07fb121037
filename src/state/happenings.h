#pragma once

#include <functional>

namespace tallowmere {

// What a screen tells the program has happened. Screens never open or close one another: the
// move table hears each happening and carries out the screen operations that follow it.
enum class Happening {
    // Welcome screen
    NameConfirmed,
    WelcomeExitChosen,
    // Diagram screen
    DiagramRight,
    DiagramSkipped,
    DiagramExitChosen,
    // Word fill and its feedback screen
    SomeAnswersWrong,
    AllAnswersRight,
    FeedbackClosed,
    // Congratulations screen
    CongratulationsLoaded,
    PagePrinted,
    DoItAgainChosen,
    CongratulationsExitChosen,
    // End screen
    EndTryAgainChosen,
    EndExitChosen,
    // Exit screen
    ExitScreenLoaded,
    ExitScreenClosedByFrame,
    RestartChosen,
    QuitChosen,
    // Main window's menu bar
    MenuExitChosen,
    MenuRestartChosen,
};

// Passes a happening to the move table in force; before one is installed nothing moves.
void tell(Happening what);
// Puts the move table in place; an empty one takes it away.
void setMoveTable(std::function<void(Happening)> table);

} // namespace tallowmere
