#pragma once

#include <QByteArray>
#include <QString>
#include <exception>
#include <source_location>

namespace dms {

/// Error numbers. Users and the host's log see them, so they never change.
enum ErrorNumber : int {
    kFileNotFound = 1,
    kFileInUse = 3,  ///< already open in this data session
    kEndOfFile = 4,  ///< no current row
    kRecordOutOfRange = 5,
    kTypeMismatch = 9,
    kSyntaxError = 10,
    kInvalidArgument = 11,
    kNameNotFound = 12,  ///< no such field, variable or function
    kAliasNotFound = 13,
    kNotATable = 15,
    kAliasInUse = 24,
    kNoOrder = 26,  ///< a seek without an index order
    kNumericOverflow = 39,
    kMemoDamaged = 41,
    kNoTableSelected = 52,
    kTableLocked = 108,
    kRecordLocked = 109,
    kNotExclusive = 110,
    kReadOnly = 111,
    kIndexDamaged = 114,
    kInvalidPath = 202,
    kOperationFailed = 1098,  ///< anything that has no number of its own
    kReadFailed = 1104,
    kWriteFailed = 1105,
    kDivisionByZero = 1307,
    kPendingChanges = 1545,
    kNullNotAllowed = 1581,
    kUpdateConflict = 1585,
    kTagNotFound = 1683,
    kAccessDenied = 1705,
    kDuplicateKey = 1884,
    kAborted = 2071,  ///< raised by our own code to leave a guarded block
    kTableDamaged = 2091,
};

/// The one exception type. Its text is Czech and fit to be shown to the user.
class Error : public std::exception {
public:
    /// `subject` is the file, alias or name that the error is about, where there is one.
    Error(int number, QString text, QString subject = {},
          std::source_location where = std::source_location::current());

    /// The exception being handled, as an Error. Call it only inside a catch block.
    static Error current(std::source_location where = std::source_location::current());

    int number() const { return number_; }
    const QString& text() const { return text_; }
    const QString& subject() const { return subject_; }
    /// The function that raised it, as `Class::function`.
    QString procedure() const;
    int line() const { return static_cast<int>(where_.line()); }
    const char* what() const noexcept override { return what_.constData(); }

private:
    int number_;
    QString text_;
    QString subject_;
    std::source_location where_;
    QByteArray what_;
};

}  // namespace dms
