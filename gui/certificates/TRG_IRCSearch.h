// The IRC certificate search (core/certificates/irc_list.h): the list file
// kept in trg.ini, three search fields, the results best first, and "OK",
// which hands the chosen line back (`IRCLineOutput`) and may make further
// chosen ones new entries. Modal; opened by the entries window.
#pragma once

#include "core/certificates/irc_list.h"
#include "gui/base/window_services.h"

#include <QDialog>

#include <memory>

class QVBoxLayout;

namespace trg::gui {

struct IRCSearchContext : WindowServices {
  core::IRCSearchFields fields;  // as handed over
};

class TTRGIRCSearch final : public QDialog {
  Q_OBJECT

 public:
  explicit TTRGIRCSearch(IRCSearchContext context, QWidget* parent = nullptr);
  ~TTRGIRCSearch() override;

  // The raw line chosen with "OK"; empty otherwise.
  const QString& IRCLineOutput() const { return ircLineOutput_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void buildCriteria(QVBoxLayout& layout);
  void buildSearchButtons(QVBoxLayout& layout);
  void load();
  void search(bool showAll);
  void chooseFile();
  void OKClick();

  struct Controls;
  std::unique_ptr<Controls> ui;
  IRCSearchContext context_;
  core::IRCListFile list_;
  QString ircLineOutput_;
};

}  // namespace trg::gui
