// Prints every built-in task, one tab-separated line each: list key, index, n, explanation, hint and the
// accepted phrases as the board gets them, joined by "|".
#include "gameplay/numbers/NumbersBallanser.h"
#include "gameplay/numbers/TaskPhrases.h"
#include "platform/loop/Random.h"

#include <iostream>

int main() {
    using namespace tally;
    const auto catalogue = Ballanser::create<NumbersBallanser>();
    // Expressions written in words and digit runs give the same phrases whatever the seed.
    Random random(0);
    for (const TaskList& list : builtInTaskLists()) {
        for (std::size_t index = 0; index < list.tasks.size(); ++index) {
            const TaskRecord& task = list.tasks[index];
            std::cout << list.key << '\t' << index << '\t' << task.n << '\t' << task.expl.value_or("") << '\t'
                      << task.hint.value_or("") << '\t';
            const auto phrases = acceptedPhrasesOf(task, catalogue->alphabet4LetterTokens, random);
            for (std::size_t i = 0; i < phrases.size(); ++i) {
                std::cout << (i > 0 ? "|" : "") << phrases[i];
            }
            std::cout << '\n';
        }
    }
    return std::cout.good() ? 0 : 1;
}
