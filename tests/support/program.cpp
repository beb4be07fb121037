/*
 * Starts the program inside the test process with temporary settings and a recording printer, and
 * drives it with mouse and key events. The constructor installs these substitutes and the
 * destructor resets the state. click and doubleClick settle afterwards; the menu and key helpers
 * leave that to the caller.
 */
#include "program.h"

#include "app/startup.h"
#include "state/pupil_state.h"
#include "state/settings_table.h"
#include "toolkit/surface.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>

Program::FreshStart::FreshStart()
{
    tallowmere::resetProgramState();
}

Program::Program(const toolkit::FontConfigurationLoad* fontConfiguration)
{
    tallowmere::usePupilSettingsFile(settings_.filePath("user/Zelbrook/tallowmere.ini"));
    tallowmere::prepareApplication();
    // The failure is read when a job is made, so a test can set printerFailure after the start and
    // still have it apply.
    toolkit::setPrintJobFactory(
        [this] { return std::make_unique<RecordingPrintJob>(&printed, printerFailure); });
    tallowmere::startTallowmere(fontConfiguration);
    toolkit::Screens::instance().setEndAction([this] { ended = true; });
    settle();
}

Program::~Program()
{
    tallowmere::resetProgramState();
    settle();
}

void Program::settle()
{
    // processEvents alone can leave deferred deletions pending, so they are sent explicitly: first
    // those already posted, then those that the processed events asked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    Program::settle();
}

void clickWithoutSettling(QAbstractButton* button, int times)
{
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(button, Qt::LeftButton);
}

void doubleClick(toolkit::Surface* surface, const toolkit::Item* item)
{
    QTest::mouseDClick(surface, Qt::LeftButton, {}, item->bounds().center().toPoint());
    Program::settle();
}

QStringList menuCaptions(QMenuBar* bar)
{
    QStringList captions;
    for (QAction* action : bar->actions())
        captions << action->text();
    return captions;
}

namespace {

QAction* findAction(const QList<QAction*>& actions, const QString& text)
{
    for (QAction* action : actions)
        if (action->text() == text && action->isVisible())
            return action;
    return nullptr;
}

} // namespace

bool clickMenu(QMenuBar* bar, const QString& menu, const QString& item)
{
    QAction* top = findAction(bar->actions(), menu);
    if (!top || !bar->isVisible())
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
    if (item.isEmpty())
        return true;
    QMenu* dropDown = top->menu();
    if (!dropDown || !dropDown->isVisible())
        return false;
    QAction* entry = findAction(dropDown->actions(), item);
    if (!entry) {
        // A drop-down left open would take the next mouse click meant for another widget.
        dropDown->hide();
        return false;
    }
    // The entry is known to be visible, not enabled: a click on a disabled one does nothing, yet
    // the result is still true.
    QTest::mouseClick(dropDown, Qt::LeftButton, {}, dropDown->actionGeometry(entry).center());
    return true;
}

namespace {

QtMessageHandler platformHandler = nullptr;

void dropPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    platformHandler(type, context, message);
}

} // namespace

void quietenThePlatform()
{
    // A second install would return dropPlatformNotices as the previous handler, and it would then
    // call itself without end.
    if (!platformHandler)
        platformHandler = qInstallMessageHandler(dropPlatformNotices);
}

void typeInto(QWidget* widget, const QString& text)
{
    // The character travels as the event's text, with no key code: "QX7" gives three clicks.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void pressReturn(QWidget* widget)
{
    QTest::keyClick(widget, Qt::Key_Return);
}
