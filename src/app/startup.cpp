#include "startup.h"

#include "moves.h"
#include "reward/class_results.h"
#include "reward/print_password.h"
#include "reward/printed_summary.h"
#include "shell/frm_intro.h"
#include "shell/mdi_tallowmere.h"
#include "state/artwork.h"
#include "state/pupil_state.h"
#include "state/screen_flow.h"
#include "state/settings_table.h"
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
#include <QGuiApplication>
#include <QIcon>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <optional>
#include <string_view>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

// The compositor in WAYLAND_DISPLAY (a socket's name in XDG_RUNTIME_DIR, or its whole path)
// takes a connection.
bool waylandCompositorAnswers()
{
    QByteArray path = qgetenv("WAYLAND_DISPLAY");
    if (!path.startsWith('/'))
        path = qgetenv("XDG_RUNTIME_DIR") + '/' + path;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), path.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool answers =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

// Qt's own Wayland platform (the package qt6-wayland) is where Qt looks for platforms.
bool waylandPluginInstalled()
{
    QStringList folders =
        qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts);
    const QStringList pluginFolders =
        qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts) +
        QStringList{QLibraryInfo::path(QLibraryInfo::PluginsPath)};
    for (const QString& folder : pluginFolders)
        folders.append(folder + QStringLiteral("/platforms"));
    return std::any_of(folders.cbegin(), folders.cend(), [](const QString& folder) {
        return QFileInfo::exists(folder + QStringLiteral("/libqwayland-generic.so"));
    });
}

enum class NoDisplay { NotNamed, XUnreachable, WaylandUnreachable, WaylandWithoutPlugin };

// Chooses where the windows go, unless the user named a platform (QT_QPA_PLATFORM), which
// always stands. On a Wayland desktop they go to X through Xwayland wherever an X display
// answers: there the window manager keeps the screens' design places, draws the frames with
// only the buttons each screen asks for, and keeps the holding screens above what they hold,
// none of which a Wayland client may ask for. Natively to Wayland only where no X display is
// there, and Qt's Wayland platform is installed; choosing one platform, Qt never looks for the
// other, nor warns that it is missing. Without a display that answers, Qt would abort with a
// page of advice; the problem is said in one line instead.
std::optional<NoDisplay> chooseDisplay()
{
    const QString named = qEnvironmentVariable("QT_QPA_PLATFORM");
    const bool xNamed = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (!named.isEmpty()) {
        if (!named.startsWith(QLatin1String("xcb")) || xDisplayAnswers())
            return std::nullopt;
        return xNamed ? NoDisplay::XUnreachable : NoDisplay::NotNamed;
    }
    if (xNamed && xDisplayAnswers()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        return std::nullopt;
    }
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return xNamed ? NoDisplay::XUnreachable : NoDisplay::NotNamed;
    if (!waylandCompositorAnswers())
        return NoDisplay::WaylandUnreachable;
    if (!waylandPluginInstalled())
        return NoDisplay::WaylandWithoutPlugin;
    qputenv("QT_QPA_PLATFORM", "wayland");
    return std::nullopt;
}

QString describe(NoDisplay problem)
{
    switch (problem) {
    case NoDisplay::NotNamed:
        break;
    case NoDisplay::XUnreachable:
        //: Said on the terminal when the program cannot open its window. %1 is the X display's
        //: name, such as :0. DISPLAY and xvfb-run -a tallowmere stay as they are.
        return QCoreApplication::translate("main", "the display %1 (DISPLAY) cannot be reached; "
                                                   "to run without a screen, use: "
                                                   "xvfb-run -a tallowmere")
            .arg(qEnvironmentVariable("DISPLAY"));
    case NoDisplay::WaylandUnreachable:
        //: Said on the terminal when the program cannot open its window. %1 is the Wayland
        //: display's name, such as wayland-0. WAYLAND_DISPLAY and xvfb-run -a tallowmere stay
        //: as they are.
        return QCoreApplication::translate("main", "the Wayland display %1 (WAYLAND_DISPLAY) "
                                                   "cannot be reached, and there is no X "
                                                   "display; to run without a screen, use: "
                                                   "xvfb-run -a tallowmere")
            .arg(qEnvironmentVariable("WAYLAND_DISPLAY"));
    case NoDisplay::WaylandWithoutPlugin:
        //: Said on the terminal when the program cannot open its window on a Wayland desktop.
        //: Xwayland and qt6-wayland are names and stay as they are.
        return QCoreApplication::translate("main", "this Wayland desktop has no X display "
                                                   "(Xwayland), and Qt's Wayland support is not "
                                                   "installed: install the package qt6-wayland");
    }
    //: Said on the terminal when the program cannot open its window. DISPLAY and
    //: xvfb-run -a tallowmere stay as they are.
    return QCoreApplication::translate("main", "no display found (DISPLAY is not set); to run "
                                               "without a screen, use: xvfb-run -a tallowmere");
}

