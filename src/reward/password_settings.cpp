/*
 * Sets the password line in an INI-style settings text and saves the result. The text is cut into
 * lines that each keep their own ending, password lines under [print] are replaced or one is
 * added, and the lines are joined again. writePasswordLine reads the old file, or makes the folder
 * for a new one, and has QSaveFile put the new text in place.
 */
#include "password_settings.h"

#include "state/settings_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tallowmere {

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
        // Only a CR directly before a line feed belongs to the ending; on a last line without a
        // feed it stays in the text, so joining gives back the same bytes.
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
    // 8 is the length of "password". The equals sign must come next, spaces aside, so "password =
    // x" matches and "password_old=x" does not.
    return t.startsWith("password") && t.mid(8).trimmed().startsWith('=');
}

} // namespace

QByteArray withPasswordLine(const QByteArray& settingsText, const QString& hash)
{
    // Quoted as QSettings itself writes a value, so the file reads back the same either way.
    const QByteArray passwordLine = "password=\"" + hash.toLatin1() + '"';
    QList<Line> lines = splitLines(settingsText);
    // Added lines take the first line's ending, so a CRLF file stays one; empty text gets a plain
    // line feed.
    const QByteArray newline =
        !lines.isEmpty() && lines.first().ending == "\r\n" ? QByteArray("\r\n") : "\n";
    bool inPrint = false;
    bool replaced = false;
    qsizetype printHeader = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (isSectionHeader(lines[i].text)) {
            inPrint = isPrintSection(lines[i].text);
            // The first [print] header is kept as the place for an added line, though password
            // lines are replaced under every such header.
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
        // A header that ends the file may lack a line break; without one here, the password would
        // run on in the header's own line.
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
    // Writes through error without a test, so callers must pass a valid pointer.
    const auto fail = [&](const QString& why) {
        *error = SettingsFile::tr("Could not write %1: %2").arg(path, why);
        return false;
    };
    QByteArray old;
    const QFileInfo info(path);
    const bool exists = info.exists();
    // Opened only once known to be a plain file: a FIFO in its place would hold the command.
    if (exists && !info.isFile())
        return fail(SettingsFile::tr("it is not a plain file"));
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
    // The result of write needs no test here: QSaveFile remembers a failed write and commit then
    // returns false. Until commit succeeds the old file stays untouched, and an early return drops
    // the temporary one.
    file.write(withPasswordLine(old, hash));
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace tallowmere
