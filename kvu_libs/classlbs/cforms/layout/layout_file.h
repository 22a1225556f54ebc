#pragma once

#include "kvu_libs/classlbs/cforms/layout/layout_properties.h"
#include "platform/suite/context.h"

namespace dms {

/// The layout of one form: the user's file `<name>.akx` and the shipped default `form_def\<name>.akx`
/// (docs/layout-files.md). Any form can use it:
///
///     LayoutProperties properties;
///     properties.add("lnViewExp", lnViewExp);
///     LayoutFile file(context(), "prn_set", LayoutFile::Fields::WithoutKind);
///     file.load(properties);        // at the start
///     file.save(properties.rows()); // at the end
///
/// A user's file that is damaged is replaced by an empty one; a shipped default is only ever read.
class LayoutFile {
public:
    /// Whether the user's file has the field `TYP`. A file is read with or without it.
    enum class Fields { WithKind, WithoutKind };
    /// Which file is read when both exist.
    enum class Preference { UsersFile, ShippedDefault };
    enum class Outcome {
        Unavailable,  ///< the file could not be opened; nothing was restored or shown
        Rejected,     ///< a row could not be applied
        Loaded,
    };

    /// An empty `folder` is Context::userFolder(). The folder is made when it is missing.
    LayoutFile(const Context& context, const QString& name, Fields fields = Fields::WithKind,
               const QString& folder = {});

    const QString& userPath() const { return userPath_; }
    /// Whether read() with that preference reads the user's own file, which may also be written.
    bool readsUsersFile(Preference preference = Preference::UsersFile) const {
        return pathToRead(preference) == userPath_;
    }

    // These three leave no file open, and the selected work area as it was.

    /// Applies the rows of one kind in their order, up to the first that fails. After a failure the user is
    /// told, and the file, if it is the user's own, is removed.
    Outcome load(const LayoutProperties& properties, Preference preference = Preference::UsersFile,
                 int kind = LayoutRow::kForm) const;
    /// All rows, for a form that replays them in its own way. Without either file, an empty user's file is
    /// made. Nothing when the file cannot be opened.
    std::optional<std::vector<LayoutRow>> read(Preference preference = Preference::UsersFile) const;
    /// Replaces the rows of the user's file. False, with nothing written, when that cannot be opened.
    bool save(const std::vector<LayoutRow>& rows) const;

    /// Opens a layout file exclusively and selects it; null when it cannot be opened.
    Cursor* open_akx(const QString& path) const;
    /// The same for the user's file, which is made or emptied.
    Cursor* set_akx() const;
    /// Adds rows to a file that one of those two has opened.
    static void append(Cursor& file, const std::vector<LayoutRow>& rows);

    /// Learns why a file did not open or a row failed.
    std::function<void(const Error&)> onError;
    /// True for a row whose failure does not keep the rows behind it from being applied.
    std::function<bool(const LayoutRow&)> goesOnAfter;

private:
    QString pathToRead(Preference preference) const;
    std::optional<std::vector<LayoutRow>> readRows(const QString& path) const;
    Cursor& openChecked(const QString& path) const;
    Cursor& createEmpty(const QString& path) const;
    bool replay(const LayoutProperties& properties, const std::vector<LayoutRow>& rows, int kind) const;
    bool attempt(const std::function<void()>& action) const;

    const Context& context_;
    Fields fields_;
    QString userPath_;
    QString shippedPath_;
};

}  // namespace dms
