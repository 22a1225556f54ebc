#pragma once

#include "platform/suite/context.h"
#include "servisw/forms/import/kinds.h"

namespace dms {

/// What each source system delivers: the table `free\prev_zdr`. Its current row is the current source, and
/// edits go straight to the table.
class SourceDefinitions {
public:
    static constexpr char kAlias[] = "prev_zdr";

    /// Opens the table in the context's session, on its first row. Makes it, brings an older structure up to
    /// date and adds the built-in sources, where that is needed.
    explicit SourceDefinitions(const Context& context);

    Cursor& table() const { return context_.session.cursor(kAlias); }
    /// Throws kNameNotFound.
    void choose(int zdr_id);
    /// Where the mapping tables lie and the file dialogs start.
    QString folder() const;

    /// A bare file name is looked for in folder().
    QString sourcePath(const ImportKind& kind) const;
    /// The kind's file ends in ".DBF" and exists.
    bool hasSourceTable(const ImportKind& kind) const;
    /// From 1.
    int startRow(const ImportKind& kind) const;
    /// Of its tables that carry no code-page mark.
    CodePage unmarkedCodePage() const;

    /// Writes the values that name a field, all or none. A text that its field would cut or garble throws.
    void update(const Record& values);

    /// The stored text or, without one, the content of the script file.
    QString script() const;
    /// Makes the script file's text the stored one, unless there is a stored one or no such file.
    void adoptScriptFile();

private:
    /// Opens the table with the current structure.
    void crea_zdr();
    /// Adds the built-in sources that are missing.
    void load_zdr();
    /// Empty when the source names none.
    QString scriptPath() const;

    const Context& context_;
};

}  // namespace dms
