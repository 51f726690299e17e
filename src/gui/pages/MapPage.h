// The world map: every world of the catalogue with its start or unlock button, and a vote on the next landmark.
#pragma once

#include "gui/pages/InterfacePage.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace tally {

class BitBtn;
class DisplayObject;
class MultilangTextField;
class NinePartsBgd;
class ShadowedTextField;
class SmallButton;
class World;
class WorldOnMapInformer;

/// Works with or without a calling world; without one nothing is saved before a start and nothing can be
/// unlocked. The vote only changes what the page shows.
class MapPage : public InterfacePage {
public:
    static constexpr std::string_view className = "MapPage";
    static constexpr std::array<std::string_view, 7> voteOptions{
        "TXID_CAP_OPTION_EIFFEL", "TXID_CAP_OPTION_PISA", "TXID_CAP_OPTION_BURJ",  "TXID_CAP_OPTION_PYRAMID",
        "TXID_CAP_OPTION_BEAN",   "TXID_CAP_OPTION_ESB",  "TXID_CAP_OPTION_BERLIN"};

    MapPage();

    void alignOnScreen() override;
    void show(const PageParams& paramsOb) override;
    bool handleKeyboardEvent(const KeyEvent& e) override;

    /// The world that opened the map, or none.
    [[nodiscard]] std::shared_ptr<World> caller() const { return callerWorld.lock(); }
    void vote();

    [[nodiscard]] const std::vector<std::shared_ptr<WorldOnMapInformer>>& informers() const { return worlds; }
    [[nodiscard]] const std::vector<std::shared_ptr<BitBtn>>& optionButtons() const { return options; }
    [[nodiscard]] bool voted() const { return hasAlreadyVoted; }

protected:
    void initParamsFromObject(const PageParams& paramsOb) override;

private:
    void layOutVote();

    std::shared_ptr<NinePartsBgd> bgd;
    std::shared_ptr<DisplayObject> mapImage;
    double mapWidth = 0;
    double mapHeight = 0;
    std::shared_ptr<SmallButton> closeBtn;
    std::shared_ptr<MultilangTextField> caption;
    std::vector<std::shared_ptr<WorldOnMapInformer>> worlds;
    std::vector<std::shared_ptr<BitBtn>> options;
    std::shared_ptr<ShadowedTextField> voteCap;
    std::shared_ptr<MultilangTextField> resultCap;
    std::shared_ptr<BitBtn> communityBtn;
    bool hasAlreadyVoted = false;
    std::weak_ptr<World> callerWorld;
};

} // namespace tally
