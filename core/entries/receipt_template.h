// Receipts and waivers: a user-made HTML template whose "$$Name$$"
// variables are filled from an entry and the master data. The editor
// (gui/entries/TRG_Meldeliste) writes the filled page and prints it
// through the list window's browser path.
#pragma once

#include "core/store/ini_file.h"
#include "core/store/race_file.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace trg::core {

// The paid amount in German words ("einhundertfünfzig Euro"), or "---" when
// `amount` is not a non-negative number below one million.
QString AmountInWords(const QString& amount);

struct ReceiptFill {
  const TData_RaceFile& store;
  QDate today;
  QString dateForm;  // QDate format of the system's short date
};

// One template line with at most five variables replaced; the values come
// from the file and are escaped for HTML ("$$BetraginWorten$$" is the
// entry's own paid amount wherever it stands). An unknown variable becomes
// "ERROR(" + the variable + ")".
QString FillReceiptLine(const ReceiptFill& fill, const QString& id, const QString& line);

// The whole page for `ids`: with `serial`, every entry on a page of its own
// (page-break style before each entry, a separator between two), otherwise
// the template for the first ID only.
QString FillReceiptPage(const ReceiptFill& fill, const QStringList& ids, const QStringList& templateLines, bool serial);

enum class ReceiptKind { Receipt, Waiver };

// trg.ini: "Pfade"/"Quittung" or "Haftung" (the template) and "Vorschau" of
// section "Quittung" or "Haftung" (true: print at once without preview).
// Without a template of its own an installation uses the one the program
// ships, "Vorlagen/Quittung.html" or "Vorlagen/Haftung.html" in
// `programFolder`, when it is there.
struct ReceiptSettings {
  QString templatePath;
  bool withoutPreview = true;
};
ReceiptSettings ReadReceiptSettings(const IniFile& settings, ReceiptKind kind, const QString& programFolder);
[[nodiscard]] std::optional<QString> WriteReceiptTemplatePath(const IniFile& settings, ReceiptKind kind,
                                                              const QString& path);
[[nodiscard]] std::optional<QString> WriteReceiptWithoutPreview(const IniFile& settings, ReceiptKind kind,
                                                                bool withoutPreview);

struct ReceiptPage {
  QString path;   // the filled page: the template's folder + "TRG_" + its name
  QString error;  // set when the template could not be read or the page not written
};

// Fills the template at `templatePath` for `ids` (see FillReceiptPage) and
// writes the page as UTF-8, declaring that charset when the template does
// not declare one.
ReceiptPage WriteReceiptPage(const ReceiptFill& fill, const QString& templatePath, const QStringList& ids, bool serial);

}  // namespace trg::core
