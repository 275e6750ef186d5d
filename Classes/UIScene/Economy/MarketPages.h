#pragma once
// The buttons the two market pages share: close back to the battle base
// page, the paid refresh of the page's market and the jump to the other
// market; each idle only.

class MarketBaseLayer;

namespace marketpages {

void close(MarketBaseLayer* page);
void refresh(MarketBaseLayer* page);
// Opens the other market.
void switchMarket(MarketBaseLayer* page);

}  // namespace marketpages
