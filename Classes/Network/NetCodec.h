#pragma once
// zlib and CRC helpers of the frame protocol, and the credential mask used by
// every logged body.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Log.h"

// zlib one-shot compress/uncompress; true on Z_OK. Uncompress fails when the
// plain data needs more than `capacity` bytes.
bool Compress(std::string_view plain, std::string& out);
bool Uncompress(std::string_view packed, std::size_t capacity, std::string& out);

// The standard reflected CRC-32 (zlib's crc32).
uint32_t frameCrc(std::string_view bytes);

// The text with the values of "pwd", "token", "gm_login_str", "receipt",
// "signature", "password" and "checkcodeandroid" members replaced by "***";
// the rest unchanged.
// Works on broken JSON too: it only scans tokens.
std::string maskCredentials(std::string_view text);

// The transport's log line ("%s" of the text, engine log, tag "net") and its
// low-level traces (verbose priority, same tag). The text is built - and its
// credentials masked - only when a line of that priority is kept.
#define NETLOG(text) NETLOG_AT(::engine::LogPriority::Debug, text)
#define NETTRACE(text) NETLOG_AT(::engine::LogPriority::Verbose, text)
#define NETLOG_AT(priority, text) (::engine::logKept(priority) ? netLogWrite(priority, (text)) : static_cast<void>(0))

void netLogWrite(engine::LogPriority priority, const std::string& text);
