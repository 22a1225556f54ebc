#pragma once

#include <QDateTime>

#include "host/workshop/folders.h"

namespace dms {

enum class Durability {
    Safe,       ///< the data is on the disk before the folder counts as filled
    Throwaway,  ///< for a folder that lives no longer than one test
};

/// Fills a data folder with the sample workshop as of `now`, unless it is filled already, and adds the
/// shipped layouts and reports that it lacks. It never replaces a file. Of several copies that start at once,
/// one does the work and the others wait for it; what a killed copy left half made is made again. Throws when
/// the folder cannot be written.
void installSampleData(const WorkshopFolders& folders, const QDateTime& now,
                       Durability durability = Durability::Safe);

}  // namespace dms
