#include "cli/cli_support.h"

#include "core/store/value_text.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

namespace trg::cli {

// Indexes select packed items; anything far beyond the 32 races and a few
// dozen legs is a typing error that would only blow the value up.
constexpr int kMaxIndex = 999;

QString quoted(const QString& text) { return u'"' + QString(text).replace(u'\r', u' ').trimmed() + u'"'; }

void QuotingReporter::error(const QString& text) { std::fprintf(stderr, "trg-cli: %s\n", qPrintable(quoted(text))); }

void QuotingReporter::message(const QString& text) { std::fprintf(stderr, "trg-cli: %s\n", qPrintable(quoted(text))); }

void printLine(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
  std::fputc('\n', stdout);
}

QString requireArgument(const Invocation& invocation, int index, const char* what) {
  if (index >= invocation.arguments.size()) {
    throw CommandError(kExitUsage, QStringLiteral("missing argument %1 (see trg-cli --help)").arg(QLatin1String(what)));
  }
  return invocation.arguments.at(index);
}

int indexArgument(const QString& text, const char* what) {
  int value = 0;
  if (core::TryTextToInt(text, value) != 0 || value < 0 || value > kMaxIndex) {
    throw CommandError(kExitUsage, QStringLiteral("bad index %1 \"%2\": expected a whole number from 0 to %3")
                                       .arg(QLatin1String(what), text)
                                       .arg(kMaxIndex));
  }
  return value;
}

std::unique_ptr<core::TData_RaceFile> openForReading(const Invocation& invocation, const QString& path) {
  auto opened = core::TData_RaceFile::openDetached(path, invocation.reporter);
  if (!opened.store) {
    throw CommandError(kExitUsage, opened.error);
  }
  return std::move(opened.store);
}

std::unique_ptr<core::TData_RaceFile> openForWriting(const Invocation& invocation, const QString& path) {
  auto store = openForReading(invocation, path);
  if (!invocation.force && QFileInfo::exists(store->workfilename())) {
    throw CommandError(kExitUsage, QStringLiteral("\"%1\" is open in another program (its working copy \"%2\" "
                                                  "exists); close it there first, or add --force to write anyway")
                                       .arg(path, store->workfilename()));
  }
  return store;
}

int raceArgument(const core::TData_RaceFile& store, const QString& text, const char* what) {
  int race = 0;
  if (core::TryTextToInt(text, race) != 0) {
    throw CommandError(kExitUsage, QStringLiteral("race %1 \"%2\" is not a number").arg(QLatin1String(what), text));
  }
  if (race < 1 || race > store.AnzWf()) {
    throw CommandError(kExitUsage, QStringLiteral("race %1 \"%2\" is out of range: the regatta has races 1 to %3")
                                       .arg(QLatin1String(what), text)
                                       .arg(store.AnzWf()));
  }
  return race;
}

QString raceListArgument(const core::TData_RaceFile& store, const QString& text) {
  // The same separators and ranges the race list reader takes, but every
  // part must be one, so that nothing is dropped unseen.
  static const QRegularExpression part(QStringLiteral("^(\\d+)(?:-(\\d+))?$"));
  const QStringList parts = QString(text)
                                .replace(QRegularExpression(QStringLiteral(" *(-|\\.\\.) *")), QStringLiteral("-"))
                                .split(QRegularExpression(QStringLiteral("[,; ]+")), Qt::SkipEmptyParts);
  if (parts.isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("--races \"%1\" names no race (e.g. '1..3, 5')").arg(text));
  }
  for (const QString& range : parts) {
    const QRegularExpressionMatch match = part.match(range);
    if (!match.hasMatch()) {
      throw CommandError(kExitUsage, QStringLiteral("--races \"%1\": \"%2\" is not a race or a range of races (e.g. '1..3, 5')")
                                         .arg(text, range));
    }
    const int first = match.captured(1).toInt();
    const int last = match.captured(2).isEmpty() ? first : match.captured(2).toInt();
    if (first < 1 || last > store.AnzWf() || first > last) {
      throw CommandError(kExitUsage, QStringLiteral("--races \"%1\" is out of range: the regatta has races 1 to %2")
                                         .arg(text)
                                         .arg(store.AnzWf()));
    }
  }
  return text;
}

QString existingRecord(const core::TData_RaceFile& store, const QString& id, QStringView prefix) {
  if (id.startsWith(prefix) && store.document().hasSection(id)) {
    return id;
  }
  if (prefix == u"M ") {
    throw CommandError(kExitUsage, QStringLiteral("no entry \"%1\" in \"%2\"").arg(id, store.filename()));
  }
  QStringList groups;
  for (const QString& group : store.document().sectionNames(u"G ")) {
    groups.append(QStringLiteral("\"%1\" (%2)").arg(group, store.Getkey(group, u"Name")));
  }
  throw CommandError(kExitUsage, QStringLiteral("no scoring group \"%1\" in \"%2\"; %3")
                                     .arg(id, store.filename(),
                                          groups.isEmpty() ? QStringLiteral("it has none")
                                                           : QStringLiteral("its groups: ") + groups.join(u", ")));
}

void saveOrFail(core::TData_RaceFile& store) {
  if (!store.savefile()) {
    throw CommandError(kExitFailure, QStringLiteral("could not save \"%1\"; the file is unchanged").arg(store.filename()));
  }
}

}  // namespace trg::cli
