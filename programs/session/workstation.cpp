/*
 * Wraps what programs need from the machine: a single running instance, sounds, free disk space
 * and mail. The functions work through the context's files, desktop and clock, and only
 * FirstInstance() leaves something behind in the context's variables.
 */
#include "programs/session/workstation.h"

#include <QUrl>

#include "platform/values/text.h"

namespace dms {
namespace {

constexpr char kDefaultDrive[] = "C:\\";
constexpr int kNoAssociatedProgram = 31;
/// Rings that follow each other more closely sound as one.
constexpr std::chrono::milliseconds kBetweenRings{250};

std::optional<qint64> freeSpaceOf(const FileSystem& files, const QString& root) {
    const bool ownDisk = upper(root) == kDefaultDrive && !files.isFolder(root);
    return files.freeSpace(ownDisk ? files.workingFolder() : root);
}

}  // namespace

bool FirstInstance(Context& context, const QString& name) {
    auto mutex = NamedMutex::tryAcquire(name);
    if (!mutex)
        return false;
    // The mutex moves into the context because a local one would end with this call and give the
    // name up.
    context.variables.instanceMutexes.push_back(std::move(mutex));
    return true;
}

void fbeep(Context& context, const QString& sound) {
    const QString file = "zvuky\\" + sound + ".waw";
    // Without the test for a blank name, the file "zvuky\.waw" would be looked for.
    if (!trim(sound).isEmpty() && context.files().isFile(file))
        context.desktop.ringWith(context.files().resolve(file));
    else
        context.desktop.bell();
}

void Chime(Context& context, int count) {
    for (int ring = 0; ring < count; ++ring) {
        // The pause stands only between rings: three rings wait twice, 500 ms in all. A count of 0
        // or less stays silent.
        if (ring > 0)
            context.clock.wait(kBetweenRings);
        context.desktop.bell();
    }
}

qint64 DiskDrive_Ready(Context& context, const QString& drive, const QString& prompt,
                       const QString& caption) {
    const QString root = trim(drive).isEmpty() ? kDefaultDrive : drive.left(1) + ":\\";
    const auto givenOr = [&](const QString& given, const QString& key) {
        return trim(given).isEmpty() ? context.text(key).replace("%1", root) : given;
    };
    for (;;) {
        // The test is whether there is an answer, not its size, so a full drive returns 0 and asks
        // nothing.
        if (const auto bytes = freeSpaceOf(context.files(), root))
            return *bytes;
        const Answer answer =
            context.desktop.show({.text = " \r" + givenOr(prompt, "00043") + QString(32, u' ') + "\r ",
                                  .title = givenOr(caption, "00044"),
                                  .icon = Icon::Warning,
                                  .buttons = Buttons::RetryCancel});
        if (answer != Answer::Retry)
            return -1;
    }
}

int StartEmail(Context& context, const QString& address) {
    // Encoding keeps the address from starting mail fields: "a?cc=b" becomes "a%3Fcc%3Db", while
    // "@" stays readable.
    const QString url = "mailto:" + QString::fromLatin1(QUrl::toPercentEncoding(address.trimmed(), "@"));
    return context.desktop.openUrl(url) ? kLastShellError + 1 : kNoAssociatedProgram;
}

}  // namespace dms
