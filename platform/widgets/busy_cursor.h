#pragma once

// The busy cursor, for work that may keep the user waiting longer than a moment: a wait for a lock, a report
// being laid out, a check or a rebuild over many rows, an import.
//
//     const BusyCursor busy;
//     rebuildStockItem(...);
//
// A dialog that is opened meanwhile shows the ordinary cursor, since it waits for the user and not the other
// way round.
namespace dms {

/// Shows the busy cursor over every window of the program from its construction to its end. Guards may nest:
/// the cursor goes with the outermost one. For the user-interface thread only.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

/// Gives the ordinary cursor back for as long as it lives, while a dialog waits for the user; nothing when no
/// busy cursor is shown.
class AskingUser {
public:
    AskingUser();
    ~AskingUser();
    AskingUser(const AskingUser&) = delete;
    AskingUser& operator=(const AskingUser&) = delete;

private:
    bool pushed_;
};

}  // namespace dms
