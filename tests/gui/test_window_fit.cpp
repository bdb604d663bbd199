// Every window fits a 1400×900 main window at each font size the "Ansicht"
// slider offers: opened from the main menu, a child window needs no more
// than the window area and lies inside it, a dialog no more than the
// screen, and no button, check box, caption or choice outside a scrolled
// area on any of its pages is smaller than its text.
#include "window_commands.h"
#include "window_test.h"

#include "core/app/window_geometry.h"
#include "gui/app/TRG_LiveErgebnisse.h"
#include "gui/app/TRG_Main.h"
#include "gui/app/TRG_Scale.h"
#include "gui/base/window_helpers.h"
#include "gui/races/TRG_Wettfahrt.h"
#include "gui/races/TRG_WettfahrtDefinition.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace trg::test {
namespace {

// The main window's size the windows must fit.
constexpr QSize kScreen(1400, 900);

// A group of every scoring method that has a course window, so that each
// course command opens its window.
QByteArray regattaWithEveryWindow() {
  QByteArray regatta = regattaWithEveryCommand();
  regatta.replace("[M 1]",
                  "[G 3]\r\nName=ORCi\r\nWertungsart=IMS\r\nGruppenSortierkriterium=2\r\n\r\n"
                  "[G 4]\r\nName=Club\r\nWertungsart=ORC\r\nGruppenSortierkriterium=3\r\n\r\n"
                  "[G 5]\r\nName=Dansk\r\nWertungsart=DH\r\nGruppenSortierkriterium=4\r\n\r\n"
                  "[G 6]\r\nName=Kats\r\nWertungsart=Catstick\r\nGruppenSortierkriterium=5\r\n\r\n"
                  "[G 7]\r\nName=Baz\r\nWertungsart=B.A.Z.\r\nGruppenSortierkriterium=6\r\n\r\n"
                  "[G 8]\r\nName=Irc\r\nWertungsart=IRC\r\nGruppenSortierkriterium=7\r\n\r\n"
                  "[M 1]");
  regatta.replace("Gruppen=2\r\n", "Gruppen=8\r\n");
  return regatta;
}

// Whether `widget` cuts its text: a button, check box or one-line caption
// smaller than its text needs, a combo box narrower than its choice.
bool CutsItsText(const QWidget& widget) {
  const QSize needed = widget.minimumSizeHint();
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull()) {
      return false;
    }
    return label->width() < needed.width() || label->height() < needed.height();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    return !button->text().isEmpty() && (button->width() < needed.width() || button->height() < needed.height());
  }
  if (const auto* combo = qobject_cast<const QComboBox*>(&widget); combo != nullptr && !combo->isEditable()) {
    // The choice shown, in the field beside the arrow.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    return field.width() < combo->fontMetrics().horizontalAdvance(combo->currentText());
  }
  return false;
}

// Whether `widget` is shown inside a scrolled viewport.
bool Scrolled(const QWidget& widget, const QWidget& window) {
  for (const QWidget* parent = widget.parentWidget(); parent != nullptr && parent != &window;
       parent = parent->parentWidget()) {
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        area != nullptr && area->viewport() == parent) {
      return true;
    }
  }
  return false;
}

// The captions of `window`'s current page that are cut or lie outside it.
QStringList CutCaptions(QWidget& window) {
  QStringList cut;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    const auto* combo = qobject_cast<QComboBox*>(widget);
    const QString text = combo != nullptr ? combo->currentText() : widget->property("text").toString();
    if (!widget->isVisibleTo(&window) || text.isEmpty() ||
        !(qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) || combo != nullptr)) {
      continue;
    }
    // What a scroll area holds is scrolled to, at the size its controls need.
    if (Scrolled(*widget, window)) {
      continue;
    }
    if (CutsItsText(*widget)) {
      cut.append(QStringLiteral("\"%1\" cut at %2x%3").arg(text).arg(widget->width()).arg(widget->height()));
    } else if (!window.rect().contains(QRect(widget->mapTo(&window, QPoint()), widget->size()))) {
      cut.append(QStringLiteral("\"%1\" outside the window").arg(text));
    }
  }
  return cut;
}

