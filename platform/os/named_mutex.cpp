/*
 * Claims a name by binding a local socket to an address made from it; the system refuses a second
 * bind of that address until the first socket is closed.
 */
#include "platform/os/named_mutex.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <algorithm>
#include <cerrno>

#include "platform/values/error.h"

namespace dms {

// The name is that of an abstract socket: it leaves no file behind and belongs to no user's folder.
std::unique_ptr<NamedMutex> NamedMutex::tryAcquire(const QString& name) {
    const auto failure = [&name](int cause) {
        return Error(kOperationFailed,
                     QString("Zámek %1 nelze vytvořit (chyba systému %2).").arg(name).arg(cause), name);
    };
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        throw failure(errno);
    // Owns the descriptor from here on, so the throw and the null return below close it too.
    std::unique_ptr<NamedMutex> mutex(new NamedMutex(descriptor));

    sockaddr_un address{.sun_family = AF_UNIX};
    const QByteArray key =
        "dms-" + QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex();
    // The first byte stays zero, which marks the address as abstract. Hashing gives a key of 68
    // characters however long the name is, so it fits.
    std::ranges::copy(key, address.sun_path + 1);
    if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return mutex;
    if (errno != EADDRINUSE)
        throw failure(errno);
    return nullptr;
}

NamedMutex::~NamedMutex() {
    ::close(descriptor_);
}

}  // namespace dms
