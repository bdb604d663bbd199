// The federation's web service as the tests see it: a FakeHttpServer that
// dispatches on the SOAPAction of the binding (core/federation/oesv_binding.h)
// and answers from small data sets: classes, yardsticks, a calendar with a
// ";", an umlaut and a bad date, and members with zero, one and several
// hits. It accepts the account kAccount/kPassword only, and records every
// request it received. A result file ("importregatten") is read as the
// service reads it: one that is no well-formed XML is not written.
#pragma once

#include "core/federation/oesv_binding.h"
#include "support/fake_http_server.h"

#include <QStringList>

#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace trg::test {

inline constexpr char16_t kFakeAccount[] = u"ycw";
inline constexpr char16_t kFakePassword[] = u"Geheim-42";

// How the fake answers every request from now on.
enum class FederationScenario {
  Normal,
  UpperCaseClassName,  // classes with "KL_BEZ" instead of "KL_Bez"
  EmptyAnswer,         // an empty return text: result 1
  Malformed,           // a return text that is no XML: result 3
  RootWithoutChildren,
  Fault,  // HTTP 500 with a soap:Fault
  Slow,   // answers after 1500 ms
  // 100,000 nested elements in the return text, or in the envelope itself:
  // refused unread, result 3
  DeepDocument,
  DeepEnvelope,
};

class FakeFederation {
 public:
  explicit FakeFederation(const std::optional<TestCertificate>& certificate = std::nullopt);

  // The service address, for "FederationUrl".
  QString url() const;
  void setScenario(FederationScenario scenario);
  // What "importregatten" answers (default "Kein Fehler: Regatta geschrieben").
  void setImportAnswer(const QString& answer);

  struct Received {
    core::oesv::Operation operation;
    QStringList values;  // in parameter order
  };
  std::vector<Received> received() const;
  // The values of the last request of `operation`; empty when none came.
  QStringList lastValues(core::oesv::Operation operation) const;
  // The texts of the elements named `name` in the last result file received,
  // as the service reads them; empty when none came.
  QStringList lastResultTexts(QStringView name) const;

  // The answer documents of the data sets.
  static QString classes(bool upperCaseName);
  static QString yardsticks();
  static QString calendar();
  static QString persons(const QString& vorname, const QString& nachname);

 private:
  FakeAnswer answer(const FakeRequest& request);

  mutable std::mutex mutex_;
  FederationScenario scenario_ = FederationScenario::Normal;
  QString importAnswer_ = QStringLiteral("Kein Fehler: Regatta geschrieben");
  std::vector<Received> received_;
  FakeHttpServer server_;
};

}  // namespace trg::test
