#pragma once
// Told when the new-animal card overlay closes (after the player's last
// touch, before the overlay leaves its parent).

class AnimalCardDelegate {
public:
    virtual ~AnimalCardDelegate() = default;
    virtual void cardClosed() = 0;
};
