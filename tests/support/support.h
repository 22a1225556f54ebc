#pragma once

#include <gmock/gmock.h>

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <ostream>

#include "platform/values/error.h"
#include "platform/values/value.h"

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QDate& date, std::ostream* out) {
    *out << date.toString(Qt::ISODate).toStdString();
}

namespace dms {

inline void PrintTo(const Decimal& number, std::ostream* out) {
    *out << number.toString().toStdString();
}
inline void PrintTo(const Value& value, std::ostream* out) {
    *out << value.debugText().toStdString();
}

/// A folder of one test, removed with everything in it afterwards.
class TempFolder {
public:
    QString path() const { return folder_.path(); }
    QString operator/(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
};

/// The absolute path of a file of this repository.
QString sourcePath(const QString& relative);

/// Runs a program to its end and gives its standard output. The test fails unless it exits with 0.
QString runProgram(const QString& program, const QStringList& arguments);

/// Runs Python source with the system's interpreter, which has the independent readers.
QString runPython(const QString& source, const QStringList& arguments = {});

/// The number of the Error that `action` throws; 0 when it throws none.
int errorNumberOf(const std::function<void()>& action);

}  // namespace dms
