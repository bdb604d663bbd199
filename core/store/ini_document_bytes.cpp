// Reading a Windows-1252 regatta file from its bytes, and writing it. Every
// character of that code page is one byte, and the bytes that lines,
// sections, keys and blanks are made of are ASCII, so the file is cut into
// lines, keys and values on its bytes and only those are decoded: the file is
// never held decoded whole (twice its size), and the UTF-8 reading that a
// file with packed values fails on anyway is never tried. Written, each text
// is encoded straight into the file's bytes.
#include "core/base/codepages.h"
#include "core/store/ini_document.h"

#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace trg::core {
namespace {

// The packed values' separators are the bytes 0xFF and 0xFE, which UTF-8
// never has: a file with one is no UTF-8 text. Nearly every regatta file has
// one early on, so the search ends soon.
bool holdsByteBeyondUtf8(QByteArrayView bytes) {
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const qsizetype size = bytes.size();
  qsizetype i = 0;
#if defined(__SSE2__)
  const __m128i all = _mm_set1_epi8(static_cast<char>(0xFF));
  const __m128i one = _mm_set1_epi8(1);
  for (; i + 16 <= size; i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    // 0xFE and 0xFF are the bytes that read 0xFF with their lowest bit set.
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(chunk, one), all)) != 0) {
      return true;
    }
  }
#endif
  for (; i < size; ++i) {
    if (in[i] >= 0xFE) {
      return true;
    }
  }
  return false;
}

// As TrimControl: every character up to the blank is one such byte here.
QByteArrayView trimmed(QByteArrayView bytes) {
  qsizetype first = 0;
  qsizetype last = bytes.size();
  while (first < last && static_cast<unsigned char>(bytes[first]) <= 32) {
    ++first;
  }
  while (last > first && static_cast<unsigned char>(bytes[last - 1]) <= 32) {
    --last;
  }
  return bytes.sliced(first, last - first);
}

// Calls `addLine` for each line of `bytes`; a carriage return ends a line
// too (CR LF, and old Mac files).
template <typename AddLine>
void forEachLine(QByteArrayView bytes, const AddLine& addLine) {
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  for (const char* start = begin;;) {
    const auto left = static_cast<std::size_t>(end - start);
    const char* lineFeed = static_cast<const char*>(std::memchr(start, '\n', left));
    const char* lineEnd = lineFeed == nullptr ? end : lineFeed;
    for (;;) {
      const auto* carriageReturn =
          static_cast<const char*>(std::memchr(start, '\r', static_cast<std::size_t>(lineEnd - start)));
      if (carriageReturn == nullptr) {
        addLine(QByteArrayView(start, lineEnd - start));
        break;
      }
      addLine(QByteArrayView(start, carriageReturn - start));
      start = carriageReturn + 1;
    }
    if (lineFeed == nullptr) {
      return;
    }
    start = lineFeed + 1;
  }
}

// The key names of a file, each decoded once, with a number per name as the
// sections compare them (case aside), so that a key standing twice in a
// section is found without comparing it with the section's keys. Entries
// hold the same keys in the same order: a name is first compared with the
// one that stood at its place in the section before, and only hashed when it
// differs.
class KeyNames {
 public:
  struct Name {
    QString text;
    std::size_t folded = 0;  // the same for names that differ only in case
  };

  const Name& find(QByteArrayView key, std::size_t place) {
    const std::string_view bytes(key.data(), static_cast<std::size_t>(key.size()));
    if (place < previous_.size() && previous_[place]->first == bytes) {
      return remember(place, *previous_[place]);
    }
    auto found = byBytes_.find(bytes);
    if (found == byBytes_.end()) {
      QString text = DecodeWindows1252(key);
      const std::size_t folded = byFolded_.emplace(text, byFolded_.size()).first->second;
      found = byBytes_.emplace(bytes, Name{std::move(text), folded}).first;
    }
    return remember(place, *found);
  }
  // A new section starts: its names are compared with this one's.
  void nextSection() {
    if (!current_.empty()) {
      previous_.swap(current_);
      current_.clear();
    }
    ++run_;
  }
  // Whether the name stands in this section's run for the first time, case
  // aside; a key stands in a section read in one run once.
  bool firstInRun(const Name& name) {
    if (heldBy_.size() < byFolded_.size()) {
      heldBy_.resize(byFolded_.size(), 0);
    }
    const bool first = heldBy_[name.folded] != run_;
    heldBy_[name.folded] = run_;
    return first;
  }

