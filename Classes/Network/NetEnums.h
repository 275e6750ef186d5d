#pragma once
// The small state words shared by the connection manager, its connections
// and the facade.

#include <cstdint>

// State of one connection. 5 is not used.
enum NetState : int32_t {
    NET_STATE_CREATED = 1,
    NET_STATE_CONNECTING = 2,
    NET_STATE_CONNECTED = 3,
    NET_STATE_CONNECT_FAILED = 4,
    NET_STATE_CLOSING = 6,
    NET_STATE_CLOSED = 7,
};

// Outcome stored in a message when it enters the receive queue.
enum MsgResult : int32_t {
    MSG_RESULT_NONE = 0,
    MSG_RESULT_SEND_ERROR = 1,
    MSG_RESULT_RECEIVED = 2,
};

// The connection manager's verdict, read by the facade every second. 2 is not used.
enum UIState : int32_t {
    UI_STATE_NORMAL = 1,
    UI_STATE_WATTING = 3,
    UI_STATE_KICK = 4,
};

// Member "noticetype" of a gate result.
enum NoticeType : int32_t {
    NOTICE_TYPE_MAINTENANCE = 1,
    NOTICE_TYPE_UPDATE = 2,
    NOTICE_TYPE_CONNECT = 3,
};
