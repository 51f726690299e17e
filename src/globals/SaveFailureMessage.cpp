// The boxes that tell the player that the progress did not reach the disk, and that it did after all.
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
        return "TXID_MSG_SAVEFAILED_NOACCESS";
    case EROFS:
        return "TXID_MSG_SAVEFAILED_READONLY";
    // A file in the place of the folder, or of a folder above it, fails the folder's making or the way through it.
    case ENOTDIR:
    case EEXIST:
        return "TXID_MSG_SAVEFAILED_NOTAFOLDER";
    // A drive taken out leaves its mount point empty, or its device gone.
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return "TXID_MSG_SAVEFAILED_NODRIVE";
    case EIO:
        return "TXID_MSG_SAVEFAILED_IOERROR";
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

MessageRequest savedAfterAllMessage() {
    return MessageRequest{.caption = "TXID_MSGCAP_SAVEDAFTERALL",
                          .text = "TXID_MSG_SAVEDAFTERALL",
                          .answers = {{.caption = "TXID_MSGANS_OK"}},
                          .statsCode = "savedafterall"};
}

} // namespace tally
