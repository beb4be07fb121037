/*
 * Derives keys by calling OpenSSL functions looked up at run time, so the program starts even
 * where libcrypto is absent. Both public methods go through crypto(), which loads the library on
 * first use and keeps the outcome, good or bad, for the rest of the run.
 */
#include "key_derivation.h"

#include <QCoreApplication>
#include <QLibrary>

namespace tallowmere {

namespace {

// The two entry points of libcrypto that PBKDF2-HMAC-SHA256 needs, declared as OpenSSL 3 does;
// the digest is only ever passed back to the library.
using Pbkdf2Hmac = int (*)(const char* password, int passwordLength, const unsigned char* salt,
                           int saltLength, int iterations, const void* digest, int keyLength,
                           unsigned char* key);
using Sha256 = const void* (*)();

// An empty problem means both pointers are set; otherwise at least one is null and neither may be
// called.
struct Crypto {
    Pbkdf2Hmac pbkdf2 = nullptr;
    Sha256 sha256 = nullptr;
    QString problem;
};

Crypto loadCrypto()
{
    // The major version passed here makes QLibrary look for libcrypto.so.3 rather than an
    // unversioned name.
    Crypto crypto;
    // Never unloaded: the library stays for the rest of the run once it has been asked for.
    QLibrary library(QStringLiteral("crypto"), 3);
    if (!library.load()) {
        crypto.problem =
            QCoreApplication::translate("KeyDerivation",
                                        "The OpenSSL library libcrypto.so.3 (package libssl3) "
                                        "cannot be loaded: %1")
                .arg(library.errorString());
        return crypto;
    }
    // resolve() gives null for a missing symbol and otherwise an untyped function pointer, so each
    // cast must match the library's real signature exactly.
    crypto.pbkdf2 = reinterpret_cast<Pbkdf2Hmac>(library.resolve("PKCS5_PBKDF2_HMAC"));
    crypto.sha256 = reinterpret_cast<Sha256>(library.resolve("EVP_sha256"));
    if (!crypto.pbkdf2 || !crypto.sha256)
        crypto.problem =
            QCoreApplication::translate(
                "KeyDerivation", "The OpenSSL library %1 lacks PKCS5_PBKDF2_HMAC or EVP_sha256.")
                .arg(library.fileName());
    return crypto;
}

const Crypto& crypto()
{
    // A local static is initialised once even when several threads arrive together; the others
    // wait. A failed load is kept too, so installing the library helps only after a restart.
    static const Crypto loaded = loadCrypto();
    return loaded;
}

} // namespace

std::optional<QByteArray> KeyDerivation::pbkdf2Sha256(const QByteArray& password,
                                                      const QByteArray& salt, int iterations,
                                                      int keyLength)
{
    const Crypto& c = crypto();
    if (!c.problem.isEmpty())
        return std::nullopt;
    // Left unfilled because the library writes all keyLength bytes; on failure the buffer is
    // dropped unread.
    QByteArray key(keyLength, Qt::Uninitialized);
    const int done = c.pbkdf2(password.constData(), static_cast<int>(password.size()),
                              reinterpret_cast<const unsigned char*>(salt.constData()),
                              static_cast<int>(salt.size()), iterations, c.sha256(), keyLength,
                              reinterpret_cast<unsigned char*>(key.data()));
    // OpenSSL reports success as 1. A refusal here leaves problem empty, so unavailableReason()
    // does not explain it.
    if (done != 1)
        return std::nullopt;
    return key;
}

// Asking for the reason loads the library if no key has been derived yet.
QString KeyDerivation::unavailableReason()
{
    return crypto().problem;
}

} // namespace tallowmere
