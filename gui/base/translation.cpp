/*
 * Looks German source texts up in the installed translators, and loads those translators at start:
 * the program's English file only for English, Qt's own texts in either language.
 */
#include "gui/base/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace trg::gui {

QString Translated(const QString& german) {
  // The "QObject" context matches texts marked QT_TRANSLATE_NOOP("QObject", ...) and QObject::tr;
  // with no translation installed, the German comes back as it is.
  return QCoreApplication::translate("QObject", german.toUtf8().constData());
}

QStringList Translated(const QStringList& german) {
  QStringList shown;
  shown.reserve(german.size());
  for (const QString& text : german) {
    shown.append(Translated(text));
  }
  return shown;
}

QString WindowText(const core::CoreMessage& message) {
  const core::MessageWording wording = core::GermanWording(message);
  // The core's German format is looked up in the "CoreMessage" context first, and only then are
  // its values filled in.
  return core::FillMessage(QCoreApplication::translate("CoreMessage", wording.format), wording.values);
}

QString TranslationFolder() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/../share/trg/translations");
}

bool InstallTranslations(int languageIndex, QTranslator& program, QTranslator& qt) {
  const bool english = languageIndex == 1 && program.load(QStringLiteral("trg_en"), TranslationFolder());
  if (english) {
    QCoreApplication::installTranslator(&program);
  }
  // Qt's own buttons and dialogs ("Ja", "Abbrechen") speak the program's language.
  const QLocale qtLanguage(english ? QLocale::English : QLocale::German);
  if (qt.load(qtLanguage, QStringLiteral("qtbase"), QStringLiteral("_"),
              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qt);
  }
  // True for German and for a loaded English; only index 1 with a failed load gives false, and
  // then no program translator is installed.
  return english || languageIndex != 1;
}

}  // namespace trg::gui
