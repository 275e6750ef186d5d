/*
 * Keeps up to three image nodes as children and shows one of them by toggling visibility. The
 * setters all go through replaceImage and then updateImagesVisibility, which picks the image from
 * the enabled state; selected and unselected switch images directly while the item is pressed. The
 * stored pointers hold no reference, so an image must leave its slot whenever it leaves the tree
 * through these setters.
 */
#include "engine/ui/ImageMenuItem.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

namespace {
// Image roles stack above the item's own children at z 0.
constexpr int kNormalZ = -3;
constexpr int kSelectedZ = -2;
constexpr int kDisabledZ = -1;
}  // namespace

ImageMenuItem* ImageMenuItem::create() { return createAndInit<ImageMenuItem>(); }

ImageMenuItem* ImageMenuItem::create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                     MenuHandler callback) {
    auto* item = new ImageMenuItem();
    if (item->initWithImages(normalImage, selectedImage, disabledImage, std::move(callback))) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

ImageMenuItem* ImageMenuItem::createWithFrameNames(const std::string& normalFrame, const std::string& selectedFrame,
                                                   const std::string& disabledFrame, MenuHandler callback) {
    Sprite* normal = Sprite::createWithSpriteFrameName(normalFrame);
    // Stops before the other sprites are made; an empty name for those becomes a null image
    // instead of a lookup.
    if (!normal) return nullptr;
    auto frameSprite = [](const std::string& name) -> Node* {
        if (name.empty()) return nullptr;
        return Sprite::createWithSpriteFrameName(name);
    };
    return create(normal, frameSprite(selectedFrame), frameSprite(disabledFrame), std::move(callback));
}

bool ImageMenuItem::init() { return initWithImages(nullptr, nullptr, nullptr, {}); }

bool ImageMenuItem::initWithImages(Node* normalImage, Node* selectedImage, Node* disabledImage, MenuHandler callback) {
    if (!MenuItem::initWithCallback(std::move(callback))) return false;
    setNormalImage(normalImage);
    setSelectedImage(selectedImage);
    setDisabledImage(disabledImage);
    return true;
}

void ImageMenuItem::replaceImage(Node*& slot, Node* image, int zOrder) {
    // Setting the same image again must do nothing: removing it first could drop the last
    // reference before it is added back.
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        // With anchor and position at the origin, the image's lower-left corner sits on the
        // item's, so the picture covers the item's content area.
        image->setAnchorPoint(Vec2(0.0f, 0.0f));
        image->setPosition(Vec2(0.0f, 0.0f));
        addChild(image, zOrder);
    }
}

void ImageMenuItem::setNormalImage(Node* image) {
    replaceImage(_normalImage, image, kNormalZ);
    // Clearing the normal image leaves the content size as it was.
    if (_normalImage) setContentSize(_normalImage->getContentSize());
    updateImagesVisibility();
}

void ImageMenuItem::setSelectedImage(Node* image) {
    replaceImage(_selectedImage, image, kSelectedZ);
    updateImagesVisibility();
}

void ImageMenuItem::setDisabledImage(Node* image) {
    replaceImage(_disabledImage, image, kDisabledZ);
    updateImagesVisibility();
}

void ImageMenuItem::selected() {
    MenuItem::selected();
    if (!_normalImage) return;
    if (_disabledImage) _disabledImage->setVisible(false);
    if (_selectedImage) {
        _normalImage->setVisible(false);
        _selectedImage->setVisible(true);
    } else {
        // Without a selected image the normal one stays up during the press.
        _normalImage->setVisible(true);
    }
}

void ImageMenuItem::unselected() {
    MenuItem::unselected();
    if (!_normalImage) return;
    _normalImage->setVisible(true);
    if (_selectedImage) _selectedImage->setVisible(false);
    if (_disabledImage) _disabledImage->setVisible(false);
}

void ImageMenuItem::setEnabled(bool enabled) {
    // An unchanged state returns early, so enabling an already enabled item in mid-press does not
    // hide its selected image.
    if (_enabled == enabled) return;
    // The base call goes first because the visibility update reads the enabled flag.
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void ImageMenuItem::updateImagesVisibility() {
    bool showDisabled = !_enabled && _disabledImage;
    if (_normalImage) _normalImage->setVisible(!showDisabled);
    // The selected image is hidden whatever the state, so replacing an image or changing the
    // enabled state during a press ends the pressed look.
    if (_selectedImage) _selectedImage->setVisible(false);
    if (_disabledImage) _disabledImage->setVisible(showDisabled);
}

}  // namespace engine
