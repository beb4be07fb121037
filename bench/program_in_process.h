#pragma once

#include <QElapsedTimer>
#include <functional>

// The real program inside the benchmark's own process, driven through its screen operations.

// What the process must hold before its application object exists, as the program's own start
// leaves it: the offscreen platform unless another is asked for, and the raised glyph cache, or
// large captions at 2x and 3x would be drawn as outlines at every paint, as the program never
// draws them. A scale above 0 also runs the whole process at that scale.
void prepareBenchmarkProcess(double scale = 0);

// Starts the program afresh: main window, welcome screen, shared values at their start values.
// End only closes the screens; the benchmark's process goes on.
void startProgramAfresh();

// Runs what the event loop runs before the pupil sees the result of an event: deferred
// deletions, posted events, and the layouts and paints they bring, until a pass paints nothing
// more.
void settleFrame();

// settleFrame() on a real display, until what it shows is on the screen: every shown window
// exposed and painted, and the frame drawn by the X server (the answer to a request sent after
// it) or, under Wayland, shown by the compositor (each window may draw its next frame). Gives up
// after a second.
void settleOnDisplay();

// Where settleOnDisplay()'s time went since the last reset: the program's own work (events,
// layout, paint and the flush to the window system), and waiting for the display server (the X
// server drawing what was sent, the compositor showing it).
struct DisplayTimes {
    double programMs = 0;
    double serverMs = 0;
};
DisplayTimes& displayTimes();

// Lets the program's event loop run, as it does between the pupil's actions, until the
// condition holds or the time is up; says whether the condition held.
bool runEventLoopUntil(const std::function<bool()>& done, double timeoutMs);
void runEventLoopFor(double ms);

// Paints seen since the program started, counted over every widget.
int paintCount();

// Drops the offscreen platform's notes that it cannot raise or size windows: they say nothing
// about the program and would bury the figures.
void quietPlatformNotes();

// Milliseconds, with sub-microsecond resolution, since the first call.
double clockMs();
