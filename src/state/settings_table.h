#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>
#include <span>

namespace tallowmere {

// The program's settings stand in two INI files: the school's, one for the whole computer at a
// fixed place, and each pupil's own (~/.config/Zelbrook/tallowmere.ini). A setting is a row of
// settingsTable(); the reader, the check for misspelt names, the manual page and the packaged
// school file all follow that table.

// Whose file may give a setting its value.
enum class SetBy { School, SchoolOrPupil };
// Whose value counts where both files hold one.
enum class Wins { School, Pupil };
// What a value that does not pass its row's test does.
enum class Slip {
    FallsBack,  // the next file's value counts, then the default, as if it were not there
    IsReported, // it is a damaged setting, and the value counts as written
};

struct SettingRow {
    // As Qt names it: "print/password" for password in [print]; a key of [General] stands alone.
    const char* key;
    // What it is for, in a few words.
    const char* meaning;
    // In force where no file gives one.
    const char* defaultValue;
    SetBy setBy;
    Wins wins;
    // Null: every value passes.
    bool (*passes)(const QString& value) = nullptr;
    Slip slip = Slip::FallsBack;
};

// The keys the program asks for.
namespace setting {
inline constexpr char password[] = "print/password";
inline constexpr char toFile[] = "print/to-file";
inline constexpr char toFolder[] = "print/to-folder";
inline constexpr char language[] = "language";
inline constexpr char hiddenShortcuts[] = "hidden-shortcuts";
} // namespace setting

std::span<const SettingRow> settingsTable();
// The row of a key, or null.
const SettingRow* settingRow(const QString& key);

// "[print] password" for "print/password" and "[General] language" for "language", as a
// teacher finds them in the file.
QString settingAsWritten(const QString& key);

// Where the school's file is: a fixed path chosen when the program is built, never one taken
// from the environment, so that no pupil can point the program at a file of their own.
QString schoolSettingsPath();
// Where each user's own file is.
QString pupilSettingsPath();
// For tests in this process only: the files at other places, until resetSettingsState().
// Nothing outside the program's own code can reach them.
void useSchoolSettingsFile(const QString& path);
void usePupilSettingsFile(const QString& path);
void resetSettingsState();

// One of the two files as the program reads it: its own keys only, never the other merged in.
struct SettingsFile {
    Q_DECLARE_TR_FUNCTIONS(SettingsFile)

public:
    QString path;
    // The table's keys that the file holds (an empty value counts as one).
    QMap<QString, QString> values;
    // What is wrong with the file, one sentence each, naming the file and the setting but never
    // a setting's value.
    QStringList problems;

    // A file that is not a plain file (a FIFO, a folder, a device, or a link to one) is not
    // opened at all: reading it could wait for ever.
    static SettingsFile read(const QString& path, SetBy whose);
};

// Both files as read now, and each setting's value in force by the table's rules.
class Settings {
public:
    static Settings read();

    // The value in force, or the row's default.
    QString value(const char* key) const;
    // The file whose value is in force, or empty for the default.
    QString source(const char* key) const;
    // Both files' problems, the school's first.
    QStringList problems() const;

    const SettingsFile& school() const { return school_; }
    const SettingsFile& pupil() const { return pupil_; }

private:
    const SettingsFile* holder(const SettingRow& row) const;

    SettingsFile school_;
    SettingsFile pupil_;
};

// The hidden shortcuts of the diagram and of the word fill work unless the school switched
// them off.
bool hiddenShortcutsOn();

// Tells what is wrong with the settings, if anything, on standard error and in a box, so that
// a misspelt name is found when the program starts rather than when a page is to be printed.
void reportSettingsProblems();

} // namespace tallowmere
