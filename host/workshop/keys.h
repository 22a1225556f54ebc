#pragma once

#include "platform/tables/data_session.h"

namespace dms {

/// Registers the functions by which the host's tables give a new row its key: `klic_sklady(name)`,
/// `klic_zakaz(name)` and `klic_vozid(name)`. Each raises the counter of that name in `sklady_id`, `zakaz_id`
/// or `vozid_id`; a counter that is missing starts at 1.
///
/// A session that has the counter table open, even exclusively, is served through that cursor and within its
/// transaction, which is also by far the quickest way to many keys. Otherwise the table is opened for the one
/// key, and no rollback takes that key back.
void registerKeyFunctions(TableEngine& engine, const QString& dataRoot);

}  // namespace dms
