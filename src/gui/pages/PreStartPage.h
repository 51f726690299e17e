// The first page of every run: the title, START, and the buttons for credits, more games, mods, language,
// sound, sharing and the community, and on desktop computers the window mode and quitting.
#pragma once

#include "gui/pages/InterfacePage.h"
#include "gui/pages/PageParts.h"

#include <memory>
#include <string_view>

namespace tally {

class BasicButton;
class BitBtn;
class Image;
class LangImageChanger;
class MultilangTextField;
class ShadowedTextField;
class SmallButton;

class PreStartPage : public InterfacePage {
public:
    static constexpr std::string_view className = "PreStartPage";

    PreStartPage();

    void alignOnScreen() override;
    void updateModsButtonFromSelectedMod();
    /// Starts the last played world, or the catalogue's first, with its stored skin.
    void onStartClick();
    /// Handlers that no control of this game calls.
    void openWorldsMap();
    void doNothing() {}

private:
    void build();

    std::shared_ptr<Image> upperStripe;
    std::shared_ptr<Image> lowerStripe;
    std::shared_ptr<Image> background;
    std::shared_ptr<Image> title;
    std::shared_ptr<LangImageChanger> titleLanguage;
    std::shared_ptr<MultilangTextField> versionText;
    std::shared_ptr<BitBtn> startButton;
    std::shared_ptr<BitBtn> creditsButton;
    std::shared_ptr<BitBtn> moreGamesButton;
    std::shared_ptr<BitBtn> modsButton;
    std::shared_ptr<ShadowedTextField> modLine;
    std::shared_ptr<BitBtn> quitButton;
    PageParts::WindowModeButtons windowModes;
    std::shared_ptr<SmallButton> languageButton;
    std::shared_ptr<SmallButton> soundButton;
    std::shared_ptr<ShadowedTextField> inviteText;
    std::shared_ptr<SmallButton> twitterButton;
    std::shared_ptr<SmallButton> facebookButton;
    std::shared_ptr<ShadowedTextField> communityText;
    std::shared_ptr<SmallButton> discordButton;
    std::shared_ptr<SmallButton> redditButton;
    bool showsSocialRows = false;
};

} // namespace tally
