// The entry window's page "Messbrief": the ORC and IRC certificate of the
// entry shown, filled by the certificate search and editor windows it
// opens; most fields are shown only.
#pragma once

#include "core/certificates/certificate_search.h"
#include "core/entries/entry_settings.h"
#include "gui/entries/meldeliste_fields.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace trg::gui {

class MeldelisteCertificatePage final : public QWidget {
 public:
  MeldelisteCertificatePage(MeldelisteShared& shared, QWidget* parent);

  void showEntry();
  void applySwitches(const core::EntryEditorView& view);

  // The certificate search for the entry shown ("Neu ORC" ends with it).
  void searchOrc(core::CertificateSearchKind kind);
  // The refresh of every entry from the certificate files ("Refresh").
  void refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using Buttons = std::vector<std::pair<QString, std::function<void()>>>;
  QGroupBox* buildBox(const QString& title, core::EntryFieldShown kind, const Buttons& buttons);
  void searchIrc();
  void edit(bool view);
  void discard();
  // After a certificate window: its changes go to the working copy, and
  // entries it made are listed.
  void changed();

  MeldelisteShared& s_;
  EntryFieldEdits fields_;
  QGroupBox* orcBox_ = nullptr;
  QGroupBox* ircBox_ = nullptr;
  QPushButton* viewButton_ = nullptr;
  QPushButton* discardButton_ = nullptr;
  QComboBox* yachtType_ = nullptr;
  QLabel* certificateKind_ = nullptr;
};

}  // namespace trg::gui
