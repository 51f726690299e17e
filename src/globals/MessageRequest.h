// A message box asked for as a plain record: the dialogues that ask the player are data, whoever shows them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tally {

/// Texts hold translation ids; the box translates them when it shows them.
struct MessageRequest {
    struct Answer {
        std::string caption;
        /// Runs when the answer is pressed, after which the box closes; none only closes it.
        std::function<void()> effect;
        /// A frame of the button icon sheet; -1 for none.
        std::int32_t icon = -1;
    };

    std::string caption;
    std::string text;
    std::vector<Answer> answers;
    /// Names the message in its analytics events; the caption does when it is empty.
    std::string statsCode;
};

using ShowMessage = std::function<void(MessageRequest)>;

} // namespace tally
