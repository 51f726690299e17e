// Keeps a text's shadow and front in step.
#include "gui/text/ShadowedTextField.h"

namespace tally {

// Builds one caption from two text fields placed in the same container: a shadow shifted by (dx,
// dy) at half opacity and a front added after it, so the front draws on top. Layout settings go to
// both fields with equal values; if only one got a change, the two could wrap or align differently
// and the shadow would no longer match. Colour runs reach the front alone, and the header's
// getters read the front.
std::shared_ptr<ShadowedTextField> ShadowedTextField::create(std::string_view text, const ShadowedTextSetup& setup) {
    return std::make_shared<ShadowedTextField>(Key{}, text, setup);
}

ShadowedTextField::ShadowedTextField(Key, std::string_view text, const ShadowedTextSetup& setup) {
    // The container takes the position and the copy handed to the fields is zeroed, so the offset
    // is not applied twice. With x = 100 the container stands at 100, the front at 0 and the
    // shadow at 2 inside it.
    TextFieldSetup own = setup.field;
    setPosition(own.x, own.y);
    own.x = 0;
    own.y = 0;
    TextFieldSetup shadowSetup = own;
    shadowSetup.tint = setup.shadowTint;
    tfShadow = MultilangTextField::create(text, shadowSetup);
    tfShadow->setPosition(dx, dy);
    tfShadow->setAlpha(0.5);
    tfFront = MultilangTextField::create(text, own);
    addChild(tfShadow);
    addChild(tfFront);
    setTouchable(false);
    setTouchGroup(true);
}

void ShadowedTextField::showText(std::string_view txt, const TintRuns* runs) {
    tfShadow->showText(txt);
    tfFront->showText(txt, runs);
}

void ShadowedTextField::addBGD(const std::shared_ptr<DisplayObject>& image) {
    // Both fields are children already; adding them again after the image brings them above it,
    // shadow first so that the front stays on top.
    addChild(image);
    addChild(tfShadow);
    addChild(tfFront);
}

void ShadowedTextField::getRemovedFromAllTextFields() {
    tfShadow->getRemovedFromAllTextFields();
    tfFront->getRemovedFromAllTextFields();
}

void ShadowedTextField::getRemovedFromTranslatableList() {
    tfShadow->getRemovedFromTranslatableList();
    tfFront->getRemovedFromTranslatableList();
}

void ShadowedTextField::setMaxTextWidth(double width, bool mustRebuildText) {
    tfShadow->setMaxTextWidth(width, mustRebuildText);
    tfFront->setMaxTextWidth(width, mustRebuildText);
}

void ShadowedTextField::setMaxTextLines(int n, bool mustRebuildText) {
    tfShadow->setMaxTextLines(n, mustRebuildText);
    tfFront->setMaxTextLines(n, mustRebuildText);
}

void ShadowedTextField::setWordWrapMode(WrapMode mode, bool mustRebuildText) {
    tfShadow->setWordWrapMode(mode, mustRebuildText);
    tfFront->setWordWrapMode(mode, mustRebuildText);
}

void ShadowedTextField::setAdditionalLetterSpacing(double value) {
    tfShadow->setAdditionalLetterSpacing(value);
    tfFront->setAdditionalLetterSpacing(value);
}

void ShadowedTextField::setAdditionalSymbolScale(double value) {
    tfShadow->setAdditionalSymbolScale(value);
    tfFront->setAdditionalSymbolScale(value);
}

void ShadowedTextField::setTextAlign(TextAlign align) {
    tfShadow->setTextAlign(align);
    tfFront->setTextAlign(align);
}

} // namespace tally
