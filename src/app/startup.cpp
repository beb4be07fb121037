#include "startup.h"

#include "moves.h"
#include "reward/print_password.h"
#include "reward/printed_summary.h"
#include "shell/frm_intro.h"
#include "shell/mdi_tallowmere.h"
#include "state/artwork.h"
#include "state/pupil_state.h"
#include "state/screen_flow.h"
#include "toolkit/dialogs.h"
#include "toolkit/fonts.h"
#include "toolkit/picture_cache.h"
#include "toolkit/pictures_ahead.h"
#include "toolkit/print_job.h"
#include "toolkit/process_state.h"
#include "toolkit/program_style.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace tallowmere {

namespace {

// The X display in DISPLAY answers: Qt would abort with a page of advice when it does not.
// libxcb is loaded only for this question; where it is missing, Qt is left to find out.
bool xDisplayAnswers()
{
    using Connect = void* (*)(const char* name, int* screen);
    using HasError = int (*)(void* connection);
    using Disconnect = void (*)(void* connection);
    QLibrary xcb(QStringLiteral("xcb"), 1);
    const auto connect = reinterpret_cast<Connect>(xcb.resolve("xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(xcb.resolve("xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(xcb.resolve("xcb_disconnect"));
    if (!connect || !hasError || !disconnect)
        return true;
    void* connection = connect(nullptr, nullptr);
    const bool answers = hasError(connection) == 0;
    disconnect(connection);
    return answers;
}

// Qt would go to X when no other platform is asked for and no Wayland compositor is named.
bool goesToX()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.isEmpty())
        return !qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    return platform.startsWith(QLatin1String("xcb"));
}

// Without a reachable display Qt would print a stack of warnings and abort; say once what is
// wrong and what to do.
QString displayProblem()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !goesToX())
        return {};
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty() && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return QStringLiteral("no display found (DISPLAY is not set); to run without a screen, "
                              "use: xvfb-run -a tallowmere");
    if (goesToX() && !xDisplayAnswers())
        return QStringLiteral("the display %1 (DISPLAY) cannot be reached; to run without a "
                              "screen, use: xvfb-run -a tallowmere")
            .arg(display);
    return {};
}

bool userTunesArenas(const char* const* environment)
{
    for (const char* const* variable = environment; *variable; ++variable) {
        const std::string_view setting(*variable);
        if (setting.starts_with("MALLOC_ARENA_MAX=") ||
            (setting.starts_with("GLIBC_TUNABLES=") && setting.find("arena_max") != setting.npos))
            return true;
    }
    return false;
}

// The start-up helper (the font configuration, then the first frame's pictures) allocates from
// an arena of its own beside the program's; the threads Qt starts later (the raster engine's
// pool, the X event reader) share those two rather than each holding pages apart for the whole
// run, unless the user tunes malloc. Read from the environment as given: before the libraries
// are initialised, getenv() does not know it yet.
void shareHelpersAllocationArena(const char* const* environment)
{
    if (!userTunesArenas(environment))
        mallopt(M_ARENA_MAX, 2);
}

std::unique_ptr<toolkit::FontConfigurationLoad> beginLoad(const char* const* environment)
{
    shareHelpersAllocationArena(environment);
    return std::make_unique<toolkit::FontConfigurationLoad>();
}

// Options that answer on the terminal and open no window, so need no display and no fonts.
// Plain C++, as the process start asks it before Qt is ready.
bool terminalOnly(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--set-print-password" || arg == "--help" || arg == "-h" || arg == "--version" ||
            arg == "-v" || arg == "--help-all")
            return true;
    }
    return false;
}

// Set only before main() runs, and taken on the program's thread.
toolkit::FontConfigurationLoad* loadBegunAtProcessStart = nullptr;

