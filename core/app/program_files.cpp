/*
 * Judges whether a path can serve as a regatta file. Cheap checks come first: directory,
 * extension, folder rights, then existence. Only after those are the first 4096 bytes read to see
 * whether the text looks like an INI file. RegattaFileProblem maps each fault to a German message.
 * ReadNewsText loads readme.txt as UTF-8, falling back to Windows-1252.
 */
#include "core/app/program_files.h"

#include "core/base/atomic_file.h"
#include "core/base/codepages.h"
#include "core/base/program_folder_files.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace trg::core {
namespace {

// Enough of a file's start to find its first line even after a long blank run.
constexpr qsizetype kProbeBytes = 4096;

RegattaFileFault looksLikeIni(QByteArray bytes) {
  // With a UTF-16 byte-order mark the zero bytes are part of the text. The bytes are re-encoded as
  // UTF-8 so that the NUL check sees only real NULs.
  if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    bytes = QString(QStringDecoder(QStringDecoder::Utf16)(bytes)).toUtf8();
  }
  if (bytes.contains('\0')) {
    return RegattaFileFault::Binary;
  }
  // The UTF-8 byte-order mark is removed so that it cannot hide a leading "[".
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    bytes.remove(0, 3);
  }
  const QByteArray trimmed = bytes.trimmed();
  // An empty or all-blank file counts as a new regatta and passes.
  return trimmed.isEmpty() || trimmed.startsWith('[') ? RegattaFileFault::None : RegattaFileFault::NotIni;
}

QString decodeText(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(bytes);
  // Any invalid UTF-8 sequence sets hasError. A lone 0xE4 byte, for example, makes the whole text
  // decode as Windows-1252.
  return utf8.hasError() ? DecodeWindows1252(bytes) : text;
}

}  // namespace

RegattaFileCheck CheckRegattaFile(const QString& path, bool writing, bool mayCreate) {
  const QFileInfo file(path);
  if (file.isDir()) {
    return {RegattaFileFault::Directory, {}};
  }
  if (file.suffix().compare(QStringLiteral("trg"), Qt::CaseInsensitive) != 0) {
    return {RegattaFileFault::NotTrg, {}};
  }
  // Folder rights are checked before existence, so a read-only folder is reported even for a file
  // still to be created.
  if (writing && !QFileInfo(file.absolutePath()).isWritable()) {
    return {RegattaFileFault::FolderReadOnly, {}};
  }
  if (!file.exists()) {
    return {mayCreate ? RegattaFileFault::None : RegattaFileFault::Missing, {}};
  }
  QFile probe(path);
  if (!probe.open(QIODevice::ReadOnly)) {
    return {RegattaFileFault::Unreadable, probe.errorString()};
  }
  return {looksLikeIni(probe.read(kProbeBytes)), {}};
}

std::optional<QString> RegattaFileProblem(const QString& path, bool mayCreate) {
  const QFileInfo file(path);
  switch (CheckRegattaFile(path, true, mayCreate).fault) {
    case RegattaFileFault::None:
      return std::nullopt;
    case RegattaFileFault::NotTrg:
      return QStringLiteral("Keine Regattadatei (*.trg): ") + path;
    case RegattaFileFault::FolderReadOnly:
      return QStringLiteral("Im Ordner kann nicht geschrieben werden: ") + file.absolutePath();
    case RegattaFileFault::Missing:
      return QStringLiteral("Datei existiert nicht: ") + path;
    case RegattaFileFault::Unreadable:
      return QStringLiteral("Datei kann nicht gelesen werden: ") + path;
    case RegattaFileFault::Directory:
    case RegattaFileFault::Binary:
    case RegattaFileFault::NotIni:
      return QStringLiteral("Keine Regattadatei: ") + path;
  }
  return std::nullopt;
}

NewsText ReadNewsText(const QString& programFolder) {
  const QString path = FindPathIgnoringCase(programFolder, QStringLiteral("readme.txt"));
  if (!QFileInfo(path).isFile()) {
    return {};
  }
  const FileBytes loaded = ReadWholeFile(path);
  if (loaded.error) {
    return {true, QStringLiteral("No Internet Connection or other problems (2)")};
  }
  const QString text = decodeText(loaded.bytes);
  // A file that is empty after decoding stays hidden.
  return {!text.isEmpty(), text};
}

}  // namespace trg::core
