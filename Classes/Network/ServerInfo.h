#pragma once
// One entry of the server list.

#include <cstdint>
#include <string>

struct ServerInfo {
    std::string server_id;
    std::string name1;
    std::string name2;
    std::string state;
    std::string gs_nick;
    std::string php_url_str;
    std::string php_ip_port;
    int32_t recommend = 0;
};
