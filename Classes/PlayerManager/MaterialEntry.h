#pragma once
// One held material: {"MaterialID": row of "MaterialList.plist",
// "MaterialCount": pieces held}, both ints. One entry per material id.

#include "engine/base/Variant.h"

class MaterialEntry {
public:
    static constexpr const char* kMaterialID = "MaterialID";
    static constexpr const char* kMaterialCount = "MaterialCount";

    static engine::VariantMap make(int materialID, int count);
};
