/*
 * Helpers that run outside programs, locate files of the repository and turn thrown errors into
 * numbers.
 */
#include "tests/support/support.h"

#include <QProcess>

namespace dms {

QString sourcePath(const QString& relative) {
    return DMS_SOURCE_FOLDER "/" + relative;
}

QString runProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Gives up after four minutes. The failure does not stop the test, and whatever was printed is
    // still returned.
    const bool ended = process.waitForFinished(240'000);
    if (!ended || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << " failed (" << process.errorString().toStdString() << "):\n"
                      << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString runPython(const QString& source, const QStringList& arguments) {
    // UTF-8 mode fits the decoding in runProgram().
    return runProgram("/usr/bin/python3", QStringList{"-X", "utf8", "-c", source} + arguments);
}

int errorNumberOf(const std::function<void()>& action) {
    try {
        // Exceptions of types other than Error pass through to the caller.
        action();
    } catch (const Error& error) {
        return error.number();
    }
    return 0;
}

}  // namespace dms
