#pragma once

#include "platform/suite/context.h"

namespace dms {

/// The texts that one user has searched for, the latest first. Between searches they are kept in the table
/// `frmsearch.src` in the user's folder. A file that cannot be read or written costs only the history: the
/// error goes to the log.
class SearchHistory {
public:
    static constexpr int kKept = 15;

    /// Reads the file.
    explicit SearchHistory(const Context& context);

    const QStringList& texts() const { return texts_; }
    /// False for an empty text, and for one that is there already.
    bool add(const QString& text);
    /// Writes the first kKept texts, and marks the one that equals `current`.
    void save(const QString& current) const;

private:
    QString path() const;

    const Context& context_;
    QStringList texts_;
};

}  // namespace dms
