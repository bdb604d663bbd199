/*
 * Adds one toolbar action that opens the language dialog, preset with the list language read from
 * trg.ini. Only when the dialog is accepted is the chosen index written back, and a write error is
 * shown.
 */
#include "gui/lists/list_language_command.h"

#include "core/lists/list_language.h"
#include "gui/base/TRG_Sprache.h"

#include <QAction>
#include <QToolBar>

namespace trg::gui {

void AddListLanguageCommand(QToolBar& bar, const WindowServices& services, QWidget* window) {
  QAction* action = bar.addAction(QObject::tr("Language"));
  action->setObjectName(QStringLiteral("ActionLan"));
  action->setToolTip(QObject::tr("Sprache"));
  // window is the connection's context, so the connection ends with the window; services is
  // captured by reference and must outlive it.
  QObject::connect(action, &QAction::triggered, window, [&services, window] {
    const core::Language shown = core::ReadListLanguage(services.trgIni);
    TtrgFormSprachen choice(static_cast<int>(shown), services.dialogs, window);
    if (choice.exec() != QDialog::Accepted) {
      return;
    }
    const auto chosen = static_cast<core::Language>(choice.languageIndex());
    if (const std::optional<QString> error = core::WriteListLanguage(services.trgIni, chosen)) {
      services.dialogs.error(*error);
    }
  });
}

}  // namespace trg::gui
