#pragma once
// The saved gate query: what the supervisor re-asks when it reconnects.

#include <cstdint>
#include <string>

struct PhpRecord {
    std::string gs_nick;
    std::string version;
    std::string password = "0";
    std::string clientplisturl;
    std::string ip;
    std::string port;
    int32_t language = 1;
};
