#pragma once
// A screen that asked the publisher platform to relate a Facebook account
// (the account pages, the friend-assist screen): told once, through the
// host's handleRelateResult, with the account and its friends' ids (texts).
// The publisher SDK manager does not own it.

#include <string>

#include "engine/base/Variant.h"

class FacebookFriendsDelegate {
public:
    virtual ~FacebookFriendsDelegate() = default;
    virtual void facebookFriendsUpdate(const std::string& facebookId, const std::string& facebookName,
                                       const engine::VariantList& friendIds) = 0;
};
