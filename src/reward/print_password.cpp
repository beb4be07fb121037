#include "print_password.h"

#include "shell/pupil_state.h"
#include "toolkit/dialogs.h"

#include <QCoreApplication>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace tallowmere {

const char* const PrintPassword::settingKey = "print/password";

namespace {

// The hash of the password delivered with the program, for schools that have not set one.
const char* const deliveredPassword =
    "pbkdf2-sha256$100000$ayu8i2ZkN7eIWzvcNSMpow==$IbfjHSOyxgyjZD4ga2aUaDelEhYiq6aL286zivAj6z4=";

const QString scheme = QStringLiteral("pbkdf2-sha256");
constexpr int keyLength = 32;
constexpr int saltLength = 16;
// Far above anything a school would set, and low enough that a damaged value cannot hang us.
constexpr int maximumIterations = 10'000'000;

struct Hash {
    int iterations = 0;
    QByteArray salt;
    QByteArray key;
};

std::optional<Hash> decode(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != scheme)
        return std::nullopt;
    bool number = false;
    Hash h;
    h.iterations = parts[1].toInt(&number);
    const auto strict = QByteArray::AbortOnBase64DecodingErrors;
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), strict);
    const auto key = QByteArray::fromBase64Encoding(parts[3].toLatin1(), strict);
    if (!number || h.iterations < 1 || h.iterations > maximumIterations || !salt ||
        salt.decoded.isEmpty() || !key || key.decoded.size() != keyLength)
        return std::nullopt;
    h.salt = salt.decoded;
    h.key = key.decoded;
    return h;
}

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              iterations, keyLength);
}

// Equal keys take as long to compare as unequal ones.
bool sameKey(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

// Reads one line from the terminal with echo off, or from standard input when it is not one.
QString readSecretLine(const QString& prompt)
{
    const bool terminal = isatty(STDIN_FILENO);
    termios saved{};
    if (terminal) {
        std::fputs(prompt.toLocal8Bit().constData(), stderr);
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fputs("\n", stderr);
    }
    return QString::fromStdString(line);
}

} // namespace

QSettings PrintPassword::settings(QSettings::Scope scope)
{
    return QSettings(QSettings::IniFormat, scope, QStringLiteral("Zelbrook"),
                     QStringLiteral("tallowmere"));
}

PrintPassword::Check PrintPassword::check(const QString& typed)
{
    const QSettings s = settings();
    // A settings file that cannot be read may hold the school's own password: falling back to
    // the delivered one would let that one print.
    if (s.status() != QSettings::NoError)
        return Check::SettingDamaged;
    const QVariant stored = s.value(QLatin1String(settingKey));
    const QString text =
        stored.isValid() ? stored.toString() : QString::fromLatin1(deliveredPassword);
    const std::optional<Hash> hash = decode(text);
    if (!hash)
        return Check::SettingDamaged;
    // HMAC pads its key with zero bytes, so a password with NULs after it would pass for the
    // password itself; no password holds a NUL.
    if (typed.contains(QChar(0)))
        return Check::Wrong;
    return sameKey(derive(typed, hash->salt, hash->iterations), hash->key) ? Check::Right
                                                                           : Check::Wrong;
}

QString PrintPassword::encode(const QString& password, int iterations)
{
    QByteArray salt(saltLength, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()),
                                          saltLength / sizeof(quint32));
    return QStringLiteral("%1$%2$%3$%4")
        .arg(scheme)
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()),
             QString::fromLatin1(derive(password, salt, iterations).toBase64()));
}

bool PrintPassword::store(const QString& password, QSettings::Scope scope, QString* error)
{
    QSettings s = settings(scope);
    s.setValue(QLatin1String(settingKey), encode(password));
    s.sync();
    if (s.status() != QSettings::NoError) {
        *error = tr("Could not write %1.").arg(s.fileName());
        return false;
    }
    return true;
}

int PrintPassword::setFromCommandLine(QSettings::Scope scope)
{
    QTextStream err(stderr);
    const QString password = normaliseTyped(readSecretLine(tr("New printing password: ")));
    if (password.isEmpty()) {
        err << tr("The printing password must not be empty; nothing was changed.") << '\n';
        return EXIT_FAILURE;
    }
    // A typed answer with a NUL in it is never right, so such a password could never be typed.
    if (password.contains(QChar(0))) {
        err << tr("The printing password must not contain a NUL character; nothing was changed.")
            << '\n';
        return EXIT_FAILURE;
    }
    if (isatty(STDIN_FILENO) && normaliseTyped(readSecretLine(tr("Type it again: "))) != password) {
        err << tr("The two passwords differ; nothing was changed.") << '\n';
        return EXIT_FAILURE;
    }
    QString error;
    if (!store(password, scope, &error)) {
        err << error << '\n';
        return EXIT_FAILURE;
    }
    err << tr("The printing password is set in %1.").arg(settings(scope).fileName()) << '\n';
    return EXIT_SUCCESS;
}

bool askForPrintingPassword()
{
    using namespace toolkit;
    //: The prompt of the box where the teacher types the printing password; the next text
    //: follows two lines below it.
    const QString prompt =
        PrintPassword::tr("Please enter the printing password.") + QStringLiteral("\n\r\n\r\n\r") +
        PrintPassword::tr("(ask your teacher what the password is if you do not know.)");
    for (;;) {
        const QString typed = normaliseTyped(dialogs().input({.prompt = prompt, .masked = true}));
        if (typed.isEmpty())
            return false;
        switch (PrintPassword::check(typed)) {
        case PrintPassword::Check::Right:
            return true;
        case PrintPassword::Check::SettingDamaged:
            dialogs().message(
                {.text = PrintPassword::tr("The printing password setting is damaged, so nothing "
                                           "can be printed. Please tell your teacher."),
                 .title = PrintPassword::tr("Printing"),
                 .icon = Icon::Stop});
            return false;
        case PrintPassword::Check::Wrong:
            break;
        }
        //: Told when the typed printing password is wrong; the box offers Retry and Cancel.
        const Answer again = dialogs().message({.text = PrintPassword::tr("That was not right!"),
                                                .title = PrintPassword::tr("NO!"),
                                                .buttons = Buttons::RetryCancel,
                                                .icon = Icon::Stop,
                                                .defaultButton = Answer::Retry});
        if (again != Answer::Retry)
            return false;
    }
}

} // namespace tallowmere
