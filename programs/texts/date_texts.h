#pragma once

#include <QDateTime>

// Dates from and to texts. What cannot be read gives the empty date or date-time.
namespace dms {

/// Mode 1, the only one, reads "1-Jan-2005": the month in English, or as its number.
QDate date_conv(const QString& text, int mode);

/// The day at a time written "hh:mm:ss". Each part is read at its fixed place; one without digits is 0.
QDateTime DTTOT(QDate date, const QString& time);

/// "2026-03-16"; the empty date is "   0-00-00".
QString DtoXml(QDate date);
/// "2026-03-16T09:30:00.000+01:00", with that offset in summer too, as those who receive it expect. Empty for
/// the empty date-time.
QString DTtoXml(const QDateTime& moment);

/// The birth date in a Czech birth number without its slash, of somebody who is born by `today`.
QDate birthDate(const QString& birthNumber, QDate today);

}  // namespace dms