// Options that answer on the terminal and open no window, so need no display and no fonts.
bool terminalOnly(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--set-print-password" || arg == "--help" || arg == "-h" || arg == "--version" ||
            arg == "-v" || arg == "--help-all" || arg.starts_with("--collect-results"))
            return true;
    }
    return false;
}

// The address space a start takes beyond what is mapped when main() begins, with room to spare:
// the font configuration and its caches, the threads' stacks, the X connection's buffers and the
// first frame's images came to some 60 MB at 3x.
constexpr std::size_t startsAddressSpace = std::size_t(128) << 20;

// fontconfig, like several of the libraries a start goes through, does not survive an
// allocation it cannot get (it crashes in its parser), and Qt aborts with a page of advice:
// whether the start's memory can be had is asked once, before any of them runs. Only the
// address space is reserved, and given back at once.
bool startHasMemory()
{
    void* room = mmap(nullptr, startsAddressSpace, PROT_NONE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED)
        return false;
    munmap(room, startsAddressSpace);
    return true;
}

// glibc sets 64 MB of address space aside for every thread's allocation arena, up to eight
// arenas a processor: under a limit on the address space the arenas of Qt's painting threads
// took what the next thread's stack needed, and the start hung. There, unless the user tunes
// malloc, the threads share two arenas.
void keepArenasWithinALimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        !qEnvironmentVariableIsSet("MALLOC_ARENA_MAX"))
        mallopt(M_ARENA_MAX, 2);
}

// What the first frame shows, and the program's icon at the sizes the X window system is handed
// it when the main window opens.
QList<toolkit::AheadPicture> firstFramePictures(qreal devicePixelRatio)
{
    QList<toolkit::AheadPicture> pictures = FrmIntro::firstFramePictures();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        for (const int pixels : toolkit::PictureCache::windowIconSizes) {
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
    // A value that names no language (a typing slip, "deutsch") counts as none.
    const QString language = Settings::read().value(setting::language).trimmed();
    return language.isEmpty() ? QLocale::system() : QLocale(language);
}

// English, the language of the sources, has a translation of its plural forms only, since a
// source text holds one form of a text that counts. Installed once, before any other
// translation, and kept: the later ones are searched first, and a text they leave out, or the
// computer's language without a translation, takes the English forms.
void installEnglishPlurals()
{
    static QPointer<QTranslator> plurals;
    if (!plurals)
        plurals =
            installTranslation(QLocale(QLocale::English), translationName, translationFolders());
}

void installTranslations(const QLocale& locale)
{
    installEnglishPlurals();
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
    resetSettingsState();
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
    installEnglishPlurals();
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
    QTimer::singleShot(0, frame, reportSettingsProblems);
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
    QCommandLineOption collectResults{
        QStringLiteral("collect-results"),
        QCoreApplication::translate("main", "Collect the records of the pages filed in a results "
                                            "folder into results.csv and class-overview.pdf "
                                            "there."),
        QCoreApplication::translate("main", "folder")};
    QCommandLineOption into{
        QStringLiteral("into"),
        QCoreApplication::translate("main", "With --collect-results: write the two files into "
                                            "this folder instead."),
        QCoreApplication::translate("main", "folder")};

    Options()
    {
        parser.setApplicationDescription(
            QCoreApplication::translate("main", "A carbon-cycle teaching program."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOptions({quitAfterStart, setPassword, systemWide, collectResults, into});
    }
};

int runTerminalCommand(int argc, char** argv)
{
    // The class overview's letters need fonts, which Qt gives on a platform without a display.
    const bool collecting = std::any_of(argv + 1, argv + argc, [](const char* arg) {
        return std::string_view(arg).starts_with("--collect-results");
    });
    if (collecting)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app =
        collecting ? std::make_unique<QGuiApplication>(argc, argv)
                   : std::make_unique<QCoreApplication>(argc, argv);
    prepareApplicationNames();
    installTranslations(chosenLocale());
    Options options;
    options.parser.process(*app);
    if (options.parser.isSet(options.collectResults)) {
        QTextStream report(stdout);
        return ClassResults::collect(options.parser.value(options.collectResults),
                                     options.parser.value(options.into), report);
    }
    const auto scope =
        options.parser.isSet(options.systemWide) ? QSettings::SystemScope : QSettings::UserScope;
    QTextStream messages(stderr);
    return PrintPassword::setFromCommandLine(scope, STDIN_FILENO, messages);
}

// Said in the user's language, and only once the options are right: a mistyped option is the
// first thing to mend, display or none.
int reportNoDisplay(int argc, char** argv, NoDisplay problem)
{
    QCoreApplication app(argc, argv);
    prepareApplicationNames();
    installTranslations(chosenLocale());
    Options options;
    options.parser.process(app);
    std::fprintf(stderr, "tallowmere: %s\n", describe(problem).toLocal8Bit().constData());
    return EXIT_FAILURE;
}

// Said in one line where a start cannot get the memory it takes, in the user's language.
int sayNotEnoughMemory(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    prepareApplicationNames();
    installTranslations(chosenLocale());
    const QString message = QCoreApplication::translate("main", "not enough memory to start");
    std::fprintf(stderr, "tallowmere: %s\n", message.toLocal8Bit().constData());
    return EXIT_FAILURE;
}

// Ends the program once the welcome screen's first frame is on the screen: painted, handed to
// the window system by the flush that follows the paint, and shown. The X server has drawn it
// once it answers a request sent after it; a Wayland compositor has shown it once the window
// may draw its next frame, which Qt delivers as the window's next update.
class QuitAfterFirstFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!window_) {
            const auto* intro = loadedScreen<FrmIntro>();
            if (event->type() == QEvent::Paint && intro && watched == intro->client()) {
                window_ = intro->window()->windowHandle();
                QTimer::singleShot(0, this, [this] {
                    waitForXServer();
                    if (window_)
                        window_->requestUpdate();
                    // A compositor that never lets a hidden window draw again ends it too.
                    QTimer::singleShot(shownWithin, this, [this] { quit(); });
                });
            }
        } else if (watched == window_ && event->type() == QEvent::UpdateRequest) {
            QTimer::singleShot(0, this, [this] { quit(); });
        }
        return false;
    }

private:
    static constexpr int shownWithin = 1000;

    void quit()
    {
        QCoreApplication::instance()->removeEventFilter(this);
        if (!quitting_)
            endProgram();
        quitting_ = true;
    }

    bool quitting_ = false;

    QPointer<QWindow> window_;
};

