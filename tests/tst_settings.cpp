// The table of settings in force: whose value counts where the school's file and a pupil's own
// file both hold one, and what the school's switch for the hidden shortcuts does on the screens.
#include "diagram/frm_tallowmere.h"
#include "flow/steps.h"
#include "state/settings_table.h"
#include "support/program.h"
#include "support/pupil_settings.h"
#include "toolkit/controls.h"
#include "toolkit/screens.h"
#include "wordfill/frm_fill.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>

using namespace tallowmere;
using toolkit::Answer;
using toolkit::ScreenState;

namespace {

bool writePupilsFile(const QByteArray& text)
{
    // A null text means that the pupil has no file, which counts as success; an empty but non-null
    // text would still create one. The folder is made first because QFile does not create missing
    // folders. A failed step or a short write gives false, and the file is closed when it goes out
    // of scope on return.
    const QString path = pupilSettingsPath();
    QFile file(path);
    return text.isNull() || (QDir().mkpath(QFileInfo(path).path()) &&
                             file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                             file.write(text) == text.size());
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void valueInForce_data();
    void valueInForce();
    void everyRowHasItsDefault();
    void hiddenShortcuts_data();
    void hiddenShortcuts();
};

void TestSettings::valueInForce_data()
{
    // The first two columns hold whole INI files. QSettings puts the section before the key with a
    // slash, so to-folder under [print] is "print/to-folder", while keys under [General] have no
    // prefix.
    QTest::addColumn<QByteArray>("school");
    QTest::addColumn<QByteArray>("pupil");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("inForce");
    // This array is null, not merely empty, and writePupilsFile() depends on the difference.
    const QByteArray none;
    QTest::newRow("to-folder: the school's wins over the pupil's")
        << QByteArray("[print]\nto-folder=/srv/results\n")
        << QByteArray("[print]\nto-folder=/home/pupil/mine\n") << "print/to-folder"
        << "/srv/results";
    QTest::newRow("to-folder: the pupil's where the school set none")
        << none << QByteArray("[print]\nto-folder=/home/pupil/mine\n") << "print/to-folder"
        << "/home/pupil/mine";
    // Being present is what counts for this key: an empty school value still hides the pupil's
    // folder. The language rows below differ, since there an empty or unknown value gives way.
    QTest::newRow("to-folder: the school's empty value wins too")
        << QByteArray("[print]\nto-folder=\n")
        << QByteArray("[print]\nto-folder=/home/pupil/mine\n") << "print/to-folder"
        << "";
    QTest::newRow("to-file: the school's wins over the pupil's")
        << QByteArray("[print]\nto-file=/srv/page.pdf\n")
        << QByteArray("[print]\nto-file=/home/pupil/page.pdf\n") << "print/to-file"
        << "/srv/page.pdf";
    QTest::newRow("language: the pupil's own wins")
        << QByteArray("[General]\nlanguage=de\n") << QByteArray("[General]\nlanguage=fr\n")
        << "language"
        << "fr";
    QTest::newRow("language: a pupil's that names no language leaves the school's")
        << QByteArray("[General]\nlanguage=de\n") << QByteArray("[General]\nlanguage=deutsch\n")
        << "language"
        << "de";
    QTest::newRow("language: a pupil's empty one leaves the school's")
        << QByteArray("[General]\nlanguage=de\n") << QByteArray("[General]\nlanguage=\n")
        << "language"
        << "de";
    QTest::newRow("language: neither names one")
        << QByteArray("[General]\nlanguage=xx-nothing\n")
        << QByteArray("[General]\nlanguage=deutsch\n") << "language"
        << "";
    QTest::newRow("hidden shortcuts: a pupil cannot switch them back on")
        << QByteArray("[General]\nhidden-shortcuts=false\n")
        << QByteArray("[General]\nhidden-shortcuts=true\n") << "hidden-shortcuts"
        << "false";
    // With the row above, this shows that a pupil's value counts in neither direction: "true"
    // cannot undo the school's "false", and "false" changes nothing when the school says nothing.
    QTest::newRow("hidden shortcuts: a pupil cannot switch them off")
        << none << QByteArray("[General]\nhidden-shortcuts=false\n") << "hidden-shortcuts"
        << "true";
    // QSettings reads an unquoted value with a comma as a list of strings, so this path would
    // arrive in two pieces if it were not put together again.
    QTest::newRow("a value with a comma stays whole")
        << QByteArray("[print]\nto-folder=/srv/class-4a,4b\n") << none << "print/to-folder"
        << "/srv/class-4a,4b";
}

// Whose value counts, by the table's row for the key.
void TestSettings::valueInForce()
{
    QFETCH(QByteArray, school);
    QFETCH(QByteArray, pupil);
    QFETCH(QString, key);
    QFETCH(QString, inForce);
    Program program;
    QVERIFY(program.school.write(school));
    QVERIFY(writePupilsFile(pupil));
    // The array made by toLatin1() is a temporary that lives until the comparison is over, so the
    // pointer from constData() is good for this call only.
    QCOMPARE(Settings::read().value(key.toLatin1().constData()), inForce);
}

// Without either file every setting has its row's default, and the two files' names are the
// school's fixed one and the pupil's own.
void TestSettings::everyRowHasItsDefault()
{
    Program program;
    const Settings settings = Settings::read();
    QCOMPARE(settings.problems(), QStringList());
    for (const SettingRow& row : settingsTable()) {
        QCOMPARE(settings.value(row.key), QLatin1String(row.defaultValue));
        // An empty source means that the value came from no file.
        QCOMPARE(settings.source(row.key), QString());
    }
    // The reset makes schoolSettingsPath() answer with the path fixed at build time. school.use()
    // afterwards puts the test's own school file back in force for the rest of the program's life.
    resetSettingsState();
    QCOMPARE(schoolSettingsPath(), QStringLiteral(TALLOWMERE_SCHOOL_SETTINGS));
    program.school.use();
}

void TestSettings::hiddenShortcuts_data()
{
    QTest::addColumn<QByteArray>("school");
    QTest::addColumn<bool>("on");
    QTest::newRow("as delivered") << QByteArray() << true;
    QTest::newRow("switched on") << QByteArray("[General]\nhidden-shortcuts=true\n") << true;
    QTest::newRow("switched off") << QByteArray("[General]\nhidden-shortcuts=false\n") << false;
    // A value that is neither "true" nor "false" counts as off, unlike a missing one, which counts
    // as on.
    QTest::newRow("a damaged value") << QByteArray("[General]\nhidden-shortcuts=yes\n") << false;
}

// The double-click on the man's head moves on to the word fill, and the one on the spot by "4."
// fills every blank, only while the school has not switched the hidden shortcuts off.
void TestSettings::hiddenShortcuts()
{
    QFETCH(QByteArray, school);
    QFETCH(bool, on);
    Program program;
    QVERIFY(program.school.write(school));
    enterName(program, QStringLiteral("Ann"), Answer::Yes);
    auto& diagram = requireScreen<FrmTallowmere>();
    doubleClick(diagram.client(), diagram.Image9);
    QCOMPARE(toolkit::Screens::instance().state<FrmTallowmere>(),
             on ? ScreenState::NotLoaded : ScreenState::Shown);
    // With the shortcuts off the diagram is still up, so the word fill has to be reached by the
    // ordinary road, a correct arrangement and its check, before the second shortcut can be tried.
    if (!on) {
        solveDiagram(diagram);
        program.dialogs.answer(Answer::Ok);
        QVERIFY(clickMenu(diagram.menuBar(), QStringLiteral("&Check Arrangement")));
        Program::settle();
    }
    auto& fill = requireScreen<FrmFill>();
    doubleClick(fill.client(), fill.Image1);
    const auto blanks = fill.blanks();
    const auto empty =
        std::count_if(blanks.begin(), blanks.end(),
                      [](const toolkit::TextBox* blank) { return blank->text().isEmpty(); });
    // The word fill has 13 blanks: the shortcut leaves none of them empty, and without it all 13
    // stay empty.
    QCOMPARE(empty, on ? 0 : 13);
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
