#include "password_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tallowmere {

namespace {

const QString passwordKey = QStringLiteral("print/password");
// Every setting the program reads, in either file.
// Every setting the program reads, in either file; "language" stands in the [General] section,
// which Qt reads as the file's top level.
const QStringList knownKeys{passwordKey, QStringLiteral("print/to-file"),
                            QStringLiteral("print/to-folder"), QStringLiteral("language")};

// "[print] password" for the key "print/password", as a teacher finds it in the file.
QString asWritten(const QString& key)
{
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return key;
    return QStringLiteral("[%1] %2").arg(key.left(slash), key.mid(slash + 1));
}

QString unknownKeyProblem(const QString& path, const QString& key)
{
    for (const QString& known : knownKeys)
        if (key.compare(known, Qt::CaseInsensitive) == 0)
            return SettingsFile::tr("%1: the setting \"%2\" is not known; names are "
                                    "case-sensitive (did you mean \"%3\"?).")
                .arg(path, asWritten(key), asWritten(known));
    QStringList known;
    for (const QString& each : knownKeys)
        known << QStringLiteral("\"%1\"").arg(asWritten(each));
    //: %3 lists the settings the program knows, each in quotes, separated by commas.
    return SettingsFile::tr("%1: the setting \"%2\" is not known (known are %3).")
        .arg(path, asWritten(key), known.join(QStringLiteral(", ")));
}

} // namespace

QString SettingsFile::pathFor(QSettings::Scope scope)
{
    return QSettings(QSettings::IniFormat, scope, QStringLiteral("Zelbrook"),
                     QStringLiteral("tallowmere"))
        .fileName();
}

SettingsFile SettingsFile::read(QSettings::Scope scope)
{
    QSettings s(QSettings::IniFormat, scope, QStringLiteral("Zelbrook"),
                QStringLiteral("tallowmere"));
    // Only this file: the organisation-wide and the other scope's files are not ours to read.
    s.setFallbacksEnabled(false);
    SettingsFile file;
    file.path = s.fileName();
    if (s.status() != QSettings::NoError) {
        file.problems << tr("%1 cannot be read.").arg(file.path);
        return file;
    }
    for (const QString& key : s.allKeys())
        if (!knownKeys.contains(key))
            file.problems << unknownKeyProblem(file.path, key);
    if (s.contains(passwordKey))
        file.password = s.value(passwordKey).toString();
    return file;
}

namespace {

struct Line {
    QByteArray text;   // without its ending
    QByteArray ending; // "\n", "\r\n" or nothing on a last line without one
};

QList<Line> splitLines(const QByteArray& text)
{
    QList<Line> lines;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype feed = text.indexOf('\n', from);
        const qsizetype end = feed < 0 ? text.size() : feed;
        Line line{text.mid(from, end - from), feed < 0 ? QByteArray() : QByteArray("\n")};
        if (line.text.endsWith('\r') && feed >= 0) {
            line.text.chop(1);
            line.ending = "\r\n";
        }
        lines << line;
        from = end + 1;
    }
    return lines;
}

bool isSectionHeader(const QByteArray& line)
{
    const QByteArray t = line.trimmed();
    return t.startsWith('[') && t.contains(']');
}

bool isPrintSection(const QByteArray& line)
{
    return line.trimmed() == "[print]";
}

bool isPasswordLine(const QByteArray& line)
{
    const QByteArray t = line.trimmed();
    return t.startsWith("password") && t.mid(8).trimmed().startsWith('=');
}

} // namespace

QByteArray withPasswordLine(const QByteArray& settingsText, const QString& hash)
{
    // Quoted as QSettings itself writes a value, so the file reads back the same either way.
    const QByteArray passwordLine = "password=\"" + hash.toLatin1() + '"';
    QList<Line> lines = splitLines(settingsText);
    const QByteArray newline =
        !lines.isEmpty() && lines.first().ending == "\r\n" ? QByteArray("\r\n") : "\n";
    bool inPrint = false;
    bool replaced = false;
    qsizetype printHeader = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (isSectionHeader(lines[i].text)) {
            inPrint = isPrintSection(lines[i].text);
            if (inPrint && printHeader < 0)
                printHeader = i;
        } else if (inPrint && isPasswordLine(lines[i].text)) {
            lines[i].text = passwordLine;
            replaced = true;
        }
    }
    if (!replaced) {
        if (printHeader < 0) {
            if (!lines.isEmpty() && lines.last().ending.isEmpty())
                lines.last().ending = newline;
            lines << Line{"[print]", newline};
            printHeader = lines.size() - 1;
        }
        if (lines[printHeader].ending.isEmpty())
            lines[printHeader].ending = newline;
        lines.insert(printHeader + 1, Line{passwordLine, newline});
    }
    QByteArray text;
    for (const Line& line : lines)
        text += line.text + line.ending;
    return text;
}

bool writePasswordLine(const QString& path, const QString& hash, QFile::Permissions newFileMode,
                       QString* error)
{
    const auto fail = [&](const QString& why) {
        *error = SettingsFile::tr("Could not write %1: %2").arg(path, why);
        return false;
    };
    QByteArray old;
    const QFileInfo info(path);
    const bool exists = info.exists();
    if (exists) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(file.errorString());
        old = file.readAll();
    } else if (!QDir().mkpath(info.absolutePath())) {
        return fail(SettingsFile::tr("its folder cannot be made"));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // The school's file must stay readable to every pupil's account, a user's to that user:
    // whatever the file was, it stays.
    if (!file.setPermissions(exists ? info.permissions() : newFileMode))
        return fail(file.errorString());
    file.write(withPasswordLine(old, hash));
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace tallowmere
