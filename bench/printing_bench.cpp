// Printing's own waits: from the pupil's first press of "Print Text" to the first paint of the
// password box, each sample in a fresh process so that the box is the first of the run; and the
// password check's key derivation at the iteration count the program writes.
#include "figures.h"
#include "moves.h"
#include "program_in_process.h"
#include "reward/frm_smiley.h"
#include "reward/key_derivation.h"
#include "reward/print_password.h"
#include "state/screen_flow.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <cstdio>

using namespace tallowmere;

namespace {

constexpr double boxLimitMs = 100;
constexpr double welcomeIdleMs = 250;

struct Options {
    double scale = 1.0;
    int coldRuns = 10;
    int derivations = 5;
    bool oneBox = false; // set in the child process that times one press
};

Options takeOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--scale="))
            options.scale = arg.mid(8).toDouble();
        else if (arg.startsWith("--cold-runs="))
            options.coldRuns = arg.mid(12).toInt();
        else if (arg.startsWith("--derivations="))
            options.derivations = arg.mid(14).toInt();
        else if (arg == "--one-box")
            options.oneBox = true;
    }
    return options;
}

std::string scaleTag(double scale)
{
    return format("@%gx", scale);
}

// Notes the time of the first paint inside a dialog, then cancels the dialog.
class FirstBoxPaint : public QObject {
public:
    FirstBoxPaint() { qApp->installEventFilter(this); }

    double paintedAt = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || paintedAt >= 0 || !watched->isWidgetType())
            return false;
        auto* dialog = qobject_cast<QDialog*>(static_cast<QWidget*>(watched)->window());
        if (!dialog)
            return false;
        // The time once this paint is done: the box is then on screen.
        QTimer::singleShot(0, dialog, [this, dialog] {
            paintedAt = clockMs();
            dialog->reject();
        });
        return false;
    }
};

// In a fresh process: the congratulations screen, "Print Text" pressed, and the time until
// the password box has painted. Prints the milliseconds.
int timeOneBox()
{
    startProgramAfresh();
    runEventLoopFor(welcomeIdleMs);
    congratulationsUp();
    FirstBoxPaint box;
    auto* smiley = loadedScreen<FrmSmiley>();
    const double start = clockMs();
    QTest::mouseClick(smiley->Command3D1, Qt::LeftButton);
    if (box.paintedAt < 0)
        return 1;
    std::printf("%.4f\n", box.paintedAt - start);
    return 0;
}

Spread timeColdBoxes(const QString& self, int runs, double scale)
{
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        child.start(self, {QStringLiteral("--one-box"), QStringLiteral("--scale=%1").arg(scale)});
        child.waitForFinished(60000);
        const QByteArray out = child.readAllStandardOutput().trimmed();
        if (child.exitCode() != 0 || out.isEmpty()) {
            std::fprintf(stderr, "the password box was not timed: %s\n",
                         child.readAllStandardError().constData());
            std::exit(1);
        }
        samples.push_back(out.toDouble());
    }
    return spreadOf(samples);
}

struct Derivations {
    double firstMs = 0; // with libcrypto loaded by it
    Spread ms;
};

double timeOneDerivation()
{
    const QByteArray salt(16, 's');
    const double start = clockMs();
    if (!KeyDerivation::pbkdf2Sha256("a teacher's password", salt, PrintPassword::defaultIterations,
                                     32)) {
        std::fprintf(stderr, "no key: %s\n", qPrintable(KeyDerivation::unavailableReason()));
        std::exit(1);
    }
    return clockMs() - start;
}

Derivations timeDerivations(int runs)
{
    Derivations result;
    result.firstMs = timeOneDerivation();
    std::vector<double> samples;
    samples.reserve(static_cast<size_t>(runs));
    for (int run = 0; run < runs; ++run)
        samples.push_back(timeOneDerivation());
    result.ms = spreadOf(samples);
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = takeOptions(argc, argv);
    prepareBenchmarkProcess(options.scale);
    QApplication app(argc, argv);
    quietPlatformNotes();

    if (options.oneBox)
        return timeOneBox();

    const Spread box =
        timeColdBoxes(QCoreApplication::applicationFilePath(), options.coldRuns, options.scale);
    std::printf("\"Print Text\" pressed to the password box painted, %d fresh processes, in ms: "
                "median %.2f, max %.2f\n",
                box.count, box.median, box.max);
    std::vector<Verdict> verdicts{
        {format("first \"Print Text\" to its box %s, cold, max", scaleTag(options.scale).c_str()),
         format("%.2f ms (med %.2f)", box.max, box.median), format("< %.0f ms", boxLimitMs),
         box.max < boxLimitMs}};

    if (options.derivations > 0) {
        const Derivations key = timeDerivations(options.derivations);
        std::printf("Password check, PBKDF2-HMAC-SHA256 at %d iterations, in ms: first %.1f "
                    "(libcrypto loaded by it), then median %.1f, max %.1f of %d\n",
                    PrintPassword::defaultIterations, key.firstMs, key.ms.median, key.ms.max,
                    key.ms.count);
        verdicts.push_back(
            {format("password check at %d iterations, median", PrintPassword::defaultIterations),
             format("%.1f ms (first %.1f)", key.ms.median, key.firstMs),
             {},
             false});
    }
    printVerdicts(format("Printing verdicts (%s, offscreen)", scaleTag(options.scale).c_str()),
                  verdicts);
    return 0;
}
