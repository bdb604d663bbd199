// How the windows show messages, ask questions and choose files: one
// interface that the program answers with message boxes and file dialogs and
// the window tests answer from a script. It is also the Reporter and
// Questioner the regatta file store talks to.
#pragma once

#include "core/base/services.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace trg::gui {

enum class Answer { Yes, No, Cancel };

struct FileRequest {
  enum class Mode { Save, Open, OpenMany };
  Mode mode = Mode::Open;
  QString title;
  QString folder;
  QString filter;  // "Description (*.ext)|*.ext"
};

class Dialogs : public core::Reporter, public core::Questioner {
 public:
  // A confirmation with Yes, No and Cancel.
  virtual Answer askYesNoCancel(const QString& text) = 0;
  // The chosen files (existing ones unless saving); empty when cancelled.
  virtual QStringList chooseFiles(const FileRequest& request) = 0;
  // A line of text asked for in an input box; nothing when cancelled.
  virtual std::optional<QString> askText(const QString& caption, const QString& prompt, const QString& text) = 0;
  // A message of the core in the program's language.
  void report(const core::CoreMessage& message) override;
};

class MessageBoxDialogs final : public Dialogs {
 public:
  // Boxes are centred on `parent` once it is set; before that on the screen.
  void setParent(QWidget* parent) { parent_ = parent; }

  void error(const QString& text) override;
  void message(const QString& text) override;
  bool askYesNo(const QString& text) override;
  Answer askYesNoCancel(const QString& text) override;
  QStringList chooseFiles(const FileRequest& request) override;
  std::optional<QString> askText(const QString& caption, const QString& prompt, const QString& text) override;

 private:
  QWidget* parent_ = nullptr;
};

// Opens documents and links with the desktop's programs (QDesktopServices).
class DesktopServicesShell final : public core::Shell {
 public:
  // The desktop picks the program itself and reports failure on opening.
  bool hasHandlerFor(const QString& extension) override;
  bool openUrl(const QString& url) override;
};

}  // namespace trg::gui
