#pragma once

#include <QByteArray>
#include <cstdint>

// The CRC-32 of zlib and PNG (reflected polynomial 0xEDB88320): what tells a whole journal
// entry from one that a power cut tore.
[[nodiscard]] std::uint32_t crc32(const QByteArray& bytes);
