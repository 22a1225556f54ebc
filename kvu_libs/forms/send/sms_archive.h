#pragma once

#include <QSet>

#include "platform/suite/context.h"
#include "platform/tables/guards.h"

namespace dms {

/// The SMS messages that the host has sent, read from `smsarch`. A row belongs to a contact when its number
/// contains the contact without its blanks; no row belongs to an empty one.
class SmsArchive {
public:
    /// Opens the table for as long as it lives, and throws when that fails.
    explicit SmsArchive(Context& context);

    /// Meant for every keystroke: only the first call reads the table.
    bool hasMessagesTo(const QString& contact);
    /// When, by whom and what was sent, the last message first.
    QString history(const QString& contact);

private:
    Context& context_;
    OpenTables tables_;
    Cursor& smsarch_;
    std::optional<QSet<QString>> numbers_;
};

}  // namespace dms
