// The on-screen keyboard page: types a short text with its keys or the computer's, and hands it on with OK.
#include "gui/pages/KeyboardPanel.h"

#include "StageSizeManager.h"
#include "gui/GuiEnvironment.h"
#include "gui/buttons/BitBtn.h"
#include "gui/buttons/SmallButton.h"
#include "gui/elements/NinePartsBgd.h"
#include "gui/pages/PageParts.h"
#include "gui/pages/TypingKeys.h"
#include "gui/text/MultilangTextField.h"
#include "platform/Text.h"

#include <span>

namespace tally {
namespace {

// Keeps one string, `typed`, and lets on-screen keys and the computer's keyboard edit it through
// the same methods. Each opening passes through initParamsFromObject(), which replaces the text,
// the handler and the key rows; OK then hands the text to the handler and hides the page. Key
// buttons form a pool that grows on demand and is reused by later layouts, with the spare ones
// hidden. The case of the keys lives in their captions, so shift() rewrites those and leaves the
// typed text alone.
constexpr double pageTop = 120;
constexpr double firstRowY = 285;

/// Latin and Cyrillic, the alphabets of the key rows; other characters keep their case.
char16_t changeCase(char16_t c, bool toUpper) {
    if (toUpper) {
        if (c >= u'a' && c <= u'z') {
            return static_cast<char16_t>(c - 0x20);
        }
        // The basic Cyrillic letters lie 0x20 apart, as in Latin: U+0430 becomes U+0410.
        if (c >= u'а' && c <= u'я') {
            return static_cast<char16_t>(c - 0x20);
        }
        // The letters beyond the basic block, among them the Ukrainian є, і and ї, lie 0x50 from
        // their capitals: і, U+0456, becomes U+0406.
        if (c >= u'ѐ' && c <= u'џ') {
            return static_cast<char16_t>(c - 0x50);
        }
        // This pair stands outside both ranges, with its two cases side by side at U+0490 and
        // U+0491, so neither offset fits it.
        if (c == u'ґ') {
            return u'Ґ';
        }
        return c;
    }
    if (c >= u'A' && c <= u'Z') {
        return static_cast<char16_t>(c + 0x20);
    }
    if (c >= u'А' && c <= u'Я') {
        return static_cast<char16_t>(c + 0x20);
    }
    if (c >= u'Ѐ' && c <= u'Џ') {
        return static_cast<char16_t>(c + 0x50);
    }
    if (c == u'Ґ') {
        return u'ґ';
    }
    return c;
}

// Works on UTF-16 units because a Cyrillic letter takes two bytes in UTF-8, where changing single
// bytes would break it. The letters handled here each fit one unit, so the length stays the same.
std::string inCase(std::string_view text, bool toUpper) {
    auto units = toUtf16(text);
    for (auto& unit : units) {
        unit = changeCase(unit, toUpper);
    }
    return toUtf8(units);
}

} // namespace

const std::map<int, std::string>& KeyboardPanel::allCodeDict() {
    // Letters are listed in both cases, as shift() changes what the keys show. One position can
    // carry letters of two Cyrillic layouts, such as І and Ы under 83, and digits appear under two
    // codes each: 51 and 99 both stand for 3.
    static const std::map<int, std::string> table{
        {81, "QqЙй"}, {87, "WwЦц"},  {69, "EeУу"}, {82, "RrКк"}, {84, "TtЕе"},   {89, "YyНн"}, {85, "UuГг"},
        {73, "IiШш"}, {79, "OoЩщ"},  {80, "PpЗз"}, {65, "AaФф"}, {83, "SsІіЫы"}, {68, "DdВв"}, {70, "FfАа"},
        {71, "GgПп"}, {72, "HhРр"},  {74, "JjОо"}, {75, "KkЛл"}, {76, "LlДд"},   {90, "ZzЯя"}, {88, "XxЧч"},
        {67, "CcСс"}, {86, "VvМм"},  {66, "BbИи"}, {78, "NnТт"}, {77, "MmЬь"},   {219, "Хх"},  {221, "ЇїЪъ"},
        {186, "Жж"},  {222, "ЄєЭэ"}, {188, "Бб"},  {190, "Юю"},  {48, "0"},      {49, "1"},    {50, "2"},
        {51, "3"},    {52, "4"},     {53, "5"},    {54, "6"},    {55, "7"},      {56, "8"},    {57, "9"},
        {96, "0"},    {97, "1"},     {98, "2"},    {99, "3"},    {100, "4"},     {101, "5"},   {102, "6"},
        {103, "7"},   {104, "8"},    {105, "9"},   {32, " "},    {189, "-_"}};
    return table;
}

const std::vector<std::string>& KeyboardPanel::defaultSymbolsAr() {
    // Written in capitals to agree with `upperCase`, which is true at each opening.
    static const std::vector<std::string> rows{"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM_"};
    return rows;
}

KeyboardPanel::KeyboardPanel() {
    bgd = PageParts::addPanel(*this);
    closeBtn = PageParts::addCloseButton(*this);
    closeBtn->setPosition(sizeWidth / 2, 0);
    cap = MultilangTextField::create("", {.y = 20,
                                          .maxWidth = static_cast<int>(sizeWidth - 40),
                                          .maxLines = 1,
                                          .tint = 0xFFFFFF,
                                          .wrapMode = WrapMode::scale,
                                          .needsImmediateChangeOnLangChange = true});
    addChild(cap);
    // Starts 30 units inside the left edge and leaves the right side to OK and DEL: with a width
    // of 800 it runs from -370 to 180 at most, while the commands stand at 260.
    typedField = MultilangTextField::create("", {.x = static_cast<int>(-sizeWidth / 2 + 30),
                                                 .y = 90,
                                                 .maxWidth = static_cast<int>(sizeWidth - 250),
                                                 .maxLines = 1,
                                                 .tint = 0xFFFFFF,
                                                 .align = TextAlign::left,
                                                 .wrapMode = WrapMode::scale});
    addChild(typedField);
    const auto commandsX = static_cast<std::int32_t>(sizeWidth / 2 - 140);
    okBtn = TypingKeys::addCommand(*this, "OK", whileAlive([this](BasicButton&) { complete(); }), commandsX, 90);
    delBtn = TypingKeys::addCommand(*this, "DEL", whileAlive([this](BasicButton&) { deleteLast(); }), commandsX, 150);
    shiftBtn = TypingKeys::addCommand(*this, "SHIFT", whileAlive([this](BasicButton&) { shift(); }),
                                      static_cast<std::int32_t>(-sizeWidth / 2 + 100), 200);
    // Needs `bgd`, which it resizes to fit the rows.
    layOutKeys(defaultSymbolsAr());
    alignOnScreen();
}

void KeyboardPanel::initParamsFromObject(const PageParams& paramsOb) {
    InterfacePage::initParamsFromObject(paramsOb);
    cap->showText(paramsOb.caption);
    typed = paramsOb.text;
    showTyped();
    onCompleteHandler = paramsOb.onComplete;
    // An opening that names no limit keeps the one in force, which is 8 at first.
    maxStringLength = paramsOb.maxStringLength.value_or(maxStringLength);
    upperCase = true;
    // Every shown key gets a fresh caption here, so lower case left over from an earlier shift
    // does not survive into a new opening.
    layOutKeys(paramsOb.keysAr.empty() ? defaultSymbolsAr() : paramsOb.keysAr);
}

// Hides the whole pool, then shows as many keys as the rows need. A layout with fewer characters
// than the last one therefore leaves its spare buttons hidden rather than destroyed.
void KeyboardPanel::layOutKeys(const std::vector<std::string>& rows) {
    for (const auto& key : keys) {
        key->setVisible(false);
    }
    std::size_t used = 0;
    double bottom = TypingKeys::keyHeight;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto characters = toUtf16(rows[row]);
        const std::size_t first = used;
        for (std::size_t column = 0; column < characters.size(); ++column, ++used) {
            // `used` grows by one at a time, so adding a single button is enough for the index
            // below to be valid.
            if (used == keys.size()) {
                keys.push_back(TypingKeys::addKey(*this, "", whileAlive([this](const BitBtn& key) { type(key); })));
            }
            const auto& key = keys[used];
            // Cuts out one UTF-16 unit, so each character of a row must fit in one.
            key->setCaption(toUtf8(characters.substr(column, 1)));
            key->setVisible(true);
        }
        const double y = firstRowY + TypingKeys::rowPitch * static_cast<double>(row);
        // The span is taken only after the row's buttons exist, because adding to the vector may
        // move its storage. With the default rows, the second one covers keys 10 to 19.
        TypingKeys::placeRow(std::span(keys).subspan(first, characters.size()), y);
        bottom = y + TypingKeys::keyHeight;
    }
    bgd->setDims(sizeWidth, bottom + 20);
}

