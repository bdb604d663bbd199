// An INI document held in memory: sections and keys in file order, looked up
// without regard to case, read and written as a whole in the encoding the
// file came in. The regatta file store and trg.ini (ini_file.h) build on it.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace trg::core {

enum class TextEncoding { Windows1252, Utf8Bom, Utf16LeBom, Utf16BeBom };

// Case-insensitive hashing and equality that also accept a QStringView, so
// lookups never allocate.
struct CaseInsensitiveHash {
  using is_transparent = void;
  std::size_t operator()(QStringView text) const noexcept;
};
struct CaseInsensitiveEqual {
  using is_transparent = void;
  bool operator()(QStringView a, QStringView b) const noexcept;
};

class IniDocument {
 public:
  struct Entry {
    QString key;
    QString value;
  };
  // A section as it stood before its first change since changes began to be
  // kept (keepChanges): the journal compares only these with the document.
  struct SectionBefore {
    QString name;
    bool existed = false;
    int position = -1;  // among the sections then; -1 when it did not exist
    std::vector<Entry> entries;
  };

  IniDocument() = default;

  // Reads any bytes: lines that are neither "[section]" nor "key=value" are
  // skipped, as are comment lines (";") and keys before the first section.
  // A section or key that occurs twice keeps its first value; the keys of a
  // repeated section join the first one.
  static IniDocument parse(QByteArrayView bytes);

  // The whole document in its encoding, with the line breaks it was read with
  // (CR LF for new documents).
  QByteArray serialize() const;

  // A number that changes with every change of the content and is never
  // shared by two different contents in one process, so that data derived
  // from a document can tell whether it is still current.
  std::uint64_t revision() const { return revision_; }

  TextEncoding encoding() const { return encoding_; }
  void setEncoding(TextEncoding encoding) { encoding_ = encoding; }
  // Whether the encoding can hold every character (Windows-1252 cannot).
  bool holdsAnyCharacter() const { return encoding_ != TextEncoding::Windows1252; }

  // The raw value of a key, or nullptr when the section or key is absent.
  const QString* value(QStringView section, QStringView key) const;
  // The same for a caller that numbers its key names (0 <= tag): a long
  // section remembers where the key of a tag stands, so a repeated lookup
  // needs no hashing of the key name.
  const QString* value(QStringView section, QStringView key, int tag) const;
  // Creates the section (at the end) and the key (at the end of its section)
  // when they are missing; only then is the section's name copied.
  void setValue(QStringView section, const QString& key, const QString& value);
  // Adds an empty section at the end unless it exists.
  void addSection(const QString& section) {
    noteChange(section);
    sectionForWrite(section);
  }
  // True when something was removed.
  bool removeKey(QStringView section, QStringView key);
  bool removeSection(QStringView section);

  // Inserts the section at `position` (cut to the end) unless it exists.
  void insertSection(int position, const QString& section);
  // Sets the key, inserting it at `position` (cut to the end) when missing.
  void insertValue(QStringView section, int position, const QString& key, const QString& value);

  // From now on the first change of each section keeps what it held before;
  // changedSections lists them, forgetChanges starts afresh. Costs nothing
  // until called; a document read anew keeps nothing.
  void keepChanges();
  const std::vector<SectionBefore>& changedSections() const;
  void forgetChanges();

  bool lineFeedOnly() const { return lineFeedOnly_; }
  void setLineFeedOnly(bool lineFeedOnly) { lineFeedOnly_ = lineFeedOnly; }

  bool hasSection(QStringView section) const;
  // The section names in file order; with a prefix only those starting with it.
  QStringList sectionNames(QStringView prefix = {}) const;
  // The keys of a section in file order; empty for an absent section.
  const std::vector<Entry>& entries(QStringView section) const;

 private:
  // A long section's keys by name, and by tag: kUnknownTag, kAbsentKey or
  // the entry's position. Both are dropped whenever keys are added or
  // removed (positions move) and built again when next asked for.
  struct KeyIndex {
    std::unordered_map<QStringView, int, CaseInsensitiveHash, CaseInsensitiveEqual> byName;
    std::vector<int> byTag;
  };
  struct Section {
    QString name;
    std::vector<Entry> entries;
    mutable std::unique_ptr<KeyIndex> index;
  };
  static constexpr int kUnknownTag = -2;
  static constexpr int kAbsentKey = -1;
  // Up to this many keys a section is searched from the start: faster than
  // hashing, and an entry's section (about 15 keys, a thousand of them in a
  // large regatta) then needs no index at all.
  static constexpr std::size_t kScannedKeys = 24;

  Section* findSection(QStringView name);
  const Section* findSection(QStringView name) const;
  Section& sectionForWrite(const QString& name);
  // The entry's position, or kAbsentKey.
  static int positionOf(const Section& section, QStringView key);
  static KeyIndex& indexOf(const Section& section);
  static void addEntry(Section& section, QString key, QString value);
  void addParsedLine(Section*& current, QStringView line);
  // Reads a file that is plainly Windows-1252 (no byte-order mark, a byte
  // that UTF-8 never has) straight from its bytes, without decoding it whole
  // first; false, with nothing read, for any other (ini_document_bytes.cpp).
  bool parseWindows1252(QByteArrayView bytes);
  // serialize() for a Windows-1252 document, straight into its bytes.
  QByteArray serializeWindows1252() const;
  void touch();
  // Keeps what `section` holds before its first change (keepChanges).
  void noteChange(QStringView section);

  struct KeptChanges {
    std::vector<SectionBefore> sections;
    std::vector<QString> order;  // the section names before the first of these changes
    std::unordered_map<QString, std::size_t, CaseInsensitiveHash, CaseInsensitiveEqual> byName;
  };
  std::unique_ptr<KeptChanges> kept_;
  std::vector<std::unique_ptr<Section>> sections_;
  std::unordered_map<QString, Section*, CaseInsensitiveHash, CaseInsensitiveEqual> sectionIndex_;
  TextEncoding encoding_ = TextEncoding::Windows1252;
  bool lineFeedOnly_ = false;
  std::uint64_t revision_ = 0;
};

}  // namespace trg::core
