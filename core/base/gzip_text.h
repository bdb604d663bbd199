// Bytes in the gzip format (RFC 1952), for answers a web client asked to
// get compressed.
#pragma once

#include <string>
#include <string_view>

namespace trg::core {

// `bytes` compressed at the fastest level; empty only for a failure of zlib.
std::string GzipBytes(std::string_view bytes);

}  // namespace trg::core
