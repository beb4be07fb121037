#pragma once

#include "recording_print_job.h"
#include "school_settings.h"
#include "scripted_dialogs.h"
#include "toolkit/screens.h"

#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <source_location>

class QAbstractButton;
class QAction;
class QMenuBar;
class QWidget;

namespace toolkit {
class FontConfigurationLoad;
class Item;
class Surface;
} // namespace toolkit

// The real program, started afresh for one test: main window, welcome screen and the start
// values, with the message boxes answered by a script, End recorded instead of quitting,
// pages printed to a recording printer, and the school's and the user's settings in empty
// folders of their own.
class Program {
    // First of all, before any member puts a test seam of its own in place: everything the
    // program keeps for the process as it is at start.
    struct FreshStart {
        FreshStart();
    } fresh_;

public:
    // Given the font configuration as it is being loaded, the start goes the way the program's
    // own does, drawing the first frame's pictures while it waits.
    explicit Program(const toolkit::FontConfigurationLoad* fontConfiguration = nullptr);
    ~Program();

    // The school's settings file of this run, empty at start.
    SchoolSettings school;
    ScriptedDialogs dialogs;
    bool ended = false;
    QList<PrintedPage> printed;
    RecordingPrintJob::Failure printerFailure = RecordingPrintJob::Failure::None;

    // Lets deferred deletions and queued events run, as the event loop would between events.
    static void settle();

private:
    QTemporaryDir settings_;
};

// The loaded screen of a class, for a test that goes on to use it. A screen that is not loaded
// fails the test with the screen's name, and the test goes on with the screen loaded by use, so
// that the fault shows as that failure rather than as a crash.
template <class T>
T& requireScreen(const std::source_location where = std::source_location::current())
{
    if (T* form = toolkit::Screens::instance().loaded<T>())
        return *form;
    const QString message =
        QStringLiteral("%1 is not loaded").arg(QLatin1String(T::staticMetaObject.className()));
    QTest::qFail(qPrintable(message), where.file_name(), static_cast<int>(where.line()));
    return toolkit::Screens::instance().use<T>();
}

// Clicks a button with the mouse, as a pupil would, then lets the program settle as the event
// loop would before the next event.
void click(QAbstractButton* button);
// Clicks a button the given number of times in a row, with nothing run between the clicks.
void clickWithoutSettling(QAbstractButton* button, int times = 1);
// Double-clicks a drawn item of a screen with the mouse, then lets the program settle.
void doubleClick(toolkit::Surface* surface, const toolkit::Item* item);

// Clicks a command on a menu bar, or an item of one of its drop-downs, with the mouse, as a
// pupil would: the command must be on the bar and enabled for anything to happen.
bool clickMenu(QMenuBar* bar, const QString& menu, const QString& item = {});

// The menu bar captions in order, access keys included.
QStringList menuCaptions(QMenuBar* bar);

// Drops the offscreen platform's warnings that it cannot raise windows or pass on size hints:
// over thousands of events they would bury a long test's own report.
void quietenThePlatform();

// Types text into a widget key by key, then presses Return if asked.
void typeInto(QWidget* widget, const QString& text);
void pressReturn(QWidget* widget);
