// The static routines that every part of the game shares: save encodings, number and time texts, random picks,
// geometry, colours and lookups.
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

class BasicButton;
class BitBtn;
class DisplayContainer;
class Image;
class Random;
class SaveArray;
struct Texture;

using ByteString = std::vector<std::uint8_t>;

/// The bytes of a save ended before the count they began with was read, or before that many values.
class EndOfDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Routines {
public:
    Routines() = delete;

    struct Point {
        double x = 0;
        double y = 0;
    };

    /// y grows downward.
    struct Rect {
        double left = 0;
        double right = 0;
        double top = 0;
        double bottom = 0;
    };

    enum class HorizontalAlign { left, center, right };
    enum class VerticalAlign { top, center, bottom };

    /// An image of the texture placed at the position, its pivot set by the alignments when both are given and at
    /// its top-left corner otherwise, added on top of the parent's children when there is a parent.
    static std::shared_ptr<Image>
    buildImageFromTexture(std::shared_ptr<const Texture> tx, DisplayContainer* par, double posX = 0, double posY = 0,
                          std::optional<HorizontalAlign> horzAlign = HorizontalAlign::center,
                          std::optional<VerticalAlign> vertAlign = VerticalAlign::center);
    /// The main caption button: caption only when the icon is -1, icon and caption otherwise; placed, given its
    /// release callback (none included) and added on top of the parent's children when there is a parent.
    static std::shared_ptr<BitBtn> buildBitBtn(std::string_view cap, std::int32_t icId, DisplayContainer* par,
                                               std::function<void(BasicButton&)> onClick = {}, std::int32_t ax = 0,
                                               std::int32_t ay = 0);

    // Texts hold translation ids (unit names) that the text field showing them translates.

    /// A short text with a suffix per thousands group: 1.5K, 2.5B, 1000T, 1e93.
    [[nodiscard]] static std::string showNumberInAAFormat(double n);
    /// At most two decimals in at most four characters, cut rather than rounded after the first rounding.
    [[nodiscard]] static std::string convertSmallNumber2String(double n);
    /// "5.0", "1:01", then hours and minutes, days and hours, years and days, and at last "ages".
    [[nodiscard]] static std::string convertSeconds2SmallTimeString(double sec);
    /// The duration in its largest unit with up to two decimals: "1.5TXID_TIMEUNIT_MIN".
    [[nodiscard]] static std::string convertSeconds2MostSignificantTimeString(double sec);
    /// The text without its first blank, so that a short time text such as "2h 15m" fits a narrow label.
    [[nodiscard]] static std::string withoutFirstSpace(std::string text);

    /// Uniform over both bounds and everything between, in either order.
    [[nodiscard]] static std::int32_t randomIntNumberFromToIncl(std::int32_t a, std::int32_t b, Random& random);
    /// An index picked with the chance weight / sum; -1 when no weight is above 0.
    [[nodiscard]] static int getRandomIndexFromWeightedAr(const std::vector<double>& ar, Random& random);

    [[nodiscard]] static double getDistBetweenPoints(double x1, double y1, double x2, double y2);
    /// A distance equal to the threshold counts as near.
    [[nodiscard]] static bool isDistBetweenPointsSmallerThan(double x1, double y1, double x2, double y2,
                                                             double threshold);
    /// About the origin.
    static void rotatePointByAngle(Point& pt, double phi);
    /// Replaces the rectangle by the bounding box of its corners rotated about the origin.
    static void rotateRect(Rect& rct, double rot);
    /// Only mirrors: an axis whose scale is exactly -1 is flipped about 0; sizes never change.
    static void scaleRect(Rect& rct, double scaleX, double scaleY);

    /// Hue in degrees 0 to 360, saturation and value in percent; red, green and blue from 0 to 255.
    [[nodiscard]] static std::array<int, 3> convertHSV2RGB(std::int32_t h, std::int32_t s, std::int32_t v);
    /// The same colour as 0xRRGGBB.
    [[nodiscard]] static std::uint32_t convertHSV2Color(std::int32_t h, std::int32_t s, std::int32_t v);