 private:
  using Entry = std::pair<const std::string_view, Name>;
  const Name& remember(std::size_t place, const Entry& entry) {
    if (place == current_.size()) {
      current_.push_back(&entry);
    }
    return entry.second;
  }

  std::unordered_map<std::string_view, Name> byBytes_;
  std::unordered_map<QString, std::size_t, CaseInsensitiveHash, CaseInsensitiveEqual> byFolded_;
  std::vector<const Entry*> previous_;
  std::vector<const Entry*> current_;
  std::vector<std::size_t> heldBy_;  // by folded name, the run that last held it
  std::size_t run_ = 0;
};

}  // namespace

bool IniDocument::parseWindows1252(QByteArrayView bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
      !holdsByteBeyondUtf8(bytes)) {
    return false;
  }
  encoding_ = TextEncoding::Windows1252;
  const qsizetype firstBreak = bytes.indexOf('\n');
  lineFeedOnly_ = firstBreak == 0 || (firstBreak > 0 && bytes[firstBreak - 1] != '\r');
  KeyNames keyNames;
  Section* current = nullptr;
  // A section whose header comes again is searched for a key standing twice
  // (its keys join the first run's).
  bool rerun = false;
  std::size_t place = 0;  // keys read in this run
  std::size_t lastNewSize = 0;
  const auto addLine = [&](QByteArrayView rawLine) {
    const QByteArrayView line = trimmed(rawLine);
    if (line.isEmpty() || line.front() == ';') {
      return;
    }
    if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
      if (current != nullptr && !rerun) {
        lastNewSize = current->entries.size();
      }
      const std::size_t sections = sections_.size();
      current = &sectionForWrite(DecodeWindows1252(trimmed(line.sliced(1, line.size() - 2))));
      rerun = sections_.size() == sections;
      if (!rerun) {
        // Entries hold about as many keys as the one before.
        current->entries.reserve(lastNewSize);
      }
      place = 0;
      keyNames.nextSection();
      return;
    }
    const auto* equalsAt =
        static_cast<const char*>(std::memchr(line.data(), '=', static_cast<std::size_t>(line.size())));
    const qsizetype equals = equalsAt == nullptr ? -1 : equalsAt - line.data();
    if (current == nullptr || equals <= 0) {
      return;
    }
    const QByteArrayView key = trimmed(line.first(equals));
    if (key.isEmpty()) {
      return;
    }
    const KeyNames::Name& name = keyNames.find(key, place++);
    const bool first = rerun ? positionOf(*current, name.text) == kAbsentKey : keyNames.firstInRun(name);
    if (first) {
      addEntry(*current, name.text, DecodeWindows1252(trimmed(line.sliced(equals + 1))));
    }
  };
  forEachLine(bytes, addLine);
  return true;
}

QByteArray IniDocument::serializeWindows1252() const {
  const QByteArrayView lineBreak = lineFeedOnly_ ? QByteArrayView("\n") : QByteArrayView("\r\n");
  qsizetype size = 0;
  for (const auto& section : sections_) {
    size += section->name.size() + 2 + 2 * lineBreak.size();
    for (const Entry& entry : section->entries) {
      size += entry.key.size() + entry.value.size() + 1 + lineBreak.size();
    }
  }
  QByteArray bytes(size, Qt::Uninitialized);
  char* out = bytes.data();
  const auto put = [&out](QByteArrayView text) {
    std::memcpy(out, text.data(), static_cast<std::size_t>(text.size()));
    out += text.size();
  };
  for (const auto& section : sections_) {
    *out++ = '[';
    out = EncodeWindows1252To(section->name, out);
    *out++ = ']';
    put(lineBreak);
    for (const Entry& entry : section->entries) {
      out = EncodeWindows1252To(entry.key, out);
      *out++ = '=';
      out = EncodeWindows1252To(entry.value, out);
      put(lineBreak);
    }
    put(lineBreak);
  }
  return bytes;
}

}  // namespace trg::core