// What does not fit in `window`, shown on every page of its tabs, when it
// may take `area`.
QStringList Faults(QWidget& window, const QSize& needed, const QRect& geometry, const QRect& area) {
  QStringList faults;
  if (needed.width() > area.width() || needed.height() > area.height()) {
    faults.append(QStringLiteral("needs %1x%2 of %3x%4")
                      .arg(needed.width())
                      .arg(needed.height())
                      .arg(area.width())
                      .arg(area.height()));
  }
  if (!area.contains(geometry)) {
    faults.append(QStringLiteral("lies outside the area"));
  }
  const auto pages = [&window](const auto& visit) {
    const QList<QTabWidget*> tabs = window.findChildren<QTabWidget*>();
    visit();
    for (QTabWidget* tab : tabs) {
      const int shown = tab->currentIndex();
      for (int page = 0; page < tab->count(); ++page) {
        tab->setCurrentIndex(page);
        QApplication::processEvents();
        visit();
      }
      tab->setCurrentIndex(shown);
    }
  };
  pages([&] {
    for (const QString& caption : CutCaptions(window)) {
      if (!faults.contains(caption)) {
        faults.append(caption);
      }
    }
  });
  return faults;
}

// The set columns of `window`'s tables that cut their caption.
QStringList CutColumnCaptions(QWidget& window) {
  QStringList cut;
  for (QTableView* table : window.findChildren<QTableView*>()) {
    const QHeaderView& header = *table->horizontalHeader();
    for (int column = 0; column < header.count(); ++column) {
      const QHeaderView::ResizeMode mode = header.sectionResizeMode(column);
      if (!header.isSectionHidden(column) && (mode == QHeaderView::Interactive || mode == QHeaderView::Fixed) &&
          header.sectionSize(column) < gui::CaptionWidth(*table, column)) {
        cut.append(table->objectName() + QStringLiteral(": \"%1\" cut at %2")
                                             .arg(table->model()->headerData(column, Qt::Horizontal).toString())
                                             .arg(header.sectionSize(column)));
      }
    }
  }
  return cut;
}

// The lines of a list laid out in a grid that are cut.
QStringList CutLines(const QListView& list) {
  QStringList cut;
  for (int row = 0; row < list.model()->rowCount(); ++row) {
    const QString line = list.model()->index(row, 0).data().toString();
    if (list.gridSize().width() < list.fontMetrics().horizontalAdvance(line) ||
        list.gridSize().height() < list.fontMetrics().height()) {
      cut.append(line);
    }
  }
  return cut;
}

}  // namespace

class WindowFitTest : public WindowTest {
  Q_OBJECT

 private:
  static QStringList childFaults(gui::TTRGMain& main, QMdiSubWindow& frame) {
    QWidget* window = frame.widget();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize decoration = frame.size() - window->size();
    const QSize needed = frame.minimumSizeHint().expandedTo(window->minimumSizeHint() + decoration);
    return Faults(*window, needed, frame.geometry(), main.mdiArea().viewport()->rect());
  }

 private Q_SLOTS:
  void everyWindowFits_data() {
    QTest::addColumn<int>("size");
    for (int position = 1; position <= core::kFontSizePositions; ++position) {
      const int size = core::FontSizeOfSliderPosition(position);
      QTest::addRow("%d pt", size) << size;
    }
  }

