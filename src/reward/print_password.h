#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QTextStream>

namespace tallowmere {

// The teacher's printing password. It lives in the settings ("[print] password") only as a
// salted PBKDF2-HMAC-SHA256 hash. The school's file counts whenever it holds one; a user's own
// file only where the school set none; and where neither does, the hash delivered with the
// program. The clear password is never stored, shown or logged.
class PrintPassword {
    Q_DECLARE_TR_FUNCTIONS(PrintPassword)

public:
    enum class Check { Right, Wrong, SettingDamaged, Unavailable };

    // Compares a typed (already normalised) answer with the password in force, in constant
    // time over the derived keys. What is wrong with the settings goes to standard error. With
    // an event loop to run, the key is derived on a worker thread while the windows go on
    // painting and take no input.
    static Check check(const QString& typed);

    // The settings' problems that make the check fail closed, one sentence each; empty when the
    // settings are sound.
    static QStringList settingsProblems();

    // The setting's text for a password: "pbkdf2-sha256$iterations$salt$key" in base64; empty
    // when libcrypto is not there to derive the key.
    static QString encode(const QString& password, int iterations = defaultIterations);
    // Writes the hash of a new password into the user's or the school's settings file,
    // changing only its password line.
    static bool store(const QString& password, QSettings::Scope scope, QString* error);

    // The command behind --set-print-password: reads the new password from the terminal
    // without echo (or from the input when it is not one), refuses one that could never be
    // typed or would not count, and stores its hash. Says what it did on the messages.
    static int setFromCommandLine(QSettings::Scope scope, int input, QTextStream& messages);

    // OWASP's figure for PBKDF2-HMAC-SHA256; older hashes at 100,000 still count.
    static constexpr int defaultIterations = 600'000;
    // Far above what a hash is made with, and low enough that a damaged value cannot hang a
    // try for long: a higher count is a damaged setting.
    static constexpr int maximumIterations = 5'000'000;
    static constexpr int minimumLength = 8;
};

// Asks for the printing password as often as the pupil retries: true once it is right; false
// when the pupil cancels, leaves the box empty, or the password cannot be checked.
bool askForPrintingPassword();

} // namespace tallowmere
