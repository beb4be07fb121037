#pragma once

class QLocale;

namespace toolkit {
class FontConfigurationLoad;
}

namespace tallowmere {

// The application's name, maker and version.
void prepareApplicationNames();

// Names the application and loads what every screen needs (fonts, the program icon).
void prepareApplication();

// The language the school's or the user's settings choose ("language" in the [General]
// section, such as de or fr_CA), else the computer's own.
QLocale chosenLocale();

// Loads the program's translation for the locale, when one is installed, and Qt's own for
// the same language. A second call replaces what the first one loaded.
void installTranslations(const QLocale& locale);

// The English forms of the texts that count ("1 go.", "2 goes."), beneath every translation
// installed after it: the first call installs them for the rest of the process.
void installEnglishPlurals();

// Everything the program keeps for the whole process back as it is at start, for a fresh
// start in the same process: the toolkit's state, the pupil's shared values, no move table
// and no translation but English's plural forms.
void resetProgramState();

// Program start: the main window opens with the welcome screen maximised inside it. A font
// configuration still being read is waited for before the window is first laid out, and the
// first frame's pictures are drawn meanwhile.
void startTallowmere(const toolkit::FontConfigurationLoad* fontConfiguration = nullptr);

// Waits until the X server has carried out every request sent so far, the drawing of the last
// frame's image among them: the answer to a request comes after all those before it. Returns at
// once on any other platform.
void waitForXServer();

// What main() does: the application, its start and its event loop.
int runTallowmere(int argc, char** argv);

} // namespace tallowmere
