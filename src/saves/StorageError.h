// A failure to read or write the player's stored data, as it is reported to analytics.
#pragma once

#include <functional>
#include <string>

namespace tally {

struct StorageError {
    /// "ERROR_IN_LOADARFROMFILE", "ERROR_IN_SAVEAR2FILE" or "ERROR_IN_DOFLUSH".
    std::string errorType;
    /// The file concerned; empty for the storage record.
    std::string path;
    /// The system's error number, 0 when the fault is in the data.
    int errorId = 0;
    std::string errorName;
    std::string errorMessage;
    /// Where in the program it happened, in place of a stack trace.
    std::string stackTrace;
};

using StorageErrorReporter = std::function<void(const StorageError&)>;

/// Why a save was not written over a stored file: it could not be read, so the run started without it; or it can be
/// read now, or it appeared, after the run started without it.
enum class KeptProgress { unread, foundLater };

/// Told of a stored file that the run keeps its writes off, at each write held back; `error` says why it was unread.
using KeptProgressTeller = std::function<void(KeptProgress kept, const StorageError& error)>;

} // namespace tally
