#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tallowmere {

// PBKDF2-HMAC-SHA256 from OpenSSL's libcrypto. The library is loaded the first time a key is
// derived, not at start: a pupil who never prints never pays for it.
class KeyDerivation {
public:
    // The derived key, or nothing when libcrypto cannot be loaded or refuses the inputs.
    // Safe to call from any thread.
    static std::optional<QByteArray>
    pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int keyLength);

    // Why no key can be derived on this computer, or empty when libcrypto is there.
    static QString unavailableReason();
};

} // namespace tallowmere
