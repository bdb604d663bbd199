// Runs every test under German conventions (decimal comma, dd.MM.yy), the
// conventions the regatta rules are written in, inside a Qt application so
// that processes and event-driven classes work.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
