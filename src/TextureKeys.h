// The tables that tie the texture keys the game asks for to the asset names of the baked art.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tally {

/// One row: a "TEX_" key names a single texture by its full asset name; a "TXS_" key names the ordered list of every
/// texture whose asset name begins with the prefix given.
struct TextureKeyRow {
    std::string_view key;
    std::string_view assetName;
    bool isFrameSet = false;
};

struct TextureKeys {
    /// Common art, kept for the whole run.
    static const std::span<const TextureKeyRow> dataFromOtherList;
    /// The interface's art, also kept for the whole run.
    static const std::span<const TextureKeyRow> dataFromInterfaceList;
    /// The art of the number world's skin, loaded when that world starts.
    static const std::span<const TextureKeyRow> dataFromNumbersWorld;

    static constexpr std::string_view numbersSkinCode = "905_standard";
    static constexpr std::string_view numbersSkinFolder = "905";
    /// The first atlas of every skin folder; further ones add 1, 2, ...
    static constexpr std::string_view skinAtlasName = "MergedArt";

    /// Small-button bases are numbered from 1 and covers from 0; the key table holds as many as the art has.
    [[nodiscard]] static std::string smallButtonBaseKey(int number);
    [[nodiscard]] static std::string smallButtonBaseAsset(int number);
    [[nodiscard]] static std::string smallButtonCoverKey(int number);
    [[nodiscard]] static std::string smallButtonCoverAsset(int number);
};

} // namespace tally
