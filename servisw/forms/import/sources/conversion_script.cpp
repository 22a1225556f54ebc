#include "servisw/forms/import/sources/conversion_script.h"

#include <QJSEngine>
#include <QJSValueIterator>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/values/error.h"

namespace dms {
namespace {

/// Interrupts the engine unless the returned thread is dropped within the limit.
std::jthread startWatchdog(QJSEngine& engine, std::chrono::milliseconds limit) {
    return std::jthread([&engine, limit](std::stop_token finished) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_for(lock, finished, limit, [] { return false; });
        if (!finished.stop_requested())
            engine.setInterrupted(true);
    });
}

/// The script's first line stays line 1. Its result is copied while faults are still caught and the time is
/// still watched, because reading a property may run more of the script.
QString asProgram(const QString& script) {
    return "(result => typeof result === 'object' ? Object.assign({}, result) : {})((function () {" + script +
           "\n})())";
}

Error scriptFault(const QJSValue& thrown, const QStringList& stack) {
    // A frame of the stack reads "function:line:column:file".
    const int line = thrown.isError() ? thrown.property("lineNumber").toInt()
                                      : std::abs(stack.value(0).section(u':', 1, 1).toInt());
    return Error(kSyntaxError,
                 QString("Chyba v převodním skriptu na řádku %1: %2").arg(line).arg(thrown.toString()));
}

Record propertiesOf(const QJSValue& object) {
    Record properties;
    for (QJSValueIterator property(object); property.next();) {
        const QJSValue value = property.value();
        if (value.isString())
            properties.set(property.name(), value.toString());
        else if (value.isBool())
            properties.set(property.name(), value.toBool() ? 1 : 0);
        else if (value.isNumber() && std::isfinite(value.toNumber()))
            properties.set(property.name(), Decimal::fromDouble(value.toNumber()));
    }
    return properties;
}

}  // namespace

Record runConversionScript(const QString& script, std::chrono::milliseconds limit) {
    QJSEngine engine;
    const std::jthread watchdog = startWatchdog(engine, limit);
    QStringList stack;
    const QJSValue result = engine.evaluate(asProgram(script), "skript", 1, &stack);
    if (engine.isInterrupted())
        throw Error(kAborted, "Převodní skript běžel příliš dlouho a byl přerušen.");
    if (result.isError() || !stack.isEmpty())
        throw scriptFault(result, stack);
    return propertiesOf(result);
}

}  // namespace dms
