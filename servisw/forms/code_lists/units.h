#pragma once

#include "platform/suite/context.h"

// The rules of the list of units. `mjed` is that table, buffered.
namespace dms {

/// Adds, in the buffer, every unit that a stock item carries and the list lacks. A list that was empty also
/// has the items' own units rewritten, at once, as codes; an item that another user holds is left alone.
void addUnitsInUse(Context& context, Cursor& mjed);

/// When no unit is the main one, makes it the first whose code begins with "KS"; in the buffer.
void proposeMainUnit(Cursor& mjed);

/// Copies of the units that are only in the buffer.
std::vector<Record> unsavedUnits(Cursor& mjed);

/// Takes out of the buffer each of the `offered` units that another user has saved meanwhile. What this user
/// has changed in it since it was offered goes to the saved unit, in the buffer.
void yieldToSavedUnits(Cursor& mjed, const std::vector<Record>& offered);

/// Commits the buffer with the current unit as the only main one. When it throws, the table and the buffer
/// are as they were.
void commitWithMainUnit(Cursor& mjed);

}  // namespace dms
