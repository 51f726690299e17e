// The box that tells the player that saved progress is kept safe from this run's saves, and what to do about it.
#include "globals/KeptProgressMessage.h"

#include <cerrno>
#include <string>

namespace tally {

namespace {

/// The system's own words are in the log and the error report; the box stays in the player's language.
std::string unreadReasonOf(const StorageError& error) {
    return error.errorId == EACCES || error.errorId == EPERM ? "TXID_MSG_SAVEUNREAD_NOACCESS"
                                                             : "TXID_MSG_SAVEUNREAD_OTHER";
}

} // namespace

MessageRequest keptProgressMessage(KeptProgress kept, const StorageError& error, std::string_view folder) {
    const bool unread = kept == KeptProgress::unread;
    return MessageRequest{.caption = unread ? "TXID_MSGCAP_SAVEUNREAD" : "TXID_MSGCAP_SAVEFOUND",
                          .text = (unread ? unreadReasonOf(error) : std::string("TXID_MSG_SAVEFOUND")) +
                                  "\nTXID_MSG_SAVEFOLDER " + std::string(folder),
                          .answers = {{.caption = "TXID_MSGANS_OK"}},
                          .statsCode = unread ? "saveunread" : "savefound"};
}

} // namespace tally
