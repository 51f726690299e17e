// The program's registry of art and sound: the packaged folders, the texture table and the skin switch.
#pragma once

#include "platform/display/AssetLoader.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

class Audio;
class EventLoop;
class Files;
class ImageDecoder;
class ModsManager;
struct ModRecord;
struct SkinRecord;
struct Texture;
struct TextureKeyRow;

/// What one key of the texture table resolves to: one texture for a "TEX_" key, the ordered frames for a "TXS_" key.
struct TextureEntry {
    std::shared_ptr<const Texture> single;
    std::vector<std::shared_ptr<const Texture>> frames;
};

/// All state is static, since every part of the game reaches its art through here; init() and shutdown()
/// bracket one run, so that a test can run the game twice in one process.
class Assets {
public:
    /// The machine's services that loading needs; they must outlive the run.
    struct Services {
        Files& files;
        EventLoop& loop;
        const ImageDecoder& decoder;
        Audio& audio;
        bool withSound = true;
        std::function<void(std::string_view)> log;
    };
    using LoadCallbacks = AssetLoader::Callbacks;

    /// The start-up load: lists the mods and loads the common art, and the sounds when the build has them.
    static void init(const Services& services, int worldId, LoadCallbacks callbacks);
    /// Drops the loader, the table and the mods registry.
    static void shutdown();

    /// Rebuilds allTextures from the key tables for the loaded skin.
    static void setVariables();
    /// Loads the skin's art unless it is loaded already, and reports completion either way.
    static void switchMergedArt4World(int worldId, const SkinRecord& skin, LoadCallbacks callbacks);

    [[nodiscard]] static std::shared_ptr<const Texture> getTextureByFrameCode(std::string_view name);
    /// The texture of a "TEX_" key; none when the key or its art is missing.
    [[nodiscard]] static std::shared_ptr<const Texture> texture(std::string_view key);
    /// The frames of a "TXS_" key; empty when the key or its art is missing.
    [[nodiscard]] static const std::vector<std::shared_ptr<const Texture>>& frames(std::string_view key);

    [[nodiscard]] static AssetLoader* manager() { return loader.get(); }
    [[nodiscard]] static ModsManager* modsManager() { return mods.get(); }
    [[nodiscard]] static const std::string& workingSkinCode() { return skinCode; }
    [[nodiscard]] static const std::map<std::string, TextureEntry, std::less<>>& allTextures() { return table; }

private:
    static void addRows(std::span<const TextureKeyRow> rows);
    static void removeSkinAtlases(int count);
    /// Loads the mod's replacement of the skin folder, or the packaged one when any of its art is broken.
    static void loadModSkin(const ModRecord& mod, const std::string& modSkinFolder, const SkinRecord& skin,
                            LoadCallbacks callbacks);
    /// To the debug log and to stderr, where the maker of a mod looks for why it is not drawn.
    static void tellModMaker(const std::string& line);

    static std::unique_ptr<AssetLoader> loader;
    static const Files* files;
    static std::unique_ptr<ModsManager> mods;
    static std::function<void(std::string_view)> log;
    static std::map<std::string, TextureEntry, std::less<>> table;
    static std::string skinCode;
    static int skinAtlasCount;
    static int switchedWorldId;
};

} // namespace tally
