#pragma once

#include <functional>
#include <string>
#include <vector>

// One move of the screen flow: the screen and event it starts from, the steps that bring a
// freshly started program to that starting point, and the move's own steps through the screen
// operations (or, for the word-fill check, its real handler).
struct Move {
    std::string name;
    std::function<void()> arrange;
    std::function<void()> act;
};

// Every move that changes what is on screen, in the order of the move table.
const std::vector<Move>& moveTable();

// Starting points, each reached from a freshly started program through the screen operations
// and settled, so that what it shows has been painted.
void welcomeUp();
void diagramUp();
void wordFillUp();
void wordFillSolved(); // every blank filled in by the fill-in spot
void feedbackUp();     // after a check with every blank empty
void congratulationsUp();
void endScreenUp();
void exitScreenFromWelcomeUp();
void emptyMainWindow();
