/*
 * Takes the program from its command line to its event loop. runTallowmere checks for a display,
 * builds and names the QApplication, reads the options, opens the main window with the welcome
 * screen and then runs the loop. The QApplication has to exist before any widget is made.
 */
#include "startup.h"

#include "frmintro.h"
#include "mditallowmere.h"
#include "pupil_state.h"
#include "screen_flow.h"
#include "toolkit/dialogs.h"
#include "toolkit/picture_cache.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace tallowmere {

namespace {

// Without a display Qt would print a stack of warnings and abort; say once what to do.
bool displayAvailable()
{
    // A platform chosen by hand, such as offscreen, passes even with neither display variable set.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return true;
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

} // namespace

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("tallowmere"));
    toolkit::setApplicationTitle(QStringLiteral("Tallowmere"));
    QApplication::setOrganizationName(QStringLiteral("Zelbrook"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setWindowIcon(toolkit::PictureCache::icon(QStringLiteral(":/assets/tallowmere.svg")));
}

void startTallowmere()
{
    auto* frame = new MDITallowmere();
    // The host goes in before the first screen is shown, because mainWindow() reaches the frame
    // through it.
    toolkit::Screens::instance().setHost(frame);
    toolkit::Screens::instance().setEndAction([] { QCoreApplication::exit(0); });
    frame->show();
    showScreen<FrmIntro>();
}

int runTallowmere(int argc, char** argv)
{
    if (!displayAvailable()) {
        std::fputs("tallowmere: no display found (DISPLAY is not set); to run without a screen, "
                   "use: xvfb-run -a tallowmere\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    prepareApplication();

    QCommandLineParser options;
    options.setApplicationDescription(
        QCoreApplication::translate("main", "A carbon-cycle teaching program."));
    options.addHelpOption();
    options.addVersionOption();
    const QCommandLineOption quitAfterStart(
        QStringLiteral("quit-after-start"),
        QCoreApplication::translate("main", "Open the welcome screen, then quit at once "
                                            "(to check an installation)."));
    options.addOption(quitAfterStart);
    // For --help, --version or an unknown option this call exits the process itself, so no window
    // opens. --version prints what prepareApplication set.
    options.process(app);

    startTallowmere();
    // QCoreApplication::exit does nothing before exec() runs, so the end waits on a zero timer for
    // the loop.
    if (options.isSet(quitAfterStart))
        QTimer::singleShot(0, &app, [] { endProgram(); });
    return app.exec();
}

} // namespace tallowmere
