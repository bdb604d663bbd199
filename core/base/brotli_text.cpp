/*
 * Compresses bytes with the system's brotli encoder, reached through dlopen so that no encoder
 * header or link is needed. The library and its two entry points are looked up once per process.
 * When the library or either entry point is missing, every call returns nothing.
 */
#include "core/base/brotli_text.h"

#include <dlfcn.h>

#include <cstddef>
#include <cstdint>
#include <mutex>

namespace trg::core {
namespace {

// The two calls of brotli/encode.h this needs, declared here so that no
// build needs the encoder's headers.
using Compress = int (*)(int quality, int lgwin, int mode, std::size_t inputSize, const std::uint8_t* input,
                         std::size_t* encodedSize, std::uint8_t* encoded);
using MaxSize = std::size_t (*)(std::size_t inputSize);

constexpr int kQuality = 5;  // a megabyte in about 10 ms, a fifth smaller than gzip's fastest
// lgwin: a sliding window of 2^22 bytes, 4 MiB.
constexpr int kWindowBits = 22;
constexpr int kModeText = 1;

struct Encoder {
  Compress compress = nullptr;
  MaxSize maxSize = nullptr;
};

Encoder load() {
  void* library = dlopen("libbrotlienc.so.1", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    return {};
  }
  return {reinterpret_cast<Compress>(dlsym(library, "BrotliEncoderCompress")),
          reinterpret_cast<MaxSize>(dlsym(library, "BrotliEncoderMaxCompressedSize"))};
}

}  // namespace

std::optional<std::string> BrotliBytes(std::string_view bytes) {
  static std::once_flag once;
  static Encoder encoder;
  // call_once makes the lookup run a single time even when first calls run concurrently; a failed
  // lookup is not tried again.
  std::call_once(once, [] { encoder = load(); });
  if (encoder.compress == nullptr || encoder.maxSize == nullptr) {
    return std::nullopt;
  }
  // The worst-case output size for this input; zero means the encoder cannot bound it, so nothing
  // is attempted.
  std::size_t size = encoder.maxSize(bytes.size());
  if (size == 0) {
    return std::nullopt;
  }
  std::string out(size, '\0');
  // size goes in as the buffer's room and comes back as the bytes written; a zero return is
  // failure. The buffer is then cut to that length.
  if (encoder.compress(kQuality, kWindowBits, kModeText, bytes.size(),
                       reinterpret_cast<const std::uint8_t*>(bytes.data()), &size,
                       reinterpret_cast<std::uint8_t*>(out.data())) == 0) {
    return std::nullopt;
  }
  out.resize(size);
  return out;
}

}  // namespace trg::core
