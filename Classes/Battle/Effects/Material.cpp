/*
 * Fills the attributes from the row at set-up; the owner stays null until setOwnerBrain.
 */
#include "Battle/Effects/Material.h"

#include "Battle/Units/AttributeRow.h"

Material* Material::create() { return engine::createAndInit<Material>(); }

void Material::setupWithProp(engine::VariantMap row) {
    _matAttribute = AttributeRow::read(engine::lookup(row, "MaterialAttribute").asMap(), "Material");
}
