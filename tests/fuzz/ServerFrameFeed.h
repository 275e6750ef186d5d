#pragma once
// Runs bytes as a server's TCP stream through the receive path of one game
// connection: header limit, body, inflate and CRC (message::decode_msg), the
// connection's hand-over (base_socket::add_msg, which parses login replies and
// masks the logged body), the receive queue's push filter, and finally the
// facade's JSON conversion of every queued reply. Only the socket read itself
// is replaced by slicing the bytes.
//
// The connection manager behind it is process-wide and runs no worker
// threads; each feed starts from empty stores and a fresh connection.

#include <cstddef>
#include <cstdint>

class ServerFrameFeed {
public:
    enum class End {
        Drained,  // every byte was consumed at a frame boundary
        Partial,  // the stream stopped inside a frame; the read would wait
        Closed,   // the connection closed (bad frame or account-lookup reply)
    };
    struct Outcome {
        End end = End::Drained;
        int frames = 0;          // frames decoded and handed over
        std::size_t queued = 0;  // messages the game could take afterwards
        bool logged_in = false;  // the connection counts as logged in
    };

    static Outcome feed(const uint8_t* data, std::size_t size);
};
