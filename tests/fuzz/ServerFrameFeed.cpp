#include "ServerFrameFeed.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "Network/MsgCatalogue.h"
#include "Network/NetManager.h"
#include "Network/base_socket.h"
#include "Network/message.h"
#include "Network/zq_sockets.h"

namespace {

zq_sockets& manager() {
    static zq_sockets instance([] {
        TransportSettings settings;
        settings.start_threads = false;
        return settings;
    }());
    return instance;
}

// A broken invariant must stop the fuzzer even in a build without asserts.
void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

ServerFrameFeed::Outcome ServerFrameFeed::feed(const uint8_t* data, std::size_t size) {
    zq_sockets& net = manager();
    net.clear_all();
    auto connection = std::make_shared<base_socket>(net, "127.0.0.1", "1", net.io());
    connection->set_id(1);

    // A login request waiting for its reply under the first number, so a
    // login reply that carries it arms re-login from the answered request.
    message login;
    login.client_encode(R"({"uid":"u1","pwd":"secret"})", MSG_LOGIN);
    login.set_seqno(zq_sockets::kFirstSeqno);
    net.add_msg_of_send_ok(login, connection.get());

    Outcome outcome;
    std::set<uint32_t> handedOver;
    message readMsg;
    std::size_t pos = 0;
    for (;;) {
        if (size - pos < message::kHeaderSize) {
            outcome.end = pos == size ? End::Drained : End::Partial;
            break;
        }
        std::memcpy(readMsg.header().data(), data + pos, message::kHeaderSize);
        pos += message::kHeaderSize;
        uint32_t length = readMsg.get_length();
        if (length > message::kMaxBodyLength) {
            connection->do_close();
            outcome.end = End::Closed;
            break;
        }
        if (size - pos < length) {
            outcome.end = End::Partial;
            break;
        }
        readMsg.body().assign(reinterpret_cast<const char*>(data + pos), length);
        pos += length;
        if (!readMsg.decode_msg(readMsg.get_id())) {
            connection->do_close();
            outcome.end = End::Closed;
            break;
        }
        require(readMsg.get_length() <= message::kMaxTextLength + 1);
        require(readMsg.body().size() == readMsg.get_length() + 1 && readMsg.body().back() == '\0');
        message received = readMsg;
        uint32_t id = received.get_id();
        connection->add_msg(received, MSG_RESULT_RECEIVED);
        handedOver.insert(id);
        ++outcome.frames;
        if (id == MSG_GAMECENTER_ACCOUNTS || id == MSG_GOOGLEPLAY_ACCOUNTS) {
            connection->do_close();
            outcome.end = End::Closed;
            break;
        }
        readMsg.clear_frame();
    }
    outcome.logged_in = connection->login_state() == 1;
    // Whatever the server sent, the supervisor may only ever replay a login.
    message relogin = connection->relogin_msg();
    require(relogin.get_id() == 0 || MsgCatalogue::isLoginClass(relogin.get_id()));

    // What a screen does with each reply it takes. Screens poll only ids they
    // know; polling random ones would grow the poll cache without end.
    for (uint32_t id : handedOver) {
        message taken;
        while ((!MsgCatalogue::isKnown(id) || net.new_msg(id)) && net.get_msg_of_receive(id, taken)) {
            require(taken.result == MSG_RESULT_RECEIVED && taken.socket_id == 1);
            NetManager::jsonTextToMap(taken.body_text());
            NetManager::jsonTextToMap(taken.answered_body);
            ++outcome.queued;
        }
    }
    require(net.receive_count() == 0);
    return outcome;
}