  void everyWindowFits() {
    QFETCH(int, size);
    folder->write(QStringLiteral("trg.ini"), "[FontSize]\r\nFaktor=" + QByteArray::number(size) + "\r\n");
    folder->write(QStringLiteral("r.trg"), regattaWithEveryWindow());
    // The news beside the window area take their share of the width.
    folder->write(QStringLiteral("readme.txt"), "Neu in dieser Version:\n- Ergebnislisten drucken\n");
    gui::TTRGMain main(RegattaContext(*folder, *dialogs, shell));
    const auto hideFirst = qScopeGuard([&main] { main.hide(); });
    main.resize(kScreen);
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QCOMPARE(main.font().pointSize(), size);

    QStringList faults;
    QString command;
    // A window shown modally is measured and closed as soon as it is up.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) {
        return;
      }
      for (const QString& fault :
           Faults(*dialog, dialog->minimumSizeHint(), QRect(QPoint(), dialog->size()), QRect(QPoint(), kScreen))) {
        faults.append(command + QStringLiteral(": ") + fault);
      }
      dialog->reject();
    });
    closer.start(20);
    for (const char* name : kWindowCommands) {
      command = QString::fromUtf8(name);
      QAction* action = main.findChild<QAction*>(command);
      QVERIFY2(action != nullptr, name);
      // "Suche Certificates" asks before it opens its window.
      dialogs->yesNo = {true};
      action->trigger();
      QApplication::processEvents();
      if (QMdiSubWindow* frame = main.mdiArea().activeSubWindow()) {
        for (const QString& fault : childFaults(main, *frame)) {
          faults.append(command + QStringLiteral(": ") + fault);
        }
        frame->close();
      }
    }
    // Opened by the server, not from the menu.
    auto* live = new gui::TTRGLiveErgebnisse({QStringLiteral("http://127.0.0.1:8080/")});
    gui::ApplyFontSize(*live, size);
    QMdiSubWindow* frame = main.mdiArea().addSubWindow(live);
    live->show();
    gui::FitIntoArea(*frame, main.mdiArea().viewport()->rect());
    for (const QString& fault : childFaults(main, *frame)) {
      faults.append(QStringLiteral("Live-Ergebnisse: ") + fault);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QCOMPARE(dialogs->errors, QStringList());
  }

  // "Ansicht" from 7 to 18 pt with windows open: each takes the new font,
  // grows into the room it now asks for, its tables' columns cut no caption,
  // the race definition none of its cells and the race window none of its
  // boats.
  void openWindowsFollowAFontChange() {
    folder->write(QStringLiteral("trg.ini"), "[FontSize]\r\nFaktor=7\r\n");
    QByteArray regatta = regattaWithEveryWindow();
    regatta.replace("[M 2]\r\nSegelNr=2\r\n", "[M 2]\r\nSegelNr=2\r\nBootsname=Sturmvogel der Meere\r\n");
    folder->write(QStringLiteral("r.trg"), regatta);
    gui::TTRGMain main(RegattaContext(*folder, *dialogs, shell));
    const auto hideFirst = qScopeGuard([&main] { main.hide(); });
    main.resize(kScreen);
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    const QRect area = main.mdiArea().viewport()->rect();
    for (const char* command : {"Wettfahrt Defintion", "Wettfahrt"}) {
      main.findChild<QAction*>(QString::fromUtf8(command))->trigger();
      QApplication::processEvents();
    }
    auto* race = childWindow<gui::TTRGWettfahrt>(main.mdiArea());
    auto* definition = childWindow<gui::TTRGWettfahrtDef>(main.mdiArea());
    QVERIFY(race != nullptr && definition != nullptr);
    // Boat names in six columns: wider than a column's share of the list.
    child<QComboBox>(*race, QStringLiteral("unplacedSort"))->setCurrentIndex(3);
    child<QSpinBox>(*race, QStringLiteral("columns"))->setValue(6);
    // Each window as small as it may be at 7 pt.
    for (QMdiSubWindow* frame : main.mdiArea().subWindowList()) {
      frame->resize(frame->minimumSizeHint().expandedTo(frame->widget()->minimumSizeHint()));
    }

    answerModal<gui::TTRGScale>([](gui::TTRGScale& scale) {
      child<QSlider>(scale, QStringLiteral("slider"))->setValue(core::kFontSizePositions);
      scale.accept();
    });
    main.findChild<QAction*>(QStringLiteral("Ansicht"))->trigger();
    QApplication::processEvents();
    // Coming back to the definition reads the races again.
    main.mdiArea().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(&gui::FrameOf(*definition)));
    QApplication::processEvents();

    QStringList faults;
    for (QMdiSubWindow* frame : main.mdiArea().subWindowList()) {
      QWidget& window = *frame->widget();
      const QString name = window.objectName() + QStringLiteral(": ");
      if (window.font().pointSize() != 18) {
        faults.append(name + QStringLiteral("font %1 pt").arg(window.font().pointSize()));
      }
      const QSize decoration = frame->size() - window.size();
      const QSize preferred = window.sizeHint().expandedTo(frame->sizeHint() - decoration) + decoration;
      const QSize room = preferred.boundedTo(area.size());
      if (frame->width() < room.width() || frame->height() < room.height()) {
        faults.append(name + QStringLiteral("%1x%2 where %3x%4 is free")
                                 .arg(frame->width())
                                 .arg(frame->height())
                                 .arg(room.width())
                                 .arg(room.height()));
      }
      for (const QString& fault : CutColumnCaptions(window)) {
        faults.append(name + fault);
      }
    }
    for (const QString& line : CutLines(*child<QListView>(*race, QStringLiteral("unplaced")))) {
      faults.append(QStringLiteral("race window: \"%1\" cut").arg(line));
    }
    // The race definition's cells (names, dates, times) are not cut at the new size.
    auto* definitionGrid = child<QTableView>(*definition, QStringLiteral("races"));
    // What a column's cells need; public only on the base class.
    const auto needs = [&](int column) {
      return static_cast<const QAbstractItemView*>(definitionGrid)->sizeHintForColumn(column);
    };
    for (int column = 0; column < definitionGrid->horizontalHeader()->count(); ++column) {
      const int width = definitionGrid->columnWidth(column);
      if (!definitionGrid->isColumnHidden(column) && width < needs(column)) {
        faults.append(
            QStringLiteral("race definition: column %1 %2 wide for %3").arg(column).arg(width).arg(needs(column)));
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
  }
};

TRG_BROWSER_GUI_TEST(WindowFitTest);

}  // namespace trg::test

#include "test_window_fit.moc"
