/*
 * Creates the pad; its behaviour comes from TeamConfirmPad.
 */
#include "UIScene/BattleGroup/DuelTeamPad.h"

DuelTeamPad* DuelTeamPad::create() { return engine::createAndInit<DuelTeamPad>(); }