// The loader runs the process start's hook before libc's own start, which sets the environment
// and the program's name. fontconfig reads both: HOME and the XDG folders lead it to the user's
// own fonts and settings, and a rule may be written for one program. Where libc has not set
// them yet, they are set here to what it sets a moment later.
void setWhatLibcSetsAtItsStart(char** argv, char** environment)
{
    if (!environ)
        environ = environment;
    if (argv[0] && program_invocation_name[0] == '\0') {
        program_invocation_name = argv[0];
        char* slash = std::strrchr(argv[0], '/');
        program_invocation_short_name = slash ? slash + 1 : argv[0];
    }
}

// What the first frame shows, and the program's icon at the sizes the X window system is handed
// it when the main window opens.
QList<toolkit::AheadPicture> firstFramePictures(qreal devicePixelRatio)
{
    QList<toolkit::AheadPicture> pictures = FrmIntro::firstFramePictures();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        for (const int pixels : {32, 64, 128}) {
            const QSize size = (QSizeF(pixels, pixels) * devicePixelRatio).toSize();
            pictures.append({.svg = artwork::programIcon, .devicePixels = size});
        }
    }
    return pictures;
}

const QString translationName = QStringLiteral("tallowmere");

// Beside the program first (<bin>/../share, for a build or a copied folder), then the user's
// and the system's data folders.
QStringList translationFolders()
{
    const QString subfolder = QStringLiteral("tallowmere/translations");
    return QStringList{QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") +
                       subfolder} +
           QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, subfolder,
                                     QStandardPaths::LocateDirectory);
}

// Installs <name>_<language>.qm for the locale from the first folder that has one.
QTranslator* installTranslation(const QLocale& locale, const QString& name,
                                const QStringList& folders)
{
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    for (const QString& folder : folders) {
        if (translator->load(locale, name, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator.get());
            return translator.release();
        }
    }
    return nullptr;
}

// The translations in force: the program's own and Qt's for the same language.
QPointer<QTranslator>& programTranslation()
{
    static QPointer<QTranslator> program;
    return program;
}

QPointer<QTranslator>& qtTranslation()
{
    static QPointer<QTranslator> qt;
    return qt;
}

void removeTranslations()
{
    delete programTranslation();
    delete qtTranslation();
}

} // namespace

QLocale chosenLocale()
{
    // Qt keeps the keys of an INI file's [General] section at the top level.
    const QString language =
        PrintPassword::settings().value(QStringLiteral("language")).toString().trimmed();
    if (language.isEmpty())
        return QLocale::system();
    const QLocale chosen(language);
    // A value that names no language (a typing slip, "deutsch") leaves the computer's.
    return chosen.language() == QLocale::C ? QLocale::system() : chosen;
}