    /// The value at the first place of `key` among the keys, else the first value (or nothing when there is none).
    [[nodiscard]] static std::string selectValueByKey(const std::vector<std::string>& arOfValues,
                                                      const std::vector<std::string>& arOfKeys, std::string_view key);
    [[nodiscard]] static double selectNumValueByKey(const std::vector<double>& arOfValues,
                                                    const std::vector<std::string>& arOfKeys, std::string_view key);
    /// The record's own value whenever it has the name, even an empty or zero one.
    [[nodiscard]] static nlohmann::json getObjectPropertyValue(const nlohmann::json& ob, std::string_view code,
                                                               const nlohmann::json& defVal);
    [[nodiscard]] static nlohmann::json cloneObject(const nlohmann::json& ob);
    /// Compares 16-bit units; an empty string has nothing else.
    [[nodiscard]] static bool doesStringHaveSomethingExcept(std::string_view str, std::string_view allowedSymbols);

    // Every save-array operation takes the index of its first slot and returns the index behind its last.

    /// A string as its length in 16-bit units, then each unit's save code (-1 where it has none).
    static int saveString2Ar(SaveArray& ar, int nxtId, std::string_view str);
    /// Codes of -1 read as blanks; other codes outside the table add nothing. A length that runs past the end of
    /// `ar` reads only the codes there and returns the end.
    static int loadStringFromAr(const SaveArray& ar, int nxtId, std::string& str);
    /// A count, then the values as they are.
    static int saveArOfNumbers2Ar(const std::vector<double>& dataAr, SaveArray& ar, int nxtId);
    /// Replaces `dataAr` with the list read; a count that runs past the end of `ar` reads only the values there and
    /// returns the end.
    static int loadArOfNumbersFromAr(std::vector<double>& dataAr, const SaveArray& ar, int nxtId);

    /// Appends the count and every value as big-endian binary64 numbers.
    static void writeArray2ByteArray(const SaveArray& ar, ByteString& bar);
    /// Reads the form that `writeArray2ByteArray` writes; bytes behind the last value are ignored.
    /// Throws EndOfDataError, leaving `ar` untouched, when the count is negative or more values than `bar` holds.
    static void readArrayFromByteArray(SaveArray& ar, const ByteString& bar);
    /// NaN counts; 0 and -0 do not.
    [[nodiscard]] static std::int32_t calcNonZeroElems(const SaveArray& ar);

    // The export text: the bit grouping of base64 over an alphabet and a byte offset of the game's own, no padding.
    // Its decoders check nothing: wrong text gives wrong bytes, which the caller's decompression rejects.

    [[nodiscard]] static std::string encodeByteArray2Base64(const ByteString& bar);
    static void decodeBase642ByteArray(std::string_view str, ByteString& bar);

    /// Undoes the pair replacements and zero runs of the old export text; the zero runs it writes out are capped
    /// at `maxUnpackedHexLength` characters in all, so a damaged length cannot exhaust memory.
    [[nodiscard]] static std::string unpackHexString(std::string_view str);
    /// Appends one byte per two lower-case hexadecimal digits; any other character counts -1.
    static void decodeHex2ByteArray(std::string_view str, ByteString& bar);

    /// A number in base N over an alphabet of N symbols (UTF-16 units), most significant first.
    [[nodiscard]] static std::string encodeCode(std::uint32_t num, std::string_view alphabet);
    /// Symbols outside the alphabet count -1; the value wraps modulo 2^32.
    [[nodiscard]] static std::uint32_t decodeCode(std::string_view cd, std::string_view alphabet);

    /// The 64 symbols of the export text; a symbol's place is the six bits it carries.
    static constexpr std::string_view exportAlphabet =
        "mOvUaAeo3BsV95Wlfr7tCq_kFu8xnGj02pdMJZRDTYPh6KgX-zHcLQ4yibNEI1wS";
    /// Every byte of the export and old texts is moved by this much before it is encoded.
    static constexpr int byteOffset = 77;
    /// Opens and closes a run of encoded zero bytes in the old text.
    static constexpr char hexRunMarker = 'x';
    /// The replacement symbols of the old text's three pair passes, in the order the passes were made.
    static constexpr std::string_view hexPairSymbols[] = {"QWERTYUI", "OPASDFGH", "JKLZXCVBNM"};
    static constexpr std::size_t maxUnpackedHexLength = std::size_t{1} << 24;
};

} // namespace tally
