// The start-up probe: the real program, started through the very function main() calls,
// ended by the program's own End once the welcome screen has been painted for the first time.
#include "app/startup.h"
#include "first_paint.h"
#include "shell/frm_intro.h"
#include "state/screen_flow.h"

#include <QCoreApplication>

namespace {

bool isWelcomeScreen(const QObject* widget)
{
    const auto* intro = tallowmere::loadedScreen<tallowmere::FrmIntro>();
    return intro && widget == intro->client();
}

// Runs while the application object is being made, before the start-up path goes on.
void watchForWelcomePaint()
{
    watchFirstPaint(isWelcomeScreen, [] { tallowmere::endProgram(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForWelcomePaint)

int main(int argc, char** argv)
{
    return tallowmere::runTallowmere(argc, argv);
}
