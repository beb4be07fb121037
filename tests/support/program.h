#pragma once

#include "scripted_dialogs.h"
#include "toolkit/screens.h"

#include <QString>
#include <memory>

class QAction;
class QMenuBar;
class QWidget;

// The real program, started afresh for one test: main window, welcome screen and the start
// values, with the message boxes answered by a script and End recorded instead of quitting.
class Program {
public:
    Program();
    ~Program();

    ScriptedDialogs dialogs;
    bool ended = false;

    // Lets deferred deletions and queued events run, as the event loop would between events.
    static void settle();
};

// Clicks a command on a menu bar, or an item of one of its drop-downs, with the mouse, as a
// pupil would: the command must be on the bar and enabled for anything to happen.
bool clickMenu(QMenuBar* bar, const QString& menu, const QString& item = {});

// The menu bar captions in order, access keys included.
QStringList menuCaptions(QMenuBar* bar);

// Types text into a widget key by key, then presses Return if asked.
void typeInto(QWidget* widget, const QString& text);
void pressReturn(QWidget* widget);
