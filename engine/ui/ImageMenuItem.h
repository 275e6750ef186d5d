#pragma once
// A menu item showing one of three images: normal, selected (while held)
// and disabled. The images are children of the item; the item's size is the
// normal image's. Missing selected or disabled images fall back to the
// normal one.

#include <string>

#include "engine/ui/MenuItem.h"

namespace engine {

class ImageMenuItem : public MenuItem {
public:
    static ImageMenuItem* create();
    // The images may be null except the normal one.
    static ImageMenuItem* create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                 MenuHandler callback = {});
    // Images from sprite-frame names (empty names give no image). Null when
    // the normal frame is missing.
    static ImageMenuItem* createWithFrameNames(const std::string& normalFrame, const std::string& selectedFrame,
                                               const std::string& disabledFrame, MenuHandler callback = {});

    bool init() override;
    virtual bool initWithImages(Node* normalImage, Node* selectedImage, Node* disabledImage, MenuHandler callback);

    // Each setter replaces (and removes) the previous image of that role.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return _normalImage; }
    Node* getSelectedImage() const { return _selectedImage; }
    Node* getDisabledImage() const { return _disabledImage; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    // Shows the image for the enabled state: normal when enabled, disabled
    // (or normal without one) when not.
    virtual void updateImagesVisibility();

    ImageMenuItem() = default;

private:
    void replaceImage(Node*& slot, Node* image, int zOrder);

    Node* _normalImage = nullptr;  // children, held through the tree
    Node* _selectedImage = nullptr;
    Node* _disabledImage = nullptr;
};

}  // namespace engine
