#pragma once

#include <QString>

// Paths as text. Both kinds of slash separate folders; nothing here touches the disk.
namespace dms {

/// The folder with a backslash at its end, unless it is empty or already ends in a separator.
QString withSeparator(const QString& folder);
QString joinPath(const QString& folder, const QString& relative);
/// Without the separator at its end; empty for a bare name.
QString folderOf(const QString& path);
QString fileNameOf(const QString& path);
QString stemOf(const QString& path);
/// Without the point.
QString extensionOf(const QString& path);
/// Replaces the extension, or adds one.
QString withExtension(const QString& path, const QString& extension);
/// Adds the extension to a path that has none, and leaves any other path as it is.
QString withDefaultExtension(const QString& path, const QString& extension);
/// Whether `name` can be one file's or folder's name on every system that shares the data folder: not empty,
/// free of separators, control characters and <>:"|?*, not ending in a point or a blank (so neither "." nor
/// ".."), and no device name such as CON, NUL, COM1 or LPT1, with or without an extension.
bool isValidFileName(const QString& name);
/// Whether the name, without its extension, is one of the devices that every folder has on some systems.
bool isDeviceName(const QString& name);

}  // namespace dms