void quitAfterFirstFrame()
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new QuitAfterFirstFrame(app));
}

} // namespace

void waitForXServer()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
        return;
    struct Cookie {
        unsigned int sequence;
    };
    using Ask = Cookie (*)(void* connection);
    using Answer = void* (*)(void* connection, Cookie cookie, void** error);
    QLibrary xcb(QStringLiteral("xcb"), 1);
    const auto ask = reinterpret_cast<Ask>(xcb.resolve("xcb_get_input_focus"));
    const auto answer = reinterpret_cast<Answer>(xcb.resolve("xcb_get_input_focus_reply"));
    if (!ask || !answer)
        return;
    void* connection = x11->connection();
    std::free(answer(connection, ask(connection), nullptr));
}

int runTallowmere(int argc, char** argv)
{
    if (terminalOnly(argc, argv))
        return runTerminalCommand(argc, argv);
    if (!startHasMemory())
        return sayNotEnoughMemory(argc, argv);
    keepArenasWithinALimit();
    // Begun before anything else, so that the load runs beside everything up to the first
    // layout. Until fontConfiguration->wait() nothing may ask for a font (no QFont metrics, no
    // text drawn, no widget laid out); a way out before it leaves the load to end with the
    // process rather than wait for it.
    auto fontConfiguration = std::make_unique<toolkit::FontConfigurationLoad>();
    if (const std::optional<NoDisplay> problem = chooseDisplay())
        return reportNoDisplay(argc, argv, *problem);
    QApplication app(argc, argv);
    installTranslations(chosenLocale());
    prepareApplication();
    Options options;
    options.parser.process(app);

    const qreal devicePixelRatio = QGuiApplication::primaryScreen()->devicePixelRatio();
    const toolkit::PicturesAhead welcomePictures(firstFramePictures(devicePixelRatio),
                                                 devicePixelRatio, fontConfiguration.get());
    if (options.parser.isSet(options.quitAfterStart))
        quitAfterFirstFrame();
    startTallowmere(fontConfiguration.get());
    return app.exec();
}

} // namespace tallowmere
