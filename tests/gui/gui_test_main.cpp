// Runs the window test classes under German conventions; with a class name
// as first argument only that one (CTest runs each on its own).
#include "gui_tests.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

namespace trg::test {

std::map<QString, TestFactory>& GuiTests() {
  static std::map<QString, TestFactory> tests;
  return tests;
}

}  // namespace trg::test

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  QStringList arguments = QApplication::arguments();
  QString only;
  if (arguments.size() > 1 && trg::test::GuiTests().count(arguments[1]) != 0) {
    only = arguments.takeAt(1);
  }
  int failures = 0;
  for (const auto& [name, factory] : trg::test::GuiTests()) {
    if (only.isEmpty() || name == only) {
      const std::unique_ptr<QObject> test = factory();
      failures += QTest::qExec(test.get(), arguments);
    }
  }
  return failures == 0 ? 0 : 1;
}
