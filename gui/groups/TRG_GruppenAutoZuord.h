// `TTRGGruppenAutoZuord` ("Automatische Gruppen Zuordnung"): entries into a
// scoring group, or out of it, by rating range, certificate, boat type and
// club. The window fills the options and shows the log; the run and its
// rules are core/groups/group_assignment.h. Typed bounds are stored at once.
#pragma once

#include "gui/base/store_window.h"
#include "gui/base/window_services.h"

#include <QWidget>

#include <memory>

namespace trg::gui {

using GruppenAutoZuordContext = WindowServices;

class TTRGGruppenAutoZuord final : public StoreWindow {
  Q_OBJECT

 public:
  explicit TTRGGruppenAutoZuord(GruppenAutoZuordContext context, QWidget* parent = nullptr);
  ~TTRGGruppenAutoZuord() override;

  // Refills the group list, keeping the chosen group; done on every activation.
  void reload() override;
  // Chooses group `id` (the groups window's selection).
  void selectGroup(const QString& id);

 protected:
 private:
  struct Controls;
  void build();
  void loadGroup();
  void showVisibility();
  void boundEdited(bool low);
  void run();
  QString groupId() const;

  GruppenAutoZuordContext context_;
  std::unique_ptr<Controls> ui;
  QString remembered_;
};

}  // namespace trg::gui
