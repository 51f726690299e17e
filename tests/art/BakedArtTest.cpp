#include "TextureKeys.h"
#include "gameplay/numbers/NumbersBallanser.h"
#include "globals/CharacterTables.h"
#include "platform/display/Bitmap.h"
#include "platform/sdl/SdlImageDecoder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tally {
namespace {

namespace fs = std::filesystem;

// The build bakes the art beside the binaries, where the game finds it too.
fs::path dataFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "data";
}

struct BakedFrame {
    std::string atlas;
    double width = 0;
    double height = 0;
    /// The atlas picture and where in it the frame lies, in pixels.
    fs::path picture;
    int x = 0;
    int y = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

std::vector<std::uint8_t> readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::uint32_t bigEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

/// Every frame of every atlas, by name, checked as the loader would read it: the common art, the skin's, and the
/// loading screen's, which has a folder of its own so that it can be shown before the rest is loaded.
const std::map<std::string, BakedFrame>& bakedFrames() {
    static const std::map<std::string, BakedFrame> frames = [] {
        std::map<std::string, BakedFrame> found;
        for (const auto* folder : {"all", "905", "preloader"}) {
            const auto path = dataFolder() / folder;
            if (!fs::is_directory(path)) {
                ADD_FAILURE() << "no baked art in " << path;
                continue;
            }
            for (const auto& entry : fs::directory_iterator(path)) {
                if (entry.path().extension() != ".json") {
                    continue;
                }
                std::ifstream in(entry.path());
                const auto atlas = nlohmann::json::parse(in);
                const auto image = atlas["image"].get<std::string>();
                EXPECT_EQ(image.find_first_of("/\\"), std::string::npos) << entry.path();
                const auto png = readBytes(entry.path().parent_path() / image);
                if (png.size() <= 24) {
                    ADD_FAILURE() << image << " is not a picture";
                    continue;
                }
                const auto pixelWidth = bigEndian32(png, 16);
                const auto pixelHeight = bigEndian32(png, 20);
                const double density = atlas["density"];
                EXPECT_GT(density, 0);
                for (const auto& frame : atlas["frames"]) {
                    const auto name = frame["name"].get<std::string>();
                    const int x = frame["x"], y = frame["y"], w = frame["w"], h = frame["h"];
                    EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= static_cast<int>(pixelWidth) &&
                                y + h <= static_cast<int>(pixelHeight))
                        << name << " lies outside " << image;
                    const bool isNew = found
                                           .emplace(name, BakedFrame{entry.path().filename(), w / density, h / density,
                                                                     entry.path().parent_path() / image, x, y, w, h})
                                           .second;
                    EXPECT_TRUE(isNew) << name << " is baked twice";
                }
            }
        }
        return found;
    }();
    return frames;
}

/// The frames of a key, as the texture table resolves it: one name, or every name with the prefix in name order.
std::vector<std::string> resolve(std::string_view key) {
    for (const auto table :
         {TextureKeys::dataFromOtherList, TextureKeys::dataFromInterfaceList, TextureKeys::dataFromNumbersWorld}) {
        for (const auto& row : table) {
            if (row.key != key) {
                continue;
            }
            std::vector<std::string> names;
            for (const auto& [name, frame] : bakedFrames()) {
                if (row.isFrameSet ? name.starts_with(row.assetName) : name == row.assetName) {
                    names.push_back(name);
                }
            }
            return names;
        }
    }
    ADD_FAILURE() << key << " is in no key table";
    return {};
}

/// Frames that nothing names are baked as a transparent placeholder one unit square.
bool hasPicture(const std::string& name) {
    const auto found = bakedFrames().find(name);
    return found != bakedFrames().end() && (found->second.width > 1 || found->second.height > 1);
}

