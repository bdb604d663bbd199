// Bytes in the brotli format (RFC 7932), for web clients that ask for it.
// The encoder is the system's libbrotlienc, loaded at the first call (the
// HTTP module's library needs it already); without it there is no brotli.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trg::core {

// `bytes` compressed at a quality that takes about as long as gzip's best;
// nullopt when the encoder cannot be loaded or fails.
std::optional<std::string> BrotliBytes(std::string_view bytes);

}  // namespace trg::core
