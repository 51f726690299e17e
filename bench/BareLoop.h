// The same draw calls straight through SDL, with nothing of the game in between: the yardstick of a frame.
#pragma once

#include "RecordingBackend.h"

#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace tally::bench {

class BareLoop {
public:
    /// A software renderer of that size with each call's atlas uploaded once.
    BareLoop(int width, int height, std::vector<DrawCall> recorded);
    ~BareLoop();
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;

    /// Clears, submits every call and presents.
    void frame();

private:
    std::vector<DrawCall> calls;
    std::vector<SDL_Texture*> textures;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

} // namespace tally::bench
