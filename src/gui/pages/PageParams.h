// The parameter record that a page is opened with, and the type key by which pages are made and found.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tally {

class InterfacePage;
class World;

/// Every key that some page reads; a page reads only its own and ignores the rest.
struct PageParams {
    /// The world that the page acts on.
    std::weak_ptr<World> world;
    /// The start page that opened the mods page.
    std::weak_ptr<InterfacePage> callerStartPage;
    /// False keeps a page's close controls hidden.
    std::optional<bool> canclose;
    std::string caption;
    std::string text;
    std::optional<std::int32_t> maxStringLength;
    /// What a page hands back when it is done: a typed text, a chosen code.
    std::function<void(const std::string&)> onComplete;
    std::function<void(const std::string&)> callback;
    std::vector<std::string> langCodes;
    /// The artifact whose page the gifts panel opens on; empty for the page it showed last.
    std::string specificArtifactCode;
    /// Key rows of the on-screen keyboard, one key per character; empty gives its default rows.
    std::vector<std::string> keysAr;
};

/// A page class: its name (which also names it in analytics) and how to make one.
struct PageClass {
    std::string name;
    std::function<std::shared_ptr<InterfacePage>()> make;

    /// Every page class states its name as `static constexpr std::string_view className`.
    template <typename Page>
    [[nodiscard]] static PageClass of() {
        return {std::string(Page::className), [] { return std::make_shared<Page>(); }};
    }

    /// The platform's text form of a class, as analytics reports pages: "[class PreStartPage]".
    [[nodiscard]] std::string textForm() const { return "[class " + name + "]"; }

    friend bool operator==(const PageClass& left, const PageClass& right) { return left.name == right.name; }
};

} // namespace tally
