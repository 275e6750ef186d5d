#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {

MenuHandler LayoutSelectorResolver::onResolveMenuItemSelector(Ref*, const std::string&) { return {}; }

CallFuncHandler LayoutSelectorResolver::onResolveCallFuncSelector(Ref*, const std::string&) { return {}; }

ControlHandler LayoutSelectorResolver::onResolveControlSelector(Ref*, const std::string&) { return {}; }

}  // namespace engine
