// Writing and reading the global save array: the account data controllers' blocks, one after the other.
#pragma once

#include <memory>
#include <span>

namespace tally {

class PlayersDataController;
class SaveArray;

using DataControllers = std::span<const std::shared_ptr<PlayersDataController>>;

/// Writes the block count at index 0, every controller's block from index 1 and five closing zeros. The array is
/// never cut, so what a longer earlier layout left behind the zeros stays.
void writeGlobalSaveArray(DataControllers controllers, SaveArray& ar);

/// Lets as many controllers read their blocks as the array says it holds; the others keep their values. A count
/// beyond the controllers, as only a damaged copy holds, reads no further blocks.
void readGlobalSaveArray(DataControllers controllers, const SaveArray& ar);

} // namespace tally
