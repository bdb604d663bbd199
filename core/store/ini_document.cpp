// Sections are held by unique_ptr so that the section index can point at them
// while sections are added and removed. Each section keeps its keys in file
// order; a long one also a case-insensitive index into them.
#include "core/store/ini_document.h"

#include "core/base/codepages.h"
#include "core/base/value_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <atomic>

namespace trg::core {
namespace {

char16_t foldCase(QChar ch) {
  const char16_t code = ch.unicode();
  if (code < 128) {
    return (code >= u'A' && code <= u'Z') ? char16_t(code + 32) : code;
  }
  return ch.toCaseFolded().unicode();
}

const std::vector<IniDocument::Entry>& noEntries() {
  static const std::vector<IniDocument::Entry> empty;
  return empty;
}

struct DecodedText {
  QString text;
  TextEncoding encoding;
};

DecodedText decode(QByteArrayView bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    return {QString::fromUtf8(bytes.sliced(3)), TextEncoding::Utf8Bom};
  }
  if (bytes.startsWith("\xFF\xFE")) {
    QStringDecoder decoder(QStringDecoder::Utf16LE);
    return {decoder(bytes.sliced(2)), TextEncoding::Utf16LeBom};
  }
  if (bytes.startsWith("\xFE\xFF")) {
    QStringDecoder decoder(QStringDecoder::Utf16BE);
    return {decoder(bytes.sliced(2)), TextEncoding::Utf16BeBom};
  }
  // Without a mark the file's format is Windows-1252, and a save writes it so;
  // but an editor may have stored it as UTF-8, whose two bytes for each packed
  // value's separators (U+00FF, U+00FE) would break every race result. Valid
  // UTF-8 with a byte above ASCII is no plausible Windows-1252 text (that
  // would take pairs such as "\xC3\xA4" read as two letters), so it is read
  // as UTF-8.
  return {DecodeUtf8OrWindows1252(bytes), TextEncoding::Windows1252};
}

QByteArray encode(const QString& text, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Windows1252:
      break;  // written straight into bytes (serializeWindows1252)
    case TextEncoding::Utf8Bom:
      return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextEncoding::Utf16LeBom: {
      QStringEncoder encoder(QStringEncoder::Utf16LE);
      return QByteArray("\xFF\xFE") + QByteArray(encoder(text));
    }
    case TextEncoding::Utf16BeBom: {
      QStringEncoder encoder(QStringEncoder::Utf16BE);
      return QByteArray("\xFE\xFF") + QByteArray(encoder(text));
    }
  }
  return {};
}

}  // namespace

std::size_t CaseInsensitiveHash::operator()(QStringView text) const noexcept {
  // Setting bit 5 folds ASCII letters (it also merges a few signs, which only
  // costs a rare collision); other characters are case-folded properly.
  std::size_t hash = text.size();
  for (const QChar ch : text) {
    const char16_t code = ch.unicode();
    hash = hash * 31 + (code < 128 ? char16_t(code | 0x20) : foldCase(ch));
  }
  return hash ^ (hash >> 29);
}

bool CaseInsensitiveEqual::operator()(QStringView a, QStringView b) const noexcept {
  if (a.size() != b.size()) {
    return false;
  }
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && foldCase(a[i]) != foldCase(b[i])) {
      return false;
    }
  }
  return true;
}

void IniDocument::touch() {
  static std::atomic<std::uint64_t> lastRevision{0};
  revision_ = ++lastRevision;
}

IniDocument IniDocument::parse(QByteArrayView bytes) {
  IniDocument document;
  document.touch();
  if (document.parseWindows1252(bytes)) {
    return document;
  }
  DecodedText decoded = decode(bytes);
  document.encoding_ = decoded.encoding;
  const QStringView text(decoded.text);
  const qsizetype firstBreak = text.indexOf(u'\n');
  document.lineFeedOnly_ = firstBreak == 0 || (firstBreak > 0 && text[firstBreak - 1] != u'\r');

  // Line breaks are found with the library's vector search: a regatta file
  // is read whole on every open. A carriage return ends a line too (CR LF,
  // and old Mac files); the empty line it leaves before a line feed is
  // skipped like any other.
  Section* current = nullptr;
  for (qsizetype start = 0; start <= text.size();) {
    qsizetype end = text.indexOf(u'\n', start);
    if (end < 0) {
      end = text.size();
    }
    const QStringView segment = text.mid(start, end - start);
    for (qsizetype from = 0;;) {
      const qsizetype carriageReturn = segment.indexOf(u'\r', from);
      if (carriageReturn < 0) {
        document.addParsedLine(current, segment.mid(from));
        break;
      }
      document.addParsedLine(current, segment.mid(from, carriageReturn - from));
      from = carriageReturn + 1;
    }
    start = end + 1;
  }
  return document;
}

void IniDocument::addParsedLine(Section*& current, QStringView rawLine) {
  const QStringView line = TrimControl(rawLine);
  if (line.isEmpty() || line.front() == u';') {
    return;
  }
  if (line.front() == u'[' && line.back() == u']' && line.size() >= 2) {
    current = &sectionForWrite(TrimControl(line.mid(1, line.size() - 2)).toString());
    return;
  }
  const qsizetype equals = line.indexOf(u'=');
  if (current == nullptr || equals <= 0) {
    return;
  }
  const QStringView key = TrimControl(line.left(equals));
  if (key.isEmpty() || positionOf(*current, key) != kAbsentKey) {
    return;
  }
  addEntry(*current, key.toString(), TrimControl(line.mid(equals + 1)).toString());
}

