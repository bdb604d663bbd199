// Variables are replaced from the left, at most five per line. The search
// goes on after each inserted value, so a value from the file that holds
// "$$" is text and never a variable.
#include "core/entries/receipt_template.h"

#include "core/base/atomic_file.h"
#include "core/base/codepages.h"
#include "core/base/html_text.h"
#include "core/base/program_folder_files.h"
#include "core/base/value_text.h"
#include "core/store/master_data.h"

#include <QFileInfo>

#include <cmath>

namespace trg::core {
namespace {

constexpr int kMaxVariablesPerLine = 5;

const QStringList kUnits = {QString(),
                            QStringLiteral("ein"),
                            QStringLiteral("zwei"),
                            QStringLiteral("drei"),
                            QStringLiteral("vier"),
                            QStringLiteral("fünf"),
                            QStringLiteral("sechs"),
                            QStringLiteral("sieben"),
                            QStringLiteral("acht"),
                            QStringLiteral("neun")};
const QStringList kTeens = {QStringLiteral("zehn"),     QStringLiteral("elf"),      QStringLiteral("zwölf"),
                            QStringLiteral("dreizehn"), QStringLiteral("vierzehn"), QStringLiteral("fünfzehn"),
                            QStringLiteral("sechzehn"), QStringLiteral("siebzehn"), QStringLiteral("achtzehn"),
                            QStringLiteral("neunzehn")};
const QStringList kTens = {QString(),
                           QString(),
                           QStringLiteral("zwanzig"),
                           QStringLiteral("dreißig"),
                           QStringLiteral("vierzig"),
                           QStringLiteral("fünfzig"),
                           QStringLiteral("sechzig"),
                           QStringLiteral("siebzig"),
                           QStringLiteral("achtzig"),
                           QStringLiteral("neunzig")};

// 0 < n < 1000.
QString belowThousand(int n) {
  QString words;
  if (n >= 100) {
    words += kUnits[n / 100] + QStringLiteral("hundert");
    n %= 100;
  }
  if (n >= 20) {
    const int units = n % 10;
    words += units == 0 ? kTens[n / 10] : kUnits[units] + QStringLiteral("und") + kTens[n / 10];
  } else if (n >= 10) {
    words += kTeens[n - 10];
  } else if (n == 1) {
    words += QStringLiteral("eins");
  } else if (n > 1) {
    words += kUnits[n];
  }
  return words;
}

QString wholeNumberInWords(int n) {
  if (n == 0) {
    return QStringLiteral("null");
  }
  QString words;
  if (n >= 1000) {
    words += (n / 1000 == 1 ? QStringLiteral("ein") : belowThousand(n / 1000)) + QStringLiteral("tausend");
    n %= 1000;
  }
  if (n > 0) {
    words += belowThousand(n);
  }
  return words;
}

}  // namespace

QString AmountInWords(const QString& amount) {
  double value = 0;
  if (TryTextToFloat(amount, value) != 0 || value < 0 || value >= 1'000'000) {
    return QStringLiteral("---");
  }
  const auto cents = static_cast<long long>(std::llround(value * 100));
  // "ein Euro", not "eins Euro"; as the last word of a larger number "eins" stays.
  const auto counted = [](int n, const char* unit) {
    return (n == 1 ? QStringLiteral("ein") : wholeNumberInWords(n)) + u' ' + QLatin1String(unit);
  };
  QString words = counted(static_cast<int>(cents / 100), "Euro");
  if (cents % 100 != 0) {
    words += u' ' + counted(static_cast<int>(cents % 100), "Cent");
  }
  return words;
}

QString FillReceiptLine(const ReceiptFill& fill, const QString& id, const QString& line) {
  const TData_RaceFile& store = fill.store;
  QString result = line;
  qsizetype from = 0;
  for (int replaced = 0; replaced < kMaxVariablesPerLine; ++replaced) {
    const qsizetype start = result.indexOf(QStringLiteral("$$"), from);
    const qsizetype end = start < 0 ? -1 : result.indexOf(QStringLiteral("$$"), start + 2);
    if (end < 0) {
      break;
    }
    const QString variable = result.mid(start, end + 2 - start);
    const QString name = variable.mid(2, variable.size() - 4);
    QString value;
    if (name == u"Verein") {
      value = store.Getkey(kMasterDataSection, u"yachtclub");
    } else if (name == u"Regatta") {
      value = store.Getkey(kMasterDataSection, u"regatta");
    } else if (name == u"Name") {
      value = store.Getkey(id, u"Steuermann", 1, 0) + u' ' + store.Getkey(id, u"Steuermann", 0, 0);
    } else if (name == u"Club") {
      value = store.Getkey(id, u"ClubKz");
    } else if (name == u"ClubNr") {
      value = store.Getkey(id, u"Club");
    } else if (name == u"Bootsklasse") {
      value = store.Getkey(id, u"Bootsklasse");
    } else if (name == u"Bootsname") {
      value = store.Getkey(id, u"Bootsname");
    } else if (name == u"Yst") {
      value = store.Getkey(id, u"Yardstick");
    } else if (name == u"Meldegeld") {
      const QString paid = store.Getkey(id, u"Meldung_AmountPaid");
      double amount = 0;
      value = TryTextToFloat(paid, amount) == 0 ? FloatToDotText(amount, 0, 2) : paid;
    } else if (name == u"BetraginWorten") {
      value = AmountInWords(store.Getkey(id, u"Meldung_AmountPaid"));
    } else if (name == u"Datum") {
      value = fill.today.toString(fill.dateForm);
    } else if (name == u"Rechnr") {
      value = store.Getkey(id, u"Meldedatum", 0, 3);
    } else if (name == u"Segelnummer") {
      value = store.Getkey(id, u"Nat+Segelnr");
    } else {
      value = QStringLiteral("ERROR(") + variable + u')';
    }
    const QString escaped = HtmlEscape(value);
    result = result.left(start) + escaped + result.mid(end + 2);
    from = start + escaped.size();
  }
  return result;
}

QString FillReceiptPage(const ReceiptFill& fill, const QStringList& ids, const QStringList& templateLines,
                        bool serial) {
  QStringList out;
  const QStringList pageIds = serial ? ids : ids.mid(0, 1);
  for (qsizetype i = 0; i < pageIds.size(); ++i) {
    if (serial) {
      out.append(QStringLiteral("<style> @media print { h1 {page-break-after:always;} } </style>"));
    }
    for (const QString& line : templateLines) {
      out.append(FillReceiptLine(fill, pageIds[i], line));
    }
    if (serial && i + 1 < pageIds.size()) {
      out.append(QStringLiteral("<h1><p></p></h1>"));
    }
  }
  return out.join(u'\n') + u'\n';
}

namespace {

QString sectionOf(ReceiptKind kind) {
  return kind == ReceiptKind::Receipt ? QStringLiteral("Quittung") : QStringLiteral("Haftung");
}

}  // namespace

ReceiptSettings ReadReceiptSettings(const IniFile& settings, ReceiptKind kind, const QString& programFolder) {
  QString path = settings.readString(QStringLiteral("Pfade"), sectionOf(kind));
  if (path.isEmpty()) {
    const QString shipped =
        FindPathIgnoringCase(programFolder, QStringLiteral("Vorlagen/") + sectionOf(kind) + QStringLiteral(".html"));
    if (QFileInfo::exists(shipped)) {
      path = shipped;
    }
  }
  return {path, settings.readBool(sectionOf(kind), QStringLiteral("Vorschau"), true)};
}

std::optional<QString> WriteReceiptTemplatePath(const IniFile& settings, ReceiptKind kind, const QString& path) {
  return settings.writeString(QStringLiteral("Pfade"), sectionOf(kind), path);
}

std::optional<QString> WriteReceiptWithoutPreview(const IniFile& settings, ReceiptKind kind, bool withoutPreview) {
  return settings.writeBool(sectionOf(kind), QStringLiteral("Vorschau"), withoutPreview);
}

ReceiptPage WriteReceiptPage(const ReceiptFill& fill, const QString& templatePath, const QStringList& ids,
                             bool serial) {
  const FileBytes read = ReadWholeFile(templatePath);
  if (read.error) {
    return {{}, *read.error};
  }
  QString text = DecodeUtf8OrWindows1252(read.bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QStringList lines = text.split(u'\n');
  if (!text.contains(QStringLiteral("charset"), Qt::CaseInsensitive)) {
    lines.prepend(QStringLiteral("<meta charset=\"utf-8\">"));
  }
  const QFileInfo info(templatePath);
  const QString path = info.absolutePath() + QStringLiteral("/TRG_") + info.fileName();
  if (const auto error = WriteFileAtomically(path, FillReceiptPage(fill, ids, lines, serial).toUtf8())) {
    return {{}, *error};
  }
  return {path, {}};
}

}  // namespace trg::core
