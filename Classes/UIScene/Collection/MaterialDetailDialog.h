#pragma once
// One material in detail ("Dialog_MaterialDetail_%s.uilx"): type 0 shows it
// (a fuse piece also with how many more a fuse needs and a preview of what
// the pieces make), type 1 offers to put it into an animal's material slot
// (4013, applied to the player before the reply). The where-to-get list is
// child 0.
//
// Children by tag: 0 MaterialGetList, 1 the count to put, 4 the icon, 5 the
// sell price, 6, 11, 12 the localized description lines, 13 the owned
// count, 14 the pieces missing for a fuse, 15 shown when a fuse is possible,
// 16 when it is not.
//
// Ownership: the hub owns the dialog (tag 101, or parked); the list is its
// child. Main thread only.

#include "Core/Frame/AlertDialogNet.h"
#include "Tutorial/TutorialGuideTargets.h"
#include "UIScene/HubScreenSetup.h"

class MaterialGetList;

class MaterialDetailDialog : public AlertDialogNet, public MaterialDetailSetup, public MaterialDetailGuideTarget {
public:
    enum DetailType { kDisplay = 0, kPutIntoSlot = 1 };
    enum ChildTag {
        kGetListTag = 0,
        kCountTag = 1,
        kIconTag = 4,
        kPriceTag = 5,
        kDescTag = 6,
        kDescLine1Tag = 11,
        kDescLine2Tag = 12,
        kOwnedTag = 13,
        kMissingTag = 14,
        kFuseReadyTag = 15,
        kFuseShortTag = 16,
    };
    static constexpr const char* kEquipPieceMarker = "EquipPiece";
    static constexpr const char* kAnimalPieceMarker = "AnimalPiece";

    static MaterialDetailDialog* create();

    using AlertDialogNet::setupWithScene;
    void setupWithSceneWithListID(HubScene* scene, int listID, int type) override;
    void setupWithSceneWithMatID(HubScene* scene, int materialID, int type) override;
    void setupWithScene(HubScene* scene, int materialID, int animalListID, int slotID, int count) override;
    void setupWithType(int type);

    void equipPress(engine::Ref* sender) override;
    void previewPress(engine::Ref* sender);
    void okPress(engine::Ref* sender) override;
    void cancelPress(engine::Ref* sender) override;
    void messageReceieved() override;
    // Waiting for 4013, or the where-to-get list waits for 5022.
    bool isBusy() const;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

    int getType() const { return _type; }
    int getMaterialID() const { return _materialID; }
    int getCount() const { return _count; }
    MaterialGetList* getGetList() const;

private:
    int _type = kDisplay;
    int _materialID = -1;
    int _animalListID = -1;
    int _slotID = -1;
    int _count = 0;
};
