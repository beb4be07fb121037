// The baseline for start-up: a bare Qt program of the same shape as Tallowmere (a main window
// with a menu bar and a workspace holding one maximised child with a line edit and a few
// labels), ending once its child has been painted for the first time.
#include "first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

struct Typeface {
    const char* family;
    int pixels;
    bool bold;
};

// The typefaces the welcome screen draws with, at its sizes: with --welcome-typefaces the labels
// take them, so that the cost of the fonts themselves can be told apart from the program's own.
const Typeface welcomeTypefaces[] = {
    {"Liberation Serif", 52, true},  {"Liberation Serif", 13, true},
    {"Liberation Serif", 22, false}, {"Liberation Serif", 18, false},
    {"Liberation Sans", 13, true},   {"Liberation Sans", 11, true},
    {"Liberation Serif", 11, false}, {"Liberation Serif", 8, false},
};

QFont fontOf(const Typeface& typeface)
{
    QFont font;
    font.setFamilies({QString::fromLatin1(typeface.family)});
    font.setPixelSize(typeface.pixels);
    font.setBold(typeface.bold);
    return font;
}

QWidget* welcomeChild(bool welcomeFonts)
{
    auto* child = new QWidget;
    child->setWindowTitle(QObject::tr("Welcome!"));
    auto* layout = new QVBoxLayout(child);
    const QStringList captions{
        QObject::tr("The Tallowmere"),
        QObject::tr("The aim is to re-order a muddled diagram."),
        QObject::tr("When you think that you have everything right, select Check Arrangement."),
        QObject::tr("Please type your name(s) into the box below."),
    };
    const int labels = welcomeFonts ? static_cast<int>(std::size(welcomeTypefaces)) : 4;
    for (int i = 0; i < labels; ++i) {
        auto* label = new QLabel(captions[i % captions.size()]);
        if (welcomeFonts)
            label->setFont(fontOf(welcomeTypefaces[i]));
        layout->addWidget(label);
    }
    auto* name = new QLineEdit;
    if (welcomeFonts)
        name->setFont(fontOf({"Liberation Serif", 32, true}));
    layout->addWidget(name);
    name->setFocus();
    return child;
}

bool askedFor(int argc, char** argv, const char* option)
{
    return std::any_of(argv + 1, argv + argc,
                       [option](const char* arg) { return std::strcmp(arg, option) == 0; });
}

} // namespace

int main(int argc, char** argv)
{
    const bool welcomeFonts = askedFor(argc, argv, "--welcome-typefaces");
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QObject::tr("Tallowmere"));
    QMenu* file = window.menuBar()->addMenu(QObject::tr("&File"));
    file->addAction(QObject::tr("E&xit"));
    window.menuBar()->addAction(QObject::tr("Re&Start"));
    auto* area = new QMdiArea;
    // The same workspace size as the program's main window.
    area->setMinimumSize(640, 433);
    window.setCentralWidget(area);
    QWidget* child = welcomeChild(welcomeFonts);
    area->addSubWindow(child)->showMaximized();

    watchFirstPaint([child](const QObject* widget) { return widget == child; },
                    [] { QCoreApplication::exit(0); });
    window.move(5, 26);
    window.show();
    return app.exec();
}