/// A frame's pixels, cut from its atlas picture.
Bitmap framePixels(const std::string& name) {
    static std::map<fs::path, Bitmap> pictures;
    const BakedFrame& frame = bakedFrames().at(name);
    auto picture = pictures.find(frame.picture);
    if (picture == pictures.end()) {
        const auto bytes = readBytes(frame.picture);
        auto decoded = SdlImageDecoder().decode({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        EXPECT_TRUE(decoded.has_value()) << frame.picture;
        picture = pictures.emplace(frame.picture, decoded.value_or(Bitmap())).first;
    }
    Bitmap pixels(frame.pixelWidth, frame.pixelHeight);
    for (int y = 0; y < frame.pixelHeight; ++y) {
        for (int x = 0; x < frame.pixelWidth; ++x) {
            pixels.setPixel(x, y, picture->second.pixel(frame.x + x, frame.y + y));
        }
    }
    return pixels;
}

/// Where a letter's ink lies: the pixels that are more than half covered.
class LetterInk {
public:
    struct Box {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        [[nodiscard]] int width() const { return right - left; }
    };

    explicit LetterInk(Bitmap pixels) : pixels(std::move(pixels)) {}

    [[nodiscard]] bool inked(int x, int y) const { return (pixels.pixel(x, y) & 0xFF) >= 128; }

    /// The first and last inked column of a row.
    [[nodiscard]] std::optional<std::pair<int, int>> span(int y) const {
        std::optional<std::pair<int, int>> found;
        for (int x = 0; x < pixels.width(); ++x) {
            if (inked(x, y)) {
                found = std::pair(found ? found->first : x, x);
            }
        }
        return found;
    }

    [[nodiscard]] Box box() const {
        Box box{pixels.width(), pixels.height(), -1, -1};
        for (int y = 0; y < pixels.height(); ++y) {
            if (const auto row = span(y)) {
                box = {std::min(box.left, row->first), std::min(box.top, y), std::max(box.right, row->second),
                       std::max(box.bottom, y)};
            }
        }
        return box;
    }

    /// The width of the stroke that crosses a row, for a letter with one stroke there.
    [[nodiscard]] int strokeAt(int y) const {
        int covered = 0;
        for (int x = 0; x < pixels.width(); ++x) {
            covered += inked(x, y) ? 1 : 0;
        }
        return covered;
    }

private:
    Bitmap pixels;
};

/// The token letter that a board shows for a character of a phrase.
LetterInk tokenLetter(char16_t letter) {
    static const auto alphabet = Ballanser::create<NumbersBallanser>()->alphabet4LetterTokens;
    const auto names = resolve("TXS_BIGLETTERS");
    const auto frame = alphabet.find(letter);
    EXPECT_LT(frame, names.size()) << "no token frame for " << static_cast<int>(letter);
    return LetterInk(frame < names.size() ? framePixels(names[frame]) : Bitmap());
}

TEST(BakedArt, EveryKeyTheGameAsksForHasItsFrames) {
    struct Asked {
        std::string_view key;
        std::vector<int> framesShown;
        std::size_t exactCount = 0;
    };
    std::vector<int> smallIcons{0,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  19,  20,  21,
                                39,  42,  43,  44,  45,  52,  53,  55,  66,  67,  68,  70,  73,  74,  75,
                                76,  77,  78,  79,  80,  86,  87,  90,  97,  99,  100, 101, 102, 103, 104,
                                105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118};
    const std::vector<Asked> asked{
        {"TXS_FACES", {0}},
        {"TXS_FONT", {}, CharacterTables::symbolCount},
        {"TXS_SMALLBTNICONS", smallIcons},
        {"TXS_BITBTNICONS", {0, 2, 6, 9, 10, 11, 12, 13}},
        {"TXS_ICONINFORMER", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 18, 20, 21, 22, 23, 24}},
        {"TXS_BTN_TOP", {0, 1, 2, 3}},
        {"TXS_BTN_FRONT", {0, 1, 2, 3}},
        {"TXS_BIGDIGITS", {}, 10},
        {"TXS_BIGLETTERS", {}, 61},
        {"TXS_TOKENBASE", {0, 1}},
        {"TXS_MATHBGDSYMBOLS", {0}},
        {"TEX_WORDLOCK", {0}},
        {"TEX_GAMENAME_EN", {0}},
        {"TEX_GAMENAME_UK", {0}},
        {"TEX_GAMESTARTPAGEBGD", {0}},
        {"TEX_BTN_HIGHLIGHTRAY", {0}},
        {"TEX_NINEPARTALL", {0}},
        {"TEX_TMP_WHITESQUARE", {0}},
        {"TEX_PRESENTBOXIMAGE", {0}},
        {"TEX_CORNERIM", {0}},
        {"TEX_LETTERPLACE", {0}},
        {"TEX_LETTERTOKENBASE", {0}},
    };
    for (const auto& [key, framesShown, exactCount] : asked) {
        const auto names = resolve(key);
        if (exactCount > 0) {
            EXPECT_EQ(names.size(), exactCount) << key;
        }
        for (const int frame : framesShown) {
            ASSERT_LT(static_cast<std::size_t>(frame), names.size()) << key << " is too short";
            EXPECT_TRUE(hasPicture(names[static_cast<std::size_t>(frame)])) << key << " frame " << frame;
        }
        for (const auto& name : exactCount > 0 ? names : std::vector<std::string>{}) {
            EXPECT_TRUE(hasPicture(name)) << name;
        }
    }
}

TEST(BakedArt, NumberedAndBuiltInPicturesAreThere) {
    std::vector<std::string> names{"wadd_WorldsIcons4new0013", "redBGD_init", "logo_init", "logo_Ukraine",
                                   "gauge_init"};
    for (int n = 1; n <= 4; ++n) {
        names.push_back(TextureKeys::smallButtonBaseAsset(n));
    }
    for (int n = 0; n <= 3; ++n) {
        names.push_back(TextureKeys::smallButtonCoverAsset(n));
    }
    for (const auto& name : names) {
        EXPECT_TRUE(hasPicture(name)) << name;
    }
    EXPECT_FALSE(bakedFrames().contains(TextureKeys::smallButtonBaseAsset(0)));
    ASSERT_TRUE(fs::exists(dataFolder() / TextureKeys::numbersSkinFolder / "MergedArt.json"));
}

TEST(BakedArt, GlyphFramesShareTheLineHeight) {
    const auto names = resolve("TXS_FONT");
    ASSERT_EQ(names.size(), static_cast<std::size_t>(CharacterTables::symbolCount));
    for (const auto& name : names) {
        EXPECT_DOUBLE_EQ(bakedFrames().at(name).height, 45) << name;
    }
    // Text fields advance a blank by the width of frame 0 plus 2.
    EXPECT_NEAR(bakedFrames().at(names[0]).width, 19, 2);
    // Frame n must show symbol n: a list shifted by one would swap these narrow and wide symbols' widths.
    const auto width = [&](char16_t symbol) {
        return bakedFrames().at(names[static_cast<std::size_t>(CharacterTables::glyphFrame(symbol))]).width;
    };
    for (const auto& [wide, narrow] :
         {std::pair{u'W', u'I'}, {u'm', u'l'}, {u'Ш', u'і'}, {u'@', u'!'}, {u'語', u'ə'}}) {
        EXPECT_GT(width(wide), width(narrow) + 5) << static_cast<int>(wide);
    }
}

TEST(BakedArt, UkrainianElAndDeTakeTheirPrintForms) {
    // Н fills the band of the capitals, from their top to the baseline.
    const auto band = tokenLetter(u'н').box();
    const int capHeight = band.bottom - band.top;
    const int nearTop = band.top + capHeight / 10;
    const int nearBaseline = band.bottom - capHeight / 10;

    // Л: a bar over the top joins an upright right stem, and the left leg lands at the left side. Two strokes
    // that meet at a point (Λ) leave the top narrow and slant the right side.
    const auto el = tokenLetter(u'л');
    const auto elBox = el.box();
    const auto elTop = el.span(nearTop);
    const auto elFoot = el.span(nearBaseline);
    ASSERT_TRUE(elTop && elFoot);
    EXPECT_GT(elTop->second - elTop->first, elBox.width() / 2) << "Л comes to a point at the top";
    EXPECT_LT(std::abs(elTop->second - elFoot->second), elBox.width() / 10) << "Л's right side slants";
    EXPECT_LT(elFoot->first - elBox.left, elBox.width() / 5) << "Л's left leg does not reach the left side";

    // Д: a flat top as wide as most of the letter, and a foot at either end below the baseline.
    const auto de = tokenLetter(u'д');
    const auto deBox = de.box();
    const auto deTop = de.span(nearTop);
    ASSERT_TRUE(deTop);
    EXPECT_GT(deTop->second - deTop->first, deBox.width() / 2) << "Д comes to a point at the top";
    ASSERT_GT(deBox.bottom - band.bottom, capHeight / 10) << "Д has no feet below the baseline";
    const int feet = (band.bottom + deBox.bottom) / 2;
    const auto footRow = de.span(feet);
    ASSERT_TRUE(footRow);
    EXPECT_LT(footRow->first - deBox.left, deBox.width() / 10);
    EXPECT_GT(footRow->second - deBox.left, deBox.width() * 9 / 10);
    EXPECT_FALSE(de.inked(deBox.left + deBox.width() / 2, feet)) << "Д stands on one block, not two feet";
}

TEST(BakedArt, LatinAndCyrillicTokensShareTheirBandWeightAndCentre) {
    // The two alphabets may come from different faces; on the board they must look like one family.
    for (const auto& [latin, cyrillic] : {std::pair{u'h', u'н'}, {u'i', u'і'}, {u'o', u'о'}, {u'x', u'х'}}) {
        SCOPED_TRACE(static_cast<int>(cyrillic));
        const auto latinBox = tokenLetter(latin).box();
        const auto cyrillicBox = tokenLetter(cyrillic).box();
        EXPECT_NEAR(latinBox.top, cyrillicBox.top, 2);
        EXPECT_NEAR(latinBox.bottom, cyrillicBox.bottom, 2);
        EXPECT_NEAR(latinBox.left + latinBox.right, cyrillicBox.left + cyrillicBox.right, 4);
    }
    const auto latinI = tokenLetter(u'i');
    const auto cyrillicI = tokenLetter(u'і');
    const auto middle = (latinI.box().top + latinI.box().bottom) / 2;
    EXPECT_NEAR(latinI.strokeAt(middle), cyrillicI.strokeAt(middle), 2) << "the strokes differ in weight";
}

TEST(BakedArt, ClicksAreShortCleanSixteenBitSound) {
    for (const auto* name : {"snd_buttonDown_0", "snd_buttonDown_1", "snd_buttonUp_0", "snd_buttonUp_1"}) {
        const auto wav = readBytes(dataFolder() / "sound" / (std::string(name) + ".wav"));
        ASSERT_GT(wav.size(), 44u) << name;
        EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
        EXPECT_EQ(wav[20] | wav[21] << 8, 1) << "PCM";
        EXPECT_EQ(wav[34] | wav[35] << 8, 16) << "bits";
        std::vector<int> samples;
        for (std::size_t at = 44; at + 1 < wav.size(); at += 2) {
            samples.push_back(static_cast<std::int16_t>(wav[at] | wav[at + 1] << 8));
        }
        const auto loudest = std::ranges::max(samples, {}, [](int s) { return std::abs(s); });
        EXPECT_LT(std::abs(loudest), 30000) << name << " clips";
        EXPECT_GT(std::abs(loudest), 3000) << name << " is silent";
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 200) << name << " pops";
        EXPECT_LT(samples.size(), 44100u / 5) << name << " is long";
    }
}

} // namespace
} // namespace tally
