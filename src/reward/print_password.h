#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QString>

namespace tallowmere {

// The teacher's printing password. It lives in the settings only as a salted PBKDF2-HMAC-SHA256
// hash: the school's system-wide file, overridden by a per-user one, and when neither sets it,
// the hash delivered with the program. The clear password is never stored, shown or logged.
class PrintPassword {
    Q_DECLARE_TR_FUNCTIONS(PrintPassword)

public:
    enum class Check { Right, Wrong, SettingDamaged };

    // Compares a typed (already normalised) answer with the password in force, in constant
    // time over the derived keys.
    static Check check(const QString& typed);

    // The setting's text for a password: "pbkdf2-sha256$iterations$salt$key" in base64.
    static QString encode(const QString& password, int iterations = defaultIterations);
    // Writes the hash of a new password to the per-user or the system-wide settings.
    static bool store(const QString& password, QSettings::Scope scope, QString* error);

    // The command behind --set-print-password: reads the new password from the terminal
    // without echo (or from standard input), refuses an empty one and stores its hash.
    static int setFromCommandLine(QSettings::Scope scope);

    static QSettings settings(QSettings::Scope scope = QSettings::UserScope);

    static constexpr int defaultIterations = 100000;
    static const char* const settingKey;
};

// Asks for the printing password as often as the pupil retries: true once it is right; false
// when the pupil cancels, leaves the box empty, or the setting is damaged.
bool askForPrintingPassword();

} // namespace tallowmere
