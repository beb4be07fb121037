/*
 * Turns two INI files into one value per setting, with the rules for each setting taken from its
 * row in a table. SettingsFile::read keeps the text of known keys and gathers problems as
 * sentences; Settings holds the result for both files. Its value() and source() both ask holder()
 * which file counts, so they agree, and without one they give the row's default and an empty path.
 * Settings are not cached: every Settings::read() goes back to the files. The two test paths are
 * the state that lasts between calls.
 */
#include "settings_table.h"

#include "toolkit/dialogs.h"

#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <array>
#include <cstdio>

namespace tallowmere {

namespace {

// QLocale turns a name it cannot read into the C locale, so that result means no language was
// named. An empty value fails too, and an empty language line in the pupil's file thus leaves the
// school's in force.
bool namesALanguage(const QString& value)
{
    const QString name = value.trimmed();
    return !name.isEmpty() && QLocale(name).language() != QLocale::C;
}

// The match is exact: "True" or "1" fails, is reported as damaged, and still counts as written,
// which hiddenShortcutsOn() takes as off.
bool isTrueOrFalse(const QString& value)
{
    return value == QLatin1String("true") || value == QLatin1String("false");
}

// Adding a setting is adding its row; the manual page, the packaged school file and their tests
// follow this table.
const std::array table{
    SettingRow{
        .key = setting::password,
        .meaning = "the printing password's salted hash, as --set-print-password writes it",
        // The hash of the password delivered with the program, for schools that set none.
        .defaultValue = "pbkdf2-sha256$600000$jvtGqZ+jBlZM9krQxlImSg==$"
                        "znpZy2lAf2eNfPOPywWPHkaapVtOOlISk3J5zOiodA8=",
        .setBy = SetBy::SchoolOrPupil,
        .wins = Wins::School,
    },
    SettingRow{
        .key = setting::toFile,
        .meaning = "the PDF file the summary page is printed into instead of on the printer",
        .defaultValue = "",
        .setBy = SetBy::SchoolOrPupil,
        .wins = Wins::School,
    },
    SettingRow{
        .key = setting::toFolder,
        .meaning = "the results folder where each summary page is filed as a new PDF",
        .defaultValue = "",
        .setBy = SetBy::SchoolOrPupil,
        .wins = Wins::School,
    },
    SettingRow{
        .key = setting::language,
        .meaning = "the language of the program's texts, instead of the computer's",
        .defaultValue = "",
        .setBy = SetBy::SchoolOrPupil,
        .wins = Wins::Pupil,
        // A pupil's slip ("deutsch") leaves the school's choice, not the computer's.
        .passes = namesALanguage,
    },
    SettingRow{
        .key = setting::hiddenShortcuts,
        .meaning = "whether the diagram's and the word fill's hidden shortcuts work",
        .defaultValue = "true",
        .setBy = SetBy::School,
        .wins = Wins::School,
        .passes = isTrueOrFalse,
        // Anything but "true" switches them off: a school that wrote something meant that.
        .slip = Slip::IsReported,
    },
};

// Empty means no override, and the path functions then give the real place.
QString& schoolPathForTests()
{
    static QString path;
    return path;
}

QString& pupilPathForTests()
{
    static QString path;
    return path;
}

// The known setting a misspelt name most likely means: the same name in another case, or the
// same name in another section.
const SettingRow* meantRow(const QString& key, bool* sameButCase)
{
    // The whole table is searched for a difference in case before sections are ignored, so the
    // closer match wins whatever the order of the rows.
    for (const SettingRow& row : table) {
        if (QLatin1String(row.key).compare(key, Qt::CaseInsensitive) == 0) {
            *sameButCase = true;
            return &row;
        }
    }
    // For "printer/to-file" the last part is "to-file", which finds "print/to-file". A key without
    // a slash is its own last part, so "password" under [General] finds "print/password".
    const QString name = key.section(QLatin1Char('/'), -1);
    for (const SettingRow& row : table) {
        if (QString::fromLatin1(row.key)
                .section(QLatin1Char('/'), -1)
                .compare(name, Qt::CaseInsensitive) == 0) {
            *sameButCase = false;
            return &row;
        }
    }
    return nullptr;
}

// The path, the key and the suggestion go in through a single arg() call, which fills the markers
// together: a "%2" inside a path or key stays as it is. The setting's value is left out of the
// sentence.
QString unknownKeyProblem(const QString& path, const QString& key)
{
    bool sameButCase = false;
    if (const SettingRow* meant = meantRow(key, &sameButCase)) {
        const QString known = settingAsWritten(QLatin1String(meant->key));
        if (sameButCase)
            return SettingsFile::tr("%1: the setting \"%2\" is not known; names are "
                                    "case-sensitive (did you mean \"%3\"?).")
                .arg(path, settingAsWritten(key), known);
        return SettingsFile::tr(R"(%1: the setting "%2" is not known (did you mean "%3"?).)")
            .arg(path, settingAsWritten(key), known);
    }
    QStringList known;
    for (const SettingRow& row : table)
        known << QStringLiteral("\"%1\"").arg(settingAsWritten(QLatin1String(row.key)));
    //: %3 lists the settings the program knows, each in quotes, separated by commas.
    return SettingsFile::tr("%1: the setting \"%2\" is not known (known are %3).")
        .arg(path, settingAsWritten(key), known.join(QStringLiteral(", ")));
}

// QSettings reads an unquoted value with a comma as a list.
QString asText(const QVariant& value)
{
    // A path such as /home/a,b.pdf arrives as the two strings "/home/a" and "b.pdf"; joining them
    // with the comma restores it.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

} // namespace

std::span<const SettingRow> settingsTable()
{
    return table;
}

// Case matters here, so "Print/password" has no row and goes on to unknownKeyProblem().
const SettingRow* settingRow(const QString& key)
{
    for (const SettingRow& row : table)
        if (key == QLatin1String(row.key))
            return &row;
    return nullptr;
}

QString settingAsWritten(const QString& key)
{
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return QStringLiteral("[General] %1").arg(key);
    // The first slash ends the section name; a later one stays in the key, so "a/b/c" becomes "[a]
    // b/c".
    return QStringLiteral("[%1] %2").arg(key.left(slash), key.mid(slash + 1));
}

QString schoolSettingsPath()
{
    if (!schoolPathForTests().isEmpty())
        return schoolPathForTests();
    return QStringLiteral(TALLOWMERE_SCHOOL_SETTINGS);
}

QString pupilSettingsPath()
{
    if (!pupilPathForTests().isEmpty())
        return pupilPathForTests();
    // Where QSettings puts a user's file, found without making one: a QSettings made for the
    // user's scope would read that file, and the system's through the environment, at once.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Zelbrook/tallowmere.ini");
}

// An empty path removes the override, just as resetSettingsState() does for both files.
void useSchoolSettingsFile(const QString& path)
{
    schoolPathForTests() = path;
}

void usePupilSettingsFile(const QString& path)
{
    pupilPathForTests() = path;
}

void resetSettingsState()
{
    schoolPathForTests().clear();
    pupilPathForTests().clear();
}

SettingsFile SettingsFile::read(const QString& path, SetBy whose)
{
    SettingsFile file;
    file.path = path;
    const QFileInfo info(path);
    // exists() follows links, so a link whose target is gone also looks missing. A file that is
    // simply absent is normal and gives no problem; the broken link goes on to be reported below.
    if (!info.exists() && !info.isSymLink())
        return file;
    if (!info.exists()) {
        file.problems << tr("%1 cannot be read.").arg(path);
        return file;
    }
    // This must come before the QSettings is made, since that opens the path.
    if (!info.isFile()) {
        file.problems << tr("%1 is not a plain file, so it is not read.").arg(path);
        return file;
    }
    const QSettings s(path, QSettings::IniFormat);
    // A file that fails here gives no values at all, so the other file or the defaults decide.
    if (s.status() != QSettings::NoError) {
        file.problems << tr("%1 cannot be read.").arg(path);
        return file;
    }
    for (const QString& key : s.allKeys()) {
        const SettingRow* row = settingRow(key);
        if (!row) {
            file.problems << unknownKeyProblem(path, key);
            continue;
        }
        // holder() does not look at setBy. Leaving the value out here is what stops a pupil's
        // hidden-shortcuts from counting when the school's file has no such line.
        if (row->setBy == SetBy::School && whose != SetBy::School) {
            file.problems << tr("%1: the setting \"%2\" counts only in the school's settings "
                                "file, %3.")
                                 .arg(path, settingAsWritten(key), schoolSettingsPath());
            continue;
        }
        const QString value = asText(s.value(key));
        // The value is still stored after the report, because a row with Slip::IsReported counts
        // as written. A failed value of a FallsBack row is stored without a report, and holder()
        // passes over it.
        if (row->slip == Slip::IsReported && row->passes && !row->passes(value))
            file.problems
                << tr("%1: the setting \"%2\" is damaged.").arg(path, settingAsWritten(key));
        file.values.insert(key, value);
    }
    return file;
}

Settings Settings::read()
{
    Settings settings;
    settings.school_ = SettingsFile::read(schoolSettingsPath(), SetBy::School);
    settings.pupil_ = SettingsFile::read(pupilSettingsPath(), SetBy::SchoolOrPupil);
    return settings;
}

// Tries the winning side's file, then the other. With language "deutsch" from the pupil and "de"
// from the school, the pupil's comes first but fails the test, so the school's file is returned. A
// row without a test counts even when empty: an empty to-file line in the school's file hides the
// pupil's. The pointer leads into this Settings and lasts no longer than it does.
const SettingsFile* Settings::holder(const SettingRow& row) const
{
    const QString key = QLatin1String(row.key);
    const auto counts = [&](const SettingsFile& file) {
        const auto value = file.values.constFind(key);
        return value != file.values.cend() &&
               (row.slip == Slip::IsReported || !row.passes || row.passes(*value));
    };
    const SettingsFile& first = row.wins == Wins::School ? school_ : pupil_;
    const SettingsFile& second = row.wins == Wins::School ? pupil_ : school_;
    if (counts(first))
        return &first;
    if (counts(second))
        return &second;
    return nullptr;
}

// The key must have a row in the table, as those in namespace setting do; the assertion checks
// this in debug builds, and the row is used straight after it.
QString Settings::value(const char* key) const
{
    const SettingRow* row = settingRow(QLatin1String(key));
    Q_ASSERT(row);
    const SettingsFile* file = holder(*row);
    return file ? file->values.value(QLatin1String(key)) : QLatin1String(row->defaultValue);
}

QString Settings::source(const char* key) const
{
    const SettingRow* row = settingRow(QLatin1String(key));
    Q_ASSERT(row);
    const SettingsFile* file = holder(*row);
    return file ? file->path : QString();
}

QStringList Settings::problems() const
{
    return school_.problems + pupil_.problems;
}

// Reads both files on every call, so an edit to the school's file takes effect at the next
// question. With no line there, the default "true" leaves the shortcuts on.
bool hiddenShortcutsOn()
{
    return Settings::read().value(setting::hiddenShortcuts) == QLatin1String("true");
}

void reportSettingsProblems()
{
    const QStringList problems = Settings::read().problems();
    if (problems.isEmpty())
        return;
    // The lines go to standard error before the box is requested, in the local encoding that a
    // terminal expects.
    for (const QString& line : problems)
        std::fprintf(stderr, "tallowmere: %s\n", line.toLocal8Bit().constData());
    //: Shown as the program starts when a settings file has a misspelt or damaged setting; the
    //: settings' problems follow, one a line.
    toolkit::dialogs().message({.text = SettingsFile::tr("The settings have a fault, so some of "
                                                         "them may not be as the school set "
                                                         "them. Please tell your teacher.") +
                                        QStringLiteral("\n\n") + problems.join(QLatin1Char('\n')),
                                .icon = toolkit::Icon::Stop});
}

} // namespace tallowmere
