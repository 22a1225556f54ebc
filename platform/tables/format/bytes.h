#pragma once

#include <QtEndian>

#include "platform/os/file_system.h"
#include "platform/values/error.h"

// What the readers and writers of all three kinds of file share.
namespace dms::tables {

template <typename T>
T little(const char* at) {
    return qFromLittleEndian<T>(at);
}

template <typename T>
T big(const char* at) {
    return qFromBigEndian<T>(at);
}

template <typename T>
void putLittle(char* at, std::type_identity_t<T> number) {
    qToLittleEndian<T>(number, at);
}

template <typename T>
void putBig(char* at, std::type_identity_t<T> number) {
    qToBigEndian<T>(number, at);
}

/// Writes a number that is already in the file's byte order.
inline void writeWord(File& file, qint64 offset, quint32 word) {
    file.write(offset, QByteArrayView(reinterpret_cast<const char*>(&word), sizeof word));
}

/// Shorter than `length` at the end of the file.
inline QByteArray readBytes(const File& file, qint64 offset, qint64 length) {
    QByteArray bytes(length, Qt::Uninitialized);
    bytes.truncate(file.read(offset, {bytes.data(), size_t(length)}));
    return bytes;
}

inline QByteArrayView untilZero(QByteArrayView bytes) {
    const qsizetype end = bytes.indexOf('\0');
    return end < 0 ? bytes : bytes.first(end);
}

/// `number` is kTableDamaged, kMemoDamaged or kIndexDamaged.
inline Error damaged(int number, const QString& path, const QString& fault,
                     std::source_location where = std::source_location::current()) {
    return Error(number, QString("Soubor %1 je poškozen: %2.").arg(path, fault), path, where);
}

}  // namespace dms::tables
