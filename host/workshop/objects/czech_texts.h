#pragma once

#include <QHash>

#include "platform/suite/host_objects.h"

namespace dms {

/// `goLn`, answering from `texts_cs.txt`. A key without a text answers with itself.
class CzechTexts : public LanguageService {
public:
    struct Entry {
        QString key;
        QString text;
    };

    CzechTexts();

    /// The lines of the built-in file, in order. Throws kSyntaxError for one that has no key.
    static std::vector<Entry> entries();

    QString PP(const QString& key) const override { return PS(key); }
    QString PS(const QString& key) const override { return texts_.value(key.toUpper(), key); }

private:
    QHash<QString, QString> texts_;
};

}  // namespace dms
