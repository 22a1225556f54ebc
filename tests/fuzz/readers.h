#pragma once

#include <QMap>
#include <QTemporaryDir>

#include "platform/tables/data_session.h"

namespace dms::fuzz {

/// One of the readers of outside input, set up to be fed arbitrary bytes. The bytes take the place of one
/// file, or of a table and its memo file, among sound ones; the reader then uses all of them as a program
/// would. It may refuse them with an Error. Anything else, be it a crash or a hang, is a fault.
class Reader {
public:
    static QStringList names();
    /// Needs a QApplication. Throws std::out_of_range for an unknown name.
    explicit Reader(const QString& name);

    /// Inputs that it accepts.
    const QByteArrayList& seeds() const { return seeds_; }
    /// Gives the text of the Error that refused the input; empty when there was none.
    QString feed(const QByteArray& input);

    struct Kind;

private:
    void emptyFolder();

    const Kind& kind_;
    QTemporaryDir folder_;
    FileSystem files_{folder_.path()};
    QMap<QString, QByteArray> soundFiles_;
    QByteArrayList seeds_;
};

}  // namespace dms::fuzz
