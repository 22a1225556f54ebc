#pragma once

#include <QHash>

#include "platform/office/sheet.h"
#include "platform/reports/page.h"

namespace dms {

/// The XML of an OpenDocument file, in the pieces that its flat and its zipped form share.
struct OpenDocument {
    QString kind;  ///< "text" or "spreadsheet"
    QString pageLayout;
    QString body;

    /// The name of an automatic style, which is made when it is new. `attributes` and `properties` are XML.
    QString style(const QString& family, const QString& properties, const QString& attributes = {});
    /// The same for a number or date format; `element` is "number:number-style" or "number:date-style".
    QString dataStyle(const QString& element, const QString& parts);
    const QString& styles() const { return styles_; }

private:
    QString named(const QString& element, const QString& attributes, const QString& content);

    QString styles_;
    QHash<QString, QString> names_;
};

OpenDocument openDocumentText(const Document& document);
OpenDocument openDocumentSpreadsheet(const Sheet& sheet);

/// Pieces that both kinds use.
namespace odf {

QString length(double points);
/// Escaped, and with the blanks spelled out that XML would drop.
QString characters(const QString& text);
QString textProperties(const TextStyle& style);

}  // namespace odf
}  // namespace dms
