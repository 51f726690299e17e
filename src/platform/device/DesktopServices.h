// The outside services of a desktop computer: none of them, except analytics written to the debug log.
#pragma once

#include "platform/device/OutsideServices.h"

namespace tally {

class DebugLog;

/// Nothing leaves the machine. Ads, consent, app services and the share sheet say "not supported";
/// analytics events, the user id and properties become lines of the debug log, which must outlive them.
[[nodiscard]] OutsideServices makeDesktopServices(DebugLog& log);

} // namespace tally
