// The box that tells the player that the progress did not reach the disk.
#include "globals/SaveFailureMessage.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace tally {

namespace {

std::string reasonOf(const StorageError& error) {
    switch (error.errorId) {
    case ENOSPC:
    case EDQUOT:
        return "TXID_MSG_SAVEFAILED_NOSPACE";
    case EACCES:
    case EPERM:
    case EROFS:
        return "TXID_MSG_SAVEFAILED_NOACCESS";
    default:
        // The report's message names the file half-written beside the save; the system's word for the error is
        // what the player can act on.
        return "TXID_MSG_SAVEFAILED_OTHER " +
               (error.errorId != 0 ? std::string(std::strerror(error.errorId)) : error.errorMessage);
    }
}

} // namespace

MessageRequest saveFailureMessage(const StorageError& error, std::string_view folder) {
    return MessageRequest{.caption = "TXID_MSGCAP_SAVEFAILED",
                          .text = reasonOf(error) + "\nTXID_MSG_SAVEFOLDER " + std::string(folder),
                          .answers = {{.caption = "TXID_MSGANS_OK"}},
                          .statsCode = "savefailed"};
}

} // namespace tally
