#pragma once

#include "platform/tables/data_session.h"

// The reader of layout files: a file is restored into each list of the sample workshop that keeps its grid in
// one, and the list is worked and closed.
namespace dms::fuzz {

inline constexpr auto kLayoutTable = "layout.akx";
inline constexpr auto kLayoutMemo = "layout.fpt";

/// The file that the stock list writes when it closes.
void makeLayouts(DataSession& session);
/// A short file for a list of a few columns, with filter conditions.
void makeListLayout(DataSession& session);
/// Throws when every list refused the file, or when one of them reported an error.
void useLayouts(DataSession& session);

}  // namespace dms::fuzz
