/*
 * Runs a conversion script through the separate runner program and turns its answer into a Record.
 * The script goes to the runner's standard input and the memory bound is its argument, while the
 * time bound is kept here by waiting and then killing. How the process ended is judged first, and
 * only then its JSON answer.
 */
#include "servisw/forms/import/sources/conversion_script.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "platform/values/error.h"

namespace dms {
namespace {

constexpr char kRunner[] = "import_script_runner";
// Must equal the code with which the runner exits when an allocation fails.
constexpr int kRunnerOutOfMemory = 3;
constexpr int kStartMs = 10'000;

QString runnerPath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(kRunner);
}

Error tooLong() {
    return Error(kAborted, "Převodní skript běžel příliš dlouho a byl přerušen.");
}

Error tooLarge(const ScriptBounds& bounds) {
    return Error(
        kAborted,
        QString("Převodní skript potřeboval víc než %1 MB paměti a byl přerušen.").arg(bounds.mebibytes));
}

// Each element is an array of name and value, which keeps the script's order; a QJsonObject would
// sort the names. Values of other types are left out.
Record propertiesOf(const QJsonArray& pairs) {
    Record properties;
    for (const QJsonValue& pair : pairs) {
        const QString name = pair[0].toString();
        const QJsonValue value = pair[1];
        if (value.isString())
            properties.set(name, value.toString());
        else if (value.isBool())
            properties.set(name, value.toBool() ? 1 : 0);
        else if (value.isDouble())
            properties.set(name, Decimal::fromDouble(value.toDouble()));
    }
    return properties;
}

}  // namespace

Record runConversionScript(const QString& script, const ScriptBounds& bounds) {
    QProcess runner;
    runner.setProgram(runnerPath());
    runner.setArguments({QString::number(bounds.mebibytes)});
    runner.start();
    if (!runner.waitForStarted(kStartMs))
        throw Error(kFileNotFound,
                    QString("Převodní skript nelze spustit: program %1 chybí vedle tohoto programu, nebo jej "
                            "nelze spustit.")
                        .arg(kRunner),
                    kRunner);
    runner.write(script.toUtf8());
    // The runner reads to the end of its input before it starts the script; with the channel open
    // it would wait until its time ran out.
    runner.closeWriteChannel();
    if (!runner.waitForFinished(static_cast<int>(bounds.time.count()))) {
        runner.kill();
        // Lets the killed process end before `runner` is destroyed.
        runner.waitForFinished();
        throw tooLong();
    }
    // Comes before the output is parsed, which a runner out of memory may have left empty or cut
    // short.
    if (runner.exitStatus() != QProcess::NormalExit || runner.exitCode() == kRunnerOutOfMemory)
        throw tooLarge(bounds);  // the runner has nothing else that could end it so

    const QJsonObject answer = QJsonDocument::fromJson(runner.readAllStandardOutput()).object();
    // A script that returns nothing still passes: its answer {"properties":[]} is not an empty
    // object and gives an empty Record.
    if (runner.exitCode() != 0 || answer.isEmpty())
        throw Error(kOperationFailed, "Převodní skript skončil, aniž by vrátil výsledek.");
    if (answer.contains("error"))
        throw Error(kSyntaxError, QString("Chyba v převodním skriptu na řádku %1: %2")
                                      .arg(answer.value("line").toInt())
                                      .arg(answer.value("error").toString()));
    return propertiesOf(answer.value("properties").toArray());
}

}  // namespace dms
