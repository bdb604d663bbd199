// SIGTERM and SIGINT (logout, shutdown, Ctrl+C in a terminal) turned into a
// Qt signal on the event loop, so the program can end as "Ende" does without
// being killed halfway through a write.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace trg::gui {

class TerminationSignals final : public QObject {
  Q_OBJECT

 public:
  // Catches both signals from now on; one object per process. They are
  // kept until `deliver` and then reported as `received` on the event
  // loop. The destructor gives them back their default action.
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  void deliver();

 Q_SIGNALS:
  void received(int signalNumber);

 private:
  void readPending();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace trg::gui
