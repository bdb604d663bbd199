// Runs every test under German conventions (decimal comma, dd.MM.yy), the
// conventions the regatta rules are written in.
#include <gtest/gtest.h>

#include <QLocale>

int main(int argc, char** argv) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