void installTranslations(const QLocale& locale)
{
    removeTranslations();
    QPointer<QTranslator>& program = programTranslation();
    program = installTranslation(locale, translationName, translationFolders());
    if (!program)
        return;
    // Qt's own texts (the standard buttons of the message boxes) in the same language, so that
    // a box never mixes two: the language the program's translation was found for.
    const QString language =
        QFileInfo(program->filePath()).completeBaseName().mid(translationName.size() + 1);
    qtTranslation() = installTranslation(QLocale(language), QStringLiteral("qtbase"),
                                         {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
}

void resetProgramState()
{
    toolkit::resetToolkitState();
    resetPupilState();
    setMoveTable({});
    removeTranslations();
}

void prepareApplicationNames()
{
    QCoreApplication::setApplicationName(QStringLiteral("tallowmere"));
    QCoreApplication::setOrganizationName(QStringLiteral("Zelbrook"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
}

void prepareApplication()
{
    prepareApplicationNames();
    toolkit::ProgramStyle::install();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelbrook.tallowmere"));
    toolkit::setApplicationTitle(QCoreApplication::translate("main", "Tallowmere"));
    QApplication::setWindowIcon(toolkit::PictureCache::icon(artwork::programIcon));
    toolkit::setPrintJobFactory(configuredPrintJob);
    installMoveTable();
}

void startTallowmere(const toolkit::FontConfigurationLoad* fontConfiguration)
{
    auto* frame = new MDITallowmere();
    if (fontConfiguration) {
        // Rather than stand idle, the program's thread draws pictures of the first frame
        // until the font configuration is loaded.
        toolkit::PicturesAhead::drawWhileWaitingFor(*fontConfiguration);
        fontConfiguration->wait();
    }
    toolkit::Screens::instance().setHost(frame);
    toolkit::Screens::instance().setEndAction([] { QCoreApplication::exit(0); });
    frame->show();
    showScreen<FrmIntro>();
    // Drawn while the pupil reads the welcome screen, the artwork is ready for the next screens.
    toolkit::PictureCache::prepareAfterFirstPaint(frame);
}

namespace {

struct Options {
    QCommandLineParser parser;
    QCommandLineOption quitAfterStart{
        QStringLiteral("quit-after-start"),
        QCoreApplication::translate("main", "Open the welcome screen, then quit at once "
                                            "(to check an installation).")};
    QCommandLineOption setPassword{
        QStringLiteral("set-print-password"),
        QCoreApplication::translate("main", "Set the printing password for this user, where the "
                                            "school has set none: it is read from the terminal "
                                            "without echo, or from standard input, and only its "
                                            "hash is stored.")};
    QCommandLineOption systemWide{
        QStringLiteral("system"),
        QCoreApplication::translate("main", "With --set-print-password: set it for every user of "
                                            "this computer (needs root).")};

    Options()
    {
        parser.setApplicationDescription(
            QCoreApplication::translate("main", "A carbon-cycle teaching program."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOptions({quitAfterStart, setPassword, systemWide});
    }
};

int runTerminalCommand(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    prepareApplicationNames();
    installTranslations(chosenLocale());
    Options options;
    options.parser.process(app);
    const auto scope =
        options.parser.isSet(options.systemWide) ? QSettings::SystemScope : QSettings::UserScope;
    QTextStream messages(stderr);
    return PrintPassword::setFromCommandLine(scope, STDIN_FILENO, messages);
}

} // namespace

void beginAtProcessStart(int argc, char** argv, char** environment)
{
    if (loadBegunAtProcessStart || terminalOnly(argc, argv))
        return;
    setWhatLibcSetsAtItsStart(argv, environment);
    loadBegunAtProcessStart = beginLoad(environment).release();
}

std::unique_ptr<toolkit::FontConfigurationLoad> takeLoadBegunAtProcessStart()
{
    return std::unique_ptr<toolkit::FontConfigurationLoad>(
        std::exchange(loadBegunAtProcessStart, nullptr));
}

int runTallowmere(int argc, char** argv)
{
    // Taken first, so that every way out below waits for it.
    std::unique_ptr<toolkit::FontConfigurationLoad> fontConfiguration =
        takeLoadBegunAtProcessStart();
    if (terminalOnly(argc, argv))
        return runTerminalCommand(argc, argv);
    if (const QString problem = displayProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "tallowmere: %s\n", problem.toLocal8Bit().constData());
        return EXIT_FAILURE;
    }
    if (!fontConfiguration)
        fontConfiguration = beginLoad(environ);
    QApplication app(argc, argv);
    installTranslations(chosenLocale());
    prepareApplication();
    Options options;
    options.parser.process(app);

    const qreal devicePixelRatio = QGuiApplication::primaryScreen()->devicePixelRatio();
    const toolkit::PicturesAhead welcomePictures(firstFramePictures(devicePixelRatio),
                                                 devicePixelRatio, fontConfiguration.get());
    startTallowmere(fontConfiguration.get());
    if (options.parser.isSet(options.quitAfterStart))
        QTimer::singleShot(0, &app, [] { endProgram(); });
    return app.exec();
}

} // namespace tallowmere
