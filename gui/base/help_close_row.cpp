/*
 * Lays out the window's foot row: a stretch pushes both buttons to the right edge, the help button
 * opens the given page through the core's help call, and the close button closes the window's MDI
 * frame, or the window itself when it has none.
 */
#include "gui/base/help_close_row.h"

#include "core/app/help_page.h"
#include "gui/base/translation.h"
#include "gui/base/window_helpers.h"

#include <QBoxLayout>
#include <QPushButton>

namespace trg::gui {

void AddHelpCloseRow(QBoxLayout& layout, QWidget& window, const WindowServices& services, const QString& helpPage,
                     const QString& closeCaption) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  auto* help = new QPushButton(QObject::tr("&Hilfe"), &window);
  help->setObjectName(QStringLiteral("Hilfe"));
  auto* close = new QPushButton(Translated(closeCaption), &window);
  close->setObjectName(QStringLiteral("Schliessen"));
  row->addWidget(help);
  row->addWidget(close);
  layout.addLayout(row);
  // The services are references and the folder's name: a copy outlives the caller's.
  QObject::connect(help, &QPushButton::clicked, &window, [services, helpPage] {
    core::ShowHelpPage(services.shell, services.dialogs, services.programFolder, helpPage);
  });
  // Capturing the window by reference holds only while it lives; with `&window` as the context, Qt
  // drops the connection when the window is destroyed.
  QObject::connect(close, &QPushButton::clicked, &window, [&window] { FrameOf(window).close(); });
}

}  // namespace trg::gui
