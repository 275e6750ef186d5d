/*
 * Reads the attribute map of a talent row into a stored bonus; the row itself is not kept.
 */
#include "Battle/Effects/Talent.h"

#include "Battle/Units/AttributeRow.h"

Talent* Talent::create() { return engine::createAndInit<Talent>(); }

void Talent::setupWithProp(engine::VariantMap row) {
    _talentAttribute = AttributeRow::read(engine::lookup(row, "TalentAttribute").asMap(), "Talent");
}
