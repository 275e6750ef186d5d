#pragma once
// Shown instead of an invitation when the friend list has reached the
// absolute ceiling ("MAX_FRIEND_LIST_LIMIT"); OK closes it.
//
// Ownership: the hub owns the dialog (tag 101).

#include "Core/Frame/AlertDialog.h"

class FriendListMaxFull : public AlertDialog {
public:
    static FriendListMaxFull* create();
};