void KeyboardPanel::showTyped() {
    typedField->showText(typed);
}

void KeyboardPanel::type(const BitBtn& key) {
    typed = TypingKeys::withKey(typed, key, maxStringLength);
    showTyped();
}

void KeyboardPanel::deleteLast() {
    typed = TypingKeys::withoutLastCharacter(typed);
    showTyped();
}

void KeyboardPanel::shift() {
    // Spare hidden keys are changed too, which does no harm: layOutKeys() gives them a new caption
    // before showing them.
    upperCase = !upperCase;
    for (const auto& key : keys) {
        key->setCaption(inCase(key->getCaptionText(), upperCase));
    }
}

void KeyboardPanel::complete() {
    // Copied first: the handler may open this page again with a new one.
    const auto handler = onCompleteHandler;
    // Also a copy: the handler receives a reference, and a new opening would overwrite `typed`
    // while the handler is still reading it.
    const auto text = typed;
    // A page opened without a handler is allowed; OK then just closes it.
    if (handler) {
        handler(text);
    }
    hide();
}

void KeyboardPanel::alignOnScreen() {
    InterfacePage::alignOnScreen();
    const auto& sizes = GuiEnvironment::current->sizes();
    // Children are laid out around x = 0, so the page's origin goes to the middle of the stage.
    setPosition(sizes.gameWidth / 2.0, pageTop + sizes.topMenuDelta);
}

bool KeyboardPanel::handleKeyboardEvent(const KeyEvent& e) {
    // Physical keys end in the same three methods as the buttons, so the length limit and the
    // redrawing apply to both.
    return TypingKeys::handleKeyboardEvent(*this, *closeBtn, keys, allCodeDict(), e,
                                           {.type = [this](const BitBtn& key) { type(key); },
                                            .deleteLast = [this] { deleteLast(); },
                                            .shift = [this] { shift(); }});
}

} // namespace tally
