// A temporary program folder with helpers to write and read its files.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace trg::test {

class TempFolder {
 public:
  TempFolder() { EXPECT_TRUE(dir_.isValid()); }

  // Absolute path of `name` in the folder; the folder itself ends with "/".
  QString path(const QString& name = {}) const { return dir_.path() + u'/' + name; }

  void write(const QString& name, const QByteArray& bytes) const {
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    file.write(bytes);
  }

  QByteArray read(const QString& name) const {
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  bool exists(const QString& name) const { return QFileInfo::exists(path(name)); }

 private:
  QTemporaryDir dir_;
};

}  // namespace trg::test
