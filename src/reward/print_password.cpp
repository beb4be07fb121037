#include "print_password.h"

#include "key_derivation.h"
#include "password_settings.h"
#include "secret_prompt.h"
#include "state/pupil_state.h"
#include "state/settings_table.h"
#include "toolkit/dialogs.h"
#include "toolkit/screens.h"

#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QThread>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace tallowmere {

namespace {

const QString scheme = QStringLiteral("pbkdf2-sha256");
constexpr int keyLength = 32;
constexpr int saltLength = 16;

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
    if (!number || h.iterations < 1 || h.iterations > PrintPassword::maximumIterations || !salt ||
        salt.decoded.isEmpty() || !key || key.decoded.size() != keyLength)
        return std::nullopt;
    h.salt = salt.decoded;
    h.key = key.decoded;
    return h;
}

// The windows stay as they are while a key is derived: no click, key or close reaches them,
// and the pointer says that the program is busy.
class InputBlocker : public QObject {
public:
    InputBlocker()
    {
        QCoreApplication::instance()->installEventFilter(this);
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~InputBlocker() override
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::restoreOverrideCursor();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return true;
        case QEvent::Close:
            // The window manager's close button waits too; the program's own closing does not.
            if (!event->spontaneous())
                return false;
            event->ignore();
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

// The derivation takes a noticeable moment at today's iteration counts, so the GUI thread
// runs its event loop meanwhile and the windows keep painting.
std::optional<QByteArray> deriveWhileWindowsPaint(const QByteArray& password, const Hash& hash)
{
    const auto derive = [&] {
        return KeyDerivation::pbkdf2Sha256(password, hash.salt, hash.iterations, keyLength);
    };
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return derive();
    std::optional<QByteArray> key;
    const std::unique_ptr<QThread> worker(QThread::create([&] { key = derive(); }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    const toolkit::Screens::Wait waiting;
    const InputBlocker blocked;
    worker->start();
    loop.exec();
    worker->wait();
    return key;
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

struct PasswordInForce {
    std::optional<Hash> hash;
    QStringList problems;
};

// The school's password wins; a user's applies only where the school set none; the delivered
// one where neither did. A problem in either file fails closed: a typo must not bring back the
// delivered password.
PasswordInForce passwordInForce()
{
    const Settings settings = Settings::read();
    PasswordInForce inForce;
    inForce.problems = settings.problems();
    inForce.hash = decode(settings.value(setting::password));
    if (!inForce.hash)
        inForce.problems << PrintPassword::tr("%1: the printing password setting is damaged.")
                                .arg(settings.source(setting::password));
    return inForce;
}

// Where a scope's password goes.
QString settingsPathFor(QSettings::Scope scope)
{
    return scope == QSettings::SystemScope ? schoolSettingsPath() : pupilSettingsPath();
}

void tellStandardError(const QStringList& lines)
{
    for (const QString& line : lines)
        std::fprintf(stderr, "tallowmere: %s\n", line.toLocal8Bit().constData());
}

qsizetype characterCount(const QString& text)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (characters.toNextBoundary() != -1)
        ++count;
    return count;
}

// QSettings takes the user's folder from XDG_CONFIG_HOME or HOME, and without either it would
// write under the root folder.
bool userSettingsFolderKnown()
{
    return QDir::isAbsolutePath(qEnvironmentVariable("XDG_CONFIG_HOME")) ||
           QDir::isAbsolutePath(qEnvironmentVariable("HOME"));
}

// Why a password for this scope would not be stored or would not count, or empty.
QString refusalForScope(QSettings::Scope scope)
{
    if (scope == QSettings::SystemScope)
        return {};
    if (!userSettingsFolderKnown())
        return PrintPassword::tr("HOME is not set, so this user has no settings folder; nothing "
                                 "was changed.");
    const Settings settings = Settings::read();
    const SettingsFile& school = settings.school();
    if (school.values.contains(QLatin1String(setting::password)))
        return PrintPassword::tr("The school's printing password in %1 is in force on this "
                                 "computer, so a password for this user alone would not count; "
                                 "nothing was changed. The school's password is changed with: "
                                 "sudo tallowmere --set-print-password --system")
            .arg(school.path);
    // A school's file that cannot be read, or holds a misspelt password line, may well mean a
    // school's password that is meant to be in force.
    if (!school.problems.isEmpty())
        return PrintPassword::tr("The school's settings file must be put right first; nothing "
                                 "was changed.") +
               QLatin1Char('\n') + school.problems.join(QLatin1Char('\n'));
    return {};
}

// The typed line as the new password, or why it cannot be one.
QString refusalForPassword(const std::optional<QByteArray>& line, QString* password)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(line.value_or(QByteArray()));
    if (utf8.hasError())
        return PrintPassword::tr("The printing password is not valid UTF-8 text; nothing was "
                                 "changed.");
    *password = normaliseTyped(text);
    if (password->isEmpty())
        return PrintPassword::tr("The printing password must not be empty; nothing was changed.");
    // A typed answer with a NUL in it is never right, so such a password could never be typed.
    if (password->contains(QChar(0)))
        return PrintPassword::tr("The printing password must not contain a NUL character; "
                                 "nothing was changed.");
    if (characterCount(*password) < PrintPassword::minimumLength)
        return PrintPassword::tr("The printing password must be at least %1 characters long; "
                                 "nothing was changed.")
            .arg(PrintPassword::minimumLength);
    return {};
}

} // namespace

QStringList PrintPassword::settingsProblems()
{
    return passwordInForce().problems;
}

PrintPassword::Check PrintPassword::check(const QString& typed)
{
    const PasswordInForce inForce = passwordInForce();
    if (!inForce.problems.isEmpty()) {
        tellStandardError(inForce.problems);
        return Check::SettingDamaged;
    }
    // HMAC pads its key with zero bytes, so a password with NULs after it would pass for the
    // password itself; no password holds a NUL.
    if (typed.contains(QChar(0)))
        return Check::Wrong;
    const std::optional<QByteArray> key = deriveWhileWindowsPaint(typed.toUtf8(), *inForce.hash);
    if (!key) {
        tellStandardError({KeyDerivation::unavailableReason()});
        return Check::Unavailable;
    }
    return sameKey(*key, inForce.hash->key) ? Check::Right : Check::Wrong;
}

QString PrintPassword::encode(const QString& password, int iterations)
{
    QByteArray salt(saltLength, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()),
                                          saltLength / sizeof(quint32));
    const std::optional<QByteArray> key =
        KeyDerivation::pbkdf2Sha256(password.toUtf8(), salt, iterations, keyLength);
    if (!key)
        return {};
    return QStringLiteral("%1$%2$%3$%4")
        .arg(scheme)
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(key->toBase64()));
}

