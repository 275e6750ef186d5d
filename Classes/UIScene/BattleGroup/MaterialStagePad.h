#pragma once
// One level row of the material and event list: normal, cool (no attempt
// left) or locked (player level too low). Only a normal row takes a touch;
// a completed press goes to the press delegate's itemPressed.
//
// Ownership: the list's container owns the row; the delegates are the page
// that owns the list. Main thread only.

#include "Core/Widgets/IconTouchItem.h"
#include "engine/base/Variant.h"

enum _PadState {
    PAD_STATE_NORMAL = 0,
    PAD_STATE_COOL = 1,
    PAD_STATE_LOCK = 2,
};

class MaterialStagePad : public IconTouchItem {
public:
    static constexpr const char* kLayoutFile = "Elm_MaterialStagePad.uilx";

    static MaterialStagePad* create();

    virtual int getMatStageID() const { return _matStageID; }
    virtual void setMatStageID(int id) { _matStageID = id; }
    virtual int getMatLevelID() const { return _matLevelID; }
    virtual void setMatLevelID(int id) { _matLevelID = id; }
    virtual bool getIsEventStage() const { return _isEventStage; }
    virtual void setIsEventStage(bool isEvent) { _isEventStage = isEvent; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    bool itemPress() override;

    // levelEntry: a "LevelSchemeArray" entry ("LevelNameShort", "UnlockWord",
    // "LevelCost"); stageId the material kind or the event stage.
    void setupWithPadState(_PadState state, const engine::VariantMap& levelEntry, int stageId, int levelIndex,
                           bool isEvent);
    _PadState getPadState() const { return _padState; }

    // The kind word of the icon frame: "gold", "feat", "rune", "quest" or "".
    static std::string kindWord(int stageId);

private:
    _PadState _padState = PAD_STATE_NORMAL;
    int _matStageID = 0;
    int _matLevelID = 0;
    bool _isEventStage = false;
};
