// Replays a fuzz target on files instead of under libFuzzer, so that the seed
// corpora and the inputs of faults found and mended run with every test: a
// fault that comes back aborts (or trips a sanitizer) as it did when found.
// Usage: fuzz_replay_TARGET FOLDER_OR_FILE...
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

bool replay(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
    return false;
  }
  const QByteArray bytes = file.readAll();
  std::fprintf(stderr, "replaying %s\n", qPrintable(path));
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                         static_cast<std::size_t>(bytes.size()));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int replayed = 0;
  for (int i = 1; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    QStringList paths{argument};
    if (QFileInfo(argument).isDir()) {
      paths.clear();
      for (const QString& name : QDir(argument).entryList(QDir::Files, QDir::Name)) {
        paths.append(argument + u'/' + name);
      }
    }
    for (const QString& path : paths) {
      if (!replay(path)) {
        return 1;
      }
      ++replayed;
    }
  }
  if (replayed == 0) {
    std::fprintf(stderr, "no input to replay\n");
    return 1;
  }
  std::fprintf(stderr, "%d inputs replayed\n", replayed);
  return 0;
}
