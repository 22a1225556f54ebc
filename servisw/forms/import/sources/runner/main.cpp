// Runs one conversion script in a process of its own, whose address space is bounded, so that a script that
// takes memory without end fails here and not in the program that asked.
//
// The script comes on standard input, in UTF-8; the only argument is the memory that it may take, in MiB.
// Standard output receives a JSON object: "properties", the pairs of name and value of the texts, numbers and
// truth values of the object that the script returned, or "error" and "line". When the memory runs out, the
// process ends with code 3 or is killed by the system; the caller bounds the time.

#include <sys/resource.h>

#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QJSEngine>
#include <QJSValueIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstdio>
#include <new>

namespace {

constexpr int kOutOfMemory = 3;
constexpr qint64 kMebibyte = 1024 * 1024;

/// The address space that the process holds now.
qint64 addressSpace() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    return QString(status.readAll()).section("VmSize:", 1).section("kB", 0, 0).trimmed().toLongLong() * 1024;
}

bool boundMemory(qint64 mebibytes) {
    const qint64 now = addressSpace();
    if (now < 0)
        return false;
    const rlimit limit{.rlim_cur = static_cast<rlim_t>(now + mebibytes * kMebibyte),
                       .rlim_max = static_cast<rlim_t>(now + mebibytes * kMebibyte)};
    return setrlimit(RLIMIT_AS, &limit) == 0;
}

/// The script's first line stays line 1. Its result is copied while faults are still caught, because reading
/// a property may run more of the script.
QString asProgram(const QString& script) {
    return "(result => typeof result === 'object' ? Object.assign({}, result) : {})((function () {" + script +
           "\n})())";
}

/// Pairs of name and value, in the script's order.
QJsonArray propertiesOf(const QJSValue& object) {
    QJsonArray properties;
    for (QJSValueIterator property(object); property.next();) {
        const QJSValue value = property.value();
        if (value.isString())
            properties.append(QJsonArray{property.name(), value.toString()});
        else if (value.isBool())
            properties.append(QJsonArray{property.name(), value.toBool()});
        else if (value.isNumber() && std::isfinite(value.toNumber()))
            properties.append(QJsonArray{property.name(), value.toNumber()});
    }
    return properties;
}

QJsonObject faultOf(const QJSValue& thrown, const QStringList& stack) {
    // A frame of the stack reads "function:line:column:file".
    const int line = thrown.isError() ? thrown.property("lineNumber").toInt()
                                      : std::abs(stack.value(0).section(u':', 1, 1).toInt());
    return {{"error", thrown.toString()}, {"line", line}};
}

}  // namespace

int main(int argc, char** argv) {
    std::set_new_handler([] { _exit(kOutOfMemory); });
    QCoreApplication application(argc, argv);
    QFile input;
    if (argc != 2 || !input.open(stdin, QIODevice::ReadOnly)) {
        std::fputs("Usage: import_script_runner MiB < script.js\n", stderr);
        return 2;
    }
    const QString script = QString::fromUtf8(input.readAll());

    QJSEngine engine;
    if (!boundMemory(QByteArray(argv[1]).toLongLong()))
        return 2;
    QStringList stack;
    const QJSValue result = engine.evaluate(asProgram(script), "skript", 1, &stack);
    const QJsonObject answer = result.isError() || !stack.isEmpty()
                                   ? faultOf(result, stack)
                                   : QJsonObject{{"properties", propertiesOf(result)}};
    const QByteArray json = QJsonDocument(answer).toJson(QJsonDocument::Compact);
    return std::fwrite(json.constData(), 1, json.size(), stdout) == static_cast<size_t>(json.size()) ? 0 : 2;
}
