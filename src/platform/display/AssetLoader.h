// Loads folders of atlases and sounds in the background of the loop, and hands out what they hold by name.
#pragma once

#include "platform/display/Texture.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

class Audio;
class EventLoop;
class Files;
class ImageDecoder;
class Sound;

/// A folder holds atlases (NAME.json beside the picture it names) and sounds (NAME.wav); other files are
/// passed over. Each file is read in a turn of its own, so the frames go on while a folder loads.
/// The files, loop, decoder and audio must outlive the loader; the decoder also outlives the drawing of its atlases,
/// which read and decode their files when they are first drawn and again when a device needs them once more.
class AssetLoader {
public:
    struct Callbacks {
        /// The share of the queue's files done, from 0 to 1, after each file.
        std::function<void(double)> onProgress;
        std::function<void()> onComplete;
        /// One call per file that could not be loaded; the load goes on without it.
        std::function<void(const std::string&)> onError;
    };

    /// `log` is told of a picture that was replaced since it was loaded, which is then not drawn.
    AssetLoader(const Files& files, EventLoop& loop, const ImageDecoder& decoder, Audio& audio,
                std::function<void(std::string_view)> log = {});
    ~AssetLoader();
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    /// How much of a picture is read when its atlas is loaded: the header, with the pixels decoded when first
    /// drawn, or the whole picture at once, for art from outside that a picture cut short must not reach the
    /// screen from.
    enum class PictureCheck { header, whole };

    /// A folder relative to the application folder, such as "data/all".
    void enqueueFolder(std::string folder, PictureCheck check = PictureCheck::header);
    /// Loads the folders enqueued so far, in later turns; a load asked for while one runs follows it.
    void loadQueue(Callbacks callbacks);
    [[nodiscard]] bool isLoading() const;

    /// None when no loaded atlas has a frame of that name.
    [[nodiscard]] std::shared_ptr<const Texture> texture(std::string_view name) const;
    /// Every texture whose name begins with the prefix, in name order; empty when none does.
    [[nodiscard]] std::vector<std::shared_ptr<const Texture>> textures(std::string_view prefix) const;
    [[nodiscard]] std::shared_ptr<const Sound> sound(std::string_view name) const;
    /// Drops the atlas and its textures; images that show them keep them until they let go. False when
    /// no atlas has that name.
    bool removeAtlas(std::string_view name);
    [[nodiscard]] std::vector<std::string> atlasNames() const;

    struct State;

private:
    std::shared_ptr<State> state;
};

} // namespace tally
