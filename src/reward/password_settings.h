#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tallowmere {

// The settings text with its password line set to the hash: every other byte stays as it was,
// comments and unknown lines included. Without a password line, one is added under [print],
// and without that section, the section is added at the end.
QByteArray withPasswordLine(const QByteArray& settingsText, const QString& hash);

// Writes the hash into the settings file atomically (a new file takes the old one's place only
// once complete), keeping the file's mode; a new file gets newFileMode.
bool writePasswordLine(const QString& path, const QString& hash, QFile::Permissions newFileMode,
                       QString* error);

} // namespace tallowmere
