// What one run knows of a stored file that it replaces, so that it never writes over content it did not start from.
#pragma once

#include "platform/io/Files.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tally {

/// A file that exists but could not be read is not a missing one: the run's values did not start from it, and
/// writing them would destroy it. So every write asks first. While the file the run started without stays unreadable,
/// writes wait and each one tries the read again. Once it reads, or once a file appears that the run saw missing,
/// or the file lies on another drive than the one the run read or wrote (a drive mounted over the folder), the
/// run holds its writes to it until it ends, since only a new start reads that content in.
class StoredFileWatch {
public:
    enum class Verdict { replace, unread, foundLater };
    struct Look {
        Verdict verdict = Verdict::replace;
        /// Why the file is unread.
        IoError error;
        /// The verdict is new: the first failed read, or the first finding.
        bool isNew = false;
    };

    /// The run's values start from this read of the file `name`, which may be missing. Without it the first look
    /// reads the file and starts from what it finds.
    void noteStart(const ReadResult& read, std::string_view name);

    /// Whether a write may replace the file `name` now. Only a file that is there and was not the run's start holds
    /// writes back; one that cannot be looked at is left to the write, which reports its own failure.
    [[nodiscard]] Look look(const Files& files, std::string_view name);

    /// After a write of `name`, whether it succeeded or not: what is there now is the run's own.
    void noteWritten(const Files& files, std::string_view name);

private:
    enum class State { unseen, missing, onDevice, unread, foundLater };

    [[nodiscard]] Look found();

    State state = State::unseen;
    /// For `onDevice`; 0 when the system did not tell.
    std::uint64_t device = 0;
    /// For `unread`: the file whose read failed, which may be another than the one written.
    std::string unreadName;
};

} // namespace tally
