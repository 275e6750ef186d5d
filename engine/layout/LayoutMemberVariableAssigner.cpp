#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace engine {

bool LayoutMemberVariableAssigner::onAssignMemberVariable(Ref*, const std::string&, Node*) { return false; }

bool LayoutMemberVariableAssigner::onAssignCustomProperty(Ref*, const std::string&, const Variant&) { return false; }

}  // namespace engine