bool PrintPassword::store(const QString& password, QSettings::Scope scope, QString* error)
{
    const QString hash = encode(password);
    if (hash.isEmpty()) {
        *error = KeyDerivation::unavailableReason();
        return false;
    }
    // The school's file is read by every pupil's account, which only ever finds the salted
    // hash in it; a user's own file is that user's alone.
    const QFile::Permissions newFileMode =
        scope == QSettings::SystemScope
            ? QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther
            : QFile::ReadOwner | QFile::WriteOwner;
    return writePasswordLine(settingsPathFor(scope), hash, newFileMode, error);
}

int PrintPassword::setFromCommandLine(QSettings::Scope scope, int input, QTextStream& messages)
{
    const QString refused = refusalForScope(scope);
    if (!refused.isEmpty()) {
        messages << refused << Qt::endl;
        return EXIT_FAILURE;
    }
    QString password;
    const QString unusable =
        refusalForPassword(readSecretLine(input, tr("New printing password: ")), &password);
    if (!unusable.isEmpty()) {
        messages << unusable << Qt::endl;
        return EXIT_FAILURE;
    }
    if (isatty(input)) {
        QString again;
        refusalForPassword(readSecretLine(input, tr("Type it again: ")), &again);
        if (again != password) {
            messages << tr("The two passwords differ; nothing was changed.") << Qt::endl;
            return EXIT_FAILURE;
        }
    }
    QString error;
    if (!store(password, scope, &error)) {
        messages << error << Qt::endl << tr("Nothing was changed.") << Qt::endl;
        return EXIT_FAILURE;
    }
    messages << tr("The printing password is set in %1.").arg(settingsPathFor(scope)) << Qt::endl;
    const QStringList problems = settingsProblems();
    if (!problems.isEmpty())
        messages << tr("Nothing can be printed until this is put right:") << Qt::endl
                 << problems.join(QLatin1Char('\n')) << Qt::endl;
    return EXIT_SUCCESS;
}

namespace {

void tellSettingsDamaged(const QStringList& problems)
{
    //: Told instead of asking for the printing password when a settings file has a fault; the
    //: faults follow, one a line, each naming its file and setting.
    toolkit::dialogs().message(
        {.text = PrintPassword::tr("The settings have a fault, so nothing can be printed. Please "
                                   "tell your teacher.") +
                 QStringLiteral("\n\n") + problems.join(QLatin1Char('\n')),
         .title = PrintPassword::tr("Printing"),
         .icon = toolkit::Icon::Stop});
}

} // namespace

bool askForPrintingPassword()
{
    using namespace toolkit;
    // Nobody is asked for a password that could not be checked.
    if (const QStringList problems = PrintPassword::settingsProblems(); !problems.isEmpty()) {
        tellSettingsDamaged(problems);
        return false;
    }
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
            tellSettingsDamaged(PrintPassword::settingsProblems());
            return false;
        case PrintPassword::Check::Unavailable:
            dialogs().message(
                {.text = PrintPassword::tr("The printing password cannot be checked on this "
                                           "computer, so nothing can be printed. Please tell "
                                           "your teacher.") +
                         QStringLiteral("\n\n") + KeyDerivation::unavailableReason(),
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