int IniDocument::positionOf(const Section& section, QStringView key) {
  if (section.entries.size() <= kScannedKeys) {
    // The length first, here in the loop: most names differ in it.
    const CaseInsensitiveEqual equal;
    for (std::size_t i = 0; i < section.entries.size(); ++i) {
      const QString& name = section.entries[i].key;
      if (name.size() == key.size() && equal(name, key)) {
        return static_cast<int>(i);
      }
    }
    return kAbsentKey;
  }
  const KeyIndex& index = indexOf(section);
  const auto found = index.byName.find(key);
  return found == index.byName.end() ? kAbsentKey : found->second;
}

IniDocument::KeyIndex& IniDocument::indexOf(const Section& section) {
  if (!section.index) {
    section.index = std::make_unique<KeyIndex>();
    section.index->byName.reserve(section.entries.size());
    for (std::size_t i = 0; i < section.entries.size(); ++i) {
      section.index->byName.emplace(section.entries[i].key, static_cast<int>(i));
    }
  }
  return *section.index;
}

void IniDocument::addEntry(Section& section, QString key, QString value) {
  section.entries.push_back({std::move(key), std::move(value)});
  // A long section keeps its index: each key added adds one name to it
  // instead of building it anew (a section being read grows key by key).
  if (section.index) {
    section.index->byTag.clear();
    section.index->byName.emplace(section.entries.back().key, static_cast<int>(section.entries.size() - 1));
  }
}

QByteArray IniDocument::serialize() const {
  if (encoding_ == TextEncoding::Windows1252) {
    return serializeWindows1252();
  }
  const QString lineBreak = lineFeedOnly_ ? QStringLiteral("\n") : QStringLiteral("\r\n");
  QString text;
  qsizetype size = 0;
  for (const auto& section : sections_) {
    size += section->name.size() + 8;
    for (const Entry& entry : section->entries) {
      size += entry.key.size() + entry.value.size() + 3;
    }
  }
  text.reserve(size);
  for (const auto& section : sections_) {
    text += u'[';
    text += section->name;
    text += u']';
    text += lineBreak;
    for (const Entry& entry : section->entries) {
      text += entry.key;
      text += u'=';
      text += entry.value;
      text += lineBreak;
    }
    text += lineBreak;
  }
  return encode(text, encoding_);
}

IniDocument::Section* IniDocument::findSection(QStringView name) {
  const auto found = sectionIndex_.find(name);
  return found == sectionIndex_.end() ? nullptr : found->second;
}

const IniDocument::Section* IniDocument::findSection(QStringView name) const {
  const auto found = sectionIndex_.find(name);
  return found == sectionIndex_.end() ? nullptr : found->second;
}

IniDocument::Section& IniDocument::sectionForWrite(const QString& name) {
  if (Section* existing = findSection(name)) {
    return *existing;
  }
  touch();
  auto section = std::make_unique<Section>();
  section->name = name;
  Section& added = *section;
  sections_.push_back(std::move(section));
  sectionIndex_.emplace(name, &added);
  return added;
}

const QString* IniDocument::value(QStringView section, QStringView key) const {
  const Section* found = findSection(section);
  if (found == nullptr) {
    return nullptr;
  }
  const int position = positionOf(*found, key);
  return position == kAbsentKey ? nullptr : &found->entries[static_cast<std::size_t>(position)].value;
}

const QString* IniDocument::value(QStringView section, QStringView key, int tag) const {
  const Section* found = findSection(section);
  if (found == nullptr) {
    return nullptr;
  }
  int position = kAbsentKey;
  if (found->entries.size() <= kScannedKeys) {
    position = positionOf(*found, key);
  } else {
    // Grown to the tags asked for: only the few long sections keep tags.
    std::vector<int>& byTag = indexOf(*found).byTag;
    if (static_cast<std::size_t>(tag) >= byTag.size()) {
      byTag.resize(static_cast<std::size_t>(tag) + 1, kUnknownTag);
    }
    int& known = byTag[static_cast<std::size_t>(tag)];
    if (known == kUnknownTag) {
      known = positionOf(*found, key);
    }
    position = known;
  }
  return position == kAbsentKey ? nullptr : &found->entries[static_cast<std::size_t>(position)].value;
}

void IniDocument::setValue(QStringView section, const QString& key, const QString& value) {
  noteChange(section);
  touch();
  Section* existing = findSection(section);
  Section& target = existing != nullptr ? *existing : sectionForWrite(section.toString());
  const int position = positionOf(target, key);
  if (position != kAbsentKey) {
    target.entries[static_cast<std::size_t>(position)].value = value;
    return;
  }
  addEntry(target, key, value);
}

bool IniDocument::removeKey(QStringView section, QStringView key) {
  Section* target = findSection(section);
  if (target == nullptr) {
    return false;
  }
  const int position = positionOf(*target, key);
  if (position == kAbsentKey) {
    return false;
  }
  noteChange(section);
  touch();
  target->index.reset();
  target->entries.erase(target->entries.begin() + position);
  return true;
}

bool IniDocument::removeSection(QStringView section) {
  const auto found = sectionIndex_.find(section);
  if (found == sectionIndex_.end()) {
    return false;
  }
  noteChange(section);
  touch();
  const Section* target = found->second;
  sectionIndex_.erase(found);
  std::erase_if(sections_, [target](const auto& s) { return s.get() == target; });
  return true;
}

bool IniDocument::hasSection(QStringView section) const { return findSection(section) != nullptr; }

QStringList IniDocument::sectionNames(QStringView prefix) const {
  QStringList names;
  for (const auto& section : sections_) {
    if (section->name.startsWith(prefix)) {
      names.append(section->name);
    }
  }
  return names;
}

const std::vector<IniDocument::Entry>& IniDocument::entries(QStringView section) const {
  const Section* found = findSection(section);
  return found == nullptr ? noEntries() : found->entries;
}

}  // namespace trg::core
