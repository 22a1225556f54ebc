#pragma once

#include <QHash>
#include <functional>
#include <vector>

#include "platform/values/formats.h"

namespace dms {

/// Every path in a layout file begins with this.
inline constexpr QStringView kFormPrefix = u"ThisForm.";

/// One row of a layout file.
struct LayoutRow {
    enum Kind { kForm = 0, kFindBar = 1 };

    QString path;   ///< `VLASTNOST`, such as "ThisForm.togrid.FontSize"
    QString value;  ///< `HODNOTA`
    int kind = kForm;

    bool operator==(const LayoutRow&) const = default;
};

/// A value as a layout file holds it: whole numbers, ".T." and ".F.", "CTOD([31.12.2026])", texts as they
/// are.
QString layoutText(const Value& value, const Formats& formats = {});
/// The reverse. Throws kTypeMismatch.
Value layoutValue(const QString& text, Value::Type type, const Formats& formats = {});

/// The properties that a form keeps in its layout file, in the order in which they are written. A file can
/// reach nothing else, and nothing in it is evaluated. Make the list for one load or one save.
class LayoutProperties {
public:
    using Read = std::function<Value()>;
    /// Gets a value of the type that Read gives at that moment. It throws to refuse the value.
    using Write = std::function<void(const Value&)>;

    /// `path` is what stands behind kFormPrefix. Without `saved`, the row is accepted but not written.
    void add(const QString& path, Read read, Write write, bool saved = true);
    void add(const QString& path, int& variable);
    void add(const QString& path, bool& variable);
    void add(const QString& path, QString& variable);
    /// For properties that make sense only together, such as the order of columns.
    void afterRestoring(std::function<void()> step);

    std::vector<LayoutRow> rows(const Formats& formats = {}, int kind = LayoutRow::kForm) const;

    /// Whether a row's path names one of the properties, in any letter case.
    bool accepts(const LayoutRow& row) const;
    /// Sets the row's property to its trimmed value; an empty value changes nothing. Throws kNameNotFound,
    /// kTypeMismatch, or what the property throws.
    void apply(const LayoutRow& row, const Formats& formats = {}) const;
    /// Runs the steps of afterRestoring(), all of them, and throws what the first refused. Call it behind the
    /// last apply(), also when that failed.
    void finish() const;

private:
    struct Property {
        QString path;
        Read read;
        Write write;
        bool saved;
    };

    std::vector<Property> properties_;
    QHash<QString, size_t> byPath_;
    std::vector<std::function<void()>> finalSteps_;
};

/// A control, such as the find bar, that keeps rows of its own in its form's layout file.
class LayoutMember {
public:
    virtual ~LayoutMember() = default;

    /// `path` leads from the form to the control, such as "Cpageframe1.Page1.Find_cnt1".
    virtual void addLayoutProperties(LayoutProperties& properties, const QString& path) = 0;
};

}  // namespace dms
