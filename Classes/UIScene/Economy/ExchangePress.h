#pragma once
// The press that buys one VIP-limited use, shared by the exchange dialogs
// and the market refresh: ignored while a request is pending; below the
// limit it sends the purchase (the reply sounds), at the limit it opens the
// limit alert over the dialog.

#include "Network/MsgCatalogue.h"
#include "engine/base/Variant.h"

class VipExchangeDialog;

namespace exchange {

void press(VipExchangeDialog* dialog, _MsgEnum purchase, const engine::VariantMap& body = {});

}  // namespace exchange
