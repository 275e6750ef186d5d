#pragma once
// One client connection as seen by a message handler. Handlers run on the
// server's thread; the session is valid for the duration of the call.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace devserver {

class DevSession {
public:
    virtual ~DevSession() = default;
    // Accept order, from 1.
    virtual int id() const = 0;
    // A frame with sequence number 0.
    virtual void push(uint32_t msgId, const nlohmann::json& body) = 0;
    // Bytes as they are, for malformed frames.
    virtual void send_raw(const std::string& bytes) = 0;
    virtual void close() = 0;
};

}  // namespace devserver
