#pragma once

namespace tallowmere {

// The application's name, maker and version.
void prepareApplicationNames();

// Names the application and loads what every screen needs (fonts, the program icon).
void prepareApplication();

// Program start: the main window opens with the welcome screen maximised inside it.
void startTallowmere();

// What main() does: the application, its start and its event loop.
int runTallowmere(int argc, char** argv);

} // namespace tallowmere
