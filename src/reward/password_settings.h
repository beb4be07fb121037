#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <optional>

namespace tallowmere {

// One of the two settings files, the school's (system-wide) or a user's, as the printing
// password reads it: its own file only, never the other one merged in.
struct SettingsFile {
    Q_DECLARE_TR_FUNCTIONS(SettingsFile)

public:
    QString path;
    // The password line's value, when the file has one (an empty value counts as one).
    std::optional<QString> password;
    // What is wrong with the file, one sentence each, naming the file and the setting but
    // never a setting's value.
    QStringList problems;

    static SettingsFile read(QSettings::Scope scope);
    // Where the scope's file is, whether it exists or not.
    static QString pathFor(QSettings::Scope scope);
};

// The settings text with its password line set to the hash: every other byte stays as it was,
// comments and unknown lines included. Without a password line, one is added under [print],
// and without that section, the section is added at the end.
QByteArray withPasswordLine(const QByteArray& settingsText, const QString& hash);

// Writes the hash into the settings file atomically (a new file takes the old one's place only
// once complete), keeping the file's mode; a new file gets newFileMode.
bool writePasswordLine(const QString& path, const QString& hash, QFile::Permissions newFileMode,
                       QString* error);

} // namespace tallowmere
