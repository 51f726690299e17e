// The texture key tables, row by row; a row that nothing asks for stays, since mods may bring its art.
#include "TextureKeys.h"

#include <array>

namespace tally {
namespace {

// Holds three fixed tables that pair texture keys with asset names, and builds the keys and asset
// names of the small-button art, which are numbered rather than listed. The tables are private to
// this source and are reached through the spans in TextureKeys, which only point at the rows. For
// numbered art a caller asks for the key and the asset name with the same number, so the two stay
// a pair. Nothing here loads a texture or checks that an asset exists.
constexpr bool single = false;
// In the rows below, a name marked with this is a prefix and so stops before the frame digits,
// while a name marked single carries its final "0000". Thus "wadd_faces4new" takes in
// "wadd_faces4new0000" and "wadd_faces4new0001". The flag must agree with the key's own start:
// TXS_ with frames, TEX_ with single.
constexpr bool frames = true;

// The array's element type and length are deduced from its rows, so a row can be added or dropped
// without touching a count. That deduction needs each row to name TextureKeyRow, and at least one
// row to remain.
constexpr std::array otherRows{
    TextureKeyRow{"TXS_FACES", "wadd_faces4new", frames},
    TextureKeyRow{"TXS_WORLDICONS", "wadd_WorldsIcons4new", frames},
    TextureKeyRow{"TEX_WORD_BLOCKEDCOVER", "wadd_shadowSquareButton4new0000", single},
    TextureKeyRow{"TEX_WORDHL_FRAME", "w000_higlightFrame4new0000", single},
    TextureKeyRow{"TEX_WORDLOCK", "wadd_LockOnWorld4new0000", single},
    TextureKeyRow{"TEX_SPEACHBUBBLE", "wadd_speechBubble4new0000", single},
    TextureKeyRow{"TEX_IDEABULB", "wadd_ideaBulb4new0000", single},
    TextureKeyRow{"TEX_GAMENAME_EN", "wadd_QuarnCaptionEN4new0000", single},
    TextureKeyRow{"TEX_GAMENAME_UK", "wadd_QuarnCaptionUK4new0000", single},
    TextureKeyRow{"TEX_GAMESTARTPAGEBGD", "wadd_bgdStart4new0000", single},
    TextureKeyRow{"TEX_MAPBGD", "wadd_mapBgd4new0000", single},
};

// Two keys may share one asset: TEX_IDEABULB_ADD here and TEX_IDEABULB in the table above both
// name "wadd_ideaBulb4new0000", so a renamed asset has to be changed in both places.
constexpr std::array interfaceRows{
    TextureKeyRow{"TXS_BITBTNICONS", "w000_bitBtnIcons4new", frames},
    TextureKeyRow{"TXS_FONT", "w000_FontEur4Kelv", frames},
    TextureKeyRow{"TXS_SMALLBTNICONS", "w000_smallScreenButtons4new", frames},
    TextureKeyRow{"TEX_SMALLBTN_OUTLINE", "w000_btnOutline4new0000", single},
    TextureKeyRow{"TEX_SMALLBTN_HINTBASE", "w000_ButtonHint4new0000", single},
    TextureKeyRow{"TEX_SMALLBTN_SHADOW", "w000_buttonShadow4new0000", single},
    TextureKeyRow{"TXS_BTN_TOP", "w000_newBitBtnTop4new", frames},
    TextureKeyRow{"TXS_BTN_FRONT", "w000_newBitBtnFront4new", frames},
    TextureKeyRow{"TEX_BTN_HIGHLIGHTRAY", "w000_buttonHighlightRay4new0000", single},
    TextureKeyRow{"TXS_ICONS_ONTABS", "w000_newintBigTabIcons4Kelv", frames},
    TextureKeyRow{"TEX_HEXBTN_PRESELECTMARKER", "w000_preSelectedButtonMarker4new0000", single},
    TextureKeyRow{"TEX_ICON_INSTA", "w000_bonInsta4new0000", single},
    TextureKeyRow{"TEX_SILENTFILM_SHORTMESSAGEBASE", "w000_TooltipBase4new0000", single},
    TextureKeyRow{"TEX_SILENTFILM_BUTTON", "w000_SFButton4Kelv0000", single},
    TextureKeyRow{"TXS_SILENTFILM_DEBRIS", "w000_SFDebris4new", frames},
    TextureKeyRow{"TEX_SILENTFILM_ORNAMENT_TOP", "w000_SFElem14new0000", single},
    TextureKeyRow{"TEX_SILENTFILM_ORNAMENT_TOPSIDE", "w000_SFElem24new0000", single},
    TextureKeyRow{"TEX_SILENTFILM_ORNAMENT_SIDE", "w000_SFElem34new0000", single},
    TextureKeyRow{"TEX_SILENTFILM_ORNAMENT_BOTTOM", "w000_SFElem44new0000", single},
    TextureKeyRow{"TXS_ICONINFORMER", "w000_iconInformer4new", frames},
    TextureKeyRow{"TEX_SMALLEXCLMARK", "w000_infUpdate4new0000", single},
    TextureKeyRow{"TEX_SMALLQUESTMARK", "w000_infQuestion4new0000", single},
    TextureKeyRow{"TEX_SMALLTAB", "w000_tab4ShopIconAndPrice4Kelv0000", single},
    TextureKeyRow{"TEX_LONGTAB", "w000_newintLongTab4Kelv0000", single},
    TextureKeyRow{"TEX_SQUARETAB_GREEN", "w000_newIntShopBase4Kelv0000", single},
    // The grave accent is part of the name: the key finds only an asset spelt exactly so.
    TextureKeyRow{"TEX_SQUARETAB_BROWN", "w000_newintTabBase4Kelv`0000", single},
    TextureKeyRow{"TEX_SMALLSIDETAB", "w000_newintShopSideBtn4Kelv0000", single},
    TextureKeyRow{"TEX_LONGPANEL_TOP", "w000_machineDetailsBgd4new0000", single},
    TextureKeyRow{"TEX_LONGPANEL_BOT", "w000_machineDetailsBgdDown4new0000", single},
    TextureKeyRow{"TEX_NINEPARTALL", "w000_NinePartAll4new0000", single},
    TextureKeyRow{"TEX_BTNHL_TOPLEFT", "w000_newintFreeItemsHighlight4Kelv0000", single},
    TextureKeyRow{"TEX_BTNHL_LEFT", "w000_newintLeftHghlight4Kelv0000", single},
    TextureKeyRow{"TEX_BTNHL_RIGHT", "w000_newintRightHighlight4Kelv0000", single},
    TextureKeyRow{"TEX_BTNHL_BOTTOM", "w000_newintShopButtonBottomHighlight4Kelv0000", single},
    TextureKeyRow{"TEX_BTNHL_TOP", "w000_newintShopButtonTopHighlight4Kelv0000", single},
    TextureKeyRow{"TEX_ARR_UP", "w000_newIntMinusRowButton4Kelv0000", single},
    TextureKeyRow{"TEX_ARR_DOWN", "w000_newintPlusRowButton4Kelv0000", single},
    TextureKeyRow{"TEX_TMP_WHITESQUARE", "w000_tmpSquare4new0000", single},
    TextureKeyRow{"TEX_TUTHAND", "w000_tutHand4new0000", single},
    TextureKeyRow{"TEX_PRESENTBOXIMAGE", "w000_presentboxImage4new0000", single},
    TextureKeyRow{"TEX_CORNERIM", "w000_cornerIm4new0000", single},
    TextureKeyRow{"TEX_IDEABULB_ADD", "wadd_ideaBulb4new0000", single},
    TextureKeyRow{"TEX_INFARRUPDATE", "w000_infArrUpdate4new0000", single},
    TextureKeyRow{"TEX_TUTBOOSTARROW4", "w000_tutBoostArrow4Kelv0000", single},
};

// Capitals in these names follow no single pattern, as "w905_circletop4new0000" beside
// "w905_circleBottom4new0000" shows, so copy an asset name exactly and do not even it out.
constexpr std::array numbersWorldRows{
    TextureKeyRow{"TEX_ARROWBOTTOM", "w905_arrowBottom4new0000", single},
    TextureKeyRow{"TEX_ARROWTOP", "w905_arrowTop4new0000", single},
    TextureKeyRow{"TEX_CIRCLEBOTTOM", "w905_circleBottom4new0000", single},
    TextureKeyRow{"TEX_CIRCLETOP", "w905_circletop4new0000", single},
    TextureKeyRow{"TEX_HINTARROW", "w905_hintArrow4new0000", single},
    TextureKeyRow{"TEX_LETTERPLACE", "w905_LetterPlace4new0000", single},
    TextureKeyRow{"TEX_LETTERTOKENBASE", "w905_letterTokenBase4new0000", single},
    TextureKeyRow{"TEX_MOVEDMARKER", "w905_movedMarker4new0000", single},
    TextureKeyRow{"TEX_STAR", "w905_star4new0000", single},
    TextureKeyRow{"TEX_TUTCIRCLETOP2", "w905_tutCircleTop24new0000", single},
    TextureKeyRow{"TXS_BIGDIGITS", "w905_bigDigits4new", frames},
    TextureKeyRow{"TXS_BIGLETTERS", "w905_bigLetters4new", frames},
    TextureKeyRow{"TXS_TASKGROUPTOKEN", "w905_TaskGroupToken4new", frames},
    TextureKeyRow{"TXS_TOKENBASE", "w905_TokenBase4new", frames},
    TextureKeyRow{"TXS_MATHBGDSYMBOLS", "w905_mathBgdSymbols4new", frames},
};

// The number is written in plain decimal with no padding and no range check. It runs straight into
// the suffix: 3 between "w000_smallBtnBase" and "4new0000" gives "w000_smallBtnBase34new0000". The
// views are turned into strings first because the pieces are joined with string's own operator +.
std::string numbered(std::string_view stem, int number, std::string_view suffix) {
    return std::string(stem) + std::to_string(number) + std::string(suffix);
}

} // namespace

// A span stores just a pointer and a length, so tables of different lengths share one type. The
// pointer stays valid because the arrays have static storage.
const std::span<const TextureKeyRow> TextureKeys::dataFromOtherList = otherRows;
const std::span<const TextureKeyRow> TextureKeys::dataFromInterfaceList = interfaceRows;
const std::span<const TextureKeyRow> TextureKeys::dataFromNumbersWorld = numbersWorldRows;

// Number 1 gives "TEX_SMALLBTNBASE1".
std::string TextureKeys::smallButtonBaseKey(int number) {
    return numbered("TEX_SMALLBTNBASE", number, "");
}

// Number 1 gives "w000_smallBtnBase14new0000", the partner of the key for 1.
std::string TextureKeys::smallButtonBaseAsset(int number) {
    return numbered("w000_smallBtnBase", number, "4new0000");
}

// Covers start one lower than bases, so the first key is "TEX_SMALLBTNCOVER0".
std::string TextureKeys::smallButtonCoverKey(int number) {
    return numbered("TEX_SMALLBTNCOVER", number, "");
}

// Number 0 gives "w000_smallBtnCover04new0000"; the zero is written out like any other number.
std::string TextureKeys::smallButtonCoverAsset(int number) {
    return numbered("w000_smallBtnCover", number, "4new0000");
}

} // namespace tally
